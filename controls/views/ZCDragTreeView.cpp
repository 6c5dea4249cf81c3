#include "ZCDragTreeView.h"

#include "ZCDragGesture_p.h"

ZCDragTreeView::ZCDragTreeView(QWidget *pParent) : ZCTreeView(pParent) {}

void ZCDragTreeView::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pressPoint = pEvent->pos();
    ZCTreeView::mousePressEvent(pEvent);
}

void ZCDragTreeView::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!startsDrag(pEvent, m_pressPoint))
        ZCTreeView::mouseMoveEvent(pEvent);
    else if (requestDrag(this))
        mouseReleaseEvent(pEvent); // The drag takes the real release.
}
