/*
 * Supplies the parts shared by condition classes: the meta type lookup and a row-by-row filter
 * built on isTrue().
 */
#include "KrvGridFilterCondition.h"

#include "KrvGridFilterConditionFactory.h"

#include <QMetaType>

#include <algorithm>

namespace Korvan {

GridFilterCondition::GridFilterCondition(GridFilter *filter, const QString &xmlName) : m_filter(filter)
{
    // The types must be registered first, or the lookup by name would find nothing.
    GridFilterConditionFactory::registerMetaTypes();
    m_typeId = QMetaType::type(xmlName.toLatin1());
}

void GridFilterCondition::keepTrueRows(std::vector<int> &modelRows) const
{
    const auto isFalse = [this](int modelRow) { return !isTrue(modelRow); };
    // remove_if keeps the order of the remaining rows, so the list still ascends, as subtracting
    // row lists requires.
    modelRows.erase(std::remove_if(modelRows.begin(), modelRows.end(), isFalse), modelRows.end());
}

} // namespace Korvan
