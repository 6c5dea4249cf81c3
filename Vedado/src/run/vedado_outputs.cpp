/*
 * Turns an output type code into a new output object for callers that choose the format at run
 * time. The result is not made current; that takes setOutput(). Report settings such as the print
 * quality and rotation angle are not applied here, unlike in the preview runs.
 */
#include "vedado.h"
#include "vedadoexcelhtmloutput.h"
#include "vedadohtmloutput.h"
#include "vedadoimageoutput.h"
#include "vedadopdfoutput.h"
#include "vedadopdfwriteroutput.h"
#include "vedadopreviewoutput.h"
#include "vedadoqtpreviewoutput.h"
#include "vedadosvgoutput.h"
#include "vedadotextoutput.h"

VedadoOutput *Vedado::createOutput(int type, QObject *parent)
{
    constexpr auto mode = VedadoPrinter::HighResolution;
    constexpr int ownResolution = -1;

    switch (type) {
    case VedadoOutput::Preview:
        return new VedadoPreviewOutput(parent);
    case VedadoOutput::QtPreview: {
        auto *output = new VedadoQtPreviewOutput(true, mode, ownResolution, parent);
        // This output also needs to know its report, which runReportToQtPreview() sets in the same
        // way.
        output->setReport(this);
        return output;
    }
    case VedadoOutput::Printer:
        return new VedadoPrinterOutput(mode, ownResolution, parent);
    case VedadoOutput::Pdf:
        return new VedadoPdfOutput(mode, ownResolution, VedadoPrinter::PdfFormat, parent);
    case VedadoOutput::Svg:
        return new VedadoSvgOutput(parent);
    case VedadoOutput::Image:
        return new VedadoImageOutput(parent);
    case VedadoOutput::Text:
        return new VedadoTextOutput(parent);
    case VedadoOutput::Html:
        return new VedadoHtmlOutput(parent);
    case VedadoOutput::ExcelHtml:
        return new VedadoExcelHtmlOutput(parent);
    case VedadoOutput::PdfWriter:
        return new VedadoPdfWriterOutput(QStringLiteral("result.pdf"));
    // Codes without a case end here, so callers must check for null before using the result.
    default:
        return nullptr;
    }
}
