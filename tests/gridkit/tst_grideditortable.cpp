/*
 * Edits cells of a live table view through real pointer and key input, then checks what reached
 * the SQLite file behind it. The file is created once and shared, while model and grid are rebuilt
 * for each test, so a value posted by one test is still there for those that follow. A test names
 * a cell by view row and field name; the helpers turn that into a rectangle on the grid, click it
 * and let the test wait for the view's state to change. Results are read back by a separate
 * sqlite3 process, so they show what was written to the file and not what the model holds in
 * memory.
 */
#include "ActiveWindow.h"
#include "RealInput.h"
#include "Tools.h"

#include <KrvGrid.h>
#include <KrvGridCheckBox.h>
#include <KrvGridColumn.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvTextComboBox.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// Returns the SQLite storage class and the value in one string, such as "integer|32" or
// "text|uno". Both places of %1 take the column name, and trimmed() drops the line end of the
// tool's output, along with any blanks around the value itself.
QString stored(const QString &file, const QString &column, int id)
{
    return QString::fromUtf8(
               toolOutput("sqlite3",
                          {file, QString("select typeof(%1) || '|' || %1 from t where id = %2").arg(column).arg(id)}))
        .trimmed();
}

} // namespace

/// The editors in a real table view, on a real display, driven by the server's own pointer and keys.
class GridEditorTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around every test function and
    // every row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void textIsTypedAndPostedByEnter();
    void escapePostsNothing();
    void numberOpensByEnterAndStepsByKeys();
    void rejectedValueKeepsTheEditorOpen();
    void oneClickTogglesACheckBox();
    void dateIsStoredAsADate();
    void blobSurvivesItsEditor();
    void scrollingKeepsEachRowsValue();
    void typingOpensTheEditor_data();
    void typingOpensTheEditor();

private:
    // The cast is unchecked and relies on init() having switched the grid to Grid::TableView.
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    int column(const QString &name) const;
    QRect cellOnGrid(int row, const QString &name) const;
    void clickCell(int row, const QString &name);

    QString m_file;
    // Declared before the grid so that, even without cleanup(), the grid is destroyed first and
    // never outlives the model it shows.
    std::unique_ptr<QSqlTableModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridEditorTableTest::initTestCase()
{
    m_file = QDir::temp().filePath("table.sqlite");
    // A file left by an earlier run would make "create table" fail and keep its old rows.
    QFile::remove(m_file);
    toolOutput("sqlite3",
               {m_file, "create table t (id integer primary key, n integer, s text, c integer, d text, b blob);"
                        "insert into t values (1, 10, 'one', 0, '2020-01-02', x'00ff41fe');"
                        "insert into t values (2, 20, 'two', 1, '2020-01-02', x'616263');"
                        "insert into t values (3, 30, 'three', 0, '2020-01-02', x'');"});
    // This is the default connection, which the QSqlTableModel in init() uses because it is given
    // no other.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(m_file);
    QVERIFY(database.open());
}

// If a check fails in here, Qt Test skips the test function that was to follow.
void GridEditorTableTest::init()
{
    m_model = std::make_unique<QSqlTableModel>();
    m_model->setTable("t");
    // With OnFieldChange the model writes a changed cell to the database at once, so the tests
    // find a posted value in the file without calling submitAll().
    m_model->setEditStrategy(QSqlTableModel::OnFieldChange);
    QVERIFY(m_model->select());
    m_grid = std::make_unique<Grid>();
    m_grid->resize(600, 300);
    m_grid->setViewType(Grid::TableView);
    view()->setModel(m_model.get());
    // The columns are looked up through the model's fields, so this has to come after setModel().
    // The columns n and s keep the editor that the grid gives them by default.
    static_cast<GridColumn *>(view()->getColumn(column("c")))->setEditorType(GridEditor::CheckBox);
    static_cast<GridColumn *>(view()->getColumn(column("d")))->setEditorType(GridEditor::Date);
    static_cast<GridColumn *>(view()->getColumn(column("b")))->setEditorType(GridEditor::Blob);
    QVERIFY(showActive(*m_grid));
}

void GridEditorTableTest::cleanup()
{
    // The grid goes first because its view still refers to the model.
    m_grid.reset();
    m_model.reset();
}

// Gives the view's index of the column bound to the named model field, which need not equal the
// field's own index. The result is -1 when no column matches, and callers hand it straight to
// getColumn(), so the name has to be a field of the table.
int GridEditorTableTest::column(const QString &name) const
{
    for (int i = 0; i < view()->getColumnCount(); ++i) {
        if (static_cast<GridColumn *>(view()->getColumn(i))->dataBinding()->column() == m_model->fieldIndex(name))
            return i;
    }
    return -1;
}

// Finds a cell by walking the items that the layout holds at the moment, so a row without an item
// or without a primitive yields an empty rectangle. The row is the view's index: in the unsorted
// table, row 0 shows id 1.
QRect GridEditorTableTest::cellOnGrid(int rowIndex, const QString &name) const
{
    for (GridRowLayoutItem *item = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
         item = item->nextRowLayoutItem()) {
        if (item->type() != GridRowLayoutItem::DataRowItem || item->rowIndex() != rowIndex)
            continue;
        const auto *row = static_cast<GridDataRowPrimitive *>(item->dataRowGP());
        const GraphicPrimitive *cell =
            row ? row->dataCells().value(static_cast<const GridColumn *>(view()->getColumn(column(name)))) : nullptr;
        // The cell's own origin is mapped to the site's coordinates, which clickCell() then uses
        // as positions within the grid widget.
        if (cell)
            return QRect(cell->mapViewportToSite(QPoint()), cell->rect().size());
    }
    return {};
}

// A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// runs on.
void GridEditorTableTest::clickCell(int row, const QString &name)
{
    const QRect cell = cellOnGrid(row, name);
    QVERIFY(!cell.isEmpty());
    RealInput::moveTo(m_grid.get(), cell.center());
    RealInput::click();
}

void GridEditorTableTest::textIsTypedAndPostedByEnter()
{
    clickCell(0, "s");
    // Input arrives through the event loop some time after it is sent, so state is polled. The
    // next click must find the focus already moved, or it would count as the one that merely
    // focuses the cell.
    QTRY_COMPARE(view()->focusedColumnIndex(), column("s"));
    // A press on the focused cell opens its editor.
    clickCell(0, "s");
    QTRY_VERIFY(view()->isEditing());
    // Selects the old text, so that "uno" replaces "one" wherever the caret stands when the editor
    // opens.
    RealInput::key("ctrl+a");
    RealInput::type("uno");
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(stored(m_file, "s", 1), QStringLiteral("text|uno"));
}

void GridEditorTableTest::escapePostsNothing()
{
    clickCell(1, "s");
    QTRY_COMPARE(view()->focusedColumnIndex(), column("s"));
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    RealInput::type("zzz");
    // Waiting for the modified state makes sure that Escape discards a real change and not an
    // untouched editor.
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Escape");
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(stored(m_file, "s", 2), QStringLiteral("text|two"));
}

void GridEditorTableTest::numberOpensByEnterAndStepsByKeys()
{
    clickCell(2, "n");
    QTRY_COMPARE(view()->focusedColumnIndex(), column("n"));
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    // With the editor open, Up steps the number instead of moving the focus to another row: 30,
    // 31, 32.
    RealInput::key("Up");
    RealInput::key("Up");
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(stored(m_file, "n", 3), QStringLiteral("integer|32"));
}

void GridEditorTableTest::rejectedValueKeepsTheEditorOpen()
{
    // The handler refuses any value with an exclamation mark, so "three" with "!" typed into it
    // cannot be posted. The connection is made on this test's own view, hence the other tests'
    // values do not pass through it.
    connect(view(), &GridViewBase::editorValidating, this, [](EditorValidationEventArgs *args) {
        args->setHandled(true);
        args->setValueValid(!args->editingValue().toString().contains('!'));
        args->setErrorHint(QStringLiteral("No exclamations"));
    });
    clickCell(2, "s");
    QTRY_COMPARE(view()->focusedColumnIndex(), column("s"));
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    RealInput::type("!");
    QTRY_VERIFY(view()->isModified());
    RealInput::key("Return");
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("No exclamations"));
    QVERIFY(view()->isEditing());
    // Clicking another cell does not take the editor away either.
    clickCell(0, "n");
    // A fixed wait, since no change of state is expected that could be polled; an editor that
    // closed with a delay would otherwise go unnoticed.
    QTest::qWait(200);
    QVERIFY(view()->isEditing());
    QCOMPARE(stored(m_file, "s", 3), QStringLiteral("text|three"));
}

// The click that opens the check box also toggles it: c is 0 for id 1 and gets no second click.
// The click on another cell ends the editing, after which 1 is expected in the file.
void GridEditorTableTest::oneClickTogglesACheckBox()
{
    clickCell(0, "c");
    QTRY_VERIFY(view()->isEditing());
    clickCell(1, "s");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(stored(m_file, "c", 1), QStringLiteral("integer|1"));
}

void GridEditorTableTest::dateIsStoredAsADate()
{
    // Dates open at the first click.
    clickCell(1, "d");
    QTRY_VERIFY(view()->isEditing());
    QCOMPARE(view()->focusedColumnIndex(), column("d"));
    auto *edit = qobject_cast<QDateEdit *>(view()->activeEditor()->getCellWidget());
    QVERIFY(edit);
    // Up steps the section that the caret is in, so the year is chosen first: 2020-01-02 becomes
    // 2021-01-02.
    edit->setCurrentSection(QDateTimeEdit::YearSection);
    RealInput::key("Up");
    QTRY_VERIFY(view()->isModified());
    // Pictures are saved just when the variable names a directory; no check depends on them.
    if (qEnvironmentVariableIsSet("ZCL_SHOTS"))
        m_grid->grab().save(qEnvironmentVariable("ZCL_SHOTS") + "/table-date.png");
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    QTRY_COMPARE(stored(m_file, "d", 2), QStringLiteral("text|2021-01-02"));
    if (qEnvironmentVariableIsSet("ZCL_SHOTS"))
        m_grid->grab().save(qEnvironmentVariable("ZCL_SHOTS") + "/table-idle.png");
}

void GridEditorTableTest::blobSurvivesItsEditor()
{
    clickCell(0, "b");
    QTRY_COMPARE(view()->focusedColumnIndex(), column("b"));
    RealInput::key("Return");
    QTRY_VERIFY(view()->isEditing());
    auto *field = qobject_cast<TextComboBox *>(view()->activeEditor()->getCellWidget());
    QVERIFY(field);
    QVERIFY(field->textEdit()->isReadOnly());
    RealInput::key("alt+Down");
    QTRY_VERIFY(field->popup() && field->popup()->isVisible());
    RealInput::type("typed");
    QTest::qWait(100);
    // This Escape closes the drop-down but not the cell's editor. The Return after it then ends
    // the editing along the posting path, where a damaged value would be written.
    RealInput::key("Escape");
    QTRY_VERIFY(!field->popup()->isVisible());
    RealInput::key("Return");
    QTRY_VERIFY(!view()->isEditing());
    // stored() would not do here, as bytes such as 00 and FF do not survive the conversion from
    // UTF-8; hex() gives plain letters and digits.
    const QString bytes = QString::fromUtf8(
        toolOutput("sqlite3", {m_file, "select typeof(b) || '|' || hex(b) from t where id = 1"}).trimmed());
    QCOMPARE(bytes, QStringLiteral("blob|00FF41FE"));
}

void GridEditorTableTest::scrollingKeepsEachRowsValue()
{
    QString rows;
    // The check is set for ids divisible by 3, so neighbouring rows differ: id 6 gets 1, id 7 gets
    // 0. A check box that kept its value while its row scrolled away would mostly disagree with
    // the new row. The added rows stay in the file for later tests.
    for (int id = 4; id <= 200; ++id)
        rows += QString("insert into t values (%1, %1, 'row %1', %2, '2020-01-02', x'');").arg(id).arg(id % 3 == 0);
    toolOutput("sqlite3", {m_file, rows});
    QVERIFY(m_model->select());
    // The model reads its rows in batches, so it is asked until none are left.
    while (m_model->canFetchMore())
        m_model->fetchMore();
    QTRY_VERIFY(view()->modelController()->getGridRowCount() >= 200);

    QScrollBar *bar = view()->layout()->scrollVer();
    QVERIFY(bar);
    for (int step = 0; step < 6; ++step) {
        RealInput::moveTo(m_grid.get(), QPoint(100, 100));
        for (int notch = 0; notch < 5; ++notch)
            RealInput::click(RealInput::WheelDown);
        QTest::qWait(150);
        // Every shown check box holds its own row's value, and every cell its own row's number.
        int checked = 0;
        for (GridRowLayoutItem *item = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem()) {
            if (item->type() != GridRowLayoutItem::DataRowItem || !item->dataRowGP())
                continue;
            const auto *row = static_cast<GridDataRowPrimitive *>(item->dataRowGP());
            const GridRow gridRow = view()->getRow(item->rowIndex());
            const int id = m_model->index(gridRow.modelRowIndex(), m_model->fieldIndex("id")).data().toInt();
            auto *cell = static_cast<GridTableCellPrimitive *>(
                row->dataCells().value(static_cast<const GridColumn *>(view()->getColumn(column("c")))));
            if (!cell || !cell->editor())
                continue;
            auto *box = qobject_cast<GridCheckBox *>(cell->editor()->getCellWidget());
            QVERIFY(box);
            QCOMPARE(box->isChecked(),
                     m_model->index(gridRow.modelRowIndex(), m_model->fieldIndex("c")).data().toInt() != 0);
            // The first three rows must have left the layout after five notches, which shows that
            // the wheel did scroll the rows.
            QVERIFY(id > 3);
            ++checked;
        }
        // Cells without an editor are skipped above, so this makes sure that at least four boxes
        // were really compared at this position.
        QVERIFY(checked > 3);
    }
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(GridEditorTableTest)
void GridEditorTableTest::typingOpensTheEditor_data()
{
    QTest::addColumn<bool>("forward");
    // Rows apart, so that the clicks of the two cases make no double click.
    QTest::addColumn<int>("row");
    // The text expected right after the key "a": row 1 holds "two", which becomes "twoa" when the
    // key is forwarded, while row 2 keeps "three" because the key is used up by opening the
    // editor.
    QTest::addColumn<QString>("shown");
    QTest::newRow("the key reaches the editor") << true << 1 << "twoa";
    QTest::newRow("the editor only opens") << false << 2 << "three";
}

void GridEditorTableTest::typingOpensTheEditor()
{
    QFETCH(bool, forward);
    QFETCH(int, row);
    QFETCH(QString, shown);
    auto *texts = static_cast<GridColumn *>(view()->getColumn(column("s")));
    GridEditor::ActivationPolicyFlags policy = GridEditor::KeyPress;
    if (forward)
        policy |= GridEditor::ForwardKeyPress;
    texts->editorRepository()->setEditorActivationPolicy(policy);
    clickCell(row, "s");
    QTRY_COMPARE(view()->focusedColumnIndex(), column("s"));
    QVERIFY(!view()->isEditing());

    // Keys without a printable character start nothing.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    // The events go straight to the layout's handler, so their effect can be checked without
    // waiting. A QKeyEvent starts out accepted, which means that an unaccepted one was explicitly
    // ignored by the handler.
    view()->layout()->keyPressEvent(&shift);
    QVERIFY(!shift.isAccepted());
    QVERIFY(!view()->isEditing());

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    view()->layout()->keyPressEvent(&letter);
    QVERIFY(letter.isAccepted());
    QVERIFY(view()->isEditing());
    auto *edit = qobject_cast<QLineEdit *>(view()->activeEditor()->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);

    // While editing, F2 is left to the editor.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    view()->layout()->keyPressEvent(&f2);
    QVERIFY(!f2.isAccepted());
    view()->hideEditor();
}

#include "tst_grideditortable.moc"
