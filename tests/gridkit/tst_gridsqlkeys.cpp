#include "ActiveWindow.h"
#include "CellTyping.h"
#include "GridRowLookup.h"
#include "PostgresServer.h"
#include "SqlTestDatabases.h"
#include "TableGrid.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGridColumn.h>
#include <KrvGridEditor.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridViewOptions.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

#include <ctime>

using namespace Korvan;

namespace {

/// Makes \a zone the process's time zone until the guard returned ends.
auto inTimeZone(const char *zone)
{
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    return qScopeGuard([previous] {
        qputenv("TZ", previous);
        tzset();
    });
}

} // namespace

/// Rows added, edited and deleted through the SQL-bound grid in PostgreSQL tables whose keys the database does not
/// draw from a sequence alone, or whose times carry no zone, judged by the database itself.
class GridSqlKeysTest : public QObject, private SqlGridFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void addedRowTakesAnEditAndADelete_data();
    void addedRowTakesAnEditAndADelete();
    void equalRowsWithoutAKeyAreNotChangedTogether();
    void timesWithoutAZoneKeepTheirClockTime();
    void rowWithoutAKeyIsFoundByItsClockTime();

private:
    void openTable(const QString &definition, const QStringList &hidden);
    void focusCell(int rowIndex, const QString &column);
    void typeIntoCell(int rowIndex, const QString &column, const QString &text);
    QString shownValues(int rowIndex) const;

    QStringList m_shown;
};

void GridSqlKeysTest::initTestCase()
{
    m_postgres = std::make_unique<PostgresServer>();
    m_database = m_postgres->connect("postgres");
}

void GridSqlKeysTest::cleanup()
{
    m_grid.reset();
    runSql(m_database, {"drop table if exists items"});
}

/// Shows the table in a grid that may remove rows, its columns \a hidden out of sight.
void GridSqlKeysTest::openTable(const QString &definition, const QStringList &hidden)
{
    runSql(m_database, {"drop table if exists items", "create table items (" + definition + ")",
                        "insert into items (code, name, line) values ('A-1', 'Alpha', 1)"});
    m_grid = gridOverTable(m_database, "items", {700, 300});
    QVERIFY(m_grid);
    view()->beginUpdate();
    for (const QString &name : hidden)
        view()->getColumnByModelColumnName(name)->setVisible(false);
    view()->optionsref()->setRowRemoveEnabled(true);
    view()->optionsref()->setNewRowPlace(BottomPosition);
    view()->endUpdate();
    // The columns a paste fills, in the order the grid shows them.
    m_shown.clear();
    for (GridColumn *column = view()->getFirstColumn(); column; column = view()->getNextColumn(column))
        m_shown.append(column->dataBinding()->columnName());
    m_errors.clear();
    collectErrors();
    QVERIFY(showActive(*m_grid));
}

void GridSqlKeysTest::focusCell(int rowIndex, const QString &column)
{
    QVERIFY(view()->setCellFocus(rowIndex, view()->getColumnByModelColumnName(column)->index(), Qt::NoModifier,
                                 GridEditor::ActivationPolicyFlag{}));
    view()->selectRow(rowIndex, Clear | Select);
}

/// Opens the cell's editor by Enter, types the text over its value and commits it by Enter.
void GridSqlKeysTest::typeIntoCell(int rowIndex, const QString &column, const QString &text)
{
    focusCell(rowIndex, column);
    typeOverFocusedCell(m_grid.get(), view(), text);
}

/// What the grid shows of a row: its code, name and line.
QString GridSqlKeysTest::shownValues(int rowIndex) const
{
    const int modelRow = view()->getRow(rowIndex).modelRowIndex();
    QStringList values;
    for (const char *name : {"code", "name", "line"})
        values.append(view()->model()->index(modelRow, view()->model()->fieldIndex(name)).data().toString());
    return values.join('|');
}

void GridSqlKeysTest::addedRowTakesAnEditAndADelete_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("typed"); // in the new-row panel, or else pasted
    const struct
    {
        const char *name;
        const char *definition;
        QStringList hidden;
    } tables[] = {
        {"uuid by default",
         "id uuid primary key default gen_random_uuid(), code text, name text, line integer",
         {"id"}},
        {"key of two typed columns", "code text, line integer, name text, primary key (code, line)", {}},
        {"key of a text and a sequence",
         "shop text default 'main', id serial, code text, name text, line integer, primary key (shop, id)",
         {"shop", "id"}},
        {"serial key shown", "id serial primary key, code text, name text, line integer", {}},
        {"identity key shown",
         "id integer generated always as identity primary key, code text, name text, line integer",
         {}},
        {"typed key", "code text primary key, name text, line integer", {}},
        {"no key", "code text, name text, line integer", {}},
    };
    for (const auto &table : tables) {
        QTest::addRow("%s, pasted", table.name) << table.definition << table.hidden << false;
        QTest::addRow("%s, typed", table.name) << table.definition << table.hidden << true;
    }
}

/// A row added by a paste or in the new-row panel shows what the table holds, and takes an edit of its key and a
/// Delete.
void GridSqlKeysTest::addedRowTakesAnEditAndADelete()
{
    QFETCH(QString, definition);
    QFETCH(QStringList, hidden);
    QFETCH(bool, typed);
    openTable(definition, hidden);
    // A shown key that the database numbers comes with the key of the row it was copied from.
    const QMap<QString, QString> added = {{"id", "1"}, {"code", "B-2"}, {"name", "Beta"}, {"line", "2"}};
    if (typed) {
        focusCell(0, "code");
        QTest::keyClick(m_grid.get(), Qt::Key_Down);
        QVERIFY(view()->isNewRowEditing());
        const int newRow = view()->focusedRowIndex();
        // The user leaves a key that the database numbers to the database.
        for (const QString &column : m_shown)
            if (column != "id")
                typeIntoCell(newRow, column, added.value(column));
        // Leaving the row saves it.
        QTest::keyClick(m_grid.get(), Qt::Key_Up);
        QVERIFY(!view()->isNewRowEditing());
    } else {
        QStringList cells;
        for (const QString &column : m_shown)
            cells.append(added.value(column));
        focusCell(0, m_shown.first());
        QApplication::clipboard()->setText(cells.join('\t'));
        QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(m_errors, QStringList());
    const QString items = "select code, name, line from items order by code";
    QCOMPARE(sqlRows(m_database, items), QStringList({"A-1|Alpha|1", "B-2|Beta|2"}));
    QCOMPARE(view()->getRowCount(), 2);
    const int rowIndex = rowIndexOf("B-2");
    QVERIFY2(rowIndex != -1, "No row shows the added item.");
    QCOMPARE(shownValues(rowIndex), QString("B-2|Beta|2"));

    // The code is part of the key where the user types the key.
    typeIntoCell(rowIndex, "code", "B-9");
    QTest::keyClick(m_grid.get(), rowIndex == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, items), QStringList({"A-1|Alpha|1", "B-9|Beta|2"}));
    QCOMPARE(shownValues(rowIndexOf("B-9")), QString("B-9|Beta|2"));

    focusCell(rowIndexOf("B-9"), "name");
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, items), QStringList({"A-1|Alpha|1"}));
    QCOMPARE(view()->getRowCount(), 1);
    QCOMPARE(shownValues(0), QString("A-1|Alpha|1"));
}

/// Without a key, a row is found by all its values: where another row holds the same, a change of one would change
/// both. It is refused, and both stay as they are.
void GridSqlKeysTest::equalRowsWithoutAKeyAreNotChangedTogether()
{
    openTable("code text, name text, line integer", {});
    runSql(m_database, {"insert into items (code, name, line) values ('A-1', 'Alpha', 1), ('C-3', 'Gamma', 3)"});
    QVERIFY(view()->model()->select());
    const QString items = "select code, name, line from items order by code, name";
    const QStringList all = {"A-1|Alpha|1", "A-1|Alpha|1", "C-3|Gamma|3"};
    QCOMPARE(sqlRows(m_database, items), all);

    typeIntoCell(0, "name", "Beta");
    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(sqlRows(m_database, items), all);

    focusCell(0, "name");
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors.size(), 2);
    QVERIFY2(m_errors.last().startsWith("Can't remove row.\r\n"), qPrintable(m_errors.last()));
    QCOMPARE(sqlRows(m_database, items), all);
    QCOMPARE(view()->getRowCount(), 3);

    // A row that no other matches is changed alone.
    focusCell(rowIndexOf("C-3"), "name");
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors.size(), 2);
    QCOMPARE(sqlRows(m_database, items), all.mid(0, 2));
}

/// A date and time without a zone is stored as the clock time typed, also where the user's zone is not the one the
/// server's session works in.
void GridSqlKeysTest::timesWithoutAZoneKeepTheirClockTime()
{
    const auto restoreZone = inTimeZone("Asia/Kolkata");
    openTable("id serial primary key, code text, name text, line integer, at timestamp", {"id"});
    runSql(m_database, {"set time zone 'UTC'", "update items set at = '2023-06-01 08:00:00'"});
    view()->model()->setEditStrategy(QSqlTableModel::OnFieldChange);
    QVERIFY(view()->model()->select());

    focusCell(0, "at");
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTRY_VERIFY(view()->isEditing());
    auto *edit = qobject_cast<QDateTimeEdit *>(view()->activeEditor()->getCellWidget());
    QVERIFY(edit);
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(m_grid.get(), Qt::Key_Up);
    QCOMPARE(edit->time(), QTime(9, 0));
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTRY_VERIFY(!view()->isEditing());
    const QString times = "select code, to_char(at, 'YYYY-MM-DD HH24:MI') from items order by id";
    QCOMPARE(sqlRows(m_database, times), QStringList({"A-1|2023-06-01 09:00"}));

    // A copy pasted back is a new row with the same time.
    focusCell(0, "code");
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, times), QStringList({"A-1|2023-06-01 09:00", "A-1|2023-06-01 09:00"}));
    QCOMPARE(view()->model()->index(1, view()->model()->fieldIndex("at")).data().toDateTime(),
             QDateTime(QDate(2023, 6, 1), QTime(9, 0)));
}

/// Without a key, a row is found by its time too: an edit and a Delete reach the row, and the grid reads it back.
void GridSqlKeysTest::rowWithoutAKeyIsFoundByItsClockTime()
{
    const auto restoreZone = inTimeZone("Asia/Kolkata");
    openTable("code text, name text, line integer, at timestamp", {});
    runSql(m_database, {"set time zone 'UTC'", "update items set at = '2023-06-01 08:00:00'",
                        "insert into items (code, name, line) values ('B-2', 'Beta', 2)"});
    QVERIFY(view()->model()->select());
    const QString items = "select code, name, to_char(at, 'YYYY-MM-DD HH24:MI') from items order by code";

    typeIntoCell(rowIndexOf("A-1"), "name", "Alpha One");
    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, items), QStringList({"A-1|Alpha One|2023-06-01 08:00", "B-2|Beta|"}));
    QCOMPARE(shownValues(rowIndexOf("A-1")), QString("A-1|Alpha One|1"));

    focusCell(rowIndexOf("A-1"), "name");
    QTest::keyClick(m_grid.get(), Qt::Key_Delete);
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(sqlRows(m_database, items), QStringList({"B-2|Beta|"}));
    QCOMPARE(view()->getRowCount(), 1);
}

QTEST_MAIN(GridSqlKeysTest)
#include "tst_gridsqlkeys.moc"
