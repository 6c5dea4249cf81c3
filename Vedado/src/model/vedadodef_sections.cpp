/*
 * Creates, orders and deletes the sections and groups of a definition. The order is a number on
 * each section: page and report header first, then the details at 150, 250, 350 and so on with
 * their group sections around them, then the footers. Sections and groups point to each other with
 * raw pointers, so deletion clears the references before it frees anything. deleteSection() does
 * this for one section, deleteDetailsAndGroups() for all details and group sections together. Each
 * group also remembers its position in its detail, which must be renumbered when that list
 * changes.
 */
#include "vedadodef.h"

#include "vedadogroup.h"
#include "vedadolog.h"
#include "vedadosection.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <functional>
#include <utility>

namespace {

// The layout order. Each detail stands in the middle of a range of its own, its group sections around it.
constexpr int pageHeaderIndex = 1;
constexpr int reportHeaderIndex = 5;
constexpr int firstDetailIndex = 150;
// With a step of 100 and a largest distance of 49, the first detail's range is 101 to 199 and the
// second's 201 to 299, so neighbours never overlap. Distances run from 49 down to 1, which gives
// room for 49 nested groups in a detail.
constexpr int detailIndexStep = 100;
constexpr int outermostGroupDistance = 49;
constexpr int reportFooterIndex = 999995;
constexpr int pageFooterIndex = 999999;

VedadoSection *initialized(VedadoSection *section, VedadoSection::Type type, const QString &id, int layoutIndex)
{
    section->setType(type);
    section->setId(id);
    section->setLayoutIndex(layoutIndex);
    return section;
}

} // namespace

VedadoSection *VedadoDef::createReportSection()
{
    return new VedadoSection(this);
}

VedadoSection *VedadoDef::addSection()
{
    // The section is not filed anywhere yet; addDetail() and addGroupSection() put theirs into a
    // list.
    return createReportSection();
}

VedadoSection *VedadoDef::addSection(VedadoSection *replaced)
{
    deleteSection(replaced);
    return createReportSection();
}

// The pointer is taken by value, which matters for calls such as deleteSection(m_pageHeader): the
// member becomes null on the way, while the argument still names the section to free.
void VedadoDef::deleteSection(VedadoSection *section)
{
    if (!section)
        return;

    const auto forget = [section](VedadoSection *&place) {
        if (place == section)
            place = nullptr;
    };
    forget(m_pageHeader);
    forget(m_pageFooter);
    forget(m_reportHeader);
    forget(m_reportFooter);
    // Only a matching pointer is cleared. Deleting a header that a later one has displaced leaves
    // the group's present header alone.
    if (VedadoGroup *group = section->group()) {
        forget(group->m_header);
        forget(group->m_footer);
    }
    m_details.removeAll(section);
    m_groupSections.removeAll(section);
    // Deletes the sections of its groups too, through removeGroup(), which calls back into this
    // method.
    removeAllGroups(section);
    delete section;
}

void VedadoDef::deleteDetailsAndGroups()
{
    // The same order as deleting one detail at a time, its groups' sections before it, and then the group sections
    // that no detail holds; but each section is found at once, not searched for in the lists. That search made freeing
    // a definition take the square of its sections.
    const QList<VedadoSection *> details = std::exchange(m_details, {});
    const QList<VedadoSection *> groupSections = std::exchange(m_groupSections, {});
    // Includes displaced headers and footers, which the group itself no longer points to.
    QHash<const VedadoGroup *, QVector<VedadoSection *>> sectionsOfGroup;
    for (VedadoSection *section : groupSections) {
        if (section->group())
            sectionsOfGroup[section->group()].append(section);
    }
    QSet<const VedadoSection *> deleted;
    std::function<void(VedadoSection *)> deleteWithGroups = [&](VedadoSection *section) {
        // A group section can be reached through its group and again through the list below. Only
        // the address is compared, so a section that is already freed is not touched.
        if (deleted.contains(section))
            return;
        deleted.insert(section);
        if (VedadoGroup *group = section->group()) {
            if (group->m_header == section)
                group->m_header = nullptr;
            if (group->m_footer == section)
                group->m_footer = nullptr;
        }
        for (VedadoGroup *group : std::exchange(section->m_groups, {})) {
            // The sections go before their group, because each of them still reads its group to
            // clear the header or footer pointer.
            for (VedadoSection *grouped : sectionsOfGroup.take(group))
                deleteWithGroups(grouped);
            delete group;
        }
        delete section;
    };
    for (VedadoSection *detail : details)
        deleteWithGroups(detail);
    // Sections already deleted with their detail are skipped; what remains belongs to no detail in
    // the list.
    for (VedadoSection *section : groupSections)
        deleteWithGroups(section);
}

VedadoSection *VedadoDef::addPageHeader()
{
    // The old header is deleted before the new one exists, so pointers to it must not be kept
    // across this call. Having no old header is fine.
    return m_pageHeader = initialized(addSection(m_pageHeader), VedadoSection::PageHeader, "PH", pageHeaderIndex);
}

VedadoSection *VedadoDef::addPageFooter()
{
    return m_pageFooter = initialized(addSection(m_pageFooter), VedadoSection::PageFooter, "PF", pageFooterIndex);
}

VedadoSection *VedadoDef::addReportHeader()
{
    return m_reportHeader =
               initialized(addSection(m_reportHeader), VedadoSection::ReportHeader, "RH", reportHeaderIndex);
}

VedadoSection *VedadoDef::addReportFooter()
{
    return m_reportFooter =
               initialized(addSection(m_reportFooter), VedadoSection::ReportFooter, "RF", reportFooterIndex);
}

void VedadoDef::removePageHeader()
{
    deleteSection(m_pageHeader);
}

void VedadoDef::removePageFooter()
{
    deleteSection(m_pageFooter);
}

void VedadoDef::removeReportHeader()
{
    deleteSection(m_reportHeader);
}

void VedadoDef::removeReportFooter()
{
    deleteSection(m_reportFooter);
}

VedadoSection *VedadoDef::addDetail()
{
    VedadoSection *detail = addSection();
    detail->setType(VedadoSection::Detail);
    m_details.append(detail);
    // When those before it are in their places, as they are while a definition is read, they keep them: renumbering
    // all on each would make a definition of many details take the square of their number.
    const int last = m_details.size() - 1;
    // Only the direct predecessor is checked. For a third detail, the second must have an id and
    // stand at 250; the new one then gets 350 and, lacking an id, "Detail3".
    if (last == 0 || isDetailIndexed(last - 1))
        indexDetail(last);
    else
        reindexDetails();
    return detail;
}

void VedadoDef::removeDetail(VedadoSection *detail)
{
    if (m_details.contains(detail))
        deleteSection(detail);
}

void VedadoDef::reindexDetails()
{
    for (int n = 0; n < m_details.size(); ++n)
        indexDetail(n);
}

bool VedadoDef::isDetailIndexed(int n) const
{
    const VedadoSection *detail = m_details.at(n);
    // Looks at the detail alone, not at the numbers of its group sections.
    return detail->layoutIndex() == firstDetailIndex + n * detailIndexStep && !detail->id().isEmpty();
}

void VedadoDef::indexDetail(int n)
{
    VedadoSection *detail = m_details.at(n);
    const int index = firstDetailIndex + n * detailIndexStep;
    detail->setLayoutIndex(index);
    // An existing id is kept when the detail moves, so the number in it need not match its place.
    if (detail->id().isEmpty())
        detail->setId(QStringLiteral("Detail%1").arg(n + 1));

    // The first group is the outermost. A detail at 250 with two groups gets headers at 201 and
    // 202 and footers at 299 and 298, so the first group encloses the second.
    int distance = outermostGroupDistance;
    for (const VedadoGroup *group : detail->groups()) {
        if (group->header())
            group->header()->setLayoutIndex(index - distance);
        if (group->footer())
            group->footer()->setLayoutIndex(index + distance);
        // Counts down even for a group without sections, which keeps these numbers equal to those
        // of groupHeaderIndex() and groupFooterIndex().
        --distance;
    }
}

VedadoGroup *VedadoDef::addGroup(VedadoSection *detail)
{
    auto *group = new VedadoGroup;
    group->m_detail = detail;
    // A new group becomes the innermost: the third one gets level 2 and position 2. It has no
    // sections until they are added.
    group->setNestedLevel(static_cast<short>(detail->m_groups.size()));
    group->m_position = static_cast<int>(detail->m_groups.size());
    detail->m_groups.append(group);
    return group;
}

void VedadoDef::removeGroup(VedadoSection *detail, VedadoGroup *group)
{
    const int position = detail ? static_cast<int>(detail->m_groups.indexOf(group)) : -1;
    if (position < 0)
        return;
    detail->m_groups.removeAt(position);
    // The groups behind the gap move up by one. Their nesting levels and layout indexes are not
    // changed here.
    numberGroups(detail, position);
    // Beside its header and footer, those that a later one has displaced still point to the group.
    const QList<VedadoSection *> sections = m_groupSections;
    // Walks a copy, since deleteSection() takes entries out of m_groupSections. The group itself
    // is freed last because deleteSection() still reads it.
    for (VedadoSection *section : sections) {
        if (section->group() == group)
            deleteSection(section);
    }
    delete group;
}

void VedadoDef::removeAllGroups(VedadoSection *detail)
{
    // Each removal shortens the list, so the first group is taken until none is left. A null
    // detail is accepted.
    while (detail && !detail->m_groups.isEmpty())
        removeGroup(detail, detail->m_groups.constFirst());
}

void VedadoDef::sortGroups(VedadoSection *detail)
{
    QMap<short, VedadoGroup *> byLevel;
    for (VedadoGroup *group : detail->groups())
        byLevel.insert(group->nestedLevel(), group);
    // Groups of equal level overwrite each other in the map. Levels 0, 1, 1 leave two entries for
    // three groups, and the order stays as it was; levels 2, 0, 1 are sorted to 0, 1, 2.
    if (byLevel.size() != detail->groups().size())
        return;
    detail->m_groups = byLevel.values();
    numberGroups(detail);
    reindexDetails();
}

VedadoSection *VedadoDef::addGroupSection(VedadoGroup *group)
{
    VedadoSection *section = addSection();
    section->setGroup(group);
    m_groupSections.append(section);
    return section;
}

VedadoSection *VedadoDef::addGroupHeader(VedadoGroup *group)
{
    // An earlier header is displaced, not deleted: it stays in m_groupSections, still tied to the
    // group, and goes when the group is removed.
    VedadoSection *header = group->m_header = addGroupSection(group);
    header->setType(VedadoSection::GroupHeader);
    header->setLayoutIndex(groupHeaderIndex(group, groupPosition(group)));
    return header;
}

VedadoSection *VedadoDef::addGroupFooter(VedadoGroup *group)
{
    VedadoSection *footer = group->m_footer = addGroupSection(group);
    footer->setType(VedadoSection::GroupFooter);
    footer->setLayoutIndex(groupFooterIndex(group, groupPosition(group)));
    return footer;
}

int VedadoDef::groupPosition(const VedadoGroup *group)
{
    const QList<VedadoGroup *> &groups = group->detail()->groups();
    const int position = group->m_position;
    // The remembered position counts only if the group really stands there; otherwise the list is
    // searched, which gives -1 for a group that is not in it.
    if (position >= 0 && position < groups.size() && groups.at(position) == group)
        return position;
    return static_cast<int>(groups.indexOf(const_cast<VedadoGroup *>(group)));
}

void VedadoDef::numberGroups(VedadoSection *detail, int from)
{
    // Groups before `from` are unaffected by a removal there and keep their positions.
    for (int position = from; position < detail->m_groups.size(); ++position)
        detail->m_groups.at(position)->m_position = position;
}

void VedadoDef::removeGroupHeader(VedadoGroup *group)
{
    // A group without a header is fine, as deleteSection() ignores null; the group itself must not
    // be null.
    deleteSection(group->header());
}

void VedadoDef::removeGroupFooter(VedadoGroup *group)
{
    deleteSection(group->footer());
}

int VedadoDef::groupHeaderIndex(VedadoGroup *group, int position) const
{
    if (!group)
        return -1;
    // Relies on the detail already having its layout index. At 250, position 1 gives 250 - 49 + 1
    // = 202.
    const int index = group->detail()->layoutIndex() - outermostGroupDistance + position;
    qCDebug(lcVedado, "groupHeaderIndex: %i", index);
    return index;
}

int VedadoDef::groupFooterIndex(VedadoGroup *group, int position) const
{
    // Mirrors the header around the detail: at 250, position 1 gives 250 + 49 - 1 = 298.
    return group ? group->detail()->layoutIndex() + outermostGroupDistance - position : -1;
}
