#pragma once

#include <QString>

/// One stored SQL connection of the designer.
struct DIZConnection
{
    /// The Qt SQL driver names, by the index that a connection stores.
    enum Driver : int { DB2, IBase, MySql, Oracle, Odbc, PostgreSql, SQLite2, SQLite, Tds, DriverCount };

    /// The Qt SQL driver name of the index; empty for an index outside the table.
    static QString driverName(int driverIndex);

    int driverIndex = DB2;
    /// 0 for the driver's default.
    int port = 0;
    bool connected = false;
    QString name;
    QString host;
    QString database;
    QString user;
    QString password;
    /// The Qt SQL connect-options string.
    QString options;
};
