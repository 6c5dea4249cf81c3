#pragma once

#include "vedadonumbers_p.h"

#include <QSizeF>

/// As QSizeF::toSize(), but defined for any size.
inline QSize roundedSize(const QSizeF &size)
{
    return {truncatedToInt(std::round(size.width())), truncatedToInt(std::round(size.height()))};
}

/// The most pixels of a picture that is drawn: A4 at 600 dpi is well within them.
constexpr double PaintedPicturePixels = 64e6;
/// The most pixels of a picture that a markup document embeds. Each is encoded on its own, for every record, and a
/// browser scales it to the size the document states: A5 at 300 dpi.
constexpr double EmbeddedPicturePixels = 4.5e6;

/// The size at which to make a picture that fills the given one: the same, unless that would exhaust the memory or,
/// with a lower budget, take longer to encode than it is worth.
inline QSize affordableRaster(const QSizeF &size, double mostPixels = PaintedPicturePixels)
{
    constexpr double LongestSide = 32767;
    if (size.isEmpty())
        return {};
    const double factor = std::min({1.0, std::sqrt(mostPixels / (size.width() * size.height())),
                                    LongestSide / std::max(size.width(), size.height())});
    return roundedSize(size * factor);
}
