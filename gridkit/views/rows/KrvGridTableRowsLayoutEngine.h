#pragma once

#include "KrvGridRowsLayoutEngine.h"

#include <QRect>

class QPoint;

namespace Korvan {

class GraphicPrimitive;
class GridTableRowsLayoutEngine;
class GridTableView;

/// A row slot of the table and banded views. Its primitives are made once and re-bound to each row the slot shows;
/// every pass it lays out the cells of a data row from the column header layout, the preview under them, the
/// branch button of a group row and the cells of a group summary row.
class GridTableRowLayoutItem : public GridRowLayoutItem
{
public:
    explicit GridTableRowLayoutItem(GridTableRowsLayoutEngine *engine);

    void columnCreated(const GridColumn *column) override;
    void columnDestroying(const GridColumn *column) override;
    void updateDataRowLayout(bool show) override;
    void updateGroupRowLayout(bool show) override;
    void updateGroupSummaryLayout(bool show) override;

    GridTableView *view() const;

protected:
    void createDataRowGraphic() override;
    void createGroupGraphic() override;
    void createSummaryPanelGraphic() override;
};

/// The table view's rows engine: it places each appended row in the band of frozen top rows, of frozen bottom rows
/// or of scrolling rows, and ends the pass once the scrolling rows fill the scroll area (a partly visible last row
/// is still taken). Frozen rows are always taken.
class GridTableRowsLayoutEngine : public GridRowsLayoutEngine
{
public:
    /// A null rows parent makes an engine that lays out rows for printing.
    GridTableRowsLayoutEngine(GridTableView *view, GraphicPrimitive *rowsParent);

    void beginUpdate(int rowLength, int areaLength, int firstRowOffset, bool force) override;
    void editorChanging(const GridColumn *column, bool reset) override;
    void updateCellButtons(const GridColumn *column) override;

    GridTableView *view() const;
    /// The slot under a point of the hosting widget, the rows stretched over the whole panel; below the last row,
    /// the last row's slot; null when no row is laid out.
    GridRowLayoutItem *getVirtualRowByPos(const QPoint &point) const;

protected:
    GridRowLayoutItem *createItem() override;
    bool appendNextGridRowRect(const GridRow &row, bool summary, ItemPosition position, QRect &rect) override;

private:
    // Where the next scrolling, frozen top and frozen bottom row goes: each spans the view across the rows, and its
    // start along the rows is where the next row of that band begins.
    QRect m_scrollRowsRect;
    QRect m_topRowsRect;
    QRect m_bottomRowsRect;
};

/// Pins a child primitive against scrolling across the rows when `fixed`, and always against scrolling along them;
/// a pinned primitive leaves its parent's clipping mask, a scrolling one joins it.
void krv_do_update_fixed(bool vertical, bool fixed, GraphicPrimitive *primitive);

} // namespace Korvan
