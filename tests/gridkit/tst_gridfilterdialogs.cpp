#include "GridFixture.h"

#include <KrvFilterDialog.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridEditorWidgetContainer.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridFilterLists.h>
#include <KrvGridFilterValueCondition.h>
#include <KrvGridViewBase.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Korvan;

namespace {

/// A table view over a model of names and cities.
struct FilterGrid
{
    FilterGrid() : table("ab", {{"ann", "rome"}, {"bob", "oslo"}, {"cy", "rome"}, {"dee", "lima"}})
    {
        grid.resize(500, 300);
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(&table);
    }
    /// The names of the rows that pass the filter.
    QStringList shown() const
    {
        QStringList names;
        for (int i = 0; i < view->getRowCount(); ++i)
            names.append(table.rows.at(view->getRow(i).modelRowIndex()).value(0).toString());
        return names;
    }
    Table table;
    Grid grid;
    GridViewBase *view = nullptr;
};

/// The value fields of a custom filter dialog, first and second. They are no Qt objects of their own.
QList<GridEditorWidgetContainer *> valueFields(QDialog *dialog)
{
    QList<GridEditorWidgetContainer *> fields;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (auto *field = dynamic_cast<GridEditorWidgetContainer *>(widget))
            fields.append(field);
    }
    return fields;
}

void typeValue(GridEditorWidgetContainer *field, const QString &text)
{
    auto *edit = field->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QComboBox *columnList(QDialog *dialog, int which)
{
    QList<QComboBox *> lists = dialog->findChildren<QComboBox *>();
    // Column, operator, column, operator, in the order they were made.
    QList<QComboBox *> columns;
    for (QComboBox *list : lists) {
        if (list->count() != 8)
            columns.append(list);
    }
    return columns.value(which);
}

QRadioButton *radio(QDialog *dialog, const QString &text)
{
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

/// Runs `answer` on each modal dialog that opens, in turn.
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(QList<std::function<void(QDialog *)>> answers) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_current || m_answers.isEmpty())
                return;
            m_current = dialog;
            m_answers.takeFirst()(dialog);
            // A failed check must not leave the dialog waiting.
            if (QTest::currentTestFailed() && dialog->isVisible())
                dialog->reject();
        });
        m_timer.start(10);
    }
    int pending() const { return m_answers.size(); }

private:
    QList<std::function<void(QDialog *)>> m_answers;
    QPointer<QDialog> m_current;
    QTimer m_timer;
};

} // namespace

/// The custom filter dialog and the filter editor, and the lists they share.
class GridFilterDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOfOperatorsAndColumns();
    void customFilterJoinsTwoRows_data();
    void customFilterJoinsTwoRows();
    void aBadSecondValueChangesNothing();
    void resetDisablesTheSecondRow();
};

void GridFilterDialogsTest::listsOfOperatorsAndColumns()
{
    QComboBox operators;
    krv_add_operator_items(&operators);
    QStringList texts;
    QList<int> numbers;
    for (int i = 0; i < operators.count(); ++i) {
        texts.append(operators.itemText(i));
        numbers.append(operators.itemData(i).toInt());
    }
    QCOMPARE(texts, QStringList({"Equal", "Not Equal", "Like", "Not Like", "Less", "Less or Equal", "Greater",
                                 "Greater or Equal"}));
    QCOMPARE(numbers, QList<int>({0, 1, 6, 7, 2, 3, 4, 5}));

    Table table("abc", {{1, 2, 3}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    static_cast<GridColumn *>(view->getColumn(1))->setFilterButtonVisible(false);
    view->setCellFocus(0, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QComboBox columns;
    krv_fillColumns(view, &columns, true);
    QCOMPARE(columns.count(), 2);
    QCOMPARE(columns.itemData(0).toInt(), 0);
    QCOMPARE(columns.itemData(1).toInt(), 2);
    QCOMPARE(columns.currentIndex(), view->modelController()->focusedColumnIndex() == 2 ? 1 : 0);
}

void GridFilterDialogsTest::customFilterJoinsTwoRows_data()
{
    QTest::addColumn<QString>("join");
    QTest::addColumn<int>("groupOperator");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("or") << "OR" << int(GridFilterCondition::OR) << QStringList({"ann", "bob", "cy"});
    QTest::newRow("and") << "AND" << int(GridFilterCondition::AND) << QStringList({"ann"});
    QTest::newRow("and not") << "AND NOT" << int(GridFilterCondition::ANDNOT) << QStringList({"cy"});
}

void GridFilterDialogsTest::customFilterJoinsTwoRows()
{
    QFETCH(QString, join);
    QFETCH(int, groupOperator);
    QFETCH(QStringList, shown);
    FilterGrid t;
    QVERIFY(t.view->action(GridViewBase::FilterAction));
    DialogDriver driver({[&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Custom Filter"));
        const QList<GridEditorWidgetContainer *> fields = valueFields(dialog);
        QCOMPARE(fields.size(), 2);
        columnList(dialog, 0)->setCurrentIndex(1);
        typeValue(fields.at(0), "rome");
        radio(dialog, join)->click();
        columnList(dialog, 1)->setCurrentIndex(0);
        typeValue(fields.at(1), groupOperator == GridFilterCondition::OR ? "bob" : "ann");
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->action(GridViewBase::FilterAction)->trigger();
    QCOMPARE(driver.pending(), 0);
    GridFilterGroupCondition *condition = t.view->filter()->condition();
    QVERIFY(condition);
    QCOMPARE(int(condition->groupOperator()), groupOperator);
    QCOMPARE(condition->count(), 2);
    QCOMPARE(static_cast<GridFilterValueCondition *>(condition->getCondition(0))->modelColumn(), 1);
    QCOMPARE(t.shown(), shown);
    QVERIFY(t.view->isFilterPanelVisible());
}

void GridFilterDialogsTest::aBadSecondValueChangesNothing()
{
    FilterGrid t;
    connect(t.view, &GridViewBase::editorValidating, this, [](EditorValidationEventArgs *args) {
        args->setHandled(true);
        args->setValueValid(args->editingValue().toString() != "bad");
    });
    bool stayedOpen = false;
    DialogDriver driver({[&](QDialog *dialog) {
        const QList<GridEditorWidgetContainer *> fields = valueFields(dialog);
        columnList(dialog, 0)->setCurrentIndex(1);
        typeValue(fields.at(0), "rome");
        radio(dialog, "AND NOT")->click();
        columnList(dialog, 1)->setCurrentIndex(0);
        typeValue(fields.at(1), "bad");
        dialog->findChild<QCheckBox *>()->setChecked(true);
        clickButton(dialog, QDialogButtonBox::Ok);
        clickButton(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible() && dialog->result() == 0;
        QCOMPARE(static_cast<FilterDialog *>(dialog)->condition()->count(), 0);
        typeValue(fields.at(1), "cy");
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QVERIFY(stayedOpen);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(t.view->filter()->condition()->count(), 2);
    QCOMPARE(t.shown(), QStringList({"ann"}));
}

void GridFilterDialogsTest::resetDisablesTheSecondRow()
{
    FilterGrid t;
    FilterDialog dialog(t.view, nullptr, nullptr);
    QCOMPARE(dialog.condition()->groupOperator(), GridFilterCondition::AND);
    QComboBox *second = columnList(&dialog, 1);
    QVERIFY(!second->isEnabled());
    radio(&dialog, "OR")->click();
    QVERIFY(second->isEnabled());
    clickButton(&dialog, QDialogButtonBox::RestoreDefaults);
    QVERIFY(!second->isEnabled());
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());
    for (QComboBox *list : dialog.findChildren<QComboBox *>()) {
        if (list->count() == 8)
            QVERIFY(list->maximumWidth() <= 100);
    }
    // The second row is left out; the group keeps its operator.
    columnList(&dialog, 0)->setCurrentIndex(0);
    typeValue(valueFields(&dialog).at(0), "cy");
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.condition()->count(), 1);
    QCOMPARE(dialog.condition()->groupOperator(), GridFilterCondition::AND);
}

QTEST_MAIN(GridFilterDialogsTest)
#include "tst_gridfilterdialogs.moc"
