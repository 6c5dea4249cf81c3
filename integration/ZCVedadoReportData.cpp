/*
 * Reads the item-model sources out of a report's stored definition and answers which data source a
 * running report is on. The first function loads the definition into a local object, so the
 * report's own one is not overwritten.
 */
#include "ZCVedadoReportData.h"

#include <vedado.h>
#include <vedadodef.h>
#include <vedadodirector.h>
#include <vedadoitemmodeldatasource.h>
#include <vedadosource.h>
#include <vedadoxmldefreader.h>

void VedadoGetDataSourceItemModelId(Vedado *report, QMap<QString, QPair<QString, QString>> &models, QString &name)
{
    models.clear();
    name.clear();
    VedadoSource *source = report ? report->reportSource() : nullptr;
    if (!source)
        return;

    // The source is pointed at this local definition for the load and must be pointed back on
    // every path before the object leaves scope.
    VedadoDef definition;
    source->setReportDef(&definition);
    definition.reset(false);
    VedadoXMLDefReader reader(&definition);
    const bool loaded = source->load(reader);
    // The source must not be left with a definition that is about to go.
    source->setReportDef(report->reportDef());
    if (!loaded)
        return;

    name = definition.option()->reportName();
    const VedadoDef::DataSourceMap &sources = definition.dataSources();
    for (auto entry = sources.cbegin(); entry != sources.cend(); ++entry) {
        // The type check is what makes the static cast below valid.
        if (!*entry || (*entry)->dataSourceType() != VedadoDataSource::ItemModel)
            continue;
        const auto *itemSource = static_cast<const VedadoItemModelDataSource *>(entry->data());
        QString relation = itemSource->specText();
        // Stripping both parts of "$D{orders.dwDir}" leaves "orders"; an empty text stays empty.
        relation.remove(QLatin1String("$D{")).remove(QLatin1String(".dwDir}"));
        models.insert(entry.key(), {itemSource->modelID(), relation});
    }
}

VedadoDataSource *VedadoGetCurrentDataSource(VedadoDirector *director)
{
    return director ? director->currentDataSource() : nullptr;
}
