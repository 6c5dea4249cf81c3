#include "ZCDragTableView.h"

ZCDragTableView::ZCDragTableView(QWidget *pParent) : ZCTableView(pParent) {}

void ZCDragTableView::startDrag(Qt::DropActions)
{
    emit iniciarDrag(this);
}
