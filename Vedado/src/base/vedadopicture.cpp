#include "vedadopicture_p.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QObject>

#include <atomic>

namespace {

std::atomic<qint64> heldInAll{0};

/// The size is what the file's header claims, read before anything is decoded.
QPixmap readWithinBound(QImageReader &reader, QString *problem, const HeldPixels *holder)
{
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const bool tooLarge = pixels > MostDecodedPixels;
    const bool tooMany = !tooLarge && holder && !holder->fits(pixels);
    if (problem) {
        if (tooLarge)
            *problem =
                QObject::tr("The picture of %1 x %2 pixels is too large to show.").arg(size.width()).arg(size.height());
        else if (tooMany)
            *problem = QObject::tr("The picture of %1 x %2 pixels is too large to show beside the other pictures.")
                           .arg(size.width())
                           .arg(size.height());
        else
            problem->clear();
    }
    return tooLarge || tooMany ? QPixmap() : QPixmap::fromImage(reader.read());
}

} // namespace

bool HeldPixels::fits(qint64 pixels, bool beside) const
{
    return heldInAll - (beside ? 0 : m_pixels) + pixels <= MostDecodedPixels;
}

void HeldPixels::replace(qint64 pixels)
{
    heldInAll += pixels - m_pixels;
    m_pixels = pixels;
}

void HeldPixels::add(qint64 pixels)
{
    replace(m_pixels + pixels);
}

QPixmap decodedPicture(const QByteArray &bytes, QString *problem, const HeldPixels *holder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readWithinBound(reader, problem, holder);
}

QPixmap pictureFromFile(const QString &fileName, QString *problem, const HeldPixels *holder)
{
    // A device or a pipe that a record names would be waited for or read without end. A name that does not exist is
    // left to the reader, which tries it with the suffixes of the formats it knows.
    if (const QFileInfo file(fileName); file.exists() && !file.isFile()) {
        if (problem)
            problem->clear();
        return {};
    }
    QImageReader reader(fileName);
    return readWithinBound(reader, problem, holder);
}
