#pragma once

#include "KrvScrollableGraphicPrimitive.h"

#include <QPixmap>

namespace Korvan {

class GridRowsLayoutEngine;
class GridRowSplitterPrimitive;
class GridViewBase;

/// The rows panel of the table and card views. Its two ends are reserved for the new-row panel and the rows frozen
/// at the top and bottom; between them the ordinary rows scroll. Thin splitters part the ends from the scroll area.
class GridRowsPrimitiveAbstract : public ScrollableGraphicPrimitive
{
public:
    GridRowsPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent);
    ~GridRowsPrimitiveAbstract() override;

    GridViewBase *view() const { return m_view; }
    GridRowsLayoutEngine *layoutEngine() const { return m_layoutEngine; }
    GraphicPrimitive *newRowPanel() const { return m_newRowPanel; }
    int topFixedIndent() const { return m_topFixedIndent; }
    int bottomFixedIndent() const { return m_bottomFixedIndent; }
    /// Places the new-row panel and the splitters.
    void updateFixedLayout();

    void updateLayout() override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;

    /// Recomputes both fixed ends; the base resets them to 0.
    virtual void calculateFixedRows();
    /// A new engine without a rows parent, for one print run; the caller owns it.
    virtual GridRowsLayoutEngine *createPrinterLayoutEngine() const = 0;

protected:
    GridRowsLayoutEngine *m_layoutEngine = nullptr;
    GraphicPrimitive *m_newRowPanel = nullptr;
    GridRowSplitterPrimitive *m_newRowSplitter;
    GridRowSplitterPrimitive *m_frozenTopSplitter;
    GridRowSplitterPrimitive *m_frozenBottomSplitter;
    int m_topFixedIndent = 0;
    int m_bottomFixedIndent = 0;

private:
    GridViewBase *m_view;
};

/// The table view's rows panel.
class GridTableRowsPrimitive : public GridRowsPrimitiveAbstract
{
public:
    GridTableRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    void updateLayout() override;
    GridDragDropObject *createDragDropObject(const QPoint &point) override;
    void calculateFixedRows() override;
    GridRowsLayoutEngine *createPrinterLayoutEngine() const override;
};

/// The clickable row that starts entering a new record; pinned against scrolling.
class GridNewRowPrimitive : public GraphicPrimitive
{
public:
    GridNewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    void paintEvent(QPainter &painter) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    virtual QRect getLayoutItemRect() const;
    QFont getTitleFont() const;

private:
    GridViewBase *m_view;
};

/// A splitter band, painted as a squeezed header section.
class GridRowSplitterPrimitive : public GraphicPrimitive
{
public:
    GridRowSplitterPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    void paintEvent(QPainter &painter) override;

private:
    GridViewBase *m_view;
    /// The squeezed header section, drawn again only when the band's size or the orientation changes.
    QPixmap m_picture;
};

} // namespace Korvan
