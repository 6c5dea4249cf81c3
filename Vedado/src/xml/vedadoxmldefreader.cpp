/*
 * Builds the objects of a report definition from the elements of its document. Attributes are read
 * before text or child elements, because they are gone once the reader moves on from the start
 * element. Links between objects wait until both ends exist: child data sources find their parents
 * after the last source has been read, and sections find theirs in afterRead(). A detail looks up
 * its data source by id while it is read, so the sources must come before the details.
 */
#include "vedadoxmldefreader.h"

#include "vedadocustomdsprovider.h"
#include "vedadodatasourcefactory.h"
#include "vedadodef.h"
#include "vedadogroup.h"
#include "vedadoitem.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadolog.h"
#include "vedadosection.h"
#include "vedadosqldatasource.h"
#include "vedadostringlistdatasource.h"
#include "vedadotextdatasource.h"
#include "vedadovariable.h"
#include "vedadoxmldatasource.h"
#include "vedadoxmlnames_p.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

VedadoXMLDefReader::VedadoXMLDefReader(VedadoDef *def)
{
    setReportDef(def);
    // init() uses the definition, so that has to be set first. The qualified name shows that no
    // override in a subclass can run from this constructor.
    VedadoXMLDefReader::init();
}

void VedadoXMLDefReader::init()
{
    setRootTag(VedadoXMLNames::rootTag);
    setPageOption(reportDef()->option());
}

void VedadoXMLDefReader::setDefaultFont(QFont &font)
{
    font = reportDef()->option()->defaultFont();
}

// Runs readChild for the child elements named tag, up to the end of the current element. readChild
// must consume its element completely, or the loop would take what is left inside it for further
// children.
template <typename Read>
void VedadoXMLDefReader::readChildren(const char *tag, Read readChild)
{
    while (readNextStartElement()) {
        if (name() == QLatin1String(tag))
            readChild();
        else
            readUnknownElement();
    }
}

void VedadoXMLDefReader::readDataSources()
{
    readChildren("datasource", [this] { readDataSource(); });
    // This waits for the last source because a child may stand before its parent in the document.
    organizeDataSources();
}

void VedadoXMLDefReader::readDataSource()
{
    const QString id = attribToString("id");
    VedadoDataSource *existing = reportDef()->dataSource(id);
    // For a source that is reserved for the API, the document decides nothing but whether it is
    // enabled.
    if (existing && existing->isUseApiOnly()) {
        existing->setEnabled(attribToBool("enabled"));
        readUnknownElement();
        return;
    }

    const auto type = VedadoXMLNames::dataSourceTypes.find(attrib("type"));
    if (!type) {
        // The raised error ends the reading of the whole document, not just of this element.
        raiseError(QCoreApplication::translate("VedadoXMLDefReader", "Invalid datasource type: %1")
                       .arg(attribToString("type")));
        return;
    }

    VedadoDataSource *source = obtainDataSource(id, *type);
    if (!source) {
        readUnknownElement();
        return;
    }
    source->setID(id);
    readDataSourceAttributes(source);
    // The text comes last: reading it leaves the start element, and how it is used depends on the
    // location type set from the attributes.
    readDataSourceText(source);
    // A source that the definition already holds was updated in place and must not be added a
    // second time.
    if (source != existing)
        reportDef()->addDocumentDataSource(source);
}

// A provider is asked first and its answer is final: if it returns null, the element is left out,
// even where the definition has a source with this id. Without a provider an existing source is
// reused, so reading a document again updates it, and a new one is created just for an unknown id.
VedadoDataSource *VedadoXMLDefReader::obtainDataSource(const QString &id, VedadoDataSource::DataSourceType type)
{
    VedadoDef *def = reportDef();
    if (VedadoCustomDSProvider *provider = def->customDSProvider())
        return provider->createCustomDataSource(id, type, def);
    if (VedadoDataSource *existing = def->dataSource(id))
        return existing;

    switch (type) {
    case VedadoDataSource::Sql:
        return new VedadoSQLDataSource(def);
    case VedadoDataSource::Text:
        return new VedadoTextDataSource(def);
    case VedadoDataSource::Xml:
        return new VedadoXMLDataSource(def);
    case VedadoDataSource::StringList:
        return new VedadoStringListDataSource(def);
    case VedadoDataSource::ItemModel:
        return new VedadoItemModelDataSource(def);
    case VedadoDataSource::Custom:
        break;
    }
    return createCustomDataSource(id);
}

// Repeats the checks for an existing source and a provider, so that it also gives the right source
// when it is called directly. Without a factory the result is null.
VedadoDataSource *VedadoXMLDefReader::createCustomDataSource(const QString &id)
{
    qCDebug(lcVedado, "Load custom datasource: %s", qUtf8Printable(id));
    VedadoDef *def = reportDef();
    if (VedadoDataSource *existing = def->dataSource(id))
        return existing;
    if (VedadoCustomDSProvider *provider = def->customDSProvider())
        return provider->createCustomDataSource(id, VedadoDataSource::Custom, def);
    VedadoDataSourceFactory *factory = def->dataSourceFactory();
    return factory ? factory->createCustomDataSource(id) : nullptr;
}

void VedadoXMLDefReader::readDataSourceAttributes(VedadoDataSource *source)
{
    // An unknown or absent location counts as static, and an unknown or absent role as begin.
    source->setLocationType(VedadoXMLNames::locationTypes.value(attrib("source"), VedadoDataSource::Static));
    source->setOpenRole(VedadoXMLNames::openRoles.value(attrib("openRole"), VedadoDataSource::Begin));
    if (isAttrib("parentID"))
        source->setParentId(attribToString("parentID"));
    if (isAttrib("briefDesc"))
        source->setBriefDescription(attribToString("briefDesc"));
    if (isAttrib("emptyIsForbidden"))
        source->setAllowEmpty(!attribToBool("emptyIsForbidden"));
    // Read after emptyIsForbidden, so allowEmpty wins when both are present: with both set to
    // true, an empty source is allowed.
    if (isAttrib("allowEmpty"))
        source->setAllowEmpty(attribToBool("allowEmpty"));
    if (isAttrib("primaryKeyColumn"))
        source->setPrimaryKeyColumn(attribToInt("primaryKeyColumn"));
    source->setEnabled(!isAttrib("enabled") || attribToBool("enabled"));

    source->read(this);
    // The definition's connection is a fallback, so it is applied after read(), when the source's
    // own settings are in place.
    if (source->connectionID().isEmpty())
        source->setConnectionID(reportDef()->connectionID());
}

// A static source has its content in the element. For other locations the text is a file name or,
// for the location "parameter", the name of a parameter: with the text "ids" and a parameter ids
// of "1,2", the file name becomes "ids" and the content "1,2". An unknown parameter leaves the
// content untouched.
void VedadoXMLDefReader::readDataSourceText(VedadoDataSource *source)
{
    const QString text = readElementText(SkipChildElements).trimmed();
    if (source->locationType() == VedadoDataSource::Static) {
        source->setSpecText(text);
        return;
    }
    source->setFileName(text);
    if (source->locationType() == VedadoDataSource::Parameter) {
        if (const QVariant value = reportDef()->parameter(text); value.isValid())
            source->setSpecText(value.toString());
    }
}

void VedadoXMLDefReader::organizeDataSources()
{
    for (VedadoDataSource *source : reportDef()->dataSources()) {
        if (!source || source->openRole() != VedadoDataSource::Child)
            continue;
        // A parent id that matches no source leaves the child without a link, and reading goes on.
        if (VedadoDataSource *parent = reportDef()->dataSource(source->parentId()))
            source->setParentDataSource(parent);
    }
}

void VedadoXMLDefReader::readVariables()
{
    readChildren("variable", [this] { readVariable(); });
}

void VedadoXMLDefReader::readVariable()
{
    auto variable = std::make_unique<VedadoVariable>();
    variable->setID(attribToString("id"));
    variable->setFunction(attribToString("funcType"));
    variable->setScope(attribToString("scope"));
    variable->setInitValue(attribToReal("initValue"));
    variable->setExpression(readElementText(SkipChildElements));
    variable->setValue(0, VedadoData::Numeric);

    // The definition only copies a variable whose id it knows.
    const bool known = reportDef()->variable(variable->id());
    // An unknown id hands the object over to the definition. With a known id the object stays with
    // the unique_ptr, which deletes it at the end of this method.
    reportDef()->addVariable(known ? variable.get() : variable.release());
}

void VedadoXMLDefReader::readScripts()
{
    readChildren("script", [this] { readScript(); });
}

void VedadoXMLDefReader::readScript()
{
    VedadoScript script;
    script.setId(attribToString("id"));
    script.setFunction(readElementText(SkipChildElements));
    reportDef()->addScript(script);
}

void VedadoXMLDefReader::readParameters()
{
    readParameters(reportDef()->parametersRef());
}

// The section is read first, while the reader still stands on the element that carries its
// attributes.
void VedadoXMLDefReader::readBand(VedadoSection *section)
{
    readSection(section);
    readItems(section);
}

// A second element of one of these four kinds deletes the section of the first.

void VedadoXMLDefReader::readPageHeader()
{
    // The old header must leave the list before addPageHeader() deletes it, or afterRead() would
    // follow a dangling pointer. On the first element there is no header yet and nothing is
    // removed.
    sectionsRead().removeOne(reportDef()->pageHeader());
    readBand(reportDef()->addPageHeader());
}

void VedadoXMLDefReader::readPageFooter()
{
    sectionsRead().removeOne(reportDef()->pageFooter());
    readBand(reportDef()->addPageFooter());
}

void VedadoXMLDefReader::readReportHeader()
{
    sectionsRead().removeOne(reportDef()->reportHeader());
    readBand(reportDef()->addReportHeader());
}

void VedadoXMLDefReader::readReportFooter()
{
    sectionsRead().removeOne(reportDef()->reportFooter());
    readBand(reportDef()->addReportFooter());
}

void VedadoXMLDefReader::readDetails()
{
    readChildren("detail", [this] { readDetail(); });
}

void VedadoXMLDefReader::readDetail()
{
    VedadoSection *detail = reportDef()->addDetail();
    readSection(detail);
    detail->setDataSourceId(attribToString("datasource"));
    detail->setSecondaryDataSourceId(attribToString("datasource2"));
    // The link is made right away, and is null if no source has this id.
    detail->setDataSource(reportDef()->dataSource(detail->dataSourceId()));

    while (readNextStartElement()) {
        if (name() == "items")
            readItems(detail);
        else if (name() == "groups")
            readGroups(detail);
        else
            readUnknownElement();
    }
}

void VedadoXMLDefReader::readGroups(VedadoSection *detail)
{
    readChildren("group", [this, detail] { readGroup(detail); });
}

void VedadoXMLDefReader::readGroup(VedadoSection *detail)
{
    VedadoGroup *group = reportDef()->addGroup(detail);
    group->setId(attribToString("id"));
    const QString expression = attribToString("groupExp");
    // A group expression of "0" is stored as "%CONST"; other expressions are kept as written.
    group->setGroupExp(expression == "0" ? QStringLiteral("%CONST") : expression);
    group->setResetVarList(attribToString("resetVariables"));
    group->setReprintHeaderOnNextPage(attribToBool("reprintHeader"));
    group->setStartsOnNewPage(attribToBool("startsOnNewPage"));
    if (isAttrib("pageBreakExp"))
        group->setPageBreakExp(attribToString("pageBreakExp"));
    if (isAttrib("resetPageNo"))
        group->setResetPageNo(attribToBool("resetPageNo"));

    while (readNextStartElement()) {
        if (name() == "groupheader")
            readGroupHeader(group);
        else if (name() == "groupfooter")
            readGroupFooter(group);
        else
            readUnknownElement();
    }
}

void VedadoXMLDefReader::readGroupHeader(VedadoGroup *group)
{
    VedadoSection *header = reportDef()->addGroupHeader(group);
    // A group with the id "g1" gets a header "GH_g1" and, in readGroupFooter(), a footer "GF_g1".
    header->setId("GH_" + group->groupId());
    readBand(header);
}

void VedadoXMLDefReader::readGroupFooter(VedadoGroup *group)
{
    VedadoSection *footer = reportDef()->addGroupFooter(group);
    footer->setId("GF_" + group->groupId());
    readBand(footer);
}

void VedadoXMLDefReader::readField(VedadoFieldItem *item)
{
    reportDef()->addFieldItem(item);
}

void VedadoXMLDefReader::afterReadItem(VedadoItem *item)
{
    if (item->isDynamic())
        reportDef()->addDynamicItem(item);
}

void VedadoXMLDefReader::afterRead()
{
    // The same parents as locateParentSection() finds, through one index: a definition can hold thousands of
    // sections that name a parent.
    QHash<QString, VedadoSection *> firstOfId;
    for (VedadoSection *section : qAsConst(sectionsRead())) {
        // The first section with an id wins, as in locateParentSection(). Empty ids stay out of
        // the index, so a section that names no parent finds none.
        if (!section->id().isEmpty() && !firstOfId.contains(section->id()))
            firstOfId.insert(section->id(), section);
    }
    // This needs a second pass, because a section may be read before the one it names as its
    // parent.
    for (VedadoSection *section : qAsConst(sectionsRead())) {
        if (VedadoSection *parent = firstOfId.value(section->parentId()))
            parent->addChildSection(section);
    }
}

// Searches in reading order and returns null for an empty or unknown id. A change to this rule has
// to be made in afterRead() as well, which does not call this method.
VedadoSection *VedadoXMLDefReader::locateParentSection(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    for (VedadoSection *section : qAsConst(sectionsRead())) {
        if (section->id() == id)
            return section;
    }
    return nullptr;
}
