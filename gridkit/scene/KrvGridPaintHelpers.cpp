/*
 * Arithmetic and drawing helpers that keep no state between calls. The drawing functions work on
 * the caller's painter, and the text document one puts the painter's state back afterwards. The
 * pixmap functions turn variants into pixmaps, decoding byte arrays on the way, or render a pixmap
 * through a graphics effect by way of a temporary scene.
 */
#include "KrvGridPaintHelpers.h"

#include "KrvPictureReader_p.h"

#include <QAbstractTextDocumentLayout>
#include <QBitmap>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextDocument>
#include <QWidget>

#include <limits>

namespace Korvan {

int krv_mul_div(int a, int b, int c)
{
    // The sign is worked out apart from the magnitude, so that adding half the divisor rounds both
    // signs alike: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 * 1 / 2 gives -4. Widening before
    // qAbs() also lets the smallest int be negated.
    const bool negative = ((a < 0) != (b < 0)) != (c < 0);
    qint64 magnitude = std::numeric_limits<int>::max();
    if (c != 0) {
        const qint64 divisor = qAbs<qint64>(c);
        magnitude = (qAbs<qint64>(a) * qAbs<qint64>(b) + divisor / 2) / divisor;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool krv_intersect_line(QLineF &line, const QRect &rect)
{
    const auto isInside = [&](const QPointF &end) {
        return rect.contains(static_cast<int>(end.x()), static_cast<int>(end.y()));
    };
    const bool startsInside = isInside(line.p1());
    // With both ends inside, the line stays as it is; with both outside, it becomes null. Past
    // this block exactly one end needs moving.
    if (startsInside == isInside(line.p2())) {
        if (!startsInside)
            line = QLineF();
        return startsInside;
    }

    const QRectF edges(rect);
    QPointF crossing;
    // The left and top edges can only cut off the start, as the line runs rightwards or downwards.
    // For a 10 by 10 rectangle at the origin, (-5, 5)-(5, 5) meets the left edge and now starts at
    // (0, 5).
    for (const QPointF &corner : {edges.bottomLeft(), edges.topRight()}) {
        if (line.intersects(QLineF(edges.topLeft(), corner), &crossing) == QLineF::BoundedIntersection)
            line.setP1(crossing);
    }
    // The right and bottom edges cut off the end in the same way: (5, 5)-(15, 5) ends at (10, 5),
    // since the QRectF edge lies at left + width.
    for (const QPointF &corner : {edges.topRight(), edges.bottomLeft()}) {
        if (line.intersects(QLineF(corner, edges.bottomRight()), &crossing) == QLineF::BoundedIntersection)
            line.setP2(crossing);
    }
    return true;
}

void krv_draw_line(QPainter &painter, const QLineF &line)
{
    painter.drawLines(&line, 1);
}

void krv_draw_text(QPainter &painter, const QString &text, const QRect &rect, int flags, bool)
{
    painter.drawText(rect, flags, text);
}

void krv_draw_focus_frame(QPainter &painter, const QColor &background, const QRect &rect, QWidget *widget)
{
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // Some styles, the Windows one among them, leave the frame out unless the state says that
    // focus changed by keyboard. The widget must not be null, as its style does the drawing.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    option.backgroundColor = background;
    option.rect = rect;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

void krv_QTextDocument_draw(QPainter &painter, QTextDocument *document, const QPalette &palette, const QRect &rect)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    // The clip is in the document's coordinates, which start at (0, 0) once the painter is
    // translated. Intersecting keeps a clip that the caller has already set.
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    painter.save();
    painter.translate(rect.topLeft());
    painter.setClipRect(context.clip, Qt::IntersectClip);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
}

QColor krv_qcolor_mix_rgb(const QColor &first, const QColor &second)
{
    return {(first.red() + second.red()) / 2, (first.green() + second.green()) / 2, (first.blue() + second.blue()) / 2,
            (first.alpha() + second.alpha()) / 2};
}

QColor krv_qcolor_mix_cmy(const QColor &first, const QColor &second)
{
    const QColor a = first.toCmyk();
    const QColor b = second.toCmyk();
    return QColor::fromCmykF((a.cyanF() + b.cyanF()) / 2, (a.magentaF() + b.magentaF()) / 2,
                             (a.yellowF() + b.yellowF()) / 2, (a.blackF() + b.blackF()) / 2,
                             (a.alphaF() + b.alphaF()) / 2);
}

int krv_qvariant_to_pixmap(const QVariant &value, QPixmap &pixmap)
{
    // Cleared first, so that an unsupported type doesn't leave the caller's earlier pixmap in
    // place.
    pixmap = QPixmap();
    switch (value.userType()) {
    case QMetaType::QByteArray:
        pixmap = QPixmap::fromImage(krv_decode_picture(value.toByteArray()));
        break;
    case QMetaType::QPixmap:
        pixmap = value.value<QPixmap>();
        break;
    case QMetaType::QImage:
        pixmap = QPixmap::fromImage(value.value<QImage>());
        break;
    case QMetaType::QBitmap:
        pixmap = value.value<QBitmap>();
        break;
    default:
        return QVariant::Invalid;
    }
    return value.userType();
}

QPixmap krv_variant_to_pixmap(const QVariant &value)
{
    QPixmap pixmap;
    krv_qvariant_to_pixmap(value, pixmap);
    return pixmap;
}

QPixmap krv_apply_effect_to_pixmap(const QPixmap &source, QGraphicsEffect *effect, double opacity)
{
    QGraphicsScene scene;
    QGraphicsPixmapItem *item = scene.addPixmap(source);
    // The item takes ownership of the effect, and the scene of the item. This comes before the
    // null check so that the effect is deleted on that path too.
    item->setGraphicsEffect(effect);
    item->setOpacity(opacity);
    if (source.isNull())
        return {};

    QPixmap result(source.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The scene measures in logical units and the result still in pixels: a 200 pixel wide source
    // of ratio 2 is 100 units wide and fills all 200 pixels. The ratio is therefore set on the
    // result only after painting.
    scene.render(&painter, QRectF(), QRectF(QPointF(), QSizeF(source.size()) / source.devicePixelRatio()),
                 Qt::KeepAspectRatio);
    painter.end();
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

} // namespace Korvan
