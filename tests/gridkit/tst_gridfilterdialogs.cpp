/*
 * Drives the custom filter dialog and the filter editor of a table view, by clicks, keys and
 * direct calls, and compares the conditions they produce and the names of the rows that remain. A
 * modal dialog blocks the call that opens it, so a test creates its DialogDriver first; the
 * driver's timer runs inside the dialog's event loop and hands the newly opened dialog to the next
 * queued answer. When the call returns, pending() tells whether a dialog failed to appear, in
 * which case the checks inside its answer never ran. An editor that stands outside a dialog is
 * driven directly. The condition that createCondition() returns belongs to the test until it is
 * passed to the filter.
 */
#include "GridFixture.h"
#include "GridRowLookup.h"

#include <KrvFilterDialog.h>
#include <KrvFilterEditor.h>
#include <KrvFilterEditorDialog.h>
#include <KrvFilterEditorGroupWidget.h>
#include <KrvFilterEditorValueWidget.h>
#include <KrvGrid.h>
#include <KrvGridCheckBox.h>
#include <KrvGridColumn.h>
#include <KrvGridEditorWidgetContainer.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterFrozenValueCondition.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridFilterHistory.h>
#include <KrvGridFilterLists.h>
#include <KrvGridFilterValueCondition.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvTextLink.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Korvan;

namespace {

/// A table view over a model of names and cities.
struct FilterGrid
{
    // Each character of the header names a column, so the names stand under "a" and the cities
    // under "b". Rome occurs twice, which lets a filter on the city leave two rows, ann and cy.
    FilterGrid() : FilterGrid("ab", {{"ann", "rome"}, {"bob", "oslo"}, {"cy", "rome"}, {"dee", "lima"}}) {}
    FilterGrid(const QString &header, const QList<QVariantList> &rows) : table(header, rows)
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
        // The index runs over the filtered rows of the view and is mapped back to the model row,
        // as the names are read from the table itself. The result is therefore in view order.
        for (int i = 0; i < view->getRowCount(); ++i)
            names.append(table.rows.at(view->getRow(i).modelRowIndex()).value(0).toString());
        return names;
    }
    /// The names of the rows that pass a condition, which the filter takes.
    QStringList shownWith(GridFilterGroupCondition *condition)
    {
        // Ownership passes to the filter here, so a caller that keeps the pointer may use it only
        // until another condition is set. The filter is then switched on explicitly, so that the
        // rows follow the condition whatever the state was before.
        view->filter()->setCondition(condition, false);
        view->filter()->setActive(true);
        return shown();
    }
    // The table is declared before the grid, so it is built first and destroyed last: the view
    // holds a plain pointer to it for its whole life.
    Table table;
    Grid grid;
    GridViewBase *view = nullptr;
};

/// The value fields of a custom filter dialog, first and second. They are no Qt objects of their own.
QList<GridEditorWidgetContainer *> valueFields(QDialog *dialog)
{
    // Without a meta-object of its own, the container type can't be given to findChildren. The
    // search therefore takes all child widgets and casts each one. The result follows the order of
    // the children in their parents, which is what makes index 0 the first row and index 1 the
    // second.
    QList<GridEditorWidgetContainer *> fields;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (auto *field = dynamic_cast<GridEditorWidgetContainer *>(widget))
            fields.append(field);
    }
    return fields;
}

// Replaces what the field shows by key presses, so that its editor sees the input as a user's. The
// line edit is looked up at the time of typing, because choosing a column can put another editor
// into the same container.
void typeValue(GridEditorWidgetContainer *field, const QString &text)
{
    auto *edit = field->findChild<QLineEdit *>();
    // A failed check returns from this helper alone and the caller goes on. Inside a dialog
    // answer, DialogDriver then rejects the dialog if it is still open.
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
        // An operator list is recognised by its eight entries, so a test grid must not offer
        // exactly eight columns, or its column lists would be left out here.
        if (list->count() != 8)
            columns.append(list);
    }
    // An index beyond the lists found gives nullptr rather than an assertion.
    return columns.value(which);
}

// Finds the button by its exact text, so "AND" doesn't match "AND NOT". The result is nullptr when
// no button has that text.
QRadioButton *radio(QDialog *dialog, const QString &text)
{
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The dialog must have a button box that holds this standard button. A click on a disabled button
// does nothing, as in Qt generally.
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
        // The driver is the context object of the connection, so the lambda can't run after the
        // driver is gone.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // An answer may itself run the event loop, for instance through QTRY_VERIFY, and the
            // timer then fires again while the same dialog is open. The comparison with m_current
            // keeps the next answer from being spent on that dialog. Once the answers run out, a
            // further dialog is left alone, so a test needs one answer for each dialog it opens.
            if (!dialog || !dialog->isVisible() || dialog == m_current || m_answers.isEmpty())
                return;
            m_current = dialog;
            // The answer leaves the list before it runs, so a timeout during the answer can't
            // start it a second time, and pending() no longer counts it.
            m_answers.takeFirst()(dialog);
            // A failed check must not leave the dialog waiting.
            if (QTest::currentTestFailed() && dialog->isVisible())
                dialog->reject();
        });
        // The timer needs a running event loop. The one of the blocking dialog serves, so the
        // driver can be started before the dialog exists.
        m_timer.start(10);
    }
    // The number of answers that no dialog has used yet. A test expects zero after its last
    // dialog; a higher number means that a dialog didn't open.
    int pending() const { return m_answers.size(); }

private:
    QList<std::function<void(QDialog *)>> m_answers;
    // Clears itself when the dialog is destroyed, so a later dialog that happens to get the same
    // address still counts as new. A dialog that is kept and shown again does not count as new.
    QPointer<QDialog> m_current;
    QTimer m_timer;
};

/// Names with numbers, for the comparisons.
FilterGrid numberGrid(const QVariantList &numbers = {10, 20, 30, 40})
{
    const QStringList names = {"ann", "bob", "cy", "dee"};
    QList<QVariantList> rows;
    // The list must hold a number for each of the four names, since at() demands a valid index.
    // The defaults pair ann with 10, bob with 20, cy with 30 and dee with 40.
    for (int i = 0; i < names.size(); ++i)
        rows.append({names.at(i), numbers.at(i)});
    // The object is built straight in the caller's variable. It couldn't be moved there
    // afterwards: it holds a widget, and its view points to the table beside it.
    return FilterGrid("ab", rows);
}

// Gives nullptr while no widget of the application has the focus, for example before a new window
// becomes active. This is why tests wait with QTRY_COMPARE after a dialog opens.
QWidget *focused()
{
    return QApplication::focusWidget();
}

/// Presses Tab where the focus is, and answers where it went.
QWidget *tab()
{
    QTest::keyClick(focused(), Qt::Key_Tab);
    return focused();
}

// Groups nest and share one class, so the search stays among the editor's direct children, where
// the root stands.
FilterEditorGroupWidget *rootGroup(FilterEditor *editor)
{
    return editor->findChild<FilterEditorGroupWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

/// A value row that the root's add button adds, set to the column of that list entry.
FilterEditorValueWidget *addRowOnColumn(FilterEditor *editor, int entry)
{
    // The entry is an index into the column list and not a column number. The two differ as soon
    // as a column is missing from the list, as one with a hidden filter button is.
    FilterEditorGroupWidget *root = rootGroup(editor);
    root->addButton()->click();
    // The button appends, so the new row is the last one. The cast gives nullptr if that row is a
    // group, which callers check before they use the result.
    auto *row = qobject_cast<FilterEditorValueWidget *>(root->rows().value(root->rows().size() - 1));
    if (row)
        row->columnList()->setCurrentIndex(entry);
    return row;
}

// A nested group has an operator button of its own, so the search is kept to this group's direct
// children.
TextLinkButton *operatorButton(FilterEditorGroupWidget *group)
{
    return group->findChild<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly);
}

/// Chooses an entry of the next popup menu by its text.
void chooseFromMenu(const QString &text)
{
    // Call this before the click that opens the menu. The click doesn't return until the menu has
    // closed, so the choice is queued first and runs inside the menu's event loop.
    QTimer::singleShot(0, [text] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                // Making the entry active and pressing Return takes the way of a keyboard user,
                // and closes the menu as well as triggering the action.
                menu->setActiveAction(action);
                return QTest::keyClick(menu, Qt::Key_Return);
            }
        }
        // The menu is closed before the failure is reported, because QFAIL returns at once and an
        // open menu would keep the waiting click from returning.
        menu->close();
        QFAIL(qPrintable("no menu entry " + text));
    });
}

} // namespace

/// The custom filter dialog and the filter editor, and the lists they share.
class GridFilterDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOfOperatorsAndColumns();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name without
    // that ending once for each row that was added.
    void customFilterJoinsTwoRows_data();
    void customFilterJoinsTwoRows();
    void aBadSecondValueChangesNothing();
    void resetDisablesTheSecondRow();
    void aFreshDateFieldFiltersOnTheDateItShows();
    void numberFieldsOfferTheColumnsKindOfNumber_data();
    void numberFieldsOfferTheColumnsKindOfNumber();
    void editorJoinsTheValuesOfOneCondition_data();
    void editorJoinsTheValuesOfOneCondition();
    void editorKeepsAColumnThatItsListLacks_data();
    void editorKeepsAColumnThatItsListLacks();
    void editorSkipsWhatItCannotShow();
    void editorRowsFollowTheirHints();
    void editorLaysOutOnceForManyValues();
    void editorMenuChangesTheTree();
    void editorDialogAppliesEachTime();
    void keysFillEveryField();
    void checkBoxFieldStandsAsTheCellsBoxes_data();
    void checkBoxFieldStandsAsTheCellsBoxes();
    void aKeptDialogTakesTheColumnsNewAlignment();
    void editorControlsShowTheKeyboardFocus();
    void editorOpensInItsConditions();
    void editorKeepsTheDigitsOfAConditionsNumber_data();
    void editorKeepsTheDigitsOfAConditionsNumber();
    void fieldsKeepTheirKindWhileNoRowIsShown_data();
    void fieldsKeepTheirKindWhileNoRowIsShown();
    void fieldsKeepTheirFramesInAZoomedGrid_data();
    void fieldsKeepTheirFramesInAZoomedGrid();
    void timeFieldsTakeWhatIsTypedIntoThem_data();
    void timeFieldsTakeWhatIsTypedIntoThem();
    void aDateAndTimeFieldIsAsWideAsItsValue();
};

namespace {

/// Where the box stands across a picture of a field or a cell, by its drawn pixels: "left", "centre" or "right".
QString boxPlace(const QImage &picture)
{
    // One fixed pixel format without alpha makes the colours of a widget picture and of a grid
    // picture comparable.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The pixel at the left edge, halfway down, is taken as the background. A picture passed in
    // must therefore not begin with a frame or grid line, which is why the cell is grabbed two
    // pixels inside its bounds.
    const QColor ground = image.pixelColor(0, image.height() / 2);
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are added up, so slight shading isn't taken for
            // drawing. Against white, a grey of 240 differs by 45 and is ignored, while a grey of
            // 200 differs by 165 and counts.
            if (qAbs(pixel.red() - ground.red()) + qAbs(pixel.green() - ground.green())
                    + qAbs(pixel.blue() - ground.blue())
                > 60) {
                first = qMin(first, x);
                // The columns are visited from left to right, so the latest hit is also the
                // rightmost one.
                last = x;
            }
        }
    }
    if (last < 0)
        return "nothing drawn";
    // The middle of the drawn span as a share of the width. In a picture 200 pixels wide, a box
    // drawn from 92 to 107 gives 99.5 / 200, about 0.5, which is "centre"; one from 4 to 17 gives
    // about 0.05, which is "left".
    const double middle = (first + last) / 2.0 / image.width();
    return middle < 0.35 ? "left" : middle > 0.65 ? "right" : "centre";
}

} // namespace

void GridFilterDialogsTest::checkBoxFieldStandsAsTheCellsBoxes_data()
{
    QTest::addColumn<int>("columnAlignment");
    QTest::addColumn<int>("modelAlignment");
    QTest::addColumn<QString>("place");
    // Zero means that the alignment isn't set at all. The second column then stands at the right
    // by default.
    QTest::newRow("as the column, by default") << 0 << 0 << "right";
    QTest::newRow("as the column, aligned left") << int(Qt::AlignLeft | Qt::AlignVCenter) << 0 << "left";
    QTest::newRow("as the model centres it") << 0 << int(Qt::AlignCenter) << "centre";
}

void GridFilterDialogsTest::checkBoxFieldStandsAsTheCellsBoxes()
{
    QFETCH(int, columnAlignment);
    QFETCH(int, modelAlignment);
    QFETCH(QString, place);
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({"Name", "Paid"});
    for (int row = 0; row < 3; ++row) {
        model.setData(model.index(row, 0), QStringLiteral("name %1").arg(row));
        model.setData(model.index(row, 1), row == 1);
        // The role is written only for a row that asks for it, so in the other rows the column's
        // own alignment decides.
        if (modelAlignment)
            model.setData(model.index(row, 1), modelAlignment, Qt::TextAlignmentRole);
    }
    Grid grid;
    grid.resize(400, 200);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    // No selection colour may be painted into the cell whose pixels are examined.
    view->optionsref()->setSelectionPolicy(GridViewOptions::NoSelection);
    view->setModel(&model);
    if (columnAlignment)
        view->getColumn(1)->setTextAlignment(Qt::Alignment(columnAlignment));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Inside the cell's lines.
    GridRowLayoutItem *item = nullptr;
    // The row may not be laid out yet when the window is first exposed. The assignment sits inside
    // the retried check, so the item is looked up again on each attempt until it has a graphic for
    // the second cell.
    QTRY_VERIFY((item = shownDataRow(view, 1)) && item->getCellGraphic(1));
    const GraphicPrimitive *cell = item->getCellGraphic(1);
    // grab() takes a rectangle in the coordinates of the grid widget, so the cell's origin is
    // mapped there first.
    const QRect onGrid(cell->mapViewportToSite(QPoint()), cell->rect().size());
    QCOMPARE(boxPlace(grid.grab(onGrid.adjusted(2, 2, -2, -2)).toImage()), place);

    FilterDialog dialog(view, nullptr, nullptr);
    QComboBox *columns = columnList(&dialog, 0);
    columns->setCurrentIndex(columns->findText("Paid"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    GridEditorWidgetContainer *field = valueFields(&dialog).at(0);
    auto *box = qobject_cast<GridCheckBox *>(field->editorWidget());
    QVERIFY(box);
    // The place can be told only in a field much wider than its box. At four times the height, a
    // square box as high as the field has its middle at about 0.13 on the left and 0.88 on the
    // right, well clear of the limits 0.35 and 0.65.
    QTRY_VERIFY(box->isVisible() && box->width() > 4 * box->height());
    QCOMPARE(boxPlace(box->grab().toImage()), place);
}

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
    // The data holds the operator's own number, which differs from the place in the list: "Less"
    // is entry 4 but carries 2, and "Like" is entry 2 but carries 6. Code that selects an operator
    // must therefore go through findData().
    QCOMPARE(numbers, QList<int>({0, 1, 6, 7, 2, 3, 4, 5}));

    Table table("abc", {{1, 2, 3}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    // A column whose filter button is hidden is left out of the list. Three columns thus give two
    // entries, and the data of the second entry is column 2, not 1.
    static_cast<GridColumn *>(view->getColumn(1))->setFilterButtonVisible(false);
    view->setCellFocus(0, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QComboBox columns;
    krv_fillColumns(view, &columns, true);
    QCOMPARE(columns.count(), 2);
    QCOMPARE(columns.itemData(0).toInt(), 0);
    QCOMPARE(columns.itemData(1).toInt(), 2);
    // The list preselects the focused column. The expectation asks the controller where the focus
    // really is, so it holds whether or not the view took the request above: entry 1 for column 2,
    // else entry 0.
    QCOMPARE(columns.currentIndex(), view->modelController()->focusedColumnIndex() == 2 ? 1 : 0);
}

void GridFilterDialogsTest::customFilterJoinsTwoRows_data()
{
    QTest::addColumn<QString>("join");
    QTest::addColumn<int>("groupOperator");
    QTest::addColumn<QStringList>("shown");
    // The first row is city equal to rome, which ann and cy meet. The second names bob for OR and
    // ann for the others: OR adds bob, AND leaves ann, and AND NOT takes ann away and leaves cy.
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
        // Choosing a column may exchange the editor inside the container but keeps the container,
        // so the pointers fetched above stay usable. The choice has to precede the typing, or the
        // text would go to the editor of the earlier column.
        columnList(dialog, 0)->setCurrentIndex(1);
        typeValue(fields.at(0), "rome");
        // Choosing a join is what enables the second row, so it comes before that row is filled
        // in.
        radio(dialog, join)->click();
        columnList(dialog, 1)->setCurrentIndex(0);
        typeValue(fields.at(1), groupOperator == GridFilterCondition::OR ? "bob" : "ann");
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    // Blocks until the answer has accepted the dialog, so the checks below see the applied filter.
    t.view->action(GridViewBase::FilterAction)->trigger();
    QCOMPARE(driver.pending(), 0);
    GridFilterGroupCondition *condition = t.view->filter()->condition();
    QVERIFY(condition);
    QCOMPARE(int(condition->groupOperator()), groupOperator);
    QCOMPARE(condition->count(), 2);
    // The conditions keep the order of the dialog's rows, so the first one is on the city column.
    // The count checked above makes the access valid.
    QCOMPARE(static_cast<GridFilterValueCondition *>(condition->getCondition(0))->modelColumn(), 1);
    QCOMPARE(t.shown(), shown);
    QVERIFY(t.view->isFilterPanelVisible());
}

void GridFilterDialogsTest::aBadSecondValueChangesNothing()
{
    FilterGrid t;
    // The handler takes the decision over and refuses just the text "bad", so the first value
    // passes and the second one stops the dialog.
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
        // The second click makes sure that a refused attempt leaves nothing behind that a later
        // one would add to.
        clickButton(dialog, QDialogButtonBox::Ok);
        // QDialog::Rejected is also 0, so the result alone wouldn't tell an open dialog from a
        // cancelled one; the visibility settles it.
        stayedOpen = dialog->isVisible() && dialog->result() == 0;
        // The first value was valid, yet it isn't in the condition either: the dialog takes over
        // both rows or none.
        QCOMPARE(static_cast<FilterDialog *>(dialog)->condition()->count(), 0);
        typeValue(fields.at(1), "cy");
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QVERIFY(stayedOpen);
    QCOMPARE(driver.pending(), 0);
    // Exactly two conditions, although OK was clicked three times. Rome without cy leaves ann.
    QCOMPARE(t.view->filter()->condition()->count(), 2);
    QCOMPARE(t.shown(), QStringList({"ann"}));
}

void GridFilterDialogsTest::resetDisablesTheSecondRow()
{
    FilterGrid t;
    // The dialog is never shown here. Its buttons react to click() all the same, and the enabled
    // states can be read from hidden widgets.
    FilterDialog dialog(t.view, nullptr, nullptr);
    QCOMPARE(dialog.condition()->groupOperator(), GridFilterCondition::AND);
    QComboBox *second = columnList(&dialog, 1);
    QVERIFY(!second->isEnabled());
    // Any join makes the second row available; the reset below has to take back both the enabling
    // and the choice of the button.
    radio(&dialog, "OR")->click();
    QVERIFY(second->isEnabled());
    clickButton(&dialog, QDialogButtonBox::RestoreDefaults);
    QVERIFY(!second->isEnabled());
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        QVERIFY(!button->isChecked());
    for (QComboBox *list : dialog.findChildren<QComboBox *>()) {
        // Eight entries mark the operator lists, whose width is limited to 100 pixels; the column
        // lists are not checked.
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

void GridFilterDialogsTest::aFreshDateFieldFiltersOnTheDateItShows()
{
    const QList<QVariantList> rows = {
        {"ann", QDate(1999, 5, 1)}, {"bob", QDate(2000, 1, 1)}, {"cy", QDate(2003, 7, 9)}};
    FilterGrid t("ab", rows);
    // Computes the expected names from the rows for whatever date the fresh field shows, so the
    // test doesn't fix that date. If it is 1 January 2000, bob and cy are expected, and ann with
    // 1999 is not.
    const auto onOrAfter = [&](const QDate &date) {
        QStringList names;
        for (const QVariantList &row : rows) {
            if (row.at(1).toDate() >= date)
                names.append(row.at(0).toString());
        }
        return names;
    };
    // Reads the values of the first condition, so the group must not be empty and its first member
    // must be a value condition.
    const auto onlyDate = [](GridFilterGroupCondition *group) {
        return static_cast<GridFilterValueCondition *>(group->getCondition(0))->values();
    };

    FilterEditor editor(t.view, nullptr);
    FilterEditorValueWidget *row = addRowOnColumn(&editor, 1);
    QVERIFY(row);
    // Chosen by its number, since the list isn't in the order of the operator numbers.
    row->operatorList()->setCurrentIndex(row->operatorList()->findData(int(GridFilterCondition::GreaterOrEqual)));
    auto *field = qobject_cast<QDateEdit *>(row->valueEditor()->editorWidget());
    QVERIFY(field);
    const QDate shownDate = field->date();
    QVERIFY(shownDate.isValid());
    std::unique_ptr<GridFilterGroupCondition> back(editor.createCondition());
    // Nothing was typed or changed in the field. The date it merely displays has to be in the
    // condition, or the user would filter by something other than what is on the screen.
    QCOMPARE(onlyDate(back.get()), QSet<QVariant>({shownDate}));
    // release() hands the group over to the filter, so the pointer must be read before this and
    // not deleted after it.
    QCOMPARE(t.shownWith(back.release()), onOrAfter(shownDate));

    // A blank that a condition holds stays blank, so that reopening a Blanks filter keeps it.
    GridFilterGroupCondition blanks(t.view->filter());
    // This group lives on the stack because it is just read into the editor and never given to the
    // filter, which would take ownership.
    blanks.addValue(1, Qt::DisplayRole, QVariant(), GridFilterCondition::Equal);
    FilterEditor reopened(t.view, nullptr);
    reopened.applyCondition(&blanks);
    back.reset(reopened.createCondition());
    // The null value must come back as null, not as the date that an empty date field would
    // display.
    QCOMPARE(onlyDate(back.get()), QSet<QVariant>({QVariant()}));

    DialogDriver driver({[&](QDialog *dialog) {
        columnList(dialog, 0)->setCurrentIndex(1);
        // The combo boxes come as column, operator, column, operator, so the second one belongs to
        // the first row. The count of eight confirms it.
        QComboBox *operators = dialog->findChildren<QComboBox *>().value(1);
        QCOMPARE(operators->count(), 8);
        operators->setCurrentIndex(operators->findData(int(GridFilterCondition::GreaterOrEqual)));
        auto *date = qobject_cast<QDateEdit *>(valueFields(dialog).value(0)->editorWidget());
        QVERIFY(date);
        // Both windows must offer the same date for an untouched field.
        QCOMPARE(date->date(), shownDate);
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
    QVERIFY(t.view->filter()->condition());
    QCOMPARE(onlyDate(t.view->filter()->condition()), QSet<QVariant>({shownDate}));
    QCOMPARE(t.shown(), onOrAfter(shownDate));
}

void GridFilterDialogsTest::numberFieldsOfferTheColumnsKindOfNumber_data()
{
    // The spin box formats and reads numbers by the locale, so the expected and the typed texts
    // are built with it: 30.25 may have to be written with a comma.
    const QLocale locale = QLocale::system();
    QTest::addColumn<QVariantList>("numbers");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    const QString whole = "30";
    // Columns of whole numbers show no decimals, whichever integer type the model gives; the
    // column of doubles shows two, so a fresh field reads 0 in the one and 0.00 in the other, with
    // the locale's separator.
    QTest::newRow("int") << QVariantList({10, 20, 30, 40}) << "0" << whole << 0;
    QTest::newRow("64-bit, as SQL tables give")
        << QVariantList({qlonglong(10), qlonglong(20), qlonglong(30), qlonglong(40)}) << "0" << whole << 0;
    QTest::newRow("unsigned") << QVariantList({10u, 20u, 30u, 40u}) << "0" << whole << 0;
    QTest::newRow("double") << QVariantList({10.5, 20.0, 30.25, 40.0}) << locale.toString(0.0, 'f', 2)
                            << locale.toString(30.25, 'f', 2) << 2;
}

/// A column of whole numbers is filtered by whole numbers: the value field of both windows shows them as the cells
/// do, and a typed number finds its row.
void GridFilterDialogsTest::numberFieldsOfferTheColumnsKindOfNumber()
{
    QFETCH(QVariantList, numbers);
    QFETCH(QString, fresh);
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    FilterGrid t = numberGrid(numbers);
    // Whole numbers get a QDoubleSpinBox as well. It is the number of decimals that tells the
    // kinds apart.
    const auto spinBox = [](GridEditorWidgetContainer *field) {
        return qobject_cast<QDoubleSpinBox *>(field->editorWidget());
    };

    DialogDriver driver({[&](QDialog *dialog) {
        columnList(dialog, 0)->setCurrentIndex(1);
        GridEditorWidgetContainer *field = valueFields(dialog).at(0);
        QVERIFY(spinBox(field));
        QCOMPARE(spinBox(field)->text(), fresh);
        QCOMPARE(spinBox(field)->decimals(), decimals);
        typeValue(field, typed);
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
    // The third number, 30 or 30.25, belongs to cy. The operator list is left at its first entry,
    // which is Equal.
    QCOMPARE(t.shown(), QStringList({"cy"}));

    FilterEditor editor(t.view, nullptr);
    FilterEditorValueWidget *row = addRowOnColumn(&editor, 1);
    QVERIFY(row);
    QVERIFY(spinBox(row->valueEditor()));
    QCOMPARE(spinBox(row->valueEditor())->decimals(), decimals);
    typeValue(row->valueEditor(), typed);
    QCOMPARE(t.shownWith(editor.createCondition()), QStringList({"cy"}));
}

void GridFilterDialogsTest::editorJoinsTheValuesOfOneCondition_data()
{
    QTest::addColumn<int>("valueOperator");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("join");
    // Several values of one condition become several rows, and the join has to keep their meaning.
    // No number equals both 10 and 30, so Equal needs OR. Less than 30 and less than 40 must both
    // hold, which leaves ann and bob; joined by OR, cy with 30 would pass too.
    QTest::newRow("equal") << int(GridFilterCondition::Equal) << QVariantList({10, 30}) << int(GridFilterCondition::OR);
    QTest::newRow("not equal") << int(GridFilterCondition::NotEqual) << QVariantList({10, 30})
                               << int(GridFilterCondition::AND);
    QTest::newRow("less") << int(GridFilterCondition::Less) << QVariantList({30, 40}) << int(GridFilterCondition::AND);
    QTest::newRow("greater or equal") << int(GridFilterCondition::GreaterOrEqual) << QVariantList({20, 30})
                                      << int(GridFilterCondition::AND);
}

void GridFilterDialogsTest::editorJoinsTheValuesOfOneCondition()
{
    QFETCH(int, valueOperator);
    QFETCH(QVariantList, values);
    QFETCH(int, join);
    FilterGrid t = numberGrid();
    auto *applied = new GridFilterGroupCondition(t.view->filter());
    GridFilterValueCondition *value =
        applied->addValue(1, Qt::DisplayRole, values.at(0), GridFilterCondition::ValueOperator(valueOperator));
    // Added to the condition and not to the group, so the group still has one member, now with two
    // values.
    value->addValue(values.at(1));
    FilterEditor editor(t.view, nullptr);
    editor.applyCondition(applied);
    // From here the filter owns the group. It is read once more below, before the converted group
    // takes its place in the last line.
    const QStringList expected = t.shownWith(applied);

    const QList<QWidget *> &rows = rootGroup(&editor)->rows();
    // One condition with two values shows as a single nested group of two rows, not as two rows of
    // the root.
    QCOMPARE(rows.size(), 1);
    auto *group = qobject_cast<FilterEditorGroupWidget *>(rows.at(0));
    QVERIFY(group);
    QCOMPARE(group->groupOperator(), join);
    QCOMPARE(group->rows().size(), 2);

    std::unique_ptr<GridFilterGroupCondition> back(editor.createCondition());
    // The root keeps its own AND, and the join of the values appears in the inner group. The
    // structure thus differs from the one applied, while the rows that pass must be the same.
    QCOMPARE(back->groupOperator(), GridFilterCondition::AND);
    QCOMPARE(back->count(), 1);
    auto *inner = static_cast<GridFilterGroupCondition *>(back->getCondition(0));
    // Equal type numbers confirm that the only member is a group, as the cast above assumes.
    QCOMPARE(inner->typeId(), applied->typeId());
    QCOMPARE(int(inner->groupOperator()), join);
    QCOMPARE(inner->count(), 2);
    QCOMPARE(t.shownWith(back.release()), expected);
}

void GridFilterDialogsTest::editorKeepsAColumnThatItsListLacks_data()
{
    QTest::addColumn<int>("modelColumn");
    QTest::addColumn<bool>("hasViewColumn");
    // In the first case the view has the column but the list leaves it out; in the second, neither
    // of them knows model column 7. The condition has to survive the editor in both.
    QTest::newRow("filter button hidden") << 1 << true;
    QTest::newRow("no such column") << 7 << false;
}

void GridFilterDialogsTest::editorKeepsAColumnThatItsListLacks()
{
    QFETCH(int, modelColumn);
    QFETCH(bool, hasViewColumn);
    FilterGrid t;
    static_cast<GridColumn *>(t.view->getColumn(1))->setFilterButtonVisible(false);
    GridFilterGroupCondition applied(t.view->filter());
    applied.addValue(modelColumn, Qt::DisplayRole, "rome", GridFilterCondition::NotEqual);
    FilterEditor editor(t.view, nullptr);
    editor.applyCondition(&applied);

    auto *row = qobject_cast<FilterEditorValueWidget *>(rootGroup(&editor)->rows().value(0));
    QVERIFY(row);
    // An index of -1 shows that the list has no entry for the column, so what is converted back
    // below can't come from the list.
    QCOMPARE(row->columnList()->currentIndex(), -1);
    // The value field gets a view column only where one exists. Model column 7 has none, yet its
    // value is still kept.
    QCOMPARE(row->valueEditor()->column() != nullptr, hasViewColumn);
    std::unique_ptr<GridFilterGroupCondition> back(editor.createCondition());
    QCOMPARE(back->count(), 1);
    auto *condition = static_cast<GridFilterValueCondition *>(back->getCondition(0));
    // Column, operator and value must all return unchanged, or merely opening the editor and
    // accepting would alter the filter.
    QCOMPARE(condition->modelColumn(), modelColumn);
    QCOMPARE(condition->valueOperator(), GridFilterCondition::NotEqual);
    QCOMPARE(condition->values(), QSet<QVariant>({"rome"}));

    // Choosing a column from the list lets the kept one go.
    row->columnList()->setCurrentIndex(0);
    back.reset(editor.createCondition());
    QCOMPARE(static_cast<GridFilterValueCondition *>(back->getCondition(0))->modelColumn(), 0);
}

void GridFilterDialogsTest::editorSkipsWhatItCannotShow()
{
    FilterGrid t;
    FilterEditor editor(t.view, nullptr);
    FilterEditorGroupWidget *root = rootGroup(&editor);
    QCOMPARE(root->groupOperator(), int(GridFilterCondition::AND));
    QCOMPARE(operatorButton(root)->paintText(), QString("[AND]"));
    // A filter panel may be shown before the filter has a condition.
    editor.applyCondition(nullptr);
    QVERIFY(root->rows().isEmpty());

    GridFilterGroupCondition applied(t.view->filter());
    applied.setGroupOperator(GridFilterCondition::ANDNOT);
    auto *frozen = new GridFilterFrozenValueCondition(t.view->filter());
    frozen->addFrozenModelRow(1, true);
    // The frozen condition belongs to the group from here, so the test doesn't delete it.
    applied.addCondition(frozen);
    applied.addValue(0, Qt::DisplayRole, QVariant(), GridFilterCondition::Equal);
    editor.applyCondition(&applied);
    QCOMPARE(operatorButton(root)->paintText(), QString("[AND NOT]"));
    // Two conditions went in and one row comes out: the frozen one has no row, while the blank
    // value does have one.
    QCOMPARE(root->rows().size(), 1);
    QVERIFY(qobject_cast<FilterEditorValueWidget *>(root->rows().at(0)));

    // A row without a column gives nothing; the rest is still converted.
    editor.applyCondition(&applied);
    // Applying again adds rows after the present ones instead of replacing them, so there is now a
    // second row to take the column from.
    static_cast<FilterEditorValueWidget *>(root->rows().at(1))->valueEditor()->setColumn(nullptr);
    std::unique_ptr<GridFilterGroupCondition> back(editor.createCondition());
    QCOMPARE(back->groupOperator(), GridFilterCondition::ANDNOT);
    QCOMPARE(back->count(), 1);

    FilterEditor empty(t.view, nullptr);
    // An untouched editor gives an empty AND group and not nullptr, so callers can ask for its
    // count directly.
    back.reset(empty.createCondition());
    QCOMPARE(back->groupOperator(), GridFilterCondition::AND);
    QCOMPARE(back->count(), 0);
}

void GridFilterDialogsTest::editorRowsFollowTheirHints()
{
    FilterGrid t;
    FilterEditor editor(t.view, nullptr);
    editor.setContentsMargins(10, 10, 10, 10);
    editor.resize(600, 300);
    FilterEditorGroupWidget *root = rootGroup(&editor);
    // While the update is open the new rows are not laid out, so the size read before endUpdate()
    // is still the old one. The comparison after it shows that the layout was made up for.
    editor.beginUpdate();
    FilterEditorValueWidget *value = root->createValue();
    value->applyCondition(nullptr, QVariant());
    root->createGroup()->createValue()->applyCondition(nullptr, QVariant());
    const QSize before = root->size();
    editor.endUpdate();
    QVERIFY(root->size() != before);

    // The height of the group's head line, eight pixels more than the taller of its two buttons.
    // It serves as the indent of the rows as well: with hints of 16 and 18 it is 26, and the first
    // row stands at (26, 26).
    const int top =
        qMax(operatorButton(root)->sizeHint().height(), root->findChild<AddButton *>()->sizeHint().height()) + 8;
    QCOMPARE(root->pos(), QPoint(10, 10));
    QCOMPARE(value->pos(), QPoint(top, top));
    QWidget *group = root->rows().at(1);
    // The rows follow one another without a gap, so the nested group starts where the value row
    // ends.
    QCOMPARE(group->pos(), QPoint(top, top + value->height()));
    QCOMPARE(root->height(), top + value->height() + group->height());
    QCOMPARE(root->width(), top + qMax(value->width(), group->width()));
    // Column, operator, value and the cross, four pixels apart and centred on the row.
    const QList<QWidget *> parts = {value->columnList(), value->operatorList(), value->valueEditor(),
                                    value->findChild<RemoveButton *>()};
    // right() is the last pixel inside a rectangle, so a gap of four means adding five: a part at
    // 0 with a width of 50 has its right() at 49, pixels 50 to 53 stay free, and the next part
    // starts at 54.
    for (int i = 1; i < parts.size(); ++i)
        QCOMPARE(parts.at(i)->x(), parts.at(i - 1)->geometry().right() + 5);
    // One pixel of tolerance allows for the halves lost when odd heights are divided.
    for (QWidget *part : parts)
        QVERIFY(qAbs(part->geometry().center().y() - value->height() / 2) <= 1);
    QCOMPARE(value->width(), parts.last()->geometry().right());
}

void GridFilterDialogsTest::editorLaysOutOnceForManyValues()
{
    FilterGrid t;
    FilterEditor editor(t.view, nullptr);
    editor.resize(400, 200);
    // Shown first, because Qt holds back the resize events of a hidden widget and there would be
    // nothing to count.
    editor.show();
    FilterEditorGroupWidget *root = rootGroup(&editor);
    int resizes = 0;
    // Overriding a virtual function needs no meta-object, so this local class does without
    // Q_OBJECT. It returns false so that the events still reach the group.
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::Resize;
            return false;
        }
    } counter;
    counter.count = &resizes;
    // Installed after the editor is shown, so the resizes of the opening are not counted.
    root->installEventFilter(&counter);

    GridFilterGroupCondition applied(t.view->filter());
    GridFilterValueCondition *value = applied.addValue(0, Qt::DisplayRole, "v0", GridFilterCondition::Equal);
    const int count = 2000;
    // All values go into a single condition, which the editor shows as one nested group with 2000
    // rows.
    for (int i = 1; i < count; ++i)
        value->addValue(QString("v%1").arg(i));
    editor.applyCondition(&applied);
    QCOMPARE(static_cast<FilterEditorGroupWidget *>(root->rows().at(0))->rows().size(), count);
    // A layout after each added row would resize the root again and again; a single resize shows
    // that the layout waits until the whole condition is in.
    QCOMPARE(resizes, 1);
}

void GridFilterDialogsTest::editorMenuChangesTheTree()
{
    FilterGrid t;
    FilterEditor editor(t.view, nullptr);
    FilterEditorGroupWidget *root = rootGroup(&editor);
    // The choice is queued before the click that opens the menu, here and in the steps below.
    chooseFromMenu("OR");
    operatorButton(root)->click();
    QCOMPARE(root->groupOperator(), int(GridFilterCondition::OR));
    QCOMPARE(operatorButton(root)->paintText(), QString("[OR]"));
    chooseFromMenu("Add Group");
    operatorButton(root)->click();
    chooseFromMenu("Add Condition");
    operatorButton(root)->click();
    // The group was added first, so it is row 0 and the new condition is row 1.
    QCOMPARE(root->rows().size(), 2);
    auto *value = qobject_cast<FilterEditorValueWidget *>(root->rows().at(1));
    QVERIFY(value);
    // A new condition starts on the first column rather than on none, so it can be converted
    // without a further choice.
    QCOMPARE(value->valueEditor()->column(), t.view->getColumn(0));
    QCOMPARE(value->columnList()->paintText(), QString("'a'"));

    root->findChild<AddButton *>(QString(), Qt::FindDirectChildrenOnly)->click();
    QCOMPARE(root->rows().size(), 3);
    // The row is hidden at once but deleted later, since the click comes from a button inside it.
    // The guarded pointer turns null on deletion, which the retried check below waits for while
    // events run.
    QPointer<QWidget> removed = root->rows().at(2);
    removed->findChild<RemoveButton *>()->click();
    QCOMPARE(root->rows().size(), 2);
    QVERIFY(removed->isHidden());
    QTRY_VERIFY(!removed);

    chooseFromMenu("Clear All");
    operatorButton(root)->click();
    QVERIFY(root->rows().isEmpty());
    // The search is recursive, so it would also find a row left inside a nested group.
    QCOMPARE(root->findChildren<FilterEditorValueWidget *>().size(), 0);
}

void GridFilterDialogsTest::editorDialogAppliesEachTime()
{
    FilterGrid t;
    // The history records the applied conditions, which makes the number of applications countable
    // below.
    t.view->filter()->setHistoryEnabled(true);
    GridFilterGroupCondition *start = new GridFilterGroupCondition(t.view->filter());
    start->addValue(1, Qt::DisplayRole, "rome", GridFilterCondition::Equal);
    t.view->filter()->setCondition(start, false);

    // With the filter panel hidden the editor starts empty.
    DialogDriver driver({[&](QDialog *dialog) {
                             auto *editorDialog = qobject_cast<FilterEditorDialog *>(dialog);
                             QVERIFY(editorDialog);
                             QCOMPARE(dialog->windowTitle(), QString("Filter Editor"));
                             QTabWidget *tabs = dialog->findChild<QTabWidget *>();
                             QCOMPARE(tabs->tabText(0), QString("Visual"));
                             QVERIFY(!tabs->tabBar()->isVisible());
                             QCOMPARE(editorDialog->filterEditor()->contentsMargins(), QMargins(10, 10, 10, 10));
                             // The filter does have a condition at this point, so an empty root
                             // shows that the hidden panel is the reason.
                             QVERIFY(rootGroup(editorDialog->filterEditor())->rows().isEmpty());
                             clickButton(dialog, QDialogButtonBox::Cancel);
                         },
                         [&](QDialog *dialog) {
                             FilterEditor *editor = static_cast<FilterEditorDialog *>(dialog)->filterEditor();
                             QCOMPARE(rootGroup(editor)->rows().size(), 1);
                             clickButton(dialog, QDialogButtonBox::Apply);
                             clickButton(dialog, QDialogButtonBox::Apply);
                             clickButton(dialog, QDialogButtonBox::Ok);
                         }});
    t.view->showFilterEditor();
    QVERIFY(!t.view->isFilterPanelVisible());
    // Cancelling must leave the very same object in place, hence the comparison of pointers.
    QCOMPARE(t.view->filter()->condition(), start);
    // With the panel visible the editor loads the filter's condition, so the second answer finds
    // one row.
    t.view->showFilterPanel();
    t.view->showFilterEditor();
    QCOMPARE(driver.pending(), 0);
    // Two clicks on Apply and one on OK make three entries. Applying an unchanged condition again
    // still counts.
    QCOMPARE(t.view->filter()->history()->count(), 3);
    QVERIFY(t.view->filter()->condition() != start);
    QVERIFY(t.view->isFilterPanelVisible());
    QCOMPARE(t.shown(), QStringList({"ann", "cy"}));
}

/// Both filter windows are filled by the keyboard alone: Tab goes from each list to the value beside it, in the order
/// they are read, and what is typed there filters the rows.
void GridFilterDialogsTest::keysFillEveryField()
{
    FilterGrid t;
    // The first answer serves the custom filter dialog, the second and third the two openings of
    // the filter editor. Each one builds on the filter that the one before it left.
    DialogDriver driver(
        {[&](QDialog *dialog) {
             QComboBox *column = columnList(dialog, 0);
             GridEditorWidgetContainer *value = valueFields(dialog).at(0);
             QComboBox *operators = nullptr;
             for (QComboBox *list : dialog->findChildren<QComboBox *>()) {
                 // The first list of eight entries is the operator list of the first row, the one
                 // that Tab must reach next.
                 if (list->count() == 8 && !operators)
                     operators = list;
             }
             // The form starts on its first field.
             QTRY_COMPARE(focused(), column);
             QTest::keyClick(column, Qt::Key_Down);
             QCOMPARE(column->currentText(), QString("b"));
             QCOMPARE(tab(), operators);
             QWidget *field = tab();
             // The focus lands on a widget inside the value container and not on the container, so
             // ancestry is checked instead of identity.
             QVERIFY2(value->isAncestorOf(field), field ? field->metaObject()->className() : "no widget");
             QTest::keyClicks(field, "rome");
             QCOMPARE(tab(), radio(dialog, "OR"));
             // Reaching the button with Tab doesn't check it, so the second row stays out. Return
             // accepts the dialog with the city condition alone, which leaves ann and cy.
             QTest::keyClick(radio(dialog, "OR"), Qt::Key_Return);
         },
         [&](QDialog *dialog) {
             FilterEditorGroupWidget *root = rootGroup(static_cast<FilterEditorDialog *>(dialog)->filterEditor());
             auto *add = root->findChild<AddButton *>(QString(), Qt::FindDirectChildrenOnly);
             add->setFocus();
             QTRY_COMPARE(focused(), add);
             QTest::keyClick(add, Qt::Key_Space);
             // One row comes from the city filter of the first dialog, the other from the Space
             // key.
             QCOMPARE(root->rows().size(), 2);
             auto *row = qobject_cast<FilterEditorValueWidget *>(root->rows().at(1));
             QVERIFY(row);
             QWidget *widget = focused();
             // Tab is pressed until the new row's column list has the focus. If adding the row has
             // already moved the focus there, nothing is pressed.
             while (widget != row->columnList())
                 widget = tab();
             // Each column the keys choose gets a value field of its own, which Tab still reaches.
             QTest::keyClick(widget, Qt::Key_Down);
             QCOMPARE(row->valueEditor()->column(), t.view->getColumn(1));
             QTest::keyClick(widget, Qt::Key_Up);
             QCOMPARE(row->valueEditor()->column(), t.view->getColumn(0));
             QCOMPARE(tab(), row->operatorList());
             QWidget *field = tab();
             QVERIFY2(row->valueEditor()->isAncestorOf(field), field ? field->metaObject()->className() : "none");
             QTest::keyClicks(field, "ann");
             QCOMPARE(tab(), row->findChild<RemoveButton *>());
             // Return on the cross accepts the dialog and keeps the row, so rome and ann together
             // leave ann. Space is the key that removes a row, as the next answer shows.
             QTest::keyClick(focused(), Qt::Key_Return);
         },
         [&](QDialog *dialog) {
             // A condition goes by the keys too, and the focus stays in the dialog.
             FilterEditorGroupWidget *root = rootGroup(static_cast<FilterEditorDialog *>(dialog)->filterEditor());
             QCOMPARE(root->rows().size(), 2);
             RemoveButton *remove = root->rows().at(1)->findChild<RemoveButton *>();
             remove->setFocus();
             QTRY_COMPARE(focused(), remove);
             QTest::keyClick(remove, Qt::Key_Space);
             QCOMPARE(root->rows().size(), 1);
             // The focused button disappears with its row. If the focus were lost with it, the
             // Return key below would have nowhere to go and the dialog couldn't be finished by
             // keys.
             QVERIFY(focused() && focused()->isVisible() && dialog->isAncestorOf(focused()));
             QTest::keyClick(focused(), Qt::Key_Return);
         }});
    t.view->executeFilterDialog();
    QCOMPARE(t.shown(), QStringList({"ann", "cy"}));
    t.view->showFilterEditor();
    QCOMPARE(t.shown(), QStringList({"ann"}));
    t.view->showFilterEditor();
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(t.shown(), QStringList({"ann", "cy"}));
}

/// The dialog that a cancel keeps while the filter is on shows its value as the column's cells now do, and keeps
/// what was typed.
void GridFilterDialogsTest::aKeptDialogTakesTheColumnsNewAlignment()
{
    FilterGrid t;
    auto *start = new GridFilterGroupCondition(t.view->filter());
    start->addValue(1, Qt::DisplayRole, "rome", GridFilterCondition::Equal);
    // Besides checking the rows, this call switches the filter on, which is the condition for a
    // cancelled dialog to be kept.
    QCOMPARE(t.shownWith(start), QStringList({"ann", "cy"}));
    GridColumnBase *city = t.view->getColumn(1);
    QCOMPARE(city->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    QPointer<QDialog> first;
    const auto fieldEdit = [](QDialog *dialog) { return valueFields(dialog).at(0)->findChild<QLineEdit *>(); };
    {
        // This driver ends with its block. It would still remember the kept dialog as already
        // answered, so the second opening needs a new driver that hasn't seen it.
        DialogDriver driver({[&](QDialog *dialog) {
            first = dialog;
            columnList(dialog, 0)->setCurrentIndex(1);
            typeValue(valueFields(dialog).at(0), "oslo");
            QCOMPARE(fieldEdit(dialog)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            clickButton(dialog, QDialogButtonBox::Cancel);
        }});
        t.view->executeFilterDialog();
        QCOMPARE(driver.pending(), 0);
    }
    // The guarded pointer would be null if the cancel had destroyed the dialog, and the rest of
    // the test would then prove nothing.
    QVERIFY(first);
    city->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DialogDriver driver({[&](QDialog *dialog) {
        // Being the same object, the dialog can't have picked up the new alignment by being built
        // anew; it has to fetch it on opening, without losing the text "oslo".
        QCOMPARE(dialog, first.data());
        QLineEdit *edit = fieldEdit(dialog);
        QCOMPARE(edit->text(), QString("oslo"));
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        clickButton(dialog, QDialogButtonBox::Cancel);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
}

/// Each control of the filter editor that Tab stops at shows that it has the focus, since the keys alone must find
/// their way through the conditions.
void GridFilterDialogsTest::editorControlsShowTheKeyboardFocus()
{
    FilterGrid t;
    FilterEditorDialog dialog(t.view, nullptr);
    FilterEditorGroupWidget *root = rootGroup(dialog.filterEditor());
    root->findChild<AddButton *>(QString(), Qt::FindDirectChildrenOnly)->click();
    auto *row = qobject_cast<FilterEditorValueWidget *>(root->rows().value(0));
    QVERIFY(row);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    // The style frames the focus once the keys have moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QList<QWidget *> controls = {operatorButton(root),
                                       root->findChild<AddButton *>(QString(), Qt::FindDirectChildrenOnly),
                                       row->columnList(), row->findChild<RemoveButton *>()};
    for (QWidget *control : controls) {
        QVERIFY(control);
        QWidget *elsewhere = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        // The focus goes to the Cancel button before each picture, so the idle picture shows the
        // control without focus, including the one visited just before.
        elsewhere->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage idle = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // Any difference in the pixels is enough, as the look of the focus depends on the style.
        // The class name in the message tells which control failed.
        QVERIFY2(control->grab().toImage() != idle, control->metaObject()->className());
    }
}

/// The dialog opens in its conditions: at the button that adds one while there is none, else at the first one's
/// column. Tab goes through the conditions as they are read, new ones too, and then to the buttons.
void GridFilterDialogsTest::editorOpensInItsConditions()
{
    FilterGrid t;
    DialogDriver driver(
        {[&](QDialog *dialog) {
             FilterEditorGroupWidget *root = rootGroup(static_cast<FilterEditorDialog *>(dialog)->filterEditor());
             QTRY_COMPARE(focused(), root->addButton());
             QTest::keyClick(root->addButton(), Qt::Key_Space);
             QCOMPARE(root->rows().size(), 1);
             auto *first = qobject_cast<FilterEditorValueWidget *>(root->rows().at(0));
             QVERIFY(first);
             QStringList round;
             // Tab is followed until it returns to the add button. The limit of 12 ends the walk
             // should it never come back; the expected round has eight stops.
             for (QWidget *widget = tab(); widget && widget != root->addButton() && round.size() < 12; widget = tab())
                 round.append(widget->metaObject()->className());
             // Column, operator, value and cross of the condition come first, then the three
             // dialog buttons, then the root's operator button, which stands before the add button
             // where the walk began.
             QCOMPARE(round, QStringList({"Korvan::TextLinkComboBox", "Korvan::TextLinkComboBox", "QLineEdit",
                                          "Korvan::RemoveButton", "QPushButton", "QPushButton", "QPushButton",
                                          "Korvan::TextLinkButton"}));
             // A condition added later comes after the one before it, not after the buttons.
             QTest::keyClick(root->addButton(), Qt::Key_Space);
             QCOMPARE(root->rows().size(), 2);
             auto *second = qobject_cast<FilterEditorValueWidget *>(root->rows().at(1));
             QVERIFY(second);
             first->findChild<RemoveButton *>()->setFocus();
             // The tab order has to be renewed when a row is added. Without that, Tab would go
             // from the first row's cross to the dialog buttons.
             QCOMPARE(tab(), second->columnList());
             clickButton(dialog, QDialogButtonBox::Cancel);
         },
         [&](QDialog *dialog) {
             FilterEditorGroupWidget *root = rootGroup(static_cast<FilterEditorDialog *>(dialog)->filterEditor());
             auto *row = qobject_cast<FilterEditorValueWidget *>(root->rows().value(0));
             QVERIFY(row);
             QTRY_COMPARE(focused(), row->columnList());
             clickButton(dialog, QDialogButtonBox::Cancel);
         }});
    t.view->showFilterEditor();
    auto *condition = new GridFilterGroupCondition(t.view->filter());
    condition->addValue(1, Qt::DisplayRole, "rome", GridFilterCondition::Equal);
    t.view->filter()->setCondition(condition, false);
    // The editor loads the condition only while the panel is visible, and the second answer needs
    // that row to find the focus on.
    t.view->showFilterPanel();
    t.view->showFilterEditor();
    QCOMPARE(driver.pending(), 0);
}

void GridFilterDialogsTest::editorKeepsTheDigitsOfAConditionsNumber_data()
{
    QTest::addColumn<QVariantList>("numbers");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("shown");
    // The column of whole numbers would show no decimals, but 20.4 needs one. Of 10, 20, 30 and
    // 40, the first two are at most 20.4.
    QTest::newRow("whole numbers") << QVariantList({10, 20, 30, 40}) << 20.4 << 1 << QStringList({"ann", "bob"});
    QTest::newRow("numbers of two decimals")
        << QVariantList({10.5, 20.0, 30.25, 40.0}) << 30.125 << 3 << QStringList({"ann", "bob"});
}

/// A condition written by code or read from a file may hold a number finer than the column's: the editor shows it
/// whole, and a step up and back down leaves the condition as it was.
void GridFilterDialogsTest::editorKeepsTheDigitsOfAConditionsNumber()
{
    QFETCH(QVariantList, numbers);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QStringList, shown);
    FilterGrid t = numberGrid(numbers);
    auto *condition = new GridFilterGroupCondition(t.view->filter());
    condition->addValue(1, Qt::DisplayRole, value, GridFilterCondition::LessOrEqual);
    QCOMPARE(t.shownWith(condition), shown);
    t.view->showFilterPanel();

    DialogDriver driver({[&](QDialog *dialog) {
        FilterEditorGroupWidget *root = rootGroup(static_cast<FilterEditorDialog *>(dialog)->filterEditor());
        auto *row = qobject_cast<FilterEditorValueWidget *>(root->rows().value(0));
        QVERIFY(row);
        auto *spinBox = qobject_cast<QDoubleSpinBox *>(row->valueEditor()->editorWidget());
        QVERIFY(spinBox);
        // The text must hold all digits of the value, so the field takes more decimals than its
        // column gives it: one instead of none for 20.4, three instead of two for 30.125.
        QCOMPARE(spinBox->text(), QLocale::system().toString(value, 'f', decimals));
        spinBox->setFocus();
        // The two steps make the spin box compute and round its value anew. With too few decimals,
        // this is where digits would be lost.
        QTest::keyClick(spinBox, Qt::Key_Up);
        QTest::keyClick(spinBox, Qt::Key_Down);
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->showFilterEditor();
    QCOMPARE(driver.pending(), 0);
    const GridFilterGroupCondition *applied = t.view->filter()->condition();
    QVERIFY(applied && applied->count() == 1);
    // The cast also confirms that the condition came back as a plain value and not wrapped in a
    // group.
    const auto *read = dynamic_cast<const GridFilterValueCondition *>(applied->getCondition(0));
    QVERIFY(read);
    // The rows alone wouldn't reveal a lost digit: at most 20 finds ann and bob just as at most
    // 20.4 does. The stored value is therefore compared too.
    QCOMPARE(read->values(), QSet<QVariant>({value}));
    QCOMPARE(t.shown(), shown);
}

void GridFilterDialogsTest::fieldsKeepTheirKindWhileNoRowIsShown_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("widgetClass");
    // The names are tested with inherits(), so a subclass passes as well; QDateEdit, for one, is a
    // QDateTimeEdit.
    QTest::newRow("whole numbers") << QVariantList({10, 20, 30, 40}) << "QDoubleSpinBox";
    QTest::newRow("dates") << QVariantList(
        {QDate(2025, 1, 10), QDate(2025, 1, 11), QDate(2025, 1, 12), QDate(2025, 1, 13)})
                           << "QDateTimeEdit";
    QTest::newRow("ticks") << QVariantList({true, false, true, false}) << "Korvan::GridCheckBox";
}

/// A filter that leaves no row is the one a user comes to change: the value field still asks for the column's kind
/// of value, and the value chosen finds its row.
void GridFilterDialogsTest::fieldsKeepTheirKindWhileNoRowIsShown()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, widgetClass);
    FilterGrid t = numberGrid(values);
    auto *none = new GridFilterGroupCondition(t.view->filter());
    // No name matches, so there is no visible row from which the field could learn what kind of
    // value the column holds.
    none->addValue(0, Qt::DisplayRole, "nobody", GridFilterCondition::Equal);
    QCOMPARE(t.shownWith(none), QStringList());

    DialogDriver driver({[&](QDialog *dialog) {
        columnList(dialog, 0)->setCurrentIndex(1);
        GridEditorWidgetContainer *field = valueFields(dialog).at(0);
        QVERIFY(field->editorWidget());
        QVERIFY2(field->editorWidget()->inherits(qPrintable(widgetClass)),
                 field->editorWidget()->metaObject()->className());
        // Sets the value through the editor instead of typing it, which works alike for the
        // number, the date and the tick.
        field->editor()->updateContext(values.at(2));
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
    // The third value is 30, 12 January or true. The first two occur once and find cy; true also
    // stands in ann's row.
    QCOMPARE(t.shown(), values.at(2).type() == QVariant::Bool ? QStringList({"ann", "cy"}) : QStringList({"cy"}));
}

void GridFilterDialogsTest::fieldsKeepTheirFramesInAZoomedGrid_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("number") << QVariant(10.5);
    QTest::newRow("date") << QVariant(QDate(2025, 3, 14));
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2025, 3, 14), QTime(9, 30)));
    QTest::newRow("time") << QVariant(QTime(9, 30));
}

/// A value field stands in its dialog in the dialog's font: the grid's zoom, which is for its cells, takes no frame off
/// a field at the size of its dialog's other fields.
void GridFilterDialogsTest::fieldsKeepTheirFramesInAZoomedGrid()
{
    QFETCH(QVariant, value);
    FilterGrid t("ab", {{"ann", value}, {"bob", value}});
    t.view->optionsref()->setZoomFactor(2.0);
    // Number, date and time fields share the base class QAbstractSpinBox, so one check serves for
    // all four rows. A field of another kind gives false and fails.
    const auto framed = [](GridEditorWidgetContainer *field) {
        auto *box = qobject_cast<QAbstractSpinBox *>(field->editorWidget());
        return box && box->hasFrame();
    };

    FilterEditor editor(t.view, nullptr);
    FilterEditorValueWidget *row = addRowOnColumn(&editor, 1);
    QVERIFY(row);
    QVERIFY(framed(row->valueEditor()));

    DialogDriver driver({[&](QDialog *dialog) {
        columnList(dialog, 0)->setCurrentIndex(1);
        QVERIFY(framed(valueFields(dialog).at(0)));
        clickButton(dialog, QDialogButtonBox::Cancel);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
}

namespace {

/// Clicks into the field at the second character of the section, or anywhere and then Ctrl+A where no section is
/// given, and types the text there, as a user does.
void typeIntoSection(QDateTimeEdit *field, QDateTimeEdit::Section section, const QString &text)
{
    auto *line = field->findChild<QLineEdit *>();
    QVERIFY(line);
    // A click gives the focus only within an active window, and the checks below rely on that
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(field->window()));
    // Cursor position 1 lies between the first and the second character. It serves as it is when
    // no section is given.
    int index = 1;
    if (section != QDateTimeEdit::NoSection) {
        // Selecting the section only tells where it stands in the text.
        field->setSelectedSection(section);
        // One past the section's start, so the click lands inside it. In a text such as 00:00 the
        // minutes start at 3, and the cursor is to stand at 4, between their digits.
        index = line->selectionStart() + 1;
        line->deselect();
    }
    QPoint at;
    // Fonts and margins differ, so the line edit itself is asked, pixel by pixel, which cursor
    // position a click would give. The first pixel that gives the wanted one is used.
    for (int x = 0; x < line->width() && at.isNull(); ++x) {
        if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == index)
            at = QPoint(x, line->height() / 2);
    }
    QVERIFY2(!at.isNull(), qPrintable(line->text()));
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(field->hasFocus());
    // Typed keys would replace a selection, so it has to be certain that the click alone leaves
    // none.
    QVERIFY(!line->hasSelectedText());
    if (section == QDateTimeEdit::NoSection)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    else
        QCOMPARE(line->cursorPosition(), index);
    QTest::keyClicks(field, text);
}

// The date that a fresh date and time field starts from. Sections the typing doesn't reach keep
// it, so the expected values are built on it.
const QDate fieldDate(2000, 1, 1);

} // namespace

void GridFilterDialogsTest::timeFieldsTakeWhatIsTypedIntoThem_data()
{
    QTest::addColumn<QVariant>("sample");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("found");
    const QVariant time = QTime(12, 0);
    const QVariant dateTime = QDateTime(QDate(2020, 6, 1), QTime(12, 0));
    // A fresh field starts at midnight and not at the sample's noon. Typing 0930 into the hours
    // fills 09 and runs on into the minutes, while 45 typed into the minutes leaves the hour at 0.
    QTest::newRow("time, into its hours")
        << time << int(QDateTimeEdit::HourSection) << "0930" << QVariant(QTime(9, 30)) << "ann";
    QTest::newRow("time, into its minutes")
        << time << int(QDateTimeEdit::MinuteSection) << "45" << QVariant(QTime(0, 45)) << "cy";
    QTest::newRow("time, over all of it")
        << time << int(QDateTimeEdit::NoSection) << "0930" << QVariant(QTime(9, 30)) << "ann";
    QTest::newRow("date and time, into its hours") << dateTime << int(QDateTimeEdit::HourSection) << "1405"
                                                   << QVariant(QDateTime(fieldDate, QTime(14, 5))) << "ann";
    // Only the day changes: the 14th is the first plus 13 days, and the time stays at midnight,
    // which is bob's row.
    QTest::newRow("date and time, into its day") << dateTime << int(QDateTimeEdit::DaySection) << "14"
                                                 << QVariant(QDateTime(fieldDate.addDays(13), QTime(0, 0))) << "bob";
    QTest::newRow("date and time, over all of it") << dateTime << int(QDateTimeEdit::NoSection) << "14"
                                                   << QVariant(QDateTime(fieldDate.addDays(13), QTime(0, 0))) << "bob";
}

/// A time, or a date and time, typed into a value field where it was clicked, or over all of it, is the value that the
/// filter looks for, in both windows; the sections of the field that the keys fill are those they reach.
void GridFilterDialogsTest::timeFieldsTakeWhatIsTypedIntoThem()
{
    QFETCH(QVariant, sample);
    QFETCH(int, section);
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    QFETCH(QString, found);
    // The first row gives the field its kind; the others are the values that the typing may reach.
    const bool times = sample.userType() == QMetaType::QTime;
    const auto at = [&](const QTime &time, int days) {
        // For a plain time the days are dropped, so bob's row becomes 0:00. That is the value of
        // an untouched field, and typing that got lost would find bob instead of the expected row.
        return times ? QVariant(time) : QVariant(QDateTime(fieldDate.addDays(days), time));
    };
    FilterGrid t("ab", {{"first", sample},
                        {"ann", times ? at(QTime(9, 30), 0) : at(QTime(14, 5), 0)},
                        {"bob", at(QTime(0, 0), 13)},
                        {"cy", at(QTime(0, 45), 0)}});
    const auto onlyValue = [](GridFilterGroupCondition *group) {
        // A missing condition, or a number of conditions other than one, gives the empty set, so
        // the comparison fails with a message instead of reading a member that isn't there.
        return group && group->count() == 1 ? static_cast<GridFilterValueCondition *>(group->getCondition(0))->values()
                                            : QSet<QVariant>();
    };
    const auto field = [](GridEditorWidgetContainer *container) {
        return qobject_cast<QDateTimeEdit *>(container->editorWidget());
    };

    DialogDriver driver({[&](QDialog *dialog) {
        columnList(dialog, 0)->setCurrentIndex(1);
        QDateTimeEdit *edit = field(valueFields(dialog).at(0));
        QVERIFY(edit);
        typeIntoSection(edit, QDateTimeEdit::Section(section), typed);
        clickButton(dialog, QDialogButtonBox::Ok);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
    // The value is compared as well as the row, so that a wrong time can't pass by finding the
    // right name.
    QCOMPARE(onlyValue(t.view->filter()->condition()), QSet<QVariant>({value}));
    QCOMPARE(t.shown(), QStringList({found}));

    FilterEditor editor(t.view, nullptr);
    FilterEditorValueWidget *row = addRowOnColumn(&editor, 1);
    QVERIFY(row);
    // Mouse clicks and the focus need a visible window. Here no dialog provides one.
    editor.show();
    QDateTimeEdit *edit = field(row->valueEditor());
    QVERIFY(edit);
    typeIntoSection(edit, QDateTimeEdit::Section(section), typed);
    // A failure inside the helper ends only the helper. Without this return the test would go on
    // and report further failures that follow from the first.
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<GridFilterGroupCondition> condition(editor.createCondition());
    QCOMPARE(onlyValue(condition.get()), QSet<QVariant>({value}));
    // The check above reads the condition while the test still owns it; here it goes to the
    // filter.
    QCOMPARE(t.shownWith(condition.release()), QStringList({found}));
}

/// The custom filter dialog opens sized for the field of its first column, and grows for a date and time rather than
/// cut it.
void GridFilterDialogsTest::aDateAndTimeFieldIsAsWideAsItsValue()
{
    FilterGrid t("ab", {{"ann", QDateTime(QDate(2025, 3, 14), QTime(9, 30))}});
    DialogDriver driver({[&](QDialog *dialog) {
        // The opening size must be settled before the column changes, as the test is about how the
        // dialog grows from it.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        columnList(dialog, 0)->setCurrentIndex(1);
        GridEditorWidgetContainer *field = valueFields(dialog).at(0);
        auto *edit = qobject_cast<QDateTimeEdit *>(field->editorWidget());
        QVERIFY(edit);
        // The layout may take its new size only after further events, so the check is retried. Its
        // message gives the actual and the wanted width.
        QTRY_VERIFY2(field->width() >= edit->sizeHint().width(),
                     qPrintable(QString("%1 px for %2").arg(field->width()).arg(edit->sizeHint().width())));
        // A wide container would be of no use if the editor inside it stayed narrow.
        QCOMPARE(edit->width(), field->width());
        clickButton(dialog, QDialogButtonBox::Cancel);
    }});
    t.view->executeFilterDialog();
    QCOMPARE(driver.pending(), 0);
}

// Supplies main() with a QApplication, which widgets need. The test class is declared in this
// source file, so its generated meta-object code is included below, after the declaration it
// refers to.
QTEST_MAIN(GridFilterDialogsTest)
#include "tst_gridfilterdialogs.moc"
