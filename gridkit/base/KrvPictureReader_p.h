#pragma once

#include <QIODevice>
#include <QImage>

#include <optional>

class QFile;
class QImageReader;

namespace Korvan {

/// The most pixels that a picture from a cell, a file or a style is decoded to: a photograph of 100 megapixels or a
/// page of A4 scanned at 1200 dpi fits. A file of a few hundred bytes can claim far more, and a decoder takes all the
/// memory it claims before it reads a row.
constexpr qint64 KrvMostDecodedPixels = qint64(1) << 28;

/// The most bytes of a picture's file that are read whole: a drawing to check it, and a picture that a text names.
constexpr qint64 KrvMostPictureFileBytes = qint64(512) * 1024 * 1024;

/// Opens the file at \a path, and only when it is a regular file or one of the program's resources. A pipe or a device
/// that a value or a layout names, such as /dev/zero, would be waited for or read without end; the test and the
/// opening are one step, and opening never waits.
bool krv_open_regular_file(QFile &file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

/// Opens the file that Qt's image reader reads for a picture named \a path: the file itself or, where that cannot be
/// opened, the first that can of the name with the suffix of each format Qt reads, in Qt's order. The file is opened
/// only when it is a regular file or a resource of at most KrvMostPictureFileBytes, so that the picture is read from
/// what was checked; \a refused tells whether the file found was a pipe or a device.
bool krv_open_picture_file(QFile &file, const QString &path, bool *refused = nullptr);

/// The drawing as Qt's SVG reader is to be given it, or none when it is not to be drawn. Qt's SVG reader reads each
/// picture that the drawing's image elements name, from a file or from the drawing itself, while it loads the
/// drawing, and decodes it whole; it would read a file by its name again, after any check. So each picture that
/// names a file stands in the drawing given back as the bytes read from the file that was checked, and one that
/// names no file is left out, as Qt leaves it out; so does a style sheet that Qt would read from a file, as the
/// drawing's own. A drawing is refused when a picture or a style sheet of it names a pipe or a device, when its
/// pictures claim more than KrvMostDecodedPixels together, when it holds drawings nested more than four deep, or when
/// it is compressed, so that its pictures cannot be seen. Relative names are taken in \a folder,
/// or in the current folder as Qt takes them. A drawing that names no file is given back as it stands.
std::optional<QByteArray> krv_checked_drawing(const QByteArray &svg, const QString &folder = {});

/// Whether the SVG drawing is not to be drawn, as krv_checked_drawing() decides.
bool krv_drawing_refused(const QByteArray &svg, const QString &folder = {});

/// Whether the size that a file's header claims is more than KrvMostDecodedPixels.
bool krv_picture_too_large(const QSize &size);
/// The reader's picture, read from its device; a null image, undecoded, when its header claims more than \a room or
/// KrvMostDecodedPixels, or it is a drawing that krv_checked_drawing() refuses. A drawing is decoded as that gives it.
/// A file is read whole first, and not decoded when it gives more than KrvMostPictureFileBytes: Qt's decoders read on
/// as long as a file gives, and some read all that a header claims.
QImage krv_read_picture(QImageReader &reader, qint64 room = KrvMostDecodedPixels);
/// The picture that the bytes of an image file hold, as krv_read_picture() reads it; relative names in a drawing
/// are taken in \a folder.
QImage krv_decode_picture(const QByteArray &bytes, qint64 room = KrvMostDecodedPixels, const QString &folder = {});
/// The picture in the file that krv_open_picture_file() opens for \a path, as krv_read_picture() reads it.
QImage krv_read_picture_file(const QString &path, qint64 room = KrvMostDecodedPixels);

/// The bytes to give Qt for a picture, from the bytes of an image file: the same for a raster picture that claims
/// at most KrvMostDecodedPixels, and a drawing as krv_checked_drawing() gives it; none when refused.
std::optional<QByteArray> krv_checked_picture(const QByteArray &bytes, const QString &folder = {});
/// As krv_checked_picture(), for the file that krv_open_picture_file() opens for \a path, read whole when it holds
/// at most KrvMostPictureFileBytes. None too when no file is found.
std::optional<QByteArray> krv_checked_picture_file(const QString &path);

} // namespace Korvan
