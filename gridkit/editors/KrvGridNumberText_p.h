#pragma once

#include <QChar>
#include <QString>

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

} // namespace Korvan
