#pragma once

#include "KrvGridRow.h"

#include <QRect>

namespace Korvan {

class GridViewBase;

/// What lies under a point of a grid: the kind of primitive, its rectangle in the grid's coordinates, and the cell
/// it stands for (row and column -1 where the kind has none).
class GridHitInfo
{
public:
    /// The ids of the kit's primitives. Any other id passes through as it is.
    enum Info : int {
        Nowhere = 0,
        GroupPanel = 1,
        FieldChooser = 2,
        ColumnHeader = 4,
        ColumnTab = 5,
        ColumnFilterButton = 6,
        BandHeader = 7,
        Cell = 8,
        PreviewRow = 9,
        DataRow = 10,
        CellButton = 11,
        GroupSummaryCell = 12,
        FooterSummaryCell = 13,
        GroupBranchButton = 15,
        RowsArea = 16,
    };

    GridHitInfo() = default;
    GridHitInfo(Info info, GridViewBase *view, const QRect &rect, const GridCell &cell)
        : m_info(info), m_view(view), m_rect(rect), m_cell(cell)
    {}

    Info info() const { return m_info; }
    GridViewBase *view() const { return m_view; }
    const QRect &rect() const { return m_rect; }
    int rowIndex() const { return m_cell.rowIndex(); }
    int columnIndex() const { return m_cell.columnIndex(); }
    QModelIndex modelIndex() const { return m_cell.modelIndex(); }
    /// Invalid without a view or a row.
    GridRow row() const;

private:
    Info m_info = Nowhere;
    GridViewBase *m_view = nullptr;
    QRect m_rect;
    GridCell m_cell;
};

} // namespace Korvan
