#include "KrvGrid.h"

#include "KrvGraphicPrimitive.h"
#include "KrvGridViewBase.h"

// What lies under a point of the grid, by the ids of the kit's primitives.

namespace Korvan {

namespace {

constexpr int ColumnHeaderId = GridHitInfo::ColumnHeader;
constexpr int CellId = GridHitInfo::Cell;
constexpr int PreviewRowId = GridHitInfo::PreviewRow;
constexpr int ColumnTabId = GridHitInfo::ColumnTab;

bool hasId(const GraphicPrimitive *primitive, int id)
{
    return primitive && primitive->id() == id;
}

void collect(const Grid *grid, GraphicPrimitive *primitive, QList<GridHitInfo> &list,
             GridHitInfo (*classify)(const Grid *, GraphicPrimitive *))
{
    const GridHitInfo info = classify(grid, primitive);
    if (info.info() != GridHitInfo::Nowhere)
        list.append(info);
    for (GraphicPrimitive *child : primitive->childrenGP()) {
        if (child->visibility())
            collect(grid, child, list, classify);
    }
}

} // namespace

GridHitInfo Grid::classify(GraphicPrimitive *primitive) const
{
    if (!m_rootView)
        return GridHitInfo();
    GridModelController *controller = m_rootView->modelController();
    if (!primitive || primitive->id() == GridHitInfo::Nowhere)
        return GridHitInfo(GridHitInfo::Nowhere, m_rootView, QRect(), GridCell(controller, -1, -1));
    const QRect rect(primitive->mapToSite(QPoint(0, 0)), primitive->rect().size());
    return GridHitInfo(GridHitInfo::Info(primitive->id()), m_rootView, rect, GridCell(controller, -1, -1));
}

GridHitInfo Grid::hitInfo(const QPoint &pos)
{
    return classify(hitTest(pos));
}

QList<GridHitInfo> Grid::hitInfoAll() const
{
    QList<GridHitInfo> list;
    if (rootPrimitive())
        collect(this, rootPrimitive(), list,
                [](const Grid *grid, GraphicPrimitive *primitive) { return grid->classify(primitive); });
    return list;
}

GraphicPrimitive *krv_query_column_primitive(GraphicPrimitive *primitive)
{
    return hasId(primitive, ColumnHeaderId) ? primitive : nullptr;
}

GraphicPrimitive *krv_query_cell_primitive(GraphicPrimitive *primitive)
{
    return hasId(primitive, CellId) ? primitive : nullptr;
}

GraphicPrimitive *krv_query_cell_abstract_primitive(GraphicPrimitive *primitive)
{
    return hasId(primitive, CellId) || hasId(primitive, PreviewRowId) ? primitive : nullptr;
}

GridTabColumnPrimitiveBase *krv_query_tab_column_primitive(GraphicPrimitive *primitive)
{
    Q_UNUSED(ColumnTabId)
    Q_UNUSED(primitive)
    return nullptr;
}

GridColumnBase *cast_hitToTableColumn(GridViewBase *, GraphicPrimitive *, bool)
{
    return nullptr;
}

} // namespace Korvan
