#include "ZCPaletaWidgetItem.h"

#include "ZCPaletaWidget.h"

#include <QKeyEvent>
#include <QPainter>

ZCPaletaWidgetItem::ZCPaletaWidgetItem(ZCPaletaWidget *pPalette, const QColor &color)
    : m_palette(pPalette), m_color(color)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZCPaletaWidgetItem::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ZCPaletaWidgetItem::mousePressEvent(QMouseEvent *)
{
    m_palette->setItemSelected(this);
}

void ZCPaletaWidgetItem::mouseReleaseEvent(QMouseEvent *)
{
    m_palette->choose(m_color);
}

void ZCPaletaWidgetItem::mouseMoveEvent(QMouseEvent *pEvent)
{
    pEvent->accept();
}

void ZCPaletaWidgetItem::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    pEvent->accept();
}

void ZCPaletaWidgetItem::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Space)
        m_palette->choose(m_color);
    else
        pEvent->ignore();
}

void ZCPaletaWidgetItem::enterEvent(QEvent *)
{
    // Unlike the other mouse events this one also reaches a filler.
    if (isEnabled() && m_palette->m_followsHover && m_palette->isPopup()) {
        m_palette->setItemSelected(this);
        m_palette->emiteColorFoco(m_color);
    }
}

void ZCPaletaWidgetItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    // A checkerboard shows through translucent colours.
    const int w = width() / 2;
    const int h = height() / 2;
    painter.fillRect(0, 0, 2 * w, 2 * h, Qt::white);
    painter.fillRect(0, h, w, h, Qt::lightGray);
    painter.fillRect(w, 0, w, h, Qt::lightGray);
    painter.fillRect(rect(), m_color);

    const auto outline = [&](Qt::GlobalColor color, int inset) {
        painter.setPen(QPen(QColor(color), 0));
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    };
    if (m_palette->getItemSelected() == this) {
        outline(Qt::black, 0);
        outline(Qt::white, 1);
        outline(Qt::gray, 2);
    } else {
        outline(Qt::gray, 0);
    }
}
