/*
 * Ties a stored row identity to its controller and turns it back into a grid row on demand. The
 * constructors, the assignment and the destructor all go through setController(), which keeps the
 * controller's set of persistent rows in step with m_controller. The grid row index is only a
 * cache, which rowIndex() fills through the controller when it is -1.
 */
#include "KrvGridPersistentRow.h"

#include "KrvGridModelController.h"

namespace Korvan {

namespace {

int groupModelColumnOf(const GridRow &row)
{
    return row.type() == GridRow::GroupRowType ? row.groupColumn() : -1;
}

} // namespace

GridPersistentRow::GridPersistentRow(GridModelController *controller)
{
    setController(controller);
}

GridPersistentRow::GridPersistentRow(const GridRow &row) : GridPersistentRow(row.controller())
{
    set(row);
}

// m_controller is still null at this point, so setController() sees a change and registers the
// copy in its own right.
GridPersistentRow::GridPersistentRow(const GridPersistentRow &other) : m_place(other.m_place)
{
    setController(other.m_controller);
}

GridPersistentRow &GridPersistentRow::operator=(const GridPersistentRow &other)
{
    setController(other.m_controller);
    m_place = other.m_place;
    return *this;
}

GridPersistentRow::~GridPersistentRow()
{
    setController(nullptr);
}

void GridPersistentRow::setController(GridModelController *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        m_controller->m_persistentRows.remove(this);
    m_controller = controller;
    if (m_controller)
        m_controller->m_persistentRows.insert(this);
}

void GridPersistentRow::set(const GridRow &row)
{
    m_place.record = row.record();
    m_place.modelRow = row.modelRowIndex();
    m_place.cachedRowIndex = row.isValid() ? row.rowIndex() : -1;
    m_place.groupModelColumn = groupModelColumnOf(row);
}

bool GridPersistentRow::equal(const GridRow &row) const
{
    if (!row.isValid())
        return !isValid();
    // A group row has the model row of its first record, so the grouped column must match too. It
    // tells the group row from that data row and from nested groups that start at the same record.
    return m_place.modelRow == row.modelRowIndex() && m_place.groupModelColumn == groupModelColumnOf(row);
}

void GridPersistentRow::setRecord(int record)
{
    m_place.record = record;
    // The cached index belonged to the old record; the next rowIndex() looks it up again.
    m_place.cachedRowIndex = -1;
}

int GridPersistentRow::rowIndex() const
{
    if (!isValid() || !m_controller)
        return -1;
    // An answer of -1 is not remembered as such, so a hidden row is looked up again on each call.
    if (m_place.cachedRowIndex == -1)
        m_place.cachedRowIndex = m_controller->getRowIndexByPersistentRow(this);
    return m_place.cachedRowIndex;
}

GridRow GridPersistentRow::row() const
{
    return m_controller ? m_controller->getGridRow(rowIndex()) : GridRow();
}

void GridPersistentRow::setValue(int role, const QVariant &value)
{
    if (value.isValid())
        m_values.insert(role, value);
    else
        m_values.remove(role);
}

const QVariant &GridPersistentRow::getValue(int role) const
{
    static const QVariant none;
    const auto found = m_values.constFind(role);
    // The reference points into m_values, or to the shared invalid value, so it must not be kept
    // across a change of the values.
    return found != m_values.constEnd() ? *found : none;
}

} // namespace Korvan
