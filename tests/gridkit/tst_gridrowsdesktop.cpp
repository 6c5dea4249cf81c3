/*
 * Checks group rows, summaries and row pinning in a shown grid, with RealInput moving the pointer
 * and clicking. A GroupedOrders in each test owns the SQLite connection, the model and the grid,
 * and lists the engine's laid-out rows. Options, grouping and summary settings are applied before
 * showActive(); after that, QTRY checks wait for the layout to catch up. The expected summaries
 * come from SQL run on the same table, and the pinned row is looked up among the virtual rows
 * rather than in the chain of scrolling ones.
 */
#include "ActiveWindow.h"
#include "RealInput.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSummary.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableQuickRowButtonPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTest>

using namespace Korvan;

namespace {

/// Orders of four regions and twelve customers in an SQLite table, shown in a grid grouped by region then customer.
struct GroupedOrders
{
    GroupedOrders()
    {
        // addDatabase() replaces an existing connection of the same name, so two GroupedOrders
        // must not be alive at once.
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grouped"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE orders (region TEXT, customer TEXT, amount INTEGER)"));
        // Row i gets region i % 4 and customer i % 12, so a region holds 15 orders from three
        // customers: r0 has c0, c4 and c8. For i = 8 the row is r0, c8 and 104 % 97 = 7.
        for (int i = 0; i < 60; ++i)
            query.exec(
                QStringLiteral("INSERT INTO orders VALUES ('r%1', 'c%2', %3)").arg(i % 4).arg(i % 12).arg(i * 13 % 97));
        model = new QSqlTableModel(nullptr, db);
        model->setTable(QStringLiteral("orders"));
        model->select();
        grid.setViewType(Grid::TableView);
        view = static_cast<GridTableView *>(grid.rootView());
        view->setModel(model);
        grid.resize(560, 640);
    }
    // The order matters: the view lets go of the model before it is deleted, and db is replaced by
    // an empty handle before removeDatabase(), which expects that no QSqlDatabase object still
    // refers to the connection.
    ~GroupedOrders()
    {
        view->setModel(nullptr);
        delete model;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("grouped"));
    }
    QList<GridRowLayoutItem *> laidOut() const
    {
        QList<GridRowLayoutItem *> items;
        for (auto *item = view->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem())
            items.append(item);
        return items;
    }
    int count(GridRowLayoutItem::Type type) const
    {
        int n = 0;
        for (GridRowLayoutItem *item : laidOut())
            n += item->type() == type;
        return n;
    }
    // The pointer is moved relative to the grid, so the centre is mapped from the primitive's own
    // coordinates to the site.
    QPoint centreOf(GraphicPrimitive *primitive) const
    {
        return primitive->mapToSite(primitive->boundedRect().center());
    }
    QMap<QString, QVariant> fromSql(const QString &aggregate, const QString &key) const
    {
        QMap<QString, QVariant> values;
        QSqlQuery query(db);
        // The marker %1 stands twice and takes the key both times: region with SUM(amount) gives
        // SELECT region, SUM(amount) FROM orders GROUP BY region.
        query.exec(QStringLiteral("SELECT %1, %2 FROM orders GROUP BY %1").arg(key, aggregate));
        while (query.next())
            values.insert(query.value(0).toString(), query.value(1));
        return values;
    }

    QSqlDatabase db;
    QSqlTableModel *model = nullptr;
    Grid grid;
    GridTableView *view = nullptr;
};

} // namespace

class GridRowsDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void branchButtonsAndKeysToggleGroups();
    void groupSummariesEqualGroupBy_data();
    void groupSummariesEqualGroupBy();
    void pinFreezesARowThatStaysWhileScrolling();
};

void GridRowsDesktopTest::branchButtonsAndKeysToggleGroups()
{
    GroupedOrders orders;
    GridViewBase *view = orders.view;
    view->setColumnGroupIndex(view->getColumn(0), 0, false, false);
    view->setColumnGroupIndex(view->getColumn(1), 1, false, false);
    // Collapsed, the two levels leave one group row for each of the four regions. Opening one adds
    // its three customers, so the count goes from 4 to 7.
    view->collapseAll();
    QVERIFY(showActive(orders.grid));
    QTRY_COMPARE(orders.count(GridRowLayoutItem::GroupRowItem), 4);

    // The first region's branch button opens it: its three customers show as group rows below it.
    GridRowLayoutItem *first = orders.laidOut().value(0);
    QVERIFY(first && first->groupRowGP());
    RealInput::moveTo(&orders.grid, orders.centreOf(first->groupRowGP()->branchButon()));
    RealInput::click();
    QTRY_COMPARE(orders.count(GridRowLayoutItem::GroupRowItem), 7);

    // A double click on the row closes it again.
    RealInput::moveTo(&orders.grid, orders.centreOf(first->groupRowGP()) + QPoint(60, 0));
    RealInput::doubleClick();
    QTRY_COMPARE(orders.count(GridRowLayoutItem::GroupRowItem), 4);
}

void GridRowsDesktopTest::groupSummariesEqualGroupBy_data()
{
    // The enum travels as an int, which Qt Test stores without a metatype declaration; the test
    // casts it back to SummaryType.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("aggregate");
    QTest::newRow("sum") << int(GridSummary::SumSummary) << QStringLiteral("SUM(amount)");
    QTest::newRow("count") << int(GridSummary::CountSummary) << QStringLiteral("COUNT(amount)");
    QTest::newRow("average") << int(GridSummary::AvgSummary) << QStringLiteral("AVG(amount)");
}

void GridRowsDesktopTest::groupSummariesEqualGroupBy()
{
    QFETCH(int, type);
    QFETCH(QString, aggregate);
    GroupedOrders orders;
    GridViewBase *view = orders.view;
    view->optionsref()->setFooterSummaryVisible(true);
    view->optionsref()->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    GridModelDataBinding *region = view->getDataBinding(view->getColumn(0));
    GridModelDataBinding *amount = view->getDataBinding(view->getColumn(2));
    GridSummary *summary = view->modelController()->summary();
    summary->setFooterSetting(amount, Qt::DisplayRole, GridSummary::SummaryType(type));
    summary->setGroupSetting(region, amount, Qt::DisplayRole, GridSummary::SummaryType(type));
    view->setColumnGroupIndex(view->getColumn(0), 0, false, false);
    view->collapseAll();
    QVERIFY(showActive(orders.grid));

    // What each summary row holds is what SQLite computes.
    QMap<QString, QVariant> handed;
    auto *column = qobject_cast<GridColumn *>(view->getColumn(2));
    const QMap<QString, QVariant> expected = orders.fromSql(aggregate, QStringLiteral("region"));
    QTRY_COMPARE(orders.count(GridRowLayoutItem::GroupSummaryRowItem), 4);
    orders.grid.repaint();
    for (GridRowLayoutItem *item : orders.laidOut()) {
        if (item->type() != GridRowLayoutItem::GroupSummaryRowItem)
            continue;
        auto *cell = item->summarylayoutEngine()->cells().value(column);
        QVERIFY(cell);
        const GridRow row = view->getRow(item->rowIndex());
        // A summary row leads to a model row of its group, and column 0 of that row names the
        // region used as the key.
        const QString key = orders.model->index(row.modelRowIndex(), 0).data().toString();
        QVariant value = cell->getValue().value;
        // For an average the cell holds the sum, so it is divided by the count here. Region r0
        // sums to 707 over 15 orders, and 707 / 15 is about 47.13, the figure AVG(amount) gives.
        if (type == GridSummary::AvgSummary)
            value = value.toDouble() / cell->getValue().count;
        handed.insert(key, value);
    }
    // The sizes are compared first because a missing region would read as 0 in the loop below, and
    // an extra one would not be visited at all.
    QCOMPARE(handed.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(handed.value(it.key()).toDouble(), it.value().toDouble());

    auto *footer = static_cast<GridFooterSummaryPrimitive *>(view->layout()->summaryPanel());
    // Declared after orders, the query is destroyed before it and so no longer uses the connection
    // when the fixture removes it.
    QSqlQuery total(orders.db);
    total.exec(QStringLiteral("SELECT %1 FROM orders").arg(aggregate));
    QVERIFY(total.next());
    auto *cell = footer->layoutEngine()->cells().value(column);
    QVariant value = cell->getValue().value;
    if (type == GridSummary::AvgSummary)
        value = value.toDouble() / cell->getValue().count;
    QCOMPARE(value.toDouble(), total.value(0).toDouble());
}

void GridRowsDesktopTest::pinFreezesARowThatStaysWhileScrolling()
{
    GroupedOrders orders;
    auto *options = static_cast<GridTableViewOptions *>(orders.view->optionsref());
    options->setRowFrozenButtonVisible(true);
    QVERIFY(showActive(orders.grid));
    GridRowLayoutItem *item = orders.laidOut().value(3);
    QVERIFY(item);
    // The model row identifies the record, since its grid row index can change once it is pinned.
    const int record = item->gridRowValue().modelRowIndex();
    auto *indicator = item->quickRowButtonGP();
    RealInput::moveTo(&orders.grid, orders.centreOf(indicator));
    // The pin button has to be visible before it can be aimed at, so the pointer goes to the
    // indicator first.
    QTRY_VERIFY(indicator->pinButton()->visibility());
    RealInput::moveTo(&orders.grid, orders.centreOf(indicator->pinButton()));
    RealInput::click();
    GridModelController *controller = orders.view->modelController();
    // Adding both counts accepts a row pinned at either edge.
    QTRY_COMPARE(controller->getFrozenTopGridRowCount() + controller->getFrozenBottomGridRowCount(), 1);

    RealInput::moveTo(&orders.grid, QPoint(200, 300));
    for (int i = 0; i < 5; ++i)
        RealInput::click(RealInput::WheelDown);
    // A first index above 3 means that the row's old place has scrolled out of sight. The null
    // test covers an empty chain during the wait.
    QTRY_VERIFY(orders.laidOut().value(0) && orders.laidOut().value(0)->rowIndex() > 3);
    bool frozenShown = false;
    for (int i = 0; i < orders.view->layout()->rowsLayoutEngine()->getVirtualRowsCount(); ++i) {
        GridRowLayoutItem *slot = orders.view->layout()->rowsLayoutEngine()->getVirtualRowByIndex(i);
        if (slot->type() == GridRowLayoutItem::FrozenRowItem && slot->gridRowValue().modelRowIndex() == record)
            frozenShown = slot->dataRowGP()->visibility();
    }
    QVERIFY(frozenShown);
}

// A class with Q_OBJECT in a .cpp file needs its moc output included after the definition, hence
// the include below.
QTEST_MAIN(GridRowsDesktopTest)
#include "tst_gridrowsdesktop.moc"
