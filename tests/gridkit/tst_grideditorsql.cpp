/*
 * Edits cells of an SQLite table through grid editors and then has the separate sqlite3 program
 * read the file, so a check sees the type and value that reached the disk and not what the model
 * has cached. The table is built once, while the model and grid are made anew for each test run,
 * so edits to the file carry over from one test to the next. Most tests drive a single editor
 * through an EditorSite set up by siteFor(); the null test opens its editor with keys in a shown
 * grid.
 */
#include "ActiveWindow.h"
#include "EditorSite.h"
#include "Tools.h"

#include <KrvGrid.h>
#include <KrvGridBlobEditor.h>
#include <KrvGridColumn.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridStringEditor.h>
#include <KrvGridViewBase.h>
#include <KrvTextComboBox.h>

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// What the sqlite3 program reads from the file: the type and the value of a cell, as text.
QString stored(const QString &file, const QString &column, int id = 1)
{
    // Joining text with a null gives null in SQL, so without ifnull an empty cell would print
    // nothing at all. With it a null reads as "null|" and the number 1234 as "integer|1234". The
    // column name goes in unquoted, as an identifier.
    return QString::fromUtf8(
               toolOutput(
                   "sqlite3",
                   {file,
                    QString("select typeof(%1) || '|' || ifnull(%1, '') from t where id = %2").arg(column).arg(id)}))
        .trimmed();
}

// Like stored(), but prints the bytes as hex digits, since a zero byte or bytes that are not UTF-8
// would not survive the trip through text output. The bytes of "abc" come back as "blob|616263".
QString storedHex(const QString &file, const QString &column)
{
    return QString::fromUtf8(
               toolOutput("sqlite3",
                          {file, QString("select typeof(%1) || '|' || hex(%1) from t where id = 1").arg(column)}))
        .trimmed();
}

} // namespace

class GridEditorSqlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every test function and around every row of a
    // data-driven one, whereas initTestCase() runs once.
    void init();
    void cleanup();

    // Qt Test runs these in the order declared, and some depend on it through the shared file.
    // rejectedValueKeepsTheEditorOpen() needs s to be "abc" still, so it has to come before
    // replacedValueShowsInTheWidget(), which leaves "ABCX" there.
    void numbersKeepTheirType();
    void datesAndTimesAreStoredAsSuch_data();
    void datesAndTimesAreStoredAsSuch();
    void blobsGoBackAsBytes();
    void unchangedNullStaysNull_data();
    void unchangedNullStaysNull();
    void rejectedValueKeepsTheEditorOpen();
    void replacedValueShowsInTheWidget();
    void validationOnEveryChange();
    void repositoryInitialisedOnce();
    void comboBoxLooksKeysUp();

private:
    GridColumn *column(const QString &name);
    /// A site over the first row's cell of a column, with the column's repository.
    std::unique_ptr<EditorSite> siteFor(const QString &name);

    QString m_file;
    // Declared before the grid so that the grid, which is given a bare pointer to the model, is
    // also destroyed first by default.
    std::unique_ptr<QSqlTableModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridEditorSqlTest::initTestCase()
{
    m_file = QDir::temp().filePath("editors.sqlite");
    // A file left by an earlier run would make "create table" fail and keep its old values.
    QFile::remove(m_file);
    // Row 1 has a value in every column. Row 2 has only its id, so its other cells are null for
    // unchangedNullStaysNull().
    toolOutput("sqlite3", {m_file, "create table t (id integer primary key, n integer, r real, d text, tm text, "
                                   "dt text, b blob, s text);"
                                   "insert into t values (1, 1234, 2.5, '2020-01-02', '10:30:00', "
                                   "'2020-01-02T10:30:00', x'616263', 'abc');"
                                   "insert into t (id) values (2);"});
    // No connection name is given, so this becomes the default connection, which the
    // QSqlTableModel made in init() picks up by itself.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(m_file);
    QVERIFY(database.open());
}

void GridEditorSqlTest::init()
{
    m_model = std::make_unique<QSqlTableModel>();
    m_model->setTable("t");
    // Each accepted change is written to the database at once, with no submit step, so the tests
    // can read the file as soon as an editor closes.
    m_model->setEditStrategy(QSqlTableModel::OnFieldChange);
    QVERIFY(m_model->select());
    m_grid = std::make_unique<Grid>();
    m_grid->setViewType(Grid::TableView);
    m_grid->rootView()->setModel(m_model.get());
}

void GridEditorSqlTest::cleanup()
{
    // The grid goes first because its view still points to the model.
    m_grid.reset();
    m_model.reset();
}

// Finds the grid column by the model field it is bound to, not by caption or position. Returns
// null if no column matches; callers use the result unchecked, so pass only names of fields in the
// table.
GridColumn *GridEditorSqlTest::column(const QString &name)
{
    GridViewBase *view = m_grid->rootView();
    for (int i = 0; i < view->getColumnCount(); ++i) {
        auto *column = static_cast<GridColumn *>(view->getColumn(i));
        if (column->dataBinding()->column() == m_model->fieldIndex(name))
            return column;
    }
    return nullptr;
}

std::unique_ptr<EditorSite> GridEditorSqlTest::siteFor(const QString &name)
{
    GridColumn *column = this->column(name);
    // The repository is fetched here, so a test that wants another editor type calls
    // setEditorType() before siteFor().
    auto site = std::make_unique<EditorSite>(column->editorRepository());
    site->binding = column->dataBinding();
    site->index = m_model->index(0, m_model->fieldIndex(name));
    return site;
}

void GridEditorSqlTest::numbersKeepTheirType()
{
    auto site = siteFor("n");
    auto *repository = qobject_cast<GridNumericEditorRepository *>(site->repository);
    QVERIFY(repository);
    // A QDoubleSpinBox stops at 99.99 by default and would cut 1234 down to that, so the
    // repository has to widen the range to at least the largest 32-bit integer.
    QVERIFY(repository->maximum() >= 2147483647.0);
    site->open();
    auto *spin = site->widget<QDoubleSpinBox>();
    QCOMPARE(spin->value(), 1234.0);
    spin->setFocus();
    // One step up adds 1, so 1234 becomes 1235, and further down 2.5 becomes 3.5.
    QTest::keyClick(spin, Qt::Key_Up);
    QVERIFY(site->close());
    QCOMPARE(stored(m_file, "n"), QStringLiteral("integer|1235"));

    auto real = siteFor("r");
    real->open();
    spin = real->widget<QDoubleSpinBox>();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QVERIFY(real->close());
    QCOMPARE(stored(m_file, "r"), QStringLiteral("real|3.5"));
}

void GridEditorSqlTest::datesAndTimesAreStoredAsSuch_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("expected");
    // The section says which part the Up key steps: the year takes 2020-01-02 to 2021-01-02, the
    // hour takes 10:30:00 to 11:30. Times are written back with milliseconds, though the table was
    // filled without them.
    QTest::newRow("date") << "d" << int(GridEditor::Date) << int(QDateTimeEdit::YearSection) << "text|2021-01-02";
    QTest::newRow("time") << "tm" << int(GridEditor::Time) << int(QDateTimeEdit::HourSection) << "text|11:30:00.000";
}

void GridEditorSqlTest::datesAndTimesAreStoredAsSuch()
{
    QFETCH(QString, field);
    QFETCH(int, type);
    QFETCH(int, section);
    QFETCH(QString, expected);
    column(field)->setEditorType(GridEditor::Type(type));
    auto site = siteFor(field);
    site->open();
    auto *edit = site->widget<QDateTimeEdit>();
    QVERIFY(edit);
    edit->setFocus();
    // Set after the focus, because a QDateTimeEdit may select a section of its own when it gains
    // focus, and Up would then step the wrong part.
    edit->setCurrentSection(QDateTimeEdit::Section(section));
    QTest::keyClick(edit, Qt::Key_Up);
    QVERIFY(site->close());
    QCOMPARE(stored(m_file, field), expected);
}

void GridEditorSqlTest::blobsGoBackAsBytes()
{
    column("b")->setEditorType(GridEditor::Blob);
    auto site = siteFor("b");
    site->open();
    auto *combo = site->widget<TextComboBox>();
    QVERIFY(combo);
    combo->showPopup();
    // The text edit and the OK button belong to the popup, so wait until it is on screen before
    // sending keys and clicks.
    QTRY_VERIFY(combo->popup()->isVisible());
    combo->textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(combo->textEdit(), "d");
    QTest::mouseClick(combo->popup()->okButton(), Qt::LeftButton);
    QVERIFY(site->close());
    // A column declared blob converts nothing in SQLite, so had the editor written a string, the
    // type would read "text" here.
    QCOMPARE(storedHex(m_file, "b"), QStringLiteral("blob|61626364"));

    // Bytes that are not text survive opening and closing untouched.
    toolOutput("sqlite3", {m_file, "update t set b = x'00ff41fe' where id = 1"});
    // The file was changed behind the model's back, so it has to be read again. select() resets
    // the model, which is why the index is taken anew afterwards.
    QVERIFY(m_model->select());
    site->index = m_model->index(0, m_model->fieldIndex("b"));
    site->open();
    combo = site->widget<TextComboBox>();
    QVERIFY(combo->textEdit()->isReadOnly());
    QVERIFY(site->close());
    site->open();
    QVERIFY(site->close());
    QCOMPARE(storedHex(m_file, "b"), QStringLiteral("blob|00FF41FE"));
}

void GridEditorSqlTest::unchangedNullStaysNull_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The spin boxes show a null as 0 or as their first date and time, and repeat that on Enter; only what the user
    // types is an edit, even when it is the value shown.
    QTest::newRow("real") << "r" << int(GridEditor::Numeric) << QString() << "null|";
    QTest::newRow("integer") << "n" << int(GridEditor::Numeric) << QString() << "null|";
    QTest::newRow("date") << "d" << int(GridEditor::Date) << QString() << "null|";
    QTest::newRow("time") << "tm" << int(GridEditor::Time) << QString() << "null|";
    QTest::newRow("date and time") << "dt" << int(GridEditor::DateTime) << QString() << "null|";
    // These two rows write to cells that the rows above expect to be null, so they must stay last.
    // Typing 0 stores "real|0.0" where Enter alone left "null|".
    QTest::newRow("real typed as shown") << "r" << int(GridEditor::Numeric) << "0"
                                         << "real|0.0";
    QTest::newRow("time typed as shown") << "tm" << int(GridEditor::Time) << "00"
                                         << "text|00:00:00.000";
}

void GridEditorSqlTest::unchangedNullStaysNull()
{
    QFETCH(QString, field);
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    GridViewBase *view = m_grid->rootView();
    column(field)->setEditorType(GridEditor::Type(type));
    // The cast gives null for other kinds of repository, so only date and time editors get the
    // format. With it the hour is the first part, which the typed "00" goes into.
    if (auto *times = qobject_cast<GridDateTimeEditorRepository *>(column(field)->editorRepository()))
        times->setDisplayFormat("HH:mm");
    m_grid->resize(800, 200);
    QVERIFY(showActive(*m_grid));
    // Grid row 1 is the record with id 2. The empty activation flag asks only for focus; the Enter
    // that follows opens the editor.
    QVERIFY(view->setCellFocus(1, column(field)->index(), Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QTest::keyClick(m_grid.get(), Qt::Key_Enter);
    QTRY_VERIFY(view->isEditing());
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor);
    if (!typed.isEmpty()) {
        // Selects the whole text so that the typed characters replace it instead of being added to
        // it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
    }
    QTest::keyClick(editor, Qt::Key_Enter);
    QTRY_VERIFY(!view->isEditing());
    QCOMPARE(stored(m_file, field, 2), expected);
}

void GridEditorSqlTest::rejectedValueKeepsTheEditorOpen()
{
    GridViewBase *view = m_grid->rootView();
    int asked = 0;
    connect(view, &GridViewBase::editorValidating, this, [&](EditorValidationEventArgs *args) {
        ++asked;
        // A failing QCOMPARE returns from this lambda only: the test is marked as failed but runs
        // on, with the lines below skipped for that call.
        QCOMPARE(args->modelIndex(), m_model->index(0, m_model->fieldIndex("s")));
        args->setHandled(true);
        args->setValueValid(args->editingValue().toString().size() <= 3);
        args->setErrorHint(QStringLiteral("Three letters at most"));
    });
    auto site = siteFor("s");
    // The spies are set up before open(), since opening already emits editorUpdated.
    QSignalSpy updates(view, &GridViewBase::editorUpdated);
    QSignalSpy modifying(view, &GridViewBase::editorModifying);
    site->open();
    QVERIFY(updates.count() >= 1);
    QTest::keyClicks(site->widget<QLineEdit>(), "d");
    QCOMPARE(modifying.count(), 1);
    QCOMPARE(asked, 0);
    // "abcd" has four letters, so the handler refuses it and close() returns false. Typing alone
    // did not ask the handler; closing did.
    QVERIFY(!site->close());
    QCOMPARE(asked, 1);
    QCOMPARE(site->hints, QStringList{"Three letters at most"});
    QVERIFY(site->editor->isEditMode());
    QCOMPARE(site->editor->getContextValue(), QVariant("abc"));
    // Asked again on the next try, since nothing was accepted.
    QVERIFY(!site->close());
    QCOMPARE(asked, 2);
    QCOMPARE(stored(m_file, "s"), QStringLiteral("text|abc"));
}

void GridEditorSqlTest::replacedValueShowsInTheWidget()
{
    GridViewBase *view = m_grid->rootView();
    connect(view, &GridViewBase::editorValidating, this, [](EditorValidationEventArgs *args) {
        // The handler swaps "abcx" for "ABCX" and leaves validity alone, so close() succeeds and
        // the replacement, not the typed text, is stored.
        args->setHandled(true);
        args->setEditingValue(args->editingValue().toString().toUpper());
    });
    auto site = siteFor("s");
    site->open();
    QTest::keyClicks(site->widget<QLineEdit>(), "x");
    QVERIFY(site->close());
    QCOMPARE(stored(m_file, "s"), QStringLiteral("text|ABCX"));
}

void GridEditorSqlTest::validationOnEveryChange()
{
    GridViewBase *view = m_grid->rootView();
    int asked = 0;
    connect(view, &GridViewBase::editorValidating, this, [&](EditorValidationEventArgs *args) {
        ++asked;
        args->setHandled(true);
        args->setValueValid(!args->editingValue().toString().contains('!'));
        args->setErrorHint(QString());
    });
    auto site = siteFor("s");
    // Makes the editor validate on every key instead of on closing; set before open().
    site->repository->setValidateOnEnter(false);
    site->open();
    QLineEdit *line = site->widget<QLineEdit>();
    // Read from the widget, as an earlier test has changed s in the file.
    const QString before = line->text();
    QTest::keyClicks(line, "!");
    QCOMPARE(asked, 1);
    // A refused change stays visible in the line edit but does not reach the context. Its empty
    // hint is not reported either.
    QVERIFY(!site->editor->isContextModified());
    QCOMPARE(line->text(), before + "!");
    QVERIFY(site->hints.isEmpty());
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(asked, 2);
    // The text is back to what it was, yet the context counts as modified, because a change was
    // accepted.
    QVERIFY(site->editor->isContextModified());
}

void GridEditorSqlTest::repositoryInitialisedOnce()
{
    GridColumn *numbers = column("n");
    // The result is dropped on purpose: the call makes sure that the repository has been asked for
    // once before the checks, so a later call that set it up again would show.
    numbers->editorRepository();
    // The column's type survives as the default of new rows, which the picture and numeric editors post in.
    QCOMPARE(numbers->dataBinding()->defaultValue(Qt::DisplayRole).userType(), int(QMetaType::LongLong));
    auto *repository = static_cast<GridNumericEditorRepository *>(numbers->editorRepository());
    QCOMPARE(repository->valueType(), QVariant::LongLong);
    QCOMPARE(repository->decimals(), 0);
}

void GridEditorSqlTest::comboBoxLooksKeysUp()
{
    QStandardItemModel relation;
    for (const auto &[key, name] : {std::pair{1235, "Alpha"}, {1234, "Beta"}, {7, "Gamma"}})
        relation.appendRow({new QStandardItem(QString::number(key)), new QStandardItem(name)});
    // The items were filled with text; this turns the keys into integers, like the values in n
    // that they are matched with.
    for (int row = 0; row < relation.rowCount(); ++row)
        relation.setData(relation.index(row, 0), relation.index(row, 0).data().toInt());
    GridColumn *numbers = column("n");
    numbers->setEditorType(GridEditor::ComboBox);
    GridModelDataBinding *binding = numbers->dataBinding();
    binding->setRelationModel(&relation);
    // Column 0 of the relation holds the keys and column 1 the names to show, so 1234 in the cell
    // appears as "Beta". Picking index 2, "Gamma", stores its key 7.
    binding->setForeignKey(0);
    binding->setRoleMapping(Qt::DisplayRole, 1, Qt::DisplayRole);
    // numbersKeepTheirType() left 1235 here, which would show "Alpha".
    toolOutput("sqlite3", {m_file, "update t set n = 1234 where id = 1"});
    QVERIFY(m_model->select());

    auto site = siteFor("n");
    auto *repository = static_cast<GridComboBoxEditorRepository *>(site->repository);
    repository->setComboBoxEditable(true);
    site->open();
    auto *combo = site->widget<QComboBox>();
    QCOMPARE(combo->currentText(), QStringLiteral("Beta"));
    combo->setCurrentIndex(2);
    QVERIFY(site->close());
    QCOMPARE(stored(m_file, "n"), QStringLiteral("integer|7"));

    site->open();
    combo = site->widget<QComboBox>();
    // No item has the key 99, so nothing is selected.
    site->editor->updateContext(99);
    QCOMPARE(combo->currentIndex(), -1);
    // Typed text names an item or nothing; the relation model never gets a row of it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Zeta");
    // An editable QComboBox by default adds unknown text to its model on Return, which here would
    // put a fourth row into the relation.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(relation.rowCount(), 3);
    QVERIFY(!site->editor->isContextModified());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Alpha");
    // No Return this time: closing alone looks "Alpha" up and stores its key, 1235.
    QVERIFY(site->close());
    QCOMPARE(stored(m_file, "n"), QStringLiteral("integer|1235"));
}

QTEST_MAIN(GridEditorSqlTest)
#include "tst_grideditorsql.moc"
