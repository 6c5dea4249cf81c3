#pragma once

#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

/// A PostgreSQL server of the test's own, on a free loopback port, with one empty database.
/// It takes a second or two to start, so make one for a whole test program. A failure aborts the test.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();

    static QString host() { return "127.0.0.1"; }
    int port() const { return m_port; }
    static QString database() { return "postgres"; }
    static QString user() { return "tester"; }
    static QString password() { return "open sesame"; }

    /// Registers and opens a connection. It is removed with the server.
    QSqlDatabase connect(const QString &name = QSqlDatabase::defaultConnection);

private:
    Q_DISABLE_COPY(PostgresServer)

    QTemporaryDir m_folder;
    QProcess m_process;
    QStringList m_connections;
    int m_port = 0;
};

/// Runs statements that must succeed.
void runSql(const QSqlDatabase &database, const QStringList &statements);

/// The rows of a query that must succeed, each as its values joined by "|". NULL is an empty text.
QStringList sqlRows(const QSqlDatabase &database, const QString &query);
