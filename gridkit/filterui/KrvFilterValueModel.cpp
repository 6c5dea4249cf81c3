/*
 * Collects the distinct display texts of a column into a sorted two-column table and keeps a tick
 * for each. build walks the controller's records, turns each value into text and looks the text up
 * in a hash table of item positions; a new text appends an item, a known one may add its value to
 * the item found. Sorting comes last, because the lookup structures refer to items by position.
 * Later, setData changes one tick and the view's selection with it, while setAllChecked changes
 * the ticks alone.
 */
#include "KrvFilterValueModel.h"

#include "KrvFilterPopupWidget.h"
#include "KrvGridColumn.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFilterValueCondition.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridViewBase.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace Korvan {

namespace {

enum ValueColumn { CheckColumn = 0, TextColumn = 1, ValueColumnCount = 2 };

/// Adds a value to the item of its text unless the item holds it already. Most texts stand for one value, so a set
/// is kept only for the texts that stand for several.
void addValue(FilterValueModel::DataItem &item, int itemIndex, const QVariant &value,
              QHash<int, QSet<QVariant>> &several)
{
    // No further values means that no set exists yet. If 1.01, 1.02 and 1.01 all show as "1.0",
    // the first is the item's value, the second starts a set of both, and the third is found in
    // that set and dropped.
    if (item.moreValues.isEmpty()) {
        if (item.value == value)
            return;
        several.insert(itemIndex, {item.value, value});
        item.moreValues.append(value);
        return;
    }
    QSet<QVariant> &seen = several[itemIndex];
    if (seen.contains(value))
        return;
    seen.insert(value);
    item.moreValues.append(value);
}

/// Where each text stands among the items, in one open table probed in turn: no allocation per text, so that a
/// million texts cost little more than reading them.
class TextIndex
{
public:
    explicit TextIndex(const QVector<FilterValueModel::DataItem> &items) : m_items(items) { m_slots.resize(firstSize); }

    /// The item that holds the text, or -1 with `hash` set for `insert`.
    int find(const QString &text, uint &hash) const
    {
        hash = qHash(text, seed);
        // Probing starts at the hash's low bits and wraps at the end: in 64 slots, hash 70 starts
        // at slot 6 and goes on to 7. It stops at a free slot, which exists because insert keeps
        // at least half the table free.
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const Slot &slot = m_slots[at];
            if (slot.item < 0)
                return -1;
            // Different texts can share a hash, so the text decides; comparing hashes first avoids
            // most text comparisons.
            if (slot.hash == hash && m_items.at(slot.item).text == text)
                return slot.item;
        }
    }

    // Expects the hash that find set for a text it did not find, since nothing here looks for
    // duplicates.
    void insert(uint hash, int item)
    {
        // With 64 slots the 32nd entry still fits, as 2 * 32 is not above 64; the 33rd doubles the
        // table first.
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        place({hash, item});
        ++m_count;
    }

private:
    struct Slot
    {
        uint hash = 0;
        int item = -1; ///< -1 for a free slot.
    };

    static constexpr std::size_t firstSize = 64;
    // Any seed but none: Qt hashes with the processor's own instructions only when seeded.
    static constexpr uint seed = 0x9e3779b9;

    // Works as a remainder only while the size is a power of two, so the first size must be one;
    // grow keeps it so by doubling.
    std::size_t mask() const { return m_slots.size() - 1; }

    void place(const Slot &slot)
    {
        std::size_t at = slot.hash & mask();
        while (m_slots[at].item >= 0)
            at = (at + 1) & mask();
        m_slots[at] = slot;
    }

    void grow()
    {
        // After the swap the larger, empty table is current and `old` holds the entries. Each must
        // be placed again, because the wider mask moves hash 70 from slot 6 to slot 70; the stored
        // hash saves hashing the text again.
        std::vector<Slot> old(2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot &slot : old) {
            if (slot.item >= 0)
                place(slot);
        }
    }

    // A reference to the caller's list: it must outlive the index, and its items must keep their
    // positions and texts while the index is in use.
    const QVector<FilterValueModel::DataItem> &m_items;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace

FilterValueModel::FilterValueModel(QObject *parent) : QAbstractItemModel(parent) {}

void FilterValueModel::build(GridColumn *column)
{
    // The reset spans the checks below, so a column without a controller or a repository leaves a
    // valid, empty list.
    beginResetModel();
    m_items.clear();
    GridModelDataBinding *binding = column->dataBinding();
    GridEditorRepository *repository = column->editorRepository();
    GridModelController *controller = binding ? binding->controller() : nullptr;
    if (controller && repository) {
        const Qt::ItemDataRole role = binding->displayRole();
        TextIndex byText(m_items);
        QHash<int, QSet<QVariant>> several;
        const int records = controller->getRecordCount();
        for (int record = 0; record < records; ++record) {
            QVariant value;
            // A record whose value cannot be read gets no row.
            if (!binding->getValue(controller->getModelRowIndexByRecord(record), role, value))
                continue;
            // The text the cell shows, so a column that hides its values hides them here too.
            QString text = repository->valueToDisplayText(value);
            uint hash = 0;
            const int found = byText.find(text, hash);
            if (found >= 0) {
                addValue(m_items[found], found, value, several);
                continue;
            }
            // Inserted before the append, when the list's size is still the position that the new
            // item will take.
            byText.insert(hash, m_items.size());
            m_items.append({false, std::move(text), std::move(value), {}});
        }
        // QString compares by character code, so "10" comes before "9" and "Z" before "a".
        std::sort(m_items.begin(), m_items.end(),
                  [](const DataItem &left, const DataItem &right) { return left.text < right.text; });
    }
    endResetModel();
}

void FilterValueModel::setAllChecked(bool checked)
{
    for (DataItem &item : m_items)
        item.checked = checked;
    // One signal covers the whole check column; an empty list has no valid index to report.
    if (!m_items.isEmpty())
        emit dataChanged(index(0, CheckColumn), index(m_items.size() - 1, CheckColumn));
}

QModelIndex FilterValueModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_items.size() || column < 0 || column >= ValueColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex FilterValueModel::parent(const QModelIndex &) const
{
    // The list is flat: each row is at the top level, and the counts are 0 under a valid parent.
    return {};
}

int FilterValueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int FilterValueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ValueColumnCount;
}

Qt::ItemFlags FilterValueModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Ticks arrive as edits, through setData's edit role, so the column is editable rather than
    // user-checkable.
    if (index.column() == CheckColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

QVariant FilterValueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const DataItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == CheckColumn)
            return item.checked;
        return item.text;
    case Qt::CheckStateRole:
        if (index.column() == CheckColumn)
            return item.checked;
        return {};
    default:
        return {};
    }
}

bool FilterValueModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_items.size())
        return false;
    DataItem &item = m_items[index.row()];
    if (index.column() == CheckColumn) {
        item.checked = value.toBool();
        // QObject::parent() is named in full because the model's own parent(index) hides it. Under
        // another kind of parent the tick is stored and no row is selected.
        if (auto *widget = qobject_cast<FilterPopupWidget *>(QObject::parent())) {
            if (GridViewBase *view = widget->getGridView())
                view->selectRow(index.row(), item.checked ? Select : Deselect);
        }
    } else {
        item.text = value.toString();
    }
    // An empty role list tells views that any role may have changed.
    emit dataChanged(index, index, {});
    return true;
}

QVariant FilterValueModel::headerData(int section, Qt::Orientation, int) const
{
    // The value grid hides its header; these name the columns' kinds.
    switch (section) {
    case CheckColumn:
        return QStringLiteral("Boolean");
    case TextColumn:
        return QStringLiteral("Integer");
    default:
        return {};
    }
}

} // namespace Korvan
