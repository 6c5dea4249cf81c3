#include "ZCFootView.h"

ZCFootView::ZCFootView(Qt::Orientation orientation, QWidget *pParent) : QHeaderView(orientation, pParent)
{
    setMinimumSectionSize(0);
}
