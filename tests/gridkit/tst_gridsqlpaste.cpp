#include "ActiveWindow.h"
#include "CellTyping.h"
#include "GridRowLookup.h"
#include "PostgresServer.h"
#include "SqlTestDatabases.h"
#include "TableGrid.h"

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
class GridSqlPasteTest : public QObject, private SqlGridFixture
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
    void pastedRowsGoIntoTheirGroup_data();
    void pastedRowsGoIntoTheirGroup();
    void refusedPasteLeavesTheGroupsAsTheyWere();
    void insertedRowShowsItsValuesAndTakesEdits_data();
    void insertedRowShowsItsValuesAndTakesEdits();
    void deleteAfterAPasteKeepsEachRowInItsGroup();
    void deleteOfSeveralRowsStopsAtAReferencedOne();
    void deleteOfSeparateRowsAfterAPasteTakesThoseRows();
    void copiedRowsKeepEveryValue_data();
    void copiedRowsKeepEveryValue();
    void refusedCopyOfARowLeavesTheTableAsItWas_data();
    void refusedCopyOfARowLeavesTheTableAsItWas();
    void pasteSavesTheRowBeingEdited();
    void copiedRowWithItsKeyShownGetsANewKey();
    void shortYearIsReadAsAnEditReadsIt();

private:
    QStringList stored(const QString &where = QString()) const;
    void press(int key);
    void focusRow(int rowIndex);
    void groupByCategoryAndPack(QSqlTableModel::EditStrategy strategy);
    int groupRowIndex(const QString &value, int depth) const;
    QStringList outerGroups() const;
    QString shownValues(int rowIndex) const;
    QStringList shownCodes() const;
    bool readWithRowsRemovable();
    void typeIntoCell(int rowIndex, const QString &column, const QString &text);
    void openReadings(int strategy);

    // Whether the grid was still following the paste when it told of a failure.
    bool m_toldWhileUpdating = false;
};

void GridSqlPasteTest::initTestCase()
{
    openDatabases();
}

void GridSqlPasteTest::initTestCase_data()
{
    addSqlTestDatabaseRows();
}

void GridSqlPasteTest::init()
{
    const QString key = useRowsDatabase();
    runSql(m_database, {"drop table if exists products",
                        "create table products (id " + key
                            + ", code text, name text, unit text, category text, price integer check (price >= 0),"
                              " cost integer)",
                        "insert into products (code, name, unit, category, price, cost) values "
                        "('T-100', 'Green Tea', '100 g', 'Tea', 450, 300), "
                        "('C-200', 'Dark Roast', '250 g', 'Coffee', 890, 610)"});
    m_grid = gridOverTable(m_database, "products", {900, 400});
    QVERIFY(m_grid);
    view()->model()->setSort(0, Qt::AscendingOrder);
    QVERIFY(view()->model()->select());
    view()->beginUpdate();
    view()->getColumnByModelColumnName("id")->setVisible(false);
    view()->getColumnByModelColumnName("category")->setVisualIndex(0);
    view()->endUpdate();
    m_errors.clear();
    m_toldWhileUpdating = false;
    collectErrors([this] { m_toldWhileUpdating = m_toldWhileUpdating || view()->isUpdating(); });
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
    runSql(m_database, {"drop table if exists orders", "drop table if exists readings", "drop table products"});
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

/// Two products more, grouped by category and by pack, both columns hidden as dragging them to the group panel
/// leaves them.
void GridSqlPasteTest::groupByCategoryAndPack(QSqlTableModel::EditStrategy strategy)
{
    runSql(m_database, {"insert into products (code, name, unit, category, price, cost) values "
                        "('T-101', 'White Tea', '100 g', 'Tea', 520, 340), "
                        "('C-201', 'Mild Roast', '250 g', 'Coffee', 790, 500)"});
    view()->model()->setEditStrategy(strategy);
    QVERIFY(view()->model()->select());
    view()->beginUpdate();
    for (const char *name : {"category", "unit"}) {
        GridColumn *column = view()->getColumnByModelColumnName(name);
        column->setVisible(false);
        column->setGroupIndex(view()->groupColumnCount());
    }
    view()->endUpdate();
    view()->expandAll();
}

/// The grid row of the group with that value at that depth; -1 when none is shown.
int GridSqlPasteTest::groupRowIndex(const QString &value, int depth) const
{
    for (int rowIndex = 0; rowIndex < view()->getRowCount(); ++rowIndex) {
        const GridRow row = view()->getRow(rowIndex);
        if (row.type() == GridRow::GroupRowType && row.depth() == depth && row.groupValue().toString() == value)
            return rowIndex;
    }
    return -1;
}

/// The values of the outermost groups, as the grid shows them.
QStringList GridSqlPasteTest::outerGroups() const
{
    QStringList values;
    for (const GridModelGroup &group : view()->modelController()->groups()) {
        if (group.depth == 0)
            values.append(group.getGroupValue().toString());
    }
    return values;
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

void GridSqlPasteTest::pastedRowsGoIntoTheirGroup_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<QStringList>("copied"); // the codes of the rows copied, the first one focused
    QTest::addColumn<QString>("into");       // the group row focused for the paste; "row" for the copied row
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<QStringList>("pasted");

    const QString dark = "Coffee|250 g|C-200|Dark Roast|890";
    const QString mild = "Coffee|250 g|C-201|Mild Roast|790";
    const int onRowChange = QSqlTableModel::OnRowChange;
    const int onFieldChange = QSqlTableModel::OnFieldChange;
    const int onManualSubmit = QSqlTableModel::OnManualSubmit;
    const QStringList one = {"C-200"};
    const QStringList two = {"C-200", "C-201"};
    const QStringList twoGroups = {"C-200", "T-100"};
    QTest::newRow("row, item data") << onRowChange << false << one << "row" << 0 << false << QStringList{dark};
    QTest::newRow("row, text") << onFieldChange << true << one << "row" << 0 << false << QStringList{dark};
    // A table that takes one new row at a time gets the text; one that waits for the host gets its own drop.
    QTest::newRow("two rows, item data, row by row")
        << onRowChange << false << two << "row" << 0 << false << QStringList{dark, mild};
    QTest::newRow("two rows, item data, at once")
        << onManualSubmit << false << two << "row" << 0 << false << QStringList{dark, mild};
    QTest::newRow("two rows, text") << onFieldChange << true << two << "row" << 0 << false << QStringList{dark, mild};
    // Rows copied from two groups go together into the one they are pasted in.
    QTest::newRow("rows of two groups, item data, at once")
        << onManualSubmit << false << twoGroups << "row" << 0 << false
        << QStringList{dark, "Coffee|250 g|T-100|Green Tea|450"};
    QTest::newRow("rows of two groups, text")
        << onRowChange << true << twoGroups << "100 g" << 1 << false
        << QStringList{"Tea|100 g|C-200|Dark Roast|890", "Tea|100 g|T-100|Green Tea|450"};
    // A group row gives its own value and those around it; the pack, a group inside it, stays as pasted.
    QTest::newRow("group row, item data")
        << onRowChange << false << one << "Tea" << 0 << false << QStringList{"Tea||C-200|Dark Roast|890"};
    QTest::newRow("collapsed group row, text")
        << onRowChange << true << one << "Tea" << 0 << true << QStringList{"Tea||C-200|Dark Roast|890"};
    QTest::newRow("inner group row, item data")
        << onRowChange << false << one << "100 g" << 1 << false << QStringList{"Tea|100 g|C-200|Dark Roast|890"};
    QTest::newRow("collapsed inner group row, text")
        << onFieldChange << true << two << "100 g" << 1 << true
        << QStringList{"Tea|100 g|C-200|Dark Roast|890", "Tea|100 g|C-201|Mild Roast|790"};
}

/// A row copied from a grouped table and pasted goes into the group it was pasted in: the copy leaves out the columns
/// that grouping hides, and the row is not to be saved without the values the user saw on it.
void GridSqlPasteTest::pastedRowsGoIntoTheirGroup()
{
    QFETCH(int, strategy);
    QFETCH(bool, asText);
    QFETCH(QStringList, copied);
    QFETCH(QString, into);
    QFETCH(int, depth);
    QFETCH(bool, collapsed);
    QFETCH(QStringList, pasted);

    groupByCategoryAndPack(QSqlTableModel::EditStrategy(strategy));
    const int code = view()->model()->fieldIndex("code");
    for (int rowIndex = 0; rowIndex < view()->getRowCount(); ++rowIndex) {
        const GridRow row = view()->getRow(rowIndex);
        const int place = row.type() == GridRow::GroupRowType
                              ? -1
                              : copied.indexOf(view()->model()->index(row.modelRowIndex(), code).data().toString());
        if (place == 0)
            focusRow(rowIndex);
        else if (place > 0)
            view()->selectRow(rowIndex, Select);
    }
    press(Qt::Key_C);
    QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), copied.size());
    QCOMPARE(lines.first(), QString("C-200\tDark Roast\t890\t610"));
    if (asText)
        QApplication::clipboard()->setText(QApplication::clipboard()->text());

    if (into != "row") {
        if (collapsed)
            view()->getRow(groupRowIndex(into, depth)).setExpanded(false);
        QVERIFY(
            view()->setFocusedRowIndex(groupRowIndex(into, depth), Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    }
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    if (strategy == QSqlTableModel::OnManualSubmit)
        QVERIFY(view()->model()->submitAll());
    QCOMPARE(sqlRows(m_database, "select category, unit, code, name, price from products where id > 4 order by id"),
             pasted);
    QCOMPARE(view()->model()->rowCount(), 4 + copied.size());
    // The grid shows the new rows in their group, and no group of rows without one.
    QCOMPARE(outerGroups(), QStringList({"Coffee", "Tea"}));
}

void GridSqlPasteTest::refusedPasteLeavesTheGroupsAsTheyWere()
{
    groupByCategoryAndPack(QSqlTableModel::OnRowChange);
    const QStringList before = stored();
    QVERIFY(view()->setFocusedRowIndex(groupRowIndex("100 g", 1), Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // The table refuses the negative price of the second line.
    QApplication::clipboard()->setText("X-1\tKept\t5\t1\nX-2\tRefused\t-5\t1");
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("X-2\tRefused"), qPrintable(m_errors.first()));
    // The line before the refused one is saved, in its group, as a table that saves each row at once keeps it.
    QCOMPARE(stored("where code like 'X-%'"), QStringList({"Tea|X-1|Kept|100 g|5|1|integer"}));
    QCOMPARE(stored("where code not like 'X-%'"), before);
    QCOMPARE(view()->model()->rowCount(), 5);
    QCOMPARE(outerGroups(), QStringList({"Coffee", "Tea"}));
}

/// The grid row of the product with that code; -1 when none is shown.
/// What the grid shows of a row, in the order it shows the columns.
QString GridSqlPasteTest::shownValues(int rowIndex) const
{
    const int modelRow = view()->getRow(rowIndex).modelRowIndex();
    QStringList values;
    for (const QString &name : shownColumns) {
        const GridModelDataBinding *binding = view()->getColumnByModelColumnName(name)->dataBinding();
        values.append(binding->value(modelRow, binding->displayRole()).toString());
    }
    return values.join('|');
}

/// The codes of the rows shown, in the grid's order.
QStringList GridSqlPasteTest::shownCodes() const
{
    QStringList codes;
    for (int rowIndex = 0; rowIndex < view()->getRowCount(); ++rowIndex)
        codes.append(shownValues(rowIndex).section('|', 1, 1));
    return codes;
}

/// Reads the table again into a grid whose rows the user may select several of and remove; false when the table
/// cannot be read.
bool GridSqlPasteTest::readWithRowsRemovable()
{
    view()->optionsref()->setRowRemoveEnabled(true);
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    return view()->model()->select();
}

/// Opens the cell's editor by Enter, types the text over its value and commits it by Enter.
void GridSqlPasteTest::typeIntoCell(int rowIndex, const QString &column, const QString &text)
{
    QVERIFY(view()->setCellFocus(rowIndex, view()->getColumnByModelColumnName(column)->index(), Qt::NoModifier,
                                 GridEditor::ActivationPolicyFlag{}));
    typeOverFocusedCell(m_grid.get(), view(), text);
}

void GridSqlPasteTest::insertedRowShowsItsValuesAndTakesEdits_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("typed"); // in the new-row panel, or else pasted
    for (const auto &[name, strategy] : {std::pair("on field change", QSqlTableModel::OnFieldChange),
                                         std::pair("on row change", QSqlTableModel::OnRowChange)}) {
        QTest::addRow("pasted, %s", name) << int(strategy) << false;
        QTest::addRow("typed, %s", name) << int(strategy) << true;
    }
}

/// A row that the grid adds to a table that saves each row at once is shown as the table holds it, and takes an
/// edit at once.
void GridSqlPasteTest::insertedRowShowsItsValuesAndTakesEdits()
{
    QFETCH(int, strategy);
    QFETCH(bool, typed);
    view()->model()->setEditStrategy(QSqlTableModel::EditStrategy(strategy));
    const QString mint = "Herbs|H-1|Mint|50 g|120|80";
    const QStringList values = mint.split('|');
    if (typed) {
        view()->optionsref()->setNewRowPlace(BottomPosition);
        focusRow(1);
        QTest::keyClick(m_grid.get(), Qt::Key_Down);
        QVERIFY(view()->isNewRowEditing());
        const int newRow = view()->focusedRowIndex();
        for (int i = 0; i < shownColumns.size(); ++i)
            typeIntoCell(newRow, shownColumns.at(i), values.at(i));
        // Leaving the row saves it.
        QTest::keyClick(m_grid.get(), Qt::Key_Up);
        QVERIFY(!view()->isNewRowEditing());
    } else {
        focusRow(0);
        QApplication::clipboard()->setText(values.join('\t'));
        press(Qt::Key_V);
    }
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(stored("where code = 'H-1'"), QStringList({mint + "|integer"}));
    const int rowIndex = rowIndexOf("H-1");
    QVERIFY2(rowIndex != -1, "No row shows the new product.");
    QCOMPARE(shownValues(rowIndex), mint);

    typeIntoCell(rowIndex, "name", "Basil");
    QTest::keyClick(m_grid.get(), rowIndex == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(stored("where code = 'H-1'"), QStringList({"Herbs|H-1|Basil|50 g|120|80|integer"}));
    QCOMPARE(shownValues(rowIndexOf("H-1")), QString("Herbs|H-1|Basil|50 g|120|80"));
    QCOMPARE(view()->getRowCount(), 3);
}

/// A pasted row stands where it was pasted until a Delete reads the table again in its own order; the grid then shows
/// each row in its group still.
void GridSqlPasteTest::deleteAfterAPasteKeepsEachRowInItsGroup()
{
    view()->optionsref()->setRowRemoveEnabled(true);
    focusRow(0);
    QApplication::clipboard()->setText("Tea\tX-1\tLeaf\t50 g\t10\t5");
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    view()->getColumnByModelColumnName("category")->setGroupIndex(0);
    view()->expandAll();
    const auto shown = [this] {
        QStringList rows;
        for (int rowIndex = 0; rowIndex < view()->getRowCount(); ++rowIndex) {
            const GridRow row = view()->getRow(rowIndex);
            rows.append(row.type() == GridRow::GroupRowType ? '[' + row.groupValue().toString() + ']'
                                                            : shownValues(rowIndex).section('|', 1, 1));
        }
        return rows.join(' ');
    };
    QCOMPARE(shown(), QString("[Coffee] C-200 [Tea] T-100 X-1"));

    focusRow(rowIndexOf("T-100"));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, "select code from products order by id"), QStringList({"C-200", "X-1"}));
    QCOMPARE(shown(), QString("[Coffee] C-200 [Tea] X-1"));
    QCOMPARE(shownValues(rowIndexOf("X-1")), QString("Tea|X-1|Leaf|50 g|10|5"));
}

void GridSqlPasteTest::deleteOfSeveralRowsStopsAtAReferencedOne()
{
    if (m_database.driverName() == "QSQLITE")
        runSql(m_database, {"pragma foreign_keys = on"});
    runSql(m_database, {"insert into products (code, name, unit, category, price, cost) values "
                        "('X-300', 'Mint', '50 g', 'Tea', 120, 80)",
                        "create table orders (id integer primary key, product integer references products (id))",
                        "insert into orders (id, product) values (1, 2)"});
    QVERIFY(readWithRowsRemovable());
    QCOMPARE(shownCodes(), QStringList({"T-100", "C-200", "X-300"}));

    focusRow(0);
    QTest::keyClick(m_grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view()->selection()->selectedRowIndexes().size(), 3);
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(sqlRows(m_database, "select code from products order by id"), QStringList({"T-100", "C-200"}));
    QCOMPARE(shownCodes(), QStringList({"T-100", "C-200"}));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().startsWith("Can't remove row.\r\n"), qPrintable(m_errors.first()));
    QVERIFY2(m_errors.first().contains("foreign key", Qt::CaseInsensitive), qPrintable(m_errors.first()));

    // The refused row is not deleted again with the next change.
    focusRow(rowIndexOf("T-100"));
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(sqlRows(m_database, "select code from products order by id"), QStringList({"C-200"}));
    QCOMPARE(shownCodes(), QStringList({"C-200"}));
}

void GridSqlPasteTest::deleteOfSeparateRowsAfterAPasteTakesThoseRows()
{
    runSql(m_database, {"insert into products (code, name, unit, category, price, cost) values "
                        "('D-300', 'Mocha', '250 g', 'Coffee', 950, 700), ('X-400', 'Mint', '50 g', 'Tea', 120, 80)"});
    QVERIFY(readWithRowsRemovable());
    focusRow(0);
    QApplication::clipboard()->setText("Tea\tP-1\tLeaf\t50 g\t10\t5");
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    // The pasted row stands where it was pasted, until the table is read again.
    QCOMPARE(shownCodes(), QStringList({"T-100", "P-1", "C-200", "D-300", "X-400"}));

    focusRow(rowIndexOf("C-200"));
    view()->selectRow(rowIndexOf("X-400"), Select);
    QCOMPARE(view()->selection()->selectedRowIndexes().size(), 2);
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, "select code from products order by id"), QStringList({"T-100", "D-300", "P-1"}));
    QCOMPARE(shownCodes(), QStringList({"T-100", "D-300", "P-1"}));
}

void GridSqlPasteTest::copiedRowsKeepEveryValue_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("copied");
    QTest::newRow("row, on row change") << int(QSqlTableModel::OnRowChange) << 1;
    QTest::newRow("two rows, on field change") << int(QSqlTableModel::OnFieldChange) << 2;
    QTest::newRow("two rows, on row change") << int(QSqlTableModel::OnRowChange) << 2;
    QTest::newRow("two rows, on manual submit") << int(QSqlTableModel::OnManualSubmit) << 2;
}

/// A grid over a table of readings in values of many kinds, the first row with a value in each, the second with only
/// a label; the key is hidden and the blob moved to the front.
void GridSqlPasteTest::openReadings(int strategy)
{
    QFETCH_GLOBAL(QString, key);
    const bool postgres = m_database.driverName() == "QPSQL";
    m_grid.reset();
    runSql(m_database, {"create table readings (label text, id " + key + ", day date, clock time, stamp timestamp, raw "
                            + (postgres ? "bytea" : "blob") + ", amount numeric(10, 2))",
                        QString("insert into readings (label, day, clock, stamp, raw, amount) values "
                                "('first', '2024-03-05', '23:59:59', '2024-03-05 08:30:15', %1, 12.34), "
                                "('second', null, null, null, null, null)")
                            .arg(postgres ? "'\\x00ff41'" : "X'00FF41'")});
    m_grid = gridOverTable(m_database, "readings", {900, 300});
    QVERIFY(m_grid);
    view()->model()->setEditStrategy(QSqlTableModel::EditStrategy(strategy));
    view()->model()->setSort(view()->model()->fieldIndex("id"), Qt::AscendingOrder);
    QVERIFY(view()->model()->select());
    view()->beginUpdate();
    view()->getColumnByModelColumnName("id")->setVisible(false);
    view()->getColumnByModelColumnName("raw")->setVisualIndex(0);
    view()->endUpdate();
    collectErrors();
    QVERIFY(showActive(*m_grid));
}

/// Rows copied and pasted within the grid keep what the table holds, not only what their cells show: a two-digit
/// year, the seconds of a time and the bytes of a blob that are no text, and cells without a value.
void GridSqlPasteTest::copiedRowsKeepEveryValue()
{
    QFETCH(int, strategy);
    QFETCH(int, copied);
    const bool postgres = m_database.driverName() == "QPSQL";
    openReadings(strategy);
    if (QTest::currentTestFailed())
        return;

    const auto focus = [this](int rowIndex) {
        return view()->setCellFocus(rowIndex, view()->getColumnByModelColumnName("label")->index(), Qt::NoModifier,
                                    GridEditor::ActivationPolicyFlag{});
    };
    QVERIFY(focus(0));
    view()->selectRow(0, Clear | Select);
    if (copied == 2)
        view()->selectRow(1, Select);
    press(Qt::Key_C);
    QVERIFY(focus(copied - 1));
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    if (strategy == QSqlTableModel::OnManualSubmit)
        QVERIFY(view()->model()->submitAll());

    const QString query = QString("select label, day, clock, stamp, lower(%1), amount, "
                                  "case when day is null and clock is null and stamp is null and raw is null and "
                                  "amount is null then 'blank' end from readings order by id")
                              .arg(postgres ? "encode(raw, 'hex')" : "hex(raw)");
    const QStringList rows = sqlRows(m_database, query);
    QCOMPARE(rows.size(), 2 + copied);
    QCOMPARE(rows.mid(2), rows.mid(0, copied));
    QCOMPARE(view()->getRowCount(), 2 + copied);
}

void GridSqlPasteTest::refusedCopyOfARowLeavesTheTableAsItWas_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("copied");
    QTest::addColumn<QString>("index");
    const QString everyLabel = "create unique index one_label on readings (label)";
    // The first copied row is saved before the table refuses the second.
    const QString secondLabel = "create unique index one_second on readings (label) where label = 'second'";
    QTest::newRow("row, on row change") << int(QSqlTableModel::OnRowChange) << 1 << everyLabel;
    QTest::newRow("second of two rows, on row change") << int(QSqlTableModel::OnRowChange) << 2 << secondLabel;
    QTest::newRow("second of two rows, on field change") << int(QSqlTableModel::OnFieldChange) << 2 << secondLabel;
}

/// Copied rows that the table refuses are refused whole: none of them stays saved, neither as copied nor from the
/// text that the copy also carries.
void GridSqlPasteTest::refusedCopyOfARowLeavesTheTableAsItWas()
{
    QFETCH(int, strategy);
    QFETCH(int, copied);
    QFETCH(QString, index);
    openReadings(strategy);
    if (QTest::currentTestFailed())
        return;
    runSql(m_database, {index});
    const QString all = "select label, id, day, clock, stamp, amount from readings order by id";
    const QStringList before = sqlRows(m_database, all);
    QVERIFY(view()->setCellFocus(0, view()->getColumnByModelColumnName("label")->index(), Qt::NoModifier,
                                 GridEditor::ActivationPolicyFlag{}));
    view()->selectRow(0, Clear | Select);
    if (copied == 2)
        view()->selectRow(1, Select);
    press(Qt::Key_C);
    press(Qt::Key_V);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("Driver: "), qPrintable(m_errors.first()));
    QCOMPARE(sqlRows(m_database, all), before);
    QCOMPARE(view()->getRowCount(), 2);
    QCOMPARE(view()->model()->rowCount(), 2);

    // Nothing is left pending: the next edit is saved.
    typeIntoCell(1, "label", "third");
    QTest::keyClick(m_grid.get(), Qt::Key_Up);
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(sqlRows(m_database, "select label from readings order by id"), QStringList({"first", "third"}));
}

/// A cell edited in a table that saves each row as it is left waits until the row is left; a paste leaves it.
void GridSqlPasteTest::pasteSavesTheRowBeingEdited()
{
    focusRow(0);
    press(Qt::Key_C);
    typeIntoCell(1, "name", "Mild Roast");
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(stored(),
             QStringList({"Tea|T-100|Green Tea|100 g|450|300|integer", "Coffee|C-200|Mild Roast|250 g|890|610|integer",
                          "Tea|T-100|Green Tea|100 g|450|300|integer"}));
    QCOMPARE(view()->getRowCount(), 3);
}

/// A date that a cell shows with two digits of its year, pasted as text, lands in the century that an edit of a
/// blank cell gives it, as the grid shows it back.
void GridSqlPasteTest::shortYearIsReadAsAnEditReadsIt()
{
    if (!QLocale().dateFormat(QLocale::ShortFormat).contains("yy")
        || QLocale().dateFormat(QLocale::ShortFormat).contains("yyyy"))
        QFAIL("The test runs in a locale whose short dates have two digits of the year.");
    openReadings(QSqlTableModel::OnRowChange);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(view()->setCellFocus(1, view()->getColumnByModelColumnName("label")->index(), Qt::NoModifier,
                                 GridEditor::ActivationPolicyFlag{}));
    // The blob, the label, the day, the time and the time stamp, as the cells show them.
    const QString day = QLocale().toString(QDate(2024, 6, 15), QLocale::ShortFormat);
    const QString stamp = QLocale().toString(QDateTime(QDate(2024, 6, 15), QTime(9, 15)), QLocale::ShortFormat);
    QApplication::clipboard()->setText("\tpasted\t" + day + "\t\t" + stamp);
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    // SQLite keeps the texts, as it has no type for dates.
    QCOMPARE(
        sqlRows(m_database, "select day, stamp from readings where label = 'pasted'"),
        QStringList({m_database.driverName() == "QPSQL" ? "2024-06-15|2024-06-15T09:15:00.000" : day + "|" + stamp}));
}

QTEST_MAIN(GridSqlPasteTest)
/// A row copied with the key that the database numbers, the key shown, is pasted as a new row with a key of its own.
void GridSqlPasteTest::copiedRowWithItsKeyShownGetsANewKey()
{
    view()->getColumnByModelColumnName("id")->setVisible(true);
    focusRow(0);
    press(Qt::Key_C);
    QVERIFY(QApplication::clipboard()->text().contains("T-100"));
    focusRow(1);
    press(Qt::Key_V);
    QCOMPARE(m_errors, QStringList());
    const QString query = "select id, code, name from products order by id";
    QCOMPARE(sqlRows(m_database, query), QStringList({"1|T-100|Green Tea", "2|C-200|Dark Roast", "3|T-100|Green Tea"}));
    QCOMPARE(view()->getRowCount(), 3);
}

#include "tst_gridsqlpaste.moc"
