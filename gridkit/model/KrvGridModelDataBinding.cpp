#include "KrvGridModelDataBinding.h"

#include "KrvGridModelController.h"
#include "KrvGridRelationIndex_p.h"
#include "KrvGridViewInterface.h"

namespace Korvan {

GridModelDataBinding::GridModelDataBinding(GridModelController *controller, int column)
    : m_controller(controller), m_column(column)
{}

GridModelDataBinding::~GridModelDataBinding() = default;

QString GridModelDataBinding::columnName() const
{
    const QAbstractItemModel *model = m_controller->model();
    return model && m_column != -1 ? model->headerData(m_column, Qt::Horizontal).toString() : QString();
}

Qt::ItemFlags GridModelDataBinding::getFlags(int modelRow) const
{
    return m_controller->modelIndex(modelRow, m_column).flags();
}

bool GridModelDataBinding::isLookedUp(Qt::ItemDataRole role) const
{
    return m_relationMode == RelationLookup && m_roleMapping.contains(role);
}

bool GridModelDataBinding::getValue(int modelRow, Qt::ItemDataRole role, QVariant &value) const
{
    if (!isLookedUp(role))
        return m_controller->getModelValue(m_column, modelRow, role, value);
    Qt::ItemDataRole relationRole = role;
    const QModelIndex index = getRelationModelIndex(modelRow, role, relationRole);
    if (index.isValid())
        value = index.data(relationRole);
    return index.isValid();
}

QVariant GridModelDataBinding::value(int modelRow, Qt::ItemDataRole role) const
{
    if (!isLookedUp(role))
        return m_controller->modelIndex(modelRow, m_column).data(role);
    Qt::ItemDataRole relationRole = role;
    const QModelIndex index = getRelationModelIndex(modelRow, role, relationRole);
    return index.data(relationRole);
}

bool GridModelDataBinding::setValue(int modelRow, Qt::ItemDataRole role, const QVariant &value)
{
    if (!isLookedUp(role))
        return m_controller->setModelValue(m_column, modelRow, role, value);
    Qt::ItemDataRole relationRole = role;
    const QModelIndex index = getRelationModelIndex(modelRow, role, relationRole);
    return index.isValid() && m_relationModel->setData(index, value, relationRole);
}

QAbstractItemModel *GridModelDataBinding::relationModel()
{
    if (!m_relationModel) {
        RelationEventArgs args(m_controller, this);
        m_controller->viewInterface()->raiseQueryRelation(&args);
        if (args.model())
            setRelationModel(args.model());
    }
    return m_relationModel;
}

void GridModelDataBinding::setRelationModel(QAbstractItemModel *model, QModelIndex parent)
{
    m_relationModel = model;
    m_relationParentIndex = parent;
    m_relationIndex.reset();
    if (!m_roleMapping.contains(Qt::DisplayRole))
        setRoleMapping(Qt::DisplayRole, 0, Qt::DisplayRole);
    if (m_relationMode == RelationNone)
        m_relationMode = RelationLookup;
}

QString GridModelDataBinding::relationColumnName(int column) const
{
    return m_relationModel && column >= 0 ? m_relationModel->headerData(column, Qt::Horizontal).toString() : QString();
}

int GridModelDataBinding::columnByColumnName(const QString &name) const
{
    const int count = m_relationModel ? m_relationModel->columnCount() : 0;
    for (int column = 0; column < count; ++column) {
        if (relationColumnName(column) == name)
            return column;
    }
    return -1;
}

void GridModelDataBinding::setForeignKey(int column, Qt::ItemDataRole foreignKeyRole,
                                         Qt::ItemDataRole foreignKeyMasterRole)
{
    m_foreignKeyColumn = column;
    m_foreignKeyRole = foreignKeyRole;
    m_foreignKeyMasterRole = foreignKeyMasterRole;
    m_relationIndex.reset();
}

void GridModelDataBinding::setForeignKey(const QString &columnName, Qt::ItemDataRole foreignKeyRole,
                                         Qt::ItemDataRole foreignKeyMasterRole)
{
    setForeignKey(columnByColumnName(columnName), foreignKeyRole, foreignKeyMasterRole);
}

void GridModelDataBinding::setRoleMapping(Qt::ItemDataRole role, int relationColumn, Qt::ItemDataRole relationRole)
{
    m_roleMapping.insert(role, {relationColumn, relationRole});
}

void GridModelDataBinding::setRoleMapping(Qt::ItemDataRole role, const QString &columnName,
                                          Qt::ItemDataRole relationRole)
{
    setRoleMapping(role, columnByColumnName(columnName), relationRole);
}

int GridModelDataBinding::getColumnMapping(Qt::ItemDataRole role) const
{
    return m_roleMapping.value(role, {-1, role}).column;
}

Qt::ItemDataRole GridModelDataBinding::getRoleMapping(Qt::ItemDataRole role) const
{
    const auto mapping = m_roleMapping.constFind(role);
    return mapping != m_roleMapping.constEnd() ? mapping->role : Qt::ItemDataRole(NoRole);
}

QString GridModelDataBinding::getColumnNameMapping(Qt::ItemDataRole role) const
{
    return relationColumnName(getColumnMapping(role));
}

QModelIndex GridModelDataBinding::findRelationModelIndex(const QVariant &key, Qt::ItemDataRole role,
                                                         Qt::ItemDataRole &relationRole) const
{
    if (!m_relationModel)
        return {};
    const IndexColumn target = m_roleMapping.value(role, {0, role});
    relationRole = target.role;
    if (m_foreignKeyColumn != -1 && !m_relationIndex) {
        m_relationIndex = std::make_unique<GridRelationIndex>(m_relationModel, m_relationParentIndex,
                                                              m_foreignKeyColumn, m_foreignKeyRole);
    }
    const int row = m_foreignKeyColumn == -1 ? key.toInt() : m_relationIndex->findRow(key);
    return row >= 0 ? m_relationModel->index(row, target.column, m_relationParentIndex) : QModelIndex();
}

QModelIndex GridModelDataBinding::getRelationModelIndex(int modelRow, Qt::ItemDataRole role,
                                                        Qt::ItemDataRole &relationRole) const
{
    QVariant key;
    if (!m_controller->getModelValue(m_column, modelRow, m_foreignKeyMasterRole, key))
        return {};
    return findRelationModelIndex(key, role, relationRole);
}

} // namespace Korvan
