#include "KrvGridDropZones.h"

#include "KrvGridTableCellPrimitive.h"

namespace Korvan {

QCursor krv_create_cursor(GridViewBase *, bool)
{
    return {};
}
int krv_get_column_layout_zone(const GraphicPrimitive *, const QPoint &, Qt::Orientation, bool)
{
    return 0;
}
int krv_get_cell_layout_zone(const GridTableCellPrimitive *, const QPoint &, Qt::Orientation, bool)
{
    return 0;
}

} // namespace Korvan
