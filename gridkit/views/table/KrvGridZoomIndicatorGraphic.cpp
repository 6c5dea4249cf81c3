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
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

QFont GridZoomIndicatorGraphic::font() const
{
    QFont font = control()->font();
    font.setWeight(QFont::Bold);
    const GraphicPrimitive *parent = parentGP();
    const int side = parent ? qMin(parent->width(), parent->height()) / 4 : MinIndicatorPixels;
    font.setPixelSize(qBound(MinIndicatorPixels, side, MaxIndicatorPixels));
    return font;
}

void GridZoomIndicatorGraphic::start()
{
    const QRect bounds = QFontMetrics(font()).boundingRect(QStringLiteral("000%"));
    const GraphicPrimitive *parent = parentGP();
    const int parentWidth = parent ? parent->width() : 0;
    const int parentHeight = parent ? parent->height() : 0;
    QRect placed(parentWidth / 2 - bounds.width() / 2, parentHeight / 2 - bounds.height() / 2, bounds.width(),
                 bounds.height());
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
        setVisibility(false);
        return;
    }

    if (effect->paintBufferSize() != rect().size()) {
        effect->setPaintBufferSize(width(), height());
        QPainter picture(effect->paintBuffer());
        picture.translate(-left(), -top());
        picture.setFont(font());
        picture.setPen(Qt::darkGray);
        const int percent = qRound(m_view->optionsref()->zoomFactor() * 100);
        picture.drawText(QRectF(rect()), QStringLiteral("%1%").arg(percent), QTextOption());
        m_running = false;
    }
    effect->paintTo(&painter);
}

} // namespace Korvan
