#include "KrvGridColumnHeaderItem.h"

#include "KrvGridColumnHeaderLayout.h"

namespace Korvan {

GridColumnHeaderItem::GridColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column)
    : m_layout(layout), m_column(column), m_maxWidth(10000), m_minWidth(20)
{}

GridColumnHeaderItem::~GridColumnHeaderItem() = default;

bool GridColumnHeaderItem::isGroupItem() const
{
    return false;
}

void GridColumnHeaderItem::setParent(GridGroupColumnHeaderItem *band)
{
    m_parent = band;
}

QList<GridColumnHeaderItem *> &GridColumnHeaderItem::parentChildList() const
{
    return m_parent ? m_parent->items() : m_layout->items();
}

void GridColumnHeaderItem::setRect(const QRect &rect)
{
    m_rect = rect;
    m_cellRect = m_summaryCellRect = m_groupSummaryCellRect = QRect();
}

int GridColumnHeaderItem::rowSpan() const
{
    return m_rowSpan;
}

void GridColumnHeaderItem::setRowSpan(int span)
{
    m_rowSpan = span <= 0 ? 1 : span;
}

int GridColumnHeaderItem::visualIndex() const
{
    return krv_get_index(parentChildList(), this);
}

void GridColumnHeaderItem::setVisualIndex(int) {}

bool GridColumnHeaderItem::isVisible()
{
    return m_visible;
}

bool GridColumnHeaderItem::isColumnFirstAtView()
{
    return m_columnFirstAtView;
}

void GridColumnHeaderItem::recalcValues() {}

int GridColumnHeaderItem::width()
{
    return qRound(m_widthF);
}

int GridColumnHeaderItem::minWidth()
{
    return m_minWidth;
}

int GridColumnHeaderItem::maxWidth()
{
    return m_maxWidth;
}

bool GridColumnHeaderItem::setWidth(int)
{
    return false;
}

QSize GridColumnHeaderItem::sizeHint()
{
    return {width(), 0};
}

bool GridColumnHeaderItem::isBottom()
{
    return false;
}

bool GridColumnHeaderItem::isDescendant(const GridGroupColumnHeaderItem *) const
{
    return false;
}

GridColumnHeaderItem *GridColumnHeaderItem::firstSibling(bool) const
{
    return nullptr;
}

GridColumnHeaderItem *GridColumnHeaderItem::lastSibling(bool) const
{
    return nullptr;
}

QRect GridColumnHeaderItem::cellRect()
{
    return m_cellRect;
}

QRect GridColumnHeaderItem::summaryCellRect()
{
    return m_summaryCellRect;
}

QRect GridColumnHeaderItem::groupSummaryCellRect()
{
    return m_groupSummaryCellRect;
}

GridColumnHeaderItem *GridColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    auto *item = new GridColumnHeaderItem(layout, m_column);
    item->copyFields(*this);
    return item;
}

bool GridColumnHeaderItem::ignore()
{
    return false;
}

void GridColumnHeaderItem::calcMinMaxWidth() {}

void GridColumnHeaderItem::calcColumnMinMaxWidth() {}

void GridColumnHeaderItem::copyFields(const GridColumnHeaderItem &) {}

GridGroupColumnHeaderItem::GridGroupColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column)
    : GridColumnHeaderItem(layout, column)
{}

bool GridGroupColumnHeaderItem::isGroupItem() const
{
    return true;
}

void GridGroupColumnHeaderItem::setParent(GridGroupColumnHeaderItem *band)
{
    GridColumnHeaderItem::setParent(band);
}

void GridGroupColumnHeaderItem::setRect(const QRect &rect)
{
    GridColumnHeaderItem::setRect(rect);
}

int GridGroupColumnHeaderItem::rowSpan() const
{
    return 1;
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    return new GridGroupColumnHeaderItem(layout, column());
}

QSize GridGroupColumnHeaderItem::sizeHint()
{
    return GridColumnHeaderItem::sizeHint();
}

bool GridGroupColumnHeaderItem::isBottom()
{
    return false;
}

int GridGroupColumnHeaderItem::level() const
{
    return 1;
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::getItem(const GridColumnBase *) const
{
    return nullptr;
}

bool GridGroupColumnHeaderItem::removeItem(const GridColumnBase *)
{
    return false;
}

void GridGroupColumnHeaderItem::setChildrenParent(GridGroupColumnHeaderItem *) {}

int GridGroupColumnHeaderItem::adjustHorizontaly(int)
{
    return 0;
}

void GridGroupColumnHeaderItem::realignChildren() {}

GridGroupColumnHeaderItem *GridGroupColumnHeaderItem::findBottomItem(const QList<GridColumnHeaderItem *> &)
{
    return nullptr;
}

void GridGroupColumnHeaderItem::calcMinMaxWidth() {}

} // namespace Korvan
