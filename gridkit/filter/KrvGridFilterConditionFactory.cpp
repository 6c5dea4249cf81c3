/*
 * Turns element names from a filter document into new condition objects. The built-in value and
 * group classes are created directly; other names are looked up among the prototypes that the host
 * has stored, and a match is cloned. The instance is created by the first setPrototype() call, so
 * create() must cope with there being none.
 */
#include "KrvGridFilterConditionFactory.h"

#include "KrvGridFilter.h"
#include "KrvGridGlobal.h"

#include <QCoreApplication>

namespace Korvan {

namespace {

template <typename Condition>
bool registerCondition()
{
    return qRegisterNormalizedMetaType<Condition>(Condition::xml_name.toLatin1()) != QMetaType::UnknownType;
}

} // namespace

GridFilterConditionFactory *GridFilterConditionFactory::instance = nullptr;

GridFilterConditionFactory::GridFilterConditionFactory(QObject *parent) : QObject(parent) {}

GridFilterConditionFactory::~GridFilterConditionFactory()
{
    // The application deletes its child; clearing the pointer keeps create() and setPrototype()
    // from using the deleted object.
    instance = nullptr;
}

void GridFilterConditionFactory::registerMetaTypes()
{
    // A static local is initialised once, even when several threads arrive together; later calls
    // cost only a check.
    [[maybe_unused]] static const bool registered = registerCondition<GridFilterValueCondition>()
                                                    && registerCondition<GridFilterGroupCondition>()
                                                    && registerCondition<GridFilterFrozenValueCondition>();
}

void GridFilterConditionFactory::setPrototype(const QString &name, GridFilterCondition *prototype)
{
    if (!instance)
        instance = new GridFilterConditionFactory(QCoreApplication::instance());
    if (!prototype)
        instance->m_prototypes.erase(name);
    else if (auto &stored = instance->m_prototypes[name]; stored.get() != prototype)
        stored.reset(prototype);
}

std::unique_ptr<GridFilterCondition> GridFilterConditionFactory::create(const QStringRef &name)
{
    // Never by meta type: the name comes from a file and could be that of any class.
    if (krv_xmlstring_equal(name, GridFilterValueCondition::xml_name))
        return std::make_unique<GridFilterValueCondition>();
    // The built-in names are compared before the prototypes, so a prototype stored under one of
    // them is not used.
    if (krv_xmlstring_equal(name, GridFilterGroupCondition::xml_name))
        return std::make_unique<GridFilterGroupCondition>();
    if (!instance)
        return nullptr;
    const auto prototype = instance->m_prototypes.find(name.toString());
    if (prototype == instance->m_prototypes.end())
        return nullptr;
    // The prototype stays in the map, and the caller owns an independent copy that it can fill
    // from the document.
    return std::unique_ptr<GridFilterCondition>(prototype->second->clone());
}

} // namespace Korvan
