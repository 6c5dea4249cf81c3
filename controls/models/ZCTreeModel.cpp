/*
 * Turns indexes into nodes and back through the internal pointer, and fetches a node's children
 * the first time they are counted.
 */
#include "ZCTreeModel.h"

ZCTreeModel::ZCTreeModel(QObject *pParent) : ZCModel(pParent), m_root(std::make_unique<ZCTreeItem>()) {}

ZCTreeModel::~ZCTreeModel() = default;

QModelIndex ZCTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    ZCTreeItem *child = GetItem(parent)->GetChild(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ZCTreeModel::parent(const QModelIndex &index) const
{
    const ZCTreeItem *item = GetItem(index);
    ZCTreeItem *parentItem = item ? item->GetParent() : nullptr;
    // Top-level nodes report an invalid parent, which GetItem() maps back to the root.
    if (!parentItem || parentItem == GetRoot())
        return {};
    // Column 0 by Qt's convention that only first-column indexes have children.
    return createIndex(parentItem->GetRow(), 0, parentItem);
}

int ZCTreeModel::rowCount(const QModelIndex &parent) const
{
    ZCTreeItem *item = GetItem(parent);
    if (!item->GetChildsLoaded())
        LoadChilds(item);
    return item->GetChildCount();
}

ZCTreeItem *ZCTreeModel::GetItem(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<ZCTreeItem *>(index.internalPointer()) : GetRoot();
}
