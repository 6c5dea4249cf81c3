#include "KrvPictureReader_p.h"

#include <QBuffer>
#include <QImageReader>

namespace Korvan {

bool krv_picture_too_large(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * size.height() > KrvMostDecodedPixels;
}

QImage krv_read_picture(QImageReader &reader)
{
    return krv_picture_too_large(reader.size()) ? QImage() : reader.read();
}

QImage krv_decode_picture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return krv_read_picture(reader);
}

} // namespace Korvan
