/*
 * Gives a table view's column header its behaviour at the resize edges and its best-fit width. One
 * hit test, getResizeDragDropParams, decides which column an edge point resizes and in which
 * direction; the cursor, the double click, the drag object and keepsPointFromChildren all ask it,
 * so they agree on the zones. The best-fit measure joins the header's own width with the widest
 * cell text, which widestCellValue reads from all rows or from the visible ones.
 */
#include "KrvGridColumnPrimitive.h"

#include "KrvDpi.h"
#include "KrvGridBestFitMeasure_p.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridTableColumn.h"
#include "KrvGridTableConstants.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableRowsLayoutEngine.h"
#include "KrvGridTableSizingObjects.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"

#include <QHash>
#include <QMouseEvent>

namespace Korvan {

GridTableColumnPrimitive::GridTableColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridColumnPrimitive(parent, column)
{}

GridTableView *GridTableColumnPrimitive::view() const
{
    // The cast is unchecked: this primitive must belong to a column of a table view.
    return static_cast<GridTableView *>(GridColumnPrimitive::view());
}

void GridTableColumnPrimitive::updateFixed()
{
    krv_do_update_fixed(view()->layout()->orientation() == Qt::Vertical, column()->fixedKind() != NonePosition, this);
}

bool GridTableColumnPrimitive::isCheckBoxVisible() const
{
    // A column that is not a GridColumn gives null here and so has no check box.
    const auto *dataColumn = qobject_cast<const GridColumn *>(column());
    return dataColumn && dataColumn->isCheckable();
}

bool GridTableColumnPrimitive::isMenuButtonVisible() const
{
    return checkMenuButtonVisible(column());
}

bool GridTableColumnPrimitive::isFilterButtonVisible() const
{
    return checkFilterButtonVisible(column());
}

// Tests the bottom edge, then the left, then the right, and writes the two results only when it
// returns true. With a zone of 4 in a header 100 wide and 20 high, y from 17 to 20 is the bottom
// edge, x from 0 to 3 the left and 96 to 99 the right. An edge whose column cannot be resized
// falls through to the next test.
bool GridTableColumnPrimitive::getResizeDragDropParams(const QPoint &point, GridColumnBase *&resized,
                                                       Qt::Orientation &orientation)
{
    const int zone = krv_DPIScaled(KrvGridColumnResizerIndent, control());
    GridTableView *table = view();
    if (height() - zone < point.y() && point.y() <= height() && table->isVerticalResizable(column())) {
        resized = column();
        orientation = Qt::Vertical;
        return true;
    }
    // The left edge resizes the previous column, so a border can be grabbed from either side. In a
    // header narrower than two zones the left edge wins where both overlap: with a width of 6 and
    // a zone of 4, x of 2 and 3 lie in both.
    if (point.x() >= 0 && point.x() < zone) {
        GridColumnBase *previous = table->getPreviousResizeColumn(column());
        if (previous && table->isHorizontalResizable(previous)) {
            resized = previous;
            orientation = Qt::Horizontal;
            return true;
        }
    }
    if (point.x() >= width() - zone && point.x() <= width() - 1) {
        GridColumnBase *next = table->getNextResizeColumn(column());
        if (next && table->isHorizontalResizable(next)) {
            resized = next;
            orientation = Qt::Horizontal;
            return true;
        }
    }
    return false;
}

bool GridTableColumnPrimitive::keepsPointFromChildren(const QPoint &point)
{
    // The column and direction are required by the call but not used; only whether the point lies
    // on a resize edge counts.
    GridColumnBase *resized = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    return getResizeDragDropParams(point, resized, orientation);
}

void GridTableColumnPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *)
{
    GridColumnBase *resized = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    if (getResizeDragDropParams(point, resized, orientation))
        setCursor(orientation == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    else
        updateLinkCursor(point);
}

void GridTableColumnPrimitive::mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    GridColumnBase *resized = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    // The fitted column may be a neighbour, as on the left edge. A bottom edge, a column that is
    // not a GridTableColumn, or another mouse button leaves the event to the base class.
    auto *fitted = getResizeDragDropParams(point, resized, orientation) && orientation == Qt::Horizontal
                       ? qobject_cast<GridTableColumn *>(resized)
                       : nullptr;
    if (!fitted || event->button() != Qt::LeftButton) {
        GridColumnPrimitive::mouseDoubleClickEvent(point, event);
        return;
    }
    update();
    // The fitted width is set as a drag of the edge sets it: the columns before this one keep their widths and a band
    // grows to hold it. A best fit of the item alone would be spread back out over the band, or over the view's width
    // where the columns fill it.
    GridColumnHeaderLayout *header = view()->layout()->headerLayout();
    GridColumnHeaderItem *item = header->getItem(fitted);
    if (!item)
        return;
    // Only the header and the rows on screen are measured, so a wider value further down does not
    // count. A result of zero or less leaves the width as it is.
    const int width = header->calculateBestFitSize(header->alignementItem(item), BestFitHeader | BestFitVisibleRows);
    if (width > 0)
        fitted->setWidth(width);
}

void GridTableColumnPrimitive::mouseOverEvent(const QPoint &)
{
    update();
}

GridDragDropObject *GridTableColumnPrimitive::createDragDropObject(const QPoint &point)
{
    GridColumnBase *resized = nullptr;
    Qt::Orientation orientation = Qt::Horizontal;
    if (!getResizeDragDropParams(point, resized, orientation))
        return GridColumnPrimitive::createDragDropObject(point);
    update();
    // The sizing object needs the header of the column being resized, which may not be this one.
    // If no column header is shown, or it has no primitive for that column, no drag starts.
    GridTableColumnPrimitive *header =
        view()->layout()->columnHeader() ? view()->layout()->columnHeader()->getPrimitiveByColumn(resized) : nullptr;
    return header ? new GridTableColumnSizingObject(this, header, orientation) : nullptr;
}

// The width is the larger of the header and the widest cell plus the column's extra cell width.
// With a header of 80, a widest value of 95 and an extra of 10 it is 105; with a header of 120 it
// stays 120. Without BestFitHeader the header counts as 0. The height is the header's own hint in
// each case.
QSize GridTableColumnPrimitive::calculateColumnBestSizeHint(BestFitMode flags)
{
    const QSize hint = sizeHint();
    const int headerWidth = flags.testFlag(BestFitHeader) ? hint.width() : 0;
    const auto *dataColumn = qobject_cast<const GridColumn *>(column());
    if (!dataColumn || view()->layout()->orientation() != Qt::Vertical)
        return {headerWidth, hint.height()};
    // A fit to the header alone reads no cells, nor makes the column's editor repository.
    const int widest = flags & (BestFitVisibleRows | BestFitAllRows) ? widestCellValue(flags) : 0;
    if (widest < 1)
        return {headerWidth, hint.height()};
    // Both the values' and the buttons' widths are measured at the view's zoom already.
    return {qMax(headerWidth, widest + dataColumn->extraCellWidth()), hint.height()};
}

int GridTableColumnPrimitive::widestCellValue(BestFitMode flags) const
{
    auto *dataColumn = qobject_cast<GridColumn *>(column());
    GridEditorRepository *repository = dataColumn->editorRepository();
    const GridModelDataBinding *binding = dataColumn->dataBinding();
    // Zero tells the caller that no cell was measured, and it then falls back to the header width.
    if (!repository || !binding)
        return 0;
    GridTableView *table = view();
    const Qt::ItemDataRole role = binding->displayRole();
    int widest = 0;
    QVariant value;

    // When both row flags are set this branch wins, since it returns before the visible rows are
    // looked at.
    if (flags.testFlag(BestFitAllRows)) {
        GridColumnHeaderItem *item = table->layout()->headerLayout()->getItem(dataColumn);
        if (!item)
            return 0;
        // One measure serves all rows at a single cell height, taken from the header item, because
        // rows off screen have no layout item to ask.
        GridBestFitMeasure measure(repository, item->cellRect().height());
        const GridModelController *controller = table->modelController();
        const int rows = controller->getGridRowCount();
        for (int i = 0; i < rows; ++i) {
            const GridRow row = controller->getGridRow(i);
            // Grid rows are translated to model rows before reading, and a row whose value cannot
            // be read does not affect the result.
            if (binding->getValue(row.modelRowIndex(), role, value))
                widest = qMax(widest, measure.width(value));
        }
        return widest;
    }
    if (flags.testFlag(BestFitVisibleRows)) {
        for (GridRowLayoutItem *item = table->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem()) {
            // Items that are not data rows, or whose row primitive does not exist, are passed
            // over; the primitive is needed below for its height.
            if (item->type() != GridRowLayoutItem::DataRowItem || !item->dataRowGP())
                continue;
            const GridRow row = table->getRow(item->rowIndex());
            // Here each value is measured at its own row's height, so rows of different heights
            // can give different widths for the same value.
            if (row.isValid() && binding->getValue(row.modelRowIndex(), role, value))
                widest = qMax(widest, repository->widthForHeight(item->dataRowGP()->height(), value));
        }
    }
    return widest;
}

} // namespace Korvan
