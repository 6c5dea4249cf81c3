#include "KrvColorButton.h"

#include "KrvClickLightAnimation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Korvan {

ColorButton::ColorButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize ColorButton::sizeHint() const
{
    return {50, 50};
}

void ColorButton::mousePressEvent(QMouseEvent *event)
{
    const QPointer<ColorButton> self = this;
    QAbstractButton::mousePressEvent(event);
    if (self && event->button() == Qt::LeftButton)
        krv_clickLight(this);
}

void ColorButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    update();
}

void ColorButton::enterEvent(QEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void ColorButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    if (underMouse())
        krv_paintLight(this, &painter, rect());
    painter.setPen(m_color.darker(150));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (underMouse())
        krv_paintLightFrame(this, &painter, rect());
}

} // namespace Korvan
