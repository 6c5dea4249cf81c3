#include "ActiveWindow.h"
#include "GridRowLookup.h"
#include "RealInput.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridEventArgs.h>
#include <KrvGridModelController.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridTableCellButtonGraphic.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridViewOptions.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

/// Clicks on the cells of a table through the X server's own pointer, over a model whose items can be dragged and
/// one whose items cannot: a click must do the same on both, and only a real drag may drag.
class GridClicksDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondClickOpensTheEditor_data();
    void secondClickOpensTheEditor();
    void doubleClickOpensTheEditor_data();
    void doubleClickOpensTheEditor();
    void checkBoxTogglesByOneClick_data();
    void checkBoxTogglesByOneClick();
    void modifierClicksOnSelectedCells_data();
    void modifierClicksOnSelectedCells();
    void dragOverTheRows_data();
    void dragOverTheRows();
    void rubberBandShowsTheCellsUnderIt();
    void buttonAppearingUnderThePointerTakesTheClick();

private:
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    GridModelController *controller() const { return view()->modelController(); }
    /// Shows four rows of two columns; `draggable` is the model items' own drag flag. With `checks` the second column
    /// holds booleans, true in the even rows.
    void showModel(bool draggable, bool checks = false);
    QPoint cellPoint(int rowIndex, int column) const;
    bool isCellSelected(int rowIndex, int column) const
    {
        return controller()->isCellSelected(GridCell(controller(), rowIndex, column));
    }
    void clickCell(int rowIndex, int column, const QString &modifier = {});

    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

namespace {

void addModels()
{
    QTest::addColumn<bool>("draggable");
    QTest::newRow("drag-enabled items") << true;
    QTest::newRow("fixed items") << false;
}

} // namespace

void GridClicksDesktopTest::init()
{
    m_model = std::make_unique<QStandardItemModel>(4, 2);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(500, 260);
    m_grid->setViewType(Grid::TableView);
}

void GridClicksDesktopTest::cleanup()
{
    m_grid.reset();
    m_model.reset();
}

void GridClicksDesktopTest::showModel(bool draggable, bool checks)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            auto *item = new QStandardItem(QString("r%1c%2").arg(row).arg(column));
            if (checks && column == 1)
                item->setData(row % 2 == 0, Qt::EditRole);
            item->setDragEnabled(draggable);
            m_model->setItem(row, column, item);
        }
    }
    view()->setModel(m_model.get());
    for (int column = 0; column < m_model->columnCount(); ++column)
        static_cast<GridColumn *>(view()->getColumn(column))->setWidth(150);
    QVERIFY(showActive(*m_grid));
    QTRY_VERIFY(!cellPoint(3, 1).isNull());
}

QPoint GridClicksDesktopTest::cellPoint(int rowIndex, int column) const
{
    const GridRowLayoutItem *item = shownDataRow(view(), rowIndex);
    const GraphicPrimitive *cell =
        item && item->dataRowGP()
            ? item->dataRowGP()->dataCells().value(static_cast<GridColumn *>(view()->getColumn(column)))
            : nullptr;
    return cell ? QRect(cell->mapViewportToSite(QPoint()), cell->rect().size()).center() : QPoint();
}

void GridClicksDesktopTest::clickCell(int rowIndex, int column, const QString &modifier)
{
    RealInput::moveTo(m_grid.get(), cellPoint(rowIndex, column));
    if (!modifier.isEmpty())
        RealInput::keyDown(modifier);
    RealInput::click();
    if (!modifier.isEmpty())
        RealInput::keyUp(modifier);
    // Keeps the next click from joining this one into a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

void GridClicksDesktopTest::secondClickOpensTheEditor_data()
{
    addModels();
}

void GridClicksDesktopTest::secondClickOpensTheEditor()
{
    // The first click only moves the focus; a click on the cell that has it opens its editor, as the default
    // activation policy asks, whether or not the model's items could be dragged from there.
    QFETCH(bool, draggable);
    showModel(draggable);
    int clicks = 0;
    connect(view(), &GridViewBase::cellClicked, this, [&] { ++clicks; });
    clickCell(1, 0);
    QTRY_COMPARE(view()->focusedRowIndex(), 1);
    QCOMPARE(view()->focusedColumnIndex(), 0);
    QVERIFY(!view()->isEditing());
    QVERIFY(controller()->isRowSelected(controller()->getGridRow(1)));
    clickCell(1, 0);
    QTRY_VERIFY(view()->isEditing());
    QCOMPARE(view()->focusedRowIndex(), 1);
    QCOMPARE(clicks, 2);
}

void GridClicksDesktopTest::doubleClickOpensTheEditor_data()
{
    addModels();
}

void GridClicksDesktopTest::doubleClickOpensTheEditor()
{
    // Over the focused, selected row the first press of a double click may start a drag; it must still count.
    QFETCH(bool, draggable);
    showModel(draggable);
    clickCell(2, 0);
    QTRY_COMPARE(view()->focusedRowIndex(), 2);
    int doubled = 0;
    connect(view(), &GridViewBase::cellDblClicked, this, [&] { ++doubled; });
    RealInput::moveTo(m_grid.get(), cellPoint(2, 1));
    RealInput::doubleClick();
    QTRY_VERIFY(view()->isEditing());
    QCOMPARE(view()->focusedRowIndex(), 2);
    QCOMPARE(view()->focusedColumnIndex(), 1);
    QTRY_COMPARE(doubled, 1);
}

void GridClicksDesktopTest::checkBoxTogglesByOneClick_data()
{
    addModels();
}

void GridClicksDesktopTest::checkBoxTogglesByOneClick()
{
    // A check box cell opens at the press and takes the click, also in the selected row, where the press may start a
    // drag and so reaches the box only with its release.
    QFETCH(bool, draggable);
    showModel(draggable, true);
    QVERIFY(controller()->isRowSelected(controller()->getGridRow(0)));
    clickCell(0, 1);
    clickCell(1, 1);
    clickCell(3, 0);
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(m_model->index(0, 1).data(Qt::EditRole), QVariant(false));
    QCOMPARE(m_model->index(1, 1).data(Qt::EditRole), QVariant(true));
}

void GridClicksDesktopTest::modifierClicksOnSelectedCells_data()
{
    addModels();
}

void GridClicksDesktopTest::modifierClicksOnSelectedCells()
{
    // Each of these clicks lands on a selected cell, from which a drag could start.
    QFETCH(bool, draggable);
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    showModel(draggable);
    clickCell(0, 0);
    clickCell(3, 0, "shift");
    QTRY_VERIFY(isCellSelected(3, 0));
    for (int row = 0; row < 4; ++row)
        QVERIFY(isCellSelected(row, 0));

    // Shift narrows the range to the clicked cell.
    clickCell(1, 0, "shift");
    QTRY_VERIFY(!isCellSelected(3, 0));
    QVERIFY(isCellSelected(0, 0) && isCellSelected(1, 0) && !isCellSelected(2, 0));
    QCOMPARE(view()->focusedRowIndex(), 1);

    // Ctrl takes the clicked cell out of the selection and keeps the rest.
    clickCell(0, 0, "ctrl");
    QTRY_VERIFY(!isCellSelected(0, 0));
    QVERIFY(isCellSelected(1, 0));
    QVERIFY(!view()->isEditing());

    // Ctrl toggles the focused cell too, by the mouse and by Ctrl+Space.
    QCOMPARE(view()->focusedRowIndex(), 0);
    clickCell(0, 0, "ctrl");
    QTRY_VERIFY(isCellSelected(0, 0));
    RealInput::key("ctrl+space");
    QTRY_VERIFY(!isCellSelected(0, 0));
    RealInput::key("ctrl+space");
    QTRY_VERIFY(isCellSelected(0, 0));
    QVERIFY(isCellSelected(1, 0));

    // A plain click on a selected cell leaves it alone in the selection, and a second one edits it.
    clickCell(1, 0);
    QTRY_VERIFY(!isCellSelected(0, 0));
    QVERIFY(isCellSelected(1, 0));
    QVERIFY(!view()->isEditing());
    clickCell(1, 0);
    QTRY_VERIFY(view()->isEditing());
}

void GridClicksDesktopTest::dragOverTheRows_data()
{
    addModels();
}

void GridClicksDesktopTest::dragOverTheRows()
{
    // From the focused cell of the selected row, items that can be dragged leave by a platform drag; the others select
    // the rows that the mouse passes. Neither opens the editor that a click there would.
    QFETCH(bool, draggable);
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiRowSelection);
    showModel(draggable);
    clickCell(1, 0);
    QTRY_COMPARE(view()->focusedRowIndex(), 1);

    bool dragged = false;
    bool released = false;
    const QPoint to = cellPoint(3, 1);
    RealInput::whileDragging([this] { return m_grid->findChild<QDrag *>() != nullptr; },
                             [&] {
                                 dragged = true;
                                 RealInput::glideTo(m_grid->mapToGlobal(QPoint(to.x(), m_grid->height() + 80)), 8);
                                 QTest::qWait(150);
                                 RealInput::release();
                                 released = true;
                             });
    RealInput::moveTo(m_grid.get(), cellPoint(1, 0));
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(m_grid->mapToGlobal(to), 8);
    if (!draggable) {
        QTest::qWait(150);
        RealInput::release();
        released = true;
    }
    QTRY_VERIFY_WITH_TIMEOUT(released, 10000);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(dragged, draggable);
    QVERIFY(!view()->isEditing());
    GridModelController *rows = controller();
    if (draggable) {
        QCOMPARE(view()->focusedRowIndex(), 1);
        QCOMPARE(view()->focusedColumnIndex(), 0);
        QVERIFY(!rows->isRowSelected(rows->getGridRow(2)));
    } else {
        QTRY_VERIFY(rows->isRowSelected(rows->getGridRow(3)));
        QVERIFY(rows->isRowSelected(rows->getGridRow(1)) && rows->isRowSelected(rows->getGridRow(2)));
        QVERIFY(!rows->isRowSelected(rows->getGridRow(0)));
    }
    QCOMPARE(m_model->rowCount(), 4);
}

void GridClicksDesktopTest::rubberBandShowsTheCellsUnderIt()
{
    // The band is drawn over the cells it spans, which stay readable through it, also where the grid is a window.
    view()->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    showModel(false);
    QVERIFY(m_grid->isWindow());
    const QPoint from = cellPoint(1, 0);
    const QPoint to = cellPoint(3, 1);
    RealInput::moveTo(m_grid.get(), from);
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(m_grid->mapToGlobal(to), 8);
    QTest::qWait(200);
    const QImage shown = m_grid->grab().toImage();
    RealInput::release();
    QTRY_VERIFY(isCellSelected(3, 1));

    // The texts of the first column end at its right edge, inside the band.
    const QRect band = QRect(from, to).adjusted(2, 2, -2, -2);
    int dark = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x)
            dark += qGray(shown.pixel(x, y)) < 110 ? 1 : 0;
    }
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    QVERIFY(!view()->isEditing());
}

void GridClicksDesktopTest::buttonAppearingUnderThePointerTakesTheClick()
{
    // A button shown on mouse over appears under the pointer that enters its cell there, and the click that follows
    // without a further move is its own.
    showModel(false);
    auto *column = static_cast<GridColumn *>(view()->getColumn(1));
    column->addButton(GridColumn::ClearButton, RightPosition, GridColumn::ShowOnMouseOver);
    int clicks = 0;
    int clickedRow = -1;
    connect(column, &GridColumn::buttonClicked, this, [&](CellButtonClickEventArgs *args) {
        ++clicks;
        clickedRow = args->row().rowIndex();
    });
    const QPoint cell = cellPoint(2, 1);
    RealInput::moveTo(m_grid.get(), cell);
    const GridRowLayoutItem *item = shownDataRow(view(), 2);
    auto *primitive = static_cast<GridTableCellPrimitive *>(item->dataRowGP()->dataCells().value(column));
    QTRY_VERIFY(!primitive->buttons().isEmpty() && primitive->buttons().first()->visibility());
    const GraphicPrimitive *button = primitive->buttons().first();
    QTRY_VERIFY(button->rect().width() > 4);
    const QPoint onButton = QRect(button->mapViewportToSite(QPoint()), button->rect().size()).center();

    RealInput::moveTo(m_grid.get(), cellPoint(0, 0));
    QTest::qWait(200);
    RealInput::moveTo(m_grid.get(), onButton);
    QTest::qWait(300);
    RealInput::click();
    QTRY_COMPARE(clicks, 1);
    QCOMPARE(clickedRow, 2);
}

QTEST_MAIN(GridClicksDesktopTest)
#include "tst_gridclicksdesktop.moc"
