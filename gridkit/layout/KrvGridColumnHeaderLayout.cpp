/*
 * Keeps the header items of a grid view's columns and bands, spreads the available width over them
 * and places them along the header. m_allItems maps a column to its item and owns it, while
 * m_items and the bands' own lists hold the same objects in visual order. Edits of the tree mark
 * cached values dirty; updateMetrics() then empties the ordered column list, and realign() spreads
 * the widths, sets rectangles and refills it with the top-level columns. A width set on one item
 * spreads over its row and may climb to the parent band. In the vertical mode, items of one strip
 * share the width of a single owner. The free functions at the end take any item list, so they
 * serve the top level and bands alike.
 */
#include "KrvGridColumnHeaderLayout.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridBandedTableViewOptions.h"
#include "KrvGridColumn.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridScaling.h"
#include "KrvGridTableQueries_p.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace Korvan {

namespace {

/// The first or last visible entry of a list on the given row.
GridColumnHeaderItem *showingEnd(const QList<GridColumnHeaderItem *> &list, int row, bool last)
{
    // Stays null when the row has no visible entry, so a hidden item can match neither end of its
    // row.
    GridColumnHeaderItem *found = nullptr;
    for (GridColumnHeaderItem *item : list) {
        if (item->row() != row || !item->isVisible())
            continue;
        found = item;
        // Without the break, later matches overwrite the earlier one, which leaves the last
        // visible entry.
        if (!last)
            break;
    }
    return found;
}

/// Whether the grid's area is one it was given: a grid built and loaded before anything placed or showed it has only
/// the default size of a new widget, and columns spread over that would be squeezed to their minimum widths and keep
/// them once the grid has its real width.
bool hasAreaToFill(const GridViewBase *view)
{
    // A view without a grid counts as having an area. Qt sets WA_Resized when a widget gets an
    // explicit size, so a hidden grid that was sized by its owner still has its columns spread.
    const Grid *grid = view->grid();
    return !grid || grid->isVisible() || grid->testAttribute(Qt::WA_Resized);
}

/// The columns of the items in the order realign() places them: the top level as listed, a band's rows one after
/// another, with hidden items and everything under them left out, and the columns of bottom bands only.
void appendShownColumns(const QList<GridColumnHeaderItem *> &items, bool inBand, bool columnsCount,
                        QList<GridColumnBase *> &columns)
{
    // Sorting a copy leaves the visual order stored in the band untouched.
    QList<GridColumnHeaderItem *> placed = items;
    // The sort has to be stable to keep the list order inside a row: A on row 1, B on row 0 and C
    // on row 1 come out as B, A, C.
    if (inBand)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto *a, const auto *b) { return a->row() < b->row(); });
    for (GridColumnHeaderItem *item : qAsConst(placed)) {
        if (!item->isVisible())
            continue;
        if (item->isGroupItem()) {
            auto *band = static_cast<GridGroupColumnHeaderItem *>(item);
            // The band's isBottom() becomes columnsCount one level down, so a column standing
            // directly in a band that is not a bottom band is left out.
            appendShownColumns(band->items(), true, band->isBottom(), columns);
        } else if (columnsCount) {
            columns.append(item->column());
        }
    }
}

} // namespace

GridColumnHeaderLayout::GridColumnHeaderLayout(GridViewBase *view) : m_view(view)
{
    // Calls into the view at once, so the view must not be null here. clone() also runs this
    // constructor and so marks the view's columns changed too.
    changed();
}

GridColumnHeaderLayout::~GridColumnHeaderLayout()
{
    // Deleting through this map alone frees an item once; the visual lists hold the same pointers.
    qDeleteAll(m_allItems);
}

void GridColumnHeaderLayout::markValuesDirty()
{
    m_pendingColumnsOrderedValid = false;
    for (GridColumnHeaderItem *item : qAsConst(m_allItems))
        item->markValuesDirty();
}

void GridColumnHeaderLayout::changed()
{
    markValuesDirty();
    m_view->markColumnsChanged();
}

void GridColumnHeaderLayout::insertItem(GridColumnHeaderItem *item)
{
    // A column has at most one item. An earlier one leaves its visual list and the ordered columns
    // before it is deleted, so neither keeps an entry for it.
    if (GridColumnHeaderItem *previous = m_allItems.value(item->column())) {
        previous->parentChildList().removeOne(previous);
        m_columnsOrdered.removeOne(previous->column());
        delete previous;
    }
    m_allItems.insert(item->column(), item);
    // A new item starts at the top level; setParent() moves it into a band afterwards.
    m_items.append(item);
}

void GridColumnHeaderLayout::addItem(GridColumnBase *column)
{
    insertItem(new GridColumnHeaderItem(this, column));
    changed();
}

// Marks values dirty without telling the view, unlike addItem(). The view hears of a change with a
// later step that calls changed(), such as setParent().
void GridColumnHeaderLayout::addGroupItem(GridColumnBase *column)
{
    insertItem(new GridGroupColumnHeaderItem(this, column));
    markValuesDirty();
}

// An unknown column changes nothing and sends no notice. Ownership passes from the map to this
// method, which deletes the item at the end.
void GridColumnHeaderLayout::removeItem(const GridColumnBase *column)
{
    GridColumnHeaderItem *item = m_allItems.take(column);
    if (!item)
        return;
    item->parentChildList().removeOne(item);
    // The children are moved out while the band still exists, so that none is left with a parent
    // pointer to a deleted band.
    if (item->isGroupItem())
        static_cast<GridGroupColumnHeaderItem *>(item)->setChildrenParent(nullptr);
    m_columnsOrdered.removeOne(item->column());
    // setWidth() records an item here while it spreads a row; the pointer must not outlive the
    // item.
    if (m_changedItem == item)
        m_changedItem = nullptr;
    delete item;
    changed();
}

// Between updateMetrics() and the end of the next realign(), m_columnsOrdered is empty or only
// partly filled, so a list computed from the tree is returned instead and cached until values are
// marked dirty. The result refers to a member whose content can change with later calls; copy it
// to keep it.
const QList<GridColumnBase *> &GridColumnHeaderLayout::columnsOrdered() const
{
    if (!m_rebuildColumnsOrdered)
        return m_columnsOrdered;
    if (!m_pendingColumnsOrderedValid) {
        m_pendingColumnsOrdered.clear();
        appendShownColumns(m_items, false, true, m_pendingColumnsOrdered);
        m_pendingColumnsOrderedValid = true;
    }
    return m_pendingColumnsOrdered;
}

// Null for a column without an item. The methods below turn that into -1, null, false or no
// action.
GridColumnHeaderItem *GridColumnHeaderLayout::getItem(const GridColumnBase *column) const
{
    return m_allItems.value(column);
}

int GridColumnHeaderLayout::getWidth(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->width() : -1;
}

int GridColumnHeaderLayout::getVisualIndex(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->visualIndex() : -1;
}

void GridColumnHeaderLayout::setVisualIndex(const GridColumnBase *column, int index)
{
    if (GridColumnHeaderItem *item = getItem(column)) {
        item->setVisualIndex(index);
        // Sent even when the index stays the same, whereas setRowIndex() reports real changes
        // only.
        changed();
    }
}

int GridColumnHeaderLayout::getRowIndex(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? item->row() : -1;
}

void GridColumnHeaderLayout::setRowIndex(const GridColumnBase *column, int row)
{
    GridColumnHeaderItem *item = getItem(column);
    // Rows are counted upwards from 0; a negative row would hold every loop over the rows.
    row = qMax(0, row);
    // Compared after the clamp, so -3 for an item already on row 0 changes nothing and sends no
    // notice.
    if (item && item->row() != row) {
        item->setRow(row);
        changed();
    }
}

GridColumnBase *GridColumnHeaderLayout::getParent(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item && item->parent() ? item->parent()->column() : nullptr;
}

void GridColumnHeaderLayout::setParent(const GridColumnBase *column, const GridColumnBase *band)
{
    GridColumnHeaderItem *item = getItem(column);
    if (!item)
        return;
    // A band without an item gives null here, which then means the top level, just like a null
    // band. A plain column as the target is refused below.
    GridColumnHeaderItem *target = band ? getItem(band) : nullptr;
    if (target && !target->isGroupItem())
        return;
    auto *targetBand = static_cast<GridGroupColumnHeaderItem *>(target);
    if (targetBand == item->parent())
        return;
    item->setParent(targetBand);
    changed();
}

// Sets a width, lets the rest of the row or the parent band make up for it, and takes back from
// the item what nobody could absorb. Returns whether some of the change remained.
bool GridColumnHeaderLayout::setWidth(const GridColumnBase *column, int width)
{
    GridColumnHeaderItem *item = getItem(column);
    if (!item)
        return false;
    if (m_vertical) {
        // In a strip only the owner's width counts, so the call is handed on to it. The recursion
        // ends after one step, as the owner's own key finds the owner again.
        GridColumnHeaderItem *owner = alignementItem(item);
        if (owner != item)
            return setWidth(owner->column(), width);
    }
    const int old = item->width();
    item->setWidth(width);
    // The item clamps to its limits, so the change can be smaller than asked for, or 0.
    const int delta = item->width() - old;
    if (delta == 0)
        return false;

    // The column is on record only while its row is being spread, and is cleared right after.
    setChangedColumn(column);
    GridGroupColumnHeaderItem *band = item->parent();
    // The excess is the width of the row minus the room it was given: positive when the row is too
    // wide, negative when it falls short.
    int excess = band ? band->adjustHorizontaly(band->width()) : adjustHorizontaly(m_areaSize.width());
    setChangedColumn(nullptr);
    if (excess == 0)
        return true;

    // The band is asked to grow or shrink by the excess, which may climb further up the bands.
    // Only what the band really gained is subtracted: with an excess of 20 and a band that grows
    // by 15, 5 remain.
    if (band) {
        const int before = band->width();
        setWidth(band->column(), before + excess);
        excess -= band->width() - before;
        if (excess == 0)
            return true;
    }
    // The rest is given back by the item. Going from 100 to 150 with 5 left over ends at 145 and
    // returns true; with all 50 left over the item is back at 100 and the result is false.
    item->setWidth(item->width() - excess);
    return delta != excess;
}

void GridColumnHeaderLayout::setChangedColumn(const GridColumnBase *column)
{
    m_changedItem = column ? getItem(column) : nullptr;
}

void GridColumnHeaderLayout::bestFit(BestFitMode flags)
{
    krv_bestFit(this, m_items, flags);
}

bool GridColumnHeaderLayout::bestFit(const GridColumnBase *column, BestFitMode flags)
{
    GridColumnHeaderItem *item = getItem(column);
    // Passing the strip's owner means that the check for a hidden owner in the overload below does
    // not apply to this call.
    return item && bestFit(alignementItem(item), flags);
}

// Sets the width on the item directly and does not spread the row; that is left to the next
// realign().
bool GridColumnHeaderLayout::bestFit(GridColumnHeaderItem *item, BestFitMode flags)
{
    GridColumnHeaderItem *owner = alignementItem(item);
    // The items that a fit of every column visits are the visible ones, so a strip whose width a hidden item owns
    // (a key column hidden in front of the others) would never be fitted: the first shown item of the strip fits it,
    // over its own siblings, since the hidden owner may stand in a band that shows nothing.
    GridColumnHeaderItem *measured = owner;
    if (m_vertical && owner != item) {
        if (owner->isVisible() || !isFirstShownOfStrip(item))
            return false;
        measured = item;
    }
    int width = calculateBestFitSize(measured, flags);
    if (measured->isGroupItem()) {
        // Children are fitted first, so their new widths count. A caption of 80 over child rows of
        // 110 and 90 gives the band 110. In the vertical mode the children stand in strips of
        // their own and add nothing to the band's strip.
        const int children = krv_bestFit(this, static_cast<GridGroupColumnHeaderItem *>(measured)->items(), flags);
        if (!m_vertical)
            width = qMax(width, children);
    }
    // The width goes to the owner even when another item was measured, as setWidth() does for a
    // strip.
    return owner->setWidth(width);
}

bool GridColumnHeaderLayout::isFirstShownOfStrip(GridColumnHeaderItem *item) const
{
    const bool band = item->isGroupItem();
    // The key names a strip: the level for a band, the row for a column. It is the same key
    // alignementItem() searches by.
    const int key = band ? static_cast<GridGroupColumnHeaderItem *>(item)->level() : item->row();
    return alignementItem(band, key, true) == item;
}

int GridColumnHeaderLayout::calculateBestFitSize(GridColumnHeaderItem *item, BestFitMode flags)
{
    GridViewPrimitiveBase *layout = m_view->layout();
    if (!m_vertical)
        return layout->calculateColumnBestSizeHint(item->column(), flags).width();
    // Visible siblings of the same kind and key share one strip, so the widest decides: hints of
    // 70, 95 and 80 give 95. If none is visible the result is 0, and the caller's setWidth()
    // raises it to the minimum width.
    int best = 0;
    const bool band = item->isGroupItem();
    const int key = band ? static_cast<GridGroupColumnHeaderItem *>(item)->level() : item->row();
    for (GridColumnHeaderItem *other : item->parentChildList()) {
        if (!other->isVisible() || other->isGroupItem() != band)
            continue;
        const int otherKey = band ? static_cast<GridGroupColumnHeaderItem *>(other)->level() : other->row();
        if (otherKey == key)
            best = qMax(best, layout->calculateColumnBestSizeHint(other->column(), flags).width());
    }
    return best;
}

void GridColumnHeaderLayout::setAreaSize(const QSize &size)
{
    m_areaSize = size;
    // Runs even for an unchanged size.
    realign();
}

int GridColumnHeaderLayout::calculateRowWidth(const QList<GridColumnHeaderItem *> &list, int row)
{
    // Adds up the same zoomed, rounded widths that adjustHorizontaly() later subtracts, so its
    // total reaches exactly 0 once all items of the row are settled.
    int total = 0;
    for (GridColumnHeaderItem *item : list)
        if (item->row() == row && item->isVisible())
            total += item->width();
    return total;
}

int GridColumnHeaderLayout::adjustHorizontaly(int available)
{
    if (krv_table_column_auto_width(m_view) && hasAreaToFill(m_view))
        return adjustHorizontaly(m_items, available, calculateRowWidth(m_items, 0), 0, m_vertical);
    // Without automatic width the items only get clamped to their limits, and the header may be
    // wider or narrower than the area. Returning 0 tells setWidth() that there is no excess to
    // give back.
    adjustHorizontaly(m_items, available, calculateRowWidth(m_items, 0), 0, true);
    return 0;
}

// Spreads `available` over the visible items of one row in proportion to their widths and returns
// the final width minus `available`. `total` must be the sum of the current widths of those same
// items.
int GridColumnHeaderLayout::adjustHorizontaly(const QList<GridColumnHeaderItem *> &list, int available, int total,
                                              int row, bool noSpread)
{
    const int given = available;
    QVector<GridColumnHeaderItem *> parts;
    for (GridColumnHeaderItem *item : list)
        if (item->row() == row && item->isVisible())
            parts.append(item);

    for (GridColumnHeaderItem *item : qAsConst(parts)) {
        item->m_adjustedWidth = -1;
        if (noSpread || item->ignore()) {
            // A settled item takes its clamped width out of the room, but its old width out of the
            // total, because the total is the base for the proportions of the others.
            item->m_adjustedWidth = qMin(qMax(item->width(), item->minWidth()), item->maxWidth());
            available -= item->m_adjustedWidth;
            total -= item->width();
        }
    }

    if (!noSpread) {
        bool final = false;
        // Repeats until no share hits a limit. With 300 for three items of 100, the first having a
        // minimum of 150, the first pass pins that one at 150; the next shares 150 over a total of
        // 200, giving 75 each.
        for (;;) {
            // The shares of a pass are all worked out from these two numbers. Limits met on the
            // way lower only the next pass's numbers, so the result does not depend on which item
            // is met first.
            const int passAvailable = available;
            const int passTotal = total;
            int nextAvailable = available;
            int nextTotal = total;
            int sum = 0;
            bool pinned = false;
            for (GridColumnHeaderItem *item : qAsConst(parts)) {
                if (item->m_adjustedWidth != -1)
                    continue;
                const int width = item->width();
                // The difference of two running totals keeps rounding errors from piling up: 100
                // over three items of 50 adds up to exactly 100, where three rounded shares of 33
                // would leave 1 over.
                const int share =
                    krv_mul_div(sum + width, passAvailable, passTotal) - krv_mul_div(sum, passAvailable, passTotal);
                // The pass before found no share at a limit and changed neither number, so the
                // same shares come out again and can be stored unchecked.
                if (final) {
                    item->m_adjustedWidth = share;
                } else if (share <= item->minWidth() || share >= item->maxWidth()) {
                    // The minimum is tested first, so it wins when a share touches both limits.
                    const int limit = share <= item->minWidth() ? item->minWidth() : item->maxWidth();
                    item->m_adjustedWidth = limit;
                    nextAvailable -= limit;
                    nextTotal -= width;
                    pinned = true;
                }
                // Items pinned in this very pass still count here, since passTotal includes them;
                // those settled earlier were skipped above.
                sum += width;
            }
            if (pinned) {
                // Every item with a width is settled, so nothing is left to divide by.
                if (nextTotal == 0)
                    break;
                available = nextAvailable;
                total = nextTotal;
            } else {
                if (nextTotal == 0 || final)
                    break;
                final = true;
            }
        }
    }

    int result = 0;
    for (GridColumnHeaderItem *item : qAsConst(parts)) {
        // -1 is left when the loop ended before an item got a share, which then falls back to its
        // minimum. The sum reads width() again because setWidth() can clamp.
        item->setWidth(item->m_adjustedWidth == -1 ? item->minWidth() : item->m_adjustedWidth);
        result += item->width();
    }
    return result - given;
}

void GridColumnHeaderLayout::realign()
{
    // Widths must be settled first, as the rectangles below are built from the size hints.
    adjustHorizontaly(m_areaSize.width());

    int x = 0;
    int y = 0;
    m_indentAtBeginning = 0;
    m_indentAtEnd = 0;
    m_viewSize = m_groupsViewSize = m_columnsViewSize = QSize(0, 0);
    m_layoutRowCount = 0;
    m_itemRowCount = 0;
    int itemRow = 0;
    bool rightFixedMet = false;

    for (int i = 0; i < m_items.size(); ++i) {
        GridColumnHeaderItem *item = m_items.at(i);
        // Reset before the visibility check, so that a hidden item reports -1 and not an index
        // from an earlier run.
        item->m_layoutRowIndex = -1;
        item->m_itemRowIndex = -1;
        if (!item->isVisible())
            continue;
        if (!item->isGroupItem()) {
            // Filled only after updateMetrics() has emptied the list; appending on a realign()
            // after a mere width change would list the columns twice.
            if (m_rebuildColumnsOrdered)
                m_columnsOrdered.append(item->column());
            item->m_layoutRowIndex = 0;
            item->m_itemRowIndex = itemRow;
            m_layoutRowCount = qMax(m_layoutRowCount, 1);
            m_itemRowCount = qMax(m_itemRowCount, itemRow + 1);
            // Items advance the item row only in the vertical mode: spans of 1, 2 and 1 start at
            // item rows 0, 1 and 3. Otherwise top-level columns all stay on item row 0.
            if (m_vertical)
                itemRow += item->rowSpan();
        }
        const ItemPosition fixed = item->column()->fixedKind();
        if (!rightFixedMet && fixed == RightPosition) {
            rightFixedMet = true;
            // The room at the end covers every visible item from the first right-fixed one on, so
            // right-fixed items have to come last in the list.
            for (int j = i; j < m_items.size(); ++j) {
                GridColumnHeaderItem *rest = m_items.at(j);
                if (rest->isVisible())
                    m_indentAtEnd += m_vertical ? rest->sizeHint().height() : rest->sizeHint().width();
            }
            const int extent = m_vertical ? m_areaSize.height() : m_areaSize.width();
            int &position = m_vertical ? y : x;
            // Keeps the right-fixed block inside the area without covering the left-fixed one.
            // With an area of 500, left columns of 80, a right block of 120 and x at 700, it
            // starts at 380; in an area of 150 it starts at 80. If x is only 200, it stays there.
            position = qMax(m_indentAtBeginning, qMin(position, extent - m_indentAtEnd));
        }
        const QSize hint = item->sizeHint();
        item->setRect(QRect(x, y, hint.width(), hint.height()));
        const QRect &rect = item->rect();
        if (fixed == LeftPosition)
            m_indentAtBeginning += m_vertical ? rect.height() : rect.width();
        if (!m_vertical) {
            x += rect.width();
            // Sums widths and not positions, so moving the right-fixed block does not shorten the
            // header's full extent.
            m_viewSize.rwidth() += rect.width();
            m_viewSize.setHeight(qMax(m_viewSize.height(), rect.height()));
            m_groupsViewSize.setWidth(m_viewSize.width());
            m_columnsViewSize.setWidth(m_viewSize.width());
            m_columnsViewSize.setHeight(m_viewSize.height() - m_groupsViewSize.height());
        } else {
            y += rect.height();
            m_viewSize.rheight() += rect.height();
            m_viewSize.setWidth(qMax(m_viewSize.width(), rect.width()));
            m_groupsViewSize.setHeight(m_viewSize.height());
            m_columnsViewSize.setHeight(m_viewSize.height());
            m_columnsViewSize.setWidth(m_viewSize.width() - m_groupsViewSize.width());
        }
    }
    m_rebuildColumnsOrdered = false;
}

// Has to run before realign() when columns were added, removed, moved, shown or hidden, since it
// is what asks for a new ordered list.
void GridColumnHeaderLayout::updateMetrics()
{
    m_groupLevelCount = 0;
    m_rebuildColumnsOrdered = true;
    m_columnsOrdered.clear();
    m_pendingColumnsOrderedValid = false;
    for (GridColumnHeaderItem *item : qAsConst(m_allItems)) {
        item->markValuesDirty();
        // Hidden bands count as well. The result is the deepest level, or 0 without bands.
        if (item->isGroupItem())
            m_groupLevelCount = qMax(m_groupLevelCount, static_cast<GridGroupColumnHeaderItem *>(item)->level());
    }
    Grid *grid = m_view->grid();
    GridViewOptions *options = m_view->optionsref();
    // These sizes and line widths are kept until the next call, so a changed option or style needs
    // this method to run again.
    m_defaultCellSize = QSize(krv_get_cell_width(grid, options), krv_get_cell_height(grid, options));
    m_defaultSummaryCellSize = QSize(KrvGridSummaryCellWidth, krv_get_summary_cell_height(grid, options, false));
    m_defaultGroupSummaryCellSize = QSize(KrvGridSummaryCellWidth, krv_get_summary_cell_height(grid, options, true));
    krv_get_cell_border_lines(m_view, m_gridLinesWidth, m_gridLinesHeight, m_gridLinesHas2D);
}

int GridColumnHeaderLayout::rowItemHeight() const
{
    if (!isColumnsVisible())
        return 0;
    GridViewOptions *options = m_view->optionsref();
    // A set height is stored before zoom: 24 at a zoom of 1.5 gives 36. Otherwise the height of a
    // sample text in the column font decides, so no single caption changes the row.
    if (options->columnHeight() >= 1)
        return qRound(options->columnHeight() * zoomFactor());
    return krv_get_column_sizeHint(nullptr, m_view->grid(), options->columnFont(), zoomFactor(), QStringLiteral("Ag"),
                                   nullptr)
        .height();
}

int GridColumnHeaderLayout::rowGroupItemHeight() const
{
    if (!isGroupsVisible())
        return 0;
    const GridBandedTableViewOptions *banded = krv_banded_options(m_view);
    if (!banded)
        return rowItemHeight();
    if (banded->bandHeight() > 0)
        return qRound(banded->bandHeight() * zoomFactor());
    return krv_get_column_sizeHint(nullptr, m_view->grid(), banded->bandFont(), zoomFactor(), QStringLiteral("Ag"),
                                   nullptr)
        .height();
}

double GridColumnHeaderLayout::zoomFactor() const
{
    return m_view->optionsref()->zoomFactor();
}

bool GridColumnHeaderLayout::isColumnsVisible() const
{
    return krv_table_columns_header(m_view);
}

bool GridColumnHeaderLayout::isGroupsVisible() const
{
    const GridBandedTableViewOptions *banded = krv_banded_options(m_view);
    // A view without banded options counts as showing bands, which lets rowGroupItemHeight() reach
    // its fallback to the column row height.
    return !banded || banded->bandsHeader();
}

bool GridColumnHeaderLayout::ignoreRowSpanForCells() const
{
    const GridBandedTableViewOptions *banded = krv_banded_options(m_view);
    return banded && banded->ignoreRowSpanForCells();
}

GridColumnHeaderItem *GridColumnHeaderLayout::alignementItem(GridColumnHeaderItem *item) const
{
    if (!m_vertical)
        return item;
    const bool band = item->isGroupItem();
    const int key = band ? static_cast<GridGroupColumnHeaderItem *>(item)->level() : item->row();
    // Hidden items can own a strip, so its width stays with the same item when that item is
    // hidden. An item whose key finds nothing owns its own width.
    GridColumnHeaderItem *owner = alignementItem(band, key, false);
    return owner ? owner : item;
}

GridColumnHeaderItem *GridColumnHeaderLayout::alignementItem(bool isGroup, int key, bool visibleOnly) const
{
    return krv_alignement_item(m_items, isGroup, key, visibleOnly);
}

GridColumnBase *GridColumnHeaderLayout::firstSibling(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    // A null or unknown column stands for the top level, so the first visible item there can be
    // asked for without knowing a column.
    if (!item && !m_items.isEmpty())
        item = m_items.first();
    GridColumnHeaderItem *sibling = item ? item->firstSibling(true) : nullptr;
    return sibling ? sibling->column() : nullptr;
}

GridColumnBase *GridColumnHeaderLayout::lastSibling(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    if (!item && !m_items.isEmpty())
        item = m_items.last();
    GridColumnHeaderItem *sibling = item ? item->lastSibling(true) : nullptr;
    return sibling ? sibling->column() : nullptr;
}

// Looks among siblings in the same list only; getPrevColumn() follows the flat column order across
// bands.
GridColumnBase *GridColumnHeaderLayout::getPrevious(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? krv_get_previous(item->parentChildList(), item) : nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getNext(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item ? krv_get_next(item->parentChildList(), item) : nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getPrevColumn(const GridColumnBase *column) const
{
    const QList<GridColumnBase *> &ordered = columnsOrdered();
    const int index = ordered.indexOf(const_cast<GridColumnBase *>(column));
    // A column outside the order, null included, gives the last one, so a backward walk can start
    // from null. The first column gives null, which ends the walk.
    if (index < 0)
        return ordered.isEmpty() ? nullptr : ordered.last();
    return index > 0 ? ordered.at(index - 1) : nullptr;
}

GridColumnBase *GridColumnHeaderLayout::getNextColumn(const GridColumnBase *column) const
{
    const QList<GridColumnBase *> &ordered = columnsOrdered();
    const int index = ordered.indexOf(const_cast<GridColumnBase *>(column));
    // Mirrors getPrevColumn(): a column outside the order gives the first one, and the last column
    // gives null.
    if (index < 0)
        return ordered.isEmpty() ? nullptr : ordered.first();
    return index + 1 < ordered.size() ? ordered.at(index + 1) : nullptr;
}

bool GridColumnHeaderLayout::isShowingFirst(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item && showingEnd(item->parentChildList(), item->row(), false) == item;
}

bool GridColumnHeaderLayout::isShowingLast(const GridColumnBase *column) const
{
    GridColumnHeaderItem *item = getItem(column);
    return item && showingEnd(item->parentChildList(), item->row(), true) == item;
}

// Finds the two columns that border the scrolling part: the last visible left-fixed one and the
// first visible right-fixed one. It stops at the latter, so it relies on the same list order as
// realign(). Either is null if there is none.
void GridColumnHeaderLayout::getFixedColumns(GridColumnBase *&left, GridColumnBase *&right) const
{
    left = right = nullptr;
    for (GridColumnHeaderItem *item : m_items) {
        if (!item->isVisible())
            continue;
        const ItemPosition fixed = item->column()->fixedKind();
        if (fixed == LeftPosition) {
            left = item->column();
        } else if (fixed == RightPosition) {
            right = item->column();
            return;
        }
    }
}

// The caller owns the copy. Both layouts refer to the same view and columns, so the column is the
// key that finds an item's counterpart.
GridColumnHeaderLayout *GridColumnHeaderLayout::clone() const
{
    auto *copy = new GridColumnHeaderLayout(m_view);
    copy->m_rebuildColumnsOrdered = m_rebuildColumnsOrdered;
    copy->m_vertical = m_vertical;
    copy->m_groupLevelCount = m_groupLevelCount;
    copy->m_layoutRowCount = m_layoutRowCount;
    copy->m_itemRowCount = m_itemRowCount;
    copy->m_areaSize = m_areaSize;
    copy->m_viewSize = m_viewSize;
    copy->m_groupsViewSize = m_groupsViewSize;
    copy->m_columnsViewSize = m_columnsViewSize;
    copy->m_indentAtBeginning = m_indentAtBeginning;
    copy->m_indentAtEnd = m_indentAtEnd;
    copy->m_defaultCellSize = m_defaultCellSize;
    copy->m_defaultSummaryCellSize = m_defaultSummaryCellSize;
    copy->m_defaultGroupSummaryCellSize = m_defaultGroupSummaryCellSize;
    copy->m_gridLinesWidth = m_gridLinesWidth;
    copy->m_gridLinesHeight = m_gridLinesHeight;
    copy->m_gridLinesHas2D = m_gridLinesHas2D;
    for (GridColumnHeaderItem *item : m_allItems)
        copy->m_allItems.insert(item->column(), item->clone(copy));
    for (GridColumnHeaderItem *item : m_items)
        copy->m_items.append(copy->m_allItems.value(item->column()));
    // Links are made only after all items were cloned, because a parent or child may come later in
    // the map than the item that refers to it.
    for (GridColumnHeaderItem *item : m_allItems) {
        GridColumnHeaderItem *clone = copy->m_allItems.value(item->column());
        // Written directly, as setParent() would move the item between lists instead of just
        // recording the link.
        if (item->parent())
            clone->m_parent =
                static_cast<GridGroupColumnHeaderItem *>(copy->m_allItems.value(item->parent()->column()));
        if (item->isGroupItem()) {
            auto *band = static_cast<GridGroupColumnHeaderItem *>(clone);
            for (GridColumnHeaderItem *child : static_cast<GridGroupColumnHeaderItem *>(item)->items())
                band->items().append(copy->m_allItems.value(child->column()));
        }
    }
    return copy;
}

void GridColumnHeaderLayout::saveState()
{
    // Keeps the widths before zoom, so a change of zoom between saving and restoring does no harm
    // to them.
    for (GridColumnHeaderItem *item : qAsConst(m_allItems))
        if (item->isVisible())
            item->m_savedWidthF = item->m_widthF;
}

void GridColumnHeaderLayout::restoreState()
{
    // Writes the widths without clamping, spreading or telling the view; the rectangles follow
    // with the next realign(). An item that was hidden when the state was saved gets the width
    // stored before that.
    for (GridColumnHeaderItem *item : qAsConst(m_allItems))
        if (item->isVisible())
            item->m_widthF = item->m_savedWidthF;
}

QSize krv_get_column_sizeHint(const GridColumnBase *column, const QWidget *widget, const QFont &font, double zoom,
                              const QString &text, const QTextDocument *document)
{
    const QIcon icon = column ? column->icon() : QIcon();
    const QFont scaled = krv_font_apply_scale(font, zoom);
    const int margin = qRound(krv_getPixelMetric(QStyle::PM_HeaderMargin, widget) * zoom);
    const int iconSize = qRound(krv_getPixelMetric(QStyle::PM_SmallIconSize, widget) * zoom);
    const QSize textSize = QFontMetrics(scaled).size(Qt::TextSingleLine, text);
    // A document supplies its ideal width as it is, without zoom, while the height below still
    // comes from the plain text.
    const int textWidth = document ? int(document->idealWidth()) : textSize.width();
    // With a margin of 4, an icon of 16 and a text of 50, this is 58 without an icon and 16 + 8 +
    // 50 + 4 = 78 with one. Room for a sort mark adds another 20.
    int width = icon.isNull() ? margin + textWidth + margin : iconSize + 2 * margin + textWidth + margin;
    // A grouped column shows the order of its groups even where its own sorting is off.
    if (auto *dataColumn = qobject_cast<const GridColumn *>(column);
        dataColumn && (dataColumn->isSortEnabled() || dataColumn->sortOrder() != SortNone))
        width += margin + iconSize;
    // The icon's height counts even when there is no icon, so columns with and without one get
    // equally high headers for short text.
    return {width, qMax(textSize.height(), iconSize) + 2 * margin};
}

GridGroupColumnHeaderItem *krv_get_group_item(const QList<GridColumnHeaderItem *> &list)
{
    // Judges the list by its first entry alone, which relies on a list not mixing bands and
    // columns.
    return list.isEmpty() || !list.first()->isGroupItem() ? nullptr
                                                          : static_cast<GridGroupColumnHeaderItem *>(list.first());
}

// Compares columns rather than pointers, so an item of a cloned layout finds its counterpart in
// the list.
int krv_get_index(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->column() == item->column())
            return i;
    return -1;
}

GridColumnBase *krv_get_previous(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item)
{
    GridColumnHeaderItem *previous = nullptr;
    for (GridColumnHeaderItem *entry : list) {
        if (entry->column() == item->column())
            return previous ? previous->column() : nullptr;
        // Recorded after the comparison, so the item itself may be hidden and is not returned as
        // its own neighbour. If it is not in the list, the last visible entry is the result.
        if (entry->isVisible())
            previous = entry;
    }
    return previous ? previous->column() : nullptr;
}

GridColumnBase *krv_get_next(const QList<GridColumnHeaderItem *> &list, const GridColumnHeaderItem *item)
{
    GridColumnHeaderItem *next = nullptr;
    // Walking backwards leaves the nearest visible entry after the item in `next`. For an item
    // that is not in the list this ends as the first visible entry.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if ((*it)->column() == item->column())
            return next ? next->column() : nullptr;
        if ((*it)->isVisible())
            next = *it;
    }
    return next ? next->column() : nullptr;
}

// Searches depth first in visual order, so the first match in the tree owns the strip. With
// visibleOnly, a hidden band hides everything under it from the search.
GridColumnHeaderItem *krv_alignement_item(const QList<GridColumnHeaderItem *> &list, bool isGroup, int key,
                                          bool visibleOnly)
{
    for (GridColumnHeaderItem *item : list) {
        if (visibleOnly && !item->isVisible())
            continue;
        if (item->isGroupItem()) {
            auto *band = static_cast<GridGroupColumnHeaderItem *>(item);
            if (isGroup && band->level() == key)
                return band;
            if (GridColumnHeaderItem *found = krv_alignement_item(band->items(), isGroup, key, visibleOnly))
                return found;
        } else {
            // A list holds either bands or columns, so meeting a column ends the search for a band
            // in this list.
            if (isGroup)
                return nullptr;
            if (item->row() == key)
                return item;
        }
    }
    return nullptr;
}

// Fits the visible items row by row and returns the widest row: rows of 120 and 150 give 150. An
// empty list gives 0.
int krv_bestFit(GridColumnHeaderLayout *layout, const QList<GridColumnHeaderItem *> &list, BestFitMode flags)
{
    int widest = 0;
    int visited = 0;
    for (int row = 0; visited < list.size(); ++row) {
        int sum = 0;
        bool later = false;
        for (GridColumnHeaderItem *item : list) {
            if (item->row() > row)
                later = true;
            if (item->row() != row)
                continue;
            // Hidden items count as visited too; otherwise the loop condition could not be met by
            // a list that contains one.
            ++visited;
            if (!item->isVisible())
                continue;
            layout->bestFit(item, flags);
            // Read after the fit, so the sum holds the clamped width and not the one that was
            // measured.
            sum += item->width();
        }
        widest = qMax(widest, sum);
        // Rows may have gaps: with items on rows 0 and 5, the empty rows between are passed
        // because a later row is still known.
        if (!later)
            break;
    }
    return widest;
}

bool krv_remove_item(QList<GridColumnHeaderItem *> &list, const GridColumnBase *column)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->column() == column) {
            // Only takes the item out of the list; it is not deleted, as the layout owns it.
            list.removeAt(i);
            return true;
        }
    return false;
}

QRect krv_create_summary_rect(GridColumnHeaderItem *item, bool group)
{
    GridColumnHeaderLayout *layout = item->layout();
    const QSize size = group ? layout->defaultGroupSummaryCellSize() : layout->defaultSummaryCellSize();
    const int border = KrvGridSummaryCellBorder;
    const QRect &rect = item->rect();
    if (!layout->vertical()) {
        const int h = size.height() + border;
        const int span = layout->ignoreRowSpanForCells() ? 1 : item->rowSpan();
        // Position and width follow the header, top and height the item row. With a cell height of
        // 20, h is 24, so item row 2 with a span of 2 starts at 48 and is 48 high, or 24 when
        // spans are ignored.
        return {rect.left(), item->itemRowIndex() * h, rect.width(), span * h};
    }
    // A width of -1 makes the cells follow the strips. Shifting by one border per strip keeps them
    // adjoining: with bands 100 wide and strips of 80 at 100 and 180, the cells start at 0 and 84
    // and are 84 wide.
    if (size.width() == -1) {
        const int left = rect.left() - layout->groupsViewSize().width() + border * item->layoutRowIndex();
        return {left, rect.top(), rect.width() + border, rect.height()};
    }
    // Otherwise the cells have one common width: 80 plus 4 puts the cell of layout row 2 at 168.
    const int w = size.width() + border;
    return {w * item->layoutRowIndex(), rect.top(), w, rect.height()};
}

} // namespace Korvan
