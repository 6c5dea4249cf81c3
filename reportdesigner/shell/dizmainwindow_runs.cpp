/*
 * Runs the report of a document into a preview, a printer or a file. The small entry methods pass
 * an output type to the longer runReport, which asks for a file name, gets a report object, fills
 * it and hands it to runInto. The object in m_report is reset and reused between runs, and deleted
 * after an error, a declined parameter or a closed preview. While m_running is set, runReport
 * turns new runs away and deleteReport does nothing. Progress arrives through the signals
 * connected in attachReport and shows in the status bar, or in a dialog while a preview is open.
 */
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "diztestdatawindow.h"
#include "dizwindowlog_p.h"
#include "vedado.h"
#include "vedadofactory.h"
#include "vedadopreviewoutput.h"
#include "vedadopreviewwindow.h"
#include "vedadosource.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStatusBar>
#include <QToolButton>

namespace {

/// What a file output asks for.
struct FileOutput
{
    VedadoOutput::OutputType type;
    // Held untranslated in the table; askOutputFile passes it through tr() when the dialog opens,
    // which finds it under the DIZMainWindow context named in QT_TRANSLATE_NOOP.
    const char *filter;
    // Without the dot, which genOutputFile puts in.
    const char *extension;
    const char *title;
};

// An output type with a row here is asked for a file name, one without a row is not. A new file
// output needs a row here as well as a case in runInto.
constexpr FileOutput fileOutputs[] = {
    {VedadoOutput::Pdf, QT_TRANSLATE_NOOP("DIZMainWindow", "Pdf file (*.pdf)"), "pdf",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to PDF file")},
    {VedadoOutput::Svg, QT_TRANSLATE_NOOP("DIZMainWindow", "Svg files (*.svg)"), "svg",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to SVG file(s)")},
    {VedadoOutput::Image, QT_TRANSLATE_NOOP("DIZMainWindow", "Images (*.png *.jpg *.jpeg *.bmp *.ppm *.tiff)"), "jpg",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to Image file(s)")},
    {VedadoOutput::Text, QT_TRANSLATE_NOOP("DIZMainWindow", "Text file (*.txt *.html *.csv)"), "txt",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to Text file")},
    {VedadoOutput::Html, QT_TRANSLATE_NOOP("DIZMainWindow", "Html file (*.html)"), "html",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to HTML file")},
    {VedadoOutput::ExcelHtml, QT_TRANSLATE_NOOP("DIZMainWindow", "Xls file (*.xls *.html)"), "xls",
     QT_TRANSLATE_NOOP("DIZMainWindow", "Save to XLS file")},
};

// Returns null for Preview, QtPreview and Printer, which have no row. The callers take that null
// as the sign of an output without a file.
const FileOutput *fileOutput(VedadoOutput::OutputType type)
{
    for (const FileOutput &output : fileOutputs) {
        if (output.type == type)
            return &output;
    }
    return nullptr;
}

/// A designer parameter of this value is asked for at every run.
const QString AskedParameter = QStringLiteral("?");
constexpr int PdfResolution = 600;
constexpr int ProgressBarWidth = 200;
// In milliseconds, so the message goes after five seconds.
constexpr int BusyMessageTime = 5000;
/// A run from the preview that ends sooner shows no dialog.
constexpr int PreviewProgressDelay = 500;

} // namespace

void DIZMainWindow::runReportPreview()
{
    runReport(VedadoOutput::Preview);
}

void DIZMainWindow::runReportQtPreview()
{
    runReport(VedadoOutput::QtPreview);
}

void DIZMainWindow::runReportPrint()
{
    runReport(VedadoOutput::Printer);
}

void DIZMainWindow::runReportPdf()
{
    runReport(VedadoOutput::Pdf);
}

void DIZMainWindow::runReportSvg()
{
    runReport(VedadoOutput::Svg);
}

void DIZMainWindow::runReportImage()
{
    runReport(VedadoOutput::Image);
}

void DIZMainWindow::runReportText()
{
    runReport(VedadoOutput::Text);
}

void DIZMainWindow::runReportHtml()
{
    runReport(VedadoOutput::Html);
}

void DIZMainWindow::runReportExcelHtml()
{
    runReport(VedadoOutput::ExcelHtml);
}

// The early returns all come before runInto sets m_running, so a refused or cancelled run leaves
// the window ready for the next one. Without a document the active one is taken.
void DIZMainWindow::runReport(VedadoOutput::OutputType type, DIZDocument *document, const QStringList &batch,
                              const QString &pageRanges)
{
    // With process events on, a click can arrive here during a run, which must not be replaced under itself.
    if (m_running) {
        statusBar()->showMessage(tr("A report is running."), BusyMessageTime);
        return;
    }
    if (!document)
        document = activeDocument();
    if (!document)
        return;
    // A document run from its file reaches the report as a file name only, so edits have to be
    // saved first. If save() returns false, nothing is run.
    if (document->isModified() && !save())
        return;

    QString templateFile;
    const QString fileName = askOutputFile(type, &templateFile);
    // An empty name means a cancelled dialog only where a file is needed. Preview gets an empty
    // name too, but fileOutput returns null for it and the run goes on. The question comes before
    // the report is touched, so cancelling leaves the last report as it was.
    if (fileName.isEmpty() && fileOutput(type))
        return;

    // A report kept from an earlier run still has its signal connections. It is reset and not
    // attached again, as a second attachReport would double every connection.
    if (m_report) {
        m_report->reset(true);
    } else {
        // A factory, where one is set, chooses the report object. Null from it ends the run before
        // m_report is changed.
        Vedado *report = m_reportFactory ? m_reportFactory->createReport(this) : createReportObject();
        if (!report)
            return;
        attachReport(report);
    }
    m_report->setReportSourceFactory(m_reportSourceFactory);

    // Some parameters may already have been passed when the user declines one, so the half-filled
    // report is dropped and the next run starts with a new one.
    if (!passParameters()) {
        deleteReport();
        return;
    }

    // The report receives a bare pointer to this source, so the source must outlive the run. It
    // lives until runInto has returned, which for a preview is after showPreview has deleted both
    // window and report.
    const std::unique_ptr<VedadoSource> source = documentSource(document);
    prepareReport(document, source.get(), batch, pageRanges);
    runInto(type, fileName, templateFile);
}

// An empty result stands both for an output without a file and for a cancelled dialog; runReport
// tells them apart. The template pointer is written for Text only and must not be null then.
QString DIZMainWindow::askOutputFile(VedadoOutput::OutputType type, QString *templateFile)
{
    const FileOutput *output = fileOutput(type);
    if (!output)
        return QString();
    if (type == VedadoOutput::Text) {
        *templateFile = QString();
        // Accepting the dialog without choosing a template counts as cancelling, so a text run
        // does not start with an empty template name.
        if (!execDialog(DesignerDialog::TextOutputTemplate) || m_textTemplateFile.isEmpty())
            return QString();
        *templateFile = m_textTemplateFile;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr(output->title), genOutputFile(QLatin1String(output->extension)), tr(output->filter));
    // A cancelled dialog keeps the folder remembered before. genOutputFile prefers this folder to
    // the one in the preferences.
    if (!fileName.isEmpty())
        m_lastOutputFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

// Hands the parameters of m_dummyDef to the report and prompts for those whose value is "?". With
// city = London and year = ?, city is passed as it stands and year is asked for. A QHash has no
// fixed order, so several prompts may come in any sequence. The first one that leaves ok false
// ends the loop, and runReport gives up.
bool DIZMainWindow::passParameters()
{
    const QHash<QString, QVariant> &parameters = m_dummyDef->parameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (it.value().toString() != AskedParameter) {
            m_report->addParameter(it.key(), it.value());
            continue;
        }
        bool ok = false;
        m_report->getParameter(it.key(), QVariant(), this, tr("Get parameter"), it.key(), &ok);
        if (!ok)
            return false;
    }
    return true;
}

// Needs m_report to be in place. It is called for each run, so data sources, functions and
// preferences changed since the last run are handed over afresh.
void DIZMainWindow::prepareReport(DIZDocument *document, VedadoSource *source, const QStringList &batch,
                                  const QString &pageRanges)
{
    // Lets clicks through while the run holds the event loop; the Cancel button depends on it.
    m_report->setProcessEvents(true);
    VedadoDef *definition = m_report->reportDef();
    // The report's own data sources join these when the run reads its definition.
    definition->addDataSources(m_dummyDef->dataSources());
    definition->addGraphItemRenderers(m_dummyDef->itemRenderers());
    definition->addUserFunctions(m_dummyDef->userFunctions());
    m_report->setZintPath(m_dummyDef->zintPath());
    m_report->setReportSource(source);
    m_report->setCurrentLanguage(document->currentLanguage());
    // Only the screen setting is passed on. With another value, the report's print quality is not
    // touched here, and a DPI of zero or less likewise leaves the resolution alone.
    if (m_preferences.printerResolution == DIZPreferences::ScreenResolution)
        m_report->setPrintQuality(VedadoPrinter::ScreenResolution);
    if (m_preferences.printerDPI > 0)
        m_report->setPrintResolution(m_preferences.printerDPI);
    definition->setTemplateDir(m_preferences.templateDir);
    m_report->setPageRanges(pageRanges);
    definition->setItemModels(m_dummyDef->itemModels());
    // A missing test-data file adds nothing and stops nothing.
    DIZTestDataWindow::generateTestData(DIZTestDataWindow::defaultTestDataFile(), definition);
    if (batch.isEmpty())
        m_report->setReportSource(source);
    else
        m_report->setReportBatch(batch);
}

void DIZMainWindow::runInto(VedadoOutput::OutputType type, const QString &fileName, const QString &templateFile)
{
    // Covers the whole switch: a click handled during the run must neither start another run nor
    // delete m_report. That is why m_report can still be used after the switch.
    m_running = true;
    switch (type) {
    case VedadoOutput::Preview:
        m_report->runReportToPreview();
        break;
    case VedadoOutput::QtPreview:
        m_report->runReportToQtPreview();
        break;
    case VedadoOutput::Printer:
        if (m_preferences.noPrinterDialog)
            m_report->runReportToPrinterNoDialog(1, m_preferences.defaultPrinterName);
        else
            m_report->runReportToPrinter(1, true, this, QString());
        break;
    case VedadoOutput::Pdf:
        m_report->runReportToPdfWriter(fileName, PdfResolution, true, Vedado::PdfVersion_1_4, QString());
        break;
    case VedadoOutput::Svg:
        m_report->runReportToSVG(fileName);
        break;
    case VedadoOutput::Image:
        m_report->runReportToImage(fileName);
        break;
    case VedadoOutput::Text:
        m_report->runReportToText(fileName, templateFile);
        break;
    case VedadoOutput::Html:
        m_report->runReportToHTML(fileName, m_preferences.htmlOutputStrategy, m_preferences.htmlOutputCssFile);
        break;
    case VedadoOutput::ExcelHtml:
        m_report->runReportToExcelHtml(fileName);
        break;
    // Nothing was run, so there is no progress to hide and no error to read.
    default:
        m_running = false;
        return;
    }
    // Has to be cleared before the calls below, because deleteReport returns at once while it is
    // set.
    m_running = false;
    finishRun();
    if (m_report->hasError()) {
        // Copied first, since deleteReport destroys the object that is asked for it.
        const QString message = m_report->lastErrorMsg();
        deleteReport();
        QMessageBox::information(this, tr("Report error"), message);
    } else if (type == VedadoOutput::Preview) {
        showPreview();
    }
}

// After a run that sent its end signal, m_progressShown is already false and nothing happens here.
void DIZMainWindow::finishRun()
{
    // A run that stops before its end signal still gives the cursor back.
    if (m_progressShown)
        hideReportProgress();
}

void DIZMainWindow::showPreview()
{
    // WA_DeleteOnClose can destroy the window before exec returns. The QPointer then becomes null,
    // and the delete further down does nothing.
    QPointer<VedadoPreviewWindow> preview = new VedadoPreviewWindow(this, true);
    preview->setOutput(qobject_cast<VedadoPreviewOutput *>(m_report->output()));
    preview->setReport(m_report);
    if (preview->defaultOutputDir() == QLatin1String("."))
        preview->setDefaultOutputDir(m_preferences.outputDir);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The preview is modal: a print or export that it runs again is cancelled over it, not in the status bar below.
    auto *progress = new QProgressDialog(preview);
    progress->setObjectName("previewRunProgress");
    progress->setCancelButtonText(tr("Cancel"));
    progress->setMinimumDuration(PreviewProgressDelay);
    // Rows counted up to the last one do not end the run, which goes on to its footers.
    progress->setAutoReset(false);
    progress->reset(); // It would show after the delay of its own accord.
    preview->initProgress(progress);
    // Its clock starts with the rows, after what the output asks first, such as the print dialog.
    connect(m_report, &Vedado::dataRowCount, progress, [progress] {
        // reset() leaves the value one below the minimum: with the default range from 0 it is -1,
        // and the first row count sets it to 0, which starts the delay. Later counts find 0 or
        // more and change nothing.
        if (progress->value() < progress->minimum())
            progress->setValue(progress->minimum());
    });
    // Runs started from the preview send the same signals as before. With this set,
    // showReportProgress uses the dialog and leaves the status bar alone.
    m_previewProgress = progress;
    // The preview may run the report again at any time until it closes, so the guard stays up
    // throughout exec. It must be down again before deleteReport.
    m_running = true;
    preview->exec(false);
    m_running = false;
    // The window refers to the report, so it goes first.
    delete preview;
    deleteReport();
}

// Each proposal uses up a number, even if the dialog is then cancelled; writeSettings stores the
// counter. With the counter at 41, folder /out and extension pdf, the result is
// /out/report_result_0042.pdf. Four digits are a minimum, so 12345 stays whole. Without a folder
// the bare name is returned.
QString DIZMainWindow::genOutputFile(const QString &extension)
{
    const QString folder = m_lastOutputFolder.isEmpty() ? m_preferences.outputDir : m_lastOutputFolder;
    ++m_preferences.fileCounter;
    constexpr int Digits = 4;
    const QString name = QStringLiteral("report_result_%1").arg(m_preferences.fileCounter, Digits, 10, QLatin1Char('0'))
                         + QLatin1Char('.') + extension;
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// Call it once for each report object. The connections end with the object, so deleteReport has
// nothing to disconnect.
void DIZMainWindow::attachReport(Vedado *report)
{
    m_report = report;
    connect(report, &Vedado::reportStarts, this, &DIZMainWindow::showReportProgress);
    connect(report, &Vedado::reportEnds, this, &DIZMainWindow::hideReportProgress);
    connect(report, &Vedado::reportDefChange, this, &DIZMainWindow::onReportDefChange);
    connect(report, qOverload<const QString &>(&Vedado::pageProgress), statusBar(),
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(report, &Vedado::dataSourceOpen, statusBar(), [this](const QString &id) { statusBar()->showMessage(id); });
    // The count sets the scale and the row signal the position: row 50 of 200 shows a quarter. The
    // bar is tested because it exists only after showStatusProgress has first run.
    connect(report, &Vedado::dataRowCount, this, [this](int rows) {
        if (m_progressBar)
            m_progressBar->setMaximum(rows);
    });
    connect(report, qOverload<int>(&Vedado::dataRowProgress), this, [this](int row) {
        if (m_progressBar)
            m_progressBar->setValue(row);
    });
}

void DIZMainWindow::showReportProgress()
{
    if (m_previewProgress)
        m_previewProgress->reset();
    else
        showStatusProgress();
    // Override cursors form a stack. Only one is pushed, even if a start signal comes twice, so
    // the single restore in hideReportProgress is enough.
    if (!m_progressShown)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    m_progressShown = true;
}

void DIZMainWindow::showStatusProgress()
{
    if (!m_progressBar) {
        m_progressBar = new QProgressBar(statusBar());
        m_progressBar->setObjectName("runProgress");
        m_progressBar->setMaximumWidth(ProgressBarWidth);
        statusBar()->addPermanentWidget(m_progressBar);
    } else {
        // The bar still stands at its maximum from the run before.
        m_progressBar->reset();
    }
    m_progressBar->show();
    if (!m_cancelButton) {
        m_cancelButton = new QToolButton(statusBar());
        m_cancelButton->setObjectName("runCancel");
        m_cancelButton->setText(tr("Cancel"));
        statusBar()->addPermanentWidget(m_cancelButton);
        // Whatever report object runs at the time of the click.
        connect(m_cancelButton, &QToolButton::clicked, this, [this] {
            if (m_report)
                m_report->cancel();
        });
    }
    m_cancelButton->show();
}

// Called by the end signal and by finishRun, so it has to work with widgets not yet made and with
// progress already hidden.
void DIZMainWindow::hideReportProgress()
{
    if (m_progressBar) {
        m_progressBar->setValue(m_progressBar->maximum());
        m_progressBar->hide();
    }
    if (m_cancelButton)
        m_cancelButton->hide();
    if (m_previewProgress)
        m_previewProgress->reset();
    if (m_report)
        statusBar()->showMessage(tr("Report runtime: %1 ms").arg(m_report->runTimeElapsed()));
    if (m_progressShown)
        QApplication::restoreOverrideCursor();
    m_progressShown = false;
}

Vedado *DIZMainWindow::createReportObject()
{
    return new Vedado(this);
}

// The null pointer makes the next runReport create and attach a new report.
void DIZMainWindow::deleteReport()
{
    // The running report is still on the stack below this call.
    if (m_running)
        return;
    delete m_report;
    m_report = nullptr;
}

// A document with an entry in m_databaseSources runs from a copy of that source, another one from
// its file. The caller owns the result, and the entry stays with the window.
std::unique_ptr<VedadoSource> DIZMainWindow::documentSource(DIZDocument *document) const
{
    auto source = std::make_unique<VedadoSource>();
    const auto database = m_databaseSources.find(document);
    if (database != m_databaseSources.end())
        source->copyFrom(database->second.get());
    else
        source->setFileName(document->fileName());
    return source;
}
