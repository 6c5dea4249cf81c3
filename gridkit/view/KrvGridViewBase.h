#pragma once

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridEditor.h"
#include "KrvGridEventArgs.h"
#include "KrvGridModelController.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <vector>

class QAbstractSlider;
class QAction;
class QDialog;
class QMenu;
class QMimeData;
class QFocusEvent;
class QPainter;
class QPrinter;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Korvan {

class CellMouseClickHandler;
class FilterDialog;
class GraphicPrimitive;
class GraphicPrimitiveGuard;
class GridCellButtonInfo;
class GridColumn;
class GridColumnBase;
class GridEditor;
class GridEditorRepository;
class GridFieldChooserProvider;
class GridFilter;
class GridModelDataBinding;
class GridNativeDragObject;
class GridPersistentRow;
class GridRowsLayoutEngine;
class GridRowsPrimitiveAbstract;
class GridSelection;
class GridSummaryCellPrimitive;
class GridTableCellPrimitive;
class GridViewOptions;
class GridViewPrimitiveBase;
class GridViewSelectionHandler;

/// The view that a grid shows: it owns the model controller, the columns, the options, the layout primitive and the
/// handlers, and runs the update cycle. Changes go between beginUpdate() and endUpdate(); when the last update ends
/// the controller rebuilds and the view re-lays out once.
///
/// The concrete views fill in the pure operations and construct themselves through a static create(Grid*), which
/// calls initialize().
class GridViewBase : public QObject
{
    Q_OBJECT
public:
    enum GridViewStateFlag {
        ViewColumnsChanged = 0x01,
        ViewControllerChanged = 0x02,
        ViewLayoutRequested = 0x04,
        ViewDestroying = 0x20,
    };
    Q_DECLARE_FLAGS(GridViewState, GridViewStateFlag)

    /// The kinds of the view's actions.
    enum ActionType : int {
        ExpandAllAction = 0,
        CollapseAllAction = 1,
        ClearSortingAction = 2,
        SortAscendingAction = 3,
        SortDescendingAction = 4,
        HideColumnAction = 5,
        GroupByColumnAction = 6,
        GroupByBoxAction = 7,
        FieldChooserAction = 8,
        FooterAction = 9,
        GroupFootersAction = 10,
        AlignmentAction = 11,
        AlignLeftAction = 12,
        AlignRightAction = 13,
        AlignCenterAction = 14,
        FilterAction = 15,
        FilterEditorAction = 16,
        FindAction = 17,
        FindNextAction = 18,
        FindPreviousAction = 19,
        ZoomInAction = 20,
        ZoomOutAction = 21,
        RemoveRowAction = 22,
        BestFitAction = 23,
        CopyAction = 24,
        PasteAction = 25,
    };

    explicit GridViewBase(Grid *grid);
    ~GridViewBase() override;

    /// Finalises and deletes the view, and clears the reference.
    static void destroyView(GridViewBase *&view);
    bool isDestroying() const;

    Grid *grid() const { return m_grid; }
    GridModelController *modelController() const { return m_controller; }
    GridViewOptions *optionsref() const { return m_options; }
    GridViewPrimitiveBase *layout() const { return m_layout; }
    GridRowsPrimitiveAbstract *rowsGraphic() const;
    QAbstractSlider *verticalScrollBar() const;
    QAbstractSlider *horizontalScrollBar() const;
    int actualWidth() const;

    // Model and data
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    GridFilter *filter() const;
    GridSelection *selection() const;
    int getRowCount() const;
    GridRow getRow(int rowIndex) const;
    GridRow getRow(const QModelIndex &index) const;
    GridRow focusedRow() const;
    int focusedRowIndex() const;
    int focusedColumnIndex() const;
    bool isRowShowing(const GridRow &row) const;

    // The update cycle
    virtual void beginUpdate();
    virtual void endUpdate();
    bool isUpdating() const;
    void markColumnsChanged();
    void requestUpdateLayout();
    void controllerChanging();
    void controllerChanged(GridModelController::Changes changes);
    void applyChanges(GridModelController::Changes changes, GridViewState state);
    /// The state being applied while applyChanges() runs; empty otherwise.
    GridViewState applyingState() const { return m_applyingState; }

    // Columns
    int getColumnCount() const { return m_columns.size(); }
    /// In creation order; null outside the list.
    GridColumnBase *getColumn(int index) const { return m_columns.value(index); }
    const QList<GridColumnBase *> &columns() const { return m_columns; }
    GridColumnBase *getColumnByCaption(const QString &caption) const;
    GridColumn *getColumnByModelColumn(int modelColumn) const;
    GridColumn *getColumnByDataBinding(GridModelDataBinding *binding) const;
    GridColumn *getColumnByModelColumnName(const QString &name) const;
    GridModelDataBinding *getDataBinding(const GridColumnBase *column) const;
    /// Null when there is no such model column.
    GridColumn *addColumn(int modelColumn, const QString &caption = QString());
    /// By the model's horizontal header text.
    GridColumn *addColumn(const QString &name, const QString &caption);
    /// One for each model column that has none.
    virtual void addColumns();
    bool removeColumn(int index);
    void removeColumns();
    bool isColumnVisible(const GridColumnBase *column) const;
    GridColumnBase *getPrevious(const GridColumnBase *column) const;
    GridColumnBase *getNext(const GridColumnBase *column) const;

    // Grouping and sorting
    int groupColumnCount() const { return m_groupColumns.size(); }
    GridColumnBase *groupColumnByIndex(int index) const { return m_groupColumns.value(index); }
    const QList<GridColumnBase *> &groupColumns() const { return m_groupColumns; }
    /// -1 when the view is not grouped by it.
    int columnGroupIndex(const GridColumnBase *column) const;
    int getColumnSortIndex(const GridColumnBase *column) const;
    void setColumnSortIndex(const GridColumnBase *column, int index);
    SortOrder getColumnSortOrder(const GridColumnBase *column) const;
    void setColumnSortOrder(GridColumnBase *column, SortOrder order, bool caseSensitive, bool localeAware);
    void changeGrouping(GridColumnBase *column, int groupIndex, bool caseSensitive, bool localeAware);
    /// -1 ungroups.
    void setColumnGroupIndex(GridColumnBase *column, int groupIndex, bool caseSensitive, bool localeAware);
    void clearGrouping();
    void clearSorting();

    // Filters
    bool buildColumnFilters();
    void destroyColumnFilters();
    void destroyFilterDialog();

    /// The columns' editor repositories.
    virtual GridEditorRepository *createEditorRepository(const GridColumn *column);
    void textAlignmentChanged(GridColumnBase *column);

    // Editing
    bool isEditing() const { return m_activeEditor != nullptr; }
    GridEditor *activeEditor() const { return m_activeEditor; }
    GridTableCellPrimitive *editCell() const { return m_editCell; }
    bool isModified() const;
    bool validateEditor();
    bool showEditor(GridEditor::ActivationPolicyFlag policy);
    bool showEditorInternal(GridEditor::ActivationPolicyFlag policy);
    bool closeEditor();
    bool closeEditorInternal();
    void cancelEditing();
    void hideEditor();
    bool postEditor();
    bool checkActivationEditorPolicy(GridEditor::ActivationPolicyFlag policy);
    void editorChanging(const GridColumn *column, bool reset);
    void editorRepositoryChanged(GridEditorRepository *repository);
    /// Set whenever an editor is shown or cancelled, cleared by setCellFocus(). The cells clear it before they handle
    /// a click and read it afterwards.
    bool editorStateChanged() const { return m_editorStateChanged; }
    void setEditorStateChanged(bool changed) { m_editorStateChanged = changed; }

    bool isNewRowEditing() const;
    bool showNewRowEditor();
    bool closeNewRowEditor();
    void hideNewRowEditor();

    // Focus and navigation
    bool setCellFocus(int rowIndex, int columnIndex, Qt::KeyboardModifiers modifiers,
                      GridEditor::ActivationPolicyFlag policy);
    bool setFocusedRowIndex(int rowIndex, Qt::KeyboardModifiers modifiers, GridEditor::ActivationPolicyFlag policy);
    bool setFocusedColumnIndex(int columnIndex, Qt::KeyboardModifiers modifiers,
                               GridEditor::ActivationPolicyFlag policy);
    void updateFocusedGP();
    void doNavigatePrevRow(Qt::KeyboardModifiers modifiers);
    void doNavigateNextRow(Qt::KeyboardModifiers modifiers);
    void doNavigatePrevColumn(Qt::KeyboardModifiers modifiers);
    void doNavigateNextColumn(Qt::KeyboardModifiers modifiers);
    void scrollToRow(const GridRow &row, bool toTop);
    void scrollToIndex(const QModelIndex &index, bool toTop);
    void showRowOnScreen(int oldRowIndex, int rowIndex);

    // Selection and rows
    /// The rows between the two, and the columns shown between the two in header order, whatever the order.
    void selectRange(int firstRow, int lastRow, int firstColumn, int lastColumn, SelectionOperators command);
    /// Only the first row unless the options allow several.
    void selectRowRange(int firstRow, int lastRow, SelectionOperators command);
    void selectRow(int rowIndex, SelectionOperators command);
    /// Whole rows for an empty list.
    void selectColumnRange(const GridRow &top, const GridRow &bottom, const QList<GridColumn *> &columns,
                           SelectionOperators command);
    void selectCurrentRanges(const GridSelectionRanges &ranges, SelectionOperators command);
    void selectAll();
    void deselectAll();
    /// Sorts the list, lets rowRemoving veto, removes contiguous blocks from the bottom up and submits. False on a
    /// veto or a failure, which is reported.
    bool removeModelRows(QList<int> &modelRows);
    bool removeRows(const GridRow &row, int count);
    bool removeRow(const GridRow &row) { return removeRows(row, 1); }
    bool removeRowByIndex(int rowIndex);
    bool removeRowsByIndex(int rowIndex, int count);
    bool removeSelectedRows();

    /// Sets the HTML table and the tab-separated text of the indexes' cells, as the cells show them. In the
    /// horizontal layout a line is a model column.
    void addTextToMimeData(QMimeData *data, const QList<QModelIndex> &indexes);

    /// The pending click of a cell; owned, replaced at every press on a cell.
    CellMouseClickHandler *clickHandler() const { return m_clickHandler; }
    void setClickHandler(CellMouseClickHandler *handler);
    GridViewSelectionHandler *selectionHandler() const { return m_selectionHandler; }
    /// The view's providers take the first places; owned.
    QList<GridFieldChooserProvider *> &fieldChooserProviders() { return m_fieldChooserProviders; }
    QAction *action(ActionType type) const { return m_actions.value(type); }
    /// The live table of the view's actions.
    QHash<ActionType, QAction *> &actions() { return m_actions; }

    /// Where one page of a band starts across the rows: x in the vertical layout, y in the horizontal one.
    struct PrinterColumnLayoutItem
    {
        int offset = 0;
    };

    /// Prints the rows as they look, the headers on the first page, each band over as many pages across as the
    /// columns need, and the footer summary after the last row. Nothing without rows.
    void print(QPrinter *printer);
    /// One band of rows over its pages; the engine is null for a footer summary on a page of its own.
    void printPage(GridRowsLayoutEngine *engine, int pageLength, QPainter &painter, QPrinter *printer, bool printHeader,
                   bool lastRows, QList<PrinterColumnLayoutItem> &offsets, bool &rowsFit, bool &summaryPrinted);
    void print_gp(QPainter &painter, GraphicPrimitive *primitive);

    // Layout storage
    /// False when a part cannot be written or the writer fails.
    bool saveToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags);
    /// A document that cannot be read whole changes nothing: what was applied of it is undone.
    bool loadFromXML(QXmlStreamReader *reader);
    bool saveMiscToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags);
    bool loadMiscFromXML(QXmlStreamReader *reader);
    bool saveColumnBaseLayout(const GridColumnBase *column, QXmlStreamWriter *writer);
    bool loadColumnBaseLayout(GridColumnBase *column, QXmlStreamReader *reader);

    // Context menus
    /// The summary menu of the footer or group summary cell at the point, in the grid widget's coordinates.
    void showSummaryContextMenu(const QPoint &point);
    /// A new summary menu, which the caller owns, with its actions by summary type.
    QMenu *createSummaryContextMenu(QHash<GridSummary::SummaryType, QAction *> &actions) const;
    /// Each sets the cell's summary, computed again once; a null cell does nothing.
    void summaryNone(GridSummaryCellPrimitive *cell);
    void summarySum(GridSummaryCellPrimitive *cell);
    void summaryMin(GridSummaryCellPrimitive *cell);
    void summaryMax(GridSummaryCellPrimitive *cell);
    void summaryCount(GridSummaryCellPrimitive *cell);
    void summaryAvg(GridSummaryCellPrimitive *cell);
    void setActionIcons();

    // The virtual operations
    virtual void navigatePageUp(Qt::KeyboardModifiers modifiers);
    virtual void navigatePageDown(Qt::KeyboardModifiers modifiers);
    virtual void navigateTab(Qt::KeyboardModifiers modifiers);
    virtual void navigateBacktab(Qt::KeyboardModifiers modifiers);
    virtual void navigateUp(Qt::KeyboardModifiers modifiers) = 0;
    virtual void navigateDown(Qt::KeyboardModifiers modifiers) = 0;
    virtual void navigateLeft(Qt::KeyboardModifiers modifiers) = 0;
    virtual void navigateRight(Qt::KeyboardModifiers modifiers) = 0;
    virtual QFont getColumnFont(const GridColumnBase *column);
    virtual QPen getColumnPen(const GridColumnBase *column);
    virtual int getColumnHeight(const GridColumnBase *column);
    virtual GridColumn *getFirstColumn() const;
    virtual GridColumn *getLastColumn() const;
    virtual GridColumn *getNextColumn(const GridColumn *column) const;
    virtual GridColumn *getPrevColumn(const GridColumn *column) const;
    virtual bool hasVisibleParent(const GridColumnBase *column) const;
    virtual GridNativeDragObject *createNativeDragDropObject(const QPoint &point) = 0;
    virtual GridColumn *createColumn(int modelColumn, const QString &caption) = 0;
    virtual void initialize();
    virtual void finalize();
    virtual void updateControllerModel();
    virtual int getVisualIndex(const GridColumnBase *column) const;
    virtual void setVisualIndex(const GridColumnBase *column, int index);
    virtual int getColumnIndex(const GridColumnBase *column) const;
    virtual ItemPosition getColumnFixedPosition(const GridColumnBase *column) const;
    virtual void setColumnFixedPosition(GridColumnBase *column, ItemPosition position);
    virtual int getColumnRowIndex(const GridColumn *column) const;
    virtual void setColumnVisible(GridColumnBase *column, bool visible);
    /// The focus, the selection and the editor follow a data column that was shown or hidden: a hidden column's
    /// cells leave the selection, its editor closes and the focus moves to the first shown column.
    void followColumnVisibility(GridColumnBase *column, bool visible);
    virtual void raiseError(const QString &error, const QString &description);
    virtual void columnCreated(GridColumnBase *column);
    virtual void columnDestroying(GridColumnBase *column);
    virtual void columnWidthChanged(GridColumnBase *column);
    virtual bool checkMove(const GridColumnBase *column) const;
    virtual bool checkRemove(const GridColumnBase *column) const;
    virtual bool checkGrouping(const GridColumnBase *column) const;
    virtual bool saveLayoutToXML(QXmlStreamWriter *writer, Grid::SaveOptionFlags flags);
    virtual bool loadLayoutFromXML(QXmlStreamReader *reader);
    virtual bool saveTableColumnLayout(const GridColumn *column, QXmlStreamWriter *writer);
    virtual bool loadTableColumnLayout(GridColumn *column, QXmlStreamReader *reader);
    virtual void showColumnOnScreen(int oldColumnIndex, int columnIndex) = 0;
    virtual GridViewOptions *createOptions();
    virtual GridViewPrimitiveBase *createLayout();
    virtual void focusInEvent(QFocusEvent *event);
    virtual void focusOutEvent(QFocusEvent *event);
    virtual bool hasGroupingIndent(const GridColumnBase *column) const;
    virtual bool printHeader(QPainter &painter, int &length, int &column);

    /// Fills in the borders of the layout primitive from the options.
    void updateBorder();

public Q_SLOTS:
    void expandAll();
    void collapseAll();
    void printAreaRequested(QPrinter *printer);
    void printPreview();
    void zoomIn();
    void zoomOut();
    void showFieldChooser();
    void hideFieldChooser();
    bool isFieldChooserVisible() const;
    void showFilterPanel();
    void hideFilterPanel();
    bool isFilterPanelVisible() const;
    void showFindPanel(bool filterActive);
    void showFindPanel() { showFindPanel(false); }
    void hideFindPanel(bool cancel);
    void hideFindPanel() { hideFindPanel(false); }
    bool isFindPanelVisible() const;
    void findNext();
    void findPrevious();
    void executeFilterDialog();
    void showFilterEditor();
    void copy();
    void paste();
    void bestFit(Korvan::BestFitMode mode);
    void bestFit() { bestFit(BestFitHeader | BestFitVisibleRows); }
    void showContextMenu(const QPoint &point);

Q_SIGNALS:
    void columnClicked(ColumnClickEventArgs *args);
    void rowClicked(RowClickEventArgs *args);
    void rowDblClicked(RowClickEventArgs *args);
    void cellClicked(CellClickEventArgs *args);
    void cellDblClicked(CellClickEventArgs *args);
    /// Declared for hosts; nothing raises it.
    void summaryCalculated();
    void contextMenu(ContextMenuEventArgs *args);
    void error(ErrorEventArgs *args);
    void columnsUpdated();
    void columnMoved(const GridColumnBase *column, int fromVisualIndex);
    void columnVisibleChanged(GridColumnBase *column, bool visible);
    void groupExpanding(GridModelGroup *group, bool &allow);
    void groupExpanded(GridModelGroup *group);
    void groupCollapsing(GridModelGroup *group, bool &allow);
    void groupCollapsed(GridModelGroup *group);
    void rowRemoving(RowRemovingEventArgs *args);
    void filterActivated();
    void filterDeactivated();
    void focusRowChanged(int oldRowIndex, int rowIndex);
    void focusColumnChanged(int oldColumnIndex, int columnIndex);
    void editorRepositoryCreated(const GridColumn *column, GridEditorRepository *repository);
    void editorCreated(GridEditor *editor);
    void editorDestroying(GridEditor *editor);
    void editorModifying(GridEditor *editor);
    void editorEditModeChanged(GridEditor *editor);
    void editorUpdated(GridEditor *editor);
    void editorStarting(EditorEventArgs *args);
    void editorStarted(EditorEventArgs *args);
    void editorStoping(EditorEventArgs *args);
    void editorStoped(EditorEventArgs *args);
    void editorValidating(EditorValidationEventArgs *args);
    void relationConnecting(RelationEventArgs *args);
    void startDragDrop(DragArgs *args);
    void endDragDrop(DragArgs *args);
    void checkDragDrop(DragDropArgs *args);
    void dragDrop(DragDropArgs *args);
    void newRowEditorClicked(NewRowEventArgs *args);
    void startGrouping(ColumnGroupArgs *args);
    void groupingChanged();
    void sortingChanged();
    void selectionChanged(GridSelection *selection, GridSelection *oldSelection);
    void zoomFactorChanged(double factor);
    void zoomChanged(int value);
    void summaryFooterTextChanging(SummaryTextEventArgs *args);
    void summaryGroupTextChanging(SummaryGroupTextEventArgs *args);
    void previewLinkActivated(PreviewRowLinkEventArgs *args);
    void columnLinkActivated(ColumnLinkEventArgs *args);
    void editorLinkActivated(EditorLinkEventArgs *args);
    void previewRowChanged(PreviewRowArgs *args);

protected:
    void createActions();
    void removeActions();

private Q_SLOTS:
    void slot_removeRow();
    void sortNone();
    void sortAscending();
    void sortDescending();
    void hideColumn();
    void groupByColumn();
    void alignLeftAct();
    void alignRightAct();
    void alignCenterAct();
    void groupByBox();
    void showHideFooter();
    void showHideGroupFooters();

private:
    /// What became of clipboard data handed to the model as a drop: not offered (the model cannot take it), saved,
    /// refused by the model's drop with nothing changed, or taken back because the model lost or could not save it.
    enum DropOutcome { DropNotTaken, DropSaved, DropRefused, DropLost };
    /// A grouped column's value in the group that a paste goes into.
    struct PasteGroupValue
    {
        GridModelDataBinding *binding;
        QVariant value;
    };
    using PasteGroup = std::vector<PasteGroupValue>;
    /// The group that rows pasted after this row go into: every grouped column of a data row, those of a group row
    /// and of the groups around it. Pasted rows take these values where their cells leave the columns empty, as a
    /// copy leaves out the columns that grouping hides. Columns that the model fills itself are left to it.
    PasteGroup pasteGroup(const GridRow &focused) const;
    /// Hands the data to the model's own drop at that row, from that column on (from the first column copied when
    /// -1, so that each cell goes back to the column it came from), in the group given; a drop that the model cannot
    /// save, or that loses the values it carried, is taken back.
    DropOutcome dropIntoModel(QAbstractItemModel *model, const QMimeData *data, int row, int column = -1,
                              Qt::DropAction action = Qt::CopyAction, const PasteGroup &group = {});
    /// Pastes the clipboard's data at that row, in the group given, as the model's own drop or as text; what the user
    /// is to be told of a paste that failed, empty when it landed or there was nothing to paste.
    QString pasteData(QAbstractItemModel *model, const QMimeData *data, int row, const PasteGroup &group);
    /// Drops whole rows at that row as the model's own drop; where the model loses their values they are pasted as
    /// text instead. A model that does not take them, or refuses them outright, keeps them out and nothing is told.
    /// What the user is to be told, as for a paste.
    QString dropRows(QAbstractItemModel *model, const QMimeData *data, int row, Qt::DropAction action);
    /// Adds a row for each line at that row, its cells converted as edits of the shown columns convert them, in the
    /// group given, and saves them; a paste that fails is taken back whole, and the reason is returned.
    QString pasteText(QAbstractItemModel *model, const QStringList &lines, int row, const PasteGroup &group);
    /// Takes back the rows that a failed paste inserted from that row on, where the model had `rowCount` rows before.
    void undoPaste(QAbstractItemModel *model, int row, int rowCount);
    /// Each column index's place among the shown columns, -1 for a column not shown.
    std::vector<int> columnPlaces() const;
    /// The shown columns with a model column, in the order they are shown: the columns a copy writes.
    QList<GridColumn *> pasteColumns() const;

    bool readDocument(QXmlStreamReader *reader);
    /// Prints the footer summary under what the band printed; false when it does not fit.
    bool printFooterSummary(QPainter &painter, int rowLength, int pageLength, int &printedLength);
    void applyLoadedGroupIndexes();
    void applyLoadedSortPlaces();
    /// The column's place among the sort rules (group rules not counted); -1 when it sorts nothing.
    int sortRulePlace(const GridColumn *column) const;
    // A drop of rows lands by the paste's rules.
    friend class GridCellDragObject;
    friend class GridColumnBase;
    friend class GridColumn;
    friend class GridViewInterfaceImpl;

    /// What the running context menu was opened on; null once that is deleted, and outside a menu.
    GraphicPrimitive *contextMenuHit() const;
    /// The column under the context-menu hit primitive, a cell counting too.
    GridColumn *contextMenuColumn() const;
    /// The column whose header is the context-menu hit primitive.
    GridColumn *contextMenuHeaderColumn() const;
    /// The enabled, visible and checked states of the actions for a menu over the column, or over no column.
    void updateContextMenuActions(GridColumn *column);
    /// Sets one of the three horizontal alignments on the column under the context-menu hit primitive.
    void alignContextMenuColumn(Qt::Alignment flag);
    void applyFocusChange();
    /// Gives the focused row a shown column once the header order is laid out: the controller picks the first column
    /// before the columns it was handed are in order, and a hidden or removed focused column leaves none.
    void focusShownColumn();
    void repaintRowsPanel();
    /// Submits the row being edited, reporting a refusal.
    bool submitRow();
    /// Whether a focus move to the row ends the editing of the new row.
    bool leavesNewRow(const GridRow &row) const;
    /// Whether the pressed primitive lies in a data row other than the new row's.
    bool pressedOutsideNewRow() const;
    void stepColumn(Qt::KeyboardModifiers modifiers, bool backward);
    void tabTo(Qt::KeyboardModifiers modifiers, bool backward);

    QList<GridColumnBase *> m_columns;
    /// The group indexes read with the columns of a layout, applied once all columns are read.
    QVector<QPair<int, QPointer<GridColumn>>> m_loadedGroupIndexes;
    /// Likewise the places of the sorted columns among the sort rules.
    QVector<QPair<int, QPointer<GridColumn>>> m_loadedSortPlaces;
    /// The length of the printed rows across, for a footer summary printed on a page of its own.
    int m_printRowLength = 0;
    /// The positions in m_columns, rebuilt on the first look-up after the list changed.
    mutable QHash<const GridColumnBase *, int> m_columnIndexes;
    mutable bool m_columnIndexesValid = false;
    QList<GridColumnBase *> m_groupColumns;
    GridViewState m_pendingState;
    GridViewState m_applyingState;
    QHash<ActionType, QAction *> m_actions;
    QList<GridFieldChooserProvider *> m_fieldChooserProviders;
    GridPersistentRow *m_editRow = nullptr;
    GridEditor *m_activeEditor = nullptr;
    GridTableCellPrimitive *m_editCell = nullptr;
    bool m_editorStateChanged = false;
    CellMouseClickHandler *m_clickHandler = nullptr;
    GridViewSelectionHandler *m_selectionHandler = nullptr;
    bool m_newRowModified = false;
    GridViewOptions *m_options = nullptr;
    GridViewPrimitiveBase *m_layout = nullptr;
    Grid *m_grid;
    GridModelController *m_controller = nullptr;
    /// A FilterDialog.
    QDialog *m_filterDialog = nullptr;
    /// Set while a context menu opened on a primitive runs.
    const GraphicPrimitiveGuard *m_contextMenuHit = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridViewBase::GridViewState)

/// Holds an update of a view open while it lives.
class GridViewUpdateScope
{
public:
    explicit GridViewUpdateScope(GridViewBase *view) : m_view(view) { view->beginUpdate(); }
    ~GridViewUpdateScope() { m_view->endUpdate(); }

private:
    Q_DISABLE_COPY(GridViewUpdateScope)

    GridViewBase *m_view;
};

/// Fills the style option with which a cell paints its value: the options' palette and font, the cell's state and,
/// with model decoration, the model's colours, icon, alignment and font. The six flags are: alternate row, in the
/// new-row item, selected, enabled, row focused and mouse over.
void krv_init_editor_option(GridViewBase *view, GridEditorStyleOption *option, GridModelDataBinding *binding,
                            const GridRow &row, int column, bool alternate, bool newRowItem, bool selected,
                            bool enabled, bool rowFocused, bool mouseOver, const QRect &rect, Qt::Alignment alignment);

/// Orders model indexes by column, then by row.
bool ModelIndexHorizontalLayoutLessThan(const QModelIndex &a, const QModelIndex &b);

/// The global position that centres the dialog over the view's layout primitive.
QPoint krv_get_dialog_pos(GridViewBase *view, QWidget *dialog);

} // namespace Korvan
