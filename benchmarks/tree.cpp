// Expanding and walking 100,000 nodes is no slower with ZCTreeModel than with QStandardItemModel.

#include "Figures.h"

#include <ZCTreeModel.h>
#include <ZCTreeView.h>

#include <QApplication>
#include <QStandardItemModel>

#include <optional>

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

/// Many: a round is short, and the least times of both sides must come from quick spells of the machine.
constexpr int rounds = 40;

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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    keepFreedMemory();

    Figures figures;
    for (const Nodes nodes : {Nodes::MadeBefore, Nodes::MadeOnTheClock}) {
        for (const Shape shape : {Shape{100, 999}, Shape{50'000, 1}}) {
            const auto [lazy, standard] = bestByTurns(
                rounds, [&] { return millisecondsToExpandAndWalk<LazyModel>(shape, nodes); },
                [&] { return millisecondsToExpandAndWalk<StandardModel>(shape, nodes); });
            const QString name = nodes == Nodes::MadeBefore ? "%1 branches, loaded" : "%1 branches, loading included";
            figures.atMost(name.arg(shape.branches), lazy, standard, 1);
        }
    }
    return figures.exitCode();
}
