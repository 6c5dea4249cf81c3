#pragma once

#include <QImage>

class QImageReader;

namespace Korvan {

/// The most pixels that a picture from a cell, a file or a style is decoded to: a photograph of 100 megapixels or a
/// page of A4 scanned at 1200 dpi fits. A file of a few hundred bytes can claim far more, and a decoder takes all the
/// memory it claims before it reads a row.
constexpr qint64 KrvMostDecodedPixels = qint64(1) << 28;

/// Whether the size that a file's header claims is more than KrvMostDecodedPixels.
bool krv_picture_too_large(const QSize &size);
/// The reader's picture, or a null image, undecoded, when its header claims too many pixels.
QImage krv_read_picture(QImageReader &reader);
/// The picture that the bytes of an image file hold, as krv_read_picture() reads it.
QImage krv_decode_picture(const QByteArray &bytes);

} // namespace Korvan
