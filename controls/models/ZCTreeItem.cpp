#include "ZCTreeItem.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace {

constexpr int minimumChildSlots = 4;

/// Twice as many, as far as an int counts.
int grown(int capacity)
{
    return capacity > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : 2 * capacity;
}

void moveSlots(ZCTreeItem **to, ZCTreeItem *const *from, int count)
{
    std::memmove(to, from, sizeof(ZCTreeItem *) * std::size_t(count));
}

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

static_assert(sizeof(void *) != 8 || sizeof(ZCTreeItem) == 40, "A node outgrows its heap block");

ZCTreeItem::ZCTreeItem() : ZCTreeItem(nullptr, RootTag, nullptr) {}

ZCTreeItem::ZCTreeItem(void *pData, ZCTreeItem *pParent) : ZCTreeItem(pData, 0, pParent) {}

ZCTreeItem::ZCTreeItem(void *pData, int nTag, ZCTreeItem *pParent)
    : m_parent(pParent), m_data(pData), m_tag(nTag), m_row(0), m_childrenLoaded(false), m_listed(false),
      m_reinitialised(false)
{}

ZCTreeItem::~ZCTreeItem()
{
    if (m_listed) {
        const int row = m_parent->rowOf(this);
        m_parent->removeListed(row);
    }
    DeleteAllChilds();
}

ZCTreeItem *ZCTreeItem::AddChild(void *pData, int nTag)
{
    return InsertChild(GetChildCount(), pData, nTag);
}

ZCTreeItem *ZCTreeItem::InsertChild(int nPosition, void *pData, int nTag)
{
    const int row = qBound(0, nPosition, GetChildCount());
    auto *child = new ZCTreeItem(pData, nTag, this);
    child->m_listed = true;
    child->setRow(row);
    insertListed(row, child);
    m_childrenLoaded = true;
    return child;
}

void ZCTreeItem::DeleteAllChilds()
{
    if (const std::unique_ptr<Children, FreeChildren> children = std::move(m_children)) {
        for (int row = 0; row < children->count; ++row) {
            ZCTreeItem *child = children->items()[row];
            child->m_listed = false;
            delete child;
        }
    }
    m_childrenLoaded = false;
}

void ZCTreeItem::ReinitRoot(void *pData)
{
    DeleteAllChilds();
    m_data = pData;
    m_tag = RootTag;
    // A former parent that still lists this node keeps it; the link back stays, unseen, for the destructor.
    m_reinitialised = m_listed;
    if (!m_listed)
        m_parent = nullptr;
}

int ZCTreeItem::GetRow() const
{
    if (!GetParent())
        return 0;
    return m_listed ? m_parent->rowOf(this) : -1;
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
    for (const ZCTreeItem *ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor == pItem)
            return true;
    }
    return false;
}

void ZCTreeItem::InvertirOrdenChilds()
{
    if (!m_children)
        return;
    ZCTreeItem **items = m_children->items();
    std::reverse(items, items + m_children->count);
    forgetRowsFrom(0);
    for (int row = 0; row < m_children->count; ++row)
        items[row]->InvertirOrdenChilds();
}

void ZCTreeItem::swapChilds(int i, int j)
{
    if (!GetChild(i) || !GetChild(j)) {
        qWarning("ZCTreeItem::swapChilds: cannot swap rows %d and %d of %d", i, j, GetChildCount());
        return;
    }
    ZCTreeItem **items = m_children->items();
    std::swap(items[i], items[j]);
    items[i]->setRow(i);
    items[j]->setRow(j);
}

// Rows that have shifted are renumbered only when asked for, and only as far as needed, so that a run of insertions
// or deletions at the front does not visit all the siblings each time.
int ZCTreeItem::rowOf(const ZCTreeItem *child) const
{
    const int hint = int(child->m_row);
    if (GetChild(hint) == child)
        return hint;
    Children &children = *m_children;
    ZCTreeItem *const *items = children.items();
    while (children.numbered < children.count) {
        const int row = children.numbered++;
        items[row]->setRow(row);
        if (items[row] == child)
            return row;
    }
    // Only a row too large for the hint ends up here.
    return int(std::find(items, items + children.count, child) - items);
}

void ZCTreeItem::forgetRowsFrom(int row)
{
    if (m_children)
        m_children->numbered = qMin(m_children->numbered, row);
}

void ZCTreeItem::setRow(int row) const
{
    m_row = unsigned(row) < 1U << RowBits ? unsigned(row) : 0;
}

// As with Qt's own lists, an item goes in from the nearer end, and the free slots at one end are used up before the
// block grows, so that adding or removing at either end costs no more than a few steps each time.
void ZCTreeItem::insertListed(int row, ZCTreeItem *child)
{
    if (!m_children)
        resizeChildren(minimumChildSlots);
    const int count = m_children->count;
    if (row < count - row) {
        if (m_children->begin == 0)
            makeRoomAtFront();
        ZCTreeItem **items = m_children->items();
        moveSlots(items - 1, items, row);
        --m_children->begin;
    } else {
        if (m_children->begin + count == m_children->capacity)
            makeRoomAtBack();
        ZCTreeItem **items = m_children->items();
        moveSlots(items + row + 1, items + row, count - row);
    }
    m_children->items()[row] = child;
    ++m_children->count;
    forgetRowsFrom(row);
}

void ZCTreeItem::removeListed(int row)
{
    ZCTreeItem **items = m_children->items();
    const int count = m_children->count;
    if (row < count - 1 - row) {
        moveSlots(items + 1, items, row);
        ++m_children->begin;
    } else {
        moveSlots(items + row, items + row + 1, count - 1 - row);
    }
    --m_children->count;
    forgetRowsFrom(row);
}

void ZCTreeItem::makeRoomAtFront()
{
    Children &children = *m_children;
    if (children.capacity - children.count < children.capacity / 2)
        resizeChildren(grown(children.capacity));
    const int begin = (m_children->capacity - m_children->count + 1) / 2;
    moveSlots(m_children->firstSlot() + begin, m_children->items(), m_children->count);
    m_children->begin = begin;
}

void ZCTreeItem::makeRoomAtBack()
{
    Children &children = *m_children;
    if (children.begin < children.capacity / 2) {
        resizeChildren(grown(children.capacity));
        return;
    }
    moveSlots(children.firstSlot(), children.items(), children.count);
    children.begin = 0;
}

void ZCTreeItem::resizeChildren(int capacity)
{
    if (capacity <= GetChildCount())
        qBadAlloc(); // Only a parent of as many children as an int counts ends up here.
    void *block = std::realloc(m_children.get(), sizeof(Children) + sizeof(ZCTreeItem *) * std::size_t(capacity));
    Q_CHECK_PTR(block);
    if (!m_children)
        new (block) Children{0, 0, 0, 0};
    m_children.release();
    m_children.reset(static_cast<Children *>(block));
    m_children->capacity = capacity;
}

void ZCTreeItem::FreeChildren::operator()(Children *pChildren) const
{
    std::free(pChildren);
}
