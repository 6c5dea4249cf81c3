/*
 * Runs the sample definitions through the report engine, into a page image, a PDF, a preview
 * window or a folder with every format. Each operation starts with a new Vedado, which prepare()
 * loads with the definition, language, parameters and database connection; after the run,
 * succeeded() turns the engine's state into a result and an error text. writeSampleReports() does
 * this for the whole list, stops at the first failure and joins three of the written pages into
 * one picture.
 */
#include "SampleReport.h"

#include "SampleDatabase.h"

#include <vedado.h>
#include <vedadoimageoutput.h>
#include <vedadomarkuplanguageoutput.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewwindow.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <functional>
#include <memory>

namespace {

bool save(const QImage &picture, const QString &path, QString &error)
{
    constexpr int smallestFile = 0;
    // For PNG, Qt reads the quality as a compression setting: 0 compresses hardest, and as the
    // format is lossless the picture loses nothing.
    if (picture.save(path, "PNG", smallestFile))
        return true;
    error = QObject::tr("Cannot write %1").arg(path);
    return false;
}

/// The reports' inks, each fading to white: a palette that keeps a picture of them small.
QVector<QRgb> inkShades()
{
    // Five inks of 25 shades each make 125 colours, within the 256 that an Indexed8 picture can
    // hold.
    constexpr int steps = 24;
    QVector<QRgb> shades;
    for (const QRgb ink : {0x000000u, 0x1f4d3fu, 0x1f6d3fu, 0xb3261eu, 0xe0a84au}) {
        for (int step = 0; step <= steps; ++step) {
            // Step 0 gives the ink itself and step 24 gives 255. Halfway, a part of 31 becomes 31
            // + 224 * 12 / 24 = 143.
            const auto faded = [step](int part) { return part + (255 - part) * step / steps; };
            shades.append(qRgb(faded(qRed(ink)), faded(qGreen(ink)), faded(qBlue(ink))));
        }
    }
    return shades;
}

QImage sideBySide(const QVector<QImage> &pages)
{
    constexpr int gap = 14;
    constexpr QSize size(400, 566);
    // Three pages give 14 + 3 * 414 = 1256 px by 566 + 28 = 594 px.
    QImage picture(gap + pages.size() * (size.width() + gap), size.height() + 2 * gap, QImage::Format_RGB32);
    picture.fill(QColor(0xdd, 0xdd, 0xdd));
    QPainter painter(&picture);
    for (int i = 0; i < pages.size(); ++i) {
        painter.drawImage(gap + i * (size.width() + gap), gap,
                          pages[i].scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    // Colours outside the palette, such as the background's grey and the blends from smooth
    // scaling, are approximated with its shades.
    return picture.convertToFormat(QImage::Format_Indexed8, inkShades());
}

} // namespace

// The two letters share a definition but not a name, so their files go to different folders. An
// entry that stops early keeps the struct's defaults: no parameters, the Irish English locale and
// the built-in file.
std::vector<SampleReport> sampleReports()
{
    const QString letter = QObject::tr("One definition in two languages, with a rich text that runs over the page.");
    return {
        {"invoice",
         "invoice",
         QObject::tr("Invoices"),
         QObject::tr("Master and detail from two queries, with a logo, totals and a barcode."),
         {{"first", 90}, {"last", 92}}},
        {"listing", "listing", QObject::tr("Sales ledger"),
         QObject::tr("A grouped listing with sums, a conditional format and \"page x of y\".")},
        {"labels", "labels", QObject::tr("Address labels"), QObject::tr("A sheet of three by eight labels.")},
        {"crosstab", "crosstab", QObject::tr("Sales analysis"),
         QObject::tr("A cross-tab that pivots the invoice lines by product and month.")},
        {"letter-en",
         "letter",
         QObject::tr("Letter in English"),
         letter,
         {{"customer", 1}, {"language", "en"}, {"dateFormat", "d MMMM yyyy"}}},
        {"letter-es",
         "letter",
         QObject::tr("Letter in Spanish"),
         letter,
         {{"customer", 2}, {"language", "es"}, {"dateFormat", "d 'de' MMMM 'de' yyyy"}},
         {QLocale::Spanish, QLocale::Spain}},
    };
}

QString SampleReport::definitionFile() const
{
    return file.isEmpty() ? ":/reports/" + definition + ".rdx" : file;
}

// Sets up everything a run needs and opens the database last. On false the reason is in `error`
// and the report must not be run.
bool SampleReport::prepare(Vedado &report, QString &error) const
{
    report.setReportFile(definitionFile());
    report.setConnectionID(sampleConnection);
    // The engine gets the language alone: "es_ES" is cut at the underscore to "es". The country is
    // passed separately.
    report.setCurrentLanguage(locale.name().section('_', 0, 0));
    report.setCountry(locale.country());
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter)
        report.addParameter(parameter.key(), parameter.value());
    return openSampleDatabase(error);
}

// A run counts only when it both finished and reported no error; otherwise the engine's message is
// put into `error` under the report's title.
bool SampleReport::succeeded(const Vedado &report, QString &error) const
{
    if (report.reportDone() && !report.hasError())
        return true;
    error = QObject::tr("The report \"%1\" failed: %2").arg(title, report.lastErrorMsg());
    return false;
}

QImage SampleReport::firstPage(QString &error) const
{
    Vedado report;
    if (!prepare(report, error))
        return {};
    auto *output = new VedadoImageOutput; // Without a file name it only keeps the pages.
    report.setOutput(output);
    // Only page 1 is asked for, and it is read back as index 0 of the output.
    report.setPageRanges("1");
    report.runReport();
    return succeeded(report, error) ? output->page(0) : QImage();
}

VedadoPreviewWindow *SampleReport::openPreview(QWidget *parent, QString &error) const
{
    VedadoPreviewWindow *window =
        preview(error, [parent](Vedado &report) { return report.createPreviewWindow(parent); });
    if (window)
        window->show();
    return window;
}

// Runs the report first and makes the window only after success, so an error never leaves an empty
// window behind. Until the window exists the report and its pages are held by unique pointers,
// which free them on the early returns; afterwards both are released to the window. The caller
// chooses how the window is made: openPreview() lets the report create it, while write() builds
// one without the saved settings.
VedadoPreviewWindow *SampleReport::preview(QString &error,
                                           const std::function<VedadoPreviewWindow *(Vedado &)> &createWindow) const
{
    auto report = std::make_unique<Vedado>();
    if (!prepare(*report, error))
        return nullptr;
    report->runReportToPreview();
    // The cast relies on runReportToPreview() having given the report a preview output.
    std::unique_ptr<VedadoPreviewOutput> pages(static_cast<VedadoPreviewOutput *>(report->output()));
    if (!succeeded(*report, error))
        return nullptr;

    VedadoPreviewWindow *window = createWindow(*report);
    window->setReport(report.get());
    report.release()->setParent(window); // The window runs it again to print and to export.
    window->setOutput(pages.release());
    window->setDefaultOutputFileName(name);
    window->setCurrentFile(title);
    return window;
}

bool SampleReport::writePdf(const QString &path, QString &error) const
{
    Vedado report;
    if (!prepare(report, error))
        return false;
    report.runReportToPdf(path);
    return succeeded(report, error);
}

// One prepared report serves all six formats, so the parameters are set once. The first format to
// fail ends the work, and files written before it stay in the folder. The preview at the end is a
// separate run with a report of its own.
bool SampleReport::write(const QDir &folder, QString &error) const
{
    Vedado report;
    if (!prepare(report, error))
        return false;

    const QString base = folder.filePath(name);
    // The lambdas capture the report and the base path by reference, so they must not outlive this
    // call.
    const std::function<void()> formats[] = {
        [&] { report.runReportToPdf(base + ".pdf"); },
        [&] { report.runReportToSVG(base + ".svg"); },
        [&] { report.runReportToImage(base + ".png"); },
        [&] { report.runReportToHtml(base + ".html", VedadoMarkupLanguageOutput::TablePerRow); },
        [&] { report.runReportToExcelHtml(base + ".xls"); },
        [&] { report.runReportToText(base + ".txt", ":/reports/" + definition + ".txt"); },
    };
    for (const auto &run : formats) {
        run();
        if (!succeeded(report, error))
            return false;
    }

    // The same picture whatever size and zoom the user has left the window with, so without the settings. A minimum
    // of the window's own keeps the layout from passing each new one on to the platform.
    const std::unique_ptr<VedadoPreviewWindow> window(
        preview(error, [](Vedado &) { return new VedadoPreviewWindow(nullptr, false); }));
    if (!window)
        return false;
    window->setMinimumSize(640, 480);
    window->resize(1100, 1130);
    window->zoom(0.7);
    window->show();
    // Lets the pending show, resize and layout events take effect before the window is grabbed.
    QCoreApplication::processEvents();
    return save(window->grab().toImage(), base + "_preview.png", error);
}

bool writeSampleReports(const QDir &folder, QString &error)
{
    // These are sample names, not definitions, hence "letter-es" and not "letter". The pages
    // appear in the order of sampleReports(), whatever the order here.
    const QStringList pictured = {"invoice", "listing", "letter-es"};
    QVector<QImage> pages;
    for (const SampleReport &sample : sampleReports()) {
        const QDir target(folder.filePath("reports/" + sample.name));
        if (!target.mkpath(".")) {
            error = QObject::tr("Cannot write into %1").arg(target.path());
            return false;
        }
        if (!sample.write(target, error))
            return false;
        // The page is read back from the image run's file: for the base name invoice.png, page one
        // is in invoice_p1.png.
        if (pictured.contains(sample.name))
            pages.append(QImage(target.filePath(sample.name + "_p1.png")));
    }
    return save(sideBySide(pages), folder.filePath("reports.png"), error);
}
