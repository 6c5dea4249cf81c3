// Opening, refreshing and moving the data sources.

#include "vedadodatasourcerelation.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoitem.h"

namespace {

constexpr int maximumRecordsOfDetail = 1000000;

} // namespace

bool VedadoDirector::openDataSources(VedadoDataSource::OpenRoles role)
{
    // Iterates over a copy, so the loop stays valid if events handled inside openDataSource()
    // change the definition's map.
    const VedadoDef::DataSourceMap sources = m_def->dataSources();
    if (sources.isEmpty()) {
        setError(tr("No datasource is defined."));
        return false;
    }
    for (VedadoDataSource *source : sources) {
        if (!source)
            continue;
        // Set on each source, whatever its role, before the role decides about opening.
        // openDataSource() takes the text of a failure from this same object.
        source->setErrorHandler(m_def->error());
        if (source->openRole() == role && !openDataSource(source))
            return false;
    }
    return true;
}

bool VedadoDirector::openDataSources()
{
    if (!m_sourceTree)
        m_sourceTree = std::make_unique<VedadoDataSourceRelation>(this);
    // The tree is filled once: a later call finds the children in place and goes straight to
    // open() again.
    if (m_sourceTree->childCount() == 0 && !m_sourceTree->insertDataSources(m_def->dataSources())) {
        setError(m_sourceTree->errorMsg());
        return false;
    }
    if (m_sourceTree->childCount() == 0) {
        setError(tr("No datasource is defined."));
        return false;
    }
    if (m_sourceTree->open())
        return true;
    if (!hasError()) // A source that the host had opened has failed to refresh, without saying why.
        setError(tr("Cannot open the data sources."));
    return false;
}

bool VedadoDirector::openDataSource(VedadoDataSource *source)
{
    // A source that is disabled counts as a success, so it does not stop the run.
    if (source->isOpened() || !source->isEnabled())
        return true;

    source->evaluate(m_evaluator);
    emit dataSourceOpen(source->id());
    processEvents();
    if (!source->open()) {
        setError(
            QStringLiteral("Cannot open datasource \"%1\"\nError: %2").arg(source->id(), m_def->error()->errorMsg()));
        return false;
    }

    if (source->openRole() == VedadoDataSource::Sub)
        m_subReportDataSource = source;
    // The parameters that a source brings along are known only after it is open, so the items that
    // show parameters are refreshed here.
    if (source->hasParameters()) {
        m_def->addParameters(source->parameters(), false);
        updateParameterItems();
    }
    emit dataSourceOpened(source->id(), source->size());

    source->first();
    if (source->isValid()) {
        source->setAvailable(true);
    } else if (source->openRole() == VedadoDataSource::Begin && !source->allowEmpty()) {
        // Only a source of the Begin role has to hold data, unless it allows being empty. The
        // others open empty and are merely not marked as available.
        setError(tr("Data not found in datasource: %1").arg(source->id()));
        return false;
    }
    return true;
}

void VedadoDirector::updateParameterItems()
{
    for (VedadoItem *item : m_def->dynamicItems()) {
        if (item->sourceType() == VedadoItem::Parameter)
            item->updateContent();
    }
}

void VedadoDirector::closeDataSources(bool all, VedadoDataSource::OpenRoles role)
{
    for (VedadoDataSource *source : m_def->dataSources()) {
        if (source && (all || source->openRole() == role))
            source->close();
    }
}

bool VedadoDirector::updateDataSource(VedadoDataSource *source)
{
    source->evaluate(m_evaluator);
    if (!source->update())
        return false;
    // Nothing else opens a group's source, and not every kind opens when it is updated.
    if (!source->isOpened())
        return openDataSource(source);
    // openDataSource() goes to the first record itself, so this is for a source that was open
    // already.
    source->first();
    return true;
}

bool VedadoDirector::updateGroupDataSources(const QString &groupId)
{
    for (VedadoDataSource *source : m_def->dataSources()) {
        const bool ofGroup = source && source->openRole() == VedadoDataSource::Group && source->parentId() == groupId;
        if (ofGroup && source->isEnabled() && !updateDataSource(source))
            return false;
    }
    return true;
}

void VedadoDirector::refreshSourcesForSubReport()
{
    // Needs the tree that openDataSources() builds. The mark is set anew because advanceRecord()
    // takes it from a secondary source that has run out of records.
    for (VedadoDataSource *source : m_def->dataSources()) {
        if (source)
            source->setAvailable(true);
    }
    // Through the tree, so that each child gets the key of its parent's new first row.
    for (VedadoDataSourceRelation *node : m_sourceTree->childItems())
        node->open();
}

/// An expression can move a source back, so that a walk through it never ends.
bool VedadoDirector::checkRecordCount(int records)
{
    // Row 1000000 still passes and row 1000001 ends the run. The limit holds for one detail, as
    // setCurrentDetailIndex() starts the count at 0 again.
    if (records <= maximumRecordsOfDetail)
        return true;
    fatalError(tr("Too much processed data records. Endless loop is probably happening."));
    return false;
}

// Null stands for the current source. False covers the end of the data, a missing tree and an
// exceeded limit alike. The limit is tested on the detail's row, even when the secondary source is
// the one moved.
bool VedadoDirector::nextRecord(VedadoDataSource *source)
{
    return checkRecordCount(m_currentRow) && m_sourceTree
           && m_sourceTree->nextRecord(source ? source : currentDataSource());
}

bool VedadoDirector::previousRecord(VedadoDataSource *source)
{
    return m_sourceTree && m_sourceTree->previousRecord(source ? source : currentDataSource());
}

bool VedadoDirector::firstRecord(VedadoDataSource *source)
{
    return m_sourceTree && m_sourceTree->firstRecord(source ? source : currentDataSource());
}

bool VedadoDirector::lastRecord(VedadoDataSource *source)
{
    return m_sourceTree && m_sourceTree->lastRecord(source ? source : currentDataSource());
}

// Outside a single pass the rows are walked twice, so the total is doubled. With 40 rows the count
// is 80, and row 5 of the second pass is reported as 45.
int VedadoDirector::progressRowCount(VedadoDataSource *source) const
{
    return m_passState == SinglePass ? source->rowCount() : 2 * source->rowCount();
}

int VedadoDirector::progressCurrentRow(VedadoDataSource *source) const
{
    return m_passState == SecondPass ? source->rowCount() + m_currentRow : m_currentRow;
}
