#pragma once

#include "KrvGraphicPrimitive.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridRow.h"
#include "KrvGridSelection.h"

#include <QBasicTimer>
#include <QPointer>

namespace Korvan {

class GridTableView;
class GridViewBase;

/// The rectangle a mouse selection has covered, painted like the style's rubber band. It does not move with the
/// scrolling of its layout.
class GridTableSelectionRubberBand : public GraphicPrimitive
{
public:
    explicit GridTableSelectionRubberBand(GraphicPrimitive *parent);

    void paintEvent(QPainter &painter) override;
};

/// Selects with the mouse, from the pressed cell or group row to the row under the cursor, and scrolls the view one
/// step every 25 ms while the cursor is beyond an edge of the rows. With the view's rubber band selection the band
/// shows and the selection is made on release; without it the selection follows the mouse.
class GridViewSelectionObject : public GridDragDropObject
{
public:
    /// `point` is the press, in the pressed primitive's coordinates.
    GridViewSelectionObject(GridViewBase *view, const GridCell &cell, const QPoint &point);
    ~GridViewSelectionObject() override;

    GridViewBase *view() const;
    const GridCell &startCell() const { return m_startCell; }
    const GridCell &currentCell() const { return m_currentCell; }
    /// Null once its layout has gone.
    GridTableSelectionRubberBand *rubberBand() const;

    bool event(QEvent *event) override;
    void beginEvent() override;
    void moveEvent(const QPoint &point) override;
    /// Takes the band off the screen and selects for the last point; a gesture cancelled by Escape gives back the
    /// selection it started with.
    void endEvent() override;

    /// The points are in the control's coordinates.
    void scrollTo(const QPoint &point);
    void setRubberBandRect(const QPoint &point);
    virtual void selectTo(const QPoint &point) = 0;

protected:
    void setCurrentCell(const GridCell &cell) { m_currentCell = cell; }

private:
    /// Where the band starts, in the layout's coordinates, also when the pressed row has scrolled away.
    QPoint anchorInLayout() const;

    QPointer<GridViewBase> m_view;
    GraphicPrimitiveGuard m_rubberBand;
    GridCell m_startCell;
    GridCell m_currentCell;
    QPoint m_startPoint;
    QPoint m_lastPoint;
    QBasicTimer m_scrollTimer;
    GridSelectionRanges m_startRanges;
};

/// The mouse selection of a table view: whole rows, or the columns under the band.
class GridTableViewSelectionObject : public GridViewSelectionObject
{
public:
    GridTableViewSelectionObject(GridTableView *view, const GridCell &cell, const QPoint &point);

    GridTableView *view() const;
    void selectTo(const QPoint &point) override;
};

} // namespace Korvan
