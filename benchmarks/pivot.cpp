// Pivoting ten times the records into ten times the keys takes about ten times as long.

#include "Figures.h"

#include <vedadopivottablemodel.h>

#include <random>

namespace {

/// One measured run of pivoting so many records.
auto pivoting(int records, int rowKeys, int columnKeys)
{
    std::mt19937 random(1);
    std::vector<std::pair<QVariant, QVariant>> keys;
    for (int record = 0; record < records; ++record)
        keys.emplace_back(QString("Customer %1").arg(random() % rowKeys), int(random() % columnKeys));

    return [keys] {
        VedadoPivotTableModel model;
        return millisecondsFor([&] {
            for (const auto &[rowKey, columnKey] : keys)
                model.addData(rowKey, columnKey, 1.5);
            for (int column = 0; column < model.columnCount(); ++column) {
                for (int row = 0; row < model.rowCount(); ++row)
                    model.data(model.index(row, column));
            }
        });
    };
}

} // namespace

int main()
{
    Figures figures;
    const auto [many, few] = bestByTurns(9, pivoting(200'000, 2000, 200), pivoting(20'000, 200, 200));
    figures.atMost("200,000 records against 20,000", many, few, 12);
    return figures.exitCode();
}
