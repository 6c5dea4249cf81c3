#pragma once

#include "KrvGraphicPrimitive.h"

#include <QIcon>

namespace Korvan {

class GridCellButtonInfo;
class GridTableCellPrimitive;

/// One cell button of a column, inside every cell of it. Its width grows in and shrinks out in steps of 2 pixels as
/// its cell turns it on and off; it shows only at its full width. A click is reported through the column's
/// `buttonClicked`.
class GridTableCellButtonGraphic : public GraphicPrimitive
{
public:
    GridTableCellButtonGraphic(GridTableCellPrimitive *cell, GridCellButtonInfo *info);

    GridTableCellPrimitive *cellGP() const { return m_cell; }
    GridCellButtonInfo *info() const { return m_info; }
    /// Answers whether the width still has to move.
    bool setActivate(bool activate, bool immediately);
    bool isActivate() const { return m_activated; }
    int buttonWidth() const { return m_currentWidth; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QIcon getIcon() const;

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridTableCellPrimitive *m_cell;
    GridCellButtonInfo *m_info;
    bool m_activated = false;
    int m_currentWidth = 0;
    bool m_enabled = true;
};

} // namespace Korvan
