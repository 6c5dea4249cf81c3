#include "ZCListView.h"

#include "ZCSpaceKey_p.h"

ZCListView::ZCListView(QWidget *pParent) : QListView(pParent) {}

void ZCListView::keyPressEvent(QKeyEvent *pEvent)
{
    if (!activateOnSpace(this, pEvent, state() == EditingState))
        QListView::keyPressEvent(pEvent);
}
