#include "vedadopivottablemodel.h"

#include "vedadoutils.h"

#include <QDateTime>

#include <cmath>

namespace {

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
    const int column = m_columnKeys.findOrAppend(columnKey);
    m_cellData.resize(m_rowKeys.size());

    QHash<int, PivotTableData> &cells = m_cellData[row];
    const int filled = cells.size();
    PivotTableData &cell = cells[column];
    if (cells.size() > filled)
        cell.value = value;
    else if (m_aggregation == Minimum)
        cell.value = std::min(cell.value, value);
    else if (m_aggregation == Maximum)
        cell.value = std::max(cell.value, value);
    else
        cell.value += value;
    ++cell.count;
    cell.values.append(value);
    return true;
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
    const PivotTableData cell = m_cellData.value(index.row()).value(index.column());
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
    m_cellData.resize(m_rowKeys.size());
    m_cellData[index.row()].insert(index.column(), {value.toDouble(), 0, {}});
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
