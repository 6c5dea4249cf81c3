/*
 * Holds one band of a report: its stored options, the items and groups it owns, and the grid
 * arithmetic for placing items. read() and write() mirror each other over the same attributes, and
 * what write() leaves out comes back as the default of a new section. Ownership of an item is kept
 * in two places, the section's list and a back pointer in the item's data, which
 * addItemForEngine() and removeItemForEngine() change together. Positions pass through snapToX()
 * and snapToY() into snapValue(), which works in whole pixels.
 */
#include "vedadosection.h"

#include "nametable_p.h"
#include "vedadodatasource.h"
#include "vedadogroup.h"
#include "vedadoitem.h"
#include "vedadonumbers_p.h"
#include "vedadoscale.h"
#include "vedadoxmlattributes_p.h"

#include <utility>

using namespace VedadoXMLAttributes;

namespace {

// The third role has no name: it is what a tolerance above 0 means.
constexpr NameTable<VedadoSection::BreakRole> breakRoles = {{VedadoSection::SectionOnly, "so"},
                                                            {VedadoSection::SectionPlusDetail, "spd"}};

// The word for NoAlternateRows matters for reading only, since write() leaves the attribute out in
// that mode.
constexpr NameTable<VedadoSection::AlternateRowMode> alternateRowModes = {
    {VedadoSection::NoAlternateRows, "disabled"}, {VedadoSection::OddRows, "odd"}, {VedadoSection::EvenRows, "even"}};

/// A grid step in pixels: a step beyond the longest length would snap every item to the section's corner.
int boundedGridStep(int step)
{
    // A negative step becomes 0, which snapValue() takes as no grid at all.
    return std::clamp(step, 0, VedadoScale().mmToPixel(VedadoScale::LargestLength));
}

} // namespace

VedadoSection::VedadoSection(QObject *parent) : QGraphicsScene(parent) {}

VedadoSection::~VedadoSection()
{
    qDeleteAll(m_groups);
    // The member list is emptied before the first item dies, so an item that takes itself off its
    // section does not change the list being walked.
    qDeleteAll(std::exchange(m_engineItems, {}));
    // Not left to the base class: a dying item looks into the lists of its section.
    clear();
}

void VedadoSection::read(VedadoXMLReader *reader)
{
    // Set in any case, while the fields below keep their value when the attribute is absent.
    setHeight(reader->attribToReal("height"));
    readIfPresent(reader, "id", m_id);
    readIfPresent(reader, "autoHeight", m_autoHeight);
    readIfPresent(reader, "hideIfBlank", m_hideIfBlank);
    m_breakRole = breakRoles.value(reader->attrib("breakRole"), m_breakRole);
    // Must come after breakRole, as a tolerance above 0 overrides the named role: "spd" with a
    // tolerance of 5 ends as OrphanTolerance.
    if (readLengthIfPresent(reader, "orphanedTolerance", m_orphanedTolerance) && m_orphanedTolerance > 0)
        m_breakRole = OrphanTolerance;
    readIfPresent(reader, "printWhen", m_printWhen);
    readIfPresent(reader, "startsOnNewPage", m_startsOnNewPage);
    readIfPresent(reader, "anchorToPageFooter", m_anchorToPageFooter);
    readIfPresent(reader, "notAlone", m_notAlone);
    readIfPresent(reader, "htmlOpt", m_htmlOpt);
    readIfPresent(reader, "descriptor", m_descriptor);
    m_alternateRowMode = alternateRowModes.value(reader->attrib("altBackRowMode"), m_alternateRowMode);
    reader->readColor("altBackRowColor", m_alternateRowColor);
    readIfPresent(reader, "useDefaultAltBackRowColor", m_useDefaultAlternateRowColor);
    readIfPresent(reader, "parentId", m_parentId);
    readIfPresent(reader, "pageBreakExp", m_pageBreakExp);
}

void VedadoSection::write(VedadoXMLWriter *writer) const
{
    writeIfSet(writer, "id", m_id);
    writer->writeHeight(m_height);
    writeIfSet(writer, "printWhen", m_printWhen);
    writeIfSet(writer, "autoHeight", m_autoHeight);
    writeIfSet(writer, "hideIfBlank", m_hideIfBlank);
    // OrphanTolerance is not in the table and goes out as "so"; the tolerance written next turns
    // it back into OrphanTolerance in read().
    if (m_breakRole != SectionOnly)
        writer->writeAttribute("breakRole", breakRoles.name(m_breakRole, "so"));
    if (m_orphanedTolerance > 0)
        writer->writeReal("orphanedTolerance", m_orphanedTolerance);
    writeIfSet(writer, "startsOnNewPage", m_startsOnNewPage);
    writeIfSet(writer, "anchorToPageFooter", m_anchorToPageFooter);
    writeIfSet(writer, "notAlone", m_notAlone);
    writeIfSet(writer, "htmlOpt", m_htmlOpt);
    writeIfSet(writer, "descriptor", m_descriptor);
    writeIfSet(writer, "pageBreakExp", m_pageBreakExp);
    if (m_alternateRowMode != NoAlternateRows) {
        writeIfSet(writer, "altBackRowMode", alternateRowModes.name(m_alternateRowMode));
        // The flag is true by default, so false has to be written out, or it would read back as
        // true.
        writer->writeBool("useDefaultAltBackRowColor", m_useDefaultAlternateRowColor);
        writer->writeAttribute("altBackRowColor", m_alternateRowColor.name());
    }
    writeIfSet(writer, "parentId", m_parentId);
}

QString VedadoSection::caption() const
{
    // Call it only with a group set. Both ids are filled in by one call, so a "%2" inside the
    // detail's id is not replaced in turn. Without a detail the part before the full stop is
    // empty.
    const auto ofGroup = [this](const QString &pattern) {
        return pattern.arg(m_group->detail() ? m_group->detail()->id() : QString(), m_group->groupId());
    };

    switch (m_type) {
    case PageHeader:
        return tr("Page header");
    case PageFooter:
        return tr("Page footer");
    case GroupHeader:
        return m_group ? ofGroup(tr("Group header [%1.%2]")) : tr("Group header");
    case GroupFooter:
        return m_group ? ofGroup(tr("Group footer [%1.%2]")) : tr("Group footer");
    case Detail:
        return tr("Detail [%1]").arg(m_id);
    case ReportHeader:
        return tr("Report header");
    case ReportFooter:
        return tr("Report footer");
    case Custom:
        return tr("Custom section");
    }
    return QString();
}

void VedadoSection::addItemForEditor(VedadoItem *, bool) {}

void VedadoSection::addItemForEngine(VedadoItem *item)
{
    // An item that is listed twice would be deleted twice.
    if (VedadoSection *owner = item->engineSection())
        owner->removeItemForEngine(item);
    // Taking the item from its former owner comes first, so an item added again to the same
    // section moves to the end of the list.
    item->itemData()->engineSection = this;
    m_engineItems.append(item);
}

void VedadoSection::removeItemForEngine(VedadoItem *item)
{
    // The back pointer is cleared only when the item was in this list, so a call on the wrong
    // section leaves the real owner's link intact.
    if (m_engineItems.removeOne(item))
        item->itemData()->engineSection = nullptr;
}

void VedadoSection::emitContentChanged() {}

void VedadoSection::emitItemChanged(VedadoItem *) {}

VedadoDataSource *VedadoSection::dataSource() const
{
    // Null once the source has been deleted, because the member is a QPointer.
    return m_dataSource;
}

void VedadoSection::setDataSource(VedadoDataSource *source)
{
    m_dataSource = source;
}

void VedadoSection::addChildSection(VedadoSection *section)
{
    m_childSections.append(section);
    // A document may name a section as its own parent, whose list is gone by the time it says it is destroyed.
    if (section != this)
        connect(section, &QObject::destroyed, this, [this, section] { m_childSections.removeAll(section); });
}

void VedadoSection::setHeight(double mm)
{
    m_height = VedadoScale::boundedLength(mm);
}

void VedadoSection::setGridX(int step)
{
    m_gridX = boundedGridStep(step);
}

void VedadoSection::setGridY(int step)
{
    m_gridY = boundedGridStep(step);
}

int VedadoSection::snapValue(int value, int step) const
{
    if (step <= 0)
        return value;
    // Integer division drops the remainder towards zero, and the next step moves one away from
    // zero if more than half a step is left. With a step of 6, 15 gives 12, 16 gives 18 and -16
    // gives -18.
    double steps = value / step;
    if (2.0 * std::abs(value % step) > step)
        steps += value < 0 ? -1 : 1;
    return truncatedToInt(steps * step);
}

double VedadoSection::snapToX(double x) const
{
    // The fraction goes before the snapping, so 15.9 counts as 15. A step of 1 leaves no remainder
    // and returns the whole pixel unchanged.
    return snapValue(truncatedToInt(x), m_snapX ? m_gridX : 1);
}

double VedadoSection::snapToY(double y) const
{
    return snapValue(truncatedToInt(y), m_snapY ? m_gridY : 1);
}

QPointF VedadoSection::snapToPoint(const QPointF &point) const
{
    // The axes are independent: with a grid of 6 and only X snapping, (16.7, 16.7) becomes (18,
    // 16).
    return {snapToX(point.x()), snapToY(point.y())};
}
