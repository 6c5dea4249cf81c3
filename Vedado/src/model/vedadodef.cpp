/*
 * Keeps the data side of a definition: sources, parameters, variables and renderers filed by name,
 * and the resets that empty them. A reset first deletes sections and variables in deleteContent(),
 * then sorts the data sources into those that stay and those that go. Sources are held through
 * QPointer, so an entry turns null when its source is deleted elsewhere, and loops over the map
 * allow for that.
 */
#include "vedadodef.h"

#include "vedadocustomdsprovider.h"
#include "vedadodatasourcefactory.h"
#include "vedadographrenderer.h"
#include "vedadovariable.h"

#include <QSet>
#include <utility>

namespace {

// Lists the sources' own ids, in the order of the map's keys, and passes over null entries.
template <typename Predicate>
QStringList idsWhere(const VedadoDef::DataSourceMap &sources, Predicate accepts)
{
    QStringList ids;
    for (const auto &source : sources) {
        if (source && accepts(*source))
            ids.append(source->id());
    }
    return ids;
}

// `added` is taken by value on purpose of the clearing: a caller may pass this definition's own
// parameters with clearFirst, and the copy survives target.clear(). Without clearFirst, an
// existing name gets the new value and other names stay.
template <typename Table>
void mergeParameters(QHash<QString, QVariant> &target, Table added, bool clearFirst)
{
    if (clearFirst)
        target.clear();
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        target.insert(it.key(), it.value());
}

} // namespace

VedadoDummyDataSourceFactory VedadoDef::m_dummyDataSourcefactory;

VedadoDef::VedadoDef(QObject *parent) : QObject(parent), m_dataSourceFactory(&m_dummyDataSourcefactory) {}

VedadoDef::~VedadoDef()
{
    // Runs while the members still exist, since items take themselves out of the item lists when
    // they are deleted.
    reset(true);
}

void VedadoDef::reset(bool renderers, bool parameters, bool userFunctions, bool stringLists, bool keepCustomDataSources)
{
    deleteContent();
    removeDataSources(keepCustomDataSources);
    if (renderers)
        m_renderers.clear();
    if (parameters)
        m_parameters.clear();
    if (userFunctions)
        m_userFunctions.clear();
    if (stringLists)
        m_stringLists.clear();
}

// Even reset(false) deletes the content and removes the data sources that are not custom; the flag
// decides only about the four tables.
void VedadoDef::reset(bool all)
{
    reset(all, all, all, all, true);
}

void VedadoDef::resetForRun()
{
    deleteContent();
    releaseDataSources(true);
}

void VedadoDef::deleteContent()
{
    // Emptied before the sections go, so items that leave these lists on deletion have nothing to
    // search through.
    m_fieldItems.clear();
    m_dynamicItems.clear();
    qDeleteAll(std::exchange(m_variables, {}));
    removePageHeader();
    removePageFooter();
    removeReportHeader();
    removeReportFooter();
    deleteDetailsAndGroups();
}

void VedadoDef::addDataSource(VedadoDataSource *source)
{
    if (source)
        m_dataSources.insert(source->id(), source);
}

void VedadoDef::addDocumentDataSource(VedadoDataSource *source)
{
    addDataSource(source);
    m_documentDataSources.append(source);
}

void VedadoDef::addDataSources(const QList<VedadoDataSource *> &sources)
{
    for (VedadoDataSource *source : sources)
        addDataSource(source);
}

VedadoDataSource *VedadoDef::dataSource(const QString &id) const
{
    // Null stands both for an unknown id and for an entry whose source is gone. Unlike
    // dataSourceRef(), the lookup adds no entry.
    const auto it = m_dataSources.constFind(id);
    return it == m_dataSources.constEnd() ? nullptr : it->data();
}

QStringList VedadoDef::dataSourceIdList() const
{
    return idsWhere(m_dataSources, [](const VedadoDataSource &source) { return source.isEnabled(); });
}

QStringList VedadoDef::dataSourceIdList(VedadoDataSource::OpenRoles role) const
{
    return idsWhere(m_dataSources, [role](const VedadoDataSource &source) { return source.openRole() == role; });
}

void VedadoDef::removeDataSource(VedadoDataSource *source)
{
    if (source && m_dataSources.remove(source->id()) > 0)
        delete source;
}

void VedadoDef::removeDataSources(bool keepCustom)
{
    if (keepCustom) {
        releaseDataSources(false);
        return;
    }
    // The map is emptied before the first deletion. A source filed under two ids is deleted once,
    // because its second QPointer is null by then.
    const DataSourceMap sources = std::exchange(m_dataSources, {});
    for (const auto &source : sources)
        delete source.data();
    m_documentDataSources.clear();
}

void VedadoDef::removeDataSourcesNoDelete()
{
    m_dataSources.clear();
}

void VedadoDef::releaseDataSources(bool documentOnly)
{
    const DataSourceMap sources = std::exchange(m_dataSources, {});
    // A set, so that a definition of many sources is released in a time that grows with them.
    QSet<const VedadoDataSource *> fromDocument;
    for (const QPointer<VedadoDataSource> &source : std::exchange(m_documentDataSources, {}))
        fromDocument.insert(source.data());
    for (const auto &source : sources) {
        if (!source)
            continue;
        // With one host source, one document source and one custom source, documentOnly deletes
        // just the document source, while a call without it leaves just the custom one. Sources
        // that stay are filed again under their present id. When m_deleteDataSources is off, the
        // others only drop out of the map.
        if (source->dataSourceType() == VedadoDataSource::Custom || (documentOnly && !fromDocument.contains(source)))
            addDataSource(source);
        else if (m_deleteDataSources)
            delete source.data();
    }
}

VedadoCustomDSProvider *VedadoDef::customDSProvider() const
{
    // The QPointer yields null once the provider has been destroyed.
    return m_customDSProvider;
}

void VedadoDef::setCustomDSProvider(VedadoCustomDSProvider *provider)
{
    m_customDSProvider = provider;
}

void VedadoDef::addParameters(const QHash<QString, QVariant> &parameters, bool clearFirst)
{
    mergeParameters(m_parameters, parameters, clearFirst);
}

void VedadoDef::addParameters(const QMap<QString, QVariant> &parameters, bool clearFirst)
{
    mergeParameters(m_parameters, parameters, clearFirst);
}

void VedadoDef::addVariable(VedadoVariable *variable)
{
    // Assigning to the stored variable keeps pointers from variable() valid. The argument must not
    // be null.
    if (VedadoVariable *existing = m_variables.value(variable->id()))
        *existing = *variable;
    else
        m_variables.insert(variable->id(), variable);
}

void VedadoDef::removeVariable(VedadoVariable *variable)
{
    // The argument may be the stored variable or a separate object with the same id. In the second
    // case both are deleted; the comparison prevents a double deletion in the first. With an
    // unknown id nothing is deleted.
    VedadoVariable *stored = variable ? m_variables.take(variable->id()) : nullptr;
    if (stored && stored != variable)
        delete variable;
    delete stored;
}

bool VedadoDef::renameVariable(VedadoVariable *variable, const QString &id)
{
    const auto entry = std::find(m_variables.begin(), m_variables.end(), variable);
    // The default value of the lookup makes a free id compare equal to the variable, so one test
    // accepts a free id and the variable's own. Renaming "a" to "b" while another variable holds
    // "b" returns false and changes nothing.
    if (entry == m_variables.end() || m_variables.value(id, variable) != variable)
        return false;
    m_variables.erase(entry);
    variable->setID(id);
    // Filed under what id() returns after the change, so key and id agree.
    m_variables.insert(variable->id(), variable);
    return true;
}

void VedadoDef::addGraphItemRenderer(VedadoGraphRenderer *renderer)
{
    if (renderer)
        m_renderers.insert(renderer->id(), renderer);
}

void VedadoDef::addGraphItemRenderers(const QList<VedadoGraphRenderer *> &renderers)
{
    for (VedadoGraphRenderer *renderer : renderers)
        addGraphItemRenderer(renderer);
}

QString VedadoDef::zintInstallPath()
{
    return QString();
}

void VedadoDef::emitZintNotFound()
{
    emit zintNotFound();
}
