/*
 * Adapts the engine's definition reader and writer to the editor. Each reading hook lets the base
 * class do its work first and then brings scene or item up to date, since the added steps need
 * what was just read.
 */
#include "rxdxmldefreader.h"

#include "dizcustomdatasource.h"
#include "dizpostedevents_p.h"
#include "vedadocustomdsprovider.h"
#include "vedadodef.h"
#include "vedadoitem.h"
#include "vedadosection.h"

RXDXMLDefReader::RXDXMLDefReader(VedadoDef *def) : VedadoXMLDefReader(def) {}

void RXDXMLDefReader::readSection(VedadoSection *section)
{
    VedadoXMLDefReader::readSection(section);
    runQueuedSceneCalls(section);
    indexSceneItems(section);
}

void RXDXMLDefReader::readItems(VedadoSection *section)
{
    VedadoXMLDefReader::readItems(section);
    // Runs a second time after readSection() did, because reading the items can queue further
    // calls.
    runQueuedSceneCalls(section);
    indexSceneItems(section);
}

void RXDXMLDefReader::afterReadItem(VedadoItem *item)
{
    VedadoXMLDefReader::afterReadItem(item);
    item->updateForEditor();
    item->saveSelectState();
}

VedadoDataSource *RXDXMLDefReader::createCustomDataSource(const QString &id)
{
    // The host's data need not be there while a report is edited: a placeholder stands in for it.
    VedadoDef *def = reportDef();
    // The host's provider is asked first; having no provider and getting null from it both lead to
    // the placeholder.
    if (VedadoCustomDSProvider *provider = def->customDSProvider()) {
        if (VedadoDataSource *source = provider->createCustomDataSource(id, VedadoDataSource::Custom, def))
            return source;
    }
    return new DIZCustomDataSource(def);
}

RXDXMLDefWriter::RXDXMLDefWriter() = default;

RXDXMLDefWriter::RXDXMLDefWriter(QString *target) : VedadoXMLDefWriter(target) {}

void RXDXMLDefWriter::writeReport()
{
    VedadoXMLWriter::writeReport();
}
