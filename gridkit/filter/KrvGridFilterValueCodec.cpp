#include "KrvGridFilterValueCodec_p.h"

#include "KrvVariantCompare_p.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QTimeZone>

namespace Korvan {

namespace {

constexpr int deepestValue = 16;

/// The types that have a fixed size, or that Qt reads in steps without trusting their stated length.
bool isPlainType(quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QLocale:
    case QMetaType::QColor:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
        return true;
    default:
        return isNumberType(int(type));
    }
}

bool skipValue(QDataStream &stream, int depth);

bool skipItems(QDataStream &stream, bool haveTexts, bool haveValues, int depth)
{
    quint32 count = 0;
    stream >> count;
    QString text;
    // A false count ends with the bytes, since every item takes some.
    for (; count > 0 && stream.status() == QDataStream::Ok; --count) {
        if (haveTexts)
            stream >> text;
        if (haveValues && !skipValue(stream, depth + 1))
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

bool skipBits(QDataStream &stream)
{
    quint32 bitCount = 0;
    stream >> bitCount;
    const int size = int((qint64(bitCount) + 7) / 8);
    return stream.skipRawData(size) == size && stream.status() == QDataStream::Ok;
}

/// Walks over one saved variant. True when all of it is there and QVariant::load() can safely be given it.
bool skipValue(QDataStream &stream, int depth)
{
    const qint64 start = stream.device()->pos();
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type >> isNull;
    if (stream.status() != QDataStream::Ok || depth > deepestValue)
        return false;

    switch (type) {
    case QMetaType::QStringList:
        return skipItems(stream, true, false, depth);
    case QMetaType::QVariantList:
        return skipItems(stream, false, true, depth);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return skipItems(stream, true, true, depth);
    case QMetaType::QBitArray:
        return skipBits(stream);
    default:
        if (!isPlainType(type) || !stream.device()->seek(start))
            return false;
        QVariant().load(stream);
        return stream.status() == QDataStream::Ok;
    }
}

/// The widest offset from UTC that Qt's zones know; Qt miscounts a date-time further off.
constexpr int widestOffset = 14 * 3600;

bool isPlainOffset(int seconds)
{
    return seconds >= -widestOffset && seconds <= widestOffset;
}

QDate plainDate(const QDate &date)
{
    return date.isValid() ? date : QDate();
}

QTime plainTime(const QTime &time)
{
    return time.isValid() ? time : QTime();
}

/// A stored zone that this machine does not know, or a spec that Qt does not have, reads as a zone that Qt cannot
/// write again. Such a date-time keeps its date and time of day, in local time as Qt itself falls back to.
std::optional<QDateTime> plainDateTime(const QDateTime &value)
{
    const QDate date = plainDate(value.date());
    const QTime time = plainTime(value.time());
    switch (value.timeSpec()) {
    case Qt::UTC:
        return QDateTime(date, time, Qt::UTC);
    case Qt::OffsetFromUTC:
        if (!isPlainOffset(value.offsetFromUtc()))
            return std::nullopt;
        return QDateTime(date, time, Qt::OffsetFromUTC, value.offsetFromUtc());
    case Qt::TimeZone: {
        const QTimeZone zone = value.timeZone();
        if (!zone.isValid())
            break;
        if (!isPlainOffset(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))))
            return std::nullopt;
        return QDateTime(date, time, zone);
    }
    case Qt::LocalTime:
        break;
    }
    return QDateTime(date, time, Qt::LocalTime);
}

std::optional<QVariant> plainValue(const QVariant &value);

template <typename Items>
std::optional<QVariant> plainItems(Items items)
{
    for (auto item = items.begin(); item != items.end(); ++item) {
        const std::optional<QVariant> plain = plainValue(item.value());
        if (!plain)
            return std::nullopt;
        item.value() = *plain;
    }
    return QVariant(items);
}

/// The value as one that QVariant::save() can write again, or nothing when it has no such form.
std::optional<QVariant> plainValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QDate:
        return QVariant(plainDate(value.toDate()));
    case QMetaType::QTime:
        return QVariant(plainTime(value.toTime()));
    case QMetaType::QDateTime:
        if (const std::optional<QDateTime> dateTime = plainDateTime(value.toDateTime()))
            return QVariant(*dateTime);
        return std::nullopt;
    case QMetaType::QVariantList: {
        QVariantList items = value.toList();
        for (QVariant &item : items) {
            const std::optional<QVariant> plain = plainValue(item);
            if (!plain)
                return std::nullopt;
            item = *plain;
        }
        return QVariant(items);
    }
    case QMetaType::QVariantMap:
        return plainItems(value.toMap());
    case QMetaType::QVariantHash:
        return plainItems(value.toHash());
    default:
        return value;
    }
}

} // namespace

QString encodeFilterValue(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    value.save(stream);
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QVariant> decodeFilterValue(const QString &text)
{
    QDataStream stream(QByteArray::fromBase64(text.toLatin1()));
    stream.setVersion(QDataStream::Qt_5_15);
    if (!skipValue(stream, 0) || !stream.atEnd())
        return std::nullopt;
    stream.device()->seek(0);
    QVariant value;
    value.load(stream);
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return plainValue(value);
}

} // namespace Korvan
