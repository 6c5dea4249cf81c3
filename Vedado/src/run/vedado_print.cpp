// Runs into the outputs that paint pages: printer, PDF, SVG and image.

#include "vedado.h"
#include "vedadoimageoutput.h"
#include "vedadopdfoutput.h"
#include "vedadopdfwriteroutput.h"
#include "vedadosvgoutput.h"

#include <QFileInfo>

namespace {

// Applies the settings that both runReportToPdfWriter() overloads share and returns the same
// pointer as the base type, so that the call can stand inside the argument of runInto().
VedadoOutput *configured(VedadoPdfWriterOutput *output, int rotation, int dpi, Vedado::PdfVersion pdfVersion,
                         const QString &creator)
{
    if (!creator.isEmpty())
        output->setCreator(creator);
    output->setRotationAngle(rotation);
    output->setDpi(dpi);
    output->setPdfVersion(pdfVersion);
    return output;
}

} // namespace

void Vedado::runReportToPrinter(int copies, bool showDialog, QWidget *parent, const QString &printerName)
{
    auto *output = new VedadoPrinterOutput(m_printQuality, printResolution());
    output->setCopies(copies);
    output->setShowPrintDialog(showDialog);
    output->setParentWidget(parent);
    output->setRotationAngle(m_rotationAngle);
    // An empty name leaves the printer as the new output set it up.
    if (!printerName.isEmpty())
        output->printer()->setPrinterName(printerName);
    // Every setting has to be made before this call: runInto() runs the whole report before it
    // returns and, while another run is active, deletes the output at once. The pointer must not
    // be used afterwards.
    runInto(output);
}

void Vedado::runReportToPrinterNoDialog(int copies, const QString &printerName)
{
    runReportToPrinter(copies, false, nullptr, printerName);
}

// Runs before an output is created, so a refusal leaves nothing to free. The message stays for the
// caller, because runReport(), which clears the error, is then not reached.
bool Vedado::checkTargetFile(const QString &fileName, bool overwrite)
{
    if (!overwrite && QFileInfo::exists(fileName)) {
        setError(tr("File %1 already exists").arg(fileName));
        return false;
    }
    // An empty name gets past the first check even with overwrite off, since no file of that name
    // exists, and is refused here before fileIsWritable() sees it.
    if (fileName.isEmpty() || !fileIsWritable(fileName)) {
        setError(tr("File is not writable: %1").arg(fileName));
        return false;
    }
    return true;
}

void Vedado::runReportToPdf(const QString &fileName, bool overwrite, Vedado::PdfVersion pdfVersion,
                            const QString &creator)
{
    if (!checkTargetFile(fileName, overwrite))
        return;

    // Font embedding stays on: without it Qt embeds the fonts all the same, and draws every glyph as an outline too.
    auto *output = new VedadoPdfOutput(m_printQuality, printResolution(), VedadoPrinter::PdfFormat);
    if (!creator.isEmpty())
        output->printer()->setCreator(creator);
    output->setFileName(fileName);
    output->setRotationAngle(m_rotationAngle);
    output->setPdfVersion(pdfVersion);
    runInto(output);
}

void Vedado::runReportToPdfWriter(const QString &fileName, int dpi, bool overwrite, Vedado::PdfVersion pdfVersion,
                                  const QString &creator)
{
    if (checkTargetFile(fileName, overwrite))
        runInto(configured(new VedadoPdfWriterOutput(fileName), m_rotationAngle, dpi, pdfVersion, creator));
}

// The flag without a name has no effect: there is no file name to pass to checkTargetFile().
void Vedado::runReportToPdfWriter(QIODevice *device, int dpi, bool, Vedado::PdfVersion pdfVersion,
                                  const QString &creator)
{
    runInto(configured(new VedadoPdfWriterOutput(device), m_rotationAngle, dpi, pdfVersion, creator));
}

void Vedado::runReportToSVG(const QString &fileName)
{
    auto *output = new VedadoSvgOutput;
    output->setFileName(fileName);
    output->setRotationAngle(m_rotationAngle);
    runInto(output);
}

void Vedado::runReportToImage(const QString &fileName)
{
    // Without a name the output only keeps the pages, and here nobody could fetch them.
    if (fileName.isEmpty()) {
        setError(tr("File is not writable: %1").arg(fileName));
        return;
    }
    auto *output = new VedadoImageOutput;
    output->setFileName(fileName);
    output->setRotationAngle(m_rotationAngle);
    runInto(output);
}
