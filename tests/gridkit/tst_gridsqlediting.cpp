/*
 * Works a grid over a small products table by keys and clicks, then compares what the grid shows,
 * and after edits what a query reads from the table, with the expected values. The rows added in
 * initTestCase_data() are global data, so each test runs once per row, and init() and cleanup()
 * give every such run a new table and a new grid. The helpers find a row by its code and a column
 * by its model name, so the tests don't depend on positions in the grid.
 */
#include "ActiveWindow.h"
#include "CellTyping.h"
#include "GridRowLookup.h"
#include "PostgresServer.h"
#include "SqlTestDatabases.h"
#include "TableGrid.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvFilterPopupWidget.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnFilterPopup.h>
#include <KrvGridColumnHeaderButtons.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvTextLink.h>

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
// Runs before main(), so the variable is set before QTEST_MAIN creates the application, which
// takes up the locale as it starts.
Q_CONSTRUCTOR_FUNCTION(useEnglishNumbers)

} // namespace

/// Values typed, copied and filtered in grids over SQL tables whose cells may hold nothing, judged by the database
/// itself, on SQLite and on PostgreSQL.
class GridSqlEditingTest : public QObject, private SqlGridFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initTestCase_data();
    void init();
    void cleanup();

    void valueTheTableRefusesIsTakenBack();
    void emptyCellsCopyAndPasteAsNothing();
    void blanksFilterFindsCellsWithoutANumber();

private:
    GridColumn *column(const QString &name) const { return view()->getColumnByModelColumnName(name); }
    void focusCell(const QString &code, const QString &column);
    QString shown(const QString &code, const QString &column) const;
    QStringList shownCodes() const;
};

void GridSqlEditingTest::initTestCase()
{
    openDatabases();
}

void GridSqlEditingTest::initTestCase_data()
{
    addSqlTestDatabaseRows();
}

/// Two products, the second with neither a stock nor a price; the key is hidden.
void GridSqlEditingTest::init()
{
    const QString key = useRowsDatabase();
    // The insert names no id, so the column type in key has to make the database number the rows
    // itself.
    runSql(m_database,
           {"drop table if exists products",
            "create table products (id " + key + ", code varchar(8), name text, stock integer, price double precision)",
            "insert into products (code, name, stock, price) values ('T-100', 'Green Tea', 12, 4.5), "
            "('C-200', 'Dark Roast', null, null)"});
    m_grid = gridOverTable(m_database, "products", {700, 300});
    QVERIFY(m_grid);
    // setSort() takes effect with the next select(). Ordering by id puts T-100 first, whatever
    // order the database would return by itself.
    view()->model()->setSort(0, Qt::AscendingOrder);
    QVERIFY(view()->model()->select());
    column("id")->setVisible(false);
    m_errors.clear();
    collectErrors();
    QVERIFY(showActive(*m_grid));
}

void GridSqlEditingTest::cleanup()
{
    // The grid goes first, so that it no longer uses the table when the table is dropped.
    m_grid.reset();
    runSql(m_database, {"drop table products"});
}

void GridSqlEditingTest::focusCell(const QString &code, const QString &name)
{
    const int rowIndex = rowIndexOf(code);
    QVERIFY(rowIndex >= 0);
    // With the empty policy the cell gets the focus but no editor opens; the tests open it with
    // Enter.
    QVERIFY(view()->setCellFocus(rowIndex, column(name)->index(), Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // Copying takes the selected row, not just the focused cell, so no other row may stay
    // selected.
    view()->selectRow(rowIndex, Clear | Select);
}

/// The text that a cell of the product shows.
QString GridSqlEditingTest::shown(const QString &code, const QString &name) const
{
    GridColumn *cellColumn = column(name);
    QVariant value;
    // The value takes the grid's own path, from the binding to the editor's text, so an empty cell
    // has to come out as an empty string.
    cellColumn->dataBinding()->getValue(view()->getRow(rowIndexOf(code)).modelRowIndex(), Qt::DisplayRole, value);
    return cellColumn->editorRepository()->valueToText(value);
}

QStringList GridSqlEditingTest::shownCodes() const
{
    QStringList codes;
    const int codeColumn = view()->model()->fieldIndex("code");
    for (int rowIndex = 0; rowIndex < view()->getRowCount(); ++rowIndex)
        codes.append(view()->model()->index(view()->getRow(rowIndex).modelRowIndex(), codeColumn).data().toString());
    return codes;
}

void GridSqlEditingTest::valueTheTableRefusesIsTakenBack()
{
    // The index belongs to the table and goes with it in cleanup(), so other tests may hold the
    // same code twice.
    runSql(m_database, {"create unique index product_codes on products (code)"});
    // Each change is saved at once, so that the table's refusal comes with the edit.
    view()->model()->setEditStrategy(QSqlTableModel::OnFieldChange);
    focusCell("T-100", "code");
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTRY_VERIFY(view()->isEditing());
    QWidget *editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "C-200");
    QTest::keyClick(editor, Qt::Key_Enter);
    // The code is taken: the editor stays open with what was typed.
    QVERIFY(view()->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(shown("T-100", "code"), QString("T-100"));
    QCOMPARE(sqlRows(m_database, "select code from products order by id"), QStringList({"T-100", "C-200"}));

    // The table takes the next edit, of another row too.
    focusCell("C-200", "name");
    // PostgreSQL refuses every further statement in a transaction after one has failed, so this
    // edit also shows that the refused one left no such transaction open.
    typeOverFocusedCell(m_grid.get(), view(), "Mild Roast");
    QCOMPARE(sqlRows(m_database, "select code, name from products order by id"),
             QStringList({"T-100|Green Tea", "C-200|Mild Roast"}));
    // The refusal itself adds no message either: the open editor is its only sign here.
    QCOMPARE(m_errors, QStringList());
}

void GridSqlEditingTest::emptyCellsCopyAndPasteAsNothing()
{
    QCOMPARE(shown("C-200", "stock"), QString());
    QCOMPARE(shown("C-200", "price"), QString());
    focusCell("C-200", "name");
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    // Four visible cells make three tabs; the last two cells are empty, and the hidden id is left
    // out.
    QCOMPARE(QApplication::clipboard()->text(), QString("C-200\tDark Roast\t\t"));
    // The paste adds a row and doesn't overwrite the focused one, so the query below finds two.
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_errors, QStringList());
    const QString copy = "C-200|Dark Roast|blank";
    // The third value is 'blank' only if both numbers are null. A 0 pasted for either would leave
    // it empty.
    QCOMPARE(sqlRows(m_database, "select code, name, case when stock is null and price is null then 'blank' end "
                                 "from products where code = 'C-200'"),
             QStringList({copy, copy}));
}

void GridSqlEditingTest::blanksFilterFindsCellsWithoutANumber()
{
    auto *layout = static_cast<GridTableViewPrimitive *>(view()->layout());
    // Each column's filter holds together with the others'.
    const struct
    {
        const char *column;
        int link; // Blanks, No blanks
        // The order matters, since each step keeps the other column's last filter. In the third,
        // stock must be filled while price must still be blank, which neither product meets; the
        // fourth turns price round, and T-100 has both.
        QStringList shown;
    } steps[] = {{"stock", 0, {"C-200"}}, {"price", 0, {"C-200"}}, {"stock", 1, {}}, {"price", 1, {"T-100"}}};
    for (const auto &step : steps) {
        // Opened as a press on the column's filter button opens it.
        layout->columnHeader()
            ->getPrimitiveByColumn(column(step.column))
            ->filterButton()
            ->mousePressEvent(QPoint(), nullptr);
        // The popup is asked for after the press that opens it, and the cast gives null if the
        // column has another kind of popup.
        auto *popup = qobject_cast<GridColumnFilterPopup *>(column(step.column)->filterPopup());
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        // The links are told apart only by their order among the popup's direct children, so a
        // link put before them would shift the numbers in steps.
        popup->popupWidget()
            ->findChildren<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly)
            .at(step.link)
            ->click();
        QCOMPARE(shownCodes(), step.shown);
    }
}

QTEST_MAIN(GridSqlEditingTest)
#include "tst_gridsqlediting.moc"
