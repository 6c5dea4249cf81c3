/*
 * Selections are computed as QRects: ranges are read through rect(), combined there, and rangeOf()
 * anchors the outcome to rows again. rect() reads the corners afresh and gives a null rectangle
 * for an unusable pair, so the tests built on it fail for such a range without a special case. A
 * merge collects overlaps, cuts them out through cutOut() and selection_range_subtract(), and ends
 * by compacting the target.
 */
#include "KrvGridCellSelectionRange.h"

#include <algorithm>

namespace Korvan {

namespace {

GridCellSelectionRange rangeOf(GridModelController *controller, const QRect &rect)
{
    if (rect.isEmpty())
        return {controller, GridCell(), GridCell()};
    return {controller, GridCell(controller, rect.top(), rect.left()),
            GridCell(controller, rect.bottom(), rect.right())};
}

GridCell cellOf(const GridPersistentRow &corner)
{
    return {corner.controller(), corner.rowIndex(), corner.columnIndex()};
}

// The pieces land at the end of the list and are visited later in the same loop, but they lie
// outside the hole, so the loop ends. `hole` must not be an element of `ranges`, which changes
// while it is read.
void cutOut(GridModelController *controller, const GridCellSelectionRange &hole, GridSelectionRanges &ranges)
{
    for (int i = 0; i < ranges.size();) {
        if (ranges.at(i).intersects(hole))
            selection_range_subtract(controller, ranges.takeAt(i), hole, ranges);
        else
            ++i;
    }
}

} // namespace

GridCellSelectionRange::GridCellSelectionRange(GridModelController *controller, const GridCell &first,
                                               const GridCell &second)
    : m_topLeft(controller), m_bottomRight(controller)
{
    // Rows and columns are ordered separately: corners at row 5, column 1 and row 2, column 3
    // become row 2, column 1 and row 5, column 3.
    const bool firstIsAbove = first.rowIndex() < second.rowIndex();
    m_topLeft.set((firstIsAbove ? first : second).row());
    m_topLeft.setColumnIndex(qMin(first.columnIndex(), second.columnIndex()));
    m_bottomRight.set((firstIsAbove ? second : first).row());
    m_bottomRight.setColumnIndex(qMax(first.columnIndex(), second.columnIndex()));
}

GridCell GridCellSelectionRange::topLeft() const
{
    return cellOf(m_topLeft);
}

GridCell GridCellSelectionRange::bottomRight() const
{
    return cellOf(m_bottomRight);
}

QRect GridCellSelectionRange::rect() const
{
    const QRect rect(QPoint(m_topLeft.columnIndex(), m_topLeft.rowIndex()),
                     QPoint(m_bottomRight.columnIndex(), m_bottomRight.rowIndex()));
    return rect.isValid() && rect.left() >= 0 && rect.top() >= 0 ? rect : QRect();
}

bool GridCellSelectionRange::contains(const GridRow &row) const
{
    const QRect cells = rect();
    // A null QRect has top 0 and bottom -1, so an invalid range matches no row.
    return row.rowIndex() >= cells.top() && row.rowIndex() <= cells.bottom();
}

GridCellSelectionRange GridCellSelectionRange::unite(const GridCellSelectionRange &other) const
{
    // QRect's union ignores a null operand, so an invalid range adds nothing to the other.
    return rangeOf(m_topLeft.controller(), rect() | other.rect());
}

GridCellSelectionRange GridCellSelectionRange::intersected(const GridCellSelectionRange &other) const
{
    return rangeOf(m_topLeft.controller(), rect() & other.rect());
}

bool GridCellSelectionRangeLessThan(const GridCellSelectionRange &left, const GridCellSelectionRange &right)
{
    const GridCell a = left.topLeft();
    const GridCell b = right.topLeft();
    return std::pair(a.columnIndex(), a.rowIndex()) < std::pair(b.columnIndex(), b.rowIndex());
}

bool is_cell_selected(const GridSelectionRanges &ranges, const GridCell &cell)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const auto &range) { return range.contains(cell); });
}

bool is_row_selected(const GridSelectionRanges &ranges, const GridRow &row)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const auto &range) { return range.contains(row); });
}

void selection_range_subtract(GridModelController *controller, const GridCellSelectionRange &range,
                              const GridCellSelectionRange &hole, GridSelectionRanges &result)
{
    const QRect outer = range.rect();
    const QRect inner = outer & hole.rect();
    // The pieces above and below take the full width, those beside it only the hole's rows, so
    // none overlap. With rows 0-4, columns 0-4 and a hole at rows 1-2, columns 3-6, they are row
    // 0, rows 3-4, and columns 0-2 of rows 1-2; the right one would span columns 5-4 and is
    // dropped as not valid.
    const QRect pieces[] = {{outer.topLeft(), QPoint(outer.right(), inner.top() - 1)},
                            {QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()},
                            {QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())},
                            {QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())}};
    for (const QRect &piece : pieces) {
        if (piece.isValid())
            result.append(rangeOf(controller, piece));
    }
}

void selection_range_merge(GridModelController *controller, const GridSelectionRanges &ranges,
                           GridSelectionRanges &target, bool cutNew, bool noAdd)
{
    // Overlaps are collected before any cut, while the target is still whole.
    GridSelectionRanges overlaps;
    for (const GridCellSelectionRange &range : ranges) {
        for (const GridCellSelectionRange &old : qAsConst(target)) {
            if (old.intersects(range))
                overlaps.append(old.intersected(range));
        }
    }

    GridSelectionRanges added = ranges;
    // With target rows 0-4 and new rows 3-6 in one column, rows 3-4 overlap. The target keeps 0-2;
    // `cutNew` leaves 5-6 to add, otherwise 3-6 is added whole and compaction joins both into 0-6.
    for (const GridCellSelectionRange &overlap : qAsConst(overlaps)) {
        cutOut(controller, overlap, target);
        if (cutNew)
            cutOut(controller, overlap, added);
    }
    if (!noAdd)
        target += added;
    krv_selection_range_compact(target);
}

void krv_selection_range_compact(GridSelectionRanges &ranges)
{
    // Pointers are sorted, since every copy of a range registers its corners.
    std::vector<const GridCellSelectionRange *> valid;
    for (const GridCellSelectionRange &range : qAsConst(ranges)) {
        if (range.isValid())
            valid.push_back(&range);
    }
    std::stable_sort(valid.begin(), valid.end(),
                     [](const auto *left, const auto *right) { return GridCellSelectionRangeLessThan(*left, *right); });

    GridSelectionRanges result;
    for (const GridCellSelectionRange *range : valid) {
        // The null rectangle has right -1, which no valid range has, so the first range is
        // appended.
        const QRect previous = result.isEmpty() ? QRect() : result.last().rect();
        const QRect next = range->rect();
        // Only the last result is compared, which relies on the sort. Rows 0-2 and 3-6 join, since
        // 2 + 1 reaches 3; rows 0-2 and 4-6 stay apart.
        if (previous.left() == next.left() && previous.right() == next.right() && previous.bottom() + 1 >= next.top())
            result.last() = result.last().unite(*range);
        else
            result.append(*range);
    }
    // The list is replaced only now, because the sorted pointers refer to its elements.
    ranges = std::move(result);
}

} // namespace Korvan
