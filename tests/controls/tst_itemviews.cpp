/*
 * Exercises the item views, the combo boxes, the footer and the scroller with real widgets, models
 * and simulated input. Expansion is compared as paths of row numbers from the view's root index
 * down, which can be saved before a reload and applied again after it, with lazily loaded rows
 * fetched on the way. The drag tests send a press and then moves, and count the signal that
 * announces a drag. Cases that several classes share receive a factory function from their data
 * rows and work on the widget through a base class.
 */
#include "ActiveWindow.h"
#include "LazyTree.h"
#include "SentInput.h"

#include <ZCComboTree.h>
#include <ZCDragComboBox.h>
#include <ZCDragListView.h>
#include <ZCDragTableView.h>
#include <ZCDragTreeView.h>
#include <ZCFootView.h>
#include <ZCScroller.h>
#include <ZCTreeWidget.h>

#include <QApplication>
#include <QJSEngine>
#include <QLineEdit>
#include <QScrollArea>
#include <QScroller>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

namespace {

using Paths = QList<QList<int>>;

// Gives every widget class a function of the same type, so that a data row can name the class to
// build.
template <typename Widget>
QWidget *create()
{
    return new Widget;
}
using Factory = QWidget *(*)();

void fill(QStandardItemModel &model)
{
    for (const char *text : {"one", "two", "three"}) {
        auto *item = new QStandardItem(text);
        item->setCheckable(true);
        model.appendRow(item);
    }
}

Paths expansionOf(const ZCTreeView &view)
{
    // Has to start empty for an exact comparison, as GetExpandedIndexes appends to what the list
    // already holds.
    Paths paths;
    view.GetExpandedIndexes(paths);
    return paths;
}

/// Has two rows under every node down to the third level, but only once they are fetched.
class FetchingTree : public QStandardItemModel
{
public:
    bool canFetchMore(const QModelIndex &parent) const override
    {
        // True for the invisible root, the top rows and their children, but not for the third
        // level, whose grandparent is valid. A node that already has rows has nothing more to
        // fetch.
        return rowCount(parent) == 0 && !parent.parent().parent().isValid();
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (canFetchMore(parent))
            (parent.isValid() ? itemFromIndex(parent) : invisibleRootItem())
                ->appendRows({new QStandardItem, new QStandardItem});
    }
};

} // namespace

// Lets a QVariant, and so a column of test data, hold the function pointer.
Q_DECLARE_METATYPE(Factory)

class ItemViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the distance for which the pixel positions in the drag tests are worked out.
    void initTestCase() { QApplication::setStartDragDistance(10); }

    void spaceActivates_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::newRow("list") << &create<ZCListView>;
        QTest::newRow("table") << &create<ZCTableView>;
        QTest::newRow("tree") << &create<ZCTreeView>;
    }

    void spaceActivates()
    {
        QFETCH(Factory, factory);
        QStandardItemModel model;
        fill(model);
        const std::unique_ptr<QAbstractItemView> view(qobject_cast<QAbstractItemView *>(factory()));
        view->setModel(&model);
        QVERIFY(showActive(*view));
        QSignalSpy activated(view.get(), &QAbstractItemView::activated);

        // This drops the current index along with the selection, so Space has nothing to activate.
        view->selectionModel()->clear();
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(activated.size(), 0);

        // NoUpdate makes the row current without selecting it, so a selection or a ticked box
        // found afterwards could only come from Space.
        view->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::NoUpdate);
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toModelIndex(), model.index(1, 0));
        QVERIFY(!view->selectionModel()->hasSelection());
        QCOMPARE(model.item(1)->checkState(), Qt::Unchecked);

        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 2);
        // Opening an editor takes the focus off the view, and a Space sent to the view must then
        // activate nothing.
        view->edit(view->currentIndex());
        QVERIFY(!view->hasFocus());
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(activated.size(), 1);
    }

    void lazyTreeBehindProxiesIsEditedByTabAndRestored()
    {
        LazyTree tree;
        QSortFilterProxyModel filter;
        filter.setSourceModel(&tree);
        // Only texts ending in 0 or 2 remain, and the descending sort puts 2 before 0. Once "2"
        // and "2.0" are expanded, the view shows 2, 2.2, 2.0, 2.0.2, 2.0.0 and 0.
        filter.setFilterRegularExpression("[02]$");
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&filter);
        sorted.sort(0, Qt::DescendingOrder);
        ZCTreeView view;
        view.setModel(&sorted);
        QVERIFY(showActive(view));
        view.expand(sorted.index(0, 0));
        view.expand(sorted.index(1, 0, sorted.index(0, 0)));

        view.setCurrentIndex(sorted.index(0, 1));
        view.edit(view.currentIndex());
        // Starts in column 1 of "2"; Tab passes over column 0. After "b" in 2/2 and "c" in 2.2/1,
        // Backtab returns to 2/2, where "d" replaces "b". The empty text then leaves "c" as it is,
        // and the rest runs on through 2.2/2, 2.0/1 and 2.0/2 to 2.0.2/1.
        const std::pair<const char *, Qt::Key> typing[] = {
            {"a", Qt::Key_Tab}, {"b", Qt::Key_Tab}, {"c", Qt::Key_Backtab}, {"d", Qt::Key_Tab}, {"", Qt::Key_Tab},
            {"e", Qt::Key_Tab}, {"f", Qt::Key_Tab}, {"g", Qt::Key_Tab},     {"h", Qt::Key_Tab}};
        for (const auto &[text, key] : typing) {
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(editor);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, key);
        }
        const QHash<QString, QString> typed{{"2/1", "a"},   {"2/2", "d"},   {"2.2/1", "c"},  {"2.2/2", "e"},
                                            {"2.0/1", "f"}, {"2.0/2", "g"}, {"2.0.2/1", "h"}};
        QCOMPARE(tree.cells, typed);

        const Paths saved = expansionOf(view);
        // The paths hold rows as the view shows them: {0} is "2" and {0, 1} is "2.0".
        QCOMPARE(saved, Paths({{0}, {0, 1}}));
        tree.reload();
        QCOMPARE(expansionOf(view), Paths());
        view.SetExpandedIndexes(saved);
        QCOMPARE(expansionOf(view), saved);
        QCOMPARE(view.indexBelow(sorted.index(1, 0, sorted.index(0, 0))).data().toString(), "2.0.2");
    }

    void tabFindsEditableCells_data()
    {
        // Of four rows the third is read-only. Cells are given as (column, row).
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("past a hidden column") << QPoint(0, 0) << Qt::Key_Tab << QPoint(2, 0);
        QTest::newRow("back past a hidden column") << QPoint(2, 0) << Qt::Key_Backtab << QPoint(0, 0);
        QTest::newRow("next row") << QPoint(2, 0) << Qt::Key_Tab << QPoint(0, 1);
        QTest::newRow("previous row") << QPoint(0, 1) << Qt::Key_Backtab << QPoint(2, 0);
        // With no editable cell in the next row, Tab moves one row down in the same column and
        // does not search on to the last row.
        QTest::newRow("read-only row below") << QPoint(2, 1) << Qt::Key_Tab << QPoint(2, 2);
        QTest::newRow("read-only row above") << QPoint(0, 3) << Qt::Key_Backtab << QPoint(0, 2);
        QTest::newRow("no row below") << QPoint(2, 3) << Qt::Key_Tab << QPoint(2, 3);
        QTest::newRow("no row above") << QPoint(0, 0) << Qt::Key_Backtab << QPoint(0, 0);
    }

    void tabFindsEditableCells()
    {
        QFETCH(QPoint, from);
        QFETCH(Qt::Key, key);
        QFETCH(QPoint, to);
        ZCTreeWidget tree;
        tree.setColumnCount(3);
        tree.hideColumn(1);
        tree.setTabKeyNavigation(true);
        for (int row = 0; row < 4; ++row) {
            auto *item = new QTreeWidgetItem(&tree);
            item->setFlags(item->flags().setFlag(Qt::ItemIsEditable, row != 2));
        }
        QVERIFY(showActive(tree));

        tree.setCurrentItem(tree.topLevelItem(from.y()), from.x());
        QTest::keyClick(&tree, key);
        QCOMPARE(QPoint(tree.currentColumn(), tree.currentIndex().row()), to);
    }

    void restoresExpansion_data()
    {
        QTest::addColumn<Paths>("given");
        QTest::addColumn<Paths>("expanded");
        // Expanding {0, 1} opens {0} on the way, and the result lists parents before their
        // children whatever order was given.
        QTest::newRow("in pre-order") << Paths{{2}, {0, 1}} << Paths{{0}, {0, 1}, {2}};
        QTest::newRow("missing top row") << Paths{{7, 1}, {2}} << Paths{{2}};
        // A path is followed as far as its rows exist: 0 is opened, and the missing 7 ends it.
        QTest::newRow("missing inner row") << Paths{{0, 7, 2}} << Paths{{0}};
        QTest::newRow("negative row") << Paths{{-1, 0}} << Paths{};
    }

    void restoresExpansion()
    {
        QFETCH(Paths, given);
        QFETCH(Paths, expanded);
        LazyTree tree;
        ZCTreeView view;
        view.setModel(&tree);
        tree.reload();
        view.SetExpandedIndexes(given);
        QCOMPARE(expansionOf(view), expanded);
    }

    void pathsStartAtTheRootIndexAndSkipCollapsedNodes()
    {
        LazyTree tree;
        ZCTreeView view;
        view.setModel(&tree);
        view.SetExpandedIndexes({{0, 1}, {2}});
        // The view still remembers {0, 1} as expanded under the collapsed row, but it is not
        // reported while hidden.
        view.collapse(tree.index(0, 0));
        Paths paths{{9}};
        view.GetExpandedIndexes(paths);
        QCOMPARE(paths, Paths({{9}, {2}}));

        // Paths now count from this index: the old {0, 1} becomes {1}, and setting {2} adds to it
        // without collapsing it.
        view.setRootIndex(tree.index(0, 0));
        view.SetExpandedIndexes({{2}});
        QCOMPARE(expansionOf(view), Paths({{1}, {2}}));
    }

    void expandsAndCollapsesSubtrees()
    {
        LazyTree tree;
        ZCTreeView view;
        view.expandWhithChilds({}); // No model yet.
        view.setModel(&tree);
        QVERIFY(showActive(view));

        const QModelIndex top = tree.index(1, 0);
        view.expandWhithChilds(top);
        // The node, its three children and their nine children, which count as expanded although
        // they have no rows.
        QCOMPARE(expansionOf(view).size(), 1 + 3 + 9);
        QCOMPARE(view.indexAbove(tree.index(2, 0)).data().toString(), "1.2.2");

        view.collapseWhithChilds(top);
        QCOMPARE(view.indexAbove(tree.index(2, 0)), top);
        // Reopening only the top node shows that the levels below were collapsed too, not merely
        // hidden.
        view.expand(top);
        QCOMPARE(expansionOf(view), Paths({{1}}));
    }

    void expansionFetchesRows()
    {
        FetchingTree tree;
        ZCTreeView view;
        view.setModel(&tree);
        // Row 1 does not exist until the top level is fetched, nor its row 0 until row 1 is, so
        // each step of the path has to fetch before it looks up the next. By then index (0, 0) is
        // valid for the next call too.
        view.SetExpandedIndexes({{1, 0}});
        view.expandWhithChilds(tree.index(0, 0));
        QCOMPARE(expansionOf(view),
                 Paths({{0}, {0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1}, {0, 1, 0}, {0, 1, 1}, {1}, {1, 0}}));
    }

    void footerSectionsCanBeNarrow()
    {
        QStandardItemModel model(1, 2);
        ZCFootView footer(Qt::Horizontal);
        footer.setModel(&model);
        // A header view does not go below its minimum section size, so this needs a footer with a
        // minimum of one pixel or less.
        footer.resizeSection(0, 1);
        QCOMPARE(footer.sectionSize(0), 1);
    }

    void scrollerPicksTargetAndGesture()
    {
        const auto pressStartsScroller = [](QWidget *target) {
            QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
            const bool pressed = QScroller::scroller(target)->state() == QScroller::Pressed;
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
            return pressed;
        };

        QStandardItemModel model(100, 1);
        ZCTreeView view;
        view.setModel(&model);
        ZCScroller::GrabGesture(&view);
        QVERIFY(showActive(view));
        QVERIFY(pressStartsScroller(view.viewport()));
        QCOMPARE(view.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);

        QScrollArea area;
        area.setWidget(new QWidget);
        area.widget()->resize(2000, 2000);
        ZCScroller::GrabGesture(&area);
        QVERIFY(showActive(area));
        // Asked before pressStartsScroller runs, since QScroller::scroller creates a scroller
        // where there is none.
        QVERIFY(QScroller::hasScroller(area.viewport()));
        // A scroll area is set up for touch, so the left button does not start its scroller,
        // unlike that of the item view above.
        QVERIFY(area.viewport()->testAttribute(Qt::WA_AcceptTouchEvents));
        QVERIFY(!pressStartsScroller(area.viewport()));

        QWidget plain;
        ZCScroller::GrabGesture(&plain);
        QVERIFY(QScroller::hasScroller(&plain));
        QVERIFY(!plain.testAttribute(Qt::WA_AcceptTouchEvents));
    }

    void dragStartsAtTheDragDistance_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::newRow("list") << &create<ZCDragListView>;
        QTest::newRow("tree") << &create<ZCDragTreeView>;
        QTest::newRow("combo box") << &create<ZCDragComboBox>;
    }

    void dragStartsAtTheDragDistance()
    {
        QFETCH(Factory, factory);
        // Turns null when the last step deletes the widget, so the guard then deletes nothing;
        // after an early failure it still frees the widget.
        const QPointer<QWidget> source = factory();
        const auto cleanUp = qScopeGuard([&] { delete source; });
        const auto *view = qobject_cast<QAbstractItemView *>(source);
        QWidget *surface = view ? view->viewport() : source.data();
        QSignalSpy drags(source, SIGNAL(iniciarDrag(QWidget *)));

        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(5, 5));
        // Pressing and moving with the right button starts nothing, and leaves (5, 5) from the
        // left click as the starting point.
        QTest::mousePress(surface, Qt::RightButton, {}, QPoint(40, 5));
        QMouseEvent rightMove(QEvent::MouseMove, QPoint(80, 5), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &rightMove);
        // The distance adds both axes: from (5, 5) to (11, 8) it is 6 + 3 = 9, short of 10, and to
        // (12, 8) it is 7 + 3 = 10, which starts the drag.
        SentInput::dragTo(surface, QPoint(11, 8));
        QCOMPARE(drags.size(), 0);
        SentInput::dragTo(surface, QPoint(12, 8));
        QCOMPARE(drags.size(), 1);
        QCOMPARE(drags.at(0).at(0).value<QWidget *>(), source.data());
        SentInput::dragTo(surface, QPoint(13, 8));
        QCOMPARE(drags.size(), 2);

        // The receiver deletes the widget while it is still emitting, so its mouse handler must
        // not touch the widget after the signal.
        connect(source, SIGNAL(iniciarDrag(QWidget *)), this, SLOT(deleteSource(QWidget *)));
        SentInput::dragTo(surface, QPoint(14, 8));
        QVERIFY(!source);
    }

    void dragEndsTheSelecting()
    {
        struct List : ZCDragListView
        {
            bool selecting() const { return state() == DragSelectingState; }
        } list;
        QStandardItemModel model;
        fill(model);
        list.setModel(&model);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QVERIFY(showActive(list));

        const QPoint start = list.visualRect(model.index(0, 0)).center();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
        SentInput::dragTo(list.viewport(), start + QPoint(2, 0));
        QVERIFY(list.selecting());
        // Once the drag begins the list leaves its selecting state, so moving on to the third row
        // does not extend the selection beyond the first.
        SentInput::dragTo(list.viewport(), list.visualRect(model.index(2, 0)).center());
        QVERIFY(!list.selecting());
        QCOMPARE(list.selectionModel()->selectedIndexes(), QModelIndexList{model.index(0, 0)});
    }

    void tableDragsOnlyWhenEnabled()
    {
        QStandardItemModel model;
        fill(model);
        ZCDragTableView table;
        table.setModel(&model);
        QVERIFY(showActive(table));
        QSignalSpy drags(&table, &ZCDragTableView::iniciarDrag);

        const QPoint start = table.visualRect(model.index(0, 0)).center();
        for (const bool enabled : {false, true}) {
            table.setDragEnabled(enabled);
            QTest::mousePress(table.viewport(), Qt::LeftButton, {}, start);
            SentInput::dragTo(table.viewport(), start + QPoint(2, 0));
            // The first move stayed under the drag distance and this one passes it. The release
            // then ends the press before the other setting is tried, so the total is 0 and then 1.
            SentInput::dragTo(table.viewport(), start + QPoint(20, 0));
            QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, start);
            QCOMPARE(drags.size(), enabled ? 1 : 0);
        }
        QVERIFY(!table.findChild<QDrag *>());
    }

    void scriptsUseSignalsAndSlots()
    {
        QStandardItemModel model;
        fill(model);
        QWidget window;
        auto *combo = new ZCComboTree(&window);
        combo->setModel(&model);
        // The window owns these widgets; the script engine does not garbage-collect an object that
        // has a parent.
        const QList<QObject *> sources{new ZCDragListView(&window), new ZCDragTableView(&window),
                                       new ZCDragTreeView(&window), new ZCDragComboBox(&window)};

        QJSEngine engine;
        engine.globalObject().setProperty("combo", engine.newQObject(combo));
        engine.globalObject().setProperty("sources", engine.toScriptValue(sources));
        engine.globalObject().setProperty("index", engine.toScriptValue(model.index(2, 0)));
        // A script emits a signal by calling it like a function. The two calls on the combo tree
        // yield one pick between them, and slice(0, 3) leaves out the drag combo box, which stands
        // last in the list.
        const QJSValue heard = engine.evaluate(R"(
            var heard = [];
            combo.modelIndexSelected.connect(i => heard.push('picked ' + i.row));
            combo.onCurrentChanged(index);
            combo.onSeleccionado(index);
            for (const source of sources) {
                source.iniciarDrag.connect(widget => heard.push(widget === source));
                source.iniciarDrag(source);
            }
            for (const view of sources.slice(0, 3)) {
                view.signalTapAndHold.connect(i => heard.push(i.row));
                view.signalTapAndHoldNoIndex.connect(() => heard.push('none'));
                view.signalTapAndHold(index);
                view.signalTapAndHoldNoIndex();
            }
            heard.join())");
        QCOMPARE(heard.toString(), "picked 2,true,true,true,true,2,none,2,none,2,none");
    }

protected slots:
    void deleteSource(QWidget *source) { delete source; }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included after the class.
QTEST_MAIN(ItemViewsTest)
#include "tst_itemviews.moc"
