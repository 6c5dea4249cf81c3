#pragma once

#include <QSqlDatabase>
#include <QString>

class QObject;
class QSqlTableModel;

namespace Korvan {

class GridColumnBase;
class GridViewBase;

/// A table model over \a table of \a database, owned by \a parent, with every row of the table fetched. Null when
/// the table name is empty or the connection is invalid or will not open. A select that fails still gives the
/// model, whose lastError() tells why. A row that it saves at once is read back by the key the database gave it, on
/// PostgreSQL too, where a date and time without a zone is stored as the clock time it shows. In a table without a
/// primary key, a row that another row equals in every value is neither changed nor deleted, as that would change
/// both.
QSqlTableModel *krv_createSQLModel(QObject *parent, QSqlDatabase &database, const QString &table);

/// Makes a model over \a table with krv_createSQLModel() and binds it to \a view, which owns it. False, with the
/// view's model kept, when no model results; false too when the select fails, with the model bound all the same.
bool krv_connectSQLModel(GridViewBase *view, QSqlDatabase &database, const QString &table);

/// What an SQL-bound view binds: a connection and a table. Both may be set in any order; storing alone changes
/// nothing on screen.
class DBGridSqlSource
{
public:
    void setDatabase(const QSqlDatabase &database) { m_database = database; }
    QSqlDatabase dataBase() const { return m_database; }
    void setTableName(const QString &tableName) { m_tableName = tableName; }
    QString tableName() const { return m_tableName; }

protected:
    /// krv_connectSQLModel() with the stored connection and table.
    bool connectView(GridViewBase *view) { return krv_connectSQLModel(view, m_database, m_tableName); }

private:
    QSqlDatabase m_database;
    QString m_tableName;
};

/// Marks the data binding of \a column as an auto value when its field is an auto-generated part of the primary key.
void krv_init_primaryKey(QSqlTableModel *model, GridColumnBase *column);

/// The error text of a view completed with the driver's and the database's texts of the model's last error, when it
/// has one.
QString krv_sqlErrorText(const QSqlTableModel *model, const QString &text);

} // namespace Korvan
