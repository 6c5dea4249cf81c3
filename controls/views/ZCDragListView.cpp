#include "ZCDragListView.h"

#include "ZCDragGesture_p.h"

ZCDragListView::ZCDragListView(QWidget *pParent) : ZCListView(pParent) {}

void ZCDragListView::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pressPoint = pEvent->pos();
    ZCListView::mousePressEvent(pEvent);
}

void ZCDragListView::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!startsDrag(pEvent, m_pressPoint))
        ZCListView::mouseMoveEvent(pEvent);
    else if (requestDrag(this))
        mouseReleaseEvent(pEvent); // The drag takes the real release.
}
