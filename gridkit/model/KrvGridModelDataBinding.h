#pragma once

#include "KrvGridGlobal.h"
#include "KrvGridSummary.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>

#include <memory>

namespace Korvan {

class GridModelController;
class GridRelationIndex;

/// How the grid reads and writes one model column: its roles, the defaults of a new row, and the second model (the
/// relation model) in which its keys are looked up. The controller creates and owns the bindings.
/// No setter causes a rebuild; a read that fails leaves its output untouched.
class GridModelDataBinding : public QObject
{
public:
    enum RelationMode {
        RelationNone = 0,
        RelationLookup = 1, ///< The cell holds a key; the mapped roles come from the relation model.
        RelationDetail = 2  ///< The relation rows with the cell's key belong to it. Reads and writes as RelationNone.
    };

    /// Where a role comes from in the relation model.
    struct IndexColumn
    {
        int column;
        Qt::ItemDataRole role;
    };

    /// Stands for "no role".
    static constexpr int NoRole = Qt::UserRole + 1000;

    GridModelDataBinding(GridModelController *controller, int column);
    ~GridModelDataBinding() override;

    GridModelController *controller() const { return m_controller; }

    /// -1 once the model column has gone.
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    QString columnName() const;

    Qt::ItemDataRole displayRole() const { return m_displayRole; }
    void setDisplayRole(Qt::ItemDataRole role) { m_displayRole = role; }
    Qt::ItemDataRole editRole() const { return m_editRole; }
    void setEditRole(Qt::ItemDataRole role) { m_editRole = role; }
    Qt::ItemDataRole sortRole() const { return m_sortRole; }
    void setSortRole(Qt::ItemDataRole role) { m_sortRole = role; }
    Qt::ItemDataRole summaryRole() const { return m_summaryRole; }
    void setSummaryRole(Qt::ItemDataRole role) { m_summaryRole = role; }
    GridSummary::SummaryTypes supportedSummaryTypes() const { return m_supportedSummaryTypes; }
    void setSupportedSummaryTypes(GridSummary::SummaryTypes types) { m_supportedSummaryTypes = types; }

    Qt::ItemFlags getFlags(int modelRow) const;
    bool getValue(int modelRow, Qt::ItemDataRole role, QVariant &value) const;
    /// The same where a failure counts as an empty cell.
    QVariant value(int modelRow, Qt::ItemDataRole role) const;
    bool setValue(int modelRow, Qt::ItemDataRole role, const QVariant &value);

    /// The model fills the column itself, so a new row gets no defaults in it.
    bool isAutoValue() const { return m_autoValue; }
    void setAutoValue(bool autoValue) { m_autoValue = autoValue; }
    const QHash<Qt::ItemDataRole, QVariant> &defaultValues() const { return m_defaultValues; }
    QVariant defaultValue(Qt::ItemDataRole role) const { return m_defaultValues.value(role); }
    void setDefaultValue(const QVariant &value, Qt::ItemDataRole role) { m_defaultValues.insert(role, value); }
    void removeDefaultValue(Qt::ItemDataRole role) { m_defaultValues.remove(role); }
    void removeDefaultValues() { m_defaultValues.clear(); }

    RelationMode relationMode() const { return m_relationMode; }
    void setRelationMode(RelationMode mode) { m_relationMode = mode; }
    /// Asks the view for one while none is set.
    QAbstractItemModel *relationModel();
    /// Turns RelationNone into RelationLookup, and maps an unmapped display role to the first column.
    void setRelationModel(QAbstractItemModel *model, QModelIndex parent = QModelIndex());
    QModelIndex relationParentIndex() const { return m_relationParentIndex; }
    /// The relation model's column with this header text, or -1.
    int columnByColumnName(const QString &name) const;

    /// With column -1 a key is a row number of the relation model. The key is read from the bound model in
    /// \a foreignKeyMasterRole and matched in \a foreignKeyRole.
    void setForeignKey(int column, Qt::ItemDataRole foreignKeyRole = Qt::DisplayRole,
                       Qt::ItemDataRole foreignKeyMasterRole = Qt::EditRole);
    void setForeignKey(const QString &columnName, Qt::ItemDataRole foreignKeyRole = Qt::DisplayRole,
                       Qt::ItemDataRole foreignKeyMasterRole = Qt::EditRole);
    int foreignKeyColumn() const { return m_foreignKeyColumn; }
    QString foreignKeyColumnName() const { return relationColumnName(m_foreignKeyColumn); }
    Qt::ItemDataRole foreignKeyRole() const { return m_foreignKeyRole; }
    Qt::ItemDataRole foreignKeyMasterRole() const { return m_foreignKeyMasterRole; }

    void setRoleMapping(Qt::ItemDataRole role, int relationColumn, Qt::ItemDataRole relationRole);
    void setRoleMapping(Qt::ItemDataRole role, const QString &columnName, Qt::ItemDataRole relationRole);
    bool isRelationModelColumnRoleSupported(Qt::ItemDataRole role) const { return m_roleMapping.contains(role); }
    /// -1, NoRole and an empty text for a role that is not mapped.
    int getColumnMapping(Qt::ItemDataRole role) const;
    Qt::ItemDataRole getRoleMapping(Qt::ItemDataRole role) const;
    QString getColumnNameMapping(Qt::ItemDataRole role) const;

    /// The relation model's cell that supplies \a role for a key, or for the key of a model row, and the role to read
    /// there.
    QModelIndex findRelationModelIndex(const QVariant &key, Qt::ItemDataRole role,
                                       Qt::ItemDataRole &relationRole) const;
    QModelIndex getRelationModelIndex(int modelRow, Qt::ItemDataRole role, Qt::ItemDataRole &relationRole) const;

    /// Whether the role's values come from the relation model rather than from the model's own cell.
    bool isLookedUp(Qt::ItemDataRole role) const;

private:
    friend class GridModelController;

    QString relationColumnName(int column) const;

    GridModelController *const m_controller;
    int m_column;
    int m_holders = 0;
    Qt::ItemDataRole m_displayRole = Qt::DisplayRole;
    Qt::ItemDataRole m_editRole = Qt::EditRole;
    Qt::ItemDataRole m_sortRole = Qt::DisplayRole;
    Qt::ItemDataRole m_summaryRole = Qt::DisplayRole;
    GridSummary::SummaryTypes m_supportedSummaryTypes;
    RelationMode m_relationMode = RelationNone;
    QPointer<QAbstractItemModel> m_relationModel;
    QPersistentModelIndex m_relationParentIndex;
    int m_foreignKeyColumn = -1;
    Qt::ItemDataRole m_foreignKeyMasterRole = Qt::EditRole;
    Qt::ItemDataRole m_foreignKeyRole = Qt::DisplayRole;
    QHash<Qt::ItemDataRole, IndexColumn> m_roleMapping;
    mutable std::unique_ptr<GridRelationIndex> m_relationIndex;
    bool m_autoValue = false;
    QHash<Qt::ItemDataRole, QVariant> m_defaultValues;
};

/// A binding's request for a relation model. A handler answers with setModel().
class RelationEventArgs : public BaseEventArgs
{
public:
    RelationEventArgs(GridModelController *controller, GridModelDataBinding *binding)
        : m_controller(controller), m_dataBinding(binding)
    {}

    GridModelController *controller() const { return m_controller; }
    GridModelDataBinding *dataBinding() const { return m_dataBinding; }
    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model) { m_model = model; }

private:
    GridModelController *m_controller;
    GridModelDataBinding *m_dataBinding;
    QAbstractItemModel *m_model = nullptr;
};

} // namespace Korvan
