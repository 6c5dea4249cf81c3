#pragma once

class QPainter;
class QPixmap;
class QRect;

namespace Korvan {

/// Draws \a pixmap into \a rect as a nine-slice texture with the given borders, in pixmap pixels:
/// the corners unscaled, the edges and the centre stretched. The painter's clip is respected.
void krv_draw_pixmap_texture(QPainter *painter, const QRect &rect, const QPixmap &pixmap, int left, int top, int right,
                             int bottom);

} // namespace Korvan
