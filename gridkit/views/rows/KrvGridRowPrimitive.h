#pragma once

#include "KrvGridRow.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QBrush>
#include <QHash>

class QPalette;

namespace Korvan {

class GridColumn;
class GridRowLayoutItem;
class GridTableCellPrimitive;
class GridTableGroupBranchButton;
class GridTablePreviewRowPrimitive;
class GridTableRowLayoutItem;

/// What the three rows of a slot share: brushes from the palette, the border lines, the group indent and the
/// selection look, which the cells use too. Rows draw their own lines.
class GridRowPrimitiveAbstract : public ScrollableGraphicPrimitive
{
public:
    GridRowPrimitiveAbstract(GraphicPrimitive *parent, GridRowLayoutItem *item);

    GridRowLayoutItem *rowLayoutItem() const { return m_rowLayoutItem; }

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void drawBorder(QPainter &painter) override;

    virtual void updateBorder();
    /// The palette of this paint; fills the four brushes.
    virtual QPalette initPalette() = 0;
    /// The rectangle to fill, with `forSelection` less the row splitter band.
    virtual QRect paintContentRect(bool forSelection) const;

    void paintSrollableBorder(QPainter &painter);
    void paintGroupIndent(QPainter &painter);
    void paintSelectedRect(QPainter &painter, const QPalette &palette, const QRect &rect, bool hot);

    const QBrush &backgroundBrush() const { return m_background; }
    const QBrush &textBrush() const { return m_text; }
    const QBrush &highlightBrush() const { return m_highlight; }
    const QBrush &highlightedTextBrush() const { return m_highlightedText; }

protected:
    /// Active while the grid widget has the focus, inactive otherwise.
    QPalette::ColorGroup colorGroup() const;
    /// The row's size less the scroll offsets when columns are pinned.
    QSize scrolledSize() const;

    QBrush m_background;
    QBrush m_text;
    QBrush m_highlight;
    QBrush m_highlightedText;

private:
    GridRowLayoutItem *m_rowLayoutItem;
};

/// A data row: one cell per data column and the preview under them; it can be sized by its bottom edge.
class GridDataRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridDataRowPrimitive() override;

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;
    void updateBorder() override;
    QPalette initPalette() override;

    virtual void paintBackground(QPainter &painter, const QRect &rect, const QPalette &palette, bool selected);

    const QHash<const GridColumn *, GridTableCellPrimitive *> &dataCells() const { return m_cells; }
    GridTablePreviewRowPrimitive *previewGP() const { return m_previewCell; }
    void registrColumnGraphic(const GridColumn *column);
    void unregistrColumnGraphic(const GridColumn *column);
    void updateCellsData();
    void destroyCells();
    void editorChanging(const GridColumn *column, bool reset);
    bool isMouseUnderSplitter(const QPoint &point) const;

private:
    QHash<const GridColumn *, GridTableCellPrimitive *> m_cells;
    GridTablePreviewRowPrimitive *m_previewCell;
};

/// A group row: the group column's caption and the group's value beside a branch button; a double click toggles it.
class GridGroupRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridGroupRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridGroupRowPrimitive() override;

    void paintEvent(QPainter &painter) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;
    QPalette initPalette() override;

    GridTableGroupBranchButton *branchButon() const { return m_branchButton; }

private:
    void paintGroupText(QPainter &painter, const QRect &rect, bool selected);

    GridTableGroupBranchButton *m_branchButton;
};

/// A group summary row; its cells belong to the slot's summary layout engine.
class GridSummaryRowPrimitive : public GridRowPrimitiveAbstract
{
public:
    GridSummaryRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    QPalette initPalette() override;
};

// The table's rows follow the view's scroll across the rows, while the rows panel scrolls them along.
class GridTableDataRowPrimitive : public GridDataRowPrimitive
{
public:
    GridTableDataRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

class GridTableGroupRowPrimitive : public GridGroupRowPrimitive
{
public:
    GridTableGroupRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

class GridTableSummaryRowPrimitive : public GridSummaryRowPrimitive
{
public:
    GridTableSummaryRowPrimitive(GraphicPrimitive *parent, GridTableRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    int scrollX() const override;
    int scrollY() const override;
};

/// The expand and collapse button of a group row.
class GridTableGroupBranchButton : public GraphicPrimitive
{
public:
    GridTableGroupBranchButton(GraphicPrimitive *parent, GridRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridRowLayoutItem *m_rowLayoutItem;
};

/// " caption: value" of a group row; empty for an invalid row or a group column the view does not show.
QString grid_group_row_plain_text(GridRowLayoutItem *item);
/// Whether a group summary row follows the row: the last data row of its group, or a collapsed group row.
bool krv_is_next_summary(const GridRow &row);

} // namespace Korvan
