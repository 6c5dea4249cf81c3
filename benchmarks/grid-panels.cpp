// The find panel over a million rows of twenty columns: a search that matches nothing against one plain pass of
// QString::contains over the same texts. The column filter popup over a million rows: its value list of ten and of a
// million distinct texts, each against the plain way to the same list: the column's million texts read out, sorted
// and each kept once.

#include "Figures.h"

#include <KrvFilterPopupWidget.h>
#include <KrvFilterValueModel.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnFilterPopup.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QVector>

#include <algorithm>
#include <random>

using namespace Korvan;

namespace {

constexpr int rows = 1000000;
constexpr int columns = 20;
// The least number of rounds of each part. A popup's round is short, and its least time is slow to settle, as its work
// writes much memory. For the same reason the popups are measured in several processes: where the system places the
// million texts' pages moved the least times of one process by several hundredths from one run to the next.
constexpr int findRounds = 4;
constexpr int popupRounds = 10;
constexpr int popupProcesses = 3;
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

/// A column of distinct texts in no order, and a column of ten texts.
class DistinctModel : public QAbstractTableModel
{
public:
    explicit DistinctModel(const QVector<QString> &distinct) : m_distinct(distinct) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return text(index.row(), index.column());
    }

    const QString &text(int row, int column) const { return m_distinct[column == 0 ? row : row % fewTexts]; }

    static constexpr int fewTexts = 10;

private:
    const QVector<QString> &m_distinct;
};

/// How long the plain way takes to the column's distinct texts in order; checks that it finds `texts` of them. The
/// list is freed off the clock, as the popup is.
double orderTexts(const DistinctModel &model, int column, int texts)
{
    QVector<QString> list;
    int kept = 0;
    const double time = millisecondsFor([&] {
        list.reserve(rows);
        for (int row = 0; row < rows; ++row)
            list.append(model.text(row, column));
        std::sort(list.begin(), list.end());
        kept = int(std::unique(list.begin(), list.end()) - list.begin());
    });
    return kept == texts ? time : std::numeric_limits<double>::max();
}

/// How long the column's popup takes to open, its value list built; checks that the list has `texts` rows.
double openPopup(GridViewBase *view, int column, int texts)
{
    auto *data = qobject_cast<GridColumn *>(view->getColumn(column));
    GridColumnFilterPopup *popup = nullptr;
    const double time = millisecondsFor([&] { popup = new GridColumnFilterPopup(view->grid(), data); });
    const bool complete = popup->popupWidget()->valueModel()->rowCount() == texts;
    delete popup;
    return complete ? time : std::numeric_limits<double>::max();
}

/// The grid's table view over the model.
GridViewBase *tableView(Grid &grid, QAbstractItemModel *model)
{
    grid.resize(800, 600);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(model);
    return view;
}

/// The find panel's search that matches nothing, without and with its filter, against one pass of contains().
bool measureFind(Figures &figures, const QVector<QString> &pool)
{
    PooledModel model(pool);
    Grid grid;
    GridViewBase *view = tableView(grid, &model);
    view->showFindPanel();
    GridFindPanelPrimitive *find = view->layout()->findPanel();
    auto findWithFilter = [&](bool filter) {
        find->setSelectedText(QString());
        find->setFilterActive(filter);
        return millisecondsFor([&] { find->setSelectedText(missing); });
    };
    bool narrowed = true;
    int found = 0;
    const auto [plain, search, filtered] = bestByTurns(
        findRounds,
        [&] {
            return millisecondsFor([&] {
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column)
                        found += pool[PooledModel::textOf(row, column)].contains(missing, Qt::CaseInsensitive);
            });
        },
        [&] { return findWithFilter(false); },
        [&] {
            const double time = findWithFilter(true);
            narrowed = narrowed && view->modelController()->getRecordCount() == 0;
            return time;
        });
    figures.atMost("find with no match, 1,000,000 x 20", search, plain, 3);
    figures.atMost("find with no match and Filter on, 1,000,000 x 20", filtered, plain, 3);
    return narrowed && found == 0 && figures.exitCode() == 0;
}

/// The filter popups of a column of ten texts and of a million, against the plain way to the same lists.
bool measurePopups(Figures &figures)
{
    QVector<QString> distinct;
    distinct.reserve(rows);
    for (int i = 0; i < rows; ++i)
        distinct.append(QStringLiteral("Customer %1 of the northern region").arg(i));
    std::shuffle(distinct.begin(), distinct.end(), std::mt19937(rows));
    DistinctModel model(distinct);
    Grid grid;
    GridViewBase *view = tableView(grid, &model);
    const auto [fewOrdered, manyOrdered, few, many] = bestByTurnsInProcesses(
        popupProcesses, popupRounds, [&] { return orderTexts(model, 1, DistinctModel::fewTexts); },
        [&] { return orderTexts(model, 0, rows); }, [&] { return openPopup(view, 1, DistinctModel::fewTexts); },
        [&] { return openPopup(view, 0, rows); });
    figures.atMost("filter popup, 10 texts in 1,000,000 rows", few, fewOrdered, 3);
    figures.atMost("filter popup, 1,000,000 texts", many, manyOrdered, 3);
    return figures.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    fixAddressLayout(argv);
    QApplication application(argc, argv);
    keepFreedMemory();
    QVector<QString> pool;
    for (int i = 0; i < distinctTexts; ++i)
        pool.append(QStringLiteral("Customer %1 of the northern region").arg(i));

    Figures figures;
    // Each part in a process of its own: how many rounds the search takes follows the machine's speed, and the
    // popups' million texts would lie wherever those rounds left room.
    bool met = inOwnProcess([&] { return measureFind(figures, pool); });
    met = inOwnProcess([&] { return measurePopups(figures); }) && met;
    return met ? 0 : 1;
}
