/*
 * Carries a report through its passes: reportProcess() may first run a counting pass against a
 * null output, then runs the pass that reaches the real one. runPass() resets the pass state,
 * opens the data sources, prepares the first record and renders between beginOutput() and
 * endOutput(). The steps share the flags, the page counters and the error kept in the definition,
 * which ends the work early. setReportDef() must come first, because options and errors are read
 * through m_def.
 */
#include "vedadodirector.h"

#include "vedado.h"
#include "vedadodatasourcerelation.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadonulloutput.h"
#include "vedadorectitem.h"
#include "vedadosection.h"

#include <QCoreApplication>

#include <algorithm>

VedadoDirector::VedadoDirector(Vedado *report)
    : QObject(report), m_report(report), m_evaluator(report ? report->evaluator() : nullptr)
{
    if (!m_evaluator) {
        m_ownEvaluator = std::make_unique<VedadoEvaluator>();
        m_evaluator = m_ownEvaluator.get();
    }
    m_evaluator->setDirector(this);
}

// The test leaves the evaluator alone if another director has registered with it since.
VedadoDirector::~VedadoDirector()
{
    // A host's evaluator outlives the run.
    if (m_evaluator->director() == this)
        m_evaluator->setDirector(nullptr);
}

void VedadoDirector::setReportDef(VedadoDef *def)
{
    m_def = def;
    m_evaluator->setReportDef(def);
}

VedadoOutput *VedadoDirector::output() const
{
    return m_report ? m_report->output() : nullptr;
}

const VedadoPageOption &VedadoDirector::option() const
{
    return *m_def->option();
}

bool VedadoDirector::hasError() const
{
    return m_def->error()->error();
}

void VedadoDirector::setError(const QString &message)
{
    m_def->error()->setError(message);
}

void VedadoDirector::fatalError(const QString &message)
{
    setError(message);
    stop();
}

void VedadoDirector::stop()
{
    finish();
    m_stopped = true;
    m_processState = Stopped;
}

// Acts through the error as well as the flags: the message keeps the report footer from printing
// and makes endOutput() mark the run as failed.
void VedadoDirector::cancel()
{
    fatalError(tr("Report process cancelled."));
}

void VedadoDirector::processEvents() const
{
    // Handlers run here in the middle of a pass and may call cancel(), so flags and error can
    // differ after this call.
    if (m_processEvents)
        QCoreApplication::processEvents();
}

bool VedadoDirector::reportProcess()
{
    const bool twoPasses = option().reportType() == Vedado::Report && option().isDoublePassMode();
    // If the counting pass fails, the real output is never begun.
    const bool done = (!twoPasses || runCountingPass()) && runPass();
    m_passState = SinglePass;
    m_headersToMove.clear();
    m_firstPassContentsAt.reset();
    return done;
}

bool VedadoDirector::runCountingPass()
{
    VedadoOutput *realOutput = output();
    // This object lives on the stack, so the report must not delete it, and the real output has to
    // be back in place before this method returns.
    VedadoNullOutput nullOutput(realOutput);
    nullOutput.setEndless(realOutput->isEndless());
    nullOutput.setAutoDelete(false);

    const int globalPageNum = m_globalPageNum;
    m_pageInfoList.clear();
    m_passState = FirstPass;
    m_report->setOutput(&nullOutput, false);
    const bool done = runPass();
    m_report->setOutput(realOutput, false);
    if (!done || hasError())
        return false;

    m_passState = SecondPass;
    // Both passes must number the same pages: if the first raised the number from 5 to 8, the
    // second starts from 5 again.
    m_globalPageNum = globalPageNum;
    // Blank pages are left out of the total: with m_pageNum at 10 and 9 pages that were not blank,
    // the count is 9.
    m_pageCount = std::min(m_pageNum, countPages());
    if (option().isEndless())
        realOutput->adjustEndlessHeight(nullOutput.finalPosMM().y());
    return true;
}

bool VedadoDirector::runPass()
{
    resetPass();
    if (!backUpTableOfContents()) {
        finishPass();
        return false;
    }
    // Nothing has begun on the output yet, so a failure only closes the sources that did open and
    // needs no endOutput().
    if (!openDataSources(VedadoDataSource::Sub) || !openDataSources()) {
        closeDataSources(true);
        finishPass();
        return false;
    }
    if (m_currentDataSource)
        emit dataRowCount(progressRowCount(m_currentDataSource));
    processEvents();

    resetFields();
    prepareFirstRecord();
    beginOutput();
    const bool done = m_subReportDataSource ? runSubReports() : reportSubProcess(true, true);
    endOutput();

    closeDataSources(true); // One of them may be reading the table of contents.
    writeTableOfContents();
    finishPass();
    return done;
}

void VedadoDirector::beginOutput()
{
    // An output whose painter goes on from the last copy or report turns to a new sheet in begin(), once printing has
    // started. That must wait for a page in the range, since this pass may have none.
    VedadoOutput *target = output();
    const bool sheetWaits =
        target->painter() && target->flagPrintStarted() && !target->isPageInRange(m_globalPageNum + 1);
    if (sheetWaits)
        target->setFlagPrintStarted(false);
    target->setReportNum(m_reportNumber);
    target->begin();
    if (sheetWaits) {
        // No page has begun, but the sheet still belongs to the earlier copy or report; the mark
        // keeps endOutput() from discarding it.
        target->setFlagPrintStarted(true);
        m_outputPageBegun = true;
    }
}

void VedadoDirector::endOutput()
{
    VedadoOutput *target = output();
    // With two copies only the second pass is the last, and in a batch only that of the last
    // report.
    const bool isLastPass = target->flagLastCopy() && (!target->batchMode() || target->flagLast());
    // Only a blank report gives a blank document: a range that holds none of the pages gives none.
    if (isLastPass && !m_jobPageBegun && !target->flagPrintStarted() && target->writesPages() && !hasError())
        setError(VedadoOutput::noPageInRangeError());

    // An error ends the batch with this report, so the output must close its document now.
    if (hasError())
        target->setRunFailed(true);
    if (target->batchMode() && hasError())
        target->setFlagLast(true);

    // A pass without any page in the range leaves no sheet behind, but for the one of a preview that has no other.
    if (!m_outputPageBegun && (target->flagPrintStarted() || !isLastPass))
        target->discardSheet();
    target->end();
}

void VedadoDirector::resetPass()
{
    m_processState = Started;
    m_sectionCounter = 0;
    m_variableCorrectionTag = NoCorrection;

    m_paintPos = {};
    m_pageStatus = PageInRange;
    m_pageNum = 0;
    m_pagesBegun = 0;
    m_sectionsBeforeBreak = 0;
    // The second pass keeps the total that the counting pass has just found.
    if (m_passState != SecondPass)
        m_pageCount = 0;
    m_pageIsOpen = false;
    m_pageIsBlank = true;
    m_blankPageSkipped = false;
    m_restartPageNumbers = false;
    m_outputPageBegun = false;
    m_printPageFooter = true;
    m_pageInsertions.reset();

    rewindDetails();
}

/// Lets go of everything that belongs to the definition, which is emptied after the process.
void VedadoDirector::finishPass()
{
    m_sourceTree.reset();
    m_subReportDataSource = nullptr;
    m_groupStackIn.clear();
    m_groupStackOut.clear();
    setCurrentDetailIndex(-1);
    m_currentSection = nullptr;
    m_lastPrintedSection = nullptr;
    m_evaluator->setSection(nullptr);
    m_loneHeader.reset();
    m_pageInsertions.reset();
    m_sectionInfoList.clear();
    m_rowBackground.reset();
}

// Shared by the start of a pass and each further sub-report record, so header and footer print
// again for each. Paint position and page numbers stay, since sub-reports may share a page.
void VedadoDirector::rewindDetails()
{
    m_flags.fill(false);
    m_stopped = false;
    setFlag(ReportHeaderPending, true);
    setFlag(ReportFooterPending, true);
    setFlag(FirstRecord, true);
    setCurrentDetailIndex(0);
    m_lastPrintedSection = nullptr;
}

void VedadoDirector::prepareFirstRecord()
{
    resetVariables(AllVariables);
    initGroupStacks();
    if (m_currentDetail)
        m_currentDetail->setFinished(false);
    // A source without a record still gets its variables reset and its group stacks built, but
    // there is nothing to add to them.
    if (m_currentDataSource && !m_currentDataSource->isValid())
        return;
    updateGroups(m_currentDetail);
    updateVariables();
}

bool VedadoDirector::runSubReports()
{
    const bool ownPages = option().subReportOnNewPage();
    bool done = reportSubProcess(true, ownPages);
    int records = 0;
    // The first record was handled above, so next() comes before each further run.
    while (!hasError() && m_subReportDataSource && checkRecordCount(records++) && m_subReportDataSource->next()) {
        rewindDetails();
        // Has to come before prepareFirstRecord(), which reads the first record into groups and
        // variables.
        refreshSourcesForSubReport();
        prepareFirstRecord();
        // An open page that the sub-reports share becomes page 1 itself; otherwise the next page
        // to begin does.
        if (option().isSubReportResetPageNo())
            m_pageNum = m_pageIsOpen ? 1 : 0;
        done = reportSubProcess(ownPages, ownPages);
    }
    // Closes the page that shared sub-reports leave open.
    if (m_pageIsOpen)
        pageEnd();
    return done;
}

bool VedadoDirector::reportSubProcess(bool beginPage, bool endPage)
{
    switch (option().reportType()) {
    case Vedado::Report:
        return normalReportProcess(beginPage, endPage);
    case Vedado::TextDocument:
        return documentReportProcess();
    case Vedado::Label:
        return labelProcess();
    }
    return true;
}

bool VedadoDirector::normalReportProcess(bool beginPage, bool endPage)
{
    // The variables already hold the first record. It is taken out while the first page begins and
    // the report header renders, and put back under the same tag.
    variableCorrections(true, ReportHeaderTag);
    if (beginPage) {
        pageBegin();
        insertEvenOddPage(false);
    }
    renderReportHeader(false);
    variableCorrections(false, ReportHeaderTag);

    // The loop ends either finished or with an error, so the report footer never has to wait for another page.
    while (renderDetailsAndGroups()) {
    }

    renderReportFooter();
    insertEvenOddPage(true);
    // In a counting pass this goes to the null output, where runCountingPass() reads it to set the
    // height of an endless page.
    output()->setFinalPosMM(m_paintPos);
    if (endPage)
        pageEnd();
    return true;
}

void VedadoDirector::renderReportHeader(bool keepBlank)
{
    VedadoSection *header = m_def->reportHeader();
    if (!header)
        setFlag(ReportHeaderPending, false);
    if (!flag(ReportHeaderPending) || hasError())
        return;

    if (renderSection(header)) {
        setFlag(ReportHeaderPending, false);
        if (keepBlank)
            m_pageIsBlank = true;
    } else if (flag(NoSpace)) {
        setError(tr("Report header is too large."));
    }
    // Checked even if the header did not print, since its condition stands apart from the
    // rendering.
    if (holds(header->pageBreakExp()))
        pageBreak(false, false);
}

void VedadoDirector::renderReportFooter()
{
    VedadoSection *footer = m_def->reportFooter();
    if (!footer)
        setFlag(ReportFooterPending, false);
    // After a cancel the report is finished too, but the error still holds the footer back.
    if (!flag(ReportFooterPending) || !isFinished() || hasError())
        return;

    if (renderSection(footer))
        setFlag(ReportFooterPending, false);
    else if (flag(NoSpace))
        setError(tr("Report footer is too large."));
}

/// Unlike a print-when condition, an empty one does not hold.
bool VedadoDirector::holds(const QString &condition)
{
    return !condition.isEmpty() && m_evaluator->evaluatePrintWhen(condition);
}
