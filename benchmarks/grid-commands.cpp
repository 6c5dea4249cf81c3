// Copying a large selection to the clipboard against reading the same cells from the model.

#include "Figures.h"

#include <KrvGrid.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>

using namespace Korvan;

namespace {

constexpr int rows = 100000;
constexpr int columns = 20;
constexpr int runs = 5;
constexpr double allowedCopy = 2.0;

/// Values held in memory, so that what is measured is the grid's own work.
class StoredModel : public QAbstractTableModel
{
public:
    StoredModel()
    {
        m_values.reserve(rows * columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                m_values.append(column % 2 ? QVariant(row * columns + column)
                                           : QVariant(QString("r%1c%2").arg(row).arg(column)));
        }
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_values.at(index.row() * columns + index.column());
    }

private:
    QVector<QVariant> m_values;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StoredModel model;
    Grid grid;
    grid.resize(800, 600);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    view->selectAll();

    const auto [reading, copying] = bestByTurns(
        runs,
        [&] {
            return millisecondsFor([&] {
                int length = 0;
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column)
                        length += model.index(row, column).data(Qt::DisplayRole).toString().size();
                }
                if (length == 0)
                    std::printf("nothing read\n");
            });
        },
        [&] {
            const double time = millisecondsFor([&] { view->copy(); });
            QApplication::clipboard()->clear();
            return time;
        });

    Figures figures;
    figures.atMost("copy 100,000 rows x 20 columns", copying, reading, allowedCopy);
    return figures.exitCode();
}
