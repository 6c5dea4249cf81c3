/*
 * Checks how report definitions are read and written, and the places that hold them: XML texts,
 * files, and rows of SQLite and PostgreSQL databases. Many tests build a Document, which ties a
 * source to a definition, load XML into it, and compare the error text it returns, empty on
 * success, or the contents of the definition. Others run a whole report, to a PDF through print()
 * or to a recording output. initTestCase has to run first, since the database tests use the
 * connections and rows it makes.
 */
#include "Files.h"
#include "PdfFile.h"
#include "PostgresServer.h"
#include "RecordingOutput.h"
#include "ReportXml.h"
#include "Tools.h"

#include <vedado.h>
#include <vedadocustomdsprovider.h>
#include <vedadodef.h>
#include <vedadogroup.h>
#include <vedadosection.h>
#include <vedadosource.h>
#include <vedadostringlistdatasource.h>
#include <vedadovariable.h>
#include <vedadoxmldefreader.h>
#include <vedadoxmldefwriter.h>

#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace ReportXml;

namespace {

/// A definition with the source that loads and saves it.
struct Document
{
    Document() { source.setReportDef(&def); }

    /// The error, if any.
    QString load()
    {
        // A Document can be loaded several times, as fileErrors does, so what an earlier load left
        // in the definition and its error is cleared first. Otherwise an old message could pass
        // for the new result.
        def.reset(true);
        def.error()->setError({});
        VedadoXMLDefReader reader(&def);
        // The returned flag and the error state must agree. If they do, the message is returned,
        // which is empty after a success. If one says failure and the other success, the fixed
        // text makes the calling test fail.
        return source.load(reader) == def.error()->isOK() ? def.error()->errorMsg() : "The result hides the error.";
    }

    QString load(const QString &xml)
    {
        source.setSourceType(VedadoSource::XmlString);
        source.setReportDefXML(xml);
        return load();
    }

    QString save()
    {
        // Unlike load(), this keeps the definition, as it is what gets written; just the error is
        // cleared.
        def.error()->setError({});
        VedadoXMLDefWriter writer;
        writer.setReportDef(&def);
        return source.save(writer) == def.error()->isOK() ? def.error()->errorMsg() : "The result hides the error.";
    }

    // Writes the definition straight to a string, past the source, so that two definitions can be
    // compared wherever their sources keep them.
    QString text()
    {
        QString xml;
        VedadoXMLDefWriter writer(&xml);
        writer.setReportDef(&def);
        writer.write();
        return xml;
    }

    // The table name has a space and the key column is an SQL keyword, so the queries work only
    // with quoted identifiers. An empty connection id stands for Qt's default connection, which
    // initTestCase opens on SQLite.
    void useRow(const QString &connection, const QString &key)
    {
        source.setSourceType(VedadoSource::Database);
        source.setConnectionID(connection);
        source.tableName = "stored reports";
        source.reportColumn = "xml";
        source.keyColumn = "order";
        source.keyValue = key;
    }

    // The index must lie within the items, and the definition must have a page header; neither is
    // checked here.
    VedadoItem *headerItem(int index = 0) const { return def.pageHeader()->engineItems().at(index); }

    // Members are destroyed in reverse order, so def outlives source and the pointer given to
    // source stays valid as long as source does.
    VedadoDef def;
    VedadoSource source;
};

// Offers the report a model and a view, both under the name "sales", and prints it to a PDF at the
// path. The source stays with the caller, which passes the address of a Document's member.
PdfFile print(VedadoSource *source, const QString &path)
{
    QStandardItemModel sales(2, 2);
    sales.setData(sales.index(0, 0), 555);
    QTableView view;
    view.setModel(&sales);
    // Declared after the model and the view, so it is destroyed before them and does not outlive
    // what it was given.
    Vedado vedado;
    vedado.setReportSource(source);
    vedado.addItemModel("sales", &sales);
    vedado.addItemView("sales", &view);
    vedado.runReportToPdf(path);
    return PdfFile(path);
}

} // namespace

/// Definition documents, and the files, texts and database rows that hold them.
class TestReportFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. It calls a slot ending in _data before its
    // namesake, which then runs once for each row of data.
    void initTestCase();
    void everyItemSurvivesSaving_data();
    void everyItemSurvivesSaving();
    void readsDefinition();
    void rejectsDocuments_data();
    void rejectsDocuments();
    void attributesComeBack_data();
    void attributesComeBack();
    void readsParameters();
    void laterElementsReplaceEarlierOnes();
    void findsParentsAmongManySections();
    void hostSuppliesSources();
    void writesItemsByZValue();
    void fileErrors();
    void databaseErrors();
    void parametersAreText();
    void parametersStayOutOfCode();

private:
    PostgresServer m_postgres;
    // The folder is deleted with the test object. The slots share it, so each uses file names of
    // its own.
    QTemporaryDir m_folder;
};

void TestReportFiles::initTestCase()
{
    // Without a connection name this becomes the default connection. An in-memory SQLite database
    // lasts as long as its connection is open, so the rows made below are still there for later
    // tests.
    QSqlDatabase sqlite = QSqlDatabase::addDatabase("QSQLITE");
    sqlite.setDatabaseName(":memory:");
    QVERIFY(sqlite.open());
    // Both databases get the same two rows. The key it's holds a quote, which a query has to pass
    // on unharmed, and the row "empty" has no definition text, for databaseErrors.
    for (const QSqlDatabase &database : {sqlite, m_postgres.connect("postgres")}) {
        runSql(database, {R"(CREATE TABLE "stored reports" ("order" text, xml text))",
                          R"(INSERT INTO "stored reports" VALUES ('it''s', 'old'), ('empty', ''))"});
    }
}

void TestReportFiles::everyItemSurvivesSaving_data()
{
    QTest::addColumn<QString>("place");
    for (const char *place : {"file", "sqlite", "postgres"})
        QTest::newRow(place) << QString::fromLatin1(place);
}

// Loads a definition, prints it, saves it to the place under test, and loads that into a second
// Document. The XML and the printed picture must both be the same as before.
void TestReportFiles::everyItemSurvivesSaving()
{
    QFETCH(QString, place);
    Document original;
    original.source.setFileName("everyitem.rdx");
    QCOMPARE(original.load(), "");
    const PdfFile expected = print(&original.source, m_folder.filePath(place + ".pdf"));
    // The value 555 is what print() puts in the first cell of its model.
    for (const char *text : {"Limón", "€", "12345678", "555"})
        QVERIFY2(expected.text().contains(QString::fromUtf8(text)), text);

    const QString path = m_folder.filePath("saved.rdx");
    original.source.setFileName(path);
    // The source was loaded from a file, so it is also given the text that the row holds now.
    // databaseErrors expects "Report definition is empty!" from a save that follows the load of an
    // empty text.
    if (place != "file") {
        original.useRow(place == "sqlite" ? QString() : place, "it's");
        original.source.setReportDefXML("old");
    }
    QCOMPARE(original.save(), "");
    if (place == "file") {
        // The á must be the single byte E1, as in Latin-1; UTF-8 would write the two bytes C3 A1.
        QVERIFY(readFile(path).contains("Cat\xe1logo"));
        // A second XML parser reads the file, so a mistake that the reader and the writer share
        // would still show. Characters such as 日本 have no place in a single-byte encoding and can
        // come back only through character references. The script writes UTF-8 bytes itself, so
        // the console's encoding does not matter.
        const QString script = "import sys, xml.etree.ElementTree as E; "
                               "sys.stdout.buffer.write(E.parse(sys.argv[1]).find('.//label').text.encode())";
        QCOMPARE(QString::fromUtf8(toolOutput(systemPython(), {"-c", script, path})), "Catálogo en € 日本");
    }

    Document copy;
    copy.source.copyFrom(&original.source);
    // Set after copyFrom, so that load() fills the copy's own definition and the comparison below
    // is between two separate objects.
    copy.source.setReportDef(&copy.def);
    QCOMPARE(copy.load(), "");
    QCOMPARE(copy.text(), original.text());
    // Equal texts would also result if both had lost the same item, so each kind is looked for.
    // The space after the tag keeps a longer name with the same beginning from matching.
    for (const char *tag : {"label", "field", "text", "line", "rectangle", "ellipse", "image", "barcode", "graph",
                            "graphicsview", "crosstab", "table"})
        QVERIFY2(copy.text().contains('<' + QLatin1String(tag) + ' '), tag);
    QCOMPARE(print(&copy.source, m_folder.filePath(place + "-copy.pdf")).picture(), expected.picture());
}

// The first Document reads the file and writes it out, and the second reads that text. The values
// checked below have therefore passed through the reader, the writer and the reader again.
void TestReportFiles::readsDefinition()
{
    Document written;
    // Set before load(), which resets the definition; the source "unused" is still expected to
    // show "main" at the end.
    written.def.setConnectionID("main");
    QCOMPARE(written.load(QString::fromUtf8(readFile("everyitem.rdx"))), "");
    Document document;
    QCOMPARE(document.load(written.text()), "");
    const VedadoDef &def = document.def;

    QCOMPARE(def.option()->reportName(), "Catálogo");
    const VedadoDataSource *rows = def.dataSource("rows");
    QVERIFY(!rows->allowEmpty() && rows->isEnabled());
    QCOMPARE(rows->primaryKeyColumn(), 1);
    QCOMPARE(rows->briefDescription(), "Artículos");
    const VedadoDataSource *child = def.dataSource("unused");
    QVERIFY(!child->isEnabled());
    QCOMPARE(child->parentDataSource(), rows);
    QCOMPARE(child->rawFileName(), "{TEMP}/q.sql");
    QCOMPARE(child->connectionID(), "main");
    QCOMPARE(def.variable("count")->initValue(), 1234567.0);
    QCOMPARE(def.variable("total")->scope(), VedadoVariable::Group);
    QCOMPARE(def.details().at(0)->dataSource(), rows);
    QCOMPARE(def.details().at(1)->secondaryDataSourceId(), "unused");
    const VedadoGroup *kind = def.details().at(0)->groups().at(0);
    QVERIFY(kind->repeatHeaderOnNextPage() && kind->isResetPageNo() && !kind->startsOnNewPage());
    QCOMPARE(kind->pageBreakExp(), "false");
    QCOMPARE(kind->footer()->id(), "GF_kind");
    QCOMPARE(def.reportHeader()->engineItems().size(), 5);
    QCOMPARE(def.fieldItems().size(), 5);
    QCOMPARE(def.dynamicItems().size(), 3);
}

// Each row gives a text and the last line of the error expected for it. An empty error means that
// the text must load, as with version 3, whose unknown elements are passed over.
void TestReportFiles::rejectsDocuments_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");
    const QString version = "Uncompatible Vedado file version.";
    QTest::newRow("version 3") << "<Vedado version='3'><page><x/></page><htmltext/><new/></Vedado>"
                               << "";
    QTest::newRow("version 1.9") << "<Vedado version='1.9'/>" << version;
    QTest::newRow("version 10.0") << "<Vedado version='10.0'/>" << version;
    QTest::newRow("no version") << "<Vedado/>" << version;
    QTest::newRow("other root") << "<Report version='2.0'/>" << version;
    QTest::newRow("source type") << report({}, {}, "<datasource type='SQL'/>") << "Invalid datasource type: SQL";
    // Dropping the last 60 characters takes away closing tags, so the text ends inside open
    // elements.
    QTest::newRow("cut off") << report(details(detail(label("x")))).chopped(60) << "Premature end of document.";
    QTest::newRow("empty") << ""
                           << "Report definition XML string is undefined.";

    // Each section takes the longer to make and to delete the more there are.
    const QString headerAndFooter = group("col0", band("groupheader", {}) + band("groupfooter", {}));
    // The 25000 groups have a header and a footer each, which makes 50000 sections; the detail
    // around them is the one too many.
    QTest::newRow("sections beyond the bound") << report(details(detail({}, {}, headerAndFooter.repeated(25000))))
                                               << "The report has more than 50000 sections.";
    const QString entity = "<!DOCTYPE Vedado [<!ENTITY x '%1'>]>";
    QTest::newRow("entity") << entity.arg("y") + report(details(detail(label("&x;")))) << "";
    // Qt bounds what each reference adds, not all of them: these 20 KB stand for 20 million characters.
    QTest::newRow("entities that stand for too much")
        << entity.arg(QString(4000, 'x')) + report(details(detail(label(QString("&x;").repeated(5000)))))
        << "The entities of the document type stand for more than 16777216 characters.";
}

void TestReportFiles::rejectsDocuments()
{
    QFETCH(QString, xml);
    // Messages from the parser can start with a line that gives the position, as fileErrors shows.
    // Only the last line is compared, so the rows need not know where in the text the error lies.
    QTEST(Document().load(xml).section('\n', -1), "error");
}

void TestReportFiles::attributesComeBack_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("written");
    // A null third argument means that the attributes must come back just as they were given. The
    // attributes also name the row.
    const auto row = [](const QString &tag, const QString &attributes, const QString &written = {}) {
        QTest::newRow(qPrintable(attributes)) << tag << attributes << (written.isNull() ? attributes : written);
    };
    // Positions are written with three decimals, so 1.23456 becomes 1.235, and text that is no
    // number becomes zero.
    row("label", "posX='1.23456' posY='x'", "posX='1.235' posY='0.000'");
    // The font name was not given here; it comes from the report's own fontname element, which
    // attributesComeBack adds.
    row("label", "fontSize='10.5'", "fontName='Serif' fontSize='10.5'");
    row("label", "fontWeight='demibold' fontItalic='true' fontUnderline='true' fontStrikeOut='true' "
                 "letterSpacing='1.5' capital='3'");
    // The expected attributes stand side by side, so nothing may be written between them: the
    // unknown weight is dropped, and "True" does not count as "true".
    row("label", "fontWeight='heavy' fontItalic='True'", "fontSize='10' alignment='1'");
    // The two old attributes join into one number of Qt's alignment flags: AlignHCenter is 4 and
    // AlignBottom is 64, together 68.
    row("label", "alignmentH='center' alignmentV='bottom'", "alignment='68'");
    // 33 is AlignLeft, 1, plus AlignTop, 32. It is left out when written, so rotation follows the
    // font size directly.
    row("label", "alignment='33' rotation='90'", "fontSize='10' rotation='90'");
    row("line", "fromX='1.000' fromY='2.000' toX='3.000' toY='4.000'");
    row("line", "lineColor='red' lineStyle='none'", "lineColor='#ff0000' lineStyle='nopen'");
    row("line", "lineStyle='wavy'", "lineStyle='solid'");
    row("ellipse", "fillStyle='diagcross' fillColor='#102030'");
    row("ellipse", "fillStyle='marble'", "fillStyle='no'");
}

void TestReportFiles::attributesComeBack()
{
    QFETCH(QString, tag);
    QFETCH(QString, attributes);
    QFETCH(QString, written);
    Document document;
    QCOMPARE(document.load(report(band("pageheader", element(tag, attributes, "x")), "<fontname>Serif</fontname>")),
             "");
    // The writer uses double quotes and the rows use single ones, so the quotes are made alike
    // before the search.
    const QString text = document.text().replace('"', '\'');
    QVERIFY2(text.contains(written), qPrintable(text.mid(text.indexOf("<pageheader"))));
}

// Covers three ways to write a parameter: par, parameter, and an element whose own name is the id,
// as with value. The empty x element yields none.
void TestReportFiles::readsParameters()
{
    Document document;
    QCOMPARE(document.load(R"(<Vedado version="2.0"><parameters>
        <par id="n" type="int">7</par><parameter id="b" type="bool">TRUE</parameter><par id="d" type="numeric">1.5</par>
        <par id="day" type="QDate">2020-01-02</par><par id="big" type="longlong">9000000000</par><value>a;b</value><x/>
        </parameters><datasources><datasource id="t" type="txt" source="parameter"> value </datasource></datasources>
        </Vedado>)"),
             "");
    // "TRUE" in capitals reads as false, and the type QDate is not converted, so the date stays
    // text.
    const QHash<QString, QVariant> expected = {
        {"n", 7}, {"b", false}, {"d", 1.5}, {"day", "2020-01-02"}, {"big", 9000000000LL}, {"value", "a;b"}};
    QCOMPARE(document.def.parameters(), expected);
    // QVariant can find numbers of different types equal, such as an int 7 and a long long 7, so
    // the types are compared as well.
    for (const QString &name : expected.keys())
        QCOMPARE(document.def.parameter(name).userType(), expected.value(name).userType());
    // The source's text, with the spaces around it removed, names the parameter whose value
    // becomes its contents.
    QCOMPARE(document.def.dataSource("t")->specText(), "a;b");
    QVERIFY(!document.text().contains("<parameters"));
}

// A second page header or a second variable of the same name takes the place of the first. The
// first header named the detail D as its parent, so it must also be gone from D's children, not
// just from the page.
void TestReportFiles::laterElementsReplaceEarlierOnes()
{
    Document document;
    QCOMPARE(
        document.load(report(band("pageheader", field("first"), "parentId='D'") + band("pageheader", field("second"))
                             + sum("v", "a") + sum("v", "b") + details(detail({}, "id='D'")))),
        "");
    QCOMPARE(document.headerItem()->text(), "second");
    QCOMPARE(document.def.fieldItems().size(), 1);
    QVERIFY(document.def.details().at(0)->childSections().isEmpty());
    QCOMPARE(document.def.variable("v")->expression(), "b");
}

void TestReportFiles::findsParentsAmongManySections()
{
    // Each detail names the one before it; two share an id, and the first of them is the parent.
    constexpr int count = 40000;
    // These three take the places 0 to 2, so d0 is at 3 and the last of the chain at count + 2.
    // With the section added after the loop there are count + 4, which stays below the bound of
    // 50000.
    QString sections = detail({}, "id='twin'") + detail({}, "id='twin'") + detail({}, "parentId='twin'");
    for (int index = 0; index < count; ++index)
        sections += detail({}, QStringLiteral("id='d%1' parentId='d%2'").arg(index).arg(index - 1));
    sections += detail({}, "parentId='nobody'");

    Document document;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(document.load(report(details(sections))), "");
    // Searching the whole list for each parent would take hundreds of millions of comparisons. The
    // limit is wide enough for a slow machine but not meant for that.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));

    const QList<VedadoSection *> read = document.def.details();
    QCOMPARE(read.size(), count + 4);
    QCOMPARE(read.at(0)->childSections(), QList<VedadoSection *>{read.at(2)});
    QVERIFY(read.at(1)->childSections().isEmpty());
    for (int index = 3; index < count + 2; ++index)
        QCOMPARE(read.at(index)->childSections(), QList<VedadoSection *>{read.at(index + 1)});
    QVERIFY(read.at(count + 2)->childSections().isEmpty());
}

// With a provider set, a source for which it returns null is left out, whatever type the document
// gives. The source "known" becomes the provider's string list, although the document describes it
// with SQL.
void TestReportFiles::hostSuppliesSources()
{
    struct Provider : VedadoCustomDSProvider
    {
        VedadoDataSource *createCustomDataSource(const QString &id, VedadoDataSource::DataSourceType,
                                                 QObject *parent) override
        {
            return id == "known" ? new VedadoStringListDataSource(parent) : nullptr;
        }
    } provider;
    const QString xml = report({}, {},
                               sqlSource("api", "text") + sqlSource("unknown", "text") + sqlSource("known", "text")
                                   + "<datasource id='custom' type='custom'/>");
    VedadoDef def;
    auto *api = new VedadoStringListDataSource(&def);
    api->setID("api");
    // The host added this source before reading. The document has one with the same id, whose text
    // must not get into it.
    api->setUseApiOnly(true);
    def.addDataSource(api);
    def.setCustomDSProvider(&provider);

    QVERIFY(VedadoXMLDefReader(&def).read(nullptr, xml));
    QCOMPARE(def.dataSources().keys(), QStringList({"api", "known"}));
    QCOMPARE(def.dataSource("known")->dataSourceType(), VedadoDataSource::StringList);
    QVERIFY(!api->isEnabled() && api->specText().isEmpty());
}

// Items are written from the lowest z value up, and those with equal values keep their order:
// "lower", "upper", then "top".
void TestReportFiles::writesItemsByZValue()
{
    Document document;
    QCOMPARE(document.load(report(band("pageheader", label("top", 0, "zValue='2'") + label("lower", 0, "zValue='1'")
                                                         + label("upper", 0, "zValue='1'") + label("removed")))),
             "");
    // As in the designer: one item was moved on the scene, another was taken off it.
    document.headerItem(0)->updateForEditor();
    document.def.pageHeader()->addItem(document.headerItem(0));
    // Positions on the scene are in pixels. As many pixels as there are dots per inch make one
    // inch, which must come back as 25.4 mm.
    document.headerItem(0)->setPos(VedadoScale().dpi(), 0);
    document.headerItem(3)->setInDesigner(true);

    QCOMPARE(document.load(document.text()), "");
    QCOMPARE(document.def.pageHeader()->engineItems().size(), 3);
    QCOMPARE(document.headerItem(0)->text() + document.headerItem(1)->text(), "lowerupper");
    QCOMPARE(document.headerItem(1)->metricSize(), QSizeF(25, 5));
    QCOMPARE(document.headerItem(2)->metricPosition().x(), 25.4);
}

void TestReportFiles::fileErrors()
{
    // If a message were put together by successive arg() calls, the %2 in this name would be taken
    // for a place to fill in.
    const QString path = m_folder.filePath("%2.xml");
    Document document;
    document.source.setFileName(path);
    QCOMPARE(document.load(), "Cannot open file " + path);
    // The property is set to the report's folder even though the file could not be opened.
    QCOMPARE(qApp->property("REPORT_PATH").toString(), m_folder.path());

    const QByteArray broken = "<Vedado version='2.0'>\n\n<a></b>";
    // The tags first disagree at the end of </b>, whose ">" is the seventh character of the third
    // line.
    writeFile(path, broken);
    QCOMPARE(document.load(),
             "Parse error in file " + path + " at line 3, column 7:\nOpening and ending tag mismatch.");

    QString error;
    {
        // The block limits how long the disk is full. The save in it must fail and leave the
        // earlier file as it was, while the save after the block succeeds.
        const FullDisk full(100);
        error = document.save();
    }
    QVERIFY2(error.startsWith("Cannot write file " + path + ":\n"), qPrintable(error));
    QCOMPARE(readFile(path), broken);
    QCOMPARE(document.save(), "");
    QCOMPARE(document.load(), "");

    // Nobody writes to the pipe, so reading it would wait for ever.
    const QString pipe = makePipe(m_folder.filePath("pipe.xml"));
    document.source.setFileName(pipe);
    QCOMPARE(document.load(), "Cannot open file " + pipe);

    // The reader would read on as long as the file gives, past the size it had when it was opened.
    const QString large = placeWithoutEnd("large", m_folder.filePath("large.xml"));
    document.source.setFileName(large);
    QCOMPARE(document.load(), "Cannot open file " + large);
}

void TestReportFiles::databaseErrors()
{
    Document document;
    document.useRow({}, "empty");
    QCOMPARE(document.load(), "Report definition is empty!");
    QCOMPARE(document.save(), "Report definition is empty!");

    // Put into the query as plain text, this key would match every row. Passed as a value, it
    // matches none.
    document.useRow({}, "x' OR '1'='1");
    QCOMPARE(document.load(), "No report definition found!");
    // The load left no text in the source. With one set, the save gets as far as looking for the
    // row and reports that instead.
    document.source.setReportDefXML("old");
    QCOMPARE(document.save(), "No report definition found!");

    document.source.tableName.clear();
    QCOMPARE(document.save(), "Report save sql query is undefined.");
    QCOMPARE(document.load(), "Report load sql query is undefined.");
    document.source.tableName = "missing";
    QVERIFY(document.load().contains("no such table"));
    document.useRow("unknown connection", "it's");
    QVERIFY(!document.load().isEmpty());
    // The text "old" set above must not remain after the failed loads, where it could be taken for
    // a definition.
    QVERIFY(document.source.reportDefXML().isEmpty());
}

void TestReportFiles::parametersAreText()
{
    // The value holds all that could disturb the XML around it: tags, quotes, an ampersand, the
    // end of a CDATA section, and the name of another parameter. It must arrive unchanged as one
    // label, and the inner {{other}} must not be replaced in turn.
    const QString value = "</label><label>\"R&D's\"\n]]> {{other}}";
    Document document;
    document.source.addParameter("title", value);
    document.source.addParameter("other", "wrong");
    QCOMPARE(document.load(report(band("pageheader", label("{{title}}|$P{title}|<![CDATA[{{title}}]]>|$P{unknown}", 0,
                                                           "description='$P{title}'")))),
             "");
    QCOMPARE(document.def.pageHeader()->engineItems().size(), 1);
    QCOMPARE(document.headerItem()->text(), QStringList({value, value, value, "$P{unknown}"}).join('|'));
    QCOMPARE(document.headerItem()->description(), value);
}

void TestReportFiles::parametersStayOutOfCode()
{
    // The value is 12 characters long, quotes included, so a script that receives it whole gives
    // the length 12. Pasted into the script as it is, its quotes would end the string early.
    const QString value = "x' OR '1'='1";
    const QString items = field("$D{n}") + element("field", "ftype='exp'", "'$P{key}'.length")
                          + field("&lt;%'$P{key}'.length%&gt;") + element("field", "ftype='exp'", "$S{size}")
                          + label("when", 0, "printWhen=\"'$P{key}'.length == 12\"") + field("$P{script}");
    RecordingOutput output;
    Vedado vedado;
    // The count must be 0, as no row has this key; pasted into the query, the condition would hold
    // for every row.
    vedado.setReportDefXml(
        report("<scripts><script id='size'><![CDATA['$P{key}'.length]]></script></scripts>" + details(detail(items)),
               {}, sqlSource("rows", R"(SELECT count(*) AS n FROM "{{table}}" WHERE "order" = '$P{key}')")));
    vedado.reportSource()->addParameter("key", value);
    vedado.reportSource()->addParameter("table", "stored reports");
    // This value looks like a script. It must be printed as it stands, not worked out to 42.
    vedado.reportSource()->addParameter("script", "<%6*7%>");
    vedado.setOutput(&output);
    vedado.runReport();
    QCOMPARE(vedado.lastErrorMsg(), "");
    QCOMPARE(output.text(), "0 12 12 12 when <%6*7%>");
}

// The macro makes the application object, which the table view in print() needs before it can be
// created.
QTEST_MAIN(TestReportFiles)
#include "tst_reportfiles.moc"
