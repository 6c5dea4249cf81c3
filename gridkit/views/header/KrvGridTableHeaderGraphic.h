#pragma once

#include "KrvScrollableGraphicPrimitive.h"

#include <QHash>

namespace Korvan {

class GridColumnBase;
class GridColumnQuickButtonPrimitive;
class GridRow;
class GridTableColumnPrimitive;
class GridTableView;
class GridViewBase;

/// The header area of a table view: a header primitive for every column, placed where the view's column header
/// layout puts it, past the corner button and the grouping indent. It scrolls with the rows along the columns only.
/// The lengths of rows along the layout direction are measured here too, since they depend on how many header rows
/// the columns take.
class GridTableHeaderGraphic : public ScrollableGraphicPrimitive
{
public:
    GridTableHeaderGraphic(GridViewBase *view, GraphicPrimitive *parent);
    ~GridTableHeaderGraphic() override;

    GridTableView *view() const { return m_view; }
    GridColumnQuickButtonPrimitive *quickButton() const { return m_quickButton; }
    int leftFixedIndent() const { return m_leftFixedIndent; }
    int rightFixedIndent() const { return m_rightFixedIndent; }

    virtual void columnCreated(GridColumnBase *column);
    virtual void columnDestroying(GridColumnBase *column);
    /// The header primitive of a column, or null.
    virtual GridTableColumnPrimitive *getPrimitiveByColumn(const GridColumnBase *column) const;
    /// Places the headers and answers the size of the whole header.
    virtual QSize updateColumnsLayout();
    virtual void updateQuickButtonLayout();

    GridTableColumnPrimitive *createColumnGP2(GridColumnBase *column);
    void updateColumnsLayout2();
    int getLayoutRowCount() const;
    int getItemRowCount() const;

    int calculateGridRowHeightEx(const GridRow &row, bool autoHeight);
    int calculateGridRowWidthEx(const GridRow &row);
    /// A valid row stands for its group summary, an invalid one for the footer.
    int calculateGridSummaryRowLength(const GridRow &row);
    int calculateNewRowHeightEx();
    int calculateNewRowWidthEx();
    int calculateNewRowLength();

    void updateLayout() override;
    /// Only the cross component of the last layout: the header asks for a height, or a width when rows lie side by
    /// side.
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    int scrollX() const override;
    int scrollY() const override;

protected:
    bool isVerticalLayout() const;
    /// The height of a group row without its summaries: 0 when the summaries take the row.
    int groupCaptionLength() const;

private:
    GridColumnQuickButtonPrimitive *m_quickButton;
    int m_leftFixedIndent = -1;
    int m_rightFixedIndent = -1;
    QSize m_size{-1, -1};
    GridTableView *m_view;
    QHash<const GridColumnBase *, GridTableColumnPrimitive *> m_columnPrimitives;
};

} // namespace Korvan
