#pragma once

#include "KrvGridGlobal.h"

#include <QVector>

namespace Korvan {

class GridModelDataBinding;

struct GridSortColumnRule
{
    SortOrder order = SortNone;
    bool caseSensitive = false;
    bool localeAware = false;
    GridModelDataBinding *binding = nullptr;
};

/// The columns that a grid is grouped and sorted by. A binding has at most one rule of each sort.
/// Look-ups that find no rule return null.
class GridSortColumnRules
{
public:
    /// All rules in the order of comparison: the group rules, then the sort rules.
    int count() const { return groupRulesCount() + sortRulesCount(); }
    const GridSortColumnRule *rule(int index) const;

    int groupRulesCount() const { return m_groupRules.size(); }
    const GridSortColumnRule *groupRule(int index) const;
    const GridSortColumnRule *groupRuleByColumn(const GridModelDataBinding *binding) const;

    int sortRulesCount() const { return m_sortRules.size(); }
    const GridSortColumnRule *sortRule(int index) const;
    const GridSortColumnRule *sortRuleByColumn(const GridModelDataBinding *binding) const;

    /// SortNone removes the binding's rule; an index of -1 keeps its place or appends. True when the list changed.
    bool setSortRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);
    bool setGroupRule(GridModelDataBinding *binding, int index, SortOrder order, bool caseSensitive, bool localeAware);

    void clearSorting() { m_sortRules.clear(); }
    void clearGrouping() { m_groupRules.clear(); }
    void clear() { *this = {}; }

private:
    QVector<GridSortColumnRule> m_sortRules;
    QVector<GridSortColumnRule> m_groupRules;
};

} // namespace Korvan
