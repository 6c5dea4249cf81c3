/*
 * Connects the model controller, which holds data, focus and selection, with the layout primitive,
 * which shows them, and runs the view's life, update cycle and panels. Changes gather as flags in
 * m_pendingState while an update is open. When the outermost update ends, or the controller
 * reports a change, the flags are taken, cleared and handed to applyChanges(), which chooses
 * between a full layout and a refresh of the rows. initialize() has to run before any update is
 * opened, and destroyView() runs finalize() before the destructor.
 */
#include "KrvGridViewBase.h"

#include "KrvCellMouseClickHandler.h"
#include "KrvGridFieldChooserPrimitive.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterPanelPrimitive.h"
#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridGroupPanelPrimitive.h"
#include "KrvGridPersistentRow.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridViewInterfaceImpl_p.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvGridViewSelectionHandler.h"

#include <QDialog>
#include <QMessageBox>

namespace Korvan {

namespace {

constexpr double ZoomStep = 0.25;

constexpr GridModelController::Changes FocusOnly = GridModelController::FocusChanged;

} // namespace

GridViewBase::GridViewBase(Grid *grid) : QObject(grid), m_grid(grid) {}

GridViewBase::~GridViewBase()
{
    // Only empties the lists and deletes no element; the teardown that needs a working view is
    // done in finalize().
    m_columns.clear();
    m_groupColumns.clear();
    m_actions.clear();
}

void GridViewBase::destroyView(GridViewBase *&view)
{
    view->m_pendingState = ViewDestroying;
    // Runs while the derived object is still whole, since virtual calls made from the base
    // destructor would no longer reach its overrides.
    view->finalize();
    delete view;
    view = nullptr;
}

bool GridViewBase::isDestroying() const
{
    return m_pendingState.testFlag(ViewDestroying);
}

void GridViewBase::initialize()
{
    // Comes first because the objects made below are given this view and can reach the controller
    // through it.
    m_controller = new GridModelController(new GridViewInterfaceImpl(this));
    m_selectionHandler = new GridViewSelectionHandler(this);
    createActions();
    m_options = createOptions();
    m_layout = createLayout();
    Q_ASSERT_X(m_layout, "GridViewBase::initialize", "every view makes its layout primitive");
    // The assertion vanishes in release builds, where a view without a layout goes on and relies
    // on the null checks. init() runs after the member is set, so code below it that asks the view
    // for its layout gets this one.
    if (m_layout)
        m_layout->init(this);
}

void GridViewBase::finalize()
{
    // The steps down to removeActions() still work with the controller and the layout, so they
    // precede the deletions; setModel() would do nothing without a controller.
    setModel(nullptr);
    hideFilterPanel();
    hideEditor();
    removeColumns();
    removeActions();
    delete m_clickHandler;
    m_clickHandler = nullptr;
    delete m_selectionHandler;
    m_selectionHandler = nullptr;
    delete m_layout;
    m_layout = nullptr;
    delete m_filterDialog;
    m_filterDialog = nullptr;
    // Deleted after the layout, so a view that has a layout also has its controller.
    delete m_controller;
    m_controller = nullptr;
    qDeleteAll(m_fieldChooserProviders);
    m_fieldChooserProviders.clear();
    delete m_options;
    m_options = nullptr;
}

GridRowsPrimitiveAbstract *GridViewBase::rowsGraphic() const
{
    return m_layout ? m_layout->rowsPanel() : nullptr;
}

QAbstractSlider *GridViewBase::verticalScrollBar() const
{
    return m_layout ? m_layout->scrollVer() : nullptr;
}

QAbstractSlider *GridViewBase::horizontalScrollBar() const
{
    return m_layout ? m_layout->scrollHor() : nullptr;
}

int GridViewBase::actualWidth() const
{
    if (!m_layout)
        return 0;
    const QRect columns = m_layout->columnsRect();
    // QRect::right() is the last column of pixels inside the rectangle, hence the 1: from 10 to
    // 109 is a width of 100.
    return columns.right() - columns.left() + 1;
}

// Model and data

void GridViewBase::setModel(QAbstractItemModel *model)
{
    if (!m_controller)
        return;
    GridViewUpdateScope scope(this);
    m_controller->setModel(model, QModelIndex());
}

QAbstractItemModel *GridViewBase::model() const
{
    return m_controller ? m_controller->model() : nullptr;
}

GridFilter *GridViewBase::filter() const
{
    return m_controller ? m_controller->filter() : nullptr;
}

GridSelection *GridViewBase::selection() const
{
    return m_controller ? m_controller->selection() : nullptr;
}

int GridViewBase::getRowCount() const
{
    return m_controller ? m_controller->getGridRowCount() : 0;
}

GridRow GridViewBase::getRow(int rowIndex) const
{
    return m_controller ? m_controller->getGridRow(rowIndex) : GridRow();
}

GridRow GridViewBase::getRow(const QModelIndex &index) const
{
    if (!m_controller || !index.isValid())
        return GridRow();
    const GridRow row = m_controller->getGridRowByModelRow(index.row());
    // Accepts only the data row of this very model row. A group row, or a row of another model row
    // given in its place, becomes an invalid row. Only the index's row counts here, not its column
    // or parent.
    return row.isValid() && row.type() == GridRow::DataRowType && row.modelRowIndex() == index.row() ? row : GridRow();
}

GridRow GridViewBase::focusedRow() const
{
    return m_controller ? m_controller->focusedRow() : GridRow();
}

int GridViewBase::focusedRowIndex() const
{
    return m_controller ? m_controller->focusedRowIndex() : -1;
}

int GridViewBase::focusedColumnIndex() const
{
    return m_controller ? m_controller->focusedColumnIndex() : -1;
}

bool GridViewBase::isNewRowEditing() const
{
    return m_controller && m_controller->isNewRowMode();
}

bool GridViewBase::isRowShowing(const GridRow &row) const
{
    if (!row.isValid() || !m_layout || !m_layout->rowsLayoutEngine())
        return false;
    return m_layout->rowsLayoutEngine()->isRowVisible(row.rowIndex());
}

void GridViewBase::expandAll()
{
    if (m_controller)
        m_controller->expandAllGroup();
}

void GridViewBase::collapseAll()
{
    if (m_controller)
        m_controller->collapseAllGroup();
}

void GridViewBase::clearSorting()
{
    if (!m_controller)
        return;
    m_controller->clearSorting();
    // Emitted even when nothing was sorted before, as no old state is compared.
    emit sortingChanged();
}

// The update cycle

void GridViewBase::beginUpdate()
{
    // Without the null check that the queries have: updates may be opened only while the
    // controller exists.
    m_controller->beginUpdate();
}

void GridViewBase::endUpdate()
{
    m_controller->endUpdate();
    // With two nested updates, the first endUpdate() still finds the controller updating and
    // leaves the flags pending; the second goes on to apply them.
    if (m_controller->isDataUpdating() || isDestroying())
        return;
    const GridViewState state = m_pendingState;
    // Cleared before the changes are applied, so that flags set by handlers meanwhile are kept for
    // the next round. If the controller has already called controllerChanged() while ending its
    // update, the flags are gone by now and applyChanges() returns at once.
    m_pendingState = GridViewState();
    applyChanges(GridModelController::Changes(), state);
}

bool GridViewBase::isUpdating() const
{
    return m_controller && m_controller->isDataUpdating();
}

void GridViewBase::markColumnsChanged()
{
    m_pendingState |= ViewColumnsChanged;
}

void GridViewBase::requestUpdateLayout()
{
    if (isDestroying() || !m_controller)
        return;
    // An update with nothing in it but the flag: on its own it lays out at once, while inside an
    // open update the flag waits for the outermost endUpdate().
    beginUpdate();
    m_pendingState |= ViewLayoutRequested;
    endUpdate();
}

void GridViewBase::controllerChanging()
{
    if (isDestroying() || !m_layout)
        return;
    // Only reads the flags; they stay pending for applyChanges().
    if (m_pendingState & (ViewColumnsChanged | ViewLayoutRequested))
        m_layout->headerLayout()->updateMetrics();
}

void GridViewBase::controllerChanged(GridModelController::Changes changes)
{
    // A mere move of the focus adds no flag and so ends in the cheapest refresh. The comparison is
    // for equality, so focus together with another change does set it.
    if (changes != FocusOnly)
        m_pendingState |= ViewControllerChanged;
    const GridViewState state = m_pendingState;
    m_pendingState = GridViewState();
    applyChanges(changes, state);
}

void GridViewBase::applyChanges(GridModelController::Changes changes, GridViewState state)
{
    if (!changes && !state)
        return;
    if (!m_layout)
        return;
    if (changes == GridModelController::LayoutChanged) {
        m_layout->updateLayout();
        return;
    }
    m_applyingState = state;
    if (changes.testFlag(GridModelController::RowSetChanged))
        m_layout->updateCustomValuesCache(false);
    GridRowsLayoutEngine *engine = m_layout->rowsLayoutEngine();
    // Has to precede the layout and row updates below, which would otherwise work with the
    // engine's old virtual rows.
    if (engine && (changes & (GridModelController::RowsChanged | GridModelController::DataChanged)))
        engine->resetVirtualRows();

    // Cards measure their lines as table rows do, so changed values change their heights too.
    const bool autoHeightData = changes.testFlag(GridModelController::DataChanged) && m_options->rowAutoHeight();
    // The strongest refresh is tested first. Take DataChanged with ViewControllerChanged as the
    // only flag: with fixed row heights it fails this test and the next one, and the rows are just
    // updated in place; with automatic heights it enters here, because the rows may need new
    // heights.
    if ((state & (ViewColumnsChanged | ViewLayoutRequested)) || changes.testFlag(GridModelController::RowsChanged)
        || autoHeightData) {
        m_layout->resetAutoHeightMode();
        if (state.testFlag(ViewColumnsChanged)) {
            // The chooser and the signal's handlers come before updateLayout(), so what they
            // change is covered by the same layout.
            if (GridFieldChooserPrimitive *chooser = m_layout->fieldChooser())
                chooser->columnsUpdated();
            emit columnsUpdated();
        }
        m_layout->updateLayout();
    } else if ((state & ~GridViewState(ViewControllerChanged))
               || changes.testFlag(GridModelController::LayoutChanged)) {
        // ViewControllerChanged is masked out of the test above because controllerChanged() sets
        // it for everything but a pure focus change; counted here, it would force a layout for
        // each changed value.
        m_layout->updateLayout();
    } else {
        m_layout->updateRows(true);
        repaintRowsPanel();
        // The footer's summaries are worked out again for changed values, which leave the rows where they are.
        if (changes.testFlag(GridModelController::DataChanged) && m_layout->summaryPanel())
            m_layout->summaryPanel()->update();
    }

    if (changes.testFlag(GridModelController::FocusChanged))
        applyFocusChange();
    // Reset before focusShownColumn(), whose setCellFocus() can lead to another applyChanges()
    // that uses this member for itself.
    m_applyingState = GridViewState();
    if (state & (ViewColumnsChanged | ViewLayoutRequested))
        focusShownColumn();
}

// Moves the focus to the first column when the focused one is no longer shown, and keeps the row.
// It runs only after changes of columns or layout, so a round that brings nothing but the new
// focus does not enter it again.
void GridViewBase::focusShownColumn()
{
    const GridRow row = focusedRow();
    if (!row.isValid() || m_controller->isDataUpdating())
        return;
    const GridColumnBase *current = getColumn(focusedColumnIndex());
    // Both must hold for the focus to stay: the view counts the column as visible, and the header
    // layout has it in its order.
    if (current && isColumnVisible(current)
        && m_layout->headerLayout()->columnsOrdered().contains(const_cast<GridColumnBase *>(current)))
        return;
    GridColumn *first = getFirstColumn();
    if (first && first != current)
        m_controller->setCellFocus(row, getColumnIndex(first));
}

void GridViewBase::applyFocusChange()
{
    // Neither the pointer that the focus follows nor the menu of a right press may find other rows under it.
    const bool leaveScrolled =
        m_selectionHandler->activationPolicy() == GridEditor::HoverFocus || m_selectionHandler->keepScrolled();
    const int oldRow = m_controller->oldFocusedRowIndex();
    const int newRow = m_controller->focusedRowIndex();
    if (oldRow != newRow) {
        // Scrolling comes before the signal, so that handlers find the view already moved to the
        // new row.
        if (!leaveScrolled)
            showRowOnScreen(oldRow, newRow);
        emit focusRowChanged(oldRow, newRow);
    }
    const int oldColumn = m_controller->oldFocusedColumnIndex();
    const int newColumn = m_controller->focusedColumnIndex();
    if (oldColumn != newColumn) {
        m_layout->columnsArea()->update();
        if (m_options->columnAutoScroll() && !leaveScrolled)
            showColumnOnScreen(oldColumn, newColumn);
        emit focusColumnChanged(oldColumn, newColumn);
    }
    // Runs even when neither index has moved, so focusing the same cell again still updates the
    // selection.
    if (m_options->selectionPolicy() != GridViewOptions::NoSelection)
        m_selectionHandler->updateSelection(newRow, newColumn, true);
    updateFocusedGP();
}

// Filters

void GridViewBase::showFilterPanel()
{
    if (!m_layout)
        return;
    m_layout->showFooter();
    m_layout->footerArea()->setVisibility(true);
    // Needs no check for a controller, because the layout tested above is made after it and
    // deleted before it.
    filter()->setActive(true);
    requestUpdateLayout();
}

void GridViewBase::hideFilterPanel()
{
    destroyFilterDialog();
    destroyColumnFilters();
    if (m_layout) {
        m_layout->hideFooter();
        m_layout->footerArea()->setVisibility(false);
        if (m_layout->filterPanel())
            m_layout->filterPanel()->setHistoryWindowVisible(false);
    }
    if (filter())
        filter()->setActive(false);
    requestUpdateLayout();
}

bool GridViewBase::isFilterPanelVisible() const
{
    return m_layout && m_layout->footerArea()->visibility();
}

// Gathers the conditions of the data columns into one group and makes it the view's filter. With
// three columns of which two have a condition, the group gets two; with none, the answer is false
// and the present filter stays as it is.
bool GridViewBase::buildColumnFilters()
{
    QList<GridFilterCondition *> conditions;
    for (GridColumnBase *column : qAsConst(m_columns)) {
        auto *data = qobject_cast<GridColumn *>(column);
        if (data && data->filterCondition())
            conditions.append(data->filterCondition());
    }
    if (conditions.isEmpty())
        return false;
    auto *group = new GridFilterGroupCondition(filter());
    // The group gets clones, so that it and the columns share no condition object and either can
    // change or delete its own.
    for (GridFilterCondition *condition : qAsConst(conditions))
        group->addCondition(condition->clone());
    filter()->setCondition(group, true);
    return true;
}

void GridViewBase::destroyColumnFilters()
{
    for (GridColumnBase *column : qAsConst(m_columns)) {
        if (auto *data = qobject_cast<GridColumn *>(column))
            data->deleteFilterPopup();
    }
}

void GridViewBase::destroyFilterDialog()
{
    delete m_filterDialog;
    m_filterDialog = nullptr;
}

// Find panel and field chooser

void GridViewBase::showFindPanel(bool filterActive)
{
    if (!m_layout || !m_layout->findPanel())
        return;
    m_layout->findPanel()->setPanelVisible(true, false);
    // False leaves the panel's filter state alone; it does not switch it off.
    if (filterActive)
        m_layout->findPanel()->setFilterActive(true);
}

void GridViewBase::hideFindPanel(bool cancel)
{
    if (m_layout && m_layout->findPanel())
        m_layout->findPanel()->setPanelVisible(false, cancel);
}

bool GridViewBase::isFindPanelVisible() const
{
    return m_layout && m_layout->findPanel() && m_layout->findPanel()->isPanelVisible();
}

void GridViewBase::findNext()
{
    if (m_layout && m_layout->findPanel())
        m_layout->findPanel()->forwardClicked();
}

void GridViewBase::findPrevious()
{
    if (m_layout && m_layout->findPanel())
        m_layout->findPanel()->backClicked();
}

void GridViewBase::showFieldChooser()
{
    if (!m_layout || !m_layout->fieldChooser())
        return;
    m_layout->fieldChooser()->setFieldChooserVisible(true);
    m_layout->updateLayout();
}

void GridViewBase::hideFieldChooser()
{
    if (m_layout && m_layout->fieldChooser())
        m_layout->fieldChooser()->setFieldChooserVisible(false);
}

bool GridViewBase::isFieldChooserVisible() const
{
    return m_layout && m_layout->fieldChooser() && m_layout->fieldChooser()->isFieldChooserVisible();
}

// Options toggles

void GridViewBase::groupByBox()
{
    m_options->setGroupsHeader(!m_options->groupsHeader());
}

void GridViewBase::showHideFooter()
{
    m_options->setFooterSummaryVisible(!m_options->isFooterSummaryVisible());
}

void GridViewBase::showHideGroupFooters()
{
    // Any place other than hidden turns to hidden, and showing again goes to SummaryOwnRowPlace,
    // so an earlier different place is not remembered.
    m_options->setGroupSummaryPlace(m_options->groupSummaryPlace() == GridViewOptions::SummaryHidden
                                        ? GridViewOptions::SummaryOwnRowPlace
                                        : GridViewOptions::SummaryHidden);
}

void GridViewBase::zoomIn()
{
    if (m_options->zoomEnabled())
        m_options->setZoomFactor(qMin(m_options->zoomFactor() + ZoomStep, KrvGridMaxZoomFactor));
}

void GridViewBase::zoomOut()
{
    if (m_options->zoomEnabled())
        m_options->setZoomFactor(qMax(m_options->zoomFactor() - ZoomStep, KrvGridMinZoomFactor));
}

void GridViewBase::raiseError(const QString &error, const QString &description)
{
    ErrorEventArgs args(this, error, description);
    emit this->error(&args);
    // Reads the description back from the arguments, so that a handler can reword the message
    // without taking the error over. The box is modal and holds up the caller until it is closed.
    if (!args.isHandled())
        QMessageBox::critical(m_grid, error, args.description(), QMessageBox::Ok);
}

void GridViewBase::updateControllerModel() {}

// A working view has to supply options of its own, because applyChanges(), the toggles and the
// zoom use m_options without a null check.
GridViewOptions *GridViewBase::createOptions()
{
    return nullptr;
}

GridViewPrimitiveBase *GridViewBase::createLayout()
{
    return nullptr;
}

void GridViewBase::repaintRowsPanel()
{
    if (m_layout)
        m_layout->centralRowsArea()->update();
}

void GridViewBase::focusInEvent(QFocusEvent *)
{
    repaintRowsPanel();
}

void GridViewBase::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus repaints the same rows as gaining it, so whatever is added to
    // focusInEvent() happens here too.
    focusInEvent(event);
}

// Gives the top left point, in global coordinates, that centres the dialog over the view, which
// must have its layout. For a view 800 wide at x 100 and a dialog 300 wide, x is 100 + 500 / 2 =
// 350. A dialog wider than the view gets a negative offset and sticks out on both sides.
QPoint krv_get_dialog_pos(GridViewBase *view, QWidget *dialog)
{
    GridViewPrimitiveBase *layout = view->layout();
    const QRect rect = layout->rect();
    const QPoint origin = layout->mapToGlobal(QPoint(0, 0));
    // The size hint serves because a dialog that has not been shown may not have its final size
    // yet.
    const QSize hint = dialog->sizeHint();
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    return QPoint(origin.x() + (width - hint.width()) / 2, origin.y() + (height - hint.height()) / 2);
}

} // namespace Korvan
