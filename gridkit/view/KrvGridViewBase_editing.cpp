/*
 * Runs cell editing, the new row, focus moves, keyboard navigation and scrolling for the grid
 * view. Focus moves by key or call go through setCellFocus, which closes the open editor, submits
 * data if needed, moves the focus and then may open an editor again; a failure in closing or
 * submitting stops the move. The active editor, its cell and its persistent row are set together
 * when editing starts and cleared together in cancelEditing. A new row exists in the model while
 * it is being edited, so leaving it means either submitting it or removing it.
 */
#include "KrvGridViewBase.h"

#include "KrvCellMouseClickHandler.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvGridViewSelectionHandler.h"

namespace Korvan {

namespace {

// Identifies a data row among the pressed primitives. pressedOutsideNewRow casts to
// GridDataRowPrimitive on the strength of this number alone, so it must match the id those rows
// carry.
constexpr int DataRowId = 10;

} // namespace

bool GridViewBase::isModified() const
{
    return m_activeEditor && m_activeEditor->isContextModified();
}

// False also when no editor is open, so the result alone does not tell that a value is wrong.
bool GridViewBase::validateEditor()
{
    return m_activeEditor && m_activeEditor->validate();
}

// Scrolls first, because showEditorInternal fails if the layout has no cell for the focused
// column. Passing the same row as old and new makes showRowOnScreen align it to the top if it is
// not visible. A new row being edited is left where it is.
bool GridViewBase::showEditor(GridEditor::ActivationPolicyFlag policy)
{
    GridViewUpdateScope scope(this);
    if (!isNewRowEditing())
        showRowOnScreen(focusedRowIndex(), focusedRowIndex());
    return showEditorInternal(policy);
}

// True does not prove that an editor was opened by this call: it is also the answer when one is
// already open or when a slot has handled editorStarting.
bool GridViewBase::showEditorInternal(GridEditor::ActivationPolicyFlag policy)
{
    if (isEditing())
        return true;
    const GridRow row = focusedRow();
    auto *column = qobject_cast<GridColumn *>(getColumn(focusedColumnIndex()));
    if (!row.isValid() || row.type() != GridRow::DataRowType || !column)
        return false;
    EditorEventArgs starting(column, row, policy);
    emit editorStarting(&starting);
    if (starting.isHandled())
        return true;

    // Read after the signal, so a repository or binding that a slot has just changed is the one
    // used. The repository and the model must both allow editing: an item that is enabled but not
    // editable is refused.
    GridEditorRepository *repository = column->editorRepository();
    GridModelDataBinding *binding = column->dataBinding();
    const QModelIndex index =
        binding ? m_controller->modelIndex(row.modelRowIndex(), binding->column()) : QModelIndex();
    const Qt::ItemFlags flags = index.isValid() ? model()->flags(index) : Qt::ItemFlags();
    if (!repository || !repository->isEnabled() || !index.isValid() || !flags.testFlag(Qt::ItemIsEnabled)
        || !repository->isEditable() || !flags.testFlag(Qt::ItemIsEditable))
        return false;
    GridRowsLayoutEngine *engine = m_layout ? m_layout->rowsLayoutEngine() : nullptr;
    // The edit item's own cell: while a new row is edited that is the new-row panel's, not the cell of the same row in
    // the list.
    GridRowLayoutItem *item = engine ? engine->editLayoutItem() : nullptr;
    GridTableCellPrimitive *cell = item && item->isDataType() ? item->getCellGraphic(getColumnIndex(column)) : nullptr;
    if (!cell)
        return false;

    // The cell and the row are recorded before the editor is created and must be taken back if
    // that fails, or the view would keep an edit row without an editor. The view owns the
    // persistent row and deletes it here or in cancelEditing.
    m_editCell = cell;
    m_editRow = new GridPersistentRow(row);
    m_activeEditor = cell->createEditor();
    if (!m_activeEditor) {
        delete m_editRow;
        m_editRow = nullptr;
        m_editCell = nullptr;
        return false;
    }
    // Edit mode is switched on before the cell reloads its data and takes the widget, so both are
    // done for an editor already in that mode.
    m_activeEditor->setEditMode(true);
    cell->setDataDirty();
    cell->loadData();
    cell->setWidget(m_activeEditor->getCellWidget());
    cell->updateFont();
    cell->setFocus();
    cell->invalidate(false);
    emit editorEditModeChanged(m_activeEditor);
    m_editorStateChanged = true;
    EditorEventArgs started(column, row, policy);
    emit editorStarted(&started);
    return true;
}

// Writes the edited value to the model and leaves the editor open. False means that nothing is
// being edited, the value did not validate or the model refused it; closeEditorInternal then keeps
// the editor.
bool GridViewBase::postEditor()
{
    if (!isEditing() || !m_editCell || !m_editRow)
        return false;
    auto *column = const_cast<GridColumn *>(m_editCell->column());
    if (!column || !column->editorRepository())
        return false;
    // Nothing to write counts as success. This also lets an editor close when its row has
    // disappeared from the model in the meantime.
    if (!m_activeEditor->isContextModified() || !m_editRow->isValid())
        return true;
    if (!m_activeEditor->validate())
        return false;
    GridModelDataBinding *binding = column->dataBinding();
    const int modelRow = m_editRow->modelRowIndex();
    if (!binding->setValue(modelRow, binding->editRole(), m_activeEditor->getContextValue())) {
        m_editCell->showHint(Grid::tr_compatible(KrvGridDataErrorDescription_001_String));
        return false;
    }
    // The model may store something other than what was entered, for example 12.35 for 12.345, so
    // the value is read back and the editor continues from that one.
    QVariant stored;
    binding->getValue(modelRow, binding->editRole(), stored);
    m_activeEditor->updateContext(stored);
    // Makes closeNewRowEditor submit the row instead of removing it.
    if (isNewRowEditing())
        m_newRowModified = true;
    return true;
}

// Closes the editor and keeps its value. A slot that handles editorStoping vetoes the closing,
// which also holds back a focus move that depends on it.
bool GridViewBase::closeEditorInternal()
{
    if (!isEditing())
        return true;
    EditorEventArgs stopping(const_cast<GridColumn *>(m_editCell ? m_editCell->column() : nullptr),
                             m_editRow ? m_editRow->row() : GridRow(), 0);
    emit editorStoping(&stopping);
    if (stopping.isHandled())
        return false;
    // Must precede cancelEditing, which drops the editor without writing its value.
    if (!postEditor())
        return false;
    cancelEditing();
    return true;
}

// Ends editing without posting. The editor leaves edit mode before the cell takes its widget
// again, the reverse of the change made in showEditorInternal.
void GridViewBase::cancelEditing()
{
    if (!isEditing())
        return;
    GridEditor *editor = m_activeEditor;
    editor->setEditMode(false);
    if (m_editCell) {
        m_editCell->setDataDirty();
        m_editCell->setWidget(editor->getCellWidget());
        m_editCell->invalidate(false);
    }
    emit editorEditModeChanged(editor);
    auto *column = qobject_cast<GridColumn *>(getColumn(m_editCell ? m_editCell->columnIndex() : -1));
    // The arguments take the row from m_editRow, so they are built before it is deleted.
    EditorEventArgs stopped(column, m_editRow ? m_editRow->row() : GridRow(), 0);
    delete m_editRow;
    m_editRow = nullptr;
    m_editCell = nullptr;
    m_activeEditor = nullptr;
    m_editorStateChanged = true;
    // Sent after the editing members are cleared, so a slot finds no active editor and can start a
    // new one.
    emit editorStoped(&stopped);
}

// Gives the focus to the first that applies: the find panel if it already has it, the focused data
// cell, the group row, or else the layout itself.
void GridViewBase::updateFocusedGP()
{
    if (!m_layout)
        return;
    GridFindPanelPrimitive *find = m_layout->findPanel();
    if (find && find->hasEditFocus())
        return;
    GridRowsLayoutEngine *engine = m_layout->rowsLayoutEngine();
    GridRowLayoutItem *item = engine ? engine->editLayoutItem() : nullptr;
    if (!item)
        return;
    if (item->isDataType()) {
        if (GridTableCellPrimitive *cell = item->getCellGraphic(focusedColumnIndex())) {
            cell->setFocus();
            return;
        }
    } else if (item->type() == GridRowLayoutItem::GroupRowItem && item->groupRowGP()) {
        item->groupRowGP()->setFocus();
        return;
    }
    m_layout->setFocus();
}

bool GridViewBase::closeEditor()
{
    GridViewUpdateScope scope(this);
    return closeEditorInternal();
}

// Discards the pending value, whereas closeEditor posts it.
void GridViewBase::hideEditor()
{
    if (!m_controller)
        return;
    GridViewUpdateScope scope(this);
    cancelEditing();
}

void GridViewBase::editorChanging(const GridColumn *column, bool reset)
{
    if (m_layout && m_layout->rowsLayoutEngine())
        m_layout->rowsLayoutEngine()->editorChanging(column, reset);
}

void GridViewBase::editorRepositoryChanged(GridEditorRepository *repository)
{
    if (!repository || !m_layout || !m_layout->rowsLayoutEngine())
        return;
    // One repository may serve several columns, so the loop goes on after a match. Hidden columns
    // are passed over.
    for (GridColumnBase *column : qAsConst(m_columns)) {
        auto *data = qobject_cast<GridColumn *>(column);
        if (data && isColumnVisible(data) && data->m_editorRepository == repository)
            m_layout->rowsLayoutEngine()->editorChanging(data, false);
    }
}

// All bits of the requested policy must be allowed by the repository: with 110 allowed, 010 passes
// and 011 does not. A policy of 0 opens nothing, which callers use to move the focus without
// starting an editor.
bool GridViewBase::checkActivationEditorPolicy(GridEditor::ActivationPolicyFlag policy)
{
    auto *column = qobject_cast<GridColumn *>(getColumn(focusedColumnIndex()));
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    if (!repository || !repository->editorActivationPolicy())
        return false;
    const GridEditor::ActivationPolicyFlags wanted(policy);
    return wanted && (repository->editorActivationPolicy() & wanted) == wanted;
}

// The new row

bool GridViewBase::showNewRowEditor()
{
    setClickHandler(nullptr);
    QAbstractItemModel *model = this->model();
    if (!model)
        return false;
    if (isNewRowEditing())
        return true;
    if (m_options->newRowPlace() == NonePosition)
        return false;
    NewRowEventArgs args;
    emit newRowEditorClicked(&args);
    // A slot that handles the click takes over: the call succeeds although no row is inserted
    // here.
    if (args.isHandled())
        return true;

    // The row count is the index after the last row, so with 5 rows the new one becomes model row
    // 5.
    const int modelRow = model->rowCount(QModelIndex());
    bool inserted = false;
    {
        GridViewUpdateScope scope(this);
        // The controller learns of the adding row before the model inserts it, so it is already
        // known while the insertion is reported. A failed insertion takes this back.
        m_controller->beginAddRow(modelRow);
        inserted = m_controller->insertModelRow(modelRow);
        if (!inserted)
            m_controller->endAddRow();
    }
    if (!inserted) {
        raiseError(Grid::tr_compatible(KrvGridDataErrorString),
                   Grid::tr_compatible(KrvGridDataErrorDescription_002_String));
        return false;
    }
    const int rowIndex = m_controller->ensureVisible(modelRow);
    // Without a grid index the row could not be focused or edited, so adding ends and the row just
    // inserted is removed from the model again.
    if (rowIndex == -1) {
        m_controller->endAddRow();
        model->removeRows(modelRow, 1, QModelIndex());
        raiseError(Grid::tr_compatible(KrvGridDataErrorString),
                   Grid::tr_compatible(KrvGridDataErrorDescription_003_String));
        return false;
    }
    // A slot can mark the row as modified, so that it is submitted even if the user enters
    // nothing.
    m_newRowModified = args.isModified();
    GridColumn *first = getFirstColumn();
    if (first && setCellFocus(rowIndex, getColumnIndex(first), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0))) {
        requestUpdateLayout();
        return true;
    }
    // Without a column to focus, or if the focus is refused, the row is closed again at once.
    closeNewRowEditor();
    return false;
}

// Finishes the new row in one of two ways: an untouched row is removed from the model, a modified
// one is submitted. If the submission fails, adding is not ended, so the row stays open for
// correction.
bool GridViewBase::closeNewRowEditor()
{
    if (!model())
        return false;
    if (!isNewRowEditing())
        return true;
    // Has to run before m_newRowModified is tested, because posting the open editor may be what
    // sets it.
    if (!closeEditorInternal())
        return false;
    if (!m_newRowModified) {
        hideNewRowEditor();
        return true;
    }
    bool submitted = false;
    {
        GridViewUpdateScope scope(this);
        submitted = m_controller->submitData();
        if (submitted) {
            m_controller->endAddRow();
            requestUpdateLayout();
        }
    }
    if (!submitted)
        raiseError(Grid::tr_compatible(KrvGridDataErrorString),
                   Grid::tr_compatible(KrvGridDataErrorDescription_004_String));
    return submitted;
}

// Abandons the new row together with any value still in its editor.
void GridViewBase::hideNewRowEditor()
{
    if (!isNewRowEditing())
        return;
    GridViewUpdateScope scope(this);
    hideEditor();
    // Fetched before endAddRow, after which the controller need no longer know which row was being
    // added.
    const int modelRow = m_controller->addingModelRowIndex();
    m_controller->endAddRow();
    m_controller->removeModelRows(modelRow, 1);
}

// Moving the focus

bool GridViewBase::submitRow()
{
    if (m_controller->submitData())
        return true;
    raiseError(Grid::tr_compatible(KrvGridDataErrorString),
               Grid::tr_compatible(KrvGridDataErrorDescription_004_String));
    return false;
}

// The order matters: the open editor is closed, a new row left behind is finished, data is
// submitted, and then the focus moves. If one of the first three fails, the call returns false
// before the focus is moved.
bool GridViewBase::setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers,
                                GridEditor::ActivationPolicyFlag policy)
{
    if (!m_controller)
        return false;
    // Closing and submitting can remove, sort or shift rows, so the target is held as a persistent
    // row and read again before the move instead of trusting rowIndex.
    GridPersistentRow target(m_controller);
    target.set(getRow(rowIndex));
    const bool rowChanged = rowIndex != focusedRowIndex();
    const bool columnChanged = columnIndex != focusedColumnIndex();

    // Focusing the cell that already has the focus leaves its editor open.
    if (isEditing() && (rowChanged || columnChanged) && !closeEditorInternal())
        return false;

    bool submit = false;
    if (isNewRowEditing()) {
        if (leavesNewRow(target.row())) {
            // Left behind, the row is submitted whatever the edit strategy.
            if (!closeNewRowEditor())
                return false;
            submit = true;
        }
    } else if (rowChanged || columnChanged) {
        const EditStrategy strategy = m_controller->editStrategy();
        // With OnRowChange, going from row 3 column 1 to row 3 column 2 submits nothing, while
        // going to row 4 does. With OnFieldChange both moves submit.
        submit = strategy == OnFieldChange || (strategy == OnRowChange && rowChanged);
    }
    if (submit && !submitRow())
        return false;

    const GridRow row = target.row();
    // A target that has vanished during the steps above is skipped, and the call still reports
    // success.
    if (row.isValid()) {
        GridViewUpdateScope scope(this);
        // In place while the controller moves the focus, and reset afterwards so that a later
        // focus change does not inherit these keys.
        m_selectionHandler->setKeyboardModifiers(modifiers);
        m_selectionHandler->setActivationPolicy(policy);
        const bool moved = m_controller->setCellFocus(row, columnIndex);
        // Ctrl toggles the focused cell itself, which no focus move reports.
        if (!moved && (policy & GridEditor::ControlSelection) && modifiers.testFlag(Qt::ControlModifier)
            && m_options->selectionPolicy() != GridViewOptions::NoSelection)
            m_selectionHandler->updateSelection(row.rowIndex(), columnIndex, false);
    }
    m_selectionHandler->setKeyboardModifiers(Qt::NoModifier);
    m_selectionHandler->setActivationPolicy(GridEditor::ActivationPolicyFlag(0));
    m_editorStateChanged = false;
    if (checkActivationEditorPolicy(policy))
        showEditorInternal(policy);
    return true;
}

bool GridViewBase::setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers,
                                      GridEditor::ActivationPolicyFlag policy)
{
    return setCellFocus(rowIndex, focusedColumnIndex(), modifiers, policy);
}

bool GridViewBase::setFocusedColumnIndex(int columnIndex, Qt::KeyboardModifiers modifiers,
                                         GridEditor::ActivationPolicyFlag policy)
{
    return setCellFocus(focusedRowIndex(), columnIndex, modifiers, policy);
}

// The keyboard

namespace {

// With Shift or Ctrl held, the row keys do not open the new row.
bool extends(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

} // namespace

// From row 0, a new row placed at the top is opened, and one edited at the bottom is closed, the
// case where it is the sole row. From other rows, a bottom new row is left by closing it, and a
// top one ignores the key.
void GridViewBase::doNavigatePrevRow(Qt::KeyboardModifiers modifiers)
{
    const int row = focusedRowIndex();
    const ItemPosition place = m_options->newRowPlace();
    if (row == 0) {
        if (place == TopPosition) {
            if (!extends(modifiers))
                showNewRowEditor();
        } else if (isNewRowEditing() && place == BottomPosition) {
            closeNewRowEditor();
        }
        return;
    }
    if (isNewRowEditing()) {
        if (place == BottomPosition)
            closeNewRowEditor();
        return;
    }
    if (row - 1 >= 0 && row - 1 < getRowCount())
        setFocusedRowIndex(row - 1, modifiers, GridEditor::TabNavigation);
}

// Mirrors doNavigatePrevRow. If the focused index is -1 in an empty grid, it equals the row count
// minus 1, so the key opens a bottom new row there too.
void GridViewBase::doNavigateNextRow(Qt::KeyboardModifiers modifiers)
{
    const int row = focusedRowIndex();
    const ItemPosition place = m_options->newRowPlace();
    if (row == getRowCount() - 1 && place == BottomPosition) {
        if (!extends(modifiers))
            showNewRowEditor();
        return;
    }
    if (isNewRowEditing()) {
        if (place == TopPosition)
            closeNewRowEditor();
        return;
    }
    // From index -1 this goes to row 0.
    if (row + 1 >= 0 && row + 1 < getRowCount())
        setFocusedRowIndex(row + 1, modifiers, GridEditor::TabNavigation);
}

void GridViewBase::navigatePageUp(Qt::KeyboardModifiers modifiers)
{
    const GridRow row = focusedRow();
    // The layout works out the target row; the null pointer declines the remaining offset that
    // scrollToRow asks for.
    if (row.isValid() && m_layout)
        setFocusedRowIndex(m_layout->calculateNextPageRowIndex(row.rowIndex(), true, nullptr), modifiers,
                           GridEditor::TabNavigation);
}

void GridViewBase::navigatePageDown(Qt::KeyboardModifiers modifiers)
{
    const GridRow row = focusedRow();
    if (row.isValid() && m_layout)
        setFocusedRowIndex(m_layout->calculateNextPageRowIndex(row.rowIndex(), false, nullptr), modifiers,
                           GridEditor::TabNavigation);
}

// On a group row the keys collapse (backward) or expand (forward) it instead of changing the
// column.
void GridViewBase::stepColumn(Qt::KeyboardModifiers modifiers, bool backward)
{
    const GridRow row = focusedRow();
    if (!row.isValid())
        return;
    if (row.type() == GridRow::GroupRowType) {
        row.setExpanded(!backward);
        return;
    }
    auto *current = qobject_cast<GridColumn *>(getColumn(focusedColumnIndex()));
    // Without a focused column the keys start at the row's first or last, so that they never get stuck.
    GridColumn *next = current ? (backward ? getPrevColumn(current) : getNextColumn(current)) : nullptr;
    // This also covers the end of the row: the step wraps round within the same row, unlike tabTo,
    // which goes on to another row.
    if (!next)
        next = backward ? getLastColumn() : getFirstColumn();
    if (next)
        setFocusedColumnIndex(getColumnIndex(next), modifiers, GridEditor::TabNavigation);
    if (m_layout)
        m_layout->update();
}

void GridViewBase::doNavigatePrevColumn(Qt::KeyboardModifiers modifiers)
{
    stepColumn(modifiers, true);
}

void GridViewBase::doNavigateNextColumn(Qt::KeyboardModifiers modifiers)
{
    stepColumn(modifiers, false);
}

// Moves cell by cell and then on to the neighbouring row, entering it at its first column or,
// going backward, at its last. Rows that are not data rows are left in one step.
void GridViewBase::tabTo(Qt::KeyboardModifiers modifiers, bool backward)
{
    const GridRow row = focusedRow();
    auto *current = qobject_cast<GridColumn *>(getColumn(focusedColumnIndex()));
    const int count = getRowCount();
    if (!row.isValid() || row.rowIndex() < 0 || count == 0)
        return;
    if (row.type() == GridRow::DataRowType) {
        GridColumn *next = !current ? (backward ? getLastColumn() : getFirstColumn())
                                    : (backward ? getPrevColumn(current) : getNextColumn(current));
        if (next) {
            setCellFocus(row.rowIndex(), getColumnIndex(next), modifiers, GridEditor::TabNavigation);
            return;
        }
    }
    // Wraps round the grid: with 5 rows, forward from row 4 gives 5 % 5 = 0, and backward from row
    // 0 gives 4 % 5 = 4. Adding the count first keeps the backward value from going negative, and
    // the check for an empty grid above prevents a division by zero.
    const int nextRow = backward ? (row.rowIndex() + count - 1) % count : (row.rowIndex() + 1) % count;
    GridColumn *column = backward ? getLastColumn() : getFirstColumn();
    if (column)
        setCellFocus(nextRow, getColumnIndex(column), modifiers, GridEditor::TabNavigation);
}

void GridViewBase::navigateTab(Qt::KeyboardModifiers modifiers)
{
    tabTo(modifiers, false);
}

void GridViewBase::navigateBacktab(Qt::KeyboardModifiers modifiers)
{
    tabTo(modifiers, true);
}

// Scrolling

void GridViewBase::scrollToRow(const GridRow &row, bool toTop)
{
    // Frozen rows do not take part in scrolling, so there is nothing to do for them.
    if (!row.isValid() || !m_layout || m_controller->frozenPlace(row.rowIndex()) != NonePosition)
        return;
    int target = row.rowIndex();
    int delta = 0;
    // To bring the row in at the far edge, the view has to start about one page before it. The
    // layout finds that starting row and reports in delta what is left over.
    if (!toTop)
        target = m_layout->calculateNextPageRowIndex(row.rowIndex(), true, &delta);
    QAbstractSlider *slider = m_layout->orientation() == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    if (target < 0 || !slider)
        return;
    if (m_options->scrollRowStyle() == ScrollByPixel) {
        int position = m_layout->getRowScrollPos(target);
        // Subtracting a negative delta scrolls further: position 300 with delta -12 becomes 312.
        if (delta < 0)
            position -= delta;
        slider->setValue(position);
        return;
    }
    int line = target;
    const int lastScrolling = getRowCount() - m_controller->getFrozenBottomGridRowCount() - 1;
    // Scrolling by lines makes no use of delta, so the start moves on by one line instead, unless
    // it is already the row itself or has reached the last scrolling row.
    if (!toTop && line < row.rowIndex() && line < lastScrolling) {
        int next = line;
        int length = 0;
        int count = 0;
        if (m_layout->iterateToNextLine(line, false, next, length, count))
            line = next;
    }
    slider->setValue((line - m_controller->getFrozenTopGridRowCount()) * KrvGridNormalScrollStep);
}

// A row already visible is just repainted. Otherwise the direction of the move picks the edge:
// from row 20 to 5 the row is aligned to the top, from 5 to 20 to the other end.
void GridViewBase::showRowOnScreen(int oldRowIndex, int rowIndex)
{
    const GridRow row = getRow(rowIndex);
    if (!row.isValid() || !m_layout)
        return;
    GridRowsLayoutEngine *engine = m_layout->rowsLayoutEngine();
    if (engine && engine->isRowVisible(rowIndex)) {
        repaintRowsPanel();
        return;
    }
    scrollToRow(row, m_layout->alignGridRowIndex(oldRowIndex) >= m_layout->alignGridRowIndex(rowIndex));
    // The row must show now, not when the burst of scroll steps is over; a scroll that rebuilt at once needs no more.
    if (m_layout->isRowsScrollPending())
        m_layout->updateRowsScrollTimeout();
}

void GridViewBase::scrollToIndex(const QModelIndex &index, bool toTop)
{
    const GridRow row = getRow(index);
    if (row.isValid())
        scrollToRow(row, toTop);
}

bool GridViewBase::leavesNewRow(const GridRow &row) const
{
    // Compared by model row, since the grid index of the new row can change.
    if (!row.isValid() || row.modelRowIndex() != m_controller->addingModelRowIndex())
        return true;
    // The same model row may also be shown in the list, so a press there counts as leaving
    // although the target row is the same.
    return pressedOutsideNewRow();
}

// The view owns the handler and deletes the previous one. Without the test for the same pointer,
// setting the current handler again would delete it and keep a dangling pointer.
void GridViewBase::setClickHandler(CellMouseClickHandler *handler)
{
    if (handler == m_clickHandler)
        return;
    delete m_clickHandler;
    m_clickHandler = handler;
}

// Climbs from the pressed primitive to the nearest data row and compares its layout item with that
// of the new row.
bool GridViewBase::pressedOutsideNewRow() const
{
    GridRowsLayoutEngine *engine = m_layout ? m_layout->rowsLayoutEngine() : nullptr;
    for (GraphicPrimitive *primitive = m_grid->pressedGP(); primitive; primitive = primitive->parentGP()) {
        if (primitive->id() == DataRowId) {
            GridRowLayoutItem *item = static_cast<GridDataRowPrimitive *>(primitive)->rowLayoutItem();
            return !engine || item != engine->newRowLayoutItem();
        }
    }
    // Nothing pressed, as with keyboard navigation, or a press that is not within a data row, does
    // not count as outside.
    return false;
}

} // namespace Korvan
