/*
 * Stores the table view's settings and tells the view what each change requires: a new layout, a
 * repaint or nothing at all. Column auto width and the fixed separator can also come from the
 * grid's style sheet, which is asked on every read and wins over the stored member. The setters
 * write the member alone, so a value set in code shows up once the sheet has none for that
 * property.
 */
#include "KrvGridTableViewOptions.h"

#include "KrvGrid.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridColumnsQuickCustomization.h"
#include "KrvGridStyleSheetInfo.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

namespace {

QPen defaultSeparatorPen()
{
    return QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

GridTableViewOptions::GridTableViewOptions(GridViewBase *view)
    : GridViewOptions(view), m_fixedSeparatorPen(defaultSeparatorPen())
{}

GridTableView *GridTableViewOptions::tableView() const
{
    // The cast is unchecked: these options must be constructed with a GridTableView.
    return static_cast<GridTableView *>(view());
}

QVariant GridTableViewOptions::styleSheetValue(GridStyleSheetInfo::PropID property) const
{
    return GridStyleSheetInfo::getProperty(view()->grid(), property);
}

bool GridTableViewOptions::columnAutoWidth() const
{
    const QVariant value = styleSheetValue(GridStyleSheetInfo::ColumnAutoWidth);
    return value.isValid() ? value.toBool() : m_columnAutoWidth;
}

void GridTableViewOptions::setColumnAutoWidth(bool autoWidth)
{
    // The flag and the layout request share one update bracket. While the sheet sets the property,
    // columnAutoWidth() keeps returning the sheet's value whatever is stored here.
    view()->beginUpdate();
    m_columnAutoWidth = autoWidth;
    view()->requestUpdateLayout();
    view()->endUpdate();
}

void GridTableViewOptions::setColumnsHeader(bool visible)
{
    m_columnsHeader = visible;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setColumnsQuickCustomization(bool enabled)
{
    if (m_columnsQuickCustomization == enabled)
        return;
    m_columnsQuickCustomization = enabled;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setColumnsQuickMenuVisible(bool visible)
{
    if (m_columnsQuickMenuVisible == visible)
        return;
    m_columnsQuickMenuVisible = visible;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setRowsQuickSelection(bool enabled)
{
    if (m_rowsQuickSelection == enabled)
        return;
    m_rowsQuickSelection = enabled;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setFrozenPlaceQuickSelection(bool enabled)
{
    m_frozenPlaceQuickSelection = enabled;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setRowFrozenButtonVisible(bool visible)
{
    m_rowFrozenButtonVisible = visible;
    view()->requestUpdateLayout();
}

void GridTableViewOptions::setColumnsQuickCustomizationMaxDropDownCount(int count)
{
    if (m_columnsQuickCustomizationMaxDropDownCount == count)
        return;
    m_columnsQuickCustomizationMaxDropDownCount = count;
    // The header may not exist yet; the count is then just stored. An existing quick button gets
    // the new count directly, without a new layout.
    if (GridTableHeaderGraphic *header = tableView()->layout()->columnHeader())
        header->quickButton()->setDropDownCount(count);
}

QPen GridTableViewOptions::fixedSeparatorPen() const
{
    const QVariant style = styleSheetValue(GridStyleSheetInfo::FixedSeparatorStyle);
    const QVariant color = styleSheetValue(GridStyleSheetInfo::FixedSeparatorColor);
    const QVariant width = styleSheetValue(GridStyleSheetInfo::FixedSeparatorWidth);
    // With nothing in the sheet the stored pen is returned whole, including its cap, join and any
    // brush.
    if (!style.isValid() && !color.isValid() && !width.isValid())
        return m_fixedSeparatorPen;
    // Works on a copy, so the sheet's values never leak into the stored pen. Each property is
    // overlaid by itself: a sheet that sets just a width of 4 turns the default pen into a solid
    // black one, 4 wide.
    QPen pen = m_fixedSeparatorPen;
    if (style.isValid())
        pen.setStyle(QtCssValue_to_QtPenStyle(style.toInt()));
    if (color.isValid())
        pen.setColor(color.value<QColor>());
    if (width.isValid())
        pen.setWidth(width.toInt());
    return pen;
}

void GridTableViewOptions::setFixedSeparatorPen(const QPen &pen)
{
    m_fixedSeparatorPen = pen;
    view()->layout()->update();
}

QColor GridTableViewOptions::fixedSeparatorColor() const
{
    // Goes through the merged pen, so a colour from the sheet is seen here too.
    return fixedSeparatorPen().color();
}

void GridTableViewOptions::setFixedSeparatorColor(const QColor &color)
{
    // Colour and width alter the stored pen in place and keep its other attributes. The separator
    // is painted over the columns and takes no room in them, so a repaint is enough.
    m_fixedSeparatorPen.setColor(color);
    view()->layout()->update();
}

int GridTableViewOptions::fixedSeparatorWidth() const
{
    // Reads the one property it needs instead of building the merged pen; the result is the same,
    // because fixedSeparatorPen() applies the width by the same rule.
    const QVariant width = styleSheetValue(GridStyleSheetInfo::FixedSeparatorWidth);
    return width.isValid() ? width.toInt() : m_fixedSeparatorPen.width();
}

void GridTableViewOptions::setFixedSeparatorWidth(int width)
{
    m_fixedSeparatorPen.setWidth(width);
    view()->layout()->update();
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
    if (m_rowSizingEnabled == enabled)
        return;
    // The flag is stored first, then the cache of custom values is updated, then the layout is
    // requested, so neither later step can meet the old flag.
    m_rowSizingEnabled = enabled;
    tableView()->layout()->updateCustomValuesCache(true);
    view()->requestUpdateLayout();
}

} // namespace Korvan
