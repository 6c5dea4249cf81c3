#pragma once

#include "KrvGridGlobal.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridSelection.h"
#include "KrvGridSortColumnRules.h"

#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Korvan {

class GridFilter;
class GridFilterFrozenValueCondition;
class GridViewInterface;

/// Names the groups with one value in one model column.
struct RecordMapKey
{
    bool operator==(const RecordMapKey &other) const { return column == other.column && value == other.value; }

    QVariant value;
    int column;
};

uint qHash(const RecordMapKey &key, uint seed = 0);

/// The data side of one grid view: filters, sorts and groups the rows of an item model, and keeps the focus, the
/// selection, pinned rows and summaries in step with it.
///
/// Rows are numbered in three ways. A *model row* is a row under the parent index. A *record* is a position in the
/// filtered and sorted list of model rows, with the pinned ones at its ends. A *grid row index* is a position among
/// what is shown: pinned rows, group rows and the data rows of expanded groups.
///
/// Every operation only marks what is pending and then calls applyChanges(), which does nothing between beginUpdate()
/// and endUpdate(). So a batch costs one rebuild and one notification, and until it ends the grid rows are stale.
class GridModelController : public QObject
{
    Q_OBJECT
public:
    enum ChangeFlag {
        RecordsChanged = 0x01,
        GroupsChanged = 0x02,
        RowsChanged = 0x04,
        DataChanged = 0x08,
        LayoutChanged = 0x10,
        FocusChanged = 0x20,
        RowSetChanged = 0x80
    };
    Q_DECLARE_FLAGS(Changes, ChangeFlag)

    /// Takes ownership of \a view, which must not be null.
    explicit GridModelController(GridViewInterface *view);
    ~GridModelController() override;

    GridViewInterface *viewInterface() const { return m_view.get(); }

    /// Shows the children of \a parent. Filters, rules, pins, summaries, the selection and the focus start afresh.
    void setModel(QAbstractItemModel *model, QModelIndex parent = QModelIndex());
    QAbstractItemModel *model() const { return m_model; }
    QModelIndex parentIndex() const { return m_parentIndex; }

    // The update cycle
    void beginUpdate() { ++m_updateCount; }
    void endUpdate();
    bool isDataUpdating() const { return m_updateCount > 0; }
    void applyChanges();
    Changes changes() const { return m_changes; }
    bool hasChanges() const { return m_changes != Changes(); }
    void refresh();
    bool showWaitCursor() const { return m_showWaitCursor; }
    void setShowWaitCursor(bool show) { m_showWaitCursor = show; }

    // Bindings and cells
    /// The binding of a model column, created on first request; null when there is no such column.
    GridModelDataBinding *getDataBinding(int column) const;
    /// The same for a view column, which gives it back with destroyDataBinding(). Several may hold one binding.
    GridModelDataBinding *acquireDataBinding(int column);
    /// Deletes the binding unless another column still holds it. Its rules and summaries go with it, and so do the
    /// main filter's condition, the selection and the focus.
    void destroyDataBinding(GridModelDataBinding *binding);
    void insertDataBindings(int first, int count);
    void clearDataBindings();
    GridModelDataBinding *previewRowDataBinding() const { return m_previewRowBinding.get(); }
    int getModelColumnCount() const;
    /// Inline, since every cell that the grid reads or copies asks for its index.
    QModelIndex modelIndex(int modelRow, int column) const
    {
        const QAbstractItemModel *model = m_model.data();
        if (!model || modelRow < 0 || column < 0 || isParentLost())
            return {};
        return m_hasParent ? model->index(modelRow, column, m_parentIndex) : model->index(modelRow, column);
    }
    bool getModelValue(int column, int modelRow, Qt::ItemDataRole role, QVariant &value) const;
    /// False when the model refuses the value. A model that changed the cell all the same, as one that failed to save
    /// it, is told to revert its unsaved changes.
    bool setModelValue(int column, int modelRow, Qt::ItemDataRole role, const QVariant &value);
    bool getPreviewModelValue(int modelRow, QVariant &value) const;

    // Filters and records
    GridFilter *filter() const { return m_filter.get(); }
    /// Rows that it rejects are no part of the view's data: they are missing from the pure row count too.
    GridFilter *relationFilter() const { return m_relationFilter.get(); }
    GridFilter *frozenRowsFilter() const { return m_frozenRowsFilter.get(); }
    GridFilter *findFilter() const { return m_findFilter.get(); }
    /// Empties and switches off all but the frozen rows filter, without a refresh or a notification.
    void clearFilters();
    void fillRecords();
    bool addModelRowToMap(int modelRow);
    int getPureRowCount() const { return m_pureRowCount; }
    int getRecordCount() const { return m_records.size(); }
    /// -1 when there is no such record.
    int getModelRowIndexByRecord(int record) const { return m_records.value(record, -1); }
    int findRecordByModelRow(int modelRow) const;
    /// The last record that does not order after the model row.
    int findNearestRecordByModelRow(int modelRow) const;

    // Sorting
    const GridSortColumnRules &sortRules() const { return m_rules; }
    /// Rebuilds nothing.
    void setSortRules(const GridSortColumnRules &rules) { m_rules = rules; }
    void setSortOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);
    SortOrder getSortOrder(const GridModelDataBinding *binding) const;
    void clearSorting();
    /// The order of the records: by pinned place, then by the rules, then by model row.
    static qint64 compareModelRows(const GridModelController *controller, const int &left, const int &right);

    // Grouping
    void setGroupOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);
    SortOrder getGroupOrder(const GridModelDataBinding *binding) const;
    void clearGrouping();
    int groupingDepth() const { return m_rules.groupRulesCount(); }
    bool hasGrouping() const { return !m_groups.isEmpty(); }
    const QVector<GridModelGroup> &groups() const { return m_groups; }
    int modelGroupCount() const { return m_groups.size(); }
    GridModelGroup *modelGroup(int index) const;
    void createModelGroups();
    void clearModelGroups();
    GridModelGroup *appendModelGroup();
    void saveGroupingState();
    void clearGroupingState() { m_groupingState.clear(); }
    /// False when the view vetoes. With \a postpone the rows are renumbered by the next applyChanges().
    bool expandGroup(GridModelGroup *group, bool postpone);
    bool collapseGroup(GridModelGroup *group, bool postpone);
    void expandAllGroup();
    void collapseAllGroup();
    /// Expands the groups around a model row and returns its grid row index; -1 when it is no record or on a veto.
    int ensureVisible(int modelRow);
    /// The expanded groups. What is loaded takes effect at the next regrouping; a failed load changes nothing.
    bool saveToXML(QXmlStreamWriter *writer) const;
    bool loadFromXML(QXmlStreamReader *reader);

    // Grid rows
    void createGridRows();
    void resizeModelRows(int count) { m_gridRowCount = count; }
    int getGridRowCount() const { return m_gridRowCount; }
    GridRow getGridRow(int rowIndex) const;
    /// For a hidden record these two give the row of the collapsed group that hides it.
    GridRow getGridRowByModelRow(int modelRow) const;
    int findRowIndexByRecord(int record) const;
    GridModelGroup *findGroup(int rowIndex, int &groupIndex) const;
    int getRowIndexByPersistentRow(const GridPersistentRow *row) const;
    void clearPersistRows();

    // Pinned rows
    void addModelRowToFrozenFilter(int modelRow, ItemPosition place);
    void removeModelRowFromFrozenFilter(int modelRow);
    ItemPosition defaultFrozenPlace() const { return m_defaultFrozenPlace; }
    void setDefaultFrozenPlace(ItemPosition place);
    ItemPosition frozenPlace(int rowIndex) const;
    int getFrozenTopGridRowCount() const { return m_frozenTopCount; }
    int getFrozenBottomGridRowCount() const { return m_frozenRows.size() - m_frozenTopCount; }
    /// These two keep the list of pinned records, which every refill rebuilds from the frozen rows filter.
    void addFrozenModelRow(int modelRow, bool top);
    void removeFrozenModelRow(int modelRow);

    GridSummary *summary() const { return m_summary.get(); }

    // Selection
    void selectRanges(const GridSelectionRanges &ranges, const SelectionOperators &command);
    void commitCurrentSelect();
    void clearSelect() { selectRanges({}, Clear); }
    bool isCellSelected(const GridCell &cell) const;
    bool isRowSelected(const GridRow &row) const;
    /// Whether the first range spans every grid row.
    bool isAllSelected() const { return m_allSelected; }
    /// With its cursor on the first cell.
    GridSelection *selection() const;

    // Focus
    GridRow focusedRow() const { return m_focus.row(); }
    int focusedRowIndex() const { return m_focus.rowIndex(); }
    int focusedColumnIndex() const { return m_focus.columnIndex(); }
    /// The focus before its last move; -1 after a rebuild of the rows.
    int oldFocusedRowIndex() const { return m_oldFocus.rowIndex(); }
    int oldFocusedColumnIndex() const { return m_oldFocus.columnIndex(); }
    bool isRowFocused(const GridRow &row) const { return m_focus.equal(row); }
    bool isCellFocused(const GridRow &row, int columnIndex) const;
    /// True when the focus moved. setFocusInternal() leaves the change pending.
    bool setCellFocus(const GridRow &row, int columnIndex);
    bool setFocusInternal(const GridRow &row, int columnIndex);
    /// Moves a focus that is not shown to the first row, and gives it a column.
    void ensureFocus();

    // Editing
    /// The row being added passes every filter. The mode also ends with that row, a reset or another model.
    /// Inside an update it can be announced before it is inserted; once it is there, its number follows it.
    void beginAddRow(int modelRow);
    void endAddRow() { beginAddRow(-1); }
    bool isNewRowMode() const { return m_newModelRow != -1; }
    int addingModelRowIndex() const { return m_newModelRow; }
    EditStrategy editStrategy() const { return m_editStrategy; }
    void setEditStrategy(EditStrategy strategy) { m_editStrategy = strategy; }
    /// Inserts a row and writes the bindings' default values into it. A model that sorts itself may put the row
    /// elsewhere: for an announced row, addingModelRowIndex() tells where. False too when the model hides it.
    bool insertModelRow(int modelRow);
    bool removeModelRows(int modelRow, int count);
    /// Submits if anything was written through the controller since the last successful submit.
    bool submitData();
    /// The cells in the item-data format of Qt's models. The caller owns the result.
    QMimeData *createMimeData(const QList<QModelIndex> &indexes) const;

signals:
    void aboutToBeSorted(bool &cancel);
    void sortCompleted();
    void sortProgress(int value);
    void aboutToBeFiltered(bool &cancel);
    void filterCompleted();
    void filterProgress(int value);
    void aboutToBeSummaryCalculated(bool &cancel);
    void summaryCompleted();
    void summaryProgress(int value);
    void aboutToBeChanged();
    void changed();

protected slots:
    void modelColumnsInserted(const QModelIndex &parent, int start, int end);
    void modelColumnsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                           const QModelIndex &destinationParent, int destinationColumn);
    void modelColumnsRemoved(const QModelIndex &parent, int start, int end);
    void modelLayoutAboutToBeChanged();
    void modelLayoutChanged();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // The controller itself needs no notice before rows come or go.
    void modelRowsAboutToBeInserted(const QModelIndex &, int, int) {}
    void modelRowsAboutToBeRemoved(const QModelIndex &, int, int) {}
    void modelRowsInserted(const QModelIndex &parent, int start, int end);
    void modelRowsMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                        const QModelIndex &destinationParent, int destinationRow);
    void modelRowsRemoved(const QModelIndex &parent, int start, int end);
    void modelAboutToBeReset();
    void modelReset();
    void modelDestroyed();

private:
    friend class GridPersistentRow;

    /// Gives the new number of a row or a column, or -1 for one that has gone.
    using Renumbering = std::function<int(int)>;

    /// What a reset of the model must not lose.
    struct ResetState
    {
        QStringList columnNames;
        QVector<QPointer<GridModelDataBinding>> bindings;
        QVector<QPair<int, int>> parentPath;
    };

    void bindModel(QAbstractItemModel *model, const QModelIndex &parent);
    void connectModel();
    /// Has a model that loads its rows on demand load all of them, so that records, sorting and sums see every row.
    void fetchAllRows();
    bool isParentLost() const { return m_hasParent && !m_parentIndex.isValid(); }
    int modelRowCount() const;
    void markRefill();
    void completeChanges();
    void rebuild();

    bool followsSignalFor(const QModelIndex &parent);
    bool needsRefill();
    void renumberRows(const Renumbering &newRow);
    void renumberNewRow(const Renumbering &newRow);
    void shiftRows(const Renumbering &newRow);
    void changeColumns(const Renumbering &newColumn, int newCount);
    void renumberColumnUsers(const Renumbering &newColumn);
    void detachDataBinding(GridModelDataBinding *binding);
    void forgetDataBinding(GridModelDataBinding *binding);
    void restoreParentIndex(const QVector<QPair<int, int>> &path);

    bool isFiltering() const;
    void admitModelRows(int first, int count, bool useMainFilter, QVector<int> &admitted);
    void keepRowsInRelation(std::vector<int> &modelRows);
    void setInRelation(int modelRow, bool inRelation);
    bool addRecords(int first, int last);
    void removeRecords(int first, int last);
    /// Whether a rebuild of the records tells of its filtering and sorting, as a refill does.
    enum class Announcement { Announced, Quiet };
    void rebuildRecords(Announcement announcement);
    void sortRecords(Announcement announcement);
    QVector<int> sorted(const QVector<int> &modelRows, const std::function<void(int)> &reportSteps = {}) const;
    int recordAfter(int modelRow, int from) const;
    int frozenClass(int modelRow) const;
    GridFilterFrozenValueCondition *frozenCondition() const;

    void matchPersistentRows();
    std::vector<int> findGroupStarts() const;
    void buildGroups();
    void anchorGroupRows();
    void expandFocusedGroups();
    GridModelGroup *innermostGroup(int record) const;
    bool setGroupExpanded(GridModelGroup *group, bool expanded, bool postpone);
    void setAllGroupsExpanded(bool expanded);

    void writeDefaultValues(const QPersistentModelIndex &row);

    void dropSelection();
    void followSelection();
    void updateSelection();
    GridSelectionRanges effectiveRanges() const;
    bool isSelected(bool committed, bool current) const;

    std::unique_ptr<GridViewInterface> m_view;
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_parentIndex;
    bool m_hasParent = false;
    bool m_fetchingRows = false;
    std::unique_ptr<ResetState> m_resetState;
    QHash<int, QPersistentModelIndex> m_rowAnchors;
    QVector<QPersistentModelIndex> m_columnAnchors;

    mutable QVector<GridModelDataBinding *> m_bindings; ///< One slot for each model column.
    mutable std::vector<std::unique_ptr<GridModelDataBinding>> m_ownedBindings;
    std::unique_ptr<GridModelDataBinding> m_previewRowBinding;

    std::unique_ptr<GridFilter> m_filter;
    std::unique_ptr<GridFilter> m_relationFilter;
    std::unique_ptr<GridFilter> m_frozenRowsFilter;
    std::unique_ptr<GridFilter> m_findFilter;
    GridSortColumnRules m_rules;
    QVector<int> m_records;
    QVector<bool> m_inRelation; ///< For each model row, whether the pure row count includes it.
    int m_pureRowCount = 0;
    QHash<int, bool> m_frozenRows; ///< The model rows of the pinned records; true at the top.
    int m_frozenTopCount = 0;
    ItemPosition m_defaultFrozenPlace = TopPosition;

    QVector<GridModelGroup> m_groups;
    QHash<RecordMapKey, bool> m_groupingState;
    quint64 m_groupsGeneration = 0;
    int m_gridRowCount = 0;
    std::unique_ptr<GridSummary> m_summary;

    QSet<GridPersistentRow *> m_persistentRows;
    GridPersistentRow m_focus;
    GridCell m_oldFocus;

    GridSelectionRanges m_committedRanges;
    GridSelectionRanges m_currentRanges;
    SelectionOperators m_currentCommand;
    bool m_allSelected = false;
    std::unique_ptr<GridSelection> m_selection;

    int m_newModelRow = -1;
    bool m_newRowAwaited = false; ///< Announced in this update and not inserted yet.
    EditStrategy m_editStrategy = OnRowChange;
    bool m_submitPending = false;

    int m_updateCount = 0;
    bool m_applying = false;
    bool m_refillPending = true;
    /// The rows that data changes moved are placed anew all at once, by a rebuild that tells nothing.
    bool m_replacePending = false;
    int m_rowsPlacedInUpdate = 0;
    /// A host cancelled the last refill's filtering or sorting: only the rows that change are placed from then on.
    bool m_refillCancelled = false;
    bool m_regroupPending = true;
    bool m_renumberPending = false;
    Changes m_changes;
    bool m_showWaitCursor = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridModelController::Changes)

/// Holds an update of a controller open while it lives.
class GridUpdateScope
{
public:
    explicit GridUpdateScope(GridModelController *controller) : m_controller(controller) { controller->beginUpdate(); }
    ~GridUpdateScope() { m_controller->endUpdate(); }

private:
    Q_DISABLE_COPY(GridUpdateScope)

    GridModelController *m_controller;
};

} // namespace Korvan
