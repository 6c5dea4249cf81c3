#pragma once

#include "KrvGridCellSelectionRange.h"

#include <vector>

namespace Korvan {

enum SelectionOperator {
    NoUpdate = 0,
    Clear = 0x01, ///< Drop the whole selection first.
    Select = 0x02,
    Deselect = 0x04,
    Toggle = 0x08,
    Current = 0x10 ///< Replace the ranges of the last command instead of committing them: a gesture goes on.
};
Q_DECLARE_FLAGS(SelectionOperators, SelectionOperator)
Q_DECLARE_OPERATORS_FOR_FLAGS(SelectionOperators)

/// By row, then by column.
bool GridCellLessThan(const GridCell &left, const GridCell &right);

/// The selected ranges, and a cursor that visits each of their cells once, row by row. The cursor keeps no list of
/// cells; it walks the rectangles as they were when it was rewound.
class GridSelection
{
public:
    explicit GridSelection(GridModelController *controller) : m_controller(controller) {}

    const GridSelectionRanges &ranges() const { return m_ranges; }
    bool isEmpty() const { return m_ranges.isEmpty(); }
    void clear();

    /// Both put the cursor on the first cell.
    void reset();
    void toFirst() { reset(); }
    bool end();
    /// False when there is no further cell.
    bool next();
    const GridCell &cell() const { return m_cell; }
    GridRow row() const { return m_cell.row(); }

    /// The cells, or the model rows, of the selected data rows. Both rewind the cursor.
    QList<QModelIndex> selectedIndexes();
    QList<int> selectedRowIndexes();

private:
    friend class GridModelController;

    void moveToRow(int rowIndex);
    bool moveToColumn(int rowIndex, int firstColumn);

    GridModelController *m_controller;
    GridSelectionRanges m_ranges;
    bool m_needsReset = true;
    std::vector<QRect> m_ahead;   ///< The rectangles below the cursor's row, the nearest last.
    std::vector<QRect> m_crossed; ///< Those that the cursor's row crosses.
    GridCell m_cell;
};

} // namespace Korvan
