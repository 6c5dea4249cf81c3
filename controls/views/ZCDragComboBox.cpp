#include "ZCDragComboBox.h"

#include "ZCDragGesture_p.h"

ZCDragComboBox::ZCDragComboBox(QWidget *pParent) : QComboBox(pParent) {}

void ZCDragComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pressPoint = pEvent->pos();
    QComboBox::mousePressEvent(pEvent);
}

void ZCDragComboBox::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!startsDrag(pEvent, m_pressPoint))
        QComboBox::mouseMoveEvent(pEvent);
    else if (requestDrag(this))
        mouseReleaseEvent(pEvent); // The drag takes the real release.
}
