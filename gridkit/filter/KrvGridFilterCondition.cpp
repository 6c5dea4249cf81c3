#include "KrvGridFilterCondition.h"

#include "KrvGridFilterConditionFactory.h"

#include <QMetaType>

namespace Korvan {

GridFilterCondition::GridFilterCondition(GridFilter *filter, const QString &xmlName) : m_filter(filter)
{
    GridFilterConditionFactory::registerMetaTypes();
    m_typeId = QMetaType::type(xmlName.toLatin1());
}

} // namespace Korvan
