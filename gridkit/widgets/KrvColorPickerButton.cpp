#include "KrvColorPickerButton.h"

#include <QColorDialog>
#include <QPainter>

namespace Korvan {
namespace {

constexpr QRgb swatchOutline = 0xCECECE;

} // namespace

ColorPickerButton::ColorPickerButton(const QColor &color, QWidget *parent) : QPushButton(parent), m_color(color)
{
    setMinimumWidth(50);
    connect(this, &QAbstractButton::clicked, this, &ColorPickerButton::selectColor);
}

void ColorPickerButton::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged(color);
}

void ColorPickerButton::selectColor()
{
    const QColor color = QColorDialog::getColor(m_color, this);
    if (!color.isValid())
        return;
    setColor(color);
    Q_EMIT colorSelected(color);
}

void ColorPickerButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(m_color);
    painter.setPen(QColor(swatchOutline));
    painter.drawRect(rect().adjusted(5, 5, -6, -6));
}

} // namespace Korvan
