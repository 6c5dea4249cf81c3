#include "vedadopicture_p.h"

#include "checkeddrawing_p.h"
#include "checkedfile_p.h"
#include "vedadofile_p.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QObject>

#include <atomic>
#include <optional>

static_assert(MostDecodedPixels == FileCheck::MostPixels && MostTextFileBytes == FileCheck::MostFileBytes,
              "The engine reads outside files within the same bounds as the checks below it.");

namespace {

std::atomic<qint64> heldInAll{0};

/// The size is what the file's header claims, read before anything is decoded.
QPixmap readWithinBound(QImageReader &reader, QString *problem, const HeldPixels *holder, bool beside)
{
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const bool tooLarge = pixels > MostDecodedPixels;
    const bool tooMany = !tooLarge && holder && !holder->fits(pixels, beside);
    if (problem) {
        if (tooLarge)
            *problem =
                QObject::tr("The picture of %1 x %2 pixels is too large to show.").arg(size.width()).arg(size.height());
        else if (tooMany)
            *problem = QObject::tr("The picture of %1 x %2 pixels is too large to show beside the other pictures.")
                           .arg(size.width())
                           .arg(size.height());
        else
            problem->clear();
    }
    return tooLarge || tooMany ? QPixmap() : QPixmap::fromImage(reader.read());
}

/// The text that tells the user why a drawing is not drawn.
QString refusalText(const FileCheck::DrawingRefusal &refusal)
{
    using FileCheck::DrawingRefusal;
    switch (refusal.reason) {
    case DrawingRefusal::None:
        break;
    case DrawingRefusal::NotAFile:
        return QObject::tr("The drawing names %1, which is not a file.").arg(refusal.name);
    case DrawingRefusal::TooLargeToRead:
        return QObject::tr("The drawing names %1, which is too large to read.").arg(refusal.name);
    case DrawingRefusal::NestedTooDeep:
        return QObject::tr("The drawing holds drawings nested too deep.");
    case DrawingRefusal::InflatesTooLarge:
        return QObject::tr("The drawing is compressed and holds more than %1 bytes once inflated.")
            .arg(MostTextFileBytes);
    case DrawingRefusal::TooManyPixels:
        return QObject::tr("The pictures of the drawing claim more than %1 pixels.").arg(MostDecodedPixels);
    case DrawingRefusal::Unreadable:
        return QObject::tr("The drawing cannot be read.");
    }
    return {};
}

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, QString &problem)
{
    FileCheck::DrawingRefusal refusal;
    std::optional<QByteArray> checked = FileCheck::checkDrawing(svg, folder, refusal);
    problem = refusalText(refusal);
    return checked;
}

bool isDrawing(const QByteArray &format)
{
    return FileCheck::isDrawingFormat(format);
}

/// Whether there is a problem, which then goes to `problem`.
bool refusedDrawing(const QString &why, QString *problem)
{
    if (!why.isEmpty() && problem)
        *problem = why;
    return !why.isEmpty();
}

/// The reader's drawing, drawn from what checkedDrawing() gives for it.
QPixmap readDrawing(QImageReader &reader, const QString &folder, QString *problem, const HeldPixels *holder,
                    bool beside)
{
    QIODevice *device = reader.device();
    if (!device || device->isSequential() || device->bytesAvailable() > MostTextFileBytes) {
        refusedDrawing(QObject::tr("The drawing cannot be read."), problem);
        return {};
    }
    QString why;
    std::optional<QByteArray> checked = checkedAt(device->peek(device->bytesAvailable()), folder, why);
    if (!checked) {
        refusedDrawing(why, problem);
        return {};
    }
    QBuffer buffer(&*checked);
    buffer.open(QIODevice::ReadOnly);
    QImageReader drawing(&buffer, "svg");
    drawing.setScaledSize(reader.scaledSize());
    return readWithinBound(drawing, problem, holder, beside);
}

} // namespace

std::optional<QByteArray> checkedDrawing(const QByteArray &svg, const QString &folder, QString *problem)
{
    QString why;
    std::optional<QByteArray> checked = checkedAt(svg, folder, why);
    if (problem)
        *problem = why;
    return checked;
}

QString drawingProblem(const QByteArray &svg, const QString &folder)
{
    QString problem;
    checkedAt(svg, folder, problem);
    return problem;
}

bool HeldPixels::fits(qint64 pixels, bool beside) const
{
    return heldInAll - (beside ? 0 : m_pixels) + pixels <= MostDecodedPixels;
}

void HeldPixels::replace(qint64 pixels)
{
    heldInAll += pixels - m_pixels;
    m_pixels = pixels;
}

void HeldPixels::add(qint64 pixels)
{
    replace(m_pixels + pixels);
}

QPixmap decodedPicture(const QByteArray &bytes, QString *problem, const HeldPixels *holder, bool beside)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (isDrawing(reader.format()))
        return readDrawing(reader, QString(), problem, holder, beside);
    return readWithinBound(reader, problem, holder, beside);
}

QPixmap pictureFromFile(const QString &fileName, QString *problem, const HeldPixels *holder, bool beside)
{
    using FileCheck::Opening;
    // A device or a pipe that a record names would be waited for or read without end, and a file read by its name
    // after a check could be one by then. So the picture is read from the file that was opened: the name itself or,
    // as Qt's reader looks for it, the name with the suffix of a format that Qt reads.
    if (problem)
        problem->clear();
    QFile file;
    const Opening opening = FileCheck::openPicture(file, fileName);
    if (opening == Opening::NotFound)
        return {};
    std::optional<QByteArray> bytes;
    QByteArray format;
    if (opening == Opening::Opened) {
        // The suffix tells the format of some that their bytes do not, and a decoder would read on as long as the
        // file gives, past the size it had when it was opened.
        format = QImageReader(&file).format();
        if (format.isEmpty())
            return {};
        if (file.seek(0))
            bytes = FileCheck::readWhole(file, MostTextFileBytes);
    }
    if (!bytes) {
        if (problem)
            *problem = opening == Opening::Refused ? QObject::tr("The picture %1 is not a file.").arg(fileName)
                                                   : QObject::tr("The picture %1 is too large to read.").arg(fileName);
        return {};
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (isDrawing(reader.format()))
        return readDrawing(reader, QFileInfo(file.fileName()).path(), problem, holder, beside);
    return readWithinBound(reader, problem, holder, beside);
}
