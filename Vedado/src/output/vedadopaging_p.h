#pragma once

#include "vedado.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <optional>

class QIODevice;
class QPrintDialog;
class QPrinter;
class QSaveFile;
class VedadoOutput;

/// What the outputs that paint pages have in common.
namespace VedadoPaging {

/// Whether the output's rotation lays the page on its side.
bool isTurned(VedadoOutput &output);
/// The page of the output's options after the rotation, in millimetres.
QSizeF sheetSizeMM(VedadoOutput &output);
/// The same in the output's pixels.
QSize sheetSize(VedadoOutput &output);

/// A page without margins that lies as \a sizeMM. The paper only gives it its name, if it is of that size.
QPageLayout pageLayout(const QSizeF &sizeMM, VedadoPrinter::PageSize paper, VedadoPrinter::Orientation orientation);
/// The page of the output's options, before the rotation.
QPageLayout pageLayout(const VedadoOutput &output);
/// For a printer that is printing, the layout holds from the next page.
void applyLayout(QPrinter &printer, const QPageLayout &layout);
void swapOrientation(QPagedPaintDevice &device);
/// Gives the device and the output's options the height of an endless report.
void fitEndlessPage(VedadoOutput &output, QPagedPaintDevice &device, double heightMM);
/// Leaves an error when an endless report has run off a page that was not fitted to it.
void checkEndlessPage(VedadoOutput &output);

/// Runs the print dialog on its printer. Qt's dialog puts a paper of the printer's own list in place of one that the
/// list lacks, such as a custom size, also when the user has not opened the printer's properties, where the paper is
/// chosen: unless the user has accepted them, the printer keeps the paper it had.
int execPrintDialog(QPrintDialog &dialog);
/// The pages that the print dialog's field of pages names, up to \a lastPage and with the dialog's choice of odd or
/// even pages. The dialog leaves them to the print system, which counts the pages of the job instead of the report's
/// and prints a blank sheet where none of them is in the job, so they are taken off the printer's job here. None when
/// the dialog has named no pages.
std::optional<QList<int>> takePrintSystemPages(QPrinter &printer, int lastPage);

bool isActive(const VedadoOutput &output);
/// Begins the one painter of a run, or with that painter the sheet of a further report or copy.
/// True when the painter's transform has been set anew.
bool beginPass(VedadoOutput &output, QPaintDevice *device);
/// Whether no further report of a batch follows.
bool isLastReport(const VedadoOutput &output);

std::optional<QPagedPaintDevice::PdfVersion> toQtPdfVersion(Vedado::PdfVersion version);
/// Whether a PDF file that Qt has written by name, which reports no write errors, is whole.
bool isWholePdf(const QString &fileName);

/// "out/sales.png" gives "out/sales_p2.<suffix>" for page 2.
QString pageFileName(const QString &pattern, int page, const QString &suffix);
/// An image on which a point is as large as on paper of that resolution.
QImage imageWithResolution(const QSize &size, QImage::Format format, double dpi);

/// Use it in place of QSaveFile::commit(), which overlooks a failure to write the last buffer.
bool commit(QSaveFile &file);
/// Writes all of \a data. A write that the disk takes only in part leaves no reason, so the rest is tried once more:
/// then the device's error string says why it failed.
bool writeWhole(QIODevice &device, const QByteArray &data);
QString writeError(const QString &fileName, const QString &reason = {});

/// For a writer that takes only a file name: a new file beside \a target, which replace() puts in its place, so that
/// a document that is not finished never stands in for the old one. Empty when no file can be made there, and for a
/// target that is no regular file. A link stays, and the file it leads to is replaced.
QString replacementFile(const QString &target);
/// Puts the replacement in the place of the target in one step.
bool replace(const QString &replacement, const QString &target);

} // namespace VedadoPaging
