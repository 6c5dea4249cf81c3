#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QtEndian>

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

namespace {

quint32 pngChecksum(const QByteArray &bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

} // namespace

QByteArray pngClaiming(const QSize &size)
{
    QBuffer buffer;
    filled({4, 2}, Qt::red, QImage::Format_RGB32).save(&buffer, "PNG");
    QByteArray bytes = buffer.data();
    // The header chunk's type follows the signature and the chunk's length; its data, then its checksum, follow it.
    constexpr int Header = 12;
    constexpr int HeaderData = 13;
    qToBigEndian(quint32(size.width()), bytes.data() + Header + 4);
    qToBigEndian(quint32(size.height()), bytes.data() + Header + 8);
    qToBigEndian(pngChecksum(bytes.mid(Header, 4 + HeaderData)), bytes.data() + Header + 4 + HeaderData);
    return bytes;
}
