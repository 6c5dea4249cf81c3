// The focus, and what the view writes to the model.

#include "KrvGridModelController.h"

#include "KrvGridItemDataWriter_p.h"
#include "KrvGridViewInterface.h"

#include <QMimeData>

namespace Korvan {

bool GridModelController::isCellFocused(const GridRow &row, int columnIndex) const
{
    return isRowFocused(row) && columnIndex == focusedColumnIndex();
}

bool GridModelController::setCellFocus(const GridRow &row, int columnIndex)
{
    const bool moved = setFocusInternal(row, columnIndex);
    applyChanges();
    return moved;
}

bool GridModelController::setFocusInternal(const GridRow &row, int columnIndex)
{
    if (isCellFocused(row, columnIndex))
        return false;
    // Saved before m_focus is overwritten. The early return above keeps a repeated request from
    // replacing the old focus with the current one.
    m_oldFocus = GridCell(focusedRow(), focusedColumnIndex());
    m_focus.set(row);
    m_focus.setColumnIndex(columnIndex);
    m_changes |= FocusChanged;
    return true;
}

void GridModelController::ensureFocus()
{
    const GridRow row = focusedRow();
    const int column = focusedColumnIndex();
    // Uses the internal setter because this runs inside rebuild(): the FocusChanged flag joins the
    // notification that is already on its way.
    setFocusInternal(row.isValid() ? row : getGridRow(0), column != -1 ? column : m_view->getFirstColumnIndex());
}

bool GridModelController::setModelValue(int column, int modelRow, Qt::ItemDataRole role, const QVariant &value)
{
    const QModelIndex index = modelIndex(modelRow, column);
    if (!index.isValid())
        return false;
    const QVariant before = index.data(role);
    if (m_model->setData(index, value, role)) {
        m_submitPending = true;
        return true;
    }
    // A model that saves each change at once can keep a value that it failed to save: it would show it as stored,
    // and an SQL table model then takes no other edit until the change is taken back.
    const QVariant after = index.data(role);
    // The null states are compared as well, since a null string and an empty one are equal as
    // variants. If the refused value left the cell alone, there is no revert, and other unsaved
    // edits survive.
    if (after != before || after.isNull() != before.isNull())
        m_model->revert();
    return false;
}

void GridModelController::beginAddRow(int modelRow)
{
    m_newModelRow = modelRow;
    // Outside an update the row is taken to be there already, so no insertion is awaited. Passing
    // -1 clears both members.
    m_newRowAwaited = isNewRowMode() && isDataUpdating();
}

bool GridModelController::insertModelRow(int modelRow)
{
    if (!m_model || isParentLost())
        return false;
    // Noted before the insertion, whose signals can change m_newModelRow.
    const bool isAnnounced = m_newRowAwaited && modelRow == m_newModelRow;
    const int oldCount = modelRowCount();

    // A model that sorts itself puts the row where it likes, and moves it again as its values arrive.
    QPersistentModelIndex newRow;
    // Keeps only the first row reported under our parent. The persistent index then follows it
    // through any sorting.
    const auto noteArrival = [&](const QModelIndex &parent, int start) {
        if (m_parentIndex == parent && !newRow.isValid())
            newRow = modelIndex(start, 0);
    };
    const QMetaObject::Connection watch = connect(m_model, &QAbstractItemModel::rowsInserted, this, noteArrival);
    const bool inserted = m_model->insertRows(modelRow, 1, m_parentIndex);
    disconnect(watch);
    // Success needs evidence besides the model's word: a reported row or a higher count. With the
    // count alone, the requested position is assumed.
    if (!inserted || (!newRow.isValid() && modelRowCount() <= oldCount))
        return false;
    if (!newRow.isValid())
        newRow = modelIndex(modelRow, 0);

    // Tested again because a slot may have ended the add mode meanwhile. If row 5 was announced
    // and the model sorted it to 2, m_newModelRow becomes 2.
    if (isAnnounced && m_newRowAwaited) {
        m_newRowAwaited = false;
        m_newModelRow = newRow.row();
        // The filters have taken it for an ordinary row.
        refresh();
    }
    writeDefaultValues(newRow);
    return true;
}

void GridModelController::writeDefaultValues(const QPersistentModelIndex &row)
{
    for (int column = 0; column < m_bindings.size(); ++column) {
        const GridModelDataBinding *binding = m_bindings.at(column);
        if (!binding || binding->isAutoValue())
            continue;
        const QHash<Qt::ItemDataRole, QVariant> defaults = binding->defaultValues();
        // The row number is read anew for each write, as the previous value may have moved the
        // row. If the row has gone, row() gives -1 and setModelValue() refuses it.
        for (auto value = defaults.begin(); value != defaults.end(); ++value)
            setModelValue(column, row.row(), value.key(), value.value());
    }
}

bool GridModelController::removeModelRows(int modelRow, int count)
{
    if (!m_model || isParentLost() || !m_model->removeRows(modelRow, count, m_parentIndex))
        return false;
    m_submitPending = true;
    return true;
}

bool GridModelController::submitData()
{
    // A failed submit leaves the mark set, so the next call tries again. With nothing pending the
    // model is not asked, and the result is true.
    if (m_submitPending && m_model && !m_model->submit())
        return false;
    m_submitPending = false;
    return true;
}

QMimeData *GridModelController::createMimeData(const QList<QModelIndex> &indexes) const
{
    GridItemDataWriter writer;
    writer.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        // Cells whose column has no binding are left out, so the data can hold fewer cells than
        // were passed in.
        if (const GridModelDataBinding *binding = getDataBinding(index.column()))
            writer.addCell(index, binding);
    }
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), writer.take());
    return data;
}

} // namespace Korvan
