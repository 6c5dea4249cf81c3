#pragma once

#include <QVariant>

#include <limits>

namespace Korvan {

/// The kinds of values, in their sort order.
enum class ValueKind { Invalid, EmptyText, Number, Character, Date, Time, DateTime, Text, Other };

bool isNumberType(int type);
ValueKind valueKind(const QVariant &value);

/// Holds every 64-bit integer and every double exactly.
using ExactNumber = long double;
static_assert(std::numeric_limits<ExactNumber>::digits >= 64);

/// The value of a number of any type; anything else is read as a text.
ExactNumber exactNumber(const QVariant &value);

/// The position of a value among those of its kind, for characters, dates, times and date-times.
qint64 ordinal(const QVariant &value, ValueKind kind);

// QVariant::userType() and constData(), but inline: called for every cell, they took a good part of a filter's time.

inline int typeOf(const QVariant &value)
{
    return int(value.data_ptr().type);
}

/// The variant must hold a T.
template <typename T>
const T &payload(const QVariant &value)
{
    const QVariant::DataPtr &d = value.data_ptr();
    return *static_cast<const T *>(d.is_shared ? d.data.shared->ptr : static_cast<const void *>(&d.data));
}

} // namespace Korvan
