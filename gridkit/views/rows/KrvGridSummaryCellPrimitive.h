#pragma once

#include "KrvGridSummary.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QColor>
#include <QPen>

namespace Korvan {

class GridColumn;
class GridColumnHeaderItem;
class GridSummaryLayoutEngine;
class GridTableView;
class GridViewBase;

/// A summary of one column in a footer or in a group row. It reloads its value and text at every paint, hands them
/// to the view's text-changing signal, in which a host may rewrite the text and colour, and paints the result.
class GridSummaryCellPrimitive : public GraphicPrimitive
{
public:
    GridSummaryCellPrimitive(GridSummaryLayoutEngine *engine, const GridColumn *column);

    virtual void setSummaryType(GridSummary::SummaryType type) = 0;
    virtual void loadData() = 0;

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void showContextMenuEvent(const QPoint &point, QContextMenuEvent *event) override;

    const GridColumn *tableColumn() const { return m_column; }
    const GridSummary::SummaryValue &getValue() const { return m_value; }
    const QString &getText() const { return m_text; }
    void setDirtyData() { m_dirty = true; }
    bool paintGroupText() const { return m_paintGroupText; }
    void setPaintGroupText(bool paint) { m_paintGroupText = paint; }
    GridColumnHeaderItem *columnLayoutItem() const;
    /// Transparent means the painter's default.
    QColor getTextColor() const;
    QColor getBackgroundColor() const;
    QPen getPen() const;

protected:
    GridSummaryLayoutEngine *engine() const { return m_engine; }
    bool isGroupCell() const;
    /// The host's answer to the text-changing signal, and the value that it was given.
    void publish(const GridSummary::SummaryValue &value, const QString &text);

    GridSummary::SummaryValue m_value;
    QString m_text;
    QColor m_textColor = Qt::transparent;
    bool m_dirty = true;

private:
    void paintInGroupRow(QPainter &painter);
    void paintFramed(QPainter &painter);
    /// The text colour of the row that holds a group cell, which is what the cell's text is read against.
    QColor groupRowTextColor() const;

    GridSummaryLayoutEngine *m_engine;
    const GridColumn *m_column;
    bool m_paintGroupText = false;
};

/// A summary of the whole data, in the footer.
class GridTableFooterSummaryCellGraphic : public GridSummaryCellPrimitive
{
public:
    GridTableFooterSummaryCellGraphic(GridSummaryLayoutEngine *engine, const GridColumn *column);

    void setSummaryType(GridSummary::SummaryType type) override;
    void loadData() override;
};

/// A summary of one group, in a group summary row or in the group row itself.
class GridTableGroupSummaryCellGraphic : public GridSummaryCellPrimitive
{
public:
    GridTableGroupSummaryCellGraphic(GridSummaryLayoutEngine *engine, const GridColumn *column);

    void setSummaryType(GridSummary::SummaryType type) override;
    void loadData() override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    /// -1 without a row slot.
    int rowIndex() const;
};

/// The band of footer summaries under the rows. It scrolls with the columns, never with the rows.
class GridFooterSummaryPrimitive : public ScrollableGraphicPrimitive
{
public:
    /// Takes ownership of the engine and becomes the parent of its cells.
    GridFooterSummaryPrimitive(GraphicPrimitive *parent, GridSummaryLayoutEngine *engine);
    ~GridFooterSummaryPrimitive() override;

    GridSummaryLayoutEngine *layoutEngine() const { return m_engine; }

    void updateLayout() override;
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    int scrollX() const override;
    int scrollY() const override;

private:
    GridSummaryLayoutEngine *m_engine;
};

class GridTableFooterSummaryPrimitive : public GridFooterSummaryPrimitive
{
public:
    GridTableFooterSummaryPrimitive(GridTableView *view, GraphicPrimitive *parent);
};

/// The card view's footer: its summaries stacked at the right.
class GridCardFooterSummaryPrimitive : public GridFooterSummaryPrimitive
{
public:
    GridCardFooterSummaryPrimitive(GridViewBase *view, GraphicPrimitive *parent);
};

} // namespace Korvan
