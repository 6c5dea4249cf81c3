/*
 * Copies the selected items of a section to XML and pastes such XML into a scene. While pasting,
 * the reader's hooks give each item a new id, insert it through an undo command, then shift and
 * select it. Selection changes are held from the first inserted item until readReport() ends.
 */
#include "rxdxmlcopyreader.h"

#include "dizcommand.h"
#include "dizdocument.h"
#include "dizsectionscene.h"
#include "vedadoitem.h"

#include <QUndoStack>

RXDXMLCopyWriter::RXDXMLCopyWriter(VedadoSection *section, QString *target)
    : VedadoXMLWriter(target), m_section(section)
{}

void RXDXMLCopyWriter::writeReport()
{
    writeStartElement(QStringLiteral("copy"));
    writeItems(m_section);
    writeEndElement();
}

void RXDXMLCopyWriter::writeItems(VedadoSection *section)
{
    // Without a section the "copy" element is still written, but empty.
    if (!section)
        return;
    const QList<QGraphicsItem *> selection = section->selectedItems();
    for (QGraphicsItem *graphicsItem : selection) {
        // A selected graphics item that is no VedadoItem is left out.
        if (auto *item = dynamic_cast<VedadoItem *>(graphicsItem)) {
            item->updateForSave();
            item->write(this);
        }
    }
}

RXDXMLCopyReader::RXDXMLCopyReader(DIZSectionScene *scene) : m_scene(scene)
{
    setRootTag(QStringLiteral("Vedado"));
}

void RXDXMLCopyReader::init() {}

void RXDXMLCopyReader::readReport()
{
    // Drops the old selection, so that the pasted items alone are selected afterwards.
    m_scene->clearSelection();
    while (!atEnd() && readNext() != QXmlStreamReader::Invalid) {
        if (isEndElement() && name() == rootTag())
            break;
        if (!isStartElement())
            continue;
        if (name() == QLatin1String("copy"))
            readItems(m_scene);
        else
            readUnknownElement();
    }
    // Ends the hold that afterAddItem() began; it is reached on a read error too.
    m_scene->holdSelectionChanges(false);
}

void RXDXMLCopyReader::afterReadItem(VedadoItem *item)
{
    // A pasted item never keeps the id of the one it was copied from.
    item->setID(QStringLiteral("%"));
    item->updateForEditor();
}

void RXDXMLCopyReader::addItem(VedadoItem *item, VedadoSection *)
{
    auto *command = new DIZInsertItemCommand(item, m_scene, item->objectType(), item->type(), item->scenePos());
    // Has to come before push(), which runs the command at once.
    command->setAutoZ(false);
    if (m_scene->document())
        m_scene->document()->undoStack()->push(command);
    else
        delete command;
}

void RXDXMLCopyReader::afterAddItem(VedadoItem *item)
{
    if (!item->scene())
        return;
    item->offsetPastePos();
    item->setSelected(true);
    item->saveSelectState();
    // The first item is told as the only one selected; what the rest change is told once, when all are in.
    m_scene->holdSelectionChanges(true);
}
