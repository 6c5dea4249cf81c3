#pragma once

#include "KrvGridFilterCondition.h"

#include <QHash>

namespace Korvan {

/// The model rows that are pinned, each at the top or at the bottom. It has no text and no XML form.
class GridFilterFrozenValueCondition : public GridFilterCondition
{
public:
    static const QString xml_name;

    explicit GridFilterFrozenValueCondition(GridFilter *filter = nullptr) : GridFilterCondition(filter, xml_name) {}

    void addFrozenModelRow(int modelRow, bool top) { m_rows.insert(modelRow, top); }
    void removeFrozenModelRow(int modelRow) { m_rows.remove(modelRow); }
    /// True for a row pinned at the top.
    bool getFrozenPosition(int modelRow) const { return m_rows.value(modelRow); }
    QList<int> frozenModelRows() const { return m_rows.keys(); }
    void renumberRows(const Renumbering &newRow);

    bool isTrue(int modelRow) const override { return m_rows.contains(modelRow); }
    GridFilterFrozenValueCondition *clone() const override { return new GridFilterFrozenValueCondition(*this); }
    QString createPresentation() const override { return {}; }
    int conditionCount() const override { return m_rows.size(); }

private:
    QHash<int, bool> m_rows;
};

} // namespace Korvan
