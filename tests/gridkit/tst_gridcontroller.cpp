/*
 * Drives a grid controller through table changes, sorting, filtering, grouping, pinning and adding
 * rows, and compares what it shows with expected text. The main check is differential: RandomTable
 * changes itself step by step under a long-lived TestGrid, while a second grid is built from
 * scratch on the same table, and describe() must give the same text for both. setUp() configures
 * both grids, so the comparison holds only while they receive the same settings. The other tests
 * use small fixed tables whose results can be worked out by hand from the rows in people.
 */
#include "GridFixture.h"

#include <QMimeData>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using namespace Korvan;
using Condition = GridFilterCondition;
using Controller = GridModelController;

namespace {

/// Name, country, city.
const QList<QVariantList> people = {
    {"a", "X", "p"}, {"b", "X", "q"}, {"c", "Y", "p"}, {"d", "X", "q"}, {"e", "Z", "r"}};

// Turns each letter into its own item, so "a1x" gives three. The caller owns the items until it
// hands them to a model or a parent item. The result serves as the cells of one row or as a column
// of children.
QList<QStandardItem *> items(const QString &letters)
{
    QList<QStandardItem *> result;
    for (const QChar letter : letters)
        result.append(new QStandardItem(letter));
    return result;
}

/// Changes a table at random. Its first column holds an id that stays with its row.
struct RandomTable : Table
{
    // The order must match the header letters "ikwa" given to the Table constructor.
    enum Column { Id, Kind, Word, Amount };

    // The same seed gives the same rows and the same changes, so a failing run can be repeated.
    // The members random and nextId are initialised before the body runs, so newRows() can already
    // use them here.
    explicit RandomTable(int seed) : Table("ikwa"), random(seed) { rows = newRows(40); }

    int below(int limit) { return random.bounded(limit); }
    // The search starts at row 0 and stops at the first hit. Without a hit, value(0) yields an
    // invalid index, whose row is -1.
    int rowOf(const QVariant &id) const { return match(index(0, Id), Qt::DisplayRole, id, 1, {}).value(0).row(); }

    QVariant newValue(int column)
    {
        // About one value in twelve is null, so sorting, filtering, grouping and summaries all
        // meet empty cells.
        if (below(12) == 0)
            return {};
        // A word is one letter from a to c, single or doubled, such as "b" or "cc". A kind lies in
        // 0 to 3 and an amount in 0 to 19, so duplicates are frequent and groups hold several
        // rows.
        return column == Word ? QVariant(QString(1 + below(2), "abc"[below(3)])) : below(column == Kind ? 4 : 20);
    }

    QList<QVariantList> newRows(int count)
    {
        QList<QVariantList> result;
        while (result.size() < count)
            result.append({nextId++, newValue(Kind), newValue(Word), newValue(Amount)});
        return result;
    }

    // Makes one random change. Below 10 rows it must insert and above 120 it must remove, which
    // keeps the size in bounds. A removal takes at most 5 rows from at least 10, so the table
    // never runs empty and below(rows.size()) has a range to draw from.
    void change()
    {
        const int kind = rows.size() < 10 ? 0 : rows.size() > 120 ? 2 : below(10);
        const int row = below(rows.size());
        // One to five rows, cut at the end of the table: with 12 rows and row 10, qMin gives 2, so
        // count is 1 or 2.
        const int count = 1 + below(qMin(5, rows.size() - row));
        if (kind < 2) {
            // The extra 1 makes the position after the last row possible too.
            insert(below(rows.size() + 1), newRows(1 + below(5)));
        } else if (kind < 4) {
            removeRows(row, count);
        } else if (kind < 6) {
            // Columns 1 to 3 only. The id must stay with its row, or rowOf() would find the wrong
            // one.
            const int column = 1 + below(3);
            setData(index(row, column), newValue(column));
        } else if (kind == 6) {
            // Writes the cells directly and then announces the whole block with a single signal,
            // unlike the one-cell setData() above. The id is carried over, so the announced range
            // starts at Kind.
            for (int i = row; i < row + count; ++i)
                rows[i] = {rows[i][Id], newValue(Kind), newValue(Word), newValue(Amount)};
            emit dataChanged(index(row, Kind), index(row + count - 1, Amount));
        } else if (kind == 7) {
            // The target is drawn without regard to the block, so it can also lie inside it or at
            // its edges.
            move(row, count, below(rows.size() + 1));
        } else if (kind == 8) {
            sort(below(4));
        } else {
            // Keeps the header and the old rows and adds one, so the rows can still be identified
            // by id after the reset.
            reset(header, rows + newRows(1));
        }
    }

    QRandomGenerator random;
    // Ids are handed out once and not reused, so a removed id cannot turn up again on another row.
    int nextId = 0;
};

// Bit flags, so the numbers 0 to 15 cover every combination. setUp() ignores Pinned, because pins
// are drawn during the random run.
enum Feature { Sorted = 1, Filtered = 2, Grouped = 4, Pinned = 8, AllFeatures = 15 };

// Must be applied identically to the grid under test and to the fresh one. The update scope
// gathers all settings into one update.
void setUp(TestGrid &grid, int features)
{
    const GridUpdateScope update(&grid);
    grid.view.expandedLevel = 1;
    GridModelDataBinding *amount = grid.getDataBinding(RandomTable::Amount);
    grid.summary()->setFooterSetting(amount, Qt::DisplayRole, GridSummary::SumSummary);
    grid.summary()->setDefaultGroupSetting(amount, Qt::DisplayRole, GridSummary::MaxSummary);
    if (features & Sorted)
        grid.sortBy(RandomTable::Amount, SortDescending);
    if (features & Filtered) {
        // Puts one condition in each of three filters: the main one by default, then the relation
        // and the find filter. This way their combination is tested as well.
        grid.filterBy(RandomTable::Amount, Condition::Greater, {3});
        grid.filterBy(RandomTable::Kind, Condition::NotEqual, {2}, grid.relationFilter());
        grid.filterBy(RandomTable::Word, Condition::NotLike, {"cc"}, grid.findFilter());
    }
    if (features & Grouped) {
        grid.groupBy(RandomTable::Kind);
        grid.groupBy(RandomTable::Word, SortDescending);
    }
}

// Reduces the grid's state to one text for comparison. It changes the grid: all groups are
// expanded first, because which groups are open depends on a grid's past, which a fresh grid does
// not share.
QString describe(TestGrid &grid)
{
    grid.expandAllGroup();
    const GridModelDataBinding *amount = grid.getDataBinding(RandomTable::Amount);
    QString text = QString("%1 pure, %2 top, %3 bottom, %4: ")
                       .arg(grid.getPureRowCount())
                       .arg(grid.getFrozenTopGridRowCount())
                       .arg(grid.getFrozenBottomGridRowCount())
                       .arg(grid.summary()->getFooterSummaryDisplayText(amount));
    for (const GridModelGroup &group : grid.groups())
        text += grid.summary()->getGroupSummaryDisplayText(&group, amount);
    return text + grid.shown();
}

} // namespace

class TestGridController : public QObject
{
    Q_OBJECT

private slots:
    void followsRandomChanges_data()
    {
        QTest::addColumn<int>("features");
        for (int features = 0; features <= AllFeatures; ++features)
            QTest::addRow("features %d", features) << features;
    }

    // Compares a grid that has lived through every change with one built afterwards from the final
    // table. The feature number doubles as the seed, so each combination gets its own repeatable
    // sequence.
    void followsRandomChanges()
    {
        QFETCH(int, features);
        RandomTable table(features);
        TestGrid grid(&table);
        setUp(grid, features);
        // Keyed by id, not by row, since rows move, and the last place drawn for an id replaces
        // the earlier one.
        QMap<int, ItemPosition> pins;

        for (int step = 0; step < 400; ++step) {
            if ((features & Pinned) && table.below(8) == 0) {
                const int row = table.below(table.rowCount());
                // Draws 0, 1 or 2. In laysOutGroupsAndPins, frozenPlace() reads 0 for an unpinned
                // row, 1 at the top and 2 at the bottom.
                const ItemPosition place = ItemPosition(table.below(3));
                pins[table.rows[row][RandomTable::Id].toInt()] = place;
                grid.addModelRowToFrozenFilter(row, place);
            }
            // The range reaches one past the last record, so a position without a record is tried
            // too. The id is noted before the table changes, because the row number may not
            // survive the change.
            const int focusRow = grid.getModelRowIndexByRecord(table.below(grid.getRecordCount() + 1));
            grid.setCellFocus(grid.getGridRow(grid.ensureVisible(focusRow)), 1);
            const QVariant focusId = table.index(focusRow, RandomTable::Id).data();

            // One step in four puts four changes into a single update, so that the grid has to
            // cope with several signals at once, each reported against a different state of the
            // table.
            if (table.below(4) == 0) {
                const GridUpdateScope update(&grid);
                for (int i = 0; i < 4; ++i)
                    table.change();
            } else {
                table.change();
            }

            TestGrid fresh(&table);
            fresh.beginUpdate();
            setUp(fresh, features);
            for (auto pin = pins.begin(); pin != pins.end(); ++pin) {
                // Ids of removed rows remain in pins and are skipped here.
                if (const int row = table.rowOf(pin.key()); row != -1)
                    fresh.addModelRowToFrozenFilter(row, pin.value());
            }
            fresh.endUpdate();
            // The focus has to follow its row only if that row still exists and still passes the
            // filters. This is checked before describe(), which expands groups.
            if (fresh.records().contains(table.rowOf(focusId)))
                QCOMPARE(grid.focused(), focusId.toString());
            QCOMPARE(describe(grid), describe(fresh));
        }
    }

    void oneBatchGivesOneNotification()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        QSignalSpy changed(&grid, &Controller::changed);
        // Setting the model that is already set must stay silent: the count is still 0 further
        // down.
        grid.setModel(&table);
        grid.beginUpdate();
        // Each insertion goes to row 0, so the table itself reads h g f a b c d e. Only the sort,
        // applied when the batch ends, gives the expected order.
        for (const char *name : {"f", "g", "h"})
            table.insert(0, {{name}});
        grid.sortBy(0, SortDescending);
        QCOMPARE(changed.count(), 0);
        grid.endUpdate();
        QCOMPARE(grid.shown(), "h g f e d c b a");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.view.changes, {Controller::RecordsChanged | Controller::GroupsChanged | Controller::RowsChanged
                                     | Controller::RowSetChanged});
        QCOMPARE(grid.view.log, QStringList());

        // Column 1 takes no part in sorting, filtering or grouping, so the change must be reported
        // as plain data without a new row set.
        table.setData(table.index(3, 1), "unsorted column");
        QCOMPARE(grid.view.changes.last(), Controller::DataChanged);
    }

    void reportsProgressAndCancels()
    {
        RandomTable table(1);
        table.rows = table.newRows(5000);
        TestGrid grid(&table);
        setUp(grid, Sorted | Filtered);
        const QVector<int> records = grid.records();
        const auto sum = [&] { return grid.summary()->getFooterSummaryValue(grid.getDataBinding(3)).count; };

        QStringList events;
        for (const auto signal : {&Controller::filterProgress, &Controller::sortProgress, &Controller::summaryProgress})
            connect(&grid, signal, [&, previous = 0](int percent) mutable {
                QVERIFY(percent > previous && QGuiApplication::overrideCursor());
                previous = percent % 100;
                if (percent == 100)
                    events << "100";
            });
        connect(&grid, &Controller::filterCompleted, [&] { events << "filtered"; });
        connect(&grid, &Controller::sortCompleted, [&] { events << "sorted"; });
        connect(&grid, &Controller::summaryCompleted, [&] { events << "summed"; });
        // The three stages run in this order, each finishing its progress before its completed
        // signal. The wait cursor must be up during progress and gone afterwards.
        grid.refresh();
        QCOMPARE(events.join(' '), "100 filtered 100 sorted 100 summed");
        QCOMPARE(sum(), records.size());
        QVERIFY(!QGuiApplication::overrideCursor());

        events.clear();
        for (const auto signal :
             {&Controller::aboutToBeFiltered, &Controller::aboutToBeSorted, &Controller::aboutToBeSummaryCalculated})
            connect(&grid, signal, [](bool &cancel) { cancel = true; });
        grid.refresh();
        const QVector<int> cancelled = grid.records();
        QCOMPARE(events, QStringList());
        // Ascending model rows show that no sort was applied. The record count must exceed the
        // filtered one yet stay below getPureRowCount(), so cancelling does not lift every
        // restriction. The summary is left empty.
        QVERIFY(std::is_sorted(cancelled.begin(), cancelled.end()));
        QVERIFY(cancelled.size() > records.size() && cancelled.size() < grid.getPureRowCount());
        QCOMPARE(sum(), 0);
    }

    void survivesChangesFromItsOwnSignals()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        connect(&grid, &Controller::sortProgress, [&] {
            // Changes the table in the middle of a sort. The row count guard lets this happen
            // once, since sorting the remaining rows may report progress again. The outcome must
            // still reach the view as one change.
            if (table.rowCount() == 5)
                table.removeRows(0, 2);
        });
        grid.sortBy(0, SortDescending);
        QCOMPARE(grid.shown(), "e d c");
        QCOMPARE(grid.view.changes.size(), 1);
    }

    void keepsRulesInPlace()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.sortBy(2);
        grid.sortBy(0);
        // Sorting by column 2 again changes its direction but keeps it first: r before q before p,
        // and names ascending within each, which gives e, b d, a c.
        grid.sortBy(2, SortDescending);
        QCOMPARE(grid.shown(), "e b d a c");
        // Moves the name to the front. Had it remained the second rule, the result would be e d b
        // c a.
        grid.setSortOrder(grid.getDataBinding(0), 0, SortDescending, false, false);
        QCOMPARE(grid.shown(), "e d c b a");

        grid.groupBy(2, SortDescending);
        // A grouped column cannot become unsorted: SortNone leaves it ascending.
        grid.sortBy(2, SortNone);
        QCOMPARE(grid.getSortOrder(grid.getDataBinding(2)), SortAscending);
        QCOMPARE(grid.sortRules().sortRulesCount(), 1);
    }

    void laysOutGroupsAndPins()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.getGridRow(4).setFrozen(true);
        // The default place applies to rows frozen from here on, so e stays at the top while c
        // goes to the bottom.
        grid.setDefaultFrozenPlace(BottomPosition);
        grid.getGridRowByModelRow(2).setFrozen(true);
        grid.setCellFocus(grid.getGridRow(0), 0);
        grid.view.expandedLevel = 0;
        grid.groupBy(1);
        grid.groupBy(2);
        // Y and Z have no groups, because their only rows, c and e, are pinned. Level 0 starts
        // expanded, and the focus sits on e outside the groups, so nothing opens [p] or [q].
        QCOMPARE(grid.shown(), "e [X] [p] [q] c");
        // Row d is hidden in the collapsed [q], so its model row resolves to that group's grid
        // row, 3.
        QCOMPARE(grid.getGridRowByModelRow(3).rowIndex(), 3);
        grid.getGridRow(3).setExpanded(true);
        QCOMPARE(grid.shown(), "e [X] [p] [q] b d c");

        QString facts;
        for (int i = 0; i < grid.getGridRowCount(); ++i) {
            const GridRow row = grid.getGridRow(i);
            facts += QString("%1,%2,%3,%4,%5,%6 ")
                         .arg(row.record())
                         .arg(row.depth())
                         .arg(row.last())
                         .arg(row.groupRow().rowIndex())
                         .arg(row.parentGroupRow().rowIndex())
                         .arg(grid.frozenPlace(i));
        }
        // Take d, "3,1,1,3,1,0": record 3, depth 1, last in its group, its group at grid row 3,
        // the parent group at row 1, not pinned. A group row reports the record of its first
        // member, so [q] has 2, like b.
        QCOMPARE(facts, "0,-1,0,-1,-1,1 1,0,1,1,-1,0 1,1,0,2,1,0 2,1,1,3,1,0 2,1,0,3,1,0 3,1,1,3,1,0 4,-1,0,-1,-1,2 ");

        grid.getGridRow(0).setFrozen(false);
        // Pin c still keeps the filter active. Once its model row is removed, no pin is left and
        // the filter switches itself off.
        QVERIFY(grid.frozenRowsFilter()->isActive());
        table.removeRows(2, 1);
        QVERIFY(!grid.frozenRowsFilter()->isActive());
        grid.addModelRowToFrozenFilter(1, TopPosition);
        Table other("ncc", people);
        grid.setModel(&other);
        QCOMPARE(grid.shown(), "a b c d e");
    }

    void expandsAndRemembersGroups()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.groupBy(1);
        grid.groupBy(2);
        // The focus is on a, so the groups that contain it open while the others stay closed.
        QCOMPARE(grid.shown(), "[X] [p] a [q] [Y] [Z]");
        grid.collapseAllGroup();
        QCOMPARE(grid.focused(), "[X]");

        // Model row 3 is d. Only [X] and [q] open for it, which puts it at grid row 4, after b.
        // Afterwards the focus on the row of group [q] has to survive a new sort.
        QCOMPARE(grid.ensureVisible(3), 4);
        QCOMPARE(grid.shown(), "[X] [p] [q] b d [Y] [Z]");
        grid.setCellFocus(grid.getGridRow(2), 0);
        grid.sortBy(0, SortDescending);
        QCOMPARE(grid.shown(), "[X] [p] [q] d b [Y] [Z]");
        QCOMPARE(grid.focused(), "[q]");

        grid.view.allows = [](const GridModelGroup *group) { return group->value != "Z"; };
        // The view refuses to open Z, so e cannot be made visible and the result is -1.
        // expandAllGroup() skips that group as well.
        QCOMPARE(grid.ensureVisible(4), -1);
        grid.view.changes.clear();
        grid.expandAllGroup();
        QCOMPARE(grid.shown(), "[X] [p] a [q] d b [Y] [p] c [Z]");
        QCOMPARE(grid.view.changes, {Controller::GroupsChanged | Controller::RowsChanged});
    }

    void aFilterKeepsTheGroupsItLeavesExpanded()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.groupBy(1);
        grid.expandAllGroup();
        grid.collapseGroup(grid.modelGroup(2), false);
        QCOMPARE(grid.shown(), "[X] a b d [Y] c [Z]");

        // The main, find and frozen rows filters all refill the records, on and off alike.
        for (GridFilter *filter : {grid.filter(), grid.findFilter()}) {
            grid.filterBy(0, Condition::NotEqual, {"b"}, filter);
            QCOMPARE(grid.shown(), "[X] a d [Y] c [Z]");
            filter->setActive(false);
            QCOMPARE(grid.shown(), "[X] a b d [Y] c [Z]");
        }
        grid.addModelRowToFrozenFilter(0, TopPosition);
        QCOMPARE(grid.shown(), "a [X] b d [Y] c [Z]");
        grid.removeModelRowFromFrozenFilter(0);
        QCOMPARE(grid.shown(), "[X] a b d [Y] c [Z]");

        // A group that the filter hid comes back as a new one, collapsed.
        grid.filterBy(0, Condition::NotEqual, {"c"});
        QCOMPARE(grid.shown(), "[X] a b d [Z]");
        grid.filter()->setActive(false);
        QCOMPARE(grid.shown(), "[X] a b d [Y] [Z]");
    }

    void persistentRowsFollowAndDetach()
    {
        Table table("ncc", people);
        auto grid = std::make_unique<TestGrid>(&table);
        grid->filterBy(0, Condition::NotEqual, {"hidden"});
        GridPersistentRow removed(grid->getGridRow(1));
        GridPersistentRow kept(grid->getGridRow(3));
        kept.setValue(1, 20);
        // A copy follows the same row but does not take over the pending values.
        const GridPersistentRow copy = kept;
        QVERIFY(kept.hasValue(1) && !copy.hasValues());

        table.removeRows(1, 1);
        table.insert(0, {{"hidden"}, {"hidden"}});
        QVERIFY(!removed.isValid());
        // Row d moves from model row 3 to 2 when b goes, then to 4 after two insertions. The
        // filter hides the inserted rows, so in the grid it follows a and c at row 2.
        QCOMPARE(copy.modelRowIndex(), 4);
        QCOMPARE(copy.rowIndex(), 2);
        QVERIFY(copy.equal(grid->getGridRow(2)));

        grid.reset();
        QVERIFY(!kept.controller() && !kept.row().isValid());
        QCOMPARE(kept.rowIndex(), -1);
    }

    void movesTheFocus()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        // False means that nothing changed: this cell already has the focus. Only the two real
        // moves are recorded as changes.
        QVERIFY(!grid.setCellFocus(grid.getGridRow(0), 0));
        QVERIFY(grid.setCellFocus(grid.getGridRow(2), 1));
        QVERIFY(grid.setCellFocus(grid.getGridRow(2), 2));
        QCOMPARE(QPoint(grid.oldFocusedColumnIndex(), grid.oldFocusedRowIndex()), QPoint(1, 2));
        QCOMPARE(grid.view.changes.size(), 2);
        grid.filterBy(1, Condition::Equal, {"Z"});
        QCOMPARE(grid.focused(), "e");
        QVERIFY(grid.setCellFocus(GridRow(), 0));
        QCOMPARE(grid.focusedRowIndex(), -1);
    }

    void bindingsAndConditionsFollowColumns()
    {
        QStandardItemModel model;
        for (const char *row : {"a1x", "b2y", "c3x"})
            model.appendRow(items(row));
        TestGrid grid(&model);
        GridModelDataBinding *digits = grid.getDataBinding(1);
        grid.sortBy(1, SortDescending);
        grid.summary()->setFooterSetting(digits, Qt::DisplayRole, GridSummary::SumSummary);
        grid.filterBy(2, Condition::Equal, {"x"});
        grid.view.log.clear();

        model.insertColumns(1, 2);
        QCOMPARE(grid.view.log, QStringList({"column 1", "column 2"}));
        QCOMPARE(digits->column(), 3);
        // Applies the first filter from the history again. Its condition must have followed its
        // column from 2 to 4, just as the active one did; the rows c and a still match, and their
        // digits add up to 4.
        grid.filter()->history()->setCurrentIndex(0);
        QCOMPARE(grid.shown(), "c a");
        QCOMPARE(grid.summary()->getFooterSummaryDisplayText(digits), "SUM=4");

        // Removes an inserted column, which has no binding and is reported as null, and the digits
        // column at 3. The sort goes with the digits, so the rows return to model order; the
        // filter stays until its own column is removed.
        model.removeColumns(2, 2);
        QCOMPARE(grid.view.removedBindings, QList<GridModelDataBinding *>({nullptr, digits}));
        QCOMPARE(digits->column(), -1);
        QCOMPARE(grid.shown(), "a c");
        model.removeColumn(2);
        QCOMPARE(grid.shown(), "a b c");
    }

    void followsMovedColumns_data()
    {
        QTest::addColumn<bool>("asLayoutChange");
        QTest::newRow("columnsMoved") << false;
        QTest::newRow("layoutChanged") << true;
    }

    void followsMovedColumns()
    {
        QFETCH(bool, asLayoutChange);
        Table table("nck", people);
        TestGrid grid(&table);
        grid.filterBy(2, Condition::NotEqual, {"q"});
        grid.groupBy(1, SortDescending);
        grid.setCellFocus(grid.getGridRow(1), 0);
        table.moveFirstColumnToEnd(asLayoutChange);
        // The names are now in column 2. The filter and the grouping each moved one column to the
        // left, and both ways of announcing the move must give the same result.
        QCOMPARE(grid.shown(2), "[Z] [Y] [X] a");
        QCOMPARE(grid.focused(), "[Y]");
        QVERIFY(grid.view.removedBindings.isEmpty());
    }

    void resetRematchesColumnsByName()
    {
        Table table("aabc", {{1, 2, 3, 4}});
        TestGrid grid(&table);
        QList<GridModelDataBinding *> bindings;
        for (int column = 0; column < 4; ++column)
            bindings.append(grid.getDataBinding(column));
        grid.filterBy(3, Condition::Equal, {4});
        grid.view.log.clear();
        // Equal names are matched in order: the first a goes to column 1 and the second to 3,
        // while c goes to 0 and b is gone. The second row has 4 in column 3, so a filter still
        // using the old position would pick the wrong record.
        table.reset("caxa", {{4, 1, 0, 2}, {0, 0, 0, 4}});
        QCOMPARE(grid.view.log, QStringList({"resetting", "updated"}));
        QCOMPARE(grid.view.removedBindings, {bindings[2]});
        QCOMPARE(QList({bindings[0]->column(), bindings[1]->column(), bindings[3]->column()}), QList({1, 3, 0}));
        QCOMPARE(grid.records(), {0});
    }

    void aBindingGoesWithItsLastHolder()
    {
        Table table("ncc", people);
        auto grid = std::make_unique<TestGrid>(&table);
        const QPointer<GridModelDataBinding> unheld = grid->getDataBinding(0);
        // Each acquire counts as one hold, so two destroy calls are needed. The last one also
        // removes the grouping and the footer setting on that column. A binding from
        // getDataBinding() alone lives until the grid goes.
        const QPointer<GridModelDataBinding> shared = grid->acquireDataBinding(1);
        QCOMPARE(grid->acquireDataBinding(1), shared);
        grid->groupBy(1);
        grid->summary()->setFooterSetting(shared, Qt::DisplayRole, GridSummary::CountSummary);
        grid->destroyDataBinding(shared);
        QVERIFY(shared && grid->hasGrouping());
        grid->destroyDataBinding(shared);
        QVERIFY(!shared);
        QCOMPARE(grid->shown(), "a b c d e");
        QCOMPARE(grid->summary()->footerSettingsCount(), 0);
        grid.reset();
        QVERIFY(!unheld);
    }

    void keepsItsParentIndex()
    {
        auto model = std::make_unique<QStandardItemModel>();
        auto *parent = new QStandardItem("parent");
        parent->appendRows(items("cab"));
        model->appendRow(parent);
        TestGrid grid(model.get(), parent->index());
        grid.addModelRowToFrozenFilter(1, BottomPosition);
        // Inserting above the parent shifts its row, and the grid must keep showing that parent's
        // children. Pinned a stays at the bottom, after the appended d.
        model->insertRow(0, items("z"));
        parent->appendRows(items("d"));
        QCOMPARE(grid.shown(), "c b d a");
        model->sort(0, Qt::DescendingOrder);
        QCOMPARE(grid.shown(), "d c b a");
        QCOMPARE(grid.focused(), "c");

        // Removing the parent empties the grid. Setting the same model without a parent then shows
        // its top level.
        model->removeRow(parent->row());
        QCOMPARE(grid.getGridRowCount(), 0);
        grid.setModel(model.get());
        QCOMPARE(grid.shown(), "z");
        model.reset();
        QVERIFY(!grid.model());
        QCOMPARE(grid.getGridRowCount(), 0);
    }

    void addsARow()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.filterBy(1, Condition::Equal, {"Y"});
        grid.getDataBinding(0)->setDefaultValue("new", Qt::EditRole);
        grid.getDataBinding(2)->setDefaultValue("unused", Qt::EditRole);
        grid.getDataBinding(2)->setAutoValue(true);
        // With no row being added, submitting succeeds without reaching the model.
        QVERIFY(grid.submitData());
        QCOMPARE(table.submits, 0);

        grid.beginUpdate();
        grid.beginAddRow(5);
        QVERIFY(grid.insertModelRow(5));
        grid.endUpdate();
        // The default is written to column 0, while column 2 is skipped because it is marked as an
        // auto value.
        QCOMPARE(table.rows[5], QVariantList({"new", QVariant(), QVariant()}));
        table.insertRows(1, 2);
        grid.beginUpdate();
        table.insertRows(7, 2);
        table.removeRows(1, 1);
        grid.endUpdate();
        // Rows inserted at 1 move the new row from 5 to 7. In the batch, two more at 7 make it 9,
        // and the removal at 1 makes it 8. It remains visible although the filter asks for Y.
        QCOMPARE(grid.addingModelRowIndex(), 8);
        table.move(8, 1, 0);
        QCOMPARE(grid.addingModelRowIndex(), 0);
        QCOMPARE(grid.shown(), "new c");

        table.submitSucceeds = false;
        QVERIFY(!grid.submitData());
        table.submitSucceeds = true;
        // A failed submit keeps the row in progress. The first call here ends it, so the second
        // succeeds without asking the model, which leaves two submits in all.
        QVERIFY(grid.submitData() && grid.submitData());
        QCOMPARE(table.submits, 2);

        // Three ways to end adding without a submit. Clearing the model has to come last, since
        // the others need one.
        const QList<std::function<void()>> endings = {
            [&] { grid.removeModelRows(0, 1); }, [&] { table.reset("ncc", people); }, [&] { grid.setModel(nullptr); }};
        for (const auto &ending : endings) {
            grid.beginAddRow(0);
            ending();
            QVERIFY(!grid.isNewRowMode());
        }
    }

    void addsARowToASortingModel()
    {
        Table table("n", column({"b", "d", "f"}));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        proxy.sort(0);
        TestGrid grid(&proxy);
        grid.filterBy(0, Condition::NotEqual, {"c"});
        grid.getDataBinding(0)->setDefaultValue("c", Qt::EditRole);
        const auto add = [&](int row) {
            const GridUpdateScope update(&grid);
            grid.beginAddRow(row);
            return grid.insertModelRow(row);
        };

        // The row goes in at 0, but its default "c" makes the proxy sort it to 1, and the grid has
        // to follow. It is shown even though the filter excludes "c".
        QVERIFY(add(0));
        QCOMPARE(grid.shown(), "b c d f");
        QCOMPARE(grid.addingModelRowIndex(), 1);
        QVERIFY(grid.removeModelRows(1, 1));

        // The pattern needs at least one character. A new row is blank before its defaults are
        // written, so the proxy drops it at once and the insertion must be reported as failed.
        proxy.setFilterRegularExpression(".");
        QVERIFY(!add(0));
        QCOMPARE(grid.shown(), "b d f");
    }

    void dragDataDropsIntoQtModels()
    {
        Table table("ncc", people);
        TestGrid grid(&table);
        grid.getDataBinding(1)->setAutoValue(true);
        const std::unique_ptr<QMimeData> data(grid.createMimeData({table.index(2, 0), table.index(2, 1)}));
        QStandardItemModel target(0, 2);
        QVERIFY(target.dropMimeData(data.get(), Qt::CopyAction, 0, 0, {}));
        QCOMPARE(target.index(0, 0).data(), "c");
        // The auto value column is left out of the data, so only the name arrives. The caller owns
        // the object that createMimeData() returns.
        QCOMPARE(target.index(0, 1).data(), QVariant());
    }
};

// Creates the application object that the override cursor checks depend on. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestGridController)
#include "tst_gridcontroller.moc"
