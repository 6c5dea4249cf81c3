// Expanding and walking 100,000 nodes is no slower with ZCTreeModel than with QStandardItemModel.

#include "Figures.h"

#include <ZCTreeModel.h>
#include <ZCTreeView.h>

#include <QApplication>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Top-level rows with so many children each.
struct Shape
{
    int branches;
    int leaves;
};

const QString nodeText = "Node";

class LazyModel : public ZCTreeModel
{
public:
    explicit LazyModel(Shape shape) : m_shape(shape) { m_headerTexts << "Name"; }

    QVariant data(const QModelIndex &, int role) const override
    {
        return role == Qt::DisplayRole ? nodeText : QVariant();
    }

protected:
    void LoadChilds(ZCTreeItem *item) const override
    {
        const int children = item == GetRoot() ? m_shape.branches : item->GetParent() == GetRoot() ? m_shape.leaves : 0;
        for (int row = 0; row < children; ++row)
            item->AddChild(nullptr);
        item->SetChildsLoaded(true);
    }

private:
    Shape m_shape;
};

class StandardModel : public QStandardItemModel
{
public:
    explicit StandardModel(Shape shape)
    {
        for (int branch = 0; branch < shape.branches; ++branch) {
            auto *item = new QStandardItem(nodeText);
            for (int leaf = 0; leaf < shape.leaves; ++leaf)
                item->appendRow(new QStandardItem(nodeText));
            appendRow(item);
        }
    }
};

enum class Nodes { MadeBefore, MadeOnTheClock };

/// The view keeps every expanded node's index in hashes, and where the keys fall in them follows the hash seed, which
/// Qt draws anew for each process. Under some seeds the lazy model's figure reads a tenth higher than under others, so
/// a figure taken under the seed of one process would move from one run to the next. Both sides are measured under
/// each of these seeds, and the figure is taken from all of them. A seed fixed by QT_HASH_SEED overrides them.
constexpr std::array<int, 10> hashSeeds = {0x2f6b1d3c, 0x51a4e807, 0x0c93f2b5, 0x6e1d7a49, 0x3b85c06e,
                                           0x7492ad13, 0x18ef5b7a, 0x45c2398d, 0x2a7f64e1, 0x639e0b52};
/// So many rounds for each seed: a round is short, and the least times of both sides must come from quick spells of
/// the machine. Both sides make and walk a hundred thousand nodes, whose time follows how busy the machine's memory
/// is; over five rounds a figure moved by several hundredths from one run to the next.
constexpr int roundsPerSeed = 10;

/// Qt warns on the error output of any seed but 0; here a fixed seed is what is wanted.
void useHashSeed(int seed)
{
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    qSetGlobalQHashSeed(seed);
    dup2(kept, STDERR_FILENO);
    close(nowhere);
    close(kept);
}

void loadAll(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    for (int row = 0; row < model.rowCount(parent); ++row)
        loadAll(model, model.index(row, 0, parent));
}

template <typename Model>
double millisecondsToExpandAndWalk(Shape shape, Nodes nodes)
{
    std::optional<Model> model;
    if (nodes == Nodes::MadeBefore)
        loadAll(model.emplace(shape));
    ZCTreeView view;
    view.setUniformRowHeights(true);
    view.show();

    int met = 0;
    const double milliseconds = millisecondsFor([&] {
        view.setModel(model ? &*model : &model.emplace(shape));
        view.expandWhithChilds({});
        QApplication::processEvents();
        for (QModelIndex node = model->index(0, 0); node.isValid(); node = view.indexBelow(node))
            met += node.data().isValid() && model->index(node.row(), 0, node.parent()) == node;
    });
    if (met != shape.branches * (shape.leaves + 1))
        qFatal("The walk met %d nodes", met);
    return milliseconds;
}

/// The middle one of the values, or the mean of the middle two. One seed's least time that a busy moment of the
/// machine spoilt moves it less than it would move their mean.
template <std::size_t Count>
double median(std::array<double, Count> values)
{
    std::sort(values.begin(), values.end());
    return (values[(Count - 1) / 2] + values[Count / 2]) / 2;
}

/// The medians over the seeds of the least time of each side under each seed. The sides take turns, and each seed its
/// own turn in every round, so that a busy moment of the machine falls on all alike.
template <typename Lazy, typename Standard>
std::pair<double, double> bestOverSeeds(Lazy &&lazy, Standard &&standard)
{
    std::array<double, hashSeeds.size()> lazyBest;
    std::array<double, hashSeeds.size()> standardBest;
    lazyBest.fill(std::numeric_limits<double>::max());
    standardBest.fill(std::numeric_limits<double>::max());
    lazy();
    standard();
    for (int round = 0; round < roundsPerSeed; ++round) {
        for (std::size_t seed = 0; seed < hashSeeds.size(); ++seed) {
            useHashSeed(hashSeeds[seed]);
            lazyBest[seed] = std::min(lazyBest[seed], lazy());
            standardBest[seed] = std::min(standardBest[seed], standard());
        }
    }
    return {median(lazyBest), median(standardBest)};
}

} // namespace

int main(int argc, char *argv[])
{
    fixAddressLayout(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    keepFreedMemory();

    Figures figures;
    for (const Nodes nodes : {Nodes::MadeBefore, Nodes::MadeOnTheClock}) {
        for (const Shape shape : {Shape{100, 999}, Shape{50'000, 1}}) {
            const auto [lazy, standard] =
                bestOverSeeds([&] { return millisecondsToExpandAndWalk<LazyModel>(shape, nodes); },
                              [&] { return millisecondsToExpandAndWalk<StandardModel>(shape, nodes); });
            const QString name = nodes == Nodes::MadeBefore ? "%1 branches, loaded" : "%1 branches, loading included";
            figures.atMost(name.arg(shape.branches), lazy, standard, 1);
        }
    }
    return figures.exitCode();
}
