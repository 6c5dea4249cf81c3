/*
 * Starts a throwaway PostgreSQL server for tests and runs SQL on it. The constructor makes a data
 * directory with initdb, then tries free ports until the server is ready; both programs run
 * through setpriv, under another account when the test is root. connect() hands out named
 * connections, which the destructor removes before it stops the server. runSql() and sqlRows()
 * share run(), which aborts the test on a failed statement.
 */
#include "PostgresServer.h"

#include "Files.h"
#include "Tools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace {

QString serverProgram(const QString &name)
{
    const QDir root("/usr/lib/postgresql");
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, since by text "9.6" would come after "14".
    const auto older = [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); };
    const auto newest = std::max_element(versions.begin(), versions.end(), older);
    return newest == versions.end() ? name : root.filePath(*newest + "/bin/" + name);
}

/// The server refuses to run as root.
const passwd *serverAccount()
{
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

/// Arguments for setpriv, which also ends the program when the test crashes.
QStringList asServer(const QString &program, const QStringList &arguments)
{
    QStringList options = {"--pdeathsig", "QUIT"};
    if (const passwd *account = serverAccount()) {
        options << "--reuid" << QString::number(account->pw_uid) << "--regid" << QString::number(account->pw_gid)
                << "--clear-groups";
    }
    // setpriv turns into the program instead of starting a child, so the process id that the
    // destructor signals is the server's.
    return options << serverProgram(program) << arguments;
}

int freePort()
{
    QTcpServer probe;
    // With no port given the system picks a free one, which is released when the probe goes on
    // return.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QSqlQuery run(const QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return query;
}

} // namespace

PostgresServer::PostgresServer()
{
    const QString data = m_folder.filePath("data");
    const QString log = m_folder.filePath("log");
    const QString passwordFile = writeFile(m_folder.filePath("password"), password().toUtf8());
    if (const passwd *account = serverAccount()) {
        // The temporary folder is open to its owner only, so the other account needs it to create
        // the data directory, and the file to read the password.
        for (const QString &path : {m_folder.path(), passwordFile}) {
            if (chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) != 0)
                qFatal("Cannot hand %s to the server's account.", qPrintable(path));
        }
    }
    toolOutput("setpriv", asServer("initdb", {"--pgdata", data, "--username", user(), "--pwfile", passwordFile,
                                              "--auth", "password", "--encoding", "UTF8", "--no-locale", "--no-sync"}));

    // A free port can be taken by another test's server before this one binds it; then this one ends, and another
    // port is tried. Only this server's own log says that it is ready: the port could answer for another server.
    constexpr int attempts = 10;
    const QDeadlineTimer deadline(60'000);
    for (int attempt = 1;; ++attempt) {
        m_port = freePort();
        // Emptied for each attempt, or an earlier "could not bind" would make a later failure of
        // another kind look like a taken port.
        m_process.setStandardErrorFile(log, QIODevice::Truncate);
        m_process.start(
            "setpriv", asServer("postgres", {"-D", data, "-h", host(), "-p", QString::number(m_port), "-k", "", "-F"}));
        bool ready = false;
        while (!(ready = readFile(log).contains("ready to accept connections"))) {
            // Waiting for the end also paces the loop at 20 ms. It returns false for a process
            // that has already ended, hence the look at the state.
            if (m_process.waitForFinished(20) || m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                break;
        }
        const bool running = m_process.state() == QProcess::Running;
        if (ready && running)
            return;
        const QByteArray said = readFile(log);
        // A server still running here has missed the deadline; only one that ended over its port
        // gets another try.
        if (running || attempt == attempts || deadline.hasExpired() || !said.contains("could not bind"))
            qFatal("PostgreSQL did not start: %s", said.constData());
    }
}

PostgresServer::~PostgresServer()
{
    for (const QString &name : qAsConst(m_connections))
        QSqlDatabase::removeDatabase(name);
    // Unlike SIGTERM this does not wait for clients.
    if (m_process.processId() > 0)
        kill(pid_t(m_process.processId()), SIGQUIT);
    // The server must be gone before m_folder, destroyed after this body, deletes its files.
    m_process.waitForFinished();
}

QSqlDatabase PostgresServer::connect(const QString &name)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QPSQL", name);
    m_connections.append(name);
    connection.setHostName(host());
    connection.setPort(m_port);
    connection.setDatabaseName(database());
    connection.setUserName(user());
    connection.setPassword(password());
    if (!connection.open())
        qFatal("Cannot connect to PostgreSQL: %s", qPrintable(connection.lastError().text()));
    return connection;
}

void runSql(const QSqlDatabase &database, const QStringList &statements)
{
    for (const QString &statement : statements)
        run(database, statement);
}

QStringList sqlRows(const QSqlDatabase &database, const QString &query)
{
    QStringList rows;
    for (QSqlQuery result = run(database, query); result.next();) {
        QStringList values;
        // A row of 1, NULL and x becomes "1||x", so NULL and an empty text look the same.
        for (int column = 0, count = result.record().count(); column < count; ++column)
            values.append(result.isNull(column) ? QString() : result.value(column).toString());
        rows.append(values.join('|'));
    }
    return rows;
}
