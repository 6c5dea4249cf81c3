/*
 * Drives a table view with pointer and keyboard input, then checks what the view has laid out and
 * what state it has reached. ManyRows computes its cells on demand, and ShownGrid puts a grid over
 * such a model and translates columns and rows into places on the grid widget. A test builds both,
 * shows the grid, asks for a place, moves the pointer there and presses. The view reacts through
 * the event loop, so results are mostly awaited with the QTRY macros. The model has to be declared
 * before the grid, so that it outlives it.
 */
#include "ActiveWindow.h"
#include "GridRowLookup.h"
#include "RealInput.h"
#include "SentInput.h"

#include <KrvGrid.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridColumnsQuickCustomization.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSelection.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvScrollableGraphicPrimitive.h>

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

using namespace Korvan;

namespace {

/// Rows made up as they are asked for, so that a million cost nothing to hold.
class ManyRows : public QAbstractTableModel
{
public:
    explicit ManyRows(int rows, int columns = 10) : m_rows(rows), m_columns(columns) {}

    // A valid parent has no rows, which keeps the model a flat table. Without this check each cell
    // would seem to have a table of its own beneath it.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // The first column gives numbers rather than text, so it holds the row's own index. The
        // others repeat after 997 rows: row 1000 of the second column reads "B 3", the same as row
        // 3.
        if (index.column() == 0)
            return index.row();
        return QString("%1 %2").arg(QChar('A' + index.column())).arg(index.row() % 997);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QString("Column %1").arg(QChar('A' + section));
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    int m_rows;
    int m_columns;
};

/// A shown grid with a table view over a model.
struct ShownGrid
{
    explicit ShownGrid(QAbstractItemModel *model)
    {
        grid.resize(720, 420);
        // The view type comes first, because view() casts the root view to a table view without a
        // check.
        grid.setViewType(Grid::TableView);
        view()->setModel(model);
    }

    bool show() { return showActive(grid); }
    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridTableColumn *column(int index) const { return static_cast<GridTableColumn *>(view()->getColumn(index)); }
    GridTableColumnPrimitive *header(int index) const
    {
        return view()->layout()->columnHeader()->getPrimitiveByColumn(column(index));
    }
    /// The header of a column on the grid widget.
    QRect headerOnGrid(int index) const
    {
        const GridTableColumnPrimitive *primitive = header(index);
        // The primitive's own origin is mapped to the widget, so the result takes scrolling into
        // account and is valid until the next scroll or resize. Ask for it again after either.
        return QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size());
    }
    void clickHeader(int index)
    {
        // The middle of the header is well away from its edges, where a press would resize the
        // column instead of sorting it. The click itself takes no place and lands where the
        // pointer is.
        RealInput::moveTo(&grid, headerOnGrid(index).center());
        RealInput::click();
    }
    GridRowLayoutItem *itemOf(int rowIndex) const { return shownDataRow(view(), rowIndex); }
    /// The middle of a shown row's second cell, on the grid widget.
    QPoint rowPoint(int rowIndex) const
    {
        const GridRowLayoutItem *item = itemOf(rowIndex);
        const GraphicPrimitive *row = item ? item->dataRowGP() : nullptr;
        // A row that is not laid out gives the null point, so wait for itemOf before using the
        // result as a target.
        if (!row)
            return {};
        return {headerOnGrid(1).center().x(), row->mapViewportToSite(QPoint(0, row->height() / 2)).y()};
    }
    QRect cellOnGrid(int rowIndex, int columnIndex) const
    {
        const GridRowLayoutItem *item = itemOf(rowIndex);
        const auto *row = item ? static_cast<GridDataRowPrimitive *>(item->dataRowGP()) : nullptr;
        // A column without a cell in this row gives a null pointer from value(), and then the null
        // rectangle. Its left is 0 and its right is -1, so it does not match the edges of a
        // visible header.
        const GraphicPrimitive *cell = row ? row->dataCells().value(column(columnIndex)) : nullptr;
        return cell ? QRect(cell->mapViewportToSite(QPoint()), cell->rect().size()) : QRect();
    }
    QRect footerCellOnGrid(int columnIndex) const
    {
        const GridFooterSummaryPrimitive *footer = view()->layout()->summaryPanel();
        const GraphicPrimitive *cell = footer ? footer->layoutEngine()->cells().value(column(columnIndex)) : nullptr;
        return cell ? QRect(cell->mapViewportToSite(QPoint()), cell->rect().size()) : QRect();
    }
    // Both ends are included. The rows are asked one by one, so callers pass a short range; a
    // selected row outside it goes unnoticed.
    QList<int> selectedRows(int from, int to) const
    {
        QList<int> rows;
        for (int row = from; row <= to; ++row) {
            if (view()->modelController()->isRowSelected(view()->getRow(row)))
                rows << row;
        }
        return rows;
    }

    Grid grid;
};

} // namespace

class tst_GridTableShow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMillionRowsFollowThePointer();
    void headerClicksSortBothWays();
    void doubleClickOnAnEdgeFitsTheColumn();
    void draggingAnEdgeResizesTheColumn();
    void cornerListHidesAColumn();
    void cornerButtonsSelectAllAndMoveFrozenRows();
    void pinnedColumnsNeverCoverTheFocus();
};

void tst_GridTableShow::aMillionRowsFollowThePointer()
{
    constexpr int rowCount = 1000000;
    ManyRows model(rowCount, 4);
    ShownGrid grid(&model);
    GridTableView *view = grid.view();
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    QVERIFY(grid.show());
    QScrollBar *bar = view->layout()->scrollVer();
    QTRY_VERIFY(bar->isVisible());

    // The option is filled in by hand because QScrollBar keeps initStyleOption protected. The
    // style needs range, position and page step to tell where the handle lies; the rectangle is in
    // the bar's own coordinates.
    QStyleOptionSlider thumb;
    thumb.initFrom(bar);
    thumb.orientation = Qt::Vertical;
    thumb.minimum = bar->minimum();
    thumb.maximum = bar->maximum();
    thumb.sliderPosition = thumb.sliderValue = bar->value();
    thumb.pageStep = bar->pageStep();
    thumb.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &thumb, QStyle::SC_ScrollBarSlider, bar);
    QElapsedTimer clock;
    clock.start();
    RealInput::moveTo(bar, handle.center());
    RealInput::press();
    // The pointer goes 40 pixels past the lower end of the bar, so the handle reaches its stop
    // wherever it was gripped.
    RealInput::glideTo(bar->mapToGlobal(QPoint(handle.center().x(), bar->height() + 40)));
    RealInput::release();
    QTRY_COMPARE(bar->value(), bar->maximum());
    // The bar's value can reach its end before the rows are laid out, so the last row is awaited
    // separately.
    QTRY_VERIFY(grid.itemOf(rowCount - 1));

    const int last = rowCount - 1;
    // Rows 999995 to 999999 are the five used below.
    const int first = rowCount - 5;
    QTRY_VERIFY(grid.itemOf(first));
    RealInput::moveTo(&grid.grid, grid.rowPoint(first));
    RealInput::click();
    QTRY_COMPARE(view->focusedRowIndex(), first);
    // Waits until the next click can no longer count as the second half of a double click. The
    // same pause comes before the later clicks.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    RealInput::moveTo(&grid.grid, grid.rowPoint(last));
    // The key is held just around the click and released before the check, or it would change the
    // clicks that follow.
    RealInput::keyDown("shift");
    RealInput::click();
    RealInput::keyUp("shift");
    // The range starts at row 999990, five rows before the first click, so a selection that
    // reached too far up would be seen.
    QTRY_COMPARE(grid.selectedRows(rowCount - 10, last), (QList<int>{first, first + 1, first + 2, first + 3, last}));

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    RealInput::moveTo(&grid.grid, grid.rowPoint(first + 2));
    RealInput::keyDown("ctrl");
    RealInput::click();
    RealInput::keyUp("ctrl");
    // With ctrl the click takes row 999997 out of the selection and leaves the four others.
    QTRY_COMPARE(grid.selectedRows(rowCount - 10, last), (QList<int>{first, first + 1, first + 3, last}));

    // A right click moves the focus onto a selected row and keeps the selection; the context menu it opens is
    // closed again.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    bool menuShown = false;
    QTimer closer;
    // The timer looks for the menu every 10 ms. It also fires while a menu runs an event loop of
    // its own, when the code after the click would not get its turn.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    closer.start(10);
    RealInput::moveTo(&grid.grid, grid.rowPoint(first + 1));
    RealInput::click(RealInput::Right);
    QTRY_VERIFY(menuShown);
    QTRY_COMPARE(view->focusedRowIndex(), first + 1);
    // The selection is compared once the focus has moved, so the click has been handled by then.
    QCOMPARE(grid.selectedRows(rowCount - 10, last), (QList<int>{first, first + 1, first + 3, last}));
    // The time includes the three pauses between clicks, so it is no measure of the grid alone.
    qInfo("the whole gesture took %lld ms", clock.elapsed());
}

void tst_GridTableShow::headerClicksSortBothWays()
{
    ManyRows model(50, 3);
    ShownGrid grid(&model);
    QVERIFY(grid.show());
    grid.clickHeader(1);
    QTRY_COMPARE(grid.column(1)->sortOrder(), SortAscending);
    // Without the pause the two clicks could be taken for a double click, and the second change of
    // order would not come.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    grid.clickHeader(1);
    QTRY_COMPARE(grid.column(1)->sortOrder(), SortDescending);
    QCOMPARE(grid.column(0)->sortOrder(), SortNone);
}

void tst_GridTableShow::doubleClickOnAnEdgeFitsTheColumn()
{
    ManyRows model(30, 3);
    ShownGrid grid(&model);
    QVERIFY(grid.show());
    GridTableColumn *narrow = grid.column(1);
    narrow->setWidth(30);
    // The new width reaches the header with the next layout. Reading the edge before that would
    // aim at the old place.
    QTRY_VERIFY(grid.header(1)->width() < 40);
    const QRect edge = grid.headerOnGrid(1);
    // QRect::right() is the last pixel inside the rectangle, so this point lies one pixel further
    // in, still on this column's side of the border.
    RealInput::moveTo(&grid.grid, QPoint(edge.right() - 1, edge.center().y()));
    // The resize cursor shows that the edge has been hit before the buttons are pressed.
    QTRY_COMPARE(grid.header(1)->cursor().shape(), Qt::SizeHorCursor);
    RealInput::doubleClick();
    // The widest of "B 0" to "B 29" and the caption need more than 30 pixels.
    QTRY_VERIFY(narrow->width() > 30);
    const int fitted = narrow->width();
    // The size hint of the header is the least the fitted width may be, so that the caption is not
    // cut off.
    QVERIFY(fitted >= grid.header(1)->sizeHint().width());
}

void tst_GridTableShow::draggingAnEdgeResizesTheColumn()
{
    ManyRows model(30, 3);
    ShownGrid grid(&model);
    QVERIFY(grid.show());
    const int before = grid.column(1)->width();
    const QRect edge = grid.headerOnGrid(1);
    // Taken before the drag, as the place to measure the next column's shift from.
    const int nextLeft = grid.headerOnGrid(2).left();
    RealInput::moveTo(&grid.grid, QPoint(edge.right() - 1, edge.center().y()));
    QTRY_COMPARE(grid.header(1)->cursor().shape(), Qt::SizeHorCursor);
    RealInput::press();
    // From one pixel inside the edge to 59 pixels beyond it makes a move of 60. A column 100
    // pixels wide should end up at 160, give or take 2.
    RealInput::glideTo(grid.grid.mapToGlobal(QPoint(edge.right() + 59, edge.center().y())));
    RealInput::release();
    QTRY_VERIFY2(qAbs(grid.column(1)->width() - (before + 60)) <= 2,
                 qPrintable(QString("width %1, from %2").arg(grid.column(1)->width()).arg(before)));
    // The column after it moves along, and the rows follow the header.
    QTRY_VERIFY(qAbs(grid.headerOnGrid(2).left() - (nextLeft + 60)) <= 2);
    // Header and cells are placed separately, so their edges are compared exactly, without the
    // allowance for the drag.
    QCOMPARE(grid.cellOnGrid(0, 2).left(), grid.headerOnGrid(2).left());
    QCOMPARE(grid.cellOnGrid(0, 1).width(), grid.headerOnGrid(1).width());
}

void tst_GridTableShow::cornerListHidesAColumn()
{
    ManyRows model(20, 4);
    ShownGrid grid(&model);
    QVERIFY(grid.show());
    GridColumnQuickButtonPrimitive *corner = grid.view()->layout()->columnHeader()->quickButton();
    QVERIFY(corner->visibility() && corner->width() > 0);
    RealInput::moveTo(&grid.grid, corner->mapViewportToSite(QPoint(corner->width() / 2, corner->height() / 2)));
    RealInput::click();
    // The list is fetched from the button that opens it, and its check boxes are looked up by
    // column rather than by place.
    GridColumnsQuickCustomization *list = corner->popup();
    QTRY_VERIFY(list->isVisible());
    GridColumnCheckBox *box = list->bar()->findBox(grid.column(2));
    QTRY_VERIFY(box->isVisible() && box->isChecked());
    // Near the left end of the box, where its mark is, and halfway down.
    RealInput::moveTo(box, QPoint(8, box->height() / 2));
    RealInput::click();
    QTRY_VERIFY(!grid.column(2)->isVisible());
    QVERIFY(!box->isChecked());
    // The header of a hidden column can still be asked for, but it is no longer visible.
    QTRY_VERIFY(!grid.header(2)->visibility());
    // A click outside closes the list.
    RealInput::moveTo(&grid.grid, QPoint(grid.grid.width() - 10, grid.grid.height() - 10));
    RealInput::click();
    QTRY_VERIFY(!list->isVisible());
}

void tst_GridTableShow::cornerButtonsSelectAllAndMoveFrozenRows()
{
    ManyRows model(40, 3);
    ShownGrid grid(&model);
    GridTableView *view = grid.view();
    // Selecting all rows needs a policy that allows more than one, and the two buttons have to be
    // switched on in the options. This happens before the grid is shown.
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    view->options()->setRowsQuickSelection(true);
    view->options()->setFrozenPlaceQuickSelection(true);
    QVERIFY(grid.show());
    GridColumnQuickButtonPrimitive *corner = view->layout()->columnHeader()->quickButton();
    GraphicPrimitive *frozen = corner->frozenPlaceButton();
    GraphicPrimitive *selectAll = corner->quickSelectButton();
    QTRY_VERIFY(frozen->visibility() && frozen->width() > 0);
    // The frozen place button lies to the left of the other. Had they overlapped, a click could
    // reach the wrong one.
    QVERIFY(selectAll->visibility() && selectAll->rect().left() > frozen->rect().right());
    const auto middleOf = [&](const GraphicPrimitive *primitive) {
        return primitive->mapViewportToSite(QPoint(primitive->width() / 2, primitive->height() / 2));
    };

    // The starting place is checked first, so that the change to the bottom can be put down to the
    // click.
    QCOMPARE(view->modelController()->defaultFrozenPlace(), TopPosition);
    RealInput::moveTo(&grid.grid, middleOf(frozen));
    RealInput::click();
    QTRY_COMPARE(view->modelController()->defaultFrozenPlace(), BottomPosition);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    RealInput::moveTo(&grid.grid, middleOf(selectAll));
    RealInput::click();
    QTRY_VERIFY(view->modelController()->isAllSelected());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The pointer has not moved, so this hits the same button again, which now clears the
    // selection.
    RealInput::click();
    QTRY_VERIFY(view->selection()->isEmpty());
}

void tst_GridTableShow::pinnedColumnsNeverCoverTheFocus()
{
    ManyRows model(100, 12);
    ShownGrid grid(&model);
    QVERIFY(grid.show());
    GridTableView *view = grid.view();
    // The footer has to be visible, because checkFocusShown compares its cells with the headers
    // too.
    view->optionsref()->setFooterSummaryVisible(true);
    grid.column(0)->setFixedPosition(LeftPosition);
    grid.column(11)->setFixedPosition(RightPosition);
    // Zooming makes the columns wider, so that rounding or scrolling at another scale could pull
    // headers, cells and footer apart.
    SentInput::turnWheel(&grid.grid, 2, Qt::ControlModifier);
    QTRY_VERIFY(view->optionsref()->zoomFactor() > 1.0);

    // No activation flag is given, so the move itself is not meant to open an editor, and the
    // arrow keys go on to move the focus.
    QVERIFY(view->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    // Returns an empty text when the focused column is in order and otherwise says what is wrong,
    // so a failed comparison prints the reason. It reads the places afresh on each call, which
    // lets QTRY_COMPARE wait until scrolling has settled.
    const auto checkFocusShown = [&] {
        const int focused = view->focusedColumnIndex();
        const QRect shown = grid.headerOnGrid(focused);
        for (int pinned : {0, 11}) {
            // A pinned column that has the focus itself is left out, since it would overlap its
            // own rectangle.
            if (pinned != focused && grid.headerOnGrid(pinned).intersects(shown))
                return QString("column %1 lies under column %2").arg(focused).arg(pinned);
        }
        if (!view->isColumnOnScreen(grid.column(focused)))
            return QString("column %1 is not on screen").arg(focused);
        const QRect cell = grid.cellOnGrid(view->focusedRowIndex(), focused);
        const QRect footer = grid.footerCellOnGrid(focused);
        if (cell.left() != shown.left() || cell.right() != shown.right())
            return QString("the cell of column %1 spans %2 to %3, its header %4 to %5")
                .arg(focused)
                .arg(cell.left())
                .arg(cell.right())
                .arg(shown.left())
                .arg(shown.right());
        if (footer.left() != shown.left() || footer.right() != shown.right())
            return QString("the footer of column %1 spans %2 to %3, its header %4 to %5")
                .arg(focused)
                .arg(footer.left())
                .arg(footer.right())
                .arg(shown.left())
                .arg(shown.right());
        return QString();
    };
    // Eleven steps lead from the first column to the last, which is pinned on the right, and the
    // way back leads to the one pinned on the left. Both directions matter, as the view has to
    // scroll the focus out from under a different pinned column on each.
    for (int step = 1; step <= 11; ++step) {
        RealInput::key("Right");
        QTRY_COMPARE(view->focusedColumnIndex(), step);
        QTRY_COMPARE(checkFocusShown(), QString());
    }
    for (int step = 10; step >= 0; --step) {
        RealInput::key("Left");
        QTRY_COMPARE(view->focusedColumnIndex(), step);
        QTRY_COMPARE(checkFocusShown(), QString());
    }
}

QTEST_MAIN(tst_GridTableShow)
#include "tst_gridtableshow.moc"
