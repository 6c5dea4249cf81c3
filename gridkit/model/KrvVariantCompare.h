#pragma once

#include <QVariant>

namespace Korvan {

/// Negative, zero or positive as \a left orders before, with or after \a right.
///
/// An invalid value comes first. Numbers of any kinds compare by their true value, and NaN comes last.
/// Otherwise \a right is converted to the kind of \a left, so a number or a date can be compared with a typed text.
qint64 krv_variant_compare(const QVariant &left, const QVariant &right, bool caseSensitive, bool localeAware);

/// The order of sorting and grouping. It is krv_variant_compare() for two values of one kind, but converts nothing,
/// which keeps it consistent in a column of mixed kinds: invalid values come first, then empty texts (the NULL of some
/// SQL drivers), numbers, characters, dates, times, date-times, texts and everything else.
qint64 krv_variant_order(const QVariant &left, const QVariant &right, bool caseSensitive, bool localeAware);

} // namespace Korvan
