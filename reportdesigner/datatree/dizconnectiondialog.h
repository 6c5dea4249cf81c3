#pragma once

#include <QDialog>

struct DIZConnection;

/// The designer's database connections: the only code that registers, opens and drops its Qt SQL connections.
class DIZConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    /// Registers the connection under its name, replacing an earlier one of that name, and opens it. On failure the
    /// message is the driver's error text, or "Could not load %1 database driver." when the driver is missing.
    static bool connectDatabase(const DIZConnection &connection, QString &errorMsg);
    /// Drops the Qt SQL connection of that name; always true.
    static bool disconnectDatabase(const QString &name);
};
