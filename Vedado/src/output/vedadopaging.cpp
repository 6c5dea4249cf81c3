/*
 * Serves the outputs that paint pages: it works out sheet sizes and page layouts, starts passes,
 * reads the print system's choice of pages and puts a finished file in the place of an old one.
 * The functions act on the output, printer or file that they are given and keep no state of their
 * own. A file goes through replacementFile(), the caller's writing and replace(), in that order.
 * For an endless report fitEndlessPage() gives the page the length that it is told, and
 * checkEndlessPage() reports content that outgrew the page.
 */
#include "vedadopaging_p.h"

#include "vedadooutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

/// The file that a link leads to, as QSaveFile writes it: the link stays.
QString finalFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isSymLink() ? file.symLinkTarget() : path;
}

/// The options, name and value by turns, that Qt hands to the print system with a job.
constexpr auto printSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

/// The value of a job option, which is taken off the list.
QString takeOption(QStringList &options, QLatin1String name)
{
    for (int index = 0; index + 1 < options.size(); index += 2) {
        if (options.at(index) == name) {
            const QString value = options.at(index + 1);
            options.erase(options.begin() + index, options.begin() + index + 2);
            return value;
        }
    }
    return {};
}

/// The paper table is in whole millimetres.
constexpr double paperToleranceMM = 1;

bool isAbout(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) < paperToleranceMM && std::abs(a.height() - b.height()) < paperToleranceMM;
}

} // namespace

bool VedadoPaging::isTurned(VedadoOutput &output)
{
    // Only quarter turns swap the sides of the sheet; 180 degrees keeps them.
    const int angle = output.rotationAngle();
    return output.hasValidRotationAngle() && (angle == 90 || angle == 270 || angle == -90);
}

QSizeF VedadoPaging::sheetSizeMM(VedadoOutput &output)
{
    const QSizeF size = output.option()->pageSizeMM();
    return isTurned(output) ? size.transposed() : size;
}

QSize VedadoPaging::sheetSize(VedadoOutput &output)
{
    return output.scale()->mmToSize(sheetSizeMM(output)).toSize();
}

QPageLayout VedadoPaging::pageLayout(const QSizeF &sizeMM, VedadoPrinter::PageSize paper,
                                     VedadoPrinter::Orientation orientation)
{
    // Qt wants the paper upright and the orientation apart: a landscape page of 297 x 210 mm
    // becomes paper of 210 x 297 mm with the orientation Landscape.
    const bool landscape = orientation != VedadoPrinter::Portrait;
    const QSizeF upright = landscape ? sizeMM.transposed() : sizeMM;

    // The B papers of reports are larger than Qt's of the same id.
    QPageSize pageSize = VedadoPrinter::pageSize(paper);
    if (!pageSize.isValid() || !isAbout(pageSize.size(QPageSize::Millimeter), upright))
        pageSize = QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);

    QPageLayout layout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QPageLayout VedadoPaging::pageLayout(const VedadoOutput &output)
{
    const VedadoPageOption *option = output.option();
    return pageLayout(option->pageSizeMM(), option->paperSize(), option->pageOrientation());
}

void VedadoPaging::applyLayout(QPrinter &printer, const QPageLayout &layout)
{
    // One by one: a real printer refuses a whole layout for any one part that it does not support.
    printer.setPageOrientation(layout.orientation());
    printer.setPageSize(layout.pageSize());
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

void VedadoPaging::swapOrientation(QPagedPaintDevice &device)
{
    const bool portrait = device.pageLayout().orientation() == QPageLayout::Portrait;
    device.setPageOrientation(portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void VedadoPaging::fitEndlessPage(VedadoOutput &output, QPagedPaintDevice &device, double heightMM)
{
    if (heightMM <= 0)
        return;
    output.option()->setPageHeightMM(heightMM);

    const QPageLayout layout = device.pageLayout();
    QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    // The paper's size is upright even in landscape. Without a turn, portrait therefore stretches
    // the height and landscape the width; a quarter turn swaps the two.
    const bool runsAlongWidth = (layout.orientation() == QPageLayout::Landscape) != isTurned(output);
    (runsAlongWidth ? size.rwidth() : size.rheight()) = heightMM;
    // An exact match keeps a length near that of a standard paper from being rounded to it.
    device.setPageSize(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
}

void VedadoPaging::checkEndlessPage(VedadoOutput &output)
{
    const VedadoPageOption *option = output.option();
    if (option->isEndless() && !option->isDoublePassMode() && output.finalPosMM().y() > option->pageHeightMM()
        && !output.hasError())
        output.setError(VedadoOutput::tr("The endless report is longer than its page. Run it in double-pass mode."));
}

int VedadoPaging::execPrintDialog(QPrintDialog &dialog)
{
    QPrinter &printer = *dialog.printer();
    // Taken before the dialog, which may change it. After an accepted dialog it is put back,
    // unless an inner dialog was accepted too, whose choice then counts. After a cancel the
    // printer is left alone.
    const QPageLayout layout = printer.pageLayout();
    const int result = dialog.exec();
    const QList<QDialog *> inner = dialog.findChildren<QDialog *>();
    const bool propertiesAccepted = std::any_of(
        inner.begin(), inner.end(), [](const QDialog *page) { return page->result() == QDialog::Accepted; });
    if (result == QDialog::Accepted && !propertiesAccepted)
        applyLayout(printer, layout);
    return result;
}

std::optional<QList<int>> VedadoPaging::takePrintSystemPages(QPrinter &printer, int lastPage)
{
    QPrintEngine *engine = printer.printEngine();
    QStringList options = engine ? engine->property(printSystemOptions).toStringList() : QStringList();
    const QString ranges = takeOption(options, QLatin1String("page-ranges")).simplified().remove(QLatin1Char(' '));
    // Without ranges the options are not written back, so a page-set on its own remains with the
    // job.
    if (ranges.isEmpty())
        return std::nullopt;
    const QString pageSet = takeOption(options, QLatin1String("page-set"));
    engine->setProperty(printSystemOptions, options);

    const bool odd = pageSet == QLatin1String("odd");
    const bool even = pageSet == QLatin1String("even");
    QList<int> pages;
    // As VedadoOutput::setPageRanges() reads them.
    for (const QStringRef &part : ranges.splitRef(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QVector<QStringRef> ends = part.split(QLatin1Char('-'));
        const int first = ends.at(0).toInt();
        const int last = ends.size() > 1 ? ends.at(1).toInt() : first;
        // The first page of a range is looked at even past lastPage, while the others stop there:
        // with 5 pages, "3-900" gives 3, 4, 5 and "9-900" gives 9. With the odd set, "1-4,7" of 10
        // pages gives 1, 3, 7.
        for (int page = first; page <= last && (page == first || page <= lastPage); ++page) {
            if (!(odd && page % 2 == 0) && !(even && page % 2 != 0))
                pages.append(page);
        }
    }
    return pages;
}

bool VedadoPaging::isActive(const VedadoOutput &output)
{
    return output.painter() && output.painter()->isActive();
}

bool VedadoPaging::beginPass(VedadoOutput &output, QPaintDevice *device)
{
    // The first report starts a painter on the device; later ones of a batch find it there and go
    // on with a new page. That page may fail and leave the painter inactive, which is why it is
    // checked afterwards.
    if (!output.painter()) {
        output.setPainter(new QPainter);
        if (!output.beginPainter(device))
            return false;
        output.painter()->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    } else {
        if (output.flagPrintStarted())
            output.newPage();
        // The next report may have another paper, and the rotation depends on it.
        if (!isActive(output) || !output.hasValidRotationAngle())
            return false;
    }
    output.rotatePainter(output.painter());
    return true;
}

bool VedadoPaging::isLastReport(const VedadoOutput &output)
{
    return !output.batchMode() || output.flagLast();
}

std::optional<QPagedPaintDevice::PdfVersion> VedadoPaging::toQtPdfVersion(Vedado::PdfVersion version)
{
    switch (version) {
    case Vedado::PdfVersion_1_4:
        return QPagedPaintDevice::PdfVersion_1_4;
    case Vedado::PdfVersion_A1b:
        return QPagedPaintDevice::PdfVersion_A1b;
    case Vedado::PdfVersion_1_6:
        return QPagedPaintDevice::PdfVersion_1_6;
    }
    return std::nullopt;
}

bool VedadoPaging::isWholePdf(const QString &fileName)
{
    // What went into a pipe, or into a file that may only be written, cannot be read back.
    QFile file(fileName);
    // Where nothing can be read back, it has to be enough that the file exists; a missing one
    // gives false.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return file.exists();

    // The last lines give the position of the cross-reference table, which holds only if no byte before it was lost.
    constexpr qint64 tailLength = 64;
    static const QRegularExpression trailer(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
    file.seek(qMax<qint64>(0, file.size() - tailLength));
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(file.readAll()));
    // A file that ends with startxref and 1234 must have the word xref at byte 1234. If bytes
    // before it were lost, the table has moved up and something else stands there.
    return match.hasMatch() && file.seek(match.captured(1).toLongLong()) && file.read(4) == "xref";
}

QString VedadoPaging::pageFileName(const QString &pattern, int page, const QString &suffix)
{
    // From "out/sales.png", page 2 and "png" comes "out/sales_p2.png". The three strings go into
    // one arg() call, so a "%1" in a file name is not replaced in turn.
    const QFileInfo file(pattern);
    return QStringLiteral("%1_p%2.%3").arg(file.path() + '/' + file.baseName(), QString::number(page), suffix);
}

QImage VedadoPaging::imageWithResolution(const QSize &size, QImage::Format format, double dpi)
{
    // 1000 mm are one metre, so their pixels are the dots per metre. The new image is
    // uninitialised; a caller that paints on it has to fill it first.
    const int dotsPerMeter = VedadoScale(dpi).mmToPixel(1000);
    QImage image(size, format);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

bool VedadoPaging::commit(QSaveFile &file)
{
    // Flushing first brings a failed write to light while the old file can still be kept; commit()
    // is then not reached.
    return file.flush() && file.commit();
}

bool VedadoPaging::writeWhole(QIODevice &device, const QByteArray &data)
{
    for (qint64 written = 0; written < data.size();) {
        const qint64 taken = device.write(data.constData() + written, data.size() - written);
        // A device may take less than it is offered, say 6 of 10 bytes, and the rest is offered
        // again. None taken counts as a failure, or the loop might not end.
        if (taken <= 0)
            return false;
        written += taken;
    }
    return true;
}

QString VedadoPaging::writeError(const QString &fileName, const QString &reason)
{
    return reason.isEmpty() ? VedadoOutput::tr("Cannot write file %1").arg(fileName)
                            : VedadoOutput::tr("Cannot write file %1: %2").arg(fileName, reason);
}

QString VedadoPaging::replacementFile(const QString &target)
{
    // A pipe or a device takes the document as it comes.
    const QFileInfo old(target);
    if (old.exists() && !old.isFile())
        return {};
    // The file lies beside the target because rename() works only within one file system. It
    // outlives this object, so the caller has to hand it to replace() or delete it.
    QTemporaryFile file(finalFile(target) + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    // The new file keeps the old one's permissions; a file of its own may be read by all, like one that is created.
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup | QFile::ReadOther);
    return file.fileName();
}

bool VedadoPaging::replace(const QString &replacement, const QString &target)
{
    // Unlike QFile::rename(), rename(2) replaces the target without a moment in which there is none.
    return std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(finalFile(target)).constData())
           == 0;
}
