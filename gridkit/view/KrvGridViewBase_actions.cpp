/*
 * Builds the grid's commands as actions kept in m_actions, and runs the column menu and the
 * summary menu at a point of the grid. createActions() must have filled the map before
 * showContextMenu() lists its entries. While the column menu runs, m_contextMenuHit refers to what
 * was clicked, and the slots for hiding, grouping, sorting and aligning look up their column
 * through it. The summary menu makes its own actions and hands the chosen type to the clicked
 * cell. Both menus run a nested event loop, so the view, the menu and the clicked primitive are
 * held by guards and tested again afterwards.
 */
#include "KrvGridViewBase.h"

#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridContextMenu.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QPointer>

// The view's actions and its two context menus.

namespace Korvan {

namespace {

using ViewSlot = void (GridViewBase::*)();

struct ActionRow
{
    GridViewBase::ActionType type;
    const char *text;
    ViewSlot slot;
    QList<QKeySequence> shortcuts;
};

/// Every key that the platform binds to the command, and not only the first: Ctrl+Insert copies and Shift+Insert
/// pastes on X11 as Ctrl+C and Ctrl+V do, as in Qt's own editors.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    // keyBindings() asks the platform theme, which is there only once the application is: a table
    // of these at namespace scope would ask too early.
    return QKeySequence::keyBindings(key);
}

QList<QKeySequence> fixedKey(int key)
{
    return {QKeySequence(key)};
}

// Pairs an action with its theme icon. An action that is not listed keeps the empty icon from
// createActions(), and setActionIcons() passes over a listed type that m_actions lacks.
constexpr struct
{
    GridViewBase::ActionType action;
    GridThemeManager::IconKind icon;
} actionIcons[] = {
    {GridViewBase::FilterAction, GridThemeManager::FilterToolIcon},
    {GridViewBase::FilterEditorAction, GridThemeManager::FilterEditorIcon},
    {GridViewBase::SortAscendingAction, GridThemeManager::SortAscendingIcon},
    {GridViewBase::SortDescendingAction, GridThemeManager::SortDescendingIcon},
    {GridViewBase::ZoomInAction, GridThemeManager::ZoomInIcon},
    {GridViewBase::ZoomOutAction, GridThemeManager::ZoomOutIcon},
    {GridViewBase::GroupByColumnAction, GridThemeManager::GroupByFieldIcon},
    {GridViewBase::GroupByBoxAction, GridThemeManager::GroupByBoxIcon},
    {GridViewBase::FieldChooserAction, GridThemeManager::FieldChooserIcon},
    {GridViewBase::AlignLeftAction, GridThemeManager::AlignLeftIcon},
    {GridViewBase::AlignRightAction, GridThemeManager::AlignRightIcon},
    {GridViewBase::AlignCenterAction, GridThemeManager::AlignCenterIcon},
    {GridViewBase::RemoveRowAction, GridThemeManager::ClearButtonIcon},
};

/// The groups of the column context menu, separated by lines.
const QVector<QVector<GridViewBase::ActionType>> contextMenuGroups = {
    {GridViewBase::FindAction},
    {GridViewBase::FilterAction, GridViewBase::FilterEditorAction},
    {GridViewBase::SortAscendingAction, GridViewBase::SortDescendingAction, GridViewBase::ClearSortingAction},
    {GridViewBase::BestFitAction, GridViewBase::ZoomInAction, GridViewBase::ZoomOutAction},
    {GridViewBase::ExpandAllAction, GridViewBase::CollapseAllAction, GridViewBase::GroupByColumnAction,
     GridViewBase::GroupByBoxAction},
    {GridViewBase::HideColumnAction, GridViewBase::FieldChooserAction},
    {GridViewBase::FooterAction, GridViewBase::GroupFootersAction, GridViewBase::AlignmentAction},
    {GridViewBase::RemoveRowAction},
};

// An entry of the summary menu. The type is also the key under which createSummaryContextMenu()
// hands out the entry's action, so it may occur only once in the table.
struct SummaryRow
{
    GridSummary::SummaryType type;
    const char *text;
    const char *icon;
};

/// The summary menu's entries in their order; None, without an icon, comes after a separator.
constexpr SummaryRow summaryRows[] = {
    {GridSummary::SumSummary, KrvGridActionSumString, ":res/Grid/summaryMenuSum.png"},
    {GridSummary::MinSummary, KrvGridActionMinString, ":res/Grid/summaryMenuMin.png"},
    {GridSummary::MaxSummary, KrvGridActionMaxString, ":res/Grid/summaryMenuMax.png"},
    {GridSummary::CountSummary, KrvGridActionCountString, ":res/Grid/summaryMenuCount.png"},
    {GridSummary::AvgSummary, KrvGridActionAverageString, ":res/Grid/summaryMenuAvg.png"},
    {GridSummary::NoneSummary, KrvGridActionNoneString, nullptr},
};

constexpr int ActionIconSize = 64;
constexpr int SummaryIconSize = 16;
// Ids by which showSummaryContextMenu() recognises a summary cell. Its static_cast rests on them
// alone, so they must agree with the ids that the summary cells report.
constexpr int GroupSummaryCellId = 12;
constexpr int FooterSummaryCellId = 13;

// The action is a child of the widget, which deletes it. It must also be added to the widget,
// since a shortcut works only through a widget that holds the action.
QAction *addActionToWidget(QWidget *widget, const QIcon &icon, const QString &text, GridViewBase *receiver,
                           ViewSlot slot, const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(icon, text, widget);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        // With the default window context, Ctrl+C would belong to the grid wherever the focus is
        // in the window, and would clash with the same key of a second grid. This way it counts
        // only while the widget itself has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    QObject::connect(action, &QAction::triggered, receiver, slot);
    widget->addAction(action);
    return action;
}

// Fits a picture into 16 by 16 pixels with its proportions kept, so that 32 by 16 becomes 16 by 8,
// and makes its magenta pixels transparent. A picture that cannot be loaded gives an empty icon.
QIcon create_menu_icon(const QString &name)
{
    QPixmap pixmap(name);
    if (pixmap.isNull())
        return {};
    pixmap = pixmap.scaled(SummaryIconSize, SummaryIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::magenta));
    return QIcon(pixmap);
}

/// Whether the menu's "Remove Row" has a row to remove: the selected rows, the row of the cell under the pointer, or
/// with nothing under the pointer the focused row.
bool hasRowToRemove(const GridViewOptions *options, GraphicPrimitive *hit)
{
    if (options->isMultiSelect() || !hit)
        return true;
    GraphicPrimitive *cell = krv_query_cell_primitive(hit);
    return cell && static_cast<GridTableCellPrimitive *>(cell)->gridRow().isValid();
}

// The null test comes before beginUpdate(), so that no update is left open. The controller is
// fetched before the change, so endUpdate() does not depend on the cell still being there.
void set_summary_type(GridViewBase *view, GridSummaryCellPrimitive *cell, GridSummary::SummaryType type)
{
    if (!cell)
        return;
    GridModelController *controller = view->modelController();
    controller->beginUpdate();
    cell->setSummaryType(type);
    controller->endUpdate();
}

} // namespace

// Fills m_actions and hangs the actions on the grid. A second call needs removeActions() first:
// insert() would replace the entries, while the older actions stayed on the grid with the same
// shortcuts. The three find actions share one text, but only FindAction is listed in the column
// menu.
void GridViewBase::createActions()
{
    // The actions in the order they are made; the alignment submenu follows AlignCenterAction.
    const ActionRow rows[] = {
        {FilterAction, KrvGridActionFilterString, &GridViewBase::executeFilterDialog,
         fixedKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
        {FilterEditorAction, KrvGridActionFilterEditorString, &GridViewBase::showFilterEditor,
         fixedKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {FindAction, KrvGridActionFindString, qOverload<>(&GridViewBase::showFindPanel),
         standardKeys(QKeySequence::Find)},
        {FindNextAction, KrvGridActionFindString, &GridViewBase::findNext, standardKeys(QKeySequence::FindNext)},
        {FindPreviousAction, KrvGridActionFindString, &GridViewBase::findPrevious,
         standardKeys(QKeySequence::FindPrevious)},
        {CopyAction, KrvGridActionCopyString, &GridViewBase::copy, standardKeys(QKeySequence::Copy)},
        {PasteAction, KrvGridActionPasteString, &GridViewBase::paste, standardKeys(QKeySequence::Paste)},
        {BestFitAction, KrvGridActionBestFitString, qOverload<>(&GridViewBase::bestFit),
         standardKeys(QKeySequence::Refresh)},
        {SortAscendingAction, KrvGridActionSortAscendingString, &GridViewBase::sortAscending, {}},
        {SortDescendingAction, KrvGridActionSortDescendingString, &GridViewBase::sortDescending, {}},
        {ClearSortingAction, KrvGridActionClearSortingString, &GridViewBase::sortNone, {}},
        {ZoomInAction, KrvGridActionZoomInString, &GridViewBase::zoomIn, standardKeys(QKeySequence::ZoomIn)},
        {ZoomOutAction, KrvGridActionZoomOutString, &GridViewBase::zoomOut, standardKeys(QKeySequence::ZoomOut)},
        {ExpandAllAction, KrvGridActionExpandAllString, &GridViewBase::expandAll, {}},
        {CollapseAllAction, KrvGridActionCollapseAllString, &GridViewBase::collapseAll, {}},
        {GroupByColumnAction, KrvGridActionGroupByThisColumnString, &GridViewBase::groupByColumn, {}},
        {GroupByBoxAction, KrvGridActionGroupByBoxString, &GridViewBase::groupByBox, {}},
        {HideColumnAction, KrvGridRemoveColumnString, &GridViewBase::hideColumn, {}},
        {FieldChooserAction, KrvGridFieldChooserString, &GridViewBase::showFieldChooser, {}},
        {FooterAction, KrvGridActionFooterString, &GridViewBase::showHideFooter, {}},
        {GroupFootersAction, KrvGridGroupFootersString, &GridViewBase::showHideGroupFooters, {}},
        {AlignLeftAction, KrvGridActionLeftString, &GridViewBase::alignLeftAct, {}},
        {AlignRightAction, KrvGridActionRightString, &GridViewBase::alignRightAct, {}},
        {AlignCenterAction, KrvGridActionCenterString, &GridViewBase::alignCenterAct, {}},
    };
    for (const ActionRow &row : rows) {
        m_actions.insert(
            row.type, addActionToWidget(m_grid, QIcon(), Grid::tr_compatible(row.text), this, row.slot, row.shortcuts));
    }
    // The submenu takes its entries out of m_actions, so it can be built only after the loop. It
    // shows these actions without owning them.
    auto *alignment = new QMenu(Grid::tr_compatible(KrvGridActionAlignmentString), m_grid);
    alignment->addAction(m_actions.value(AlignLeftAction));
    alignment->addAction(m_actions.value(AlignRightAction));
    alignment->addAction(m_actions.value(AlignCenterAction));
    m_actions.insert(AlignmentAction, alignment->menuAction());
    m_actions.insert(RemoveRowAction,
                     addActionToWidget(m_grid, QIcon(), Grid::tr_compatible(KrvGridRemoveRowString), this,
                                       &GridViewBase::slot_removeRow, standardKeys(QKeySequence::Delete)));
    setActionIcons();
}

// Must run while m_grid still exists: the grid deletes the actions as its children, and the map
// would then hold pointers to deleted objects.
void GridViewBase::removeActions()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        // The submenu owns its menu action.
        if (it.key() == AlignmentAction)
            delete it.value()->menu();
        else
            delete it.value();
    }
    // The loop leaves deleted pointers in the map, and a lookup could not tell them from live
    // ones.
    m_actions.clear();
}

void GridViewBase::setActionIcons()
{
    const QSize size(ActionIconSize, ActionIconSize);
    for (const auto &entry : actionIcons) {
        if (QAction *action = m_actions.value(entry.action))
            action->setIcon(QIcon(krv_theme_icon(entry.icon, size, m_grid)));
    }
    if (QAction *action = m_actions.value(ClearSortingAction))
        action->setIcon(QIcon());
    for (GridColumnBase *column : qAsConst(m_columns)) {
        if (auto *data = qobject_cast<GridColumn *>(column))
            data->updateActions();
    }
}

// Passes the column's new alignment on to its editors. The field is read directly, so that a
// column without a repository is not made to choose an editor, as editorRepository() would do.
void GridViewBase::textAlignmentChanged(GridColumnBase *column)
{
    if (auto *data = qobject_cast<GridColumn *>(column)) {
        if (GridEditorRepository *repository = data->m_editorRepository)
            repository->setAlignment(column->textAlignment());
    }
    if (m_layout)
        m_layout->update();
}

// m_contextMenuHit points to the guard on the stack of showContextMenu(). The result is null when
// no menu is running, and also when the primitive was deleted while the menu was open.
GraphicPrimitive *GridViewBase::contextMenuHit() const
{
    return m_contextMenuHit ? static_cast<GraphicPrimitive *>(*m_contextMenuHit) : nullptr;
}

// The column on which hiding, grouping and aligning act. Sorting and the enabling of the entries
// go by contextMenuHeaderColumn(), which passes false as the last argument. A result that is not a
// GridColumn becomes null, and the slots then do nothing.
GridColumn *GridViewBase::contextMenuColumn() const
{
    return qobject_cast<GridColumn *>(cast_hitToTableColumn(const_cast<GridViewBase *>(this), contextMenuHit(), true));
}

GridColumn *GridViewBase::contextMenuHeaderColumn() const
{
    return qobject_cast<GridColumn *>(cast_hitToTableColumn(const_cast<GridViewBase *>(this), contextMenuHit(), false));
}

// The order matters: the hit is stored first because the enabling of the entries reads it, then a
// handler of the signal may take over, and only then is the menu shown. The slot of a chosen entry
// runs inside exec(), while the hit is still stored.
void GridViewBase::showContextMenu(const QPoint &point)
{
    // The grid owns the menu: when a command deletes the grid, the menu goes with it.
    const QPointer<GridContextMenu> menu = new GridContextMenu(m_grid);
    // Each type in contextMenuGroups needs an entry in m_actions, as the pointer is added without
    // a null test. The menu only borrows these actions, which outlive it.
    for (int i = 0; i < contextMenuGroups.size(); ++i) {
        if (i > 0)
            menu->addSeparator();
        for (ActionType type : contextMenuGroups.at(i))
            menu->addAction(m_actions.value(type));
    }
    // The menu runs an event loop, in which the columns and rows may change under it.
    // A header's own buttons and box are parts of the header: the menu is that column's.
    GraphicPrimitive *target = m_grid->hitTest(point);
    // Climbs one level at most: the hit gives way to its direct parent if that is a column, and
    // otherwise stays as it is.
    if (target && !krv_query_column_primitive(target) && krv_query_column_primitive(target->parentGP()))
        target = target->parentGP();
    const GraphicPrimitiveGuard hit(target);
    // The address of a local is stored, so it must be cleared before this function ends.
    if (hit)
        m_contextMenuHit = &hit;
    updateContextMenuActions(contextMenuHeaderColumn());
    // Greyed for this menu only: outside it, the entry's key removes the focused row.
    const QPointer<QAction> remove = m_actions.value(RemoveRowAction);
    // Read after updateContextMenuActions(), which sets the visibility, and before the entry is
    // greyed, so that the end of the function enables only an action that was enabled before.
    const bool removeOffered = remove->isVisible() && remove->isEnabled();
    if (removeOffered)
        remove->setEnabled(hasRowToRemove(m_options, hit));

    // A handler of the signal, or a command in the menu, may replace this view.
    const QPointer<GridViewBase> alive = this;
    ContextMenuEventArgs args(this, menu, m_grid->hitInfo(point));
    emit contextMenu(&args);
    if (alive && menu && !args.isHandled())
        menu->exec(m_layout->mapToGlobal(point));
    // Null if the grid has already deleted the menu, and deleting null does nothing.
    delete menu;
    if (alive)
        m_contextMenuHit = nullptr;
    // Needs only the action to have survived, not the view.
    if (remove && removeOffered)
        remove->setEnabled(true);
}

// Fits the actions to the options and the clicked column. A null column means that none was
// clicked: sorting, hiding, grouping and alignment are then disabled. The actions are looked up
// without a null test, so createActions() must have run.
void GridViewBase::updateContextMenuActions(GridColumn *column)
{
    const bool zoom = m_options->zoomEnabled();
    const double factor = m_options->zoomFactor();
    m_actions.value(ZoomInAction)->setVisible(zoom);
    m_actions.value(ZoomOutAction)->setVisible(zoom);
    // The limits themselves are excluded: with the factor equal to KrvGridMaxZoomFactor, zooming
    // in is already disabled.
    m_actions.value(ZoomInAction)->setEnabled(zoom && factor < KrvGridMaxZoomFactor);
    m_actions.value(ZoomOutAction)->setEnabled(zoom && factor > KrvGridMinZoomFactor);

    const bool grouped = m_controller->hasGrouping();
    m_actions.value(ExpandAllAction)->setEnabled(grouped);
    m_actions.value(CollapseAllAction)->setEnabled(grouped);

    const bool sort = column && m_options->isSortEnabled() && column->isSortEnabled();
    for (ActionType type : {ClearSortingAction, SortAscendingAction, SortDescendingAction})
        m_actions.value(type)->setEnabled(sort);
    m_actions.value(HideColumnAction)->setEnabled(column && checkRemove(column));
    m_actions.value(GroupByColumnAction)->setEnabled(column && checkGrouping(column));

    m_actions.value(AlignmentAction)->setEnabled(column != nullptr);
    const Qt::Alignment alignment = column ? column->textAlignment() : Qt::Alignment();
    const std::pair<ActionType, Qt::AlignmentFlag> alignments[] = {
        {AlignLeftAction, Qt::AlignLeft}, {AlignRightAction, Qt::AlignRight}, {AlignCenterAction, Qt::AlignHCenter}};
    // An entry is checked if its flag is among the column's: AlignRight | AlignVCenter checks
    // Right alone, and a column with only a vertical flag checks none.
    for (const auto &[type, flag] : alignments) {
        QAction *action = m_actions.value(type);
        action->setCheckable(true);
        action->setChecked(column && alignment.testFlag(flag));
    }

    // Hidden, not merely greyed, when rows may not be removed; showContextMenu() then leaves the
    // action's enabled state alone.
    m_actions.value(RemoveRowAction)->setVisible(m_options->rowRemoveEnabled());

    // These entries toggle a panel, and show whether it is shown.
    const std::pair<ActionType, bool> toggles[] = {
        {GroupByBoxAction, m_options->groupsHeader()},
        {FooterAction, m_options->isFooterSummaryVisible()},
        {GroupFootersAction, m_options->groupSummaryPlace() != GridViewOptions::SummaryHidden}};
    for (const auto &[type, shown] : toggles) {
        QAction *action = m_actions.value(type);
        action->setCheckable(true);
        action->setChecked(shown);
    }
}

// Leaves the checking and greying to the caller, who reaches the entries by type through the
// actions handed back. The menu owns them, so the hash is of use only while the menu lives.
QMenu *GridViewBase::createSummaryContextMenu(QHash<GridSummary::SummaryType, QAction *> &actions) const
{
    auto *menu = new QMenu(m_grid);
    for (const SummaryRow &row : summaryRows) {
        if (row.type == GridSummary::NoneSummary)
            menu->addSeparator();
        QAction *action = menu->addAction(row.icon ? create_menu_icon(QString::fromLatin1(row.icon)) : QIcon(),
                                          Grid::tr_compatible(row.text));
        action->setCheckable(true);
        actions.insert(row.type, action);
    }
    return menu;
}

// Offers the summaries for the cell at the point, with the current type checked, and does nothing
// if another primitive lies there. The choice reaches the cell only if both the view and the cell
// outlive the menu.
void GridViewBase::showSummaryContextMenu(const QPoint &point)
{
    GraphicPrimitive *hit = m_grid->hitTest(point);
    if (!hit || (hit->id() != GroupSummaryCellId && hit->id() != FooterSummaryCellId))
        return;
    auto *cell = static_cast<GridSummaryCellPrimitive *>(hit);
    // Null once the cell is deleted, so that a new cell at the same address is not taken for it.
    const GraphicPrimitiveGuard cellAlive(cell);
    // A column learns which summaries it offers when its editor is chosen, which its first cell to be shown does:
    // the cells of a column whose rows all lie in collapsed groups may not have been shown yet. Without a row the
    // editor would be chosen for no data, and would stay so once rows came.
    if (const GridColumn *column = cell->tableColumn(); column && m_controller->getGridRow(0).isValid()) {
        // Called for its side effect, the choice of an editor. The cell may be gone afterwards, so
        // the guard is tested before the cell is used again.
        const_cast<GridColumn *>(column)->editorRepository();
        if (!cellAlive)
            return;
    }
    const GridSummary::SummaryType current = cell->getValue().type;

    QHash<GridSummary::SummaryType, QAction *> actions;
    // As the column menu, this one goes with the grid.
    const QPointer<QMenu> menu = createSummaryContextMenu(actions);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        it.value()->setChecked(it.key() == current);
    // Without a column or a binding the set is empty, and None alone stays enabled.
    const GridModelDataBinding *binding = cell->tableColumn() ? cell->tableColumn()->dataBinding() : nullptr;
    const GridSummary::SummaryTypes supported =
        binding ? binding->supportedSummaryTypes() : GridSummary::SummaryTypes();
    // None is not looked up among the supported types: it takes a summary away, which needs no
    // support from the data.
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.key() != GridSummary::NoneSummary)
            it.value()->setEnabled(supported.testFlag(it.key()));
    }

    const QPointer<GridViewBase> alive = this;
    ContextMenuEventArgs args(this, menu, m_grid->hitInfo(point));
    emit contextMenu(&args);
    if (!alive || !menu || args.isHandled()) {
        delete menu;
        return;
    }
    QAction *chosen = menu->exec(m_layout->mapToGlobal(point));
    // Members are used from here on, so the view must still exist. A dismissed menu leaves chosen
    // null and changes no summary.
    if (!alive) {
        delete menu;
        return;
    }
    // The slot is found by comparing the chosen action with the one made for each type. An entry
    // that a handler added to the menu matches none of them.
    const QList<std::pair<GridSummary::SummaryType, void (GridViewBase::*)(GridSummaryCellPrimitive *)>> setters = {
        {GridSummary::NoneSummary, &GridViewBase::summaryNone},   {GridSummary::SumSummary, &GridViewBase::summarySum},
        {GridSummary::MaxSummary, &GridViewBase::summaryMax},     {GridSummary::MinSummary, &GridViewBase::summaryMin},
        {GridSummary::CountSummary, &GridViewBase::summaryCount}, {GridSummary::AvgSummary, &GridViewBase::summaryAvg},
    };
    // The rows may have been laid out anew while the menu ran: only a cell still in place is changed.
    if (chosen && cellAlive && m_grid->hitTest(point) == hit) {
        for (const auto &[type, setter] : setters) {
            if (actions.value(type) == chosen) {
                (this->*setter)(cell);
                break;
            }
        }
    }
    delete menu;
    if (m_layout)
        m_layout->update();
}

void GridViewBase::summaryNone(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::NoneSummary);
}

void GridViewBase::summarySum(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::SumSummary);
}

void GridViewBase::summaryMin(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::MinSummary);
}

void GridViewBase::summaryMax(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::MaxSummary);
}

void GridViewBase::summaryCount(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::CountSummary);
}

void GridViewBase::summaryAvg(GridSummaryCellPrimitive *cell)
{
    set_summary_type(this, cell, GridSummary::AvgSummary);
}

void GridViewBase::hideColumn()
{
    if (GridColumn *column = contextMenuColumn())
        column->setVisible(false);
}

// The count before the change becomes the new index: with no column grouped it is 0, with two it
// is 2.
void GridViewBase::groupByColumn()
{
    if (GridColumn *column = contextMenuColumn())
        column->setGroupIndex(groupColumnCount());
}

// The sorting slots use the header column, the same one for which updateContextMenuActions()
// enabled their entries.
void GridViewBase::sortNone()
{
    if (GridColumn *column = contextMenuHeaderColumn())
        column->setSortOrder(SortNone);
}

void GridViewBase::sortAscending()
{
    if (GridColumn *column = contextMenuHeaderColumn())
        column->setSortOrder(SortAscending);
}

void GridViewBase::sortDescending()
{
    if (GridColumn *column = contextMenuHeaderColumn())
        column->setSortOrder(SortDescending);
}

void GridViewBase::alignContextMenuColumn(Qt::Alignment flag)
{
    GridColumn *column = contextMenuColumn();
    if (!column)
        return;
    const Qt::Alignment horizontal = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
    // Replaces the horizontal flag and keeps the vertical one: AlignRight | AlignVCenter (0x82)
    // given AlignLeft drops 0x02, keeps 0x80 and becomes 0x81. Without the mask, left and right
    // would both be set.
    column->setTextAlignment((column->textAlignment() & ~horizontal) | flag);
    if (m_layout)
        m_layout->updateRows(true);
}

void GridViewBase::alignLeftAct()
{
    alignContextMenuColumn(Qt::AlignLeft);
}

void GridViewBase::alignRightAct()
{
    alignContextMenuColumn(Qt::AlignRight);
}

void GridViewBase::alignCenterAct()
{
    alignContextMenuColumn(Qt::AlignHCenter);
}

// The custom values are updated before the header fits its columns. The new layout is requested
// last, even if there is no header layout to fit.
void GridViewBase::bestFit(BestFitMode mode)
{
    if (!m_layout)
        return;
    m_layout->updateCustomValuesCache(true);
    if (GridColumnHeaderLayout *header = m_layout->headerLayout())
        header->bestFit(mode);
    requestUpdateLayout();
}

} // namespace Korvan
