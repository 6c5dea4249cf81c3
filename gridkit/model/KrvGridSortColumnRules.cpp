/*
 * Keeps the group rules and the sort rules as two ordered lists that share their look-up and
 * update code. Both setters run through set_sort_rule(), which takes out a binding's old rule
 * before it inserts the new one, so neither list holds a binding twice.
 */
#include "KrvGridSortColumnRules.h"

namespace Korvan {

namespace {

using RuleList = QVector<GridSortColumnRule>;

int positionOf(const RuleList &rules, const GridModelDataBinding *binding)
{
    for (int i = 0; i < rules.size(); ++i) {
        if (rules.at(i).binding == binding)
            return i;
    }
    return -1;
}

// Accepts the -1 of positionOf() and gives null for it. The pointer leads into the list and holds
// only until the list changes.
const GridSortColumnRule *ruleAt(const RuleList &rules, int index)
{
    return index >= 0 && index < rules.size() ? &rules.at(index) : nullptr;
}

// The index counts in the list without the old rule: moving A to 2 in A, B, C first leaves B, C
// and then gives B, C, A.
bool set_sort_rule(RuleList &rules, int index, const GridSortColumnRule &rule)
{
    const int oldPosition = positionOf(rules, rule.binding);
    if (oldPosition != -1)
        rules.remove(oldPosition);
    // Removing a rule that was not there changes nothing and returns false.
    if (rule.order == SortNone || !rule.binding)
        return oldPosition != -1;
    if (index == -1)
        index = oldPosition;
    // An index outside the list appends, as does -1 for a binding that had no rule.
    rules.insert(index < 0 || index > rules.size() ? rules.size() : index, rule);
    return true;
}

} // namespace

const GridSortColumnRule *GridSortColumnRules::rule(int index) const
{
    // With 2 group rules, index 3 is sort rule 1. A negative index goes to groupRule(), which
    // returns null.
    return index < groupRulesCount() ? groupRule(index) : sortRule(index - groupRulesCount());
}

const GridSortColumnRule *GridSortColumnRules::groupRule(int index) const
{
    return ruleAt(m_groupRules, index);
}

const GridSortColumnRule *GridSortColumnRules::groupRuleByColumn(const GridModelDataBinding *binding) const
{
    return groupRule(positionOf(m_groupRules, binding));
}

const GridSortColumnRule *GridSortColumnRules::sortRule(int index) const
{
    return ruleAt(m_sortRules, index);
}

const GridSortColumnRule *GridSortColumnRules::sortRuleByColumn(const GridModelDataBinding *binding) const
{
    return sortRule(positionOf(m_sortRules, binding));
}

bool GridSortColumnRules::setSortRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                      bool localeAware)
{
    // The braces fill GridSortColumnRule by position, so they depend on the order of its fields.
    return set_sort_rule(m_sortRules, index, {order, caseSensitive, localeAware, binding});
}

bool GridSortColumnRules::setGroupRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive,
                                       bool localeAware)
{
    return set_sort_rule(m_groupRules, index, {order, caseSensitive, localeAware, binding});
}

} // namespace Korvan
