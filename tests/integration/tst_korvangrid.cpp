/*
 * Checks how ZCKorvanGrid turns a held press into a signal, and that it lets no pan or pinch act
 * on its view. ShownGrid puts a filled model into a shown grid and maps cells and headers to
 * rectangles in the grid's own coordinates, which the tests aim the mouse at. Layout and gesture
 * recognition run through the event loop, so the tests wait for a cell to have a rectangle before
 * they press it. The pan and pinch test sends a hand-made event to a plain Grid or a ZCKorvanGrid
 * and expects opposite results.
 */
#include <ZCKorvanGrid.h>

#include <KrvGridColumnPrimitive.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvScrollableGraphicPrimitive.h>

#include <QGestureEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTapAndHoldGesture>
#include <QtTest>

using namespace Korvan;

namespace {

/// A shown grid of numbered rows, subscribed to tap-and-hold as a host would subscribe it.
template <typename GridClass>
struct ShownGrid
{
    explicit ShownGrid(int rows = 30)
    {
        model.setColumnCount(2);
        for (int row = 0; row < rows; ++row) {
            auto *number = new QStandardItem;
            // The number is stored as an int, not as text, so that the column has a numeric order.
            // As text, descending order would start 9, 8, 7 and view row 2 would not be 27.
            number->setData(row, Qt::DisplayRole);
            model.appendRow({number, new QStandardItem(QString("row %1").arg(row))});
        }
        grid.resize(480, 300);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
        grid.grabGesture(Qt::TapAndHoldGesture);
        grid.show();
    }

    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridTableColumn *column(int index) const { return static_cast<GridTableColumn *>(view()->getColumn(index)); }
    QRect headerOnGrid(int index) const
    {
        const GraphicPrimitive *primitive = view()->layout()->columnHeader()->getPrimitiveByColumn(column(index));
        return primitive ? QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size()) : QRect();
    }
    // Walks the laid-out rows for the data row at this position in the view, which after sorting
    // can differ from the model row. Without a primitive the rectangle is empty, so isEmpty()
    // tells a test to keep waiting.
    QRect cellOnGrid(int rowIndex, int columnIndex) const
    {
        for (GridRowLayoutItem *item = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem()) {
            if (item->type() != GridRowLayoutItem::DataRowItem || item->rowIndex() != rowIndex)
                continue;
            const auto *row = static_cast<GridDataRowPrimitive *>(item->dataRowGP());
            const GraphicPrimitive *cell = row ? row->dataCells().value(column(columnIndex)) : nullptr;
            return cell ? QRect(cell->mapViewportToSite(QPoint()), cell->rect().size()) : QRect();
        }
        return {};
    }
    QScrollBar *verticalScrollBar() const { return view()->layout()->scrollVer(); }

    QStandardItemModel model;
    GridClass grid;
};

/// Holds the left button down on a point of the grid long enough for a tap-and-hold, then lets go.
void holdAt(QWidget *grid, const QPoint &point, QSignalSpy &heard)
{
    // Counting from the signals already heard lets one spy serve several holds: a second hold
    // waits for a second signal.
    const int before = heard.count();
    QTest::mousePress(grid, Qt::LeftButton, {}, point);
    // The button stays down during this wait, since an early release would end the gesture. On a
    // timeout the macro returns from this function alone, and the caller goes on to its own
    // checks.
    QTRY_VERIFY(heard.count() > before);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, point);
}

} // namespace

class tst_KorvanGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The timeout is static and so holds for each test here; aShortTapSaysNothing() relies on it
    // being well below its own wait of 400 ms.
    void initTestCase() { QTapAndHoldGesture::setTimeout(150); }

    void holdOnASortedCellGivesItsModelIndex()
    {
        ShownGrid<ZCKorvanGrid> grid;
        grid.column(0)->setSortOrder(SortDescending);
        QTRY_VERIFY(!grid.cellOnGrid(0, 1).isEmpty());
        QSignalSpy withIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHold);
        QSignalSpy withoutIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHoldNoIndex);

        holdAt(&grid.grid, grid.cellOnGrid(2, 1).center(), withIndex);
        QCOMPARE(withIndex.count(), 1);
        const auto index = withIndex.first().first().value<QModelIndex>();
        QCOMPARE(index.model(), &grid.model);
        // Rows 0 to 29 in descending order put 29, 28 and 27 on top, so view row 2 is model row
        // 27.
        QCOMPARE(index.row(), 27);
        QCOMPARE(index.column(), 1);
        QCOMPARE(withoutIndex.count(), 0);
    }

    void holdOutsideTheCellsGivesNoIndex()
    {
        ShownGrid<ZCKorvanGrid> grid(3);
        QTRY_VERIFY(!grid.cellOnGrid(2, 0).isEmpty());
        QSignalSpy withIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHold);
        QSignalSpy withoutIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHoldNoIndex);

        holdAt(&grid.grid, grid.headerOnGrid(1).center(), withoutIndex);
        const QRect last = grid.cellOnGrid(2, 0);
        // Three rows leave empty space below the last one, and this point lies there, outside the
        // cells.
        holdAt(&grid.grid, QPoint(last.center().x(), last.bottom() + 40), withoutIndex);
        QTRY_COMPARE(withoutIndex.count(), 2);
        QCOMPARE(withIndex.count(), 0);
    }

    void aShortTapSaysNothing()
    {
        ShownGrid<ZCKorvanGrid> grid;
        QTRY_VERIFY(!grid.cellOnGrid(0, 0).isEmpty());
        QSignalSpy withIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHold);
        QSignalSpy withoutIndex(&grid.grid, &ZCKorvanGrid::signalTapAndHoldNoIndex);
        QTest::mouseClick(&grid.grid, Qt::LeftButton, {}, grid.cellOnGrid(0, 0).center());
        QTest::qWait(400);
        QCOMPARE(withIndex.count() + withoutIndex.count(), 0);
    }

    void panAndPinchReachNoPrimitive_data()
    {
        QTest::addColumn<bool>("platform");
        QTest::newRow("kit grid") << false;
        QTest::newRow("platform grid") << true;
    }

    void panAndPinchReachNoPrimitive()
    {
        QFETCH(bool, platform);
        ShownGrid<Grid> kit(200);
        ShownGrid<ZCKorvanGrid> ours(200);
        Grid &grid = platform ? static_cast<Grid &>(ours.grid) : kit.grid;
        QScrollBar *scroll = platform ? ours.verticalScrollBar() : kit.verticalScrollBar();
        GridViewOptions *options = grid.rootView()->optionsref();
        options->setZoomEnabled(true);
        // Without a range to scroll, a pan that did reach the view would leave the value at 0 and
        // prove nothing.
        QTRY_VERIFY(scroll->maximum() > 100);
        const double zoom = options->zoomFactor();
        grid.grabGesture(Qt::PanGesture);
        grid.grabGesture(Qt::PinchGesture);

        QPanGesture pan;
        pan.setHotSpot(grid.mapToGlobal(QPoint(200, 150)));
        pan.setLastOffset(QPointF(0, 0));
        // The offset goes from 0 to -60, an upward drag, which moves the view down the rows and so
        // raises the scroll bar above 0.
        pan.setOffset(QPointF(0, -60));
        QPinchGesture pinch;
        pinch.setHotSpot(pan.hotSpot());
        pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
        pinch.setScaleFactor(1.5);
        QGestureEvent event({&pan, &pinch});
        QApplication::sendEvent(&grid, &event);

        // The kit grid must scroll and zoom, which shows that the event works; only then does an
        // unmoved platform grid mean that the gestures were held back.
        QCOMPARE(scroll->value() > 0, !platform);
        QCOMPARE(options->zoomFactor() > zoom, !platform);
    }
};

QTEST_MAIN(tst_KorvanGrid)
#include "tst_korvangrid.moc"
