#pragma once

#include <QString>

class QObject;
class QSqlDatabase;
class QSqlTableModel;

namespace Korvan {

class GridColumnBase;

/// A table model over \a table of \a database, owned by \a parent, with every row of the table fetched. Null when
/// the table name is empty or the connection is invalid or will not open. A select that fails still gives the
/// model, whose lastError() tells why.
QSqlTableModel *krv_createSQLModel(QObject *parent, QSqlDatabase &database, const QString &table);

/// Marks the data binding of \a column as an auto value when its field is an auto-generated part of the primary key.
void krv_init_primaryKey(QSqlTableModel *model, GridColumnBase *column);

/// The error text of a view completed with the driver's and the database's texts of the model's last error, when it
/// has one.
QString krv_sqlErrorText(const QSqlTableModel *model, const QString &text);

} // namespace Korvan
