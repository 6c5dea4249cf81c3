#include "KrvGridBandedTableViewPrimitive.h"

#include "KrvGridBandedTableHeaderGraphic.h"

namespace Korvan {

GridBandedTableViewPrimitive::GridBandedTableViewPrimitive(GraphicControl *control) : GridTableViewPrimitive(control) {}

GridTableHeaderGraphic *GridBandedTableViewPrimitive::createHeaderPanel(GraphicPrimitive *parent)
{
    return new GridBandedTableHeaderGraphic(view(), parent);
}

GridDragDropObject *GridBandedTableViewPrimitive::createDragDropColumnObject(GridColumnBase *, const QPoint &,
                                                                             GraphicPrimitive *)
{
    // Bands and columns are not moved by dragging yet.
    return nullptr;
}

} // namespace Korvan
