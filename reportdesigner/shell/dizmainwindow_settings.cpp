/*
 * Keeps the window's layout, parameters and database connections between sessions, and opens and
 * closes those connections. Passwords go to DIZCredentialStore under the connection's name; the
 * settings hold one only as an old field which the store has not taken over. m_connections, keyed
 * by name, is shared by reading, writing, the menu and connectDatabase. writeConnections relies on
 * the names and old passwords collected by readConnections, so reading has to come first.
 */
#include "dizconnection.h"
#include "dizconnectiondialog.h"
#include "dizcredentialstore.h"
#include "dizdatasourcetree.h"
#include "dizmainwindow.h"
#include "dizwindowlog_p.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStatusBar>

namespace {

const QString ConnectionsKey = QStringLiteral("connections");
const QString ParametersGroup = QStringLiteral("parameters");
/// Where connections stored by earlier versions keep their password.
const QString LegacyPasswordKey = QStringLiteral("pwd");

// Without base64 the stored text is the password itself. With it, the text is decoded and read as
// UTF-8, so YWJj gives abc.
QString legacyPassword(const QVariant &stored, bool base64)
{
    if (!base64)
        return stored.toString();
    return QString::fromUtf8(QByteArray::fromBase64(stored.toString().toLatin1()));
}

/// Restores the application's cursor when it goes.
class BusyCursor
{
public:
    // Pushes one cursor on the application's stack, which the destructor pops on whatever path the
    // scope is left.
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time.
    Q_DISABLE_COPY(BusyCursor)
};

} // namespace

void DIZMainWindow::readSettings()
{
    QSettings settings;
    // The preferences come first because readConnections needs bpa to read old passwords.
    m_preferences.read(settings);
    if (!m_preferences.zintDir.isEmpty())
        setZintPath(m_preferences.zintDir);

    const QByteArray state = settings.value("state").toByteArray();
    const QByteArray geometry = settings.value("geometry").toByteArray();
    // Without a saved geometry, as on a first start, the window opens maximized and the saved
    // state is not used. The 0 given to restoreState must match the one in saveState, or Qt
    // rejects the state.
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
        restoreState(state, 0);
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    readConnections(settings);

    // The tree is emptied before the stored parameters are added below.
    if (DIZDataSourceTree *tree = dataSourceTree())
        tree->clearParameters();
    settings.beginGroup(ParametersGroup);
    const QStringList names = settings.childKeys();
    for (const QString &name : names)
        m_dummyDef->addParameter(name, settings.value(name));
    settings.endGroup();

    m_defaultColumn = settings.value("mDBColumn").toString();
    m_defaultKeyColumn = settings.value("mDBKeyColumn").toString();
    m_defaultKeyValue = settings.value("mDBKeyValue").toString();
    m_defaultTable = settings.value("mDBTable").toString();
    m_defaultConnectionId = settings.value("mDBConnectionID").toString();

    applyPreferences(m_preferences);
}

void DIZMainWindow::readConnections(QSettings &settings)
{
    m_connections.clear();
    m_legacyPasswords.clear();
    m_storedConnectionNames.clear();
    DIZCredentialStore *store = DIZCredentialStore::instance();
    // Returns 0 when no array was stored, so the loop is skipped and the lists stay empty.
    const int count = settings.beginReadArray(ConnectionsKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        DIZConnection connection;
        connection.name = settings.value("name").toString();
        connection.host = settings.value("host").toString();
        connection.database = settings.value("db").toString();
        connection.user = settings.value("user").toString();
        connection.options = settings.value("options").toString();
        connection.driverIndex = settings.value("driver").toInt();
        connection.port = settings.value("port").toInt();
        connection.connected = false;

        // The store is asked first; the old field in the settings counts only when the store has
        // no password to give.
        const DIZCredentialStore::Status status = store->readPassword(connection.name, &connection.password);
        if (status == DIZCredentialStore::Unavailable)
            warnCredentialStoreOnce();
        if (status != DIZCredentialStore::Found) {
            connection.password.clear();
            if (settings.contains(LegacyPasswordKey)) {
                const QVariant stored = settings.value(LegacyPasswordKey);
                // Kept as it was read, still encoded, so that writeConnections can put the same
                // value back if the store refuses the password.
                m_legacyPasswords.insert(connection.name, stored);
                connection.password = legacyPassword(stored, m_preferences.bpa);
            }
        }
        m_storedConnectionNames.append(connection.name);
        // Of two entries with the same name the later one wins.
        m_connections.insert(connection.name, connection);
    }
    settings.endArray();
}

void DIZMainWindow::writeSettings()
{
    QSettings settings;
    settings.setValue("geometry", saveGeometry());
    settings.setValue("state", saveState(0));

    writeConnections(settings);

    const QHash<QString, QVariant> &parameters = m_dummyDef->parameters();
    // Written under the group that readSettings lists. Values are stored as text, so a number 5
    // comes back as the string "5".
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        settings.setValue(ParametersGroup + QLatin1Char('/') + it.key(), it.value().toString());
    // Writing the present parameters does not delete old keys, so the removed names have to be
    // cleared one by one.
    for (const QString &name : qAsConst(m_removedParameters))
        settings.remove(ParametersGroup + QLatin1Char('/') + name);

    settings.setValue("mDBConnectionID", m_defaultConnectionId);
    settings.setValue("mDBTable", m_defaultTable);
    settings.setValue("mDBColumn", m_defaultColumn);
    settings.setValue("mDBKeyColumn", m_defaultKeyColumn);
    settings.setValue("mDBKeyValue", m_defaultKeyValue);
    settings.setValue("filecounter", m_preferences.fileCounter);
}

// Moves each password to the store and writes the other fields to the settings. An old password
// field is written again only if the store fails for that connection.
void DIZMainWindow::writeConnections(QSettings &settings)
{
    DIZCredentialStore *store = DIZCredentialStore::instance();
    // The whole array goes first, so that no password written by an earlier version stays behind.
    settings.remove(ConnectionsKey);
    settings.beginWriteArray(ConnectionsKey);
    int index = 0;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it, ++index) {
        const DIZConnection &connection = it.value();
        settings.setArrayIndex(index);
        settings.setValue("name", connection.name);
        settings.setValue("driver", connection.driverIndex);
        settings.setValue("host", connection.host);
        settings.setValue("db", connection.database);
        settings.setValue("user", connection.user);
        settings.setValue("options", connection.options);
        settings.setValue("port", connection.port);

        // An empty password removes the store's entry; otherwise the former password would be read
        // back at the next start.
        const bool stored = connection.password.isEmpty() ? store->removePassword(connection.name)
                                                          : store->writePassword(connection.name, connection.password);
        if (stored) {
            // The store now has the password, so a later write cannot bring the old field back.
            m_legacyPasswords.remove(connection.name);
            continue;
        }
        // Without a store the password lives for this session only; an old field is kept rather than lost.
        warnCredentialStoreOnce();
        const auto legacy = m_legacyPasswords.constFind(connection.name);
        if (legacy != m_legacyPasswords.constEnd())
            settings.setValue(LegacyPasswordKey, *legacy);
    }
    settings.endArray();

    // Clears the passwords of connections deleted or renamed since the last read or write. If a
    // was renamed to b, the loop above has stored b and this one removes a.
    for (const QString &name : qAsConst(m_storedConnectionNames)) {
        if (!m_connections.contains(name))
            store->removePassword(name);
    }
    // The next write compares with the names stored by this one.
    m_storedConnectionNames = m_connections.keys();
}

// Called for each connection that fails, but the static flag allows one warning per process,
// whichever window asks.
void DIZMainWindow::warnCredentialStoreOnce()
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    qCWarning(lcDizWindow) << "The desktop's password store cannot be reached: the passwords of database connections"
                              " are kept for this session only.";
}

// Rebuilds the menu from m_connections. The check marks show the state at that moment, so a change
// made elsewhere appears after the next call.
void DIZMainWindow::updateConnectionMenu()
{
    if (!m_connectionsMenu)
        return;
    m_connectionsMenu->clear();
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        // The text doubles as the key by which the slot finds the connection again.
        QAction *action = m_connectionsMenu->addAction(it.value().name);
        action->setCheckable(true);
        action->setChecked(it.value().connected);
        connect(action, &QAction::triggered, this, qOverload<bool>(&DIZMainWindow::connectDatabase));
    }
}

// Returns true when the connection is in the state asked for, also if it was there already. An
// unknown name gives false for both directions.
bool DIZMainWindow::connectDatabase(const QString &name, bool connect)
{
    const auto found = m_connections.find(name);
    if (found == m_connections.end()) {
        qCDebug(lcDizWindow, "Conn.name %s not found", qUtf8Printable(name));
        return false;
    }
    // A reference into the map, so the new state stays in m_connections.
    DIZConnection &connection = found.value();
    BusyCursor cursor;
    if (!connect) {
        if (connection.connected) {
            DIZConnectionDialog::disconnectDatabase(name);
            connection.connected = false;
        }
        return true;
    }
    if (connection.connected)
        return true;
    qCDebug(lcDizWindow, "Connect to database. Connection name = %s", qUtf8Printable(name));
    QString error;
    connection.connected = DIZConnectionDialog::connectDatabase(connection, error);
    if (!connection.connected) {
        // Shows the normal cursor while the message waits for an answer. The busy one is pushed
        // again afterwards because the destructor of cursor still pops one.
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, tr("Connection error"), error);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        return false;
    }
    return true;
}

// Works only when called through a signal, since sender() is null otherwise.
void DIZMainWindow::connectDatabase(bool checked)
{
    auto action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The click has already checked the action, so a failure takes the mark off. setChecked does
    // not emit triggered, and the slot is not entered again.
    if (!connectDatabase(action->text(), checked))
        action->setChecked(false);
}

void DIZMainWindow::addTestDataSources()
{
    auto model = new QSqlQueryModel(this);
    // Uses the connection registered under this name; if its query fails, the error goes to the
    // status bar and the model is deleted.
    QSqlDatabase database = QSqlDatabase::database(QStringLiteral("northwind"));
    model->setQuery(QStringLiteral("SELECT CustomerID, CompanyName, ContactName, ContactTitle, Address FROM customers "
                                   "WHERE city='London'"),
                    database);
    if (model->lastError().isValid()) {
        constexpr int ErrorTime = 5000;
        statusBar()->showMessage(model->lastError().text(), ErrorTime);
        delete model;
        return;
    }
    // The order must follow the SELECT list, since each pair is matched to a column by position:
    // section 0 is CustomerID, section 4 Address. The headers are set after the query because the
    // model refuses sections it does not have yet.
    const std::pair<QString, QString> columns[] = {{tr("CustomerID"), tr("Customer Identifical Number")},
                                                   {tr("CompanyName"), tr("Company's Name")},
                                                   {tr("ContactName"), tr("Contact's Name")},
                                                   {tr("ContactTitle"), tr("Title of contact")},
                                                   {tr("Address"), tr("Company's Address")}};
    int section = 0;
    for (const auto &[column, caption] : columns) {
        model->setHeaderData(section, Qt::Horizontal, column, Qt::EditRole);
        model->setHeaderData(section, Qt::Horizontal, caption, Qt::DisplayRole);
        ++section;
    }
    addItemModel(QStringLiteral("sqlqm1"), model);
}
