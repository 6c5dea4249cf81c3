/*
 * Manages a grid view's columns: finding, creating and deleting them, showing and hiding them, and
 * sorting and grouping by them. The list m_columns owns the columns, and a lazily rebuilt index
 * cache answers where each one stands, so code that changes the list also marks the cache stale.
 * The order on screen belongs to the layout's header, and grouped columns are listed a second time
 * in m_groupColumns. Changes mostly run inside a GridViewUpdateScope, and showing or hiding a
 * column also adjusts the selection, the open editor and the focused column.
 */
#include "KrvGridViewBase.h"

#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridSelection.h"
#include "KrvGridTexts.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <algorithm>
#include <vector>

namespace Korvan {

namespace {

// Null for a null column and for one that is not a GridColumn, since qobject_cast gives null for
// both. A non-null result therefore proves that the column is a GridColumn, which the static_casts
// in the look-ups below rely on.
GridModelDataBinding *bindingOf(const GridColumnBase *column)
{
    const auto *data = qobject_cast<const GridColumn *>(column);
    return data ? data->dataBinding() : nullptr;
}

/// A hidden column's cells cannot be seen as selected, so they leave the selection: a copy, a drag or a removal of
/// the selected rows would otherwise take cells that the user cannot see.
void deselectColumn(GridViewBase *view, int index)
{
    // An index of -1, as getColumnIndex() gives for an unknown column, is treated like a missing
    // selection and changes nothing.
    const GridSelection *current = index == -1 ? nullptr : view->selection();
    const int rows = view->getRowCount();
    if (!current || rows == 0)
        return;
    const QList<GridCellSelectionRange> &ranges = current->ranges();
    // The ranges are searched first, so that hiding a column outside the selection neither touches
    // nor commits it.
    const bool selected = std::any_of(ranges.begin(), ranges.end(), [index](const GridCellSelectionRange &range) {
        return range.isValid() && range.rect().left() <= index && index <= range.rect().right();
    });
    if (!selected)
        return;
    GridModelController *controller = view->modelController();
    // One range covers the column in every row: with 10 rows and index 2 it runs from cell (0, 2)
    // to cell (9, 2). The last row is rows - 1, which is why an empty grid has to return earlier.
    view->selectCurrentRanges(
        {GridCellSelectionRange(controller, GridCell(controller, 0, index), GridCell(controller, rows - 1, index))},
        Deselect);
    // Committed at once: left pending, the column's range would read as taking its rows out of a row selection.
    controller->commitCurrentSelect();
}

/// A selected row holds every cell it shows, so a column shown again under a row selection joins the rows that are
/// selected: a copy of them would otherwise leave its cells out.
void selectColumnInSelectedRows(GridViewBase *view, int index)
{
    const GridSelection *current = index == -1 ? nullptr : view->selection();
    const GridViewOptions::SelectionPolicy policy = view->optionsref()->selectionPolicy();
    if (!current || (policy != GridViewOptions::RowSelection && policy != GridViewOptions::MultiRowSelection))
        return;
    // Row spans of the selection, without their columns. Ranges over rows 2 to 4 in columns 0 to 1
    // and again in column 3 give the same span twice, and one is kept. Spans that only overlap,
    // such as 2 to 4 and 3 to 6, both stay.
    std::vector<std::pair<int, int>> spans;
    for (const GridCellSelectionRange &range : current->ranges()) {
        if (range.isValid())
            spans.emplace_back(range.rect().top(), range.rect().bottom());
    }
    // std::unique drops only neighbouring duplicates, so the spans must be sorted before it.
    std::sort(spans.begin(), spans.end());
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    if (spans.empty())
        return;
    GridModelController *controller = view->modelController();
    GridSelectionRanges ranges;
    for (const auto &[top, bottom] : spans)
        ranges.append(
            GridCellSelectionRange(controller, GridCell(controller, top, index), GridCell(controller, bottom, index)));
    view->selectCurrentRanges(ranges, Select);
    controller->commitCurrentSelect();
}

} // namespace

// Look-ups

GridColumnBase *GridViewBase::getColumnByCaption(const QString &caption) const
{
    for (GridColumnBase *column : m_columns) {
        if (column->caption() == caption)
            return column;
    }
    return nullptr;
}

// Takes the first match in list order, so if two columns show the same model column, the later one
// is not found here.
GridColumn *GridViewBase::getColumnByModelColumn(int modelColumn) const
{
    for (GridColumnBase *column : m_columns) {
        GridModelDataBinding *binding = bindingOf(column);
        if (binding && binding->column() == modelColumn)
            return static_cast<GridColumn *>(column);
    }
    return nullptr;
}

GridColumn *GridViewBase::getColumnByDataBinding(GridModelDataBinding *binding) const
{
    // Without this check a null binding would match the first column that has no binding, and the
    // cast would then treat it as a GridColumn.
    if (!binding)
        return nullptr;
    for (GridColumnBase *column : m_columns) {
        if (bindingOf(column) == binding)
            return static_cast<GridColumn *>(column);
    }
    return nullptr;
}

GridColumn *GridViewBase::getColumnByModelColumnName(const QString &name) const
{
    for (GridColumnBase *column : m_columns) {
        GridModelDataBinding *binding = bindingOf(column);
        if (binding && binding->columnName() == name)
            return static_cast<GridColumn *>(column);
    }
    return nullptr;
}

GridModelDataBinding *GridViewBase::getDataBinding(const GridColumnBase *column) const
{
    return bindingOf(column);
}

// Position in m_columns, not on screen; getVisualIndex() gives the latter. The first call after a
// change rebuilds the whole map, and later ones are a single look-up. Columns that are not in the
// list give -1. The map is keyed by address, so a stale one could still answer for a deleted
// column.
int GridViewBase::getColumnIndex(const GridColumnBase *column) const
{
    if (!m_columnIndexesValid) {
        m_columnIndexes.clear();
        for (int i = 0; i < m_columns.size(); ++i)
            m_columnIndexes.insert(m_columns.at(i), i);
        m_columnIndexesValid = true;
    }
    return m_columnIndexes.value(column, -1);
}

// Adding and removing

GridColumn *GridViewBase::addColumn(int modelColumn, const QString &caption)
{
    QAbstractItemModel *model = this->model();
    // Null tells the caller that there is no model or that modelColumn is outside 0 to columnCount
    // - 1.
    if (!model || modelColumn < 0 || modelColumn >= model->columnCount(QModelIndex()))
        return nullptr;
    GridViewUpdateScope scope(this);
    QString text = caption;
    // An empty caption falls back to the model's header text, and if that is empty too, to a
    // translated caption holding the zero-based model column number.
    if (text.isEmpty())
        text = model->headerData(modelColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty())
        text = Grid::tr_compatible(KrvGridColumnCaptionString).arg(modelColumn);
    GridColumn *column = createColumn(modelColumn, text);
    m_columns.append(column);
    // Marked stale before initialize(), so that an index asked for from there on counts the new
    // column.
    m_columnIndexesValid = false;
    column->initialize();
    markColumnsChanged();
    return column;
}

// Compares the name with the header's display text, exactly and case-sensitively. The first
// matching model column is added by the other overload; without a match nothing is added and the
// result is null.
GridColumn *GridViewBase::addColumn(const QString &name, const QString &caption)
{
    QAbstractItemModel *model = this->model();
    if (!model)
        return nullptr;
    const int count = model->columnCount(QModelIndex());
    for (int column = 0; column < count; ++column) {
        if (model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == name)
            return addColumn(column, caption);
    }
    return nullptr;
}

void GridViewBase::addColumns()
{
    GridViewUpdateScope scope(this);
    bool added = false;
    const int count = m_controller->getModelColumnCount();
    for (int column = 0; column < count; ++column) {
        // Model columns that already have a view column are skipped, so a repeated call adds only
        // what is lacking. The call stands left of the || because otherwise the first success
        // would short-circuit the remaining additions.
        if (!getColumnByModelColumn(column))
            added = addColumn(column, QString()) || added;
    }
    if (added) {
        // Sorting moves columns that getColumnIndex() may have cached while they were being added,
        // so the cache is marked stale again.
        std::sort(m_columns.begin(), m_columns.end(), GridColumnLessThan);
        m_columnIndexesValid = false;
    }
}

bool GridViewBase::removeColumn(int index)
{
    if (index < 0 || index >= m_columns.size())
        return false;
    GridViewUpdateScope scope(this);
    // The column leaves the list before finalize() and delete, so that look-ups made during its
    // teardown no longer find it. Pointers to it are dangling once this returns.
    GridColumnBase *column = m_columns.takeAt(index);
    m_columnIndexesValid = false;
    column->finalize();
    delete column;
    markColumnsChanged();
    return true;
}

void GridViewBase::removeColumns()
{
    if (!m_controller)
        return;
    GridViewUpdateScope scope(this);
    while (!m_columns.isEmpty())
        removeColumn(0);
}

void GridViewBase::columnCreated(GridColumnBase *column)
{
    if (m_layout)
        m_layout->columnCreated(column);
}

void GridViewBase::columnDestroying(GridColumnBase *column)
{
    if (m_layout)
        m_layout->columnDestroying(column);
}

void GridViewBase::columnWidthChanged(GridColumnBase *) {}

// Order, visibility and permissions

bool GridViewBase::isColumnVisible(const GridColumnBase *column) const
{
    return column && column->isVisible() && hasVisibleParent(column);
}

bool GridViewBase::hasVisibleParent(const GridColumnBase *) const
{
    return true;
}

GridColumnBase *GridViewBase::getPrevious(const GridColumnBase *column) const
{
    return m_layout ? m_layout->headerLayout()->getPrevious(column) : nullptr;
}

GridColumnBase *GridViewBase::getNext(const GridColumnBase *column) const
{
    return m_layout ? m_layout->headerLayout()->getNext(column) : nullptr;
}

GridColumn *GridViewBase::getFirstColumn() const
{
    // Null stands for the position outside the order: the next column after it is the first, and
    // the previous one before it is the last.
    return getNextColumn(nullptr);
}

GridColumn *GridViewBase::getLastColumn() const
{
    return getPrevColumn(nullptr);
}

GridColumn *GridViewBase::getNextColumn(const GridColumn *column) const
{
    if (!m_layout)
        return nullptr;
    // The cast turns a header item that is not a GridColumn into null, so null does not by itself
    // mean that the end was reached.
    return qobject_cast<GridColumn *>(m_layout->headerLayout()->getNextColumn(column));
}

GridColumn *GridViewBase::getPrevColumn(const GridColumn *column) const
{
    if (!m_layout)
        return nullptr;
    return qobject_cast<GridColumn *>(m_layout->headerLayout()->getPrevColumn(column));
}

int GridViewBase::getVisualIndex(const GridColumnBase *column) const
{
    return m_layout ? m_layout->getVisualIndex(column) : -1;
}

void GridViewBase::setVisualIndex(const GridColumnBase *column, int index)
{
    if (!m_layout)
        return;
    GridViewUpdateScope scope(this);
    // Read before the move, since columnMoved reports the place the column came from. The signal
    // is sent while the update scope is still open, unlike sortingChanged and groupingChanged.
    const int previous = m_layout->getVisualIndex(column);
    m_layout->setVisualIndex(column, index);
    emit columnMoved(column, previous);
}

ItemPosition GridViewBase::getColumnFixedPosition(const GridColumnBase *column) const
{
    return column->m_fixedPosition;
}

void GridViewBase::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    column->m_fixedPosition = position;
}

int GridViewBase::getColumnRowIndex(const GridColumn *) const
{
    return 0;
}

void GridViewBase::setColumnVisible(GridColumnBase *column, bool visible)
{
    GridViewUpdateScope scope(this);
    if (m_layout)
        m_layout->columnVisibleChanged(column, visible);
    markColumnsChanged();
    followColumnVisibility(column, visible);
}

// Expects the column to report its new visibility already: the search for a new focus below asks
// isColumnVisible(), and a column still reporting itself visible could get the focus back.
void GridViewBase::followColumnVisibility(GridColumnBase *column, bool visible)
{
    if (visible) {
        selectColumnInSelectedRows(this, getColumnIndex(column));
        // A column shown again takes the focus only if no column has it, as after the last visible
        // one was hidden.
        if (focusedColumnIndex() == -1)
            setFocusedColumnIndex(getColumnIndex(column), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        return;
    }
    // An editor open on the hidden column is closed before the focus moves. If closeEditor()
    // returns false, the editor is hidden instead, so that it does not stay over a column that is
    // gone.
    if (m_activeEditor && m_activeEditor->site() && m_activeEditor->site()->dataBinding() == bindingOf(column)) {
        if (!closeEditor())
            hideEditor();
    }
    const int index = getColumnIndex(column);
    deselectColumn(this, index);
    if (index != -1 && index == focusedColumnIndex()) {
        // The header order is laid out anew only when the update ends, so it may still hold hidden columns.
        GridColumn *first = getFirstColumn();
        // If A, B and C are in header order and the focused A is hidden, the order may still start
        // with A; the loop passes over it and B gets the focus. With no visible column left, the
        // focus index becomes -1.
        while (first && !isColumnVisible(first))
            first = getNextColumn(first);
        setFocusedColumnIndex(first ? getColumnIndex(first) : -1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    }
}

bool GridViewBase::checkMove(const GridColumnBase *column) const
{
    const auto *data = qobject_cast<const GridColumn *>(column);
    if (!data || !data->isMovingEnabled())
        return false;
    if (m_options->isLastColumnMovingEnabled())
        return true;
    // With moving of the last column disabled, a column may move only while the header holds at
    // least two; without a layout it may not move at all.
    return m_layout && m_layout->headerLayout()->columnsOrdered().size() > 1;
}

bool GridViewBase::checkRemove(const GridColumnBase *column) const
{
    const auto *data = qobject_cast<const GridColumn *>(column);
    // The view's option and the column's own setting must both allow it; checkGrouping() below
    // works the same way.
    return data && m_options->isColumnHidingEnabled() && data->isHidingEnabled();
}

bool GridViewBase::checkGrouping(const GridColumnBase *column) const
{
    const auto *data = qobject_cast<const GridColumn *>(column);
    return data && m_options->isGroupingEnabled() && data->isGroupingEnabled();
}

bool GridViewBase::hasGroupingIndent(const GridColumnBase *column) const
{
    return column && m_controller->hasGrouping() && column->isShowingFirst();
}

// Sorting and grouping

int GridViewBase::columnGroupIndex(const GridColumnBase *column) const
{
    // Gives the grouping level, or -1 for a column that is not grouped. The const_cast only
    // matches the list's element type; the search compares pointers and changes nothing.
    return m_groupColumns.indexOf(const_cast<GridColumnBase *>(column));
}

int GridViewBase::getColumnSortIndex(const GridColumnBase *) const
{
    return -1;
}

void GridViewBase::setColumnSortIndex(const GridColumnBase *, int) {}

SortOrder GridViewBase::getColumnSortOrder(const GridColumnBase *column) const
{
    GridModelDataBinding *binding = bindingOf(column);
    return binding && m_controller ? m_controller->getSortOrder(binding) : SortNone;
}

void GridViewBase::setColumnSortOrder(GridColumnBase *column, SortOrder order, bool caseSensitive, bool localeAware)
{
    GridModelDataBinding *binding = bindingOf(column);
    // A call that keeps the current order ends here, so its case and locale flags are not passed
    // on and sortingChanged is not sent.
    if (!binding || order == getColumnSortOrder(column))
        return;
    {
        // The inner block closes the update scope before the signal, so handlers run after this
        // call's own update has ended.
        GridViewUpdateScope scope(this);
        m_controller->setSortOrder(binding, -1, order, caseSensitive, localeAware);
    }
    emit sortingChanged();
}

void GridViewBase::changeGrouping(GridColumnBase *column, int groupIndex, bool caseSensitive, bool localeAware)
{
    GridModelDataBinding *binding = bindingOf(column);
    if (!binding)
        return;
    GridViewUpdateScope scope(this);
    // Grouping keeps a sort order that the column already has and otherwise sorts ascending: a
    // descending column stays descending, an unsorted one becomes ascending. Ungrouping, with -1,
    // passes SortNone.
    SortOrder order = SortNone;
    if (groupIndex != -1) {
        order = getColumnSortOrder(column);
        if (order == SortNone)
            order = SortAscending;
    }
    m_controller->setGroupOrder(binding, groupIndex, order, caseSensitive, localeAware);
}

void GridViewBase::setColumnGroupIndex(GridColumnBase *column, int groupIndex, bool caseSensitive, bool localeAware)
{
    const int old = columnGroupIndex(column);
    if (groupIndex == old || groupIndex < -1)
        return;
    // Handlers of startGrouping see the requested index, before it is limited below. Marking the
    // arguments as handled stops the change before the panel, the list or the controller is
    // touched.
    ColumnGroupArgs args(column, groupIndex);
    emit startGrouping(&args);
    if (args.isHandled())
        return;
    GridGroupPanelPrimitive *panel = m_layout ? m_layout->groupingPanel() : nullptr;
    int finalIndex = groupIndex;
    {
        GridViewUpdateScope scope(this);
        if (groupIndex == -1) {
            if (panel)
                panel->removeColumnAt(old);
            if (old >= 0 && old < m_groupColumns.size())
                m_groupColumns.removeAt(old);
        } else if (old == -1) {
            // An index past the end appends: asking for 5 with two grouped columns gives 2.
            finalIndex = qMin(groupIndex, m_groupColumns.size());
            if (panel)
                panel->insertColumn(finalIndex, column);
            m_groupColumns.insert(finalIndex, column);
        } else {
            // The column is already counted in the list, so the last valid place is size - 1:
            // asking for 7 among three grouped columns gives 2.
            finalIndex = qMin(groupIndex, m_groupColumns.size() - 1);
            m_groupColumns.move(old, finalIndex);
            if (panel)
                panel->moveColumn(old, finalIndex);
        }
        // The controller gets the limited index, the same one that the list and the panel use, so
        // that the three agree on the level.
        changeGrouping(column, finalIndex, caseSensitive, localeAware);
    }
    emit groupingChanged();
}

void GridViewBase::clearGrouping()
{
    while (!m_groupColumns.isEmpty()) {
        auto *column = qobject_cast<GridColumn *>(m_groupColumns.first());
        // An entry that is not a GridColumn is taken straight out of the list, which also lets the
        // loop go on to the next one.
        if (!column) {
            m_groupColumns.removeFirst();
            continue;
        }
        // The loop ends only as the list shrinks; with an unchanged size it would try the same
        // first column forever.
        const int count = m_groupColumns.size();
        column->setGroupIndex(-1);
        // A handler of startGrouping may keep the column grouped.
        if (m_groupColumns.size() == count)
            break;
    }
}

} // namespace Korvan
