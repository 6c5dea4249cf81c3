// A stored layout, loaded into a table view and into a banded view of the same orders, which are then drawn.

#include "Fuzzing.h"

#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridViewBase.h>

#include <QBuffer>
#include <QStandardItemModel>

using namespace Korvan;

namespace {

QStandardItemModel *orders()
{
    static auto *model = [] {
        auto *orders = new QStandardItemModel(0, 4);
        orders->setHorizontalHeaderLabels({"Customer", "Date", "Item", "Amount"});
        const QList<QVariantList> rows = {{"North", QDate(2021, 3, 1), "Tea", 4.5},
                                          {"South", QDate(2021, 3, 2), "Coffee", 12},
                                          {"North", QDate(2021, 4, 9), "Tea", -1}};
        for (const QVariantList &values : rows) {
            QList<QStandardItem *> row;
            for (const QVariant &value : values) {
                auto *item = new QStandardItem;
                item->setData(value, Qt::DisplayRole);
                row.append(item);
            }
            orders->appendRow(row);
        }
        return orders;
    }();
    return model;
}

QByteArray saved(Grid &grid)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return grid.saveLayoutToDevice(&buffer) ? buffer.data() : QByteArray();
}

bool load(Grid &grid, QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return grid.loadLayoutFromDevice(&buffer);
}

void tryView(Grid::GridViewType type, const QByteArray &input)
{
    Grid grid;
    grid.resize(400, 240);
    grid.setViewType(type);
    GridViewBase *view = grid.rootView();
    view->setModel(orders());
    if (auto *banded = qobject_cast<GridBandedTableView *>(view)) {
        const int order = banded->getBandIndex(banded->addBand("Order"));
        for (int column = 2; column < 4; ++column)
            static_cast<GridBandedTableColumn *>(view->getColumn(column))->setBandIndex(order);
    }
    grid.grab();

    const QByteArray before = saved(grid);
    Fuzzing::require(!before.isEmpty(), "a new view saves its layout");
    if (load(grid, input)) {
        const QByteArray after = saved(grid);
        Fuzzing::require(!after.isEmpty() && load(grid, after), "a loaded layout can be saved and loaded again");
    } else {
        Fuzzing::require(saved(grid) == before, "a load that fails changes nothing");
    }
    grid.grab();
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    tryView(Grid::TableView, input);
    tryView(Grid::BandedTableView, input);
}
