/*
 * Decodes pictures only within bounds on the bytes read and the pixels claimed. The calls that
 * return an image meet in readPicture(), which swaps a file for a buffer of its bytes, sends a
 * drawing through the drawing check and holds other formats to the size in their header. The
 * krv_checked_ functions apply the same bounds but give back bytes for Qt to decode later. The
 * folder of a drawing is passed along separately, because a buffer has no path from which relative
 * names could be resolved.
 */
#include "KrvPictureReader_p.h"

#include "checkeddrawing_p.h"
#include "checkedfile_p.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <fcntl.h>
#include <limits>

namespace Korvan {

static_assert(KrvMostDecodedPixels == FileCheck::MostPixels && KrvMostPictureFileBytes == FileCheck::MostFileBytes,
              "The grid reads outside files within the same bounds as the checks below it.");

namespace {

bool isDrawing(const QByteArray &format)
{
    return FileCheck::isDrawingFormat(format);
}

// The reason for a refusal is dropped here; callers learn only that there is no drawing.
std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder)
{
    FileCheck::DrawingRefusal refusal;
    return FileCheck::checkDrawing(svg, folder, refusal);
}

/// The picture that the reader's drawing shows, read from what krv_checked_drawing() gives for it.
QImage readDrawing(QImageReader &reader, qint64 most, const QString &folder)
{
    QIODevice *device = reader.device();
    // For a sequential device, bytesAvailable() tells only what has arrived so far, so a whole
    // drawing could not be told from a part of one.
    if (!device || device->isSequential() || device->bytesAvailable() > KrvMostPictureFileBytes)
        return {};
    // Peeking leaves the reader's device where it was.
    std::optional<QByteArray> checked = checkedAt(device->peek(device->bytesAvailable()), folder);
    if (!checked)
        return {};
    // The buffer points at the bytes in `checked` without owning them, so `checked` has to outlive
    // both the buffer and the reader on it.
    QBuffer buffer(&*checked);
    buffer.open(QIODevice::ReadOnly);
    QImageReader drawing(&buffer, "svg");
    drawing.setScaledSize(reader.scaledSize());
    drawing.setBackgroundColor(reader.backgroundColor());
    const QSize size = drawing.size();
    if (size.isValid() && qint64(size.width()) * size.height() > most)
        return {};
    return drawing.read();
}

// Declared ahead because readPictureFile() and readPicture() call each other. The recursion ends
// after one round: the second reader's device is a buffer, not a file.
QImage readPicture(QImageReader &reader, qint64 room, const QString &folder);

/// The picture in the reader's file, decoded from the bytes read of it: a decoder reads on as long as the file gives,
/// past the size it had when it was opened, and some read the whole file first.
QImage readPictureFile(QImageReader &reader, QFile &file, qint64 room, const QString &folder)
{
    // Asked while the reader still has the file, whose suffix can help to tell the format; the
    // buffer below has no name.
    const QByteArray format = reader.format();
    // Telling the format, or an earlier use of the file, may have moved the position.
    if (!file.seek(0))
        return {};
    std::optional<QByteArray> bytes = FileCheck::readWhole(file, KrvMostPictureFileBytes);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader fromBytes(&buffer, format);
    // The new reader knows nothing of the caller's settings, so they are carried over by hand; a
    // setting not copied here is lost for files.
    fromBytes.setScaledSize(reader.scaledSize());
    fromBytes.setBackgroundColor(reader.backgroundColor());
    fromBytes.setAutoTransform(reader.autoTransform());
    return readPicture(fromBytes, room, folder);
}

QImage readPicture(QImageReader &reader, qint64 room, const QString &folder)
{
    if (auto *file = qobject_cast<QFile *>(reader.device()))
        return readPictureFile(reader, *file, room, folder);
    // `room` can only tighten the bound: 1,000,000 stays 1,000,000, while anything above 2^28
    // becomes 2^28.
    const qint64 most = std::min(room, KrvMostDecodedPixels);
    if (isDrawing(reader.format()))
        return readDrawing(reader, most, folder);
    const QSize size = reader.size();
    return size.isValid() && qint64(size.width()) * size.height() > most ? QImage() : reader.read();
}

QString folderOf(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFile *>(device);
    return file ? QFileInfo(file->fileName()).path() : QString();
}

} // namespace

bool krv_open_regular_file(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    // ReadWrite holds both bits and gives O_RDWR, so WriteOnly has to be tested together with
    // ReadOnly.
    const int flags =
        mode.testFlag(QIODevice::WriteOnly) ? (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // The largest qint64 stands for no bound on the size; only pictures are bounded when opened.
    return FileCheck::openChecked(file, path, flags, mode, std::numeric_limits<qint64>::max())
           == FileCheck::Opening::Opened;
}

bool krv_open_picture_file(QFile &file, const QString &path, bool *refused)
{
    const FileCheck::Opening opening = FileCheck::openPicture(file, path);
    // Written on success and failure alike. A file that merely cannot be found gives false here
    // too.
    if (refused)
        *refused = opening == FileCheck::Opening::Refused;
    return opening == FileCheck::Opening::Opened;
}

std::optional<QByteArray> krv_checked_drawing(const QByteArray &svg, const QString &folder)
{
    return checkedAt(svg, folder);
}

bool krv_drawing_refused(const QByteArray &svg, const QString &folder)
{
    // Runs the whole check and drops its result; a caller that also needs the drawing saves a
    // second run with krv_checked_drawing().
    return !checkedAt(svg, folder);
}

bool krv_picture_too_large(const QSize &size)
{
    // Multiplied in 64 bits: 65536 x 65536 is 2^32, which an int cannot hold. 20000 x 20000 is
    // 400,000,000 and too large, as 2^28 is 268,435,456. An invalid size counts as not too large.
    return size.isValid() && qint64(size.width()) * size.height() > KrvMostDecodedPixels;
}

QImage krv_read_picture(QImageReader &reader, qint64 room)
{
    // The folder is taken now, while the device is still the file.
    return readPicture(reader, room, folderOf(reader.device()));
}

QImage krv_decode_picture(const QByteArray &bytes, qint64 room, const QString &folder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readPicture(reader, room, folder);
}

QImage krv_read_picture_file(const QString &path, qint64 room)
{
    QFile file;
    if (!krv_open_picture_file(file, path))
        return {};
    // Given the open file and not its name, so that the name is not looked up a second time.
    QImageReader reader(&file);
    return krv_read_picture(reader, room);
}

std::optional<QByteArray> krv_checked_picture(const QByteArray &bytes, const QString &folder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A raster picture is judged by its header alone and its bytes come back unchanged, without
    // being decoded.
    if (!isDrawing(reader.format()))
        return krv_picture_too_large(reader.size()) ? std::nullopt : std::optional<QByteArray>(bytes);
    std::optional<QByteArray> checked = checkedAt(bytes, folder);
    if (!checked)
        return std::nullopt;
    QBuffer drawingBuffer(&*checked);
    drawingBuffer.open(QIODevice::ReadOnly);
    // Measured on the checked bytes, since these are what the caller will hand to Qt.
    if (krv_picture_too_large(QImageReader(&drawingBuffer, "svg").size()))
        return std::nullopt;
    return checked;
}

std::optional<QByteArray> krv_checked_picture_file(const QString &path)
{
    QFile file;
    if (!krv_open_picture_file(file, path))
        return std::nullopt;
    const std::optional<QByteArray> bytes = FileCheck::readWhole(file, KrvMostPictureFileBytes);
    return bytes ? krv_checked_picture(*bytes, QFileInfo(file.fileName()).path()) : std::nullopt;
}

} // namespace Korvan
