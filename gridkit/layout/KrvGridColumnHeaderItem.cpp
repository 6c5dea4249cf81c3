/*
 * Keeps the sizes and places of column headers and of the bands above them, a tree whose top list
 * belongs to the layout. Widths and limits are stored without zoom and scaled when read.
 * Visibility and limits are worked out on demand by recalcValues while the dirty flag is set, cell
 * rectangles on the first request after setRect. Placing a band places its children too, so
 * setRect on a top band lays out its subtree and raises the layout's row counts and view sizes. A
 * column moved into a list with bands sinks to a bottom band; a band moved among plain columns
 * takes them in.
 */
#include "KrvGridColumnHeaderItem.h"

#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

namespace Korvan {

namespace {

int zoomed(double value, double zoom)
{
    return qRound(value * zoom);
}

} // namespace

GridColumnHeaderItem::GridColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column)
    : m_layout(layout), m_column(column), m_maxWidth(KrvGridMaxTableColumnWidth), m_minWidth(KrvGridMinTableColumnWidth)
{}

GridColumnHeaderItem::~GridColumnHeaderItem() = default;

bool GridColumnHeaderItem::isGroupItem() const
{
    return false;
}

QList<GridColumnHeaderItem *> &GridColumnHeaderItem::parentChildList() const
{
    return m_parent ? m_parent->items() : m_layout->items();
}

void GridColumnHeaderItem::setParent(GridGroupColumnHeaderItem *band)
{
    parentChildList().removeOne(this);
    m_parent = band;
    QList<GridColumnHeaderItem *> *list = &parentChildList();
    // A list with bands takes no column of its own: the column goes down through the first bands
    // to a bottom one. With band A holding band B, a column sent to the top level ends up in B.
    if (GridGroupColumnHeaderItem *bottom = GridGroupColumnHeaderItem::findBottomItem(*list)) {
        m_parent = bottom;
        list = &bottom->items();
    }
    list->append(this);
}

void GridColumnHeaderItem::setRect(const QRect &rect)
{
    m_rect = rect;
    // The cached cell rectangles derive from m_rect, so a new one empties them and the next
    // request works them out again.
    m_cellRect = QRect();
    m_summaryCellRect = QRect();
    m_groupSummaryCellRect = QRect();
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

void GridColumnHeaderItem::setVisualIndex(int index)
{
    QList<GridColumnHeaderItem *> &list = parentChildList();
    const int from = krv_get_index(list, this);
    if (from < 0)
        return;
    list.move(from, qBound(0, index, list.size() - 1));
}

bool GridColumnHeaderItem::isVisible()
{
    recalcValues();
    return m_visible;
}

bool GridColumnHeaderItem::isColumnFirstAtView()
{
    recalcValues();
    return m_columnFirstAtView;
}

void GridColumnHeaderItem::recalcValues()
{
    if (!m_valuesDirty)
        return;
    // The flag falls first because the work can come back to this item: a band's limits visit its
    // children, and those ask the band whether it is first at the view. That answer has to be set
    // before calcMinMaxWidth for the same reason.
    m_valuesDirty = false;
    m_visible = m_layout->view()->isColumnVisible(m_column);
    m_columnFirstAtView = m_layout->isShowingFirst(m_column);
    if (m_parent)
        m_columnFirstAtView = m_columnFirstAtView && m_parent->isColumnFirstAtView();
    if (m_layout->vertical()) {
        // In vertical mode aligned items share one width, so the limits come from the item that
        // leads the alignment.
        GridColumnHeaderItem *owner = m_layout->alignementItem(this);
        if (owner != this) {
            owner->recalcValues();
            m_minWidth = owner->m_minWidth;
            m_maxWidth = owner->m_maxWidth;
            return;
        }
    }
    calcMinMaxWidth();
}

int GridColumnHeaderItem::width()
{
    if (m_layout->vertical()) {
        GridColumnHeaderItem *owner = m_layout->alignementItem(this);
        // The leading item's width overwrites this item's own on each read, so in vertical mode a
        // width has to be set on the leading item to last.
        if (owner != this)
            m_widthF = owner->m_widthF;
    }
    return zoomed(m_widthF, m_layout->zoomFactor());
}

int GridColumnHeaderItem::minWidth()
{
    recalcValues();
    return zoomed(m_minWidth, m_layout->zoomFactor());
}

int GridColumnHeaderItem::maxWidth()
{
    recalcValues();
    return zoomed(m_maxWidth, m_layout->zoomFactor());
}

bool GridColumnHeaderItem::setWidth(int width)
{
    // The maximum is applied last and wins where the limits cross. With a maximum of 75 at zoom
    // 1.5, a request for 200 becomes 113, is stored as 75 and not 75.33, and reads back as 113.
    width = qMax(width, minWidth());
    width = qMin(width, maxWidth());
    if (width == this->width())
        return false;
    // The zoomed maximum is rounded, so the widest a zoomed column goes can come back a little past the maximum; it
    // is kept at the maximum, which shows as the same width and reads back from a saved layout.
    m_widthF = qMin(width / m_layout->zoomFactor(), double(m_maxWidth));
    return true;
}

bool GridColumnHeaderItem::setWidthF(double width)
{
    // The width is unscaled here and is refused, not clamped, outside the range. The negated test
    // also refuses NaN.
    if (!(width >= 0 && width <= double(m_column->extraWidth()) + m_column->maxWidth()))
        return false;
    m_widthF = width;
    return true;
}

QSize GridColumnHeaderItem::sizeHint()
{
    return {width(), m_layout->rowItemHeight() * rowSpan()};
}

bool GridColumnHeaderItem::isBottom()
{
    return m_itemRowIndex + rowSpan() == m_layout->itemRowCount();
}

bool GridColumnHeaderItem::isDescendant(const GridGroupColumnHeaderItem *band) const
{
    // The walk starts at the item itself, so a band counts as its own descendant; the band version
    // of setParent relies on this when the new parent is a direct child.
    for (const GridColumnHeaderItem *item = this; item; item = item->m_parent)
        if (item == band)
            return true;
    return false;
}

GridColumnHeaderItem *GridColumnHeaderItem::firstSibling(bool visibleOnly) const
{
    for (GridColumnHeaderItem *item : parentChildList())
        if (!visibleOnly || item->isVisible())
            return item;
    return nullptr;
}

GridColumnHeaderItem *GridColumnHeaderItem::lastSibling(bool visibleOnly) const
{
    const QList<GridColumnHeaderItem *> &list = parentChildList();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (!visibleOnly || (*it)->isVisible())
            return *it;
    return nullptr;
}

QRect GridColumnHeaderItem::cellRect()
{
    if (isGroupItem() || !m_cellRect.isNull())
        return m_cellRect;
    const QSize cell = m_layout->defaultCellSize();
    if (!m_layout->vertical()) {
        // Cells stack by item row: a height of 20 with a line of 1 makes steps of 21, so item row
        // 2 with a span of 2 starts at 42 and is 42 high.
        const int h = cell.height() + m_layout->gridLinesHeight();
        const int span = m_layout->ignoreRowSpanForCells() ? 1 : rowSpan();
        m_cellRect = QRect(m_rect.left(), m_itemRowIndex * h, m_rect.width(), span * h);
    } else if (cell.width() == -1) {
        // Cells are as wide as their header here: the bands' width is taken off and one line added
        // for each layout row before. A header at 100 with bands of 40, layout row 2 and lines of
        // 1 starts at 62.
        const int left =
            m_rect.left() - m_layout->groupsViewSize().width() + m_layoutRowIndex * m_layout->gridLinesWidth();
        m_cellRect = QRect(left, m_rect.top(), m_rect.width() + m_layout->gridLinesWidth(), m_rect.height());
    } else {
        const int w = cell.width() + m_layout->gridLinesWidth();
        m_cellRect = QRect(m_layoutRowIndex * w, m_rect.top(), w, m_rect.height());
    }
    return m_cellRect;
}

QRect GridColumnHeaderItem::summaryCellRect()
{
    if (isGroupItem() || !m_summaryCellRect.isNull())
        return m_summaryCellRect;
    m_summaryCellRect = krv_create_summary_rect(this, false);
    return m_summaryCellRect;
}

QRect GridColumnHeaderItem::groupSummaryCellRect()
{
    if (isGroupItem() || !m_groupSummaryCellRect.isNull())
        return m_groupSummaryCellRect;
    if (m_layout->view()->optionsref()->groupSummaryPlace() == GridViewOptions::SummaryRowCellsPlace)
        m_groupSummaryCellRect = cellRect();
    else
        m_groupSummaryCellRect = krv_create_summary_rect(this, true);
    return m_groupSummaryCellRect;
}

GridColumnHeaderItem *GridColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    auto *item = new GridColumnHeaderItem(layout, m_column);
    item->copyFields(*this);
    return item;
}

void GridColumnHeaderItem::copyFields(const GridColumnHeaderItem &other)
{
    // Parent, layout and column are not copied: the copy is in no band until it is given one. A
    // field added to the class needs a line here, or clones lose it.
    m_valuesDirty = other.m_valuesDirty;
    m_columnFirstAtView = other.m_columnFirstAtView;
    m_rect = other.m_rect;
    m_cellRect = other.m_cellRect;
    m_summaryCellRect = other.m_summaryCellRect;
    m_groupSummaryCellRect = other.m_groupSummaryCellRect;
    m_widthF = other.m_widthF;
    m_maxWidth = other.m_maxWidth;
    m_minWidth = other.m_minWidth;
    m_adjustedWidth = other.m_adjustedWidth;
    m_rowSpan = other.m_rowSpan;
    m_row = other.m_row;
    m_visible = other.m_visible;
    m_layoutRowIndex = other.m_layoutRowIndex;
    m_itemRowIndex = other.m_itemRowIndex;
}

bool GridColumnHeaderItem::ignore()
{
    if (!m_column->autoWidth() && !m_layout->isShowingLast(m_column))
        return true;
    const GridColumnHeaderItem *changed = m_layout->m_changedItem;
    if (!changed)
        return false;
    // With a changed item, that item and those before it in its row and band are passed over too:
    // in A, B, C with B changed, only C is left.
    if (changed->column() == m_column)
        return true;
    return changed->m_parent == m_parent && changed->row() == m_row && visualIndex() < changed->visualIndex();
}

void GridColumnHeaderItem::calcMinMaxWidth()
{
    calcColumnMinMaxWidth();
}

void GridColumnHeaderItem::calcColumnMinMaxWidth()
{
    if (!m_layout->vertical()) {
        m_minWidth = m_column->extraWidth() + m_column->minWidth();
        m_maxWidth = m_column->extraWidth() + m_column->maxWidth();
        return;
    }
    m_minWidth = KrvGridMinTableColumnWidth;
    m_maxWidth = KrvGridMaxTableColumnWidth;
    // Columns of one row lie above each other in vertical mode and share a width, so the tightest
    // limits count: minimums 20 and 50 with maximums 200 and 120 give 50 to 120.
    for (const GridColumnHeaderItem *item : parentChildList()) {
        if (item->row() != m_row)
            continue;
        const int extra = item->column()->extraWidth();
        m_minWidth = qMax(m_minWidth, extra + item->column()->minWidth());
        m_maxWidth = qMin(m_maxWidth, extra + item->column()->maxWidth());
    }
}

// Bands

GridGroupColumnHeaderItem::GridGroupColumnHeaderItem(GridColumnHeaderLayout *layout, GridColumnBase *column)
    : GridColumnHeaderItem(layout, column)
{}

bool GridGroupColumnHeaderItem::isGroupItem() const
{
    return true;
}

void GridGroupColumnHeaderItem::setParent(GridGroupColumnHeaderItem *band)
{
    if (band == this)
        return;
    const int index = visualIndex();
    QList<GridColumnHeaderItem *> &oldList = parentChildList();
    oldList.removeOne(this);
    // Moving a band below itself would make a loop. With A holding B and B holding C, sending A to
    // C first lifts B to A's old place; parent() still gives the old parent here.
    if (band && band->isDescendant(this)) {
        // The band that leads down to the new parent takes this band's old place.
        for (int i = 0; i < m_items.size(); ++i) {
            GridColumnHeaderItem *child = m_items.at(i);
            if (!child->isGroupItem() || !band->isDescendant(static_cast<GridGroupColumnHeaderItem *>(child)))
                continue;
            m_items.removeAt(i);
            child->m_parent = parent();
            oldList.insert(qBound(0, index, oldList.size()), child);
            break;
        }
    }
    m_parent = band;
    QList<GridColumnHeaderItem *> &newList = parentChildList();
    // Plain columns in the new list move into this band in their order, which leaves the band as
    // the list's only item.
    if (!krv_get_group_item(newList)) {
        for (GridColumnHeaderItem *item : qAsConst(newList)) {
            item->m_parent = this;
            m_items.append(item);
        }
        newList.clear();
    }
    newList.append(this);
}

void GridGroupColumnHeaderItem::setRect(const QRect &rect)
{
    GridColumnHeaderItem::setRect(rect);
    realignChildren();
}

int GridGroupColumnHeaderItem::rowSpan() const
{
    auto *self = const_cast<GridGroupColumnHeaderItem *>(this);
    // A bottom band fills the levels left under it: with three levels it spans 3 at level 1 and 1
    // at level 3.
    return self->isBottom() ? layout()->groupLevelCount() - level() + 1 : 1;
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::clone(GridColumnHeaderLayout *layout) const
{
    auto *item = new GridGroupColumnHeaderItem(layout, column());
    item->copyFields(*this);
    item->m_childRowCount = m_childRowCount;
    return item;
}

QSize GridGroupColumnHeaderItem::sizeHint()
{
    GridColumnHeaderLayout *owner = layout();
    if (!owner->vertical())
        return {width(), owner->rowGroupItemHeight() * rowSpan()};
    int w = width();
    const int span = rowSpan();
    // In vertical mode levels run from left to right, so a bottom band that spans several adds the
    // widths of the deeper levels.
    for (int k = 1; k < span; ++k)
        if (GridColumnHeaderItem *item = owner->alignementItem(true, level() + k, false))
            w += item->width();
    return {w, owner->rowGroupItemHeight()};
}

bool GridGroupColumnHeaderItem::isBottom()
{
    // The first child stands for the whole list, and an empty band counts as bottom.
    return m_items.isEmpty() || !m_items.first()->isGroupItem();
}

int GridGroupColumnHeaderItem::level() const
{
    int level = 1;
    for (const GridGroupColumnHeaderItem *band = parent(); band; band = band->parent())
        ++level;
    return level;
}

GridColumnHeaderItem *GridGroupColumnHeaderItem::getItem(const GridColumnBase *column) const
{
    for (GridColumnHeaderItem *item : m_items)
        if (item->column() == column)
            return item;
    return nullptr;
}

bool GridGroupColumnHeaderItem::removeItem(const GridColumnBase *column)
{
    return krv_remove_item(m_items, column);
}

void GridGroupColumnHeaderItem::setChildrenParent(GridGroupColumnHeaderItem *band)
{
    if (band == this)
        return;
    while (!m_items.isEmpty()) {
        GridColumnHeaderItem *child = m_items.first();
        child->setParent(band);
        // A child that could not leave would hold the loop.
        if (!m_items.isEmpty() && m_items.first() == child)
            m_items.removeFirst();
    }
}

int GridGroupColumnHeaderItem::adjustHorizontaly(int width)
{
    GridColumnHeaderLayout *owner = layout();
    // The lines are counted afresh when children came or left since the last count.
    recalcValues();
    int result = 0;
    for (int row = 0; row < m_childRowCount; ++row) {
        const int excess =
            owner->adjustHorizontaly(m_items, width, owner->calculateRowWidth(m_items, row), row, owner->vertical());
        // Lines that fit do not erase an earlier excess; of several the last one is returned, so
        // 0, 5, 0 gives 5.
        if (excess != 0)
            result = excess;
    }
    return result;
}

void GridGroupColumnHeaderItem::realignChildren()
{
    GridColumnHeaderLayout *owner = layout();
    const bool vertical = owner->vertical();
    // The children's widths are fitted first, because the size hints used below read them.
    adjustHorizontaly(width());

    const bool bottom = isBottom();
    int x, y;
    if (!vertical) {
        x = rect().left();
        // QRect::bottom() is the last pixel row inside, so the children start one further: top 0
        // and height 25 give 25.
        y = rect().bottom() + 1;
        if (bottom)
            owner->m_groupsViewSize.setHeight(qMax(owner->m_groupsViewSize.height(), y));
    } else {
        x = rect().right() + 1;
        y = rect().top();
        if (bottom)
            owner->m_groupsViewSize.setWidth(qMax(owner->m_groupsViewSize.width(), x));
    }
    int layoutRow = 0;
    // Bands lie below each other in vertical mode, so item rows go on from those already counted;
    // side by side, each band starts at 0.
    int itemRow = vertical ? owner->m_itemRowCount : 0;

    int visited = 0;
    for (int r = 0; visited < m_items.size(); ++r) {
        bool any = false;
        int span = vertical ? 0 : 1;
        int rowWidth = 0;
        int rowHeight = 0;
        // The span of a row in the normal mode is known before its items are placed.
        if (!vertical && !owner->ignoreRowSpanForCells()) {
            for (GridColumnHeaderItem *child : qAsConst(m_items))
                if (child->row() == r && child->isVisible())
                    span = qMax(span, child->rowSpan());
        }
        for (GridColumnHeaderItem *child : qAsConst(m_items)) {
            if (child->row() != r)
                continue;
            any = true;
            ++visited;
            child->m_layoutRowIndex = -1;
            child->m_itemRowIndex = -1;
            if (!child->isVisible())
                continue;
            if (!child->isGroupItem()) {
                child->m_layoutRowIndex = layoutRow;
                child->m_itemRowIndex = itemRow;
                if (owner->m_rebuildColumnsOrdered && bottom)
                    owner->m_columnsOrdered.append(child->column());
            }
            if (vertical)
                span += child->rowSpan();
            const QSize hint = child->sizeHint();
            child->setRect(QRect(QPoint(x, y), hint));
            if (!vertical) {
                x += child->rect().width();
                rowHeight = qMax(rowHeight, child->rect().height());
            } else {
                y += child->rect().height();
                // The band grows as its children pile past its lower edge. The base setRect is
                // called because this class's own would start realignChildren again.
                if (rect().bottom() < y - 1)
                    GridColumnHeaderItem::setRect(QRect(rect().topLeft(), QPoint(rect().right(), y - 1)));
                rowWidth = qMax(rowWidth, child->rect().width());
            }
        }
        if (!any) {
            // Rows without children are not counted; the lazy limits renumber them away.
            bool later = false;
            for (GridColumnHeaderItem *child : qAsConst(m_items))
                later = later || child->row() > r;
            if (!later)
                break;
            continue;
        }
        if (vertical) {
            // A row with nothing visible still takes the width of its alignment item, so that the
            // rows after it line up with those of other bands.
            if (rowWidth == 0 && bottom)
                if (GridColumnHeaderItem *item = owner->alignementItem(false, r, true))
                    rowWidth = item->sizeHint().width();
            owner->m_viewSize.setWidth(qMax(owner->m_viewSize.width(), x + rowWidth));
        } else {
            owner->m_viewSize.setHeight(qMax(owner->m_viewSize.height(), y + rowHeight));
        }
        // A row without size takes no layout row number, so the next one that shows follows on
        // without a gap.
        if (rowWidth != 0 || rowHeight != 0)
            ++layoutRow;
        if (!vertical) {
            itemRow += span;
            owner->m_itemRowCount = qMax(owner->m_itemRowCount, itemRow);
            x = rect().left();
            y += rowHeight;
        } else {
            // In vertical mode a band's rows stand side by side and share the starting item row,
            // so itemRow is not advanced.
            owner->m_itemRowCount = qMax(owner->m_itemRowCount, itemRow + span);
            y = rect().top();
            x += rowWidth;
        }
    }
    owner->m_layoutRowCount = qMax(owner->m_layoutRowCount, layoutRow);
}

GridGroupColumnHeaderItem *GridGroupColumnHeaderItem::findBottomItem(const QList<GridColumnHeaderItem *> &list)
{
    GridGroupColumnHeaderItem *band = krv_get_group_item(list);
    while (band && !band->isBottom())
        band = static_cast<GridGroupColumnHeaderItem *>(band->m_items.first());
    return band;
}

void GridGroupColumnHeaderItem::calcMinMaxWidth()
{
    calcColumnMinMaxWidth();
    m_childRowCount = 0;
    const bool vertical = layout()->vertical();
    int counted = 0;
    bool lastRowEmpty = false;
    for (int r = 0; counted < m_items.size();) {
        // An empty row is closed by moving the later ones up and looking at the same number again:
        // rows 0, 2 and 5 become 0, 1 and 2.
        if (lastRowEmpty) {
            bool later = false;
            for (GridColumnHeaderItem *child : qAsConst(m_items))
                if (child->row() > r) {
                    child->setRow(child->row() - 1);
                    later = true;
                }
            // Children on negative rows are never reached.
            if (!later)
                break;
        }
        bool found = false;
        int minSum = 0;
        int maxSum = 0;
        for (GridColumnHeaderItem *child : qAsConst(m_items)) {
            if (child->row() != r)
                continue;
            found = true;
            ++counted;
            if (!child->isVisible())
                continue;
            child->recalcValues();
            // Unscaled limits are summed, so that zoom rounds the total once and not each part.
            minSum += child->m_minWidth;
            maxSum += child->m_maxWidth;
            m_childRowCount = qMax(m_childRowCount, child->row() + 1);
        }
        if (!vertical) {
            // The widest row sets the minimum and the narrowest the maximum: minimums of 30 + 40
            // and 100 give 100, maximums of 400 and 300 give 300. A row with nothing visible sums
            // to 0 and must not lower the maximum.
            m_minWidth = qMax(m_minWidth, minSum);
            if (maxSum > 0)
                m_maxWidth = qMin(m_maxWidth, maxSum);
        }
        lastRowEmpty = !found;
        if (found)
            ++r;
    }
}

} // namespace Korvan
