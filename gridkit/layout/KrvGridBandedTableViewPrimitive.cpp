/*
 * Puts the banded header panel and the banded column drag object into the table layout by
 * overriding the two methods that create them.
 */
#include "KrvGridBandedTableViewPrimitive.h"

#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridTableDragColumnObject.h"

namespace Korvan {

GridBandedTableViewPrimitive::GridBandedTableViewPrimitive(GraphicControl *control) : GridTableViewPrimitive(control) {}

GridTableHeaderGraphic *GridBandedTableViewPrimitive::createHeaderPanel(GraphicPrimitive *parent)
{
    return new GridBandedTableHeaderGraphic(view(), parent);
}

GridDragDropObject *GridBandedTableViewPrimitive::createDragDropColumnObject(GridColumnBase *column,
                                                                             const QPoint &point,
                                                                             GraphicPrimitive *source)
{
    // The drag object takes the point before the column, the other way round from this method.
    return new GridBandedTableDragColumnObject(point, column, source);
}

} // namespace Korvan
