#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Truncates toward zero. Unlike a cast it is defined for whatever a document or an expression supplies.
inline int truncatedToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
