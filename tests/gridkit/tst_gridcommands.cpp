/*
 * Exercises the commands of a grid view: its actions and context menus, row removal, copy, paste
 * and printing. A test builds a model first and a grid over it second, runs a command through an
 * action, a key, a menu or a direct call, and then reads the model, the clipboard or the PDF to
 * see what came of it. Menus run inside the call that opens them, so a MenuDriver has to be set up
 * before that call and answers from a timer. SQLite files and copied HTML are read by separate
 * programs, which share no state with the grid. The system clipboard outlives the single test, so
 * a test that relies on its content sets that content itself.
 */
#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelController.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridStringEditor.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include "ActiveWindow.h"
#include "PdfFile.h"
#include "PdfPrinter.h"
#include "Tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Korvan;

namespace {

// The index counts hidden columns too: a test that hides column 0 still reaches the third one as
// 2. Removing a column does shift the later ones down. The cast is unchecked, so the view has to
// hold GridColumn objects.
GridColumn *columnAt(GridViewBase *view, int index)
{
    return static_cast<GridColumn *>(view->getColumn(index));
}

// Reads the model's own rows, not what the grid shows, so a removal or a paste is seen here only
// once it has reached the model. A null value and a row without cells both give an empty text.
QStringList firstColumn(const Table &table)
{
    QStringList texts;
    for (const QVariantList &row : table.rows)
        texts.append(row.value(0).toString());
    return texts;
}

/// The cells of an HTML table as another program's HTML parser reads them, a line break being a line feed.
QList<QStringList> parsedTable(const QString &html)
{
    // The parser collects text only between an opening and a closing td, while the cell is not
    // None; the content of the style element is dropped that way. With convert_charrefs an entity
    // such as &lt; arrives as the character itself, and close() hands over text still held back at
    // the end of the input.
    const char *script = R"(
import html.parser, json, sys
class Cells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None
    def handle_starttag(self, tag, attrs):
        if tag == 'tr': self.rows.append([])
        elif tag == 'td': self.cell = ''
        elif tag == 'br' and self.cell is not None: self.cell += '\n'
    def handle_endtag(self, tag):
        if tag == 'td': self.rows[-1].append(self.cell); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
p = Cells(); p.feed(sys.stdin.read()); p.close()
print(json.dumps(p.rows))
)";
    // The HTML goes in on standard input. json.dumps escapes what is not ASCII, so the answer does
    // not depend on the output encoding. Output that is no JSON gives an empty list, and the
    // comparison in the calling test then fails.
    const QByteArray output = toolOutput(systemPython(), {"-c", script}, html.toUtf8());
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(output).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

/// A point of the grid widget over a primitive of that kind, searched from the top left; for a summary cell, of
/// that column if one is given.
QPoint pointOver(Grid &grid, int id, const GridColumn *summaryColumn = nullptr)
{
    // The scan moves 3 pixels down and 7 across, so a primitive smaller than that can be missed.
    // In a grid of 400 by 300 it makes at most 57 times 100 hit tests. It goes row by row, so of
    // several primitives of one kind the topmost, then leftmost, is found.
    for (int y = 1; y < grid.height(); y += 3) {
        for (int x = 1; x < grid.width(); x += 7) {
            const GraphicPrimitive *hit = grid.hitTest(QPoint(x, y));
            // The cast to a summary cell is made only after the id has matched and only if a
            // column was given. A caller that passes a column must therefore pass one of the two
            // summary ids.
            if (hit && hit->id() == id
                && (!summaryColumn
                    || static_cast<const GridSummaryCellPrimitive *>(hit)->tableColumn() == summaryColumn))
                return QPoint(x, y);
        }
    }
    // No point of the widget has negative coordinates, so a caller can tell a failed search by x()
    // being below zero.
    return QPoint(-1, -1);
}

// These have to equal what id() returns for the primitives, because the static casts in the
// helpers rest on them: a hit whose id is CellId is cast to GridTableCellPrimitive without a
// further check.
constexpr int HeaderId = 4;
constexpr int CellId = 8;
constexpr int GroupSummaryId = 12;
constexpr int FooterSummaryId = 13;

/// A point of the grid widget over the header or a cell of that column, searched from the top left.
QPoint pointOverColumn(Grid &grid, int id, const GridColumnBase *column)
{
    // The same scan as in pointOver, but a hit over another column does not end it: the search
    // goes on to the right and downwards until the wanted column is under the point.
    for (int y = 1; y < grid.height(); y += 3) {
        for (int x = 1; x < grid.width(); x += 7) {
            const GraphicPrimitive *hit = grid.hitTest(QPoint(x, y));
            if (!hit || hit->id() != id)
                continue;
            // The id decides the class that the hit is cast to. Whatever is not CellId is taken
            // for a header, so only HeaderId and CellId may be passed.
            const GridColumnBase *under = id == CellId ? static_cast<const GridTableCellPrimitive *>(hit)->column()
                                                       : static_cast<const GridColumnPrimitive *>(hit)->column();
            if (under == column)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

/// Runs `answer` on the next menu that pops up, once it shows; the menu is closed afterwards unless the answer
/// chose an action.
class MenuDriver : public QObject
{
public:
    // Has to be constructed before the call that opens the menu: that call returns only when the
    // menu has closed, and the timer fires from the event loop the menu runs in the meantime. The
    // answer is kept and runs later, so the objects it captures by reference must still exist
    // then.
    explicit MenuDriver(std::function<void(QMenu *)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Held weakly because the answer may delete the menu, as the tests that delete the
            // grid do. A popup that is no QMenu gives null here and the timer simply tries again.
            QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            // Stopped before the answer runs. Some answers process events themselves, and a timer
            // still running would call the answer again from inside itself.
            m_timer.stop();
            ++m_shown;
            m_answer(menu);
            // The answer may have deleted the menu with its grid.
            if (menu && menu->isVisible())
                menu->close();
        });
        // Polls every 5 milliseconds until a menu is visible. If none opens, it keeps polling as
        // long as the driver lives, so a menu opened later in the same scope would get this
        // answer.
        m_timer.start(5);
    }
    // 0 or 1, since the timer is not started again after the first menu. Read after the opening
    // call has returned, it tells whether that call showed a menu at all.
    int shown() const { return m_shown; }

private:
    std::function<void(QMenu *)> m_answer;
    QTimer m_timer;
    int m_shown = 0;
};

// Compares the whole text and looks only at the menu's own entries, not into submenus: Align Left,
// which sits under Alignment, would not be found. Returns null if no entry matches.
QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/// Chooses the entry of that text in the menu, as a click does.
void choose(QMenu *menu, const QString &text)
{
    QAction *action = menuAction(menu, text);
    // A failed check leaves this function only, not the test that called it. The menu then stays
    // open, and the MenuDriver closes it after the answer.
    QVERIFY2(action, qPrintable(text));
    // The Return key triggers the active entry, so the entry has to be made active first. Going
    // through the key also closes the menu in the usual way, which a bare trigger() would not do.
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

/// A right-click there, as the window system sends it.
void rightClick(Grid &grid, const QPoint &point)
{
    // sendEvent delivers at once, so this function returns after the menu has closed. No mouse
    // press is sent with it: a test that needs the focus to move as well sends the press itself.
    QContextMenuEvent click(QContextMenuEvent::Mouse, point, grid.mapToGlobal(point));
    QApplication::sendEvent(&grid, &click);
}

/// A table that, when asked to, takes one new row at a time, as a model that saves each row as it is left takes them.
struct OneRowAtATime : Table
{
    using Table::Table;
    bool insertRows(int row, int count, const QModelIndex &parent) override
    {
        // With the flag set, a request for several rows is refused as a whole and inserts nothing;
        // a request for 300 rows returns false, while 300 requests for one row each succeed.
        return (count == 1 || !rowByRow) && Table::insertRows(row, count, parent);
    }
    // Off by default, so that the table behaves like its base until a test turns this on. The
    // inherited constructors have no argument for it, so it is set after construction.
    bool rowByRow = false;
};

/// A table view over the model with every cell selectable.
struct TableGrid
{
    // The model is not taken over: the tests keep it in a local variable declared before the grid,
    // so that the grid is destroyed first and does not outlive its data.
    explicit TableGrid(QAbstractItemModel *model, Grid::GridViewType type = Grid::TableView)
    {
        grid.resize(400, 300);
        grid.setViewType(type);
        view = grid.rootView();
        view->setModel(model);
        view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    }
    Grid grid;
    // Belongs to the grid. Once setViewType() puts another view in its place this pointer is
    // stale, so tests that do that go on through the grid alone.
    GridViewBase *view = nullptr;
};

} // namespace

/// The view's commands over its rows: selecting them and removing them from the model.
class GridCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, in the order of declaration. A slot whose name
    // ends in _data is not a test itself: it fills the table of rows for the slot of the same
    // name, which then runs once for each row.
    void actionsAreMadeOnceForTheGrid();
    void contextMenuFollowsWhereItOpens();
    void contextMenuCommandsActOnItsColumn();
    void handledContextMenuStaysShut();
    void rightClickOnAPartlyShownRowActsOnThatRow();
    void contextMenuOutlivesWhatItOpenedOn();
    void summaryMenuOutlivesItsCell();
    void menusOutliveTheirGrid();
    void summaryMenuChoosesTheCellsSummary();
    void deleteKeyObeysTheRemovalOption();
    void wholeRowsSelectTheVisibleColumns();
    void groupRowsStandForNoModelRow();
    void removalOffRemovesNothing_data();
    void removalOffRemovesNothing();
    void deleteRemovesFromSqlite_data();
    void deleteRemovesFromSqlite();
    void copyWritesWhatTheCellsShow();
    void copyInTheHorizontalLayout();
    void copyWalksOverlappingRanges();
    void copyWithoutSelectionKeepsTheClipboard();
    void everyKeyOfTheCommandRunsIt_data();
    void everyKeyOfTheCommandRunsIt();
    void copyLeavesOutAHiddenColumn_data();
    void copyLeavesOutAHiddenColumn();
    void copyKeepsPasswordsMasked();
    void pastedPasswordsComeInOnlyAsTyped_data();
    void pastedPasswordsComeInOnlyAsTyped();
    void pastedMaskIntoARequiredPasswordIsRefused();
    void copiedItemDataReadsBack();
    void copyWritesTheSameBytes();
    void largeCopyKeepsEveryCell();
    void pasteAddsARowForEachLine_data();
    void pasteAddsARowForEachLine();
    void pasteIntoAModelThatRefusesRows();
    void pasteFillsTheShownColumnsOfEveryView_data();
    void pasteFillsTheShownColumnsOfEveryView();
    void pasteDropsDataTheModelTakes();
    void pasteLeavesReadOnlyColumnsAlone_data();
    void pasteLeavesReadOnlyColumnsAlone();
    void groupedCopyPastesBackWhole_data();
    void groupedCopyPastesBackWhole();
    void pastedRowTakesTheGroupItIsPastedIn_data();
    void pastedRowTakesTheGroupItIsPastedIn();
    void longPasteLaysTheGridOutOnce_data();
    void longPasteLaysTheGridOutOnce();
    void longPasteIntoAGroupedGridPlacesItsRowsTogether_data();
    void longPasteIntoAGroupedGridPlacesItsRowsTogether();
    void longPasteKeepsASortTheHostCancelled();
    void printsEveryCellAndTheFooter();
    void printsARowTallerThanAPage();
};

void GridCommandsTest::actionsAreMadeOnceForTheGrid()
{
    Table table("abc", {{1, 2, 3}});
    TableGrid t(&table);
    QHash<GridViewBase::ActionType, QAction *> &actions = t.view->actions();
    // The view makes 26 actions, of which 25 are also added to the grid widget. The one left out
    // is the alignment action.
    QCOMPARE(actions.size(), 26);
    const QList<QAction *> onGrid = t.grid.actions();
    // The alignment action is exempt from both checks: it stands for a submenu and need not be a
    // child of the grid. The others must be children of the grid and be in its action list, which
    // is what lets their shortcuts work there.
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        QCOMPARE(it.value()->parent() == &t.grid || it.key() == GridViewBase::AlignmentAction, true);
        QCOMPARE(onGrid.contains(it.value()), it.key() != GridViewBase::AlignmentAction);
    }
    QCOMPARE(onGrid.size(), 25);

    struct Expected
    {
        GridViewBase::ActionType type;
        QString text;
        QKeySequence shortcut;
    };
    const Expected expected[] = {
        {GridViewBase::FilterAction, "Filter", QKeySequence("Ctrl+Shift+F")},
        {GridViewBase::FilterEditorAction, "Filter Editor...", QKeySequence("Ctrl+Shift+E")},
        {GridViewBase::FindNextAction, "Find", QKeySequence(QKeySequence::FindNext)},
        {GridViewBase::CopyAction, "Copy", QKeySequence(QKeySequence::Copy)},
        {GridViewBase::RemoveRowAction, "Remove Row", QKeySequence(QKeySequence::Delete)},
        {GridViewBase::GroupByColumnAction, "Group By This Column", QKeySequence()},
        {GridViewBase::HideColumnAction, "Hide This Column", QKeySequence()},
    };
    // Entries with an empty key sequence are checked to have no shortcut, and their shortcut
    // context is left open.
    for (const Expected &e : expected) {
        QAction *action = actions.value(e.type);
        QCOMPARE(action->text(), e.text);
        QCOMPARE(action->shortcut(), e.shortcut);
        // Qt::WidgetShortcut makes a key count only while the grid widget itself has the focus.
        // With a wider context the Delete or the copy key would also reach the grid while a child
        // widget has the focus.
        if (!e.shortcut.isEmpty())
            QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
    }
    QMenu *alignment = actions.value(GridViewBase::AlignmentAction)->menu();
    QVERIFY(alignment);
    QCOMPARE(alignment->title(), QString("Alignment"));
    // The comparison is by pointer, so the submenu must hold the very actions that the view gives
    // out, in the order left, right, center, and not copies of them.
    QCOMPARE(alignment->actions(), QList<QAction *>({actions.value(GridViewBase::AlignLeftAction),
                                                     actions.value(GridViewBase::AlignRightAction),
                                                     actions.value(GridViewBase::AlignCenterAction)}));
    QVERIFY(!actions.value(GridViewBase::FilterAction)->icon().isNull());
    QVERIFY(!actions.value(GridViewBase::RemoveRowAction)->icon().isNull());
    QVERIFY(actions.value(GridViewBase::ClearSortingAction)->icon().isNull());

    // The actions run the view's commands.
    QVERIFY(!t.view->optionsref()->isFooterSummaryVisible());
    actions.value(GridViewBase::FooterAction)->trigger();
    QVERIFY(t.view->optionsref()->isFooterSummaryVisible());
    t.view->optionsref()->setZoomEnabled(true);
    actions.value(GridViewBase::ZoomInAction)->trigger();
    QCOMPARE(t.view->optionsref()->zoomFactor(), 1.25);

    // Another view takes the old view's actions away with it.
    const QPointer<QAction> old = actions.value(GridViewBase::CopyAction);
    // Both pointers are taken while the old view exists. After the change of view the variables
    // actions, alignment and t.view refer to what was replaced, and only the guarded pointers can
    // still be asked.
    const QPointer<QMenu> oldMenu = alignment;
    t.grid.setViewType(Grid::CardView);
    QVERIFY(old.isNull() && oldMenu.isNull());
    // Again 25, not 50: the new view added its own actions and those of the old one are gone from
    // the grid.
    QCOMPARE(t.grid.actions().size(), 25);
}

void GridCommandsTest::contextMenuFollowsWhereItOpens()
{
    Table table("abc", {{1, 2, 3}, {4, 5, 6}});
    TableGrid t(&table);
    QVERIFY(showActive(t.grid));
    GridViewOptions *options = t.view->optionsref();
    // Three settings that show up in the menu's state: zoom at its largest factor disables Zoom
    // In, and forbidding removal hides Remove Row. The points are searched after them, because
    // zooming moves headers and cells.
    options->setZoomEnabled(true);
    options->setZoomFactor(3.0);
    options->setRowRemoveEnabled(false);
    const QPoint header = pointOver(t.grid, HeaderId);
    const QPoint cell = pointOver(t.grid, CellId);
    QVERIFY(header.x() >= 0 && cell.x() >= 0);

    // Packs the state of an action into three characters: v for visible, e for enabled, c for
    // checked, and a dash for what does not hold. An entry that shows but cannot be used reads
    // "v--".
    const auto state = [&](GridViewBase::ActionType type) {
        const QAction *action = t.view->action(type);
        return QString() + (action->isVisible() ? 'v' : '-') + (action->isEnabled() ? 'e' : '-')
               + (action->isChecked() ? 'c' : '-');
    };
    QStringList entries;
    QStringList overHeader;
    // The states are read while the menu is open, since opening it is what sets them for the place
    // under the pointer. This answer chooses nothing, so the driver closes the menu.
    MenuDriver headerMenu([&](QMenu *menu) {
        for (QAction *action : menu->actions())
            entries.append(action->isSeparator() ? "|" : action->text());
        for (auto type : {GridViewBase::SortAscendingAction, GridViewBase::HideColumnAction,
                          GridViewBase::GroupByColumnAction, GridViewBase::AlignmentAction,
                          GridViewBase::AlignLeftAction, GridViewBase::AlignRightAction, GridViewBase::ZoomInAction,
                          GridViewBase::ZoomOutAction, GridViewBase::ExpandAllAction, GridViewBase::RemoveRowAction})
            overHeader.append(state(type));
    });
    t.view->showContextMenu(header);
    QCOMPARE(headerMenu.shown(), 1);
    QCOMPARE(entries.join(' '),
             QString("Find | Filter Filter Editor... | Sort Ascending Sort Descending Clear Sorting | "
                     "Best Fit Zoom In Zoom Out | Expand All Collapse All Group By This Column "
                     "Group By Box | Hide This Column Field Chooser | Footer Group Footers "
                     "Alignment | Remove Row"));
    // Columns align right unless told otherwise; at the largest zoom Zoom In shows but cannot be used.
    QCOMPARE(overHeader, QStringList({"ve-", "ve-", "ve-", "ve-", "ve-", "vec", "v--", "ve-", "v--", "---"}));
    // The states last until the menu opens again, and so do those of the shortcuts.
    QVERIFY(!t.view->action(GridViewBase::ZoomInAction)->isEnabled());

    QStringList overCell;
    MenuDriver cellMenu([&](QMenu *) {
        for (auto type :
             {GridViewBase::SortAscendingAction, GridViewBase::ClearSortingAction, GridViewBase::HideColumnAction,
              GridViewBase::GroupByColumnAction, GridViewBase::AlignmentAction, GridViewBase::AlignRightAction})
            overCell.append(state(type));
    });
    // Each change turns one entry around for the second menu: at a zoom of 1.0 Zoom In can be used
    // again, and with a grouped column Expand All has something to act on.
    options->setZoomFactor(1.0);
    columnAt(t.view, 2)->setGroupIndex(0);
    // Searched anew, because zoom and grouping have changed the layout and the earlier point may
    // now lie over something else.
    t.view->showContextMenu(pointOver(t.grid, CellId));
    QCOMPARE(cellMenu.shown(), 1);
    // Over a cell the sorting, hiding and grouping entries stay visible but disabled, and so does
    // the entry that holds the alignment submenu. Align Right itself stays enabled, and is not
    // shown as checked.
    QCOMPARE(overCell, QStringList({"v--", "v--", "v--", "v--", "v--", "ve-"}));
    QCOMPARE(state(GridViewBase::ZoomInAction), QString("ve-"));
    QCOMPARE(state(GridViewBase::ExpandAllAction), QString("ve-"));
}

void GridCommandsTest::contextMenuCommandsActOnItsColumn()
{
    Table table("abc", {{1, 2, 3}, {4, 5, 6}});
    TableGrid t(&table);
    QVERIFY(showActive(t.grid));
    GridColumn *first = columnAt(t.view, 0);

    MenuDriver sortMenu([](QMenu *menu) { choose(menu, "Sort Descending"); });
    // The search runs from the top left, so the header it finds is that of the leftmost shown
    // column, which is the first one here.
    t.view->showContextMenu(pointOver(t.grid, HeaderId));
    QCOMPARE(first->sortOrder(), SortDescending);

    // Over a cell the alignment entries reach the cell's column; the vertical part stays.
    MenuDriver alignMenu([&](QMenu *) { t.view->action(GridViewBase::AlignCenterAction)->trigger(); });
    // The action is triggered directly while the menu is open: over a cell the Alignment entry is
    // disabled, so its submenu cannot be reached through the menu.
    t.view->showContextMenu(pointOver(t.grid, CellId));
    QCOMPARE(first->textAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    MenuDriver hideMenu([](QMenu *menu) { choose(menu, "Hide This Column"); });
    // The driver for this menu is the third in this scope. The two earlier ones have each answered
    // a menu and stopped, so they do not interfere.
    t.view->showContextMenu(pointOver(t.grid, HeaderId));
    QVERIFY(!first->isVisible());

    // Outside a menu there is no column to act on.
    GridColumn *second = columnAt(t.view, 1);
    // The last menu opened over a header, where both actions are enabled, and that state persists.
    // The triggers therefore do run the commands, and it is the lack of a column that makes them
    // do nothing. The second column is checked because it is now the leftmost one shown.
    t.view->action(GridViewBase::SortAscendingAction)->trigger();
    t.view->action(GridViewBase::AlignLeftAction)->trigger();
    QCOMPARE(second->sortOrder(), SortNone);
    QCOMPARE(second->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void GridCommandsTest::handledContextMenuStaysShut()
{
    Table table("ab", {{1, 2}});
    TableGrid t(&table);
    QVERIFY(showActive(t.grid));
    QMenu *given = nullptr;
    // The handler notes that it was given a menu and marks the event as handled, which has to keep
    // the menu from opening. The noted pointer is only tested for null afterwards.
    connect(t.view, &GridViewBase::contextMenu, this, [&](ContextMenuEventArgs *args) {
        given = args->contextMenu();
        args->setHandled(true);
    });
    MenuDriver driver([](QMenu *) {});
    t.view->showContextMenu(pointOver(t.grid, HeaderId));
    QVERIFY(given);
    QCOMPARE(driver.shown(), 0);
    // A menu that was prepared but did not open must not leave its column behind as the target of
    // later commands.
    t.view->action(GridViewBase::SortAscendingAction)->trigger();
    QCOMPARE(columnAt(t.view, 0)->sortOrder(), SortNone);
}

void GridCommandsTest::rightClickOnAPartlyShownRowActsOnThatRow()
{
    QList<QVariantList> rows;
    // Forty rows are more than a grid 300 pixels high can show, so the last one on screen can be
    // cut off and there is room to scroll.
    for (int i = 0; i < 40; ++i)
        rows.append({QString("r%1").arg(i), i});
    Table table("ab", rows);
    TableGrid t(&table);
    t.view->optionsref()->setSelectionPolicy(GridViewOptions::RowSelection);
    t.view->optionsref()->setRowRemoveEnabled(true);
    QVERIFY(showActive(t.grid));
    // The lowest point over a cell lies in the last row on screen, which shows only in part.
    QPoint point(-1, -1);
    // Walks up from the bottom edge at x = 20 and stops at the first point over a cell. That skips
    // whatever lies below the cells and lands on the lowest visible line of the last row.
    for (int y = t.grid.height() - 1; y > 0 && point.y() < 0; --y) {
        if (const GraphicPrimitive *hit = t.grid.hitTest(QPoint(20, y)); hit && hit->id() == CellId)
            point = QPoint(20, y);
    }
    QVERIFY(point.y() > 0);
    // Asks for the row under the same point each time it is called, which shows a scroll as a
    // changed row number. The cast is unchecked, so the point must lie over a cell at each call.
    const auto rowAt = [&] {
        return static_cast<const GridTableCellPrimitive *>(t.grid.hitTest(point))->gridRow().rowIndex();
    };
    // Row and scroll position are recorded before the press, since the press moves the focus and
    // could scroll the row into view.
    const int clicked = rowAt();
    const int scrolled = t.view->verticalScrollBar()->value();

    // The press focuses the row and the menu opens over it, as the window system sends them: the rows stay where
    // the pointer found them, and the menu's entries act on the row that was clicked.
    int under = -1;
    MenuDriver menu([&](QMenu *shown) {
        under = rowAt();
        choose(shown, "Remove Row");
    });
    // The menu opens and closes inside rightClick(), so the release arrives after the command has
    // run. Between press and release the rows must not move: otherwise the row under the menu
    // would differ from the one pressed.
    QTest::mousePress(&t.grid, Qt::RightButton, {}, point);
    rightClick(t.grid, point);
    QTest::mouseRelease(&t.grid, Qt::RightButton, {}, point);
    QCOMPARE(menu.shown(), 1);
    QCOMPARE(under, clicked);
    QCOMPARE(t.view->verticalScrollBar()->value(), scrolled);
    const QStringList left = firstColumn(table);
    QVERIFY2(!left.contains(QString("r%1").arg(clicked)), qPrintable(left.join(' ')));
    // One row of the forty is gone, so the command did not remove a neighbour as well.
    QCOMPARE(left.size(), 39);

    // A left click still brings the row it focuses whole into view.
    QTest::mouseClick(&t.grid, Qt::LeftButton, {}, point);
    QVERIFY(t.view->verticalScrollBar()->value() > scrolled);
}

void GridCommandsTest::contextMenuOutlivesWhatItOpenedOn()
{
    // The column goes while the menu is open; its commands then have nothing to act on.
    for (const int id : {HeaderId, CellId}) {
        Table table("abc", {{1, 2, 3}, {4, 5, 6}});
        TableGrid t(&table);
        QVERIFY(showActive(t.grid));
        MenuDriver driver([&](QMenu *) {
            // Once the first column is removed, b takes index 0. The two commands that follow must
            // not act on b just because it now stands where the clicked column stood.
            QVERIFY(t.view->removeColumn(0));
            t.view->action(GridViewBase::SortDescendingAction)->trigger();
            t.view->action(GridViewBase::AlignCenterAction)->trigger();
        });
        t.view->showContextMenu(pointOver(t.grid, id));
        QCOMPARE(driver.shown(), 1);
        // Both remaining columns are checked for the state they had at the start: unsorted, and
        // aligned right.
        for (int i = 0; i < t.view->getColumnCount(); ++i) {
            QCOMPARE(columnAt(t.view, i)->sortOrder(), SortNone);
            QCOMPARE(columnAt(t.view, i)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    // A command that the host adds to either menu may replace the view itself. The menus open as on a right-click.
    for (const bool summaryMenu : {false, true}) {
        Table table("ab", {{1, 2}});
        TableGrid t(&table);
        // The footer and a summary in column 0 are needed so that there is a footer cell for the
        // second round to click on.
        t.view->optionsref()->setFooterSummaryVisible(true);
        columnAt(t.view, 0)->setFooterSummary(GridSummary::CountSummary);
        QVERIFY(showActive(t.grid));
        connect(t.view, &GridViewBase::contextMenu, this, [&](ContextMenuEventArgs *args) {
            // The entry replaces the view from inside the menu that this view opened. On its way
            // back the view's code must not touch its own members any more.
            args->contextMenu()->addAction("Cards", [&] { t.grid.setViewType(Grid::CardView); });
        });
        MenuDriver driver([](QMenu *menu) { choose(menu, "Cards"); });
        rightClick(t.grid, pointOver(t.grid, summaryMenu ? FooterSummaryId : CellId));
        QCOMPARE(driver.shown(), 1);
        QCOMPARE(t.grid.viewType(), Grid::CardView);
    }

    // A handler of the signal may change the grid before the menu opens. A menu of a view that is gone stays shut.
    for (const bool summaryMenu : {false, true}) {
        for (const bool replaceView : {false, true}) {
            Table table("ab", {{1, 2}});
            TableGrid t(&table);
            t.view->optionsref()->setFooterSummaryVisible(true);
            columnAt(t.view, 0)->setFooterSummary(GridSummary::CountSummary);
            columnAt(t.view, 1)->setFooterSummary(GridSummary::CountSummary);
            QVERIFY(showActive(t.grid));
            // Makes Sum an entry that can be chosen. It is set once the grid is shown, so that
            // what the grid sets up for its columns on the way does not replace it.
            for (int i = 0; i < 2; ++i)
                columnAt(t.view, i)->dataBinding()->setSupportedSummaryTypes(GridSummary::SumSummary);
            // The handler runs before the menu is shown, so the change is complete by the time the
            // menu would open: either the view is another one or the clicked column no longer
            // exists.
            connect(t.view, &GridViewBase::contextMenu, this, [&] {
                if (replaceView)
                    t.grid.setViewType(Grid::CardView);
                else
                    QVERIFY(t.view->removeColumn(0));
            });
            MenuDriver driver([&](QMenu *menu) { choose(menu, summaryMenu ? "Sum" : "Sort Descending"); });
            rightClick(t.grid, pointOver(t.grid, summaryMenu ? FooterSummaryId : CellId));
            QCOMPARE(driver.shown(), replaceView ? 0 : 1);
            // The view that t.view points to has been replaced, so the checks below cannot use it.
            if (replaceView)
                continue;
            // The column now at index 0 was the neighbour of the clicked one. It must be neither
            // sorted nor switched from count to sum by the choice made in the menu.
            QCOMPARE(columnAt(t.view, 0)->sortOrder(), SortNone);
            GridSummary *summary = t.view->modelController()->summary();
            QCOMPARE(summary->getFooterSummaryValue(columnAt(t.view, 0)->dataBinding()).type,
                     GridSummary::CountSummary);
        }
    }
}

void GridCommandsTest::summaryMenuOutlivesItsCell()
{
    // The grid changes while the summary menu of a cell runs. The choice goes to that cell if it is still in place,
    // and to no other: not to a cell that has come in its place.
    enum Change { RemoveColumn, Ungroup, ResetModel };
    // Tells for each cell and change whether the choice may still take effect. Removing the column
    // takes away both kinds of cell. Ungrouping or resetting the model takes away the group's own
    // cells, while the footer cell of a column that remains is still the same cell.
    const struct
    {
        int id;
        Change change;
        bool applies;
    } cases[] = {
        {GroupSummaryId, RemoveColumn, false},  {GroupSummaryId, Ungroup, false}, {GroupSummaryId, ResetModel, false},
        {FooterSummaryId, RemoveColumn, false}, {FooterSummaryId, Ungroup, true}, {FooterSummaryId, ResetModel, true},
    };
    for (const auto &c : cases) {
        const QList<QVariantList> rows = {{"x", 1, 2}, {"x", 3, 4}, {"y", 5, 6}};
        Table table("abc", rows);
        TableGrid t(&table);
        GridViewOptions *options = t.view->optionsref();
        options->setFooterSummaryVisible(true);
        // Gives the group summaries cells in a row of their own, which is what the hit test looks
        // for under GroupSummaryId.
        options->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
        GridSummary *summary = t.view->modelController()->summary();
        GridModelDataBinding *group = columnAt(t.view, 0)->dataBinding();
        GridModelDataBinding *opened = columnAt(t.view, 1)->dataBinding();
        // Columns b and c both get a count in the footer and in the groups. When b is removed, the
        // cell of c can move under the pointer, and a choice that went by position would change c.
        for (int i = 1; i < 3; ++i) {
            GridModelDataBinding *binding = columnAt(t.view, i)->dataBinding();
            summary->setFooterSetting(binding, Qt::DisplayRole, GridSummary::CountSummary);
            summary->setGroupSetting(group, binding, Qt::DisplayRole, GridSummary::CountSummary);
        }
        t.view->setColumnGroupIndex(columnAt(t.view, 0), 0, false, false);
        t.view->expandAll();
        QVERIFY(showActive(t.grid));
        // Sum has to be offered for all three columns, or the choice in the menu would find its
        // entry disabled and prove nothing.
        for (int i = 0; i < 3; ++i)
            columnAt(t.view, i)->dataBinding()->setSupportedSummaryTypes(GridSummary::SumSummary);
        const QPoint point = pointOver(t.grid, c.id, columnAt(t.view, 1));
        QVERIFY(point.x() >= 0);

        MenuDriver driver([&](QMenu *menu) {
            // Group index -1 takes the column out of the grouping. The reset leaves only the row
            // of group y, so the groups that existed when the menu opened are no longer there.
            if (c.change == RemoveColumn)
                QVERIFY(t.view->removeColumn(1));
            else if (c.change == Ungroup)
                t.view->setColumnGroupIndex(columnAt(t.view, 0), -1, false, false);
            else
                table.reset(table.header, {rows.last()});
            // Lets the grid carry out what it has put off after the change, so that the choice
            // meets the new layout and not the old one.
            QCoreApplication::processEvents();
            choose(menu, "Sum");
        });
        rightClick(t.grid, point);
        QCOMPARE(driver.shown(), 1);

        // Counts every sum setting in the grid, in the footer and in the groups of each remaining
        // column. The right answer is exactly 1 or 0, so a choice that reached a second cell fails
        // as well.
        int sums = 0;
        for (int i = 0; i < summary->footerSettingsCount(); ++i)
            sums += summary->footerSetting(i)->type == GridSummary::SumSummary;
        for (int i = 0; i < t.view->getColumnCount(); ++i) {
            QVector<const GridSummary::GroupSetting *> settings;
            summary->getGroupSummarySettings(columnAt(t.view, i)->dataBinding(), settings);
            for (const GridSummary::GroupSetting *setting : qAsConst(settings))
                sums += setting->type == GridSummary::SumSummary;
        }
        QCOMPARE(sums, c.applies ? 1 : 0);
        // The binding named opened belongs to the clicked column. It is used only in the cases
        // where the choice applies, and in none of those was the column removed.
        if (c.applies)
            QCOMPARE(summary->getFooterSummaryValue(opened).type, GridSummary::SumSummary);
    }
}

void GridCommandsTest::menusOutliveTheirGrid()
{
    // The host deletes the grid from a timer, at once or later, or from a command of its own in the menu.
    enum Deletion { DeleteNow, DeleteLater, DeleteByCommand };
    for (const bool summaryMenu : {false, true}) {
        for (const Deletion deletion : {DeleteNow, DeleteLater, DeleteByCommand}) {
            Table table("ab", {{1, 2}});
            // On the heap, because the test itself deletes it while one of its menus is running.
            // From then on only the guarded pointer may be asked.
            auto *grid = new Grid;
            const QPointer<Grid> alive = grid;
            grid->resize(400, 300);
            grid->setViewType(Grid::TableView);
            GridViewBase *view = grid->rootView();
            view->setModel(&table);
            view->optionsref()->setFooterSummaryVisible(true);
            columnAt(view, 0)->setFooterSummary(GridSummary::CountSummary);
            QVERIFY(showActive(*grid));
            connect(view, &GridViewBase::contextMenu, this, [&](ContextMenuEventArgs *args) {
                args->contextMenu()->addAction("Close", [&] { grid->deleteLater(); });
            });
            MenuDriver driver([&](QMenu *menu) {
                if (deletion == DeleteNow) {
                    // Deletes the grid from inside the menu's own event loop. The menu goes with
                    // it, which is why the driver checks its guarded pointer before it closes
                    // anything.
                    delete grid;
                } else if (deletion == DeleteLater) {
                    grid->deleteLater();
                    // Waiting here processes the deferred deletion while the menu is still
                    // running, so the grid is gone before the answer returns.
                    QVERIFY(QTest::qWaitFor([&] { return !alive; }));
                } else {
                    choose(menu, "Close");
                }
            });
            rightClick(*grid, pointOver(*grid, summaryMenu ? FooterSummaryId : CellId));
            QCOMPARE(driver.shown(), 1);
            // With the menu command the deletion is only posted and may happen after rightClick()
            // has returned, so this waits for it.
            QTRY_VERIFY(!alive);
            QVERIFY(!QApplication::activePopupWidget());
        }
    }
}

void GridCommandsTest::summaryMenuChoosesTheCellsSummary()
{
    Table table("ab", {{1, 2}, {3, 4}});
    TableGrid t(&table);
    t.view->optionsref()->setFooterSummaryVisible(true);
    GridColumn *first = columnAt(t.view, 0);
    GridModelDataBinding *binding = first->dataBinding();
    first->setFooterSummary(GridSummary::CountSummary);
    QVERIFY(showActive(t.grid));
    // The column's editor repository sets what its type supports when it is made.
    binding->setSupportedSummaryTypes(GridSummary::CountSummary);
    // The search has to follow showActive(), when the footer has been laid out. The point is used
    // for two menus in turn, which works because neither of them moves the footer.
    const QPoint footer = pointOver(t.grid, FooterSummaryId);
    QVERIFY(footer.x() >= 0);
    GridSummary *summary = t.view->modelController()->summary();
    QCOMPARE(summary->getFooterSummaryValue(binding).type, GridSummary::CountSummary);

    // Each entry is written as its text, then + if it can be chosen or - if not, then * if it is
    // checked. "Count+*" is the one supported kind and also the current one; None can be chosen
    // whatever the column supports.
    QStringList states;
    MenuDriver closed([&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                states.append(action->text() + (action->isEnabled() ? "+" : "-") + (action->isChecked() ? "*" : ""));
        }
    });
    // The first driver closes the menu without choosing, and the count must survive that.
    t.view->showSummaryContextMenu(footer);
    QCOMPARE(states, QStringList({"Sum-", "Min-", "Max-", "Count+*", "Average-", "None+"}));
    QCOMPARE(summary->getFooterSummaryValue(binding).type, GridSummary::CountSummary);

    MenuDriver none([](QMenu *menu) { choose(menu, "None"); });
    t.view->showSummaryContextMenu(footer);
    QCOMPARE(summary->getFooterSummaryValue(binding).type, GridSummary::NoneSummary);

    // Only summary cells have the menu.
    MenuDriver nothing([](QMenu *) {});
    // Over a header the call returns without opening a menu. If one did open, the driver would
    // close it, so that a failure does not hang the test.
    t.view->showSummaryContextMenu(pointOver(t.grid, HeaderId));
    QCOMPARE(nothing.shown(), 0);
}

void GridCommandsTest::deleteKeyObeysTheRemovalOption()
{
    Table table("a", column({0, 1, 2}));
    TableGrid t(&table);
    t.view->optionsref()->setSelectionPolicy(GridViewOptions::RowSelection);
    QVERIFY(showActive(t.grid));
    t.grid.setFocus();
    // The key is handled only while the grid widget has the focus, and a window may get it a
    // little after it is asked for.
    QTRY_COMPARE(QApplication::focusWidget(), &t.grid);
    // Moves the focus to the middle row with no activation flag set, so that the grid and not a
    // cell editor receives the key.
    t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));

    // No context menu has opened: the option alone decides.
    t.view->optionsref()->setRowRemoveEnabled(false);
    // The visibility of the action follows the option at once, without a menu that opens and
    // updates it. A hidden action does not answer its shortcut either.
    QVERIFY(!t.view->action(GridViewBase::RemoveRowAction)->isVisible());
    QTest::keyClick(&t.grid, Qt::Key_Delete);
    QCOMPARE(firstColumn(table), QStringList({"0", "1", "2"}));

    t.view->optionsref()->setRowRemoveEnabled(true);
    QTest::keyClick(&t.grid, Qt::Key_Delete);
    QCOMPARE(firstColumn(table), QStringList({"0", "2"}));
}

void GridCommandsTest::wholeRowsSelectTheVisibleColumns()
{
    Table table("abc", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    columnAt(view, 1)->setVisible(false);
    GridModelController *controller = view->modelController();

    // The empty column argument stands for whole rows. Rows 0 and 1 then get the cells of a and c,
    // while the hidden b stays unselected.
    view->selectColumnRange(view->getRow(0), view->getRow(1), {}, Clear | Select);
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };
    QVERIFY(selected(0, 0) && selected(0, 2) && selected(1, 0) && selected(1, 2));
    QVERIFY(!selected(0, 1) && !selected(2, 0));
    // A row counts as selected although its hidden cell is not.
    QCOMPARE(view->selection()->selectedRowIndexes(), QList<int>({0, 1}));
}

void GridCommandsTest::groupRowsStandForNoModelRow()
{
    Table table("ab", {{1, "x"}, {1, "y"}, {2, "z"}, {2, "w"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    columnAt(view, 0)->setGroupIndex(0);
    view->expandAll();
    // [1] x y [2] z w
    QCOMPARE(view->getRowCount(), 6);
    QCOMPARE(view->getRow(0).type(), GridRow::GroupRowType);
    QCOMPARE(view->getRow(3).type(), GridRow::GroupRowType);

    // The index names a group row. The call has to return false and leave the model as it is,
    // rather than remove the group's rows or the model row 0.
    QVERIFY(!view->removeRowByIndex(0));
    QCOMPARE(table.rows.size(), 4);

    view->setFocusedRowIndex(3, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(view->focusedRowIndex(), 3);
    // Called by its name through the meta-object, so the slot must keep this name and stay known
    // to the meta-object.
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(table.rows.size(), 4);

    // A span from the first group row over its rows and the next group row takes x and y once each, and not z.
    QVERIFY(view->removeRowsByIndex(0, 4));
    // The span covers the view rows 0 to 3: group 1, x, y and group 2. Only the two data rows
    // among them have a row in the model, so two rows go and z and w stay.
    QCOMPARE(table.rows, QList<QVariantList>({{2, "z"}, {2, "w"}}));

    QList<int> twice{1, 0, 1};
    QVERIFY(view->removeModelRows(twice));
    // The list is an in-out argument: it comes back sorted and without repeats, so 1, 0, 1 turns
    // into 0, 1. Taken literally, the repeated 1 would name a row that has already been removed.
    QCOMPARE(twice, QList<int>({0, 1}));
    QVERIFY(table.rows.isEmpty());
}

void GridCommandsTest::removalOffRemovesNothing_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("single row") << int(GridViewOptions::RowSelection);
    QTest::newRow("multiple rows") << int(GridViewOptions::MultiRowSelection);
}

void GridCommandsTest::removalOffRemovesNothing()
{
    QFETCH(int, policy);
    Table table("a", column({0, 1, 2}));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    // Row 1 is both focused and selected, so the same row is meant whether the policy works from
    // the focus or from the selection.
    view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->selectRow(1, Clear | Select);

    view->optionsref()->setRowRemoveEnabled(false);
    // The slot is called directly, past the action and its shortcut, so the option must also be
    // obeyed by the command itself.
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "1", "2"}));

    view->optionsref()->setRowRemoveEnabled(true);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "2"}));
}

void GridCommandsTest::deleteRemovesFromSqlite_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("on field change") << int(QSqlTableModel::OnFieldChange);
    QTest::newRow("on row change") << int(QSqlTableModel::OnRowChange);
    QTest::newRow("on manual submit") << int(QSqlTableModel::OnManualSubmit);
}

void GridCommandsTest::deleteRemovesFromSqlite()
{
    QFETCH(int, strategy);
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.db");
    // The command line tool creates the file and later reads it. It sees only what has really been
    // written, not what the model still holds in its cache.
    toolOutput("sqlite3", {file, "create table t (id integer primary key, kind text, name text);"
                                 "insert into t values (1, 'k', 'one'), (2, 'k', 'two'), (3, 'm', 'three');"});
    const auto names = [&] {
        return QString(toolOutput("sqlite3", {file, "select group_concat(name) from t"})).trimmed();
    };
    {
        // The model, the grid and this handle live in an inner block. They have to be gone before
        // removeDatabase() is called, as Qt requires that no object still uses the connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "rows");
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QSqlTableModel model(nullptr, database);
        model.setTable("t");
        // The strategy is set before the rows are fetched, since it decides when a removal is
        // written: at once for the first two, at submitAll() for the third.
        model.setEditStrategy(QSqlTableModel::EditStrategy(strategy));
        QVERIFY(model.select());
        TableGrid t(&model);
        t.view->optionsref()->setSelectionPolicy(GridViewOptions::RowSelection);

        t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        // With manual submission the host writes the removal.
        if (strategy == QSqlTableModel::OnManualSubmit) {
            // Until the host submits, the file still lists all three names; the removal exists
            // only in the model.
            QCOMPARE(names(), QString("one,two,three"));
            QVERIFY(model.submitAll());
        }
        QCOMPARE(names(), QString("one,three"));

        // A group row stands for no record.
        columnAt(t.view, 1)->setGroupIndex(0);
        // The remaining records have the kinds k and m, so the view shows group k, one, group m,
        // three. Index 0 is a group row, and index 1 is the record named one.
        t.view->expandAll();
        QCOMPARE(t.view->getRow(0).type(), GridRow::GroupRowType);
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        // Writes whatever may be pending, whichever strategy is in use. A removal that had wrongly
        // been queued in the model would show up in the file after this.
        model.submitAll();
        QCOMPARE(names(), QString("one,three"));

        t.view->optionsref()->setRowRemoveEnabled(false);
        // This time the focus is on a real record, so only the option stands between the command
        // and its removal.
        t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        model.submitAll();
        QCOMPARE(names(), QString("one,three"));
    }
    QSqlDatabase::removeDatabase("rows");
}

void GridCommandsTest::copyWritesWhatTheCellsShow()
{
    Table table("abc", {{"a<b", "x & y", "one\ntwo"}, {"</td>", "&amp;", ""}});
    TableGrid t(&table);
    t.view->selectAll();
    t.view->copy();

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat("application/x-qabstractitemmodeldatalist"));
    // Cells are joined by tabs and rows by line feeds, with none after the last row; the empty
    // last cell leaves a tab at the end. A line feed inside a cell is written as it is, so the
    // text alone cannot tell it from the end of a row.
    QCOMPARE(data->text(), QString("a<b\tx & y\tone\ntwo\n</td>\t&amp;\t"));
    QVERIFY(data->html().startsWith("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>"));
    // The copied HTML ends after the last row and does not close the table.
    QVERIFY(data->html().endsWith("</td></tr>"));
    // In the HTML the cell with two lines stays one cell, because its break is written as br. The
    // cells that look like markup come back as the texts they were.
    QCOMPARE(parsedTable(data->html()), QList<QStringList>({{"a<b", "x & y", "one\ntwo"}, {"</td>", "&amp;", ""}}));
}

void GridCommandsTest::copyInTheHorizontalLayout()
{
    Table table("ab", {{"a", "b"}, {"c", "d"}});
    TableGrid t(&table);
    // With the rows laid out side by side a line of the copy holds one column: a and c first, then
    // b and d.
    t.view->layout()->setOrientation(Qt::Horizontal);
    t.view->selectAll();
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("a\tc\nb\td"));
}

void GridCommandsTest::copyWalksOverlappingRanges()
{
    Table table("abc", {{"a0", "b0", "c0"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    TableGrid t(&table);
    t.view->selectRange(0, 2, 0, 1, Clear | Select);
    // Added to the first range without clearing it. The arguments are first and last row, then
    // first and last column, both ends included, so the ranges share column b in rows 1 and 2.
    t.view->selectRange(1, 3, 1, 2, Select);
    t.view->copy();
    // A cell in both ranges is written once. Cells outside the selection leave no empty place: the
    // last line starts with b3, not with a tab.
    QCOMPARE(QApplication::clipboard()->text(), QString("a0\tb0\na1\tb1\tc1\na2\tb2\tc2\nb3\tc3"));

    // Group rows are passed over.
    columnAt(t.view, 0)->setGroupIndex(0);
    t.view->expandAll();
    // The four values of a are all different, so each data row gets a group row of its own above
    // it.
    QCOMPARE(t.view->getRowCount(), 8);
    // The rows 0 to 3 are the group of a0, its row, the group of a1 and its row. Two lines come
    // out of that, not four.
    t.view->selectRange(0, 3, 1, 2, Clear | Select);
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("b0\tc0\nb1\tc1"));
}

void GridCommandsTest::copyWithoutSelectionKeepsTheClipboard()
{
    Table table("a", column({1}));
    TableGrid t(&table);
    // Makes sure that nothing is selected. A copy that wrote an empty text, instead of leaving the
    // clipboard alone, would lose what another program had put there.
    t.view->deselectAll();
    QApplication::clipboard()->setText("kept");
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

void GridCommandsTest::everyKeyOfTheCommandRunsIt_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("copy") << int(QKeySequence::Copy);
    QTest::newRow("paste") << int(QKeySequence::Paste);
}

void GridCommandsTest::everyKeyOfTheCommandRunsIt()
{
    // Ctrl+Insert and Shift+Insert, beside Ctrl+C and Ctrl+V.
    QFETCH(int, command);
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::StandardKey(command));
    // Which keys are bound depends on the platform. With a single one this test would show nothing
    // beyond the usual shortcut, so it asks for at least two.
    QVERIFY(keys.size() > 1);
    for (const QKeySequence &key : keys) {
        Table table("ab", {{"a0", "b0"}});
        TableGrid t(&table);
        QVERIFY(showActive(t.grid));
        t.grid.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &t.grid);
        // The paste goes in after the focused row, which is why the new row is looked for at index
        // 1.
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        if (command == QKeySequence::Copy) {
            // Overwritten before each key, so that the text copied by the previous key cannot pass
            // for the result of this one.
            QApplication::clipboard()->setText("before");
            t.view->selectAll();
            QTest::keySequence(&t.grid, key);
            QVERIFY2(QApplication::clipboard()->text() == "a0\tb0", qPrintable(key.toString()));
        } else {
            QApplication::clipboard()->setText("x\ty");
            QTest::keySequence(&t.grid, key);
            // value(1) gives an empty list if no row was added, so a key that does nothing fails
            // the check and does not read past the end.
            QVERIFY2(table.rows.value(1) == QVariantList({"x", "y"}), qPrintable(key.toString()));
        }
    }
}

void GridCommandsTest::copyLeavesOutAHiddenColumn_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("copied");
    QTest::newRow("cells, from the menu") << true << int(GridViewOptions::MultiCellSelection) << "a0\tc0\na1\tc1";
    QTest::newRow("cells, by a program") << false << int(GridViewOptions::MultiCellSelection) << "a0\tc0\na1\tc1";
    // One row at a time: select all does nothing, and the first row is copied.
    QTest::newRow("a row, from the menu") << true << int(GridViewOptions::RowSelection) << "a0\tc0";
}

void GridCommandsTest::copyLeavesOutAHiddenColumn()
{
    // With the cells of the first row selected, a column is hidden. Select all and copy then write the shown columns
    // alone: a cell the user cannot see would be pasted back into another column.
    QFETCH(bool, byMenu);
    QFETCH(int, policy);
    QFETCH(QString, copied);
    Table table("abc", {{"a0", "b0", "c0"}, {"a1", "b1", "c1"}});
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->optionsref()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    view->setModel(&table);
    QVERIFY(showActive(grid));
    // Row 0 with all three columns, so that the selection includes a cell of the column about to
    // be hidden.
    view->selectRange(0, 0, 0, 2, Clear | Select);
    GridColumn *hidden = columnAt(view, 1);
    GridModelController *controller = view->modelController();
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };
    QVERIFY(selected(0, 1));
    int changes = 0;
    // Connected after the selection has been made, so the count covers just the change that hiding
    // the column causes.
    connect(view, &GridViewBase::selectionChanged, this, [&changes] { ++changes; });
    if (byMenu) {
        MenuDriver hideMenu([](QMenu *menu) { choose(menu, "Hide This Column"); });
        rightClick(grid, pointOverColumn(grid, HeaderId, hidden));
        QCOMPARE(hideMenu.shown(), 1);
        // The keys go to the grid again once the menu has closed.
        QVERIFY(showActive(grid));
    } else {
        hidden->setVisible(false);
    }
    QVERIFY(!hidden->isVisible());
    QVERIFY(!selected(0, 1));
    QVERIFY(selected(0, 0) && selected(0, 2));
    // The row still counts as selected by the two cells left in it. Hiding has to send one signal,
    // not one for each cell or range.
    QVERIFY(controller->isRowSelected(view->getRow(0)));
    QCOMPARE(changes, 1);

    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    // As the copy key does.
    view->action(GridViewBase::CopyAction)->trigger();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), copied);
    QList<QStringList> cells;
    // Splits the expected text the same way the copy joins it, and so checks that the HTML holds
    // the same cells as the text.
    for (const QString &line : copied.split('\n'))
        cells.append(line.split('\t'));
    QCOMPARE(parsedTable(data->html()), cells);

    // Shown again, the column's cells are selected by the next select all.
    hidden->setVisible(true);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    view->action(GridViewBase::CopyAction)->trigger();
    // Under the policy of one row select all changes nothing, so there is no new selection to
    // check in that case.
    if (policy == GridViewOptions::MultiCellSelection)
        QCOMPARE(QApplication::clipboard()->text(), QString("a0\tb0\tc0\na1\tb1\tc1"));
}

void GridCommandsTest::copyKeepsPasswordsMasked()
{
    Table table("ab", {{"ana", "s3cret"}, {"luis", "hunter2"}});
    TableGrid t(&table);
    // The cast yields null if the column has been given another kind of editor repository. A text
    // column is expected to have this one, which carries the echo mode.
    auto *secret = dynamic_cast<GridStringEditorRepository *>(columnAt(t.view, 1)->editorRepository());
    QVERIFY(secret);
    t.view->selectAll();
    for (const QLineEdit::EchoMode mode : {QLineEdit::Password, QLineEdit::NoEcho}) {
        secret->setEchoMode(mode);
        for (bool horizontal : {false, true}) {
            t.view->layout()->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
            t.view->copy();
            const QMimeData *data = QApplication::clipboard()->mimeData();
            const QByteArray items = data->data("application/x-qabstractitemmodeldatalist");
            for (const QString &word : {QString("s3cret"), QString("hunter2")}) {
                QVERIFY2(!data->text().contains(word), qPrintable(data->text()));
                QVERIFY(!data->html().contains(word));
                // The item data holds a text as its stream writes it: a length, then big-endian UTF-16.
                QByteArray written;
                // Writes the word as QDataStream would: four bytes of length, then two bytes for
                // each character. mid(4) drops the length, so a word of six letters leaves twelve
                // bytes to look for, and it is found even as part of a longer text.
                QDataStream stream(&written, QIODevice::WriteOnly);
                stream << word;
                QVERIFY(!items.contains(word.toUtf8()) && !items.contains(written.mid(4)));
            }
            // The other column must still be there: a copy that dropped everything would pass the
            // checks above. The table is two by two, so there is one line break in either
            // orientation.
            QVERIFY(data->text().contains("luis"));
            QCOMPARE(data->text().count('\n'), 1);
        }
    }
    // Without a mask the values go out as they are.
    secret->setEchoMode(QLineEdit::Normal);
    t.view->layout()->setOrientation(Qt::Vertical);
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("ana\ts3cret\nluis\thunter2"));
}

void GridCommandsTest::pastedPasswordsComeInOnlyAsTyped_data()
{
    // A mask longer than the column's length is a mask too; without echo the column has none but the empty text.
    const QString dots = QString(10, QChar(0x25CF));
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("dotsPasted");
    // An invalid value means that the cell stays empty, because ten dots are taken for a mask.
    QTest::newRow("password") << int(QLineEdit::Password) << QVariant();
    QTest::newRow("echo on edit") << int(QLineEdit::PasswordEchoOnEdit) << QVariant();
    // Here the dots are an ordinary text and come in cut to the eight characters that the column
    // allows.
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << QVariant(dots.left(8));
}

void GridCommandsTest::pastedPasswordsComeInOnlyAsTyped()
{
    // A masked column's copy holds only what its cells show: pasted back, that is no password, and the new row's
    // cell stays empty. A password typed into the pasted text is taken as it stands, cut at the column's length.
    QFETCH(int, mode);
    QFETCH(QVariant, dotsPasted);
    Table table("ab", {{"ana", "s3cret"}});
    TableGrid t(&table);
    auto *secret = dynamic_cast<GridStringEditorRepository *>(columnAt(t.view, 1)->editorRepository());
    QVERIFY(secret);
    secret->setEchoMode(QLineEdit::EchoMode(mode));
    // Shorter than two of the texts pasted below, so both the cut and the recognition of a mask
    // longer than the limit are tried.
    secret->setMaxLength(8);
    QStringList errors;
    QObject::connect(t.view, &GridViewBase::error, [&](ErrorEventArgs *args) {
        errors.append(args->description());
        args->setHandled(true);
    });
    QVERIFY(showActive(t.grid));
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    t.view->selectRow(0, Clear | Select);
    QTest::keyClick(&t.grid, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(!copied.contains("s3cret"));
    // The model's drop of the copy, then the copy's text alone, as a spreadsheet gives it back.
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    // Setting the text replaces all the clipboard's data, so the item data of the copy is gone and
    // the second paste has only the text to go by.
    QApplication::clipboard()->setText(copied);
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText("bob\thunter2 and more\ncid\t\u25CF\u25CF\u25CF!\ndee\t"
                                       + QString(10, QChar(0x25CF)));
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
    // The original row, one from each of the two pastes of the copy, and three from the typed
    // text.
    QCOMPARE(table.rows.size(), 6);
    QCOMPARE(table.rows.value(0), QVariantList({"ana", "s3cret"}));
    // The focus stays on row 0 and each paste goes in below it, so the newest rows stand at 1 to
    // 3. The first password is cut after its eighth character, which is a blank. Dots followed by
    // another character are no mask and are kept.
    QCOMPARE(table.rows.value(1), QVariantList({"bob", "hunter2 "}));
    QCOMPARE(table.rows.value(2), QVariantList({"cid", QString::fromUtf16(u"\u25CF\u25CF\u25CF!")}));
    QCOMPARE(table.rows.value(3), QVariantList({"dee", dotsPasted}));
    for (int row : {4, 5}) {
        QCOMPARE(table.rows.value(row).value(0), QVariant("ana"));
        // Null, not merely an empty text: nothing was written into the password cell of the rows
        // that came from the copy.
        QVERIFY(table.rows.value(row).value(1).isNull());
    }
}

void GridCommandsTest::pastedMaskIntoARequiredPasswordIsRefused()
{
    // A table that cannot take a row without its password says so, and keeps the rows it had.
    QTemporaryDir dir;
    const QString file = dir.filePath("users.db");
    // The password column must not be null. A pasted row whose mask was discarded therefore has no
    // value that the database would accept.
    toolOutput("sqlite3", {file, "create table users (id integer primary key, name text, pw text not null);"
                                 "insert into users values (1, 'ana', 's3cret');"});
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "users");
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QSqlTableModel model(nullptr, database);
        model.setTable("users");
        QVERIFY(model.select());
        TableGrid t(&model);
        auto *secret = dynamic_cast<GridStringEditorRepository *>(columnAt(t.view, 2)->editorRepository());
        QVERIFY(secret);
        secret->setEchoMode(QLineEdit::Password);
        QStringList errors;
        QObject::connect(t.view, &GridViewBase::error, [&](ErrorEventArgs *args) {
            errors.append(args->description());
            args->setHandled(true);
        });
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        t.view->selectRow(0, Clear | Select);
        t.view->copy();
        t.view->paste();
        // Reduces the clipboard to its text, so that the second paste takes the way of the text
        // and the first that of the item data.
        QApplication::clipboard()->setText(QApplication::clipboard()->text());
        t.view->paste();
        QCOMPARE(errors.size(), 2);
        // The refused row must not remain in the model as a row that cannot be saved.
        QCOMPARE(model.rowCount(), 1);
    }
    QSqlDatabase::removeDatabase("users");
    // Read by the separate tool once the connection is closed: the file still holds the one record
    // it started with.
    QCOMPARE(QString(toolOutput("sqlite3", {file, "select name, pw from users"})).trimmed(), QString("ana|s3cret"));
}

void GridCommandsTest::largeCopyKeepsEveryCell()
{
    // Enough cells that the copy's buffers are many megabytes and grow while they are written.
    constexpr int rows = 60000;
    QList<QVariantList> values;
    QString expected;
    for (int row = 0; row < rows; ++row) {
        const QString text = QString("r%1 <%2>").arg(row).arg(row % 7);
        // The factor takes the last value to 59,999,179,997, beyond 32 bits, hence the 64-bit
        // multiplication. The angle brackets in the text make each row of the HTML need escaping.
        values.append({row, text, qlonglong(row) * 1000003});
        // Numbers are written as their cells show them.
        expected +=
            QString("%1\t%2\t%3\n").arg(QLocale().toString(row), text, QLocale().toString(qlonglong(row) * 1000003));
    }
    // Removes the line feed after the last row, which the copy does not write.
    expected.chop(1);
    Table table("abc", values);
    TableGrid t(&table);
    t.view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    t.view->selectAll();
    t.view->copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), expected);
    const QList<QStringList> cells = parsedTable(data->html());
    QCOMPARE(cells.size(), rows);
    // The text has been compared whole. For the HTML the number of rows and the last row are
    // enough to show that nothing was lost where the buffer grew.
    QCOMPARE(cells.last(), expected.section('\n', -1).split('\t'));
    QByteArray bytes = data->data("application/x-qabstractitemmodeldatalist");
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    int read = 0;
    while (!stream.atEnd()) {
        int row = -1;
        int column = -1;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        // Compares against the value in the model, not the text shown, since the item data carries
        // the value itself.
        if (roles.value(Qt::EditRole) != values.value(row).value(column))
            QFAIL(qPrintable(QString("cell %1, %2 reads back wrong").arg(row).arg(column)));
        ++read;
    }
    // A record cut short at the end would also stop the loop, but would leave the stream in an
    // error state. The count of 180,000 cells then shows that none is missing.
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(read, rows * 3);
}

void GridCommandsTest::copiedItemDataReadsBack()
{
    // The values of every kind, as a model's item-data list is read: row, column and a map of roles.
    const QVariantList values = {7,
                                 -3u,
                                 qlonglong(1) << 40,
                                 qulonglong(5),
                                 2.5,
                                 true,
                                 QString("é<"),
                                 QString(),
                                 QString(""),
                                 QDate(2024, 2, 29),
                                 QVariant(),
                                 QVariant(QVariant::Int)};
    // Twelve headers for twelve values. Among them -3u is the unsigned 4294967293, and the last
    // two are an invalid value and a null integer, which are not the same thing.
    Table table("abcdefghijkl", {values});
    TableGrid t(&table);
    t.view->selectAll();
    for (bool horizontal : {false, true}) {
        t.view->layout()->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
        t.view->copy();
        QByteArray bytes = QApplication::clipboard()->mimeData()->data("application/x-qabstractitemmodeldatalist");
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QVariantList read;
        while (!stream.atEnd()) {
            int row = -1;
            int column = -1;
            QMap<int, QVariant> roles;
            stream >> row >> column >> roles;
            // The item data describes model cells, so row and column stay the same when the layout
            // is turned: all values are in row 0, in the order of the columns.
            QCOMPARE(row, 0);
            QCOMPARE(column, read.size());
            read.append(roles.value(Qt::EditRole));
            // A value that is invalid may come without an edit role, and is then read as an
            // invalid QVariant. Where the role is present, the display role must hold the same
            // value.
            if (roles.contains(Qt::EditRole))
                QCOMPARE(roles.value(Qt::DisplayRole), roles.value(Qt::EditRole));
        }
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(read.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            // QVariant's comparison can convert between types, and a null text equals an empty
            // one. Type and nullness are therefore compared on their own before the value.
            QCOMPARE(read.at(i).userType(), values.at(i).userType());
            QCOMPARE(read.at(i).isNull(), values.at(i).isNull());
            QCOMPARE(read.at(i), values.at(i));
        }
    }
}

void GridCommandsTest::copyWritesTheSameBytes()
{
    // Every form, byte for byte, over values of many kinds: texts that need escaping, numbers with affixes, dates,
    // empty and null values, a looked-up column, a masked one, a hidden one and a moved one.
    QStandardItemModel cities(0, 2);
    // The labels are also the names by which the lookup below finds the key column and the column
    // to show.
    cities.setHorizontalHeaderLabels({"id", "name"});
    cities.appendRow({new QStandardItem("1"), new QStandardItem("Lima & Co")});
    cities.appendRow({new QStandardItem("2"), new QStandardItem("<Quito>")});
    Table table(
        "abcdefghij",
        {{"tab\there", 0, 2.5, QDate(2024, 2, 29), "1", "s3cret", QVariant(), qlonglong(1) << 40, "hidden", 7},
         {"line\nbreak", -1234567, -0.125, QDate(), "2", "", QString(), qlonglong(-5), "x", -70},
         {"say \"hi\"", 2147483647, 1e20, QDate(1999, 12, 31), "9", "pw", QString(""), qlonglong(0), "y", 0},
         {"a<b & c>d", 42, 3.0, QDateTime(QDate(2010, 11, 9), QTime(8, 30)), QVariant(), "p", true, 3u, "z", 123456}});
    TableGrid t(&table);
    GridColumn *lookup = columnAt(t.view, 4);
    // The cells of this column hold a key and show the name found for it: key 1 shows the first
    // city. Key 9 has no match and the last row has no key, so both of these cells are shown
    // empty.
    lookup->dataBinding()->setRelationModel(&cities);
    lookup->dataBinding()->setForeignKey("id");
    lookup->dataBinding()->setRoleMapping(Qt::DisplayRole, "name", Qt::DisplayRole);
    auto *secret = dynamic_cast<GridStringEditorRepository *>(columnAt(t.view, 5)->editorRepository());
    QVERIFY(secret);
    secret->setEchoMode(QLineEdit::Password);
    auto *money = dynamic_cast<GridNumericEditorRepository *>(columnAt(t.view, 9)->editorRepository());
    QVERIFY(money);
    // Prefix and suffix both contain a character that HTML has to escape, so the affixes are seen
    // to go through the escaping with the number.
    money->setPrefix("<");
    money->setSuffix(" &c");
    // Hiding and moving are done in one update, so the view applies both changes together.
    t.view->beginUpdate();
    columnAt(t.view, 8)->setVisible(false);
    columnAt(t.view, 9)->setVisualIndex(1);
    t.view->endUpdate();

    // As the grid has always written them. In the horizontal layout a line is a model column, in the model's order.
    struct Expected
    {
        QString text;
        QString html;
        // The SHA-256 of the item data, in hexadecimal. It is the same for both layouts, because
        // the item data follows the model and not the orientation.
        QByteArray items;
    };
    // In the first form the moved column stands second, so the first line has "<7 &c" right after
    // the text with the tab. In the second form it is the last line. The hidden column is in
    // neither. A masked cell shows one dot for each character, and -0.125 shows as -0.13.
    const Expected expected[] = {
        {QString::fromUtf16(u"tab\there\t<7 &c\t0\t2.50\t29 Feb 2024\tLima & "
                            u"Co\t\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\t\t1,099,511,627,776\nline\nbreak\t<-70 "
                            u"&c\t-1,234,567\t-0.13\t\t<Quito>\t\t\t-5\nsay \"hi\"\t<0 "
                            u"&c\t2,147,483,647\t100,000,000,000,000,000,000.00\t31 Dec 1999\t\t\u25CF\u25CF\t\t0\na<b "
                            u"& c>d\t<123,456 &c\t42\t3.00\t9 Nov 2010\t\t\u25CF\ttrue\t3"),
         QString::fromUtf16(u"<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>tab\there</"
                            u"td><td>&lt;7 &amp;c</td><td>0</td><td>2.50</td><td>29 Feb 2024</td><td>Lima &amp; "
                            u"Co</td><td>\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF</td><td></td><td>1,099,511,627,776</td></"
                            u"tr><tr><td>line<br>break</td><td>&lt;-70 "
                            u"&amp;c</td><td>-1,234,567</td><td>-0.13</td><td></td><td>&lt;Quito&gt;</td><td></"
                            u"td><td></td><td>-5</td></tr><tr><td>say &quot;hi&quot;</td><td>&lt;0 "
                            u"&amp;c</td><td>2,147,483,647</td><td>100,000,000,000,000,000,000.00</td><td>31 Dec "
                            u"1999</td><td></td><td>\u25CF\u25CF</td><td></td><td>0</td></tr><tr><td>a&lt;b &amp; "
                            u"c&gt;d</td><td>&lt;123,456 &amp;c</td><td>42</td><td>3.00</td><td>9 Nov "
                            u"2010</td><td></td><td>\u25CF</td><td>true</td><td>3</td></tr>"),
         "43b0ad1b86b4a361f4f151892b681b9ef13b3bdfa4197912c62edd4fd549d300"},
        {QString::fromUtf16(
             u"tab\there\tline\nbreak\tsay \"hi\"\ta<b & "
             u"c>d\n0\t-1,234,567\t2,147,483,647\t42\n2.50\t-0.13\t100,000,000,000,000,000,000.00\t3.00\n29 Feb "
             u"2024\t\t31 Dec 1999\t9 Nov 2010\nLima & "
             u"Co\t<Quito>\t\t\n\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\t\t\u25CF\u25CF\t\u25CF\n\t\t\ttrue\n1,099,511,"
             u"627,776\t-5\t0\t3\n<7 &c\t<-70 &c\t<0 &c\t<123,456 &c"),
         QString::fromUtf16(
             u"<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>tab\there</td><td>line<br>break</"
             u"td><td>say &quot;hi&quot;</td><td>a&lt;b &amp; "
             u"c&gt;d</td></tr><tr><td>0</td><td>-1,234,567</td><td>2,147,483,647</td><td>42</td></tr><tr><td>2.50</"
             u"td><td>-0.13</td><td>100,000,000,000,000,000,000.00</td><td>3.00</td></tr><tr><td>29 Feb "
             u"2024</td><td></td><td>31 Dec 1999</td><td>9 Nov 2010</td></tr><tr><td>Lima &amp; "
             u"Co</td><td>&lt;Quito&gt;</td><td></td><td></td></tr><tr><td>\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF</"
             u"td><td></td><td>\u25CF\u25CF</td><td>\u25CF</td></tr><tr><td></td><td></td><td></td><td>true</td></"
             u"tr><tr><td>1,099,511,627,776</td><td>-5</td><td>0</td><td>3</td></tr><tr><td>&lt;7 "
             u"&amp;c</td><td>&lt;-70 &amp;c</td><td>&lt;0 &amp;c</td><td>&lt;123,456 &amp;c</td></tr>"),
         "43b0ad1b86b4a361f4f151892b681b9ef13b3bdfa4197912c62edd4fd549d300"},
    };
    for (bool horizontal : {false, true}) {
        t.view->layout()->setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
        // Selects anew after the layout has been turned, so that each round starts from a full
        // selection made in its own orientation.
        t.view->deselectAll();
        t.view->selectAll();
        t.view->copy();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        const QByteArray items =
            QCryptographicHash::hash(data->data("application/x-qabstractitemmodeldatalist"), QCryptographicHash::Sha256)
                .toHex();
        QCOMPARE(data->text(), expected[horizontal].text);
        // The index is the flag itself: false takes the first form and true the second.
        QCOMPARE(data->html(), expected[horizontal].html);
        QCOMPARE(items, expected[horizontal].items);
    }
}

void GridCommandsTest::pasteAddsARowForEachLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focusFirst");
    // Each expected row is written as its two cells with a comma between. A line feed at the very
    // end closes the last line and adds no row, so "x\ty\n" gives one row, while "\n\nz" gives two
    // empty rows and one with z. Cells beyond the last column are dropped.
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("final line feed") << "x\ty\n" << true << QStringList({"0,", "x,y", "1,"});
    QTest::newRow("crlf") << "a\tb\r\nc\td\r\n" << true << QStringList({"0,", "a,b", "c,d", "1,"});
    QTest::newRow("crlf without final line end") << "p\r\nq" << true << QStringList({"0,", "p,", "q,", "1,"});
    QTest::newRow("empty lines count") << "\n\nz" << true << QStringList({"0,", ",", ",", "z,", "1,"});
    QTest::newRow("more cells than columns") << "m\tn\to" << true << QStringList({"0,", "m,n", "1,"});
    QTest::newRow("no focused row") << "t" << false << QStringList({"t,"});
}

void GridCommandsTest::pasteAddsARowForEachLine()
{
    QFETCH(QString, text);
    QFETCH(bool, focusFirst);
    QFETCH(QStringList, rows);
    // Without rows nothing can have the focus. Text columns take the pasted text as it stands.
    Table table("ab", focusFirst ? QList<QVariantList>({{"0", {}}, {"1", {}}}) : QList<QVariantList>());
    TableGrid t(&table);
    if (focusFirst)
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // An empty table has no focused row, which is index -1. The paste then has no row to follow
    // and must still add its line.
    QCOMPARE(t.view->focusedRowIndex(), focusFirst ? 0 : -1);
    QApplication::clipboard()->setText(text);
    t.view->paste();
    QStringList shown;
    // Reads the whole table, so the rows that were there before are checked to have kept their
    // order around the pasted ones.
    for (const QVariantList &row : qAsConst(table.rows))
        shown.append(row.value(0).toString() + ',' + row.value(1).toString());
    QCOMPARE(shown, rows);
    QVERIFY(table.submits > 0);
}

void GridCommandsTest::pasteIntoAModelThatRefusesRows()
{
    struct Refusing : Table
    {
        using Table::Table;
        // Refuses a single row as well. A paste that falls back from many rows to one at a time
        // must therefore also come to an end.
        bool insertRows(int, int, const QModelIndex &) override { return false; }
    } table("a", column({"kept", "also kept"}));
    TableGrid t(&table);
    QStringList errors;
    QObject::connect(t.view, &GridViewBase::error, [&](ErrorEventArgs *args) {
        errors.append(args->description());
        args->setHandled(true);
    });
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // One line and two lines, since inserting several rows at once may go another way than
    // inserting one. After each try the old rows must be unchanged, not overwritten with the text.
    for (const QString &text : {QString("new"), QString("two\nlines")}) {
        QApplication::clipboard()->setText(text);
        t.view->paste();
        QCOMPARE(table.rows, column({"kept", "also kept"}));
    }
    // A copied row too: the model's drop adds nothing, and its text finds no room either.
    t.view->selectRow(0, Clear | Select);
    t.view->copy();
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("application/x-qabstractitemmodeldatalist"));
    t.view->paste();
    QCOMPARE(table.rows, column({"kept", "also kept"}));
    // The user hears why nothing was pasted.
    QCOMPARE(errors.size(), 3);
}

void GridCommandsTest::pasteFillsTheShownColumnsOfEveryView_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("table") << int(Grid::TableView);
    QTest::newRow("banded") << int(Grid::BandedTableView);
    QTest::newRow("cards") << int(Grid::CardView);
}

void GridCommandsTest::pasteFillsTheShownColumnsOfEveryView()
{
    QFETCH(int, type);
    Table table("abc", {{"a0", "b0", "c0"}});
    TableGrid t(&table, Grid::GridViewType(type));
    // Hides a and moves c to the front, so the columns are shown as c, b. Pasted cells are matched
    // to this order and not to that of the model.
    t.view->beginUpdate();
    columnAt(t.view, 0)->setVisible(false);
    columnAt(t.view, 2)->setVisualIndex(0);
    t.view->endUpdate();
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // The cells in the order the columns are shown: c, then b.
    QApplication::clipboard()->setText("c1\tb1");
    t.view->paste();
    // The model row has its cells in the order a, b, c: the hidden a got nothing, and the first
    // pasted cell is found last.
    QCOMPARE(table.rows.value(1), QVariantList({{}, "b1", "c1"}));
}

void GridCommandsTest::pasteDropsDataTheModelTakes()
{
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem("a"));
    model.setItem(0, 1, new QStandardItem("b"));
    model.setItem(1, 0, new QStandardItem("c"));
    TableGrid t(&model);
    t.view->selectRow(0, Clear | Select);
    t.view->copy();
    // The text differs from the cells, to show that it is not what is pasted.
    const QString format = "application/x-qabstractitemmodeldatalist";
    auto *data = new QMimeData;
    // The item data is read from the clipboard before setMimeData() replaces its content and takes
    // over the new object.
    data->setData(format, QApplication::clipboard()->mimeData()->data(format));
    data->setText("not used");
    QApplication::clipboard()->setMimeData(data);
    t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    t.view->paste();
    // The new row follows the focused row 1. Had the text been used instead, its first cell would
    // read "not used".
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, 0).data().toString(), QString("a"));
    QCOMPARE(model.index(2, 1).data().toString(), QString("b"));
}

void GridCommandsTest::pasteLeavesReadOnlyColumnsAlone_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("item data") << false;
    QTest::newRow("text alone") << true;
}

void GridCommandsTest::pasteLeavesReadOnlyColumnsAlone()
{
    // A column that no typing reaches takes nothing from a paste either; the cells after it keep their columns.
    QFETCH(bool, asText);
    QStandardItemModel model(1, 3);
    for (int column = 0; column < 3; ++column)
        model.setItem(0, column, new QStandardItem(QString("a%1").arg(column)));
    TableGrid t(&model);
    // Set before the copy. The copy still carries the column's value; it is the paste that has to
    // leave it out.
    columnAt(t.view, 1)->editorRepository()->setEditable(false);
    t.view->selectRow(0, Clear | Select);
    t.view->copy();
    if (asText)
        QApplication::clipboard()->setText(QApplication::clipboard()->text());
    // Confirms which form is on the clipboard, so that each round is known to test the way it is
    // named after.
    QCOMPARE(QApplication::clipboard()->mimeData()->hasFormat("application/x-qabstractitemmodeldatalist"), !asText);
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    t.view->paste();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), QString("a0"));
    // The value of the middle column is skipped but still takes its place: a2 goes to the third
    // column and does not move up into the second.
    QCOMPARE(model.index(1, 1).data().toString(), QString());
    QCOMPARE(model.index(1, 2).data().toString(), QString("a2"));
}

void GridCommandsTest::groupedCopyPastesBackWhole_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("item data") << false;
    QTest::newRow("text alone") << true;
}

void GridCommandsTest::groupedCopyPastesBackWhole()
{
    // Select all over expanded groups takes the data rows in the order shown and no group row; pasted back, each
    // line is a whole row again, its grouped value included.
    QFETCH(bool, asText);
    Table table("abc", {{"g1", "x", "1"}, {"g2", "y", "2"}, {"g1", "z", "3"}});
    TableGrid t(&table);
    // With this option on, the column grouped through setGroupIndex() is still shown, as the g1 at
    // the start of the copied lines tells. The copy depends on that to carry the group value.
    t.view->optionsref()->setColumnHidingOnGroupingEnabled(true);
    QVERIFY(showActive(t.grid));
    columnAt(t.view, 0)->setGroupIndex(0);
    t.view->expandAll();
    QTest::keyClick(&t.grid, Qt::Key_A, Qt::ControlModifier);
    t.view->action(GridViewBase::CopyAction)->trigger();
    const QString copied = QApplication::clipboard()->text();
    // Both rows of g1 come first, although the model has a row of g2 between them: the copy
    // follows the order on screen.
    QCOMPARE(copied, QString("g1\tx\t1\ng1\tz\t3\ng2\ty\t2"));
    if (asText)
        QApplication::clipboard()->setText(copied);
    t.view->setFocusedRowIndex(t.view->getRowCount() - 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    t.view->action(GridViewBase::PasteAction)->trigger();
    // Each row twice, wherever the paste put them.
    QStringList rows;
    for (const QVariantList &row : table.rows)
        rows.append(row.value(0).toString() + row.value(1).toString() + row.value(2).toString());
    // Sorted because only the content matters here: each of the three rows has to occur twice,
    // with its group value in place.
    rows.sort();
    QCOMPARE(rows, QStringList({"g1x1", "g1x1", "g1z3", "g1z3", "g2y2", "g2y2"}));
}

void GridCommandsTest::pastedRowTakesTheGroupItIsPastedIn_data()
{
    QTest::addColumn<bool>("asText");
    QTest::addColumn<bool>("rowByRow");
    QTest::addColumn<bool>("outerShown"); // the outer grouped column stays shown, so that the copy carries it
    QTest::addColumn<int>("depth");       // of the group row focused; -1 for the copied row itself
    QTest::addColumn<bool>("collapsed");
    // The model row that the paste should add. With both grouped columns hidden the copy holds
    // nothing but c, and the group values come from the focused row: on the group 100 g they are
    // Tea and 100 g, on the group Tea only the outer one is known. A value that the copy brings
    // along wins over that of the group.
    QTest::addColumn<QVariantList>("pasted");
    QTest::newRow("after its row, item data")
        << false << false << false << -1 << false << QVariantList{"Coffee", "250 g", "c"};
    QTest::newRow("after its row, text, row by row")
        << true << true << false << -1 << false << QVariantList{"Coffee", "250 g", "c"};
    QTest::newRow("outer group row, item data, row by row")
        << false << true << false << 0 << false << QVariantList{"Tea", QVariant(), "c"};
    QTest::newRow("collapsed inner group row, item data")
        << false << false << false << 1 << true << QVariantList{"Tea", "100 g", "c"};
    QTest::newRow("inner group row, text") << true << false << false << 1 << false << QVariantList{"Tea", "100 g", "c"};
    // What the pasted cells give stays.
    QTest::newRow("copied group value, item data")
        << false << false << true << 1 << false << QVariantList{"Coffee", "100 g", "c"};
    QTest::newRow("copied group value, text")
        << true << false << true << 1 << false << QVariantList{"Coffee", "100 g", "c"};
}

void GridCommandsTest::pastedRowTakesTheGroupItIsPastedIn()
{
    QFETCH(bool, asText);
    QFETCH(bool, rowByRow);
    QFETCH(bool, outerShown);
    QFETCH(int, depth);
    QFETCH(bool, collapsed);
    QFETCH(QVariantList, pasted);
    OneRowAtATime table("gpv", {{"Tea", "100 g", "a"}, {"Tea", "250 g", "b"}, {"Coffee", "250 g", "c"}});
    table.rowByRow = rowByRow;
    TableGrid t(&table);
    QVERIFY(showActive(t.grid));
    // Grouped by the first two columns and, as dragging them to the group panel leaves them, hidden.
    t.view->beginUpdate();
    // The second column is hidden in all cases and the first one unless the case keeps it shown.
    // Both are grouped, at the level of their own index.
    for (int column = 0; column < 2; ++column) {
        columnAt(t.view, column)->setVisible(column == 0 && outerShown);
        columnAt(t.view, column)->setGroupIndex(column);
    }
    t.view->endUpdate();
    t.view->expandAll();
    // Finds a row by its depth and its text: the group value for a group row, the cell of column v
    // for a data row. The first match wins, and -1 means there is none.
    const auto rowOf = [&](const QString &value, int groupDepth) {
        for (int rowIndex = 0; rowIndex < t.view->getRowCount(); ++rowIndex) {
            const GridRow row = t.view->getRow(rowIndex);
            if (row.depth() == groupDepth
                && (row.type() == GridRow::GroupRowType ? row.groupValue() : row.cell(2).modelIndex().data()) == value)
                return rowIndex;
        }
        return -1;
    };
    // In this grid the data rows have the depth of their innermost group, so the row with c is
    // looked for at depth 1 like the inner groups.
    const int copied = rowOf("c", 1);
    QVERIFY(t.view->setFocusedRowIndex(copied, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    t.view->selectRow(copied, Clear | Select);
    QTest::keyClick(&t.grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString(outerShown ? "Coffee\tc" : "c"));
    const QString format = "application/x-qabstractitemmodeldatalist";
    auto *data = new QMimeData;
    // Either form alone, so that only the one tried can land.
    if (asText)
        data->setText(QApplication::clipboard()->text());
    else
        data->setData(format, QApplication::clipboard()->mimeData()->data(format));
    QApplication::clipboard()->setMimeData(data);
    if (depth >= 0) {
        // The value 100 g occurs in one group only, so the search by value cannot hit another. The
        // value 250 g stands under both Tea and Coffee.
        const QString group = depth == 0 ? "Tea" : "100 g";
        if (collapsed)
            t.view->getRow(rowOf(group, depth)).setExpanded(false);
        // The index is searched again after the collapse, which has changed the number of rows on
        // screen.
        QVERIFY(t.view->setFocusedRowIndex(rowOf(group, depth), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
        QCOMPARE(t.view->focusedRow().type(), GridRow::GroupRowType);
    }
    QSignalSpy errors(t.view, &GridViewBase::error);
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(table.rows.size(), 4);
    // After the copied row, or after the group's first row.
    QCOMPARE(table.rows.at(depth < 0 ? 3 : 1), pasted);
}

void GridCommandsTest::longPasteLaysTheGridOutOnce_data()
{
    QTest::addColumn<bool>("rowByRow");
    QTest::newRow("rows at once") << false;
    // As a model that saves each row as it is left takes them.
    QTest::newRow("row by row") << true;
}

void GridCommandsTest::longPasteLaysTheGridOutOnce()
{
    QFETCH(bool, rowByRow);
    OneRowAtATime table("ab", {{"first", "1"}, {"last", "2"}});
    // When on, the table refuses to add 300 rows in one call, and the paste has to add them one by
    // one.
    table.rowByRow = rowByRow;
    TableGrid t(&table);
    QVERIFY(showActive(t.grid));
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    constexpr int lines = 300;
    QStringList text;
    for (int line = 0; line < lines; ++line)
        text.append(QString("p%1\t%1").arg(line));
    QApplication::clipboard()->setText(text.join('\n'));
    // Each time the records change, the grid lays out its rows and columns anew.
    QSignalSpy layouts(t.view->modelController(), &GridModelController::changed);
    QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(layouts.size(), 1);
    QCOMPARE(table.rows.size(), lines + 2);
    QCOMPARE(table.rows.at(1), QVariantList({"p0", "0"}));
    // The 300 lines take the rows 1 to 300, so p299 is at 300 and the old second row has moved to
    // 301.
    QCOMPARE(table.rows.at(lines), QVariantList({QString("p%1").arg(lines - 1), QString::number(lines - 1)}));
    QCOMPARE(t.view->getRowCount(), lines + 2);
    // The view's last row must point at the model's last row, which shows that the one layout was
    // made after all the rows had come.
    QCOMPARE(t.view->getRow(lines + 1).modelRowIndex(), lines + 1);
}

void GridCommandsTest::longPasteIntoAGroupedGridPlacesItsRowsTogether_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("text") << true;
    // The model's own drop writes each cell.
    QTest::newRow("item data") << false;
}

void GridCommandsTest::longPasteIntoAGroupedGridPlacesItsRowsTogether()
{
    // Each pasted line's group value moves its row into that group. Placed one row at a time, among every record,
    // a paste of some ten thousand lines took minutes.
    QFETCH(bool, asText);
    constexpr int rowCount = 30000;
    constexpr int groupCount = 7;
    QList<QVariantList> rows;
    QStringList text;
    QByteArray items;
    QDataStream stream(&items, QIODevice::WriteOnly);
    for (int row = 0; row < rowCount; ++row) {
        rows.append({QString("g%1").arg(row % groupCount), QString("old%1").arg(row)});
        // The old rows are spread over seven groups, the new ones over five: row * 3 % 5 gives
        // each of g0 to g4 6,000 new rows, and g5 and g6 get none. Neighbouring lines go to
        // different groups.
        const QStringList cells = {QString("g%1").arg(row * 3 % (groupCount - 2)), QString("new%1").arg(row)};
        text.append(cells.join('\t'));
        // Builds the other form of the same paste: row, column and a map of roles for each cell,
        // as a model's drop reads them.
        for (int column = 0; column < cells.size(); ++column)
            stream << row << column << QMap<int, QVariant>({{Qt::EditRole, cells.at(column)}});
    }
    Table table("gv", rows);
    TableGrid t(&table);
    columnAt(t.view, 0)->setGroupIndex(0);
    t.view->expandAll();
    // The last row lies in the last group, which none of the pasted lines belongs to. A line left
    // where it was inserted would thus stand in the wrong group.
    QVERIFY(t.view->setFocusedRowIndex(t.view->getRowCount() - 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    auto *data = new QMimeData;
    if (asText)
        data->setText(text.join('\n'));
    else
        data->setData("application/x-qabstractitemmodeldatalist", items);
    QApplication::clipboard()->setMimeData(data);
    int errors = 0;
    QObject::connect(t.view, &GridViewBase::error, [&](ErrorEventArgs *args) {
        ++errors;
        args->setHandled(true);
    });
    // Covers the paste alone, without building the table and without the checks.
    QElapsedTimer timer;
    timer.start();
    t.view->paste();
    const qint64 took = timer.elapsed();
    QCOMPARE(errors, 0);
    QCOMPARE(table.rows.size(), 2 * rowCount);
    const int pasted = int(std::count_if(table.rows.begin(), table.rows.end(), [](const QVariantList &row) {
        return row.value(1).toString().startsWith("new");
    }));
    QCOMPARE(pasted, rowCount);

    // Every data row stands in the group of its value, the groups in their order and the rows of each in the model's.
    QMap<QString, int> expected;
    for (const QVariantList &row : qAsConst(table.rows))
        ++expected[row.value(0).toString()];
    QMap<QString, int> shown;
    QString group;
    int previous = -1;
    for (int index = 0; index < t.view->getRowCount(); ++index) {
        const GridRow row = t.view->getRow(index);
        if (row.type() == GridRow::GroupRowType) {
            // Strictly greater, so the groups ascend and no value has two group rows. The empty
            // text at the start is less than any of the group names.
            QVERIFY2(row.groupValue().toString() > group, qPrintable(row.groupValue().toString()));
            group = row.groupValue().toString();
            previous = -1;
            continue;
        }
        const int modelRow = row.modelRowIndex();
        QCOMPARE(table.rows.at(modelRow).value(0).toString(), group);
        // Within a group the model rows must ascend. The group row above resets the last one seen
        // to -1, since the next group starts low again.
        QVERIFY(modelRow > previous);
        previous = modelRow;
        ++shown[group];
    }
    QCOMPARE(shown, expected);
    QVERIFY2(took < 5000, qPrintable(QString("%1 ms").arg(took)));
}

void GridCommandsTest::longPasteKeepsASortTheHostCancelled()
{
    // Placing a long paste's rows together sorts all the records again; where the host refused the sort, the rows
    // that were there keep the model's order.
    constexpr int oldRows = 20;
    QList<QVariantList> rows;
    // Zero-padded and descending, from o19 to o00, so that an ascending sort would turn the order
    // around completely and be easy to see.
    for (int row = oldRows - 1; row >= 0; --row)
        rows.append({QString("o%1").arg(row, 2, 10, QChar('0')), "old"});
    // New rows one at a time, so that none is placed by sorting all the records.
    OneRowAtATime table("ab", rows);
    table.rowByRow = true;
    TableGrid t(&table);
    // Connected before the sort order is set. The flag is passed by reference and the handler runs
    // directly inside the signal, so the controller sees the refusal as soon as the signal
    // returns.
    QObject::connect(t.view->modelController(), &GridModelController::aboutToBeSorted,
                     [](bool &cancel) { cancel = true; });
    columnAt(t.view, 0)->setSortOrder(SortAscending);
    // The column asks for an ascending order, but the first row shown is still the model's first,
    // o19. A sort that had been carried out would show model row 19 there.
    QCOMPARE(t.view->getRow(0).modelRowIndex(), 0);
    // Pastes after the last old row, so the old ones keep the model rows 0 to 19 and can be
    // compared by index.
    QVERIFY(t.view->setFocusedRowIndex(oldRows - 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QStringList text;
    for (int line = 0; line < 200; ++line)
        text.append(QString("p%1\tnew").arg(line, 3, 10, QChar('0')));
    QApplication::clipboard()->setText(text.join('\n'));
    t.view->paste();
    QCOMPARE(table.rows.size(), oldRows + 200);
    // Collects the model rows of the old records in the order the view shows them. An ascending
    // list means that they stand as they do in the model; where the new rows stand among them is
    // not checked.
    QVector<int> shownOld;
    for (int index = 0; index < t.view->getRowCount(); ++index) {
        const int modelRow = t.view->getRow(index).modelRowIndex();
        if (table.rows.at(modelRow).value(1) == "old")
            shownOld.append(modelRow);
    }
    QCOMPARE(shownOld.size(), oldRows);
    QVERIFY(std::is_sorted(shownOld.begin(), shownOld.end()));
}

namespace {

/// A PDF printer on A4 at a low resolution, so that a page holds few rows.
void toPdf(QPrinter &printer, const QString &path)
{
    // The resolution is not set here: it comes from the mode that the caller gives the printer
    // when constructing it.
    printToPdf(printer, path, QPageSize(QPageSize::A4));
}

} // namespace

void GridCommandsTest::printsEveryCellAndTheFooter()
{
    constexpr int rowCount = 500;
    constexpr int columnCount = 12;
    QList<QVariantList> rows;
    // Each cell names its row and column, so a missing one can be reported by name. The first
    // column is overwritten with the plain row number, which gives the footer something to sum.
    for (int row = 0; row < rowCount; ++row) {
        QVariantList values;
        for (int column = 0; column < columnCount; ++column)
            values.append(QString("c%1x%2").arg(row).arg(column));
        values[0] = row;
        rows.append(values);
    }
    Table table("abcdefghijkl", rows);
    TableGrid t(&table);
    // Twelve columns of 160 make 1,920, while A4 at 96 dots per inch is about 794 wide. The
    // columns then have to be spread over several pages side by side.
    for (int column = 0; column < columnCount; ++column)
        columnAt(t.view, column)->setWidth(160);
    t.view->optionsref()->setFooterSummaryVisible(true);
    columnAt(t.view, 0)->setFooterSummary(GridSummary::SumSummary);

    QTemporaryDir dir;
    const QString path = dir.filePath("rows.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    toPdf(printer, path);
    t.view->print(&printer);

    const PdfFile pdf(path);
    QVERIFY2(pdf.pageCount() > 2, qPrintable(QString::number(pdf.pageCount()) + " " + pdf.text().left(300)));
    const QString text = pdf.text();
    QStringList missing;
    for (int row = 0; row < rowCount; ++row) {
        // Starts at 1 because column 0 holds numbers, which could be found anywhere in the text.
        for (int column = 1; column < columnCount; ++column) {
            const QString cell = QString("c%1x%2").arg(row).arg(column);
            // The word boundaries keep one cell from standing in for another: c1x1 is also the
            // beginning of c1x10.
            if (!text.contains(QRegularExpression("\\b" + cell + "\\b")))
                missing.append(cell);
        }
    }
    // All cells are checked before the test fails, and the message names the first ten that are
    // missing.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(' ')));
    // The sum of 0 to 499.
    QVERIFY2(text.contains("124750") || text.contains(QLocale().toString(124750)), qPrintable(text.right(400)));
}

void GridCommandsTest::printsARowTallerThanAPage()
{
    // Group rows far taller than a page, each of which would start every band again.
    Table table("ab", {{1, "first"}, {2, "second"}, {3, "third"}});
    TableGrid t(&table);
    columnAt(t.view, 0)->setGroupIndex(0);
    // At 96 dots per inch an A4 page is about 1,120 high, so no page can hold one of these rows
    // whole. Code that moves a row to the next page when it does not fit would never get it
    // placed.
    t.view->optionsref()->setGroupRowHeight(3000);
    QTemporaryDir dir;
    const QString path = dir.filePath("tall.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    toPdf(printer, path);
    t.view->print(&printer);
    const PdfFile pdf(path);
    // Three tall rows need at least a page each. The upper limit shows that the printing came to
    // an end by itself and did not repeat pages for the part of a row that was left over.
    QVERIFY(pdf.pageCount() >= 3);
    QVERIFY(pdf.pageCount() < 20);
}

// Provides the main function, with the application object that the grids, menus and the clipboard
// need before a test can use them.
QTEST_MAIN(GridCommandsTest)
#include "tst_gridcommands.moc"
