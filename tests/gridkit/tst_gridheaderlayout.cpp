/*
 * Drives the header layout of a table view directly and compares the widths, rectangles and
 * neighbours it works out with worked numbers. Most tests take their grid from HeaderFixture,
 * change a column or an option, call updateMetrics(), set the widths and then either spread them
 * over a given width or hand the header an area with setAreaSize(). The order matters: limits and
 * options go in before the metrics are updated, and the starting widths after. A few tests show
 * the grid or turn the view instead, and wait for the header to follow. The last one builds its
 * own grid, as it varies the order of the setup.
 */
#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QStandardItemModel>
#include <QTest>

using namespace Korvan;

namespace {

/// A table view over a model of `columns` columns, whose header buttons take no room.
struct HeaderFixture
{
    // The string has one letter for each column, so HeaderFixture(3) makes the table from "aaa".
    explicit HeaderFixture(int columns) : model(QString(columns, QLatin1Char('a')))
    {
        grid.resize(800, 400);
        // A grid has no root view until it is given a view type, so this has to come before the
        // first call of view().
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
        for (int i = 0; i < view()->getColumnCount(); ++i) {
            auto *column = qobject_cast<GridColumn *>(view()->getColumn(i));
            column->setFilterButtonVisible(false);
            column->setMenuButtonVisible(false);
            column->setSortEnabled(false);
        }
    }

    GridViewBase *view() const { return grid.rootView(); }
    GridColumnHeaderLayout *header() const { return view()->layout()->headerLayout(); }
    GridColumnBase *column(int i) const { return view()->getColumn(i); }
    GridColumnHeaderItem *item(int i) const { return header()->getItem(column(i)); }

    /// Gives the first columns these widths, unzoomed.
    void setWidths(const QList<int> &widths)
    {
        // setWidthF() takes the width before zoom, whereas setWidth() takes it as shown.
        for (int i = 0; i < widths.size(); ++i)
            item(i)->setWidthF(widths.at(i));
    }
    // These widths are as shown, with the zoom applied: at zoom 2 a column given 65 by setWidths()
    // reads as 130 here.
    QList<int> widths(int count) const
    {
        QList<int> result;
        for (int i = 0; i < count; ++i)
            result.append(item(i)->width());
        return result;
    }

    // Declared before the grid, so it is built first and destroyed last: the view is given a
    // pointer to it and must not outlive it.
    Table model;
    Grid grid;
};

} // namespace

// Each test builds a grid of its own, so no state passes from one slot to the next and their order
// does not matter.
class GridHeaderLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void spreadsOverARow_data();
    void spreadsOverARow();
    void keepsTheWidthsWithoutAutoWidth();
    void fixedWidthColumnsKeepTheirWidthButTheLast();
    void storesWidthsBeforeZoom();
    void clampsRequestedWidths();
    void renumbersEmptyBandRows();
    void negativeRowsAreStoredAsTheFirst();
    void placesRightFixedColumnsAtTheEnd();
    void hiddenHeadersTakeNoHeight();
    void transposedRowsShareOneWidth();
    void navigatesTheVisibleColumns();
    void realignsAfterAColumnIsHidden();
    void resizingAColumnMovesOnlyThoseAfterIt();
    void bestFitFollowsTheCaption();
    void horizontalViewsTransposeTheHeader();
    void stackedHeadersAreAsWideAsTheWidestCaption_data();
    void stackedHeadersAreAsWideAsTheWidestCaption();
};

// Each row gives the starting widths, a minimum for all columns, the room to fill, the widths
// expected and what does not fit. In the first row the columns end at 33.3, 66.7 and 100, rounded
// to 33, 67 and 100, so the widths are 33, 34 and 33.
void GridHeaderLayoutTest::spreadsOverARow_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("overflow");

    // Shares are taken from a running sum, so that their rounding adds up to the whole.
    QTest::newRow("cumulative rounding") << QList<int>{10, 10, 10} << 1 << 100 << QList<int>{33, 34, 33} << 0;
    // The sum of 400 shrinks to 300, so each column keeps three quarters of its width.
    QTest::newRow("proportional") << QList<int>{100, 100, 200} << 1 << 300 << QList<int>{75, 75, 150} << 0;
    // Even shares would be 75 each, below the minimum of 90. Both columns stop at 90, and the 30
    // by which 180 exceeds 150 is returned as overflow.
    QTest::newRow("pinned at the minimum") << QList<int>{100, 100} << 90 << 150 << QList<int>{90, 90} << 30;
}

void GridHeaderLayoutTest::spreadsOverARow()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, minimum);
    QFETCH(int, available);
    QFETCH(QList<int>, expected);
    QFETCH(int, overflow);

    HeaderFixture fixture(widths.size());
    for (int i = 0; i < widths.size(); ++i)
        fixture.column(i)->setMinWidth(minimum);
    // The minimums have to be set by now, and the widths follow only after the metrics are up to
    // date.
    fixture.header()->updateMetrics();
    fixture.setWidths(widths);
    GridColumnHeaderLayout *header = fixture.header();
    // Shares are measured against this total: in the proportional case a width of 100 out of 400
    // receives 75 of the 300 available.
    const int total = header->calculateRowWidth(header->items(), 0);
    QCOMPARE(header->adjustHorizontaly(header->items(), available, total, 0, false), overflow);
    QCOMPARE(fixture.widths(widths.size()), expected);
}

void GridHeaderLayoutTest::keepsTheWidthsWithoutAutoWidth()
{
    HeaderFixture fixture(3);
    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(false);
    fixture.column(0)->setMinWidth(40);
    fixture.header()->updateMetrics();
    fixture.setWidths({10, 200, 300});
    // The columns need 540 and are offered 100, yet nothing is squeezed and no overflow is
    // reported. Only the first width changes, from 10 up to its minimum of 40.
    QCOMPARE(fixture.header()->adjustHorizontaly(100), 0);
    QCOMPARE(fixture.widths(3), (QList<int>{40, 200, 300}));

    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(true);
    fixture.header()->updateMetrics();
    fixture.setWidths({100, 100, 200});
    // With auto width the same call does spread the columns: their 400 grows to 800, so each width
    // doubles.
    QCOMPARE(fixture.header()->adjustHorizontaly(800), 0);
    QCOMPARE(fixture.widths(3), (QList<int>{200, 200, 400}));
}

void GridHeaderLayoutTest::fixedWidthColumnsKeepTheirWidthButTheLast()
{
    HeaderFixture fixture(3);
    fixture.column(0)->setAutoWidth(false);
    fixture.column(2)->setAutoWidth(false);
    fixture.header()->updateMetrics();
    fixture.setWidths({50, 100, 100});
    GridColumnHeaderLayout *header = fixture.header();
    // Of the 450, the first column keeps 50. The other 400 is split between two columns of 100
    // each, which gives 200 apiece.
    header->adjustHorizontaly(header->items(), 450, header->calculateRowWidth(header->items(), 0), 0, false);
    // The first keeps its width; the last absorbs the rest together with the free column.
    QCOMPARE(fixture.widths(3), (QList<int>{50, 200, 200}));
}

void GridHeaderLayoutTest::storesWidthsBeforeZoom()
{
    HeaderFixture fixture(1);
    fixture.view()->optionsref()->setZoomFactor(2.0);
    fixture.header()->updateMetrics();
    fixture.setWidths({65});
    QCOMPARE(fixture.item(0)->width(), 130);
    // setWidth() divides by the zoom before storing: 100 as shown at zoom 2 is kept as 50.
    QVERIFY(fixture.item(0)->setWidth(100));
    QCOMPARE(fixture.item(0)->widthF(), 50.0);
}

void GridHeaderLayoutTest::clampsRequestedWidths()
{
    HeaderFixture fixture(2);
    fixture.column(0)->setMinWidth(60);
    fixture.column(1)->setMaxWidth(30);
    fixture.header()->updateMetrics();
    fixture.item(0)->setWidth(10);
    QCOMPARE(fixture.item(0)->width(), 60);
    // Asking for the width that the item already has changes nothing, and the return value says
    // so.
    QVERIFY(!fixture.item(0)->setWidth(fixture.item(0)->width()));

    // Transposed, one row shares the limits of all its columns: here a minimum above the maximum, which wins.
    fixture.header()->setVertical(true);
    fixture.header()->updateMetrics();
    // The minimum comes from the first column and the maximum from the second, though both are
    // read through the first item.
    QCOMPARE(fixture.item(0)->minWidth(), 60);
    QCOMPARE(fixture.item(0)->maxWidth(), 30);
    // 45 breaks both limits, being under 60 and over 30. The result is the maximum of 30, not the
    // minimum.
    fixture.item(0)->setWidth(45);
    QCOMPARE(fixture.item(0)->width(), 30);
}

void GridHeaderLayoutTest::renumbersEmptyBandRows()
{
    HeaderFixture fixture(3);
    GridColumnHeaderLayout *header = fixture.header();
    // A band of the model's own column kind, only to hold the others.
    GridColumnBase *band = fixture.column(2);
    // The column's ordinary item has to go before the group item is added, so that getItem(band)
    // finds the group item. The unchecked cast below relies on that.
    header->removeItem(band);
    header->addGroupItem(band);
    header->setParent(fixture.column(0), band);
    header->setParent(fixture.column(1), band);
    // The band's children now sit in rows 0 and 2 with nothing in row 1. Recalculating closes the
    // gap: row 2 becomes row 1 and the band counts two rows.
    header->setRowIndex(fixture.column(1), 2);
    header->updateMetrics();
    auto *bandItem = static_cast<GridGroupColumnHeaderItem *>(header->getItem(band));
    bandItem->recalcValues();
    QCOMPARE(header->getRowIndex(fixture.column(1)), 1);
    QCOMPARE(bandItem->childRowCount(), 2);
    QCOMPARE(bandItem->items().size(), 2);
}

void GridHeaderLayoutTest::negativeRowsAreStoredAsTheFirst()
{
    HeaderFixture fixture(2);
    GridColumnHeaderLayout *header = fixture.header();
    // A row can be set through the layout or on the item itself, and both ways have to turn a
    // negative number into 0.
    header->setRowIndex(fixture.column(1), -3);
    QCOMPARE(header->getRowIndex(fixture.column(1)), 0);
    fixture.item(0)->setRow(-1);
    QCOMPARE(fixture.item(0)->row(), 0);
    // Every loop over the rows ends.
    header->updateMetrics();
    header->setAreaSize(QSize(300, 40));
    // Neither column is lost from the visible order by its negative row.
    QCOMPARE(header->columnsOrdered().size(), 2);
}

void GridHeaderLayoutTest::placesRightFixedColumnsAtTheEnd()
{
    HeaderFixture fixture(3);
    // With auto width on, the columns would be stretched or squeezed to the 400 of the area, and
    // neither case below could arise.
    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(false);
    fixture.column(2)->setFixedKind(RightPosition);
    GridColumnHeaderLayout *header = fixture.header();
    header->updateMetrics();
    fixture.setWidths({50, 50, 50});
    header->setAreaSize(QSize(400, 30));
    // Behind columns that do not fill the area it follows them directly.
    QCOMPARE(fixture.item(2)->rect().left(), 100);
    // The room set aside at the end is the width of the one column fixed there.
    QCOMPARE(header->indentAtEnd(), 50);

    fixture.setWidths({300, 300, 50});
    header->setAreaSize(QSize(400, 30));
    // Behind columns wider than the area it ends where the area ends.
    QCOMPARE(fixture.item(2)->rect().left(), 350);
    // QRect::right() is the last pixel inside, so a column of 50 starting at 350 ends at 399.
    QCOMPARE(fixture.item(2)->rect().right(), 399);
}

void GridHeaderLayoutTest::hiddenHeadersTakeNoHeight()
{
    HeaderFixture fixture(2);
    // Checked first, so that the zero below is known to come from the option.
    QVERIFY(fixture.header()->rowItemHeight() > 0);
    static_cast<GridTableView *>(fixture.view())->options()->setColumnsHeader(false);
    // No updateMetrics() in between: the height has to follow the option at once.
    QCOMPARE(fixture.header()->rowItemHeight(), 0);
    QCOMPARE(fixture.item(0)->sizeHint().height(), 0);
}

void GridHeaderLayoutTest::transposedRowsShareOneWidth()
{
    HeaderFixture fixture(3);
    GridColumnHeaderLayout *header = fixture.header();
    header->setVertical(true);
    header->updateMetrics();
    fixture.setWidths({70, 20, 30});
    // The stack has a single width, that of its first column. The 20 and 30 given to the others
    // afterwards do not replace the 70.
    QCOMPARE(fixture.item(1)->width(), 70);
    QCOMPARE(fixture.item(2)->width(), 70);
    // Set through the layout, a width given for any column of the stack reaches the shared one,
    // here from the third column to the first two.
    QVERIFY(header->setWidth(fixture.column(2), 90));
    QCOMPARE(fixture.item(0)->width(), 90);
    QCOMPARE(fixture.item(1)->width(), 90);
}

void GridHeaderLayoutTest::navigatesTheVisibleColumns()
{
    HeaderFixture fixture(3);
    GridColumnHeaderLayout *header = fixture.header();
    header->updateMetrics();
    header->setAreaSize(QSize(400, 30));
    QCOMPARE(header->getPrevColumn(fixture.column(0)), nullptr);
    QCOMPARE(header->getNextColumn(fixture.column(0)), fixture.column(1));
    QCOMPARE(header->getPrevious(fixture.column(2)), fixture.column(1));
    // A column that is not shown has the last visible one before it.
    fixture.column(2)->setVisible(false);
    // Hiding a column changes which ones are laid out, so the metrics and then the positions are
    // worked out again before neighbours are asked for.
    header->updateMetrics();
    header->setAreaSize(QSize(400, 30));
    QCOMPARE(header->getPrevColumn(fixture.column(2)), fixture.column(1));
    QCOMPARE(header->lastSibling(fixture.column(0)), fixture.column(1));
    QVERIFY(header->isShowingLast(fixture.column(1)));
}

void GridHeaderLayoutTest::realignsAfterAColumnIsHidden()
{
    HeaderFixture fixture(3);
    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(true);
    // Shown on screen, the header gets its area from the window and not from a setAreaSize() call
    // in the test.
    fixture.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.grid));
    GridColumnHeaderLayout *header = fixture.header();
    const int area = header->areaSize().width();
    QVERIFY(area > 0);
    QCOMPARE(header->viewSize().width(), area);

    fixture.column(1)->setVisible(false);
    // Waits while events run, since the header need not be laid out again within the setVisible()
    // call. The widths below are read only after that.
    QTRY_COMPARE(header->columnsOrdered().size(), 2);
    QCOMPARE(fixture.item(0)->width() + fixture.item(2)->width(), area);
    // The third column closes up to the first. The 1 is there because QRect::right() is the last
    // pixel inside the rectangle.
    QCOMPARE(fixture.item(2)->rect().left(), fixture.item(0)->rect().right() + 1);
}

void GridHeaderLayoutTest::resizingAColumnMovesOnlyThoseAfterIt()
{
    HeaderFixture fixture(3);
    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(true);
    GridColumnHeaderLayout *header = fixture.header();
    header->updateMetrics();
    fixture.setWidths({100, 100, 100});
    header->setAreaSize(QSize(300, 30));
    // The first column keeps its 100 and the second takes 150, so the third is left with 300 - 100
    // - 150 = 50 and the row still fills the area.
    QVERIFY(header->setWidth(fixture.column(1), 150));
    QCOMPARE(fixture.widths(3), (QList<int>{100, 150, 50}));
}

void GridHeaderLayoutTest::bestFitFollowsTheCaption()
{
    HeaderFixture fixture(2);
    // Without auto width the second column can keep its 30 while the first one grows.
    static_cast<GridTableView *>(fixture.view())->options()->setColumnAutoWidth(false);
    GridColumnHeaderLayout *header = fixture.header();
    fixture.column(0)->setCaption(QStringLiteral("A caption a good deal wider than the column"));
    header->updateMetrics();
    fixture.setWidths({30, 30});
    const QSize best = fixture.view()->layout()->calculateColumnBestSizeHint(fixture.column(0), BestFitHeader);
    // The column is only 30 wide at this point, so a result over 200 has to come from the caption.
    QVERIFY(best.width() > 200);
    QVERIFY(header->bestFit(fixture.column(0), BestFitHeader));
    QCOMPARE(fixture.item(0)->width(), best.width());
    QCOMPARE(fixture.item(1)->width(), 30);
    // A column without a header has no best size.
    QCOMPARE(fixture.view()->layout()->calculateColumnBestSizeHint(nullptr, BestFitHeader), QSize(-1, -1));
}

void GridHeaderLayoutTest::horizontalViewsTransposeTheHeader()
{
    HeaderFixture fixture(3);
    GridColumnHeaderLayout *header = fixture.header();
    QVERIFY(!header->vertical());
    // In a horizontal view the records run sideways, so the column headers are stacked on top of
    // each other.
    fixture.view()->optionsref()->setViewOrientation(Qt::Horizontal);
    QTRY_VERIFY(header->vertical());
    header->setAreaSize(QSize(200, 400));
    // Stacked downwards, all of one width.
    QCOMPARE(fixture.item(1)->rect().top(), fixture.item(0)->rect().bottom() + 1);
    QCOMPARE(fixture.item(2)->width(), fixture.item(0)->width());
    QCOMPARE(header->viewSize().height(), 3 * header->rowItemHeight());

    fixture.view()->optionsref()->setViewOrientation(Qt::Vertical);
    QTRY_VERIFY(!header->vertical());
    // A column that goes leaves the header.
    QVERIFY(fixture.view()->removeColumn(1));
    QCOMPARE(header->allItems().size(), 2);
    QCOMPARE(header->items().size(), 2);
}

void GridHeaderLayoutTest::stackedHeadersAreAsWideAsTheWidestCaption_data()
{
    // The flags say whether the view is turned before it gets its model, whether the first column
    // is hidden, and whether the stack is narrowed and fitted again before it is measured.
    QTest::addColumn<bool>("beforeTheModel");
    QTest::addColumn<bool>("firstHidden");
    QTest::addColumn<bool>("narrowedAndFitted");
    QTest::newRow("turned before the model") << true << false << false;
    QTest::newRow("turned after the model") << false << false << false;
    // The hidden first column owns the stack's width.
    QTest::newRow("turned after hiding the first") << false << true << false;
    QTest::newRow("best fit after hiding the first") << true << true << true;
}

void GridHeaderLayoutTest::stackedHeadersAreAsWideAsTheWidestCaption()
{
    // Stacked headers share one width, which is to hold every caption of the stack shown, the widest last among them.
    QFETCH(bool, beforeTheModel);
    QFETCH(bool, firstHidden);
    QFETCH(bool, narrowedAndFitted);
    // HeaderFixture would not do here: its constructor sets the model before a test has a chance
    // to turn the view.
    QStandardItemModel model(3, 3);
    model.setHorizontalHeaderLabels({"Id", "Name", "A caption much wider than the others"});
    Grid grid;
    grid.resize(800, 400);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    if (beforeTheModel)
        view->optionsref()->setViewOrientation(Qt::Horizontal);
    view->setModel(&model);
    if (firstHidden)
        view->getColumn(0)->setVisible(false);
    if (!beforeTheModel)
        view->optionsref()->setViewOrientation(Qt::Horizontal);
    grid.show();
    GridColumnHeaderLayout *header = view->layout()->headerLayout();
    QTRY_VERIFY(header->vertical());
    if (narrowedAndFitted) {
        view->getColumn(1)->setWidth(30);
        // Narrowing the second column narrows the whole stack, so the third is under 60 as well
        // and bestFit() has something to widen.
        QVERIFY(view->getColumn(2)->width() < 60);
        view->bestFit();
    }
    const int widest = view->layout()->calculateColumnBestSizeHint(view->getColumn(2), BestFitHeader).width();
    // The third caption needs over 50 pixels more than the second, so a stack fitted to a narrower
    // caption cannot pass the comparison below.
    QVERIFY(widest > view->layout()->calculateColumnBestSizeHint(view->getColumn(1), BestFitHeader).width() + 50);
    // A hidden first column is left out, as only the headers shown have to hold their captions.
    for (int i = firstHidden ? 1 : 0; i < 3; ++i)
        QCOMPARE(view->getColumn(i)->width(), widest);
}

QTEST_MAIN(GridHeaderLayoutTest)
#include "tst_gridheaderlayout.moc"
