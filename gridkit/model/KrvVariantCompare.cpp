/*
 * Compares two variants in two ways: one converts the right value to the kind of the left, the
 * other ranks the kinds first and converts nothing between them. Both sort values into kinds with
 * valueKind() and share compareAs(), which reduces numbers to ExactNumber and characters, dates
 * and times to integers, and leaves texts to QString. What fits no such kind falls back on
 * QVariant's own operators.
 */
#include "KrvVariantCompare.h"
#include "KrvVariantCompare_p.h"

#include <QDateTime>

#include <cmath>

namespace Korvan {

namespace {

// Needs only operator< and yields -1, 0 or 1. Two values of which neither is less count as equal,
// so compareNumbers() must deal with NaN first.
template <typename T>
int order(const T &left, const T &right)
{
    return int(right < left) - int(left < right);
}

int compareNumbers(ExactNumber left, ExactNumber right)
{
    // order(true, false) is 1, so a NaN lands after a number, and two NaNs are equal.
    if (std::isnan(left) || std::isnan(right))
        return order(std::isnan(left), std::isnan(right));
    return order(left, right);
}

int compareTexts(const QString &left, const QString &right, bool caseSensitive, bool localeAware)
{
    // The locale's collation takes no case flag, so caseSensitive has no effect here.
    if (localeAware)
        return QString::localeAwareCompare(left, right);
    return QString::compare(left, right, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// QVariant's ordering is the only one there is for lists, byte arrays and the host's own types.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
int compareOthers(const QVariant &left, const QVariant &right)
{
    if (left == right)
        return 0;
    return left > right ? 1 : -1;
}
QT_WARNING_POP

int orderOthers(const QVariant &left, const QVariant &right)
{
    if (left.userType() != right.userType())
        return order(left.userType(), right.userType());
    // Of two values that it cannot order, QVariant puts each after the other.
    const int result = compareOthers(left, right) - compareOthers(right, left);
    // An ordered pair gives 1 - (-1) = 2, or -2; an unorderable one gives -1 - (-1) = 0, and its
    // texts decide.
    return result != 0 ? result : left.toString().compare(right.toString());
}

qint64 compareAs(ValueKind kind, const QVariant &left, const QVariant &right, bool caseSensitive, bool localeAware)
{
    switch (kind) {
    case ValueKind::Invalid:
        return 0;
    case ValueKind::Number:
        return compareNumbers(exactNumber(left), exactNumber(right));
    case ValueKind::EmptyText:
    case ValueKind::Text:
        // Only a QString gets these kinds, so left is read in place; right may hold another type
        // in krv_variant_compare() and is converted.
        return compareTexts(payload<QString>(left), right.toString(), caseSensitive, localeAware);
    case ValueKind::Other:
        return compareOthers(left, right);
    default:
        return order(ordinal(left, kind), ordinal(right, kind));
    }
}

bool areInts(const QVariant &left, const QVariant &right)
{
    return typeOf(left) == QMetaType::Int && typeOf(right) == QMetaType::Int;
}

} // namespace

bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

ValueKind valueKind(const QVariant &value)
{
    switch (typeOf(value)) {
    case QMetaType::UnknownType:
        return ValueKind::Invalid;
    case QMetaType::QChar:
        return ValueKind::Character;
    case QMetaType::QDate:
        return ValueKind::Date;
    case QMetaType::QTime:
        return ValueKind::Time;
    case QMetaType::QDateTime:
        return ValueKind::DateTime;
    case QMetaType::QString:
        return payload<QString>(value).isEmpty() ? ValueKind::EmptyText : ValueKind::Text;
    default:
        return isNumberType(typeOf(value)) ? ValueKind::Number : ValueKind::Other;
    }
}

ExactNumber exactNumber(const QVariant &value)
{
    switch (typeOf(value)) {
    case QMetaType::Int:
        return payload<int>(value);
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    // Read as unsigned at once: through toLongLong(), values above 2^63 - 1 would turn negative.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toULongLong();
    default:
        break;
    }
    // Integers are tried before double so that the text "9007199254740993" stays exact, where a
    // double would round it to 9007199254740992. "2.5" fails both tries and is read as a double; a
    // text that is no number ends as 0.
    bool ok = false;
    if (const qlonglong number = value.toLongLong(&ok); ok)
        return number;
    if (const qulonglong number = value.toULongLong(&ok); ok)
        return number;
    return value.toDouble();
}

qint64 ordinal(const QVariant &value, ValueKind kind)
{
    switch (kind) {
    case ValueKind::Character:
        return value.toChar().unicode();
    case ValueKind::Date:
        return value.toDate().toJulianDay();
    case ValueKind::Time:
        return value.toTime().msecsSinceStartOfDay();
    case ValueKind::DateTime:
        return value.toDateTime().toMSecsSinceEpoch();
    default:
        return 0;
    }
}

qint64 krv_variant_compare(const QVariant &left, const QVariant &right, bool caseSensitive, bool localeAware)
{
    if (areInts(left, right))
        return order(payload<int>(left), payload<int>(right));
    if (!left.isValid() || !right.isValid())
        return order(left.isValid(), right.isValid());
    // A bool is of the number kind, but a text such as "true" would read as 0 there. Against a
    // number the comparison stays numeric: true is less than 5.
    if (left.userType() == QMetaType::Bool && valueKind(right) != ValueKind::Number)
        return order(left.toBool(), right.toBool());
    return compareAs(valueKind(left), left, right, caseSensitive, localeAware);
}

qint64 krv_variant_order(const QVariant &left, const QVariant &right, bool caseSensitive, bool localeAware)
{
    const ValueKind kind = valueKind(left);
    // The declaration order of ValueKind decides: the number 5 comes before the text "3".
    if (const int result = order(kind, valueKind(right)); result != 0)
        return result;
    if (kind == ValueKind::Other)
        return orderOthers(left, right);
    return compareAs(kind, left, right, caseSensitive, localeAware);
}

} // namespace Korvan
