#pragma once

#include "vedadoxmldefreader.h"
#include "vedadoxmldefwriter.h"

/// Reads a definition for the editor: every item gets its pixel geometry and a saved selection state, and a custom
/// data source that the host cannot supply becomes a placeholder, so that the report still opens. What a section's
/// scene queues to itself while it is read, and its item index, are seen to once its attributes and once its items are
/// read.
class RXDXMLDefReader : public VedadoXMLDefReader
{
public:
    explicit RXDXMLDefReader(VedadoDef *def);

protected:
    void readSection(VedadoSection *section) override;
    void readItems(VedadoSection *section) override;
    void afterReadItem(VedadoItem *item) override;
    VedadoDataSource *createCustomDataSource(const QString &id) override;
};

/// Writes a definition exactly as the engine's writer does.
class RXDXMLDefWriter : public VedadoXMLDefWriter
{
public:
    RXDXMLDefWriter();
    explicit RXDXMLDefWriter(QString *target);

protected:
    void writeReport() override;
};
