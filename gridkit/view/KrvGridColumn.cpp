/*
 * Keeps a grid column's own state in step with the view that shows it. Sort order and group index
 * are not stored here: the column asks the view for them and passes changes on, together with its
 * own case and locale flags. The column owns its editor repository, filter condition, filter popup
 * and button records, and it holds a data binding from the view's model controller from
 * construction to destruction. Changes to buttons, row span or header boxes open a
 * GridViewUpdateScope and then mark the columns as changed, so that they join one update of the
 * view.
 */
#include "KrvGridColumn.h"

#include "KrvGridColumn_p.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFilterValueCondition.h"
#include "KrvGridModelController.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridTableColumn.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QMouseEvent>
#include <QStyleOptionHeader>

namespace Korvan {

namespace {

/// The rectangle that a caller of initStyleOption() replaces.
const QRect PlaceholderHeaderRect(0, 0, 30, 24);

// Null while the view has no layout or the layout has no header layout, so callers test the result
// before using it.
GridColumnHeaderItem *headerItemOf(const GridColumn *column)
{
    GridViewPrimitiveBase *layout = column->view()->layout();
    return layout && layout->headerLayout() ? layout->headerLayout()->getItem(column) : nullptr;
}

} // namespace

GridColumn::GridColumn(GridViewBase *view, int modelColumn, const QString &caption)
    : GridColumnBase(view, caption), m_dataBinding(view->modelController()->acquireDataBinding(modelColumn))
{}

GridColumn::~GridColumn()
{
    GridViewBase *owner = view();
    owner->destroyFilterDialog();
    delete m_editorRepository;
    m_editorRepository = nullptr;
    owner->m_groupColumns.removeAll(this);
    // Each removal goes through rebuildCellButtons(), which hands this column to the rows layout
    // engine, so the buttons go while the binding still exists. Taking the last one each time
    // leaves the other indices unchanged.
    while (!m_buttons.isEmpty())
        removeButton(m_buttons.size() - 1);
    deleteFilterPopup();
    if (m_dataBinding)
        owner->modelController()->destroyDataBinding(m_dataBinding);
}

void GridColumn::updateActions() {}

// The type is stored first because the view builds the new repository from this column. Setting a
// null repository discards the old one, and the call after it makes the replacement at once
// instead of on first use.
void GridColumn::setEditorType(GridEditor::Type type)
{
    m_editorType = type;
    setEditorRepository(nullptr);
    editorRepository();
}

// A null result is not remembered: the next call announces the change and asks the view again.
GridEditorRepository *GridColumn::editorRepository()
{
    // The view initialises the repository it creates and gives it the defaults of the column's type;
    // initialising it again here would replace those defaults with the kind's own.
    if (!m_editorRepository) {
        view()->editorChanging(this, true);
        m_editorRepository = view()->createEditorRepository(this);
    }
    return m_editorRepository;
}

// The view is told before the old repository is deleted, while it still exists. The binding's
// default values are removed before initialize() receives the binding, since clearing them
// afterwards would also drop any that the new repository had put there.
void GridColumn::setEditorRepository(GridEditorRepository *repository)
{
    view()->editorChanging(this, true);
    delete m_editorRepository;
    if (m_dataBinding)
        m_dataBinding->removeDefaultValues();
    m_editorRepository = repository;
    if (repository)
        repository->initialize(view(), m_dataBinding);
}

SortOrder GridColumn::sortOrder() const
{
    return view()->getColumnSortOrder(this);
}

// The case and locale flags are read at this moment. Their setters only store a value, so changing
// them later does not reach the view until an order or group index is set again.
void GridColumn::setSortOrder(SortOrder order)
{
    view()->setColumnSortOrder(this, order, m_sortCaseSensitive, m_sortLocaleAware);
}

int GridColumn::sortIndex() const
{
    return view()->getColumnSortIndex(this);
}

void GridColumn::setSortIndex(int index)
{
    view()->setColumnSortIndex(this, index);
}

// Disabling also drops the current order; enabling again does not bring it back.
void GridColumn::setSortEnabled(bool enabled)
{
    m_sortEnabled = enabled;
    if (!enabled)
        setSortOrder(SortNone);
}

void GridColumn::setGroupSortEnabled(bool enabled)
{
    m_groupSortEnabled = enabled;
    if (!enabled)
        setSortOrder(SortNone);
}

int GridColumn::groupIndex() const
{
    return view()->columnGroupIndex(this);
}

void GridColumn::setGroupIndex(int index)
{
    view()->setColumnGroupIndex(this, index, m_sortCaseSensitive, m_sortLocaleAware);
}

void GridColumn::setGroupingEnabled(bool enabled)
{
    m_groupingEnabled = enabled;
    if (!enabled)
        setGroupIndex(-1);
}

bool GridColumn::isFilterButtonVisible() const
{
    return view()->optionsref()->isFilterEnabled() && m_filterButtonVisible;
}

// Compares with the stored flag and not with isFilterButtonVisible(), which is also false while
// filtering is off in the view's options.
void GridColumn::setFilterButtonVisible(bool visible)
{
    if (m_filterButtonVisible == visible)
        return;
    GridViewUpdateScope scope(view());
    m_filterButtonVisible = visible;
    view()->markColumnsChanged();
}

// Takes ownership. Passing the present condition again keeps it alive, and passing null deletes
// it.
void GridColumn::setFilterCondition(GridFilterValueCondition *condition)
{
    if (condition != m_filterCondition)
        delete m_filterCondition;
    m_filterCondition = condition;
}

void GridColumn::setFilterPopup(QObject *popup)
{
    if (popup != m_filterPopup)
        delete m_filterPopup;
    m_filterPopup = popup;
}

// A popup that deletes itself must be detached with releaseFilterPopup() before this runs, or it
// would be deleted twice.
void GridColumn::deleteFilterPopup()
{
    delete m_filterCondition;
    m_filterCondition = nullptr;
    delete m_filterPopup;
    m_filterPopup = nullptr;
}

void GridColumn::setFooterSummary(GridSummary::SummaryType type)
{
    if (m_dataBinding)
        view()->modelController()->summary()->setFooterSetting(m_dataBinding, m_dataBinding->summaryRole(), type);
}

// A null group column is passed on as a null group binding. Without a binding of its own the
// column sets nothing.
void GridColumn::setGroupSummary(GridTableColumn *groupColumn, GridSummary::SummaryType type)
{
    if (!m_dataBinding)
        return;
    GridModelDataBinding *groupBinding = groupColumn ? static_cast<GridColumn *>(groupColumn)->dataBinding() : nullptr;
    view()->modelController()->summary()->setGroupSetting(groupBinding, m_dataBinding, m_dataBinding->summaryRole(),
                                                          type);
}

void GridColumn::setDefaultGroupSummary(GridSummary::SummaryType type)
{
    if (m_dataBinding)
        view()->modelController()->summary()->setDefaultGroupSetting(m_dataBinding, m_dataBinding->summaryRole(), type);
}

int GridColumn::addButton(CellButtonIcon icon, ItemPosition position, CellButtonActivatePolicy policy,
                          const QIcon &customIcon, const QString &text, int width)
{
    auto *button = new GridCellButtonInfo;
    button->column = this;
    button->iconKind = icon;
    button->icon = customIcon;
    button->text = text;
    button->position = position;
    button->activatePolicy = policy;
    button->width = width;
    m_buttons.append(button);
    rebuildCellButtons();
    // The index is a position in the list, not a lasting id: a third button gets 2, and after
    // removeButton(0) it is found at 1.
    return m_buttons.size() - 1;
}

// The record is deleted, so a pointer obtained earlier from buttonInfo() is no longer valid.
bool GridColumn::removeButton(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return false;
    delete m_buttons.takeAt(index);
    rebuildCellButtons();
    return true;
}

void GridColumn::rebuildCellButtons()
{
    GridViewUpdateScope scope(view());
    GridViewPrimitiveBase *layout = view()->layout();
    if (layout && layout->rowsLayoutEngine())
        layout->rowsLayoutEngine()->updateCellButtons(this);
    view()->markColumnsChanged();
}

// Each width is already zoomed and rounded on its own: two buttons of width 20 at zoom 1.5 give 30
// + 30 = 60.
int GridColumn::extraCellWidth() const
{
    int width = 0;
    for (const GridCellButtonInfo *button : m_buttons)
        width += button->getButtonWidth();
    return width;
}

// Header buttons and cell buttons lie in different rows, so the larger need counts, not the sum.
// With a room of 16, a filter button and a check box need 32; cell buttons of 50 raise the result
// to 50, but in a vertical header layout they are ignored and it stays 32.
int GridColumn::extraWidth() const
{
    const int room = krv_header_button_room(view()->grid());
    int buttons = 0;
    for (bool shown : {isFilterButtonVisible(), isMenuButtonVisible(), m_checkable}) {
        if (shown)
            buttons += room;
    }
    GridViewPrimitiveBase *layout = view()->layout();
    const bool vertical = layout && layout->headerLayout() && layout->headerLayout()->vertical();
    return qMax(vertical ? 0 : extraCellWidth(), buttons);
}

int GridColumn::rowSpan() const
{
    GridColumnHeaderItem *item = headerItemOf(this);
    return item ? item->rowSpan() : 1;
}

// Does nothing without a header item, because the span is stored in that item and not in the
// column.
void GridColumn::setRowSpan(int span)
{
    GridColumnHeaderItem *item = headerItemOf(this);
    if (!item)
        return;
    GridViewUpdateScope scope(view());
    item->setRowSpan(span);
    view()->markColumnsChanged();
}

void GridColumn::setCheckable(bool checkable)
{
    if (m_checkable == checkable)
        return;
    GridViewUpdateScope scope(view());
    m_checkable = checkable;
    view()->markColumnsChanged();
}

// A valid state from the model wins over the stored flag. An integer state of 1, partially
// checked, reads as true because it is not zero.
bool GridColumn::isChecked() const
{
    QAbstractItemModel *model = view()->model();
    if (model && m_dataBinding) {
        const QVariant state =
            model->headerData(m_dataBinding->column(), view()->optionsref()->viewOrientation(), Qt::CheckStateRole);
        if (state.isValid())
            return state.toBool();
    }
    return m_checked;
}

void GridColumn::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    // Stored before the signal, so a slot that sets the same value again returns at once. Slots of
    // toggled() run before the model receives the state, and the flag keeps the value for a model
    // that stores no header check state.
    m_checked = checked;
    emit toggled(checked);
    QAbstractItemModel *model = view()->model();
    if (model && m_dataBinding)
        model->setHeaderData(m_dataBinding->column(), view()->optionsref()->viewOrientation(),
                             checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    if (view()->layout())
        view()->layout()->columnChanged(this);
}

void GridColumn::initStyleOption(QStyleOptionHeader &option)
{
    // Has to come first, since it fills in the orientation that the next test reads.
    initHeaderStyleOption(option);
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (option.section == view()->modelController()->focusedColumnIndex())
        option.state |= QStyle::State_HasFocus;
    switch (sortOrder()) {
    case SortAscending:
        option.sortIndicator = QStyleOptionHeader::SortUp;
        break;
    case SortDescending:
        option.sortIndicator = QStyleOptionHeader::SortDown;
        break;
    case SortNone:
        option.sortIndicator = QStyleOptionHeader::None;
        break;
    }
    option.rect = PlaceholderHeaderRect;
}

// A null event counts as a click without modifiers. A handler of columnClicked() can mark the
// arguments as handled, which skips all sorting and grouping below.
void GridColumn::click(QMouseEvent *event)
{
    GridViewBase *owner = view();
    ColumnClickEventArgs args(this);
    emit owner->columnClicked(&args);
    if (args.isHandled())
        return;
    GridViewUpdateScope scope(owner);
    const Qt::KeyboardModifiers modifiers = event ? event->modifiers() : Qt::NoModifier;
    // The current order decides the new one, so it is read before the sorting is cleared.
    const SortOrder current = sortOrder();
    // Control leaves the order at SortNone and so removes this column's sorting, even with Shift
    // held too. Shift alone keeps the sorting of other columns, while a plain click clears it
    // first. An ascending column then turns descending; an unsorted or descending one turns
    // ascending.
    SortOrder order = SortNone;
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        if (modifiers != Qt::ShiftModifier)
            owner->clearSorting();
        order = current == SortAscending ? SortDescending : SortAscending;
    }
    GridViewOptions *options = owner->optionsref();
    // In this style a click on an ungrouped column makes it the only grouping column. This happens
    // before the permission test below, which therefore sees group index 0 and applies the group
    // sort settings.
    if (options->groupRowStyle() == GridViewOptions::GroupRowOffice11 && groupIndex() == -1) {
        owner->clearGrouping();
        setGroupIndex(0);
    }
    if (order == SortNone) {
        setSortOrder(SortNone);
        return;
    }
    const bool permitted = groupIndex() == -1 ? options->isSortEnabled() && isSortEnabled()
                                              : options->isGroupSortEnabled() && isGroupSortEnabled();
    if (permitted)
        setSortOrder(order);
}

// Both arguments must be GridColumn objects with a binding: the casts are unchecked and the
// bindings are used without a null test, so a band must not be passed.
bool GridColumnLessThan(const GridColumnBase *a, const GridColumnBase *b)
{
    const auto *left = static_cast<const GridColumn *>(a);
    const auto *right = static_cast<const GridColumn *>(b);
    return left->dataBinding()->column() < right->dataBinding()->column();
}

} // namespace Korvan
