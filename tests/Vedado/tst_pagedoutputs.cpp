/*
 * Sends reports to PDF, PNG, SVG, printer and preview outputs and measures what comes out. Most
 * tests call produce() with a target name and a base path, then pageOf() with the same two to get
 * a page back as an image that knows its resolution. boundsOf() finds the coloured pixels, inMM()
 * turns them into millimetres, and COMPARE_MM checks them with a small tolerance. That way a
 * single set of expected sizes serves all the formats. The remaining tests look at error messages,
 * the files left in the report's folder, and dialogs.
 */
#include "Files.h"
#include "PagedReport.h"
#include "PdfFile.h"
#include "Tools.h"

#include <vedadoimageoutput.h>
#include <vedadopdfoutput.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewwindow.h>
#include <vedadoqtpreviewoutput.h>

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// These three end up in one file, base.pdf, by different routes: directly, through the PDF writer,
// or saved from the preview window. The png and svg targets write a file per page instead.
const QStringList pdfTargets = {"pdf", "writer", "replay"};
const QStringList allTargets = pdfTargets + QStringList{"png", "svg"};
const QString endless = "<pagesize width='120' height='100'>CUSTOM</pagesize><endless>true</endless>";
const QString doublePass = "<doublePass>true</doublePass>";

/// Produces the report as `base` with the target's suffix. False after an error.
bool produce(PagedReport &report, const QString &target, const QString &base)
{
    // Runs the preview and lets its window save the PDF. The result comes from the window, not
    // from the report's error state.
    if (target == "replay") {
        report.runReportToPreview();
        VedadoPreviewWindow window(nullptr, false);
        window.setOutput(qobject_cast<VedadoPreviewOutput *>(report.output()));
        chooseFile(base + ".pdf");
        QTimer answer; // The window tells of a failure in a message box.
        answer.callOnTimeout([] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        // Repeats every 10 ms inside the message box's own event loop. It has to be started before
        // activatePdf(), which would otherwise wait for someone to close the box. While no box is
        // open a tick does nothing.
        answer.start(10);
        window.activatePdf();
        return window.donePDF();
    }
    if (target == "pdf")
        report.runReportToPdf(base + ".pdf");
    else if (target == "writer")
        report.runReportToPdfWriter(base + ".pdf");
    else if (target == "png")
        report.runReportToImage(base + ".png");
    else
        report.runReportToSVG(base + ".svg");
    return !report.hasError();
}

/// A produced page, with the resolution that its file states. Null when there is no such page.
QImage pageOf(const QString &target, const QString &base, int page = 1)
{
    // Five pixels per millimetre, which is 127 dpi, the resolution asked of the PDF below. A width
    // of 210 mm becomes 1050 pixels.
    constexpr int dotsPerMeter = 5000;
    const QString pageFile = QStringLiteral("%1_p%2.%3").arg(base).arg(page).arg(target);
    // Returned early so that the PNG keeps the resolution stored in its own file; a missing file
    // gives a null image.
    if (target == "png")
        return QImage(pageFile);

    QImage image;
    if (target != "svg") {
        const PdfFile pdf(base + ".pdf");
        if (page <= pdf.pageCount())
            image = pdf.picture(page, 127);
    } else if (QFile::exists(pageFile)) {
        // The root element states its size with a two-letter unit, which is cut off before the
        // conversion: 210 mm × 5000 / 1000 = 1050 pixels.
        QXmlStreamReader xml(readFile(pageFile));
        xml.readNextStartElement();
        const auto pixels = [&](const char *name) {
            return qRound(xml.attributes().value(QLatin1String(name)).chopped(2).toDouble() * dotsPerMeter / 1000);
        };
        image = QImage(pixels("width"), pixels("height"), QImage::Format_RGB32);
        // Whatever the SVG leaves unpainted stays black, so a page without its white background
        // fails the corner check in pagesHaveTheirTrueSize().
        image.fill(Qt::black);
        QPainter painter(&image);
        QSvgRenderer(pageFile).render(&painter);
    }
    // Only the horizontal resolution is set, as inMM() reads no other. On a null image this has no
    // effect, so a missing page stays null.
    image.setDotsPerMeterX(dotsPerMeter);
    return image;
}

QRectF inMM(const QImage &page, const QRect &pixels)
{
    // Uses one factor for both axes. At 5000 dots per metre it is 0.2, so 500 × 100 pixels are 100
    // × 20 mm.
    const double factor = 1000.0 / page.dotsPerMeterX();
    return QTransform::fromScale(factor, factor).mapRect(QRectF(pixels));
}

/// Without the frame that an SVG page has.
QRectF inkInMM(const QImage &page)
{
    // Four pixels are cut from each side before the search. The bounds found are relative to the
    // cropped copy, so they are moved back: a pixel at (6, 6) in the copy is (10, 10) on the page.
    constexpr int frame = 4;
    return inMM(page, boundsOf(page.copy(page.rect() - (QMargins() + frame)), isInk).translated(frame, frame));
}

// Empty when the rectangles agree, otherwise a sentence that QCOMPARE prints on failure.
QByteArray difference(const QRectF &actual, const QRectF &expected)
{
    // The worst of the four deviations decides. The 0.7 mm allowed are 3.5 pixels at five pixels
    // per millimetre, enough for rounding and soft edges.
    const double error = std::max({qAbs(actual.x() - expected.x()), qAbs(actual.y() - expected.y()),
                                   qAbs(actual.width() - expected.width()), qAbs(actual.height() - expected.height())});
    QString text;
    if (error > 0.7)
        QDebug(&text) << actual << "is not" << expected;
    return text.toUtf8();
}

// Each row is named after its target, and the tests fetch the column by the name "target".
void addTargets(const QStringList &targets)
{
    QTest::addColumn<QString>("target");
    for (const QString &target : targets)
        QTest::newRow(qPrintable(target)) << target;
}

} // namespace

// A macro and not a function, because a failing QCOMPARE returns from the function it stands in
// and reports that line.
#define COMPARE_MM(actual, expected) QCOMPARE(difference(actual, expected), QByteArray())

class PagedOutputsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pins fonts to 96 dpi, but the preview scales them by the resolution that the screen reports.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false); }

    void pagesHaveTheirTrueSize_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QRectF>("box");

        const QString landscape = "<orientation>landscape</orientation>";
        const QString custom = "<pagesize width='160' height='90'>CUSTOM</pagesize>";
        // The red box of an unturned page: 10 mm from the left and top, 100 mm wide and 20 mm
        // high.
        const QRectF upright(10, 10, 100, 20);
        for (const QString &target : allTargets) {
            // Starts a row with the target already filled in. The caller must add the other four
            // values in the order of the columns above.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", qPrintable(target), name) << target;
            };
            row("A4") << QString() << 0 << QSizeF(210, 297) << upright;
            row("landscape") << landscape << 0 << QSizeF(297, 210) << upright;
            row("B5") << "<pagesize>B5</pagesize><dpi>200</dpi>" << 0 << QSizeF(182, 257) << upright;
            row("custom") << custom << 0 << QSizeF(160, 90) << upright;
            // A custom size is taken as written, so landscape does not swap its sides.
            row("custom landscape") << landscape + custom << 0 << QSizeF(160, 90) << upright;
            // A quarter turn clockwise brings the top edge to the right: x = 297 − 10 − 20 = 267,
            // and the box's sides change places.
            row("90") << QString() << 90 << QSizeF(297, 210) << QRectF(267, 10, 20, 100);
            // Measured from the opposite corner: x = 160 − 10 − 100 = 50 and y = 90 − 10 − 20 =
            // 60.
            row("180") << custom << 180 << QSizeF(160, 90) << QRectF(50, 60, 100, 20);
            // The top edge is now on the left, so x is 10 and y = 297 − 10 − 100 = 187.
            row("landscape 270") << landscape << 270 << QSizeF(210, 297) << QRectF(10, 187, 20, 100);
        }
    }

    void pagesHaveTheirTrueSize()
    {
        QFETCH(QString, target);
        QFETCH(QString, options);
        QFETCH(int, rotation);
        QFETCH(QSizeF, paper);
        QFETCH(QRectF, box);

        // One row too many for a page makes a second one. That is the page measured below, since
        // size and rotation have to hold after a page break too.
        PagedReport report(PagedReport::RowsPerPage + 1, options);
        report.setRotationAngle(rotation);
        QVERIFY(produce(report, target, report.path("out")));
        const QImage page = pageOf(target, report.path("out"), 2);
        COMPARE_MM(inMM(page, page.rect()), QRectF(QPointF(), paper));
        COMPARE_MM(inMM(page, boundsOf(page, isRed)), box);
        // Five pixels in from the edge, just clear of the frame of an SVG page.
        for (const QPoint &corner : {QPoint(5, 5), page.rect().bottomRight() - QPoint(5, 5)})
            QCOMPARE(page.pixelColor(corner), QColor(Qt::white));
    }

    void textHasItsTrueSize()
    {
        const QString xml = ReportXml::report(ReportXml::details(ReportXml::detail(
            "<label posX='0' posY='0' width='80' height='20' fontName='Arial' fontSize='30'>HHHHHH</label>")));
        // Filled by the first target, whose top edge the others must match to within 1 mm.
        QRectF inPdf;
        for (const QString &target : allTargets) {
            PagedReport report;
            report.setReportDefXml(xml);
            QVERIFY(produce(report, target, report.path("out")));
            const QRectF ink = inkInMM(pageOf(target, report.path("out")));
            if (inPdf.isNull())
                inPdf = ink;
            // At 30 pt an em is 10.58 mm and an H in Arial advances 0.722 of it, so six take 45.8
            // mm. The ink is a little narrower, as the white beside the outer letters does not
            // count.
            QVERIFY2(qAbs(ink.width() - 44.3) < 1.5 && qAbs(ink.top() - inPdf.top()) < 1, qPrintable(target));
        }
    }

    void batchesAndCopiesKeepEveryPage_data() { addTargets(allTargets); }
    void batchesAndCopiesKeepEveryPage()
    {
        QFETCH(QString, target);

        // Twenty rows fit on one upright A4 page but need two in landscape. With two copies that
        // makes 2 + 4 = 6 pages.
        PagedReport report(20);
        report.setReportBatch(
            {PagedReport::definition(), PagedReport::definition("<orientation>landscape</orientation><dpi>150</dpi>")});
        report.setForceCopies(2);
        report.setRotationAngle(180);
        QVERIFY(produce(report, target, report.path("out")));

        for (int number = 1; number <= 6; ++number) {
            const QImage page = pageOf(target, report.path("out"), number);
            // Pages 1 and 2 are the copies of the upright report, 3 to 6 those of the landscape
            // one.
            const QSizeF paper = number <= 2 ? QSizeF(210, 297) : QSizeF(297, 210);
            COMPARE_MM(inMM(page, page.rect()), QRectF(QPointF(), paper));
            // Turned by 180 degrees, the box lies 10 mm from the right and bottom edges. On
            // upright A4 that puts it at (100, 267).
            COMPARE_MM(inMM(page, boundsOf(page, isRed)), QRectF(paper.width() - 110, paper.height() - 30, 100, 20));
        }
        QVERIFY(pageOf(target, report.path("out"), 7).isNull());
    }

    void copiesOutsideTheRangeLeaveNoSheet_data() { addTargets(allTargets); }
    void copiesOutsideTheRangeLeaveNoSheet()
    {
        QFETCH(QString, target);
        PagedReport report;
        report.setForceCopies(3);
        // The range counts the sheets of all copies, so of three one-page copies only the second
        // is printed. It becomes page 1 of the result, with no blank sheet for the others.
        report.setPageRanges("2");
        QVERIFY(produce(report, target, report.path("out")));
        QVERIFY(!boundsOf(pageOf(target, report.path("out"), 1), isRed).isEmpty());
        QVERIFY(pageOf(target, report.path("out"), 2).isNull());
    }

    void aRangeWithoutPagesWritesNothingAndSaysWhy_data() { addTargets({"pdf", "writer", "png", "svg"}); }
    void aRangeWithoutPagesWritesNothingAndSaysWhy()
    {
        QFETCH(QString, target);
        // Two pages in all, or four of two copies, or four of a batch of two reports.
        for (const QString &run : QStringList{"once", "copies", "batch"}) {
            PagedReport report(2 * PagedReport::RowsPerPage);
            if (run == "copies")
                report.setForceCopies(2);
            else if (run == "batch")
                report.setReportBatch({PagedReport::definition(), PagedReport::definition()});
            const QString base = report.path("out");
            // An earlier result that has to survive the failed run. For png and svg it also shows
            // that no page file was added beside it.
            writeFile(base + ".pdf", "old");
            // Starts right after the fourth page, the last one that the longest of these runs has.
            report.setPageRanges("5-9");
            QVERIFY2(!produce(report, target, base), qPrintable(run));
            QCOMPARE(report.lastErrorMsg(), VedadoOutput::noPageInRangeError());
            QCOMPARE(report.files(), QStringList("out.pdf"));
            QCOMPARE(readFile(base + ".pdf"), "old");
        }

        // A report that has nothing to show still gives its one page.
        PagedReport blank(0);
        blank.setReportDefXml(ReportXml::report(ReportXml::details(ReportXml::detail({})), "<pagesize>A4</pagesize>"));
        QVERIFY(produce(blank, target, blank.path("out")));
        QVERIFY(!pageOf(target, blank.path("out")).isNull());
        QVERIFY(pageOf(target, blank.path("out"), 2).isNull());
    }

    void aBatchThatFailsLeavesAReadableDocument_data() { addTargets({"pdf", "writer"}); }
    void aBatchThatFailsLeavesAReadableDocument()
    {
        QFETCH(QString, target);
        PagedReport report;
        // The first report is complete when the second fails to load. The document must then be
        // closed properly with that one page, and the third report is not printed.
        report.setReportBatch({PagedReport::definition(), "no report", PagedReport::definition()});
        QVERIFY(!produce(report, target, report.path("out")));
        QCOMPARE(PdfFile(report.path("out.pdf")).pageCount(), 1);
    }

    // PNG is left out because an endless image gets a different height; see
    // anEndlessImageIsCropped().
    void anEndlessPageIsFitted_data() { addTargets(pdfTargets + QStringList{"svg"}); }
    void anEndlessPageIsFitted()
    {
        QFETCH(QString, target);
        for (const int rotation : {0, 270}) {
            // The definition says 100 mm, but 40 rows need far more. The page has to grow to 430
            // mm.
            PagedReport report(40, endless + doublePass);
            report.setRotationAngle(rotation);
            QVERIFY(produce(report, target, report.path("out")));
            const QImage page = pageOf(target, report.path("out"));
            COMPARE_MM(inMM(page, page.rect()), rotation ? QRectF(0, 0, 430, 120) : QRectF(0, 0, 120, 430));
            // The ink must reach into the last 9 mm, which shows that the final rows are there.
            // Turned by 270 degrees, the bottom of the page is its right edge.
            QVERIFY((rotation ? inkInMM(page).right() : inkInMM(page).bottom()) > 421);
            if (target != "svg")
                QCOMPARE(PdfFile(report.path("out.pdf")).word("row40").page, 1);
        }
    }

    void anEndlessReportThatRunsOffItsPageIsAnError()
    {
        // The same report as above without the double pass, and here the PDF fails.
        PagedReport report(40, endless);
        QVERIFY(!produce(report, "pdf", report.path("out")));
        QVERIFY(report.lastErrorMsg().contains("double-pass"));
    }

    void anEndlessImageIsCropped()
    {
        PagedReport report(40, endless);
        report.runReportToImage(report.path("receipt.v2.png"));
        // A single image keeps the name it was given: no page number, and the inner dot stays.
        QCOMPARE(report.files(), QStringList("receipt.v2.png"));
        const QImage image(report.path("receipt.v2.png"));
        COMPARE_MM(inMM(image, image.rect()), QRectF(0, 0, 120, 440));
        QVERIFY(inkInMM(image).bottom() > 421);

        report.setRotationAngle(90);
        report.runReportToImage(report.path("turned.png"));
        const QImage turned(report.path("turned.png"));
        // The image is 440 mm long, so after the turn the box starts at 440 − 10 − 20 = 410.
        COMPARE_MM(inMM(turned, boundsOf(turned, isRed)), QRectF(410, 10, 20, 100));

        auto *output = new VedadoImageOutput;
        // The limit is in pixels: the result must equal the top 500 rows of the first image. That
        // one is upright although the report's angle is still 90, so an output passed to
        // setOutput() does not take the report's angle. The printer test sets it on the output
        // itself.
        output->setMaximumHeight(500);
        report.setOutput(output);
        report.runReport();
        QCOMPARE(output->successiveResult(), image.copy(0, 0, image.width(), 500));
    }

    void imagePagesAreSavedAsTheyEnd()
    {
        PagedReport report(3 * PagedReport::RowsPerPage);
        auto *output = new VedadoImageOutput;
        output->setFileName(report.path("sales.2024.png"));
        report.setOutput(output);
        QList<int> saved;
        // Notes how many files exist whenever a page is announced. The expected 0, 1, 2 mean that
        // each page is on disk by the time the next is announced.
        connect(&report, qOverload<int>(&Vedado::pageProgress), [&] { saved.append(report.files().size()); });
        QVERIFY(report.runReport());

        QCOMPARE(saved, QList<int>({0, 1, 2}));
        // With several pages the name is cut at its first dot, so "2024" is gone, unlike in the
        // single image above.
        QCOMPARE(report.files(), QStringList({"sales_p1.png", "sales_p2.png", "sales_p3.png"}));
        // Pages are counted from 0 here, so 3 is one past the last.
        QVERIFY(output->page(3).isNull());
        const QImage second = output->page(1);
        QVERIFY(second != output->page(0));
        QCOMPARE(report.runInto<VedadoImageOutput>(VedadoOutput::Image)->page(1), second);
    }

    void svgPagesAreNamedAfterTheReport()
    {
        PagedReport report(PagedReport::RowsPerPage + 1);
        // The XML parser reads this name as R&D <1>. The SVG has to escape it again, or xmllint
        // could not parse the file.
        report.setReportDefXml(report.reportDefXml().replace("name='Test'", "name='R&amp;D &lt;1&gt;'"));
        report.runReportToSVG(report.path("out.xyz"));
        QCOMPARE(report.files(), QStringList({"out_p1.svg", "out_p2.svg"}));
        // Elements are matched by name() because a plain path would not find them in SVG's default
        // namespace.
        const QString query = "concat(/*/*[name()='title'], '|', /*/*[name()='desc'], '|', /*/@viewBox)";
        // A4 at 96 dpi: 210 / 25.4 × 96 gives 794 and 297 / 25.4 × 96 gives 1123.
        QCOMPARE(toolOutput("xmllint", {"--xpath", query, report.path("out_p2.svg")}).trimmed(),
                 "R&D <1>|R&D <1> page 2|0 0 794 1123");
    }

    void failedWritesAreErrors_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("room");
        for (const QString &target : allTargets) {
            QTest::addRow("%s", qPrintable(target)) << target << 1 << qint64(1000);
            // A write that the disk takes only in part. Qt's PNG writer loses a row buffer when libpng gives up in the
            // middle of an image, which the leak checker would report.
            if (target != "png")
                QTest::addRow("%s, full pages", qPrintable(target))
                    << target << 2 * PagedReport::RowsPerPage << qint64(100);
        }
    }

    void failedWritesAreErrors()
    {
        QFETCH(QString, target);
        QFETCH(int, rows);
        QFETCH(qint64, room);
        PagedReport report(rows);
        {
            // The block ends the shortage of space before the later runs, the last of which must
            // succeed.
            const FullDisk disk(room);
            QVERIFY(!produce(report, target, report.path("out")));
        }
        // The preview window tells of its failure in a message box, so for "replay" there is no
        // message to look for in the report.
        if (target != "replay") {
            QVERIFY2(report.lastErrorMsg().startsWith("Cannot write file " + report.path("out")),
                     qPrintable(report.lastErrorMsg()));
            if (target == "svg")
                QVERIFY2(report.lastErrorMsg().endsWith(": File too large"), qPrintable(report.lastErrorMsg()));
            // Not that the painter could not begin, but which file and why.
            QVERIFY(!produce(report, target, report.path("missing/out")));
            QVERIFY2(report.lastErrorMsg().startsWith("Cannot write file " + report.path("missing/out")),
                     qPrintable(report.lastErrorMsg()));
        }
        // The same report object must work again after its failures, with no error left over.
        QVERIFY(produce(report, target, report.path("again")));
    }

    void unusableTargetsAreErrors()
    {
        PagedReport report;
        const QString file = writeFile(report.path("kept.pdf"), "old");
        // The false forbids replacing an existing file. Both PDF routes have to leave its content
        // alone.
        report.runReportToPdf(file, false);
        QCOMPARE(report.lastErrorMsg(), "File " + file + " already exists");
        report.runReportToPdfWriter(file, 600, false);
        QCOMPARE(readFile(file), "old");

        // Without a suffix nothing names the image format, so the run fails and leaves no file.
        report.runReportToImage(report.path("nosuffix"));
        QVERIFY(report.hasError());
        QCOMPARE(report.files(), QStringList("kept.pdf"));

        // Never opened, so the painter cannot start. There is no file name to report either, hence
        // the general message.
        QBuffer closed;
        report.runReportToPdfWriter(&closed);
        QCOMPARE(report.lastErrorMsg(), "device painter cannot begin");

        QFile device(report.path("device.pdf"));
        QVERIFY(device.open(QIODevice::WriteOnly));
        // Created only now, so that the limit does not affect the runs above.
        const FullDisk disk(1000);
        report.runReportToPdfWriter(&device);
        QVERIFY(report.hasError());
    }

    void pdfsStateTheirVersionAndCreator()
    {
        PagedReport report(1000, "<orientation>landscape</orientation>");
        const QString file = report.path("out.pdf");
        // pdfinfo pads its columns; simplified() reduces that to single spaces. The blank after
        // "Till" in the check then makes sure that the name ends there.
        const auto info = [&] { return QString(toolOutput("pdfinfo", {file})).simplified(); };

        report.runReportToPdf(file, true, Vedado::PdfVersion_1_6, "Till");
        QVERIFY(info().contains("Creator: Till ") && info().contains("PDF version: 1.6"));
        QCOMPARE(qRound(PdfFile(file).pageSize().width()), 297);
        QVERIFY2(QFileInfo(file).size() < 300'000, "The glyphs are drawn as outlines.");

        report.runReportToPdfWriter(file, 300, true, Vedado::PdfVersion_A1b);
        // No creator was passed, so the library's own name is expected. The prefix pdfaid belongs
        // to the metadata by which a PDF/A file identifies itself.
        QVERIFY(info().contains("Creator: Vedado ") && readFile(file).contains("pdfaid"));

        // Must be open for writing before the run. Its content then goes to a file, because the
        // tools read only files.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        report.runReportToPdfWriter(&buffer, 600, true, static_cast<Vedado::PdfVersion>(3));
        writeFile(file, buffer.data());
        QVERIFY(!info().contains("Vedado") && info().contains("PDF version: 1.4"));
        QVERIFY(PdfFile(file).text().contains("row1000"));
    }

    void thePrintDialogChoosesThePagesOnce()
    {
        PagedReport report(4 * PagedReport::RowsPerPage);
        // Registered before the run, which blocks while the dialog is open. A cancelled dialog
        // means that the report is not done, yet it is no error.
        whenModal<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
        report.runReportToPrinter();
        QVERIFY(!report.reportDone() && !report.hasError());

        auto *output = new VedadoPrinterOutput;
        // Sends the job to a PDF file, so the test needs no printer.
        output->printer()->setOutputFileName(report.path("job.pdf"));
        output->setShowPrintDialog(true);
        output->setRotationAngle(90);
        report.setOutput(output);
        whenModal<QPrintDialog>([](QPrintDialog *dialog) {
            dialog->printer()->setPrintRange(QPrinter::PageRange);
            dialog->printer()->setFromTo(2, 3);
            // Calls the base class directly, past an override in the print dialog, so that the
            // range set above is what counts.
            dialog->QDialog::done(QDialog::Accepted);
        });
        // The answer to the dialog is registered once, before the loop, and both runs must print
        // the same two pages.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(report.runReport());
            const PdfFile job(report.path("job.pdf"));
            QCOMPARE(job.pageCount(), 2);
            // The first row of the report's second page opens the job, so the range was not
            // applied twice or shifted.
            QCOMPARE(job.word("row26").page, 1);
            const QImage page = pageOf("pdf", report.path("job"));
            COMPARE_MM(inMM(page, boundsOf(page, isRed)), QRectF(267, 10, 20, 100));
        }
    }

    void qtPreviewRunsTheReport()
    {
        PagedReport report(3 * PagedReport::RowsPerPage);
        QSignalSpy announced(&report, &Vedado::showQtPreviewDialog);
        int pages = 0;
        int lastPage = 0;
        // Values are collected while the dialog is open, since the report has no output left after
        // the run. If no dialog appeared, both would stay 0.
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            lastPage = report.output()->pageRangeTo();
            // Closing through the button ends the dialog's event loop; otherwise the run below
            // would not return.
            for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
                if (button->text() == "Close")
                    button->click();
            }
        });
        report.runReportToQtPreview();
        QCOMPARE(pages, 3);
        QCOMPARE(lastPage, 9999);
        QCOMPARE(announced.size(), 1);
        QVERIFY(!report.hasError() && !report.output());
        QVERIFY(QSettings().contains("geometry/qtpreviewwindow"));
    }

    void outputsAreCreatedByTheirCodes()
    {
        Vedado report;
        // Goes one code beyond the lowest and the highest known one, and expects null for the gaps
        // between.
        for (int code = -1; code <= 17; ++code) {
            // Deletes the output before the report goes. This suits both cases below: a child
            // leaves its parent when deleted, and the PDF writer's output has no parent to delete
            // it.
            const std::unique_ptr<VedadoOutput> output(report.createOutput(code, &report));
            QCOMPARE(output != nullptr, QList<int>({0, 1, 2, 3, 5, 6, 7, 9, 11, 16}).contains(code));
            if (output) {
                QCOMPARE(output->outputType(), code);
                QCOMPARE(output->parent() == &report, code != VedadoOutput::PdfWriter);
            }
        }
    }
};

QTEST_MAIN(PagedOutputsTest)
#include "tst_pagedoutputs.moc"
