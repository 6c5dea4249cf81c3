#pragma once

#include "vedadonumbers_p.h"

#include <QSizeF>

/// As QSizeF::toSize(), but defined for any size.
inline QSize roundedSize(const QSizeF &size)
{
    return {truncatedToInt(std::round(size.width())), truncatedToInt(std::round(size.height()))};
}

/// The size at which to make a picture that fills the given one: the same, unless that would exhaust the memory.
inline QSize affordableRaster(const QSizeF &size)
{
    // A4 at 600 dpi is well within both.
    constexpr double MostPixels = 64e6;
    constexpr double LongestSide = 32767;
    if (size.isEmpty())
        return {};
    const double factor = std::min({1.0, std::sqrt(MostPixels / (size.width() * size.height())),
                                    LongestSide / std::max(size.width(), size.height())});
    return roundedSize(size * factor);
}
