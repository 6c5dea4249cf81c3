/*
 * Writes a report definition as the document that VedadoXMLDefReader reads back. Each container
 * element is opened, filled from the definition and closed again, and the attributes of an element
 * are written before its text and children, since a start tag cannot take any more of them
 * afterwards. Optional attributes are left out when they hold their default, while flags whose
 * absence could be read differently are written out. Writing is not free of side effects: a detail
 * without a data source is given one.
 */
#include "vedadoxmldefwriter.h"

#include "vedadodef.h"
#include "vedadogroup.h"
#include "vedadosection.h"
#include "vedadovariable.h"
#include "vedadoxmlattributes_p.h"
#include "vedadoxmlnames_p.h"

using namespace VedadoXMLAttributes;

namespace {

// Sorting gives the same definition the same text each time, whatever order it lists its ids in.
QStringList sorted(QStringList ids)
{
    ids.sort();
    return ids;
}

} // namespace

VedadoXMLDefWriter::VedadoXMLDefWriter() = default;

VedadoXMLDefWriter::VedadoXMLDefWriter(QString *target) : VedadoXMLWriter(target) {}

QString VedadoXMLDefWriter::reportName() const
{
    return m_def->option()->reportName();
}

QString VedadoXMLDefWriter::reportType() const
{
    return m_def->option()->reportTypeName();
}

void VedadoXMLDefWriter::writeOptions()
{
    m_def->option()->write(this);
}

void VedadoXMLDefWriter::writeDataSources()
{
    writeStartElement("datasources");
    for (VedadoDataSource *source : m_def->dataSources()) {
        if (source)
            writeDataSource(source);
    }
    writeEndElement();
}

void VedadoXMLDefWriter::writeDataSource(VedadoDataSource *source)
{
    writeStartElement("datasource");
    writeAttribute("id", source->id());
    writeIfSet(this, "parentID", source->parentId());
    writeFlag("allowEmpty", source->allowEmpty());
    // Zero and negative columns are left out, and the reader then leaves the column of the source
    // as it is.
    if (source->primaryKeyColumn() > 0)
        writeInt("primaryKeyColumn", source->primaryKeyColumn());
    writeFlag("enabled", source->isEnabled());
    // A type that the table does not name is written as "custom", which leads the reader to
    // createCustomDataSource().
    writeAttribute("type", VedadoXMLNames::dataSourceTypes.name(source->dataSourceType(), "custom"));
    writeAttribute("openRole", VedadoXMLNames::openRoles.name(source->openRole(), "begin"));
    writeAttribute("source", VedadoXMLNames::locationTypes.name(source->locationType()));
    writeIfSet(this, "briefDesc", source->briefDescription());
    // The source can add attributes of its own here, so this has to stay ahead of the text.
    source->write(this);
    // Just a static source stores its content in the document. Others store the file or parameter
    // name, not what was loaded through it.
    writeCharacters(source->locationType() == VedadoDataSource::Static ? source->specText() : source->rawFileName());
    writeEndElement();
}

void VedadoXMLDefWriter::writeVariables()
{
    writeStartElement("variables");
    for (const QString &id : sorted(m_def->variableIdList()))
        writeVariable(m_def->variable(id));
    writeEndElement();
}

void VedadoXMLDefWriter::writeVariable(VedadoVariable *variable)
{
    writeStartElement("variable");
    writeAttribute("id", variable->id());
    writeAttribute("type", variable->typeName());
    writeAttribute("funcType", variable->functionToName().toLower());
    writeAttribute("scope", variable->scopeToName().toLower());
    writeAttribute("initValue", variable->initValueToString());
    writeCharacters(variable->expression());
    writeEndElement();
}

void VedadoXMLDefWriter::writeScripts()
{
    writeStartElement("scripts");
    for (const QString &id : sorted(m_def->scripts().keys())) {
        const VedadoScript script = m_def->script(id);
        writeScript(id, &script);
    }
    writeEndElement();
}

void VedadoXMLDefWriter::writePageHeader()
{
    writeBand("pageheader", m_def->pageHeader());
}

void VedadoXMLDefWriter::writePageFooter()
{
    writeBand("pagefooter", m_def->pageFooter());
}

void VedadoXMLDefWriter::writeReportHeader()
{
    writeBand("reportheader", m_def->reportHeader());
}

void VedadoXMLDefWriter::writeReportFooter()
{
    writeBand("reportfooter", m_def->reportFooter());
}

// A missing section gets no element at all, so the reader does not create an empty one. The items
// stand directly in the band's element, unlike those of a detail.
void VedadoXMLDefWriter::writeBand(const QString &tag, VedadoSection *section)
{
    if (!section)
        return;
    writeStartElement(tag);
    writeSection(section);
    writeItems(section);
    writeEndElement();
}

void VedadoXMLDefWriter::writeDetails()
{
    writeStartElement("details");
    for (VedadoSection *detail : m_def->details())
        writeDetail(detail);
    writeEndElement();
}

void VedadoXMLDefWriter::writeDetail(VedadoSection *detail)
{
    // This changes the definition itself. The map is ordered by key, so with the sources "b" and
    // "a" the detail gets "a".
    if (detail->dataSourceId().isEmpty() && !m_def->dataSources().isEmpty())
        detail->setDataSourceId(m_def->dataSources().firstKey());

    writeStartElement("detail");
    writeSection(detail);
    // Both source attributes belong to the detail element, so they must be written before the
    // items element opens.
    writeAttribute("datasource", detail->dataSourceId());
    writeIfSet(this, "datasource2", detail->secondaryDataSourceId());
    writeStartElement("items");
    writeItems(detail);
    writeEndElement();
    writeGroups(detail);
    writeEndElement();
}

void VedadoXMLDefWriter::writeGroups(VedadoSection *detail)
{
    // Without groups the element is left out, and the detail is read back without any.
    if (detail->groups().isEmpty())
        return;
    writeStartElement("groups");
    for (const VedadoGroup *group : detail->groups())
        writeGroup(group);
    writeEndElement();
}

void VedadoXMLDefWriter::writeGroup(const VedadoGroup *group)
{
    writeStartElement("group");
    writeAttribute("id", group->groupId());
    writeAttribute("groupExp", group->expression());
    writeAttribute("resetVariables", group->resetVarList());
    // readGroup() reads these two flags without checking that they are there, so they are written
    // even when false. It does check for pageBreakExp and resetPageNo, which can be left out.
    writeFlag("reprintHeader", group->repeatHeaderOnNextPage());
    writeFlag("startsOnNewPage", group->startsOnNewPage());
    writeIfSet(this, "pageBreakExp", group->pageBreakExp());
    writeIfSet(this, "resetPageNo", group->isResetPageNo());
    writeBand("groupheader", group->header());
    writeBand("groupfooter", group->footer());
    writeEndElement();
}

// Writes false as well, unlike writeIfSet(). For the enabled flag this is essential: the reader
// takes a missing one as true, so a disabled source would come back enabled.
void VedadoXMLDefWriter::writeFlag(const QString &name, bool on)
{
    writeAttribute(name, QLatin1String(on ? "true" : "false"));
}
