#include "vedadopixmaprecorder_p.h"

#include <QDataStream>
#include <QPainter>
#include <QPicture>
#include <QtEndian>

#include <utility>

namespace {

constexpr int cachedBytes = 32 << 20;

// A picture begins with a tag of four letters and the checksum of all that follows it.
constexpr int checksumPosition = 4;
constexpr int checkedDataPosition = 6;

/// In the place of the length of a command's arguments, it says that 32 bits hold the length.
constexpr quint8 longLengthMark = 255;

template <typename... Values>
QByteArray streamed(const Values &...values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

/// What follows the code of a command that draws a pixmap.
QByteArray arguments(const QByteArray &target, const QByteArray &source)
{
    const int length = target.size() + source.size();
    return (length < longLengthMark ? streamed(quint8(length)) : streamed(longLengthMark, quint32(length))) + target
           + source;
}

} // namespace

VedadoPixmapRecorder::VedadoPixmapRecorder() : m_placeholder(1, 1), m_sources(cachedBytes)
{
    m_placeholder.fill(Qt::transparent);
}

QByteArray VedadoPixmapRecorder::encodedSource(const QPixmap &pixmap)
{
    if (const QByteArray *known = m_sources.object(pixmap.cacheKey()))
        return *known;
    const QByteArray source = streamed(pixmap, QRectF(pixmap.rect()));
    m_sources.insert(pixmap.cacheKey(), new QByteArray(source), qMin(source.size(), cachedBytes));
    return source;
}

void VedadoPixmapRecorder::draw(QPainter &painter, const QPicture &picture, const QRectF &target, const QPixmap &pixmap)
{
    // For an empty target the painter records nothing, or takes the size from the pixmap.
    if (target.isEmpty() || pixmap.isNull()) {
        painter.drawPixmap(target, pixmap, pixmap.rect());
        return;
    }

    painter.drawPixmap(target, m_placeholder, m_placeholder.rect());
    const QByteArray placeholder = arguments(streamed(target), encodedSource(m_placeholder));
    const int end = int(picture.size());
    if (QByteArray::fromRawData(picture.data(), end).endsWith(placeholder))
        m_drawings.append({end - placeholder.size(), end, streamed(target), encodedSource(pixmap)});
    else
        painter.drawPixmap(target, pixmap, pixmap.rect()); // Over the placeholder, which is transparent.
}

void VedadoPixmapRecorder::complete(QByteArray &bytes)
{
    if (m_drawings.isEmpty())
        return;

    QByteArray whole;
    int copied = 0;
    for (const Drawing &drawing : std::exchange(m_drawings, {})) {
        whole.append(bytes.constData() + copied, drawing.begin - copied);
        whole.append(arguments(drawing.target, drawing.source));
        copied = drawing.end;
    }
    bytes = whole + bytes.mid(copied);

    const quint16 checksum =
        qChecksum(bytes.constData() + checkedDataPosition, uint(bytes.size() - checkedDataPosition));
    qToBigEndian(checksum, bytes.data() + checksumPosition);
}
