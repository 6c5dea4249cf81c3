#include "ActiveWindow.h"
#include "GridFixture.h"
#include "RealInput.h"
#include "Tools.h"

#include <KrvFilterEditor.h>
#include <KrvFilterEditorDialog.h>
#include <KrvFilterEditorGroupWidget.h>
#include <KrvFilterEditorValueWidget.h>
#include <KrvGrid.h>
#include <KrvGridEditorWidgetContainer.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridViewBase.h>
#include <KrvTextLink.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Korvan;

namespace {

const QList<QVariantList> people = {
    {"ann", "rome", 10, QDate(1999, 5, 1)},   {"bob", "oslo", 60, QDate(2001, 3, 2)},
    {"cy", "rome", 30, QDate(2003, 7, 9)},    {"dee", "lima", 80, QDate(1998, 1, 1)},
    {"eve", "rome", 20, QDate(2005, 12, 12)}, {"fay", "lima", 40, QDate(2002, 2, 2)},
    {"gus", "oslo", 90, QDate(2004, 4, 4)},   {"hal", "lima", 55, QDate(2000, 6, 1)},
};

/// The names that SQLite selects from the same rows.
QStringList selectedBySqlite(const QString &where)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "people");
        db.setDatabaseName(":memory:");
        if (!db.open())
            return {"no database"};
        QSqlQuery query(db);
        query.exec("CREATE TABLE people (n TEXT, c TEXT, a INTEGER, d TEXT)");
        query.prepare("INSERT INTO people VALUES (?, ?, ?, ?)");
        for (const QVariantList &row : people) {
            query.addBindValue(row.at(0));
            query.addBindValue(row.at(1));
            query.addBindValue(row.at(2));
            query.addBindValue(row.at(3).toDate().toString(Qt::ISODate));
            query.exec();
        }
        query.exec("SELECT n FROM people WHERE " + where + " ORDER BY n");
        while (query.next())
            names.append(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase("people");
    return names;
}

FilterEditorGroupWidget *rootGroup(FilterEditor *editor)
{
    return editor->findChild<FilterEditorGroupWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

/// How long a loaded machine's window manager may take to answer a window's move or resize.
constexpr int PlacingTimeout = 20000;

/// Where the X server has the window's top-left corner, which Qt learns only when the window manager tells it.
QPoint serverPlace(const QWidget *window)
{
    const QString info = QString::fromUtf8(toolOutput("xwininfo", {"-id", QString::number(window->winId())}));
    const QRegularExpressionMatch x = QRegularExpression("Absolute upper-left X: +(-?\\d+)").match(info);
    const QRegularExpressionMatch y = QRegularExpression("Absolute upper-left Y: +(-?\\d+)").match(info);
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

/// True once Qt places the window where the X server has it, framed: until then Qt maps a widget to the screen from
/// where the window was, and a click aimed there lands elsewhere. Popups have no frame.
bool isPlaced(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    const bool framed = window->windowType() == Qt::Popup || !handle->frameMargins().isNull();
    return framed && handle->geometry() == window->geometry()
           && window->mapToGlobal(QPoint(0, 0)) == serverPlace(window);
}

/// The window with the window manager's frame, as far as the manager has told.
QRect framed(const QWidget *window)
{
    return window->windowHandle()->frameGeometry();
}

void clickOn(const QWidget *widget, QPoint pos = {-1, -1})
{
    QTRY_VERIFY_WITH_TIMEOUT(isPlaced(widget->window()), PlacingTimeout);
    RealInput::moveTo(widget, pos.x() < 0 ? widget->rect().center() : pos);
    RealInput::click();
}

/// Clicks the group's operator and then the menu's entry of that text. The menu runs its own event loop, inside
/// the click.
void chooseFromGroupMenu(FilterEditorGroupWidget *group, const QString &text)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return clickOn(menu, menu->actionGeometry(action).center());
        }
        menu->close();
        QFAIL(qPrintable("no menu entry " + text));
    });
    poll.start(10);
    clickOn(group->findChild<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

/// Opens a list and moves to its entry of that text with the arrow keys.
void chooseFromList(QComboBox *list, const QString &text)
{
    clickOn(list);
    QAbstractItemView *popup = list->view();
    QTRY_VERIFY(popup->isVisible());
    const int entry = list->findText(text);
    QVERIFY(entry >= 0);
    for (int i = qMax(list->currentIndex(), 0); i < entry; ++i)
        RealInput::key("Down");
    RealInput::key("Return");
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(list->currentText(), text);
}

void typeInto(QWidget *field, const QString &text)
{
    clickOn(field);
    QTRY_VERIFY(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
    RealInput::key("ctrl+a");
    RealInput::type(text);
}

/// A value row: its column, operator and typed value.
void fillRow(FilterEditorValueWidget *row, const QString &column, const QString &valueOperator, const QString &value)
{
    QVERIFY2(row, "the add button adds a row");
    chooseFromList(row->columnList(), column);
    chooseFromList(row->operatorList(), valueOperator);
    QWidget *field = row->valueEditor()->editorWidget();
    QVERIFY(field);
    if (auto *date = qobject_cast<QDateEdit *>(field)) {
        typeInto(date, QDate::fromString(value, Qt::ISODate).toString(date->displayFormat()));
        QTRY_COMPARE(date->date(), QDate::fromString(value, Qt::ISODate));
    } else {
        auto *edit = qobject_cast<QLineEdit *>(field);
        edit = edit ? edit : field->findChild<QLineEdit *>();
        QVERIFY(edit);
        typeInto(edit, value);
        QTRY_VERIFY2(edit->text().startsWith(value), qPrintable(edit->text()));
    }
}

FilterEditorValueWidget *addRow(FilterEditorGroupWidget *group)
{
    const int before = group->rows().size();
    clickOn(group->findChild<AddButton *>(QString(), Qt::FindDirectChildrenOnly));
    if (!QTest::qWaitFor([&] { return group->rows().size() == before + 1; }))
        return nullptr;
    return qobject_cast<FilterEditorValueWidget *>(group->rows().last());
}

void clickDialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    clickOn(dialog->findChild<QDialogButtonBox *>()->button(which));
}

/// The people in a table view, in a window of their own.
struct PeopleGrid
{
    PeopleGrid()
    {
        grid.resize(700, 400);
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(&table);
    }

    Table table{"ncad", people};
    Grid grid;
    GridViewBase *view = nullptr;
};

/// Runs `steps` on the filter editor dialog that the view opens, with the pointer and keys of the X server.
void runFilterEditor(GridViewBase *view, const std::function<void(FilterEditorDialog *)> &steps)
{
    QTimer::singleShot(0, [steps] {
        QTRY_VERIFY(qobject_cast<FilterEditorDialog *>(QApplication::activeModalWidget()));
        auto *dialog = static_cast<FilterEditorDialog *>(QApplication::activeModalWidget());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        steps(dialog);
        // A failed check must not leave the dialog waiting.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->reject();
    });
    view->showFilterEditor();
}

QScrollArea *scroller(FilterEditorDialog *dialog)
{
    return dialog->findChild<QScrollArea *>();
}

/// The value rows that the dialog shows only in part or not at all, as "row N of M".
QStringList cutRows(FilterEditorDialog *dialog)
{
    QWidget *viewport = scroller(dialog)->viewport();
    const QList<FilterEditorValueWidget *> rows = dialog->filterEditor()->findChildren<FilterEditorValueWidget *>();
    QStringList cut;
    for (int i = 0; i < rows.size(); ++i) {
        const QRect shown(rows.at(i)->mapTo(viewport, QPoint(0, 0)), rows.at(i)->size());
        if (!viewport->rect().contains(shown))
            cut.append(QString("row %1 of %2").arg(i + 1).arg(rows.size()));
    }
    return cut;
}

/// The group at a path of row numbers from the root, "" being the root itself.
FilterEditorGroupWidget *groupAt(FilterEditor *editor, const QString &path)
{
    FilterEditorGroupWidget *group = rootGroup(editor);
    for (const QString &step : path.split('/', Qt::SkipEmptyParts))
        group = group ? qobject_cast<FilterEditorGroupWidget *>(group->rows().value(step.toInt())) : nullptr;
    return group;
}

/// A condition that opens as an OR group of `count` rows.
GridFilterGroupCondition *manyNames(GridFilter *filter, int count)
{
    auto *condition = new GridFilterGroupCondition(filter);
    GridFilterValueCondition *names = condition->addValue(0, Qt::DisplayRole, "name", GridFilterCondition::Equal);
    for (int i = 1; i < count; ++i)
        names->addValue(QString("name %1").arg(i));
    return condition;
}

} // namespace

class GridFilterEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsAFilterThatSqliteAgreesWith();
    void opensAtTheSizeOfItsConditions();
    void growsWithItsConditions_data();
    void growsWithItsConditions();
    void keepsThePlaceGivenWhileItIsFramed();
};

void GridFilterEditorTest::buildsAFilterThatSqliteAgreesWith()
{
    PeopleGrid window;
    QVERIFY(showActive(window.grid));
    Table &table = window.table;
    GridViewBase *view = window.view;
    const auto shown = [&] {
        QStringList names;
        for (int i = 0; i < view->getRowCount(); ++i)
            names.append(table.rows.at(view->getRow(i).modelRowIndex()).value(0).toString());
        names.sort();
        return names;
    };
    const QStringList expected = selectedBySqlite("d >= '2000-06-01' AND (c = 'rome' OR a > 50)");
    QCOMPARE(expected, QStringList({"bob", "cy", "eve", "gus", "hal"}));

    QStringList afterApply;
    runFilterEditor(view, [&](FilterEditorDialog *dialog) {
        FilterEditorGroupWidget *root = rootGroup(dialog->filterEditor());
        fillRow(addRow(root), "d", "Greater or Equal", "2000-06-01");
        if (QTest::currentTestFailed())
            return;
        chooseFromGroupMenu(root, "Add Group");
        QTRY_COMPARE(root->rows().size(), 2);
        auto *group = qobject_cast<FilterEditorGroupWidget *>(root->rows().at(1));
        QVERIFY(group);
        chooseFromGroupMenu(group, "OR");
        QTRY_COMPARE(group->groupOperator(), int(GridFilterCondition::OR));
        fillRow(addRow(group), "c", "Equal", "rome");
        if (QTest::currentTestFailed())
            return;
        fillRow(addRow(group), "a", "Greater", "50");
        if (QTest::currentTestFailed())
            return;
        clickDialogButton(dialog, QDialogButtonBox::Apply);
        QTRY_VERIFY(view->filter()->condition());
        QTRY_VERIFY(view->isFilterPanelVisible());
        afterApply = shown();
        clickDialogButton(dialog, QDialogButtonBox::Cancel);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(afterApply, expected);

    runFilterEditor(view, [&](FilterEditorDialog *dialog) {
        FilterEditorGroupWidget *root = rootGroup(dialog->filterEditor());
        QCOMPARE(root->rows().size(), 2);
        auto *group = qobject_cast<FilterEditorGroupWidget *>(root->rows().at(1));
        QVERIFY(group);
        QCOMPARE(group->groupOperator(), int(GridFilterCondition::OR));
        QCOMPARE(group->rows().size(), 2);
        auto *date = qobject_cast<FilterEditorValueWidget *>(root->rows().at(0));
        QCOMPARE(date->columnList()->currentText(), QString("d"));
        QCOMPARE(qobject_cast<QDateEdit *>(date->valueEditor()->editorWidget())->date(), QDate(2000, 6, 1));
        clickDialogButton(dialog, QDialogButtonBox::Ok);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(shown(), expected);
    QCOMPARE(view->filter()->condition()->count(), 2);
}

void GridFilterEditorTest::opensAtTheSizeOfItsConditions()
{
    PeopleGrid window;
    QVERIFY(showActive(window.grid));
    GridViewBase *view = window.view;
    // More rows than the editor's usual size holds.
    auto *condition = new GridFilterGroupCondition(view->filter());
    for (const QVariantList &person : people)
        condition->addValue(0, Qt::DisplayRole, person.value(0), GridFilterCondition::NotEqual);
    view->filter()->setCondition(condition, true);
    view->showFilterPanel();

    QRect conditionsRect;
    QStringList cut;
    runFilterEditor(view, [&](FilterEditorDialog *dialog) {
        conditionsRect = rootGroup(dialog->filterEditor())->geometry();
        cut = cutRows(dialog);
        dialog->reject();
    });
    QVERIFY(conditionsRect.height() > 200);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

void GridFilterEditorTest::growsWithItsConditions_data()
{
    QTest::addColumn<int>("opensWith");
    QTest::addColumn<QSize>("userSize");
    // Each step adds a row to the group at that path ("/1": the root's second row); ending in "+" it adds a group,
    // ending in " OR" it makes the group an OR.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("reachesTheScreen");

    const QStringList rows = {"", "", "", "", "", "", "", "", "", ""};
    QTest::newRow("rows at the root") << 0 << QSize() << rows << false;
    QTest::newRow("a AND (b OR (c AND d))")
        << 0 << QSize() << QStringList({"", "+", "/1 OR", "/1", "/1+", "/1/1", "/1/1", "/1/1+", "/1/1/2", "/1/1/2"})
        << false;
    QTest::newRow("groups in groups, wider than the dialog")
        << 0 << QSize() << QStringList({"+", "/0+", "/0/0+", "/0/0/0+", "/0/0/0/0+", "/0/0/0/0/0", "/0/0/0/0/0"})
        << false;
    QTest::newRow("a width the user made larger") << 0 << QSize(640, 280) << rows << false;
    QTest::newRow("more rows than the screen holds") << 40 << QSize() << QStringList({"", ""}) << true;
}

void GridFilterEditorTest::growsWithItsConditions()
{
    QFETCH(int, opensWith);
    QFETCH(QSize, userSize);
    QFETCH(QStringList, steps);
    QFETCH(bool, reachesTheScreen);
    PeopleGrid window;
    QVERIFY(showActive(window.grid));
    GridViewBase *view = window.view;
    if (opensWith > 0) {
        view->filter()->setCondition(manyNames(view->filter(), opensWith), true);
        view->showFilterPanel();
    }

    runFilterEditor(view, [&](FilterEditorDialog *dialog) {
        FilterEditor *editor = dialog->filterEditor();
        const QRect available = dialog->screen()->availableGeometry();
        // The window manager's frame comes after the dialog opens, and counts too; a size set before it may be lost.
        QTRY_VERIFY_WITH_TIMEOUT(isPlaced(dialog), PlacingTimeout);
        QTRY_VERIFY(available.contains(framed(dialog)));
        if (userSize.isValid()) {
            dialog->resize(userSize);
            QTRY_VERIFY_WITH_TIMEOUT(isPlaced(dialog) && dialog->size() == userSize, PlacingTimeout);
        }
        for (const QString &step : steps) {
            const QSize before = dialog->size();
            FilterEditorGroupWidget *group = groupAt(editor, QString(step).remove('+').remove(" OR"));
            QVERIFY2(group, qPrintable(step));
            if (step.endsWith(" OR")) {
                chooseFromGroupMenu(group, "OR");
                QTRY_COMPARE(group->groupOperator(), int(GridFilterCondition::OR));
            } else if (step.endsWith('+')) {
                const int count = group->rows().size();
                chooseFromGroupMenu(group, "Add Group");
                QTRY_COMPARE(group->rows().size(), count + 1);
            } else {
                QVERIFY2(addRow(group), qPrintable(step));
            }
            if (!reachesTheScreen)
                QTRY_VERIFY2(cutRows(dialog).isEmpty(), qPrintable(step + ": " + cutRows(dialog).join(", ")));
            // The dialog grows through the window manager, which answers when it will.
            QTRY_VERIFY_WITH_TIMEOUT(isPlaced(dialog) && available.contains(framed(dialog)), PlacingTimeout);
            QTRY_VERIFY(dialog->width() >= before.width() && dialog->height() >= before.height());
        }
        if (userSize.isValid())
            QTRY_COMPARE(dialog->width(), userSize.width());
        if (reachesTheScreen) {
            // The last row is the one added last, at the bottom: the dialog scrolls down to it.
            QScrollBar *bar = scroller(dialog)->verticalScrollBar();
            const QString last = QString("row %1 of %1").arg(opensWith + steps.size());
            const auto lastCut = [&] {
                bar->setValue(bar->maximum());
                return cutRows(dialog).contains(last);
            };
            QTRY_VERIFY2(!lastCut(), qPrintable(cutRows(dialog).join(", ")));
            QTRY_COMPARE(framed(dialog).height(), available.height());
            QVERIFY(cutRows(dialog).contains("row 1 of " + QString::number(opensWith + steps.size())));
        }
        dialog->reject();
    });
}

/// While the window manager puts its frame on the dialog, it may tell of the window at the screen's top left for a
/// moment, its frame partly off the screen, before it tells of the place it keeps. The dialog fits itself again to a
/// frame that changed; pulled back from there wholly within the screen, it would stay in the corner, away from the
/// grid. Here the test tells of the new frame and moves the window there, as the manager does.
void GridFilterEditorTest::keepsThePlaceGivenWhileItIsFramed()
{
    PeopleGrid window;
    QVERIFY(showActive(window.grid));
    runFilterEditor(window.view, [&](FilterEditorDialog *dialog) {
        QTRY_VERIFY_WITH_TIMEOUT(isPlaced(dialog), PlacingTimeout);
        const QMargins frame = dialog->windowHandle()->frameMargins();
        const QMargins taller(frame.left(), frame.top() + 10, frame.right(), frame.bottom());
        const QString id = QString::number(dialog->winId());
        toolOutput(
            "xprop",
            {"-id", id, "-f", "_NET_FRAME_EXTENTS", "32c", "-set", "_NET_FRAME_EXTENTS",
             QString("%1, %2, %3, %4").arg(taller.left()).arg(taller.right()).arg(taller.top()).arg(taller.bottom())});
        const QPoint corner = dialog->screen()->availableGeometry().topLeft();
        toolOutput("xdotool", {"windowmove", "--", id, QString::number(corner.x()), QString::number(corner.y())});
        QTRY_VERIFY_WITH_TIMEOUT(serverPlace(dialog) == corner && dialog->geometry().topLeft() == corner,
                                 PlacingTimeout);
        QCOMPARE(dialog->windowHandle()->frameMargins(), taller);
        QVERIFY(framed(dialog).top() < corner.y());
        // The dialog asks for no other place of its own.
        QTRY_VERIFY_WITH_TIMEOUT(isPlaced(dialog), PlacingTimeout);
        QCOMPARE(serverPlace(dialog), corner);
        dialog->reject();
    });
}

QTEST_MAIN(GridFilterEditorTest)
#include "tst_gridfiltereditor.moc"
