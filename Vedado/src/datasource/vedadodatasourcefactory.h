#pragma once

#include <QString>

class VedadoDataSource;

/// Lets a host make the sources of type "custom" that a definition names.
class VedadoDataSourceFactory
{
public:
    virtual ~VedadoDataSourceFactory() = default;

    /// Null leaves the source out of the definition.
    virtual VedadoDataSource *createCustomDataSource(const QString &id) = 0;
};

/// The factory of a definition whose host has set none.
class VedadoDummyDataSourceFactory : public VedadoDataSourceFactory
{
public:
    VedadoDataSource *createCustomDataSource(const QString &) override { return nullptr; }
};
