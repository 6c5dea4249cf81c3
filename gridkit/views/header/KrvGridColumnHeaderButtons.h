#pragma once

#include "KrvGraphicPrimitive.h"

class QWidget;

namespace Korvan {

class GridColumn;
class GridColumnBase;

/// The funnel of a column header. It shows while the header is hovered or the column is filtered by its popup, and
/// opens the column's filter popup under itself.
class GridTableColumnFilterButton : public GraphicPrimitive
{
public:
    GridTableColumnFilterButton(GridColumn *column, GraphicPrimitive *header);

    GridColumn *column() const { return m_column; }

    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    /// The header under the button decides, at the same place.
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;

    /// Places a popup of the given size under the anchor, inside the screen's available area, or above the anchor
    /// when it does not fit below.
    static QRect popupGeometry(const QPoint &anchor, const QSize &size, const QRect &available, int frame);

private:
    GridColumn *m_column;
};

/// The button of a column header that opens the column's menu of actions.
class GridTableColumnMenuButton : public GraphicPrimitive
{
public:
    GridTableColumnMenuButton(GridColumnBase *column, GraphicPrimitive *header);

    GridColumnBase *column() const { return m_column; }

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    /// The header under the button decides, at the same place.
    bool checkDragDropEvent(const QPoint &point, GridDragDropObject *object) override;

private:
    GridColumnBase *m_column;
};

} // namespace Korvan
