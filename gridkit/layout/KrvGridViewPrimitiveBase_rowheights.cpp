#include "KrvGridViewPrimitiveBase.h"

#include "KrvGridPersistentRow.h"

#include <QFont>

namespace Korvan {

int GridViewPrimitiveBase::calculateGridRowLength(const GridRow &, bool) const
{
    return 0;
}

bool GridViewPrimitiveBase::alternatingRowColors(const GridRow &) const
{
    return false;
}

int GridViewPrimitiveBase::getRowGroupIndent(const GridRow &) const
{
    return 0;
}

int GridViewPrimitiveBase::getGridRowAutoHeight(const GridRow &) const
{
    return 0;
}

void GridViewPrimitiveBase::resetAutoHeightMode()
{
    m_modelHeight = -1;
    m_lineCountInRow = 0;
    m_autoHeightInfo.clear();
    m_rowScrollPositions.clear();
}

int GridViewPrimitiveBase::rowSplitterSize() const
{
    return 0;
}

const QVariant &GridViewPrimitiveBase::getRowCustomValue(const GridRow &, int) const
{
    static const QVariant none;
    return none;
}

void GridViewPrimitiveBase::setRowCustomValue(const GridRow &, int, const QVariant &) {}

int GridViewPrimitiveBase::getGridRowCustomHeight(const GridRow &) const
{
    return -1;
}

void GridViewPrimitiveBase::setGridRowCustomHeight(const GridRow &, int) {}

bool GridViewPrimitiveBase::isPreviewRowExpanded(const GridRow &) const
{
    return false;
}

void GridViewPrimitiveBase::setPreviewRowExpanded(const GridRow &, bool) {}

void GridViewPrimitiveBase::updateCustomValuesCache(bool clear)
{
    if (clear) {
        qDeleteAll(m_rowCustomValues);
        m_rowCustomValues.clear();
    }
}

bool krv_hasRowSizing(GridViewBase *)
{
    return false;
}

int krv_get_cell_height(Grid *, GridViewOptions *)
{
    return 0;
}

int krv_get_cell_width(Grid *, GridViewOptions *)
{
    return -1;
}

QFont krv_get_group_font(GridViewOptions *)
{
    return {};
}

int krv_get_group_height(Grid *, GridViewOptions *)
{
    return 0;
}

int krv_get_summary_cell_height(Grid *, GridViewOptions *, bool)
{
    return 0;
}

void krv_get_cell_border_lines(GridViewBase *, int &width, int &height, bool &has2D)
{
    width = height = 0;
    has2D = false;
}

} // namespace Korvan
