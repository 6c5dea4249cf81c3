#pragma once

#include "KrvGraphicPrimitive.h"

#include <QPointer>

namespace Korvan {

class GridColumnsQuickCustomization;
class GridFieldChooserProvider;
class GridRow;
class GridRowLayoutItem;
class GridTableColumnFrozenPlaceButtonGraphic;
class GridTableHeaderGraphic;
class GridTableQuickSelectButtonPrimitive;
class GridTableView;
class GridViewBase;

/// The header-like button in the corner of the row indicators and the column headers. Side by side it carries the
/// chooser of where frozen rows go, a mark that selects all rows, and a drop-down mark that opens a list of the
/// columns to show or hide.
class GridColumnQuickButtonPrimitive : public GraphicPrimitive
{
public:
    /// `bands` makes the banded view's second button, which lists bands.
    GridColumnQuickButtonPrimitive(GridTableHeaderGraphic *header, GridFieldChooserProvider *provider, bool bands);
    ~GridColumnQuickButtonPrimitive() override;

    GridColumnsQuickCustomization *popup() const;
    GridTableColumnFrozenPlaceButtonGraphic *frozenPlaceButton() const { return m_frozenPlaceButton; }
    GridTableQuickSelectButtonPrimitive *quickSelectButton() const { return m_quickSelectButton; }
    bool isBandsButton() const { return m_bands; }
    /// The most entries that the list shows before it scrolls.
    void setDropDownCount(int count);
    /// The size of the row indicator's buttons for a row; an invalid row stands for the corner.
    QSize quickRowButtonSizeHint(const GridRow &row);

    void updateLayout() override;
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridTableView *view() const;
    bool isCustomizationOn() const;
    bool isQuickMenuVisible() const;

    GridTableHeaderGraphic *m_header;
    QPointer<GridColumnsQuickCustomization> m_popup;
    GridTableColumnFrozenPlaceButtonGraphic *m_frozenPlaceButton;
    GridTableQuickSelectButtonPrimitive *m_quickSelectButton;
    bool m_bands;
};

/// Switches the place where rows frozen without a place of their own are pinned, top or bottom.
class GridTableColumnFrozenPlaceButtonGraphic : public GraphicPrimitive
{
public:
    GridTableColumnFrozenPlaceButtonGraphic(GraphicPrimitive *parent, GridViewBase *view);

    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    GridViewBase *m_view;
};

/// A check mark (a radio mark in a single-selection view) that selects its row, or all rows without a row item.
class GridTableQuickSelectButtonPrimitive : public GraphicPrimitive
{
public:
    GridTableQuickSelectButtonPrimitive(GraphicPrimitive *parent, GridViewBase *view, GridRowLayoutItem *item);

    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;

private:
    bool isSelected() const;

    GridViewBase *m_view;
    GridRowLayoutItem *m_item;
};

} // namespace Korvan
