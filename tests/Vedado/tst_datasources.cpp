/*
 * Checks that SQL, text, XML, string-list and item-model sources serve rows, columns and errors
 * alike, and pins down where they differ. make() builds these kinds from the same rows, and add()
 * registers a source as "s" in the definition that init() renews, so expressions such as
 * $D{s.col1} find it and failures collect in m_def->error(). A source is given its text, file name
 * or model, opened and compared row by row; a file name with a parameter has to go through
 * evaluate() first. Further tests cover the attributes read and written as XML, and the bounds on
 * entities and files.
 */
#include "Files.h"
#include "HttpServer.h"
#include "PostgresServer.h"
#include "SourceRows.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosqldatasource.h"
#include "vedadostringlistdatasource.h"
#include "vedadotextdatasource.h"
#include "vedadoxmldatasource.h"
#include "vedadoxmldefreader.h"
#include "vedadoxmlwriter.h"

#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The rows cover an empty value and a text with quotes, markup and a letter beyond ASCII. The ids
// a, b and c are the letters that the traces of moves() show.
const QStringList fruit = {"a|apple", "b|", "c|ñora <\"hot\">"};
const QStringList allKinds = {"sql", "forward-only", "txt", "xml", "list", "model"};

QString xmlData(const QString &id, const QStringList &rows)
{
    QString text = "<datasource id='" + id + "'><columns><column>col0</column><column>col1</column></columns>";
    // Escaping comes before the bars are replaced, or the inserted tags would be escaped as well.
    // "a|apple" gives two d elements, "b|" an empty second one.
    for (const QString &row : rows)
        text += "<row><d>" + row.toHtmlEscaped().replace('|', "</d><d>") + "</d></row>";
    return text + "</datasource>";
}

bool hasValue(const VedadoDataSource &source, const QString &column)
{
    // False needs both signs, the flag cleared and an invalid value; a source that gives just one
    // of them still counts as having the value.
    bool ok = true;
    const bool valid = source.value(column, &ok).isValid();
    return ok || valid;
}

} // namespace

class tst_DataSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSqlDatabase::addDatabase("QSQLITE").setDatabaseName(":memory:");
        QLoggingCategory::setFilterRules("vedado.debug=false");
    }

    // Qt Test calls this before each test and each data row, so none of them sees the sources,
    // parameters or errors of the one before.
    void init()
    {
        m_def = std::make_unique<VedadoDef>();
        m_evaluator = std::make_unique<VedadoEvaluator>(m_def.get());
    }

    void allKindsGiveTheSameRows_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : allKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void allKindsGiveTheSameRows()
    {
        QFETCH(QString, kind);
        VedadoDataSource *source = make(kind, fruit);
        source->close();
        QVERIFY(source->open());
        // rowsOf() leaves the source on its last row, index 2, which the checks below rely on.
        QCOMPARE(rowsOf(*source), fruit);
        QCOMPARE(source->currentRow(), 2);
        QCOMPARE(source->primaryKeyValue(), "c");
        QCOMPARE(evaluated("$D{s.col1}"), "ñora <\"hot\">");
        QVERIFY(source->hasColumn("col1") && source->hasColumn(1));
        QVERIFY(!source->hasColumn("price") && !source->hasColumn(2) && !source->hasColumn(-1));

        // The scan must give all the rows wherever the source stands: here it starts from the last
        // row, further down from the first.
        const QString scan = "$SCAN{s}[$D{s.col0}=$D{s.col1}]$ENDSCAN{}";
        const QString scanned = "[a=apple][b=][c=ñora <\"hot\">]";
        QCOMPARE(evaluated(scan), scanned);

        // As a run leaves it: on the first row.
        source->close();
        QVERIFY(source->open() && source->first());
        QCOMPARE(evaluated(scan), scanned);
        QVERIFY(m_def->error()->isOK());
    }

    void anEmptySourceHasNoRow_data() { allKindsGiveTheSameRows_data(); }

    void anEmptySourceHasNoRow()
    {
        QFETCH(QString, kind);
        VedadoDataSource *source = make(kind, {});
        QVERIFY(source->open());
        QCOMPARE(rowsOf(*source), QStringList());
        QVERIFY(!source->hasNext() && !source->next() && !source->previous());
        source->last();
        QVERIFY(!source->isValid());
        QVERIFY(source->primaryKeyValue().isNull());
    }

    void moves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("moves");
        // One entry per move: the sign tells whether it succeeded, the letter which row is current
        // afterwards, and a bare sign means no row. "first previous" with "+a -a" says that the
        // refused step back stays on a.
        QTest::addColumn<QString>("trace");

        for (const QString kind : {"sql", "txt", "xml", "list", "model"}) {
            QTest::newRow(qPrintable(kind + " stays at its ends"))
                << kind << "first previous hasNext next next hasNext next previous first last seek:1"
                << "+a -a +a +b +c -c -c +b +a +c +b";
        }
        // Outside 0 to 2 the kinds part ways. After seek:-1, sql, txt and model stand before the
        // first row, so next gives a, while xml is still on b and the list is on a. seek:9 fails
        // for all five, but leaves txt, xml and list on c, model on a and sql on no row.
        const QString seeks = "first next next seek:1 seek:-2 seek:-1 next seek:9";
        QTest::newRow("sql seeks") << "sql" << seeks << "+a +b +c +b +b - +a -";
        QTest::newRow("txt seeks") << "txt" << seeks << "+a +b +c +b +b + +a -c";
        QTest::newRow("xml seeks") << "xml" << seeks << "+a +b +c +b +b +b +c -c";
        QTest::newRow("list seeks") << "list" << seeks << "+a +b +c +b +a +a +b -c";
        QTest::newRow("model seeks") << "model" << seeks << "+a +b +c +b + + +a -a";
        // last() and seek() reach the rows read so far: after first() that is a, so last() stays
        // there and seek:2 fails. In the set above, next had already read up to c.
        QTest::newRow("txt reaches only what it has read") << "txt"
                                                           << "first last seek:2"
                                                           << "+a +a -a";

        // One row back is kept: from b the first previous gives a and the second is refused. Back
        // on b, first fails, and last stays on b although c is still to come.
        QTest::newRow("forward-only steps back once")
            << "forward-only"
            << "previous first previous next next previous previous next first last"
            << "- +a + +a +b +a -a +b -b +b";
        QTest::newRow("forward-only looks ahead in place")
            << "forward-only"
            << "hasNext first hasNext hasNext next hasNext previous hasNext next next hasNext"
            << "+ +a +a +a +b +b +a +a +b +c -c";
        // Once on c, going back by seek or previous fails and the source stays there; update()
        // puts it before the first row again, so that first gives a.
        QTest::newRow("forward-only stays at its end") << "forward-only"
                                                       << "seek:2 seek:0 next next previous update first"
                                                       << "+c -c -c -c -c + +a";
    }

    void moves()
    {
        QFETCH(QString, kind);
        QFETCH(QString, moves);
        VedadoDataSource *source = make(kind, fruit);
        QVERIFY(source->open());
        QTEST(traceMoves(*source, moves), "trace");
    }

    void attributesAreReadAndWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("written");
        const auto same = [](const char *name, const char *kind, const char *attributes) {
            QTest::newRow(name) << kind << attributes << attributes;
        };

        same("private connection", "sql",
             "connection='external' connID='c' host='h' database='d' user='u' password='p' port='1' driver='QPSQL' "
             "fwOnly='true' connOpt='a=b' forceUpdateOnStepBackRel='true' recordFilter='f'");
        // These values are matched by exact case, so "External" and "TRUE" do not count, and an
        // internal connection is written without its password.
        QTest::newRow("host's connection") << "sql"
                                           << "connection='External' password='p' fwOnly='TRUE'"
                                           << "connection='internal' connID=''";
        same("text", "txt", "columnDelimiter='custom' customDelimChar='§' hasColumnHeader='true' encoding='latin1'");
        // "Comma" is not recognised and falls back to tab, the custom character is dropped when
        // the delimiter is not custom, and an empty encoding becomes UTF-8.
        QTest::newRow("text defaults") << "txt"
                                       << "columnDelimiter='Comma' customDelimChar='x' encoding=''"
                                       << "columnDelimiter='tab' encoding='UTF-8'";
        same("list", "list", "columnDelimiter='vbar' listID='unregistered'");
        // The euro sign does not fit into Latin-1 and comes back as an empty character; the § used
        // above does fit.
        QTest::newRow("beyond Latin-1") << "list"
                                        << "columnDelimiter='custom' customDelimChar='€'"
                                        << "columnDelimiter='custom' customDelimChar='' listID=''";
        QTest::newRow("model") << "model"
                               << "useFormatRoles='1' modelID='m'"
                               << "modelID='m' useFormatRoles='true'";
    }

    void attributesAreReadAndWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, read);
        QFETCH(QString, written);
        VedadoDataSource *source = load("type='" + kind + "' " + read);
        QVERIFY(source);

        QString xml;
        VedadoXMLWriter writer(&xml);
        // Without formatting, the element stays on one line. write() adds attributes to the
        // element that is open, so it has to be called between its start and its end.
        writer.setAutoFormatting(false);
        writer.writeStartElement("e");
        QVERIFY(source->write(&writer));
        writer.writeEndElement();
        QCOMPARE(xml.replace('"', '\''), "<e " + written + "/>");
    }

    void aListIsSplitAtItsDelimiter()
    {
        m_def->addStringList("l", {"x§§z", "d"});
        VedadoDataSource *source = load("type='list' listID='l' columnDelimiter='custom' customDelimChar='§'");
        QVERIFY(source && source->open());
        QCOMPARE(source->keywordList(), (QStringList{"col0", "col1", "col2", "s.col0", "s.col1", "s.col2"}));
        // A number given as text works as an index, so "2" is the third column; the unknown
        // "price" gives the first column and -1 the last.
        QCOMPARE(source->value("2"), "z");
        QCOMPARE(source->value("price"), "x");
        QCOMPARE(source->value(-1), "z");
        QCOMPARE(rowsOf(*source), (QStringList{"x||z", "d||"}));

        auto *list = qobject_cast<VedadoStringListDataSource *>(source);
        list->setStringList({"1,2;3"});
        list->first();
        // A new delimiter applies to the current row at once, without opening again: "1,2;3"
        // starts with "1" when split at commas and with "1,2" at semicolons.
        list->setColumnDelimiter(VedadoStringListDataSource::Comma);
        QCOMPARE(list->value(0), "1");
        list->setColumnDelimiter(VedadoStringListDataSource::Semicolon);
        QCOMPARE(list->value(0), "1,2");
    }

    void aTextNamesItsColumnsWithoutSideEffects()
    {
        auto *source = add<VedadoTXTDataSource>();
        QCOMPARE(source->metaObject()->className(), "VedadoTextDataSource");
        source->setColumnDelimiter(VedadoTextDataSource::Semicolon);
        source->setHasColumnHeader(true);
        source->setEncoding("ISO-8859-1");
        source->setLocationType(VedadoDataSource::File);
        // The bytes are Latin-1, where f1 is ñ; the escape ends before the o, which is no hex
        // digit. Quotes and the space before b are kept as data, and the blank line gives a row of
        // two empty values.
        source->setFileName(writeFile(m_folder.filePath("latin.txt"), "id;name\r\n1;\"a\xf1o\"\r\n2; b\r\n\r\n"));

        const QStringList keywords = {"id", "s.id", "name", "s.name"};
        // The names come from the header line while the source is still closed, and asking for
        // them must not use up a row: the first row is still 1.
        QCOMPARE(source->columnNames(), (QStringList{"id", "name"}));
        QCOMPARE(source->keywordList(), keywords);
        QVERIFY(source->open() && source->first());
        QCOMPARE(source->keywordList(), keywords);
        QCOMPARE(rowsOf(*source), (QStringList{"1|\"año\"", "2| b", "|"}));

        QVERIFY(source->last());
        QCOMPARE(source->value("id"), "2");
        QVERIFY(!hasValue(*source, "price"));
    }

    void anXmlFileServesSeveralSources()
    {
        auto *source = add<VedadoXMLDataSource>();
        // The source takes the element with its own id. Parameters outside the sources and its own
        // are read, those of "other" are not. The third value of row 1 has no column and is
        // dropped, and row 2 lacks its second value.
        source->setSpecText(R"(<datasources><parameters><d id="all">1</d></parameters>
            <datasource id="other"><parameters><d id="theirs">2</d></parameters><row><d>no</d></row></datasource>
            <datasource id="s"><parameters><d id="mine">3</d></parameters>
              <columns><column>id</column><column>name</column></columns>
              <rows><row><d>1</d><d>x</d><d>surplus</d></row><row><d>2</d></row></rows>
            </datasource></datasources>)");
        QVERIFY(source->open());
        // An open source refuses a second open(), so it has to be closed before a new text can be
        // read.
        QVERIFY(!source->open());
        QCOMPARE(source->parameters(), (QVariantHash{{"all", "1"}, {"mine", "3"}}));
        QCOMPARE(source->keywordList(), (QStringList{"id", "s.id", "name", "s.name"}));
        QCOMPARE(source->value("col1"), "x");
        QVERIFY(!hasValue(*source, "col2") && !hasValue(*source, "price"));
        QCOMPARE(rowsOf(*source), (QStringList{"1|x", "2|"}));
        QVERIFY(!hasValue(*source, "name"));

        QVERIFY(source->close());
        source->setSpecText("<datasources><row></datasources>");
        QVERIFY(!source->open() && !source->isOpened());
        QCOMPARE(m_def->error()->errorMsg(), "Opening and ending tag mismatch.");
    }

    void anXmlSourceExpandsItsEntitiesWithinABound()
    {
        auto *source = add<VedadoXMLDataSource>();
        const QString entity = "<!DOCTYPE datasource [<!ENTITY x '%1'>]>";
        source->setSpecText(entity.arg("ab") + xmlData("s", {"1|&x;"}).replace("&amp;x;", "&x;"));
        QVERIFY(source->open());
        QCOMPARE(rowsOf(*source), QStringList{"1|ab"});
        // Qt bounds what each reference adds, not all of them: these 20 KB stand for 20 million characters.
        QVERIFY(source->close());
        // 4,000 characters times 5,000 references make 20,000,000, which is above the bound of
        // 16,777,216.
        source->setSpecText(entity.arg(QString(4000, 'x'))
                            + xmlData("s", {"1|" + QString("&x;").repeated(5000)}).replace("&amp;x;", "&x;"));
        QVERIFY(!source->open() && !source->isOpened());
        QCOMPARE(m_def->error()->errorMsg(),
                 "The entities of the document type stand for more than 16777216 characters.");
    }

    void aParameterChoosesTheLocation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("error");
        QTest::newRow("text file") << "txt" << false << "Cannot open file " + m_folder.filePath("missing");
        QTest::newRow("xml file") << "xml" << false << "Cannot open file " + m_folder.filePath("missing");
        QTest::newRow("text download") << "txt" << true << "Download failed: ";
        QTest::newRow("xml download") << "xml" << true << "Premature end of document.";
    }

    void aParameterChoosesTheLocation()
    {
        QFETCH(QString, kind);
        QFETCH(bool, download);
        QFETCH(QString, error);
        HttpServer server;
        VedadoDataSource *source = make(kind, {});
        const QString location = download ? server.url("/$P{name}") : m_folder.filePath("$P{name}");
        source->setLocationType(download ? VedadoDataSource::Http : VedadoDataSource::File);
        source->setFileName(location);
        // The order counts: the parameter is set and the source closed, then evaluate() puts the
        // value into the file name, and open() uses the result.
        const auto open = [&](const QString &name) {
            m_def->addParameter("name", name);
            source->close();
            source->evaluate(m_evaluator.get());
            return source->open();
        };

        for (const QString name : {"one", "two"}) {
            const QStringList rows = {name + "|año"};
            const QByteArray data = (kind == "xml" ? xmlData("s", rows) : rows.first()).toUtf8();
            server.serve('/' + name, data);
            writeFile(m_folder.filePath(name), data);
            QVERIFY(open(name));
            QCOMPARE(rowsOf(*source), rows);
            QCOMPARE(source->rawFileName(), location);
        }
        QCOMPARE(server.requests().size(), download ? 2 : 0);

        // An Ftp location fails without a message. This check has to come before the missing file,
        // which leaves an error behind.
        source->setLocationType(VedadoDataSource::Ftp);
        QVERIFY(!open("one") && m_def->error()->isOK());
        source->setLocationType(download ? VedadoDataSource::Http : VedadoDataSource::File);
        QVERIFY(!open("missing"));
        QCOMPARE(m_def->error()->errorMsg().left(error.size()), error);
    }

    void aParameterNamesNoFileWithoutEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        for (const char *kind : {"txt", "xml"}) {
            QTest::addRow("%s device", kind) << kind << "/dev/zero";
            QTest::addRow("%s pipe", kind) << kind << "pipe";
            QTest::addRow("%s beyond the bound", kind) << kind << "large";
        }
    }

    /// A pipe would be waited for, and a device or a file of one endless line would take all the memory there is.
    void aParameterNamesNoFileWithoutEnd()
    {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        const QString name = placeWithoutEnd(place, m_folder.filePath(kind + '-' + place));
        VedadoDataSource *source = make(kind, {});
        source->setLocationType(VedadoDataSource::File);
        source->setFileName("$P{name}");
        m_def->addParameter("name", name);
        source->evaluate(m_evaluator.get());
        QVERIFY(!source->open());
        QCOMPARE(m_def->error()->errorMsg(), "Cannot open file " + name);
    }

    /// A file that grows while it is read, as one does while its writer goes on, is read up to the bound and no
    /// further.
    void aTextFileThatGrowsIsReadWithinTheBound()
    {
        const QString name = writeFile(m_folder.filePath("growing.txt"), "a|b\n1|2\n");
        VedadoDataSource *source = make("txt", {});
        source->setLocationType(VedadoDataSource::File);
        source->setFileName(name);
        source->evaluate(m_evaluator.get());
        QVERIFY(source->open());
        QVERIFY(source->next());
        // Zeros without a line end, which would make one line of all that the file ever gives.
        QFile file(name);
        // 512 MiB plus 1 MiB of zeros. The extra is far above the 64 KiB of slack allowed below,
        // so reading on to the end of the file would be noticed.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize((qint64(512) << 20) + (1 << 20)));
        const qint64 before = bytesReadSoFar();
        QVERIFY(!source->next());
        const qint64 read = bytesReadSoFar() - before;
        QVERIFY2(read <= (qint64(512) << 20) + (64 << 10), qPrintable(QString::number(read)));
        QCOMPARE(m_def->error()->errorMsg(), "Cannot read file " + name + ": it holds more than 536870912 bytes");
        // The failure lasts, but the two short lines can still be walked.
        QVERIFY(!source->next() && !source->hasNext());
        QCOMPARE(rowsOf(*source), QStringList({"a|b", "1|2"}));
    }

    void aModelThatFetchesOnDemandGivesAllItsRows()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "onDemand");
        QVERIFY(database.open());
        const QString counting = "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n LIMIT %1) SELECT i FROM n";
        QSqlQueryModel model;
        // SQLite does not report the size of a result, so QSqlQueryModel fetches the rows in
        // batches; a count taken after the first batch would fall short of 1000.
        model.setQuery(counting.arg(1000), database);
        auto *source = add<VedadoItemModelDataSource>();
        source->setItemModel(&model);
        QVERIFY(source->open());
        QCOMPARE(source->rowCount(), 1000);

        model.setQuery(counting.arg(700), database);
        QVERIFY(source->update());
        QCOMPARE(rowsOf(*source).size(), 700);
    }

    void aModelsColumnsFollowItsHeader()
    {
        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({"a", "b"});
        model.setData(model.index(0, 0), "in a");
        model.setData(model.index(0, 1), "in b");
        auto *source = add<VedadoItemModelDataSource>();
        source->setItemModel(&model);
        QVERIFY(source->open());
        QCOMPARE(evaluated("$D{s.b} $D{s.b:d}"), "in b in b");

        // The source stays open throughout, so the place of "b" has to be found anew: it goes from
        // column 1 to 0, and back to 1 when a column is inserted. In the last change the rows
        // arrive before the labels.
        const std::function<void()> changes[] = {
            [&] {
                model.setHorizontalHeaderLabels({"b", "a"});
                model.setData(model.index(0, 0), "in b");
                model.setData(model.index(0, 1), "in a");
            },
            [&] { model.insertColumn(0); }, [&] { model.moveColumn({}, 0, {}, 3); },
            [&] {
                model.clear();
                model.appendRow({new QStandardItem("in a"), new QStandardItem("in b")});
                model.setHorizontalHeaderLabels({"a", "b"});
            }};
        for (const auto &change : changes) {
            change();
            QCOMPARE(evaluated("$D{s.b}"), "in b");
        }
    }

    void aModelThatIsMissingOrDeletedIsAnError()
    {
        auto *source = add<VedadoItemModelDataSource>();
        source->setModelID("m");
        QSignalSpy requests(source, &VedadoDataSource::updateRequestFKey);
        source->close();
        QVERIFY(m_def->error()->isOK());
        QVERIFY(!source->open());
        QCOMPARE(m_def->error()->errorMsg(), "Item model not found. Data source ID: s Model ID: m");
        QCOMPARE(requests.count(), 0);

        {
            // The model is destroyed at the end of this block while the source is still open.
            // After that there must be no current row and no value, and the row count is -1.
            QStandardItemModel model(2, 2);
            source->setItemModel(&model);
            QVERIFY(source->open() && source->isValid());
        }
        QVERIFY(!source->next() && !source->isValid() && !hasValue(*source, "col0"));
        QCOMPARE(source->rowCount(), -1);
    }

private:
    template <typename Source>
    Source *add()
    {
        // The id "s" is the one the expressions use, and the error handler has to be set for
        // failures to reach m_def->error().
        auto *source = new Source(m_def.get());
        source->setID("s");
        source->setErrorHandler(m_def->error());
        m_def->addDataSource(source);
        return source;
    }

    /// A source "s" of two columns, col0 and col1.
    VedadoDataSource *make(const QString &kind, const QStringList &rows)
    {
        if (kind == "txt") {
            auto *source = add<VedadoTextDataSource>();
            source->setColumnDelimiter(VedadoTextDataSource::VerticalBar);
            source->setSpecText(rows.join('\n'));
            return source;
        }
        if (kind == "xml") {
            auto *source = add<VedadoXMLDataSource>();
            source->setSpecText(xmlData("s", rows));
            return source;
        }
        if (kind == "list") {
            auto *source = add<VedadoStringListDataSource>();
            source->setColumnDelimiter(VedadoStringListDataSource::VerticalBar);
            source->setStringList(rows);
            return source;
        }
        if (kind == "model") {
            auto *source = add<VedadoItemModelDataSource>();
            // The source is the model's parent, so the model lives as long as the source does.
            auto *model = new QStandardItemModel(source);
            model->setHorizontalHeaderLabels({"col0", "col1"});
            for (const QString &row : rows)
                model->appendRow({new QStandardItem(row.section('|', 0, 0)), new QStandardItem(row.section('|', 1))});
            source->setItemModel(model);
            return source;
        }

        // Reached by "sql" and "forward-only". The table is made anew because the connection
        // outlives a single test.
        runSql(QSqlDatabase::database(), {"DROP TABLE IF EXISTS t", "CREATE TABLE t (col0, col1)"});
        // Replacing the bar turns "a|apple" into the two literals 'a', 'apple'. A row must not
        // contain a single quote, which would end its literal.
        for (QString row : rows)
            runSql(QSqlDatabase::database(), {"INSERT INTO t VALUES ('" + row.replace('|', "', '") + "')"});
        auto *source = add<VedadoSQLDataSource>();
        source->setSpecText("SELECT * FROM t");
        source->setForwardOnly(kind == "forward-only");
        return source;
    }

    // Goes through the definition reader. The attributes are put in as raw XML and so bring their
    // own quotes, and callers check the result before they use it.
    VedadoDataSource *load(const QString &attributes)
    {
        VedadoXMLDefReader reader(m_def.get());
        reader.read(nullptr, "<Vedado version='2.0'><datasources><datasource id='s' " + attributes
                                 + "/></datasources></Vedado>");
        return m_def->dataSource("s");
    }

    // evaluate() replaces the text in place, so a copy comes in and goes back out. Its result is
    // dropped, as callers compare the text.
    QString evaluated(QString text)
    {
        m_evaluator->evaluate(text);
        return text;
    }

    QTemporaryDir m_folder;
    // The evaluator is built on the definition; declared after it, it is destroyed first.
    std::unique_ptr<VedadoDef> m_def;
    std::unique_ptr<VedadoEvaluator> m_evaluator;
};

QTEST_MAIN(tst_DataSources)
#include "tst_datasources.moc"
