// The grid's model controller on a million rows, against QSortFilterProxyModel.

#include "../tests/gridkit/GridViewDouble.h"
#include "Figures.h"

#include <KrvGridFilter.h>

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>

#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

using namespace Korvan;

namespace {

constexpr int manyRows = 1000000;
constexpr int runs = 9;
/// Turns taken where one side is many times slower: each of its runs is long.
constexpr int slowRuns = 6;

enum Column { Number, Word, Path, Country, City, Year, Amount, Price, Weight, Stock, ColumnCount };

class MemoryModel : public QAbstractTableModel
{
public:
    explicit MemoryModel(int rows) : m_texts(rows)
    {
        for (std::vector<int> &numbers : m_numbers)
            numbers.resize(rows);
        QRandomGenerator random(1);
        for (int row = 0; row < rows; ++row) {
            for (std::vector<int> &numbers : m_numbers)
                numbers[row] = random.bounded(manyRows);
            Texts &texts = m_texts[row];
            for (int length = 6 + random.bounded(7); length > 0; --length)
                texts.word += QChar((random.bounded(2) ? 'a' : 'A') + random.bounded(26));
            texts.path = "/Archive/Customers/Northern Region/Invoices/" + texts.word;
            texts.country = QString("Country %1").arg(random.bounded(20));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const int row = index.row();
        switch (index.column()) {
        case Word:
            return m_texts[row].word;
        case Path:
            return m_texts[row].path;
        case Country:
            return m_texts[row].country;
        case City:
        case Year:
            return m_numbers[index.column()][row] % 20;
        case Price:
            return m_numbers[Price][row] / 100.0;
        default:
            return m_numbers[index.column()][row];
        }
    }

    void editNumbers(int count)
    {
        for (; count > 0; --count) {
            const int row = m_edits.bounded(rowCount());
            m_numbers[Number][row] = m_edits.bounded(manyRows);
            emit dataChanged(index(row, Number), index(row, Number));
        }
    }

private:
    // Each number column is an array of its own. Kept with the rest of their row, the values that a sort by a number
    // reads at random rows missed the processor's caches at nearly every read, and Qt's proxy, which reads them so,
    // measured the machine's memory traffic more than its own work: its least time for the integer sort moved from
    // 1.8 to 2.3 s between runs on a quiet machine, and by as much between the rounds of one run. The text sorts,
    // whose comparisons cost more than the misses, moved little; their texts stay together by row.
    std::array<std::vector<int>, ColumnCount> m_numbers;
    struct Texts
    {
        QString word;
        QString path;
        QString country;
    };
    std::vector<Texts> m_texts;
    QRandomGenerator m_edits{2};
};

class Proxy : public QSortFilterProxyModel
{
public:
    void keepNumbersAbove(int limit)
    {
        m_limit = limit;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (m_limit < 0)
            return QSortFilterProxyModel::filterAcceptsRow(row, parent);
        return sourceModel()->index(row, Number, parent).data().toInt() > m_limit;
    }

private:
    int m_limit = -1;
};

struct Controller : GridModelController
{
    Controller() : GridModelController(new GridViewDouble) {}

    void sortBy(Column column) { setSortOrder(getDataBinding(column), -1, SortAscending, false, false); }

    void filterBy(Column column, GridFilterCondition::ValueOperator op, const QVariant &value)
    {
        auto *root = new GridFilterGroupCondition(filter());
        root->addValue(column, Qt::DisplayRole, value, op);
        filter()->setCondition(root, false);
        filter()->setActive(true);
    }

    void groupWithSummaries()
    {
        const GridUpdateScope update(this);
        for (const Column column : {Country, City, Year})
            setGroupOrder(getDataBinding(column), -1, SortAscending, false, false);
        for (const auto &[column, type] : {std::pair(Amount, GridSummary::SumSummary),
                                           {Price, GridSummary::AvgSummary},
                                           {Weight, GridSummary::MinSummary},
                                           {Stock, GridSummary::MaxSummary},
                                           {Number, GridSummary::CountSummary}}) {
            summary()->setFooterSetting(getDataBinding(column), Qt::DisplayRole, type);
            summary()->setDefaultGroupSetting(getDataBinding(column), Qt::DisplayRole, type);
        }
    }

    void selectAllAndAsk()
    {
        const GridCell last(this, getGridRowCount() - 1, ColumnCount - 1);
        selectRanges({{this, GridCell(this, 0, 0), last}}, Clear | Select);
        if (!isCellSelected(last) || selection()->end())
            qFatal("The last cell is not selected");
    }
};

const auto nothing = [](auto &) {};

/// One measured run of `work` on a controller made and prepared for it.
template <typename Work, typename Prepare = decltype(nothing)>
auto onController(MemoryModel &model, Work work, Prepare prepare = nothing)
{
    return [&model, work, prepare] {
        Controller controller;
        controller.setModel(&model);
        prepare(controller);
        return millisecondsFor([&] { work(controller); });
    };
}

/// The proxy maps its rows when it is first asked for them, so it is set up unasked and then asked.
template <typename Work, typename Prepare = decltype(nothing)>
auto onProxy(MemoryModel &model, Work work, Prepare prepare = nothing)
{
    return [&model, work, prepare] {
        Proxy proxy;
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSourceModel(&model);
        prepare(proxy);
        return millisecondsFor([&] {
            work(proxy);
            proxy.rowCount();
        });
    };
}

} // namespace

int main(int argc, char **argv)
{
    fixAddressLayout(argv);
    fixHashSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    keepFreedMemory();
    MemoryModel model(manyRows);
    // Models of a tenth of the rows, alike but each in memory of its own: how the data of a tenth fall into the
    // processor's caches changed its grouping time by several hundredths from one run of this program to the next.
    std::vector<std::unique_ptr<MemoryModel>> tenths;
    for (int placement = 0; placement < 10; ++placement)
        tenths.push_back(std::make_unique<MemoryModel>(manyRows / 10));
    MemoryModel &tenth = *tenths.front();
    Figures figures;
    // Each part in a process of its own that starts from the models alone: how many rounds a part takes follows the
    // machine's speed, and the parts after it would find the heap that those rounds left.
    bool met = true;
    const auto part = [&](auto measure) {
        met = inOwnProcess([&] {
                  measure();
                  return figures.exitCode() == 0;
              })
              && met;
    };

    const auto sorting = [&](const char *name, Column column, double target, int rounds = slowRuns) {
        part([&] {
            const auto [byGrid, byProxy] =
                bestByTurns(rounds, onController(model, [=](Controller &grid) { grid.sortBy(column); }),
                            onProxy(model, [=](Proxy &proxy) { proxy.sort(column); }));
            figures.fasterBy(name, byGrid, byProxy, target);
        });
    };
    sorting("sort by an integer column", Number, 5);
    // Each of the proxy's runs takes about four seconds, most of it waiting for texts read at random rows, and the
    // machine's speed for that moves over minutes: its turns within one process ranged over a quarter, and the least
    // of six moved by several hundredths between two runs of this program. Three times the turns find its quick
    // moments as steadily as the other sorts find theirs.
    sorting("sort by a text column, ignoring case", Word, 20, 3 * slowRuns);
    sorting("the same with a long common prefix", Path, 10);

    part([&] {
        const auto gridContains = [](Controller &grid) { grid.filterBy(Word, GridFilterCondition::Like, "ab"); };
        const auto proxyContains = [](Proxy &proxy) {
            proxy.setFilterKeyColumn(Word);
            proxy.setFilterFixedString("ab");
        };
        const auto [gridContaining, proxyContaining] =
            bestByTurns(runs, onController(model, gridContains), onProxy(model, proxyContains));
        figures.fasterBy("\"contains\" filter", gridContaining, proxyContaining, 2);
    });

    part([&] {
        const auto gridAbove = [](Controller &grid) {
            grid.filterBy(Number, GridFilterCondition::Greater, manyRows / 2);
        };
        const auto proxyAbove = [](Proxy &proxy) { proxy.keepNumbersAbove(manyRows / 2); };
        const auto [gridComparing, proxyComparing] =
            bestByTurns(runs, onController(model, gridAbove), onProxy(model, proxyAbove));
        figures.atMost("integer comparison filter", gridComparing, proxyComparing, 1.5);
    });

    part([&] {
        const auto edit = [&](auto &) { model.editNumbers(100); };
        const auto gridSorted = [](Controller &grid) {
            grid.sortBy(Number);
            grid.setCellFocus(grid.getGridRow(manyRows / 2), 0);
        };
        const auto proxySorted = [](Proxy &proxy) {
            proxy.sort(Number);
            proxy.rowCount();
        };
        const auto [gridEditing, proxyEditing] =
            bestByTurns(slowRuns, onController(model, edit, gridSorted), onProxy(model, edit, proxySorted));
        figures.atMost("100 single edits while sorted", gridEditing, proxyEditing, 1);
    });

    part([&] {
        const auto group = [](Controller &grid) { grid.groupWithSummaries(); };
        // The tenth's time is the mean over its models of the least time of each, turns going through them in order.
        std::vector<double> tenthBest(tenths.size(), std::numeric_limits<double>::max());
        std::size_t next = 0;
        const auto groupTenth = [&] {
            const std::size_t which = next++ % tenths.size();
            const double time = onController(*tenths[which], group)();
            tenthBest[which] = std::min(tenthBest[which], time);
            return time;
        };
        const double groupingMany = bestByTurns(runs, onController(model, group), groupTenth).front();
        const double groupingTenth = std::accumulate(tenthBest.begin(), tenthBest.end(), 0.0) / tenthBest.size();
        figures.atMost("grouping with summaries, against a tenth", groupingMany, groupingTenth, 13);
    });

    part([&] {
        // Twice the time allows for noise; growing with the rows would be ten times.
        const auto select = [](Controller &grid) {
            for (int i = 0; i < 10000; ++i)
                grid.selectAllAndAsk();
        };
        const auto [selectingMany, selectingTenth] =
            bestByTurns(runs, onController(model, select), onController(tenth, select));
        figures.atMost("select all and ask 10,000 times, against a tenth", selectingMany, selectingTenth, 2);
    });
    return met ? 0 : 1;
}
