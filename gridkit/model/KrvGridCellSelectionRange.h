#pragma once

#include "KrvGridPersistentRow.h"

#include <QList>
#include <QRect>

namespace Korvan {

/// A rectangle of cells, in grid rows and view columns. Its corners follow their rows, and it covers whatever lies
/// between them. While a corner is not shown, or the two have changed places, it is invalid and contains nothing.
class GridCellSelectionRange
{
public:
    /// From any two opposite corners.
    GridCellSelectionRange(GridModelController *controller, const GridCell &first, const GridCell &second);

    GridCell topLeft() const;
    GridCell bottomRight() const;
    bool isValid() const { return !rect().isNull(); }
    /// Columns along x and rows along y; null when the range is invalid.
    QRect rect() const;

    bool contains(const GridCell &cell) const { return rect().contains(cell.columnIndex(), cell.rowIndex()); }
    /// Whatever the columns.
    bool contains(const GridRow &row) const;
    bool contains(const GridCellSelectionRange &other) const { return rect().contains(other.rect()); }
    bool intersects(const GridCellSelectionRange &other) const { return rect().intersects(other.rect()); }

    /// The bounding rectangle.
    GridCellSelectionRange unite(const GridCellSelectionRange &other) const;
    /// Invalid when the two do not intersect.
    GridCellSelectionRange intersected(const GridCellSelectionRange &other) const;

private:
    GridPersistentRow m_topLeft;
    GridPersistentRow m_bottomRight;
};

using GridSelectionRanges = QList<GridCellSelectionRange>;

/// By left column, then by top row.
bool GridCellSelectionRangeLessThan(const GridCellSelectionRange &left, const GridCellSelectionRange &right);

bool is_cell_selected(const GridSelectionRanges &ranges, const GridCell &cell);
bool is_row_selected(const GridSelectionRanges &ranges, const GridRow &row);

/// Appends the pieces of \a range that lie above, below, left and right of \a hole, which must intersect it.
void selection_range_subtract(GridModelController *controller, const GridCellSelectionRange &range,
                              const GridCellSelectionRange &hole, GridSelectionRanges &result);

/// Cuts what \a ranges overlap out of \a target and, with \a cutNew, out of them too; then, unless \a noAdd, adds them.
void selection_range_merge(GridModelController *controller, const GridSelectionRanges &ranges,
                           GridSelectionRanges &target, bool cutNew, bool noAdd);

/// Drops invalid ranges, sorts the rest, and joins neighbours that touch vertically and have the same columns.
void krv_selection_range_compact(GridSelectionRanges &ranges);

} // namespace Korvan
