#include "vedadopicture_p.h"

#include <QBuffer>
#include <QFileInfo>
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
    // A device or a pipe that a record names would be waited for or read without end. A name that does not exist is
    // left to the reader, which tries it with the suffixes of the formats it knows.
    if (const QFileInfo file(fileName); file.exists() && !file.isFile()) {
        if (problem)
            problem->clear();
        return {};
    }
    QImageReader reader(fileName);
    return readWithinBound(reader, problem);
}
