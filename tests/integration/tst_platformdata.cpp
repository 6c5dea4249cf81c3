/*
 * Runs reports over platform item models and checks what the provider, the evaluator and the model
 * data source contribute. PlatformReport wires these into a Vedado report, and its run() builds
 * the XML, prints it to a PDF and returns the text of that PDF, so a case can compare one string.
 * PlatformModel records the column names that come in through setHeaderData(), which shows what a
 * source asked for. Other tests use the evaluator, source or provider without a run, and two cover
 * the host functions that list a report's models and give its current source.
 */
#include "PdfFile.h"
#include "ReportXml.h"

#include <ZCVedadoCustomDSProvider.h>
#include <ZCVedadoEvaluator.h>
#include <ZCVedadoItemModelDataSource.h>
#include <ZCVedadoReportData.h>

#include <vedado.h>
#include <vedadodef.h>
#include <vedadostringlistdatasource.h>

#include <QStandardItemModel>
#include <QtTest>

using namespace ReportXml;

namespace {

/// A platform model: its header's edit texts are the column names, and it notes the names a report asks for.
class PlatformModel : public QStandardItemModel
{
public:
    PlatformModel(const QStringList &columns, const QList<QStringList> &rows)
    {
        // The base model refuses header data for a section past its column count, so the columns
        // have to exist first.
        setColumnCount(columns.size());
        for (int column = 0; column < columns.size(); ++column)
            QStandardItemModel::setHeaderData(column, Qt::Horizontal, columns.at(column), Qt::EditRole);
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items.append(new QStandardItem(text));
            appendRow(items);
        }
    }

    // A name asked for arrives as horizontal header data for section -1, which is no real column.
    // It is noted, and the base model then refuses the section, so the headers stay as they were
    // and the call returns false.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override
    {
        if (section == -1 && orientation == Qt::Horizontal && role == Qt::EditRole)
            askedFor.append(value.toString());
        return QStandardItemModel::setHeaderData(section, orientation, value, role);
    }

    QStringList askedFor;
};

QString modelSource(const QString &id, const QString &model, const QString &text = {})
{
    return element("datasource", QStringLiteral("id='%1' type='model' modelID='%2'").arg(id, model), text);
}

/// A report whose sources the platform makes and whose values its evaluator reads.
class PlatformReport : public Vedado
{
public:
    PlatformReport()
        : customers({"cliente.nombre", "cliente.ciudad", "saldo"},
                    {{"Ana Ruiz", "Sevilla", "120.50"}, {"Luis Gil", "Vigo", "80"}, {"Eva Sanz", "Soria", "7"}}),
          cities({"nombre", "pais"}, {{"Madrid", "España"}, {"Lisboa", "Portugal"}})
    {
        reportDef()->setCustomDSProvider(&provider);
        setEvaluator(&evaluator);
        addItemModel("customers", &customers);
        addItemModel("cities", &cities);
        addStringList("rows", keyedRows("AB"));
    }

    /// One line of fields for each row of the source, over a page.
    QString run(const QStringList &fields, const QString &source = "clientes")
    {
        QString items;
        for (int index = 0; index < fields.size(); ++index)
            items += element("field", box(index * 30, 30) + "ftype='tpl'", fields.at(index));
        // All three sources are declared in each report, whichever one drives the detail band, so
        // a field can also name a source other than its band's. The ids clientes and ciudades lead
        // to the models registered as customers and cities.
        setReportDefXml(
            report(details(detail(items, "datasource='" + source + "'")), {},
                   modelSource("clientes", "customers") + modelSource("ciudades", "cities") + listSource("rows")));
        runReportToPdf(m_folder.filePath("out.pdf"));
        // An error message takes the place of the text, so a failed run shows its reason in the
        // comparison. simplified() turns the line breaks of the text into single spaces.
        return hasError() ? lastErrorMsg() : PdfFile(m_folder.filePath("out.pdf")).text().simplified();
    }

    ZCVedadoCustomDSProvider provider;
    ZCVedadoEvaluator evaluator;
    PlatformModel customers;
    PlatformModel cities;

private:
    QTemporaryDir m_folder;
};

} // namespace

class PlatformDataTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("vedado.debug=false"); }

    void aReportReadsAPlatformModelIntoPdf()
    {
        PlatformReport report;
        // Column names may hold dots. cliente.nombre is a column of the band's source, while
        // clientes.cliente.ciudad starts with the source id, and the model is asked for the rest,
        // cliente.ciudad.
        QCOMPARE(report.run({"$D{cliente.nombre}", "$D{clientes.cliente.ciudad}", "$D{saldo}"}),
                 "Ana Ruiz Sevilla 120.50 Luis Gil Vigo 80 Eva Sanz Soria 7");
        QVERIFY(report.customers.askedFor.contains("cliente.nombre"));
        QVERIFY(report.customers.askedFor.contains("cliente.ciudad"));
        for (const auto &[id, source] : report.reportDef()->dataSources().toStdMap())
            QVERIFY2(!source || qobject_cast<ZCVedadoItemModelDataSource *>(source) || id == "rows", qPrintable(id));
    }

    void expressionsFindTheirSourceAndColumn_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // The band runs over the two lines of rows, which does not move the other sources: both
        // lines read the first customer and the first city.
        QTest::newRow("another source by its id") << QStringList{"$D{clientes.saldo}", "$D{ciudades.pais}"} << "rows"
                                                  << "120.50 España 120.50 España";
        // Numbers count columns from 0, so col1 is cliente.ciudad and 2 is saldo.
        QTest::newRow("col and a number") << QStringList{"$D{col1}", "$D{2}"} << "clientes"
                                          << "Sevilla 120.50 Vigo 80 Soria 7";
        QTest::newRow("no such column reads the first") << QStringList{"$D{otra.cosa}"} << "ciudades"
                                                        << "Madrid Lisboa";
        QTest::newRow("functions of a model source")
            << QStringList{"$D{rowCount()}", "$D{ciudades.isNotEmpty()}"} << "ciudades"
            << "2 true 2 true";
        // 0,1 reads column 0 in row 1, which is B, and the field after it reads column 1 of that
        // same row, 2.
        QTest::newRow("other kinds as the base reads them") << QStringList{"$D{rows.0,1}", "$D{rows.1}"} << "ciudades"
                                                            << "B 2 B 2";
    }

    void expressionsFindTheirSourceAndColumn()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, source);
        PlatformReport report;
        QTEST(report.run(fields, source), "expected");
    }

    void theEvaluatorAnswersOutsideARun()
    {
        ZCVedadoEvaluator evaluator;
        QVariant value = 5;
        // Without a report definition %CONST still answers, with the text 0, while an empty name
        // or one with a source id is not handled and returns false.
        QVERIFY(evaluator.getDataSourceValue("%CONST", value));
        QCOMPARE(value, QVariant("0"));
        QVERIFY(!evaluator.getDataSourceValue({}, value));
        QVERIFY(!evaluator.getDataSourceValue("clientes.saldo", value));

        VedadoDef definition;
        evaluator.setReportDef(&definition);
        auto *closed = new ZCVedadoItemModelDataSource(&definition);
        closed->setID("cerrado");
        definition.addDocumentDataSource(closed);
        value = "untouched";
        // The source is found but has no model. The call counts as handled, returning true, and
        // value keeps what the caller put in it.
        QVERIFY(evaluator.getDataSourceValue("cerrado.saldo", value));
        QCOMPARE(value, QVariant("untouched"));
    }

    void aColumnIsFoundByHeaderOrNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("withModel");
        QTest::addColumn<int>("withoutModel");
        QTest::newRow("header") << "cliente.ciudad" << 1 << 0;
        QTest::newRow("col and number") << "col2" << 2 << 2;
        QTest::newRow("number") << "1" << 1 << 1;
        // An unknown name gives 0, the same as the first column, and a part of a header, such as
        // ciudad in cliente.ciudad, is no match.
        QTest::newRow("unknown") << "ciudad" << 0 << 0;
    }

    void aColumnIsFoundByHeaderOrNumber()
    {
        QFETCH(QString, name);
        PlatformModel model({"cliente.nombre", "cliente.ciudad", "saldo"}, {});
        ZCVedadoItemModelDataSource source;
        QTEST(source.columnIndexByName(name), "withoutModel");
        source.setItemModel(&model);
        QTEST(source.columnIndexByName(name), "withModel");
        // Exactly one entry: the model sees the name once, even a number such as 1, and the lookup
        // made before setItemModel() did not reach it.
        QCOMPARE(model.askedFor, QStringList(name));
    }

    void theProviderMakesEachKind()
    {
        ZCVedadoCustomDSProvider provider;
        QObject parent;
        const QList<QPair<VedadoDataSource::DataSourceType, const char *>> kinds = {
            {VedadoDataSource::Sql, "VedadoSQLDataSource"},
            {VedadoDataSource::Text, "VedadoTextDataSource"},
            {VedadoDataSource::Xml, "VedadoXMLDataSource"},
            {VedadoDataSource::StringList, "VedadoStringListDataSource"},
            {VedadoDataSource::ItemModel, "ZCVedadoItemModelDataSource"}};
        for (const auto &[type, className] : kinds) {
            VedadoDataSource *source = provider.createCustomDataSource("x", type, &parent);
            QVERIFY(source);
            QCOMPARE(source->metaObject()->className(), className);
            // The parent passed in owns the new source, so the sources go with the local QObject
            // at the end of the test.
            QCOMPARE(source->parent(), &parent);
        }
        QCOMPARE(provider.createCustomDataSource("x", VedadoDataSource::Custom, &parent), nullptr);
        QCOMPARE(provider.createCustomDataSource("x", VedadoDataSource::DataSourceType(6), &parent), nullptr);
    }

    void theHostLearnsTheModelsOfAReport()
    {
        PlatformReport report;
        // The outputs start with stale content to show that a report with no XML set empties both.
        QMap<QString, QPair<QString, QString>> models = {{"stale", {}}};
        QString name = "stale";
        VedadoGetDataSourceItemModelId(&report, models, name);
        QVERIFY(models.isEmpty());
        QVERIFY(name.isEmpty());

        const QString sources =
            modelSource("pedidos", "orders") + modelSource("lineas", "lines", "$D{pedidos.dwDir}") + listSource("rows");
        report.setReportDefXml(ReportXml::report(details(detail(field("$D{rows.1}"))), {}, sources));
        VedadoGetDataSourceItemModelId(&report, models, name);
        QCOMPARE(name, "Test");
        QCOMPARE(models.keys(), QStringList({"lineas", "pedidos"}));
        // Each value pairs the model ID with the id of the source that the element's text refers
        // to: $D{pedidos.dwDir} ties lineas to pedidos. rows is no model source and is left out.
        QCOMPARE(models.value("lineas"), qMakePair(QString("lines"), QString("pedidos")));
        QCOMPARE(models.value("pedidos"), qMakePair(QString("orders"), QString()));
        // Reading the ids must not create the sources, since the host registers its models only
        // afterwards.
        QVERIFY(report.reportDef()->dataSources().isEmpty());

        // The report runs as before, once the host has registered the models.
        report.addItemModel("orders", &report.customers);
        report.addItemModel("lines", &report.cities);
        report.runReportToPdf(QDir::temp().filePath("after.pdf"));
        QVERIFY2(!report.hasError(), qPrintable(report.lastErrorMsg()));
        QCOMPARE(PdfFile(QDir::temp().filePath("after.pdf")).text().simplified(), "1 2");

        report.setReportDefXml("<Vedado");
        VedadoGetDataSourceItemModelId(&report, models, name);
        QVERIFY(models.isEmpty());
        QVERIFY(name.isEmpty());
    }

    void theCurrentSourceIsTheDetails()
    {
        QCOMPARE(VedadoGetCurrentDataSource(nullptr), nullptr);
        PlatformReport report;
        QStringList seen;
        connect(&report, qOverload<int>(&Vedado::pageProgress), [&] {
            // The current source is read during the run, when the signal arrives; a moment without
            // one is skipped.
            if (VedadoDataSource *source = VedadoGetCurrentDataSource(report.evaluator.director()))
                seen.append(source->id());
        });
        QCOMPARE(report.run({"$D{nombre}"}, "ciudades"), "Madrid Lisboa");
        QCOMPARE(seen, QStringList("ciudades"));
    }
};

QTEST_MAIN(PlatformDataTest)
#include "tst_platformdata.moc"
