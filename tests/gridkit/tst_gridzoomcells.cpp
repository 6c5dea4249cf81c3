#include <KrvGrid.h>
#include <KrvGridCheckBox.h>
#include <KrvGridColumn.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace Korvan;

/// What the cells of a table draw at the zooms a user picks: each value whole inside its own row.
class GridZoomCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checkBoxGrowsWithTheZoomWithinItsRow_data();
    void checkBoxGrowsWithTheZoomWithinItsRow();

private:
    GridTableView *view() const { return static_cast<GridTableView *>(m_grid->rootView()); }
    GridTableCellPrimitive *cell(int rowIndex, int column) const;
    /// The cell's rectangle in the grid.
    QRect cellRect(int rowIndex, int column) const;

    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridZoomCellsTest::init()
{
    m_model = std::make_unique<QStandardItemModel>(3, 1);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(900, 900);
    m_grid->setViewType(Grid::TableView);
}

void GridZoomCellsTest::cleanup()
{
    m_grid.reset();
    m_model.reset();
}

GridTableCellPrimitive *GridZoomCellsTest::cell(int rowIndex, int column) const
{
    GridRowsLayoutEngine *engine = view()->layout()->rowsLayoutEngine();
    for (GridRowLayoutItem *item = engine->firstRowLayoutItem(); item; item = item->nextRowLayoutItem()) {
        if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex && item->dataRowGP())
            return item->dataRowGP()->dataCells().value(static_cast<GridColumn *>(view()->getColumn(column)));
    }
    return nullptr;
}

QRect GridZoomCellsTest::cellRect(int rowIndex, int column) const
{
    const GraphicPrimitive *found = cell(rowIndex, column);
    return found ? QRect(found->mapViewportToSite(QPoint()), found->rect().size()) : QRect();
}

namespace {

/// The bounds of what is drawn darker than the cell's own background inside `area`.
QRect inkIn(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(area.left() + 1, area.top() + 1);
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 25)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString describe(const QRect &rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

void GridZoomCellsTest::checkBoxGrowsWithTheZoomWithinItsRow_data()
{
    QTest::addColumn<double>("zoom");
    for (const double zoom : {0.5, 1.0, 1.5, 2.0, 3.0})
        QTest::addRow("%g", zoom) << zoom;
}

void GridZoomCellsTest::checkBoxGrowsWithTheZoomWithinItsRow()
{
    QFETCH(double, zoom);
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), row == 1);
    view()->beginUpdate();
    view()->setModel(m_model.get());
    auto *column = static_cast<GridColumn *>(view()->getColumn(0));
    column->setEditorType(GridEditor::CheckBox);
    column->setWidth(120);
    view()->optionsref()->setZoomFactor(zoom);
    view()->endUpdate();
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    QTRY_VERIFY(cell(1, 0) && qobject_cast<GridCheckBox *>(cell(1, 0)->widget()));

    const auto *box = static_cast<GridCheckBox *>(cell(1, 0)->widget());
    const int side = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    const QRect area = cellRect(1, 0);
    const QImage image = m_grid->grab().toImage();
    const QRect ink = inkIn(image, area.adjusted(1, 1, -1, -1));
    QVERIFY2(!ink.isEmpty(), qPrintable(describe(area)));
    // The box stands whole inside its cell, clear of the lines to the rows above and below.
    QVERIFY2(area.adjusted(0, 1, 0, -1).contains(ink), qPrintable(describe(ink) + " in " + describe(area)));
    QVERIFY2(ink.top() > area.top() + 1 && ink.bottom() < area.bottom() - 1,
             qPrintable(describe(ink) + " in " + describe(area)));
    // It grows with the zoom, as far as its row lets it.
    const int expected = qMin(qRound(side * zoom), area.height() - 2);
    QVERIFY2(qAbs(ink.height() - expected) <= 2,
             qPrintable(QString("%1 px high, %2 expected").arg(ink.height()).arg(expected)));
    QVERIFY2(qAbs(ink.width() - ink.height()) <= 1, qPrintable(describe(ink)));
}

QTEST_MAIN(GridZoomCellsTest)
#include "tst_gridzoomcells.moc"
