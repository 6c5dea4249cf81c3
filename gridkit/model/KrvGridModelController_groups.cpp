// Grouping the records, and the grid rows that result.

#include "KrvGridModelController.h"

#include "KrvGridProgress_p.h"
#include "KrvGridRecordValues_p.h"
#include "KrvGridViewInterface.h"
#include "KrvVariantCompare.h"
#include "KrvVariantCompare_p.h"

#include <algorithm>

namespace Korvan {

namespace {

// The value comes first and the group second, as std::upper_bound() calls it. The search needs row
// indexes that never fall along m_groups; createGridRows() ensures this by giving hidden groups
// their collapsed ancestor's row.
bool group_compare_by_row(int rowIndex, const GridModelGroup &group)
{
    return rowIndex < group.rowIndex;
}

// Nested groups can share a first record. Since buildGroups() appends the outer one before the
// inner one, the last match is the innermost group.
bool group_compare_by_record(int record, const GridModelGroup &group)
{
    return record < group.firstRecord;
}

/// The index of the last group that does not lie after \a value, or -1.
template <typename Compare>
int do_find_group(const QVector<GridModelGroup> &groups, int value, Compare compare)
{
    // With first records 0, 0, 3 and the value 2, upper_bound() stops at index 2, so the result is
    // 1. A value before the first group gives -1, which modelGroup() turns into null.
    return int(std::upper_bound(groups.begin(), groups.end(), value, compare) - groups.begin()) - 1;
}

// Decides whether two neighbouring records belong to different groups under the rule's own case
// and locale settings, so "a" and "A" share a group when the rule ignores case.
bool startsGroup(const QVariant &previous, const QVariant &value, const GridSortColumnRule &rule)
{
    if (krv_variant_order(previous, value, rule.caseSensitive, rule.localeAware) != 0)
        return true;
    // Values without an order tie, though they differ.
    return valueKind(value) == ValueKind::Other && previous != value;
}

} // namespace

// Only the text and the column enter the hash. Values that have no text form all hash as an empty
// string, so within a column they collide and are left to the key comparison.
uint qHash(const RecordMapKey &key, uint seed)
{
    return qHash(key.value.toString(), seed) ^ uint(key.column);
}

// Both flags are needed: the records have to be put in the new order before groups can be cut from
// them. The regroup flag also makes buildGroups() open the levels that the view wants kept
// expanded.
void GridModelController::setGroupOrder(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                        bool localeAware)
{
    m_rules.setGroupRule(binding, index, order, caseSensitive, localeAware);
    m_refillPending = m_regroupPending = true;
    applyChanges();
}

SortOrder GridModelController::getGroupOrder(const GridModelDataBinding *binding) const
{
    const GridSortColumnRule *rule = m_rules.groupRuleByColumn(binding);
    return rule ? rule->order : SortNone;
}

void GridModelController::clearGrouping()
{
    m_rules.clearGrouping();
    m_refillPending = m_regroupPending = true;
    applyChanges();
}

// The pointer leads into m_groups and lasts only until the next append or clear. Null for an index
// out of range lets walks along parentIndex end by themselves at -1.
GridModelGroup *GridModelController::modelGroup(int index) const
{
    return index >= 0 && index < m_groups.size() ? const_cast<GridModelGroup *>(&m_groups.at(index)) : nullptr;
}

void GridModelController::clearModelGroups()
{
    m_groups.clear();
    // Tells setGroupExpanded() that group pointers taken before this call are dead.
    ++m_groupsGeneration;
}

// The next append may move the whole vector, so the returned pointer must not be held across one.
GridModelGroup *GridModelController::appendModelGroup()
{
    m_groups.append(GridModelGroup());
    m_groups.last().index = m_groups.size() - 1;
    return &m_groups.last();
}

// The order matters. The expanded state is read before the groups are cleared, and the persistent
// rows get their records before anchorGroupRows() looks up groups by them. The saved state is
// dropped last, because buildGroups() reads it and saveGroupingState() would otherwise keep it the
// next time.
void GridModelController::createModelGroups()
{
    const WaitCursorScope cursor(this);
    saveGroupingState();
    clearModelGroups();
    matchPersistentRows();
    if (groupingDepth() > 0)
        buildGroups();
    anchorGroupRows();
    expandFocusedGroups();
    clearGroupingState();
}

void GridModelController::saveGroupingState()
{
    // A state that was saved earlier and not yet used wins over the present groups.
    if (!m_groupingState.isEmpty())
        return;
    int shownDepth = 0;
    for (const GridModelGroup &group : qAsConst(m_groups)) {
        // Groups lie parent before child, so one running depth is enough. After a collapsed group
        // of depth 0 the limit is 0 and its children are skipped; after an expanded one it is 1
        // and they are looked at. What was expanded inside a collapsed group is therefore
        // forgotten.
        if (group.depth > shownDepth)
            continue;
        shownDepth = group.depth + (group.expanded ? 1 : 0);
        // The key holds no parent, so groups with equal values in the same column share their
        // state, whichever outer group they lie in.
        if (group.expanded)
            m_groupingState.insert({group.value, group.binding->column()}, true);
    }
}

/// Gives every persistent row the record of its model row.
void GridModelController::matchPersistentRows()
{
    // A multi-hash, since several persistent rows may stand on the same model row, for instance a
    // data row and the group row above it.
    QMultiHash<int, GridPersistentRow *> unmatched;
    std::vector<bool> isWanted;
    for (GridPersistentRow *row : qAsConst(m_persistentRows)) {
        // Rows that the search below does not find, such as filtered ones, stay at -1.
        row->setRecord(-1);
        const int groupColumn = row->groupModelColumn();
        // A group row loses its place once its column no longer groups.
        if (groupColumn != -1 && !m_rules.groupRuleByColumn(m_bindings.value(groupColumn)))
            row->clear();
        if (!row->isValid())
            continue;
        unmatched.insert(row->modelRowIndex(), row);
        isWanted.resize(qMax(isWanted.size(), size_t(row->modelRowIndex()) + 1));
    }
    if (unmatched.isEmpty())
        return;

    isWanted.resize(qMax(isWanted.size(), size_t(m_inRelation.size())));
    for (auto wanted = unmatched.keyBegin(); wanted != unmatched.keyEnd(); ++wanted)
        isWanted[*wanted] = true;
    const size_t rowCount = isWanted.size();
    // One pass over the records serves all persistent rows. The flag is tested first, so that the
    // hash is consulted only for rows that somebody waits for.
    for (int record = 0; record < m_records.size(); ++record) {
        const int modelRow = m_records.at(record);
        if (size_t(modelRow) >= rowCount || !isWanted[modelRow])
            continue;
        // take() gives null when no row is left under the key, which ends the loop.
        while (GridPersistentRow *row = unmatched.take(modelRow))
            row->setRecord(record);
        if (unmatched.isEmpty())
            break;
    }
}

/// For each record the outermost level at which it differs from the one before, or the grouping depth.
std::vector<int> GridModelController::findGroupStarts() const
{
    // The grouping depth stands for "same groups as the record before". With two levels and the
    // records (A,1), (A,2), (B,2) the result is 2, 1, 0. Record 0 has no predecessor and needs no
    // mark, as buildGroups() finds nothing open there and opens all levels.
    std::vector<int> starts(m_records.size(), groupingDepth());
    GridRecordValues values(this);
    for (int level = 0; level < groupingDepth(); ++level) {
        const GridSortColumnRule &rule = *m_rules.groupRule(level);
        values.load(rule.binding, rule.binding->displayRole());
        for (int record = 1; record < int(starts.size()); ++record) {
            // Levels run from the outside in, so a record already split further out is not
            // compared again; an outer break starts new inner groups anyway.
            if (starts[record] > level && startsGroup(values.at(record - 1), values.at(record), rule))
                starts[record] = level;
        }
    }
    return starts;
}

// Walks the records once with a stack of open groups. For the starts 2, 1, 0 without pinned rows,
// record 0 opens groups 0 and 1, record 1 closes group 1 and opens group 2, and record 2 closes
// groups 2 and 0 before opening 3 and 4. Parents thus always precede their children in m_groups.
void GridModelController::buildGroups()
{
    const int depth = groupingDepth();
    const int keptLevel = m_view->keepGroupLevelExpanded();
    const std::vector<int> starts = findGroupStarts();
    // Holds indexes instead of pointers, because appending may move the groups.
    std::vector<int> open;

    const auto openGroup = [&](int record) {
        GridModelGroup &group = *appendModelGroup();
        // Read before the push below, so the stack's size is the number of ancestors.
        group.depth = int(open.size());
        group.binding = m_rules.groupRule(group.depth)->binding;
        group.parentIndex = open.empty() ? -1 : open.back();
        group.firstRecord = record;
        group.value = group.binding->value(m_records.at(record), group.binding->displayRole());
        // The kept levels apply only to a real regrouping, so that a plain rebuild does not reopen
        // what the user has collapsed. A kept level of 0 opens the outermost groups only.
        group.expanded = (m_regroupPending && group.depth <= keptLevel)
                         || m_groupingState.contains({group.value, group.binding->column()});
        open.push_back(group.index);
    };
    const auto closeGroups = [&](int level, int record) {
        for (; int(open.size()) > level; open.pop_back()) {
            GridModelGroup &group = m_groups[open.back()];
            group.lastRecord = record;
            // A group at the closing level itself is followed by a sibling, while deeper ones end
            // together with their parent and are its last. Groups of depth 0 are all marked as
            // last.
            group.last = group.depth == 0 || level < group.depth;
        }
    };

    // Pinned records lie at both ends of the list and belong to no group.
    const int end = m_records.size() - getFrozenBottomGridRowCount();
    for (int record = getFrozenTopGridRowCount(); record < end; ++record) {
        closeGroups(starts[record], record - 1);
        while (int(open.size()) < depth)
            openGroup(record);
    }
    closeGroups(0, end - 1);
}

/// Null for a pinned record and without grouping.
GridModelGroup *GridModelController::innermostGroup(int record) const
{
    // Records pinned at the top, and -1, lie before the first group and find none. Those pinned at
    // the bottom find the last group, but lie beyond its last record.
    GridModelGroup *group = modelGroup(do_find_group(m_groups, record, group_compare_by_record));
    return group && record <= group->lastRecord ? group : nullptr;
}

/// A group row is known by its first record, which after a sort or an insertion may be another one of the group.
void GridModelController::anchorGroupRows()
{
    for (GridPersistentRow *row : qAsConst(m_persistentRows)) {
        if (row->groupModelColumn() == -1)
            continue;
        // The search starts at the innermost group around the record and climbs to the one of the
        // row's own column.
        const GridModelGroup *group = innermostGroup(row->record());
        while (group && group->binding->column() != row->groupModelColumn())
            group = modelGroup(group->parentIndex);
        if (group) {
            row->setRecord(group->firstRecord);
            // The model row moves along with the record, since matchPersistentRows() will look the
            // row up by it next time.
            row->m_place.modelRow = m_records.at(group->firstRecord);
        }
    }
}

void GridModelController::expandFocusedGroups()
{
    for (GridModelGroup *group = innermostGroup(m_focus.record()); group; group = modelGroup(group->parentIndex)) {
        // A focused group row needs only its ancestors open to be seen, so its own group keeps its
        // state. The flag is set directly, without asking or telling the view.
        if (group->binding->column() != m_focus.groupModelColumn())
            group->expanded = true;
    }
}

void GridModelController::createGridRows()
{
    m_oldFocus = GridCell();
    for (GridPersistentRow *row : qAsConst(m_persistentRows))
        row->setRecord(row->record());
    if (!hasGrouping()) {
        resizeModelRows(m_records.size());
        return;
    }

    // With one row pinned at the top, a collapsed group of three records, an expanded one of two
    // and one row pinned at the bottom, the groups get rows 1 and 2, next ends at 5 and the grid
    // has 6 rows.
    int next = getFrozenTopGridRowCount();
    const GridModelGroup *collapsed = nullptr;
    for (int i = 0; i < m_groups.size(); ++i) {
        GridModelGroup &group = m_groups[i];
        if (collapsed && group.depth > collapsed->depth) {
            // Sharing the ancestor's row keeps the row indexes in order for the binary search in
            // findGroup().
            group.rowIndex = collapsed->rowIndex;
            continue;
        }
        group.rowIndex = next++;
        collapsed = group.expanded ? nullptr : &group;
        // Groups lie parent before child, so a group without a deeper one right after it has no
        // subgroups. Only such a group adds data rows; otherwise its records would be counted once
        // per level.
        const bool isInnermost = i + 1 == m_groups.size() || m_groups.at(i + 1).depth <= group.depth;
        if (group.expanded && isInnermost)
            next += group.lastRecord - group.firstRecord + 1;
    }
    resizeModelRows(next + getFrozenBottomGridRowCount());
}

bool GridModelController::expandGroup(GridModelGroup *group, bool postpone)
{
    return setGroupExpanded(group, true, postpone);
}

bool GridModelController::collapseGroup(GridModelGroup *group, bool postpone)
{
    return setGroupExpanded(group, false, postpone);
}

// True means that the group is in the wanted state, even if it was before and no event was raised.
// False means that there is no group, the view refused, or the group vanished meanwhile.
bool GridModelController::setGroupExpanded(GridModelGroup *group, bool expanded, bool postpone)
{
    if (!group)
        return false;
    if (group->expanded == expanded)
        return true;

    const quint64 generation = m_groupsGeneration;
    bool allow = true;
    if (expanded)
        m_view->raiseGroupExpanding(group, allow);
    else
        m_view->raiseGroupCollapsing(group, allow);
    // A handler that caused a regrouping has taken the group away.
    if (!allow || generation != m_groupsGeneration)
        return false;

    group->expanded = expanded;
    m_changes |= GroupsChanged;
    m_renumberPending = true;
    if (expanded)
        m_view->raiseGroupExpanded(group);
    else
        m_view->raiseGroupCollapsed(group);
    // The group is not touched after the events above, as their handlers may have rebuilt
    // m_groups. When postponed, the renumbering waits for a later applyChanges().
    if (!postpone)
        applyChanges();
    return true;
}

void GridModelController::expandAllGroup()
{
    setAllGroupsExpanded(true);
}

void GridModelController::collapseAllGroup()
{
    setAllGroupsExpanded(false);
}

void GridModelController::setAllGroupsExpanded(bool expanded)
{
    const GridUpdateScope update(this);
    // Goes by index and reads the size anew each time, because handlers may rebuild the groups
    // during the loop; a pointer or iterator would not survive that.
    for (int i = 0; i < m_groups.size(); ++i)
        setGroupExpanded(modelGroup(i), expanded, true);
}

int GridModelController::ensureVisible(int modelRow)
{
    // Looked up anew at each level, since the view's handlers may rebuild the groups.
    for (int level = 0; level < groupingDepth(); ++level) {
        GridModelGroup *group = innermostGroup(findRecordByModelRow(modelRow));
        // Climbs to the ancestor at this level, so that groups open from the outside in. A
        // filtered row has no record and hence no group, and the result is -1.
        while (group && group->depth > level)
            group = modelGroup(group->parentIndex);
        if (group && !expandGroup(group, false))
            return -1;
    }
    return findRowIndexByRecord(findRecordByModelRow(modelRow));
}

// Finds the group that owns a grid row, be it the group row itself or a data row below it. Null
// above the first group; rows pinned at the bottom would yield the last group, so getGridRow()
// keeps them out.
GridModelGroup *GridModelController::findGroup(int rowIndex, int &groupIndex) const
{
    GridModelGroup *group = modelGroup(do_find_group(m_groups, rowIndex, group_compare_by_row));
    // Hidden groups share the row of the collapsed ancestor that owns it.
    while (group && group->parentIndex != -1 && m_groups.at(group->parentIndex).rowIndex == group->rowIndex)
        group = modelGroup(group->parentIndex);
    groupIndex = group ? group->index : -1;
    return group;
}

GridRow GridModelController::getGridRow(int rowIndex) const
{
    GridRow row;
    if (rowIndex < 0 || rowIndex >= m_gridRowCount)
        return row;
    int groupIndex = -1;
    const bool isGrouped = hasGrouping() && rowIndex < m_gridRowCount - getFrozenBottomGridRowCount();
    GridModelGroup *group = isGrouped ? findGroup(rowIndex, groupIndex) : nullptr;
    // A group's own row index marks its group row; the rows after it, up to the next group, are
    // data rows.
    const GridRow::Type type = group && group->rowIndex == rowIndex ? GridRow::GroupRowType : GridRow::DataRowType;
    row.initialize(const_cast<GridModelController *>(this), type, group, rowIndex);
    return row;
}

GridRow GridModelController::getGridRowByModelRow(int modelRow) const
{
    return getGridRow(findRowIndexByRecord(findRecordByModelRow(modelRow)));
}

int GridModelController::findRowIndexByRecord(int record) const
{
    if (record < 0)
        return -1;
    int low = -1;
    int high = m_gridRowCount;
    // Rows up to low do not order after the record and rows from high on do. Both bounds start
    // outside the grid, so -1 comes out when every row orders after it.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (GridRow::compareByRecord(middle, record, const_cast<GridModelController *>(this)) ? high : low) = middle;
    }
    return low;
}

int GridModelController::getRowIndexByPersistentRow(const GridPersistentRow *row) const
{
    GridRow found = getGridRow(findRowIndexByRecord(row->record()));
    // A data row inside a collapsed group leads to a group row instead, and counts as not shown.
    if (row->groupModelColumn() == -1)
        return found.type() == GridRow::DataRowType ? found.rowIndex() : -1;
    // A group row, its first subgroups' rows and their first data row all stand for the same
    // record. The search found the lowest of them, so the others are reached by stepping up until
    // the record changes.
    for (; found.isValid() && found.record() == row->record(); found = getGridRow(found.rowIndex() - 1)) {
        if (found.type() == GridRow::GroupRowType && found.groupColumn() == row->groupModelColumn())
            return found.rowIndex();
    }
    return -1;
}

} // namespace Korvan
