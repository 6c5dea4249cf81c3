#include "ActiveWindow.h"
#include "RealInput.h"

#include <KrvGrid.h>
#include <KrvGridCellDragObject.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridDropZones.h>
#include <KrvGridEventArgs.h>
#include <KrvGridGroupPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableDragColumnObject.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QApplication>
#include <QDrag>
#include <QTimer>

#include <QHBoxLayout>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace Korvan;

namespace {

/// What a row holds in the model: every column's text and a role that no cell shows.
using RowContents = QStringList;

constexpr int HiddenRole = Qt::UserRole + 7;

/// Four columns, the last of which the grid hides; each cell also keeps a value under HiddenRole.
QStandardItemModel *fill(QStandardItemModel *model, int rows)
{
    model->setRowCount(rows);
    model->setColumnCount(4);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto *item = new QStandardItem(QStringLiteral("%1%2").arg(QChar('A' + column)).arg(row));
            item->setData(QStringLiteral("r%1c%2").arg(row).arg(column), HiddenRole);
            model->setItem(row, column, item);
        }
    }
    return model;
}

QStandardItemModel *makeModel(int rows, QObject *parent)
{
    return fill(new QStandardItemModel(parent), rows);
}

QList<RowContents> contents(const QAbstractItemModel *model)
{
    QList<RowContents> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        RowContents cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            cells << index.data().toString() + QLatin1Char('/') + index.data(HiddenRole).toString();
        }
        rows << cells;
    }
    return rows;
}

/// A model that takes no drop.
class RefusingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    bool dropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) override { return false; }
};

/// A platform drag has an event loop of its own, so the hand that ends it must work from inside that.
void whileDragging(const std::function<bool()> &isDragging, const std::function<void()> &hand)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!isDragging())
            return;
        timer->stop();
        timer->deleteLater();
        hand();
    });
    timer->start(10);
}

struct DragGrid
{
    explicit DragGrid(QAbstractItemModel *model)
    {
        grid.resize(620, 380);
        grid.setViewType(Grid::TableView);
        view()->setModel(model);
    }

    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridTableColumn *column(int index) const { return static_cast<GridTableColumn *>(view()->getColumn(index)); }
    GridTableColumnPrimitive *header(int index) const
    {
        return view()->layout()->columnHeader()->getPrimitiveByColumn(column(index));
    }
    QRect headerOnGrid(int index) const
    {
        const GridTableColumnPrimitive *primitive = header(index);
        return QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size());
    }
    GridRowLayoutItem *itemOf(int rowIndex) const
    {
        for (GridRowLayoutItem *item = view()->layout()->rowsLayoutEngine()->firstRowLayoutItem(); item;
             item = item->nextRowLayoutItem()) {
            if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex)
                return item;
        }
        return nullptr;
    }
    QRect rowOnGrid(int rowIndex) const
    {
        const GridRowLayoutItem *item = itemOf(rowIndex);
        const GraphicPrimitive *row = item ? item->dataRowGP() : nullptr;
        return row ? QRect(row->mapViewportToSite(QPoint()), row->rect().size()) : QRect();
    }
    /// A point in the first cell of a row, `fraction` of the way down.
    QPoint rowPoint(int rowIndex, double fraction = 0.5) const
    {
        const QRect row = rowOnGrid(rowIndex);
        return {headerOnGrid(0).center().x(), row.top() + int(row.height() * fraction)};
    }
    /// Presses at `from`, glides to `to` and releases, all on the grid widget.
    void drag(const QPoint &from, const QPoint &to)
    {
        RealInput::moveTo(&grid, from);
        QTest::qWait(50);
        RealInput::press();
        QTest::qWait(50);
        RealInput::glideTo(grid.mapToGlobal(to), 12);
        QTest::qWait(100);
        RealInput::release();
    }
    /// The same for a drag that leaves through the platform: `during` runs inside its loop, before the release.
    void platformDrag(const QPoint &from, const QPoint &to, const std::function<void()> &during = {})
    {
        bool released = false;
        whileDragging([this] { return grid.findChild<QDrag *>() != nullptr; },
                      [&, to] {
                          if (during)
                              during();
                          RealInput::glideTo(grid.mapToGlobal(to), 8);
                          QTest::qWait(150);
                          RealInput::release();
                          released = true;
                      });
        RealInput::moveTo(&grid, from);
        QTest::qWait(50);
        RealInput::press();
        QTest::qWait(50);
        RealInput::moveTo(&grid, from + QPoint(0, 12));
        QTRY_VERIFY_WITH_TIMEOUT(released, 10000);
    }
    QList<int> visualOrder() const
    {
        QList<int> order;
        for (int i = 0; i < view()->getColumnCount(); ++i)
            order << column(i)->visualIndex();
        return order;
    }

    Grid grid;
};

bool gestureLeftNothing()
{
    return !QGuiApplication::overrideCursor() && !QWidget::mouseGrabber() && !QWidget::keyboardGrabber();
}

} // namespace

class tst_GridDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dropZones_data();
    void dropZones();
    void headerDragsMoveResizeHideAndGroup();
    void rowEdgeDragSizesTheRow();
    void rowsMoveWholeInsideTheGrid_data();
    void rowsMoveWholeInsideTheGrid();
    void rowsMovedOutKeepTheirContents_data();
    void rowsMovedOutKeepTheirContents();
    void deletionsDuringADragLeaveNoGrab();
};

void tst_GridDrag::dropZones_data()
{
    QTest::addColumn<bool>("cell");
    QTest::addColumn<bool>("edges");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("zone");
    // A 100 x 20 primitive in a view whose headers stand side by side.
    QTest::newRow("left half") << false << false << QPoint(10, 10) << int(ColumnMoveBefore);
    QTest::newRow("middle counts as before") << false << false << QPoint(50, 10) << int(ColumnMoveBefore);
    QTest::newRow("right edge") << false << false << QPoint(100, 10) << int(ColumnMoveAfter);
    QTest::newRow("left of it") << false << false << QPoint(-1, 10) << int(ColumnMoveNone);
    QTest::newRow("top fifth") << false << true << QPoint(10, 2) << int(ColumnMoveLevelAbove);
    QTest::newRow("bottom fifth") << false << true << QPoint(10, 18) << int(ColumnMoveLevelBelow);
    QTest::newRow("cell upper half") << true << true << QPoint(10, 9) << int(ColumnMoveLevelAbove);
    QTest::newRow("cell middle") << true << true << QPoint(10, 10) << int(ColumnMoveLevelBelow);
    QTest::newRow("outside the cell") << true << true << QPoint(10, 20) << int(ColumnMoveNone);
    QTest::newRow("cell, between rows") << true << false << QPoint(10, 1) << int(ColumnMoveLevelAbove);
    QTest::newRow("cell, onto it") << true << false << QPoint(70, 10) << int(ColumnMoveAfter);
}

void tst_GridDrag::dropZones()
{
    QFETCH(bool, cell);
    QFETCH(bool, edges);
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    QStandardItemModel *model = makeModel(3, this);
    DragGrid grid(model);
    grid.grid.show();
    QTRY_VERIFY(grid.itemOf(0));
    auto *row = static_cast<GridDataRowPrimitive *>(grid.itemOf(0)->dataRowGP());
    GridTableCellPrimitive *primitive = row->dataCells().value(grid.column(0));
    QVERIFY(primitive);
    primitive->setRect(QRect(primitive->rect().topLeft(), QSize(100, 20)));
    const int answer = cell ? krv_get_cell_layout_zone(primitive, point, Qt::Vertical, edges)
                            : krv_get_column_layout_zone(primitive, point, Qt::Vertical, edges);
    QCOMPARE(answer, zone);
}

void tst_GridDrag::headerDragsMoveResizeHideAndGroup()
{
    QStandardItemModel *model = makeModel(20, this);
    DragGrid grid(model);
    grid.view()->optionsref()->setGroupsHeader(true);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);

    // Column 0 onto the right half of column 2 lands after it: it leaves its own place first.
    grid.drag(grid.headerOnGrid(0).center(), grid.headerOnGrid(2).center() + QPoint(10, 0));
    QTRY_COMPARE(grid.column(0)->visualIndex(), 2);
    QCOMPARE(grid.column(1)->visualIndex(), 0);
    QTRY_VERIFY(gestureLeftNothing());

    // The left half of the right neighbour changes nothing.
    const QList<int> before = grid.visualOrder();
    grid.drag(grid.headerOnGrid(1).center(), grid.headerOnGrid(2).center() - QPoint(10, 0));
    QTest::qWait(200);
    QCOMPARE(grid.visualOrder(), before);

    // Resizing by the right edge: the width follows the pointer.
    const int width = grid.column(1)->width();
    const QRect edge = grid.headerOnGrid(1);
    grid.drag(QPoint(edge.right() - 1, edge.center().y()), QPoint(edge.right() + 39, edge.center().y()));
    QTRY_COMPARE(grid.column(1)->width(), width + 40);
    QTRY_VERIFY(gestureLeftNothing());

    // Into the group panel: the view is grouped by it.
    GridGroupPanelPrimitive *panel = grid.view()->layout()->groupingPanel();
    QVERIFY(panel && panel->visibility());
    const QPoint inPanel = panel->mapViewportToSite(QPoint(20, panel->height() / 2));
    grid.drag(grid.headerOnGrid(2).center(), inPanel);
    QTRY_COMPARE(grid.column(2)->groupIndex(), 0);
    QTRY_VERIFY(gestureLeftNothing());

    // Out of the grid: the column is hidden when the mouse is released there.
    QVERIFY(grid.column(3)->isVisible());
    grid.drag(grid.headerOnGrid(3).center(), QPoint(grid.grid.width() / 2, grid.grid.height() + 60));
    QTRY_VERIFY(!grid.column(3)->isVisible());
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::rowEdgeDragSizesTheRow()
{
    QStandardItemModel *model = makeModel(10, this);
    DragGrid grid(model);
    grid.view()->options()->setRowSizingEnabled(true);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.itemOf(2));
    const QRect row = grid.rowOnGrid(2);
    const int height = row.height();
    const QPoint edge(grid.rowPoint(2).x(), row.bottom());
    grid.drag(edge, edge + QPoint(0, 10));
    QTRY_COMPARE(grid.rowOnGrid(2).height(), height + 10);
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::rowsMoveWholeInsideTheGrid_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("accepted") << QString();
    QTest::newRow("drop refused") << QStringLiteral("refuse");
    QTest::newRow("removal vetoed") << QStringLiteral("veto");
}

void tst_GridDrag::rowsMoveWholeInsideTheGrid()
{
    QFETCH(QString, obstacle);
    QStandardItemModel *model =
        fill(obstacle == QLatin1String("refuse") ? new RefusingModel(this) : new QStandardItemModel(this), 8);
    const QList<RowContents> original = contents(model);

    DragGrid grid(model);
    GridViewOptions *options = grid.view()->optionsref();
    options->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    options->setDragDropMode(QAbstractItemView::DragDrop);
    options->setSupportedDropActions(Qt::MoveAction);
    grid.column(3)->setVisible(false);
    if (obstacle == QLatin1String("veto"))
        QObject::connect(grid.view(), &GridViewBase::rowRemoving,
                         [](RowRemovingEventArgs *args) { args->setHandled(true); });
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.itemOf(6));
    grid.view()->selectRowRange(2, 3, SelectionOperators(Clear) | Select);

    // Rows 2 and 3 onto the upper half of row 6 go before it, which is row 4 once they have left.
    grid.platformDrag(grid.rowPoint(2), grid.rowPoint(6, 0.25));
    QTRY_VERIFY(gestureLeftNothing());
    QTest::qWait(200);

    QList<RowContents> expected = original;
    if (obstacle.isEmpty()) {
        const RowContents second = expected.takeAt(2);
        const RowContents third = expected.takeAt(2);
        expected.insert(4, third);
        expected.insert(4, second);
    }
    QCOMPARE(contents(model), expected);
}

void tst_GridDrag::rowsMovedOutKeepTheirContents_data()
{
    QTest::addColumn<bool>("accepts");
    QTest::newRow("taken by the table") << true;
    QTest::newRow("refused by the table") << false;
}

void tst_GridDrag::rowsMovedOutKeepTheirContents()
{
    QFETCH(bool, accepts);
    QStandardItemModel *model = makeModel(6, this);
    const QList<RowContents> original = contents(model);
    QWidget window;
    window.resize(1000, 400);
    auto *layout = new QHBoxLayout(&window);
    DragGrid grid(model);
    layout->addWidget(&grid.grid);
    QTableView table;
    QStandardItemModel target(0, 4);
    table.setModel(&target);
    table.setDragDropMode(accepts ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
    table.setAcceptDrops(accepts);
    layout->addWidget(&table);

    GridViewOptions *options = grid.view()->optionsref();
    options->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    options->setDragDropMode(QAbstractItemView::DragDrop);
    options->setSupportedDropActions(Qt::MoveAction);
    grid.column(3)->setVisible(false);
    QVERIFY(showActive(window));
    QTRY_VERIFY(grid.itemOf(2));
    grid.view()->selectRowRange(1, 2, SelectionOperators(Clear) | Select);

    const QPoint into = grid.grid.mapFromGlobal(table.viewport()->mapToGlobal(table.viewport()->rect().center()));
    grid.platformDrag(grid.rowPoint(1), into);
    QTRY_VERIFY(gestureLeftNothing());
    QTest::qWait(300);

    if (!accepts) {
        QCOMPARE(contents(model), original);
        QCOMPARE(target.rowCount(), 0);
        return;
    }
    QList<RowContents> left = original;
    const QList<RowContents> moved = {left.takeAt(1), left.takeAt(1)};
    QTRY_COMPARE(contents(model), left);
    // Every column, the hidden one too, and every role arrived.
    QCOMPARE(contents(&target), moved);
}

void tst_GridDrag::deletionsDuringADragLeaveNoGrab()
{
    // A column deleted while its header is dragged and the view type changed while a column is dragged: nothing is
    // left grabbed, and nothing dangles (the sanitizer build runs this).
    for (int step = 0; step < 2; ++step) {
        auto *model = makeModel(8, nullptr);
        DragGrid grid(model);
        GridViewOptions *options = grid.view()->optionsref();
        options->setSelectionPolicy(GridViewOptions::MultiRowSelection);
        options->setDragDropMode(QAbstractItemView::DragDrop);
        QVERIFY(showActive(grid.grid));
        QTRY_VERIFY(grid.itemOf(3));
        QPointer<QStandardItemModel> guard(model);
        QPoint from, to;
        if (step < 2) {
            from = grid.headerOnGrid(0).center();
            to = grid.headerOnGrid(2).center();
        } else {
            grid.view()->selectRowRange(1, 1, SelectionOperators(Clear) | Select);
            from = grid.rowPoint(1);
            to = grid.rowPoint(5);
        }
        RealInput::moveTo(&grid.grid, from);
        QTest::qWait(50);
        RealInput::press();
        QTest::qWait(50);
        RealInput::glideTo(grid.grid.mapToGlobal((from + to) / 2), 6);
        QTRY_VERIFY(grid.grid.getDragDropObject() && grid.grid.dragDropState() == 2);
        if (step == 0)
            grid.view()->removeColumn(0);
        else if (step == 1)
            grid.grid.setViewType(Grid::CardView);
        else
            delete model;
        RealInput::glideTo(grid.grid.mapToGlobal(to), 6);
        QTest::qWait(100);
        RealInput::release();
        QTRY_VERIFY(!grid.grid.getDragDropObject());
        QTRY_VERIFY(gestureLeftNothing());
        delete guard.data();
    }
}

QTEST_MAIN(tst_GridDrag)
#include "tst_griddrag.moc"
