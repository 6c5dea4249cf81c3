// The find panel over a million rows of twenty columns: a search that matches nothing against one plain pass of
// QString::contains over the same texts.

#include "Figures.h"

#include <KrvGrid.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QVector>

using namespace Korvan;

namespace {

constexpr int rows = 1000000;
constexpr int columns = 20;
constexpr int runs = 3;
constexpr int distinctTexts = 997;
const QString missing = QStringLiteral("no such text");

/// Texts from a small pool, so that a million rows hold little and cost little to read.
class PooledModel : public QAbstractTableModel
{
public:
    explicit PooledModel(const QVector<QString> &pool) : m_pool(pool) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_pool[textOf(index.row(), index.column())];
    }

    static int textOf(int row, int column) { return int((qint64(row) * columns + column) % distinctTexts); }

private:
    const QVector<QString> &m_pool;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QVector<QString> pool;
    for (int i = 0; i < distinctTexts; ++i)
        pool.append(QStringLiteral("Customer %1 of the northern region").arg(i));

    int found = 0;
    const double plain = bestOf(runs, [&] {
        return millisecondsFor([&] {
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    found += pool[PooledModel::textOf(row, column)].contains(missing, Qt::CaseInsensitive);
        });
    });

    PooledModel model(pool);
    Grid grid;
    grid.resize(800, 600);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->showFindPanel();
    GridFindPanelPrimitive *find = view->layout()->findPanel();

    const double search = bestOf(runs, [&] {
        find->setSelectedText(QString());
        return millisecondsFor([&] { find->setSelectedText(missing); });
    });
    find->setSelectedText(QString());
    find->setFilterActive(true);
    const double filtered = bestOf(runs, [&] {
        find->setSelectedText(QString());
        return millisecondsFor([&] { find->setSelectedText(missing); });
    });
    const bool narrowed = view->modelController()->getRecordCount() == 0;

    Figures figures;
    figures.atMost("find with no match, 1,000,000 x 20", search, plain, 3);
    figures.atMost("find with no match and Filter on, 1,000,000 x 20", filtered, plain, 3);
    return narrowed && found == 0 ? figures.exitCode() : 1;
}
