/*
 * Shows the zoom factor as a large percentage that fades out over the view. start() measures and
 * centres the rectangle and raises m_running; the next paint then starts a SmoothEffect registered
 * for this primitive, and the effect's buffer is what reaches the screen. Once the effect is no
 * longer found, a paint hides the primitive.
 */
#include "KrvGridZoomIndicatorGraphic.h"

#include "KrvEffects.h"
#include "KrvGraphicControl.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace Korvan {

namespace {

constexpr int IndicatorZIndex = 1000;
constexpr int MinIndicatorPixels = 10;
constexpr int MaxIndicatorPixels = 100;

} // namespace

GridZoomIndicatorGraphic::GridZoomIndicatorGraphic(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{
    setZIndex(IndicatorZIndex);
    setTransparent(true);
    // Keeps the number in place while the content scrolls beneath it.
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

QFont GridZoomIndicatorGraphic::font() const
{
    QFont font = control()->font();
    font.setWeight(QFont::Bold);
    const GraphicPrimitive *parent = parentGP();
    // A quarter of the parent's shorter side, held between 10 and 100 pixels: 300 x 200 gives 50,
    // 800 x 600 gives 150 and so 100. Without a parent it is 10.
    const int side = parent ? qMin(parent->width(), parent->height()) / 4 : MinIndicatorPixels;
    font.setPixelSize(qBound(MinIndicatorPixels, side, MaxIndicatorPixels));
    return font;
}

void GridZoomIndicatorGraphic::start()
{
    // Measured with a fixed three-digit text, so the rectangle does not depend on the current
    // zoom.
    const QString widest = QStringLiteral("000%");
    const QFontMetrics metrics(font());
    const QRect bounds = metrics.boundingRect(widest);
    // The number is laid out from the left edge and its ink begins after the first digit's bearing: as wide as the
    // ink alone, the rectangle would cut the last pixels of the percent sign.
    const int width = qMax(bounds.x() + bounds.width(), metrics.horizontalAdvance(widest));
    const GraphicPrimitive *parent = parentGP();
    const int parentWidth = parent ? parent->width() : 0;
    const int parentHeight = parent ? parent->height() : 0;
    QRect placed(parentWidth / 2 - width / 2, parentHeight / 2 - bounds.height() / 2, width, bounds.height());
    // setLeft() and setTop() move one edge and leave the opposite one, so clamping shrinks the
    // rectangle: a left of -20 with a width of 140 becomes 0 with a width of 120.
    placed.setLeft(qMax(0, placed.left()));
    placed.setTop(qMax(0, placed.top()));
    setRect(placed);
    setOpacity(1.0);
    m_running = true;
    setVisibility(true);
    update();
}

void GridZoomIndicatorGraphic::paintEvent(QPainter &painter)
{
    Effects *effects = control()->effects();
    SmoothEffect *effect = effects->findEffect(this);
    if (m_running) {
        if (!effect) {
            effect = new SmoothEffect(this);
            effects->run(effect);
        }
        effect->startEffect(KrvGridFastScrollEffectDuration);
    } else if (!effect) {
        // No start is pending and the effect has gone, so the fade is over.
        setVisibility(false);
        return;
    }

    if (effect->paintBufferSize() != rect().size()) {
        effect->setPaintBufferSize(width(), height());
        QPainter picture(effect->paintBuffer());
        // rect() carries the position within the parent, while the buffer begins at (0, 0).
        picture.translate(-left(), -top());
        picture.setFont(font());
        picture.setPen(Qt::darkGray);
        // Rounded because truncation could lose a percent: as a double, 0.29 * 100 falls just
        // below 29.
        const int percent = qRound(m_view->optionsref()->zoomFactor() * 100);
        picture.drawText(QRectF(rect()), QStringLiteral("%1%").arg(percent), QTextOption());
        m_running = false;
    }
    effect->paintTo(&painter);
}

} // namespace Korvan
