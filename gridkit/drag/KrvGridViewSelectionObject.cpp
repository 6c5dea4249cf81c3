#include "KrvGridViewSelectionObject.h"

#include "KrvGridTableView.h"

namespace Korvan {

GridTableSelectionRubberBand::GridTableSelectionRubberBand(GraphicPrimitive *parent) : GraphicPrimitive(parent) {}
void GridTableSelectionRubberBand::paintEvent(QPainter &) {}

GridViewSelectionObject::GridViewSelectionObject(GridViewBase *view, const GridCell &cell, const QPoint &point)
    : GridDragDropObject(nullptr), m_view(view), m_rubberBand(nullptr), m_startCell(cell), m_currentCell(cell),
      m_startPoint(point)
{}
GridViewSelectionObject::~GridViewSelectionObject() = default;
GridViewBase *GridViewSelectionObject::view() const
{
    return m_view;
}
GridTableSelectionRubberBand *GridViewSelectionObject::rubberBand() const
{
    return static_cast<GridTableSelectionRubberBand *>(static_cast<GraphicPrimitive *>(m_rubberBand));
}
bool GridViewSelectionObject::event(QEvent *event)
{
    return GridDragDropObject::event(event);
}
void GridViewSelectionObject::beginEvent() {}
void GridViewSelectionObject::moveEvent(const QPoint &) {}
void GridViewSelectionObject::endEvent() {}
void GridViewSelectionObject::scrollTo(const QPoint &) {}
void GridViewSelectionObject::setRubberBandRect(const QPoint &) {}
QPoint GridViewSelectionObject::anchorInLayout() const
{
    return {};
}

GridTableViewSelectionObject::GridTableViewSelectionObject(GridTableView *view, const GridCell &cell,
                                                           const QPoint &point)
    : GridViewSelectionObject(view, cell, point)
{}
GridTableView *GridTableViewSelectionObject::view() const
{
    return static_cast<GridTableView *>(GridViewSelectionObject::view());
}
void GridTableViewSelectionObject::selectTo(const QPoint &) {}

} // namespace Korvan
