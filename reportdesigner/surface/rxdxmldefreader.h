#pragma once

#include "vedadoxmldefreader.h"
#include "vedadoxmldefwriter.h"

/// Reads a definition for the editor: every item gets its pixel geometry and a saved selection state, and a custom
/// data source that the host cannot supply becomes a placeholder, so that the report still opens.
class RXDXMLDefReader : public VedadoXMLDefReader
{
public:
    explicit RXDXMLDefReader(VedadoDef *def);

protected:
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
