// The walk through the details, record by record, with their groups and variables.

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoevaluator.h"
#include "vedadofielditem.h"
#include "vedadogroup.h"
#include "vedadoimageitem.h"
#include "vedadosection.h"

// Switches the row count, the detail and both sources together. An index outside the list gives a
// null detail and null sources, which renderDetailsAndGroups() answers with finish().
void VedadoDirector::setCurrentDetailIndex(int index)
{
    m_currentDetailIndex = index;
    m_currentRow = 0;
    m_currentDetail = m_def->details().value(index);
    m_currentDataSource = m_currentDetail ? m_def->dataSource(m_currentDetail->dataSourceId()) : nullptr;
    const QString secondaryId = m_currentDetail ? m_currentDetail->secondaryDataSourceId() : QString();
    m_secondaryDataSource = secondaryId.isEmpty() ? nullptr : m_def->dataSource(secondaryId);
}

/// One record; false when there is nothing more to do.
bool VedadoDirector::renderDetailsAndGroups()
{
    if (!m_currentDataSource)
        finish();
    if (isFinished())
        return false;
    if (m_currentRow == 0 && !m_currentDataSource->isValid() && !activateNextDetail())
        return false;

    // Read after the step above, because activateNextDetail() may have replaced m_currentDetail.
    VedadoSection *detail = m_currentDetail;
    if (holds(detail->pageBreakExp()))
        pageBreak(false, true);
    if (isFinished() || !groupOut(false))
        return false;

    // A record that was not rendered comes back with the next call. VariablesUpdated then keeps
    // the variables from counting it a second time.
    if (!flag(FirstRecord) && !flag(VariablesUpdated))
        updateVariables();
    const bool rendered = groupIn() && renderRecord(detail);
    setFlag(VariablesUpdated, !rendered);
    if (!rendered || isFinished())
        return false;

    setFlag(FirstRecord, false);
    m_processState = DetailPrinted;
    // renderGroupHeader() lets a page with nothing but headers pass as blank. Now that a record is
    // on it, the page counts as used.
    if (m_pageHoldsOnlyHeaders)
        m_pageIsBlank = false;
    return advanceRecord(detail);
}

bool VedadoDirector::renderRecord(VedadoSection *detail)
{
    if (!renderSection(detail))
        return false;
    for (VedadoSection *child : detail->childSections()) {
        if (!renderSection(child))
            return false;
    }
    return true;
}

bool VedadoDirector::advanceRecord(VedadoSection *detail)
{
    if (nextRecord()) {
        ++m_currentRow;
        // The secondary source moves in step but does not decide when the detail ends: without a
        // further record it becomes unavailable and the walk goes on.
        if (m_secondaryDataSource)
            m_secondaryDataSource->setAvailable(nextRecord(m_secondaryDataSource));
        emitRowProgress(m_currentDataSource);
        updateGroups(detail);
        return true;
    }

    setFlag(DataExhausted, true);
    if (isFinished() || (!detail->isFinished() && !groupOut(true)))
        return false;
    detail->setFinished(true);
    return activateNextDetail();
}

void VedadoDirector::emitRowProgress(VedadoDataSource *source)
{
    const int row = progressCurrentRow(source);
    emit dataRowProgress(source->id(), row);
    emit dataRowProgress(row);
}

// Steps past details that have a parent or an empty source, then resets variables and groups for
// the one it stops at. With details 0 to 3, where 1 has a parent and 2 has no records, it goes
// from 0 to 3.
bool VedadoDirector::activateNextDetail()
{
    const auto hasRecordsOfItsOwn = [this] {
        if (!m_currentDetail->parentId().isEmpty() || !m_currentDataSource)
            return false;
        firstRecord();
        return m_currentDataSource->isValid();
    };
    do {
        if (m_currentDetailIndex + 1 >= m_def->details().size()) {
            finish();
            lastRecord();
            return false;
        }
        setCurrentDetailIndex(m_currentDetailIndex + 1);
    } while (!hasRecordsOfItsOwn());

    emit dataRowCount(progressRowCount(m_currentDataSource));
    m_currentDetail->setFinished(false);
    resetVariables(CurrentDataSourceVariables);
    initGroupStacks();
    // groupIn() opens only groups marked as changed, so they are evaluated against the first
    // record right after their reset.
    updateGroups(m_currentDetail);
    if (m_currentDetail->startsOnNewPage() && m_evaluator->evaluatePrintWhen(m_currentDetail->printWhen()))
        pageBreak(false, false);
    setFlag(DataExhausted, false);
    // While FirstRecord is set, renderDetailsAndGroups() skips updateVariables(). Clearing it lets
    // this detail's first record count in the variables just reset.
    setFlag(FirstRecord, false);
    return true;
}

// Both stacks keep the next group to handle at the end. For groups A and B, outer first, the in
// stack becomes B, A. groupIn() takes A, then B, the out stack becomes A, B, and groupOut() closes
// B before A.
void VedadoDirector::initGroupStacks()
{
    m_groupStackIn.clear();
    m_groupStackOut.clear();
    if (!m_currentDetail)
        return;
    for (VedadoGroup *group : m_currentDetail->groups()) {
        for (VedadoSection *section : {group->header(), group->footer()}) {
            if (section)
                section->setPrintLock(false);
        }
        group->setInitialPrintDone(false);
        group->reset();
        m_groupStackIn.prepend(group);
    }
}

void VedadoDirector::updateGroups(VedadoSection *detail)
{
    if (!detail)
        return;
    // A change in an outer group carries to the groups inside it. If a record brings a new country
    // but the same city name, the city group is marked as changed too.
    bool outerChanged = false;
    for (VedadoGroup *group : detail->groups()) {
        if (!m_evaluator->evaluateGroup(group)) {
            fatalError(tr("Invalid group column or expression: %1\nGroup ID: %2\nValue: %3")
                           .arg(group->expression(), group->groupId(), group->value()));
            return;
        }
        outerChanged = outerChanged || group->isGroupChanged();
        group->setGroupChanged(outerChanged);
    }
}

/// Closes the groups that have changed, or at the end of the data all of them, from the inside out.
bool VedadoDirector::groupOut(bool atEnd)
{
    // The innermost open group is last. updateGroups() passes a change inwards, so if this one is
    // unchanged, none further out has changed and the loop may stop.
    while (!m_groupStackOut.isEmpty() && (atEnd || m_groupStackOut.constLast()->isGroupChanged())) {
        VedadoGroup *group = m_groupStackOut.constLast();
        // The row count already stands on the record that caused the change, but the footer
        // belongs to the one before. If rows 0 to 2 form a group, the change shows at row 3 and
        // the footer is rendered with 2. At the end of the data the row has not moved.
        const int rowsAhead = atEnd ? 0 : 1;
        m_currentRow -= rowsAhead;
        const bool rendered = renderSection(group->footer(), group);
        m_currentRow += rowsAhead;
        if (!rendered)
            return false;
        // Inner groups go back first, which leaves the outermost at the end for groupIn(). A group
        // whose footer failed stays on the out stack.
        m_groupStackIn.append(m_groupStackOut.takeLast());
        resetGroup(group);
    }
    return true;
}

void VedadoDirector::resetGroup(VedadoGroup *group)
{
    if (group->header())
        group->header()->setPrintLock(false);
    // The next header and footer are those of another group, even when nothing is printed in between.
    if (m_lastPrintedSection && m_lastPrintedSection->group() == group)
        m_lastPrintedSection = nullptr;

    const QStringList ids = group->resetVarList().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        if (VedadoVariable *variable = m_def->variable(id.trimmed()))
            variable->reset();
    }
}

/// Opens the groups that have changed, from the outside in.
bool VedadoDirector::groupIn()
{
    bool pageBroken = false;
    while (!m_groupStackIn.isEmpty() && m_groupStackIn.constLast()->isGroupChanged()) {
        VedadoGroup *group = m_groupStackIn.constLast();
        updateGroupDataSources(group->groupId());

        // The group's first page is page 1, be it the next one or this one.
        m_restartPageNumbers = group->isResetPageNo();
        if (groupBreaksPage(group, pageBroken)) {
            pageBreak(true, true);
            pageBroken = true;
        }
        // If the flag is still set here, the current page becomes page 1. Clearing it keeps it
        // from acting on a later page or group.
        if (std::exchange(m_restartPageNumbers, false))
            m_pageNum = 1;

        if (!renderGroupHeader(group))
            return false;
        m_groupStackOut.append(m_groupStackIn.takeLast());
        group->setInitialPrintDone(true);
    }
    return true;
}

bool VedadoDirector::renderGroupHeader(VedadoGroup *group)
{
    VedadoSection *header = group->header();
    const bool wasBlank = m_pageIsBlank;
    const int page = m_globalPageNum;
    const int index = m_sectionCounter;
    const double top = m_paintPos.y();

    // The variables already include the record that the group opens with. Its share is taken back
    // for the header and restored before the result is checked, even on failure.
    variableCorrections(true, GroupHeaderTag);
    const bool rendered = renderSection(header, group);
    variableCorrections(false, GroupHeaderTag);
    if (!rendered)
        return false;

    const bool onSamePage = m_globalPageNum == page;
    const bool movedWithLoneHeader = !onSamePage && m_pageHoldsOnlyHeaders;
    if ((wasBlank || movedWithLoneHeader) && !m_pageIsBlank) {
        m_pageIsBlank = true;
        m_pageHoldsOnlyHeaders = true;
    } else if (m_passState == FirstPass && !wasBlank && onSamePage && m_sectionCounter > index && header->notAlone()) {
        // The height is the distance painted: from 200 to 260 it stores 60. A header that began a
        // blank page or ended on another page is not recorded.
        m_loneHeader = LoneHeader{m_sectionInfoList.constLast(), m_paintPos.y() - top};
    }
    return true;
}

bool VedadoDirector::groupBreaksPage(const VedadoGroup *group, bool alreadyBroken)
{
    if (!group->initialPrintDone())
        return group->startsOnNewPage() && m_def->reportHeader();
    return !alreadyBroken && (group->startsOnNewPage() || holds(group->pageBreakExp()));
}

bool VedadoDirector::renderRepeatedGroupHeaders(const VedadoSection *except)
{
    if (m_pagesBegun <= 1 || flag(FirstRecord))
        return true;
    for (VedadoGroup *group : qAsConst(m_groupStackOut)) {
        VedadoSection *header = group->header();
        if (!header || header == except || !group->repeatHeaderOnNextPage())
            continue;
        header->setPrintLock(false); // Still set when a single section has filled the whole page before.
        if (!renderSection(header, group))
            return false;
        // Locked again so that the header does not repeat within the group; resetGroup() unlocks
        // it when the group closes.
        header->setPrintLock(true);
    }
    return true;
}

void VedadoDirector::setGroupHeaderPrintLocks(bool locked)
{
    if (!m_currentDetail)
        return;
    for (VedadoGroup *group : m_currentDetail->groups()) {
        if (group->header())
            group->header()->setPrintLock(locked);
    }
}

void VedadoDirector::updateVariables()
{
    for (VedadoVariable *variable : m_def->variables()) {
        if (!m_evaluator->evaluateVariable(variable) && option().variableErrorAlert())
            fatalError(tr("Variable error in %1").arg(variable->id()));
    }
}

void VedadoDirector::resetVariables(VariableResetMode mode)
{
    for (VedadoVariable *variable : m_def->variables()) {
        if (mode == AllVariables || variable->relatedDataSource() == m_currentDataSource)
            variable->reset();
    }
}

void VedadoDirector::resetVariablesByScope(VedadoVariable::ResetScope scope)
{
    for (VedadoVariable *variable : m_def->variables()) {
        if (variable->scope() == scope)
            variable->reset();
    }
}

void VedadoDirector::variableCorrections(bool undo, CorrectionTag tag)
{
    // The tag remembers whose undo is in force. During a group header, an undo with another tag is
    // ignored because one is active, and its redo because the tags differ; the header's own redo
    // restores the variables.
    if (m_variableCorrectionTag != (undo ? NoCorrection : tag))
        return;
    // Without a valid record nothing is undone, and as the tag stays NoCorrection, the matching
    // redo does nothing either.
    if (undo && !(m_currentDataSource && m_currentDataSource->isValid()))
        return;

    for (VedadoVariable *variable : m_def->variables()) {
        if (variable->relatedDataSource() == m_currentDataSource)
            variable->correction(undo ? VedadoVariable::Undo : VedadoVariable::Redo);
    }
    m_variableCorrectionTag = undo ? tag : NoCorrection;
}

void VedadoDirector::resetFields()
{
    for (VedadoFieldItem *field : m_def->fieldItems())
        field->clearLastValue();
}

void VedadoDirector::updateCurrentDetailItems()
{
    if (!m_currentDetail)
        return;
    for (VedadoItem *item : m_currentDetail->engineItems())
        item->updateValue(output(), m_evaluator);
}

void VedadoDirector::resetImages(VedadoSection *section)
{
    if (!section)
        return;
    for (VedadoItem *item : section->engineItems()) {
        if (item->objectType() == VedadoItem::Image) {
            static_cast<VedadoImageItem *>(item)->clearCachedImage();
            return;
        }
    }
}

void VedadoDirector::resetImagesAll()
{
    // A section that the definition does not have comes as null, and resetImages() skips it.
    for (VedadoSection *section :
         {m_def->pageHeader(), m_def->pageFooter(), m_def->reportHeader(), m_def->reportFooter()})
        resetImages(section);
    for (VedadoSection *section : m_def->groupSections())
        resetImages(section);
}
