/*
 * Implements a flat table: indexes carry row and column only, none has a parent, and the header
 * texts set the number of columns.
 */
#include "ZCModel.h"

ZCModel::ZCModel(QObject *pParent) : QAbstractItemModel(pParent) {}

QModelIndex ZCModel::index(int row, int column, const QModelIndex &parent) const
{
    // A subclass's rowCount() must be 0 under a valid parent, or child indexes would look like
    // top-level ones.
    if (row < 0 || row >= rowCount(parent) || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ZCModel::parent(const QModelIndex &) const
{
    return {};
}

int ZCModel::columnCount(const QModelIndex &) const
{
    return m_headerTexts.size();
}

QVariant ZCModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < m_headerTexts.size())
        return m_headerTexts.at(section);
    return QString::number(section);
}

QVariant ZCModel::GetPieData(int section, int role) const
{
    return ZCModel::headerData(section, Qt::Horizontal, role);
}
