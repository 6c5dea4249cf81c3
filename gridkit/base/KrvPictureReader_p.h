#pragma once

#include <QIODevice>
#include <QImage>

class QFile;
class QImageReader;

namespace Korvan {

/// The most pixels that a picture from a cell, a file or a style is decoded to: a photograph of 100 megapixels or a
/// page of A4 scanned at 1200 dpi fits. A file of a few hundred bytes can claim far more, and a decoder takes all the
/// memory it claims before it reads a row.
constexpr qint64 KrvMostDecodedPixels = qint64(1) << 28;

/// Opens the file at \a path, and only when it is a regular file or one of the program's resources. A pipe or a device
/// that a value or a layout names, such as /dev/zero, would be waited for or read without end; the test and the
/// opening are one step, and opening never waits.
bool krv_open_regular_file(QFile &file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

/// Whether the picture in the file at \a path is not to be read: the file is there but is no regular file, or it is
/// an SVG drawing that krv_drawing_refused() refuses. A file that is not there is not refused; Qt finds nothing.
bool krv_picture_file_refused(const QString &path);

/// Whether the SVG drawing is not to be drawn. Qt's SVG reader reads each picture that the drawing's image elements
/// name, from a file or from the drawing itself, while it loads the drawing, and decodes it whole: so a drawing is
/// refused when a picture of it names a pipe or a device, when its pictures claim more than KrvMostDecodedPixels
/// together, when it holds drawings nested more than four deep, or when it is compressed, so that its pictures cannot
/// be seen. Relative names are taken in \a folder, or in the current folder as Qt takes them.
bool krv_drawing_refused(const QByteArray &svg, const QString &folder = {});

/// Whether the size that a file's header claims is more than KrvMostDecodedPixels.
bool krv_picture_too_large(const QSize &size);
/// The reader's picture, or a null image, undecoded, when its header claims too many pixels or it is a drawing that
/// krv_drawing_refused() refuses.
QImage krv_read_picture(QImageReader &reader);
/// The picture that the bytes of an image file hold, as krv_read_picture() reads it.
QImage krv_decode_picture(const QByteArray &bytes);

} // namespace Korvan
