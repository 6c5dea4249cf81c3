#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QTest>

using namespace Korvan;

namespace {

GridColumn *columnAt(GridViewBase *view, int index)
{
    return static_cast<GridColumn *>(view->getColumn(index));
}

QStringList firstColumn(const Table &table)
{
    QStringList texts;
    for (const QVariantList &row : table.rows)
        texts.append(row.value(0).toString());
    return texts;
}

} // namespace

/// The view's commands over its rows: selecting them and removing them from the model.
class GridCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeRowsSelectTheVisibleColumns();
    void groupRowsStandForNoModelRow();
    void removalOffRemovesNothing_data();
    void removalOffRemovesNothing();
};

void GridCommandsTest::wholeRowsSelectTheVisibleColumns()
{
    Table table("abc", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    columnAt(view, 1)->setVisible(false);
    GridModelController *controller = view->modelController();

    view->selectColumnRange(view->getRow(0), view->getRow(1), {}, Clear | Select);
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };
    QVERIFY(selected(0, 0) && selected(0, 2) && selected(1, 0) && selected(1, 2));
    QVERIFY(!selected(0, 1) && !selected(2, 0));
    QCOMPARE(view->selection()->selectedRowIndexes(), QList<int>({0, 1}));
}

void GridCommandsTest::groupRowsStandForNoModelRow()
{
    Table table("ab", {{1, "x"}, {1, "y"}, {2, "z"}, {2, "w"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    columnAt(view, 0)->setGroupIndex(0);
    view->expandAll();
    // [1] x y [2] z w
    QCOMPARE(view->getRowCount(), 6);
    QCOMPARE(view->getRow(0).type(), GridRow::GroupRowType);
    QCOMPARE(view->getRow(3).type(), GridRow::GroupRowType);

    QVERIFY(!view->removeRowByIndex(0));
    QCOMPARE(table.rows.size(), 4);

    view->setFocusedRowIndex(3, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(view->focusedRowIndex(), 3);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(table.rows.size(), 4);

    // A span from the first group row over its rows and the next group row takes x and y once each, and not z.
    QVERIFY(view->removeRowsByIndex(0, 4));
    QCOMPARE(table.rows, QList<QVariantList>({{2, "z"}, {2, "w"}}));

    QList<int> twice{1, 0, 1};
    QVERIFY(view->removeModelRows(twice));
    QCOMPARE(twice, QList<int>({0, 1}));
    QVERIFY(table.rows.isEmpty());
}

void GridCommandsTest::removalOffRemovesNothing_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("single row") << int(GridViewOptions::RowSelection);
    QTest::newRow("multiple rows") << int(GridViewOptions::MultiRowSelection);
}

void GridCommandsTest::removalOffRemovesNothing()
{
    QFETCH(int, policy);
    Table table("a", column({0, 1, 2}));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->selectRow(1, Clear | Select);

    view->optionsref()->setRowRemoveEnabled(false);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "1", "2"}));

    view->optionsref()->setRowRemoveEnabled(true);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "2"}));
}

QTEST_MAIN(GridCommandsTest)
#include "tst_gridcommands.moc"
