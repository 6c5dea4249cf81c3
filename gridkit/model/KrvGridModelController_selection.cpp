#include "KrvGridModelController.h"

#include "KrvGridViewInterface.h"

#include <algorithm>

namespace Korvan {

namespace {

void removeInvalid(GridSelectionRanges &ranges)
{
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(), [](const auto &range) { return !range.isValid(); }),
                 ranges.end());
}

} // namespace

void GridModelController::selectRanges(const GridSelectionRanges &ranges, const SelectionOperators &command)
{
    if (!command)
        return;
    // The caller may have passed the selection's own list.
    const GridSelectionRanges given = ranges;
    removeInvalid(m_committedRanges);
    GridSelection previous(this);
    previous.m_ranges = effectiveRanges();

    if (command & Clear) {
        m_committedRanges.clear();
        m_currentRanges.clear();
    }
    if (!(command & Current))
        commitCurrentSelect();
    if (command & (Select | Deselect | Toggle)) {
        m_currentCommand = command;
        m_currentRanges = given;
    }
    m_selection->clear();
    updateSelection();
    m_view->raiseSelectionChanged(m_selection.get(), &previous);
}

void GridModelController::commitCurrentSelect()
{
    m_committedRanges = effectiveRanges();
    m_currentRanges.clear();
}

/// The committed ranges with the gesture in progress applied to them.
GridSelectionRanges GridModelController::effectiveRanges() const
{
    GridSelectionRanges ranges = m_committedRanges;
    selection_range_merge(const_cast<GridModelController *>(this), m_currentRanges, ranges,
                          m_currentCommand.testFlag(Toggle), m_currentCommand.testFlag(Deselect));
    return ranges;
}

void GridModelController::updateSelection()
{
    const GridSelectionRanges &ranges = m_selection->m_ranges = effectiveRanges();
    m_allSelected = !ranges.isEmpty() && ranges.first().topLeft().rowIndex() == 0
                    && ranges.first().bottomRight().rowIndex() == m_gridRowCount - 1;
}

/// After the rows have moved, keeps what is painted as selected and what selection() yields the same.
void GridModelController::followSelection()
{
    // An uncommitted hole that lost a corner would select its cells again; the ranges cut around it cannot.
    if (!m_currentRanges.isEmpty() && (m_currentCommand & (Deselect | Toggle))) {
        m_committedRanges = m_selection->ranges();
        m_currentRanges.clear();
    }
    updateSelection();
}

void GridModelController::dropSelection()
{
    m_committedRanges.clear();
    m_currentRanges.clear();
    m_selection->clear();
    m_allSelected = false;
}

bool GridModelController::isSelected(bool committed, bool current) const
{
    // As committing merges them: with Deselect the ranges only take away, whatever else the command holds.
    if (m_currentCommand & Deselect)
        return committed && !current;
    if (m_currentCommand & Toggle)
        return committed != current;
    return committed || (current && (m_currentCommand & Select));
}

bool GridModelController::isCellSelected(const GridCell &cell) const
{
    return isSelected(is_cell_selected(m_committedRanges, cell), is_cell_selected(m_currentRanges, cell));
}

bool GridModelController::isRowSelected(const GridRow &row) const
{
    return row.isValid() && isSelected(is_row_selected(m_committedRanges, row), is_row_selected(m_currentRanges, row));
}

GridSelection *GridModelController::selection() const
{
    m_selection->reset();
    return m_selection.get();
}

} // namespace Korvan
