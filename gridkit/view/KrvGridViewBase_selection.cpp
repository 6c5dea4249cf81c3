#include "KrvGridViewBase.h"

#include "KrvGridModelController.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QPersistentModelIndex>

#include <algorithm>

// Selecting cells, rows and everything, and removing rows from the model.

namespace Korvan {

void GridViewBase::selectRange(int firstRow, int lastRow, int firstColumn, int lastColumn, SelectionOperators command)
{
    const GridRow top = getRow(qMin(firstRow, lastRow));
    const GridRow bottom = getRow(qMax(firstRow, lastRow));
    auto *first = qobject_cast<GridColumn *>(getColumn(firstColumn));
    auto *last = qobject_cast<GridColumn *>(getColumn(lastColumn));
    QList<GridColumn *> columns;
    if (first) {
        if (last && m_layout && m_layout->compareColumnOrder(first, last))
            std::swap(first, last);
        for (GridColumn *column = first; column; column = getNextColumn(column)) {
            if (isColumnVisible(column))
                columns.append(column);
            if (column == last)
                break;
        }
    }
    selectColumnRange(top, bottom, columns, command);
}

void GridViewBase::selectRowRange(int firstRow, int lastRow, SelectionOperators command)
{
    GridColumn *first = getFirstColumn();
    GridColumn *last = getLastColumn();
    if (!first || !last)
        return;
    selectRange(firstRow, m_options->isMultiSelect() ? lastRow : firstRow, getColumnIndex(first), getColumnIndex(last),
                command);
}

void GridViewBase::selectRow(int rowIndex, SelectionOperators command)
{
    selectRowRange(rowIndex, rowIndex, command);
}

void GridViewBase::selectColumnRange(const GridRow &top, const GridRow &bottom, const QList<GridColumn *> &columns,
                                     SelectionOperators command)
{
    const int topIndex = top.isValid() ? top.rowIndex() : -1;
    const int bottomIndex = bottom.isValid() ? bottom.rowIndex() : -1;
    // A range over column -1 is not a valid one, so whole rows are all the visible columns in header order.
    QList<GridColumn *> spanned = columns;
    if (spanned.isEmpty()) {
        for (GridColumn *column = getFirstColumn(); column; column = getNextColumn(column)) {
            if (isColumnVisible(column))
                spanned.append(column);
        }
    }
    GridSelectionRanges ranges;
    for (GridColumn *column : qAsConst(spanned)) {
        const int index = getColumnIndex(column);
        ranges.append(GridCellSelectionRange(m_controller, GridCell(m_controller, topIndex, index),
                                             GridCell(m_controller, bottomIndex, index)));
    }
    selectCurrentRanges(ranges, command);
}

void GridViewBase::selectCurrentRanges(const GridSelectionRanges &ranges, SelectionOperators command)
{
    m_controller->selectRanges(ranges, command);
    repaintRowsPanel();
}

void GridViewBase::selectAll()
{
    GridColumn *first = getFirstColumn();
    GridColumn *last = getLastColumn();
    if (!first || !last)
        return;
    selectRange(0, getRowCount() - 1, getColumnIndex(first), getColumnIndex(last), Select);
    if (m_layout)
        m_layout->update();
}

void GridViewBase::deselectAll()
{
    m_controller->selectRanges({}, Clear);
    if (m_layout)
        m_layout->update();
}

namespace {

/// The rows still to be removed, taken as blocks of adjacent rows from the bottom up. A model may move rows while it
/// removes others (a table read again puts a row in its stored order): rows further up are then found again where
/// they stand now, rather than by the numbers they had. A model that is reset tells nothing of where rows went; the
/// numbers stand then.
class RemovalPlan
{
public:
    RemovalPlan(const GridModelController *controller, const QList<int> &sortedRows) : m_rows(sortedRows)
    {
        const QAbstractItemModel *model = controller->model();
        // A single block is removed at once: nothing can move under it.
        if (!model || sortedRows.isEmpty() || sortedRows.last() - sortedRows.first() == sortedRows.size() - 1)
            return;
        const QPersistentModelIndex parent = controller->parentIndex();
        m_connections = {
            QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, model,
                             [this, model, parent] {
                                 m_places.clear();
                                 for (int row : qAsConst(m_rows))
                                     m_places.append(QPersistentModelIndex(model->index(row, 0, parent)));
                             }),
            QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [this] { followPlaces(); }),
        };
    }
    ~RemovalPlan()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }
    RemovalPlan(const RemovalPlan &) = delete;
    RemovalPlan &operator=(const RemovalPlan &) = delete;

    /// The first row and the count of the bottom block, and takes it from the plan; a count of 0 when none is left.
    std::pair<int, int> takeLastBlock()
    {
        const int end = m_rows.size();
        if (end == 0)
            return {0, 0};
        int first = end - 1;
        while (first > 0 && m_rows.at(first - 1) == m_rows.at(first) - 1)
            --first;
        const std::pair<int, int> block(m_rows.at(first), end - first);
        m_rows.erase(m_rows.begin() + first, m_rows.end());
        return block;
    }

private:
    /// Rows that went meanwhile are dropped; the others are numbered as they stand now.
    void followPlaces()
    {
        m_rows.clear();
        for (const QPersistentModelIndex &place : qAsConst(m_places)) {
            if (place.isValid())
                m_rows.append(place.row());
        }
        m_places.clear();
        std::sort(m_rows.begin(), m_rows.end());
    }

    QList<int> m_rows;
    QList<QPersistentModelIndex> m_places;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace

bool GridViewBase::removeModelRows(QList<int> &modelRows)
{
    // Each model row is removed once: a row listed twice would otherwise take its neighbour with it.
    std::sort(modelRows.begin(), modelRows.end());
    modelRows.erase(std::unique(modelRows.begin(), modelRows.end()), modelRows.end());
    RowRemovingEventArgs args(this, modelRows);
    emit rowRemoving(&args);
    if (args.isHandled())
        return false;
    bool removed = true;
    {
        GridViewUpdateScope scope(this);
        RemovalPlan plan(m_controller, modelRows);
        for (auto block = plan.takeLastBlock(); removed && block.second > 0; block = plan.takeLastBlock())
            removed = m_controller->removeModelRows(block.first, block.second);
    }
    if (!removed) {
        raiseError(Grid::tr_compatible(KrvGridDataErrorString),
                   Grid::tr_compatible(KrvGridDataErrorDescription_005_String));
        return false;
    }
    if (m_controller->submitData())
        return true;
    raiseError(Grid::tr_compatible(KrvGridDataErrorString),
               Grid::tr_compatible(KrvGridDataErrorDescription_004_String));
    return false;
}

bool GridViewBase::removeRows(const GridRow &row, int count)
{
    if (isNewRowEditing() || !row.isValid())
        return false;
    QList<int> modelRows;
    const int last = qMin(row.rowIndex() + count, getRowCount());
    // A group row stands for no model row of its own; removing it must not take its first data row.
    for (int index = row.rowIndex(); index < last; ++index) {
        const GridRow current = getRow(index);
        if (current.type() == GridRow::DataRowType && current.modelRowIndex() >= 0)
            modelRows.append(current.modelRowIndex());
    }
    if (modelRows.isEmpty())
        return false;
    return removeModelRows(modelRows);
}

bool GridViewBase::removeRowByIndex(int rowIndex)
{
    return removeRows(getRow(rowIndex), 1);
}

bool GridViewBase::removeRowsByIndex(int rowIndex, int count)
{
    return removeRows(getRow(rowIndex), count);
}

bool GridViewBase::removeSelectedRows()
{
    GridSelection *current = selection();
    if (!current)
        return false;
    QList<int> modelRows = current->selectedRowIndexes();
    return removeModelRows(modelRows);
}

void GridViewBase::slot_removeRow()
{
    if (!m_options->rowRemoveEnabled())
        return;
    if (m_options->isMultiSelect()) {
        removeSelectedRows();
        return;
    }
    if (!m_contextMenuHit) {
        removeRowByIndex(focusedRowIndex());
        return;
    }
    if (GraphicPrimitive *cell = krv_query_cell_primitive(contextMenuHit())) {
        const GridRow row = static_cast<GridTableCellPrimitive *>(cell)->gridRow();
        if (row.isValid())
            removeRow(row);
    }
}

} // namespace Korvan
