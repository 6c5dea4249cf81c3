/*
 * Turns a focus move into selection operators and has the view apply them to the range from an
 * anchor to the target cell. The modifiers, policy and keep flag must be set before
 * updateSelection() runs. The anchor and select mode outlive the call, so a later Shift move
 * extends from where the last plain or toggling move landed.
 */
#include "KrvGridViewSelectionHandler.h"

#include "KrvGridSelection.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

namespace Korvan {

namespace {

bool isRowPolicy(int policy)
{
    return policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
}

bool isCellPolicy(int policy)
{
    return policy == GridViewOptions::CellSelection || policy == GridViewOptions::MultiCellSelection;
}

} // namespace

bool GridViewSelectionHandler::isSelected(const GridRow &row, int column) const
{
    if (!row.isValid())
        return false;
    const int policy = m_view->optionsref()->selectionPolicy();
    GridModelController *controller = m_view->modelController();
    if (isRowPolicy(policy))
        return controller->isRowSelected(row);
    if (isCellPolicy(policy))
        return controller->isCellSelected(GridCell(row, column));
    return false;
}

void GridViewSelectionHandler::updateSelection(int row, int column, bool changed)
{
    const GridRow target = m_view->getRow(row);
    const bool wasSelected = isSelected(target, column);
    // Returns before the anchor is touched, so a later Shift move still extends from the old one.
    if (wasSelected && m_keepSelected)
        return;

    GridViewOptions *options = m_view->optionsref();
    Qt::KeyboardModifiers modifiers = m_modifiers;
    SelectionOperators operators = NoUpdate;
    if (!options->isMultiSelect()) {
        modifiers &= ~Qt::ShiftModifier;
        operators |= Clear;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (!shift && !control) {
        operators |= Clear | Select;
        m_anchorColumn = column;
        m_anchorRow = row;
    }
    // The anchor has already moved by now. Control goes on even without a change of focus, so that
    // the focused cell can be toggled.
    if (!changed && !control)
        return;
    if (control) {
        if ((m_activationPolicy & GridEditor::ControlSelection) && !shift) {
            m_anchorColumn = column;
            m_anchorRow = row;
            // Remembered for a range that follows: Control on selected row 2 deselects it, and
            // Control with Shift on row 5 then deselects rows 2 to 5.
            m_selectMode = !wasSelected;
            operators |= wasSelected ? Deselect : Select;
        }
    } else {
        m_selectMode = true;
    }
    if (shift)
        operators |= (m_selectMode ? Select : Deselect) | Current;

    // -1 means no anchor yet: the range is the target alone.
    int anchorRow = m_anchorRow == -1 ? row : m_anchorRow;
    int anchorColumn = m_anchorColumn == -1 ? column : m_anchorColumn;
    int lastColumn = column;
    if (isRowPolicy(options->selectionPolicy())) {
        GridColumn *first = m_view->getFirstColumn();
        GridColumn *last = m_view->getLastColumn();
        // Row policies span all columns, from the first to the last.
        anchorColumn = first ? first->index() : anchorColumn;
        lastColumn = last ? last->index() : lastColumn;
    }
    m_view->selectRange(anchorRow, row, anchorColumn, lastColumn, operators);
}

} // namespace Korvan
