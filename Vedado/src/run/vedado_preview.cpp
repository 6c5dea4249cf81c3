// Runs that end on the screen.

#include "vedado.h"
#include "vedadopreviewoutput.h"
#include "vedadopreviewwindow.h"
#include "vedadoqtpreviewoutput.h"

#include <QPrintPreviewDialog>

void Vedado::runReportToPreview()
{
    auto *output = new VedadoPreviewOutput;
    // Without this mark, setOutput() and reset() leave the output alone, so it outlives the run
    // for execPreview() or the caller.
    output->setAutoDelete(false);
    output->setRotationAngle(m_rotationAngle);
    setOutput(output, true);
    runReport();
}

void Vedado::runReportToQtPreview()
{
    auto *output = new VedadoQtPreviewOutput(true, m_printQuality, printResolution());
    output->setReport(this);
    output->setRotationAngle(m_rotationAngle);
    setOutput(output, true);
    // Sent once the output is current, so a directly connected slot can reach it through output()
    // before exec() blocks.
    emit showQtPreviewDialog();
    output->dialog()->exec();
    setOutput(nullptr, true);
}

VedadoPreviewWindow *Vedado::createPreviewWindow(QWidget *parent)
{
    auto *window = new VedadoPreviewWindow(parent, true);
    window->setReport(this);
    window->setWindowModality(Qt::ApplicationModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

VedadoPreviewWindow *Vedado::execPreview(VedadoOutput *output, QWidget *parent, bool maximized)
{
    // The window deletes itself on closing, so it is held by a guarded pointer.
    const QPointer<VedadoPreviewWindow> window = createPreviewWindow(parent);
    // The cast yields null for any other kind of output.
    window->setOutput(qobject_cast<VedadoPreviewOutput *>(output));
    if (maximized)
        window->showMaximized();
    window->exec(false);
    return window;
}

VedadoPreviewWindow *Vedado::runAndShowPreview(QWidget *parent, bool maximized)
{
    runReportToPreview();
    if (!hasError())
        return execPreview(m_output, parent, maximized);
    // The output is not marked auto-delete, so setOutput() would not free it.
    delete m_output;
    return nullptr;
}

void Vedado::runReportToShowPreview(QWidget *parent, bool maximized)
{
    // Frees the closed window at once; deleting null after an error is harmless.
    delete runAndShowPreview(parent, maximized);
}

bool Vedado::runReportToShowPreviewDonePrint()
{
    // Keeps the window alive until donePrint() has been read. An error gives false.
    const std::unique_ptr<VedadoPreviewWindow> window(runAndShowPreview(nullptr, false));
    return window && window->donePrint();
}
