/*
 * Writes the frame of a report document and the items and scripts inside it. write() opens the
 * root element with its version, name and type, and writeReport() then calls the hooks for the
 * parts in a fixed order. Those hooks are empty here; a subclass fills them and can use
 * writeSection(), writeItems() and writeScript().
 */
#include "vedadoxmlwriter.h"

#include "vedado.h"
#include "vedadoitem.h"
#include "vedadoscript.h"
#include "vedadosection.h"
#include "vedadoxmlnames_p.h"

#include <algorithm>

VedadoXMLWriter::VedadoXMLWriter()
{
    setAutoFormatting(true);
}

VedadoXMLWriter::VedadoXMLWriter(QIODevice *device) : QXmlStreamWriter(device)
{
    setAutoFormatting(true);
}

VedadoXMLWriter::VedadoXMLWriter(QString *target) : QXmlStreamWriter(target)
{
    setAutoFormatting(true);
}

VedadoXMLWriter::~VedadoXMLWriter() = default;

bool VedadoXMLWriter::write(QIODevice *device)
{
    if (device)
        setDevice(device);
    writeStartDocument();
    writeStartElement(VedadoXMLNames::rootTag);
    // The reader accepts only a version that is at least "2.0" when compared as text.
    writeAttribute("version", Vedado::version());
    writeAttribute("name", reportName());
    writeAttribute("type", reportType());
    writeReport();
    // Closes the elements that are still open, among them the root.
    writeEndDocument();
    return !hasError();
}

QString VedadoXMLWriter::reportName() const
{
    return QStringLiteral("noname");
}

QString VedadoXMLWriter::reportType() const
{
    return QStringLiteral("report");
}

void VedadoXMLWriter::writeReport()
{
    writeOptions();
    writeDataSources();
    writeVariables();
    writeScripts();
    writePageHeader();
    writePageFooter();
    writeReportHeader();
    writeReportFooter();
    writeDetails();
}

void VedadoXMLWriter::writeSection(VedadoSection *section)
{
    section->write(this);
}

// Gathers items from two places: those on the section's scene, and the engine's items that are on
// no scene.
void VedadoXMLWriter::writeItems(VedadoSection *section)
{
    QVector<VedadoItem *> items;
    const QList<QGraphicsItem *> sceneItems = section->items(Qt::AscendingOrder);
    for (QGraphicsItem *sceneItem : sceneItems) {
        // Other graphics items on the scene are not part of the report and are passed over.
        if (auto *item = dynamic_cast<VedadoItem *>(sceneItem)) {
            item->updateForSave();
            items.append(item);
        }
    }
    // A designer's item that is on no scene has been removed, and only waits for an undo.
    for (VedadoItem *item : section->engineItems()) {
        // An item that has a scene is left out here, so one found by the first loop is not written
        // twice.
        if (!item->scene() && !item->isInDesigner())
            items.append(item);
    }

    // The sort is stable, so items of equal height keep their stacking order: A, B and C with z
    // values 1, 0 and 1 come out as B, A, C.
    std::stable_sort(items.begin(), items.end(), [](auto *a, auto *b) { return a->zValue() < b->zValue(); });
    for (VedadoItem *item : qAsConst(items))
        item->write(this);
}

void VedadoXMLWriter::writeScript(const QString &id, const VedadoScript *script)
{
    writeStartElement("script");
    writeAttribute("id", id);
    writeAttribute("arguments", script->argumentsToString());
    // The attributes have to come before the text, which closes the start tag. Special characters
    // in the script are escaped.
    writeCharacters(script->function());
    writeEndElement();
}

void VedadoXMLWriter::writeOptions() {}

void VedadoXMLWriter::writeDataSources() {}

// writeReport() does not call this or writeVariable(); an override of the plural hook has to.
void VedadoXMLWriter::writeDataSource(VedadoDataSource *) {}

void VedadoXMLWriter::writeVariables() {}

void VedadoXMLWriter::writeVariable(VedadoVariable *) {}

void VedadoXMLWriter::writeScripts() {}

void VedadoXMLWriter::writePageHeader() {}

void VedadoXMLWriter::writePageFooter() {}

void VedadoXMLWriter::writeReportHeader() {}

void VedadoXMLWriter::writeReportFooter() {}

void VedadoXMLWriter::writeDetails() {}
