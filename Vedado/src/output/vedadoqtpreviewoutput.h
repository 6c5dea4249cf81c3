#pragma once

#include "vedadoprinteroutput.h"

class QPrintPreviewDialog;
class QPrintPreviewWidget;
class Vedado;

/// A printer output shown in Qt's print preview. Whenever Qt asks for the pages it runs the report again, so it must
/// be that report's current output.
class VedadoQtPreviewOutput : public VedadoPrinterOutput
{
    Q_OBJECT
public:
    /// Has no dialog, and leaves the preview widget to the caller.
    explicit VedadoQtPreviewOutput(QObject *parent = nullptr);
    /// Owns its dialog and its preview widget.
    VedadoQtPreviewOutput(bool withDialog, VedadoPrinter::PrinterMode mode, int resolution, QObject *parent = nullptr);
    ~VedadoQtPreviewOutput() override;

    QPrintPreviewDialog *dialog() const;
    /// The widget must have been made on printer().
    void setPreviewWidget(QPrintPreviewWidget *widget);
    void setReport(Vedado *report);

    /// Never shows the print dialog.
    bool setup() override;
    void firstPageBegins() override;
    /// When the preview prints, a range without pages is an error, as for a printer.
    void end() override;

private slots:
    void printPreview(QPrinter *printer);

private:
    void createDialog();

    QPointer<QPrintPreviewDialog> m_dialog;
    QPointer<QPrintPreviewWidget> m_previewWidget;
    QPointer<Vedado> m_report;
    int m_requestedCopies = 1;
    bool m_ownsWidgets = false;
    bool m_printing = false; ///< The run prints the pages, rather than show them.
    bool m_jobBegun = false;
};
