#pragma once

#include "KrvGridFilterValueCondition.h"

#include <memory>
#include <vector>

namespace Korvan {

/// Combines the conditions that it owns. Without any it passes every row.
class GridFilterGroupCondition : public GridFilterCondition
{
public:
    static const QString xml_name;

    explicit GridFilterGroupCondition(GridFilter *filter = nullptr) : GridFilterCondition(filter, xml_name) {}
    GridFilterGroupCondition(const GridFilterGroupCondition &other);

    GroupOperator groupOperator() const { return m_operator; }
    void setGroupOperator(GroupOperator groupOperator) { m_operator = groupOperator; }

    int count() const { return int(m_items.size()); }
    /// Null when there is no such child.
    GridFilterCondition *getCondition(int index) const;
    /// These two take ownership.
    void addCondition(GridFilterCondition *condition);
    void addValue(GridFilterValueCondition *condition) { addCondition(condition); }
    /// These two return the new child.
    GridFilterValueCondition *addValue(int modelColumn, Qt::ItemDataRole role, const QVariant &value,
                                       ValueOperator valueOperator = Equal);
    GridFilterGroupCondition *addGroup(GroupOperator groupOperator);
    void removeCondition(int index);
    void clear() { m_items.clear(); }

    void setFilter(GridFilter *filter) override;
    bool isTrue(int modelRow) const override;
    void keepTrueRows(std::vector<int> &modelRows) const override;
    GridFilterGroupCondition *clone() const override { return new GridFilterGroupCondition(*this); }
    QString createPresentation() const override;
    int conditionCount() const override;
    bool saveToXML(QXmlStreamWriter *writer) const override;
    /// After a failure the group holds the children that were read before it.
    bool loadFromXML(QXmlStreamReader *reader) override;
    void renumberColumns(const Renumbering &newColumn) override;

private:
    using Item = std::unique_ptr<GridFilterCondition>;

    bool loadItem(QXmlStreamReader *reader);

    GroupOperator m_operator = AND;
    std::vector<Item> m_items;
};

} // namespace Korvan
