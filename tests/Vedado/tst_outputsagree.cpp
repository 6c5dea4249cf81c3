/*
 * Runs a single report definition through the preview, PDF, HTML and text outputs and checks that
 * the results match: how wide the text is, how many pages there are, how dates read. Each test
 * builds its definition from the ReportXml helpers, gives it to a new Vedado, runs it, and only
 * then reads the produced file or the preview's pages. Page counts are meaningful only after a
 * run.
 */
#include "Files.h"
#include "PdfFile.h"
#include "Pictures.h"
#include "ReportXml.h"

#include <vedado.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewpage.h>

#include <QtTest>

using namespace ReportXml;

namespace {

const QString doublePass = "<doublePass>true</doublePass>";

/// How far the ink reaches to the right, as a share of the page's width.
double inkWidth(const QImage &page)
{
    // Scans columns from the right and stops at the first dark pixel. With a last dark column of
    // 650 on a page 1000 pixels wide the result is 0.65, so pages of different resolutions can be
    // compared.
    for (int x = page.width() - 1; x >= 0; --x) {
        for (int y = 0; y < page.height(); ++y) {
            if (qGray(page.pixel(x, y)) < 128)
                return double(x) / page.width();
        }
    }
    // Reached for a blank page, and for a null image, whose width is 0.
    return 0;
}

// The caller owns the returned output and must let it go before the report. The pointer is null if
// the report's output is of another class.
std::unique_ptr<VedadoPreviewOutput> preview(Vedado &report)
{
    report.runReportToPreview();
    return std::unique_ptr<VedadoPreviewOutput>(qobject_cast<VedadoPreviewOutput *>(report.output()));
}

} // namespace

/// What one definition must have in common on outputs of different kinds.
class TestOutputsAgree : public QObject
{
    Q_OBJECT

private slots:
    void richTextIsAsLargeInPreviewAsInPdf_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("html");
        const QString sized = "<span style='font-size: 20pt'>Mmmmmmm mmmm</span>";
        QTest::newRow("the item's font") << "report"
                                         << "Mmmmmmm mmmm mmmmmmmm";
        QTest::newRow("a size in the text") << "report" << sized;
        QTest::newRow("a text document") << "textdoc" << sized;
    }

    void richTextIsAsLargeInPreviewAsInPdf()
    {
        QFETCH(QString, type);
        QFETCH(QString, html);
        // Escaped, because the markup has to pass through the report's XML as plain text.
        const QString text = element("text", "width='80' height='20'", html.toHtmlEscaped());
        Vedado vedado;
        vedado.addStringList("rows", numberedRows(1));
        vedado.setReportDefXml(report(details(detail(text, "height='20'")), {}, listSource("rows"), type));
        const QString path = m_folder.filePath("report.pdf");
        vedado.runReportToPdf(path);
        const double printed = inkWidth(PdfFile(path).picture(1, 200));
        // Two blank pages would agree at 0, so the text must first prove to cover more than half
        // of the width.
        QVERIFY(printed > 0.5);

        const auto output = preview(vedado);
        QImage page(output->scale()->mmToSize(output->pageSizeMM(1)).toSize(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, which inkWidth() could take for ink.
        page.fill(Qt::white);
        QPainter painter(&page);
        VedadoPreviewPage::drawPage(painter, output->page(0), 1);
        // Shares of 0.65 and 0.67 pass, 0.65 and 0.69 do not.
        QVERIFY2(qAbs(inkWidth(page) - printed) < 0.03, qPrintable(QString("%1 %2").arg(inkWidth(page)).arg(printed)));
    }

    void textDocumentDecodesNoPictureTooLarge()
    {
        // Fifty kilobytes that a decoder makes 400 million black pixels of.
        const QString html = "<p>x<img src='data:image/png;base64," + pngOfZeros({20000, 20000}).toBase64() + "'></p>";
        const QString text = element("text", "width='80' height='20'", html.toHtmlEscaped());
        Vedado vedado;
        vedado.addStringList("rows", numberedRows(1));
        vedado.setReportDefXml(report(details(detail(text, "height='20'")), {}, listSource("rows"), "textdoc"));
        const QString pdf = m_folder.filePath("report.pdf");
        vedado.runReportToPdf(pdf);
        QCOMPARE(vedado.lastErrorMsg(), "");
        // Decoded, it took 106 pages.
        QCOMPARE(vedado.pageCount(), 1);
    }

    void previewCountsThePagesThatItShows()
    {
        const QString words = QString("word ").repeated(40);
        for (const QString tag : {"text", "label"}) {
            const QString item = element(tag, box(0, 80) + "autoHeight='true' wordbreak='true'", words);
            Vedado vedado;
            vedado.addStringList("rows", numberedRows(40));
            vedado.setReportDefXml(report(details(detail(item, "autoHeight='true'")), doublePass));
            // The temporary output dies at the end of this statement, so the count below comes
            // from the report alone.
            const int shown = preview(vedado)->pages().size();
            QVERIFY(shown > 5);
            QCOMPARE(vedado.pageCount(), shown);
        }
    }

    void htmlAndTextAreOnePage()
    {
        const QString pages = "page $V{pageno} of $V{pagecount}";
        Vedado vedado;
        vedado.addStringList("rows", numberedRows(30));
        vedado.setReportDefXml(report(band("pagefooter", field(pages)) + details(detail(label("row"))), doublePass));
        const QString path = m_folder.filePath("report");
        vedado.runReportToHtml(path);
        QVERIFY(readFile(path).contains("page 1 of 1<"));

        // The template has a block for the footer only, so that one line is the whole text file.
        const QByteArray blocks = "<!-- BEGIN {PF} -->\n" + pages.toUtf8() + "\n<!-- END -->\n";
        vedado.runReportToText(path, writeFile(m_folder.filePath("template"), blocks));
        QCOMPARE(readFile(path), "page 1 of 1\n");
    }

    void datesAreInTheReportsLanguage()
    {
        QString fields;
        for (const QString type : {"date", "datetime"})
            fields += element("field", box(0) + "ftype='par' dateFormat='dddd d MMMM' type='" + type + "'", "sent");
        Vedado vedado;
        vedado.addStringList("rows", numberedRows(1));
        // A Monday, hence "lunes" below. Spanish is the second language listed, so the default
        // cannot pass by chance.
        vedado.addParameter("sent", QDateTime({2026, 1, 12}, {9, 0}));
        vedado.setReportDefXml(report(details(detail(fields)), "<language>en,es</language>"));
        vedado.setCurrentLanguage("es");
        const QString path = m_folder.filePath("report.html");
        vedado.runReportToHtml(path);
        QCOMPARE(readFile(path).count("lunes 12 enero"), 2);
    }

private:
    // Shared by the tests, which reuse file names; each writes its file before reading it.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestOutputsAgree)
#include "tst_outputsagree.moc"
