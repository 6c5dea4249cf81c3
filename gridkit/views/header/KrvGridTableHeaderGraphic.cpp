/*
 * Keeps one header primitive per column in a hash and places each from the rectangles of the
 * view's column header layout. updateLayout drives the pass: updateColumnsLayout positions the
 * headers through updateColumnsLayout2, stretches the quick button along them and returns the
 * total size, one side of which is kept for sizeHint. The quick button's size shifts the headers,
 * so it has to be current before the pass. The row length methods change nothing here: they
 * combine the cell sizes, line widths and row counts of the same header layout with the view
 * options.
 */
#include "KrvGridTableHeaderGraphic.h"

#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridColumnsQuickCustomization.h"
#include "KrvGridRow.h"
#include "KrvGridTableConstants.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridTablePreviewRowPrimitive.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

// The view must be a GridTableView, as the cast is not checked, and must already have a field
// chooser provider, since first() is called without a test for an empty list.
GridTableHeaderGraphic::GridTableHeaderGraphic(GridViewBase *view, GraphicPrimitive *parent)
    : ScrollableGraphicPrimitive(parent), m_view(static_cast<GridTableView *>(view))
{
    m_quickButton = new GridColumnQuickButtonPrimitive(this, m_view->fieldChooserProviders().first(), false);
    m_quickButton->setDropDownCount(m_view->options()->columnsQuickCustomizationMaxDropDownCount());
    setFixedGPX(m_quickButton, true);
    setFixedGPY(m_quickButton, true);
    setOverflow(OverflowHidden);
}

GridTableHeaderGraphic::~GridTableHeaderGraphic() = default;

bool GridTableHeaderGraphic::isVerticalLayout() const
{
    return m_view->layout()->orientation() == Qt::Vertical;
}

// A second call for the same column replaces its primitive. The old pointer is read before
// insert() overwrites it and deleted once the new one is in the hash, so a later lookup cannot
// return a freed primitive. For a new column the old pointer is null and the delete does nothing.
void GridTableHeaderGraphic::columnCreated(GridColumnBase *column)
{
    m_quickButton->popup()->columnCreated(column);
    GridTableColumnPrimitive *replaced = m_columnPrimitives.value(column);
    m_columnPrimitives.insert(column, createColumnGP2(column));
    delete replaced;
}

void GridTableHeaderGraphic::columnDestroying(GridColumnBase *column)
{
    m_quickButton->popup()->columnDestroying(column);
    // take() removes the entry before the primitive is deleted, and gives null for an unknown
    // column, which delete ignores.
    delete m_columnPrimitives.take(column);
}

GridTableColumnPrimitive *GridTableHeaderGraphic::getPrimitiveByColumn(const GridColumnBase *column) const
{
    return m_columnPrimitives.value(column);
}

GridTableColumnPrimitive *GridTableHeaderGraphic::createColumnGP2(GridColumnBase *column)
{
    auto *primitive = new GridTableColumnPrimitive(this, column);
    primitive->createEditorGraphic();
    return primitive;
}

int GridTableHeaderGraphic::getLayoutRowCount() const
{
    return m_view->layout()->headerLayout()->layoutRowCount();
}

int GridTableHeaderGraphic::getItemRowCount() const
{
    return m_view->layout()->headerLayout()->itemRowCount();
}

void GridTableHeaderGraphic::updateLayout()
{
    const QSize size = updateColumnsLayout();
    setViewSize(size);
    ScrollableGraphicPrimitive::updateLayout();
    // The view size above gets both sides; only the hint loses one. A vertical layout of 600 by 24
    // leaves a hint of 0 by 24.
    m_size = size;
    if (isVerticalLayout())
        m_size.setWidth(0);
    else
        m_size.setHeight(0);
}

QSize GridTableHeaderGraphic::sizeHint()
{
    return m_size;
}

// The header draws nothing itself; what shows is the column primitives and the quick button, which
// are primitives of their own.
void GridTableHeaderGraphic::paintEvent(QPainter &) {}

void GridTableHeaderGraphic::updateColumnsLayout2()
{
    GridTableViewPrimitive *layout = m_view->layout();
    const bool vertical = isVerticalLayout();
    const int dx = vertical ? m_quickButton->width() : 0;
    const int dy = vertical ? 0 : m_quickButton->height();
    const int indent = layout->getRowGroupIndent(GridRow());
    for (GridColumnHeaderItem *item : layout->headerLayout()->allItems()) {
        GridTableColumnPrimitive *primitive = getPrimitiveByColumn(item->column());
        if (!primitive)
            continue;
        // A hidden column keeps its last rectangle; only its visibility changes.
        primitive->setVisibility(item->isVisible());
        if (!item->isVisible())
            continue;
        // With a button 12 wide and an indent of 20, a first column at 0 to 99 moves to 32 to 131,
        // then its left edge goes back to 12, so it ends 120 wide. Other columns keep their width
        // and only move.
        QRect rect = item->rect();
        if (vertical) {
            rect.translate(indent + dx, 0);
            // The first column also covers the grouping indent.
            if (item->isColumnFirstAtView())
                rect.setLeft(dx);
        } else {
            rect.translate(0, indent + dy);
            if (item->isColumnFirstAtView())
                rect.setTop(dy);
        }
        primitive->setRect(rect);
        primitive->updateFixed();
    }
}

// The headers are placed with the button's present thickness, which this method leaves alone; only
// its extent along the header changes. With a button 12 wide, an indent of 20 and columns of 300
// by 24, a vertical layout makes the button 12 by 24 and returns 332 by 24.
QSize GridTableHeaderGraphic::updateColumnsLayout()
{
    updateColumnsLayout2();
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    const int indent = m_view->layout()->getRowGroupIndent(GridRow());
    // A negative side counts as 0, so an unset size cannot reduce the total.
    const QSize columns = header->viewSize().expandedTo(QSize(0, 0));
    if (isVerticalLayout()) {
        // When the columns count as visible but give no height, the button's own height stands in,
        // so the header does not collapse to nothing.
        int height = columns.height();
        if (height == 0 && header->isColumnsVisible())
            height = m_quickButton->height();
        m_quickButton->setRect(QRect(0, 0, m_quickButton->width(), height));
        return {m_quickButton->width() + indent + columns.width(), height};
    }
    int width = columns.width();
    if (width == 0 && header->isColumnsVisible())
        width = m_quickButton->width();
    m_quickButton->setRect(QRect(0, 0, width, m_quickButton->height()));
    return {width, m_quickButton->height() + indent + columns.height()};
}

// Resets the button to its hinted size where it stands. The headers do not move here:
// updateColumnsLayout2 reads the new size in the next layout pass.
void GridTableHeaderGraphic::updateQuickButtonLayout()
{
    m_quickButton->setRect(QRect(m_quickButton->rect().topLeft(), m_quickButton->sizeHint()));
    m_quickButton->setVisibility(m_quickButton->width() != 0);
}

int GridTableHeaderGraphic::scrollX() const
{
    return isVerticalLayout() ? m_view->layout()->scrollX() : 0;
}

int GridTableHeaderGraphic::scrollY() const
{
    return isVerticalLayout() ? 0 : m_view->layout()->scrollY();
}

bool GridTableHeaderGraphic::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    auto *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return false;
    // A drop on empty header space follows the column that the drag names, as if it were over its right edge.
    GridTableColumnPrimitive *primitive = getPrimitiveByColumn(drag->getLastColumnForSource());
    // The target is relative to the column's primitive: its last pixel across and half its height,
    // so (79, 12) for a header of 80 by 24. Without such a column the point passes unchanged, with
    // a null primitive.
    const QPoint target = primitive ? QPoint(primitive->width() - 1, primitive->height() / 2) : point;
    return drag->checkDropColumnTarget(target, primitive);
}

// Row length methods add this to the summary length without a test of their own, so it has to be 0
// when the summaries sit in the row's cells.
int GridTableHeaderGraphic::groupCaptionLength() const
{
    GridViewOptions *options = m_view->optionsref();
    if (options->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace)
        return 0;
    int length = krv_get_group_height(m_view->grid(), options);
    if (options->groupRowStyle() == GridViewOptions::GroupRowOffice11)
        length += KrvGridOffice11GroupRowHeightIncrement;
    return length;
}

int GridTableHeaderGraphic::calculateGridSummaryRowLength(const GridRow &row)
{
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    const bool inCells =
        row.isValid() && m_view->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace;
    const QSize cell = row.isValid() ? header->defaultGroupSummaryCellSize() : header->defaultSummaryCellSize();
    if (isVerticalLayout()) {
        // In cells, each header row takes one cell and one line: 2 rows of 18 with lines of 1 give
        // 38. Otherwise a border b goes before, between and after the cells, which gives 36 + 3b +
        // 1.
        if (inCells)
            return (header->gridLinesHeight() + cell.height()) * header->itemRowCount();
        return KrvGridSummaryCellBorder + (cell.height() + KrvGridSummaryCellBorder) * header->itemRowCount()
               + header->gridLinesHeight();
    }
    const int columnsWidth = qMax(0, header->columnsViewSize().width());
    if (inCells)
        return columnsWidth + header->gridLinesWidth() * header->layoutRowCount();
    // A width of -1 means the cells have no fixed width, so the width of the columns view stands
    // in for all of them together.
    if (cell.width() == -1)
        return columnsWidth + KrvGridSummaryCellBorder * header->layoutRowCount() + KrvGridSummaryCellBorder;
    return KrvGridSummaryCellBorder + (cell.width() + KrvGridSummaryCellBorder) * header->layoutRowCount()
           + header->gridLinesWidth();
}

// With 2 item rows, cells 20 high and lines of 1 the height is 42; doubled lines add another line
// and a gap of 1, which makes 44.
int GridTableHeaderGraphic::calculateNewRowHeightEx()
{
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    int height = (header->gridLinesHeight() + header->defaultCellSize().height()) * header->itemRowCount();
    if (header->gridLinesHas2D())
        height += header->gridLinesHeight() + 1;
    return height;
}

// The extra room of doubled lines is not included, because calculateGridRowWidthEx adds it on top
// of this result.
int GridTableHeaderGraphic::calculateNewRowWidthEx()
{
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    const int cellWidth = header->defaultCellSize().width();
    const int cells =
        cellWidth == -1 ? qMax(0, header->columnsViewSize().width()) : cellWidth * header->layoutRowCount();
    return cells + header->gridLinesWidth() * header->layoutRowCount();
}

int GridTableHeaderGraphic::calculateNewRowLength()
{
    return isVerticalLayout() ? calculateNewRowHeightEx() : calculateNewRowWidthEx();
}

int GridTableHeaderGraphic::calculateGridRowHeightEx(const GridRow &row, bool autoHeight)
{
    GridTableViewPrimitive *layout = m_view->layout();
    const GridColumnHeaderLayout *header = layout->headerLayout();
    const GridViewOptions *options = m_view->optionsref();
    const int lines = header->gridLinesHeight();
    // Valid rows that are not data rows are measured as group rows. An invalid row falls through
    // and gets the default cell height, without automatic height or preview.
    if (row.isValid() && row.type() != GridRow::DataRowType) {
        const int caption = groupCaptionLength();
        const int place = options->groupSummaryPlace();
        if (place != GridViewOptions::SummaryRowCellsPlace && place != GridViewOptions::SummaryUnderCaptionPlace)
            return lines + caption;
        return caption + calculateGridSummaryRowLength(row)
               + (place == GridViewOptions::SummaryUnderCaptionPlace ? lines : 0);
    }
    int length = 0;
    if (row.isValid() && autoHeight)
        length = layout->getGridRowAutoHeight(row) + lines * layout->lineCountInRow();
    else
        length = header->itemRowCount() * (lines + header->defaultCellSize().height());
    if (row.isValid() && options->isPreviewRowEnabled())
        length += GridTablePreviewRowPrimitive::calculateSize(m_view, row, lines);
    // The doubled line and the splitter share one strip, so the larger counts and not the sum:
    // lines of 1 need 2, and a splitter of 5 makes it 5.
    const int doubleLines = header->gridLinesHas2D() ? lines + 1 : 0;
    return length + qMax(doubleLines, layout->rowSplitterSize());
}

int GridTableHeaderGraphic::calculateGridRowWidthEx(const GridRow &row)
{
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    const GridViewOptions *options = m_view->optionsref();
    const int lines = header->gridLinesWidth();
    if (row.isValid() && row.type() != GridRow::DataRowType) {
        int length = groupCaptionLength();
        const int place = options->groupSummaryPlace();
        if (place == GridViewOptions::SummaryRowCellsPlace || place == GridViewOptions::SummaryUnderCaptionPlace)
            length +=
                calculateGridSummaryRowLength(row) + (place == GridViewOptions::SummaryUnderCaptionPlace ? lines : 0);
        // The row is never narrower than its quick row button asks for, even when caption and
        // summaries need less.
        return qMax(lines + length, m_quickButton->quickRowButtonSizeHint(row).width());
    }
    int length = calculateNewRowWidthEx();
    if (row.isValid() && options->isPreviewRowEnabled())
        length += GridTablePreviewRowPrimitive::calculateSize(m_view, row, lines);
    if (header->gridLinesHas2D())
        length += lines + 1;
    return length;
}

} // namespace Korvan
