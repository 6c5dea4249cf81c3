/*
 * Runs small reports and compares what lands on which page, and at which place, with what the
 * layout rules give. A Run builds a report from XML and string rows, runs it in its constructor,
 * and keeps the recorded output for the checks. In the expected texts, items stand in the order
 * they were painted and " / " marks a new page. The arithmetic rests on a printable height of 100
 * mm that starts 10 mm from the paper's edge, and on sections 10 mm high unless a height is given.
 */
#include "RecordingOutput.h"
#include "ReportXml.h"
#include "ThreadClock.h"

#include <vedado.h>

#include <QtTest>

using namespace ReportXml;

namespace {

const QString number = field("$D{col1}");
// The page count is known only after a first pass over the whole report, so rows that print it ask
// for two passes; with a single one it stays 0.
const QString doublePass = "<doublePass>true</doublePass>";
const QString pageOfPages = band("pagefooter", field("$V{pageno}of$V{pagecount}"));

// The header opens a bracket before the key and the footer closes one after it. A text such as "[A
// 1 2 A]" thus shows where a group begins and ends.
QString groupHeader(const QString &attributes = {})
{
    return band("groupheader", field("[$D{col0}"), attributes);
}

QString groupFooter(const QString &attributes = {})
{
    return band("groupfooter", field("$D{col0}]"), attributes);
}

/// A detail that prints its number, grouped by its key.
QString grouped(const QString &sections, const QString &groupAttributes = {}, const QString &detailAttributes = {})
{
    return details(detail(number, detailAttributes, group("col0", sections, groupAttributes)));
}

struct Run
{
    // The host's lists are offered under fixed names, and the report uses those it declares.
    // "other" has two rows, x and y, and "none" has no rows.
    Run(const QString &xml, const QStringList &rows)
    {
        vedado.setReportDefXml(xml);
        vedado.addStringList("rows", rows);
        vedado.addStringList("other", {"x", "y"});
        vedado.addStringList("none", {});
        vedado.setOutput(&output);
        result = vedado.runReport();
    }

    // Declared before vedado, so it is destroyed after it and the pointer given to setOutput stays
    // valid.
    RecordingOutput output;
    Vedado vedado;
    bool result = false;
};

} // namespace

/// What the director puts on which page, and where.
class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void failures_data();
    void failures();
    void placesSections();
    void stacksZones();
    void paintsAlternateRows();
    void fillsLabelSheets_data();
    void fillsLabelSheets();
    void fitsEndlessPage();
    void stopsRunawayDetail();
    void pagesOfManyDetailsTakeTimeInStepWithThem();
};

void TestReportLayout::pages_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // Each row holds the report, the keys of its data rows as one letter each, and the expected
    // text. The letters become col0 and a running number becomes col1, so "AAB" gives A 1, A 2 and
    // B 3.
    const auto row = [](const char *name, const QString &xml, const QString &keys, const QString &expected) {
        QTest::newRow(name) << xml << keys << expected;
    };
    const QString high = "height='30' ";
    const QString frame = band("pageheader", label("PH")) + band("pagefooter", label("PF"))
                          + band("reportheader", label("RH")) + band("reportfooter", field("RF$V{total}"))
                          + sum("total", "col1");
    const QString more = listSource("rows") + listSource("other") + listSource("none");

    // The first page takes 10 + 10 + 30 + 30 and the footer's 10, which is 90, so a third detail
    // does not fit.
    row("bands", report(frame + details(detail(number, high))), "AAAA", "PH RH 1 2 PF / PH 3 4 RF10 PF");
    row("no rows", report(frame + details(detail(number))), "", "PH RH RF0 PF");
    row("no detail", report(frame), "A", "PH RH RF0 PF");
    // Three of these heights make 100, give or take the rounding of a double. That rounding must
    // not push the third detail to the next page.
    row("page filled exactly", report(details(detail(number, "height='33.333333333333336'"))), "AAAA", "1 2 3 / 4");
    row("report header and footer on their own pages",
        report(band("reportheader", label("RH"), "pageBreakExp='true'") + details(detail(number))
               + band("reportfooter", label("RF"), "startsOnNewPage='true'")),
        "AA", "RH / 1 2 / RF");
    // The child follows each row of its parent D, while the detail over the empty source prints
    // nothing.
    row("several details",
        report(details(detail(label("never"), "datasource='none'") + detail(number, "id='D'")
                       + detail(label("child"), "parentId='D'")
                       + detail(field("$D{col0}"), "datasource='other' startsOnNewPage='true'")),
               {}, more),
        "AA", "1 child 2 child / x y");
    // The second source moves on together with the first but has just two rows. The condition @DS2
    // hides its field once it has run out, at row 3.
    row("second source",
        report(details(detail(number + field("$D{other.col0}", 20, "printWhen='@DS2'"), "datasource2='other'")), {},
               more),
        "AAA", "1 x 2 y 3");
    // The condition is tested before the detail is printed, so the row that meets it is the first
    // on the new page.
    row("detail's page break", report(details(detail(number, "pageBreakExp='$D{col1}==3'"))), "AAAA", "1 2 / 3 4");
    row("page break after an item",
        report(details(detail(field("$D{col1}", 0, "pageBreakAfter='true' printWhen='$D{col1}==1'")
                                  + field("$D{col1}", 0, "printWhen='$D{col1}!=1'"),
                              "height='50'"))),
        "AAA", "1 / 2 3");
    // Plain labels and columns find all their values first and then paint; an item that breaks the page keeps the
    // order, so that the items after it show the next page's number.
    const QString column = element("field", box(20) + "ftype='ds'", "col1");
    const QString pageNumber = element("field", box(40) + "ftype='sys'", "pageno");
    row("labels, columns and page numbers", report(details(detail(label("L") + column + pageNumber, high))), "AAAA",
        "L 1 1 L 2 1 L 3 1 / L 4 2");
    // The first detail prints its 1 and breaks the page, so its page number is already 2. The
    // second detail then prints its own 2 on that page and breaks again, which leaves the number 3
    // for the last page.
    row("page number after an item that breaks the page",
        report(details(
            detail(element("field", box(0) + "ftype='ds' pageBreakAfter='true'", "col1") + pageNumber, "height='50'"))),
        "AA", "1 / 2 2 / 3");
    // The condition %2 lets every second row through. Blank details take no space here, so rows 2
    // and 4 fill the first page with 50 mm each.
    row("hidden blank details",
        report(details(detail(field("$D{col1}", 0, "printWhen='%2'"), "height='50' hideIfBlank='true'"))), "AAAAAA",
        "2 4 / 6");
    // Without hideIfBlank the empty details keep their 50 mm, so rows 1 to 4 use up two pages
    // before the 5 appears.
    row("blank details fill pages",
        report(details(detail(field("$D{col1}", 0, "printWhen='$D{col1}==5'"), "height='50'"))), "AAAAA", " /  / 5");
    // Three details fit on a page. Row 4 repeats the B of row 3, but it is the first on its page
    // and is shown again, and row 5 is hidden.
    row("repeated values show again on a new page",
        report(details(detail(field("$D{col0}", 0, "hideRepeated='true'"), high))), "AABBB", "A B / B");

    const QString totals = sum("total", "col1", "group");
    // The header is printed before its group's rows are added, so it shows 0. The row counter in
    // the footer counts the groups closed, not the data rows: it is 1 after the two rows of A.
    row("group totals and row counter",
        report(totals
               + grouped(band("groupheader", field("[$D{col0}=$V{total}"))
                             + band("groupfooter", field("$D{col0}=$V{total}@$V{currentrow}]")),
                         "resetVariables='total'")),
        "AAB", "[A=0 1 2 A=3@1] [B=0 3 B=3@2]");
    // The inner group's expression is constant and would not change by itself. It must still close
    // when the outer key changes, and before the outer footer is printed.
    row("an outer change closes the inner group",
        report(details(
            detail(number, "height='1'", group("col0", groupFooter()) + group("0", band("groupfooter", label("in")))))),
        "AAB", "1 2 in A] 3 in B]");
    row("footers only", report(grouped(groupFooter(), {}, "printWhen='false'")), "AABC", "A] B] C]");
    // The details are hidden, so the headers alone have to cause the page breaks: two of 40 mm and
    // the footer take 90.
    row("headers only, over several pages",
        report(pageOfPages + grouped(groupHeader("height='40'"), {}, "printWhen='false'"), doublePass), "ABCDE",
        "[A [B 1of3 / [C [D 2of3 / [E 3of3");
    // The second page comes out exactly full: 10 + 30 + 10 for the rest of A and the same again
    // for B.
    row("repeated header", report(grouped(groupHeader() + groupFooter(), "reprintHeader='true'", high)), "AAAAB",
        "[A 1 2 3 / [A 4 A] [B 5 B]");
    row("group's page break", report(grouped(groupHeader(), "pageBreakExp='$D{col1}==3'")), "ABC", "[A 1 [B 2 / [C 3");
    // The page footer is printed when the next group's row has already been reached, yet it must
    // still show the old group's key and page number, as in 2A.
    row("page numbers by group",
        report(band("pageheader", field("p$V{pageno}")) + band("pagefooter", field("$V{pageno}$D{col0}"))
               + grouped({}, "startsOnNewPage='true' resetPageNo='true'", high)),
        "AAABBB", "p1 1 2 1A / p2 3 2A / p1 4 5 1B / p2 6 2B");

    // The first page holds 10 + 60 + 10, so the header of B still fits, but the detail below it
    // does not. By default the header stays behind; the role spd in the next row moves it along
    // with its detail.
    row("break role so", report(grouped(groupHeader(), {}, high)), "AAB", "[A 1 2 [B / 3");
    row("break role spd", report(grouped(groupHeader("breakRole='spd'"), {}, high)), "AAB", "[A 1 2 / [B 3");
    // The header and two details use 30 mm. The 70 that are left do not exceed the tolerance, so B
    // starts on a new page although it would fit.
    row("orphan tolerance", report(grouped(groupHeader("orphanedTolerance='70'"))), "AAB", "[A 1 2 / [B 3");
    row("not alone", report(pageOfPages + grouped(groupHeader("notAlone='true'"), {}, high), doublePass), "AABBC",
        "[A 1 2 1of3 / [B 3 4 2of3 / [C 5 3of3");
    // These details get their height by measuring their contents, so the header cannot rely on a
    // fixed number to decide whether a detail still fits below it.
    const auto aboveMeasured = [](const QString &groupAttributes) {
        return report(
            pageOfPages
                + details(detail(element("field", "width='20' height='30' ftype='tpl'", "$D{col1}"),
                                 "autoHeight='true'", group("col0", groupHeader("notAlone='true'"), groupAttributes))),
            doublePass);
    };
    row("not alone above a measured detail", aboveMeasured({}), "AABBBCD",
        "[A 1 2 1of4 / [B 3 4 2of4 / 5 [C 6 3of4 / [D 7 4of4");
    row("not alone and repeated", aboveMeasured("reprintHeader='true'"), "AABBBBC",
        "[A 1 2 1of4 / [B 3 4 2of4 / [B 5 6 3of4 / [C 7 4of4");
    // A detail that may break between zones needs room just for its first zone. The first detail
    // and its header take 70, the header of B and zone a take 20 more, and the footer fills the
    // page to 100.
    row("a header is not alone above a detail's first zone",
        report(pageOfPages
                   + details(detail(element("label", "zoneID='1' width='20' height='10'", "a")
                                        + element("label", "zoneID='2' width='20' height='50'", "b"),
                                    "autoHeight='true'", group("col0", groupHeader("notAlone='true'")))),
               doublePass + "<zoneBreak>true</zoneBreak>"),
        "AB", "[A a b [B a 1of2 / b 2of2");

    const QString pageSum = sum("total", "col1", "page") + band("pagefooter", field("=$V{total}"));
    row("page sums", report(pageSum + details(detail(number, "height='40'"))), "AAAAA", "1 2 =3 / 3 4 =7 / 5 =5");
    // The header of B is printed when row 3 is already current, but that row goes to the next
    // page. The first sum must therefore be 1 + 2 and not 6.
    row("page sums when a header ends the page", report(pageSum + grouped(groupHeader(), {}, high)), "AAB",
        "[A 1 2 [B =3 / 3 =3");
    row("page sums when a header starts the page", report(pageSum + grouped(groupHeader(), {}, "height='40'")), "AAB",
        "[A 1 2 =3 / [B 3 =3");
    row("a single pass has no page count", report(pageOfPages + details(detail(number))), "A", "1 1of0");
    // Three details and the blank group footer need 100 mm, and the page footer 10 more. The
    // second page would show nothing but the page footer, so it is dropped and the count stays 1.
    row("a blank last page is left out", report(pageOfPages + grouped(band("groupfooter", {}), {}, high), doublePass),
        "AAA", "1 2 3 1of1");
    // Each detail fills more than half a page, so the reserved parent id puts the inserted detail
    // on the even pages between them. In the next row the odd pages are the inserted ones, so the
    // insertion comes first.
    row("inserted pages",
        report(details(detail(number, "height='60'") + detail(label("even"), "parentId='{INSERT_EVEN}'"))), "AA",
        "1 / even / 2 / even");
    row("inserted odd pages",
        report(details(detail(number, "height='60'") + detail(label("odd"), "parentId='{INSERT_ODD}'"))), "AA",
        "odd / 1 / odd / 2");

    // With the role "sub", each row of this source starts a report of its own that goes through
    // "rows" again from the beginning.
    const QString subReports = listSource("rows") + listSource("other", "openRole='sub'");
    const QString perSubReport = band("reportheader", field("$D{other.col0}"))
                                 + band("pagefooter", field("p$V{pageno}")) + band("reportfooter", field("=$V{total}"))
                                 + sum("total", "rows.col1") + details(detail(number, high));
    // The total starts again with each sub-report, so both show 3. The first page is exactly full:
    // 10 + 60 + 10 for x, 10 for the heading y and 10 for the footer.
    row("sub-reports run on", report(perSubReport, {}, subReports), "AA", "x 1 2 =3 y p1 / 1 2 =3 p2");
    row("sub-reports with their own page numbers",
        report(perSubReport,
               "<subReportOnNewPage>true</subReportOnNewPage><subReportResetPageNo>true</subReportResetPageNo>",
               subReports),
        "AAA", "x 1 2 p1 / 3 =6 p2 / y 1 2 p1 / 3 =6 p2");
    // The group's source is opened afresh for each group, so B also shows the first row, x.
    row("a group's source",
        report(grouped(band("groupheader", field("$D{other.col0}"))), {},
               listSource("rows") + listSource("other", "openRole='group' parentID='col0'")),
        "AB", "x 1 x 2");
}

void TestReportLayout::pages()
{
    QFETCH(QString, xml);
    QFETCH(QString, keys);
    const Run run(xml, keyedRows(keys));
    // The message is compared before the flag, so that a failing row shows the reason and not just
    // a false.
    QCOMPARE(run.vedado.lastErrorMsg(), "");
    QVERIFY(run.result);
    QTEST(run.output.text(), "expected");
}

// A row can expect an error and still the result true: a detail that is too high gives true in a
// single pass but false when the first of two passes meets it.
void TestReportLayout::failures_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("error");
    const auto row = [](const char *name, const QString &xml, bool result, const QString &error) {
        QTest::newRow(name) << xml << result << error;
    };
    const QString rows = details(detail(number));
    const QString header = band("pageheader", label("PH"));
    // One millimetre more than the printable height, so such a section fits on no page at all.
    const QString tooHigh = "height='101'";

    row("detail higher than the page", report(details(detail(number, tooHigh))), true, "Invalid section size: detail");
    // The detail would fit on an empty page, but together with the page header it needs 105.
    row("detail below a header", report(header + details(detail(number, "height='95'"))), true,
        "Detail section is too large.");
    row("group footer below a header", report(header + grouped(groupFooter("height='95'"))), true,
        "Invalid section size: groupfooter");
    row("page header", report(band("pageheader", {}, tooHigh) + rows), true, "Page header is too large.");
    row("page footer", report(band("pagefooter", {}, tooHigh)), true, "Page footer is too large.");
    row("report header", report(band("reportheader", {}, tooHigh) + rows), true, "Report header is too large.");
    row("report footer", report(band("reportfooter", {}, tooHigh) + rows), true, "Report footer is too large.");
    row("first pass", report(details(detail(number, tooHigh)), doublePass), false, "Invalid section size: detail");
    row("cross-tab in a zone", report(details(detail(element("crosstab", box(0)), "autoHeight='true'"))), true,
        "Cross-Tab item is unsupported in zones.");
    row("variable", report(sum("v", "nowhere.col0") + rows, "<varErrorAlert>true</varErrorAlert>"), true,
        "Variable error in v");
    row("group script", report(details(detail(number, {}, group("&lt;%oops(%&gt;", {})))), true,
        "Invalid group column or expression: <%oops(%>\nGroup ID: ");
    row("no source", report(rows, {}, {}), false, "No datasource is defined.");
    row("empty source", report(rows, {}, listSource("none", "allowEmpty='false'")), false,
        "Data not found in datasource: none");
    row("source that does not open",
        report(rows, {}, "<datasource id='t' type='txt' source='file'>missing</datasource>"), false,
        "Cannot open datasource \"t\"\nError: ");
    row("label sheet without rows", report(rows, {}, listSource("rows"), "label"), false, "Invalid label layout");
    // Reading a field at row 0 takes the source back to its start, so its end is never reached.
    // The sheet has room for more labels than the bound on records allows, so it is that bound
    // which has to end the loop.
    row("labels that rewind their source",
        report(details(detail({}, "printWhen='$D{col1,0}'")),
               "<labelRowCount>2000000</labelRowCount><labelColumnCount>1</labelColumnCount>", listSource("rows"),
               "label"),
        true, "Too much processed data records.");
    row("sub-reports that rewind their source",
        report(band("reportheader", {}, "printWhen='$D{other.col9,0}'"), "<emptyValue>0</emptyValue>",
               listSource("none") + listSource("other", "openRole='sub'")),
        true, "Too much processed data records.");
    row("text document without a painter", report(rows, {}, listSource("rows"), "textdoc"), false,
        "The current report does not support this output type.");
}

void TestReportLayout::failures()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    const Run run(xml, numberedRows(2));
    // Some messages go on with details that the rows leave out, so just their beginning is
    // compared.
    QCOMPARE(run.vedado.lastErrorMsg().left(error.size()), error);
    QTEST(run.result, "result");
}

void TestReportLayout::placesSections()
{
    const Run run(report(band("pageheader", label("PH", 5)) + band("pagefooter", label("PF"))
                         + band("reportfooter", label("RF"), "anchorToPageFooter='true'") + details(detail(number))),
                  numberedRows(2));
    // The label stands 5 mm into its section, and the 10 mm margin adds to that.
    QCOMPARE(run.output.place("PH"), QPointF(15, 10));
    QCOMPARE(run.output.place("2"), QPointF(10, 30));
    // Anchored sections stand right above the page footer, whatever the details left free. With
    // its 10 mm the section ends at 99.5, half a millimetre above the footer at 100, and that end
    // is also the last position reported.
    QCOMPARE(run.output.place("RF"), QPointF(10, 89.5));
    QCOMPARE(run.output.place("PF"), QPointF(10, 100));
    QCOMPARE(run.vedado.lastPagePositionMM(), QPointF(10, 99.5));
}

void TestReportLayout::stacksZones()
{
    // The posY of an item grows with its zone, so that a position taken from the XML instead of
    // from the stacking would show up in the checks.
    const auto inZone = [](int zone, const QString &text, const QString &attributes = {}) {
        const QString place = QStringLiteral("zoneID='%1' posY='%2' width='20' height='20' ").arg(zone).arg(zone * 7);
        return element("field", place + "ftype='tpl' " + attributes, text + "$D{col1}");
    };
    // The zones are listed as 3, 1, 2 but must be printed by number. Zone 2 appears just in every
    // second row.
    const QString body =
        details(detail(inZone(3, "c") + inZone(1, "a") + inZone(2, "b", "printWhen='%2'"), "autoHeight='true'"));

    const Run whole(report(body, "<zoneSpacing>1</zoneSpacing>"), numberedRows(2));
    QCOMPARE(whole.output.text(), "a1 c1 / a2 b2 c2");
    QCOMPARE(whole.output.place("a1"), QPointF(10, 10));
    // The 32 is made of the margin 10, the height 20 of zone 1 and two spacings of 1, as the
    // hidden zone 2 between them adds no height.
    QCOMPARE(whole.output.place("c1"), QPointF(10, 32));

    // When zones may break, the second detail starts on the first page. Its first two zones fit
    // below the 42 mm already used, and the third goes on alone.
    const Run broken(report(body, "<zoneSpacing>1</zoneSpacing><zoneBreak>true</zoneBreak>"), numberedRows(2));
    QCOMPARE(broken.output.text(), "a1 c1 a2 b2 / c2");

    // Zones after the first break must not run off their page either.
    QString many;
    // Twelve zones of 20 mm need 240, so they take two full pages of five and a third with the
    // other two.
    for (int zone = 1; zone <= 12; ++zone)
        many += inZone(zone, "z");
    const Run threePages(report(details(detail(many, "autoHeight='true'")), "<zoneBreak>true</zoneBreak>"),
                         numberedRows(1));
    QCOMPARE(threePages.output.text(), "z1 z1 z1 z1 z1 / z1 z1 z1 z1 z1 / z1 z1");
}

void TestReportLayout::paintsAlternateRows()
{
    const Run run(report(details(detail(number, "altBackRowMode='odd'"))), numberedRows(4));
    // The mode counts rows from 0, so "odd" shades the second and the fourth. The rectangle comes
    // before the row's text, which would otherwise be covered.
    QCOMPARE(run.output.text(), "1 rectangle 2 3 rectangle 4");
    QCOMPARE(run.output.marks.at(1).boxMM, QRectF(10, 20, 80, 10));
    QCOMPARE(run.output.marks.at(4).boxMM, QRectF(10, 40, 80, 10));

    const Run zoned(report(details(detail(number, "altBackRowMode='even' autoHeight='true'"))), numberedRows(2));
    QCOMPARE(zoned.output.text(), "rectangle 1 2");
    // A detail that sizes itself ends up 5 mm high here, and the shading must follow that height
    // and not the usual 10.
    QCOMPARE(zoned.output.marks.at(0).boxMM, QRectF(10, 10, 80, 5));
}

void TestReportLayout::fillsLabelSheets_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QPointF>("fourth");
    // Neighbouring labels are 30 + 2 mm apart across and 20 + 3 mm apart down. Row by row the
    // second label is at x = 42; column by column it is at y = 33, and the fourth label opens the
    // second column.
    QTest::newRow("row by row") << "horizontal" << QPointF(42, 10) << QPointF(42, 33);
    QTest::newRow("column by column") << "vertical" << QPointF(10, 33) << QPointF(42, 10);
}

void TestReportLayout::fillsLabelSheets()
{
    QFETCH(QString, direction);
    const QString sheet = "<labelRowCount>3</labelRowCount><labelColumnCount>2</labelColumnCount>"
                          "<labelWidth>30</labelWidth><labelHeight>20</labelHeight><labelHGap>2</labelHGap>"
                          "<labelVGap>3</labelVGap>"
                          + element("labelDirection", {}, direction);
    const Run run(report(band("pagefooter", label("PF")) + details(detail(number)), sheet, listSource("rows"), "label"),
                  numberedRows(7));
    // A sheet has 3 rows of 2 labels, so the seventh label starts a second sheet at the first
    // place, and each sheet has its page footer.
    QCOMPARE(run.output.text(), "1 2 3 4 5 6 PF / 7 PF");
    QTEST(run.output.place("2"), "second");
    QTEST(run.output.place("4"), "fourth");
    QCOMPARE(run.output.place("7"), QPointF(10, 10));
}

void TestReportLayout::fitsEndlessPage()
{
    const Run run(report(band("reportfooter", label("RF"), "anchorToPageFooter='true'") + details(detail(number)),
                         doublePass + "<endless>true</endless>"),
                  numberedRows(30));
    QCOMPARE(run.output.pageCount, 1);
    // Thirty details of 10 mm reach from 10 to 310. The page grows with its contents, so the
    // anchored footer follows straight after them, and its own 10 mm make the height 320.
    QCOMPARE(run.output.place("RF"), QPointF(10, 310));
    QCOMPARE(run.output.endlessHeight, 320.0);
}

void TestReportLayout::stopsRunawayDetail()
{
    // A detail without height never fills a page, so no page break interrupts the loop, and the
    // bound on processed records has to stop it.
    const Run run(report(details(detail({}, "height='0'"))), QVector<QString>(1000005, "A").toList());
    QCOMPARE(run.vedado.lastErrorMsg(), "Too much processed data records. Endless loop is probably happening.");
}

// Compares the time for different numbers of details, one to a page. If each page break searched
// through all details, twice as many would take about four times as long.
void TestReportLayout::pagesOfManyDetailsTakeTimeInStepWithThem()
{
    // Each detail fills a page of its own, and every page break looks for the details inserted between pages.
    const auto run = [](int count) {
        qint64 quickest = std::numeric_limits<qint64>::max();
        // The quickest of three rounds counts, as other work on the machine can make a round
        // slower but hardly faster.
        for (int round = 0; round < 3; ++round) {
            ThreadClock timer;
            timer.start();
            const Run run(report(details(detail(number, "height='60'").repeated(count))), {"A"});
            // A failed run or a wrong number of pages ends the measurement with -1, so that a run
            // cut short is not mistaken for a fast one.
            if (!run.result || run.output.pageCount != count)
                return qint64(-1);
            quickest = std::min(quickest, timer.nsecsElapsed());
        }
        return quickest;
    };
    const QString grew = growthOutOfStep(run, 1500, "details");
    QVERIFY2(grew.isEmpty(), qPrintable(grew));
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
