#pragma once

#include <QChar>
#include <QString>
#include <QVariant>
#include <QtAlgorithms>

#include <array>
#include <limits>
#include <type_traits>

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

/// The decimal digits of a number: its bits tell them but for one, which a power of ten decides.
inline int decimalDigits(quint64 magnitude)
{
    constexpr int base = 10;
    static constexpr auto powersOfTen = [] {
        std::array<quint64, std::numeric_limits<quint64>::digits10 + 1> powers{};
        quint64 power = 1;
        for (quint64 &entry : powers) {
            entry = power;
            power *= base;
        }
        return powers;
    }();
    constexpr int bitsInUnsigned = 64;
    // 1233 / 4096 is just above log10(2).
    constexpr int log10Of2 = 1233;
    constexpr int log10Shift = 12;
    const int bits = bitsInUnsigned - int(qCountLeadingZeroBits(magnitude | 1));
    const int estimate = (bits * log10Of2) >> log10Shift;
    return qMax(1, estimate + int(magnitude >= powersOfTen[estimate]));
}

/// Writes the digits, a sign and a group separator before every third digit from the right at `out`, which has room
/// for longestIntegerText characters, and returns the end of what it wrote. The digits come from the right, two at a
/// time from a table. Inline, since a copy writes numbers by the million.
template <typename Integer>
QChar *writeInteger(QChar *out, const IntegerSigns &signs, Integer value)
{
    bool negative = false;
    if constexpr (std::is_signed<Integer>::value)
        negative = value < 0;
    // Unsigned, so that the most negative number has a magnitude too.
    auto magnitude = quint64(value);
    if (negative)
        magnitude = 0 - magnitude;
    constexpr int base = 10;
    constexpr int hundred = base * base;
    constexpr int groupSize = 3;
    const bool grouped = !signs.group.isNull();
    const int digits = decimalDigits(magnitude);
    if (negative)
        *out++ = signs.minus;
    QChar *const end = out + digits + (grouped ? (digits - 1) / groupSize : 0);
    QChar *at = end;
    const auto writePair = [&at](uint pair) {
        static constexpr char pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        *--at = QLatin1Char(pairs[2 * pair + 1]);
        *--at = QLatin1Char(pairs[2 * pair]);
    };
    if (grouped) {
        constexpr int thousand = hundred * base;
        while (magnitude >= thousand) {
            const auto group = uint(magnitude % thousand);
            magnitude /= thousand;
            writePair(group % hundred);
            *--at = QLatin1Char(char('0' + group / hundred));
            *--at = signs.group;
        }
        if (magnitude >= hundred) {
            writePair(uint(magnitude % hundred));
            magnitude /= hundred;
        }
    } else {
        while (magnitude >= hundred) {
            writePair(uint(magnitude % hundred));
            magnitude /= hundred;
        }
    }
    if (magnitude >= base)
        writePair(uint(magnitude));
    else
        *--at = QLatin1Char(char('0' + magnitude));
    return end;
}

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
