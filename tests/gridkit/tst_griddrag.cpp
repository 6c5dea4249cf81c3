#include "ActiveWindow.h"
#include "GridRowLookup.h"
#include "Pictures.h"
#include "PostgresServer.h"
#include "RealInput.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableHeaderGraphic.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridCardColumnPrimitive.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewPrimitive.h>
#include <KrvGridCellDragObject.h>
#include <KrvGridColumnHeaderButtons.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridDropZones.h>
#include <KrvGridEventArgs.h>
#include <KrvGridFieldChooserPrimitive.h>
#include <KrvGridFieldChooserProvider.h>
#include <KrvGridGroupPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridStringEditor.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTabColumnPrimitive.h>
#include <KrvGridTableBand.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableDragColumnObject.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewSelectionObject.h>

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QTimer>

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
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

/// What stays of the rows and what goes when rows 1 and 2 are moved out.
std::pair<QList<RowContents>, QList<RowContents>> afterMovingRowsOneAndTwo(QList<RowContents> rows)
{
    QList<RowContents> moved = {rows.takeAt(1), rows.takeAt(1)};
    return {rows, moved};
}

/// A model that takes no drop.
class RefusingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    bool dropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) override { return false; }
};

/// Items that take moves too.
class MovableItems : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
};

/// A table whose rows can be dragged and moved, as a host makes one to let its rows be rearranged.
class DraggableTable : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QSqlTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
};

/// Presses at `from`, glides to `to` and releases, all on the grid widget.
void pressGlideRelease(Grid &grid, const QPoint &from, const QPoint &to)
{
    RealInput::moveTo(&grid, from);
    QTest::qWait(50);
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(grid.mapToGlobal(to), 12);
    QTest::qWait(100);
    RealInput::release();
}

/// Presses at `from` and glides to `to` on the grid widget, keeping the button down.
void pressAndHoldAt(Grid &grid, const QPoint &from, const QPoint &to)
{
    RealInput::moveTo(&grid, from);
    QTest::qWait(50);
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(grid.mapToGlobal(to), 12);
    QTest::qWait(150);
}

/// The share of pixels, at most 1, in which two pictures of one size differ by more than a faint shade.
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 24)
                ++differing;
        }
    }
    return double(differing) / qMax(1, a.width() * a.height());
}

/// The drop arrows on the screen.
QList<ColumnArrowWidget *> shownArrows()
{
    QList<ColumnArrowWidget *> arrows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *arrow = qobject_cast<ColumnArrowWidget *>(widget); arrow && arrow->isVisible())
            arrows << arrow;
    return arrows;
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
    /// Lets the user select several rows and move them out by a drag.
    void letRowsMoveOut() const
    {
        GridViewOptions *options = view()->optionsref();
        options->setSelectionPolicy(GridViewOptions::MultiRowSelection);
        options->setDragDropMode(QAbstractItemView::DragDrop);
        options->setSupportedDropActions(Qt::MoveAction);
    }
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
    GridRowLayoutItem *itemOf(int rowIndex) const { return shownDataRow(view(), rowIndex); }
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
    void drag(const QPoint &from, const QPoint &to) { pressGlideRelease(grid, from, to); }
    /// The same for a drag that leaves through the platform: `during` runs inside its loop, before the release.
    void platformDrag(const QPoint &from, const QPoint &to, const std::function<void()> &during = {})
    {
        bool released = false;
        RealInput::whileDragging([this] { return grid.findChild<QDrag *>() != nullptr; },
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

/// Customer and City under "Customer" under "Who"; Product, Quantity and Price under "Order", with Note on a second
/// line.
struct BandedGrid
{
    BandedGrid()
    {
        const QStringList header{"Customer", "City", "Product", "Quantity", "Price", "Note"};
        model.setColumnCount(header.size());
        model.setRowCount(10);
        model.setHorizontalHeaderLabels(header);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < header.size(); ++column)
                model.setData(model.index(row, column), QStringLiteral("%1%2").arg(header[column].left(3)).arg(row));
        }
        grid.resize(900, 500);
        grid.setViewType(Grid::BandedTableView);
        view()->setModel(&model);
        view()->getBand(0)->setCaption("Customer");
        view()->addBand("Who");
        view()->addBand("Order");
        view()->getBand(0)->setBandIndex(1);
        for (int i = 2; i < 6; ++i)
            column(i)->setBandIndex(2);
        view()->createColumnRow(1, column(5));
        for (GridTableBand *band : view()->bands())
            band->bestFit(BestFitHeader | BestFitVisibleRows);
    }

    GridBandedTableView *view() const { return static_cast<GridBandedTableView *>(grid.rootView()); }
    GridBandedTableColumn *column(int index) const
    {
        return static_cast<GridBandedTableColumn *>(view()->getColumn(index));
    }
    GridTableBand *band(int index) const { return view()->getBand(index); }
    /// A header, a band's or a column's, on the grid widget.
    QRect onGrid(GridColumnBase *column) const
    {
        const GraphicPrimitive *primitive = view()->columnHeader()->getPrimitiveByColumn(column);
        return primitive ? QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size()) : QRect();
    }
    /// Where every band and column stands: its band, line and place.
    QString arrangement() const
    {
        QStringList places;
        for (GridTableBand *band : view()->bands())
            places << QStringLiteral("%1:%2/%3").arg(band->caption()).arg(band->bandIndex()).arg(band->visualIndex());
        for (int i = 0; i < view()->getColumnCount(); ++i) {
            places << QStringLiteral("%1:%2/%3/%4")
                          .arg(column(i)->caption())
                          .arg(column(i)->bandIndex())
                          .arg(column(i)->rowIndex())
                          .arg(column(i)->visualIndex());
        }
        return places.join(QLatin1Char(' '));
    }
    void drag(const QPoint &from, const QPoint &to) { pressGlideRelease(grid, from, to); }

    QStandardItemModel model;
    Grid grid;
};

/// Two grids side by side in one window, with one selection policy and drags between them on.
struct TwoGrids
{
    TwoGrids(QAbstractItemModel *left, QAbstractItemModel *right, GridViewOptions::SelectionPolicy policy)
        : from(left), to(right)
    {
        window.resize(1300, 400);
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&from.grid);
        layout->addWidget(&to.grid);
        for (DragGrid *grid : {&from, &to}) {
            grid->view()->optionsref()->setSelectionPolicy(policy);
            grid->view()->optionsref()->setDragDropMode(QAbstractItemView::DragDrop);
        }
    }

    QWidget window;
    DragGrid from;
    DragGrid to;
};

/// A list of three rows on the left and a grid over the table "items" of `database` on the right, its key hidden,
/// both with the same selection policy; the table's data errors are collected.
struct ListBesideTable
{
    ListBesideTable(const QSqlDatabase &database, GridViewOptions::SelectionPolicy policy, const QString &firstPrice)
        : source(3, 3), from(&source)
    {
        for (int row = 0; row < 3; ++row) {
            source.setData(source.index(row, 0), QStringLiteral("N-%1").arg(row));
            source.setData(source.index(row, 1), QStringLiteral("Name %1").arg(row));
            source.setData(source.index(row, 2), row == 0 ? firstPrice : QString::number(row + 10));
        }
        window.resize(1200, 400);
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&from.grid);
        layout->addWidget(&table);
        from.view()->optionsref()->setSelectionPolicy(policy);
        from.view()->optionsref()->setDragDropMode(QAbstractItemView::DragDrop);

        table.setViewType(Grid::TableView);
        view = static_cast<DBGridTableView *>(table.rootView());
        view->setDatabase(database);
        view->setTableName("items");
        connected = view->connect();
        if (!connected)
            return;
        view->getColumnByModelColumnName("id")->setVisible(false);
        view->optionsref()->setDragDropMode(QAbstractItemView::DragDrop);
        view->optionsref()->setSelectionPolicy(policy);
        QObject::connect(view, &GridViewBase::error, view, [this](ErrorEventArgs *args) {
            errors.append(args->description());
            args->setHandled(true);
        });
    }

    /// Drags what is selected from the list's first row onto the empty space below the table's rows, where rows go
    /// after the last one.
    void dropBelowTheTable()
    {
        const QPoint below = from.grid.mapFromGlobal(table.mapToGlobal(QPoint(table.width() / 2, table.height() - 40)));
        from.platformDrag(from.rowPoint(0), below);
    }

    QStandardItemModel source;
    QWidget window;
    DragGrid from;
    DBGrid table;
    DBGridTableView *view = nullptr;
    bool connected = false;
    QStringList errors;
};

/// Another run of this program: loads a layout into the same bands and prints where everything stands.
int printLoadedArrangement(const QString &path)
{
    BandedGrid grid;
    if (!grid.grid.loadLayoutFromFile(path))
        return 1;
    QTextStream(stdout) << grid.arrangement();
    return 0;
}

/// Another run of this program, with a grid that takes rows moved into it. Shown, it prints its place on the screen;
/// then, after each drop, the rows it holds.
int takeRowsIntoAGrid()
{
    MovableItems model(0, 4);
    DragGrid into(&model);
    into.view()->optionsref()->setDragDropMode(QAbstractItemView::DragDrop);
    into.grid.setGeometry(660, 100, 600, 300);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&model] {
        // After the drop has filled the rows in.
        QTimer::singleShot(0, &model, [&model] {
            QStringList rows;
            for (const RowContents &row : contents(&model))
                rows << row.join(',');
            QTextStream(stdout) << "holds " << rows.join(';') << Qt::endl;
        });
    });
    if (!showActive(into.grid))
        return 1;
    const QPoint place = into.grid.mapToGlobal(into.grid.rect().center());
    QTextStream(stdout) << "at " << place.x() << ' ' << place.y() << Qt::endl;
    return QCoreApplication::exec();
}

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
    void sizingLineStandsAtTheNewEdge_data();
    void sizingLineStandsAtTheNewEdge();
    void edgeUnderTheFilterButtonSizesTheColumn_data();
    void edgeUnderTheFilterButtonSizesTheColumn();
    void rowEdgeDragSizesTheRow();
    void rowsMoveWholeInsideTheGrid_data();
    void rowsMoveWholeInsideTheGrid();
    void rowsMovedOutKeepTheirContents_data();
    void rowsMovedOutKeepTheirContents();
    void rowsDroppedIntoAGridThatRefusesThem();
    void passwordsLeaveOnlyIntoThisProgram_data();
    void passwordsLeaveOnlyIntoThisProgram();
    void rowsMovedIntoAnotherProgram_data();
    void rowsMovedIntoAnotherProgram();
    void rowsDroppedIntoAnSqlTable_data();
    void rowsDroppedIntoAnSqlTable();
    void rowsMovedInsideAnSqlTableKeepTheirValues();
    void cellsDroppedBetweenRowsStartAtTheirColumn();
    void cellsDroppedIntoAnSqlTable_data();
    void cellsDroppedIntoAnSqlTable();
    void cellsMovedOntoACell_data();
    void cellsMovedOntoACell();
    void deletionsDuringADragLeaveNoGrab();
    void groupByDragCollapseSumAndUngroup();
    void headerIntoTheFieldChooserAndBack();
    void bandedDrags_data();
    void bandedDrags();
    void bandedDragsSurviveARestart();
    void doubleClickOnAnEdgeFitsTheColumnInItsBand();
    void groupPanelArrowsStayInsideThePanel_data();
    void groupPanelArrowsStayInsideThePanel();
    void draggedBandLooksLikeItsHeader();
    void escapeLeavesTheGridAsItWas_data();
    void escapeLeavesTheGridAsItWas();
    void escapeLeavesTheBandsAsTheyWere_data();
    void escapeLeavesTheBandsAsTheyWere();
    void headerArrowsStayOnTheGrid();
    void rightPressDuringADragLeavesNothingOnScreen_data();
    void rightPressDuringADragLeavesNothingOnScreen();
    void aWindowOpenedDuringADragEndsIt();
    void draggedCardCaptionLooksLikeItsCaption();
    void aWindowOpenedBeforeADragStartsLetsNoneStart();
    void aWindowOpenedByTheDropLeavesTheDrop();

private:
    static void openItems(const QTemporaryDir &folder, const QStringList &rows);
    /// Drops two rows of a list onto a table of `database`, whose function `typeOf` names a value's type.
    void rowsDroppedInto(const QSqlDatabase &database, const QString &typeOf, const QString &price, bool saved);

    std::unique_ptr<PostgresServer> m_postgres;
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

void tst_GridDrag::sizingLineStandsAtTheNewEdge_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("resizing the columns live") << true;
    QTest::newRow("a preview of the width") << false;
}

void tst_GridDrag::sizingLineStandsAtTheNewEdge()
{
    QFETCH(bool, live);
    // Three rows leave the lower part of the rows empty, where only the line is drawn.
    DragGrid grid(makeModel(3, this));
    grid.view()->options()->setShowResizeContent(live);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);

    const int width = grid.column(1)->width();
    const QRect edge = grid.headerOnGrid(1);
    const int newEdge = edge.right() + 1 + 40;
    RealInput::moveTo(&grid.grid, QPoint(edge.right() - 1, edge.center().y()));
    QTest::qWait(50);
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(grid.grid.mapToGlobal(QPoint(newEdge - 2, edge.center().y())), 12);
    if (live)
        QTRY_COMPARE(grid.column(1)->width(), width + 40);
    QTest::qWait(100);

    // The dotted line is black on every other pixel: two lines of pixels find every column it covers.
    const QImage shot = grid.grid.grab().toImage();
    const int y = grid.grid.height() - 40;
    QList<int> dotted;
    for (int x = 0; x < shot.width(); ++x) {
        if (qGray(shot.pixel(x, y)) < 64 || qGray(shot.pixel(x, y + 1)) < 64)
            dotted.append(x);
    }
    RealInput::release();
    QTRY_COMPARE(grid.column(1)->width(), width + 40);
    QCOMPARE(dotted, QList<int>{newEdge});
}

void tst_GridDrag::edgeUnderTheFilterButtonSizesTheColumn_data()
{
    QTest::addColumn<int>("inside");
    QTest::addColumn<bool>("drag");
    for (const int inside : {3, 4}) {
        QTest::addRow("double click %d px inside", inside) << inside << false;
        QTest::addRow("drag from %d px inside", inside) << inside << true;
    }
}

void tst_GridDrag::edgeUnderTheFilterButtonSizesTheColumn()
{
    QFETCH(int, inside);
    QFETCH(bool, drag);
    // The funnel of a hovered header reaches into the last pixels of its resizing edge; there the edge wins.
    DragGrid grid(makeModel(3, this));
    QVERIFY(showActive(grid.grid));
    GridTableColumn *column = grid.column(1);
    column->setWidth(200);
    QTRY_COMPARE(grid.header(1)->width(), 200);
    GridTableColumnPrimitive *header = grid.header(1);
    const int best = header->calculateColumnBestSizeHint(BestFitHeader | BestFitVisibleRows).width();
    QVERIFY2(best < 150, qPrintable(QString::number(best)));
    const QRect edge = grid.headerOnGrid(1);
    const QPoint at(edge.right() + 1 - inside, edge.center().y());
    const QPoint local = at - edge.topLeft();
    QVERIFY(header->filterButton());
    QVERIFY2(header->filterButton()->rect().contains(local), "the funnel must reach the point for the case to hold");

    RealInput::moveTo(&grid.grid, at - QPoint(20, 0));
    QTest::qWait(50);
    RealInput::moveTo(&grid.grid, at);
    QTest::qWait(100);
    QTRY_COMPARE(grid.grid.cursor().shape(), Qt::SizeHorCursor);
    if (drag) {
        RealInput::press();
        QTest::qWait(50);
        RealInput::glideTo(grid.grid.mapToGlobal(at + QPoint(40, 0)), 12);
        QTest::qWait(100);
        RealInput::release();
        QTRY_COMPARE(column->width(), 240);
    } else {
        RealInput::doubleClick();
        QTRY_COMPARE(column->width(), best);
    }
    QTRY_VERIFY(gestureLeftNothing());
    QCOMPARE(column->filterPopup(), nullptr);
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
    grid.letRowsMoveOut();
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

    grid.letRowsMoveOut();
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
    const auto [left, moved] = afterMovingRowsOneAndTwo(original);
    QTRY_COMPARE(contents(model), left);
    // Every column, the hidden one too, and every role arrived.
    QCOMPARE(contents(&target), moved);
}

void tst_GridDrag::openItems(const QTemporaryDir &folder, const QStringList &rows)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "drops");
    database.setDatabaseName(folder.filePath("shop.sqlite"));
    QVERIFY(database.open());
    runSql(database, {"create table items (id integer primary key autoincrement, code text, name text,"
                      " price integer check (price >= 0))",
                      "insert into items (code, name, price) values " + rows.join(", ")});
}

void tst_GridDrag::rowsDroppedIntoAGridThatRefusesThem()
{
    QStandardItemModel *model = makeModel(4, this);
    const QList<RowContents> original = contents(model);
    auto *refusing = new RefusingModel(0, 4, this);
    TwoGrids grids(model, refusing, GridViewOptions::MultiRowSelection);
    DragGrid &from = grids.from;
    DragGrid &to = grids.to;
    for (DragGrid *grid : {&from, &to})
        grid->view()->optionsref()->setSupportedDropActions(Qt::MoveAction);
    QVERIFY(showActive(grids.window));
    QTRY_VERIFY(from.itemOf(3));
    from.view()->selectRowRange(1, 2, SelectionOperators(Clear) | Select);

    // The model's own drop says no: nothing is added behind its back, and the rows stay where they were.
    from.platformDrag(from.rowPoint(1),
                      from.grid.mapFromGlobal(to.grid.mapToGlobal(QPoint(to.grid.width() / 2, to.grid.height() / 2))));
    QTRY_VERIFY(gestureLeftNothing());
    QTest::qWait(200);
    QCOMPARE(refusing->rowCount(), 0);
    QCOMPARE(contents(model), original);
}

void tst_GridDrag::passwordsLeaveOnlyIntoThisProgram_data()
{
    QTest::addColumn<bool>("intoAGrid"); // or else into a table view
    QTest::newRow("into another grid") << true;
    QTest::newRow("into a table view") << false;
}

/// What a drag offers can be read by any program the pointer passes over: a password column's values are not in it.
/// A drop into this program still gets them, so that moved rows keep their passwords.
void tst_GridDrag::passwordsLeaveOnlyIntoThisProgram()
{
    QFETCH(bool, intoAGrid);
    QStandardItemModel *model = makeModel(4, this);
    for (int row = 0; row < 4; ++row)
        model->setData(model->index(row, 1), QStringLiteral("s3cret-%1").arg(row));
    const QList<RowContents> original = contents(model);
    auto *target = new MovableItems(0, 4, this);
    QWidget window;
    window.resize(1300, 400);
    auto *layout = new QHBoxLayout(&window);
    DragGrid from(model);
    DragGrid to(target);
    QTableView table;
    layout->addWidget(&from.grid);
    QWidget *into = &to.grid;
    if (intoAGrid) {
        layout->addWidget(&to.grid);
        to.view()->optionsref()->setDragDropMode(QAbstractItemView::DragDrop);
    } else {
        table.setModel(target);
        table.setDragDropMode(QAbstractItemView::DropOnly);
        layout->addWidget(&table);
        into = table.viewport();
    }
    from.letRowsMoveOut();
    auto *secret = qobject_cast<GridStringEditorRepository *>(from.column(1)->editorRepository());
    QVERIFY(secret);
    secret->setEchoMode(QLineEdit::Password);
    QVERIFY(showActive(window));
    QTRY_VERIFY(from.itemOf(2));
    from.view()->selectRowRange(1, 2, SelectionOperators(Clear) | Select);

    QStringList offered;
    const auto readWhatIsOffered = [&] {
        const QDrag *drag = from.grid.findChild<QDrag *>();
        QVERIFY(drag && drag->mimeData());
        for (const QString &format : drag->mimeData()->formats())
            offered.append(format + ": " + QString::fromLatin1(drag->mimeData()->data(format).toHex()));
    };
    const QPoint center = from.grid.mapFromGlobal(into->mapToGlobal(into->rect().center()));
    from.platformDrag(from.rowPoint(1), center, readWhatIsOffered);
    QTRY_VERIFY(gestureLeftNothing());
    QVERIFY(offered.size() >= 2);
    for (int row : {1, 2}) {
        const QString password = QStringLiteral("s3cret-%1").arg(row);
        // As a text, and as the item data writes a text.
        QByteArray written;
        QDataStream stream(&written, QIODevice::WriteOnly);
        stream << password;
        for (const QByteArray &form : {password.toUtf8(), written.mid(4)})
            QVERIFY2(!offered.join('\n').contains(QString::fromLatin1(form.toHex())), qPrintable(password));
    }

    const auto [left, moved] = afterMovingRowsOneAndTwo(original);
    QTRY_COMPARE(contents(model), left);
    QCOMPARE(contents(target), moved);
}

void tst_GridDrag::rowsMovedIntoAnotherProgram_data()
{
    QTest::addColumn<bool>("masked");
    QTest::newRow("with a password column") << true;
    QTest::newRow("without") << false;
}

/// Rows moved into a grid of another program land there. Without their passwords, which that program cannot be given,
/// they also stay here, or the passwords would be lost; rows without masked values move as they always have.
void tst_GridDrag::rowsMovedIntoAnotherProgram()
{
    QFETCH(bool, masked);
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {"--take-rows-into-a-grid"});
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), 20000);
    const QStringList at = QString::fromLatin1(other.readLine()).simplified().split(' ');
    QCOMPARE(at.value(0), QString("at"));
    const QPoint into(at.value(1).toInt(), at.value(2).toInt());

    QStandardItemModel *model = makeModel(4, this);
    for (int row = 0; row < 4; ++row)
        model->setData(model->index(row, 1), QStringLiteral("s3cret-%1").arg(row));
    const QList<RowContents> original = contents(model);
    DragGrid from(model);
    from.grid.setGeometry(20, 100, 620, 380);
    from.letRowsMoveOut();
    auto *secret = qobject_cast<GridStringEditorRepository *>(from.column(1)->editorRepository());
    QVERIFY(secret);
    if (masked)
        secret->setEchoMode(QLineEdit::Password);
    QVERIFY(showActive(from.grid));
    QTRY_VERIFY(from.itemOf(2));
    from.view()->selectRowRange(1, 2, SelectionOperators(Clear) | Select);

    from.platformDrag(from.rowPoint(1), from.grid.mapFromGlobal(into));
    QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), 10000);
    const QString holds = QString::fromUtf8(other.readLine()).trimmed();
    other.kill();
    other.waitForFinished();
    QTRY_VERIFY(gestureLeftNothing());

    QList<RowContents> landed = {original.at(1), original.at(2)};
    if (masked) {
        for (RowContents &row : landed)
            row[1] = QStringLiteral("/");
    }
    QStringList expected;
    for (const RowContents &row : qAsConst(landed))
        expected << row.join(',');
    QCOMPARE(holds, "holds " + expected.join(';'));
    QList<RowContents> left = original;
    if (!masked)
        left.erase(left.begin() + 1, left.begin() + 3);
    QTRY_COMPARE(contents(model), left);
    QTest::qWait(200);
    QCOMPARE(contents(model), left);
}

void tst_GridDrag::rowsDroppedIntoAnSqlTable_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("saved");
    for (const bool postgres : {false, true}) {
        const char *server = postgres ? "PostgreSQL" : "SQLite";
        QTest::addRow("%s, saved", server) << postgres << QStringLiteral("120") << true;
        QTest::addRow("%s, refused by the table", server) << postgres << QStringLiteral("-5") << false;
    }
}

void tst_GridDrag::rowsDroppedIntoAnSqlTable()
{
    QFETCH(bool, postgres);
    QFETCH(QString, price);
    QFETCH(bool, saved);
    if (!postgres) {
        QTemporaryDir folder;
        openItems(folder, {"('T-1', 'Tea', 450)"});
        rowsDroppedInto(QSqlDatabase::database("drops"), "typeof", price, saved);
        QSqlDatabase::removeDatabase("drops");
        return;
    }
    if (!m_postgres)
        m_postgres = std::make_unique<PostgresServer>();
    const QSqlDatabase database = m_postgres->connect(QTest::currentDataTag());
    runSql(database, {"drop table if exists items",
                      "create table items (id serial primary key, code text, name text, price integer"
                      " check (price >= 0))",
                      "insert into items (code, name, price) values ('T-1', 'Tea', 450)"});
    rowsDroppedInto(database, "pg_typeof", price, saved);
}

void tst_GridDrag::rowsMovedInsideAnSqlTableKeepTheirValues()
{
    QTemporaryDir folder;
    openItems(folder, {"('A-1', 'Tea', 1)", "('B-2', 'Coffee', 2)", "('C-3', 'Cocoa', 3)", "('D-4', 'Mate', 4)"});
    {
        const QStringList original = {"A-1|Tea|1", "B-2|Coffee|2", "C-3|Cocoa|3", "D-4|Mate|4"};
        QSqlDatabase database = QSqlDatabase::database("drops");
        DraggableTable model(nullptr, database);
        model.setTable("items");
        model.setEditStrategy(QSqlTableModel::OnManualSubmit);
        QVERIFY(model.select());
        DragGrid grid(&model);
        grid.letRowsMoveOut();
        grid.column(0)->setVisible(false);
        QStringList errors;
        QObject::connect(grid.view(), &GridViewBase::error, grid.view(), [&errors](ErrorEventArgs *args) {
            errors.append(args->description());
            args->setHandled(true);
        });
        QVERIFY(showActive(grid.grid));
        QTRY_VERIFY(grid.itemOf(3));
        grid.view()->selectRowRange(0, 1, SelectionOperators(Clear) | Select);

        // The table's own drop inserts rows without their values: the move is refused, and said so.
        grid.platformDrag(grid.rowPoint(0), grid.rowPoint(3, 0.75));
        QTRY_VERIFY(gestureLeftNothing());
        QVERIFY(model.submitAll());
        QCOMPARE(sqlRows(database, "select code, name, price from items order by id"), original);
        QCOMPARE(grid.view()->getRowCount(), 4);
        QTRY_COMPARE(errors.size(), 1);
    }
    QSqlDatabase::removeDatabase("drops");
}

void tst_GridDrag::cellsDroppedBetweenRowsStartAtTheirColumn()
{
    QStandardItemModel *model = makeModel(4, this);
    QStandardItemModel *other = makeModel(3, this);
    TwoGrids grids(model, other, GridViewOptions::MultiCellSelection);
    DragGrid &from = grids.from;
    DragGrid &to = grids.to;
    QVERIFY(showActive(grids.window));
    QTRY_VERIFY(from.itemOf(3) && to.itemOf(2));
    from.view()->selectRange(1, 2, 0, 1, SelectionOperators(Clear) | Select);

    // The first fifth of row 1's third cell: between rows 0 and 1, from the third column on.
    const QRect cell = to.headerOnGrid(2);
    const QRect row = to.rowOnGrid(1);
    const QPoint target = from.grid.mapFromGlobal(to.grid.mapToGlobal(QPoint(cell.center().x(), row.top() + 1)));
    from.platformDrag(QPoint(from.headerOnGrid(0).center().x(), from.rowOnGrid(1).center().y()), target);
    QTRY_VERIFY(gestureLeftNothing());
    QTRY_COMPARE(other->rowCount(), 5);
    const QList<RowContents> landed = contents(other).mid(1, 2);
    QCOMPARE(landed.value(0).join(' '), QStringLiteral("/ / A1/ B1/"));
    QCOMPARE(landed.value(1).join(' '), QStringLiteral("/ / A2/ B2/"));
    QCOMPARE(model->rowCount(), 4);
}

void tst_GridDrag::cellsDroppedIntoAnSqlTable_data()
{
    QTest::addColumn<int>("rows");
    // A table that saves each row as it is left takes one new row at a time.
    QTest::newRow("one row") << 1;
    QTest::newRow("two rows") << 2;
}

void tst_GridDrag::cellsDroppedIntoAnSqlTable()
{
    QFETCH(int, rows);
    QTemporaryDir folder;
    openItems(folder, {"('T-1', 'Tea', 450)"});
    {
        const QSqlDatabase database = QSqlDatabase::database("drops");
        ListBesideTable drag(database, GridViewOptions::MultiCellSelection, "10");
        QVERIFY(drag.connected);
        QVERIFY(showActive(drag.window));
        QTRY_VERIFY(drag.from.itemOf(2));
        drag.from.view()->selectRange(0, rows - 1, 0, 2, SelectionOperators(Clear) | Select);

        // The table's own drop takes the rows without their values: nothing lands, the table is as it was, and
        // the user is told.
        drag.dropBelowTheTable();
        QTRY_VERIFY(gestureLeftNothing());
        QAbstractItemModel *model = drag.view->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(drag.view->getRowCount(), 1);
        QCOMPARE(sqlRows(database, "select code, name, price from items order by id"), QStringList({"T-1|Tea|450"}));
        QTRY_COMPARE(drag.errors.size(), 1);
        // Nothing is left pending: an edit of the table is saved as before.
        QVERIFY(model->setData(model->index(0, 2), "Green tea"));
        QVERIFY(model->submit());
        QCOMPARE(sqlRows(database, "select name from items"), QStringList({"Green tea"}));
        QCOMPARE(drag.source.rowCount(), 3);
    }
    QSqlDatabase::removeDatabase("drops");
}

void tst_GridDrag::cellsMovedOntoACell_data()
{
    QTest::addColumn<bool>("sqlTable");
    QTest::newRow("item model: under the cell, out of the list") << false;
    QTest::newRow("SQL table: written nowhere, kept in the list") << true;
}

void tst_GridDrag::cellsMovedOntoACell()
{
    QFETCH(bool, sqlTable);
    QTemporaryDir folder;
    openItems(folder, {"('T-1', 'Tea', 450)", "('C-2', 'Coffee', 300)"});
    {
        const QSqlDatabase database = QSqlDatabase::database("drops");
        // A table that takes moves, as a host makes one; its drop onto a cell writes nothing.
        DraggableTable table(nullptr, database);
        table.setTable("items");
        QVERIFY(table.select());
        auto *items = fill(new MovableItems(this), 2);
        QAbstractItemModel *target = sqlTable ? static_cast<QAbstractItemModel *>(&table) : items;
        QStandardItemModel *list = makeModel(3, this);
        const QList<RowContents> original = contents(list);
        TwoGrids grids(list, target, GridViewOptions::MultiCellSelection);
        DragGrid &from = grids.from;
        DragGrid &to = grids.to;
        // A move: the source removes what it sent once the drop is done.
        from.view()->optionsref()->setSupportedDropActions(Qt::MoveAction);
        int drops = 0;
        QObject::connect(to.view(), &GridViewBase::dragDrop, to.view(), [&drops](DragDropArgs *) { ++drops; });
        QVERIFY(showActive(grids.window));
        QTRY_VERIFY(from.itemOf(2) && to.itemOf(1));
        // The whole row, so that a move takes it out of the list.
        from.view()->selectRange(1, 1, 0, 3, SelectionOperators(Clear) | Select);

        // The middle of the first row's third cell: onto the cell itself.
        const QPoint cell(to.headerOnGrid(2).center().x(), to.rowOnGrid(0).center().y());
        from.platformDrag(from.rowPoint(1), from.grid.mapFromGlobal(to.grid.mapToGlobal(cell)));
        QTRY_VERIFY(gestureLeftNothing());
        QTest::qWait(200);
        QCOMPARE(drops, 1);
        if (sqlTable) {
            QCOMPARE(contents(list), original);
            QCOMPARE(sqlRows(database, "select code, name, price from items order by id"),
                     QStringList({"T-1|Tea|450", "C-2|Coffee|300"}));
        } else {
            // The cells went under the cell dropped onto, so the row left the list.
            const QModelIndex under = items->index(0, 2);
            QCOMPARE(items->rowCount(under), 1);
            QCOMPARE(items->index(0, 0, under).data().toString(), QStringLiteral("A1"));
            QCOMPARE(list->rowCount(), 2);
        }
        QCOMPARE(to.view()->getRowCount(), 2);
    }
    QSqlDatabase::removeDatabase("drops");
}

void tst_GridDrag::rowsDroppedInto(const QSqlDatabase &database, const QString &typeOf, const QString &price,
                                   bool saved)
{
    // Rows of a list on the left, in the table's shown columns.
    ListBesideTable drag(database, GridViewOptions::MultiRowSelection, price);
    QVERIFY(drag.connected);
    GridViewOptions *options = drag.from.view()->optionsref();
    // A table takes copies only.
    options->setSupportedDropActions(Qt::CopyAction | Qt::MoveAction);
    options->setModelItemsDragEnabled(true);
    QVERIFY(showActive(drag.window));
    QTRY_VERIFY(drag.from.itemOf(2));
    drag.from.view()->selectRowRange(0, 1, SelectionOperators(Clear) | Select);

    drag.dropBelowTheTable();
    QTRY_VERIFY(gestureLeftNothing());
    QTest::qWait(300);
    saveShot(drag.window.grab().toImage(), saved ? "griddrag-sql-saved" : "griddrag-sql-refused");

    if (saved) {
        QCOMPARE(drag.errors, QStringList());
        QCOMPARE(sqlRows(database, "select code, name, price, " + typeOf + "(price) from items order by id"),
                 QStringList({"T-1|Tea|450|integer", "N-0|Name 0|120|integer", "N-1|Name 1|11|integer"}));
        QCOMPARE(drag.view->getRowCount(), 3);
    } else {
        // Told as a refused paste is, and nothing lost on either side.
        QCOMPARE(drag.errors.size(), 1);
        QVERIFY2(drag.errors.first().contains("Driver: "), qPrintable(drag.errors.first()));
        QCOMPARE(sqlRows(database, "select code, name, price from items order by id"), QStringList({"T-1|Tea|450"}));
        QCOMPARE(drag.view->getRowCount(), 1);
        QCOMPARE(drag.view->model()->rowCount(), 1);
    }
    QCOMPARE(drag.source.rowCount(), 3);
}

void tst_GridDrag::deletionsDuringADragLeaveNoGrab()
{
    // A column deleted while its header is dragged, the view type changed while a column is dragged, and the model
    // deleted while its rows are dragged through the platform: nothing is left grabbed, and nothing dangles (the
    // sanitizer build runs this).
    for (int step = 0; step < 3; ++step) {
        auto *model = makeModel(8, nullptr);
        DragGrid grid(model);
        grid.letRowsMoveOut();
        QVERIFY(showActive(grid.grid));
        QTRY_VERIFY(grid.itemOf(3));
        QPointer<QStandardItemModel> guard(model);
        if (step == 2) {
            grid.view()->selectRowRange(1, 1, SelectionOperators(Clear) | Select);
            grid.platformDrag(grid.rowPoint(1), grid.rowPoint(5), [&] { delete model; });
            QTRY_VERIFY(!grid.grid.findChild<QDrag *>());
            QTRY_VERIFY(!grid.grid.getDragDropObject());
            QTRY_VERIFY(gestureLeftNothing());
            QCOMPARE(grid.view()->getRowCount(), 0);
            continue;
        }
        const QPoint from = grid.headerOnGrid(0).center();
        const QPoint to = grid.headerOnGrid(2).center();
        RealInput::moveTo(&grid.grid, from);
        QTest::qWait(50);
        RealInput::press();
        QTest::qWait(50);
        RealInput::glideTo(grid.grid.mapToGlobal((from + to) / 2), 6);
        QTRY_VERIFY(grid.grid.getDragDropObject() && grid.grid.dragDropState() == 2);
        if (step == 0)
            grid.view()->removeColumn(0);
        else
            grid.grid.setViewType(Grid::CardView);
        RealInput::glideTo(grid.grid.mapToGlobal(to), 6);
        QTest::qWait(100);
        RealInput::release();
        QTRY_VERIFY(!grid.grid.getDragDropObject());
        QTRY_VERIFY(gestureLeftNothing());
        delete guard.data();
    }
}

namespace {

/// The middle of a primitive, on the grid widget.
QPoint centreOnGrid(const GraphicPrimitive *primitive)
{
    return QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size()).center();
}

void clickAt(Grid &grid, const QPoint &point)
{
    RealInput::moveTo(&grid, point);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::click();
}

} // namespace

void tst_GridDrag::groupByDragCollapseSumAndUngroup()
{
    QStandardItemModel model(12, 3);
    int total = 0;
    for (int row = 0; row < 12; ++row) {
        model.setData(model.index(row, 0), row % 2 ? "North" : "South");
        model.setData(model.index(row, 1), row % 3 ? "pen" : "ink");
        model.setData(model.index(row, 2), 10 * row + 1);
        total += 10 * row + 1;
    }
    DragGrid grid(&model);
    grid.view()->optionsref()->setGroupsHeader(true);
    grid.view()->optionsref()->setFooterSummaryVisible(true);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);
    GridGroupPanelPrimitive *panel = grid.view()->layout()->groupingPanel();

    grid.drag(grid.headerOnGrid(0).center(), panel->mapViewportToSite(QPoint(20, panel->height() / 2)));
    QTRY_COMPARE(grid.column(0)->groupIndex(), 0);
    QTRY_COMPARE(panel->tabs().size(), 1);
    // The second goes after the first tab.
    const GraphicPrimitive *first = panel->tabs().at(0);
    const QPoint afterFirst = first->mapViewportToSite(QPoint(first->width() + 15, first->height() / 2));
    grid.drag(grid.headerOnGrid(1).center(), afterFirst);
    QTRY_COMPARE(grid.column(1)->groupIndex(), 1);
    QCOMPARE(grid.column(0)->groupIndex(), 0);
    QTRY_VERIFY(gestureLeftNothing());

    // The first group row's button collapses it.
    grid.view()->expandAll();
    int collapsed = 0;
    connect(grid.view(), &GridViewBase::groupCollapsed, this, [&] { ++collapsed; });
    GridRowLayoutItem *groupRow = grid.view()->layout()->rowsLayoutEngine()->firstRowLayoutItem();
    QTRY_VERIFY(groupRow && groupRow->type() == GridRowLayoutItem::GroupRowItem && groupRow->groupRowGP());
    const int rowsBefore = grid.view()->getRowCount();
    saveShot(grid.grid.grab().toImage(), "griddrag-grouped");
    clickAt(grid.grid, centreOnGrid(groupRow->groupRowGP()->branchButon()));
    QTRY_COMPARE(collapsed, 1);
    saveShot(grid.grid.grab().toImage(), "griddrag-collapsed");
    QTRY_VERIFY(grid.view()->getRowCount() < rowsBefore);

    // The sum in the footer counts the rows of collapsed groups too.
    grid.column(2)->setFooterSummary(GridSummary::SumSummary);
    grid.grid.repaint();
    GridSummaryCellPrimitive *sum =
        grid.view()->layout()->summaryPanel()->layoutEngine()->cells().value(grid.column(2));
    QVERIFY(sum);
    QTRY_COMPARE(sum->getValue().value.toInt(), total);
    QVERIFY2(sum->getText().contains(QLocale().toString(total)) || sum->getText().contains(QString::number(total)),
             qPrintable(sum->getText()));

    // Each tab's cross ungroups its column and shows it again.
    for (int left = 2; left > 0; --left) {
        QTRY_COMPARE(panel->tabs().size(), left);
        clickAt(grid.grid, centreOnGrid(panel->tabs().at(0)->closeButtonGP()));
        QTRY_COMPARE(panel->tabs().size(), left - 1);
    }
    QCOMPARE(grid.column(0)->groupIndex(), -1);
    QCOMPARE(grid.column(1)->groupIndex(), -1);
    QVERIFY(grid.column(0)->isVisible() && grid.column(1)->isVisible());
    QTRY_COMPARE(grid.view()->getRowCount(), 12);
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::headerIntoTheFieldChooserAndBack()
{
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    grid.view()->optionsref()->setGroupsHeader(true);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(3) && grid.header(3)->width() > 0);
    grid.view()->showFieldChooser();
    GridFieldChooserPrimitive *chooser = grid.view()->layout()->fieldChooser();
    QTRY_VERIFY(chooser->isFieldChooserVisible() && chooser->rect().height() > 0);
    GridFieldChooserPanel *list = chooser->firstPanel();

    // Into the list: the column is hidden and gets a tab there.
    grid.drag(grid.headerOnGrid(1).center(), centreOnGrid(list));
    QTRY_VERIFY(!grid.column(1)->isVisible());
    QTRY_VERIFY(list->tabOf(grid.column(1)) && list->tabOf(grid.column(1))->visibility());
    QTRY_VERIFY(!chooser->isDropTargetAreaShown());
    QTRY_VERIFY(gestureLeftNothing());

    // Back from its tab onto the right half of the last header: shown again, last.
    grid.grid.repaint();
    const QRect last = grid.headerOnGrid(3);
    grid.drag(centreOnGrid(list->tabOf(grid.column(1))), last.center() + QPoint(last.width() / 4, 0));
    QTRY_VERIFY(grid.column(1)->isVisible());
    QCOMPARE(grid.column(1)->visualIndex(), 3);
    QTRY_VERIFY(!list->tabOf(grid.column(1))->visibility());
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::bandedDrags_data()
{
    // What is dragged, where on which header it is let go (in fractions of that header), and what changes.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("check");
    // The band pinned to the right before the drag, if any.
    QTest::addColumn<QString>("pinned");
    QTest::newRow("band before a band") << "Order"
                                        << "Who" << QPointF(0.25, 0.5) << "roots Order Who"
                                        << "";
    QTest::newRow("band as a level above a band") << "Who"
                                                  << "Order" << QPointF(0.5, 0.05) << "Order under Who"
                                                  << "";
    QTest::newRow("band onto the right half of its left neighbour") << "Order"
                                                                    << "Who" << QPointF(0.75, 0.5) << "unchanged"
                                                                    << "";
    QTest::newRow("pinned band before a scrolling band") << "Order"
                                                         << "Who" << QPointF(0.25, 0.5) << "unchanged"
                                                         << "Order";
    QTest::newRow("scrolling band after a pinned band") << "Who"
                                                        << "Order" << QPointF(0.75, 0.5) << "unchanged"
                                                        << "Order";
    QTest::newRow("column to a new line below a column") << "Price"
                                                         << "Note" << QPointF(0.5, 0.95) << "Price line 2"
                                                         << "";
    QTest::newRow("column into another band") << "City"
                                              << "Product" << QPointF(0.25, 0.5) << "City first in Order"
                                              << "";
    QTest::newRow("column to a new line under a band")
        << "Quantity"
        << "Customer band" << QPointF(0.5, 0.95) << "Quantity line 0 of Customer"
        << "";
    QTest::newRow("column onto itself") << "Price"
                                        << "Price" << QPointF(0.75, 0.5) << "unchanged"
                                        << "";
}

void tst_GridDrag::bandedDrags()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    QFETCH(QPointF, at);
    QFETCH(QString, check);
    QFETCH(QString, pinned);
    BandedGrid grid;
    const QHash<QString, GridColumnBase *> headers = {{"Customer band", grid.band(0)}, {"Who", grid.band(1)},
                                                      {"Order", grid.band(2)},         {"City", grid.column(1)},
                                                      {"Product", grid.column(2)},     {"Quantity", grid.column(3)},
                                                      {"Price", grid.column(4)},       {"Note", grid.column(5)}};
    if (!pinned.isEmpty())
        headers.value(pinned)->setFixedKind(RightPosition);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.onGrid(grid.band(2)).width() > 0);
    const QString before = grid.arrangement();
    const QRect target = grid.onGrid(headers.value(onto));
    const QPoint to(target.left() + int(target.width() * at.x()), target.top() + int(target.height() * at.y()));
    grid.drag(grid.onGrid(headers.value(dragged)).center(), to);
    QTRY_VERIFY(!grid.grid.getDragDropObject());
    QTRY_VERIFY(gestureLeftNothing());

    GridTableBand *customer = grid.band(0);
    GridTableBand *who = grid.band(1);
    GridTableBand *order = grid.band(2);
    if (check == "unchanged") {
        QCOMPARE(grid.arrangement(), before);
    } else if (check == "roots Order Who") {
        QCOMPARE(grid.view()->rootBands(), QList<GridTableBand *>({order, who}));
    } else if (check == "Order under Who") {
        QCOMPARE(order->parentBand(), who);
        QCOMPARE(customer->parentBand(), who);
        QCOMPARE(grid.view()->rootBands(), QList<GridTableBand *>({who}));
    } else if (check == "Price line 2") {
        QCOMPARE(grid.column(4)->rowIndex(), 2);
    } else if (check == "City first in Order") {
        QCOMPARE(order->columns().value(0), grid.column(1));
    } else if (check == "Quantity line 0 of Customer") {
        QCOMPARE(grid.column(3)->parentBand(), customer);
        QCOMPARE(grid.column(3)->rowIndex(), 0);
        QCOMPARE(grid.column(0)->rowIndex(), 1);
    } else {
        QFAIL("unknown check");
    }
    QVERIFY(grid.column(0)->isVisible() && grid.column(3)->isVisible() && grid.column(4)->isVisible());
    // Every band still has room on the screen.
    for (GridTableBand *band : grid.view()->rootBands())
        QVERIFY2(grid.onGrid(band).width() > 0, qPrintable(band->caption()));
}

void tst_GridDrag::bandedDragsSurviveARestart()
{
    BandedGrid grid;
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.onGrid(grid.band(2)).width() > 0);
    // The order band before the others, then the price down to a line of its own under the note.
    grid.drag(grid.onGrid(grid.band(2)).center(), grid.onGrid(grid.band(1)).topLeft() + QPoint(3, 10));
    QTRY_COMPARE(grid.view()->rootBands().value(0), grid.band(2));
    QTRY_VERIFY(gestureLeftNothing());
    const QRect note = grid.onGrid(grid.column(5));
    grid.drag(grid.onGrid(grid.column(4)).center(), QPoint(note.center().x(), note.bottom() - 1));
    QTRY_COMPARE(grid.column(4)->rowIndex(), 2);
    QTRY_VERIFY(gestureLeftNothing());

    QTemporaryDir folder;
    const QString path = folder.filePath("layout.xml");
    QVERIFY(grid.grid.saveLayoutToFile(path));
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {"--print-loaded-arrangement", path});
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()), grid.arrangement());
}

void tst_GridDrag::doubleClickOnAnEdgeFitsTheColumnInItsBand()
{
    // A band's columns share out the band's width, so a column made narrow leaves its room to its neighbour; a double
    // click on its edge takes it back, as a drag of that edge would, where a fit of the column alone was shared out
    // over the band again.
    BandedGrid banded;
    QVERIFY(showActive(banded.grid));
    GridBandedTableColumn *product = banded.column(2);
    product->setWidth(product->minWidth());
    QTRY_VERIFY(banded.onGrid(product).width() < 40);
    auto *header =
        static_cast<GridTableColumnPrimitive *>(banded.view()->columnHeader()->getPrimitiveByColumn(product));
    const int best = header->calculateColumnBestSizeHint(BestFitHeader | BestFitVisibleRows).width();
    QVERIFY2(best > banded.onGrid(product).width() + 10, qPrintable(QString::number(best)));

    const QRect edge = banded.onGrid(product);
    RealInput::moveTo(&banded.grid, QPoint(edge.right() - 1, edge.center().y()));
    QTest::qWait(100);
    RealInput::doubleClick();
    QTRY_COMPARE(product->width(), best);
    QCOMPARE(banded.onGrid(product).width(), best);
}

void tst_GridDrag::groupPanelArrowsStayInsideThePanel_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::newRow("into an empty panel") << false;
    QTest::newRow("before the first tab") << true;
}

void tst_GridDrag::groupPanelArrowsStayInsideThePanel()
{
    QFETCH(bool, grouped);
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    grid.view()->optionsref()->setGroupsHeader(true);
    if (grouped)
        grid.column(2)->setGroupIndex(0);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(1) && grid.header(1)->width() > 0);
    GridGroupPanelPrimitive *panel = grid.view()->layout()->groupingPanel();
    QTRY_COMPARE(panel->tabs().size(), grouped ? 1 : 0);

    const GraphicPrimitive *first = grouped ? panel->tabs().at(0) : nullptr;
    const QPoint to = first ? first->mapViewportToSite(QPoint(2, first->height() / 2))
                            : panel->mapViewportToSite(QPoint(3, panel->height() / 2));
    pressAndHoldAt(grid.grid, grid.headerOnGrid(1).center(), to);
    auto letGo = qScopeGuard([] { RealInput::release(); });
    // The arrows are windows of their own: the two shown, one over the other, around the place of the first tab.
    QList<ColumnArrowWidget *> arrows;
    QTRY_VERIFY(!(arrows = shownArrows()).isEmpty());
    QCOMPARE(arrows.size(), 2);
    std::sort(arrows.begin(), arrows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QCOMPARE(arrows[0]->x(), arrows[1]->x());
    QVERIFY(arrows[0]->geometry().bottom() < arrows[1]->y());
    // Both show whole within the panel.
    const QRect inside(grid.grid.mapToGlobal(panel->mapViewportToSite(QPoint())), panel->rect().size());
    for (const ColumnArrowWidget *arrow : arrows)
        QVERIFY2(inside.contains(arrow->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5,%6 %7x%8")
                                                                    .arg(arrow->x())
                                                                    .arg(arrow->y())
                                                                    .arg(arrow->width())
                                                                    .arg(arrow->height())
                                                                    .arg(inside.x())
                                                                    .arg(inside.y())
                                                                    .arg(inside.width())
                                                                    .arg(inside.height())));
    letGo.dismiss();
    RealInput::release();
    QTRY_COMPARE(grid.column(1)->groupIndex(), 0);
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::draggedBandLooksLikeItsHeader()
{
    BandedGrid grid;
    GridTableBand *order = grid.band(2);
    order->setTextAlignment(Qt::AlignCenter);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.onGrid(order).width() > 0);
    const QRect header = grid.onGrid(order);
    // Pressed near its left end and carried down over the rows, away from the header row.
    pressAndHoldAt(grid.grid, header.topLeft() + QPoint(6, header.height() / 2),
                   header.topLeft() + QPoint(40, header.height() * 5));
    auto letGo = qScopeGuard([] { RealInput::release(); });
    auto *drag = dynamic_cast<GridTableDragColumnObject *>(grid.grid.getDragDropObject());
    QVERIFY(drag && drag->dragColumnWidget());
    QTRY_VERIFY(drag->dragColumnWidget()->isVisible());
    QCOMPARE(drag->dragColumnWidget()->size(), header.size());
    const QImage image = drag->dragColumnWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = grid.grid.grab(header).toImage().convertToFormat(QImage::Format_RGB32);
    saveShot(image, "griddrag-band-image");
    letGo.dismiss();
    RealInput::release();
    QTRY_VERIFY(!grid.grid.getDragDropObject());
    QTRY_VERIFY(gestureLeftNothing());
    // Inside its frame the image is the band's header, caption where the header has it.
    const QRect inner = QRect(QPoint(), image.size()).adjusted(1, 1, -1, -1);
    const double share = differingShare(image.copy(inner), drawn.copy(inner));
    QVERIFY2(share < 0.02, qPrintable(QString::number(share)));
}

namespace {

/// Where the columns stand, how wide and tall things are, what is grouped and what is selected: what a gesture may
/// change.
QString arrangement(const DragGrid &grid)
{
    QStringList parts;
    for (int i = 0; i < grid.view()->getColumnCount(); ++i) {
        const GridTableColumn *column = grid.column(i);
        parts << QStringLiteral("%1:v%2 w%3 g%4%5")
                     .arg(i)
                     .arg(column->visualIndex())
                     .arg(column->width())
                     .arg(column->groupIndex())
                     .arg(column->isVisible() ? "" : " hidden");
    }
    parts << QStringLiteral("row 2 h%1").arg(grid.rowOnGrid(2).height());
    QStringList selected;
    for (int row = 0; row < 6; ++row)
        if (grid.view()->modelController()->isRowSelected(grid.view()->getRow(row)))
            selected << QString::number(row);
    parts << "selected " + selected.join(',');
    return parts.join(" | ");
}

/// Whether a drag image, a drop arrow or the field chooser's drop area is left on the screen.
QString leftOnScreen(const DragGrid &grid)
{
    QStringList left;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible()
            && (qobject_cast<DragColumnWidget *>(widget) || qobject_cast<ColumnArrowWidget *>(widget)))
            left << widget->metaObject()->className();
    if (GridFieldChooserPrimitive *chooser = grid.view()->layout()->fieldChooser())
        if (chooser->isDropTargetAreaShown())
            left << "drop area";
    for (const GraphicPrimitive *child : grid.view()->layout()->childrenGP())
        if (dynamic_cast<const GridTableSelectionRubberBand *>(child) && child->visibility())
            left << "rubber band";
    return left.join(',');
}

/// Carries a gesture from `from` to `to` on the grid twice: cancelled by Escape, then through, which shows that Escape
/// left the grid ready for it. `state` tells what the gesture may change, `left` what may be left on the screen.
void cancelThenCarry(Grid &grid, const QPoint &from, const QPoint &to, const std::function<QString()> &state,
                     const std::function<QString()> &left)
{
    for (const bool escape : {true, false}) {
        RealInput::moveTo(&grid, from);
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        RealInput::press();
        QTest::qWait(100);
        // What the press itself does (a row pressed is selected) is no part of the gesture.
        const QString before = state();
        RealInput::glideTo(grid.mapToGlobal(to), 12);
        QTRY_VERIFY(grid.dragDropState() == 2);
        QTest::qWait(150);
        if (escape) {
            RealInput::key("Escape");
            QTRY_VERIFY(!grid.getDragDropObject());
        }
        RealInput::release();
        QTRY_VERIFY(!grid.getDragDropObject());
        QTRY_VERIFY(gestureLeftNothing());
        QTRY_COMPARE(left(), QString());
        if (escape) {
            QTest::qWait(100);
            QCOMPARE(state(), before);
        } else {
            QTRY_VERIFY2(state() != before, qPrintable(before));
        }
    }
}

} // namespace

void tst_GridDrag::escapeLeavesTheGridAsItWas_data()
{
    // From and to as the names of places on the grid.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("a column moved") << "header 0"
                                    << "right of header 2";
    QTest::newRow("a column carried out of the grid") << "header 1"
                                                      << "below the grid";
    QTest::newRow("a column into the group panel") << "header 1"
                                                   << "group panel";
    QTest::newRow("a column into the field chooser") << "header 2"
                                                     << "field chooser";
    QTest::newRow("a field chooser entry onto the header") << "entry of column 3"
                                                           << "right of header 1";
    QTest::newRow("a column widened") << "edge of header 1"
                                      << "60 right of it";
    QTest::newRow("a row made taller") << "edge of row 2"
                                       << "20 below it";
    QTest::newRow("rows under the rubber band") << "row 1"
                                                << "row 4, further right";
}

void tst_GridDrag::escapeLeavesTheGridAsItWas()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QStandardItemModel *model = makeModel(12, this);
    DragGrid grid(model);
    GridViewOptions *options = grid.view()->optionsref();
    options->setGroupsHeader(true);
    options->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    options->setRubberBandSelection(true);
    // A press on a selected row would start a drag of its cells instead of a band.
    options->setDragEnabled(false);
    grid.view()->options()->setRowSizingEnabled(true);
    // In the field chooser only.
    grid.column(3)->setVisible(false);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0 && grid.itemOf(5));
    grid.view()->showFieldChooser();
    GridFieldChooserPrimitive *chooser = grid.view()->layout()->fieldChooser();
    QTRY_VERIFY(chooser->isFieldChooserVisible() && chooser->rect().height() > 0);
    GridGroupPanelPrimitive *panel = grid.view()->layout()->groupingPanel();
    QVERIFY(panel && panel->visibility());
    GridTabColumnPrimitiveBase *entry = nullptr;
    QTRY_VERIFY((entry = chooser->firstPanel()->tabOf(grid.column(3))) && entry->visibility());

    const auto place = [&](const QString &name) {
        const QRect header1 = grid.headerOnGrid(1);
        const QRect row2 = grid.rowOnGrid(2);
        const QMap<QString, QPoint> places = {
            {"header 0", grid.headerOnGrid(0).center()},
            {"header 1", header1.center()},
            {"header 2", grid.headerOnGrid(2).center()},
            {"right of header 2", grid.headerOnGrid(2).center() + QPoint(grid.headerOnGrid(2).width() / 4, 0)},
            {"below the grid", QPoint(grid.grid.width() / 2, grid.grid.height() + 60)},
            {"group panel", panel->mapViewportToSite(QPoint(20, panel->height() / 2))},
            {"field chooser", centreOnGrid(chooser->firstPanel())},
            {"entry of column 3", centreOnGrid(entry)},
            {"right of header 1", header1.center() + QPoint(header1.width() / 4, 0)},
            {"edge of header 1", QPoint(header1.right() - 1, header1.center().y())},
            {"60 right of it", QPoint(header1.right() + 59, header1.center().y())},
            {"edge of row 2", QPoint(grid.rowPoint(2).x(), row2.bottom())},
            {"20 below it", QPoint(grid.rowPoint(2).x(), row2.bottom() + 20)},
            {"row 1", grid.rowPoint(1)},
            {"row 4, further right", grid.rowPoint(4) + QPoint(grid.headerOnGrid(0).width(), 0)},
        };
        return places.value(name);
    };
    cancelThenCarry(
        grid.grid, place(from), place(to), [&grid] { return arrangement(grid); },
        [&grid] { return leftOnScreen(grid); });
}

void tst_GridDrag::escapeLeavesTheBandsAsTheyWere_data()
{
    QTest::addColumn<bool>("widen");
    QTest::newRow("a band moved after another") << false;
    QTest::newRow("a band widened, with its columns") << true;
}

void tst_GridDrag::escapeLeavesTheBandsAsTheyWere()
{
    QFETCH(bool, widen);
    BandedGrid grid;
    QVERIFY(showActive(grid.grid));
    GridTableBand *order = grid.band(2);
    GridTableBand *who = grid.band(1);
    QTRY_VERIFY(grid.onGrid(order).width() > 0);
    const auto widths = [&grid] {
        QStringList all;
        for (GridTableBand *band : grid.view()->bands())
            all << QString::number(band->width());
        for (int i = 0; i < grid.view()->getColumnCount(); ++i)
            all << QString::number(grid.column(i)->width());
        return grid.arrangement() + " widths " + all.join(',');
    };
    const QRect header = grid.onGrid(widen ? who : order);
    const QPoint from = widen ? QPoint(header.right() - 1, header.center().y()) : header.center();
    const QPoint to = widen ? from + QPoint(80, 0) : grid.onGrid(who).topLeft() + QPoint(8, header.height() / 2);

    cancelThenCarry(grid.grid, from, to, widths, [] { return shownArrows().isEmpty() ? QString() : "arrows"; });
}

void tst_GridDrag::headerArrowsStayOnTheGrid()
{
    // Without the group panel the header is the grid's top edge, and the arrow above a header has no room there.
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    grid.view()->optionsref()->setGroupsHeader(false);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);
    QCOMPARE(grid.headerOnGrid(0).top(), grid.view()->layout()->borderTop());
    const QRect target = grid.headerOnGrid(2);
    pressAndHoldAt(grid.grid, grid.headerOnGrid(0).center(), target.center() + QPoint(target.width() / 4, 0));
    auto letGo = qScopeGuard([] { RealInput::release(); });
    QTRY_COMPARE(shownArrows().size(), 2);
    saveShot(QApplication::primaryScreen()->grabWindow(0).toImage().copy(
                 QRect(grid.grid.mapToGlobal(QPoint()), grid.grid.size()).adjusted(-20, -40, 20, 20)),
             "griddrag-header-arrows");
    const QRect inside(grid.grid.mapToGlobal(QPoint()), grid.grid.size());
    for (const ColumnArrowWidget *arrow : shownArrows())
        QVERIFY2(inside.contains(arrow->geometry()), qPrintable(QStringLiteral("%1,%2 outside from %3,%4")
                                                                    .arg(arrow->x())
                                                                    .arg(arrow->y())
                                                                    .arg(inside.x())
                                                                    .arg(inside.y())));
    // Above the gap between the two headers, all the same.
    const int gap = grid.grid.mapToGlobal(QPoint(target.right() + 1, 0)).x();
    for (const ColumnArrowWidget *arrow : shownArrows())
        QVERIFY(qAbs(arrow->geometry().center().x() - gap) <= 2);
    letGo.dismiss();
    RealInput::release();
    QTRY_COMPARE(grid.column(0)->visualIndex(), 2);
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::rightPressDuringADragLeavesNothingOnScreen_data()
{
    QTest::addColumn<bool>("band");
    // What the drop made of the grid.
    QTest::addColumn<QString>("dropped");
    QTest::newRow("a column carried") << false << "0:v2 ";
    QTest::newRow("rows under the rubber band") << true << "selected 1,2,3,4";
}

void tst_GridDrag::rightPressDuringADragLeavesNothingOnScreen()
{
    // A press of another button ends the press before it, as its release would: the drop is made, and the menu of
    // the place opens. Nothing of the drag stays over the menu.
    QFETCH(bool, band);
    QFETCH(QString, dropped);
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    grid.view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    grid.view()->optionsref()->setDragEnabled(false);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0 && grid.itemOf(4));
    const QRect target = grid.headerOnGrid(2);
    if (band)
        pressAndHoldAt(grid.grid, grid.rowPoint(1), grid.rowPoint(4) + QPoint(grid.headerOnGrid(0).width(), 0));
    else
        pressAndHoldAt(grid.grid, grid.headerOnGrid(0).center(), target.center() + QPoint(target.width() / 4, 0));
    auto letGo = qScopeGuard([] { RealInput::release(); });
    QTRY_VERIFY(grid.grid.dragDropState() == 2);
    QTRY_VERIFY(band || shownArrows().size() == 2);
    // The menu runs its own event loop: what is on the screen meanwhile is looked at from inside it.
    QString shownWithTheMenu = "no menu";
    QString droppedWithTheMenu;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu || !menu->isVisible())
            return;
        look.stop();
        QTest::qWait(200);
        shownWithTheMenu = leftOnScreen(grid);
        droppedWithTheMenu = arrangement(grid);
        saveShot(QApplication::primaryScreen()->grabWindow(0).toImage().copy(
                     QRect(grid.grid.mapToGlobal(QPoint()), grid.grid.size()).adjusted(-20, -40, 200, 200)),
                 band ? "griddrag-right-press-band" : "griddrag-right-press");
        RealInput::release(RealInput::Right);
        RealInput::key("Escape");
    });
    look.start(50);
    RealInput::press(RealInput::Right);
    QTRY_VERIFY(!look.isActive() && !QApplication::activePopupWidget());
    QCOMPARE(shownWithTheMenu, QString());
    QVERIFY2(droppedWithTheMenu.contains(dropped), qPrintable(droppedWithTheMenu));
    letGo.dismiss();
    RealInput::release();
    QTRY_VERIFY(!grid.grid.getDragDropObject());
    QTRY_VERIFY(gestureLeftNothing());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--print-loaded-arrangement") == 0)
        return printLoadedArrangement(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "--take-rows-into-a-grid") == 0)
        return takeRowsIntoAGrid();
    tst_GridDrag test;
    return QTest::qExec(&test, argc, argv);
}
void tst_GridDrag::aWindowOpenedDuringADragEndsIt()
{
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);
    // As a host's timer or a database error would: a modal message over the grid.
    const auto message = [&grid] {
        auto *box =
            new QMessageBox(QMessageBox::Warning, "Orders", "The server has gone away.", QMessageBox::Ok, &grid.grid);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        return QPointer<QMessageBox>(box);
    };
    // Column 0 after column 2, or back before column 1.
    const auto moveHeader0 = [&grid](bool after) {
        const QRect target = grid.headerOnGrid(after ? 2 : 1);
        grid.drag(grid.headerOnGrid(0).center(), target.center() + QPoint(target.width() / 4 * (after ? 1 : -1), 0));
    };

    // A message that came and went before the drag leaves it alone, however late the window manager tells of it.
    QPointer<QMessageBox> early = message();
    QTRY_VERIFY(early && early->isVisible());
    early->close();
    QTRY_VERIFY(!early);
    QVERIFY(showActive(grid.grid));
    const QString before = arrangement(grid);
    moveHeader0(true);
    QTRY_VERIFY(arrangement(grid) != before);
    QTRY_VERIFY(gestureLeftNothing());

    const QString moved = arrangement(grid);
    pressAndHoldAt(grid.grid, grid.headerOnGrid(0).center(), grid.headerOnGrid(0).center() + QPoint(150, 0));
    auto letGo = qScopeGuard([] { RealInput::release(); });
    QTRY_COMPARE(grid.grid.dragDropState(), 2);
    QPointer<QMessageBox> box;
    QTimer::singleShot(0, &grid.grid, [&] { box = message(); });
    QTRY_VERIFY(box && box->isVisible());
    QTest::qWait(200);
    saveShot(QApplication::primaryScreen()->grabWindow(0).toImage().copy(
                 QRect(grid.grid.mapToGlobal(QPoint()), grid.grid.size()).adjusted(-20, -40, 20, 20)),
             "griddrag-message-during-drag");
    // The message ends the drag as Escape would: nothing held, nothing left on the screen, nothing moved.
    QTRY_VERIFY(!grid.grid.getDragDropObject());
    letGo.dismiss();
    RealInput::release();
    QTRY_VERIFY(gestureLeftNothing());
    QTRY_COMPARE(leftOnScreen(grid), QString());
    QCOMPARE(arrangement(grid), moved);
    // Its button takes the click.
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    QVERIFY(ok);
    RealInput::moveTo(ok, ok->rect().center());
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::click();
    QTRY_VERIFY(!box);
    QCOMPARE(arrangement(grid), moved);
    // And the grid is ready for the next drag.
    QVERIFY(showActive(grid.grid));
    moveHeader0(false);
    QTRY_VERIFY(arrangement(grid) != moved);
    QTRY_VERIFY(gestureLeftNothing());
}

void tst_GridDrag::draggedCardCaptionLooksLikeItsCaption()
{
    QStandardItemModel *model = makeModel(6, this);
    Grid grid;
    grid.resize(900, 600);
    grid.setViewType(Grid::CardView);
    auto *view = static_cast<GridCardView *>(grid.rootView());
    view->setModel(model);
    view->optionsref()->setGroupsHeader(true);
    QVERIFY(showActive(grid));
    GridColumnBase *column = view->getColumn(1);
    // The caption of the second field in the first card.
    const std::function<GraphicPrimitive *(GraphicPrimitive *)> captionIn = [&](GraphicPrimitive *primitive) {
        auto *caption = dynamic_cast<GridCardColumnPrimitive *>(primitive);
        if (caption && caption->column() == column && caption->visibility()
            && grid.hitTest(centreOnGrid(caption)) == caption)
            return static_cast<GraphicPrimitive *>(caption);
        for (GraphicPrimitive *child : primitive->childrenGP())
            if (GraphicPrimitive *found = captionIn(child))
                return found;
        return static_cast<GraphicPrimitive *>(nullptr);
    };
    GraphicPrimitive *caption = nullptr;
    QTRY_VERIFY((caption = captionIn(grid.rootPrimitive())));
    const QRect onGrid(caption->mapViewportToSite(QPoint()), caption->rect().size());
    const QImage drawn = grid.grab(onGrid).toImage().convertToFormat(QImage::Format_RGB32);
    GridGroupPanelPrimitive *panel = view->layout()->groupingPanel();
    QVERIFY(panel && panel->visibility());

    pressAndHoldAt(grid, onGrid.topLeft() + QPoint(8, onGrid.height() / 2),
                   panel->mapViewportToSite(QPoint(20, panel->height() / 2)));
    auto letGo = qScopeGuard([] { RealInput::release(); });
    auto *drag = dynamic_cast<GridTableDragColumnObject *>(grid.getDragDropObject());
    QVERIFY(drag && drag->dragColumnWidget());
    QTRY_VERIFY(drag->dragColumnWidget()->isVisible());
    QCOMPARE(drag->dragColumnWidget()->size(), onGrid.size());
    const QImage image = drag->dragColumnWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveShot(image, "griddrag-card-caption-image");
    saveShot(QApplication::primaryScreen()->grabWindow(0).toImage().copy(
                 QRect(grid.mapToGlobal(QPoint()), grid.size()).adjusted(-20, -40, 20, 20)),
             "griddrag-card-caption-drag");
    letGo.dismiss();
    RealInput::release();
    QTRY_COMPARE(static_cast<GridColumn *>(column)->groupIndex(), 0);
    QTRY_VERIFY(gestureLeftNothing());
    // Inside its frame the image is the caption as the card shows it: its text where the card has it.
    const QRect inner = QRect(QPoint(), image.size()).adjusted(1, 1, -1, -1);
    const double share = differingShare(image.copy(inner), drawn.copy(inner));
    QVERIFY2(share < 0.02, qPrintable(QString::number(share)));
}

void tst_GridDrag::aWindowOpenedBeforeADragStartsLetsNoneStart()
{
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);
    const QString before = arrangement(grid);
    // Pressed on a header and moved less than a drag needs: the press waits to become a drag.
    RealInput::moveTo(&grid.grid, grid.headerOnGrid(0).center());
    QTest::qWait(50);
    RealInput::press();
    auto letGo = qScopeGuard([] { RealInput::release(); });
    QTest::qWait(100);
    RealInput::moveTo(&grid.grid, grid.headerOnGrid(0).center() + QPoint(1, 0));
    QTRY_COMPARE(grid.grid.dragDropState(), 1);
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Warning, "Orders", "The server has gone away.", QMessageBox::Ok, &grid.grid);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->move(grid.grid.mapToGlobal(QPoint(300, 200)));
    box->show();
    QTRY_VERIFY(box->isVisible());
    QTest::qWait(200);
    // The release goes to the message; the press waits no longer.
    letGo.dismiss();
    RealInput::release();
    QTRY_COMPARE(grid.grid.dragDropState(), 0);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    RealInput::moveTo(ok, ok->rect().center());
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::click();
    QTRY_VERIFY(!box);
    // A move with no button held starts no drag, and the header was not clicked: nothing sorted or moved.
    RealInput::glideTo(grid.grid.mapToGlobal(grid.headerOnGrid(2).center()), 12);
    QTest::qWait(200);
    QCOMPARE(grid.grid.dragDropState(), 0);
    QVERIFY(gestureLeftNothing());
    QCOMPARE(shownArrows().size(), 0);
    QCOMPARE(arrangement(grid), before);
    QCOMPARE(int(grid.column(0)->sortOrder()), int(grid.column(1)->sortOrder()));
}

void tst_GridDrag::aWindowOpenedByTheDropLeavesTheDrop()
{
    // A host that tells of the move in a modal message, as it would of a database error.
    QStandardItemModel *model = makeModel(6, this);
    DragGrid grid(model);
    QVERIFY(showActive(grid.grid));
    QTRY_VERIFY(grid.header(2) && grid.header(2)->width() > 0);
    QPointer<QMessageBox> box;
    connect(grid.view(), &GridViewBase::columnMoved, this, [&] {
        if (box)
            return;
        box = new QMessageBox(QMessageBox::Information, "Orders", "Moved.", QMessageBox::Ok, &grid.grid);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    });
    const QString before = arrangement(grid);
    const QRect target = grid.headerOnGrid(2);
    grid.drag(grid.headerOnGrid(0).center(), target.center() + QPoint(target.width() / 4, 0));
    QTRY_VERIFY(box && box->isVisible());
    QTRY_VERIFY(!grid.grid.getDragDropObject());
    QTRY_VERIFY(gestureLeftNothing());
    QTRY_COMPARE(leftOnScreen(grid), QString());
    QVERIFY(arrangement(grid) != before);
    box->close();
    QTRY_VERIFY(!box);
}

#include "tst_griddrag.moc"
