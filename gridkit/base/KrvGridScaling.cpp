/*
 * Applies a zoom factor to copies of fonts and sizes, leaving the arguments as they were.
 */
#include "KrvGridScaling.h"

namespace Korvan {

QFont krv_font_apply_scale(const QFont &font, double factor)
{
    QFont scaled = font;
    if (factor == 1.0)
        return scaled;
    // Qt reports a pixel size of -1 for a font set in points.
    if (font.pixelSize() != -1)
        scaled.setPixelSize(qRound(font.pixelSize() * factor));
    else
        scaled.setPointSize(qRound(font.pointSize() * factor));
    return scaled;
}

QSize krv_size_apply_scale(const QSize &size, double factor)
{
    if (factor == 1.0)
        return size;
    return {qRound(size.width() * factor), qRound(size.height() * factor)};
}

} // namespace Korvan
