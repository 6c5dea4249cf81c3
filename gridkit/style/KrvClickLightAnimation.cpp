/*
 * Paints a white glow around the mouse and, after a click, a ring that travels outwards through
 * it. The animation, a child of the widget, is the only state: krv_clickLight() creates or
 * restarts it, its ticks ask for repaints, and krv_paintLight() finds it again and reads its
 * current value.
 */
#include "KrvClickLightAnimation.h"

#include <QPainter>
#include <QWidget>

namespace Korvan {

namespace {

constexpr int LightDuration = 1000;
constexpr qreal RingHalfWidth = 0.3;

// The centre is in the widget's coordinates, so the painter must use them too. A rectangle of 100
// by 30 gives a radius of 2 * max(15, 50) = 100.
QRadialGradient lightAroundMouse(const QWidget *widget, const QRect &rect, const QColor &color)
{
    QRadialGradient gradient(widget->mapFromGlobal(QCursor::pos()), 2 * qMax(rect.height() / 2, rect.width() / 2));
    gradient.setColorAt(0.0, color);
    return gradient;
}

// Both values are clamped, as the ring begins and ends outside 0 to 1. At t = 0.1 the inner stop,
// at -0.2, lands on 0 and replaces the centre colour with 1.2 times its alpha.
void addRingStop(QGradient &gradient, qreal position, QColor color, qreal alpha)
{
    color.setAlphaF(qBound(0.0, alpha * (1 - position), 1.0));
    gradient.setColorAt(qBound(0.0, position, 1.0), color);
}

} // namespace

ClickLightAnimation::ClickLightAnimation(QWidget *widget) : QVariantAnimation(widget), m_widget(widget)
{
    setDuration(LightDuration);
    setEasingCurve(QEasingCurve::InCirc);
    connect(this, &QVariantAnimation::valueChanged, this, &ClickLightAnimation::animationChanged);
    connect(this, &QAbstractAnimation::finished, this, &ClickLightAnimation::animationFinished);
    reset();
}

void ClickLightAnimation::reset()
{
    // Stopping midway does not emit finished(), so a restart does not delete the animation.
    stop();
    setStartValue(0.0);
    setEndValue(1.0);
    start(KeepWhenStopped);
}

void ClickLightAnimation::animationChanged(QVariant)
{
    m_widget->update();
}

void ClickLightAnimation::animationFinished()
{
    deleteLater();
}

void krv_clickLight(QWidget *widget)
{
    if (auto *animation = widget->findChild<ClickLightAnimation *>())
        animation->reset();
    else
        new ClickLightAnimation(widget);
}

void krv_paintLight(QWidget *widget, QPainter *painter, const QRect &rect)
{
    const QColor color(255, 255, 255, 0x50);
    QRadialGradient gradient = lightAroundMouse(widget, rect, color);
    const auto *animation = widget->findChild<ClickLightAnimation *>();
    if (const qreal t = animation ? animation->currentValue().toReal() : 0.0; t != 0.0) {
        addRingStop(gradient, t - RingHalfWidth, color, color.alphaF());
        addRingStop(gradient, t, color, color.alphaF() + 0.1);
        addRingStop(gradient, t + RingHalfWidth, color, color.alphaF());
    }
    // Set last, so that it replaces any ring stop clamped to 1 and the glow fades out completely.
    gradient.setColorAt(1.0, Qt::transparent);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect.adjusted(1, 1, -1, -1), gradient);
    painter->restore();
}

void krv_paintLightFrame(QWidget *widget, QPainter *painter, const QRect &rect)
{
    QRadialGradient gradient = lightAroundMouse(widget, rect, QColor(255, 255, 255, 0x90));
    gradient.setColorAt(1.0, Qt::transparent);

    painter->save();
    // Replaces the painter's clip until restore() and leaves just the one-pixel border to fill.
    painter->setClipRegion(QRegion(rect) - rect.adjusted(1, 1, -1, -1));
    painter->fillRect(rect, gradient);
    painter->restore();
}

} // namespace Korvan
