#pragma once

#include "KrvGridColumnHelperWidgets.h"

#include <QCursor>
#include <QPoint>

namespace Korvan {

class GraphicPrimitive;
class GridTableCellPrimitive;
class GridViewBase;

/// The arrow cursor of a column drag that scrolls the view; `atStart` for the leading edge.
QCursor krv_create_cursor(GridViewBase *view, bool atStart);
/// Where in a column header a drop at `point`, in the header's coordinates, would land: with `edgeZones` a new level
/// in the first or last fifth across the columns, else before or after it by the half along them; none outside.
int krv_get_column_layout_zone(const GraphicPrimitive *primitive, const QPoint &point, Qt::Orientation orientation,
                               bool edgeZones);
/// Where in a cell a drop would land: with `cellZones` before or after its row by the half across the rows, none
/// outside the cell; else as in a column header with the edge zones.
int krv_get_cell_layout_zone(const GridTableCellPrimitive *cell, const QPoint &point, Qt::Orientation orientation,
                             bool cellZones);

} // namespace Korvan
