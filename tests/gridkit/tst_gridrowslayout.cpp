/*
 * Tests how the grid lays out, scrolls, pins and measures its rows, mostly over a model that
 * computes its cells. RowsFixture owns that model and a shown grid, and gives access to the
 * layout, the engine, the controller and the bar that moves the rows. Moving the bar leads to a
 * rebuild only after a timer, so tests call settle() to force the pass or wait with a QTRY check.
 * The engine binds reusable slots to rows: scrolling rows form a chain, pinned ones are found
 * through findVirtualRow(). Bar values count KrvGridNormalScrollStep per row in item style and
 * pixels in pixel style.
 */
#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridHitInfo.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QKeyEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

using namespace Korvan;

// Needed by addColumn<ScrollItemStyle>() and QFETCH. The macro has to stand outside any namespace
// and before the first use of the type.
Q_DECLARE_METATYPE(Korvan::ScrollItemStyle)

namespace {

/// Computes its cells: column 0 holds the row number, column 1 a text, column 2 a group key.
class CountingModel : public QAbstractTableModel
{
public:
    explicit CountingModel(int rows, int columns = 3) : m_rows(rows), m_columns(columns) {}

    // A valid parent gets 0 rows and 0 columns, as a table's cells have no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    // Values are derived from the index and nothing is stored, so a million rows cost no memory.
    // Row 7 gives 7, "Row 7" and 7 % 4 = 3; columns past the third repeat the group key.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case 0:
            return index.row();
        case 1:
            return QStringLiteral("Row %1").arg(index.row());
        default:
            return index.row() % 4;
        }
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("C%1").arg(section)) : QVariant();
    }

private:
    int m_rows;
    int m_columns;
};

struct RowsFixture
{
    // The view type is set before view() is first used, because view() casts the root view to
    // GridTableView without a check. The scroll style is in place before the model arrives.
    explicit RowsFixture(int rows, ScrollItemStyle style = ScrollByItem) : model(rows)
    {
        grid.resize(600, 400);
        grid.setViewType(Grid::TableView);
        view()->optionsref()->setScrollRowStyle(style);
        view()->setModel(&model);
        grid.show();
    }

    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridTableViewPrimitive *layout() const { return view()->layout(); }
    GridRowsLayoutEngine *engine() const { return layout()->rowsLayoutEngine(); }
    GridModelController *controller() const { return view()->modelController(); }
    // In a horizontal view the rows follow one another from side to side, so the horizontal bar
    // moves them. Tests that change the orientation must fetch the bar again, as a pointer kept
    // from before would name the other one.
    QScrollBar *rowsBar() const
    {
        return layout()->orientation() == Qt::Vertical ? layout()->scrollVer() : layout()->scrollHor();
    }
    int rowLength(int row = 0) const { return layout()->calculateGridRowLength(view()->getRow(row), false); }
    // The extent of the scrolling area along the direction in which the rows follow one another,
    // to be compared with rowLength().
    int areaLength() const
    {
        const QRect area = layout()->rowsScrollAreaRect();
        return layout()->orientation() == Qt::Vertical ? area.height() : area.width();
    }
    /// Rebuilds the rows now rather than after the scroll timer.
    void settle() { layout()->updateRowsScrollTimeout(); }
    /// The row indexes of the chain of laid-out scrolling rows.
    QList<int> chain() const
    {
        QList<int> rows;
        for (GridRowLayoutItem *item = engine()->firstRowLayoutItem(); item; item = item->nextRowLayoutItem())
            rows.append(item->rowIndex());
        return rows;
    }
    /// Rows placed in the pass that no slot shows.
    int unboundRows() const
    {
        // Adds up the gaps between neighbouring indexes of the chain: 4, 5, 8 gives 0 + 2 = 2. A
        // chain with no row or a single one gives 0, so a test that needs rows on screen has to
        // check for them separately.
        int unbound = 0;
        const QList<int> shown = chain();
        for (int i = 0; i + 1 < shown.size(); ++i)
            unbound += shown.at(i + 1) - shown.at(i) - 1;
        return unbound;
    }

    // The model is declared before the grid, so it is destroyed after it and outlives the view
    // that reads from it.
    CountingModel model;
    Grid grid;
};

} // namespace

class GridRowsLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void rowStyleRangeAndFirstRow();
    void noScrollingRowsNeedNoBar();
    void pixelStyleOverAMillionRows_data();
    void pixelStyleOverAMillionRows();
    void pinnedRowsShowAndAreNeverSearched();
    void scrollingByOneRowKeepsTheSlots();
    void theFocusedSlotStaysReserved();
    void shortRowsLeaveNoRowBlank();
    void burstsOfScrollStepsRebuildOnce();
    void aRowBroughtOnScreenShowsAtOnce_data();
    void aRowBroughtOnScreenShowsAtOnce();
    void pagesStopAtTheEndOfTheArea();
    void customHeightsFollowTheirRows();
    void mixedHeightsScrollByPixels();
    void autoHeightMeasuresTheTallestValue();
    void hitInfoMatchesTheModel_data();
    void hitInfoMatchesTheModel();
    void pinnedEndsStayWhilePagingAMillionRows_data() { hitInfoMatchesTheModel_data(); }
    void pinnedEndsStayWhilePagingAMillionRows();
    void keysThatDoNothingStayIgnored();
    void pinchIsClampedToTheZoomLimits();
    void panMovesOnlyVisibleBars();
    void preferredSizeCountsTwentyRows();
    void aNewRowFlashesWhileItIsEntered();
};

void GridRowsLayoutTest::rowStyleRangeAndFirstRow()
{
    RowsFixture fixture(100);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    // Integer division leaves out a partly visible row, so the range is long enough to bring the
    // last row fully into view. With an area of 370 and rows of 25, 14 fit and the maximum is 86
    // steps.
    const int fitting = fixture.areaLength() / fixture.rowLength();
    QCOMPARE(fixture.rowsBar()->maximum(), KrvGridNormalScrollStep * (100 - fitting));
    QCOMPARE(fixture.rowsBar()->singleStep(), KrvGridNormalScrollStep);
    // The literal 240 has to amount to ten rows, so it depends on the value of
    // KrvGridNormalScrollStep and must change with it.
    fixture.rowsBar()->setValue(240);
    // Starting at -1 shows that the call really writes the 0 checked below.
    int offset = -1;
    QCOMPARE(fixture.layout()->calculateRowIndexByScrollPos(offset), 10);
    QCOMPARE(offset, 0);
    fixture.settle();
    QCOMPARE(fixture.engine()->firstGridRowIndex(), 10);
}

void GridRowsLayoutTest::noScrollingRowsNeedNoBar()
{
    RowsFixture fixture(0);
    // The values start at -1 so that the 0 and the step checked below must come from the call.
    // Even without rows the step is set.
    int min = -1, max = -1, page = -1, step = -1;
    QVERIFY(!fixture.layout()->checkRowsScrollBar(min, max, page, step));
    QCOMPARE(max, 0);
    QCOMPARE(step, KrvGridNormalScrollStep);
    // Both a negative index and one past the end have no position, which is reported as -1.
    QCOMPARE(fixture.layout()->getRowScrollPos(-1), -1);
    QCOMPARE(fixture.layout()->getRowScrollPos(5), -1);
}

void GridRowsLayoutTest::pixelStyleOverAMillionRows_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("zoom");
    QTest::newRow("vertical") << Qt::Vertical << 1.0;
    QTest::newRow("vertical, zoom 0.25") << Qt::Vertical << 0.25;
    QTest::newRow("vertical, zoom 3") << Qt::Vertical << 3.0;
    QTest::newRow("horizontal") << Qt::Horizontal << 1.0;
}

void GridRowsLayoutTest::pixelStyleOverAMillionRows()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, zoom);
    RowsFixture fixture(1000000, ScrollByPixel);
    fixture.view()->optionsref()->setViewOrientation(orientation);
    fixture.view()->optionsref()->setZoomFactor(zoom);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    // Measured after orientation and zoom are set, since both can change the length of a row. The
    // products below are computed in int, which holds a million rows of up to 2147 pixels.
    const int length = fixture.rowLength();
    QCOMPARE(fixture.layout()->getModelHeight(), 1000000 * length);
    QCOMPARE(fixture.rowsBar()->maximum(), 1000000 * length - fixture.areaLength());

    // A point inside a row half-way down, and the end.
    for (int value : {500000 * length + length / 2, fixture.rowsBar()->maximum()}) {
        // With rows of 20 pixels the first value is 10,000,010, which is row 500,000 with 10
        // pixels above the area. The quotient gives the first row and the remainder the offset, at
        // the end of the range as well.
        fixture.rowsBar()->setValue(value);
        fixture.settle();
        int offset = -1;
        const int first = fixture.layout()->calculateRowIndexByScrollPos(offset);
        QCOMPARE(first, value / length);
        QCOMPARE(offset, value % length);
        QCOMPARE(fixture.engine()->firstGridRowIndex(), first);
        QCOMPARE(fixture.unboundRows(), 0);
    }
    // The loop ended at the bar's maximum, so the last model row must be laid out.
    QCOMPARE(fixture.engine()->lastGridRowIndex(), 999999);
}

void GridRowsLayoutTest::pinnedRowsShowAndAreNeverSearched()
{
    RowsFixture fixture(1000, ScrollByPixel);
    GridModelController *controller = fixture.controller();
    // The update bracket groups both pins into one change of the view.
    fixture.view()->beginUpdate();
    controller->addModelRowToFrozenFilter(500, TopPosition);
    controller->addModelRowToFrozenFilter(900, BottomPosition);
    fixture.view()->endUpdate();
    QTRY_COMPARE(controller->getFrozenTopGridRowCount(), 1);
    QCOMPARE(controller->getFrozenBottomGridRowCount(), 1);
    fixture.settle();
    // The pinned rows stand at position 0 too; the first scrolling row is still the one after the top one.
    int offset = -1;
    // Grid row 0 is the pinned top row and the last grid row the pinned bottom one, so the
    // scrolling rows run from 1 to the row count minus 2.
    QCOMPARE(fixture.layout()->calculateRowIndexByScrollPos(offset), 1);
    // Pinned rows have slots of their own, which findVirtualRow() finds although the chain does
    // not contain them.
    QVERIFY(fixture.engine()->findVirtualRow(0, false));
    QVERIFY(fixture.engine()->findVirtualRow(controller->getGridRowCount() - 1, false));
    QVERIFY(!fixture.chain().contains(0));

    fixture.rowsBar()->setValue(fixture.rowsBar()->maximum());
    fixture.settle();
    QCOMPARE(fixture.engine()->lastGridRowIndex(), controller->getGridRowCount() - 2);
    // At the far end of the range the top row still has its slot.
    QVERIFY(fixture.engine()->findVirtualRow(0, false));
}

void GridRowsLayoutTest::scrollingByOneRowKeepsTheSlots()
{
    RowsFixture fixture(200);
    QTRY_VERIFY(fixture.engine()->lastGridRowIndex() > 5);
    const int slotCount = fixture.engine()->getVirtualRowsCount();
    // Row 1 stays on screen when the view scrolls by one row, so its slot must be the same object
    // afterwards. The pointer is kept for that comparison.
    GridRowLayoutItem *second = fixture.engine()->findVirtualRow(1, false);
    QVERIFY(second);
    fixture.rowsBar()->setValue(KrvGridNormalScrollStep);
    fixture.settle();
    QCOMPARE(fixture.engine()->firstGridRowIndex(), 1);
    QCOMPARE(fixture.engine()->findVirtualRow(1, false), second);
    // A slot that keeps its row is not marked as just shown, while the one that took over the row
    // entering at the bottom is.
    QVERIFY(!second->isJustShowed());
    QVERIFY(fixture.engine()->findVirtualRow(fixture.engine()->lastGridRowIndex(), false)->isJustShowed());
    // Scrolling further creates no slots.
    for (int i = 0; i < 50; ++i) {
        // Jumps of three rows from row 1 reach towards row 151, and the bar clamps a value past
        // its maximum. Rows that leave free their slots for those that enter, so the pool keeps
        // its size.
        fixture.rowsBar()->setValue(fixture.rowsBar()->value() + 3 * KrvGridNormalScrollStep);
        fixture.settle();
    }
    QCOMPARE(fixture.engine()->getVirtualRowsCount(), slotCount);
}

void GridRowsLayoutTest::theFocusedSlotStaysReserved()
{
    RowsFixture fixture(200);
    QTRY_VERIFY(fixture.engine()->lastGridRowIndex() > 5);
    QVERIFY(fixture.view()->setFocusedRowIndex(2, Qt::NoModifier, GridEditor::KeyPress));
    fixture.settle();
    GridRowLayoutItem *focused = fixture.engine()->findVirtualRow(2, false);
    QVERIFY(focused);
    // A hundred rows down, row 2 is far outside the area and would normally give up its slot.
    fixture.rowsBar()->setValue(100 * KrvGridNormalScrollStep);
    fixture.settle();
    QVERIFY(!fixture.engine()->findVirtualRow(2, false));
    // The focused row's slot becomes free but stays locked, so other rows do not take it over.
    // Scrolling back therefore binds row 2 to the very same object, which is what the last check
    // compares.
    QCOMPARE(focused->type(), GridRowLayoutItem::FreeItem);
    QVERIFY(focused->isLocked());
    fixture.rowsBar()->setValue(0);
    fixture.settle();
    QCOMPARE(fixture.engine()->findVirtualRow(2, false), focused);
}

void GridRowsLayoutTest::shortRowsLeaveNoRowBlank()
{
    // Group rows far taller than the data rows used to size the pool too small.
    RowsFixture fixture(500);
    fixture.view()->optionsref()->setGroupRowHeight(200);
    fixture.view()->optionsref()->setCellHeight(6);
    // Waits until the small cell height has reached the layout; before that, the row length would
    // still be the default one.
    QTRY_VERIFY(fixture.rowLength() <= 10);
    fixture.settle();
    const int expected = fixture.areaLength() / fixture.rowLength();
    QVERIFY(fixture.chain().size() >= expected);
    QCOMPARE(fixture.unboundRows(), 0);
    // First and last index must span exactly as many rows as the chain has slots, so neither a gap
    // nor a row outside the chain goes unnoticed. Rows 0 to 39, for instance, need 40 slots.
    QCOMPARE(fixture.engine()->lastGridRowIndex() - fixture.engine()->firstGridRowIndex() + 1, fixture.chain().size());
}

void GridRowsLayoutTest::burstsOfScrollStepsRebuildOnce()
{
    RowsFixture fixture(500);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    // No events are processed between these steps, so the timer cannot fire and the engine still
    // starts at row 0 in the check that follows. A call to settle() here would defeat the test.
    for (int i = 1; i <= 10; ++i)
        fixture.rowsBar()->setValue(i * KrvGridNormalScrollStep);
    // Nothing is rebuilt until the steps have stopped.
    QCOMPARE(fixture.engine()->firstGridRowIndex(), 0);
    // The QTRY check runs the event loop, which lets the timer fire and the rows move straight to
    // the last position set.
    QTRY_COMPARE(fixture.engine()->firstGridRowIndex(), 10);
}

void GridRowsLayoutTest::aRowBroughtOnScreenShowsAtOnce_data()
{
    QTest::addColumn<ScrollItemStyle>("style");
    QTest::newRow("by item") << ScrollByItem;
    QTest::newRow("by pixel") << ScrollByPixel;
}

void GridRowsLayoutTest::aRowBroughtOnScreenShowsAtOnce()
{
    QFETCH(ScrollItemStyle, style);
    RowsFixture fixture(500, style);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    fixture.settle();
    // Row 300 has to start out of sight, or the check after the jump would prove nothing.
    QVERIFY(!fixture.engine()->isRowVisible(300));

    // No settle() and no event processing follow: the row must be laid out by the time the call
    // returns, with no rebuild left pending.
    fixture.view()->showRowOnScreen(0, 300);
    QVERIFY(fixture.engine()->isRowVisible(300));
    QVERIFY(!fixture.layout()->isRowsScrollPending());
    fixture.view()->showRowOnScreen(300, 10);
    QVERIFY(fixture.engine()->isRowVisible(10));
    // Going back up, row 300 must also have gone, which shows that the rows were rebuilt around
    // row 10.
    QVERIFY(!fixture.engine()->isRowVisible(300));
}

void GridRowsLayoutTest::pagesStopAtTheEndOfTheArea()
{
    RowsFixture fixture(200);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    int rest = 12345;
    // The page starts at row 0 and ends at the first row that does not fit as a whole: with an
    // area of 370 and rows of 25, that is row 14. A negative rest says that the space ran out
    // there.
    const int next = fixture.layout()->calculateNextPageRowIndex(0, false, &rest);
    const int fitting = fixture.areaLength() / fixture.rowLength();
    QCOMPARE(next, fitting);
    QVERIFY(rest < 0);

    fixture.view()->beginUpdate();
    fixture.controller()->addModelRowToFrozenFilter(50, TopPosition);
    fixture.view()->endUpdate();
    QTRY_COMPARE(fixture.controller()->getFrozenTopGridRowCount(), 1);
    rest = 12345;
    // Row 0 is now the pinned one and no page can start from it: the result is -1 and rest keeps
    // the value it had before the call.
    QCOMPARE(fixture.layout()->calculateNextPageRowIndex(0, false, &rest), -1);
    QCOMPARE(rest, 12345);
}

void GridRowsLayoutTest::customHeightsFollowTheirRows()
{
    RowsFixture fixture(50);
    fixture.view()->options()->setRowSizingEnabled(true);
    QTRY_VERIFY(fixture.engine()->lastGridRowIndex() > 3);
    GridTableViewPrimitive *layout = fixture.layout();
    const int natural = fixture.rowLength(3);

    layout->setGridRowCustomHeight(fixture.view()->getRow(3), natural + 40);
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(3)), natural + 40);
    // A height below the natural one is raised to it, so a request for 1 is stored as natural.
    layout->setGridRowCustomHeight(fixture.view()->getRow(4), 1);
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(4)), natural);

    // Sorted descending, model row 3 moves to grid row 46; its height goes with it.
    auto *column = qobject_cast<GridColumn *>(fixture.view()->getColumn(0));
    column->setSortOrder(SortDescending);
    // Column 0 holds the model row number, so once the sort has taken effect, model row 49 stands
    // first and model row 3 at 49 - 3 = 46.
    QTRY_COMPARE(fixture.view()->getRow(0).modelRowIndex(), 49);
    // Refreshes the cached heights for the new row order before they are read by grid row.
    layout->updateCustomValuesCache(false);
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(46)), natural + 40);
    // Grid row 3 now shows model row 46, which never got a height of its own, and -1 says so.
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(3)), -1);

    fixture.view()->optionsref()->setZoomFactor(2.0);
    // Heights are reported at the current zoom: a row set to natural + 40 at zoom 1 reads as twice
    // that at zoom 2.
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(46)), 2 * (natural + 40));

    // Without row sizing the heights go.
    fixture.view()->options()->setRowSizingEnabled(false);
    layout->updateCustomValuesCache(false);
    QCOMPARE(layout->getGridRowCustomHeight(fixture.view()->getRow(46)), -1);
}

void GridRowsLayoutTest::mixedHeightsScrollByPixels()
{
    RowsFixture fixture(100, ScrollByPixel);
    fixture.view()->options()->setRowSizingEnabled(true);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    GridTableViewPrimitive *layout = fixture.layout();
    const int natural = fixture.rowLength();
    for (int row : {3, 10, 11})
        layout->setGridRowCustomHeight(fixture.view()->getRow(row), natural * 3);
    // Positions and the total length have to be worked out again with the three tall rows before
    // they are compared.
    fixture.view()->requestUpdateLayout();
    // Of 100 rows, 97 keep their height and three are tripled: with 20 pixels each that is 1940 +
    // 180 = 2120.
    QCOMPARE(layout->getModelHeight(), 97 * natural + 3 * 3 * natural);
    // Above row 4 lie three normal rows and the tall row 3, six natural heights in all. Above row
    // 12 lie nine normal and three tall rows, which makes eighteen.
    QCOMPARE(layout->getRowScrollPos(4), 3 * natural + 3 * natural);
    QCOMPARE(layout->getRowScrollPos(12), 9 * natural + 3 * 3 * natural);

    // A position inside the tall row 10 finds it, with the part above the area as the offset.
    const int inside = layout->getRowScrollPos(10) + natural * 2;
    fixture.rowsBar()->setValue(inside);
    fixture.settle();
    int offset = -1;
    QCOMPARE(layout->calculateRowIndexByScrollPos(offset), 10);
    QCOMPARE(offset, natural * 2);
    QCOMPARE(fixture.engine()->firstGridRowIndex(), 10);
    QCOMPARE(fixture.engine()->findVirtualRow(10, false)->rect().height(), natural * 3);
    QCOMPARE(fixture.unboundRows(), 0);
}

void GridRowsLayoutTest::autoHeightMeasuresTheTallestValue()
{
    RowsFixture fixture(20);
    GridTableViewPrimitive *layout = fixture.layout();
    QCOMPARE(layout->lineCountInRow(), 0);
    fixture.view()->optionsref()->setRowAutoHeight(true);
    // The line count is 0 while auto height is off and becomes 1 once rows are measured, so it
    // serves as the switch to wait for.
    QTRY_COMPARE(layout->lineCountInRow(), 1);
    QVERIFY(layout->getGridRowAutoHeight(fixture.view()->getRow(0)) > 0);

    // A column that spans two lines turns the measuring off.
    qobject_cast<GridColumn *>(fixture.view()->getColumn(1))->setRowSpan(2);
    QTRY_COMPARE(layout->lineCountInRow(), 0);
    // With measuring off the automatic height is 0, although the option itself is still set.
    QCOMPARE(layout->getGridRowAutoHeight(fixture.view()->getRow(0)), 0);
}

void GridRowsLayoutTest::hitInfoMatchesTheModel_data()
{
    QTest::addColumn<ScrollItemStyle>("style");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("zoom");
    // The same rows also feed the test of pinned ends, whose data function forwards to this one. A
    // column added or renamed here must match the QFETCH lines in millionRowsOfTheDataRow().
    QTest::newRow("rows, vertical") << ScrollByItem << Qt::Vertical << 1.0;
    QTest::newRow("pixels, vertical") << ScrollByPixel << Qt::Vertical << 1.0;
    QTest::newRow("rows, horizontal") << ScrollByItem << Qt::Horizontal << 1.0;
    QTest::newRow("pixels, horizontal") << ScrollByPixel << Qt::Horizontal << 1.0;
    QTest::newRow("rows, zoom 0.25") << ScrollByItem << Qt::Vertical << 0.25;
    QTest::newRow("pixels, zoom 3") << ScrollByPixel << Qt::Vertical << 3.0;
}

namespace {

/// A million rows in the scroll style, orientation and zoom of the current data row.
std::unique_ptr<RowsFixture> millionRowsOfTheDataRow()
{
    // QFETCH reads the data row of the running test, so this helper works only when called from a
    // test that has these three columns.
    QFETCH(ScrollItemStyle, style);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, zoom);
    // Held by pointer because the fixture contains QObjects, which can be neither copied nor
    // moved.
    auto fixture = std::make_unique<RowsFixture>(1000000, style);
    fixture->view()->optionsref()->setViewOrientation(orientation);
    fixture->view()->optionsref()->setZoomFactor(zoom);
    return fixture;
}

/// Points across a laid-out row, past the row indicators, each find a cell of that row's record.
void verifyCellsAcross(RowsFixture &fixture, GridRowLayoutItem *item)
{
    // A failed check in here returns from this helper only, so callers must ask
    // QTest::currentTestFailed() before they go on.
    const QRect site = item->mapToSite();
    QVERIFY(!site.isEmpty());
    for (int step = 3; step <= 5; ++step) {
        // The points lie at three, four and five eighths of the row's length along its cells; a
        // row 600 pixels wide is probed at 225, 300 and 375. In a horizontal view the cells of a
        // row lie below one another, so there the points move downwards.
        const QPoint point = fixture.layout()->orientation() == Qt::Vertical
                                 ? QPoint(site.left() + site.width() * step / 8, site.center().y())
                                 : QPoint(site.center().x(), site.top() + site.height() * step / 8);
        QCOMPARE(fixture.grid.hitInfo(point).info(), GridHitInfo::Cell);
        // hitInfo() says that a cell was hit; the cast yields the cell itself, or null for another
        // primitive, so that its grid row and model row can both be compared with the slot's.
        auto *cell = dynamic_cast<GridTableCellPrimitive *>(fixture.grid.hitTest(point));
        QVERIFY(cell);
        QCOMPARE(cell->gridRow().rowIndex(), item->rowIndex());
        QCOMPARE(cell->modelIndex().row(), item->gridRowValue().modelRowIndex());
    }
}

} // namespace

void GridRowsLayoutTest::hitInfoMatchesTheModel()
{
    const std::unique_ptr<RowsFixture> shown = millionRowsOfTheDataRow();
    RowsFixture &fixture = *shown;
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    // The event goes straight to the layout, so the test does not depend on keyboard focus.
    fixture.layout()->keyPressEvent(&end);
    QVERIFY(end.isAccepted());
    QCOMPARE(fixture.view()->focusedRowIndex(), 999999);
    fixture.settle();
    QCOMPARE(fixture.engine()->lastGridRowIndex(), 999999);
    QCOMPARE(fixture.unboundRows(), 0);
    // The last row and one above it.
    for (GridRowLayoutItem *item :
         {fixture.engine()->lastRowLayoutItem(), fixture.engine()->firstRowLayoutItem()->nextRowLayoutItem()}) {
        // The second row of the chain is used because the first can be cut off at the edge of the
        // area when the rows scroll by pixels.
        verifyCellsAcross(fixture, item);
        // Ends the test here, as a failure inside the helper does not leave this function by
        // itself.
        if (QTest::currentTestFailed())
            return;
    }
}

void GridRowsLayoutTest::pinnedEndsStayWhilePagingAMillionRows()
{
    const std::unique_ptr<RowsFixture> shown = millionRowsOfTheDataRow();
    RowsFixture &fixture = *shown;
    GridModelController *controller = fixture.controller();
    fixture.view()->beginUpdate();
    // Model row 700000 becomes grid row 0 and model row 3 the last grid row, each far from its
    // natural place, so a mix-up of grid and model rows would show.
    controller->addModelRowToFrozenFilter(700000, TopPosition);
    controller->addModelRowToFrozenFilter(3, BottomPosition);
    fixture.view()->endUpdate();
    QTRY_COMPARE(controller->getFrozenTopGridRowCount(), 1);
    QCOMPARE(controller->getFrozenBottomGridRowCount(), 1);
    QTRY_VERIFY(fixture.rowsBar()->maximum() > 0);

    // Pages, the wheel and End each move the scrolling rows only; the pinned ones stay where they are.
    auto pressKey = [&](Qt::Key key) {
        // The key's scrolling is deferred like that of the bar, so the lambda ends with settle()
        // and the lines after a call see the rows in place.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        fixture.layout()->keyPressEvent(&press);
        QVERIFY(press.isAccepted());
        fixture.settle();
    };
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_PageDown);
    const int paged = fixture.engine()->firstGridRowIndex();
    // With one row pinned at the top the scrolling rows start at 1, so only an index above 1
    // proves that paging moved them.
    QVERIFY(paged > 1);
    // The wheel drives the vertical bar, which scrolls the rows of a vertical view.
    if (fixture.layout()->orientation() == Qt::Vertical) {
        // An angle delta of -120 is one notch of a usual wheel, turned towards the user.
        QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        fixture.layout()->wheelEvent(QPoint(100, 100), &wheel);
        fixture.settle();
        QVERIFY(fixture.engine()->firstGridRowIndex() > paged);
    }
    // End reaches the last row, which is the pinned one already in sight: nothing scrolls.
    const int lastRow = controller->getGridRowCount() - 1;
    const int before = fixture.engine()->firstGridRowIndex();
    pressKey(Qt::Key_End);
    QCOMPARE(fixture.view()->focusedRowIndex(), lastRow);
    QCOMPARE(fixture.engine()->firstGridRowIndex(), before);
    // End has moved the focus but not the rows, so the bar is taken to its maximum by hand. The
    // last scrolling row is then the one just before the pinned bottom row.
    fixture.rowsBar()->setValue(fixture.rowsBar()->maximum());
    fixture.settle();
    QCOMPARE(fixture.engine()->lastGridRowIndex(), lastRow - 1);
    QCOMPARE(fixture.unboundRows(), 0);

    GridRowLayoutItem *top = fixture.engine()->findVirtualRow(0, false);
    GridRowLayoutItem *bottom = fixture.engine()->findVirtualRow(lastRow, false);
    QVERIFY(top && bottom);
    QCOMPARE(top->gridRowValue().modelRowIndex(), 700000);
    QCOMPARE(bottom->gridRowValue().modelRowIndex(), 3);
    // Both pinned rows and a scrolling one are probed, so the hit test has to tell the three areas
    // apart after scrolling.
    for (GridRowLayoutItem *item : {top, bottom, fixture.engine()->lastRowLayoutItem()}) {
        verifyCellsAcross(fixture, item);
        if (QTest::currentTestFailed())
            return;
    }
}

void GridRowsLayoutTest::keysThatDoNothingStayIgnored()
{
    RowsFixture fixture(0);
    GridTableViewPrimitive *layout = fixture.layout();
    // A new QKeyEvent starts out accepted, so the handler has to call ignore() for a key that
    // changes nothing. Home has no row to go to here.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    layout->keyPressEvent(&home);
    QVERIFY(!home.isAccepted());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    layout->keyPressEvent(&escape);
    QVERIFY(!escape.isAccepted());
    fixture.view()->optionsref()->setSelectionPolicy(GridViewOptions::RowSelection);
    // With row selection, Ctrl+A counts as handled even in an empty grid. The text is the control
    // character that goes with this key combination.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    layout->keyPressEvent(&selectAll);
    QVERIFY(selectAll.isAccepted());
}

void GridRowsLayoutTest::pinchIsClampedToTheZoomLimits()
{
    RowsFixture fixture(10);
    GridViewOptions *options = fixture.view()->optionsref();
    // Each scale lies outside the limits and must end on the nearer one. The second pass starts
    // from the 0.25 left by the first: a plain product, 0.25 * 9 = 2.25, would stay below 3 and
    // fail the check.
    for (const auto &[scale, expected] : {std::pair<double, double>{-5.0, 0.25}, {9.0, 3.0}}) {
        QPinchGesture gesture;
        gesture.setChangeFlags(QPinchGesture::ScaleFactorChanged);
        gesture.setScaleFactor(scale);
        QVERIFY(fixture.layout()->pinchTriggered(&gesture));
        QCOMPARE(options->zoomFactor(), expected);
    }
    // Without the scale flag there is nothing to zoom, and the gesture is reported as not handled.
    QPinchGesture rotation;
    rotation.setChangeFlags(QPinchGesture::RotationAngleChanged);
    QVERIFY(!fixture.layout()->pinchTriggered(&rotation));
}

void GridRowsLayoutTest::panMovesOnlyVisibleBars()
{
    RowsFixture fixture(500);
    QTRY_VERIFY(fixture.layout()->isVerScrollBarVisible());
    QVERIFY(!fixture.layout()->isHorScrollBarVisible());
    fixture.rowsBar()->setValue(10 * KrvGridNormalScrollStep);
    QPanGesture pan;
    pan.setLastOffset(QPointF(0, 0));
    // What counts is the offset minus the last offset, here 30 across and two steps up. Dragging
    // upwards moves the rows forward, from 10 to 12 steps, while the hidden horizontal bar stays
    // at 0.
    pan.setOffset(QPointF(30, -2 * KrvGridNormalScrollStep));
    QVERIFY(fixture.layout()->panTriggered(&pan));
    QCOMPARE(fixture.rowsBar()->value(), 12 * KrvGridNormalScrollStep);
    QCOMPARE(fixture.layout()->scrollHor()->value(), 0);

    // Ctrl and the wheel zoom instead of scrolling.
    const double zoom = fixture.view()->optionsref()->zoomFactor();
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    fixture.layout()->wheelEvent(QPoint(100, 100), &wheel);
    QVERIFY(wheel.isAccepted());
    QVERIFY(fixture.view()->optionsref()->zoomFactor() > zoom);
    QCOMPARE(fixture.rowsBar()->value(), 12 * KrvGridNormalScrollStep);

    // Without Ctrl the wheel scrolls the rows down, and the rows follow.
    QWheelEvent down(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    fixture.layout()->wheelEvent(QPoint(100, 100), &down);
    QVERIFY(fixture.rowsBar()->value() > 12 * KrvGridNormalScrollStep);
    // The bar changes at once but the rows follow after the timer, hence the wait. In item style
    // the bar's value divided by the step is the first row.
    QTRY_COMPARE(fixture.engine()->firstGridRowIndex(), fixture.rowsBar()->value() / KrvGridNormalScrollStep);
}

void GridRowsLayoutTest::preferredSizeCountsTwentyRows()
{
    RowsFixture fixture(1000);
    GridTableViewPrimitive *layout = fixture.layout();
    const int length = layout->calculateGridRowLength(GridRow(), false);
    // A negative footer height counts as 0. Of the 1000 rows only 20 enter the sum, so the size
    // hint does not grow with the model.
    const int expected = layout->headerArea()->height() + qMax(0, layout->footerReservedHeight())
                         + layout->columnsArea()->height() + 20 * length;
    QCOMPARE(layout->sizeHint().height(), expected);
}

void GridRowsLayoutTest::aNewRowFlashesWhileItIsEntered()
{
    QStandardItemModel model(3, 2);
    Grid grid;
    grid.resize(600, 400);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    GridViewOptions *options = view->optionsref();
    options->setNewRowPlace(TopPosition);
    // The steps are taken by hand here, not by the timer.
    options->setNewRowFlashInterval(3600 * 1000);
    view->setModel(&model);
    grid.show();
    QCoreApplication::processEvents();
    QVERIFY(view->showNewRowEditor());
    QVERIFY(view->isNewRowEditing());
    QCoreApplication::processEvents();
    GridRowsLayoutEngine *engine = view->layout()->rowsLayoutEngine();
    // The new row has the focus while it is being entered, so the focused index leads to its slot.
    GridRowLayoutItem *item = engine->findVirtualRow(view->modelController()->focusedRowIndex(), false);
    QVERIFY(item);

    // Each pass took a step already. From full opacity the flash falls to just below the new-row opacity, rises to
    // just above 0.8 and falls again.
    QVERIFY(item->opacity() < 1.0);
    item->setOpacity(1.0);
    // A step is 0.07. The fall goes on from 0.72 and turns at 0.65, below the new-row opacity; the
    // rise goes on from 0.79 and turns at 0.86, above 0.8.
    const double steps[] = {0.93, 0.86, 0.79, 0.72, 0.65, 0.72, 0.79, 0.86, 0.79};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // invokeMethod() calls the slot by name and runs it at once in this thread; it returns
        // false if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(engine, "updateNewRowOpacity"));
        // Rounded to hundredths, because adding and subtracting 0.07 repeatedly does not give
        // exact doubles.
        QCOMPARE(qRound(item->opacity() * 100), qRound(steps[i] * 100));
    }
    // A pass in between carries the flash on from where it was.
    view->layout()->updateRowsScrollTimeout();
    // The last step was a fall to 0.79, so one more in the same direction gives 0.72. A pass that
    // restarted the flash would show another value.
    QCOMPARE(qRound(item->opacity() * 100), 72);

    // The other effect holds the row at the new-row opacity.
    options->setNewRowHighlightEffect(OpacityEffect);
    options->setNewRowOpacity(0.5);
    QVERIFY(QMetaObject::invokeMethod(engine, "updateNewRowOpacity"));
    QCOMPARE(item->opacity(), 0.5);
    // The second call shows that the opacity is held, where the flash would have moved on by 0.07.
    QVERIFY(QMetaObject::invokeMethod(engine, "updateNewRowOpacity"));
    QCOMPARE(item->opacity(), 0.5);

    // Once the row is entered the next pass shows it whole.
    view->hideNewRowEditor();
    QVERIFY(!view->isNewRowEditing());
    view->layout()->updateRowsScrollTimeout();
    // Slots are reused for other rows, so none may keep a reduced opacity, whichever row it shows
    // now.
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i)
        QCOMPARE(engine->getVirtualRowByIndex(i)->opacity(), 1.0);
}

QTEST_MAIN(GridRowsLayoutTest)
#include "tst_gridrowslayout.moc"
