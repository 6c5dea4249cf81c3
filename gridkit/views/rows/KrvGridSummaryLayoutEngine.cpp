/*
 * Creates, owns and places the summary cells of one footer or one group row, one cell per column
 * in a hash keyed by the column. Column notifications add and remove cells, and updateCellsLayout
 * then sets their visibility and rectangles. The table engine lines cells up with the column
 * headers, while the card engine stacks them at the right edge of the parent. Both share the
 * indents and the menu bar style background of the base class, and cells take their parent from
 * the engine.
 */
#include "KrvGridSummaryLayoutEngine.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSummary.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTableRowsLayoutEngine.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace Korvan {

GridSummaryLayoutEngine::GridSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item)
    : m_view(view), m_rowLayoutItem(item)
{}

GridSummaryLayoutEngine::~GridSummaryLayoutEngine()
{
    destroySummaryCells();
}

// The parent is remembered for cells created later, and cells that already exist are moved to it.
void GridSummaryLayoutEngine::setParentPrimitive(GraphicPrimitive *parent)
{
    m_parent = parent;
    for (GridSummaryCellPrimitive *cell : qAsConst(m_cells))
        cell->setParentGP(parent);
}

bool GridSummaryLayoutEngine::needPaintGroupText() const
{
    return isGroupRow() && m_view->optionsref()->groupSummaryPlace() != GridViewOptions::SummaryRowCellsPlace;
}

int GridSummaryLayoutEngine::getGroupRowIndent() const
{
    if (m_view->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryUnderCaptionPlace)
        return krv_get_group_height(m_view->grid(), m_view->optionsref());
    return 0;
}

// Where the first cell starts across the columns. Summaries in the row's cells or under the
// caption use the indent of an empty GridRow, whatever the row's depth; otherwise the row's own
// indent counts. The group test comes first because the last line dereferences the row item.
int GridSummaryLayoutEngine::getGroupingIndent() const
{
    if (!isGroupRow())
        return 0;
    GridViewPrimitiveBase *layout = m_view->layout();
    const int place = m_view->optionsref()->groupSummaryPlace();
    if (place == GridViewOptions::SummaryRowCellsPlace || place == GridViewOptions::SummaryUnderCaptionPlace)
        return layout->getRowGroupIndent(GridRow());
    return layout->getRowGroupIndent(m_view->getRow(m_rowLayoutItem->rowIndex()));
}

GridSummaryCellPrimitive *GridSummaryLayoutEngine::createSummaryCell(const GridColumn *column)
{
    if (isGroupRow())
        return new GridTableGroupSummaryCellGraphic(this, column);
    return new GridTableFooterSummaryCellGraphic(this, column);
}

// A repeated call for a column replaces its cell: take yields null for an unknown key, and
// deleting null does nothing. The new cell gets its place at the next updateCellsLayout.
void GridSummaryLayoutEngine::columnCreated(const GridColumn *column)
{
    delete m_cells.take(column);
    m_cells.insert(column, createSummaryCell(column));
}

// Has to run while the column still exists, as the cell and the hash key both hold its bare
// pointer.
void GridSummaryLayoutEngine::columnDestroying(const GridColumn *column)
{
    delete m_cells.take(column);
}

void GridSummaryLayoutEngine::updateSummaryCellsData()
{
    for (GridSummaryCellPrimitive *cell : qAsConst(m_cells))
        cell->setDirtyData();
}

// The hash is emptied before the cells are deleted, so code reached from their destructors finds
// no dying cell in it.
void GridSummaryLayoutEngine::destroySummaryCells()
{
    const QHash<const GridColumn *, GridSummaryCellPrimitive *> cells = m_cells;
    m_cells.clear();
    qDeleteAll(cells);
}

// Paints a menu bar panel and then its empty area, so the band follows the widget style. initFrom
// copies the grid's rectangle, palette and state, so the band's own values must be set after it.
void GridSummaryLayoutEngine::paintBackgroud(QPainter &painter, const QPalette &palette, const QRect &rect)
{
    Grid *grid = m_view->grid();
    QStyleOptionFrame frame;
    frame.initFrom(grid);
    frame.rect = rect;
    frame.palette = palette;
    frame.state = QStyle::State_None;
    frame.lineWidth = krv_getPixelMetric(QStyle::PM_MenuBarPanelWidth, grid);
    frame.midLineWidth = 0;
    grid->style()->drawPrimitive(QStyle::PE_PanelMenuBar, &frame, &painter, grid);

    QStyleOptionMenuItem item;
    item.initFrom(grid);
    item.palette = palette;
    item.state = QStyle::State_None;
    item.rect = rect;
    item.menuItemType = QStyleOptionMenuItem::EmptyArea;
    item.checkType = QStyleOptionMenuItem::NotCheckable;
    item.menuRect = rect;
    grid->style()->drawControl(QStyle::CE_MenuBarEmptyArea, &item, &painter, grid);
}

GridTableSummaryLayoutEngine::GridTableSummaryLayoutEngine(GridTableView *view, GridRowLayoutItem *item)
    : GridSummaryLayoutEngine(view, item)
{}

// Places each cell by its column's header item, so it has to run again when the header's geometry
// changes. Without a layout or a header layout the cells stay as they were.
void GridTableSummaryLayoutEngine::updateCellsLayout()
{
    GridViewBase *base = view();
    GridViewPrimitiveBase *layout = base->layout();
    if (!layout || !layout->headerLayout())
        return;
    GridColumnHeaderLayout *header = layout->headerLayout();
    const bool vertical = layout->orientation() == Qt::Vertical;
    const int groupingIndent = getGroupingIndent();
    // Makes up the difference between the indent of an empty row and this row's own. With 60 and
    // 20 the delta is 40: the cells move by 20 + 40 = 60 and stay under their columns at any
    // depth, while the first one below starts at 20. In a footer the grouping indent is 0 and the
    // quick button indent is added instead.
    const int delta = layout->getRowGroupIndent(GridRow()) - groupingIndent;
    const int crossIndent = isGroupRow() ? groupingIndent : layout->getQuickButtonIndent();
    const int alongIndent = getGroupRowIndent();
    const bool inGroupRow =
        isGroupRow() && base->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace;

    for (auto it = cells().cbegin(); it != cells().cend(); ++it) {
        GridSummaryCellPrimitive *cell = it.value();
        GridColumnHeaderItem *item = header->getItem(it.key());
        const bool visible = item && item->isVisible();
        cell->setVisibility(visible);
        if (!visible)
            continue;
        QRect rect = isGroupRow() ? item->groupSummaryCellRect() : item->summaryCellRect();
        if (vertical)
            rect.translate(crossIndent + delta, alongIndent);
        else
            rect.translate(alongIndent, crossIndent + delta);
        // The first column is stretched back over the indent. Setting only the left or top edge
        // leaves the far edge aligned with the header.
        const bool first = item->isColumnFirstAtView();
        if (first) {
            if (vertical)
                rect.setLeft(crossIndent);
            else
                rect.setTop(crossIndent);
        }
        cell->setRect(rect);
        if (inGroupRow) {
            cell->setBorder(0, header->gridLinesWidth(), 0, header->gridLinesHeight());
            // Only the leading cell carries the group's caption, and only when no column precedes
            // it, so the caption is not drawn twice.
            cell->setPaintGroupText(first && !base->getPrevious(it.key()));
        } else {
            cell->setBorder(0);
            cell->setPaintGroupText(false);
        }
        cell->setBorderPen(base->optionsref()->gridLinePen());
        krv_do_update_fixed(vertical, it.key()->fixedKind() != NonePosition, cell);
    }
}

namespace {

/// The width of a summary cell in a card view.
constexpr int cardSummaryCellWidth = 170;

} // namespace

GridCardSummaryLayoutEngine::GridCardSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item)
    : GridSummaryLayoutEngine(view, item)
{}

// Stacks the cells downwards from the group row's indent with an equal gap between them. A cell
// shows when its column has a summary setting of the matching kind, not when the field itself is
// visible.
void GridCardSummaryLayoutEngine::updateCellsLayout()
{
    GridViewBase *base = view();
    GraphicPrimitive *parent = parentGP();
    GridSummary *summary = base->modelController()->summary();
    const int height = krv_get_summary_cell_height(base->grid(), base->optionsref(), isGroupRow());
    // The last pixel column the cells may use. Without a parent it is 0, which puts the cells left
    // of the origin until a later layout.
    const int right = parent ? parent->rect().width() - 1 - KrvGridSummaryCellBorder : 0;
    int y = getGroupRowIndent() + KrvGridSummaryCellBorder;
    // The cells stack in the order of the card's fields, not in the map's.
    QVector<const GridColumn *> columns;
    columns.reserve(cells().size());
    for (auto it = cells().cbegin(); it != cells().cend(); ++it)
        columns.append(it.key());
    // The hash has no useful order, so the visual index decides, and columns that share one are
    // ordered by index().
    std::sort(columns.begin(), columns.end(), [base](const GridColumn *a, const GridColumn *b) {
        const int left = base->getVisualIndex(a);
        const int right = base->getVisualIndex(b);
        return left != right ? left < right : a->index() < b->index();
    });
    for (const GridColumn *column : qAsConst(columns)) {
        GridSummaryCellPrimitive *cell = cells().value(column);
        GridModelDataBinding *binding = column->dataBinding();
        const bool visible =
            binding && (isGroupRow() ? summary->groupSettingsExists(binding) : summary->footerSettingsExists(binding));
        cell->setVisibility(visible);
        // A hidden cell is skipped before y advances, so it leaves no hole in the stack.
        if (!visible)
            continue;
        // QRect takes both corners as inside, hence the + 1 and - 1: with right at 497 the cell
        // runs from 328 to 497, which is 170 pixels.
        cell->setRect(QRect(QPoint(right - cardSummaryCellWidth + 1, y), QPoint(right, y + height - 1)));
        cell->setPaintGroupText(false);
        y += height + KrvGridSummaryCellBorder;
    }
}

} // namespace Korvan
