// Sections with automatic height.

#include "vedadodirector.h"
#include "vedadoevaluator.h"
#include "vedadoitem.h"
#include "vedadooutput.h"
#include "vedadosection.h"
#include "vedadosectiondirector.h"

#include <algorithm>

namespace {

/// A line or a rectangle that grows with its zone, and so follows a broken text over the pages.
bool isStretchingShape(const VedadoItem *item)
{
    return item->isAutoHeight()
           && (item->objectType() == VedadoItem::Line || item->objectType() == VedadoItem::Rectangle);
}

bool hasBrokenItem(const VedadoSectionDirector::VedadoZone &zone)
{
    return std::any_of(zone.items.begin(), zone.items.end(), [](const VedadoItem *item) { return item->isBroken(); });
}

} // namespace

// The total counts a spacing after each zone, and the one after the last zone is taken off again.
QSizeF VedadoSectionDirector::autoSectionMetricSize() const
{
    return {m_director->sectionWidthMM(), m_total - m_zoneSpacing};
}

QSizeF VedadoSectionDirector::zoneMetricSize(const VedadoZone &zone) const
{
    return {m_director->sectionWidthMM(), zone.height()};
}

QSizeF VedadoSectionDirector::zoneMetricSizeWithSpacing(const VedadoZone &zone) const
{
    return {m_director->sectionWidthMM(), zone.height() - m_zoneSpacing * (m_zones.size() - 1)};
}

// A sign of 1 adds the zone and -1 takes it out. The two cancel only if the zone's height has not
// changed in between.
double VedadoSectionDirector::increaseTotalZoneHeight(const VedadoZone &zone, short sign)
{
    return m_total += (zone.height() + m_zoneSpacing) * sign;
}

// Items that do not print create no zone. The map keeps the zones sorted by id, so they stack in
// that order wherever their items were designed, while the items of one zone keep the section's
// order.
void VedadoSectionDirector::collectZones()
{
    m_zones.clear();
    for (VedadoItem *item : m_section->engineItems()) {
        item->updateValue(m_output, m_evaluator);
        if (!m_evaluator->evaluatePrintWhen(item))
            continue;
        // The real height is known only after this call, and the zone's bottom is built from it.
        item->adjustSize(m_output);
        const double top = item->metricPosition().y();
        const double bottom = top + item->realMetricSize().height() + m_zoneSpacing;

        VedadoZone &zone = m_zones[item->zoneId()];
        zone.id = item->zoneId();
        // The first item sets the bounds outright, since the initial 0 would otherwise pass for a
        // real top. With a spacing of 1, items at 5 with height 10 and at 8 with height 12 give a
        // top of 5 and a bottom of 21.
        zone.top = zone.hasItems ? std::min(zone.top, top) : top;
        zone.bottom = zone.fullBottom = zone.hasItems ? std::max(zone.bottom, bottom) : bottom;
        zone.hasItems = true;
        zone.items.append(item);
    }
    // A later item can still raise the top of its zone, so the offsets wait until all items are
    // in.
    for (const VedadoZone &zone : qAsConst(m_zones)) {
        for (VedadoItem *item : zone.items)
            item->setZoneOffset({0, zone.top});
    }
}

bool VedadoSectionDirector::loadZones()
{
    collectZones();
    m_total = 0;
    // With nothing to print, the section succeeds with a total of 0 and renderZones has nothing to
    // go through.
    if (m_zones.isEmpty())
        return true;

    // Without breaking, the zones stand or fall together as one block.
    if (!m_zonesAreBreakable) {
        for (const VedadoZone &zone : qAsConst(m_zones))
            increaseTotalZoneHeight(zone, 1);
        return checkSpace(m_total);
    }

    bool anyFits = false;
    double heightSoFar = 0;
    for (VedadoZone &zone : m_zones) {
        zone.heightSoFar = heightSoFar += zone.height();
        // The call has to stand before `||`. The other way round, the first zone that fits would
        // keep the later ones from being measured and added to the total.
        anyFits = checkZoneSpace(zone) || anyFits;
    }
    // One zone that fits whole is enough to start here. On the last attempt a first part of the
    // first zone will do as well.
    if (anyFits || (m_lastAttempt && m_zones.first().fits))
        return true;

    // The items belong to the section and outlive this attempt, so none may be left cut when it is
    // given up.
    for (VedadoZone &zone : m_zones)
        unbreakZone(zone);
    return false;
}

bool VedadoSectionDirector::checkZoneSpace(VedadoZone &zone)
{
    for (VedadoItem *item : qAsConst(zone.items))
        item->setZoneMetricSize(zoneMetricSize(zone));
    // The second check leaves out the spacing that the total adds after each zone. With a spacing
    // of 2, a first zone of 12 mm makes a total of 14 and still passes when 13 mm are left.
    zone.fits = checkSpace(increaseTotalZoneHeight(zone, 1)) || checkSpace(zone.heightSoFar);
    if (zone.fits)
        return true;

    // Breaking changes the zone's height, so the old height is taken out first and the new one
    // added afterwards. In between, the total covers just the earlier zones: with 100 mm left and
    // a total of 60, this zone may use 40.
    increaseTotalZoneHeight(zone, -1);
    zone.fits = breakZone(zone, m_director->spaceToBottomMM() - m_total);
    increaseTotalZoneHeight(zone, 1);
    return false;
}

/// Cuts the zone down to a first part of at most that height; false, with the zone whole, when it has none.
bool VedadoSectionDirector::breakZone(VedadoZone &zone, double space)
{
    if (std::none_of(zone.items.cbegin(), zone.items.cend(), [](auto *item) { return item->isAbleToBreak(); }))
        return false;

    zone.bottom = zone.top;
    for (VedadoItem *item : qAsConst(zone.items)) {
        // A stretching shape takes its height from the zone, so it must not limit where the zone
        // can be cut.
        if (isStretchingShape(item))
            continue;
        const double y = item->metricPosition().y();
        // An item at 15 in a zone that starts at 5 has already used up 10 mm, so of a space of 40
        // it gets 30.
        const double left = space - (y - zone.top);
        const double height = item->isAbleToBreak() ? item->breakTo(left, m_output) : item->realMetricSize().height();
        // One item that can neither be cut nor fit whole spoils the break for the zone, and the
        // items cut before it are made whole again.
        if (height < 0 || height > left) {
            unbreakZone(zone);
            return false;
        }
        zone.bottom = std::max(zone.bottom, y + height);
    }
    return true;
}

void VedadoSectionDirector::unbreakZone(VedadoZone &zone)
{
    zone.bottom = zone.fullBottom;
    // An item of which nothing fits is whole again.
    for (VedadoItem *item : qAsConst(zone.items)) {
        if (item->isBroken())
            item->breakTo(0, m_output);
    }
}

bool VedadoSectionDirector::renderZones()
{
    return m_zonesAreBreakable ? renderZonesBreakable() : renderZonesNormal();
}

bool VedadoSectionDirector::renderZonesNormal()
{
    for (const VedadoZone &zone : qAsConst(m_zones)) {
        if (!renderZoneItems(zone))
            break;
    }
    return true;
}

bool VedadoSectionDirector::renderZonesBreakable()
{
    for (VedadoZone &zone : m_zones) {
        if (!m_pageBreakStop && !zone.fits) {
            breakPageInsideSection();
            increaseTotalZoneHeight(zone, -1);
            m_pageBreakStop = true;
        }
        // The flag is also set when the text of an earlier zone ran on to another page, so the
        // zones after it are measured again too.
        if (m_pageBreakStop)
            fitZoneAfterBreak(zone);
        if (!renderZoneItems(zone))
            break;
        continueBrokenItems(zone);
    }
    m_pageBreakStop = false;
    return true;
}

void VedadoSectionDirector::breakPageInsideSection()
{
    // Otherwise a group header that was printed just before would not be repeated.
    m_director->setLastPrintedSection(m_section);
    m_director->pageBreak(false, true);
}

/// What was found for the section's first page no longer holds. A zone that would run off this one is broken or moved.
void VedadoSectionDirector::fitZoneAfterBreak(VedadoZone &zone)
{
    const auto fitsHere = [&] {
        const double space = m_director->spaceToBottomMM();
        // The spacing at the bottom of the zone may hang over the page: a zone of 42 with a
        // spacing of 2 fits into 40.
        return zone.height() - m_zoneSpacing <= space || breakZone(zone, space);
    };
    // A cut made for the earlier page has to be undone first, or the shortened height would be
    // measured.
    unbreakZone(zone);
    zone.fits = fitsHere();
    // Just one more page is tried, so a zone that is too tall for any page cannot cause endless
    // breaks.
    if (!zone.fits) {
        breakPageInsideSection();
        zone.fits = fitsHere();
    }
}

/// Paints the zone, or its first part, and moves below it.
bool VedadoSectionDirector::renderZoneItems(const VedadoZone &zone)
{
    paintAlternateRowBackground(m_director->paintPosMM(), zone);
    const QSizeF zoneSize = m_zonesAreBreakable ? zoneMetricSize(zone) : zoneMetricSizeWithSpacing(zone);
    for (VedadoItem *item : zone.items) {
        if (item->objectType() == VedadoItem::CrossTab) {
            m_director->fatalError(tr("Cross-Tab item is unsupported in zones."));
            return false;
        }
        // The sizes are set this late because the total is complete only after loadZones.
        item->setSectionMetricSize(autoSectionMetricSize());
        item->setZoneMetricSize(zoneSize);
        item->enableOffsetPosition();
        paintItem(item);
        item->disableOffsetPosition();
    }
    m_director->translatePaintPosY(zone.height() + m_zoneSpacing);
    return true;
}

void VedadoSectionDirector::continueBrokenItems(const VedadoZone &zone)
{
    // Each round takes a new page, until no item has text left over. The next zone starts only
    // after that.
    while (hasBrokenItem(zone)) {
        m_pageBreakStop = true;
        breakPageInsideSection();
        const double height = breakContinuations(zone);
        // If no item gets any further on a new page, the loop would never end, so it stops with an
        // error. An error that is already there is kept.
        if (height <= 0) {
            if (!m_director->hasError())
                m_director->fatalError(VedadoDirector::tr("Invalid section size: %1").arg(m_section->tag()));
            return;
        }
        paintContinuations(zone, height);
        m_director->translatePaintPosY(m_zoneSpacing + height);
    }
}

/// Lets each broken item find its next part, and returns the height of the tallest.
double VedadoSectionDirector::breakContinuations(const VedadoZone &zone)
{
    const double space = std::max(0.0, m_director->spaceToBottomMM());
    double tallest = 0;
    for (VedadoItem *item : zone.items) {
        if (item->isBroken())
            tallest = std::max(tallest, item->breakTo(space, m_output));
    }
    return tallest;
}

/// In the order of the section, so that a filled rectangle stays behind its text.
void VedadoSectionDirector::paintContinuations(const VedadoZone &zone, double height)
{
    const VedadoScale *scale = m_output->scale();
    const QRectF part(scale->mmToPoint(m_director->paintPosMM()),
                      scale->mmToSize({m_director->sectionWidthMM(), height}));
    for (VedadoItem *item : zone.items) {
        if (item->isBroken()) {
            // The rest of a text starts at the top of the new part, so y becomes 0 for the
            // painting. The designed position is put back because the item is used again later.
            const QPointF designed = item->metricPosition();
            item->setMetricPosition({designed.x(), 0});
            paintItem(item);
            item->setMetricPosition(designed);
        } else if (isStretchingShape(item)) {
            // The shape is drawn over just this part, and the rectangle is cleared afterwards so
            // that it does not affect the next painting. Going through the overload with a
            // position keeps a page break of the shape from firing with each part.
            item->setBreakRect(part);
            paintItem(item, m_director->paintPosMM());
            item->setBreakRect({});
        }
    }
}
