#pragma once

#include <QPixmap>

/// The most pixels that a raster picture from a definition, a column, a file or a download is decoded to: a
/// photograph of 100 megapixels or a page of A4 scanned at 1200 dpi fits, and takes 1 GiB at 32 bits a pixel. A file
/// of a few hundred bytes can claim far more, and a decoder takes all the memory it claims before it reads a row.
constexpr qint64 MostDecodedPixels = qint64(1) << 28;

/// The picture that the bytes of an image file hold; null when they hold none, or one of more than MostDecodedPixels,
/// which is then not decoded and `problem`, when given, says why.
QPixmap decodedPicture(const QByteArray &bytes, QString *problem = nullptr);
/// As decodedPicture(), for the image file of that name.
QPixmap pictureFromFile(const QString &fileName, QString *problem = nullptr);
