/*
 * Collects values under a row key and a column key and aggregates them only when a cell is read.
 * addData() turns the keys into positions through KeyList, a hash table that keeps them in order
 * of arrival, and appends the value to its column. cellData() sorts a column by row on the first
 * read after a change and folds the entries of one cell, from which data() takes the wanted
 * result. Reading thus changes cached state although the methods are const, and alternating writes
 * and reads on a column sorts it again and again.
 */
#include "vedadopivottablemodel.h"

#include "vedadoutils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

/// Marks a value that setData() put in place of all before it.
constexpr int replacing = std::numeric_limits<int>::min();

// Whatever is not a minimum or maximum is summed. average() later divides that sum, while a count
// and a standard deviation come from other fields of the cell.
double combined(double soFar, double value, int aggregation)
{
    switch (aggregation) {
    case VedadoPivotTableModel::Minimum:
        return std::min(soFar, value);
    case VedadoPivotTableModel::Maximum:
        return std::max(soFar, value);
    default:
        return soFar + value;
    }
}

bool isValueRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

/// Alike for keys that QVariant takes as equal: a number and its text, and reals that differ only by rounding.
/// Whether QString::toDouble() might read a number from the text: it skips blanks and knows "inf" and "nan".
bool mayBeNumber(const QString &text)
{
    // The first character that is not blank decides: " 12" and "north" pass, "Total" does not.
    // Passing wrongly costs only time, because keyHash() then falls back to the same hash of the
    // text.
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c.toLower() == u'i' || c.toLower() == u'n';
    }
    return false;
}

// Equal keys need equal hashes, or findOrAppend() would store them twice. The number 3 and the
// text "3" therefore both go through the double 3.
uint keyHash(const QVariant &key)
{
    if (key.type() == QVariant::String) {
        const QString &text = *static_cast<const QString *>(key.constData());
        if (!mayBeNumber(text))
            return qHash(text);
    }
    bool isNumber = false;
    const double number = key.toDouble(&isNumber);
    if (isNumber && std::isfinite(number)) {
        // Rounding to 40 significant bits lets 0.1 + 0.2 and 0.3 hash alike although their last
        // bits differ. Whole numbers below 2^40 fit exactly, and from there on the number is
        // hashed unrounded, so that large neighbours can still get different hashes.
        constexpr int significantBits = 40;
        int exponent = 0;
        const double mantissa = std::round(std::ldexp(std::frexp(number, &exponent), significantBits));
        return qHash(exponent > significantBits ? number : std::ldexp(mantissa, exponent - significantBits));
    }
    // The same moment can read differently in two time zones, so its text would not do.
    if (key.type() == QVariant::DateTime)
        return qHash(key.toDateTime());
    return qHash(key.toString());
}

/// Spreads the hash over the table, whose size is a power of two.
size_t slotFor(uint hash, int bits)
{
    // The multiplication carries differences into the top bits, which the shift keeps. With 4
    // bits, the hashes 1 and 2 go to slots 9 and 3. `bits` must be above 0, since shifting by 32
    // is undefined.
    constexpr uint fibonacci = 2654435769U;
    return size_t(uint(hash * fibonacci) >> (32 - bits));
}

} // namespace

int VedadoPivotTableModel::KeyList::findOrAppend(const QVariant &key)
{
    // Keeps at least half of the slots free, so the probing below is sure to meet an empty one and
    // end. With 8 keys in 16 slots the next call grows the table first.
    if (m_slots.size() < 2 * size_t(size() + 1))
        grow();
    const uint hash = keyHash(key);
    const QString *text = key.type() == QVariant::String ? static_cast<const QString *>(key.constData()) : nullptr;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = slotFor(hash, m_slotBits);; slot = (slot + 1) & mask) {
        const Slot found = m_slots[slot];
        if (found.position < 0) {
            Slot added{hash, size()};
            if (text) {
                added.textStart = uint(m_texts.size());
                added.textSize = text->size();
                m_texts.insert(m_texts.end(), text->cbegin(), text->cend());
            }
            m_slots[slot] = added;
            m_keySlots.push_back(added);
            m_keys.append(key);
            return size() - 1;
        }
        if (found.hash != hash)
            continue;
        // Two texts are equal as variants when they are equal as texts.
        if (text && found.textSize >= 0) {
            if (found.textSize == text->size()
                && std::equal(text->cbegin(), text->cend(), m_texts.cbegin() + std::ptrdiff_t(found.textStart)))
                return found.position;
        } else if (m_keys.at(found.position) == key) {
            return found.position;
        }
    }
}

void VedadoPivotTableModel::KeyList::grow()
{
    constexpr int firstBits = 4;
    m_slotBits = std::max(firstBits, m_slotBits + 1);
    m_slots.assign(size_t(1) << m_slotBits, Slot());
    const size_t mask = m_slots.size() - 1;
    // Places the keys by their stored hashes. They are known to differ, so finding a free slot is
    // enough and no keys are compared.
    for (const Slot &keySlot : m_keySlots) {
        size_t slot = slotFor(keySlot.hash, m_slotBits);
        while (m_slots[slot].position >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = keySlot;
    }
}

VedadoPivotTableModel::VedadoPivotTableModel(QObject *parent) : QAbstractItemModel(parent) {}

bool VedadoPivotTableModel::addData(const QVariant &rowKey, const QVariant &columnKey, double value)
{
    const int row = m_rowKeys.findOrAppend(rowKey);
    // The entry keeps the aggregation of this moment, and cellData() folds it in by that one.
    append(m_columnKeys.findOrAppend(columnKey), {value, row, m_aggregation});
    return true;
}

void VedadoPivotTableModel::append(int column, const Entry &entry)
{
    // Columns are made when a value arrives, so a key from setHeaderData() may still have none.
    // cellData() allows for that.
    if (m_columns.size() < size_t(m_columnKeys.size()))
        m_columns.resize(size_t(m_columnKeys.size()));
    Column &into = m_columns[size_t(column)];
    into.entries.push_back(entry);
    into.sortedByRow = false;
}

void VedadoPivotTableModel::sortByRow(std::vector<Entry> &entries) const
{
    // Counting the rows costs a step for each row key, a comparing sort a few for each entry: take the cheaper.
    const size_t rows = size_t(m_rowKeys.size());
    const size_t size = entries.size();
    // With 7 entries the limit is 7 * (3 + 1) = 28 rows. Both ways keep the order of arrival
    // within a row, on which replacing values depend.
    if (rows > size * size_t(std::ilogb(double(size) + 1) + 1)) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry &left, const Entry &right) { return left.row < right.row; });
        return;
    }
    // After the summing, element r tells where row r begins. Entries in rows 1, 0, 1 are counted
    // as {0, 1, 2} and summed to {0, 1, 3}, so row 0 starts at 0 and row 1 at 1.
    m_rowStarts.assign(rows + 1, 0);
    for (const Entry &entry : entries)
        ++m_rowStarts[size_t(entry.row) + 1];
    std::partial_sum(m_rowStarts.cbegin(), m_rowStarts.cend(), m_rowStarts.begin());
    m_sorted.resize(size);
    for (const Entry &entry : entries)
        m_sorted[m_rowStarts[size_t(entry.row)]++] = entry;
    entries.swap(m_sorted);
}

VedadoPivotTableModel::PivotTableData VedadoPivotTableModel::cellData(int row, int column) const
{
    PivotTableData cell;
    if (size_t(column) >= m_columns.size())
        return cell;
    auto &[entries, sortedByRow, next] = m_columns[size_t(column)];
    const auto byRow = [](const Entry &left, const Entry &right) { return left.row < right.row; };
    if (!std::exchange(sortedByRow, true)) {
        sortByRow(entries);
        next = 0;
    }

    // `next` is where the cell read last has ended, which spares the search when rows are read in
    // ascending order. With entries in rows 0, 0, 2, 5, reading row 0 leaves it at 2: row 1 is
    // seen to be empty there and row 2 starts there. Going back to row 0 searches from the
    // beginning.
    auto first = entries.cbegin() + std::ptrdiff_t(std::min(next, entries.size()));
    const bool isAhead = first != entries.cbegin() && std::prev(first)->row >= row;
    if (isAhead || (first != entries.cend() && first->row < row))
        first = std::lower_bound(isAhead ? entries.cbegin() : first, entries.cend(), Entry{0, row, 0}, byRow);
    auto last = first;
    while (last != entries.cend() && last->row == row)
        ++last;
    next = size_t(last - entries.cbegin());

    for (auto entry = first; entry != last; ++entry) {
        // Drops what came before. In a sum, the values 3 and 4, a set 10 and then 5 give 15 with a
        // count of 1.
        if (entry->aggregation == replacing) {
            cell = {entry->value, 0, {}};
            continue;
        }
        // The first value is taken as it is, so the minimum of 5 and 8 is not compared with a
        // starting 0.
        cell.value = entry == first ? entry->value : combined(cell.value, entry->value, entry->aggregation);
        ++cell.count;
        if (m_aggregation == StandardDeviation)
            cell.values.append(entry->value);
    }
    return cell;
}

QModelIndex VedadoPivotTableModel::index(int row, int column, const QModelIndex &) const
{
    return createIndex(row, column);
}

QModelIndex VedadoPivotTableModel::parent(const QModelIndex &) const
{
    return {};
}

int VedadoPivotTableModel::rowCount(const QModelIndex &) const
{
    return m_rowKeys.size();
}

int VedadoPivotTableModel::columnCount(const QModelIndex &) const
{
    return m_columnKeys.size();
}

QVariant VedadoPivotTableModel::data(const QModelIndex &index, int role) const
{
    if (!isValueRole(role) || !isValidIndex(index))
        return {};
    const PivotTableData cell = cellData(index.row(), index.column());
    switch (m_aggregation) {
    case Count:
        return cell.count;
    case Average:
        return average(cell);
    case StandardDeviation:
        return stDeviation(cell);
    default:
        return cell.value;
    }
}

bool VedadoPivotTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isValueRole(role) || !isValidIndex(index))
        return false;
    // Appends a marked entry and leaves the old ones in place. cellData() passes over them when it
    // reads the cell.
    append(index.column(), {value.toDouble(), index.row(), replacing});
    return true;
}

QVariant VedadoPivotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!isValueRole(role))
        return {};
    return (orientation == Qt::Horizontal ? m_columnKeys : m_rowKeys).value(section);
}

// Ignores the section and adds the key at the end unless it is known already. Keys added before
// the data fix their order, since addData() then finds them.
bool VedadoPivotTableModel::setHeaderData(int, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (!isValueRole(role))
        return false;
    (orientation == Qt::Horizontal ? m_columnKeys : m_rowKeys).findOrAppend(value);
    return true;
}

bool VedadoPivotTableModel::isValidIndex(const QModelIndex &index) const
{
    return index.row() >= 0 && index.row() < m_rowKeys.size() && index.column() >= 0
           && index.column() < m_columnKeys.size();
}

double VedadoPivotTableModel::average(const PivotTableData &cell) const
{
    // A cell without counted values gives 0 instead of a division by zero. A sum of 7 from two
    // values gives 3.5.
    return cell.count < 1 ? 0 : cell.value / cell.count;
}

double VedadoPivotTableModel::stDeviation(const PivotTableData &cell) const
{
    // cellData() fills `values` only while the aggregation is StandardDeviation.
    return VedadoUtils::standardDeviation(cell.values);
}
