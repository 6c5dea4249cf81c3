#pragma once

#include "KrvGridColumnPrimitive.h"

namespace Korvan {

class GridRowLayoutItem;
class GridTableQuickRowFrozenButtonPrimitive;
class GridTableQuickSelectButtonPrimitive;

/// The header-like indicator before a row's cells: the focused row's state as an icon, selection of the row on a
/// click, a pin that freezes the row and a button that selects it.
class GridTableQuickRowButtonPrimitive : public GridColumnPrimitiveBase
{
public:
    GridTableQuickRowButtonPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);

    GridRowLayoutItem *rowLayoutItem() const { return m_rowLayoutItem; }
    GridTableQuickRowFrozenButtonPrimitive *pinButton() const { return m_pinButton; }
    GridTableQuickSelectButtonPrimitive *quickSelectButton() const { return m_quickSelectButton; }

    void updateLayout() override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void initStyleOption(QStyleOptionHeader &option) override;
    void doPaintContent(QPainter &painter, QStyleOptionHeader &option) override;

private:
    GridRowLayoutItem *m_rowLayoutItem;
    GridTableQuickRowFrozenButtonPrimitive *m_pinButton;
    GridTableQuickSelectButtonPrimitive *m_quickSelectButton;
};

/// Freezes a data row at the controller's frozen place, or releases a frozen one.
class GridTableQuickRowFrozenButtonPrimitive : public GraphicPrimitive
{
public:
    GridTableQuickRowFrozenButtonPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridRowLayoutItem *m_rowLayoutItem;
};

} // namespace Korvan
