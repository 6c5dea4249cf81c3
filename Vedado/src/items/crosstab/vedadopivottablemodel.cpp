#include "vedadopivottablemodel.h"

#include "vedadoutils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

/// Marks a value that setData() put in place of all before it.
constexpr int replacing = std::numeric_limits<int>::min();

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
uint keyHash(const QVariant &key)
{
    bool isNumber = false;
    const double number = key.toDouble(&isNumber);
    if (isNumber && std::isfinite(number)) {
        constexpr int significantBits = 40;
        int exponent = 0;
        const double mantissa = std::round(std::ldexp(std::frexp(number, &exponent), significantBits));
        return qHash(exponent > significantBits ? number : std::ldexp(mantissa, exponent - significantBits));
    }
    if (key.type() == QVariant::DateTime)
        return qHash(key.toDateTime());
    return qHash(key.toString());
}

} // namespace

int VedadoPivotTableModel::KeyList::findOrAppend(const QVariant &key)
{
    const uint hash = keyHash(key);
    int position = size();
    for (auto it = m_positions.constFind(hash); it != m_positions.cend() && it.key() == hash; ++it) {
        if (it.value() < position && m_keys.at(it.value()) == key)
            position = it.value();
    }
    if (position == size()) {
        m_keys.append(key);
        m_positions.insert(hash, position);
    }
    return position;
}

VedadoPivotTableModel::VedadoPivotTableModel(QObject *parent) : QAbstractItemModel(parent) {}

bool VedadoPivotTableModel::addData(const QVariant &rowKey, const QVariant &columnKey, double value)
{
    const int row = m_rowKeys.findOrAppend(rowKey);
    append(row, {value, m_columnKeys.findOrAppend(columnKey), m_aggregation});
    return true;
}

void VedadoPivotTableModel::append(int row, const Entry &entry)
{
    m_rows.resize(size_t(m_rowKeys.size()));
    m_rows[size_t(row)].entries.push_back(entry);
    m_rows[size_t(row)].sortedByColumn = false;
}

VedadoPivotTableModel::PivotTableData VedadoPivotTableModel::cellData(int row, int column) const
{
    PivotTableData cell;
    if (size_t(row) >= m_rows.size())
        return cell;
    auto &[entries, sortedByColumn] = m_rows[size_t(row)];
    const auto byColumn = [](const Entry &left, const Entry &right) { return left.column < right.column; };
    if (!std::exchange(sortedByColumn, true))
        std::stable_sort(entries.begin(), entries.end(), byColumn);

    const auto [first, last] = std::equal_range(entries.cbegin(), entries.cend(), Entry{0, column, 0}, byColumn);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->aggregation == replacing) {
            cell = {entry->value, 0, {}};
            continue;
        }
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
    append(index.row(), {value.toDouble(), index.column(), replacing});
    return true;
}

QVariant VedadoPivotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!isValueRole(role))
        return {};
    return (orientation == Qt::Horizontal ? m_columnKeys : m_rowKeys).value(section);
}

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
    return cell.count < 1 ? 0 : cell.value / cell.count;
}

double VedadoPivotTableModel::stDeviation(const PivotTableData &cell) const
{
    return VedadoUtils::standardDeviation(cell.values);
}
