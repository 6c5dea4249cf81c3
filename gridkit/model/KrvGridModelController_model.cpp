// Following the changes of the bound model.

#include "KrvGridModelController.h"

#include "KrvGridFilter.h"
#include "KrvGridViewInterface.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace Korvan {

namespace {

/// The rows that data changes within one update re-place one at a time, before they are left to the rebuild.
constexpr int rowsPlacedOneByOne = 64;

auto afterInsertion(int first, int last)
{
    return [=](int number) { return number >= first ? number + (last - first + 1) : number; };
}

auto afterRemoval(int first, int last)
{
    return [=](int number) { return number > last ? number - (last - first + 1) : number >= first ? -1 : number; };
}

/// \a destination counts as before the move, as in the model's signals.
auto afterMove(int first, int last, int destination)
{
    return [=](int number) {
        const int count = last - first + 1;
        const int newFirst = destination > last ? destination - count : destination;
        if (number >= first && number <= last)
            return newFirst + number - first;
        return afterInsertion(newFirst, newFirst + count - 1)(afterRemoval(first, last)(number));
    };
}

QStringList columnNames(const QAbstractItemModel *model, int count)
{
    QStringList names;
    for (int column = 0; column < count; ++column)
        names.append(model->headerData(column, Qt::Horizontal).toString());
    return names;
}

/// For each old name its position among the new ones, or -1. Equal names keep their order.
QVector<int> matchNames(const QStringList &oldNames, const QStringList &newNames)
{
    QHash<QString, QList<int>> unclaimed;
    for (int column = 0; column < newNames.size(); ++column)
        unclaimed[newNames.at(column)].append(column);
    QVector<int> positions;
    for (const QString &name : oldNames) {
        QList<int> &candidates = unclaimed[name];
        positions.append(candidates.isEmpty() ? -1 : candidates.takeFirst());
    }
    return positions;
}

} // namespace

void GridModelController::connectModel()
{
    using Model = QAbstractItemModel;
    using Self = GridModelController;
    connect(m_model, &Model::destroyed, this, &Self::modelDestroyed);
    connect(m_model, &Model::columnsInserted, this, &Self::modelColumnsInserted);
    connect(m_model, &Model::columnsMoved, this, &Self::modelColumnsMoved);
    connect(m_model, &Model::columnsRemoved, this, &Self::modelColumnsRemoved);
    connect(m_model, &Model::layoutAboutToBeChanged, this, &Self::modelLayoutAboutToBeChanged);
    connect(m_model, &Model::layoutChanged, this, &Self::modelLayoutChanged);
    connect(m_model, &Model::dataChanged, this, &Self::modelDataChanged);
    connect(m_model, &Model::rowsAboutToBeInserted, this, &Self::modelRowsAboutToBeInserted);
    connect(m_model, &Model::rowsAboutToBeRemoved, this, &Self::modelRowsAboutToBeRemoved);
    connect(m_model, &Model::rowsInserted, this, &Self::modelRowsInserted);
    connect(m_model, &Model::rowsMoved, this, &Self::modelRowsMoved);
    connect(m_model, &Model::rowsRemoved, this, &Self::modelRowsRemoved);
    connect(m_model, &Model::modelAboutToBeReset, this, &Self::modelAboutToBeReset);
    connect(m_model, &Model::modelReset, this, &Self::modelReset);
}

/// Whether a change under \a parent concerns our rows. Any change elsewhere may have removed the parent index itself,
/// and then all our rows have gone.
void GridModelController::fetchAllRows()
{
    // The rows that arrive are counted by the refill that follows.
    const QScopedValueRollback<bool> fetching(m_fetchingRows, true);
    while (m_model->canFetchMore(m_parentIndex))
        m_model->fetchMore(m_parentIndex);
}

bool GridModelController::followsSignalFor(const QModelIndex &parent)
{
    if (m_resetState || m_fetchingRows)
        return false;
    if (!isParentLost())
        return m_parentIndex == parent;
    if (!m_inRelation.isEmpty()) {
        const GridUpdateScope update(this);
        endAddRow();
        renumberRows([](int) { return -1; });
        refresh();
    }
    return false;
}

/// Whether the records are past mending in place: they are stale already, or being rebuilt this very moment.
bool GridModelController::needsRefill()
{
    if (m_applying)
        m_refillPending = true;
    return m_refillPending || m_replacePending;
}

/// Keeps the persistent rows and the pins on their data.
void GridModelController::renumberRows(const Renumbering &newRow)
{
    for (GridPersistentRow *row : qAsConst(m_persistentRows)) {
        if (!row->isValid())
            continue;
        row->m_place.modelRow = newRow(row->modelRowIndex());
        if (!row->isValid())
            row->clear();
    }

    const QHash<int, bool> frozenRows = std::exchange(m_frozenRows, {});
    m_frozenTopCount = 0;
    for (auto pin = frozenRows.begin(); pin != frozenRows.end(); ++pin) {
        if (const int row = newRow(pin.key()); row != -1)
            addFrozenModelRow(row, pin.value());
    }

    GridFilterFrozenValueCondition *pins = frozenCondition();
    if (pins && pins->conditionCount() > 0) {
        pins->renumberRows(newRow);
        if (pins->conditionCount() == 0)
            m_frozenRowsFilter->setActive(false);
    }
}

void GridModelController::renumberNewRow(const Renumbering &newRow)
{
    if (isNewRowMode())
        m_newModelRow = newRow(m_newModelRow);
}

void GridModelController::modelRowsInserted(const QModelIndex &parent, int start, int end)
{
    if (!followsSignalFor(parent))
        return;
    const auto newRow = afterInsertion(start, end);
    if (!m_newRowAwaited)
        renumberNewRow(newRow);
    else if (m_newModelRow >= start && m_newModelRow <= end)
        m_newRowAwaited = false;

    const GridUpdateScope update(this);
    m_changes |= RowSetChanged;
    m_summary->markChanged(-1);
    renumberRows(newRow);
    if (needsRefill())
        return;
    if (start < m_inRelation.size())
        std::transform(m_records.begin(), m_records.end(), m_records.begin(), newRow);
    m_inRelation.insert(qBound(0, start, m_inRelation.size()), end - start + 1, false);
    addRecords(start, end);
}

void GridModelController::modelRowsRemoved(const QModelIndex &parent, int start, int end)
{
    if (!followsSignalFor(parent))
        return;
    const auto newRow = afterRemoval(start, end);
    if (!m_newRowAwaited || m_newModelRow <= end)
        renumberNewRow(newRow);

    const GridUpdateScope update(this);
    m_changes |= RowSetChanged;
    m_summary->markChanged(-1);
    if (end >= m_inRelation.size())
        m_refillPending = true;
    if (!needsRefill()) {
        removeRecords(start, end);
        std::transform(m_records.begin(), m_records.end(), m_records.begin(), newRow);
        m_inRelation.remove(start, end - start + 1);
    }
    renumberRows(newRow);
}

void GridModelController::modelRowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                         const QModelIndex &destinationParent, int destinationRow)
{
    if (sourceParent != destinationParent) {
        modelRowsRemoved(sourceParent, sourceStart, sourceEnd);
        modelRowsInserted(destinationParent, destinationRow, destinationRow + sourceEnd - sourceStart);
    } else if (followsSignalFor(sourceParent)) {
        shiftRows(afterMove(sourceStart, sourceEnd, destinationRow));
    }
}

/// The rows have been rearranged.
void GridModelController::shiftRows(const Renumbering &newRow)
{
    const GridUpdateScope update(this);
    renumberNewRow(newRow);
    renumberRows(newRow);
    m_changes |= LayoutChanged;
    refresh();
}

void GridModelController::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!followsSignalFor(topLeft.parent()) || m_parentIndex != bottomRight.parent())
        return;

    const GridUpdateScope update(this);
    m_changes |= DataChanged;
    // Some models say "everything" with invalid indexes.
    if (!topLeft.isValid() || !bottomRight.isValid()) {
        markRefill();
        return;
    }

    for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
        m_summary->markChanged(column);
    bool mayMove = isFiltering();
    for (int i = 0; i < m_rules.count(); ++i) {
        const int column = m_rules.rule(i)->binding->column();
        mayMove = mayMove || (column >= topLeft.column() && column <= bottomRight.column());
    }
    if (mayMove && !needsRefill()) {
        const int last = qMin(bottomRight.row(), m_inRelation.size() - 1);
        // Taking a row out of the records passes over all of them. Within an update that moves many rows, as a long
        // paste into a sorted or grouped grid does, they are placed anew together when the update ends.
        if (m_updateCount > 1 && !m_refillCancelled
            && (m_rowsPlacedInUpdate += qMax(0, last - topLeft.row() + 1)) > rowsPlacedOneByOne) {
            m_replacePending = m_regroupPending = true;
            return;
        }
        removeRecords(topLeft.row(), last);
        addRecords(topLeft.row(), last);
    }
}

/// A layout change says nothing of what went where, so the model's persistent indexes are left to track all we hold.
void GridModelController::modelLayoutAboutToBeChanged()
{
    m_rowAnchors.clear();
    m_columnAnchors.clear();
    if (m_resetState)
        return;

    QList<int> rows = {m_newModelRow};
    for (const GridPersistentRow *row : qAsConst(m_persistentRows))
        rows.append(row->modelRowIndex());
    if (const GridFilterFrozenValueCondition *pins = frozenCondition())
        rows += pins->frozenModelRows();
    for (const int row : qAsConst(rows)) {
        if (const QModelIndex index = modelIndex(row, 0); index.isValid())
            m_rowAnchors.insert(row, index);
    }
    for (int column = 0; column < m_bindings.size(); ++column)
        m_columnAnchors.append(modelIndex(0, column));
}

void GridModelController::modelLayoutChanged()
{
    const QHash<int, QPersistentModelIndex> rowAnchors = std::exchange(m_rowAnchors, {});
    const QVector<QPersistentModelIndex> columnAnchors = std::exchange(m_columnAnchors, {});
    if (!followsSignalFor(m_parentIndex))
        return;

    const GridUpdateScope update(this);
    const auto isOurs = [this](const QPersistentModelIndex &index) {
        return index.isValid() && m_parentIndex == index.parent();
    };
    shiftRows([&](int row) {
        const auto anchor = rowAnchors.constFind(row);
        return anchor == rowAnchors.constEnd() ? row : isOurs(*anchor) ? anchor->row() : -1;
    });

    // The columns can only be followed if the row that they were anchored in is still there.
    const bool anchored = std::any_of(columnAnchors.begin(), columnAnchors.end(), isOurs);
    const int oldCount = m_bindings.size();
    const int newCount = getModelColumnCount();
    changeColumns(
        [&](int column) {
            if (anchored && column < columnAnchors.size())
                return columnAnchors.at(column).column();
            return column < oldCount && column >= newCount ? -1 : column;
        },
        newCount);
}

void GridModelController::modelColumnsInserted(const QModelIndex &parent, int start, int end)
{
    if (followsSignalFor(parent))
        changeColumns(afterInsertion(start, end), m_bindings.size() + end - start + 1);
}

void GridModelController::modelColumnsRemoved(const QModelIndex &parent, int start, int end)
{
    if (followsSignalFor(parent))
        changeColumns(afterRemoval(start, end), qMax(0, m_bindings.size() - (end - start + 1)));
}

void GridModelController::modelColumnsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                            const QModelIndex &destinationParent, int destinationColumn)
{
    if (sourceParent != destinationParent) {
        modelColumnsRemoved(sourceParent, sourceStart, sourceEnd);
        modelColumnsInserted(destinationParent, destinationColumn, destinationColumn + sourceEnd - sourceStart);
    } else if (followsSignalFor(sourceParent)) {
        const GridUpdateScope update(this);
        changeColumns(afterMove(sourceStart, sourceEnd, destinationColumn), m_bindings.size());
        m_changes |= LayoutChanged;
        refresh();
    }
}

/// Moves the bindings to their columns' new numbers, and tells the view which columns went and which came.
void GridModelController::changeColumns(const Renumbering &newColumn, int newCount)
{
    const GridUpdateScope update(this);
    const auto survives = [&](int column) { return newColumn(column) >= 0 && newColumn(column) < newCount; };
    for (int column = 0; column < m_bindings.size(); ++column) {
        if (survives(column))
            continue;
        detachDataBinding(m_bindings.at(column));
        if (isFiltering())
            m_refillPending = true;
    }

    const QVector<GridModelDataBinding *> oldBindings = m_bindings;
    QVector<bool> isNew(newCount, true);
    clearDataBindings();
    m_bindings.resize(newCount);
    for (int column = 0; column < oldBindings.size(); ++column) {
        if (!survives(column))
            continue;
        isNew[newColumn(column)] = false;
        if (GridModelDataBinding *binding = oldBindings.at(column)) {
            binding->setColumn(newColumn(column));
            m_bindings[binding->column()] = binding;
        }
    }
    renumberColumnUsers(newColumn);

    for (int column = 0; column < newCount; ++column) {
        if (isNew.at(column)) {
            m_changes |= DataChanged;
            m_view->columnInserted(column);
        }
    }
}

/// Renumbers all that names a model column by its number instead of through a binding.
void GridModelController::renumberColumnUsers(const Renumbering &newColumn)
{
    for (GridFilter *filter : {m_filter.get(), m_relationFilter.get(), m_findFilter.get()})
        filter->renumberColumns(newColumn);
    for (GridPersistentRow *row : qAsConst(m_persistentRows)) {
        if (row->groupModelColumn() == -1)
            continue;
        row->m_place.groupModelColumn = newColumn(row->groupModelColumn());
        if (row->groupModelColumn() == -1)
            row->clear();
    }
    m_summary->markChanged(-1);
}

/// Tells the view that the column of a binding has gone. If that does not end the binding, it stays without a use.
void GridModelController::detachDataBinding(GridModelDataBinding *binding)
{
    const QPointer<GridModelDataBinding> survivor = binding;
    m_view->columnRemoved(binding);
    if (survivor)
        forgetDataBinding(survivor);
}

void GridModelController::modelAboutToBeReset()
{
    if (m_resetState)
        return;
    m_resetState = std::make_unique<ResetState>();
    m_resetState->columnNames = columnNames(m_model, m_bindings.size());
    for (GridModelDataBinding *binding : qAsConst(m_bindings))
        m_resetState->bindings.append(binding);
    for (QModelIndex index = m_parentIndex; index.isValid(); index = index.parent())
        m_resetState->parentPath.prepend({index.row(), index.column()});
    clearDataBindings();
    endAddRow();
    beginUpdate();
    m_view->modelAboutToBeUpdated(false);
}

void GridModelController::modelReset()
{
    // Nested resets end more often than they begin here.
    if (!m_resetState)
        modelAboutToBeReset();
    const std::unique_ptr<ResetState> state = std::move(m_resetState);
    if (!state)
        return;
    restoreParentIndex(state->parentPath);
    fetchAllRows();
    markRefill();

    insertDataBindings(0, getModelColumnCount());
    const QVector<int> newColumns = matchNames(state->columnNames, columnNames(m_model, m_bindings.size()));
    for (int column = 0; column < newColumns.size(); ++column) {
        GridModelDataBinding *binding = state->bindings.at(column);
        if (binding && newColumns.at(column) != -1) {
            binding->setColumn(newColumns.at(column));
            m_bindings[binding->column()] = binding;
        }
    }
    // A column whose name has gone may just have been renamed: its number stands unless another column took it.
    renumberColumnUsers([&](int column) {
        const int matched = newColumns.value(column, -1);
        return matched != -1 || newColumns.contains(column) ? matched : column;
    });
    for (const QPointer<GridModelDataBinding> &binding : qAsConst(state->bindings)) {
        if (binding && binding->column() == -1)
            detachDataBinding(binding);
    }

    renumberRows([rowCount = modelRowCount()](int row) { return row < rowCount ? row : -1; });
    m_view->modelUpdated();
    endUpdate();
}

/// A reset invalidates the parent index; like the rows, it is found again by number.
void GridModelController::restoreParentIndex(const QVector<QPair<int, int>> &path)
{
    QModelIndex index;
    for (const auto &[row, column] : path) {
        index = m_model->index(row, column, index);
        if (!index.isValid())
            break;
    }
    m_parentIndex = index;
}

void GridModelController::modelDestroyed()
{
    // m_model is null by now, so nothing calls into what is left of it.
    bindModel(nullptr, QModelIndex());
}

} // namespace Korvan
