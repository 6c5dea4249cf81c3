/*
 * Checks the grid's cell selection against a plain set of cells. The selection is read back in two
 * ways, by asking about each cell and by walking the selection's own cursor, and the two readings
 * have to agree. Ranges and commands are drawn from one generator with a fixed seed that the test
 * functions share, so a full run repeats itself, while a function run alone can draw other
 * numbers. Tests that remove or group rows build their own table, because m_table is shared too.
 */
#include "GridFixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <set>

using namespace Korvan;

namespace {

constexpr int rowCount = 12;
constexpr int columnCount = 5;

/// Row and column.
using Cells = std::set<std::pair<int, int>>;

/// Every cell holds its row number.
QList<QVariantList> numberedRows()
{
    QList<QVariantList> rows;
    for (int row = 0; row < rowCount; ++row)
        rows.append(QVector<QVariant>(columnCount, row).toList());
    return rows;
}

GridCellSelectionRange range(TestGrid &grid, int row1, int column1, int row2, int column2)
{
    return {&grid, GridCell(&grid, row1, column1), GridCell(&grid, row2, column2)};
}

/// These two give model rows.
Cells painted(const TestGrid &grid)
{
    Cells cells;
    for (int i = 0; i < grid.getGridRowCount() * columnCount; ++i) {
        // With five columns, i = 13 is row 2, column 3.
        const GridRow row = grid.getGridRow(i / columnCount);
        if (grid.isCellSelected(row.cell(i % columnCount)))
            cells.emplace(row.modelRowIndex(), i % columnCount);
    }
    return cells;
}

Cells iterated(const TestGrid &grid)
{
    Cells cells;
    GridCell previous;
    for (GridSelection *selection = grid.selection(); !selection->end(); selection->next()) {
        // The strict comparison also catches a cell visited twice, which the set would swallow.
        // The first pass compares with a default GridCell, which has to sort before every real
        // cell.
        if (!GridCellLessThan(std::exchange(previous, selection->cell()), selection->cell()))
            qFatal("The cells are out of order");
        cells.emplace(selection->row().modelRowIndex(), selection->cell().columnIndex());
    }
    return cells;
}

} // namespace

class TestGridSelection : public QObject
{
    Q_OBJECT

    QRandomGenerator m_random{3};
    Table m_table{"abcde", numberedRows()};

    GridCellSelectionRange randomRange(TestGrid &grid)
    {
        // The points are taken as drawn, so bottom() may be less than top() and the range gets its
        // corners in any order.
        const QRect rect(QPoint(m_random.bounded(columnCount), m_random.bounded(rowCount)),
                         QPoint(m_random.bounded(columnCount), m_random.bounded(rowCount)));
        return range(grid, rect.top(), rect.left(), rect.bottom(), rect.right());
    }

    /// Mostly one of Select, Deselect and Toggle, sometimes two or three of them.
    SelectionOperators randomOperator()
    {
        SelectionOperators command = SelectionOperator(Select << m_random.bounded(3));
        if (m_random.bounded(4) == 0)
            command |= SelectionOperator(Select << m_random.bounded(3));
        return command;
    }

private slots:
    void commandsEqualASetOfCells()
    {
        TestGrid grid(&m_table);
        Cells committed;
        Cells expected;
        for (int step = 0; step < 2000; ++step) {
            SelectionOperators command = randomOperator();
            command.setFlag(Current, m_random.bounded(3) == 0).setFlag(Clear, m_random.bounded(15) == 0);
            const GridSelectionRanges ranges = {randomRange(grid), randomRange(grid)};
            grid.selectRanges(ranges, command);

            // committed is the selection without the last command's effect, expected the one with
            // it. Current leaves committed alone, so the new command replaces the last one: after
            // Select on A, Select | Current on B drops A unless an earlier command had selected
            // it. Clear wins over Current.
            if (command & Clear)
                committed.clear();
            else if (!(command & Current))
                committed = expected;
            expected = committed;
            for (int i = 0; i < rowCount * columnCount; ++i) {
                const QPoint point(i % columnCount, i / columnCount);
                const std::pair cell(point.y(), point.x());
                // A cell in both ranges is handled once, so Toggle doesn't flip it back.
                if (!ranges[0].rect().contains(point) && !ranges[1].rect().contains(point))
                    continue;
                // Deselect wins over the other two, and Toggle over Select. Toggle looks at
                // committed, not at expected.
                if (!(command & Deselect) && (!(command & Toggle) || !committed.count(cell)))
                    expected.insert(cell);
                else
                    expected.erase(cell);
            }
            QCOMPARE(painted(grid), expected);
            QCOMPARE(iterated(grid), expected);
        }
    }

    void losingACornerNeverGrowsASelection()
    {
        for (int round = 0; round < 400; ++round) {
            Table table("abcde", numberedRows());
            TestGrid grid(&table);
            for (int i = 0; i < 3; ++i)
                grid.selectRanges({randomRange(grid)}, randomOperator());
            const Cells before = painted(grid);
            // Column 0 holds the row number, so this hides the two rows drawn, or one if the
            // numbers are equal. A range that loses a corner this way may only shrink.
            grid.filterBy(0, GridFilterCondition::NotEqual, {m_random.bounded(rowCount), m_random.bounded(rowCount)});
            const Cells after = painted(grid);
            QVERIFY(std::includes(before.begin(), before.end(), after.begin(), after.end()));
            QCOMPARE(iterated(grid), after);

            table.removeRows(m_random.bounded(rowCount), 1);
            // Rows below the removed one get new model numbers, so only the sizes can be compared.
            QVERIFY(painted(grid).size() <= after.size());
            grid.sortBy(0, SortDescending);
            QCOMPARE(iterated(grid), painted(grid));
        }
    }

    void subtractsAndCompacts()
    {
        TestGrid grid(&m_table);
        const auto rects = [](const GridSelectionRanges &ranges) {
            QList<QRect> result;
            for (const GridCellSelectionRange &range : ranges)
                result.append(range.rect());
            return result;
        };
        GridSelectionRanges pieces;
        selection_range_subtract(&grid, range(grid, 4, 1, 1, 4), range(grid, 2, 2, 3, 3), pieces);
        // 12 of 16 cells are left: full-width strips above and below the hole, then the left and
        // right pieces, only as high as the hole.
        QCOMPARE(rects(pieces), QList({QRect(1, 1, 4, 1), QRect(1, 4, 4, 1), QRect(1, 2, 1, 2), QRect(4, 2, 1, 2)}));

        grid.selectRanges({range(grid, 2, 0, 11, 0)}, Select);
        QVERIFY(!grid.isAllSelected());
        grid.selectRanges({range(grid, 0, 0, 1, 0)}, Select);
        QCOMPARE(rects(grid.selection()->ranges()), {QRect(0, 0, 1, 12)});
        QVERIFY(grid.isAllSelected());
        grid.selectRanges({}, NoUpdate);
        grid.clearSelect();
        // The second Select merges into the one range, hence 1 -> 1, and NoUpdate logs nothing.
        QCOMPARE(grid.view.log, QStringList({"selection 0 -> 1", "selection 1 -> 1", "selection 1 -> 0"}));
    }

    void listsDataRowsOnly()
    {
        Table table("ab", {{"y", 0}, {"x", 1}, {"y", 2}});
        TestGrid grid(&table);
        grid.view.expandedLevel = 0;
        grid.groupBy(0);
        // Grid rows are group x, model row 1, group y, then model rows 0 and 2. The ranges overlap
        // in grid row 1, column 1, which is listed once, and the group rows they cover aren't
        // listed.
        grid.selectRanges({range(grid, 0, 0, 1, 1), range(grid, 1, 1, 3, 1)}, Select);
        QCOMPARE(grid.selection()->selectedRowIndexes(), QList({1, 0}));
        QCOMPARE(grid.selection()->selectedIndexes(), QList({table.index(1, 0), table.index(1, 1), table.index(0, 1)}));
        QVERIFY(grid.isRowSelected(grid.getGridRow(2)) && !grid.isRowSelected(grid.getGridRow(4)));
    }
};

QTEST_MAIN(TestGridSelection)
#include "tst_gridselection.moc"
