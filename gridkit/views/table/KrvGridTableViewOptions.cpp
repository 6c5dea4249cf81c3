#include "KrvGridTableViewOptions.h"

namespace Korvan {

GridTableViewOptions::GridTableViewOptions(GridViewBase *view)
    : GridViewOptions(view), m_fixedSeparatorPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{}

bool GridTableViewOptions::columnAutoWidth() const
{
    return m_columnAutoWidth;
}

void GridTableViewOptions::setColumnAutoWidth(bool autoWidth)
{
    m_columnAutoWidth = autoWidth;
}

void GridTableViewOptions::setColumnsHeader(bool show)
{
    m_columnsHeader = show;
}

void GridTableViewOptions::setColumnsQuickMenuVisible(bool visible)
{
    m_columnsQuickMenuVisible = visible;
}

void GridTableViewOptions::setColumnsQuickCustomization(bool customization)
{
    m_columnsQuickCustomization = customization;
}

void GridTableViewOptions::setRowsQuickSelection(bool selection)
{
    m_rowsQuickSelection = selection;
}

void GridTableViewOptions::setRowFrozenButtonVisible(bool visible)
{
    m_rowFrozenButtonVisible = visible;
}

void GridTableViewOptions::setFrozenPlaceQuickSelection(bool selection)
{
    m_frozenPlaceQuickSelection = selection;
}

void GridTableViewOptions::setColumnsQuickCustomizationMaxDropDownCount(int count)
{
    m_columnsQuickCustomizationMaxDropDownCount = count;
}

QPen GridTableViewOptions::fixedSeparatorPen() const
{
    return m_fixedSeparatorPen;
}

void GridTableViewOptions::setFixedSeparatorPen(const QPen &pen)
{
    m_fixedSeparatorPen = pen;
}

QColor GridTableViewOptions::fixedSeparatorColor() const
{
    return m_fixedSeparatorPen.color();
}

void GridTableViewOptions::setFixedSeparatorColor(const QColor &color)
{
    m_fixedSeparatorPen.setColor(color);
}

int GridTableViewOptions::fixedSeparatorWidth() const
{
    return m_fixedSeparatorPen.width();
}

void GridTableViewOptions::setFixedSeparatorWidth(int width)
{
    m_fixedSeparatorPen.setWidth(width);
}

void GridTableViewOptions::setColumnHorSizingEnabled(bool enabled)
{
    m_columnHorSizingEnabled = enabled;
}

void GridTableViewOptions::setShowResizeContent(bool show)
{
    m_showResizeContent = show;
}

void GridTableViewOptions::setRowSizingEnabled(bool enabled)
{
    m_rowSizingEnabled = enabled;
}

} // namespace Korvan
