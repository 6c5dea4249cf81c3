#pragma once

#include <QModelIndex>

/// An index that can find its counterpart behind a proxy model.
class ZCModelIndex : public QModelIndex
{
public:
    ZCModelIndex() = default;
    ZCModelIndex(const QModelIndex &index);
    ZCModelIndex(const ZCModelIndex &) = default;
    ZCModelIndex &operator=(const ZCModelIndex &) = default;
    virtual ~ZCModelIndex();

    /// The index one proxy down, or this index when its model is no proxy.
    QModelIndex GetSourceIndex() const;
};

/// The counterpart of an index in the model behind all its proxies. Invalid when one of them maps it to nothing.
class ZCModelIndexSource : public ZCModelIndex
{
public:
    ZCModelIndexSource(const QModelIndex &index);
};
