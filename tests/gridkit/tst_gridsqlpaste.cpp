#include "ActiveWindow.h"
#include "PostgresServer.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGridColumn.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelController.h>
#include <KrvGridViewOptions.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// Copied numbers carry the grouping of a locale that has one.
void useEnglishNumbers()
{
    qputenv("LC_ALL", "en_US.UTF-8");
}
Q_CONSTRUCTOR_FUNCTION(useEnglishNumbers)

/// The visible columns in the order the grid shows them: the key is hidden and the category is moved to the front.
const QStringList shownColumns = {"category", "code", "name", "unit", "price", "cost"};

} // namespace

/// Pasting into an SQL table through the SQL-bound grid, driven by the keys and judged by the database itself, on
/// SQLite and on PostgreSQL.
class GridSqlPasteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initTestCase_data();
    void init();
    void cleanup();

    void textLandsInTheShownColumns();
    void copiedRowPastesBackAgainAndAgain_data();
    void copiedRowPastesBackAgainAndAgain();
    void severalLinesAreSaved();
    void refusedPasteLeavesTheTableAsItWas();
    void textThatIsNoValueIsRefused();

private:
    DBGridTableView *view() const { return static_cast<DBGridTableView *>(m_grid->rootView()); }
    QStringList stored(const QString &where = QString()) const;
    void press(int key);
    void focusRow(int rowIndex);

    QTemporaryDir m_dir;
    std::unique_ptr<PostgresServer> m_postgres;
    QSqlDatabase m_database;
    std::unique_ptr<DBGrid> m_grid;
    QStringList m_errors;
    // Whether the grid was still following the paste when it told of a failure.
    bool m_toldWhileUpdating = false;
};

void GridSqlPasteTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_postgres = std::make_unique<PostgresServer>();
    m_postgres->connect("postgres");
    QSqlDatabase sqlite = QSqlDatabase::addDatabase("QSQLITE", "sqlite");
    sqlite.setDatabaseName(m_dir.filePath("shop.sqlite"));
    QVERIFY(sqlite.open());
}

void GridSqlPasteTest::initTestCase_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("key");
    QTest::newRow("sqlite") << "sqlite"
                            << "integer primary key autoincrement";
    QTest::newRow("postgresql") << "postgres"
                                << "serial primary key";
}

void GridSqlPasteTest::init()
{
    QFETCH_GLOBAL(QString, connection);
    QFETCH_GLOBAL(QString, key);
    m_database = QSqlDatabase::database(connection);
    runSql(m_database, {"drop table if exists products",
                        "create table products (id " + key
                            + ", code text, name text, unit text, category text, price integer check (price >= 0),"
                              " cost integer)",
                        "insert into products (code, name, unit, category, price, cost) values "
                        "('T-100', 'Green Tea', '100 g', 'Tea', 450, 300), "
                        "('C-200', 'Dark Roast', '250 g', 'Coffee', 890, 610)"});
    m_grid = std::make_unique<DBGrid>();
    m_grid->resize(900, 400);
    m_grid->setViewType(Grid::TableView);
    view()->setDatabase(m_database);
    view()->setTableName("products");
    QVERIFY(view()->connect());
    view()->model()->setSort(0, Qt::AscendingOrder);
    QVERIFY(view()->model()->select());
    view()->beginUpdate();
    view()->getColumnByModelColumnName("id")->setVisible(false);
    view()->getColumnByModelColumnName("category")->setVisualIndex(0);
    view()->endUpdate();
    m_errors.clear();
    m_toldWhileUpdating = false;
    QObject::connect(view(), &GridViewBase::error, view(), [this](ErrorEventArgs *args) {
        m_errors.append(args->description());
        m_toldWhileUpdating = m_toldWhileUpdating || view()->isUpdating();
        args->setHandled(true);
    });
    QVERIFY(showActive(*m_grid));
    QStringList shown;
    for (GridColumn *column = view()->getColumnByModelColumnName(shownColumns.first()); column;
         column = qobject_cast<GridColumn *>(view()->getNext(column)))
        shown.append(column->dataBinding()->columnName());
    QCOMPARE(shown, shownColumns);
}

void GridSqlPasteTest::cleanup()
{
    m_grid.reset();
    runSql(m_database, {"drop table products"});
}

/// The table's rows in key order, their values in the order the grid shows them, with the type that SQLite stored
/// a price as.
QStringList GridSqlPasteTest::stored(const QString &where) const
{
    const QString priceType = m_database.driverName() == "QSQLITE" ? "typeof(price)" : "'integer'";
    return sqlRows(m_database,
                   "select " + shownColumns.join(", ") + ", " + priceType + " from products " + where + " order by id");
}

void GridSqlPasteTest::press(int key)
{
    QTest::keyClick(m_grid.get(), Qt::Key(key), Qt::ControlModifier);
}

void GridSqlPasteTest::focusRow(int rowIndex)
{
    QVERIFY(view()->setCellFocus(rowIndex, view()->getColumnByModelColumnName("name")->index(), Qt::NoModifier,
                                 GridEditor::ActivationPolicyFlag{}));
    view()->selectRow(rowIndex, Clear | Select);
}

void GridSqlPasteTest::textLandsInTheShownColumns()
{
    focusRow(0);
    // A spreadsheet's line, in the order the columns are shown, its price grouped as the grid writes it.
    QApplication::clipboard()->setText("Test\tX-501\tTest Tea One\t250 g\t2,310\t1300");
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(stored("where code = 'X-501'"), QStringList({"Test|X-501|Test Tea One|250 g|2310|1300|integer"}));
    QCOMPARE(view()->getRowCount(), 3);
}

void GridSqlPasteTest::copiedRowPastesBackAgainAndAgain_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("on field change") << int(QSqlTableModel::OnFieldChange);
    QTest::newRow("on row change") << int(QSqlTableModel::OnRowChange);
    QTest::newRow("on manual submit") << int(QSqlTableModel::OnManualSubmit);
}

void GridSqlPasteTest::copiedRowPastesBackAgainAndAgain()
{
    QFETCH(int, strategy);
    view()->model()->setEditStrategy(QSqlTableModel::EditStrategy(strategy));
    focusRow(1);
    press(Qt::Key_C);
    QCOMPARE(QApplication::clipboard()->text(), QString("Coffee\tC-200\tDark Roast\t250 g\t890\t610"));
    // However the table saves a row, the grid lays itself out once for each paste.
    QSignalSpy layouts(view()->modelController(), &GridModelController::changed);
    press(Qt::Key_V);
    QCOMPARE(layouts.size(), 1);
    press(Qt::Key_V);
    QCOMPARE(layouts.size(), 2);
    QCOMPARE(m_errors, QStringList());
    // The host saves what waits for it.
    if (strategy == QSqlTableModel::OnManualSubmit)
        QVERIFY(view()->model()->submitAll());
    const QString copy = "Coffee|C-200|Dark Roast|250 g|890|610|integer";
    QCOMPARE(stored(), QStringList({"Tea|T-100|Green Tea|100 g|450|300|integer", copy, copy, copy}));
    QCOMPARE(view()->getRowCount(), 4);
}

void GridSqlPasteTest::severalLinesAreSaved()
{
    focusRow(0);
    QApplication::clipboard()->setText("Herbs\tH-1\tMint\t50 g\t120\t80\n"
                                       "Herbs\tH-2\tSage\t50 g\t1,120\t\n");
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(stored("where category = 'Herbs'"),
             QStringList({"Herbs|H-1|Mint|50 g|120|80|integer", "Herbs|H-2|Sage|50 g|1120||integer"}));
    QCOMPARE(view()->getRowCount(), 4);
}

void GridSqlPasteTest::refusedPasteLeavesTheTableAsItWas()
{
    focusRow(0);
    const QStringList before = stored();
    // The table refuses a negative price.
    QApplication::clipboard()->setText("Tea\tBAD\tRefused\t1 g\t-5\t1");
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("Driver: "), qPrintable(m_errors.first()));
    // The user is told once the grid shows the table again.
    QVERIFY(!m_toldWhileUpdating);
    QCOMPARE(stored(), before);
    QCOMPARE(view()->getRowCount(), 2);
    QCOMPARE(view()->model()->rowCount(), 2);

    // The grid is not left stuck: the next paste lands.
    QApplication::clipboard()->setText("Tea\tOK-1\tAccepted\t1 g\t5\t1");
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(stored("where code = 'OK-1'"), QStringList({"Tea|OK-1|Accepted|1 g|5|1|integer"}));

    // Of several lines, those before the refused one are saved and the message names the refused one.
    m_errors.clear();
    QApplication::clipboard()->setText(
        "Tea\tL-1\tFirst\t1 g\t1\t1\nTea\tL-2\tSecond\t1 g\t-2\t1\nTea\tL-3\tThird\t1 g\t3\t1");
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("Tea\tL-2\tSecond"), qPrintable(m_errors.first()));
    QCOMPARE(sqlRows(m_database, "select code from products where code like 'L-%' order by code"),
             QStringList({"L-1"}));
    QCOMPARE(view()->getRowCount(), 4);
}

void GridSqlPasteTest::textThatIsNoValueIsRefused()
{
    focusRow(0);
    const QStringList before = stored();
    QApplication::clipboard()->setText("Tea\tN-1\tNumbers\t1 g\t12\t1\nTea\tN-2\tWords\t1 g\ttwelve\t1");
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("twelve"), qPrintable(m_errors.first()));
    QCOMPARE(stored(), before);
    QCOMPARE(view()->getRowCount(), 2);
}

QTEST_MAIN(GridSqlPasteTest)
#include "tst_gridsqlpaste.moc"
