/*
 * Runs small report definitions through the HTML and the Excel HTML output and compares the
 * resulting files with expected markup, styles and pictures. Most tests build a definition from
 * helper functions, hand it to a report object that owns a temporary folder, and get the written
 * file back as a string. That string is either compared as text or passed to a Python HTML parser,
 * which shows whether the tags nest and which cells, classes and references a reader would find.
 * Other tests go through an output object that the test owns, so that it can be set up beforehand,
 * run twice or asked for further documents. A failed run returns its error message in place of the
 * file, so the message turns up in the comparison.
 */
#include "Files.h"
#include "Pictures.h"
#include "ReportXml.h"
#include "SwappedFile.h"
#include "Tools.h"

#include <vedado.h>
#include <vedadoexcelhtmloutput.h>
#include <vedadolabelitem.h>

#include <QJsonDocument>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

using namespace ReportXml;

// This has to be a macro: QVERIFY2 returns from the function it stands in, so a failure ends the
// test itself and reports the whole text. The text argument appears twice in the expansion, so a
// call such as markup.sheet() may run the report more than once and must give the same result each
// time.
#define COMPARE_PART(text, part) QVERIFY2(QString(text).contains(part), qPrintable(text))

namespace {

/// What Python's HTML parser finds. "faults" lists the tags that are not properly nested.
QVariantMap parsed(const QString &html)
{
    // The stack holds the open elements. Tags without an end tag are not pushed, an end tag must
    // match the top, and whatever is left at the end counts as a fault. A row must stand directly
    // in a table and a cell directly in a row, so the pages cannot use tbody. Cell text arrives
    // with character references decoded and is stripped; Python's strip also removes a no-break
    // space, which is why spacer cells do not appear among the cells.
    const char *script = R"py(
import html.parser, json, sys
found = dict(tags=[], attributes=[], classes=[], references=[], cells=[], faults=[])
stack = []
class Parser(html.parser.HTMLParser):
    def handle_starttag(self, tag, attributes):
        found['tags'].append(tag)
        found['attributes'] += [name for name, value in attributes]
        found['classes'] += [value for name, value in attributes if name == 'class']
        found['references'] += [value for name, value in attributes if name in ('src', 'href')]
        if tag == 'tr' and stack[-1] != 'table' or tag == 'td' and stack[-1] != 'tr':
            found['faults'].append(tag)
        if tag not in ('meta', 'link', 'img', 'br'):
            stack.append(tag)
    def handle_startendtag(self, tag, attributes):
        self.handle_starttag(tag, attributes)
    def handle_endtag(self, tag):
        if not stack or stack.pop() != tag:
            found['faults'].append('/' + tag)
    def handle_data(self, data):
        if 'td' in stack and data.strip():
            found['cells'].append(data.strip())
Parser().feed(sys.stdin.read())
found['faults'] += stack
print(json.dumps(found))
)py";
    // Output that is not a JSON object becomes an empty map, and its list of faults is then empty
    // too. An empty list of faults therefore says more beside a check of the cells or references.
    return QJsonDocument::fromJson(toolOutput(systemPython(), {"-c", script}, html.toUtf8())).toVariant().toMap();
}

// Gives the text after the first start up to the next end. Without start the result is empty;
// without end it runs to the end of the text, so a missing end mark shows up as a long mismatch.
QString between(const QString &text, const QString &start, const QString &end)
{
    return text.section(start, 1).section(end, 0, 0);
}

// The id is also the label's text, so the expected cell can be written with one placeholder for
// both the class and the content.
QString placed(const QString &id, double x, double y)
{
    return element("label", box(x, 20, y) + "id='" + id + "'", id);
}

QString picture(const QColor &color, const QString &attributes = "width='8.04' height='4.06' aspectRatio='ignore'")
{
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(color);
    QBuffer png;
    image.save(&png, "PNG");
    return element("image", "id='logo' posX='0' posY='0' " + attributes, png.data().toBase64());
}

/// At 254 dpi a millimetre has ten pixels.
QString page(const QString &body, const QString &options = {})
{
    return report(body, "<dpi>254</dpi>" + options);
}

// A report with one string list named rows as its data, in which a bar separates the columns:
// "A|1" gives A as rows.0 and 1 as rows.1. The files go to a temporary folder that is removed with
// the object, so anything needed later must be read before that.
class MarkupReport : public Vedado
{
public:
    explicit MarkupReport(const QString &body, const QStringList &rows = {"A|1"}, const QString &options = {})
    {
        addStringList("rows", rows);
        setReportDefXml(page(body, options));
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Each call runs the report again and writes over the same r.html, so earlier results survive
    // only in the strings returned. Calling it repeatedly on one object also checks that nothing
    // is carried over from the run before, an error included.
    QString html(int strategy = 0, const QString &cssFile = {})
    {
        runReportToHTML(path("r.html"), strategy, cssFile);
        return hasError() ? lastErrorMsg() : readFile(path("r.html"));
    }

    QString sheet(const QString &name = "r.xls")
    {
        runReportToExcelHtml(path(name));
        return hasError() ? lastErrorMsg() : readFile(path(name));
    }

    /// The output stays the caller's.
    QString runInto(VedadoOutput &output)
    {
        // The outputs passed in are local variables of the tests, and some are used again after
        // the run, so the report must not delete them.
        output.setAutoDelete(false);
        output.setFileName(path("r.html"));
        setOutput(&output);
        runReport();
        return hasError() ? lastErrorMsg() : readFile(path("r.html"));
    }

private:
    // Being a member of the derived class, the folder is removed before the base class destructor
    // runs.
    QTemporaryDir m_folder;
};

} // namespace

class MarkupOutputsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test. The filter switches off the debug
    // messages of the vedado logging category.
    void initTestCase() { QLoggingCategory::setFilterRules("vedado.debug=false"); }

    void theDocumentHasABlockForEachRunOfASection()
    {
        // The three records have the keys A, A and B. The group ends after the second, so the
        // footer's block closes the first run, and the list then starts a new block whose rows
        // count from odd again. The footer holds just a line, which produces a row without cells.
        const QString footer = band("groupfooter", element("line", "toX='5'"), "id='sum'");
        MarkupReport markup(details(detail(field(" $D{rows.1} &lt; b &amp; c ", 0, "id='n'"),
                                           "id='my list' htmlOpt='background:#eee'", group("col0", footer))),
                            keyedRows("AAB"), "<htmlHead>&lt;meta name=x&gt;</htmlHead>");
        const QString html = markup.html();
        // Everything before the body rule is compared as a whole, so the text from htmlHead must
        // appear unescaped, directly before the style element and with nothing else added.
        QCOMPARE(html.section("body{", 0, 0), "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                                              R"(
<html>
<head>
<meta charset="UTF-8">
<title>Test</title>
<meta name=x><style type="text/css">
)");
        COMPARE_PART(html, "body{width:800px;font-family:Arial;font-size:10pt;margin-left:100px;margin-right:100px;"
                           "margin-top:100px;margin-bottom:100px;}\ntable.rdx{width:800px;border-spacing:3px;}\n");
        COMPARE_PART(html, "\n.my_list{background:#eee}\n");

        const QString list = R"(<!-- SECTION: my_list -->
<div class="my_list">
<table class="rdx section_my_list">
%1</table>
</div>
<!-- SECTION: sum -->
<div class="sum">
<table class="rdx section_sum">
<tr class="r_sum_odd"></tr>
</table>
</div>
)";
        // The field's text has a blank at both ends in the definition, and the cell must not have
        // them. The markup characters in it must be escaped again after the XML reader has decoded
        // them.
        const QString row = "<tr class=\"r_my_list_%1\"><td class=\"my_list_item_n\">%2 &lt; b &amp; c</td></tr>\n";
        QCOMPARE(html.section("</style>\n</head>\n<body>\n", 1), list.arg(row.arg("odd", "1") + row.arg("even", "2"))
                                                                     + list.arg(row.arg("odd", "3"))
                                                                     + "</body>\n</html>");
    }

    void aLongDocumentKeepsEveryRow()
    {
        // Each value starts with a character of two bytes in UTF-8 and one of four bytes, which is
        // a surrogate pair in a QString. If a long text were cut inside a character on its way to
        // the file, at least one cell would differ.
        QStringList rows;
        for (int row = 0; row < 5000; ++row)
            rows << "ñ😀" + QString::number(row);
        MarkupReport markup(details(detail(field("$D{rows.0}"))), rows);
        const QString html = markup.html();
        const QVariantMap document = parsed(html);
        QCOMPARE(document["faults"].toStringList(), QStringList());
        QCOMPARE(document["cells"].toStringList(), rows);
        QCOMPARE(html.count("body{"), 1);

        // The second copy's head has to be fetched from the temporary file to get its CSS.
        markup.setForceCopies(2);
        QVERIFY(markup.html() == html + html);

        // On Unix, Qt takes the folder for temporary files from TMPDIR. Pointing it at a folder
        // that does not exist means no temporary file can be opened there, and the result must
        // still be the same two copies. The guard puts the variable back even when the check
        // returns early.
        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", temporaryFolder); });
        qputenv("TMPDIR", markup.path("missing").toLocal8Bit());
        QVERIFY(markup.html() == html + html);
    }

    void aLongDocumentSurvivesAFullTemporaryFolder()
    {
        // In this encoding the document has half the size of the temporary file, which is UTF-8.
        const QStringList rows = QVector<QString>(1000, QString(1000, u'ñ')).toList();
        // The rows hold a million characters in total. In ISO-8859-1 each takes one byte, F1,
        // which is counted below; in UTF-8 each takes two. Room for exactly the finished document
        // is therefore about half of what the temporary file would need.
        MarkupReport markup(details(detail(field("$D{rows.0}"))), rows, "<encoding>ISO-8859-1</encoding>");
        markup.runReportToHtml(markup.path("roomy.html"));
        const QByteArray expected = readFile(markup.path("roomy.html"));
        {
            // The block ends the limit before the result is read and compared.
            const FullDisk disk(expected.size());
            markup.runReportToHtml(markup.path("tight.html"));
        }
        QCOMPARE(markup.lastErrorMsg(), "");
        QCOMPARE(expected.count('\xf1'), 1000 * 1000);
        QVERIFY(readFile(markup.path("tight.html")) == expected);
    }

    void itemsFallIntoRowsByPosition()
    {
        // The items are declared out of order on purpose. Their tops are 123.4 and 123.9 pixels
        // for b and a, which share a row, and 124.1 for e, which starts the next one although it
        // is only 0.2 pixels lower than a. Within a row the left edge decides, and c and d, which
        // have the same position, come out in reverse order of declaration.
        MarkupReport markup(details(detail(placed("e", 25.9, 12.41) + placed("b", 40, 12.34) + placed("a", 0.5, 12.39)
                                               + placed("c", 0, 20) + placed("d", 0, 20),
                                           "id='s' height='30'")));
        // With this strategy each row of items gets a table of its own, instead of one table for
        // the section.
        const QString html = markup.html(7);
        const QString row = "<table class=\"rdx section_s\">\n<tr class=\"r_s_odd\">%1</tr></table>\n";
        const QString cell = R"(<td class="s_item_%1">%1</td>)";
        const QString space = R"(<td class="s_spc_row%1">&nbsp;</td>)";
        QCOMPARE(between(html, "<div class=\"s\">\n", "</div>"), row.arg(space.arg(0) + cell.arg("a") + cell.arg("b"))
                                                                     + row.arg(space.arg(1) + cell.arg("e"))
                                                                     + row.arg(cell.arg("d") + cell.arg("c")));
        // A spacer fills the gap left of the first item and its class carries the number of the
        // row. The left edges of 5 and 259 pixels give widths of 0 and 250, so the gap is rounded
        // down to a multiple of ten pixels. The third row starts at 0 and has no spacer.
        COMPARE_PART(html, "td.s_spc_row0{width:0px;}");
        COMPARE_PART(html, "td.s_spc_row1{width:250px;}");
    }

    // One set of attributes feeds both outputs: the second column is the label's CSS rule on the
    // page, the third the rest of its cell in the sheet. The alignment is a sum of flags: 132 is 4
    // + 128 and gives center and middle, 66 is 2 + 64 and gives right and bottom, while 32 is a
    // vertical flag alone and leaves the sheet's align empty. The sheet leaves out a white
    // background, and the rule adds a semicolon after the options only where none is there.
    void labelStyles_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("sheetCell");
        QTest::newRow("plain") << ""
                               << "width:250px;vertical-align:top;"
                               << R"( nowrap="nowrap" align="left">x)";
        QTest::newRow("options") << "htmlOptions='a=b' wordbreak='true' alignment='132' forecolor='red'"
                                 << "a=b;width:250px;text-align:center;vertical-align:middle;color:#ff0000;"
                                 << R"( align="center" a=b style="color:#ff0000">x)";
        QTest::newRow("on white") << "htmlOptions='a;' alignment='66' bgMode='opaque' backcolor='white'"
                                  << "a;width:250px;text-align:right;vertical-align:bottom;background-color:#ffffff;"
                                  << R"( nowrap="nowrap" align="right" a;>x)";
        QTest::newRow("on yellow") << "alignment='8' bgMode='opaque' backcolor='yellow'"
                                   << "width:250px;text-align:justify;vertical-align:top;background-color:#ffff00;"
                                   << R"( nowrap="nowrap" align="justify" style="background-color:#ffff00">x)";
        QTest::newRow("font") << "alignment='32' fontName='DejaVu Sans' fontSize='12' fontWeight='demibold' "
                                 "fontItalic='1' fontUnderline='1' fontStrikeOut='1' letterSpacing='1.5' capital='3'"
                              << "width:250px;vertical-align:top;font-family:DejaVu Sans;font-size:12pt;"
                                 "font-weight:bold;font-style:italic;text-decoration:underline;letter-spacing:1.5px;"
                                 "text-decoration:line-through;font-variant:small-caps;"
                              << R"( nowrap="nowrap" align=""><b><i><u><s>x</s></u></i></b>)";
    }

    void labelStyles()
    {
        QFETCH(QString, attributes);
        MarkupReport markup(details(detail(label("x", 0, "id='l' " + attributes), "id='s'")));
        QTEST(between(markup.html(), "td.s_item_l{", "}"), "rule");
        QTEST(between(markup.sheet(), "<td", "</td>\n"), "sheetCell");
    }

    void aPercentageOfLetterSpacingBecomesPixels()
    {
        // The conditional format takes its percentage from the record, so each record gets a rule
        // with its row number. For the first, 100 percent changes nothing and must leave no
        // declaration. The first letter-spacing in the page is therefore the second record's,
        // where the extra 50 percent has to arrive as a length in pixels. It depends on the font,
        // so only a range is checked.
        const QString content = "<tr>x</tr><cf>letter-spacing: $D{rows.0}</cf>";
        MarkupReport markup(details(detail(label(content, 0, "id='l' cf='1' fontSize='10'"), "id='s'")),
                            {"100", "150"});
        const QString html = markup.html();
        QVERIFY(!between(html, "td.s_item_l_row0{", "}").contains("letter-spacing"));
        const double added = between(html, "letter-spacing:", "px").toDouble();
        QVERIFY2(added > 1 && added < 8, qPrintable(html));
    }

    void aModelColoursEachOfItsRows()
    {
        // The model is declared before the report and so outlives it. Its second item has no
        // colour: that row must still get a rule, but the red may occur just once in the page.
        QStandardItemModel model;
        model.appendRow(new QStandardItem("loss"));
        model.appendRow(new QStandardItem("gain"));
        model.item(0)->setForeground(Qt::red);
        MarkupReport markup({});
        markup.addItemModel("m", &model);
        markup.setReportDefXml(
            report(details(detail(element("field", box(0) + "id='f' usedsapproles='true'", "col0"), "id='s'")), {},
                   element("datasource", "id='rows' type='model' modelID='m' useFormatRoles='true'")));
        const QString html = markup.html();
        COMPARE_PART(between(html, "td.s_item_f_row0{", "}"), "color:#ff0000");
        QVERIFY(html.contains("td.s_item_f_row1{") && html.count("#ff0000") == 1);
    }

    void aConditionalFormatGetsARuleForEachRecord()
    {
        // The condition holds for the second record. The first evaluates to black, which adds no
        // colour to its rule.
        const QString content = "<tr>x</tr><cf>color: { $D{rows.1} == 2 ? 'red' : 'black' }</cf>";
        MarkupReport markup(details(detail(label(content, 0, "id='l' cf='1'"), "id='s'")), numberedRows(2),
                            "<htmlBodyStyle>margin:0</htmlBodyStyle>");
        const QString html = markup.html();
        COMPARE_PART(html, "td.s_item_l_row0{width:250px;vertical-align:top;}");
        COMPARE_PART(html, "td.s_item_l_row1{width:250px;vertical-align:top;color:#ff0000;}");
        // The option replaces the whole generated body rule and does not extend it.
        COMPARE_PART(html, "\nbody{margin:0}\n");
    }

    void aPageBreakInsideASectionLosesNoItem()
    {
        // The break falls between two items of one detail band. The page footer and the next
        // page's header have to go between them, so the section's row and table must be closed
        // before and opened again afterwards; the parser would report any tag left open.
        MarkupReport markup(band("pageheader", label("head"), "id='h'") + band("pagefooter", label("foot"), "id='f'")
                            + details(detail(label("before", 0, "pageBreakAfter='1'") + label("after", 30), "id='s'")));
        const QVariantMap document = parsed(markup.html());
        QCOMPARE(document["faults"].toStringList(), QStringList());
        QCOMPARE(document["cells"].toStringList(), QStringList({"head", "before", "foot", "head", "after", "foot"}));
    }

    void richTextIsEmbedded()
    {
        // QTextDocument exports a complete HTML document with its own doctype, head and body. Only
        // the content may go into the cell, so each of those tags must occur once in the page. The
        // class is the word text followed by the id, with the blank as an underscore.
        QTextDocument source;
        source.setHtml("<b>bold</b>");
        MarkupReport markup(details(detail(
            element("text", box(0) + "id='t 1' forecolor='blue' fontSize='14'", source.toHtml().toHtmlEscaped()))));
        const QString html = markup.html();
        COMPARE_PART(html, "div.textt_1{width:250px;color:#0000ff;font-size:14pt;}");
        COMPARE_PART(html, "<div class=\"textt_1\">\n");
        COMPARE_PART(html, ">bold</span></p></div>\n</div>\n</td>");
        for (const char *once : {"<!DOCTYPE", "<html", "<head", "<body"})
            QCOMPARE(html.count(once), 1);
        QCOMPARE(parsed(html)["faults"].toStringList(), QStringList());
        COMPARE_PART(markup.sheet(), "<td><div width=\"250\">\n");
    }

    void picturesAreInline()
    {
        const QString svg = "<svg viewBox='0 0 2 1'><rect width='2' height='1' fill='blue'/></svg>";
        // Four items but three pictures: the last one takes its data from column 0 of the record,
        // which holds the letter A and no picture, and must leave no reference behind. The others
        // come out from left to right.
        MarkupReport markup(details(detail(picture(Qt::red) + element("barcode", box(10) + "code='1234567'")
                                           + element("image", box(40, 10) + "format='svg'", svg.toHtmlEscaped())
                                           + element("image", box(60) + "resource='datasource'", "0"))));
        const QString html = markup.html();
        COMPARE_PART(html, R"(<img width="80" height="41" src="data:image/png;base64,)");
        COMPARE_PART(html, R"(<img src="data:image/png;base64,)");

        QList<QImage> images;
        const QStringList sources = parsed(html)["references"].toStringList();
        for (const QString &source : sources)
            images << QImage::fromData(QByteArray::fromBase64(source.section(',', 1).toLatin1()), "PNG");
        QCOMPARE(images.size(), 3);
        QCOMPARE(images[0].pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(images[1].size(), QSize(250, 50));
        QCOMPARE(images[2].pixelColor(20, 20), QColor(Qt::blue));
    }

    void hugePicturesAreMadeSmaller()
    {
        // As wide as the longest length a report holds.
        const QString size = "width='100000' height='10' ";
        const QString svg = "<svg viewBox='0 0 2 1'/>";
        MarkupReport markup(details(detail(element("barcode", size + "code='1234567'")
                                           + element("image", size + "format='svg'", svg.toHtmlEscaped())
                                           + picture(Qt::red, "width='-2147483648' height='1e300'"))));
        const QString html = markup.html();
        // At ten pixels per millimetre the barcode and the drawing are 1000000 by 100 pixels. The
        // tags keep that size for the layout, while the embedded picture is scaled down to 3
        // pixels in height. The third picture has an unusable size and is embedded with its own 3
        // rows, so one check fits all three.
        QCOMPARE(html.count(R"(<img width="1000000" height="100")"), 2);
        const QStringList sources = parsed(html)["references"].toStringList();
        for (const QString &source : sources) {
            const QImage image = QImage::fromData(QByteArray::fromBase64(source.section(',', 1).toLatin1()), "PNG");
            QCOMPARE(image.height(), 3);
        }
    }

    void picturesOfAFinePrintResolutionStayAffordable()
    {
        // At the page dialog's finest resolution every record's code was once embedded as 62 million pixels, so that
        // a sheet of a few rows took half a minute.
        const QString code = element("barcode", "posX='0' posY='0' width='20' height='20' code='1234567'");
        MarkupReport markup(details(detail(code)), {"A|1", "B|2", "C|3"}, "<dpi>9999</dpi>");
        const QString html = markup.html();
        // 20 millimetres at 9999 dpi are 20 / 25.4 * 9999, about 7873 pixels, and the square of
        // that is the 62 million. The tag keeps the full size; the embedded picture is bounded
        // from above for its cost and from below so that the code keeps enough detail.
        QCOMPARE(html.count(R"(<img width="7873" height="7873")"), 3);
        const QStringList sources = parsed(html)["references"].toStringList();
        QCOMPARE(sources.size(), 3);
        for (const QString &source : sources) {
            const QImage image = QImage::fromData(QByteArray::fromBase64(source.section(',', 1).toLatin1()), "PNG");
            QVERIFY2(image.width() * image.height() <= 4.5e6,
                     qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
            QVERIFY(image.width() > 1000);
        }
    }

    void aTableItemBecomesATable()
    {
        QStandardItemModel model(3, 4);
        model.setHorizontalHeaderLabels({"<a>", "hidden", "c", "d"});
        model.setHeaderData(2, Qt::Horizontal, QColor(Qt::yellow), Qt::BackgroundRole);
        // The first cell sets text, background, text colour and alignment together, and the other
        // two visible cells of the row just an alignment. Left with vertical centring gives an
        // empty align. The hidden column vanishes from the header and the rows, whereas the hidden
        // row leaves an empty row element.
        model.setItemData(model.index(0, 0), {{Qt::DisplayRole, "x<y"},
                                              {Qt::BackgroundRole, QBrush(Qt::green)},
                                              {Qt::ForegroundRole, QColor(Qt::red)},
                                              {Qt::TextAlignmentRole, int(Qt::AlignRight)}});
        model.setData(model.index(0, 2), int(Qt::AlignCenter), Qt::TextAlignmentRole);
        model.setData(model.index(0, 3), int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        QTableView view;
        view.setModel(&model);
        MarkupReport markup(details(
            detail(element("table", box(0) + "id='a \"b' model='m' tableView='v' hiddenRows='1' hiddenCols='1'"))));
        markup.addItemModel("m", &model);
        markup.addItemView("v", &view);
        COMPARE_PART(markup.html(), R"(
<table class="a &quot;b">
<tr>
<th bgcolor="#ccc">&lt;a&gt;</th><th bgcolor="#ffff00">c</th><th bgcolor="#ccc">d</th>
</tr>
<tr><td bgcolor="#00ff00" align="right"><font color="#ff0000">x&lt;y</font></td>)"
                                    R"(<td align="center"></td><td align=""></td></tr>
<tr></tr>
<tr><td></td><td></td><td></td></tr>
</table> <!-- END TABLE ITEM -->
</td>)");
    }

    void hostileIdsAndValuesStayText()
    {
        // The value contains what could end its surroundings: both quotes, the end of a comment,
        // of the title and of the style element, an argument placeholder, a brace and a
        // placeholder for the style sheet. It serves as id, font name, encoding, report name,
        // parameter and file name, and has to come back from the parser unchanged.
        const QString hostile = "1\"'/onload=x>--></title></style><script>%2{}</script><!-- ##CSS## -->";
        const QString quoted = '"' + hostile.toHtmlEscaped() + "\" ";
        const QString items = field("$P{value}", 5, "id=" + quoted + "fontName=" + quoted)
                              + element("text", box(30) + "id=" + quoted, "rich") + picture(Qt::red);
        MarkupReport markup({});
        markup.setReportDefXml(
            page(details(detail(items, "htmlOpt='color:red' id=" + quoted)),
                 element("fontname", {}, hostile.toHtmlEscaped()) + element("encoding", {}, hostile.toHtmlEscaped()))
                .replace("'Test'", quoted));
        markup.addParameter("value", hostile);

        const QString html = markup.html();
        // The value contains an opening brace itself, so the number of braces would rise if it
        // reached a rule unescaped.
        QCOMPARE(between(html, "<style", "</style>").count('{'), 6);
        // A slash cannot be part of a file name, so it is taken out here.
        const QString fileName = QString(hostile).remove('/');
        for (const QString &text : {html, markup.html(1, fileName + ".css"), markup.sheet(fileName)}) {
            const QVariantMap document = parsed(text);
            QCOMPARE(document["faults"].toStringList(), QStringList());
            QCOMPARE(document["cells"].toStringList(), QStringList({hostile, "rich"}));
            QVERIFY(document["classes"].toStringList().contains(QString(hostile).replace(' ', '_')));
            QVERIFY(!document["tags"].toStringList().contains("script"));
            QVERIFY(!document["attributes"].toStringList().contains("onload"));
            const QStringList references = document["references"].toStringList();
            for (const QString &reference : references) {
                // A reference is resolved against the folder of the page, as a browser would do
                // it. It then has to be an embedded picture or name a file that exists, which
                // fails if a special character in the name is not encoded for a URL.
                const QUrl url = QUrl::fromLocalFile(markup.path("r.html")).resolved(reference);
                QVERIFY2(url.scheme() == "data" || QFile::exists(url.toLocalFile()), qPrintable(reference));
            }
        }
    }

    // DIR stands for the temporary folder, which does not exist yet when the rows are made. The
    // file column is relative to that folder. With @ the style sheet takes the document's name up
    // to its first dot, so a.b.html gives a.css.
    void styleSheetFiles_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("file");
        QTest::newRow("relative") << "DIR/out/a.html"
                                  << "style.css"
                                  << "style.css"
                                  << "out/style.css";
        QTest::newRow("absolute") << "out/a.html"
                                  << "DIR/style.css"
                                  << "file:///DIR/style.css"
                                  << "style.css";
        QTest::newRow("@") << "DIR/out/a.b.html"
                           << "@"
                           << "file:///DIR/out/a.css"
                           << "out/a.css";
        QTest::newRow("@ of a relative name") << "out/a.html"
                                              << "@"
                                              << "./a.css"
                                              << "out/a.css";
    }

    void styleSheetFiles()
    {
        QFETCH(QString, document);
        QFETCH(QString, setting);
        QFETCH(QString, link);
        QFETCH(QString, file);
        MarkupReport markup(details(detail(label("ñ€"), "id='ñ'")), {"A"}, "<encoding>ISO-8859-1</encoding>");
        const QString folder = markup.path({});
        // The previous folder is captured before the change. The guard is declared after the
        // report and so runs first, which means the process has left the temporary folder by the
        // time it is removed.
        const auto restore = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(folder) && QDir().mkdir("out"));
        markup.runReportToHtml(document.replace("DIR", folder), 0, setting.replace("DIR", folder));
        QCOMPARE(markup.lastErrorMsg(), "");

        const QString html = QString::fromLatin1(readFile(document));
        COMPARE_PART(html, "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"" + link.replace("DIR", folder)
                               + "\">\n</head>");
        // ISO-8859-1 has the first character but no euro sign, which must become a numeric
        // reference.
        COMPARE_PART(html, ">ñ&#8364;</td>");
        // The macro turns the bytes into a QString as UTF-8, so this matches only if the style
        // sheet is UTF-8, although the document is not.
        COMPARE_PART(readFile(file), "td.ñ_item_");
    }

    void aBatchAddsUpAndANewRunStartsAfresh()
    {
        MarkupReport markup({});
        // Both reports use the same section id but different label ids, so the shared style sheet
        // shows whether the rules of the second join those of the first.
        markup.addReportToBatch(page(details(detail(picture(Qt::red) + label("one", 30, "id='a'"), "id='s'"))));
        markup.addReportToBatch(page(details(detail(picture(Qt::blue) + label("two", 30, "id='b'"), "id='s'"))));
        markup.setForceCopies(2);
        VedadoHtmlOutput output;
        output.setImageMode(VedadoHtmlOutput::ImageFile);
        output.setStyleSheetFile("r.css");
        const QString html = markup.runInto(output);

        const QVariantMap document = parsed(html);
        QCOMPARE(document["faults"].toStringList(), QStringList());
        QCOMPARE(document["cells"].toStringList(), QStringList({"one", "one", "two", "two"}));
        COMPARE_PART(html, R"(src="r.html_files/image0004.png"/>)");
        // The copies of one report come before the next report and each writes its picture again
        // under the next number: 1 and 2 are red, 3 and 4 blue.
        QCOMPARE(QImage(markup.path("r.html_files/image0002.png")).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(QImage(markup.path("r.html_files/image0003.png")).pixelColor(0, 0), QColor(Qt::blue));
        COMPARE_PART(readFile(markup.path("r.css")), "td.s_item_a{");
        COMPARE_PART(readFile(markup.path("r.css")), "td.s_item_b{");

        // The same output is run again. The page can be identical only if picture numbers, rules
        // and text start from the beginning.
        QCOMPARE(markup.runInto(output), html);
        output.writeDocumentFormats();
        COMPARE_PART(readFile(markup.path("r.txt")), "one");
        // An ODT file is a zip archive whose first entry, the media type, is stored uncompressed,
        // so its name can be found in the raw bytes.
        QVERIFY(readFile(markup.path("r.odt")).contains("opendocument.text"));
    }

    /// The documents made from the page's markup read the pictures and style sheets it names only from regular files.
    void documentsReadNoFileWithoutEnd_data()
    {
        // Reading the device would not end and opening the pipe could block, so a test that
        // returns at all is part of the result. The text next to the reference must still be
        // written.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("place");
        for (const char *place : {"/dev/zero", "pipe"}) {
            QTest::addRow("picture in %s", place) << "<p>x<img src='%1'/></p>" << place;
            QTest::addRow("style sheet in %s", place)
                << "<html><head><link rel='stylesheet' type='text/css' href='%1'/></head><body><p>x</p></body></html>"
                << place;
        }
    }

    void documentsReadNoFileWithoutEnd()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, place);
        QTemporaryDir folder;
        const QString name = placeWithoutEnd(place, folder.filePath(place));
        MarkupReport markup(details(detail(element("text", box(0), pattern.arg(name).toHtmlEscaped()))));
        VedadoHtmlOutput output;
        markup.runInto(output);
        output.writeDocumentFormats();
        QCOMPARE(output.hasError(), false);
        COMPARE_PART(readFile(markup.path("r.txt")), "x");
        QVERIFY(readFile(markup.path("r.odt")).contains("opendocument.text"));
    }

    /// A drawing is drawn from the pictures that were checked: Qt's reader would read them by their names again.
    void drawingsAreDrawnFromThePicturesChecked()
    {
        QImage red(4, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage blue = red;
        blue.fill(Qt::blue);
        QTemporaryDir folder;
        const QString picture = writeFile(folder.filePath("p.png"), pngOf(red));
        const QString svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                            "viewBox='0 0 4 2'><image width='4' height='2' xlink:href='%1'/></svg>";
        MarkupReport markup(
            details(detail(element("image", box(40, 10) + "format='svg'", svg.arg(picture).toHtmlEscaped()))));
        // Each call runs the report anew, so the colours show the file as it was during that run.
        const auto drawn = [&markup] {
            QList<QColor> colours;
            for (const QString &source : parsed(markup.html())["references"].toStringList())
                colours
                    << QImage::fromData(QByteArray::fromBase64(source.section(',', 1).toLatin1())).pixelColor(20, 5);
            return colours;
        };
        // This run with the file left alone shows that the drawing does follow its reference.
        // Without it, the check below would also pass if no picture were ever drawn.
        QCOMPARE(drawn(), QList<QColor>({Qt::red}));
        // The picture that the check opened is drawn, or none where the check met the pipe.
        QList<QColor> whileSwapped;
        {
            const SwappedFile swapped(picture, pngOf(blue), 2);
            whileSwapped = drawn();
        }
        QVERIFY2(!whileSwapped.contains(QColor(Qt::blue)), "the picture put in the file's place is drawn");
        QCOMPARE(markup.lastErrorMsg(), "");
    }

    void unwritableFilesAreErrors()
    {
        MarkupReport markup(details(detail(picture(Qt::red))));
        const auto failure = [&](const QString &name) { return "Cannot write file " + markup.path(name); };
        markup.runReportToHtml(markup.path("missing/r.html"));
        QCOMPARE(markup.lastErrorMsg(), failure("missing/r.html"));
        QCOMPARE(markup.html(0, "missing/r.css"), failure("missing/r.css"));
        // A plain file takes the name of the folder that the sheet's pictures go to, so the first
        // picture cannot be written and the message names it.
        writeFile(markup.path("blocked.xls_files"), {});
        QCOMPARE(markup.sheet("blocked.xls"), failure("blocked.xls_files/image0001.png"));

        const QString html = markup.html();
        // The limit holds just while the run lasts, and the result is returned as a string before
        // it ends.
        const auto withRoom = [](qint64 bytes, const auto &run) {
            const FullDisk disk(bytes);
            return run();
        };
        QCOMPARE(withRoom(20, [&] { return markup.sheet(); }), failure("r.xls_files/image0001.png"));
        QCOMPARE(withRoom(20, [&] { return markup.html(); }), failure("r.html"));
        // The run that failed must leave the earlier page as it was, not cut short.
        QCOMPARE(readFile(markup.path("r.html")), html);
        markup.setForceCopies(2);
        // The first copy fits and the second does not, so the failure comes in the middle of the
        // document.
        QCOMPARE(withRoom(html.size() + 20, [&] { return markup.html(); }), failure("r.html"));
    }

    void theSheetHasPlainTables()
    {
        // Both labels start at 10 millimetres. The plain detail section gets a spacer cell of 100
        // pixels, the header band with its rowspan option gets none.
        MarkupReport markup(band("reportheader", label("x &lt; y", 10), "id='h' htmlOpt='rowspan'")
                            + details(detail(label("z", 10), "id='my list'")));
        const QString sheet = markup.sheet();
        QVERIFY(sheet.startsWith(R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x=)"));
        COMPARE_PART(sheet, "<meta content='application/vnd.ms-excel;charset=UTF-8' http-equiv=Content-type />\n");
        QCOMPARE(sheet.section("<![endif]-->\n</head>\n<body>\n", 1), R"(<!-- SECTION: h -->
<table class="h">
<tr>
<td nowrap="nowrap" align="left">x &lt; y</td>
</tr>
</table>
<!-- SECTION: my_list -->
<table class="my_list">
<tr>
<td width="100">&nbsp;</td>
<td nowrap="nowrap" align="left">z</td>
</tr>
</table>
</body>
</html>)");

        VedadoExcelHtmlOutput output;
        output.setStrategy(VedadoHtmlOutput::TablePerRow);
        // Each section has one row here, so a table per row differs from the normal sheet just by
        // the missing line break before the end of the table.
        QCOMPARE(markup.runInto(output), QString(sheet).replace("</tr>\n</table>", "</tr></table>"));
    }

    // The cell must hold the digits as the data gives them, since a spreadsheet calculates with
    // the content, while rounding and grouping are left to the number format. A conversion through
    // a default formatted double would turn -20000000 into -2e+07. A precision has no effect
    // unless formatting is switched on.
    void theSheetKeepsNumbersExact_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("format");
        QTest::newRow("decimals") << "1234567.891"
                                  << "formatting='1' precision='2'"
                                  << "#,##0.00";
        QTest::newRow("round") << "-20000000"
                               << "formatting='1' precision='0'"
                               << "#,##0.";
        QTest::newRow("no precision") << "0"
                                      << "formatting='1'"
                                      << "#,##0.";
        QTest::newRow("unformatted") << "0.1"
                                     << "precision='2'"
                                     << "#,##0";
        QTest::newRow("huge") << "1.23456789e+300"
                              << ""
                              << "#,##0";
    }

    void theSheetKeepsNumbersExact()
    {
        QFETCH(QString, value);
        QFETCH(QString, attributes);
        QFETCH(QString, format);
        MarkupReport markup(details(detail(element("field", box(0) + "type='num' " + attributes, "rows.0"))), {value});
        COMPARE_PART(markup.sheet(), " style=\"vnd.ms-excel.numberformat:" + format + "\">" + value + "</td>");
    }

    void helpersForSubclasses()
    {
        VedadoExcelHtmlOutput output;
        VedadoLabelItem item(VedadoItem::Label, nullptr);
        item.setFont(QFont("Arial", 10, QFont::Bold, true));
        QString text = "%1";
        // The tags are wrapped around whatever the text holds, here a placeholder to be filled
        // later, with bold inside italic.
        output.setFontAttributes(&item, text);
        QCOMPARE(text, "<i><b>%1</b></i>");

        // The blank as group separator goes and the decimal comma becomes a point; a number that
        // has both a comma and a point is left unchanged.
        QStringList numbers = {"1 234,5", "1,234.5"};
        for (QString &number : numbers)
            output.fixNumericStringValue(number);
        QCOMPARE(numbers, QStringList({"1234.5", "1,234.5"}));
    }
};

// QTEST_MAIN creates the application object that fonts and the table view need. The class is
// declared in a source file, so the code that moc generates for it has to be included after it.
QTEST_MAIN(MarkupOutputsTest)
#include "tst_markupoutputs.moc"
