#pragma once

#include "KrvGridViewPrimitiveBase.h"

namespace Korvan {

class GridTableHeaderGraphic;
class GridTableViewFixedDecorGraphic;

/// The layout primitive of the table view: the column header graphic above the rows (beside them in
/// Qt::Horizontal), columns fixed at both ends, the quick-customisation button in the corner, and the full layout
/// sequence of a table view.
class GridTableViewPrimitive : public GridViewPrimitiveBase
{
    Q_OBJECT
public:
    explicit GridTableViewPrimitive(GraphicControl *control);
    ~GridTableViewPrimitive() override;

    GridTableHeaderGraphic *columnHeader() const { return m_columnHeader; }

    void init(GridViewBase *view) override;
    void updateLayout() override;
    void columnCreated(GridColumnBase *column) override;
    void columnDestroying(GridColumnBase *column) override;
    void columnChanged(GridColumnBase *column) override;
    void columnEditorChanged(GridColumnBase *column, GridColumnEditor *editor) override;
    void columnVisibleChanged(GridColumnBase *column, bool visible) override;
    int getViewWidth() const override;
    int getViewHeight() const override;
    int getQuickButtonIndent() const override;
    int leftFixedIndent() const override;
    int rightFixedIndent() const override;
    bool compareColumnOrder(GridColumn *a, GridColumn *b) override;
    void calculateGridRowAutoHeight(const GridRow &row, unsigned short *lines) const override;
    int calculateLineCountInRow() const override;
    GridDragDropObject *createDragDropColumnObject(GridColumnBase *column, const QPoint &point,
                                                   GraphicPrimitive *source) override;
    int calculateGridRowLength(const GridRow &row, bool summaries) const override;
    int calculateGridSummaryRowLength(const GridRow &row) const override;
    int calculateNewRowLength() override;
    void setColumnMask(const QRect &rect) override;
    void calcColumnsScreenScrollRect(QRect &rect) const override;
    void calcRowsScreenScrollRect(QRect &rect) const override;
    /// (-1, -1) for a column without a header.
    QSize calculateColumnBestSizeHint(const GridColumnBase *column, BestFitMode flags) override;
    GridRowsPrimitiveAbstract *createRowsGraphic(GraphicPrimitive *parent) override;
    GridFooterSummaryPrimitive *createFooterSummaryPanel(GraphicPrimitive *parent) override;
    void updateScrollBars() override;
    bool checkColumnsScrollBar(int &min, int &max, int &page, int &step) override;

    virtual GridTableHeaderGraphic *createHeaderPanel(GraphicPrimitive *parent);

protected:
    void orientationChanged() override;

private:
    /// The scrollable span of the header on the screen.
    QRect columnsScreenMask() const;

    GridTableHeaderGraphic *m_columnHeader = nullptr;
    GridTableViewFixedDecorGraphic *m_fixedDecor = nullptr;
};

} // namespace Korvan
