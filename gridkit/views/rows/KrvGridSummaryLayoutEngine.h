#pragma once

#include <QHash>

class QPainter;
class QPalette;
class QRect;

namespace Korvan {

class GraphicPrimitive;
class GridColumn;
class GridRowLayoutItem;
class GridSummaryCellPrimitive;
class GridTableView;
class GridViewBase;

/// The summary cells of one footer or of one group row: one cell per data column, their placement and the band's
/// background. A footer engine has no row slot; a group-row engine belongs to the row slot that it is made for.
class GridSummaryLayoutEngine
{
public:
    GridSummaryLayoutEngine(GridViewBase *view, GridRowLayoutItem *item);
    virtual ~GridSummaryLayoutEngine();

    virtual void updateCellsLayout() = 0;

    GridViewBase *view() const { return m_view; }
    GridRowLayoutItem *rowLayoutItem() const { return m_rowLayoutItem; }
    GraphicPrimitive *parentGP() const { return m_parent; }
    /// Re-parents every cell.
    void setParentPrimitive(GraphicPrimitive *parent);
    bool isGroupRow() const { return m_rowLayoutItem != nullptr; }
    /// Whether the group row paints its caption itself: not when the summaries sit in the group row.
    bool needPaintGroupText() const;
    int getGroupRowIndent() const;
    int getGroupingIndent() const;
    GridSummaryCellPrimitive *createSummaryCell(const GridColumn *column);
    void columnCreated(const GridColumn *column);
    void columnDestroying(const GridColumn *column);
    void updateSummaryCellsData();
    void destroySummaryCells();
    void paintBackgroud(QPainter &painter, const QPalette &palette, const QRect &rect);
    const QHash<const GridColumn *, GridSummaryCellPrimitive *> &cells() const { return m_cells; }

private:
    QHash<const GridColumn *, GridSummaryCellPrimitive *> m_cells;
    GridViewBase *m_view;
    GridRowLayoutItem *m_rowLayoutItem;
    GraphicPrimitive *m_parent = nullptr;
};

/// Places the summary cells of the table and banded views under the columns' header items.
class GridTableSummaryLayoutEngine : public GridSummaryLayoutEngine
{
public:
    explicit GridTableSummaryLayoutEngine(GridTableView *view, GridRowLayoutItem *item = nullptr);

    void updateCellsLayout() override;
};

} // namespace Korvan
