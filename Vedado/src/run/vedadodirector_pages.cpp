// Placing sections on pages, and beginning, ending and breaking the pages.

#include "vedado.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadofielditem.h"
#include "vedadooutput.h"
#include "vedadosection.h"
#include "vedadosectiondirector.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Renders sections at the current paint position and turns the page when one does not fit.
// renderSection tries the open page first and then renderOnNextPage, which goes through pageBreak
// and turnPage: the old page ends with its footer, the new one begins with its header, and group
// headers may be repeated. The first pass records which pages stayed blank and how many sections
// came before them, and the second uses this to leave such pages out. Flags shared by these
// methods tell what the open page holds, so the order in which they are set matters.
constexpr double endlessSpaceMM = 999999;
constexpr double anchorGapMM = 0.5;

} // namespace

/// A failure always leaves an error.
bool VedadoDirector::renderSection(VedadoSection *section, VedadoGroup *group)
{
    // Nothing to print counts as success, so callers can pass a missing page header without a
    // check.
    if (!section || section->printLock())
        return true;

    m_currentSection = section;
    emit sectionProgress(section->id());
    if (section->type() == VedadoSection::ReportFooter && section->startsOnNewPage())
        pageBreak(false, true);

    // A group is found to have ended only on the first record of the next.
    const bool steppedBack = section->type() == VedadoSection::GroupFooter && option().reportType() == Vedado::Report
                             && !flag(DataExhausted) && option().isDataTrimming() && previousRecord();
    const bool rendered = renderAtPaintPos(section, group, false) || renderOnNextPage(section, group);
    if (steppedBack)
        nextRecord();

    if (!rendered)
        reportSectionFailure(section);
    else if (section->type() != VedadoSection::GroupHeader)
        setGroupHeaderPrintLocks(false);
    return rendered;
}

bool VedadoDirector::renderAtPaintPos(VedadoSection *section, VedadoGroup *group, bool lastAttempt)
{
    if (section->anchorToPageFooter())
        anchorBottomPaintPosY(section);
    VedadoSectionDirector sectionDirector(this, section, group);
    sectionDirector.setLastAttempt(lastAttempt);
    return sectionDirector.renderSection();
}

// Retries a section that found no room: first on this page if it holds only its header, then after
// a page break. Both retries are marked as the last attempt.
bool VedadoDirector::renderOnNextPage(VedadoSection *section, VedadoGroup *group)
{
    const VedadoSection::Type type = section->type();
    if (!flag(NoSpace))
        return false;
    // A new page offers no more room to a page header or footer, or to a section taller than the
    // pure page.
    if (type == VedadoSection::PageHeader || type == VedadoSection::PageFooter
        || section->height() > option().purePageSize().height()) {
        fatalError(tr("Invalid section size: %1").arg(section->tag()));
        return false;
    }

    // Records that painted nothing have filled this page all the same.
    if (m_processState == DetailPrinted && m_paintPos.y() > m_contentTop)
        m_pageIsBlank = m_pageHoldsOnlyItsHeader = false;
    // A section that has to break anyway would leave this page empty but for its header.
    if (m_pageHoldsOnlyItsHeader && renderAtPaintPos(section, group, true))
        return true;
    // These two kinds belong to a record that the variables already include, and that now goes to the next page.
    pageBreak(type == VedadoSection::GroupHeader || type == VedadoSection::Detail, true);
    if (m_blankPageSkipped) // The section paints nothing, so it may as well be laid out over this page.
        m_paintPos.setY(m_contentTop);
    // The break may already have printed this section among the repeated group headers. Its print
    // lock then keeps it from appearing twice.
    return section->printLock() || renderAtPaintPos(section, group, true);
}

void VedadoDirector::reportSectionFailure(const VedadoSection *section)
{
    // The first error is kept, as it is nearer to the cause.
    if (hasError())
        return;
    if (!flag(NoSpace))
        fatalError(tr("Cannot render section: %1").arg(section->id()));
    else if (section->type() == VedadoSection::Detail)
        setError(tr("Detail section is too large."));
    else
        setError(tr("Invalid section size: %1").arg(section->tag()));
}

void VedadoDirector::anchorBottomPaintPosY(const VedadoSection *section)
{
    // With 40 mm to spare the section moves down by 39.5. Automatic heights are left alone,
    // because the final height is not known before rendering.
    const double spare = spaceToBottomMM() - section->height();
    if (!section->autoHeight() && !output()->isEndless() && spare > 0)
        translatePaintPosY(spare - anchorGapMM);
}

double VedadoDirector::bottomYPosMM() const
{
    if (output() && output()->isEndless())
        return -1;
    const VedadoSection *footer = m_def->pageFooter();
    // A footer that is not printed on this page leaves its room to the content. With a page of 297
    // mm, a bottom margin of 10 and a footer of 15, the content ends at 272, or at 282 without the
    // footer.
    const double footerHeight = footer && m_printPageFooter ? footer->height() : 0;
    return option().pageHeightMM() - option().bottomMarginMM() - footerHeight;
}

double VedadoDirector::spaceToBottomMM(double y) const
{
    if (output() && output()->isEndless())
        return endlessSpaceMM;
    // A negative y stands for the current paint position.
    return bottomYPosMM() - (y < 0 ? m_paintPos.y() : y);
}

double VedadoDirector::sectionWidthMM() const
{
    return option().pageWidthMM() - option().leftMarginMM() - option().rightMarginMM();
}

void VedadoDirector::pageBegin()
{
    resetVariablesByScope(VedadoVariable::Page);
    // Leaving here keeps the page counters as they were, so callers have to check for an error
    // before they paint.
    if (hasError())
        return;

    m_processState = PageBegun;
    m_pageIsOpen = true;
    m_pageHoldsOnlyHeaders = false;
    m_pageNum = std::exchange(m_restartPageNumbers, false) ? 1 : m_pageNum + 1;
    // A skipped page counts as begun, which keeps this number in step with the list from the first
    // pass. After 3 pages begun and one skipped, the next page brings it to 5.
    m_pagesBegun += std::exchange(m_blankPageSkipped, false) ? 2 : 1;
    ++m_globalPageNum;
    m_pageStatus = output()->isPageInRange(m_globalPageNum) ? PageInRange : PageOutOfRange;
    // Pages outside the range are still laid out and numbered, but the output is not told of them.
    // For a range of 3 to 5, page 3 is the first page for the output, and 4 and 5 are new pages.
    if (m_pageStatus == PageInRange) {
        if (!m_outputPageBegun)
            output()->firstPageBegins();
        else if (m_globalPageNum != 1)
            output()->newPage();
        m_outputPageBegun = true;
        m_jobPageBegun = true;
    }
    emit pageProgress(m_globalPageNum);
    processEvents();

    m_paintPos = {option().leftMarginMM(), option().topMarginMM()};
    if (!renderSection(m_def->pageHeader()) && flag(NoSpace))
        setError(tr("Page header is too large."));
    m_contentTop = m_paintPos.y();
    // Set after the header is rendered, because setPageIsBlank(false) clears it.
    m_pageHoldsOnlyItsHeader = true;
    VedadoSection *footer = m_def->pageFooter();
    m_printPageFooter = VedadoSectionDirector(this, footer).checkSectionIsPrinted(footer);
}

void VedadoDirector::pageEnd()
{
    m_pageIsOpen = false;
    // Taken before the paint position moves down to the footer.
    m_report->setLastPagePositionMM(m_paintPos);
    if (m_passState == FirstPass)
        m_pageInfoList.append({m_pageIsBlank, m_sectionsBeforeBreak});
    if (output()->isEndless() || hasError())
        return;

    m_processState = InPageFooter;
    VedadoSection *footer = m_def->pageFooter();
    if (!footer)
        return;
    m_paintPos = {option().leftMarginMM(), option().pageHeightMM() - option().bottomMarginMM() - footer->height()};
    if (m_printPageFooter)
        renderPageFooter(footer);
    if (m_passState != FirstPass && m_pageNum == output()->pageRangeTo())
        stop();
}

// The footer does not go through renderSection, so one that finds no room is reported instead of
// being moved to another page.
void VedadoDirector::renderPageFooter(VedadoSection *footer)
{
    if (footer->height() > option().purePageSize().height()) {
        setError(tr("Page footer is too large."));
        return;
    }
    m_currentSection = footer;
    bool printed = false;
    if (!VedadoSectionDirector(this, footer).simpleRenderSection(printed))
        reportSectionFailure(footer);
}

void VedadoDirector::setPageIsBlank(bool blank)
{
    m_pageIsBlank = blank;
    // Once something is painted, a remembered header is no longer alone at the end of the page.
    if (!blank) {
        m_pageHoldsOnlyItsHeader = false;
        m_loneHeader.reset();
    }
}

void VedadoDirector::pageBreak(bool trim, bool reprintHeaders)
{
    // A page that is still blank is not broken again, so two breaks in a row leave no empty page
    // between them.
    if (output()->isEndless() || m_pageBreakRunning || m_pageIsBlank)
        return;
    // A requested stop cancels one break and is used up by it.
    if (std::exchange(m_pageBreakStop, false) || skipBlankPage())
        return;

    const QScopedValueRollback<bool> running(m_pageBreakRunning, true);
    // Footers, headers and repeated group headers change the current section, and the interrupted
    // one must be current again afterwards.
    const QScopedValueRollback<VedadoSection *> interruptedSection(m_currentSection);
    beforePageBreak();
    // The header has to be taken back before the page turns, so that the old page is closed and
    // its sections are counted without it.
    const std::optional<LoneHeader> lone = takeBackLoneHeader();
    turnPage(trim && option().isDataTrimming());
    if ((reprintHeaders || lone) && !hasError())
        renderRepeatedGroupHeaders(lone ? lone->info.section : nullptr);
    if (lone)
        placeLoneHeader(*lone);
    afterPageBreak();
    // The content now starts below the repeated headers. They do not count as content, so the page
    // is still marked blank.
    m_contentTop = m_paintPos.y();
    m_pageIsBlank = true;
}

/// Leaves out a page on which the first pass painted nothing, provided that both passes broke at the same place.
bool VedadoDirector::skipBlankPage()
{
    // The number of pages begun is also the index of the next page: after 3 pages, index 3
    // describes the fourth.
    PageInfo next;
    if (m_passState != SecondPass || !getPageInfo(m_pagesBegun, next) || !next.blank
        || next.sectionsBefore != m_sectionCounter)
        return false;
    m_blankPageSkipped = true;
    m_pageIsBlank = true;
    return true;
}

void VedadoDirector::turnPage(bool trim)
{
    // The first row has no record before it to step back to.
    const bool steppedBack = trim && m_currentRow > 0 && previousRecord();
    if (trim)
        variableCorrections(true, PageBreakTag);

    if (m_passState == FirstPass && !m_sectionInfoList.isEmpty())
        m_sectionInfoList.last().lastOnPage = true;
    // pageEnd still needs the old m_sectionsBeforeBreak for the page it closes, so the new count
    // is stored only afterwards. A break after 12 sections gives the page it opens the number 12,
    // which skipBlankPage compares in the second pass.
    const int sections = m_sectionCounter;
    pageEnd();
    m_sectionsBeforeBreak = sections;
    // The step back serves the page that ends. The page that begins holds the record after the break, and its header
    // names that record.
    if (steppedBack)
        nextRecord();
    pageBegin();
    insertEvenOddPage(false);

    if (trim)
        variableCorrections(false, PageBreakTag);
}

void VedadoDirector::beforePageBreak() {}

void VedadoDirector::afterPageBreak()
{
    if (!m_currentDetail)
        return;
    for (VedadoItem *item : m_currentDetail->engineItems()) {
        if (item->objectType() == VedadoItem::Field)
            static_cast<VedadoFieldItem *>(item)->clearLastValue();
    }
}

// During a break, a due section takes the page just begun and the content moves on to the next. At
// the end of the report, the page is turned first and the section follows.
void VedadoDirector::insertEvenOddPage(bool atEnd)
{
    const auto nextPage = [this] {
        pageEnd();
        pageBegin();
    };
    const QLatin1String evenPages("{INSERT_EVEN}");
    const QLatin1String oddPages("{INSERT_ODD}");
    // Every page break asks, and a definition may have thousands of details.
    if (!m_pageInsertions) {
        m_pageInsertions.emplace();
        for (VedadoSection *section : m_def->details()) {
            if (section->parentId() == evenPages || section->parentId() == oddPages)
                m_pageInsertions->append(section);
        }
    }
    for (VedadoSection *section : qAsConst(*m_pageInsertions)) {
        // Worked out again for each section, because inserting one turns the page. If page 4 goes
        // to an even section, page 5 is open and an odd section is due next.
        const bool even = m_pageNum % 2 == 0;
        const bool due =
            (section->parentId() == evenPages && (even || atEnd)) || (section->parentId() == oddPages && !even);
        if (!due || hasError())
            continue;
        if (atEnd)
            nextPage();
        if (!VedadoSectionDirector(this, section).renderSection())
            reportSectionFailure(section);
        m_pageIsBlank = false; // The page is wanted even when its section is empty.
        if (!atEnd)
            nextPage();
    }
}

// Counts without the blank pages, so 5 recorded pages with one blank give 4.
int VedadoDirector::countPages() const
{
    const auto isUsed = [](const PageInfo &page) { return !page.blank; };
    return static_cast<int>(std::count_if(m_pageInfoList.begin(), m_pageInfoList.end(), isUsed));
}

bool VedadoDirector::getPageInfo(int index, PageInfo &info) const
{
    // An index past the list is normal for the page after the last one. The caller's info then
    // stays unchanged.
    if (index < 0 || index >= m_pageInfoList.size())
        return false;
    info = m_pageInfoList.at(index);
    return true;
}

void VedadoDirector::recordSection(const SectionInfo &info)
{
    // Contents entries stay, while any other last entry is overwritten. Recording entry A, plain
    // B, plain C and entry D leaves A and D. The last element is thus the latest section recorded,
    // which turnPage and takeBackLoneHeader rely on.
    if (m_sectionInfoList.isEmpty() || isContentsEntry(m_sectionInfoList.constLast()))
        m_sectionInfoList.append(info);
    else
        m_sectionInfoList.last() = info;
}

/// The second pass breaks the page before a "notAlone" header that would end it. The first pass learns of one only at
/// the break after it. As it paints nothing, it can still take the header along, and so counts the same pages.
std::optional<VedadoDirector::LoneHeader> VedadoDirector::takeBackLoneHeader()
{
    std::optional<LoneHeader> header = std::exchange(m_loneHeader, std::nullopt);
    // If another section has been counted since, the header has company and stays where it is.
    if (!header || header->info.index != m_sectionCounter - 1)
        return std::nullopt;
    // The decrement yields the header's own index as the key. With a counter of 8 and a header at
    // 7, both become 7, the value stoodAloneInFirstPass looks up before the header is counted
    // again.
    m_headersToMove.insert(--m_sectionCounter, header->info.section);
    m_sectionInfoList.removeLast();
    return header;
}

// Counts and records the header again under the new page's numbers. Moving the paint position by
// its extent is enough, as the first pass paints nothing.
void VedadoDirector::placeLoneHeader(LoneHeader header)
{
    header.info.index = m_sectionCounter++;
    header.info.pageNumber = m_pageNum;
    header.info.globalPageNumber = m_globalPageNum;
    recordSection(header.info);
    translatePaintPosY(header.extent);
    m_pageHoldsOnlyHeaders = true;
}

bool VedadoDirector::stoodAloneInFirstPass(const VedadoSection *header) const
{
    // A number without an entry yields a null pointer, which matches no header.
    return m_passState == SecondPass && m_headersToMove.value(m_sectionCounter) == header;
}

void VedadoDirector::breakBeforeLoneHeader()
{
    pageBreak(false, true);
    // Set after the break, because pageBegin clears it.
    m_pageHoldsOnlyHeaders = true;
}
