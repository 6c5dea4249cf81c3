/*
 * Turns graphic primitives into hit records that carry a kind, the root view, a rectangle and a
 * row and column. One path hit-tests a point and classifies the primitive found; the other walks
 * the tree of visible primitives and classifies those it meets. The primitive's id becomes the hit
 * kind and also decides which class the pointer is cast to, so an id must belong to the class the
 * switch expects. The free functions at the end apply the same ids to a primitive the caller
 * already has.
 */
#include "KrvGrid.h"

#include "KrvGraphicPrimitive.h"
#include "KrvGridColumnHeaderButtons.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridSummaryCellPrimitive.h"
#include "KrvGridTabColumnPrimitive.h"
#include "KrvGridTableCellButtonGraphic.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridViewBase.h"

// What lies under a point of the grid, by the ids of the kit's primitives.

namespace Korvan {

namespace {

constexpr int ColumnHeaderId = GridHitInfo::ColumnHeader;
constexpr int CellId = GridHitInfo::Cell;
constexpr int PreviewRowId = GridHitInfo::PreviewRow;
constexpr int ColumnTabId = GridHitInfo::ColumnTab;

// A null primitive matches no id, so the query functions below can take one without a check of
// their own.
bool hasId(const GraphicPrimitive *primitive, int id)
{
    return primitive && primitive->id() == id;
}

// Walks depth first and lists a parent ahead of its children. A primitive classified as Nowhere
// adds no entry, yet its children are still visited; an invisible child is skipped with its whole
// subtree. The starting primitive must not be null, and its own visibility is not tested.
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

// A row or column that does not apply is -1: a cell in row 5, column 2 gives (5, 2), while the
// header of column 2 gives (-1, 2).
GridHitInfo Grid::classify(GraphicPrimitive *primitive) const
{
    if (!m_rootView)
        return GridHitInfo();
    GridModelController *controller = m_rootView->modelController();
    if (!primitive || primitive->id() == GridHitInfo::Nowhere)
        return GridHitInfo(GridHitInfo::Nowhere, m_rootView, QRect(), GridCell(controller, -1, -1));
    // The primitive's local origin is mapped to site coordinates and joined to its size; the
    // position held in rect() is not used.
    const QRect rect(primitive->mapToSite(QPoint(0, 0)), primitive->rect().size());
    const auto info = GridHitInfo::Info(primitive->id());
    const auto hit = [&](int row, int column) {
        return GridHitInfo(info, m_rootView, rect, GridCell(controller, row, column));
    };
    // A header whose column has gone answers 0, as does a filter button without one.
    const auto indexOr0 = [](const GridColumnBase *column) { return column ? column->index() : 0; };
    switch (info) {
    case GridHitInfo::ColumnHeader:
    case GridHitInfo::BandHeader:
        return hit(-1, indexOr0(static_cast<GridColumnPrimitive *>(primitive)->column()));
    case GridHitInfo::ColumnFilterButton:
        return hit(-1, indexOr0(static_cast<GridTableColumnFilterButton *>(primitive)->column()));
    case GridHitInfo::Cell: {
        auto *cell = static_cast<GridTableCellPrimitive *>(primitive);
        return hit(cell->rowLayoutItem() ? cell->rowLayoutItem()->rowIndex() : -1, cell->columnIndex());
    }
    case GridHitInfo::DataRow: {
        GridRowLayoutItem *item = static_cast<GridDataRowPrimitive *>(primitive)->rowLayoutItem();
        return hit(item ? item->rowIndex() : -1, -1);
    }
    // A button reports the row and column of the cell it belongs to.
    case GridHitInfo::CellButton: {
        GridTableCellPrimitive *cell = static_cast<GridTableCellButtonGraphic *>(primitive)->cellGP();
        if (!cell)
            return hit(-1, -1);
        return hit(cell->rowLayoutItem() ? cell->rowLayoutItem()->rowIndex() : -1, cell->columnIndex());
    }
    case GridHitInfo::GroupSummaryCell: {
        auto *cell = static_cast<GridTableGroupSummaryCellGraphic *>(primitive);
        return hit(cell->rowIndex(), cell->tableColumn() ? cell->tableColumn()->index() : -1);
    }
    case GridHitInfo::FooterSummaryCell: {
        const GridColumn *column = static_cast<GridSummaryCellPrimitive *>(primitive)->tableColumn();
        return hit(-1, column ? column->index() : -1);
    }
    // Other kinds keep their info and rectangle but carry no row or column.
    default:
        break;
    }
    return hit(-1, -1);
}

GridHitInfo Grid::hitInfo(const QPoint &pos)
{
    return classify(hitTest(pos));
}

QList<GridHitInfo> Grid::hitInfoAll() const
{
    QList<GridHitInfo> list;
    // The lambda captures nothing, as it must to convert to the plain function pointer that
    // collect takes.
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
    // Gives null when a primitive with this id is of another class, unlike the unchecked static
    // casts in classify.
    return hasId(primitive, ColumnTabId) ? dynamic_cast<GridTabColumnPrimitiveBase *>(primitive) : nullptr;
}

// A header yields its column directly, while a cell needs the view to look the column up by index.
// With cells false or view null, only headers are answered.
GridColumnBase *cast_hitToTableColumn(GridViewBase *view, GraphicPrimitive *primitive, bool cells)
{
    if (GraphicPrimitive *header = krv_query_column_primitive(primitive))
        return static_cast<GridColumnPrimitive *>(header)->column();
    if (cells && view) {
        if (GraphicPrimitive *cell = krv_query_cell_primitive(primitive))
            return view->getColumn(static_cast<GridTableCellPrimitive *>(cell)->columnIndex());
    }
    return nullptr;
}

} // namespace Korvan
