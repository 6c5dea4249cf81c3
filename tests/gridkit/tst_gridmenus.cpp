/*
 * Drives a live grid with real pointer and key input and checks which menus and popups open, what
 * their entries offer and what choosing one does. Each test builds its own grid with a small
 * model, shows it active, and then hands a lambda to one of the right-click helpers. That lambda
 * runs while the menu is still open, so the tests copy what they see into locals and compare it
 * after the menu has gone. The free helpers find, click and measure menu entries. Options that
 * decide which buttons or entries exist are set before the grid is shown.
 */
#include "ActiveWindow.h"
#include "EventCount.h"
#include "Pictures.h"
#include "RealInput.h"

#include <KrvAbstractScrollWidgetBar.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnFilterPopup.h>
#include <KrvGridColumnHeaderButtons.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridColumnsQuickCustomization.h>
#include <KrvGridContextMenu.h>
#include <KrvGridEditor.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableCellButtonGraphic.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableQuickRowButtonPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Korvan;

namespace {

/// A shown table view over names, dates and amounts, driven by the X server's own pointer.
struct MenuGrid
{
    // Fills the model before the view gets it, and sets the view type before view() is first
    // called, since view() casts the root view without a check.
    MenuGrid()
    {
        // Names run down as rows run up, so a row is easy to tell from its name: row 0 is "Name
        // 11" and row 5 is "Name 6". The days stay valid in each month, from 28 January for row 0
        // to 17 December for row 11.
        for (int row = 0; row < 12; ++row) {
            auto *amount = new QStandardItem;
            // The number and the date are stored as typed values, not as text, which is what lets
            // the summary menu treat the two columns differently.
            amount->setData(row * 12.5, Qt::DisplayRole);
            auto *issued = new QStandardItem;
            issued->setData(QDate(2025, 1 + row, 28 - row), Qt::DisplayRole);
            model.appendRow({new QStandardItem(QString("Name %1").arg(11 - row)), issued, amount});
        }
        model.setHorizontalHeaderLabels({"Name", "Issued", "Amount"});
        grid.resize(640, 420);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }

    // Valid only while the grid has the table view type that the constructor sets.
    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridColumn *column(int index) const { return qobject_cast<GridColumn *>(view()->getColumn(index)); }
    GridColumnPrimitive *header(int index) const
    {
        return view()->layout()->columnHeader()->getPrimitiveByColumn(column(index));
    }
    // The primitive's centre in the grid widget's coordinates, which is what the pointer helpers
    // take together with the grid. It holds only for the current layout, so take it again after
    // anything that moves the primitive.
    static QPoint middle(const GraphicPrimitive *primitive)
    {
        return primitive->mapViewportToSite(QPoint(primitive->width() / 2, primitive->height() / 2));
    }
    /// Puts the pointer on the header, where its filter button shows, and then on the button.
    GridTableColumnFilterButton *pointAtFunnel(int index)
    {
        // The header must be hovered before the button is aimed at, hence two moves, each followed
        // by a wait for the hover to register.
        RealInput::moveTo(&grid, middle(header(index)));
        (void)QTest::qWaitFor([&] { return header(index)->isMouseOverRecursive(); });
        GridTableColumnFilterButton *funnel = header(index)->filterButton();
        RealInput::moveTo(&grid, middle(funnel));
        (void)QTest::qWaitFor([&] { return funnel->isMouseOver(); });
        return funnel;
    }
    /// Right-clicks there and runs `answer` on the menu that opens, from inside the menu's own loop; the menu is
    /// closed afterwards unless the answer closed it. False when no menu opened.
    bool rightClickMenu(const QPoint &point, const std::function<void(QMenu *)> &answer)
    {
        // Set only after the answer has returned, so the wait at the end can't finish while an
        // answer is still running.
        bool answered = false;
        QTimer poll;
        // The lambda holds references to locals of this method. That is sound because the timer is
        // a local too: it dies on return and its connection with it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // A guarded pointer, because the answer may close the menu and the menu may be deleted
            // on closing; the check after the answer then sees null.
            QPointer<QMenu> open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!open || !open->isVisible())
                return;
            // Stopped before the answer runs. Answers such as clickEntry wait in the event loop,
            // where a timer still running would fire again and start the same answer a second
            // time.
            poll.stop();
            answer(open);
            answered = true;
            if (open && open->isVisible())
                open->close();
        });
        // Started before the click: a menu that runs its own event loop holds up the code that
        // waits for it, while timers go on firing inside that loop.
        poll.start(5);
        RealInput::moveTo(&grid, point);
        RealInput::click(RealInput::Right);
        // The wait also delivers the click. It gives up after Qt Test's default timeout and then
        // returns false.
        return QTest::qWaitFor([&] { return answered; });
    }
    /// The same for the grid's context menu.
    bool rightClick(const QPoint &point, const std::function<void(GridContextMenu *)> &answer)
    {
        // A failed check inside this lambda, or inside an answer, leaves only that lambda. The
        // failure is recorded, but the helper still returns true and the calling test goes on, so
        // later lines can't assume that the answer ran to its end.
        return rightClickMenu(point, [&](QMenu *open) {
            auto *menu = dynamic_cast<GridContextMenu *>(open);
            QVERIFY2(menu, "another menu opened");
            answer(menu);
        });
    }
    // Null when no popup is open, and also when the open popup is another kind of menu.
    static GridContextMenu *menu() { return dynamic_cast<GridContextMenu *>(QApplication::activePopupWidget()); }
    GridColumnFilterPopup *popup(int index) const
    {
        // May be null, so the tests check the pointer before asking whether the popup is visible.
        return qobject_cast<GridColumnFilterPopup *>(column(index)->filterPopup());
    }

    QStandardItemModel model;
    Grid grid;
};

// Finds the first action with exactly this text among the menu's own actions, without looking into
// submenus. Null when there is none.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/// Closes the menu by a click on an entry, as a hand does.
void clickEntry(QMenu *menu, const QString &text)
{
    QAction *action = entry(menu, text);
    QVERIFY2(action, qPrintable(text));
    // glideTo takes screen coordinates, unlike moveTo, which takes a widget and a point on it.
    RealInput::glideTo(menu->mapToGlobal(menu->actionGeometry(action).center()));
    // The click must wait until the menu has made this entry the active one, or it could land
    // before the menu has followed the pointer.
    QTRY_COMPARE(menu->activeAction(), action);
    RealInput::click();
    QTRY_VERIFY(!menu->isVisible());
}

// Counts the visible scroll buttons anywhere below the menu; 0 means that the menu shows its
// entries without scrolling.
int shownArrows(const QMenu *menu)
{
    int shown = 0;
    for (const ScrollWidgetBarButton *button : menu->findChildren<ScrollWidgetBarButton *>())
        shown += button->isVisible() ? 1 : 0;
    return shown;
}

/// Whether every visible entry lies inside the menu, where a click reaches it.
bool wholeMenu(const QMenu *menu)
{
    // Two tests for each entry: its rectangle must lie within the menu, and the menu must find
    // that same entry at the rectangle's centre. Hidden entries and separators are passed over, as
    // nobody clicks them.
    for (QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator()
            && (!menu->rect().contains(menu->actionGeometry(action))
                || menu->actionAt(menu->actionGeometry(action).center()) != action))
            return false;
    }
    return true;
}

} // namespace

/// The grid's popups and menus as a user opens them, by the pointer.
class tst_GridMenus : public QObject
{
    Q_OBJECT

private slots:
    void funnelOpensOnePopupForEachButton();
    void rightClickOnTheColumnsButtonOnlyOpensTheMenu();
    void rightClickOnAButtonOfTheRowsOnlyOpensTheMenu_data();
    void rightClickOnAButtonOfTheRowsOnlyOpensTheMenu();
    void contextMenuShowsEveryEntry_data();
    void contextMenuShowsEveryEntry();
    void toggleEntriesShowTheirState();
    void menuKeyOpensTheMenuAtTheFocus();
    void summaryMenuOffersWhatTheColumnHolds_data();
    void summaryMenuOffersWhatTheColumnHolds();
    void removeRowIsOfferedWhereThereIsARow();
};

void tst_GridMenus::funnelOpensOnePopupForEachButton()
{
    MenuGrid g;
    QVERIFY(showActive(g.grid));

    // The right button gives the header's menu, and its entries act on the funnel's column.
    g.pointAtFunnel(0);
    // Starts as true so that the check below passes only if the answer ran and saw no popup. The
    // other tests preset their flags the same way.
    bool popupOpen = true;
    // pointAtFunnel has left the pointer on the button, so its present position is the point to
    // click.
    QVERIFY(g.rightClick(g.grid.mapFromGlobal(QCursor::pos()), [&](GridContextMenu *menu) {
        // Read before the entry is clicked, while the menu is up, to catch a popup that opens
        // together with the menu.
        popupOpen = g.popup(0) && g.popup(0)->isVisible();
        QVERIFY(entry(menu, "Sort Descending")->isEnabled());
        QVERIFY(entry(menu, "Hide This Column")->isEnabled());
        QVERIFY(entry(menu, "Group By This Column")->isEnabled());
        clickEntry(menu, "Sort Descending");
    }));
    QVERIFY(!popupOpen);
    QCOMPARE(g.column(0)->sortOrder(), SortDescending);
    QVERIFY(!g.popup(0) || !g.popup(0)->isVisible());

    // The left button gives the filter popup alone.
    g.pointAtFunnel(0);
    // No move is needed first: the pointer was put back on the button after clickEntry had taken
    // it into the menu.
    RealInput::click();
    QTRY_VERIFY(g.popup(0) && g.popup(0)->isVisible());
    QVERIFY(!MenuGrid::menu());
    QTest::keyClick(g.popup(0), Qt::Key_Escape);
    QTRY_VERIFY(!g.popup(0)->isVisible());
}

void tst_GridMenus::rightClickOnTheColumnsButtonOnlyOpensTheMenu()
{
    MenuGrid g;
    QVERIFY(showActive(g.grid));
    GridTableHeaderGraphic *header = g.view()->layout()->columnHeader();
    GridColumnQuickButtonPrimitive *corner = header->quickButton();
    QVERIFY(corner && corner->visibility());

    bool cornerPopupOpen = true;
    // The answer chooses nothing, so the helper closes the menu itself.
    QVERIFY(g.rightClick(MenuGrid::middle(corner),
                         [&](GridContextMenu *) { cornerPopupOpen = corner->popup()->isVisible(); }));
    QVERIFY(!cornerPopupOpen);
}

enum RowsButton { RowPin, FrozenPlace, CellButton };
// Lets the enum travel through the test's data table, which keeps its values as QVariant.
Q_DECLARE_METATYPE(RowsButton)

void tst_GridMenus::rightClickOnAButtonOfTheRowsOnlyOpensTheMenu_data()
{
    QTest::addColumn<RowsButton>("button");
    QTest::newRow("a row's pin") << RowPin;
    QTest::newRow("the corner's side for pinned rows") << FrozenPlace;
    QTest::newRow("a cell's button") << CellButton;
}

/// The right button gives the context menu alone; the left one then presses the button once.
void tst_GridMenus::rightClickOnAButtonOfTheRowsOnlyOpensTheMenu()
{
    QFETCH(RowsButton, button);
    MenuGrid g;
    // The three buttons are switched on for each data row, whichever one it tests, so every case
    // runs on the same layout.
    g.view()->options()->setRowFrozenButtonVisible(true);
    g.view()->options()->setFrozenPlaceQuickSelection(true);
    g.column(0)->addButton(GridColumn::SelectButton, RightPosition, GridColumn::ShowAlways);
    int cellClicks = 0;
    QObject::connect(g.column(0), &GridColumn::buttonClicked, [&] { ++cellClicks; });
    QVERIFY(showActive(g.grid));
    GridModelController *controller = g.view()->modelController();
    GridRowLayoutItem *item = g.view()->layout()->rowsLayoutEngine()->firstRowLayoutItem();
    QVERIFY(item);

    GraphicPrimitive *target = nullptr;
    // Reads how often the target has taken effect, in a way that suits each button; it must give 0
    // before the left click and 1 after it.
    std::function<int()> presses;
    switch (button) {
    case RowPin:
        // The pointer goes onto the row's button before its pin is looked up, and stays there for
        // the visibility check after the switch.
        RealInput::moveTo(&g.grid, MenuGrid::middle(item->quickRowButtonGP()));
        target = item->quickRowButtonGP()->pinButton();
        // Counts pinned rows at both ends, so the result doesn't depend on which side the pin
        // sends the row to.
        presses = [&] { return controller->getFrozenTopGridRowCount() + controller->getFrozenBottomGridRowCount(); };
        break;
    case FrozenPlace:
        // Each press moves the pinned rows to the other side.
        target = g.view()->layout()->columnHeader()->quickButton()->frozenPlaceButton();
        // Top counts as 0 and the other side as 1. A button that acted twice would bring the place
        // back to the top and read 0, so a double press fails the check for 1.
        presses = [&] { return controller->defaultFrozenPlace() == TopPosition ? 0 : 1; };
        break;
    case CellButton:
        target = item->dataRowGP()->dataCells().value(g.column(0))->buttons().value(0);
        presses = [&] { return cellClicks; };
        break;
    }
    QVERIFY(target && target->visibility());

    QVERIFY(g.rightClick(MenuGrid::middle(target), [](GridContextMenu *) {}));
    QTRY_VERIFY(!MenuGrid::menu());
    // Gives a press that comes late, after the menu has closed, time to show up; without the pause
    // the check for 0 could pass too early.
    QTest::qWait(100);
    QCOMPARE(presses(), 0);

    // Takes the pointer off the target, to the middle of the grid near its bottom (320,400 in a
    // grid of 640 by 420), so that it enters the button afresh before the left press.
    RealInput::moveTo(&g.grid, QPoint(g.grid.width() / 2, g.grid.height() - 20));
    if (button == RowPin)
        RealInput::moveTo(&g.grid, MenuGrid::middle(item->quickRowButtonGP()));
    RealInput::moveTo(&g.grid, MenuGrid::middle(target));
    QTRY_VERIFY(target->isMouseOver());
    // Press and release are sent apart so that the pressed state can be seen between them.
    RealInput::press();
    QTRY_VERIFY(target->isPressed());
    RealInput::release();
    QTRY_VERIFY(!target->isPressed());
    QCOMPARE(presses(), 1);
}

void tst_GridMenus::contextMenuShowsEveryEntry_data()
{
    QTest::addColumn<bool>("removal");
    QTest::newRow("row removal on") << true;
    QTest::newRow("row removal off") << false;
}

void tst_GridMenus::contextMenuShowsEveryEntry()
{
    QFETCH(bool, removal);
    MenuGrid g;
    g.view()->optionsref()->setRowRemoveEnabled(removal);
    QVERIFY(showActive(g.grid));
    QVERIFY(g.rightClick(MenuGrid::middle(g.header(1)), [&](GridContextMenu *menu) {
        // With removal off the entry is still in the menu but hidden, so it is looked up in both
        // cases and only its visibility differs.
        QCOMPARE(entry(menu, "Remove Row")->isVisible(), removal);
        saveShot(menu->grab().toImage(), removal ? "gridmenus-context-removal" : "gridmenus-context");
        QCOMPARE(shownArrows(menu), 0);
        QVERIFY(wholeMenu(menu));

        // A wheel step has nothing to scroll to, and Alignment stays where the pointer reaches it.
        RealInput::glideTo(menu->mapToGlobal(menu->actionGeometry(entry(menu, "Find")).center()));
        // Made just before the wheel step, and waited on below, so that the checks that follow run
        // after the event has really arrived.
        EventCount wheel(QEvent::Wheel);
        RealInput::click(RealInput::WheelDown);
        QTRY_VERIFY(wheel.count() > 0);
        // Lets whatever the wheel event queued take effect before the menu is measured again.
        QCoreApplication::processEvents();
        QCOMPARE(shownArrows(menu), 0);
        QVERIFY(wholeMenu(menu));
        QAction *alignment = entry(menu, "Alignment");
        RealInput::glideTo(menu->mapToGlobal(menu->actionGeometry(alignment).center()));
        QTRY_COMPARE(menu->activeAction(), alignment);
    }));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_GridMenus::toggleEntriesShowTheirState()
{
    MenuGrid g;
    QVERIFY(showActive(g.grid));
    const QPoint onHeader = MenuGrid::middle(g.header(2));
    GridViewOptions *options = g.view()->optionsref();
    // The three flags stand in the same order as the entry texts below. The loop uses one index
    // for both, so the two lists must change together.
    const auto states = [&] {
        return QVector<bool>{options->groupsHeader(), options->isFooterSummaryVisible(),
                             options->groupSummaryPlace() != GridViewOptions::SummaryHidden};
    };
    const QStringList entries = {"Group By Box", "Footer", "Group Footers"};

    // "Group By Box" has an icon where the others show their check mark: its state shows around the icon.
    QHash<bool, QImage> groupBoxIcon;

    // Each opening shows the state that the last entry chosen left, and the pictures of it are kept.
    const QStringList chosen = {"Footer", "Group Footers", "Group By Box", "Footer", "Group By Box"};
    // The order matters for the pictures: the first three menus open with the group box in its
    // starting state, the last two with it switched over, so both states are seen. Each entry is
    // also chosen once before any is repeated.
    for (const QString &choice : chosen) {
        const QVector<bool> before = states();
        QVERIFY(g.rightClick(onHeader, [&](GridContextMenu *menu) {
            for (int i = 0; i < entries.size(); ++i) {
                QAction *action = entry(menu, entries.at(i));
                QVERIFY2(action->isCheckable(), qPrintable(entries.at(i)));
                QVERIFY2(action->isChecked() == before.at(i), qPrintable(entries.at(i)));
            }
            // A square at the entry's left end, as wide as the entry is high, holds the icon and
            // its surroundings but little of the text. The fixed image format leaves the two
            // pictures to differ by their pixels alone.
            const QRect item = menu->actionGeometry(entry(menu, "Group By Box"));
            groupBoxIcon[before.first()] = menu->grab(QRect(item.topLeft(), QSize(item.height(), item.height())))
                                               .toImage()
                                               .convertToFormat(QImage::Format_RGB32);
            if (choice == "Group By Box" && !before.first())
                saveShot(menu->grab().toImage(), "gridmenus-context-no-groupbox");
            if (choice == "Group Footers")
                saveShot(menu->grab().toImage(), "gridmenus-context-footer");
            clickEntry(menu, choice);
        }));
        // Exactly one flag may change. From {true, false, false}, choosing "Footer" (index 1) must
        // give {true, true, false}; a change in either of the others fails too.
        QVector<bool> after = before;
        after[entries.indexOf(choice)] = !after.at(entries.indexOf(choice));
        QCOMPARE(states(), after);
    }
    // One picture for each state; fewer would mean that the comparison below has nothing to
    // compare.
    QCOMPARE(groupBoxIcon.size(), 2);
    QVERIFY(groupBoxIcon.value(true) != groupBoxIcon.value(false));
}

void tst_GridMenus::menuKeyOpensTheMenuAtTheFocus()
{
    MenuGrid g;
    QVERIFY(showActive(g.grid));
    g.grid.setFocus();
    QVERIFY(g.view()->setCellFocus(7, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    const GraphicPrimitive *cell = g.grid.focusGP();
    // Rules out the layout itself as the focused primitive, since its middle would say nothing
    // about the cell.
    QVERIFY(cell && cell != g.view()->layout());
    const QPoint focus = g.grid.mapToGlobal(MenuGrid::middle(cell));

    // A null point stands for no menu seen yet; the wait below ends when the timer stores the
    // menu's position.
    QPoint opened;
    QTimer poll;
    // The click helpers don't fit here, as the menu comes from a key, so the test polls for it in
    // the same way and closes it from inside its loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPointer<GridContextMenu> open = MenuGrid::menu();
        if (!open || !open->isVisible())
            return;
        poll.stop();
        opened = open->pos();
        open->close();
    });
    poll.start(5);
    RealInput::key("Menu");
    // The position is then compared with the cell's middle, with two pixels allowed in total: one
    // off in each direction passes, three off in one direction doesn't.
    QTRY_VERIFY(!opened.isNull());
    // The menu opens by the focused cell, as it does under the pointer, not at the grid's corner.
    QVERIFY2(
        (opened - focus).manhattanLength() <= 2,
        qPrintable(
            QString("menu at %1,%2, focus at %3,%4").arg(opened.x()).arg(opened.y()).arg(focus.x()).arg(focus.y())));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_GridMenus::summaryMenuOffersWhatTheColumnHolds_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("entries");
    // Each string is the entry's text, then + for enabled or - for greyed, then * if it is
    // checked. The order of the entries counts as well.
    QTest::newRow("amounts") << 2 << QStringList{"Sum+", "Min+", "Max+", "Count+", "Average+", "None+*"};
    // Dates have a smallest, a largest and a count, but no sum or average, so those two are
    // greyed.
    QTest::newRow("dates") << 1 << QStringList{"Sum-", "Min+", "Max+", "Count+", "Average-", "None+*"};
}

/// With every row in a collapsed group no cell of the column has been shown, yet its footer offers the summaries of
/// the values it holds, and the one chosen is taken.
void tst_GridMenus::summaryMenuOffersWhatTheColumnHolds()
{
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    MenuGrid g;
    g.view()->optionsref()->setFooterSummaryVisible(true);
    // Grouping by the names leaves columns 1 and 2, which the data rows use, in place. Grouping
    // and collapsing come before the grid is shown, or cells would be painted first.
    g.column(0)->setGroupIndex(0);
    g.view()->collapseAll();
    QVERIFY(showActive(g.grid));
    GridFooterSummaryPrimitive *footer = g.view()->layout()->summaryPanel();
    QVERIFY(footer);
    GridSummaryCellPrimitive *cell = footer->layoutEngine()->cells().value(g.column(column));
    QVERIFY(cell && cell->visibility());

    QStringList shown;
    // Uses the general helper, which accepts any QMenu, so the test doesn't depend on the class of
    // the summary menu.
    QVERIFY(g.rightClickMenu(MenuGrid::middle(cell), [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                shown.append(action->text() + (action->isEnabled() ? "+" : "-") + (action->isChecked() ? "*" : ""));
        }
        // Clicks only when the list is as expected. Otherwise the helper closes the menu and the
        // comparison below reports the full difference.
        if (shown == entries)
            clickEntry(menu, "Min");
    }));
    QCOMPARE(shown, entries);
    const GridSummary *summary = g.view()->modelController()->summary();
    QTRY_COMPARE(summary->getFooterSummaryValue(g.column(column)->dataBinding()).type, GridSummary::MinSummary);
}

/// "Remove Row" removes the row of the cell it was opened over. Over a header it has no row and is greyed, for that
/// menu only: the Delete key goes on removing the focused row.
void tst_GridMenus::removeRowIsOfferedWhereThereIsARow()
{
    MenuGrid g;
    g.view()->optionsref()->setRowRemoveEnabled(true);
    QVERIFY(showActive(g.grid));
    // The model's first column as one string, "Name 11,Name 10" down to "Name 0", so that one
    // comparison shows both which rows are left and their order.
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < g.model.rowCount(); ++row)
            shown.append(g.model.item(row, 0)->text());
        return shown.join(',');
    };
    const QString all = names();

    bool offered = true;
    QVERIFY(g.rightClick(MenuGrid::middle(g.header(1)),
                         [&](GridContextMenu *menu) { offered = entry(menu, "Remove Row")->isEnabled(); }));
    QVERIFY(!offered);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Opening and closing the menu over the header must leave the model as it was.
    QCOMPARE(names(), all);

    g.grid.setFocus();
    // Row 5 holds "Name 6", since 11 - 5 = 6, and no sorting or grouping is set here that would
    // reorder the rows.
    QVERIFY(g.view()->setCellFocus(5, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    RealInput::key("Delete");
    QTRY_COMPARE(g.model.rowCount(), 11);
    // The text is removed with its comma to keep the list well formed. A copy is edited because
    // remove changes the string in place and the full list is needed again below.
    QCOMPARE(names(), QString(all).remove("Name 6,"));

    // Looked up only after the deletion, since the removal may have rebuilt the row items. The
    // first row is still "Name 11".
    GridRowLayoutItem *first = g.view()->layout()->rowsLayoutEngine()->firstRowLayoutItem();
    QVERIFY(first);
    GridTableCellPrimitive *cell = first->dataRowGP()->dataCells().value(g.column(0));
    QVERIFY(cell);
    QVERIFY(g.rightClick(MenuGrid::middle(cell), [&](GridContextMenu *menu) {
        offered = entry(menu, "Remove Row")->isEnabled();
        // A greyed entry isn't clicked; the check after the menu closes then reports it.
        if (offered)
            clickEntry(menu, "Remove Row");
    }));
    QVERIFY(offered);
    // The count goes from 12 to 11 by the key and to 10 by the menu.
    QTRY_COMPARE(g.model.rowCount(), 10);
    QCOMPARE(names(), QString(all).remove("Name 6,").remove("Name 11,"));
}

QTEST_MAIN(tst_GridMenus)
#include "tst_gridmenus.moc"
