#include "KrvGridTableSizingObjects.h"

#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridRowPrimitive.h"

namespace Korvan {

GridTableColumnSizingObject::GridTableColumnSizingObject(GraphicPrimitive *source,
                                                         GridTableColumnPrimitive *columnPrimitive,
                                                         Qt::Orientation orientation)
    : GridDragDropObject(source), m_columnPrimitive(columnPrimitive), m_orientation(orientation)
{
    setImmediateStart(true);
}
GridTableColumnSizingObject::~GridTableColumnSizingObject()
{
    delete m_previewLayout;
}
void GridTableColumnSizingObject::beginEvent()
{
    GridDragDropObject::beginEvent();
}
void GridTableColumnSizingObject::moveEvent(const QPoint &point)
{
    GridDragDropObject::moveEvent(point);
}
void GridTableColumnSizingObject::acceptEvent() {}
void GridTableColumnSizingObject::endEvent()
{
    GridDragDropObject::endEvent();
}
void GridTableColumnSizingObject::paintEvent(QPainter &) {}
QRect GridTableColumnSizingObject::calculatePaintRect()
{
    return m_paintRect;
}
GridViewBase *GridTableColumnSizingObject::view() const
{
    return nullptr;
}
int GridTableColumnSizingObject::headerRowHeight() const
{
    return 1;
}
int GridTableColumnSizingObject::rowSpanForDelta() const
{
    return 1;
}
GridTableColumnPrimitive *GridTableColumnSizingObject::columnPrimitive() const
{
    return static_cast<GridTableColumnPrimitive *>(static_cast<GraphicPrimitive *>(m_columnPrimitive));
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
    GridDragDropObject::beginEvent();
}
void GridTableRowSizingObject::moveEvent(const QPoint &point)
{
    GridDragDropObject::moveEvent(point);
}
void GridTableRowSizingObject::acceptEvent()
{
    GridDragDropObject::acceptEvent();
}

} // namespace Korvan
