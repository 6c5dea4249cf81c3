/*
 * Feeds Qt's print preview by running the report again whenever a preview dialog or widget asks
 * for pages. The paintRequested signal leads to printPreview(), which takes the page range and
 * copies from the printer, tells showing from printing and starts the run. The overrides setup(),
 * firstPageBegins() and end() then act on the state that printPreview() left for them. A request
 * that comes before setReport() is ignored.
 */
#include "vedadoqtpreviewoutput.h"

#include "vedadopaging_p.h"

#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

constexpr char geometryKey[] = "geometry/qtpreviewwindow";

} // namespace

VedadoQtPreviewOutput::VedadoQtPreviewOutput(QObject *parent) : VedadoPrinterOutput(parent)
{
    VedadoOutput::setOutput(QtPreview);
}

VedadoQtPreviewOutput::VedadoQtPreviewOutput(bool withDialog, VedadoPrinter::PrinterMode mode, int resolution,
                                             QObject *parent)
    : VedadoPrinterOutput(mode, resolution, parent), m_ownsWidgets(true)
{
    VedadoOutput::setOutput(QtPreview);
    if (withDialog)
        createDialog();
}

VedadoQtPreviewOutput::~VedadoQtPreviewOutput()
{
    if (!m_ownsWidgets)
        return;
    // The geometry has to be read before the dialog is deleted. Both members are QPointers, so a
    // widget that is gone already reads as null here and its delete does nothing.
    if (m_dialog)
        QSettings().setValue(geometryKey, m_dialog->saveGeometry());
    delete m_dialog;
    delete m_previewWidget;
}

void VedadoQtPreviewOutput::createDialog()
{
    m_dialog = new QPrintPreviewDialog(printer());
    for (QToolBar *toolBar : m_dialog->findChildren<QToolBar *>()) {
        auto *button = new QToolButton(toolBar);
        button->setText(tr("Close"));
        toolBar->addWidget(button);
        connect(button, &QToolButton::clicked, m_dialog, &QDialog::reject);
    }
    // On the first start no geometry is stored; restoreGeometry() then refuses the empty bytes and
    // the dialog keeps its default size.
    m_dialog->restoreGeometry(QSettings().value(geometryKey).toByteArray());
    connect(m_dialog, &QPrintPreviewDialog::paintRequested, this, &VedadoQtPreviewOutput::printPreview);
}

QPrintPreviewDialog *VedadoQtPreviewOutput::dialog() const
{
    return m_dialog;
}

void VedadoQtPreviewOutput::setPreviewWidget(QPrintPreviewWidget *widget)
{
    m_previewWidget = widget;
    // Setting the same widget twice must not connect it twice, or each request would run the
    // report two times.
    if (widget)
        connect(widget, &QPrintPreviewWidget::paintRequested, this, &VedadoQtPreviewOutput::printPreview,
                Qt::UniqueConnection);
}

void VedadoQtPreviewOutput::setReport(Vedado *report)
{
    m_report = report;
}

bool VedadoQtPreviewOutput::setup()
{
    initPrinter();
    // The run has given the output its page ranges by now.
    if (m_printing)
        takePrintSystemPageRanges();
    // Comes after initPrinter(), so that the count which printPreview() read from the printer is
    // the one that holds. It is left alone while painting is active.
    if (printer() && !VedadoPaging::isActive(*this))
        printer()->setCopyCount(m_requestedCopies);
    return true;
}

void VedadoQtPreviewOutput::printPreview(QPrinter *printer)
{
    if (!m_report || !m_report->output())
        return;
    m_requestedCopies = printer->copyCount();
    // Qt reports 0 for both ends when no range was chosen, which stands for the whole report here.
    // A range of 2 to 4 is passed on as it is.
    if (printer->fromPage() <= 0 && printer->toPage() <= 0)
        m_report->output()->setPageRange(1, LastOfAllPages);
    else
        m_report->output()->setPageRange(printer->fromPage(), printer->toPage());

    // The preview paints on an engine of its own. To print, Qt hands over the printer with its engine again.
    const QPaintEngine *engine = printer->paintEngine();
    m_printing = engine && engine->type() != QPaintEngine::Picture && m_report->output() == this;
    // end() looks at this to learn whether any page of the coming run was begun.
    m_jobBegun = false;
    forgetDialogPages();
    const QString formerError = lastError();
    m_report->runReport();
    // The run has taken the error over. The preview that may follow has none of its own.
    if (std::exchange(m_printing, false))
        setError(formerError);
}

void VedadoQtPreviewOutput::firstPageBegins()
{
    m_jobBegun = true;
    VedadoPrinterOutput::firstPageBegins();
}

void VedadoQtPreviewOutput::end()
{
    // The base ends first, so that an error it sets is kept by the check below. That check waits
    // for the last copy of the last report, since a later report may still bring pages.
    VedadoPrinterOutput::end();
    // A preview without pages shows nothing, which alone does not say why.
    if (!m_jobBegun && !painter() && flagLastCopy() && VedadoPaging::isLastReport(*this) && !runFailed() && !hasError())
        setError(noPageInRangeError());
}
