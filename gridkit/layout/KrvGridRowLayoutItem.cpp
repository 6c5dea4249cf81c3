#include "KrvGridRowLayoutItem.h"

#include "KrvGridRowsLayoutEngine.h"

namespace Korvan {

GridRowLayoutItem::GridRowLayoutItem(GridRowsLayoutEngine *engine) : m_engine(engine), m_view(engine->view()) {}

GridRowLayoutItem::~GridRowLayoutItem() = default;

bool GridRowLayoutItem::isFirstItem() const
{
    return true;
}

void GridRowLayoutItem::create() {}

void GridRowLayoutItem::updateSummaryLayoutParent() {}

void GridRowLayoutItem::updateDataRowLayout(bool) {}

void GridRowLayoutItem::updateGroupRowLayout(bool) {}

void GridRowLayoutItem::updateGroupSummaryLayout(bool) {}

void GridRowLayoutItem::setLocked(bool locked)
{
    m_locked = locked;
}

void GridRowLayoutItem::initialize(int rowIndex, Type type)
{
    m_rowIndex = rowIndex;
    m_type = type;
}

void GridRowLayoutItem::setRect(const QRect &rect, bool)
{
    m_rect = rect;
}

void GridRowLayoutItem::setRectLayout() {}

void GridRowLayoutItem::setRowMask(const QRect &) {}

void GridRowLayoutItem::setOpacity(double opacity)
{
    m_opacity = opacity;
}

void GridRowLayoutItem::updateModelData() {}

void GridRowLayoutItem::update() {}

QRect GridRowLayoutItem::mapToSite() const
{
    return m_rect;
}

bool GridRowLayoutItem::isRowFocused() const
{
    return false;
}

bool GridRowLayoutItem::isRowSelected() const
{
    return false;
}

bool GridRowLayoutItem::isCellSelected(int) const
{
    return false;
}

void GridRowLayoutItem::expandGroupToggle() {}

GridTableCellPrimitive *GridRowLayoutItem::getCellGraphic(int) const
{
    return nullptr;
}

void GridRowLayoutItem::updateCellButtons(const GridColumn *) {}

void GridRowLayoutItem::editorChanging(const GridColumn *, bool) {}

void GridRowLayoutItem::checkMasked(GraphicPrimitive *) {}

void GridRowLayoutItem::updateGroupIndentRect() {}

void GridRowLayoutItem::registrColumns() {}

void GridRowLayoutItem::createQuickRowButtonGraphic() {}

} // namespace Korvan
