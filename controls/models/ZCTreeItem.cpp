#include "ZCTreeItem.h"

#include <algorithm>
#include <utility>

namespace {

template <typename Predicate>
ZCTreeItem *findInPreOrder(ZCTreeItem *item, const Predicate &matches)
{
    if (matches(*item))
        return item;
    for (int row = 0; row < item->GetChildCount(); ++row) {
        if (ZCTreeItem *found = findInPreOrder(item->GetChild(row), matches))
            return found;
    }
    return nullptr;
}

} // namespace

ZCTreeItem::ZCTreeItem(void *pData, ZCTreeItem *pParent) : ZCTreeItem(pData, 0, pParent) {}

ZCTreeItem::ZCTreeItem(void *pData, int nTag, ZCTreeItem *pParent) : m_parent(pParent), m_data(pData), m_tag(nTag) {}

ZCTreeItem::~ZCTreeItem()
{
    if (m_owner) {
        const int row = m_owner->rowOf(this);
        m_owner->m_children.removeAt(row);
        m_owner->forgetRowsFrom(row);
    }
    DeleteAllChilds();
}

ZCTreeItem *ZCTreeItem::AddChild(void *pData, int nTag)
{
    return InsertChild(m_children.size(), pData, nTag);
}

ZCTreeItem *ZCTreeItem::InsertChild(int nPosition, void *pData, int nTag)
{
    auto *child = new ZCTreeItem(pData, nTag, this);
    child->m_owner = this;
    child->m_row = qBound(0, nPosition, m_children.size());
    m_children.insert(child->m_row, child);
    forgetRowsFrom(child->m_row);
    m_childrenLoaded = true;
    return child;
}

void ZCTreeItem::DeleteAllChilds()
{
    const QList<ZCTreeItem *> children = std::exchange(m_children, {});
    for (ZCTreeItem *child : children) {
        child->m_owner = nullptr;
        delete child;
    }
    forgetRowsFrom(0);
    m_childrenLoaded = false;
}

void ZCTreeItem::ReinitRoot(void *pData)
{
    DeleteAllChilds();
    m_data = pData;
    m_tag = RootTag;
    m_parent = nullptr;
}

int ZCTreeItem::GetRow() const
{
    if (!m_parent)
        return 0;
    return m_owner ? m_owner->rowOf(this) : -1;
}

ZCTreeItem *ZCTreeItem::FindData(void *pData)
{
    return findInPreOrder(this, [=](const ZCTreeItem &item) { return item.m_data == pData; });
}

ZCTreeItem *ZCTreeItem::FindData(void *pData, int nTag)
{
    return findInPreOrder(this, [=](const ZCTreeItem &item) { return item.m_data == pData && item.m_tag == nTag; });
}

bool ZCTreeItem::EsDescendienteDe(const ZCTreeItem *pItem) const
{
    for (const ZCTreeItem *ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == pItem)
            return true;
    }
    return false;
}

void ZCTreeItem::InvertirOrdenChilds()
{
    std::reverse(m_children.begin(), m_children.end());
    forgetRowsFrom(0);
    for (ZCTreeItem *child : qAsConst(m_children))
        child->InvertirOrdenChilds();
}

void ZCTreeItem::swapChilds(int i, int j)
{
    if (!GetChild(i) || !GetChild(j)) {
        qWarning("ZCTreeItem::swapChilds: cannot swap rows %d and %d of %d", i, j, m_children.size());
        return;
    }
    m_children.swapItemsAt(i, j);
    m_children.at(i)->m_row = i;
    m_children.at(j)->m_row = j;
}

// Rows that have shifted are renumbered only when asked for, and only as far as needed, so that a run of insertions
// or deletions at the front does not visit all the siblings each time.
int ZCTreeItem::rowOf(const ZCTreeItem *child) const
{
    while (GetChild(child->m_row) != child) {
        m_children.at(m_numbered)->m_row = m_numbered;
        ++m_numbered;
    }
    return child->m_row;
}

void ZCTreeItem::forgetRowsFrom(int row)
{
    m_numbered = qMin(m_numbered, row);
}
