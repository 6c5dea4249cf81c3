#include "ZCTableView.h"

#include "ZCSpaceKey_p.h"

ZCTableView::ZCTableView(QWidget *pParent) : QTableView(pParent) {}

void ZCTableView::keyPressEvent(QKeyEvent *pEvent)
{
    if (!activateOnSpace(this, pEvent, state() == EditingState))
        QTableView::keyPressEvent(pEvent);
}
