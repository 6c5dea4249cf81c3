/*
 * Supplies the table's own options, layout and columns to the view base, and does the column work
 * that depends on orientation: navigation, pinning, scrolling, resizing and header printing. The
 * create methods make the table kinds, which is what lets options(), layout() and addColumn() cast
 * statically. Column geometry is read from the header primitives, found through headerOf(); their
 * rectangles do not include the scroll offset, so it is subtracted where a position on screen is
 * needed.
 */
#include "KrvGridTableView.h"

#include "KrvGridCellDragObject.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QPainter>

namespace Korvan {

// A virtual call made inside a constructor does not reach the overrides of a class derived
// further, so initialize() runs once the object is complete. A view made with the constructor
// alone still needs that call.
GridTableView *GridTableView::create(Grid *grid)
{
    auto *view = new GridTableView(grid);
    view->initialize();
    return view;
}

GridTableView::GridTableView(Grid *grid) : GridViewBase(grid) {}

void GridTableView::initialize()
{
    // Added ahead of the base initialisation, which therefore already finds this provider in the
    // list.
    fieldChooserProviders().prepend(new GridFieldChooserColumnProvider(this));
    GridViewBase::initialize();
}

GridViewOptions *GridTableView::createOptions()
{
    return new GridTableViewOptions(this);
}

GridViewPrimitiveBase *GridTableView::createLayout()
{
    return new GridTableViewPrimitive(grid());
}

GridColumn *GridTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridTableColumn(this, modelColumn, caption);
}

GridNativeDragObject *GridTableView::createNativeDragDropObject(const QPoint &point)
{
    return new GridCellDragObject(this, nullptr, point);
}

GridTableViewOptions *GridTableView::options() const
{
    return static_cast<GridTableViewOptions *>(optionsref());
}

GridTableViewPrimitive *GridTableView::layout() const
{
    return static_cast<GridTableViewPrimitive *>(GridViewBase::layout());
}

GridTableColumn *GridTableView::addColumn(int modelColumn, const QString &caption)
{
    return static_cast<GridTableColumn *>(GridViewBase::addColumn(modelColumn, caption));
}

GridTableColumn *GridTableView::addColumn(const QString &modelColumnName, const QString &caption)
{
    return static_cast<GridTableColumn *>(GridViewBase::addColumn(modelColumnName, caption));
}

bool GridTableView::isVerticalLayout() const
{
    return layout()->orientation() == Qt::Vertical;
}

// In the horizontal layout the axes swap: Up and Down move between columns, Left and Right between
// rows.
void GridTableView::navigateUp(Qt::KeyboardModifiers modifiers)
{
    if (isVerticalLayout())
        doNavigatePrevRow(modifiers);
    else
        doNavigatePrevColumn(modifiers);
}

void GridTableView::navigateDown(Qt::KeyboardModifiers modifiers)
{
    if (isVerticalLayout())
        doNavigateNextRow(modifiers);
    else
        doNavigateNextColumn(modifiers);
}

void GridTableView::navigateLeft(Qt::KeyboardModifiers modifiers)
{
    if (isVerticalLayout())
        doNavigatePrevColumn(modifiers);
    else
        doNavigatePrevRow(modifiers);
}

void GridTableView::navigateRight(Qt::KeyboardModifiers modifiers)
{
    if (isVerticalLayout())
        doNavigateNextColumn(modifiers);
    else
        doNavigateNextRow(modifiers);
}

int GridTableView::getMaximumVisualIndex(const GridColumnBase *column) const
{
    const GridColumnBase *last = layout()->headerLayout()->lastSibling(column);
    return last ? last->visualIndex() : 0;
}

void GridTableView::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    // Leaves before beginUpdate(), so the begin and end calls stay paired.
    if (getColumnFixedPosition(column) == position)
        return;
    beginUpdate();
    GridColumnBase *left = nullptr;
    GridColumnBase *right = nullptr;
    layout()->headerLayout()->getFixedColumns(left, right);
    // With `left` at visual index 1 a column newly pinned left gets index 2; with nothing pinned
    // there it gets 0. The unpinning case reads the column's old fixedKind(), so the index has to
    // be set before the base call changes the position.
    switch (position) {
    case LeftPosition:
        column->setVisualIndex(left ? left->visualIndex() + 1 : 0);
        break;
    case RightPosition:
        column->setVisualIndex(right ? right->visualIndex() : getMaximumVisualIndex(column));
        break;
    default:
        if (column->fixedKind() == RightPosition && right)
            column->setVisualIndex(right->visualIndex());
        else if (column->fixedKind() == LeftPosition && left)
            column->setVisualIndex(left->visualIndex());
        break;
    }
    GridViewBase::setColumnFixedPosition(column, position);
    endUpdate();
}

// Gives null for a null column, for a view without a header and for a column without a primitive,
// so callers have one test to make.
GridTableColumnPrimitive *GridTableView::headerOf(const GridColumnBase *column) const
{
    GridTableHeaderGraphic *header = layout()->columnHeader();
    return header && column ? header->getPrimitiveByColumn(column) : nullptr;
}

// Reads the header without a null test, so call it only once headerOf() has returned a primitive.
// With indents of 20, 15 and 100 before the columns, an extent of 800 and 80 pinned at the right,
// the span is 135 to 719, both ends included.
QPair<int, int> GridTableView::scrollingColumnsSpan() const
{
    // Pinned columns cover the ends of the header, so a column counts as shown only between the pinned blocks.
    const GridTableViewPrimitive *table = layout();
    const GridTableHeaderGraphic *header = table->columnHeader();
    const bool vertical = isVerticalLayout();
    const int start = table->getQuickButtonIndent() + table->getRowGroupIndent(GridRow()) + table->leftFixedIndent();
    const int extent = vertical ? header->boundedRect().width() : header->boundedRect().height();
    return {start, extent - table->rightFixedIndent() - 1};
}

void GridTableView::scrollToColumn(int index, bool alignStart)
{
    const GridTableColumnPrimitive *primitive = headerOf(getColumn(index));
    if (!primitive)
        return;
    const bool vertical = isVerticalLayout();
    // A pinned column does not move with the scroll bar, so no scroll value could bring it into
    // view.
    if (vertical ? ScrollableGraphicPrimitive::isGPFixedX(primitive)
                 : ScrollableGraphicPrimitive::isGPFixedY(primitive))
        return;
    const QPair<int, int> span = scrollingColumnsSpan();
    const QRect rect = primitive->rect();
    const int start = vertical ? rect.left() : rect.top();
    const int end = vertical ? rect.right() : rect.bottom();
    // Solves for the scroll value that puts one end of the column on the matching end of the span.
    // For a column at 900 to 999 and a span of 135 to 719, aligning the start gives 765 and
    // aligning the end gives 280. QScrollBar clamps values outside its range.
    const int position = alignStart ? start - span.first : end - span.second;
    QScrollBar *bar = vertical ? layout()->scrollHor() : layout()->scrollVer();
    bar->setValue(position);
}

bool GridTableView::isColumnOnScreen(GridColumnBase *column) const
{
    const GridTableColumnPrimitive *primitive = headerOf(column);
    if (!primitive)
        return false;
    const bool vertical = isVerticalLayout();
    const QRect rect = primitive->rect();
    int start = vertical ? rect.left() : rect.top();
    int end = vertical ? rect.right() : rect.bottom();
    // Decided before the span test, which a pinned column would fail because it lies outside the
    // scrolling span.
    if (vertical ? ScrollableGraphicPrimitive::isGPFixedX(primitive)
                 : ScrollableGraphicPrimitive::isGPFixedY(primitive))
        return true;
    const int scroll = vertical ? layout()->scrollX() : layout()->scrollY();
    start -= scroll;
    end -= scroll;
    const QPair<int, int> span = scrollingColumnsSpan();
    // Both ends must fit, so a partly covered column counts as off screen, and so does one wider
    // than the span.
    return start >= span.first && end <= span.second;
}

void GridTableView::showColumnOnScreen(int oldIndex, int newIndex)
{
    GridColumnBase *next = getColumn(newIndex);
    if (!next || isColumnOnScreen(next))
        return;
    const GridTableColumnPrimitive *previous = headerOf(getColumn(oldIndex));
    const GridTableColumnPrimitive *target = headerOf(next);
    bool alignStart = true;
    if (previous && target) {
        const bool vertical = isVerticalLayout();
        // Moving back aligns the target's start and moving forward aligns its end, so the view
        // scrolls no further than it must. Without a previous header the start is used.
        alignStart =
            vertical ? previous->rect().left() > target->rect().left() : previous->rect().top() > target->rect().top();
    }
    scrollToColumn(newIndex, alignStart);
}

bool GridTableView::checkHorSizing(const GridColumnBase *column) const
{
    // The cast also rejects a null column, so it must stay ahead of the call on `column`.
    return qobject_cast<const GridTableColumn *>(column) && options()->isColumnHorSizingEnabled()
           && column->isHorSizingEnabled();
}

bool GridTableView::isHorizontalResizable(const GridColumnBase *column) const
{
    const bool sizing = checkHorSizing(column);
    // With automatic widths the last column takes what is left.
    if (sizing && isVerticalLayout() && column->isShowingLast())
        return !options()->columnAutoWidth();
    return sizing;
}

bool GridTableView::isVerticalResizable(const GridColumnBase *) const
{
    return false;
}

GridColumnBase *GridTableView::getNextResizeColumn(const GridColumnBase *column) const
{
    // The column itself is the one to resize here, not its neighbour; the cast drops the const
    // that the parameter added.
    return const_cast<GridColumnBase *>(column);
}

GridColumnBase *GridTableView::getPreviousResizeColumn(const GridColumnBase *column) const
{
    if (!isVerticalLayout())
        return nullptr;
    GridColumnBase *previous = getPrevious(column);
    // A block pinned at the right is never resized across its edge.
    if (column->fixedKind() == RightPosition && (!previous || previous->fixedKind() != RightPosition))
        return nullptr;
    return previous;
}

// Adds to `columns` without clearing it, in index order and not in visual order. A partial overlap
// is enough, and `rect` must be in the coordinates of the header primitives, without the scroll
// offset.
void GridTableView::collectColumsForSelect(const QRect &rect, QList<GridColumn *> &columns)
{
    for (int i = 0; i < getColumnCount(); ++i) {
        auto *column = static_cast<GridColumn *>(getColumn(i));
        const GridTableColumnPrimitive *primitive = headerOf(column);
        if (primitive && primitive->visibility() && primitive->rect().intersects(rect))
            columns.append(column);
    }
}

// Prints one page of the header. `length` is the room left along the columns axis and is reduced
// by what is used. `columnIndex` is -1 on the first page; a false result means that it now names
// the column to start the next page with.
bool GridTableView::printHeader(QPainter &painter, int &length, int &columnIndex)
{
    GridTableViewPrimitive *table = layout();
    GridTableHeaderGraphic *header = table->columnHeader();
    if (!header)
        return true;
    const bool vertical = isVerticalLayout();
    painter.save();
    int pageStart = length;
    GridColumn *column = nullptr;
    // Only the first page gives up room for the quick button, so `pageStart` is taken again after
    // the indent to hold the room that columns really have.
    if (columnIndex == -1) {
        const int indent = table->getQuickButtonIndent();
        if (header->quickButton()->visibility())
            header->quickButton()->print(painter);
        painter.translate(vertical ? indent : 0, vertical ? 0 : indent);
        length -= indent;
        pageStart = length;
        column = getFirstColumn();
    } else {
        column = static_cast<GridColumn *>(getColumn(columnIndex));
    }

    bool ended = true;
    for (; column; column = getNextColumn(column)) {
        GridTableColumnPrimitive *primitive = headerOf(column);
        if (!primitive)
            continue;
        primitive->print(painter);
        const int extent = vertical ? primitive->width() : primitive->height();
        painter.translate(vertical ? extent : 0, vertical ? 0 : extent);
        // With 500 of room and columns of 200, the third is printed cut and named for the next
        // page, and `length` stays at 100. A column of 600 could never fit and would repeat
        // without end, so the next page starts after it and `length` becomes -100. An exact fit
        // goes on to the next column.
        if (length - extent < 0) {
            // The next page starts again with this column, unless it is wider than a whole page: then it stays cut
            // here, and a last column of that kind ends the header.
            const bool tooWide = pageStart < extent;
            GridColumn *next = tooWide ? getNextColumn(column) : column;
            if (next) {
                columnIndex = next->index();
                ended = false;
                // What this page took ends where the next one starts, so that the rows follow the header.
                if (tooWide)
                    length -= extent;
            }
            break;
        }
        length -= extent;
    }
    painter.restore();
    // Comes after restore(), which would otherwise undo it: the column shifts are dropped, and
    // this move past the header stays in force for the caller.
    painter.translate(vertical ? 0 : table->getViewWidth(), vertical ? table->getViewHeight() : 0);
    return ended;
}

} // namespace Korvan
