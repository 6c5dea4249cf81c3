/*
 * Prints whole reports to PDF and checks what comes out by reading the words, their positions and
 * their pages back from the file. A test builds a definition as XML with the helpers of ReportXml,
 * feeds it string lists or SQL data, and hands it to print(), which runs the report into one fixed
 * path and returns the parsed file. init() replaces the report object before each test and each
 * data row, so sources, batches, page ranges and errors do not carry over. Inside a test the
 * object stays the same, and several tests rely on that to run it again after a cancel, a failure
 * or a changed setting. Positions are in millimetres from the top left corner of the page.
 */
#include "Files.h"
#include "PdfFile.h"
#include "PostgresServer.h"
#include "ReportXml.h"

#include <vedado.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewpage.h>
#include <vedadoscale.h>

#include <QPdfWriter>
#include <QTextDocument>
#include <QtTest>

#include <optional>

using namespace ReportXml;

namespace {

// The number of pages is not known while the first pages are printed, so the tests of banded
// reports that check $V{pagecount} run with this option.
const QString doublePass = "<doublePass>true</doublePass>";
// Prints as one word, such as page2of5, so that splitting at white space keeps both numbers
// together.
const QString pageOfPages = band("pagefooter", field("page$V{pageno}of$V{pagecount}"));

/// The words of a text that start with a prefix, in reading order.
QStringList wordsWith(const QString &text, const QString &prefix)
{
    // The caret binds to the first alternative only, so a prefix with alternatives needs its own
    // parentheses, as in "(line|end)".
    return text.split(QRegularExpression("\\s+")).filter(QRegularExpression('^' + prefix));
}

QStringList wordsWith(const PdfFile &pdf, const QString &prefix)
{
    return wordsWith(pdf.text(), prefix);
}

// Both ends are included: numbered("row%1", 1, 3) gives row1, row2, row3. The list is empty if
// first is greater than last.
QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts += pattern.arg(number);
    return texts;
}

// For a count of 3 the pattern becomes page%1of3 and the result page1of3, page2of3, page3of3.
// Comparing with it finds missing, doubled and misplaced pages as well as a wrong total.
QStringList pagesOfPages(int count)
{
    return numbered("page%1of" + QString::number(count), 1, count);
}

// The distances across and down are added and must stay below 1 mm: 0.4 and 0.5 mm off still
// passes, 0.6 and 0.5 mm does not.
bool standsAt(const PdfFile::Word &word, int page, const QPointF &corner)
{
    return word.page == page && (word.box.topLeft() - corner).manhattanLength() < 1;
}

/// Draws the pages that a preview recorded into a PDF file, as the preview draws them, for poppler to read.
bool writePreview(VedadoPreviewOutput &output, const QString &path)
{
    // The writer is declared before the painter, so the painter is destroyed first and never
    // outlives the device it draws on.
    QPdfWriter writer(path);
    QPainter painter;
    for (int page = 1; page <= output.pages().size(); ++page) {
        // Pages count from 1 for pageSizeMM() but from 0 for page(), hence the page - 1 below.
        const QSizeF pageSize = output.pageSizeMM(page);
        // A page takes the size and margins that are set before it begins, so both come before
        // begin() and newPage(). Without margins, width() is that of the whole sheet, which the
        // rate below depends on.
        writer.setPageSize(QPageSize(pageSize, QPageSize::Millimeter));
        writer.setPageMargins({});
        if (page == 1 ? !painter.begin(&writer) : !writer.newPage())
            return false;
        // Device pixels of the writer for one unit of the preview's own scale, found by measuring
        // the same page width in both.
        const double rate = writer.width() / output.scale()->mmToSize(pageSize).width();
        VedadoPreviewPage::drawPage(painter, output.page(page - 1), rate);
    }
    // Also false if the preview has no pages, because the painter was then never begun.
    return painter.end();
}

/// The words of each page that start with a prefix, with the prefix taken off.
QList<QStringList> wordsByPage(const PdfFile &pdf, const QString &prefix)
{
    // Entry 0 belongs to page 1. A page without a match adds an empty list, so the indexes keep
    // fitting the pages.
    QList<QStringList> pages;
    // With the prefix "line", the word lineA1 becomes A1 and can be compared with what headA1 and
    // footA1 leave.
    for (int page = 1; page <= pdf.pageCount(); ++page)
        pages += wordsWith(pdf.text(page), prefix).replaceInStrings(QRegularExpression('^' + prefix), {});
    return pages;
}

QString paragraphs(const QStringList &lines)
{
    // The markup is escaped because it is placed inside the XML of a definition, and parsing that
    // XML turns it back into tags.
    return ("<p>" + lines.join("</p><p>") + "</p>").toHtmlEscaped();
}

} // namespace

/// Whole runs into PDF files, as poppler reads them.
class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nestedGroupsAgreeWithDatabase_data();
    void nestedGroupsAgreeWithDatabase();
    void sectionsStandWhereTheyShould();
    void pageHeadersAndFootersReadTheirOwnPage_data();
    void pageHeadersAndFootersReadTheirOwnPage();
    void breakRolesKeepHeadersWithRows_data();
    void breakRolesKeepHeadersWithRows();
    void subReportsFollowTheirMaster();
    void labelsFillTheSheet();
    void batchWithCopiesAndRange();
    void cancelAndFullDiskLeaveNextRunWorking();
    void longTextContinues_data();
    void longTextContinues();
    void longTextStartsUnderTheHeaders_data();
    void longTextStartsUnderTheHeaders();
    void textDocument();
    void hostsTextDocument();

private:
    PdfFile print(const QString &xml = {});

    // Has to stay above m_path, whose initialiser asks this folder for the file name; members are
    // initialised in the order of their declaration.
    QTemporaryDir m_folder;
    const QString m_path = m_folder.filePath("report.pdf");
    std::unique_ptr<Vedado> m_report;
};

void TestReportPdf::init()
{
    m_report = std::make_unique<Vedado>();
    // Enough for tests that need just one detail. Tests that need other rows add a list under the
    // same name.
    m_report->addStringList("rows", numberedRows(1));
}

PdfFile TestReportPdf::print(const QString &xml)
{
    // Without a definition the report keeps what it has, either the last definition or a batch,
    // and runs that again.
    if (!xml.isEmpty())
        m_report->setReportDefXml(xml);
    // The previous file must be gone, or a run that writes nothing would be judged by the result
    // of the run before it.
    QFile::remove(m_path);
    m_report->runReportToPdf(m_path);
    return PdfFile(m_path);
}

void TestReportPdf::nestedGroupsAgreeWithDatabase_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("attributes");
    QTest::newRow("SQLite") << false << "";
    QTest::newRow("SQLite, forward only") << false << "fwOnly='true'";
    QTest::newRow("PostgreSQL") << true << "";
}

void TestReportPdf::nestedGroupsAgreeWithDatabase()
{
    QFETCH(bool, postgres);
    QFETCH(QString, attributes);
    // Stays empty for the SQLite rows, so no server is started for them. It is declared before the
    // database handle and is therefore destroyed after it.
    std::optional<PostgresServer> server;
    // The tag differs for each data row, which gives each its own connection; Qt would replace a
    // connection added again under the same name.
    const QString connection = QString::fromLatin1(QTest::currentDataTag());
    QSqlDatabase database =
        postgres ? server.emplace().connect(connection) : QSqlDatabase::addDatabase("QSQLITE", connection);
    QVERIFY(database.isOpen() || database.open());
    // Integer division makes the groups: ids 1 to 69 are region 0 and ids 70 to 139 region 1,
    // while town 6 holds ids 66 to 76. Town 6 thus lies in two regions, which makes the inner
    // group close when only the outer one changes.
    runSql(database,
           {"CREATE TABLE sales AS WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 300) "
            "SELECT id, id / 70 AS region, id / 11 AS town, id * id % 97 AS amount FROM n"});

    // byTown and byRegion start again where their group names them in resetVariables; all is named
    // by none and runs to the end of the report.
    const QString body = pageOfPages + sum("byTown", "amount", "group") + sum("byRegion", "amount", "group")
                         + sum("all", "amount") + band("reportfooter", field("all=$V{all}"))
                         + details(detail(field("row$D{id}"), "height='6'",
                                          group("region",
                                                band("groupheader", field("R$D{region}"), "notAlone='true'")
                                                    + band("groupfooter", field("region$D{region}=$V{byRegion}")),
                                                "resetVariables='byRegion' reprintHeader='true'")
                                              + group("town",
                                                      band("groupheader", field("T$D{town}"), "notAlone='true'")
                                                          + band("groupfooter", field("town$D{town}=$V{byTown}")),
                                                      "resetVariables='byTown'")));
    m_report->setConnectionID(connection);
    const PdfFile pdf =
        print(report(body, doublePass, sqlSource("rows", "SELECT * FROM sales ORDER BY id", attributes)));
    QCOMPARE(m_report->lastErrorMsg(), "");

    // Lets the database compute the expected words, such as town6=..., in the order in which the
    // footers are printed.
    const auto totals = [&](const QString &name, const QString &keys) {
        return sqlRows(
            database,
            QString("SELECT '%1' || %1 || '=' || SUM(amount) FROM sales GROUP BY %2 ORDER BY %2").arg(name, keys));
    };
    QCOMPARE(wordsWith(pdf, "row"), numbered("row%1", 1, 300));
    // Grouped by both keys, because a town that spans two regions gets two footers, each with the
    // sum of its own part.
    QCOMPARE(wordsWith(pdf, "town"), totals("town", "region, town"));
    QCOMPARE(wordsWith(pdf, "region"), totals("region", "region"));
    QCOMPARE(wordsWith(pdf, "all"), sqlRows(database, "SELECT 'all=' || SUM(amount) FROM sales"));
    QCOMPARE(wordsWith(pdf, "page"), pagesOfPages(pdf.pageCount()));
    // The two passes must not count the pages twice.
    QCOMPARE(m_report->pageCount(), pdf.pageCount());
    // A header directly followed by the page footer would be the last thing on its page, with no
    // row under it, which notAlone is to prevent.
    QVERIFY(!pdf.text().contains(QRegularExpression("[RT]\\d+\\s+page")));
}

void TestReportPdf::sectionsStandWhereTheyShould()
{
    m_report->addStringList("rows", keyedRows("AAAAAB"));
    const PdfFile pdf =
        print(report(sum("total", "col1", "page") + band("pagefooter", field("sum$V{total}"))
                     + band("reportfooter", label("signed"), "anchorToPageFooter='true'")
                     + details(detail(field("row$D{col1}", 5), "height='25'",
                                      group("col0", band("groupheader", field("$D{col0}$V{pageno}"), "breakRole='spd'"),
                                            "reprintHeader='true'")))));
    // The group header takes 10 to 20 mm and three rows of 25 mm reach 95 mm, so a fourth does not
    // fit above the footer at 100 mm. The page sum is 1 + 2 + 3 = 6.
    QVERIFY(standsAt(pdf.word("sum6"), 1, {10, 100}));
    QVERIFY(standsAt(pdf.word("A2"), 2, {10, 10}));
    QVERIFY(standsAt(pdf.word("row4"), 2, {15, 20}));
    // The page sum has started again: 4 + 5 = 9.
    QVERIFY(standsAt(pdf.word("sum9"), 2, {10, 100}));
    // Row 5 ends at 70 mm. The header of B would fit there, but together with its row it would
    // reach 105 mm, past the footer at 100 mm, so both move to page 3.
    QVERIFY(standsAt(pdf.word("B3"), 3, {10, 10}));
    // The band is anchored just above the page footer instead of following the last row.
    QVERIFY(standsAt(pdf.word("signed"), 3, {10, 89.5}));
}

void TestReportPdf::pageHeadersAndFootersReadTheirOwnPage_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<QString>("groupAttributes");
    QTest::addColumn<int>("pages");
    // A page holds the header of its group and 2 rows of 25 mm, or 8 rows of 10 mm.
    QTest::newRow("a page for each group") << 10 << "startsOnNewPage='true'" << 5;
    QTest::newRow("with repeated headers") << 25 << "startsOnNewPage='true' reprintHeader='true'" << 10;
    // Five headers and 15 rows of 10 mm need 200 mm. With 80 mm on a page that makes 3 pages, and
    // the groups A and B fill the first exactly.
    QTest::newRow("groups across pages") << 10 << "" << 3;
    // The same layout as with repeated headers, so a second pass must change neither the pages nor
    // the records that headers and footers read.
    QTest::newRow("double pass") << 25 << "startsOnNewPage='true' reprintHeader='true'" << 10;
}

/// The header of a page reads the page's first record, and the footer its last.
void TestReportPdf::pageHeadersAndFootersReadTheirOwnPage()
{
    QFETCH(int, rowHeight);
    QFETCH(QString, groupAttributes);
    QFETCH(int, pages);
    m_report->addStringList("rows", keyedRows("AAABBBCCCDDDEEE"));
    const QString row = "$D{rows.col0}$D{rows.col1}";
    const QString options = QString(QTest::currentDataTag()) == "double pass" ? doublePass : QString();
    const QString xml =
        report(band("pageheader", field("head" + row)) + band("pagefooter", field("foot" + row))
                   + details(detail(field("line" + row), QString("height='%1'").arg(rowHeight),
                                    group("col0", band("groupheader", field("body$D{rows.col0}")), groupAttributes))),
               options);

    // Returns nothing, because the check macros leave a function with a plain return. The second
    // argument tells in a failure message which output was read.
    const auto readsItsOwnRecords = [pages](const PdfFile &pdf, const QString &output) {
        // Comes first because the loop below indexes lists that have one entry for each page of
        // the file.
        QCOMPARE(pdf.pageCount(), pages);
        const QList<QStringList> heads = wordsByPage(pdf, "head");
        const QList<QStringList> lines = wordsByPage(pdf, "line");
        const QList<QStringList> feet = wordsByPage(pdf, "foot");
        const QList<QStringList> bodies = wordsByPage(pdf, "body");
        for (int page = 0; page < pages; ++page) {
            const QString where = QString("%1, page %2").arg(output).arg(page + 1);
            QVERIFY2(!lines[page].isEmpty(), qPrintable(where));
            QCOMPARE(heads[page], QStringList(lines[page].constFirst()));
            QCOMPARE(feet[page], QStringList(lines[page].constLast()));
            // A group header must share its page with at least one row of its group: bodyB needs a
            // line such as lineB4.
            for (const QString &body : bodies[page])
                QVERIFY2(!lines[page].filter(QRegularExpression('^' + body)).isEmpty(), qPrintable(where));
        }
    };

    readsItsOwnRecords(print(xml), "PDF");
    QCOMPARE(m_report->lastErrorMsg(), "");
    // Runs the definition that print() has set just before, so both outputs show the same report.
    m_report->runReportToPreview();
    // The preview output is owned by the test from here on and deleted at its end.
    const std::unique_ptr<VedadoPreviewOutput> preview(qobject_cast<VedadoPreviewOutput *>(m_report->output()));
    QVERIFY(preview);
    const QString path = m_folder.filePath("preview.pdf");
    QVERIFY(writePreview(*preview, path));
    readsItsOwnRecords(PdfFile(path), "preview");
}

void TestReportPdf::breakRolesKeepHeadersWithRows_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("page");
    // The last header finds 20 mm left: room for itself, but not for a row of 20 mm as well.
    QTest::newRow("so") << "breakRole='so'" << 1;
    QTest::newRow("spd") << "breakRole='spd'" << 2;
    // Below the header of 10 mm, 10 mm of the 20 would remain. That is less than 15, so the header
    // moves; with a tolerance of 5 it stays.
    QTest::newRow("tolerance above the space") << "orphanedTolerance='15'" << 2;
    QTest::newRow("tolerance within the space") << "orphanedTolerance='5'" << 1;
}

void TestReportPdf::breakRolesKeepHeadersWithRows()
{
    QFETCH(QString, role);
    QFETCH(int, page);
    m_report->addStringList("rows", keyedRows("AAAB"));
    const PdfFile pdf =
        print(report(band("pagefooter", label("foot"))
                     + details(detail(field("row$D{col1}"), "height='20'",
                                      group("col0", band("groupheader", field("head$D{col0}"), role))))));
    QCOMPARE(m_report->lastErrorMsg(), "");
    // Header A and three rows of 20 mm fill the page down to 80 mm, which is where header B is
    // tried.
    QVERIFY(standsAt(pdf.word("row3"), 1, {10, 60}));
    QVERIFY(standsAt(pdf.word("headB"), page, QPointF(10, page == 1 ? 80 : 10)));
    // If the header stayed behind, the row begins page 2 at the top, since the header is not
    // repeated; otherwise it stands 10 mm lower, under the header.
    QVERIFY(standsAt(pdf.word("row4"), 2, QPointF(10, page == 1 ? 10 : 20)));
}

void TestReportPdf::subReportsFollowTheirMaster()
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    QVERIFY(database.open());
    runSql(database, {"CREATE TABLE bills (who text, id int)", "INSERT INTO bills VALUES ('a', 1), ('c', 2), ('a', 3)",
                      "CREATE TABLE parts (bill int, name text)",
                      "INSERT INTO parts VALUES (1, 'nut'), (2, 'bolt'), (3, 'nail'), (3, 'pin')"});
    // Three levels: who runs the report once for each name, rows takes the bills of that name, and
    // parts takes the parts of the current bill through {ID}.
    const PdfFile pdf = print(report(
        band("pagefooter", field("$D{who.name}$V{pageno}")) + details(detail(field("$D{parts.name}"), "height='40'")),
        "<subReportOnNewPage>true</subReportOnNewPage><subReportResetPageNo>true</subReportResetPageNo>",
        sqlSource("who", "SELECT 'a' AS name UNION SELECT 'b' UNION SELECT 'c'", "openRole='sub'")
            + sqlSource("rows", "SELECT id FROM bills WHERE who = '$D{who.name}'")
            + sqlSource("parts", "SELECT name FROM parts WHERE bill = {ID}", "openRole='child' parentID='rows'")));
    QCOMPARE(m_report->lastErrorMsg(), "");
    // Two details of 40 mm fit on a page, so a has nut and nail on page 1 and pin on page 2. b has
    // no bills and still gets a page with its footer. The page number starts again at 1 for each
    // name.
    QCOMPARE(pdf.text().simplified(), "nut nail a1 pin a2 b1 bolt c1");
    QCOMPARE(pdf.pageCount(), 4);
}

void TestReportPdf::labelsFillTheSheet()
{
    m_report->addStringList("rows", numberedRows(5));
    const QString sheet = "<labelRowCount>2</labelRowCount><labelColumnCount>2</labelColumnCount>"
                          "<labelWidth>40</labelWidth><labelHeight>50</labelHeight><labelDirection>%1</labelDirection>";
    for (const bool byRows : {true, false}) {
        const PdfFile pdf =
            print(report(details(detail(field("label$D{col1}"), "height='50'")),
                         sheet.arg(QLatin1String(byRows ? "horizontal" : "vertical")), listSource("rows"), "label"));
        // The second label stands to the right of the first when filling by rows, and under it
        // when filling by columns.
        QVERIFY(standsAt(pdf.word("label2"), 1, byRows ? QPointF(50, 10) : QPointF(10, 60)));
        // Two rows of two columns hold four labels, so the fifth opens a new sheet.
        QVERIFY(standsAt(pdf.word("label5"), 2, {10, 10}));
    }
}

void TestReportPdf::batchWithCopiesAndRange()
{
    const QString xml = report(details(detail(field("r$V{reportno}c$V{currentcopy}"))));
    m_report->setReportBatch({xml, xml, xml});
    m_report->setForceCopies(2);
    // Copies count from 0, and the copies of one report are printed before the next report begins.
    QCOMPARE(print().text().simplified(), "r1c0 r1c1 r2c0 r2c1 r3c0 r3c1");
    QCOMPARE(PdfFile(m_path).pageCount(), 6);

    // The numbers count through the whole batch, copies included: page 2 is r1c1, page 4 is r2c1
    // and page 5 is r3c0.
    m_report->setPageRanges("2,4-5");
    QCOMPARE(print().text().simplified(), "r1c1 r2c1 r3c0");
    QCOMPARE(PdfFile(m_path).pageCount(), 3);
}

void TestReportPdf::cancelAndFullDiskLeaveNextRunWorking()
{
    const QString xml = report(details(detail(field("r$V{reportno}"))));
    m_report->setReportBatch({xml, xml, xml});
    // Cancels as the third report begins, so the pages of the first two are expected to stay in
    // the file.
    const auto button = connect(m_report.get(), &Vedado::batchReportRunning, [this](int number) {
        if (number == 3)
            m_report->cancel();
    });
    QCOMPARE(print().text().simplified(), "r1 r2");
    QCOMPARE(m_report->lastErrorMsg(), "Report process cancelled.");
    // The runs below have to get past the third report without being cancelled.
    disconnect(button);

    {
        // Lives until the closing brace, so the run after the block can write again.
        const FullDisk full(500);
        print();
    }
    QVERIFY(m_report->hasError());

    QCOMPARE(print().text().simplified(), "r1 r2 r3");
    QCOMPARE(m_report->lastErrorMsg(), "");

    // Cutting off the end leaves the second definition without its closing tags. The batch is
    // expected to stop there: the first report is printed, the third is not.
    m_report->setReportBatch({xml, xml.chopped(40), xml});
    QCOMPARE(print().text().simplified(), "r1");
    QVERIFY2(m_report->lastErrorMsg().endsWith("\nPremature end of document."), qPrintable(m_report->lastErrorMsg()));

    m_report->clearBatch();
    QCOMPARE(print(xml).text().simplified(), "r1");
    QCOMPARE(m_report->lastErrorMsg(), "");
}

void TestReportPdf::longTextContinues_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstPage");
    QTest::newRow("only zone") << "" << 60 << 1;
    QTest::newRow("below another zone") << label("title") << 60 << 1;
    // The group header ends at 20 mm and the label of 78 mm at 98 mm. That leaves 2 mm above the
    // page footer, so the text has to begin on page 2.
    QTest::newRow("after a full page") << element("label", "width='20' height='78'", "title") << 60 << 2;
    QTest::newRow("short") << "" << 3 << 1;
}

void TestReportPdf::longTextContinues()
{
    QFETCH(QString, before);
    QFETCH(int, lines);
    m_report->addStringList("rows", numberedRows(2));
    // Shared by the rectangle and the text so that they lie on each other; the rectangle is fitted
    // to the zone and must follow the text across the pages.
    const QString place = "zoneID='1' posY='7' width='60' height='5' autoHeight='true' ";
    const QString items =
        before + element("rectangle", place + "fitTo='zone' fillStyle='solid' fillColor='#ffff00'")
        + element("text", place + "zValue='1' canBreak='true'", paragraphs(numbered("line%1", 1, lines)))
        + label("end", 0, "zoneID='2'");
    const PdfFile pdf =
        print(report(pageOfPages
                         + details(detail(items, "autoHeight='true'",
                                          group("col0", band("groupheader", label("head")), "reprintHeader='true'"))),
                     doublePass + "<zoneBreak>true</zoneBreak>"));
    QCOMPARE(m_report->lastErrorMsg(), "");

    const QStringList record = numbered("line%1", 1, lines) << "end";
    // Both records must come out complete and in order, with no line lost or repeated at a page
    // break, and with the second zone after the text.
    QCOMPARE(wordsWith(pdf, "(line|end)"), record + record);
    QTEST(pdf.word("line1").page, "firstPage");
    QCOMPARE(wordsWith(pdf, "page"), pagesOfPages(pdf.pageCount()));
    // Headers are repeated from the second record on.
    QVERIFY(pdf.text(pdf.pageCount()).contains("head") && pdf.text(qMax(1, pdf.pageCount() - 1)).contains("head"));
    // Apart from the page footer itself, no word may reach into the footer at 100 mm; half a
    // millimetre is allowed for the font's box.
    for (const PdfFile::Word &word : pdf.words())
        QVERIFY2(word.text.startsWith("page") || word.box.bottom() < 100.5, qPrintable(word.text));

    // The last line lies on the rectangle, and is not hidden by it.
    const PdfFile::Word last = pdf.word(record.at(lines - 1));
    // 254 dots per inch are 10 pixels per millimetre, which is why positions are multiplied by 10
    // below.
    const QImage picture = pdf.picture(last.page, 254);
    // Pixel 600 is 60 mm from the left, beyond the short word but inside the rectangle, which
    // spans 10 to 70 mm.
    QCOMPARE(picture.pixelColor(600, qRound(last.box.center().y() * 10)), QColor(Qt::yellow));
    const QImage word = picture.copy(QRectF(last.box.topLeft() * 10, last.box.size() * 10).toRect());
    // A copy has the same size and format as the cut-out, so the comparison can differ by the
    // pixels alone.
    QImage plain = word;
    plain.fill(Qt::yellow);
    QVERIFY(word != plain);
}

void TestReportPdf::longTextStartsUnderTheHeaders_data()
{
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("options");
    QTest::newRow("page header") << "" << doublePass;
    QTest::newRow("page header, one pass") << ""
                                           << "";
}

void TestReportPdf::longTextStartsUnderTheHeaders()
{
    // Under nothing but the page header, the next page has no more room, so the text has to break anyway.
    QFETCH(QString, groups);
    QFETCH(QString, options);
    const QString text = element("text", "zoneID='1' posY='2' width='60' height='5' autoHeight='true' canBreak='true'",
                                 paragraphs(numbered("line%1", 1, 40)));
    const PdfFile pdf = print(
        report(band("pageheader", label("head")) + pageOfPages + details(detail(text, "autoHeight='true'", groups)),
               options + "<zoneBreak>true</zoneBreak>"));
    QCOMPARE(m_report->lastErrorMsg(), "");
    QCOMPARE(wordsWith(pdf, "line"), numbered("line%1", 1, 40));
    QCOMPARE(pdf.word("line1").page, 1);
    // The text must start below the page header, not at the top of the page.
    QVERIFY(pdf.word("line1").box.top() > pdf.word("head").box.bottom());
    // Neither the first page nor a later one may be left without text by breaking too early.
    for (int page = 1; page <= pdf.pageCount(); ++page)
        QVERIFY2(!wordsWith(pdf.text(page), "line").isEmpty(), qPrintable(QString("page %1").arg(page)));
    // The total of pages is checked for the double pass alone, as one pass does not know it in
    // time.
    if (!options.isEmpty())
        QCOMPARE(wordsWith(pdf, "page"), pagesOfPages(pdf.pageCount()));
}

void TestReportPdf::textDocument()
{
    m_report->addStringList("rows", numberedRows(50));
    const QString xml =
        report(band("pageheader", label("head")) + pageOfPages
                   + band("reportheader", element("text", "defPosAndSize='true'", paragraphs({"opening"})))
                   + band("reportfooter", element("text", "defPosAndSize='true' plain='true'", "second&lt;b"))
                   + details(detail(element("text", "posX='15' width='50' template='true'", paragraphs({"row$D{col1}"}))
                                    + element("text", "printWhen='false'", "never") + label("ignored"))),
               {}, listSource("rows"), "textdoc");
    const PdfFile pdf = print(xml);
    QCOMPARE(m_report->lastErrorMsg(), "");
    // The text of the report footer is expected right after the opening, ahead of the rows. The
    // pattern also names never and ignored, so that an element that should not print would spoil
    // the comparison. Parsing the XML turns second&lt;b into second<b, and plain keeps that from
    // being read as markup.
    QCOMPARE(wordsWith(pdf, "(opening|second|row|never|ignored)"),
             QStringList({"opening", "second<b"}) + numbered("row%1", 1, 50));
    // This report type knows its total without the double pass option.
    QCOMPARE(wordsWith(pdf, "page"), pagesOfPages(pdf.pageCount()));
    QVERIFY(pdf.word("opening").box.top() >= 20 && qAbs(pdf.word("opening").box.left() - 26) < 1.5);
    const QString secondPage = pdf.text(2);

    m_report->setPageRanges("2");
    // The page must read as it did in the full run, so its number and the total are still those of
    // the whole document.
    QCOMPARE(print().text(), secondPage);

    // A run that is cancelled leaves no part of a file.
    m_report->setPageRanges({});
    connect(m_report.get(), qOverload<int>(&Vedado::pageProgress), [this](int page) {
        if (page == 2)
            m_report->cancel();
    });
    print();
    QCOMPARE(m_report->lastErrorMsg(), "Report process cancelled.");
    // print() removed the earlier file before the run, so a file found here could come only from
    // the cancelled run.
    QVERIFY(!QFile::exists(m_path));
}

void TestReportPdf::hostsTextDocument()
{
    m_report->addStringList("rows", numberedRows(2));
    const QString xml =
        report(pageOfPages + details(detail(element("text", "resource='internal'") + element("text", {}, "never"))), {},
               listSource("rows"), "textdoc");
    // No document has been set yet, so the internal element prints nothing and the page footer is
    // all that remains. The text of the second element is not expected either.
    QCOMPARE(print(xml).text().simplified(), "page1of1");

    QTextDocument letter("letter");
    m_report->setTextDocument(&letter);
    // The definition is kept from the first run, and the letter appears once for each of the two
    // rows.
    QCOMPARE(wordsWith(print(), "letter").size(), 2);
}

// The test class is declared in this source file and not in a header, so the moc file included
// below has to come after it.
QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
