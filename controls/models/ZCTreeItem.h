#pragma once

#include <QList>

/// A node of a ZCTreeModel. It owns its children, and carries a payload and a tag that only the host interprets.
/// Changing nodes emits nothing: the host's model announces the change to its views.
class ZCTreeItem
{
public:
    static constexpr int RootTag = -1;

    ZCTreeItem() = default;
    /// These only record the parent. To put a node among a parent's children use AddChild() or InsertChild().
    ZCTreeItem(void *pData, ZCTreeItem *pParent);
    ZCTreeItem(void *pData, int nTag, ZCTreeItem *pParent);
    /// Leaves the parent's children and deletes the subtree, but no payload.
    virtual ~ZCTreeItem();

    void *GetData() const { return m_data; }
    int GetTag() const { return m_tag; }
    ZCTreeItem *GetParent() const { return m_parent; }
    int GetChildCount() const { return m_children.size(); }
    /// Null when there is no such row.
    ZCTreeItem *GetChild(int nRow) const { return m_children.value(nRow); }

    /// Until this is set the model asks its host for the children at every count. Adding a child sets it.
    bool GetChildsLoaded() const { return m_childrenLoaded; }
    void SetChildsLoaded(bool bLoaded) { m_childrenLoaded = bLoaded; }

    ZCTreeItem *AddChild(void *pData, int nTag = 0);
    /// A position outside the children means the nearer end.
    ZCTreeItem *InsertChild(int nPosition, void *pData, int nTag = 0);
    /// The model will load the children anew.
    void DeleteAllChilds();
    /// Makes this a childless root with another payload. A former parent still lists and owns it.
    void ReinitRoot(void *pData);

    /// 0 without a parent, and -1 when the parent does not list this node.
    int GetRow() const;

    /// The first match in pre-order, starting with this node, or null.
    ZCTreeItem *FindData(void *pData);
    ZCTreeItem *FindData(void *pData, int nTag);

    /// Whether `pItem` is the parent or a further ancestor.
    bool EsDescendienteDe(const ZCTreeItem *pItem) const;

    /// Mirrors the whole subtree.
    void InvertirOrdenChilds();
    /// Does nothing unless both rows exist.
    void swapChilds(int i, int j);

private:
    Q_DISABLE_COPY_MOVE(ZCTreeItem)

    int rowOf(const ZCTreeItem *child) const;
    void forgetRowsFrom(int row);

    ZCTreeItem *m_parent = nullptr;
    void *m_data = nullptr;
    int m_tag = RootTag;
    bool m_childrenLoaded = false; // In the padding after the tag, so that a node fits in a cache line.
    QList<ZCTreeItem *> m_children;

    ZCTreeItem *m_owner = nullptr; ///< The node that lists this one, if any.
    mutable int m_row = 0;         ///< Where the owner last saw this node.
    mutable int m_numbered = 0;    ///< So many of the first children are known to have the right m_row.
};
