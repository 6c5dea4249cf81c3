#pragma once

#include "vedadodatasource.h"

/// Lets a host make every source that a definition reads, whatever its type.
class VedadoCustomDSProvider : public QObject
{
    Q_OBJECT
public:
    explicit VedadoCustomDSProvider(QObject *parent = nullptr);

    /// Null leaves the source out of the definition.
    virtual VedadoDataSource *createCustomDataSource(const QString &id, VedadoDataSource::DataSourceType type,
                                                     QObject *parent) = 0;
};
