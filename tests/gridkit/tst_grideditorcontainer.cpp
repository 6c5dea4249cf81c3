/*
 * Tests a GridEditorWidgetContainer that stands in a plain window outside the grid and takes one
 * column at a time through setColumn(). Each test gets a fresh grid, window and field from init(),
 * builds a one-column model with modelOf(), gives it to the grid's root view through columnOf(),
 * and then asks the field for its editor, its widget and its value. The value is read with
 * getEditorValue(), which validates first and leaves the caller's variant as it was when the
 * handler refuses or when there is no column. The last tests relate the column to a second model,
 * where a key and its shown text differ.
 */
#include "Files.h"
#include "Pictures.h"

#include <KrvGrid.h>
#include <KrvGridCheckBoxEditor.h>
#include <KrvGridColumn.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridEditorWidgetContainer.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridPictureComboBoxEditor.h>
#include <KrvGridStringEditor.h>
#include <KrvGridTableView.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// Makes one row for each value. The values are stored as they are, type included, because the type
// in the first row decides which editor editorSuitsTheFirstRow() gets. The model belongs to
// parent, which the callers set to the grid, so it goes when cleanup() deletes the grid.
QStandardItemModel *modelOf(const QVariantList &firstColumn, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const QVariant &value : firstColumn) {
        auto *item = new QStandardItem;
        item->setData(value, Qt::EditRole);
        model->appendRow(item);
    }
    // An empty list appends no row, and a model without items has no columns either. Setting the
    // count keeps column 0 there for columnOf() to fetch in the "no rows" case.
    model->setColumnCount(1);
    return model;
}

} // namespace

/// The value field of the filter windows: a column's kind of editor outside the grid.
class GridEditorContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorSuitsTheFirstRow_data();
    void editorSuitsTheFirstRow();
    void emptyFieldIsALineEdit();
    void choosingAColumnKeepsItsDefaults();
    void valueIsReadAfterValidation();
    void hintNamesOnlyThePicturesItRead();
    void typedTextOfALookupColumnStaysAsTyped_data();
    void typedTextOfALookupColumnStaysAsTyped();
    void keyPickedFromAListBecomesItsText();

private:
    GridColumn *columnOf(QAbstractItemModel *model);

    std::unique_ptr<Grid> m_grid;
    std::unique_ptr<QWidget> m_window;
    // A child of m_window, which deletes it, so the pointer is valid only from init() until
    // cleanup() resets the window.
    GridEditorWidgetContainer *m_field = nullptr;
};

void GridEditorContainerTest::init()
{
    m_grid = std::make_unique<Grid>();
    m_grid->setViewType(Grid::TableView);
    m_window = std::make_unique<QWidget>();
    m_field = new GridEditorWidgetContainer(m_window.get());
    // editorSuitsTheFirstRow() expects the editor's widget to fill this size exactly, as QRect(0,
    // 0, 180, 30).
    m_field->resize(180, 30);
}

void GridEditorContainerTest::cleanup()
{
    // The window goes first, and with it the field and its editor, so that no editor is left when
    // the grid deletes the column it was made for.
    m_window.reset();
    m_grid.reset();
}

GridColumn *GridEditorContainerTest::columnOf(QAbstractItemModel *model)
{
    m_grid->rootView()->setModel(model);
    // No test adds a column itself: the view has one for the model's column as soon as setModel()
    // returns. The cast is unchecked.
    return static_cast<GridColumn *>(m_grid->rootView()->getColumn(0));
}

void GridEditorContainerTest::editorSuitsTheFirstRow_data()
{
    QTest::addColumn<QVariantList>("values");
    // The class name of the repository without its namespace; the test puts "Korvan::" before it,
    // as QMetaObject::className() gives the qualified name.
    QTest::addColumn<QString>("kind");

    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    QTest::newRow("number") << QVariantList{42, 7} << "GridNumericEditorRepository";
    QTest::newRow("text") << QVariantList{"a"} << "GridStringEditorRepository";
    QTest::newRow("no rows") << QVariantList{} << "GridStringEditorRepository";
    QTest::newRow("truth") << QVariantList{true} << "GridCheckBoxEditorRepository";
    QTest::newRow("date") << QVariantList{QDate(2020, 1, 2)} << "GridDateEditorRepository";
    QTest::newRow("picture") << QVariantList{picture} << "GridPictureComboBoxEditorRepository";
    // The outer QVariant makes the whole string list the value of a single row, so the column
    // holds lists and not two rows of text.
    QTest::newRow("list") << QVariantList{QVariant(QStringList{"x", "y"})} << "GridComboBoxEditorRepository";
}

void GridEditorContainerTest::editorSuitsTheFirstRow()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, kind);
    GridColumn *column = columnOf(modelOf(values, m_grid.get()));
    m_field->setColumn(column);
    QVERIFY(m_field->editor());
    QVERIFY(m_field->editor()->isEditMode());
    GridEditorRepository *repository = m_field->editor()->editorRepository();
    QCOMPARE(QString(repository->metaObject()->className()), "Korvan::" + kind);
    // The field has a repository of its own, never the column's.
    QVERIFY(repository != column->editorRepository());
    if (auto *numbers = qobject_cast<GridNumericEditorRepository *>(repository)) {
        // The "number" case alone gets here. The field's range is symmetric about zero and far
        // wider than the 0 to 99.99 that a numeric repository has when nobody sets its limits.
        QCOMPARE(numbers->minimum(), -9999999827968.0);
        QCOMPARE(numbers->maximum(), 9999999827968.0);
    }
    // The widget fills the field from its top left corner, and the field hands on the widget's
    // size hint and minimum size, so a layout treats the field as it would the bare editor.
    if (QWidget *widget = m_field->editorWidget()) {
        QCOMPARE(widget->parentWidget(), m_field);
        QCOMPARE(widget->geometry(), QRect(0, 0, 180, 30));
        QCOMPARE(m_field->sizeHint(), widget->sizeHint());
        QCOMPARE(m_field->minimumSize(), widget->minimumSize());
    }
}

void GridEditorContainerTest::emptyFieldIsALineEdit()
{
    m_field->setColumn(columnOf(modelOf({1}, m_grid.get())));
    QVERIFY(m_field->editorWidget());
    m_field->setColumn(nullptr);
    QVERIFY(!m_field->editor());
    QVERIFY(!m_field->editorWidget());
    QCOMPARE(m_field->sizeHint(), QLineEdit().sizeHint());

    QVariant value("untouched");
    // Without an editor there is nothing to validate, so the read succeeds but writes nothing:
    // true alone does not tell that a value was put into the variant.
    QVERIFY(m_field->getEditorValue(value));
    QCOMPARE(value, QVariant("untouched"));
}

void GridEditorContainerTest::choosingAColumnKeepsItsDefaults()
{
    GridColumn *column = columnOf(modelOf({QVariant(QStringList{"x", "y"})}, m_grid.get()));
    column->setEditorType(GridEditor::ComboBox);
    GridModelDataBinding *binding = column->dataBinding();
    const QStringList items{"red", "green"};
    binding->setDefaultValue(items, Qt::ItemDataRole(KrvGridComboBoxItemsRole));
    binding->setDefaultValue(QStringLiteral("red"), Qt::EditRole);
    // Copied before the field sees the column. Had the field written its items or its value back
    // into the binding while building the editor, the comparison after setColumn() would differ.
    const QHash<Qt::ItemDataRole, QVariant> before = binding->defaultValues();

    m_field->setColumn(column);
    QVERIFY(qobject_cast<GridComboBoxEditorRepository *>(m_field->editor()->editorRepository()));
    QCOMPARE(binding->defaultValues(), before);
    // The field starts from the column's new-row value.
    QCOMPARE(m_field->editor()->getContextValue(), QVariant("red"));
}

void GridEditorContainerTest::valueIsReadAfterValidation()
{
    GridColumn *column = columnOf(modelOf({"a"}, m_grid.get()));
    // The field asks the column's view to validate, although it stands outside the grid, so a
    // host's handler decides here as it does for cells. The handler refuses exactly the text
    // "bad".
    connect(m_grid->rootView(), &GridViewBase::editorValidating, this, [](EditorValidationEventArgs *args) {
        args->setHandled(true);
        args->setValueValid(args->editingValue().toString() != "bad");
    });
    m_field->setColumn(column);
    auto *line = qobject_cast<QLineEdit *>(m_field->editorWidget());
    QVERIFY(line);

    QTest::keyClicks(line, "bad");
    QVariant value("kept");
    QVERIFY(!m_field->getEditorValue(value));
    QCOMPARE(value, QVariant("kept"));

    // After the refusal the line still holds "bad". Without selecting it the next keys would make
    // "badgood", which the handler accepts, and the comparison below would fail.
    line->selectAll();
    QTest::keyClicks(line, "good");
    QVERIFY(m_field->getEditorValue(value));
    QCOMPARE(value, QVariant("good"));
}

void GridEditorContainerTest::hintNamesOnlyThePicturesItRead()
{
    // A handler's hint may quote the value entered, and Qt's label would read a picture that it names by its name.
    const QTemporaryDir folder;
    const QByteArray picture = pngOfZeros(QSize(40, 30));
    const QString path = writeFile(folder.filePath("hint.png"), picture);
    GridColumn *column = columnOf(modelOf({"a"}, m_grid.get()));
    connect(m_grid->rootView(), &GridViewBase::editorValidating, this, [](EditorValidationEventArgs *args) {
        args->setHandled(true);
        args->setValueValid(false);
        args->setErrorHint(QString("<b>%1</b> is no value").arg(args->editingValue().toString()));
    });
    m_field->setColumn(column);
    m_window->show();
    auto *line = qobject_cast<QLineEdit *>(m_field->editorWidget());
    QVERIFY(line);
    QTest::keyClicks(line, QString("<img src='%1'>").arg(path));
    QVariant value;
    QVERIFY(!m_field->getEditorValue(value));
    QTRY_VERIFY(QToolTip::isVisible());
    // The path typed by the user is gone from the hint, and the bytes of the file stand in its
    // place as a data URL, so the label has no file name left to open.
    QCOMPARE(QToolTip::text(),
             "<b><img src='data:;base64," + QString::fromLatin1(picture.toBase64()) + "'></b> is no value");
    QToolTip::hideText();
}

void GridEditorContainerTest::typedTextOfALookupColumnStaysAsTyped_data()
{
    QTest::addColumn<QVariant>("key");
    QTest::newRow("text keys") << QVariant("20");
    QTest::newRow("number keys") << QVariant(20);
}

/// The field of a lookup column edits the text that its cells show: it starts blank, and not with the text of a blank
/// key, and a typed text stays as typed.
void GridEditorContainerTest::typedTextOfALookupColumnStaysAsTyped()
{
    QFETCH(QVariant, key);
    // Keys 10 and 20 name two cities; with a typed text looked up as a key the condition would be empty.
    QStandardItemModel cities(0, 2);
    cities.setHorizontalHeaderLabels({"id", "name"});
    cities.appendRow({new QStandardItem("10"), new QStandardItem("Lima")});
    cities.appendRow({new QStandardItem("20"), new QStandardItem("Quito")});
    GridColumn *column = columnOf(modelOf({key}, m_grid.get()));
    // The relation looks the column's value up under "id" and shows the "name" found there: 20
    // shows as Quito. "Quito" itself is no id, so the typed text must not go through that lookup.
    GridModelDataBinding *binding = column->dataBinding();
    binding->setRelationModel(&cities);
    binding->setForeignKey("id");
    binding->setRoleMapping(Qt::DisplayRole, "name", Qt::DisplayRole);

    m_field->setColumn(column);
    auto *line = qobject_cast<QLineEdit *>(m_field->editorWidget());
    QVERIFY(line);
    QCOMPARE(line->text(), QString());
    QTest::keyClicks(line, "Quito");
    QVariant value;
    QVERIFY(m_field->getEditorValue(value));
    QCOMPARE(value, QVariant("Quito"));
}

void GridEditorContainerTest::keyPickedFromAListBecomesItsText()
{
    // The relation's shown column holds lists, so the field offers a list editor, whose value is a key.
    QStandardItemModel tags(0, 2);
    tags.setHorizontalHeaderLabels({"id", "words"});
    for (const auto &[key, words] : {std::pair{"1", QStringList{"a", "b"}}, std::pair{"2", QStringList{"c"}}}) {
        auto *shown = new QStandardItem;
        shown->setData(words, Qt::DisplayRole);
        tags.appendRow({new QStandardItem(key), shown});
    }
    GridColumn *column = columnOf(modelOf({"2"}, m_grid.get()));
    GridModelDataBinding *binding = column->dataBinding();
    binding->setRelationModel(&tags);
    binding->setForeignKey("id");
    binding->setRoleMapping(Qt::DisplayRole, "words", Qt::DisplayRole);

    m_field->setColumn(column);
    QVERIFY(qobject_cast<GridComboBoxEditor *>(m_field->editor()));
    QVariant value;
    m_field->editor()->updateContext(QStringLiteral("2"));
    QVERIFY(m_field->getEditorValue(value));
    QCOMPARE(value.toStringList(), QStringList{"c"});

    // No row of the relation has the id "9". The read still succeeds, and it overwrites the list
    // that the step before left in the variant with an invalid value.
    m_field->editor()->updateContext(QStringLiteral("9"));
    QVERIFY(m_field->getEditorValue(value));
    QVERIFY(!value.isValid());
}

QTEST_MAIN(GridEditorContainerTest)
#include "tst_grideditorcontainer.moc"
