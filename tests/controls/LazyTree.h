/*
 * A small editable tree for testing views, whose nodes appear when ZCTreeModel calls LoadChilds(),
 * with a log of those calls. A node's name is the path of row tags from the root, and edits are
 * stored under that name rather than in the node. So edits outlive the nodes that reload()
 * deletes.
 */
#pragma once

#include <ZCTreeModel.h>

#include <QHash>

/// Three levels of three rows, named "0", "0.1", "0.1.2" and so on, with two editable columns after the name.
class LazyTree : public ZCTreeModel
{
public:
    LazyTree() { m_headerTexts = QStringList{"Name", "Units", "Price"}; }

    using ZCTreeModel::GetRoot;

    // The reset makes views drop their indexes, which point to the deleted nodes. The log goes on
    // growing.
    void reload()
    {
        beginResetModel();
        GetRoot()->DeleteAllChilds();
        endResetModel();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return index.column() == 0 ? nameOf(GetItem(index)) : cells.value(keyOf(index));
    }

    bool setData(const QModelIndex &index, const QVariant &value, int) override
    {
        cells.insert(keyOf(index), value.toString());
        emit dataChanged(index, index);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return ZCTreeModel::flags(index).setFlag(Qt::ItemIsEditable, index.column() > 0);
    }

    QHash<QString, QString> cells; ///< By name and column, as in "0.1/2".
    mutable QStringList loads;     ///< The names of the nodes loaded so far.

protected:
    void LoadChilds(ZCTreeItem *item) const override
    {
        // Nodes of the third level, such as "0.1.2", are logged too, but get no children.
        loads << nameOf(item);
        if (loads.last().count('.') == 2)
            return;
        for (int row = 0; row < 3; ++row)
            item->AddChild(nullptr, row);
    }

private:
    static QString nameOf(const ZCTreeItem *item)
    {
        QStringList tags;
        // The root has no parent and ends the walk, so its own name is empty.
        for (; item->GetParent(); item = item->GetParent())
            tags.prepend(QString::number(item->GetTag()));
        return tags.join('.');
    }

    QString keyOf(const QModelIndex &index) const
    {
        return QString("%1/%2").arg(nameOf(GetItem(index))).arg(index.column());
    }
};
