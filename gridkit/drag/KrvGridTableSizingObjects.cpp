/*
 * Resizes columns and data rows as the user drags a header edge or a row edge. Both gestures note
 * the press position and the starting size when they begin, and their moves measure the whole
 * distance from that press, so corrections made along the way do not add up. A column is either
 * resized live or tried out on a cloned header layout and written on accept, while a row takes its
 * new height as the mouse moves. If the gesture was cancelled, the end step puts back what the
 * begin step saved.
 */
#include "KrvGridTableSizingObjects.h"

#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QCursor>
#include <QPainter>

namespace Korvan {

namespace {

/// Sizes are measured from where the press was, not from where the pointer is by the time a busy application
/// handles it.
QPoint pressPosition(const GraphicPrimitive *source)
{
    GraphicControl *control = source ? source->control() : nullptr;
    return control ? control->mapToGlobal(control->dragStartPoint()) : QCursor::pos();
}

} // namespace

namespace {

Qt::CursorShape splitCursor(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
}

} // namespace

GridTableColumnSizingObject::GridTableColumnSizingObject(GraphicPrimitive *source,
                                                         GridTableColumnPrimitive *columnPrimitive,
                                                         Qt::Orientation orientation)
    : GridDragDropObject(source), m_columnPrimitive(columnPrimitive), m_orientation(orientation)
{
    setImmediateStart(true);
}

GridTableColumnSizingObject::~GridTableColumnSizingObject()
{
    // The clone belongs to this object; it stays null for live resizing, where the delete does
    // nothing.
    delete m_previewLayout;
}

GridTableColumnPrimitive *GridTableColumnSizingObject::columnPrimitive() const
{
    return static_cast<GridTableColumnPrimitive *>(static_cast<GraphicPrimitive *>(m_columnPrimitive));
}

GridViewBase *GridTableColumnSizingObject::view() const
{
    GridTableColumnPrimitive *primitive = columnPrimitive();
    return primitive && primitive->column() ? primitive->column()->view() : nullptr;
}

void GridTableColumnSizingObject::beginEvent()
{
    m_startCursorPos = pressPosition(source());
    setAcceptedCursor(QCursor(splitCursor(m_orientation)));
    GridTableColumnPrimitive *primitive = columnPrimitive();
    GridViewBase *base = view();
    if (primitive && base) {
        auto *table = qobject_cast<GridTableView *>(base);
        // A preview needs a table view with showResizeContent() off and a header layout to clone.
        // Otherwise m_previewLayout stays null, and that null is what later selects live resizing.
        if (table && !table->options()->showResizeContent() && base->layout()->headerLayout())
            m_previewLayout = base->layout()->headerLayout()->clone();
        m_startWidth = primitive->column()->width();
        if (!m_previewLayout) {
            // Live resizing of a band shares its new width out among its columns, and taking the band back does not
            // share it back the same way: every width is kept to be given back.
            m_startWidths.append({primitive->column(), m_startWidth});
            for (int i = 0; i < base->getColumnCount(); ++i)
                m_startWidths.append({base->getColumn(i), base->getColumn(i)->width()});
        }
        base->grid()->update();
    }
    GridDragDropObject::beginEvent();
}

void GridTableColumnSizingObject::moveEvent(const QPoint &point)
{
    GridDragDropObject::moveEvent(point);
    GridTableColumnPrimitive *primitive = columnPrimitive();
    GridViewBase *base = view();
    if (!primitive || !base)
        return;
    GridColumnBase *column = primitive->column();
    const int oldX = m_deltaX;
    const int oldY = m_deltaY;
    const QPoint cursor = QCursor::pos();
    if (m_orientation == Qt::Horizontal) {
        const int d = cursor.x() - m_startCursorPos.x();
        if (d == 0) {
            m_deltaX = 0;
        } else if (m_previewLayout) {
            // During a preview the column keeps its starting width, so adding the whole distance
            // is right at each move. The layout may settle on another width than asked: from 100
            // with d = -90, a result of 20 gives m_deltaX = -80.
            m_previewLayout->setWidth(column, column->width() + d);
            m_previewLayout->realign();
            m_deltaX = m_previewLayout->getWidth(column) - m_startWidth;
        } else {
            // The request starts from the saved width, because the column's own width already
            // contains the earlier moves. Reading the width back keeps the delta to what the
            // column accepted.
            column->setWidth(m_startWidth + d);
            m_deltaX = column->width() - m_startWidth;
        }
    } else {
        m_deltaY = cursor.y() - m_startCursorPos.y();
    }
    if (m_deltaX != oldX || m_deltaY != oldY) {
        base->layout()->repaint();
        base->grid()->update();
    }
}

int GridTableColumnSizingObject::headerRowHeight() const
{
    GridTableColumnPrimitive *primitive = columnPrimitive();
    auto *column = primitive ? qobject_cast<GridColumn *>(primitive->column()) : nullptr;
    // The header primitive spans rowSpan() rows, so a height of 60 with a span of 3 gives 20. The
    // lower bound of 1 also keeps rowSpanForDelta() from dividing by zero.
    const int span = column ? qMax(1, column->rowSpan()) : 1;
    return primitive ? qMax(1, primitive->height() / span) : 1;
}

int GridTableColumnSizingObject::rowSpanForDelta() const
{
    GridTableColumnPrimitive *primitive = columnPrimitive();
    auto *column = primitive ? qobject_cast<GridColumn *>(primitive->column()) : nullptr;
    if (!column)
        return 1;
    // Integer division drops the fraction, so the span changes only after a full header row in
    // either direction. With rows of 20 and a span of 2, a delta of 39 gives 3, -19 stays at 2,
    // and -40 is held at 1.
    return qMax(1, column->rowSpan() + m_deltaY / headerRowHeight());
}

QRect GridTableColumnSizingObject::calculatePaintRect()
{
    GridTableColumnPrimitive *primitive = columnPrimitive();
    GridViewBase *base = view();
    if (!primitive || !base)
        return {};
    // A primitive's rectangle is in its parent's coordinates, which is what the site mapping starts from.
    const QRect header = primitive->translateToSiteRect(primitive->rect());
    const QRect layout = base->layout()->translateToSiteRect(base->layout()->rect());
    if (m_orientation == Qt::Horizontal) {
        // A live column's header has already moved, but in a preview it still shows the old width,
        // so the delta is added. QRect::right() is the last pixel inside: left 50, width 100 and a
        // delta of 30 give 149 + 1 + 30 = 180.
        const int x = header.right() + 1 + (m_previewLayout ? m_deltaX : 0);
        return QRect(x, layout.top(), 1, layout.height());
    }
    const int y = header.top() + headerRowHeight() * rowSpanForDelta();
    return QRect(layout.left(), y, base->layout()->getViewWidth(), 1);
}

void GridTableColumnSizingObject::paintEvent(QPainter &painter)
{
    m_paintRect = calculatePaintRect();
    painter.fillRect(m_paintRect, QBrush(Qt::Dense4Pattern));
}

void GridTableColumnSizingObject::acceptEvent()
{
    GridTableColumnPrimitive *primitive = columnPrimitive();
    GridViewBase *base = view();
    if (!primitive || !base)
        return;
    GridColumnBase *column = primitive->column();
    if (m_orientation == Qt::Horizontal) {
        // After a live resize this sets the width the column already has; for a preview it is the
        // first write to the column.
        if (m_deltaX != 0)
            column->setWidth(m_startWidth + m_deltaX);
        if (base->layout())
            base->layout()->repaint();
    } else if (auto *dataColumn = qobject_cast<GridColumn *>(column)) {
        dataColumn->setRowSpan(rowSpanForDelta());
    }
}

void GridTableColumnSizingObject::endEvent()
{
    GridDragDropObject::endEvent();
    GridViewBase *base = view();
    if (!base)
        return;
    // Widths tried live go back with Escape; a preview leaves the columns as they were anyway.
    if (isCancelled()) {
        const GridViewUpdateScope update(base);
        // The list is empty after a preview. The sized column comes first, so when it is a band,
        // whatever its width does to its columns is put right by their own entries after it.
        // Columns deleted meanwhile are null and skipped.
        for (const auto &[column, width] : qAsConst(m_startWidths))
            if (column && column->width() != width)
                column->setWidth(width);
    }
    base->grid()->update();
}

GridTableRowSizingObject::GridTableRowSizingObject(GridDataRowPrimitive *rowPrimitive, Qt::Orientation orientation)
    : GridDragDropObject(rowPrimitive), m_orientation(orientation), m_rowPrimitive(rowPrimitive)
{
    setImmediateStart(true);
}

GridDataRowPrimitive *GridTableRowSizingObject::rowPrimitive() const
{
    return static_cast<GridDataRowPrimitive *>(static_cast<GraphicPrimitive *>(m_rowPrimitive));
}

void GridTableRowSizingObject::beginEvent()
{
    m_startCursorPos = pressPosition(source());
    setAcceptedCursor(QCursor(splitCursor(m_orientation)));
    if (GridDataRowPrimitive *row = rowPrimitive()) {
        m_startHeight = row->height();
        GridRowLayoutItem *item = row->rowLayoutItem();
        if (GridViewBase *view = item ? item->viewBase() : nullptr) {
            m_view = view;
            m_sizedRow = view->getRow(item->rowIndex());
            // Two starting heights are kept: m_startHeight, taken from the primitive, is the base
            // for the moves, while this stored value is what a cancelled gesture writes back.
            m_startCustomHeight = view->layout()->getRowCustomValue(m_sizedRow, GridViewPrimitiveBase::CustomHeightKey);
        }
    }
    GridDragDropObject::beginEvent();
}

void GridTableRowSizingObject::moveEvent(const QPoint &point)
{
    GridDragDropObject::moveEvent(point);
    GridDataRowPrimitive *row = rowPrimitive();
    GridRowLayoutItem *item = row ? row->rowLayoutItem() : nullptr;
    GridViewBase *view = item ? item->viewBase() : nullptr;
    const int d = QCursor::pos().y() - m_startCursorPos.y();
    if (!view || d == 0)
        return;
    GridViewPrimitiveBase *layout = view->layout();
    layout->setGridRowCustomHeight(view->getRow(item->rowIndex()), m_startHeight + d);
    layout->updateRows(true);
    if (layout->rowsPanel())
        layout->rowsPanel()->repaint();
}

void GridTableRowSizingObject::endEvent()
{
    GridDragDropObject::endEvent();
    // The height has followed the mouse: Escape gives the row back the height it had, its own or none.
    if (!isCancelled() || !m_view || !m_view->layout())
        return;
    // The row is restored through m_view and m_sizedRow, so this works even when the row's
    // primitive is gone.
    GridViewPrimitiveBase *layout = m_view->layout();
    layout->setRowCustomValue(m_sizedRow, GridViewPrimitiveBase::CustomHeightKey, m_startCustomHeight);
    layout->updateLayout();
}

void GridTableRowSizingObject::acceptEvent()
{
    // The last move has already stored the height; what remains is to lay out the whole view with
    // it.
    GridDataRowPrimitive *row = rowPrimitive();
    GridRowLayoutItem *item = row ? row->rowLayoutItem() : nullptr;
    if (GridViewBase *view = item ? item->viewBase() : nullptr)
        view->layout()->updateLayout();
    GridDragDropObject::acceptEvent();
}

} // namespace Korvan
