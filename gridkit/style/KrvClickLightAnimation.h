#pragma once

#include <QVariantAnimation>

class QPainter;
class QWidget;

namespace Korvan {

/// Runs from 0 to 1 for a second after a click and repaints its widget on the way, then deletes itself.
class ClickLightAnimation : public QVariantAnimation
{
    Q_OBJECT
public:
    /// Starts at once, as a child of \a widget.
    explicit ClickLightAnimation(QWidget *widget);

    /// Starts again from 0.
    void reset();

public Q_SLOTS:
    void animationChanged(QVariant value);
    void animationFinished();

private:
    QWidget *const m_widget;
};

/// Starts, or starts again, the ring of light that krv_paintLight() spreads from the mouse.
void krv_clickLight(QWidget *widget);
/// Paints a soft glow around the mouse inside the one-pixel frame of \a rect.
void krv_paintLight(QWidget *widget, QPainter *painter, const QRect &rect);
/// Lights up the part of the one-pixel frame of \a rect that is near the mouse.
void krv_paintLightFrame(QWidget *widget, QPainter *painter, const QRect &rect);

} // namespace Korvan
