#pragma once

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;

QImage filled(const QSize &size, const QColor &color, QImage::Format format = QImage::Format_ARGB32);

/// What `paint` leaves on a transparent image.
QImage painted(const QSize &size, const std::function<void(QPainter *)> &paint, qreal pixelRatio = 1);

/// The smallest rectangle around the pixels that match. Null when none does.
QRect boundsOf(const QImage &image, const std::function<bool(QRgb)> &matches);
QRect boundsOf(const QImage &image, const QColor &color);
/// The same for the pixels that are not transparent.
QRect inkBounds(const QImage &image);

/// The image as a PNG file.
QByteArray pngOf(const QImage &image);

/// A PNG file of black pixels of one bit each, which is small: 20,000 x 20,000 of them take 50 KB.
QByteArray pngOfZeros(const QSize &size);

/// Keeps a picture for looking at, as NAME.png in the folder that GRID_SHOTS names, when it names one.
void saveShot(const QImage &image, const QString &name);
