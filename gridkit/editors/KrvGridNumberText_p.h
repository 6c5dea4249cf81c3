#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

class QLocale;

namespace Korvan {

/// What `locale.toString(value)` gives, written without the locale's general formatting where that is plain: cells
/// show numbers by the thousand, and the general formatting costs more than the rest of a cell.
QString localeIntegerText(const QLocale &locale, qlonglong value);
QString localeIntegerText(const QLocale &locale, qulonglong value);

/// What the locale writes an integer with, besides its digits.
struct IntegerSigns
{
    QChar group; // null when the locale groups no digits
    QChar minus;
};

/// The signs of the locale when writeInteger() writes what the locale does, else none. Some locales use other
/// digits, group otherwise or leave short numbers ungrouped.
const IntegerSigns *plainIntegerSigns(const QLocale &locale);

/// The most characters that writeInteger() writes: 20 digits, their group separators and a sign.
constexpr int longestIntegerText = 27;

/// Writes the digits, a sign and a group separator before every third digit from the right at `out`, which has room
/// for longestIntegerText characters, and returns the end of what it wrote.
QChar *writeInteger(QChar *out, const IntegerSigns &signs, qlonglong value);
QChar *writeInteger(QChar *out, const IntegerSigns &signs, qulonglong value);

/// Calls `use` with the integer that `value` holds, as a qlonglong or a qulonglong, and tells whether it holds one.
/// The integer is read where the variant holds it, which costs less than converting.
template <typename Use>
bool useInteger(const QVariant &value, Use &&use)
{
    const void *data = value.constData();
    switch (value.userType()) {
    case QMetaType::Int:
        use(qlonglong(*static_cast<const int *>(data)));
        return true;
    case QMetaType::LongLong:
        use(*static_cast<const qlonglong *>(data));
        return true;
    case QMetaType::UInt:
        use(qulonglong(*static_cast<const uint *>(data)));
        return true;
    case QMetaType::ULongLong:
        use(*static_cast<const qulonglong *>(data));
        return true;
    default:
        return false;
    }
}

} // namespace Korvan
