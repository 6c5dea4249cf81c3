/*
 * Binds the controller to a model and keeps its derived data in step through a cycle of pending
 * marks. Operations only set flags, and applyChanges() acts on them once no update is open,
 * repeating rebuild() until none is left. Each pass goes from records to groups, grid rows,
 * selection, focus and summaries, in that order. Bindings of model columns are managed here too:
 * m_bindings maps columns to bare pointers while m_ownedBindings owns the objects, so a binding
 * can lose its column and still exist.
 */
#include "KrvGridModelController.h"

#include "KrvGridFilter.h"
#include "KrvGridViewInterface.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace Korvan {

GridModelController::GridModelController(GridViewInterface *view)
    : m_view(view), m_previewRowBinding(std::make_unique<GridModelDataBinding>(this, 0)),
      m_filter(std::make_unique<GridFilter>(this)), m_relationFilter(std::make_unique<GridFilter>(this)),
      m_frozenRowsFilter(std::make_unique<GridFilter>(this)), m_findFilter(std::make_unique<GridFilter>(this)),
      m_summary(std::make_unique<GridSummary>(this)), m_focus(this), m_selection(std::make_unique<GridSelection>(this))
{
    Q_ASSERT(view);
    m_filter->setHistoryEnabled(true);
    m_previewRowBinding->setDisplayRole(Qt::WhatsThisRole);
}

GridModelController::~GridModelController()
{
    // Never ended: nothing is rebuilt for a controller that is going.
    beginUpdate();
    setModel(nullptr);
    clearPersistRows();
}

void GridModelController::setModel(QAbstractItemModel *model, QModelIndex parent)
{
    // A lost parent index compares equal to an invalid one. Without the last test, a request for
    // the top level of the same model would look like no change.
    if (model != m_model || m_parentIndex != parent || isParentLost())
        bindModel(model, parent);
}

void GridModelController::bindModel(QAbstractItemModel *model, const QModelIndex &parent)
{
    const GridUpdateScope update(this);
    // Submitting to the old model, which may be the new one too, can move the parent.
    const QPersistentModelIndex newParent = parent;
    m_view->modelAboutToBeUpdated(true);
    if (m_model) {
        // Disconnected first, so that whatever the submit makes the old model emit no longer
        // reaches this controller.
        m_model->disconnect(this);
        submitData();
    }
    // A reset in progress holds an update of its own, and after the disconnect its closing signal
    // cannot arrive. The scope above still keeps the count over zero, so nothing is rebuilt here.
    if (std::exchange(m_resetState, nullptr))
        endUpdate();

    for (GridPersistentRow *row : qAsConst(m_persistentRows))
        row->clear();
    dropSelection();
    clearModelGroups();
    clearFilters();
    m_frozenRowsFilter->resetQuietly();
    m_summary->clear();
    m_rules.clear();
    clearDataBindings();
    endAddRow();
    m_submitPending = false;
    m_records.clear();
    m_gridRowCount = 0;
    m_rowAnchors.clear();
    m_columnAnchors.clear();

    m_model = model;
    m_parentIndex = newParent;
    // Taken from the plain index, which still reads as valid if the submit removed the parent.
    // isParentLost() then holds and the grid stays empty instead of showing the top-level rows.
    m_hasParent = parent.isValid();
    if (m_model) {
        connectModel();
        fetchAllRows();
        insertDataBindings(0, getModelColumnCount());
    }
    // Only marks the work: the rebuild runs when the scope closes, thus after modelUpdated(), or
    // later still if a caller holds an update open.
    refresh();
    m_view->modelUpdated();
}

void GridModelController::endUpdate()
{
    if (m_updateCount > 0)
        --m_updateCount;
    if (!isDataUpdating()) {
        m_newRowAwaited = false;
        m_rowsPlacedInUpdate = 0;
    }
    applyChanges();
}

void GridModelController::refresh()
{
    m_changes |= RowSetChanged;
    markRefill();
    applyChanges();
}

void GridModelController::markRefill()
{
    m_refillPending = true;
    m_summary->markChanged(-1);
}

void GridModelController::applyChanges()
{
    // A call made from a slot during the rebuild returns here; the loop below picks up what it
    // marked.
    if (isDataUpdating() || m_applying || m_view->isDestroying())
        return;
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        m_view->controllerChanging();
        completeChanges();
        emit aboutToBeChanged();
        // A slot of the progress signals may ask for more while we work.
        do {
            rebuild();
        } while (m_refillPending || m_replacePending || m_regroupPending || m_renumberPending
                 || m_summary->isChanged());
    }
    // The flags are emptied before the view is called, so changes that it makes in response
    // collect afresh and are not wiped afterwards.
    if (hasChanges())
        m_view->controllerChanged(std::exchange(m_changes, Changes()));
    emit changed();
}

// Widens the flags from cause to effect, so the order of the tests matters. After refresh(),
// RowSetChanged (0x80) with a pending refill becomes 0x83 and then 0x87, which makes rebuild()
// create the grid rows too.
void GridModelController::completeChanges()
{
    if (m_refillPending)
        m_changes |= RecordsChanged | GroupsChanged;
    if (m_regroupPending)
        m_changes |= GroupsChanged;
    if (m_changes & (RecordsChanged | GroupsChanged))
        m_changes |= RowsChanged;
}

void GridModelController::rebuild()
{
    completeChanges();
    m_renumberPending = false;
    // Both marks are taken before the work starts, so a request raised during it survives and
    // causes another pass. A refill makes a pending replacement needless.
    const bool refill = std::exchange(m_refillPending, false);
    const bool replace = std::exchange(m_replacePending, false);
    if (refill)
        fillRecords();
    else if (replace)
        rebuildRecords(Announcement::Quiet);
    if (refill || m_regroupPending) {
        createModelGroups();
        m_regroupPending = false;
    }
    if (m_changes & RowsChanged) {
        createGridRows();
        followSelection();
    }
    if (m_changes != FocusChanged)
        ensureFocus();
    if (m_changes & (RowsChanged | DataChanged))
        m_summary->markChanged(-1);
    // applyChanges() repeats while the summary reports a change, so this call has to leave it
    // settled.
    m_summary->calculate();
}

void GridModelController::clearPersistRows()
{
    for (GridPersistentRow *row : qAsConst(m_persistentRows))
        row->m_controller = nullptr;
    m_persistentRows.clear();
}

GridModelDataBinding *GridModelController::getDataBinding(int column) const
{
    if (column < 0 || column >= m_bindings.size())
        return nullptr;
    if (!m_bindings.at(column)) {
        auto *self = const_cast<GridModelController *>(this);
        m_bindings[column] = m_ownedBindings.emplace_back(std::make_unique<GridModelDataBinding>(self, column)).get();
    }
    return m_bindings.at(column);
}

GridModelDataBinding *GridModelController::acquireDataBinding(int column)
{
    GridModelDataBinding *binding = getDataBinding(column);
    if (binding)
        ++binding->m_holders;
    return binding;
}

void GridModelController::destroyDataBinding(GridModelDataBinding *binding)
{
    // Searched twice: first so that a null or foreign pointer is ignored without being
    // dereferenced, then again before the erase, because a binding created in between would
    // invalidate an iterator. With two holders, the first release leaves 1 and returns; the second
    // deletes.
    const auto findOwner = [&] {
        return std::find_if(m_ownedBindings.begin(), m_ownedBindings.end(),
                            [binding](const auto &owned) { return owned.get() == binding; });
    };
    if (findOwner() == m_ownedBindings.end() || --binding->m_holders > 0)
        return;

    const GridUpdateScope update(this);
    forgetDataBinding(binding);
    m_filter->resetQuietly();
    dropSelection();
    clearModelGroups();
    m_focus.clear();
    // The slot is emptied, not removed, since its position is the column number. A later
    // getDataBinding() fills it with a new binding.
    std::replace(m_bindings.begin(), m_bindings.end(), binding, static_cast<GridModelDataBinding *>(nullptr));
    m_ownedBindings.erase(findOwner());
    m_changes |= DataChanged;
    m_refillPending = m_regroupPending = true;
}

/// Drops the rules and summaries of a binding.
void GridModelController::forgetDataBinding(GridModelDataBinding *binding)
{
    if (m_rules.setSortRule(binding, -1, SortNone, false, false))
        m_refillPending = true;
    if (m_rules.setGroupRule(binding, -1, SortNone, false, false))
        m_refillPending = m_regroupPending = true;
    m_summary->clearForDataBinding(binding);
}

void GridModelController::insertDataBindings(int first, int count)
{
    // A position past the end is clamped: with 3 slots, inserting 2 at 5 puts them at 3. The new
    // slots stay null until requested, and the loop gives shifted bindings their new numbers.
    m_bindings.insert(qBound(0, first, m_bindings.size()), qMax(0, count), nullptr);
    for (int column = 0; column < m_bindings.size(); ++column) {
        if (GridModelDataBinding *binding = m_bindings.at(column))
            binding->setColumn(column);
    }
    m_changes |= DataChanged;
}

// The objects stay in m_ownedBindings with column -1, because view columns may still hold pointers
// to them.
void GridModelController::clearDataBindings()
{
    for (GridModelDataBinding *binding : qAsConst(m_bindings)) {
        if (binding)
            binding->setColumn(-1);
    }
    m_bindings.clear();
}

int GridModelController::getModelColumnCount() const
{
    // A lost parent is an invalid index, which the model would take for its root and answer with
    // the top-level count.
    return m_model && !isParentLost() ? m_model->columnCount(m_parentIndex) : 0;
}

int GridModelController::modelRowCount() const
{
    return m_model && !isParentLost() ? m_model->rowCount(m_parentIndex) : 0;
}

bool GridModelController::getModelValue(int column, int modelRow, Qt::ItemDataRole role, QVariant &value) const
{
    const QModelIndex index = modelIndex(modelRow, column);
    if (!index.isValid())
        return false;
    // An existing cell without data still counts as success and gives an invalid variant; on
    // failure the caller's value is untouched.
    value = index.data(role);
    return true;
}

bool GridModelController::getPreviewModelValue(int modelRow, QVariant &value) const
{
    return getModelValue(m_previewRowBinding->column(), modelRow, m_previewRowBinding->displayRole(), value);
}

} // namespace Korvan
