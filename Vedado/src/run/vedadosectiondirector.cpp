/*
 * Takes one section through a single render attempt: whether it prints, whether it fits, painting
 * its items, moving the paint position and recording it. A section of fixed height is checked and
 * painted in one go, while one with automatic height goes through loadZones and then renderZones,
 * which needs the zones and total that the first one leaves behind. The paint position, the last
 * printed section, the NoSpace flag and the section counter live in the director, so they outlast
 * this object and link one attempt to the next. Page footers take a shorter path that checks no
 * space and leaves the paint position alone.
 */
#include "vedadosectiondirector.h"

#include "vedado.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoevaluator.h"
#include "vedadogroup.h"
#include "vedadolabelitem.h"
#include "vedadooutput.h"
#include "vedadorectitem.h"
#include "vedadosection.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

/// Heights that add up to exactly a page must not fail on the rounding of their sum.
constexpr double roundingMM = 1e-6;

/// Whether the item's value depends on nothing that painting another item changes, and painting it changes nothing
/// that another item's value depends on: a label, or a field that reads a column, a parameter, a variable or a system
/// variable, with no code, user function, moving geometry or page break of its own.
bool paintsIndependently(const VedadoItem *item)
{
    if (item->pageBreakAfter() || item->hasDynamicPosition() || item->hasDynamicSize() || !item->functionId().isEmpty())
        return false;
    switch (item->objectType()) {
    case VedadoItem::Label:
        break;
    case VedadoItem::Field:
        switch (item->sourceType()) {
        case VedadoItem::DataSource:
        case VedadoItem::Parameter:
        case VedadoItem::Variable:
        case VedadoItem::SystemVariable:
            break;
        // Any other kind of source sends the whole section down the one-by-one path in
        // paintAtDesignedPlaces.
        default:
            return false;
        }
        break;
    default:
        return false;
    }
    // The cast relies on the switch above, which lets only labels and fields come this far.
    return !static_cast<const VedadoLabelItem *>(item)->hasCode();
}

} // namespace

VedadoSectionDirector::VedadoSectionDirector(VedadoDirector *director, VedadoSection *section, VedadoGroup *group)
    : m_director(director), m_section(section), m_group(group), m_output(director->output()),
      m_evaluator(director->evaluator()), m_zoneSpacing(director->option().zoneSpacing()),
      m_zonesAreBreakable(director->option().zonesAreBreakable())
{}

bool VedadoSectionDirector::renderSection()
{
    // True here means that nothing is left to do, not that something was painted. The null test
    // has to come first because isRepeat reads the section.
    if (!m_section || isRepeat() || !checkSectionIsPrinted(m_section))
        return true;

    // This may move to another page, so it has to run before anything reads the paint position or
    // the space that is left.
    aloneSectionProtection();
    m_output->sectionStarts(m_section, m_evaluator);
    if (m_output->isDocumentTemplateBased()) {
        const bool rendered = m_output->renderSection(m_section, m_evaluator);
        m_output->sectionEnds(m_section, m_evaluator);
        return rendered;
    }
    if (!layOutAndPaint())
        return false;

    addSectionInfo(m_total);
    // isRepeat compares against this, so it is set only after the section has been laid out.
    m_director->setLastPrintedSection(m_section);
    m_output->sectionEnds(m_section, m_evaluator);
    return true;
}

// The result says whether the output accepted the section, and `printed` whether it was due at
// all. A section that is not due gives true with `printed` false.
bool VedadoSectionDirector::simpleRenderSection(bool &printed)
{
    printed = checkSectionIsPrinted(m_section);
    if (!printed)
        return true;

    bool rendered = true;
    m_output->sectionStarts(m_section, m_evaluator);
    if (m_output->isDocumentTemplateBased())
        rendered = m_output->renderSection(m_section, m_evaluator);
    else
        paintAtDesignedPlaces();
    m_output->sectionEnds(m_section, m_evaluator);
    addSectionInfo(m_section->height());
    return rendered;
}

// A section that was also the last one printed is skipped, so that it does not appear twice in a
// row. Details are exempt because they follow themselves row after row.
bool VedadoSectionDirector::isRepeat() const
{
    return m_section == m_director->lastPrintedSection() && m_section->type() != VedadoSection::Detail
           && m_section->type() != VedadoSection::PageHeader && m_director->option().reportType() == Vedado::Report;
}

bool VedadoSectionDirector::checkSectionIsPrinted(VedadoSection *section) const
{
    // A null section counts as not printed, which simpleRenderSection relies on. The condition of
    // a hidden section is not evaluated.
    if (!section || !section->isShown())
        return false;
    const QString condition = section->printWhen();
    return condition.isEmpty() || m_evaluator->evaluatePrintWhen(condition);
}

bool VedadoSectionDirector::layOutAndPaint()
{
    // Only the Normal mode checks space or uses zones. ItemsOnly paints at the designed places
    // even when the section has automatic height, and any other mode paints nothing and still
    // succeeds.
    switch (m_output->generatingMode()) {
    case VedadoOutput::Normal:
        if (m_section->autoHeight())
            return loadZones() && renderZones();
        return checkSpace(m_section->height()) && renderItems();
    case VedadoOutput::ItemsOnly:
        return renderItems();
    }
    return true;
}

bool VedadoSectionDirector::checkSpace(double height)
{
    // A header of 10 mm that must stay with a detail of 6 mm needs 16 mm, so it is refused when 15
    // mm are left, although it would fit by itself.
    double needed = height;
    if (m_section->breakRole() == VedadoSection::SectionPlusDetail && m_director->currentDetail())
        needed += m_director->currentDetail()->height();
    else if (m_section->breakRole() == VedadoSection::OrphanTolerance)
        needed += m_section->orphanedTolerance();

    const bool fits = needed <= m_director->spaceToBottomMM() + roundingMM;
    // Every call rewrites the flag, so after several checks it tells the result of the last one.
    m_director->setFlag(VedadoDirector::NoSpace, !fits);
    return fits;
}

void VedadoSectionDirector::aloneSectionProtection()
{
    if (m_director->stoodAloneInFirstPass(m_section))
        m_director->breakBeforeLoneHeader();
}

void VedadoSectionDirector::addSectionInfo(double height)
{
    // The counter moves on before the early return, so a section takes its index even in a pass
    // that records nothing.
    const int index = m_director->m_sectionCounter++;
    if (m_director->currentPassState() != VedadoDirector::FirstPass
        && !m_director->option().isTableOfContentsGeneration())
        return;

    VedadoDirector::SectionInfo info;
    info.index = index;
    info.height = height;
    // Level 0 is kept for sections without a group, so a group at nested level 0 is recorded as 1.
    info.groupLevel = m_group ? m_group->nestedLevel() + 1 : 0;
    info.pageNumber = m_director->pageNum();
    info.globalPageNumber = m_director->globalPageNum();
    info.description = m_section->descriptor();
    if (!info.description.isEmpty())
        m_evaluator->evaluate(info.description);
    info.sectionType = m_section->type();
    info.reportNumber = m_director->reportNumber();
    info.section = m_section;
    m_director->recordSection(info);
}

bool VedadoSectionDirector::renderItems()
{
    const double y = m_director->paintPosMM().y();
    const int page = m_director->globalPageNum();
    // With hideIfBlank, a section without a printing item takes no room at all, not even the
    // section spacing.
    if (!paintAtDesignedPlaces() && m_section->hideIfBlank())
        return true;

    // An item may have broken the page or moved the paint position itself, and adding the designed
    // height would then leave a gap. With a height of 20 and a spacing of 2 the position moves by
    // 22, or by 2 after such an item. The page is compared too, since a break can end at the same
    // y.
    const bool movedByItem = m_director->paintPosMM().y() != y || m_director->globalPageNum() != page;
    m_director->translatePaintPosY((movedByItem ? 0 : m_section->height()) + m_director->option().sectionSpacing());
    return true;
}

/// Whether any item printed.
bool VedadoSectionDirector::paintAtDesignedPlaces()
{
    // The background goes first so that the items are painted over it.
    paintAlternateRowBackground(m_director->paintPosMM(), {});
    const QList<VedadoItem *> &items = m_section->engineItems();
    const QSizeF sectionSize = staticSectionMetricSize();
    // Painting a text takes the processor's caches over, so a record costs less when its values are all found first
    // and then all painted. That order shows the same only while no item depends on what another one paints.
    if (std::all_of(items.cbegin(), items.cend(), paintsIndependently)) {
        QVarLengthArray<VedadoItem *, 64> printing;
        for (VedadoItem *item : items) {
            if (prepareItem(item, sectionSize))
                printing.append(item);
        }
        for (VedadoItem *item : printing)
            paintItem(item);
        return !printing.isEmpty();
    }

    // Here each item is painted before the next one is evaluated, because a value, a size or a
    // position may depend on what was painted before.
    bool printed = false;
    for (VedadoItem *item : items) {
        if (!prepareItem(item, sectionSize))
            continue;
        paintItem(item);
        printed = true;
    }
    return printed;
}

/// Gives the item its value and size; false when it does not print.
bool VedadoSectionDirector::prepareItem(VedadoItem *item, const QSizeF &sectionSize)
{
    // The value is updated before the condition is evaluated, so this also happens for items that
    // then do not print.
    item->updateValue(m_output, m_evaluator);
    if (!m_evaluator->evaluatePrintWhen(item))
        return false;
    item->setSectionMetricSize(sectionSize);
    item->setZoneMetricSize({-1, -1});
    item->adjustSize(m_output);
    return true;
}

// The paint position is read anew for each item, so whatever follows a page break lands on the new
// page. The break waits while the item is broken, because the rest of its text has to come first.
void VedadoSectionDirector::paintItem(VedadoItem *item)
{
    paintItem(item, m_director->paintPosMM());
    if (item->pageBreakAfter() && !item->isBroken())
        m_director->pageBreak(false, true);
}

void VedadoSectionDirector::paintItem(VedadoItem *item, const QPointF &position)
{
    item->setDirector(m_director);
    // Items on a page outside the printed range still go through dummyPaint, and the page stops
    // being blank, but the output is not marked as started.
    if (m_director->currentPageStatus() == VedadoDirector::PageOutOfRange) {
        item->dummyPaint(m_output, position);
    } else {
        item->paint(m_output, position);
        m_output->setFlagPrintStarted(true);
    }
    m_director->setPageIsBlank(false);
}

void VedadoSectionDirector::paintAlternateRowBackground(const QPointF &position, const VedadoZone &zone)
{
    // Row 3 gives a remainder of 1 and counts as odd, row 4 as even.
    const auto modeOfRow = m_director->currentRow() % 2 ? VedadoSection::OddRows : VedadoSection::EvenRows;
    if (m_section->type() != VedadoSection::Detail || m_section->alternateRowMode() != modeOfRow)
        return;
    // The markup outputs keep the items that they are handed until the section ends.
    if (m_output->generatingMode() != VedadoOutput::Normal)
        return;

    // One rectangle serves all rows and sections of the director. It still holds the previous
    // row's settings, so each of them that can differ is set again here.
    std::unique_ptr<VedadoRectItem> &item = m_director->m_rowBackground;
    if (!item)
        item = std::make_unique<VedadoRectItem>(m_director->reportDef());
    VedadoRectItem &background = *item;
    background.setMetricSize(staticSectionMetricSize());
    background.setAutoHeight(m_section->autoHeight());
    background.setFitTarget(VedadoItem::FitZone);
    background.setSectionMetricSize(m_section->autoHeight() ? autoSectionMetricSize() : staticSectionMetricSize());
    background.setZoneMetricSize(zoneMetricSize(zone));
    background.setPen(QPen(Qt::NoPen));
    background.setBrush(m_section->useDefaultAlternateRowColor() ? m_director->report()->alternateRowBackgroundColor()
                                                                 : m_section->alternateRowColor());
    // The overload with a position is used, which does not look at page breaks after the item.
    paintItem(&background, position);
}

QSizeF VedadoSectionDirector::staticSectionMetricSize() const
{
    return {m_director->sectionWidthMM(), m_section->height()};
}
