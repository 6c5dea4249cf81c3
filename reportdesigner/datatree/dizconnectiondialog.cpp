/*
 * Opens and drops named Qt SQL connections for the designer. The connection's name is the key in
 * Qt's registry, so both functions work on that shared state and need no dialog object. A
 * connection that fails to open stays registered until the next connect or disconnect of that
 * name.
 */
#include "dizconnectiondialog.h"

#include "dizconnection.h"

#include "dizlog.h"
#include <QSqlDatabase>
#include <QSqlError>

bool DIZConnectionDialog::connectDatabase(const DIZConnection &connection, QString &errorMsg)
{
    // The earlier registration goes first, so that the name is free when addDatabase() registers
    // the new one.
    if (QSqlDatabase::contains(connection.name))
        QSqlDatabase::removeDatabase(connection.name);
    const QString driver = DIZConnection::driverName(connection.driverIndex);
    // An index from an older store that lies outside the table names no driver, so none can be loaded.
    QSqlDatabase database = driver.isEmpty() ? QSqlDatabase() : QSqlDatabase::addDatabase(driver, connection.name);
    if (!database.isValid()) {
        errorMsg = tr("Could not load %1 database driver.").arg(driver);
        return false;
    }
    database.setHostName(connection.host);
    database.setDatabaseName(connection.database);
    database.setUserName(connection.user);
    database.setPassword(connection.password);
    // Port 0 is not passed on, which leaves the driver its default.
    if (connection.port != 0)
        database.setPort(connection.port);
    if (!connection.options.isEmpty())
        database.setConnectOptions(connection.options);
    if (!database.open()) {
        errorMsg = database.lastError().databaseText();
        return false;
    }
    qCDebug(lcDesigner, "Database connected (%s)", qUtf8Printable(connection.name));
    return true;
}

bool DIZConnectionDialog::disconnectDatabase(const QString &name)
{
    QSqlDatabase::removeDatabase(name);
    return true;
}
