#pragma once

#include <KrvGridRow.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QAbstractItemModel>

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

/// The grid row of the data row whose model row holds \a text in the model's \a column; -1 when none is shown.
inline int rowIndexHolding(const Korvan::GridViewBase *view, const QAbstractItemModel *model, int column,
                           const QString &text)
{
    for (int rowIndex = 0; rowIndex < view->getRowCount(); ++rowIndex) {
        const Korvan::GridRow row = view->getRow(rowIndex);
        if (row.type() == Korvan::GridRow::DataRowType
            && model->index(row.modelRowIndex(), column).data().toString() == text)
            return rowIndex;
    }
    return -1;
}
