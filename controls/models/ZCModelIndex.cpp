/*
 * Follows an index through stacked proxy models, one step with GetSourceIndex() or to the bottom
 * when a ZCModelIndexSource is built.
 */
#include "ZCModelIndex.h"

#include <QAbstractProxyModel>

namespace {

const QAbstractProxyModel *proxyOf(const QModelIndex &index)
{
    return index.isValid() ? qobject_cast<const QAbstractProxyModel *>(index.model()) : nullptr;
}

QModelIndex behindAllProxies(QModelIndex index)
{
    // An index that a proxy maps to nothing is invalid, so proxyOf() gives null and the walk ends.
    while (const QAbstractProxyModel *proxy = proxyOf(index))
        index = proxy->mapToSource(index);
    return index;
}

} // namespace

ZCModelIndex::ZCModelIndex(const QModelIndex &index) : QModelIndex(index) {}

ZCModelIndex::~ZCModelIndex() = default;

QModelIndex ZCModelIndex::GetSourceIndex() const
{
    if (const QAbstractProxyModel *proxy = proxyOf(*this))
        return proxy->mapToSource(*this);
    return *this;
}

ZCModelIndexSource::ZCModelIndexSource(const QModelIndex &index) : ZCModelIndex(behindAllProxies(index)) {}
