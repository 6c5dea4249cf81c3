#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include "ActiveWindow.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace Korvan;

/// A column fitted to its header shows its caption whole, beside whatever else the header holds, at every zoom.
class GridHeaderFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fitLeavesTheCaptionWhole_data();
    void fitLeavesTheCaptionWhole();
};

namespace {

/// GroupSort groups the rows by the column, whose own sorting is off: the groups' order is shown all the same.
enum HeaderPart { SortMark = 1, FilterButton = 2, MenuButton = 4, CheckBox = 8, GroupSort = 16 };

/// The dark pixels inside a header: the caption's glyphs and the marks drawn beside them.
int darkPixels(const QImage &image, const QRect &header)
{
    const QRect inside = header.adjusted(2, 2, -2, -2);
    int dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

QRect placeOf(const GraphicPrimitive *primitive)
{
    return {primitive->mapViewportToSite(QPoint()), primitive->rect().size()};
}

} // namespace

void GridHeaderFitTest::fitLeavesTheCaptionWhole_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("parts");
    const struct
    {
        const char *name;
        int parts;
    } headers[] = {{"caption alone", 0},
                   {"sorted, with filter button", SortMark | FilterButton},
                   {"sorted, with filter and menu buttons", SortMark | FilterButton | MenuButton},
                   {"with check box and menu button", CheckBox | MenuButton},
                   {"grouped, with filter button", GroupSort | FilterButton}};
    for (const double zoom : {0.5, 1.0, 1.5, 2.0, 3.0}) {
        for (const auto &header : headers)
            QTest::addRow("%s at %g", header.name, zoom) << zoom << header.parts;
    }
}

void GridHeaderFitTest::fitLeavesTheCaptionWhole()
{
    QFETCH(double, zoom);
    QFETCH(int, parts);
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"Country", "Name"});
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), "FR");
        model.setData(model.index(row, 1), "x");
    }
    Grid grid;
    grid.resize(1200, 300);
    grid.setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);
    view->optionsref()->setZoomFactor(zoom);
    auto *country = static_cast<GridColumn *>(view->getColumn(0));
    country->setFilterButtonVisible(parts & FilterButton);
    country->setMenuButtonVisible(parts & MenuButton);
    country->setCheckable(parts & CheckBox);
    if (parts & SortMark)
        country->setSortOrder(SortAscending);
    if (parts & GroupSort) {
        country->setSortEnabled(false);
        country->setGroupIndex(0);
        QCOMPARE(country->sortOrder(), SortAscending);
    }
    QVERIFY(showActive(grid));
    grid.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &grid);

    const GridTableColumnPrimitive *header = view->layout()->columnHeader()->getPrimitiveByColumn(country);
    QVERIFY(header);
    // Narrowed first, as the column was fitted to its header when it was made.
    const int made = header->width();
    country->setWidth(1);
    QTRY_VERIFY(header->width() < made);
    const int narrowed = header->width();
    QTest::keyClick(&grid, Qt::Key_F5); // Best Fit
    QTRY_VERIFY(header->width() > narrowed);
    const int fitted = header->width();
    const QImage afterFit = grid.grab().toImage();
    const int shown = darkPixels(afterFit, placeOf(header));

    // Far wider, the header draws its caption whole and everything else as before.
    // The first column's header also spans the indent of the group rows.
    country->setWidth(country->width() + 300);
    QTRY_COMPARE(header->width(), fitted + 300);
    const int whole = darkPixels(grid.grab().toImage(), placeOf(header));
    QVERIFY(whole > 0);
    QVERIFY2(shown >= whole * 0.98,
             qPrintable(
                 QString("fitted to %1 px, the header shows %2 dark pixels of %3").arg(fitted).arg(shown).arg(whole)));
}

QTEST_MAIN(GridHeaderFitTest)
#include "tst_gridheaderfit.moc"
