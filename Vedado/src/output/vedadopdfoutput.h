#pragma once

#include "vedado.h"
#include "vedadoprinteroutput.h"

/// The printer output with its printer writing a PDF file.
class VedadoPdfOutput : public VedadoPrinterOutput
{
    Q_OBJECT
public:
    VedadoPdfOutput(VedadoPrinter::PrinterMode mode, int resolution, VedadoPrinter::OutputFormat format,
                    QObject *parent = nullptr);

    void setPdfVersion(Vedado::PdfVersion version) { m_pdfVersion = version; }
    /// Also gives the printer the output format. Until then it has its native one.
    void setFileName(const QString &fileName) override;
    void initPrinter() override;

private:
    VedadoPrinter::OutputFormat m_format;
    Vedado::PdfVersion m_pdfVersion = Vedado::PdfVersion_1_4;
};
