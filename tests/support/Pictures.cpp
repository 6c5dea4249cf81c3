#include "Pictures.h"

#include <QDir>
#include <QPainter>

QImage filled(const QSize &size, const QColor &color, QImage::Format format)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

QImage painted(const QSize &size, const std::function<void(QPainter *)> &paint, qreal pixelRatio)
{
    QImage image = filled(size * pixelRatio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

QRect boundsOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        // A page is mostly long runs of one colour, and each is judged once.
        for (int start = 0, end = 0; start < width; start = end) {
            while (end < width && line[end] == line[start])
                ++end;
            if (matches(line[start]))
                bounds |= QRect(start, y, end - start, 1);
        }
    }
    return bounds;
}

QRect boundsOf(const QImage &image, const QColor &color)
{
    return boundsOf(image, [wanted = color.rgba()](QRgb pixel) { return pixel == wanted; });
}

QRect inkBounds(const QImage &image)
{
    return boundsOf(image, [](QRgb pixel) { return qAlpha(pixel) != 0; });
}

void saveShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("GRID_SHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
