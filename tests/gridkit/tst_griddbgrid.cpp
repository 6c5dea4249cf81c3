/*
 * Drives a database-bound grid by direct calls and simulated keys, then asks the sqlite3 tool what
 * the file really holds, so that the grid and its model are not judged by their own answers alone.
 * One temporary file and one named connection serve the whole run, while each test starts with a
 * fresh grid and an empty error list. Tables stay in the file from test to test, so a test that
 * creates one uses a name of its own. Most tests bind a table, act on rows by their index in the
 * view, wait for the file to change, and then compare the rows shown. Row indexes count pinned and
 * group rows too, so they shift as rows are pinned, grouped or deleted.
 */
#include "ActiveWindow.h"
#include "Tools.h"

#include <KrvDBGrid.h>
#include <KrvDBGridSqlModel.h>
#include <KrvDBGridTableView.h>
#include <KrvGridColumn.h>
#include <KrvGridEventArgs.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridModelController.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// The amounts in "items" run from 1 to this number, so the expected sum is 1000 * 1001 / 2 =
// 500500.
constexpr int tableRows = 1000;

// Runs the statements through the tool's own connection, so it sees only what the grid has
// committed to the file. Trimming drops the line end after the result, which lets a single value
// be compared as it is.
QString sqlite(const QString &file, const QString &sql)
{
    return QString::fromUtf8(toolOutput("sqlite3", {file, sql})).trimmed();
}

} // namespace

/// The grid bound to an SQLite table: the file is made and judged by the sqlite3 tool.
class GridDBGridTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, and init() and cleanup() around each test, or
    // around each data row where a test has a _data() partner.
    void initTestCase();
    void init();
    void cleanup();

    void wholeTableShowsSortsAndSums();
    void editReachesTheFile();
    void everySelectFetchesAllRows();
    void connectRefusesWhatCannotBeSelected_data();
    void connectRefusesWhatCannotBeSelected();
    void failedSelectReportsTheDriversError();
    void closedConnectionIsOpened();
    void onlyAutoKeysAreAutoValues();
    void errorsWithoutModelErrorKeepTheirText();
    void otherViewTypesAreThePlainGrids();
    void deleteKeyTakesTheRowOffTheScreen();
    void deleteKeyKeepsTheFilter();
    void refusedDeleteLeavesTheNextOneFree();
    void partlyRefusedDeleteShowsWhatTheTableHolds_data();
    void partlyRefusedDeleteShowsWhatTheTableHolds();
    void groupedDeleteKeepsPinsAndFocusOnTheirRows();
    void deleteAfterAPasteKeepsEachRowInItsGroup();
    void editedRowMovesToItsNewGroup();
    void sidewaysTableFitsItsCaptionsBehindAHiddenKey();

private:
    // Null when the root view is of another type, as after setViewType(Grid::CardView), so this
    // can be used only while the table view is set.
    DBGridTableView *view() const { return qobject_cast<DBGridTableView *>(m_grid->rootView()); }
    // Gives -1 when no column is bound to that name, which is also the case before connect() has
    // made the columns.
    int columnOf(const QString &name) const;
    // Gives null for a row that is not laid out at the moment, for example one scrolled out of
    // sight.
    GridRowLayoutItem *itemOf(int rowIndex) const;
    /// A data row by its text in `column`, a group row as its value in brackets.
    QString textOf(const GridRow &row, int column) const;
    /// The rows shown, top to bottom, each as textOf() gives it.
    QString shownRows(int column) const;
    // RowsKept leaves the view's removal option as it is; RowsRemovable turns it on, which the
    // tests of the Delete key need.
    enum Removal { RowsKept, RowsRemovable };
    /// Binds the grid to the table, shows it and gives it the focus.
    bool openTable(const QString &table, Removal removal);
    /// Makes the table of rows "one" to "five", of kinds "a" and "b" by turns, and opens it with its rows removable.
    bool openFiveOfTwoKinds(const QString &table);
    /// Groups the rows by their "kind" column, every group expanded.
    void groupByKind();

    QTemporaryDir m_dir;
    QString m_file;
    // Copies of a QSqlDatabase share one connection, so closing it through this handle closes it
    // for the grid as well.
    QSqlDatabase m_database;
    // Lives from init() to cleanup(); view() and all that is reached through it are gone after
    // that.
    std::unique_ptr<DBGrid> m_grid;
    // What the view told through its error signal since the test began; the fixture handles every error.
    QStringList m_errors;
};

void GridDBGridTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath("shop.sqlite");
    // The recursive query counts from 1 to tableRows, giving rows from ('item 0001', 1) to ('item
    // 1000', 1000). The %04d of printf survives because a single arg() replaces only the
    // lowest-numbered marker, %1. The table "pairs" stays empty: only its key of two text columns
    // matters.
    sqlite(m_file, QString("create table items (id integer primary key autoincrement, name text, amount integer);"
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into items (name, amount) select printf('item %04d', i), i from n;"
                           "create table pairs (a text, b text, note text, primary key (a, b));")
                       .arg(tableRows));
    // Proves that the tool runs and the file is filled before anything relies on them; a failure
    // here keeps all the tests from running.
    QCOMPARE(sqlite(m_file, "select count(*) from items"), QString::number(tableRows));
    // The connection gets a name so that it is not Qt's default one. It is not opened here: that
    // is left to the view's connect().
    m_database = QSqlDatabase::addDatabase("QSQLITE", "shop");
    m_database.setDatabaseName(m_file);
}

void GridDBGridTest::init()
{
    m_grid = std::make_unique<DBGrid>();
    m_grid->resize(640, 400);
    m_grid->setViewType(Grid::TableView);
    // Setting the type makes the root view, and this check makes sure it is the database kind that
    // the other helpers cast to.
    QVERIFY(view());
    view()->setDatabase(m_database);
    m_errors.clear();
    // The view is the context object, so the handler ends with the view and does not follow the
    // grid to a view of another type.
    QObject::connect(view(), &GridViewBase::error, view(), [this](ErrorEventArgs *args) {
        m_errors.append(args->description());
        args->setHandled(true);
    });
}

void GridDBGridTest::cleanup()
{
    // Runs after a failed test too, so no view or model of one test is left when the next one
    // changes the tables.
    m_grid.reset();
}

int GridDBGridTest::columnOf(const QString &name) const
{
    for (int i = 0; i < view()->getColumnCount(); ++i) {
        // Compares the name of the bound table column, not the caption. The cast is unchecked and
        // relies on each column of this view being a GridColumn.
        if (static_cast<GridColumn *>(view()->getColumn(i))->dataBinding()->columnName() == name)
            return i;
    }
    return -1;
}

GridRowLayoutItem *GridDBGridTest::itemOf(int rowIndex) const
{
    // Walks the chain of items laid out now. The type is checked as well as the index because
    // group rows have an index among the rows too.
    for (GridRowLayoutItem *item = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
         item = item->nextRowLayoutItem()) {
        if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex)
            return item;
    }
    return nullptr;
}

void GridDBGridTest::wholeTableShowsSortsAndSums()
{
    view()->setTableName("items");
    QVERIFY(view()->connect());
    QVERIFY(view()->model());
    QCOMPARE(view()->model()->rowCount(), tableRows);
    QCOMPARE(view()->modelController()->getGridRowCount(), tableRows);

    // Columns can be looked up only after connect(), since they come from the table.
    auto *amount = static_cast<GridTableColumn *>(view()->getColumn(columnOf("amount")));
    view()->optionsref()->setFooterSummaryVisible(true);
    amount->setFooterSummary(GridSummary::SumSummary);
    QVERIFY(showActive(*m_grid));

    const QVariant sum = view()->modelController()->summary()->getFooterSummaryValue(amount->dataBinding()).value;
    QCOMPARE(sum.toLongLong(), sqlite(m_file, "select sum(amount) from items").toLongLong());

    amount->setSortOrder(SortDescending);
    // Gives the event loop a turn, so that any sorting put off until then is done before the rows
    // are read.
    QCoreApplication::processEvents();
    // Sorting changes the order in the view, not in the model, so the view's row must be turned
    // into its model row before the name is read.
    const auto shownName = [this](int rowIndex) {
        const GridRow row = view()->getRow(rowIndex);
        return view()->model()->index(row.modelRowIndex(), columnOf("name")).data().toString();
    };
    // Sorted downwards, row 0 holds amount 1000 and row 999 holds amount 1. The tool is asked for
    // both ends instead of fixed names.
    QCOMPARE(shownName(0), sqlite(m_file, "select name from items order by amount desc limit 1"));
    QCOMPARE(shownName(tableRows - 1), sqlite(m_file, "select name from items order by amount limit 1"));

    // The last row of the table is reached and laid out.
    view()->scrollToRow(view()->getRow(tableRows - 1), false);
    // Retried because the layout may catch up with the scrolling only after some events.
    QTRY_VERIFY(itemOf(tableRows - 1));
    // Saves a picture of the grid when the variable names a file; it has no part in the result.
    if (!qEnvironmentVariableIsEmpty("GRID_PICTURE"))
        m_grid->grab().save(qEnvironmentVariable("GRID_PICTURE"));
}

void GridDBGridTest::editReachesTheFile()
{
    view()->setTableName("items");
    QVERIFY(view()->connect());
    QVERIFY(showActive(*m_grid));
    // With this strategy the model writes a field as soon as the editor hands it over, so the test
    // need not leave the row before it looks into the file.
    view()->model()->setEditStrategy(QSqlTableModel::OnFieldChange);
    const int name = columnOf("name");
    QVERIFY(view()->setCellFocus(4, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QVERIFY(view()->showEditor(GridEditor::F2Key));
    // The editor is found as the widget with the keyboard focus, which works only while the window
    // is active, hence showActive() above.
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget *editor = QApplication::focusWidget();
    // Selects the old text so that the typed one replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!view()->isEditing());
    const GridRow row = view()->getRow(4);
    // The id is read from the row that was edited, so the check does not depend on the order in
    // which the rows are shown.
    const int id = view()->model()->index(row.modelRowIndex(), columnOf("id")).data().toInt();
    QTRY_COMPARE(sqlite(m_file, QString("select name from items where id = %1").arg(id)), QString("renamed"));
}

void GridDBGridTest::everySelectFetchesAllRows()
{
    // More rows than a driver hands over at once, before and after the table grows behind the grid's back.
    sqlite(m_file, "create table log (id integer primary key, line text);"
                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                   "insert into log (line) select 'line ' || i from n;");
    // The SQLite driver cannot tell the size of a result, so Qt's model loads a first batch and
    // leaves the rest to fetchMore(). A view that did not ask for the rest would show fewer than
    // 300 rows here.
    view()->setTableName("log");
    QVERIFY(view()->connect());
    QCOMPARE(view()->modelController()->getGridRowCount(), 300);
    sqlite(m_file, "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                   "insert into log (line) select 'more ' || i from n;");
    // The rows were added by another process, so the model learns of them only by selecting again.
    // That select, made past the view, must fetch all 600 too.
    QVERIFY(view()->model()->select());
    QCOMPARE(view()->modelController()->getGridRowCount(), 600);
}

void GridDBGridTest::connectRefusesWhatCannotBeSelected_data()
{
    // "shop" stands for the working connection and "nodriver" for one with an unknown driver; an
    // empty text leaves a default-constructed, invalid QSqlDatabase.
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("table");
    QTest::newRow("no table name") << "shop"
                                   << "";
    QTest::newRow("invalid connection") << ""
                                        << "items";
    QTest::newRow("missing driver") << "nodriver"
                                    << "items";
}

void GridDBGridTest::connectRefusesWhatCannotBeSelected()
{
    QFETCH(QString, driver);
    QFETCH(QString, table);
    QSqlDatabase database;
    if (driver == "shop")
        database = m_database;
    else if (driver == "nodriver")
        database = QSqlDatabase::addDatabase("QNOSUCHDRIVER", "nodriver");
    // Takes the place of the working connection that init() has set.
    view()->setDatabase(database);
    view()->setTableName(table);
    QCOMPARE(view()->connect(), false);
    QCOMPARE(view()->model(), nullptr);
    // A refused connect() must not leave a half-made model behind as a child of the view.
    QCOMPARE(view()->findChildren<QSqlTableModel *>().size(), 0);
}

void GridDBGridTest::failedSelectReportsTheDriversError()
{
    view()->setTableName("items");
    QVERIFY(view()->connect());
    // Kept to tell the first model from the one that the failing connect() binds.
    QSqlTableModel *first = view()->model();

    view()->setTableName("missing");
    QCOMPARE(view()->connect(), false);
    // The model is bound all the same, so that the view can say why.
    QVERIFY(view()->model());
    QVERIFY(view()->model() != first);
    QVERIFY(view()->model()->lastError().isValid());
    // The replaced model is still a child of the view and so lives on until the view is destroyed.
    QCOMPARE(first->parent(), view());

    view()->raiseError("Grid", "The table cannot be read.");
    const QSqlError error = view()->model()->lastError();
    // The view adds the driver's and the database's text of the model's last error to the message
    // it was given, after a line break.
    QCOMPARE(m_errors, QStringList(QString("The table cannot be read.\r\nDriver: %1. Database: %2.")
                                       .arg(error.driverText(), error.databaseText())));
}

void GridDBGridTest::closedConnectionIsOpened()
{
    // Closes the shared connection, so connect() has to open it again by itself.
    m_database.close();
    QVERIFY(!m_database.isOpen());
    view()->setTableName("items");
    QVERIFY(view()->connect());
    QVERIFY(m_database.isOpen());
    QCOMPARE(view()->dataBase().connectionName(), QString("shop"));
}

void GridDBGridTest::onlyAutoKeysAreAutoValues()
{
    // Collects the names of the columns the grid takes to be filled by the database, in column
    // order.
    const auto autoValues = [this]() {
        QStringList names;
        for (int i = 0; i < view()->getColumnCount(); ++i) {
            GridModelDataBinding *binding = static_cast<GridColumn *>(view()->getColumn(i))->dataBinding();
            if (binding->isAutoValue())
                names << binding->columnName();
        }
        return names;
    };
    view()->setTableName("items");
    QVERIFY(view()->connect());
    QCOMPARE(autoValues(), QStringList{"id"});
    // Binds another table to the same view, so this also shows that nothing of the columns of
    // "items" is left over.
    view()->setTableName("pairs");
    QVERIFY(view()->connect());
    QCOMPARE(autoValues(), QStringList{});
}

void GridDBGridTest::errorsWithoutModelErrorKeepTheirText()
{
    view()->setTableName("items");
    QVERIFY(view()->connect());
    // The select went well and the model has no error, so nothing may be added to the text.
    view()->raiseError("Grid", "Plain text.");
    QCOMPARE(m_errors, QStringList("Plain text."));
}

void GridDBGridTest::otherViewTypesAreThePlainGrids()
{
    // A plain grid given the same types serves as the measure, so the test need not name the
    // classes it expects.
    Grid plain;
    for (Grid::GridViewType type : {Grid::CardView, Grid::UndefinedView}) {
        m_grid->setViewType(type);
        plain.setViewType(type);
        QVERIFY(!qobject_cast<DBGridTableView *>(m_grid->rootView()));
        // A type may have no root view at all, so both grids must agree on that before the classes
        // are compared. Comparing the meta objects demands the very same class, where a cast would
        // let a derived one pass.
        QCOMPARE(m_grid->rootView() == nullptr, plain.rootView() == nullptr);
        if (m_grid->rootView())
            QCOMPARE(m_grid->rootView()->metaObject(), plain.rootView()->metaObject());
    }
}

void GridDBGridTest::deleteKeyTakesTheRowOffTheScreen()
{
    sqlite(m_file, "create table shelf (id integer primary key, name text);"
                   "insert into shelf (name) values ('one'), ('two'), ('three'), ('four');");
    QVERIFY(openTable("shelf", RowsRemovable));
    const int name = columnOf("name");
    // Rows are shown in the table's order, so index 1 is "two".
    QVERIFY(view()->setCellFocus(1, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));

    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from shelf"), QString("one,three,four"));
    // The grid shows the rows that are left, with no blank row where the deleted one stood.
    QStringList shown;
    // QSqlTableModel keeps a deleted row as a blank one until the next select(). Without that
    // select this list would have four entries, one of them empty.
    for (int row = 0; row < view()->getRowCount(); ++row)
        shown << view()->model()->index(view()->getRow(row).modelRowIndex(), name).data().toString();
    QCOMPARE(shown, QStringList({"one", "three", "four"}));
}

/// The table is read again after a row goes; the rows the user filtered away stay away, and so the next Delete
/// can only take a row that the user sees.
void GridDBGridTest::deleteKeyKeepsTheFilter()
{
    sqlite(m_file, "create table jars (id integer primary key, name text, kind text);"
                   "insert into jars (name, kind) values ('fig', 'jam'), ('oat', 'dry'), ('plum', 'jam'),"
                   " ('rye', 'dry'), ('lime', 'jam');");
    QVERIFY(openTable("jars", RowsRemovable));
    const int name = columnOf("name");
    auto *jam = new GridFilterGroupCondition(view()->filter());
    // The condition is tied to the bound column and compares the text displayed, so only rows of
    // kind "jam" pass.
    jam->addValue(view()->getDataBinding(view()->getColumn(columnOf("kind")))->column(), Qt::DisplayRole, "jam");
    view()->filter()->setCondition(jam, true);
    view()->showFilterPanel();
    const auto shown = [this, name] {
        QStringList names;
        for (int row = 0; row < view()->getRowCount(); ++row)
            names << view()->model()->index(view()->getRow(row).modelRowIndex(), name).data().toString();
        return names;
    };
    QCOMPARE(shown(), QStringList({"fig", "plum", "lime"}));
    QVERIFY(view()->setCellFocus(0, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));

    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from jars"), QString("oat,plum,rye,lime"));
    QTRY_COMPARE(shown(), QStringList({"plum", "lime"}));
    QVERIFY(view()->isFilterPanelVisible());
    // Pressed without setting the focus again: the focus must have gone to "plum", now the first
    // row shown. Were the filter lost, the first row would be "oat", which the user does not see.
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from jars"), QString("oat,rye,lime"));
    QCOMPARE(shown(), QStringList({"lime"}));

    // A table read again as a whole resets its model, and the filter stays too.
    auto *table = qobject_cast<QSqlTableModel *>(view()->model());
    QVERIFY(table && table->select());
    QCOMPARE(shown(), QStringList({"lime"}));
    QVERIFY(view()->isFilterPanelVisible());
}

/// A row that the database refuses to delete stays, the user is told, and the next Delete takes only its own row.
void GridDBGridTest::refusedDeleteLeavesTheNextOneFree()
{
    // The trigger makes SQLite refuse the deletion of this one row and hand its message to the
    // driver.
    sqlite(m_file, "create table bins (id integer primary key, name text);"
                   "insert into bins (name) values ('kept'), ('one'), ('two');"
                   "create trigger keep before delete on bins when old.name = 'kept'"
                   " begin select raise(abort, 'this bin is in use'); end;");
    QVERIFY(openTable("bins", RowsRemovable));
    const int name = columnOf("name");
    QVERIFY(view()->setCellFocus(0, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    // Waits for the error, since the file does not change when the deletion is refused.
    QTRY_COMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("this bin is in use"), qPrintable(m_errors.first()));
    QCOMPARE(shownRows(name), QString("kept one two"));

    // If the refused deletion were still pending in the model, this Delete would try "kept" again
    // and raise a second error; the count below must stay at 1.
    QVERIFY(view()->setCellFocus(1, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from bins"), QString("kept,two"));
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(shownRows(name), QString("kept two"));
}

void GridDBGridTest::partlyRefusedDeleteShowsWhatTheTableHolds_data()
{
    // The rows are one, two, kept, three, four, five, with indexes 0 to 5. A run from 1 of 4 rows
    // covers two, kept, three and four: four and three are deleted, "kept" is refused, and "two"
    // is never tried.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");

    // Rows go from the bottom up, and the first refusal stops the rest.
    QTest::newRow("run across the refused row") << 1 << 4 << "one,two,kept,five" << true;
    // Here the refused row is the lowest of the run and so comes first, which means nothing is
    // deleted.
    QTest::newRow("run ending on the refused row") << 0 << 3 << "one,two,kept,three,four,five" << true;
    // The run covers only three, four and five, so all of them go and no error may be raised.
    QTest::newRow("run below the refused row") << 3 << 3 << "one,two,kept" << false;
}

/// A Delete of several rows that the database refuses part-way leaves the grid showing what the table holds, with
/// the pin on its row and the focus on a row that is there, and the user is told why.
void GridDBGridTest::partlyRefusedDeleteShowsWhatTheTableHolds()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, kept);
    QFETCH(bool, refused);

    // Runs once per data row on the same file, so the table of the previous run is dropped first;
    // SQLite drops its trigger with it.
    sqlite(m_file, "drop table if exists shelves;"
                   "create table shelves (id integer primary key, name text);"
                   "insert into shelves (name) values ('one'), ('two'), ('kept'), ('three'), ('four'), ('five');"
                   "create trigger keep_shelves before delete on shelves when old.name = 'kept'"
                   " begin select raise(abort, 'this shelf is in use'); end;");
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    QVERIFY(openTable("shelves", RowsRemovable));
    const int name = columnOf("name");
    // Row 0 is at the top already, so pinning it does not shift the indexes that the data rows
    // use.
    view()->getRow(0).setFrozen(true);
    QVERIFY(view()->setCellFocus(first, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // The focused row is the first of the run, so a run of 4 takes 3 key presses.
    for (int step = 1; step < count; ++step)
        QTest::keyClick(m_grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view()->selection()->selectedRowIndexes().size(), count);
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);

    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from shelves"), kept);
    QCOMPARE(shownRows(name), QString(kept).replace(',', ' '));
    QCOMPARE(view()->getRowCount(), view()->model()->rowCount());
    QCOMPARE(m_errors.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY2(m_errors.first().startsWith("Can't remove row."), qPrintable(m_errors.first()));
        QVERIFY2(m_errors.first().contains("this shelf is in use"), qPrintable(m_errors.first()));
    }
    // The pinned row "one" outlives each of the runs, so exactly one pinned row must remain, and
    // it must still be that one.
    QCOMPARE(view()->modelController()->getFrozenTopGridRowCount(), 1);
    QCOMPARE(textOf(view()->getRow(0), name), QString("one"));
    const QString focused = textOf(view()->focusedRow(), name);
    QVERIFY2(kept.split(',').contains(focused), qPrintable(focused));
}

void GridDBGridTest::groupedDeleteKeepsPinsAndFocusOnTheirRows()
{
    // A row pinned above groups stays pinned when a row before it in the table is deleted: the table is selected
    // again, and the grid must learn which row went rather than find its rows again by number.
    QVERIFY(openFiveOfTwoKinds("stock"));
    const int name = columnOf("name");
    const auto nameOf = [&](const GridRow &row) { return textOf(row, name); };
    const auto shown = [&] { return shownRows(name); };
    // Model row 3 is "four". Once "one" is deleted it becomes model row 2, and a pin kept by
    // number would land on "five".
    view()->getRow(3).setFrozen(true);
    groupByKind();
    // The pinned row stands above the groups and is left out of its own: "four" is of kind "b" but
    // is not listed under [b].
    QCOMPARE(shown(), QString("four [a] one three five [b] two"));

    QVERIFY(view()->setCellFocus(2, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QCOMPARE(nameOf(view()->focusedRow()), QString("one"));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from stock"), QString("two,three,four,five"));
    QCOMPARE(shown(), QString("four [a] three five [b] two"));
    QCOMPARE(view()->modelController()->frozenPlace(0), TopPosition);

    // With "one" gone the rows are four, [a], three, five, [b], two, so "two" is now at index 5.
    QVERIFY(view()->setCellFocus(5, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QCOMPARE(nameOf(view()->focusedRow()), QString("two"));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from stock"), QString("three,four,five"));
    // The heading [b] goes with its last row, although the pinned "four" is of that kind.
    QCOMPARE(shown(), QString("four [a] three five"));
    QCOMPARE(view()->modelController()->getFrozenTopGridRowCount(), 1);
}

void GridDBGridTest::deleteAfterAPasteKeepsEachRowInItsGroup()
{
    // A pasted row stands where it was pasted until the table is read again, which puts it in the table's order: the
    // grid must not go on finding the rows after a Delete by the places they had before.
    QVERIFY(openFiveOfTwoKinds("crates"));
    const int name = columnOf("name");
    const auto shown = [&] { return shownRows(name); };
    // With the key hidden, the pasted text goes to the name and the id is left to the database.
    view()->getColumn(columnOf("id"))->setVisible(false);
    groupByKind();
    QCOMPARE(shown(), QString("[a] one three five [b] two four"));

    QVERIFY(view()->setCellFocus(2, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QCOMPARE(textOf(view()->focusedRow(), name), QString("three"));
    // The text holds a name only. The new row gets its kind from the group of the focused row:
    // "three" is in [a], so the table receives "sixa".
    QApplication::clipboard()->setText("six\n");
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name || kind, ',') from crates"),
                 QString("onea,twob,threea,fourb,fivea,sixa"));
    // The pasted row stands right after the focused one, although the table has it last.
    QCOMPARE(shown(), QString("[a] one three six five [b] two four"));

    // A row pinned above the groups stays pinned to its row.
    view()->getRow(7).setFrozen(true);
    // Before the pin, index 7 was "four", the last row under [b]; pinning moves each row above it
    // down by one, so "one" goes from index 1 to 2.
    QCOMPARE(shown(), QString("four [a] one three six five [b] two"));
    QVERIFY(view()->setCellFocus(2, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QCOMPARE(textOf(view()->focusedRow(), name), QString("one"));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from crates"), QString("two,three,four,five,six"));
    // The deletion read the table again, so "six" now follows "five", as in the table.
    QCOMPARE(shown(), QString("four [a] three five six [b] two"));
    QVERIFY(view()->setCellFocus(2, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QTRY_COMPARE(sqlite(m_file, "select group_concat(name, ',') from crates"), QString("two,four,five,six"));
    QCOMPARE(shown(), QString("four [a] five six [b] two"));
}

void GridDBGridTest::editedRowMovesToItsNewGroup()
{
    // A row whose grouped value is edited moves to its new group, the focus with it, and the table holds the value
    // once the row is left.
    sqlite(m_file, "create table goods (id integer primary key, name text, kind text);"
                   "insert into goods (name, kind) values ('one', 'a'), ('two', 'b'), ('three', 'a');");
    QVERIFY(openTable("goods", RowsKept));
    const int name = columnOf("name");
    const int kind = columnOf("kind");
    const auto nameOf = [&](const GridRow &row) { return textOf(row, name); };
    const auto shown = [&] { return shownRows(name); };
    groupByKind();
    QCOMPARE(shown(), QString("[a] one three [b] two"));
    QVERIFY(view()->setCellFocus(1, kind, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // Opens the editor on the kind; Backspace then clears its single letter before the new one is
    // typed.
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "b");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    // The row moves as soon as the editor is closed, and stands before "two" because it comes
    // first in the table.
    QCOMPARE(shown(), QString("[a] three [b] one two"));
    QCOMPARE(nameOf(view()->focusedRow()), QString("one"));
    // Leaving the row is what writes it, so the file is read only after this key.
    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QCOMPARE(nameOf(view()->focusedRow()), QString("two"));
    QCOMPARE(sqlite(m_file, "select group_concat(name || kind, ',') from goods"), QString("oneb,twob,threea"));
}

QString GridDBGridTest::textOf(const GridRow &row, int column) const
{
    // A group row stands for no single model row, so its text comes from the grouped value.
    return row.type() == GridRow::GroupRowType ? '[' + row.groupValue().toString() + ']'
                                               : view()->model()->index(row.modelRowIndex(), column).data().toString();
}

QString GridDBGridTest::shownRows(int column) const
{
    // Takes in pinned and group rows but not rows filtered away. The texts are joined by blanks,
    // so they are told apart only if they hold none themselves.
    QStringList texts;
    for (int row = 0; row < view()->getRowCount(); ++row)
        texts << textOf(view()->getRow(row), column);
    return texts.join(' ');
}

bool GridDBGridTest::openFiveOfTwoKinds(const QString &table)
{
    // arg() replaces both uses of %1. The name goes into the SQL as it is, so it must be a plain
    // identifier not yet used in the file. Grouped, the rows give "one three five" under [a] and
    // "two four" under [b].
    sqlite(m_file,
           QString("create table %1 (id integer primary key, name text, kind text);"
                   "insert into %1 (name, kind) values ('one', 'a'), ('two', 'b'), ('three', 'a'), ('four', 'b'),"
                   " ('five', 'a');")
               .arg(table));
    return openTable(table, RowsRemovable);
}

void GridDBGridTest::sidewaysTableFitsItsCaptionsBehindAHiddenKey()
{
    view()->setTableName("items");
    QVERIFY(view()->connect());
    view()->getColumn(columnOf("id"))->setVisible(false);
    // Turns the table on its side: the captions stand one above the other and each record becomes
    // a column of cells.
    view()->optionsref()->setViewOrientation(Qt::Horizontal);
    QVERIFY(showActive(*m_grid));
    GridViewPrimitiveBase *layout = view()->layout();
    // Waits until the header has really turned, since widths taken before that would be those of
    // the upright table.
    QTRY_VERIFY(layout->headerLayout()->vertical());
    // The stacked captions share the widest one's width, which each record's cells take too.
    int widest = 0;
    for (const char *name : {"name", "amount"}) {
        const QSize best = layout->calculateColumnBestSizeHint(view()->getColumn(columnOf(name)), BestFitHeader);
        widest = qMax(widest, best.width());
    }
    // Both columns must have the common width, not each its own best one.
    for (const char *name : {"name", "amount"})
        QCOMPARE(view()->getColumn(columnOf(name))->width(), widest);
}

void GridDBGridTest::groupByKind()
{
    // Needs an open table with a "kind" column. The groups are expanded afterwards because
    // shownRows() would miss the rows of a collapsed one.
    static_cast<GridColumn *>(view()->getColumn(columnOf("kind")))->setGroupIndex(0);
    view()->expandAll();
}

bool GridDBGridTest::openTable(const QString &table, Removal removal)
{
    view()->setTableName(table);
    // Each step that fails ends the opening with false, so the caller's QVERIFY stops the test;
    // QVERIFY itself returns without a value and cannot be used in here.
    if (!view()->connect())
        return false;
    if (removal == RowsRemovable)
        view()->optionsref()->setRowRemoveEnabled(true);
    if (!showActive(*m_grid))
        return false;
    // Comes last, once the window is active, because the tests send their keys to the grid.
    m_grid->setFocus();
    return true;
}

// Makes the application object and runs the tests. The class is declared in this source file, so
// its moc output has to be included after it.
QTEST_MAIN(GridDBGridTest)
#include "tst_griddbgrid.moc"
