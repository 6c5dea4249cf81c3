/*
 * Runs whole reports into a PDF and checks the text and pixels that come out, for behaviour that
 * depends on the running report: conditions, variables, page breaks and items that stretch to a
 * zone. The run() helper wraps a fragment of report XML in a complete definition with two list
 * sources, prints it through a PagedOutput and returns the file for reading. Each run writes to
 * the same path, so a later one replaces the file of an earlier one.
 */
#include "DeviceOutput.h"
#include "PdfFile.h"
#include "vedado.h"

#include <QPdfWriter>
#include <QtTest>

namespace {

// Passes page breaks on to the PDF writer. It keeps a plain pointer, so the writer has to exist
// for as long as pages are printed.
class PagedOutput : public DeviceOutput
{
public:
    explicit PagedOutput(QPdfWriter *writer) : DeviceOutput(writer, PdfWriter), m_writer(writer) {}

    void newPage() override { m_writer->newPage(); }

private:
    QPdfWriter *m_writer;
};

QString field(const QString &type, const QString &text, const QString &attributes = {})
{
    // The three values must go into a single arg() call. A condition such as "%2" arrives inside
    // the attributes, and chained calls would take it for a placeholder. The text is escaped but
    // the attributes are not, so a condition must not contain a single quote.
    return QString("<field ftype='%1' width='150' height='6' %2>%3</field>")
        .arg(type, attributes, text.toHtmlEscaped());
}

} // namespace

/// What the evaluator and the items do only with a director.
class tst_ItemsInRun : public QObject
{
    Q_OBJECT

    /// Runs a report over the list "rows", on A4 with margins of 20 mm at the sides and 15 mm above and below.
    PdfFile run(const QString &options, const QString &body, const QString &pageRanges = {})
    {
        const QString path = m_folder.filePath("report.pdf");
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The writer gets no margins of its own, so positions on the paper are the report's
        // margins plus the place in the section.
        writer.setPageMargins({});
        writer.setResolution(300);

        Vedado report;
        // The tab splits a row into col0 and col1. The second column forms the runs 1 1, 2 2 and 3
        // that the group test relies on.
        report.addStringList("rows", {"a\t1", "b\t1", "c\t2", "d\t2", "e\t3"});
        report.addStringList("short", {"x", "y"});
        report.setReportDefXml("<Vedado version='2.24.2'><options><dpi>300</dpi>" + options
                               + "</options><datasources><datasource id='rows' type='list' listID='rows'/>"
                                 "<datasource id='short' type='list' listID='short'/></datasources>"
                               + body + "</Vedado>");
        report.setPageRanges(pageRanges);
        report.setOutput(new PagedOutput(&writer));
        // A failed run is only logged here. The caller notices it by the text or pages that it
        // then lacks.
        if (!report.runReport() || report.hasError())
            qWarning() << report.lastErrorMsg();
        return PdfFile(path);
    }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("vedado.debug=false"); }

    void conditionsSeeTheRun_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("printed");
        // True on every second row, which are b and d of the five.
        QTest::newRow("even") << "%2"
                              << "b d";
        QTest::newRow("odd") << "@ODD"
                             << "a c e";
        QTest::newRow("not finished") << "@ISNOTFINISHED"
                                      << "a b c d e";
        // Starts out false and alternates, so it picks the same rows as "%2".
        QTest::newRow("next") << "@NEXT_TRUE"
                              << "b d";
        // The second source has two rows, so the condition holds for a and b and fails once that
        // source is used up.
        QTest::newRow("second source") << "@DS2"
                                       << "a b";
        // The column equals 2 for c and d. Row numbers start at 0, which adds a.
        QTest::newRow("current source") << "$D{col1} == 2 || $V{currentrow} == 0"
                                        << "a c d";
    }

    void conditionsSeeTheRun()
    {
        QFETCH(QString, condition);
        const PdfFile pdf =
            run({}, "<details><detail height='8' datasource='rows' datasource2='short'><items>"
                        + field("ds", "col0", "printWhen='" + condition + "'") + "</items></detail></details>");
        QTEST(pdf.text().simplified(), "printed");
    }

    // The group header prints at the first row of each run of col1: 1a, 2c, 3e. The footer then
    // shows 5 rows counted, not 10, although the report makes two passes. The variable over the
    // other source stays at 0, as no detail here goes through it.
    void variablesSeeTheRun()
    {
        const PdfFile pdf =
            run("<doublePass>true</doublePass><updateOnlyCurrentDataSourceVariables>true</"
                "updateOnlyCurrentDataSourceVariables>",
                "<variables><variable id='other' funcType='count'>short.col0</variable>"
                "<variable id='n' funcType='count'>%CONST</variable></variables><reportfooter height='8'>"
                    + field("tpl", "$V{n} $V{other} page $V{pageno}/$V{pagecount}")
                    + "</reportfooter><details><detail height='1' datasource='rows'><groups>"
                      "<group id='g' groupExp='$D{rows.col1}'><groupheader height='8'>"
                    + field("tpl", "$V{groupcount}$D{col0}") + "</groupheader></group></groups></detail></details>");
        QCOMPARE(pdf.text().simplified(), "1a 2c 3e 5 0 page 1/1");
    }

    void longTextsRunOnInsideTheirFrame_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("one pass") << "";
        QTest::newRow("two passes") << "<doublePass>true</doublePass>";
    }

    void longTextsRunOnInsideTheirFrame()
    {
        QFETCH(QString, options);
        options += "<zoneBreak>true</zoneBreak>";
        QStringList words;
        QString html;
        for (int i = 0; i < 1500; ++i) {
            // Four digits give the words equal length and unique names, so a word lost, repeated
            // or moved at a page break shows up in the comparison.
            words << QString("word%1").arg(i, 4, 10, QChar('0'));
            // A new paragraph begins at every 70th word, the first included.
            html += (i % 70 ? " " : "<p>") + words.last();
        }
        // The HTML is escaped to pass through the XML as plain text. The rectangle has to stretch
        // with the zone on each page, while the text starts 5 mm to its right and leaves the frame
        // line free for sampling.
        const QString body = "<reportheader height='20' autoHeight='true'>"
                             "<rectangle width='170' height='10' autoHeight='true' fitTo='zone' lineWidth='1' "
                             "lineColor='red'/><text posX='5' width='160' height='10' autoHeight='true' "
                             "canBreak='true' fontName='DejaVu Sans' fontSize='12'>"
                             + html.toHtmlEscaped()
                             + "</text></reportheader><details><detail height='1' datasource='rows'/></details>";

        const PdfFile pdf = run(options, body);
        QCOMPARE(pdf.pageCount(), 5);
        QCOMPARE(pdf.text().simplified().split(' '), words);

        const QVector<PdfFile::Word> placed = pdf.words();
        for (int page = 1; page <= 5; ++page) {
            // Becomes the area of all words on this page. Uniting it with an empty rectangle for
            // words of other pages changes nothing.
            QRectF text;
            for (const PdfFile::Word &word : placed)
                text |= word.page == page ? word.box : QRectF();
            // Four pixels to the millimetre.
            const QImage picture = pdf.picture(page, 102);
            // Looks at the left side of the frame, which stands at the margin of 20 mm. It must be
            // there beside the first and last lines of text and be gone 5 mm below them.
            const auto isFrame = [&](double yMM) { return picture.pixelColor(20 * 4, int(yMM * 4)) == Qt::red; };
            QVERIFY(isFrame(text.top() + 1) && isFrame(text.bottom() - 1) && !isFrame(text.bottom() + 5));
            // A4 is 297 mm high, so with the lower margin of 15 mm no text may go below 282 mm.
            QVERIFY(text.bottom() <= 297 - 15);
        }

        const QString second = pdf.text(2).simplified();
        const QString fourth = pdf.text(4).simplified();
        // Selecting pages must not change how the text is broken: pages 2 and 4 carry the same
        // words as in the full run.
        QCOMPARE(run(options, body, "2,4").text().simplified(), second + ' ' + fourth);
    }

    void linesReachThePageFooter()
    {
        const QImage picture =
            run({}, "<pageheader height='10'><line fromX='10' fromY='5' toX='10' toY='8' "
                    "lineWidth='1' autoHeight='true' fitTo='pfooter'/></pageheader>"
                    "<pagefooter height='32'/><details><detail height='1' datasource='rows'/></details>")
                .picture(1, 254);
        // At 254 dots per inch a millimetre is 10 pixels. The line is at 20 + 10 = 30 mm, so x is
        // 300. The footer begins at 297 - 15 - 32 = 250 mm: the line must still be there at 249 mm
        // and be gone at 252 mm, though its own end would be at 15 + 8 = 23 mm.
        QCOMPARE(picture.pixelColor(300, 2490), Qt::black);
        QCOMPARE(picture.pixelColor(300, 2520), Qt::white);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_ItemsInRun)
#include "tst_itemsinrun.moc"
