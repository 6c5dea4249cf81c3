#pragma once

#include "ZCSvgPixmapCache.h"

#include <QAbstractButton>

class QTimeLine;

/// A switch made of SVG documents, whose knob is dragged from one end to the other. A knob let go on the way slides
/// on to the other end. A plain click never toggles it; the keyboard does.
class ZCSvgSlideSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ZCSvgSlideSwitch(QWidget *pParent = nullptr);

    /// The checked knob gives both knobs their proportions.
    void SetSvg(const QByteArray &background, const QByteArray &backgroundHovered, const QByteArray &knobUnchecked,
                const QByteArray &knobChecked);

    QSize sizeHint() const override;
    QRectF buttonRect() const { return rect(); }
    QRectF knobRect() const;
    bool hitButton(const QPoint &pos) const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private slots:
    /// Takes a frame of the animation: how far the knob has come from the end it left.
    void setSwitchPosition(int nPosition);
    void updateSwitchPosition(bool bChecked);

private:
    /// Reaching either end switches and emits clicked().
    void moveKnob(int nPosition);

    ZCSvgPixmapCache m_background;
    ZCSvgPixmapCache m_backgroundHovered;
    ZCSvgPixmapCache m_knobUnchecked;
    ZCSvgPixmapCache m_knobChecked;
    QTimeLine *m_pTimeLine;

    QPoint m_ptPress;
    int m_nDragOffset = 0;
    bool m_bDragging = false;
    /// Percent of the knob's travel, from the left.
    int m_nPosition = 0;
};
