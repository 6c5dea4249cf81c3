#include "KrvGridCellDragObject.h"

#include "KrvGrid.h"
#include "KrvGridViewBase.h"

#include <QDrag>
#include <QMimeData>

namespace Korvan {

GridCellDragObject::GridCellDragObject(GridViewBase *view, GridTableCellPrimitive *, const QPoint &point)
    : GridNativeDragObject(view->grid(), nullptr), m_view(view), m_pressPoint(point)
{}
GridCellDragObject::~GridCellDragObject()
{
    delete m_dragMimeData;
}
GridViewBase *GridCellDragObject::view() const
{
    return m_view;
}
bool GridCellDragObject::startDrag()
{
    return false;
}
QDrag *GridCellDragObject::createDrag()
{
    return nullptr;
}
void GridCellDragObject::beginEvent() {}
void GridCellDragObject::moveEvent(const QPoint &) {}
void GridCellDragObject::acceptEvent() {}
void GridCellDragObject::endEvent() {}
bool GridCellDragObject::checkDragDropEvent(ColumnMovePosition, bool, GraphicPrimitive *)
{
    return false;
}
bool GridCellDragObject::checkRow(ColumnMovePosition, GridDataRowPrimitive *)
{
    return false;
}
bool GridCellDragObject::checkCell(ColumnMovePosition, GridTableCellPrimitive *)
{
    return false;
}
QList<int> GridCellDragObject::removeDraggedContent()
{
    return {};
}
QPixmap GridCellDragObject::selectedCellsToPixmap()
{
    return {};
}
QPixmap GridCellDragObject::selectedRowsToPixmap()
{
    return {};
}
bool GridCellDragObject::isFromThisGrid() const
{
    return false;
}
void GridCellDragObject::hideArrows() {}
void GridCellDragObject::moveRowsInGrid() {}
void GridCellDragObject::dropIntoModel(Qt::DropAction) {}

} // namespace Korvan
