#include "KrvDBGridSqlModel.h"

#include "KrvGridColumn.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridViewBase.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlTableModel>

namespace Korvan {

namespace {

/// A table model whose removed rows leave the view once the database has deleted them.
class GridSqlTableModel : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;

    bool removeRows(int row, int count, const QModelIndex &parent) override
    {
        const int before = rowCount(parent);
        if (!QSqlTableModel::removeRows(row, count, parent))
            return false;
        // Unless changes wait for a submit, the rows are gone from the table already, yet the model keeps a blank
        // row in place of each until it selects again.
        if (editStrategy() == OnManualSubmit)
            return true;
        // Selecting again resets the model, and a reset tells the views nothing of which rows went: those they
        // follow by number (the focused row, the pinned rows) would land on the rows after. They are told of the
        // removal instead, and of a reset only when the table changed in other ways meanwhile.
        beginRemoveRows(parent, row, row + count - 1);
        {
            const QSignalBlocker quiet(this);
            select();
            while (canFetchMore())
                fetchMore();
        }
        endRemoveRows();
        if (rowCount(parent) != before - count) {
            beginResetModel();
            endResetModel();
        }
        return true;
    }
};

} // namespace

QSqlTableModel *krv_createSQLModel(QObject *parent, QSqlDatabase &database, const QString &table)
{
    if (table.isEmpty() || !database.isValid())
        return nullptr;
    if (!database.isOpen() && !database.open())
        return nullptr;
    auto *model = new GridSqlTableModel(parent, database);
    model->setTable(table);
    // A driver hands the rows over in batches; the grid shows, sorts and sums the whole table.
    if (model->select()) {
        while (model->canFetchMore())
            model->fetchMore();
    }
    return model;
}

bool krv_connectSQLModel(GridViewBase *view, QSqlDatabase &database, const QString &table)
{
    QSqlTableModel *model = krv_createSQLModel(view, database, table);
    if (!model)
        return false;
    view->setModel(model);
    return model->lastError().type() == QSqlError::NoError;
}

void krv_init_primaryKey(QSqlTableModel *model, GridColumnBase *column)
{
    auto *dataColumn = qobject_cast<GridColumn *>(column);
    GridModelDataBinding *binding = dataColumn ? dataColumn->dataBinding() : nullptr;
    if (!model || !binding)
        return;
    const QSqlIndex key = model->primaryKey();
    for (int i = 0; i < key.count(); ++i) {
        const QSqlField field = key.field(i);
        if (field.name() == binding->columnName() && field.isAutoValue())
            binding->setAutoValue(true);
    }
}

QString krv_sqlErrorText(const QSqlTableModel *model, const QString &text)
{
    if (!model || model->lastError().type() == QSqlError::NoError)
        return text;
    const QSqlError error = model->lastError();
    return text + QStringLiteral("\r\n")
           + QCoreApplication::translate("Korvan::DBGrid", "Driver: %1. Database: %2.")
                 .arg(error.driverText(), error.databaseText());
}

} // namespace Korvan
