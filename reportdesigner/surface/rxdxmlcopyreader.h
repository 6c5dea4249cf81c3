#pragma once

#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

class DIZSectionScene;

/// Writes the selected items of a section as a fragment: a "Vedado" document that holds one "copy" element.
class RXDXMLCopyWriter : public VedadoXMLWriter
{
public:
    RXDXMLCopyWriter(VedadoSection *section, QString *target);

protected:
    void writeReport() override;
    void writeItems(VedadoSection *section) override;

private:
    VedadoSection *m_section;
};

/// Pastes a fragment into a scene: each item gets a new id, keeps its z value, lands one grid step right and down,
/// and is one undoable insertion.
class RXDXMLCopyReader : public VedadoXMLReader
{
public:
    explicit RXDXMLCopyReader(DIZSectionScene *scene);

protected:
    void init() override;
    void readReport() override;
    void afterReadItem(VedadoItem *item) override;
    void addItem(VedadoItem *item, VedadoSection *section) override;
    void afterAddItem(VedadoItem *item) override;

private:
    DIZSectionScene *m_scene;
};
