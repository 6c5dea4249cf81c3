#include "vedadopdfoutput.h"

#include "vedadopaging_p.h"

VedadoPdfOutput::VedadoPdfOutput(VedadoPrinter::PrinterMode mode, int resolution, VedadoPrinter::OutputFormat format,
                                 QObject *parent)
    : VedadoPrinterOutput(mode, resolution, parent), m_format(format)
{
    VedadoOutput::setOutput(Pdf);
    printer()->setColorMode(QPrinter::Color);
}

void VedadoPdfOutput::setFileName(const QString &fileName)
{
    VedadoPrinterOutput::setFileName(fileName);
    if (!printer())
        return;
    printer()->setOutputFileName(fileName);
    printer()->setOutputFormat(VedadoPrinter::toQtOutputFormat(m_format));
}

void VedadoPdfOutput::initPrinter()
{
    // Another version replaces the printer's engine: that must come before the page is set up, and never in a job.
    const auto version = VedadoPaging::toQtPdfVersion(m_pdfVersion);
    if (version && printer() && !VedadoPaging::isActive(*this))
        printer()->setPdfVersion(*version);
    VedadoPrinterOutput::initPrinter();
}
