// Expanding and walking 100,000 nodes is no slower with ZCTreeModel than with QStandardItemModel.

#include "Figures.h"

#include <ZCTreeModel.h>
#include <ZCTreeView.h>

#include <QApplication>
#include <QStandardItemModel>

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

/// The standard model is filled before the clock starts; the lazy one loads while it runs.
template <typename Model, typename Expand>
double millisecondsToExpandAndWalk(Shape shape, Expand expand)
{
    return bestOf(7, [&] {
        Model model(shape);
        ZCTreeView view;
        view.setUniformRowHeights(true);
        view.setModel(&model);
        view.show();

        int nodes = 0;
        const double milliseconds = millisecondsFor([&] {
            expand(view);
            QApplication::processEvents();
            for (QModelIndex node = model.index(0, 0); node.isValid(); node = view.indexBelow(node))
                nodes += node.data().isValid() && model.index(node.row(), 0, node.parent()) == node;
        });
        if (nodes != shape.branches * (shape.leaves + 1))
            qFatal("The walk met %d nodes", nodes);
        return milliseconds;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    Figures figures;
    const auto compare = [&](const QString &way, auto expand) {
        for (const Shape shape : {Shape{100, 999}, Shape{50'000, 1}}) {
            figures.atMost(QString("%1, %2 branches").arg(way).arg(shape.branches),
                           millisecondsToExpandAndWalk<LazyModel>(shape, expand),
                           millisecondsToExpandAndWalk<StandardModel>(shape, expand), 1);
        }
    };
    compare("expandAll", [](ZCTreeView &view) { view.expandAll(); });
    compare("expandWhithChilds", [](ZCTreeView &view) { view.expandWhithChilds({}); });
    return figures.exitCode();
}
