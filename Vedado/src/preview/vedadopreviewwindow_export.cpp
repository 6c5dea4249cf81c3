// Printing and exporting from the preview window.

#include "vedadodialogs_p.h"
#include "vedadopaging_p.h"
#include "vedadopreviewpage.h"
#include "vedadopreviewwindow_p.h"

#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>

namespace {

[[nodiscard]] auto showWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

QPageLayout recordedLayout(const VedadoPreviewOutput &output, int page)
{
    const QSizeF size = output.pageSizeMM(page);
    const auto orientation = size.width() > size.height() ? VedadoPrinter::Landscape : VedadoPrinter::Portrait;
    return VedadoPaging::pageLayout(size, output.option()->paperSize(), orientation);
}

/// The \a pages in the order and number that the printer is to receive them. A print system takes the copies and the
/// reversed order as options of the job; a PDF file that Qt writes itself has them only where the pages are sent so.
QList<int> sheetsOfJob(const QPrinter &printer, QList<int> pages)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QList<int> sheets;
    sheets.reserve(pages.size() * copies);
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            sheets.append(pages);
    } else {
        for (const int page : qAsConst(pages)) {
            for (int copy = 0; copy < copies; ++copy)
                sheets.append(page);
        }
    }
    return sheets;
}

/// The pages of \a pageCount that the printer is to print, in their order. The pages that the print dialog has left
/// to the print system are taken off its job: it would count them among the pages that are sent, not the report's.
QList<int> chosenPages(QPrinter &printer, int pageCount)
{
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    const int first = ranged ? qMax(1, printer.fromPage()) : 1;
    const int last = ranged ? qMin(printer.toPage(), pageCount) : pageCount;
    const std::optional<QList<int>> listed = VedadoPaging::takePrintSystemPages(printer, pageCount);
    QList<int> pages;
    for (int page = first; page <= last; ++page) {
        if (!listed || listed->contains(page))
            pages.append(page);
    }
    return sheetsOfJob(printer, pages);
}

bool writesPdfFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

/// Has a printer that writes a PDF file write a new one beside it, so that a failure leaves the old file as it was.
class ReplacementFile
{
    Q_DISABLE_COPY_MOVE(ReplacementFile)
public:
    explicit ReplacementFile(QPrinter &printer) : m_printer(printer), m_target(printer.outputFileName())
    {
        if (writesPdfFile(printer))
            m_written = VedadoPaging::replacementFile(m_target);
        // Where no new file can be made, the printer writes the old one.
        if (!m_written.isEmpty())
            printer.setOutputFileName(m_written);
    }

    ~ReplacementFile()
    {
        if (m_written.isEmpty())
            return;
        QFile::remove(m_written);
        m_printer.setOutputFileName(m_target);
    }

    /// True when the whole document stands in the file that was asked for, or went to a printer.
    bool keep()
    {
        if (m_written.isEmpty())
            return m_target.isEmpty() || VedadoPaging::isWholePdf(m_target);
        if (!VedadoPaging::isWholePdf(m_written) || !VedadoPaging::replace(m_written, m_target))
            return false;
        m_written.clear(); // It stands in the old one's place now.
        return true;
    }

private:
    QPrinter &m_printer;
    const QString m_target;
    QString m_written;
};

/// How much a page of \a pageMM is to shrink to stand whole on the printer's sheet, which the user may have chosen
/// smaller or turned. A page that fits keeps its true size.
double shrinkToSheet(const QPrinter &printer, const QSizeF &pageMM)
{
    const QSizeF sheet = printer.pageRect(QPrinter::DevicePixel).size();
    const QSizeF page = pageMM * printer.resolution() / 25.4;
    // Qt rounds the sheet to whole pixels.
    if (page.isEmpty() || sheet.isEmpty() || (page.width() <= sheet.width() + 1 && page.height() <= sheet.height() + 1))
        return 1;
    return std::min(sheet.width() / page.width(), sheet.height() / page.height());
}

/// Draws those recorded pages, which are not to be none, in their true size where the sheet has room for it.
bool replay(QPrinter &printer, const VedadoPreviewOutput &output, const QList<int> &pages)
{
    // The paper that the user has chosen stays until a page has another size than the one before.
    QSizeF paperSize = output.pageSizeMM(1);
    const double rate = printer.resolution() / output.scale()->dpi();
    ReplacementFile file(printer);
    QPainter painter;
    for (const int page : pages) {
        if (std::exchange(paperSize, output.pageSizeMM(page)) != output.pageSizeMM(page))
            VedadoPaging::applyLayout(printer, recordedLayout(output, page));
        // A page can come more than once, in copies that are not collated.
        if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
            return false;
        VedadoPreviewPage::drawPage(painter, output.page(page - 1),
                                    rate * shrinkToSheet(printer, output.pageSizeMM(page)));
    }
    return painter.end() && file.keep();
}

} // namespace

void VedadoPreviewWindow::activatePrint()
{
    if (!d->replays()) {
        const auto print = [this](Vedado &report) {
            report.runReportToPrinter(1, d->usePrintDialog, this, d->printerName);
        };
        QString error;
        if (exportByRun(d->donePrint, print, error))
            emit runPrinterDone();
        else
            showExportError(error);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    if (!d->printerName.isEmpty())
        printer.setPrinterName(d->printerName);
    initPrinter(&printer);
    if (d->usePrintDialog) {
        QPrintDialog dialog(&printer, this);
        fitDialogToContent(&dialog);
        if (VedadoPaging::execPrintDialog(dialog) != QDialog::Accepted)
            return;
    }
    const QList<int> pages = chosenPages(printer, pageCount());
    if (pages.isEmpty()) {
        showExportError(VedadoOutput::noPageInRangeError());
        return;
    }
    d->donePrint = replay(printer, *d->output, pages);
    if (d->donePrint)
        return;
    if (writesPdfFile(printer))
        showExportError(VedadoPaging::writeError(printer.outputFileName(), {}));
    else
        showExportError(tr("The report could not be printed."));
}

void VedadoPreviewWindow::activatePdf()
{
    const QString fileName = askForExportFile(tr("Save PDF File"), tr("Pdf files (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;

    bool ran = false;
    QString error;
    setEnabled(false);
    // A dialog that is the window's child would be disabled with it, and the run could not be cancelled.
    if (d->progress)
        d->progress->setEnabled(true);
    if (d->replays()) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        initPrinter(&printer);
        d->donePdf = printPicturePages(&printer);
        if (!d->donePdf)
            error = VedadoPaging::writeError(fileName, {});
    } else {
        ran = exportByRun(
            d->donePdf,
            [&](Vedado &report) {
                report.runReportToPdfWriter(fileName, d->defaultPdfDpi, true, d->pdfVersion, d->pdfCreator);
            },
            error);
    }
    setEnabled(true);
    d->scrollArea->setFocus(); // Disabling took it away.
    if (ran)
        emit runPdfDone();
    else
        showExportError(error); // Once the window takes input again, or the message could not be closed.
}

void VedadoPreviewWindow::activateSvg()
{
    if (!d->report)
        return;
    const QString fileName =
        askForExportFile(tr("Save to SVG File(s)"), tr("Svg files (*.svg)"), QStringLiteral("svg"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (exportByRun(
            d->doneSvg, [&](Vedado &report) { report.runReportToSVG(fileName); }, error))
        emit runSvgDone();
    else
        showExportError(error);
}

void VedadoPreviewWindow::activateXls()
{
    if (!d->report)
        return;
    const QString fileName =
        askForExportFile(tr("Save to Excel/HTML File"), tr("Xls files (*.xls *.html)"), QStringLiteral("xls"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (exportByRun(
            d->doneXls, [&](Vedado &report) { report.runReportToExcelHtml(fileName); }, error))
        emit runXlsDone();
    else
        showExportError(error);
}

QString VedadoPreviewWindow::genOutputFileName(const QString &extension) const
{
    QString name = d->defaultOutputFileName.isEmpty() ? QStringLiteral("report") : d->defaultOutputFileName;
    name.replace(QLatin1String("{DT}"), QDateTime::currentDateTime().toString(Qt::TextDate));
    return (d->lastDir.isEmpty() ? name : d->lastDir + '/' + name) + '.' + extension;
}

QString VedadoPreviewWindow::askForExportFile(const QString &title, const QString &filter, const QString &extension)
{
    const QString fileName = QFileDialog::getSaveFileName(this, title, genOutputFileName(extension), filter);
    if (!fileName.isEmpty())
        d->lastDir = QFileInfo(fileName).absolutePath();
    return fileName;
}

bool VedadoPreviewWindow::exportByRun(bool &done, const std::function<void(Vedado &)> &run, QString &error)
{
    if (!d->report)
        return false;
    const QPointer<VedadoPreviewWindow> alive(this); // A run can process events, and the host delete the window.
    {
        const auto waitCursor = showWaitCursor();
        d->setRunning(true);
        // No Vedado::reset(): a run clears away its own document, and a reset would free the host's data sources too.
        run(*d->report);
    }
    if (!alive)
        return false;
    d->setRunning(false);
    if (!d->report)
        return false;

    // A run that neither took place nor failed was called off in the print dialog, which changes nothing.
    if (!d->report->reportDone() && !d->report->hasError())
        return false;
    done = !d->report->hasError();
    if (!done)
        error = d->report->lastErrorMsg();
    return done;
}

void VedadoPreviewWindow::showExportError(const QString &message)
{
    // Without it a file that was not written looks the same as one that was.
    if (!message.isEmpty())
        QMessageBox::warning(this, tr("Report error"), message);
}

void VedadoPreviewWindow::reRun()
{
    if (!d->report)
        return;
    const auto waitCursor = showWaitCursor();
    const QPointer<VedadoPreviewWindow> alive(this);
    d->setRunning(true);
    d->report->runReportToPreview();
    if (!alive)
        return;
    d->setRunning(false);
    if (d->report)
        setOutput(qobject_cast<VedadoPreviewOutput *>(d->report->output()));
}

void VedadoPreviewWindow::initProgress(QProgressDialog *dialog)
{
    dialog->setLabelText(tr("Printing report..."));
    dialog->setWindowModality(Qt::WindowModal);
    d->progress = dialog;
    if (!d->report)
        return;
    connect(d->report, &Vedado::dataRowCount, dialog, &QProgressDialog::setMaximum);
    connect(d->report, qOverload<int>(&Vedado::dataRowProgress), dialog, &QProgressDialog::setValue);
    connect(d->report, qOverload<const QString &>(&Vedado::pageProgress), dialog, &QProgressDialog::setLabelText);
    connect(dialog, &QProgressDialog::canceled, d->report, &Vedado::cancel);
}

void VedadoPreviewWindow::initPrinter(QPrinter *printer)
{
    if (pageCount() > 0)
        VedadoPaging::applyLayout(*printer, recordedLayout(*d->output, 1));
}

bool VedadoPreviewWindow::printPicturePages(QPrinter *printer)
{
    const QList<int> pages = chosenPages(*printer, pageCount());
    return !pages.isEmpty() && replay(*printer, *d->output, pages);
}

void VedadoPreviewWindow::setDefaultOutputDir(const QString &dir)
{
    d->lastDir = dir;
}

QString VedadoPreviewWindow::defaultOutputDir() const
{
    return d->lastDir;
}

void VedadoPreviewWindow::setDefaultOutputFileName(const QString &name)
{
    d->defaultOutputFileName = name;
}

QString VedadoPreviewWindow::defaultOutputFileName() const
{
    return d->defaultOutputFileName;
}

void VedadoPreviewWindow::setPrinterName(const QString &name)
{
    d->printerName = name;
}

QString VedadoPreviewWindow::printerName() const
{
    return d->printerName;
}

void VedadoPreviewWindow::setUsePrintDialog(bool on)
{
    d->usePrintDialog = on;
}

bool VedadoPreviewWindow::usePrintDialog() const
{
    return d->usePrintDialog;
}

void VedadoPreviewWindow::setDefaultPdfDpi(int dpi)
{
    d->defaultPdfDpi = dpi;
}

int VedadoPreviewWindow::defaultPdfDpi() const
{
    return d->defaultPdfDpi;
}

void VedadoPreviewWindow::setInternalPrinting(bool on)
{
    d->internalPrinting = on;
}

bool VedadoPreviewWindow::isInternalPrinting() const
{
    return d->internalPrinting;
}

void VedadoPreviewWindow::setPdfVersion(Vedado::PdfVersion version)
{
    d->pdfVersion = version;
}

void VedadoPreviewWindow::setPdfCreator(const QString &creator)
{
    d->pdfCreator = creator;
}

bool VedadoPreviewWindow::donePrint() const
{
    return d->donePrint;
}

bool VedadoPreviewWindow::donePDF() const
{
    return d->donePdf;
}

bool VedadoPreviewWindow::doneSVG() const
{
    return d->doneSvg;
}

bool VedadoPreviewWindow::doneXLS() const
{
    return d->doneXls;
}
