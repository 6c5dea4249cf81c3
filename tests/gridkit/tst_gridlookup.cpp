/*
 * Drives a grid whose cells edit through a drop-down table, and checks both what the drop-down
 * shows and what ends up in a SQLite file. initTestCase() writes one file that the tests of a run
 * share; init() builds fresh models and a fresh grid over it for each test, and cleanup() takes
 * them down. Several tests go through openDropDown(), which finds a cell with cellRect(), clicks
 * it and opens the list, and then read the outcome back with query(). Changes to the file outlive
 * the test that makes them, so the order of the slots and the statements that put rows back
 * matter.
 */
#include "ActiveWindow.h"
#include "Pictures.h"
#include "RealInput.h"
#include "Tools.h"

#include <KrvEditorPopup.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnHeaderItem.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridEventArgs.h>
#include <KrvGridGroupPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridRowsPrimitive.h>
#include <KrvGridSelection.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableEditor.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvTableComboBox.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// Runs the sqlite3 tool as a process of its own, so it sees what has reached the file and not what
// a model or an editor still holds. The trimming drops the final newline, which lets a single
// value be compared as plain "30".
QString query(const QString &file, const QString &sql)
{
    return QString::fromUtf8(toolOutput("sqlite3", {file, sql})).trimmed();
}

// Translates a column of the model to its position in the view by searching the bindings. The
// result is -1 when no view column is bound to it, which the tests use to show that a key column
// is left out.
int viewColumn(GridViewBase *view, int modelColumn)
{
    for (int i = 0; i < view->getColumnCount(); ++i) {
        if (static_cast<GridColumn *>(view->getColumn(i))->dataBinding()->column() == modelColumn)
            return i;
    }
    return -1;
}

constexpr int NewRow = -1;

/// A cell of a table view, in the coordinates of its grid widget; row NewRow is the row being added.
QRect cellRect(GridTableView *view, int rowIndex, int modelColumn)
{
    GridRowsLayoutEngine *engine = view->layout()->rowsLayoutEngine();
    // The new row has a layout item of its own, so the walk starts there for NewRow and at the
    // first row otherwise. Items that are not data rows are skipped by type before their index is
    // compared.
    for (GridRowLayoutItem *item = rowIndex == NewRow ? engine->newRowLayoutItem() : engine->firstRowLayoutItem(); item;
         item = item->nextRowLayoutItem()) {
        if (rowIndex != NewRow && (item->type() != GridRowLayoutItem::DataRowItem || item->rowIndex() != rowIndex))
            continue;
        const auto *row = static_cast<GridDataRowPrimitive *>(item->dataRowGP());
        const auto *column = static_cast<const GridColumn *>(view->getColumn(viewColumn(view, modelColumn)));
        const GraphicPrimitive *cell = row ? row->dataCells().value(column) : nullptr;
        if (cell)
            return QRect(cell->mapViewportToSite(QPoint()), cell->rect().size());
    }
    // An empty rectangle means that the cell has no primitive in the current layout. Callers test
    // for it or wait until it goes away.
    return {};
}

/// The pixels inside a cell that stand out from its background: the glyphs of its text and the icon beside them.
int inkPixels(const QImage &image, const QRect &cell, QRgb background)
{
    // Two pixels are left out on each side to keep the cell's borders out of the count: a cell
    // with top 0 and height 20 is scanned from y = 2 to y = 17. The rectangle indexes the image
    // directly, so the image has to be a picture of the whole grid with one pixel per widget unit.
    int ink = 0;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 64)
                ++ink;
        }
    }
    return ink;
}

} // namespace

/// The lookup editor in a real table over SQLite, driven by the server's own pointer and keys.
class GridLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs these slots in the order of their declaration. The Escape and Enter tests
    // expect order 2 to have city 10, and unknownKeyFocusesNoRow() leaves 99 there, so it has to
    // stay behind them.
    void pickedRowWritesItsKeyAndCancelKeepsIt();
    void escapeInTheDropDownIsItsCancel();
    void enterInTheDropDownPicksTheFocusedRow();
    void detailRowAddedInTheDropDownCarriesTheKey();
    void unknownKeyFocusesNoRow();
    void pastedTextWritesTheKeyItShows();
    void dropDownShowsWideColumnsWhole();
    void bestFitShowsTheTextBesideTheIcon_data();
    void bestFitShowsTheTextBesideTheIcon();

private:
    // The cast relies on init() having set the view type to TableView.
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    GridColumn *column(const QString &name) const;
    void clickCell(GridTableView *view, int row, int modelColumn);
    /// Opens the editor of a cell and its drop-down; the field, or null.
    TableComboBox *openDropDown(int row, const QString &name);

    // Path of the database, used by the Qt connection and by query() alike.
    QString m_file;
    std::unique_ptr<QSqlTableModel> m_orders;
    std::unique_ptr<QSqlTableModel> m_cities;
    std::unique_ptr<QSqlTableModel> m_lines;
    // Declared after the models so that it is destroyed before them, the same order that cleanup()
    // follows.
    std::unique_ptr<Grid> m_grid;
};

void GridLookupTest::initTestCase()
{
    // A file from an earlier run has to go first, or the "create table" statements would fail on
    // the tables it already holds.
    m_file = QDir::temp().filePath("lookup.sqlite");
    QFile::remove(m_file);
    // The city keys 10, 20 and 30 differ from the row numbers 0, 1 and 2, so a key mistaken for a
    // row shows up in the comparisons. The shops reuse the keys 10 and 20, which lets them stand
    // in for the cities in dropDownShowsWideColumnsWhole().
    query(m_file, "create table cities (id integer primary key, name text, region text);"
                  "insert into cities values (10, 'Lima', 'coast'), (20, 'Quito', 'andes'), (30, 'Cusco', 'andes');"
                  "create table orders (id integer primary key, city integer, note text);"
                  "insert into orders values (1, 20, 'first'), (2, 10, 'second');"
                  "create table lines (id integer primary key, order_id integer, item text);"
                  "insert into lines values (1, 1, 'bread'), (2, 2, 'milk'), (3, 2, 'salt');"
                  "create table shops (id integer primary key, name text, street text, town text, country text);"
                  "insert into shops values (10, 'Fennel Street Grocers', '58 Fennel Street', 'Dublin D08 R6F3', "
                  "'Ireland'), (20, 'Auberge du Vieux Tilleul', '3 chemin du Lavoir', 'Beaune', 'France');");
    // Registered as the default connection, which is the one the models in init() pick up, as they
    // are made without a database argument.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(m_file);
    QVERIFY(database.open());
}

void GridLookupTest::init()
{
    const auto table = [](const QString &name, QSqlTableModel::EditStrategy strategy) {
        auto model = std::make_unique<QSqlTableModel>();
        model->setTable(name);
        model->setEditStrategy(strategy);
        model->select();
        return model;
    };
    // With OnFieldChange an edit is written to the file as soon as the grid hands it to the model.
    // The lines use OnRowChange instead, so a new line can be filled in cell by cell and is
    // written as one row.
    m_orders = table("orders", QSqlTableModel::OnFieldChange);
    m_cities = table("cities", QSqlTableModel::OnFieldChange);
    m_lines = table("lines", QSqlTableModel::OnRowChange);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(600, 300);
    m_grid->setViewType(Grid::TableView);
    view()->setModel(m_orders.get());

    // A lookup: the cell stores cities.id and displays cities.name, so order 1 holds 20 and shows
    // Quito.
    column("city")->setEditorType(GridEditor::Table);
    GridModelDataBinding *city = column("city")->dataBinding();
    city->setRelationModel(m_cities.get());
    city->setForeignKey("id");
    city->setRoleMapping(Qt::DisplayRole, "name", Qt::DisplayRole);

    // A detail relation: the drop-down of an order's id lists the lines whose order_id equals it,
    // so order 2 gets milk and salt.
    column("id")->setEditorType(GridEditor::Table);
    GridModelDataBinding *id = column("id")->dataBinding();
    id->setRelationModel(m_lines.get());
    id->setRelationMode(GridModelDataBinding::RelationDetail);
    id->setForeignKey("order_id");
    QVERIFY(showActive(*m_grid));
}

void GridLookupTest::cleanup()
{
    // The grid goes first because its view and bindings still point at the models.
    m_grid.reset();
    m_orders.reset();
    m_cities.reset();
    m_lines.reset();
}

// Takes a field name of the orders table and goes through the model's field index, so it keeps
// working if the view's columns are in another order.
GridColumn *GridLookupTest::column(const QString &name) const
{
    return static_cast<GridColumn *>(view()->getColumn(viewColumn(view(), m_orders->fieldIndex(name))));
}

// Works for the main view and for the one in a drop-down, since the position is taken relative to
// the target's own grid. A failed QVERIFY leaves only this helper: the test is marked as failed,
// but its caller runs on.
void GridLookupTest::clickCell(GridTableView *target, int row, int modelColumn)
{
    const QRect cell = cellRect(target, row, modelColumn);
    QVERIFY(!cell.isEmpty());
    RealInput::moveTo(target->grid(), cell.center());
    RealInput::click();
}

// Goes step by step from focus to editor to field to popup, waiting for each before the next input
// is sent. It returns a value, so QVERIFY, which expands to a plain return, cannot be used here;
// each failure is a warning and a null that the caller has to check.
TableComboBox *GridLookupTest::openDropDown(int row, const QString &name)
{
    clickCell(view(), row, m_orders->fieldIndex(name));
    if (!QTest::qWaitFor([&] { return view()->focusedColumnIndex() == column(name)->index(); })) {
        qWarning("The cell took no focus.");
        return nullptr;
    }
    // A press on the focused cell opens its editor already.
    QTest::qWait(100);
    // Return is sent only when the click has not opened the editor, because Return in an open
    // editor ends the editing.
    if (!view()->isEditing())
        RealInput::key("Return");
    if (!QTest::qWaitFor([&] { return view()->isEditing(); })) {
        qWarning("No editor opened.");
        return nullptr;
    }
    auto *field = qobject_cast<TableComboBox *>(view()->activeEditor()->getCellWidget());
    if (!field || !QTest::qWaitFor([&] { return field->isVisible(); })) {
        qWarning("The editor has no drop-down field.");
        return nullptr;
    }
    // The field fills the cell, its arrow at the right end.
    const QRect cell = cellRect(view(), row, m_orders->fieldIndex(name));
    RealInput::moveTo(m_grid.get(), QPoint(cell.right() - 6, cell.center().y()));
    RealInput::click();
    if (!QTest::qWaitFor([&] { return field->popup() && field->popup()->isVisible(); })) {
        qWarning("No drop-down opened.");
        return nullptr;
    }
    return field;
}

// Moves order 1 from city 20 to city 30 by a click, then opens the list again and cancels. The
// file keeps 30 afterwards.
void GridLookupTest::pickedRowWritesItsKeyAndCancelKeepsIt()
{
    TableComboBox *field = openDropDown(0, "city");
    QVERIFY(field);
    GridTableView *lookup = field->tableView();
    QVERIFY(lookup);
    // The key column is left out and nothing in the list can be edited.
    QCOMPARE(lookup->getColumnCount(), 2);
    QCOMPARE(viewColumn(lookup, m_cities->fieldIndex("id")), -1);
    for (int i = 0; i < lookup->getColumnCount(); ++i)
        QVERIFY(!static_cast<GridColumn *>(lookup->getColumn(i))->editorRepository()->isEditable());
    // The list starts at its column header: no grouping strip above it.
    QVERIFY(!lookup->layout()->groupingPanel()->visibility());
    // The order's city, 20, is focused.
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 1);

    // Gives the popup time to finish painting before its picture is saved.
    QTest::qWait(200);
    saveShot(field->popup()->grab().toImage(), "gridlookup-dropdown");
    // Row 2 is Cusco, whose key is 30. The click closes the list and changes the editor's value
    // only; the Return below ends the editing and sends the key to the model.
    clickCell(lookup, 2, m_cities->fieldIndex("name"));
    QTRY_VERIFY(!field->popup()->isVisible());
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(query(m_file, "select city from orders where id = 1"), QStringLiteral("30"));

    field = openDropDown(0, "city");
    QVERIFY(field);
    lookup = field->tableView();
    // The reopened list has to start from the value just written: key 30 is found in row 2.
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 2);
    // The focus follows the pointer; Cancel takes it back to the city of the order.
    RealInput::moveTo(lookup->grid(), cellRect(lookup, 0, m_cities->fieldIndex("name")).center());
    QTRY_COMPARE(lookup->focusedRow().modelRowIndex(), 0);
    GridToolButton *cancel = field->popup()->cancelButton();
    QVERIFY(cancel->isVisible());
    RealInput::moveTo(cancel, cancel->rect().center());
    RealInput::click();
    QTRY_VERIFY(!field->popup()->isVisible());
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 2);
    QVERIFY(!view()->isModified());
    RealInput::key("Escape");
    QTRY_VERIFY(!view()->isEditing());
    // Compared once without waiting, as no write is expected after a cancel.
    QCOMPARE(query(m_file, "select city from orders where id = 1"), QStringLiteral("30"));
}

void GridLookupTest::escapeInTheDropDownIsItsCancel()
{
    // The second order's city is 10, the list's first row.
    TableComboBox *field = openDropDown(1, "city");
    QVERIFY(field);
    GridTableView *lookup = field->tableView();
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 0);
    RealInput::moveTo(lookup->grid(), cellRect(lookup, 2, m_cities->fieldIndex("name")).center());
    QTRY_COMPARE(lookup->focusedRow().modelRowIndex(), 2);
    // This Escape may close only the list. The cell's editor has to stay open and unmodified,
    // which the checks below confirm.
    RealInput::key("Escape");
    QTRY_VERIFY(!field->popup()->isVisible());
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 0);
    QVERIFY(view()->isEditing());
    QVERIFY(!view()->isModified());
    // Ends the editing with Return rather than Escape, so a value left over from the hovered row
    // would be written: 30 in place of 10.
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(query(m_file, "select city from orders where id = 2"), QStringLiteral("10"));
}

void GridLookupTest::enterInTheDropDownPicksTheFocusedRow()
{
    // The second order's city is 10, the list's first row; the keys go down to Cusco, the third.
    column("city")->setWidth(160);
    TableComboBox *field = openDropDown(1, "city");
    QVERIFY(field);
    GridTableView *lookup = field->tableView();
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 0);
    // Nothing in the list has been clicked, so the keys have to reach it as soon as it is open.
    // Two steps down lead from row 0 to row 2.
    RealInput::key("Down");
    RealInput::key("Down");
    QTRY_COMPARE(lookup->focusedRow().modelRowIndex(), 2);
    saveShot(field->popup()->grab().toImage(), "gridlookup-enter");
    RealInput::key("Return");
    QTRY_VERIFY(!field->popup()->isVisible());
    // The key picked the row and went no further: the cell is still being edited, with the new city.
    QCOMPARE(lookup->focusedRow().modelRowIndex(), 2);
    QVERIFY(view()->isEditing());
    QTRY_VERIFY(view()->isModified());
    // The pick has changed the editor but not the file, which still holds the old key until the
    // second Return.
    QCOMPARE(query(m_file, "select city from orders where id = 2"), QStringLiteral("10"));
    saveShot(m_grid->grab().toImage(), "gridlookup-entered");
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(query(m_file, "select city from orders where id = 2"), QStringLiteral("30"));
    // Puts the shared file back to its initial city. The model is not told, but init() reads the
    // table anew for the next test.
    query(m_file, "update orders set city = 10 where id = 2");
}

// Adds a line to order 2 through the drop-down, typing only the item. The order_id has to come
// from the order whose cell is open.
void GridLookupTest::detailRowAddedInTheDropDownCarriesTheKey()
{
    TableComboBox *field = openDropDown(1, "id");
    QVERIFY(field);
    GridTableView *detail = field->tableView();
    QVERIFY(detail);
    // Only the lines of order 2, without their key column.
    QCOMPARE(detail->getRowCount(), 2);
    QCOMPARE(viewColumn(detail, m_lines->fieldIndex("order_id")), -1);
    QVERIFY(field->popup()->crossButton()->isVisible());
    QVERIFY(!field->popup()->okButton()->isVisible());

    // The new row's "click here" panel heads the rows.
    GridRowsPrimitiveAbstract *rows = detail->rowsGraphic();
    GraphicPrimitive *newRow = rows->newRowPanel();
    QVERIFY(newRow);
    QTRY_VERIFY(!newRow->rect().isEmpty());
    // The panel's centre is mapped to the grid widget, since its rectangle alone is not in widget
    // coordinates.
    RealInput::moveTo(detail->grid(), newRow->mapViewportToSite(newRow->rect().center()));
    RealInput::click();
    QTRY_VERIFY(detail->isNewRowEditing());
    QTRY_VERIFY(!cellRect(detail, NewRow, m_lines->fieldIndex("item")).isEmpty());
    clickCell(detail, NewRow, m_lines->fieldIndex("item"));
    QTest::qWait(100);
    // The first click may do no more than focus the cell; a second one then opens its editor.
    if (!detail->isEditing())
        clickCell(detail, NewRow, m_lines->fieldIndex("item"));
    QTRY_VERIFY(detail->isEditing());
    RealInput::type("sugar");
    RealInput::key("Return");
    QTRY_VERIFY(!detail->isEditing());
    // Leaving the new row adds it.
    RealInput::key("Down");
    QTRY_VERIFY(!detail->isNewRowEditing());
    // The value 2 was never typed and its column is not even in the list, so it can only come from
    // the relation.
    QTRY_COMPARE(query(m_file, "select order_id from lines where item = 'sugar'"), QStringLiteral("2"));
    QTRY_COMPARE(detail->getRowCount(), 3);
}

// Copies order 1 and pastes it, then pastes a row written by hand, and last one with an unknown
// city. Pasting has to turn the displayed name back into the key: Quito becomes 20 and Cusco 30.
void GridLookupTest::pastedTextWritesTheKeyItShows()
{
    query(m_file, "update orders set city = 20 where id = 1");
    // The update above went around the model, so the table is read again before the row is copied.
    QVERIFY(m_orders->select());
    QStringList errors;
    // Collects the view's errors, so the test can demand none for the good rows and exactly one
    // for the bad row.
    connect(view(), &GridViewBase::error, this, [&](ErrorEventArgs *args) {
        errors.append(args->description());
        args->setHandled(true);
    });
    view()->setCellFocus(0, column("note")->index(), Qt::NoModifier, GridEditor::ActivationPolicyFlag{});
    view()->selectRow(0, Clear | Select);
    // These key events are posted to the grid widget by Qt Test and do not pass through RealInput.
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    // The city is copied by its name; the key of the detail column is never pasted.
    QCOMPARE(QApplication::clipboard()->text(), QString("1\tQuito\tfirst"));
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText("\tCusco\tthird");
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
    // Both pasted rows get new ids from SQLite, 3 and 4, although the first text carries the id 1.
    // Ordering by note fixes the sequence of the two result lines.
    QCOMPARE(query(m_file, "select city, note from orders where id > 2 order by note"), QString("20|first\n30|third"));

    // A name that no city has is no key.
    QApplication::clipboard()->setText("\tAtlantis\tlost");
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains("Atlantis"));
    // Two original rows and two pasted ones: the refused row must leave nothing behind, not even
    // its note.
    QCOMPARE(query(m_file, "select count(*) from orders"), QString("4"));
    // Leaves the two original orders for the tests that follow, one of which walks over the rows
    // of the table.
    query(m_file, "delete from orders where id > 2");
}

void GridLookupTest::unknownKeyFocusesNoRow()
{
    // No city has the key 99. The model writes it to the file at once, and it stays there for the
    // tests that run later.
    QVERIFY(m_orders->setData(m_orders->index(1, m_orders->fieldIndex("city")), 99));
    QVERIFY(view()->setCellFocus(1, column("city")->index(), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QVERIFY(view()->showEditor(GridEditor::EnterKey));
    auto *editor = dynamic_cast<GridTableEditor *>(view()->activeEditor());
    QVERIFY(editor);
    auto *field = qobject_cast<TableComboBox *>(editor->getCellWidget());
    // Having no match must not fall back to the first row, or confirming the editor could replace
    // the unknown key with 10.
    QCOMPARE(field->tableView()->focusedRowIndex(), -1);
    QVERIFY(field->tableView()->selection()->isEmpty());
    QVariant value;
    // resolveValue() maps a row of the list to the key to store. Row -1 gives an invalid value,
    // and row 2 gives 30, the id of Cusco.
    editor->resolveValue(-1, value);
    QVERIFY(!value.isValid());
    editor->resolveValue(2, value);
    QCOMPARE(value.toInt(), 30);
    // Without a key column the keys are the relation's row numbers.
    column("city")->dataBinding()->setForeignKey(-1);
    editor->resolveValue(2, value);
    QCOMPARE(value, QVariant(2));
}

// Swaps the cities for the shops, whose long texts need a wide popup, and checks that each column
// has room for its content and that the popup still fits on the screen.
void GridLookupTest::dropDownShowsWideColumnsWhole()
{
    QSqlTableModel shops;
    shops.setTable("shops");
    QVERIFY(shops.select());
    GridModelDataBinding *city = column("city")->dataBinding();
    city->setRelationModel(&shops);
    city->setRoleMapping(Qt::DisplayRole, "name", Qt::DisplayRole);
    TableComboBox *field = openDropDown(0, "city");
    QVERIFY(field);
    GridTableView *lookup = field->tableView();
    // The shops table has five fields, and the key column is left out.
    QCOMPARE(lookup->getColumnCount(), 4);
    QTest::qWait(200);
    saveShot(field->popup()->grab().toImage(), "gridlookup-wide");
    // Each column as wide as its best fit, which leaves no value elided.
    GridTableViewPrimitive *layout = lookup->layout();
    for (int i = 0; i < lookup->getColumnCount(); ++i) {
        const GridColumnBase *shown = lookup->getColumn(i);
        // Compares the width the column really got in the header with the width that its header
        // and rows ask for. More is allowed, less would cut a value off.
        const int width = layout->headerLayout()->getItem(shown)->width();
        const int best = layout->calculateColumnBestSizeHint(shown, BestFitHeader | BestFitAllRows).width();
        QVERIFY2(width >= best, qPrintable(QString("%1: %2 < %3").arg(shown->caption()).arg(width).arg(best)));
    }
    QVERIFY(field->screen()->availableGeometry().contains(field->popup()->geometry()));
    RealInput::key("Escape");
    QTRY_VERIFY(!field->popup()->isVisible());
}

// Each row runs the test below once, with a fresh grid from init().
void GridLookupTest::bestFitShowsTheTextBesideTheIcon_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 2") << 2.0;
}

// Compares pictures, not widths: the ink in the fitted cell is measured against the ink of the
// same cell with ample room. A fit that forgot the icon would cut the end of the text and lose
// pixels.
void GridLookupTest::bestFitShowsTheTextBesideTheIcon()
{
    QFETCH(double, zoom);
    m_grid->resize(1200, 700); // the zoom's passing label shows in the middle, below the rows
    view()->optionsref()->setZoomFactor(zoom);
    GridColumn *city = column("city");
    const int cityColumn = m_orders->fieldIndex("city");
    // Narrowed first, as the column was fitted to its header when it was made.
    const int made = cellRect(view(), 0, cityColumn).width();
    city->setWidth(1);
    QTRY_VERIFY(cellRect(view(), 0, cityColumn).width() < made);
    // The width the cell really has after asking for 1 is read back, so the wait after F5 can tell
    // that the fit has widened it.
    const int narrowed = cellRect(view(), 0, cityColumn).width();
    m_grid->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_grid.get());
    QTest::keyClick(m_grid.get(), Qt::Key_F5); // Best Fit
    QTRY_VERIFY(cellRect(view(), 0, cityColumn).width() > narrowed);
    const QImage fitted = m_grid->grab().toImage();
    saveShot(fitted, QString("gridlookup-fit-%1").arg(zoom));

    // Far wider, each cell shows its icon and its whole text; the fitted cell must show as much.
    city->setWidth(city->width() + 300);
    QTRY_VERIFY(cellRect(view(), 0, cityColumn).width() > 300);
    const QImage wide = m_grid->grab().toImage();
    saveShot(wide, QString("gridlookup-wide-%1").arg(zoom));
    for (int row = 0; row < m_orders->rowCount(); ++row) {
        const QRect cell = cellRect(view(), row, cityColumn);
        // Sampled near the right edge of the widened cell, where the added space is free of text.
        // Taken per row, since rows may differ in background.
        const QRgb background = wide.pixel(cell.right() - 3, cell.center().y());
        // Taking 300 off the right side of the wide cell gives the area of the fitted one: 390
        // pixels wide becomes 90.
        const int shown = inkPixels(fitted, cell.adjusted(0, 0, -300, 0), background);
        const int whole = inkPixels(wide, cell, background);
        // Without this, a row that draws nothing would pass the next check as 0 against 0.
        QVERIFY(whole > 0);
        // Two percent may be missing: of 1000 ink pixels in the wide cell, the fitted one has to
        // show at least 980.
        QVERIFY2(shown >= whole * 0.98, qPrintable(QString("row %1: %2 pixels of %3").arg(row).arg(shown).arg(whole)));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(GridLookupTest)
#include "tst_gridlookup.moc"
