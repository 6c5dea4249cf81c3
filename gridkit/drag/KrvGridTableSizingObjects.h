#pragma once

#include "KrvGraphicPrimitive.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridRow.h"

#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QVector>

namespace Korvan {

class GridColumnBase;
class GridColumnHeaderLayout;
class GridDataRowPrimitive;
class GridTableColumnPrimitive;
class GridViewBase;

/// Resizes a column by dragging the edge of its header: its width along Qt::Horizontal, its row span in whole header
/// rows along Qt::Vertical. Unless the table shows the content while resizing, the width is tried on a private copy
/// of the header layout and a line marks the new edge; the column itself changes on release.
class GridTableColumnSizingObject : public GridDragDropObject
{
    Q_OBJECT
public:
    GridTableColumnSizingObject(GraphicPrimitive *source, GridTableColumnPrimitive *columnPrimitive,
                                Qt::Orientation orientation);
    ~GridTableColumnSizingObject() override;

    void beginEvent() override;
    void moveEvent(const QPoint &point) override;
    void acceptEvent() override;
    void endEvent() override;
    void paintEvent(QPainter &painter) override;
    bool isAccepted() const override { return true; }

    /// The feedback line for the current deltas, in the control's coordinates.
    QRect calculatePaintRect();

private:
    GridViewBase *view() const;
    /// The height of one header row of the column; at least one pixel.
    int headerRowHeight() const;
    int rowSpanForDelta() const;

    QRect m_paintRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    QPoint m_startCursorPos;
    GridTableColumnPrimitive *columnPrimitive() const;

    GraphicPrimitiveGuard m_columnPrimitive;
    GridColumnHeaderLayout *m_previewLayout = nullptr;
    int m_startWidth = 0;
    /// While resizing live: the column's width and every other's before the gesture, to give back after Escape.
    QVector<QPair<QPointer<GridColumnBase>, int>> m_startWidths;
    int m_deltaX = 0;
    int m_deltaY = 0;
    Qt::Orientation m_orientation;
};

/// Resizes one data row by dragging its edge; the row's height follows the mouse.
class GridTableRowSizingObject : public GridDragDropObject
{
    Q_OBJECT
public:
    GridTableRowSizingObject(GridDataRowPrimitive *rowPrimitive, Qt::Orientation orientation);

    void beginEvent() override;
    void moveEvent(const QPoint &point) override;
    void acceptEvent() override;
    /// After Escape, the row's height as it was before the gesture.
    void endEvent() override;
    bool isAccepted() const override { return true; }

private:
    GridDataRowPrimitive *rowPrimitive() const;

    Qt::Orientation m_orientation;
    QPoint m_startCursorPos;
    GraphicPrimitiveGuard m_rowPrimitive;
    int m_startHeight = 0;
    QPointer<GridViewBase> m_view;
    GridRow m_sizedRow;
    /// The row's own height before the gesture, in unzoomed pixels; invalid when it had none.
    QVariant m_startCustomHeight;
};

} // namespace Korvan
