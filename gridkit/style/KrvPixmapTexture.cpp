/*
 * Cuts the pixmap and the target rectangle by the same four borders, copies the corner pieces and
 * scales the edges and the centre to the room left between them. All nine pieces go through two
 * lambdas that skip an empty slice, so a border of 0 simply drops its pieces.
 */
#include "KrvPixmapTexture.h"

#include <QPainter>
#include <QPixmap>

namespace Korvan {

void krv_draw_pixmap_texture(QPainter *painter, const QRect &rect, const QPixmap &pixmap, int left, int top, int right,
                             int bottom)
{
    if (pixmap.isNull())
        return;

    const QMargins borders(left, top, right, bottom);
    const QRect from = pixmap.rect() - borders;
    const QRect to = rect - borders;
    // QRect::right() is left + width - 1, hence the + 1. A pixmap 30 wide with borders of 10 gives
    // from.right() = 19 and fromRight = 20.
    const int fromRight = from.right() + 1;
    const int fromBottom = from.bottom() + 1;
    const int toRight = to.right() + 1;
    const int toBottom = to.bottom() + 1;

    // QPixmap and QPainter take an empty source rectangle for the whole pixmap.
    const auto drawCorner = [&](const QRect &source, const QPoint &target) {
        if (!source.isEmpty())
            painter->drawPixmap(target, pixmap, source);
    };
    const auto drawStretched = [&](const QRect &source, const QRect &target) {
        // Cutting the slice out before scaling keeps the smoothing from mixing in its neighbours'
        // pixels.
        if (!source.isEmpty() && !target.isEmpty())
            painter->drawPixmap(target.topLeft(), pixmap.copy(source).scaled(target.size(), Qt::IgnoreAspectRatio,
                                                                             Qt::SmoothTransformation));
    };

    painter->save();
    // In a rectangle narrower than a border the corners reach past its edges; the clip cuts them
    // off.
    painter->setClipRect(rect, Qt::IntersectClip);

    drawCorner({0, 0, left, top}, rect.topLeft());
    drawCorner({0, fromBottom, left, bottom}, {rect.left(), toBottom});
    drawCorner({fromRight, 0, right, top}, {toRight, rect.top()});
    drawCorner({fromRight, fromBottom, right, bottom}, {toRight, toBottom});

    drawStretched({left, 0, from.width(), top}, {to.left(), rect.top(), to.width(), top});
    drawStretched({0, top, left, from.height()}, {rect.left(), to.top(), left, to.height()});
    drawStretched({fromRight, top, right, from.height()}, {toRight, to.top(), right, to.height()});
    drawStretched({left, fromBottom, from.width(), bottom}, {to.left(), toBottom, to.width(), bottom});
    drawStretched(from, to);
    painter->restore();
}

} // namespace Korvan
