/*
 * Holds the banded view's option setters that do more than store a value. Those that change the
 * header's geometry ask the view for a new layout, while the drop-down count goes straight to the
 * live band button. The band pen falls back to the column pen each time it is read, and
 * fontChanged merges the band font with a bold copy of the column font.
 */
#include "KrvGridBandedTableViewOptions.h"

#include "KrvGridBandedTableHeaderGraphic.h"
#include "KrvGridBandedTableView.h"
#include "KrvGridColumnQuickButtonPrimitive.h"

namespace Korvan {

namespace {

constexpr int BandFontWeight = QFont::Bold;

} // namespace

GridBandedTableViewOptions::GridBandedTableViewOptions(GridViewBase *view) : GridTableViewOptions(view) {}

GridBandedTableView *GridBandedTableViewOptions::bandedView() const
{
    return static_cast<GridBandedTableView *>(view());
}

void GridBandedTableViewOptions::setBandsHeader(bool show)
{
    m_bandsHeader = show;
    view()->requestUpdateLayout();
}

void GridBandedTableViewOptions::setBandsQuickCustomization(bool customization)
{
    m_bandsQuickCustomization = customization;
    view()->requestUpdateLayout();
}

void GridBandedTableViewOptions::setBandsQuickCustomizationMaxDropDownCount(int count)
{
    m_bandsQuickCustomizationMaxDropDownCount = count;
    // The view, its header or the button may be null here; then only the stored count changes.
    GridBandedTableHeaderGraphic *header = bandedView() ? bandedView()->columnHeader() : nullptr;
    if (header && header->quickBandButton())
        header->quickBandButton()->setDropDownCount(count);
}

QPen GridBandedTableViewOptions::bandPen() const
{
    // A default-constructed pen stands for "not set", so setting a pen equal to QPen() also brings
    // the column pen back.
    return m_bandPen == QPen() ? columnPen() : m_bandPen;
}

void GridBandedTableViewOptions::setBandFont(const QFont &font)
{
    m_bandFont = font;
    view()->requestUpdateLayout();
}

void GridBandedTableViewOptions::setBandHeight(int height)
{
    m_bandHeight = height;
    view()->requestUpdateLayout();
}

void GridBandedTableViewOptions::setIgnoreRowSpanForCells(bool ignore)
{
    m_ignoreRowSpanForCells = ignore;
    view()->requestUpdateLayout();
}

void GridBandedTableViewOptions::fontChanged()
{
    GridTableViewOptions::fontChanged();
    QFont bold = columnFont();
    bold.setWeight(BandFontWeight);
    // What was set on the band font itself stays; the rest follows the column font. The weight is marked as set,
    // or a painter would take its own device's weight in its place.
    QFont resolved = m_bandFont.resolve(bold);
    resolved.resolve(m_bandFont.resolve() | bold.resolve());
    m_bandFont = resolved;
}

} // namespace Korvan
