#pragma once

#include <QtGlobal>

#include <memory>

/// A node of a ZCTreeModel. It owns its children, and carries a payload and a tag that only the host interprets.
/// Changing nodes emits nothing: the host's model announces the change to its views.
class ZCTreeItem
{
public:
    static constexpr int RootTag = -1;

    ZCTreeItem();
    /// These only record the parent. To put a node among a parent's children use AddChild() or InsertChild().
    ZCTreeItem(void *pData, ZCTreeItem *pParent);
    ZCTreeItem(void *pData, int nTag, ZCTreeItem *pParent);
    /// Leaves the parent's children and deletes the subtree, but no payload.
    virtual ~ZCTreeItem();

    void *GetData() const { return m_data; }
    int GetTag() const { return m_tag; }
    ZCTreeItem *GetParent() const { return m_reinitialised ? nullptr : m_parent; }
    int GetChildCount() const { return m_children ? m_children->count : 0; }
    /// Null when there is no such row.
    ZCTreeItem *GetChild(int nRow) const
    {
        return unsigned(nRow) < unsigned(GetChildCount()) ? m_children->items()[nRow] : nullptr;
    }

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

    /// The children, in one heap block after this header. Only a node with children has one, and a child is one step
    /// away from its parent. Free slots lie before and after the items, so that both ends grow and shrink cheaply.
    struct alignas(ZCTreeItem *) Children
    {
        int begin; ///< The slot of the first item.
        int count;
        int capacity;
        int numbered; ///< So many of the first items are known to have the right m_row.

        ZCTreeItem **firstSlot() { return reinterpret_cast<ZCTreeItem **>(this + 1); }
        ZCTreeItem **items() { return firstSlot() + begin; }
        ZCTreeItem *const *items() const { return reinterpret_cast<ZCTreeItem *const *>(this + 1) + begin; }
    };
    struct FreeChildren
    {
        void operator()(Children *pChildren) const;
    };

    static constexpr unsigned RowBits = 29;

    int rowOf(const ZCTreeItem *child) const;
    void forgetRowsFrom(int row);
    void setRow(int row) const;
    void insertListed(int row, ZCTreeItem *child);
    void removeListed(int row);
    void makeRoomAtFront();
    void makeRoomAtBack();
    void resizeChildren(int capacity);

    // A node is small enough for the allocator's 48-byte blocks. Views keep a hash of every expanded node's index,
    // whose key is the row plus the node's address: with nodes made one after another, keys of neighbouring rows
    // then lie close together, and the hash is searched with fewer cache misses.
    ZCTreeItem *m_parent = nullptr; ///< Also the node that still lists this one after ReinitRoot().
    void *m_data = nullptr;
    std::unique_ptr<Children, FreeChildren> m_children;
    int m_tag = RootTag;
    mutable unsigned m_row : RowBits; ///< Where the parent last saw this node, when the row fits.
    bool m_childrenLoaded : 1;
    bool m_listed : 1;        ///< The parent lists this node among its children.
    bool m_reinitialised : 1; ///< Made a root by ReinitRoot(), while a former parent still lists it.
};
