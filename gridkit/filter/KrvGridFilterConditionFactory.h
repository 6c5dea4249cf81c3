#pragma once

#include <QObject>

#include <map>
#include <memory>

namespace Korvan {

class GridFilterCondition;

/// The conditions that a filter document may name: the grid's own classes, and the prototypes given to
/// GridFilter::addFactory(). The one instance is a child of the application.
class GridFilterConditionFactory : public QObject
{
public:
    ~GridFilterConditionFactory() override;

    /// Registers the grid's own condition classes with QMetaType under their XML names, once.
    static void registerMetaTypes();

    /// Takes ownership of \a prototype and deletes the one it replaces; null only removes.
    static void setPrototype(const QString &name, GridFilterCondition *prototype);

    /// Null for an unknown element name.
    static std::unique_ptr<GridFilterCondition> create(const QStringRef &name);

    static GridFilterConditionFactory *instance;

private:
    explicit GridFilterConditionFactory(QObject *parent);

    std::map<QString, std::unique_ptr<GridFilterCondition>> m_prototypes;
};

} // namespace Korvan
