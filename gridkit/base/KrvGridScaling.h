#pragma once

#include <QFont>
#include <QSize>

namespace Korvan {

// The zoom of a grid view applied to what it paints, so that text and fixed sizes grow and shrink together.
// Only a factor of exactly 1.0 leaves them as they are; anything else is scaled and rounded half away from zero.

/// Scales the pixel size when the font has one, else the integer point size.
QFont krv_font_apply_scale(const QFont &font, double factor);
QSize krv_size_apply_scale(const QSize &size, double factor);

} // namespace Korvan
