#pragma once

#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>

/// The data row item that shows a grid row, if one is laid out.
inline Korvan::GridRowLayoutItem *shownDataRow(const Korvan::GridViewBase *view, int rowIndex)
{
    for (Korvan::GridRowLayoutItem *item = view->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
         item = item->nextRowLayoutItem()) {
        if (item->type() == Korvan::GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex)
            return item;
    }
    return nullptr;
}
