#include "vedadopicture_p.h"

#include <QBuffer>
#include <QImageReader>
#include <QObject>

namespace {

/// The size is what the file's header claims, read before anything is decoded.
QPixmap readWithinBound(QImageReader &reader, QString *problem)
{
    const QSize size = reader.size();
    const bool tooLarge = size.isValid() && qint64(size.width()) * size.height() > MostDecodedPixels;
    if (problem) {
        *problem = tooLarge ? QObject::tr("The picture of %1 x %2 pixels is too large to show.")
                                  .arg(size.width())
                                  .arg(size.height())
                            : QString();
    }
    return tooLarge ? QPixmap() : QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap decodedPicture(const QByteArray &bytes, QString *problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readWithinBound(reader, problem);
}

QPixmap pictureFromFile(const QString &fileName, QString *problem)
{
    QImageReader reader(fileName);
    return readWithinBound(reader, problem);
}
