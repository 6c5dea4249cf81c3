#pragma once

#include <vedadocustomdsprovider.h>

/// Makes every data source of a report in which the host installs it (VedadoDef::setCustomDSProvider()), so that
/// item-model sources find their columns as the platform's models name them. Custom sources are not made.
class ZCVedadoCustomDSProvider : public VedadoCustomDSProvider
{
    Q_OBJECT
public:
    explicit ZCVedadoCustomDSProvider(QObject *parent = nullptr);

    /// The source of that kind, with the parent; null for a custom source or an unknown kind.
    VedadoDataSource *createCustomDataSource(const QString &id, VedadoDataSource::DataSourceType type,
                                             QObject *parent) override;
};
