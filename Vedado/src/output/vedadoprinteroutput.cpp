#include "vedadoprinteroutput.h"

#include "vedadodialogs_p.h"
#include "vedadopaging_p.h"

#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

VedadoPrinterOutput::VedadoPrinterOutput(QObject *parent)
    : VedadoPrinterOutput(VedadoPrinter::HighResolution, -1, parent)
{}

VedadoPrinterOutput::VedadoPrinterOutput(VedadoPrinter::PrinterMode mode, int resolution, QObject *parent)
    : VedadoOutput(parent), m_printer(VedadoPrinterOutput::createPrinter(mode, resolution))
{
    VedadoOutput::setOutput(Printer);
}

VedadoPrinterOutput::VedadoPrinterOutput(const QPrinterInfo &info, VedadoPrinter::PrinterMode mode, int resolution,
                                         QObject *parent)
    : VedadoOutput(parent), m_printer(VedadoPrinterOutput::createPrinter(info, mode, resolution))
{
    VedadoOutput::setOutput(Printer);
}

VedadoPrinterOutput::~VedadoPrinterOutput()
{
    VedadoOutput::deletePainter();
    restoreFile();
}

QPrinter *VedadoPrinterOutput::createPrinter(VedadoPrinter::PrinterMode mode, int resolution)
{
    return withResolution(new QPrinter(VedadoPrinter::toQtPrinterMode(mode)), resolution);
}

QPrinter *VedadoPrinterOutput::createPrinter(const QPrinterInfo &info, VedadoPrinter::PrinterMode mode, int resolution)
{
    return withResolution(new QPrinter(info, VedadoPrinter::toQtPrinterMode(mode)), resolution);
}

QPrinter *VedadoPrinterOutput::withResolution(QPrinter *printer, int resolution)
{
    if (resolution > 0) {
        scale()->setDpi(resolution);
        printer->setResolution(resolution);
    }
    return printer;
}

void VedadoPrinterOutput::setPrinter(QPrinter *printer)
{
    static_cast<void>(m_printer.release());
    m_printer.reset(printer);
}

QPaintDevice *VedadoPrinterOutput::device() const
{
    return printer();
}

int VedadoPrinterOutput::resolution() const
{
    return m_printer ? m_printer->resolution() : VedadoOutput::resolution();
}

void VedadoPrinterOutput::setResolution(int dpi)
{
    if (m_printer && !VedadoPaging::isActive(*this))
        withResolution(printer(), dpi);
}

void VedadoPrinterOutput::setCopies(int copies)
{
    VedadoOutput::setCopies(copies);
    if (m_printer)
        m_printer->setCopyCount(copies);
}

int VedadoPrinterOutput::copiesToProduce() const
{
    // A print system makes the copies of the job it is sent. The print preview's printer only shows the pages.
    if (outputType() != Printer || !writesPdfFile() || m_printer->supportsMultipleCopies())
        return 1;
    return std::max(1, copies());
}

void VedadoPrinterOutput::initPrinter()
{
    if (!m_printer)
        return;
    VedadoPaging::applyLayout(*m_printer, VedadoPaging::pageLayout(*this));
    if (!VedadoPaging::isActive(*this))
        m_printer->setCopyCount(copies());
    scale()->setDpi(m_printer->resolution());
    rotatePrinter(printer());
    customizePrinter(printer());
}

void VedadoPrinterOutput::customizePrinter(QPrinter *) {}

void VedadoPrinterOutput::rotatePrinter(QPrinter *printer)
{
    if (VedadoPaging::isTurned(*this))
        VedadoPaging::swapOrientation(*printer);
}

bool VedadoPrinterOutput::setup()
{
    initPrinter();
    if (!m_printer || !showPrintDialog())
        return true;
    if (!m_dialogDone)
        return askForPrinter();
    takePrintSystemPageRanges();
    return true;
}

bool VedadoPrinterOutput::askForPrinter()
{
    QGuiApplication::restoreOverrideCursor();
    QPrintDialog dialog(printer(), parentWidget());
    fitDialogToContent(&dialog);
    if (VedadoPaging::execPrintDialog(dialog) != QDialog::Accepted)
        return false;

    m_dialogPages.clear();
    VedadoOutput::setCopies(m_printer->copyCount());
    if (dialog.printRange() == QAbstractPrintDialog::AllPages)
        setPageFromTo(1, LastOfAllPages);
    else if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        setPageFromTo(dialog.fromPage(), dialog.toPage());
    takePrintSystemPageRanges();
    scale()->setDpi(m_printer->resolution());

    // The options describe the page before its rotation.
    const QPageLayout layout = m_printer->pageLayout();
    const bool landscape = (layout.orientation() == QPageLayout::Landscape) != VedadoPaging::isTurned(*this);
    const auto paper = static_cast<QPagedPaintDevice::PageSize>(layout.pageSize().id());
    option()->setPaperSize(VedadoPrinter::toRdxPaperSize(paper),
                           VedadoPrinter::toRdxOrientation(landscape ? QPrinter::Landscape : QPrinter::Portrait));
    m_dialogDone = true;
    return true;
}

/// The dialog's field of pages such as "1,3-5" leaves them to the print system. The run produces those pages itself
/// instead, so that it can tell when there is none. Each report of the job, whose own page ranges have been given by
/// now, keeps the pages.
void VedadoPrinterOutput::takePrintSystemPageRanges()
{
    if (!m_printer)
        return;
    if (const auto pages = VedadoPaging::takePrintSystemPages(*m_printer, std::max(pageRangeTo(), DefaultLastPage))) {
        // An empty list would let every page through.
        m_dialogPages = pages->isEmpty() ? QList<int>{0} : *pages;
    }
    if (!m_dialogPages.isEmpty())
        setPageRangeList(m_dialogPages);
}

void VedadoPrinterOutput::adjustEndlessHeight(double heightMM)
{
    if (m_printer)
        VedadoPaging::fitEndlessPage(*this, *m_printer, heightMM);
}

void VedadoPrinterOutput::begin()
{
    // A job that an earlier report or copy started goes on. A new one waits for a page in the range: Qt sends to the
    // queue whatever a job holds when it ends, even nothing, and cannot call a job off.
    if (painter() && VedadoPaging::beginPass(*this, printer()))
        customizePainter(painter());
}

void VedadoPrinterOutput::firstPageBegins()
{
    if (painter())
        return;
    redirectFile();
    if (VedadoPaging::beginPass(*this, printer()))
        customizePainter(painter());
    else if (writesPdfFile())
        setError(VedadoPaging::writeError(m_targetFile.isEmpty() ? m_printer->outputFileName() : m_targetFile));
}

bool VedadoPrinterOutput::writesPdfFile() const
{
    return m_printer && m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty();
}

void VedadoPrinterOutput::newPage()
{
    if ((!m_printer || !m_printer->newPage()) && !hasError())
        setError(tr("Device painter cannot create new page"));
}

void VedadoPrinterOutput::end()
{
    VedadoPaging::checkEndlessPage(*this);
    if (flagLastCopy() && VedadoPaging::isLastReport(*this))
        finishJob();
}

void VedadoPrinterOutput::cleanup()
{
    // A run that failed has not come to its last copy.
    if (painter() && VedadoPaging::isLastReport(*this))
        finishJob();
}

void VedadoPrinterOutput::finishJob()
{
    deletePainter();
    if (batchMode())
        m_dialogDone = true;
}

void VedadoPrinterOutput::deletePainter()
{
    // While Qt previews a printer, another engine takes the pages and no file is written.
    const bool writesFile = VedadoPaging::isActive(*this) && m_printer
                            && m_printer->paintEngine()->type() == QPaintEngine::Pdf
                            && !m_printer->outputFileName().isEmpty();
    const bool ends = painter();
    VedadoOutput::deletePainter();
    if (writesFile) {
        const QString written = m_printer->outputFileName();
        const QString target = m_targetFile.isEmpty() ? written : m_targetFile;
        if (!VedadoPaging::isWholePdf(written))
            setError(VedadoPaging::writeError(target));
        else if (written != target && !dropsDocument() && !VedadoPaging::replace(written, target))
            setError(VedadoPaging::writeError(target));
    }
    if (ends)
        restoreFile();
}

/// Has the printer write a new file beside the one it is to replace.
void VedadoPrinterOutput::redirectFile()
{
    restoreFile();
    if (!writesPdfFile())
        return;
    const QString target = m_printer->outputFileName();
    // Where no new file can be made, the printer writes the old one, which it reports if it cannot.
    const QString replacement = VedadoPaging::replacementFile(target);
    if (replacement.isEmpty())
        return;
    m_targetFile = target;
    m_printer->setOutputFileName(replacement);
}

/// Gives the printer its file again, and removes the new one if it has not replaced the old.
void VedadoPrinterOutput::restoreFile()
{
    if (m_targetFile.isEmpty() || !m_printer)
        return;
    const QString replacement = m_printer->outputFileName();
    if (QFile::exists(replacement))
        QFile::remove(replacement);
    m_printer->setOutputFileName(std::exchange(m_targetFile, {}));
}
