/*
 * Walks the selected rectangles with a sweep down the rows. reset() collects the valid ranges in
 * m_ahead, moveToRow() shifts them to m_crossed as the cursor reaches them and drops those it has
 * passed, and moveToColumn() finds the nearest cell among the crossed ones. The walk is over when
 * m_crossed is empty.
 */
#include "KrvGridSelection.h"

#include <algorithm>

namespace Korvan {

bool GridCellLessThan(const GridCell &left, const GridCell &right)
{
    return std::pair(left.rowIndex(), left.columnIndex()) < std::pair(right.rowIndex(), right.columnIndex());
}

// A fresh object keeps just the controller; it also drops the cursor's rectangles and asks for a
// rewind.
void GridSelection::clear()
{
    *this = GridSelection(m_controller);
}

void GridSelection::reset()
{
    m_needsReset = false;
    m_ahead.clear();
    m_crossed.clear();
    for (const GridCellSelectionRange &range : qAsConst(m_ranges)) {
        if (range.isValid())
            m_ahead.push_back(range.rect());
    }
    // Sorted from the bottom up, so that the nearest rectangle is last and can be taken off
    // cheaply.
    std::sort(m_ahead.begin(), m_ahead.end(), [](const QRect &a, const QRect &b) { return a.top() > b.top(); });
    moveToRow(0);
}

bool GridSelection::end()
{
    // A new or cleared selection is rewound on first use, so even this query can move the cursor.
    if (m_needsReset)
        reset();
    return m_crossed.empty();
}

bool GridSelection::next()
{
    if (!end() && !moveToColumn(m_cell.rowIndex(), m_cell.columnIndex() + 1))
        moveToRow(m_cell.rowIndex() + 1);
    return !end();
}

/// Moves to the first selected cell in this row or below it.
void GridSelection::moveToRow(int rowIndex)
{
    const auto isPassed = [rowIndex](const QRect &rect) { return rect.bottom() < rowIndex; };
    m_crossed.erase(std::remove_if(m_crossed.begin(), m_crossed.end(), isPassed), m_crossed.end());
    // Jumps over rows without a selection. With rectangles on rows 2 to 3 and 10 to 12, a move to
    // row 4 lands on row 10.
    if (m_crossed.empty() && !m_ahead.empty())
        rowIndex = m_ahead.back().top();
    for (; !m_ahead.empty() && m_ahead.back().top() <= rowIndex; m_ahead.pop_back())
        m_crossed.push_back(m_ahead.back());
    if (!moveToColumn(rowIndex, 0))
        m_cell = GridCell();
}

/// Moves to the first selected cell of the row from this column on; false when there is none.
bool GridSelection::moveToColumn(int rowIndex, int firstColumn)
{
    int nearest = -1;
    for (const QRect &rect : m_crossed) {
        // Taking the smallest column visits overlapping cells once. With columns 1 to 4 and 3 to
        // 6, a search from 3 finds 3 in both, and one from 5 finds it in the second alone.
        const int column = qMax(rect.left(), firstColumn);
        if (column <= rect.right() && (nearest == -1 || column < nearest))
            nearest = column;
    }
    if (nearest != -1)
        m_cell = GridCell(m_controller, rowIndex, nearest);
    return nearest != -1;
}

QList<QModelIndex> GridSelection::selectedIndexes()
{
    QList<QModelIndex> indexes;
    for (toFirst(); !end(); next()) {
        if (row().type() == GridRow::DataRowType)
            indexes.append(m_cell.modelIndex());
    }
    toFirst();
    return indexes;
}

QList<int> GridSelection::selectedRowIndexes()
{
    QList<int> modelRows;
    // Goes straight to the next row, so a row counts once however many of its cells are selected.
    for (toFirst(); !end(); moveToRow(m_cell.rowIndex() + 1)) {
        if (const GridRow gridRow = row(); gridRow.type() == GridRow::DataRowType)
            modelRows.append(gridRow.modelRowIndex());
    }
    toFirst();
    return modelRows;
}

} // namespace Korvan
