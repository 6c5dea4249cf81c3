/*
 * Builds and arranges the header area of a banded view, keeping one header primitive for each band
 * beside the column primitives that the base class manages. Calls about a column are sorted by
 * type: bands are handled here through the band map, and everything else goes to the base class.
 * The corner holds two buttons whose sizes come from updateQuickButtonLayout() and whose places
 * come from updateColumnsLayout(), which also returns the size of the whole header.
 */
#include "KrvGridBandedTableHeaderGraphic.h"

#include "KrvGridBandedTableView.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnQuickButtonPrimitive.h"
#include "KrvGridColumnsQuickCustomization.h"
#include "KrvGridHitInfo.h"
#include "KrvGridTableBand.h"
#include "KrvGridTableViewPrimitive.h"

namespace Korvan {

GridTableBandPrimitive::GridTableBandPrimitive(GraphicPrimitive *parent, GridTableBand *band)
    : GridTableColumnPrimitive(parent, band)
{}

GridBandedTableView *GridTableBandPrimitive::view() const
{
    return static_cast<GridBandedTableView *>(GridTableColumnPrimitive::view());
}

GridBandedTableHeaderGraphic::GridBandedTableHeaderGraphic(GridViewBase *view, GraphicPrimitive *parent)
    : GridTableHeaderGraphic(view, parent), m_view(static_cast<GridBandedTableView *>(view))
{
    // Index 1 relies on the view's provider list being ordered as columns, then bands. The view
    // must have filled that list before this constructor runs.
    m_quickBandButton = new GridColumnQuickButtonPrimitive(this, m_view->fieldChooserProviders().value(1), true);
    m_quickBandButton->setDropDownCount(m_view->options()->bandsQuickCustomizationMaxDropDownCount());
    setFixedGPX(m_quickBandButton, true);
    setFixedGPY(m_quickBandButton, true);
}

GridBandedTableHeaderGraphic::~GridBandedTableHeaderGraphic() = default;

void GridBandedTableHeaderGraphic::columnCreated(GridColumnBase *column)
{
    auto *band = qobject_cast<GridTableBand *>(column);
    if (!band) {
        GridTableHeaderGraphic::columnCreated(column);
        return;
    }
    m_quickBandButton->popup()->columnCreated(band);
    // A band announced a second time gets a fresh primitive. The old one is deleted only after the
    // map holds its successor, so the map never keeps a pointer to a deleted primitive.
    GridTableBandPrimitive *replaced = m_bandPrimitives.value(band);
    m_bandPrimitives.insert(band, createBandGP(band));
    delete replaced;
}

void GridBandedTableHeaderGraphic::columnDestroying(GridColumnBase *column)
{
    auto *band = qobject_cast<GridTableBand *>(column);
    // A band without an entry in the map is passed to the base class like a plain column, so a
    // second call for the same band deletes nothing here.
    if (!band || !m_bandPrimitives.contains(band)) {
        GridTableHeaderGraphic::columnDestroying(column);
        return;
    }
    m_quickBandButton->popup()->columnDestroying(band);
    // take() removes the entry before the primitive is deleted, so later lookups for this band
    // give null.
    delete m_bandPrimitives.take(band);
}

GridTableColumnPrimitive *GridBandedTableHeaderGraphic::getPrimitiveByColumn(const GridColumnBase *column) const
{
    if (const auto *band = qobject_cast<const GridTableBand *>(column))
        return m_bandPrimitives.value(band);
    return GridTableHeaderGraphic::getPrimitiveByColumn(column);
}

GridTableBandPrimitive *GridBandedTableHeaderGraphic::createBandGP(GridTableBand *band)
{
    auto *primitive = new GridTableBandPrimitive(this, band);
    primitive->setId(GridHitInfo::BandHeader);
    primitive->createEditorGraphic();
    return primitive;
}

// Stacks the band area and the column area and fits the corner buttons to them. In the vertical
// layout, bands of 300 x 40, columns of 500 x 60, an indent of 20 and a button width of 16 give
// the band button 16 x 40 at the top, the column button 16 x 60 from y = 40, and a total of 536 x
// 100. The other layout does the same with width and height exchanged.
QSize GridBandedTableHeaderGraphic::updateColumnsLayout()
{
    updateColumnsLayout2();
    const GridColumnHeaderLayout *header = m_view->layout()->headerLayout();
    const int indent = m_view->layout()->getRowGroupIndent(GridRow());
    // A default QSize is -1 x -1, so both sizes are raised to at least zero before they enter the
    // sums below.
    const QSize bands = header->groupsViewSize().expandedTo(QSize(0, 0));
    const QSize columns = header->columnsViewSize().expandedTo(QSize(0, 0));
    GridColumnQuickButtonPrimitive *columnButton = quickButton();
    if (isVerticalLayout()) {
        int b = bands.height();
        // An area that is switched on but has no extent yet still gets the height of its button,
        // so the button keeps a place in the corner.
        if (b == 0 && header->isGroupsVisible())
            b = m_quickBandButton->height();
        int c = columns.height();
        if (c == 0 && header->isColumnsVisible())
            c = columnButton->height();
        const int width = m_quickBandButton->width();
        m_quickBandButton->setRect(QRect(0, 0, width, b));
        columnButton->setRect(QRect(0, b, width, c));
        return {qMax(bands.width(), columns.width()) + indent + width, b + c};
    }
    int b = bands.width();
    if (b == 0 && header->isGroupsVisible())
        b = m_quickBandButton->width();
    int c = columns.width();
    if (c == 0 && header->isColumnsVisible())
        c = columnButton->width();
    const int height = m_quickBandButton->height();
    m_quickBandButton->setRect(QRect(0, 0, b, height));
    columnButton->setRect(QRect(b, 0, c, height));
    return {b + c, qMax(bands.height(), columns.height()) + indent + height};
}

void GridBandedTableHeaderGraphic::updateQuickButtonLayout()
{
    GridColumnQuickButtonPrimitive *columnButton = quickButton();
    QSize bandSize = m_quickBandButton->sizeHint();
    QSize columnSize = columnButton->sizeHint();
    if (isVerticalLayout()) {
        // The buttons share one edge of the corner, so both take the larger size across it: hints
        // 14 and 18 wide become 18 and 18. Their extent along the stack stays their own.
        const int width = qMax(bandSize.width(), columnSize.width());
        bandSize.setWidth(width);
        columnSize.setWidth(width);
    } else {
        const int height = qMax(bandSize.height(), columnSize.height());
        bandSize.setHeight(height);
        columnSize.setHeight(height);
    }
    // Only the size changes here; the top left corners stay as updateColumnsLayout() placed them.
    m_quickBandButton->setRect(QRect(m_quickBandButton->rect().topLeft(), bandSize));
    columnButton->setRect(QRect(columnButton->rect().topLeft(), columnSize));
    // The test uses the adjusted widths. In the vertical layout both widths are equal by now, so
    // the buttons show or hide together; in the other layout each one follows its own hint.
    m_quickBandButton->setVisibility(bandSize.width() != 0);
    columnButton->setVisibility(columnSize.width() != 0);
}

} // namespace Korvan
