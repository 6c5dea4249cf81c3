#pragma once

#include "ZCModel.h"
#include "ZCTreeItem.h"

#include <memory>

/// The base of tree models that load a node's children when they are first counted.
/// A subclass fills the header texts and implements LoadChilds() and data(). An index's internal pointer is its node.
class ZCTreeModel : public ZCModel
{
    Q_OBJECT
public:
    explicit ZCTreeModel(QObject *pParent = nullptr);
    ~ZCTreeModel() override;

    using QObject::parent;
    /// Loads nothing: the rows of `parent` exist once rowCount() has been asked for them.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    /// Adds the node's children. For a node that gets none it is called again at every count, unless it marks the node
    /// with ZCTreeItem::SetChildsLoaded().
    virtual void LoadChilds(ZCTreeItem *pItem) const = 0;

    /// The hidden node whose children are the top-level rows.
    ZCTreeItem *GetRoot() const { return m_root.get(); }
    /// The root for an invalid index.
    ZCTreeItem *GetItem(const QModelIndex &index) const;

private:
    const std::unique_ptr<ZCTreeItem> m_root;
};
