#include "KrvGridTableDragColumnObject.h"

#include "KrvGridColumn.h"
#include "KrvGridViewBase.h"

namespace Korvan {

GridTableDragColumnObject::GridTableDragColumnObject(const QPoint &point, GridColumnBase *column,
                                                     GraphicPrimitive *source)
    : GridDragDropObject(source), m_column(column), m_hotSpot(point)
{}

GridTableDragColumnObject::~GridTableDragColumnObject() = default;

GridViewBase *GridTableDragColumnObject::view() const
{
    return m_view;
}
GridColumnBase *GridTableDragColumnObject::column() const
{
    return m_column;
}
void GridTableDragColumnObject::beginEvent()
{
    GridDragDropObject::beginEvent();
}
void GridTableDragColumnObject::moveEvent(const QPoint &point)
{
    GridDragDropObject::moveEvent(point);
}
void GridTableDragColumnObject::acceptEvent() {}
void GridTableDragColumnObject::endEvent()
{
    GridDragDropObject::endEvent();
}
bool GridTableDragColumnObject::checkDropColumnTarget(const QPoint &, GridColumnPrimitive *)
{
    return false;
}
bool GridTableDragColumnObject::checkDropHeaderTarget(const QPoint &, GridGroupPanelPrimitive *, GridColumn *)
{
    return false;
}
bool GridTableDragColumnObject::checkDropFieldChooserTarget(const QPoint &, GraphicPrimitive *, GridColumn *)
{
    return false;
}
void GridTableDragColumnObject::clear() {}
GridColumnBase *GridTableDragColumnObject::getLastColumnForSource()
{
    return nullptr;
}
bool GridTableDragColumnObject::hasVerticalLayout()
{
    return true;
}
void GridTableDragColumnObject::checkScrollToCursor(const QPoint &) {}
bool GridTableDragColumnObject::updateFieldChooser(GraphicPrimitive *)
{
    return false;
}
void GridTableDragColumnObject::showMoveColumnArrows(GraphicPrimitive *, ColumnMovePosition) {}
void GridTableDragColumnObject::hideArrows() {}
void GridTableDragColumnObject::applyTableDrop() {}
void GridTableDragColumnObject::updateHideMark(bool) {}

GridBandedTableDragColumnObject::GridBandedTableDragColumnObject(const QPoint &point, GridColumnBase *column,
                                                                 GraphicPrimitive *source)
    : GridTableDragColumnObject(point, column, source)
{}
void GridBandedTableDragColumnObject::acceptEvent() {}
bool GridBandedTableDragColumnObject::checkDropColumnTarget(const QPoint &, GridColumnPrimitive *)
{
    return false;
}
void GridBandedTableDragColumnObject::clear() {}
GridColumnBase *GridBandedTableDragColumnObject::getLastColumnForSource()
{
    return nullptr;
}
void GridBandedTableDragColumnObject::showMoveColumnRowArrows(GridColumnPrimitive *, ColumnMovePosition) {}

GridCardColumnDragObject::GridCardColumnDragObject(const QPoint &point, GridColumnBase *column,
                                                   GraphicPrimitive *source)
    : GridTableDragColumnObject(point, column, source)
{}
bool GridCardColumnDragObject::hasVerticalLayout()
{
    return false;
}
void GridCardColumnDragObject::checkScrollToCursor(const QPoint &) {}

} // namespace Korvan
