/*
 * Picks the class of a new data source from its kind alone; the id plays no part. Item models get
 * the platform's class, the other kinds the kit's own.
 */
#include "ZCVedadoCustomDSProvider.h"

#include "ZCVedadoItemModelDataSource.h"

#include <vedadosqldatasource.h>
#include <vedadostringlistdatasource.h>
#include <vedadotextdatasource.h>
#include <vedadoxmldatasource.h>

ZCVedadoCustomDSProvider::ZCVedadoCustomDSProvider(QObject *parent) : VedadoCustomDSProvider(parent) {}

VedadoDataSource *ZCVedadoCustomDSProvider::createCustomDataSource(const QString &,
                                                                   VedadoDataSource::DataSourceType type,
                                                                   QObject *parent)
{
    switch (type) {
    case VedadoDataSource::Sql:
        return new VedadoSQLDataSource(parent);
    case VedadoDataSource::Text:
        return new VedadoTextDataSource(parent);
    case VedadoDataSource::Xml:
        return new VedadoXMLDataSource(parent);
    case VedadoDataSource::StringList:
        return new VedadoStringListDataSource(parent);
    case VedadoDataSource::ItemModel:
        return new ZCVedadoItemModelDataSource(parent);
    // Leads to the same null as a value outside the enumeration. Without a default label, a
    // compiler can warn about an enumerator that has no case.
    case VedadoDataSource::Custom:
        break;
    }
    return nullptr;
}
