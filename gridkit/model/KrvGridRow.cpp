/*
 * Resolves the light row and cell handles into records, model rows, groups and model indexes. A
 * row handle holds its grid row index and perhaps a group; record() computes the record from
 * these, and modelRowIndex() has the controller map that record to the model. Related rows are
 * fetched afresh through getGridRow(), while expanding and pinning are handed to the controller.
 */
#include "KrvGridRow.h"

#include "KrvGridModelController.h"
#include "KrvGridViewInterface.h"

namespace Korvan {

QVariant GridModelGroup::getGroupValue() const
{
    if (!binding || !binding->controller())
        return {};
    // Goes through the record's current model row rather than the value stored in the group.
    return binding->value(binding->controller()->getModelRowIndexByRecord(firstRecord), Qt::DisplayRole);
}

const GridRow &GridRow::empty()
{
    static const GridRow row;
    return row;
}

void GridRow::initialize(GridModelController *controller, Type type, GridModelGroup *group, int rowIndex)
{
    m_controller = controller;
    m_type = type;
    m_group = group;
    m_rowIndex = rowIndex;
}

int GridRow::record() const
{
    if (!isValid())
        return -1;
    // The data rows of an innermost group follow its group row directly. With the group row at 5
    // and first record 20, grid row 7 holds record 20 + 7 - 5 - 1 = 21.
    if (m_group)
        return m_group->firstRecord + (m_type == GroupRowType ? 0 : m_rowIndex - m_group->rowIndex - 1);
    // Rows pinned at the bottom hold the last records, so they are counted from the end, as
    // grouping makes the numbers of grid rows and records differ. With 50 grid rows, 2 of them
    // pinned at the bottom, and 100 records, grid row 48 is 2 from the end and holds record 98.
    const int rowsToEnd = m_controller->getGridRowCount() - m_rowIndex;
    if (rowsToEnd <= m_controller->getFrozenBottomGridRowCount())
        return m_controller->getRecordCount() - rowsToEnd;
    // Without a group above it, any other row has its own index as its record.
    return m_rowIndex;
}

int GridRow::modelRowIndex() const
{
    return isValid() ? m_controller->getModelRowIndexByRecord(record()) : -1;
}

GridCell GridRow::cell(int columnIndex) const
{
    return GridCell(*this, columnIndex);
}

bool GridRow::last() const
{
    if (!m_group)
        return false;
    return m_type == GroupRowType ? m_group->last : record() == m_group->lastRecord;
}

int GridRow::groupColumn() const
{
    return isValid() && m_group ? m_group->binding->column() : -1;
}

QVariant GridRow::groupValue() const
{
    return isValid() && m_group ? m_group->getGroupValue() : QVariant();
}

GridRow GridRow::groupRow() const
{
    return isValid() && m_group ? m_controller->getGridRow(m_group->rowIndex) : GridRow();
}

GridRow GridRow::parentGroupRow() const
{
    const GridModelGroup *parent = isValid() && m_group ? m_controller->modelGroup(m_group->parentIndex) : nullptr;
    return parent ? m_controller->getGridRow(parent->rowIndex) : GridRow();
}

void GridRow::setExpanded(bool expanded) const
{
    if (!isValid() || !m_group)
        return;
    if (expanded)
        m_controller->expandGroup(m_group, false);
    else
        m_controller->collapseGroup(m_group, false);
}

bool GridRow::isFrozen() const
{
    return isValid() && m_controller->frozenPlace(m_rowIndex) != NonePosition;
}

void GridRow::setFrozen(bool frozen) const
{
    // Group rows cannot be pinned, and a row already in the wanted state leaves the filter
    // untouched.
    if (!isValid() || m_type == GroupRowType || isFrozen() == frozen)
        return;
    if (frozen)
        m_controller->addModelRowToFrozenFilter(modelRowIndex(), m_controller->defaultFrozenPlace());
    else
        m_controller->removeModelRowFromFrozenFilter(modelRowIndex());
}

bool GridRow::compareByRecord(int rowIndex, int record, void *controller)
{
    // The comparison is strict: the row's own record gives false. The pointer is cast unchecked,
    // so it must be a GridModelController.
    return record < static_cast<GridModelController *>(controller)->getGridRow(rowIndex).record();
}

GridRow GridCell::row() const
{
    return m_controller ? m_controller->getGridRow(m_rowIndex) : GridRow();
}

// In a group row this is the cell of the group's first record. A column without a data binding
// gives an invalid index.
QModelIndex GridCell::modelIndex() const
{
    const GridRow gridRow = row();
    if (!gridRow.isValid())
        return {};
    const GridModelDataBinding *binding = m_controller->viewInterface()->dataBindingByColumnIndex(m_columnIndex);
    return binding ? m_controller->modelIndex(gridRow.modelRowIndex(), binding->column()) : QModelIndex();
}

} // namespace Korvan
