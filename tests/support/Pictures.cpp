/*
 * Makes test images, finds where their pixels match, and encodes them as PNG. The searches by
 * colour and for ink pass a predicate to the general boundsOf(), which does the scanning.
 * pngOfZeros() instead writes the PNG's chunks itself, so a huge picture needs no QImage.
 */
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
    // The image is sized in device pixels, while the painter works in logical ones: 100 x 50 at a
    // ratio of 2 gives 200 x 100 pixels.
    QImage image = filled(size * pixelRatio, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

QRect boundsOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    // One format for all input lets the predicate see plain, not premultiplied, colours and the
    // lines be read as QRgb.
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
        // In unsigned arithmetic 0 - 1 is all ones, so the constant is mixed in only when the
        // lowest bit is set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

} // namespace

QByteArray pngOf(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray pngOfZeros(const QSize &size)
{
    const auto chunk = [](const char *type, const QByteArray &data) {
        QByteArray bytes(4, '\0');
        qToBigEndian(quint32(data.size()), bytes.data());
        bytes += type + data;
        QByteArray checksum(4, '\0');
        // The checksum covers the type and the data but not the length, hence the first four bytes
        // are skipped.
        qToBigEndian(pngChecksum(bytes.mid(4)), checksum.data());
        return bytes + checksum;
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = 1; // one bit of grey a pixel
    // Each row starts with the byte of its filter.
    const QByteArray rows(qint64(size.height()) * (1 + (size.width() + 7) / 8), '\0');
    // qCompress() puts four bytes of length before the zlib stream, which IDAT must not contain.
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", qCompress(rows).mid(4))
           + chunk("IEND", {});
}
