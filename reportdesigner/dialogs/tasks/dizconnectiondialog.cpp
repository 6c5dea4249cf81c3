/*
 * Shows the SQL connections as rows of an item model and lets the user edit, open and save them.
 * setupModel() copies the store into the model, a widget mapper ties the form to the current row,
 * and moving the list selection moves the mapper. Typed text reaches the model late, so add() and
 * accept() call commitFocusedField() first. accept() checks the names and closes; the store
 * changes when applyChanges() runs, which relies on that check. connectDB() works from the form
 * fields and Qt's own connection table, not from the model.
 */
#include "dizconnectiondialog.h"

#include "dizconnection.h"
#include "dizformgeometry.h"
#include "dizlog.h"
#include "dizmainwindow.h"
#include "dizmapperescape.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QMessageBox>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardItemModel>

namespace {

/// The name a row loaded from the store has there, kept beside the name the user sees.
constexpr int StoredNameRole = Qt::UserRole + 1;

/// A connection that did not open stays registered under no name: a report or a host looking the name up would
/// otherwise find it and try its settings again.
void dropFailedConnection(QSqlDatabase &database, const QString &name)
{
    // The handle comes in by reference because the caller's own variable has to let go too;
    // clearing a copy would leave the connection in use during the removal.
    database = QSqlDatabase(); // Qt removes a connection cleanly only when no handle is left.
    QSqlDatabase::removeDatabase(name);
}

} // namespace

DIZConnectionItemDelegate::DIZConnectionItemDelegate(DIZConnectionDialog *dialog)
    : QItemDelegate(dialog), m_dialog(dialog)
{}

// The driver column hands out the dialog's existing combo instead of building an editor, so the
// caller gets no widget of its own for it.
QWidget *DIZConnectionItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (index.column() == DIZConnectionDialog::DriverColumn)
        return m_dialog->comboBoxDriver();
    return QItemDelegate::createEditor(parent, option, index);
}

// The column holds a driver number, while the base class would go through the combo's user
// property, its text. With five drivers in the combo, a stored 4 selects the last one and a stored
// 7 clears the selection.
void DIZConnectionItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (index.column() == DIZConnectionDialog::DriverColumn && combo) {
        // An index outside the driver table, from an older store, shows no driver.
        const int driver = index.data(Qt::EditRole).toInt();
        combo->setCurrentIndex(driver >= 0 && driver < combo->count() ? driver : -1);
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

// Counterpart of setEditorData(): the combo's position is written back as the driver number. A row
// with the unknown driver 7 shows -1 and still holds 7 after the user has looked at it and moved
// on.
void DIZConnectionItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (index.column() == DIZConnectionDialog::DriverColumn && combo) {
        // A combo that shows no driver leaves the stored index alone.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentIndex(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

DIZConnectionDialog::DIZConnectionDialog(DIZMainWindow *mainWindow, QWidget *parent)
    : QDialog(parent), m_mainWindow(mainWindow)
{
    setupUi(this);
    // The combo is filled in the order of the driver numbers, so its index can be stored as
    // driverIndex without a translation.
    for (int driver = 0; driver < DIZConnection::DriverCount; ++driver)
        comboDriver->addItem(DIZConnection::driverName(driver));
    lblStatus->setText(disconnectedText());

    setupModel();
    listConns->setModel(m_model);
    listConns->setModelColumn(NameColumn);

    m_delegate = new DIZConnectionItemDelegate(this);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->setItemDelegate(m_delegate);
    m_mapper->addMapping(connName, NameColumn);
    m_mapper->addMapping(comboDriver, DriverColumn);
    m_mapper->addMapping(host, HostColumn);
    m_mapper->addMapping(username, UserColumn);
    m_mapper->addMapping(password, PasswordColumn);
    m_mapper->addMapping(dbname, DatabaseColumn);
    m_mapper->addMapping(wPort, PortColumn);
    m_mapper->addMapping(btnConnect, ConnectedColumn);
    m_mapper->addMapping(options, OptionsColumn);

    // The view gets its selection model from setModel(), so this connection has to come after it.
    connect(listConns->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DIZConnectionDialog::slotItemChanged);
    connect(btnAdd, &QPushButton::clicked, this, &DIZConnectionDialog::add);
    connect(btnRemove, &QPushButton::clicked, this, &DIZConnectionDialog::remove);
    // clicked() reports the user's clicks only, unlike toggled(). The mapper checks and unchecks
    // this button whenever another row is shown, and that must not open or close a database.
    connect(btnConnect, &QPushButton::clicked, this, &DIZConnectionDialog::connectDB);

    // The list shows the row that the form shows, and the status follows that row from the start.
    m_mapper->toFirst();
    DIZMapperEscape::install(m_mapper, this);
    if (m_model->rowCount() > 0)
        listConns->setCurrentIndex(m_model->index(0, NameColumn));
    // An empty store selects no row, so slotItemChanged() has not run; these two calls set the
    // status and the enabled state in that case as well.
    updateConnectText();
    updateEnable();

    auto *geometry = new DIZFormGeometry(this, splitter, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

DIZConnectionDialog::~DIZConnectionDialog() = default;

QString DIZConnectionDialog::connectedText() const
{
    return QStringLiteral("<font color=\"#00FF00\">%1</font>").arg(tr("Connected"));
}

QString DIZConnectionDialog::disconnectedText() const
{
    return QStringLiteral("<font color=\"#FF0000\">%1</font>").arg(tr("Disconnected"));
}

// The hash yields its entries in no useful order, hence the sort. It runs after the loop because
// appendModel() addresses rows by number, and rows moving in between would be overwritten.
// Connections added later stay at the end.
void DIZConnectionDialog::setupModel()
{
    const QHash<QString, DIZConnection> &store = m_mainWindow->sqlConnections();
    m_model = new QStandardItemModel(store.size(), ColumnCount, this);
    int row = 0;
    for (const DIZConnection &connection : store)
        appendModel(connection, row++, false);
    m_model->sort(NameColumn, Qt::AscendingOrder);
}

// Fills one row of the model, which takes ownership of the items. The row may equal the row count,
// as in add(): setItem() then grows the model by that row.
void DIZConnectionDialog::appendModel(const DIZConnection &connection, int row, bool isNew)
{
    auto *name = new QStandardItem(connection.name);
    if (!isNew)
        name->setData(connection.name, StoredNameRole);
    m_model->setItem(row, NameColumn, name);
    // Values go in as typed variants under the edit role, the role that the mapper and
    // rowConnection() read.
    const auto set = [this, row](int column, const QVariant &value) {
        auto *item = new QStandardItem;
        item->setData(value, Qt::EditRole);
        m_model->setItem(row, column, item);
    };
    set(DriverColumn, connection.driverIndex);
    set(PortColumn, connection.port);
    set(NewColumn, isNew);
    set(HostColumn, connection.host);
    set(DatabaseColumn, connection.database);
    set(UserColumn, connection.user);
    set(PasswordColumn, connection.password);
    set(ConnectedColumn, connection.connected);
    set(OptionsColumn, connection.options);
}

// Inverse of appendModel(): a field added to the connection needs a column in both, or it is lost
// when the row is written back. The new-row mark and the stored name are the dialog's own and are
// left out.
DIZConnection DIZConnectionDialog::rowConnection(int row) const
{
    const auto value = [this, row](int column) { return m_model->index(row, column).data(Qt::EditRole); };
    DIZConnection connection;
    connection.name = value(NameColumn).toString();
    connection.driverIndex = value(DriverColumn).toInt();
    connection.host = value(HostColumn).toString();
    connection.database = value(DatabaseColumn).toString();
    connection.user = value(UserColumn).toString();
    connection.password = value(PasswordColumn).toString();
    connection.port = value(PortColumn).toInt();
    connection.connected = value(ConnectedColumn).toBool();
    connection.options = value(OptionsColumn).toString();
    return connection;
}

QString DIZConnectionDialog::storedName(int row) const
{
    // Editing the name through the mapper changes the edit role alone, so this role still holds
    // the store's key after a rename.
    return m_model->index(row, NameColumn).data(StoredNameRole).toString();
}

// Counts up from the given number until a name is free. With the rows db0 and db2 left, add()
// passes 2; db2 is taken, so the result is db3. The loop ends because the model holds a finite
// number of names.
QString DIZConnectionDialog::unusedName(int number) const
{
    QSet<QString> used;
    for (int row = 0; row < m_model->rowCount(); ++row)
        used.insert(m_model->index(row, NameColumn).data().toString());
    QString name = tr("db%1").arg(number);
    while (used.contains(name))
        name = tr("db%1").arg(++number);
    return name;
}

void DIZConnectionDialog::add()
{
    // Selecting the new row reloads the form, which would overwrite text not yet written to the
    // old row.
    commitFocusedField();
    const int row = m_model->rowCount();
    DIZConnection connection;
    // The row count alone can repeat a name after a removal.
    connection.name = unusedName(row);
    appendModel(connection, row, true);
    updateEnable();
    // The selection change runs slotItemChanged(), which loads the new row into the form.
    listConns->setCurrentIndex(m_model->index(row, NameColumn));
    comboDriver->setFocus();
}

void DIZConnectionDialog::remove()
{
    // The mapper's row is the one the form shows; it is -1 when no row is current.
    const int row = m_mapper->currentIndex();
    if (m_model->rowCount() == 0 || row < 0)
        return;
    // A renamed connection leaves the store under the name it has there.
    const bool isNew = m_model->index(row, NewColumn).data(Qt::EditRole).toBool();
    // A row added in this session has no entry in the store, so there is nothing to queue. For a
    // loaded row the name must be read before removeRow() takes it away; the store itself waits
    // for applyChanges().
    if (!isNew)
        m_removedNames.append(storedName(row));
    m_model->removeRow(row);
    updateEnable();
}

void DIZConnectionDialog::slotItemChanged(const QModelIndex &current, const QModelIndex &)
{
    // The mapper goes first: it sets the Connect button from the row's connected flag, and
    // updateConnectText() reads the button.
    m_mapper->setCurrentIndex(current.row());
    updateConnectText();
}

void DIZConnectionDialog::updateEnable()
{
    gbConn->setEnabled(m_model->rowCount() > 0);
}

void DIZConnectionDialog::updateConnectText()
{
    lblStatus->setText(btnConnect->isChecked() ? connectedText() : disconnectedText());
}

// Takes the settings from the fields as they stand, so text not yet written to the model counts
// too. Disconnecting needs nothing but the name.
bool DIZConnectionDialog::connectDB(bool connect)
{
    const QString connected = connectedText();
    const QString disconnected = disconnectedText();
    DIZConnection connection;
    connection.name = connName->text();
    connection.driverIndex = comboDriver->currentIndex();
    connection.host = host->text();
    connection.database = dbname->text();
    connection.user = username->text();
    connection.password = password->text();
    connection.options = options->text();
    connection.port = wPort->value();

    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (!connect) {
        disconnectDatabase(connection.name);
        lblStatus->setText(disconnected);
        QApplication::restoreOverrideCursor();
        return true;
    }
    QString errorMsg;
    const bool opened = connectDatabase(connection, errorMsg);
    // The cursor is restored before the message box below, which would otherwise wait for the user
    // under a busy cursor.
    QApplication::restoreOverrideCursor();
    if (opened) {
        lblStatus->setText(connected);
        return true;
    }
    // The click has already checked the button, so a failed attempt has to uncheck it; doing so by
    // code emits no clicked() and does not come back here.
    btnConnect->setChecked(false);
    lblStatus->setText(disconnected);
    QMessageBox::warning(this, tr("Connection error"), errorMsg, QMessageBox::Ok);
    return false;
}

// Walks from the focused widget up to the nearest mapped one. In the port field the inner line
// edit has no section, its parent wPort has PortColumn, and the walk stops there. Reaching the
// dialog or no widget means that no field is being edited.
void DIZConnectionDialog::commitFocusedField()
{
    QWidget *focused = focusWidget();
    // A spin box's focus is on its line edit.
    while (focused && focused != this && m_mapper->mappedSection(focused) < 0)
        focused = focused->parentWidget();
    // The mapper listens to this signal of its delegate and answers by writing the widget's value
    // into the model.
    if (focused && focused != this)
        emit m_delegate->commitData(focused);
}

void DIZConnectionDialog::accept()
{
    // The name check must see a name that is still being typed.
    commitFocusedField();
    QHash<QString, int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString name = m_model->index(row, NameColumn).data().toString();
        // The comparison is exact, so "Sales" and "sales" count as two names. For the names a, b,
        // a the third row is reported, and the check stops there.
        if (!rows.contains(name)) {
            rows.insert(name, row);
            continue;
        }
        // Names are the keys of the store: two rows of one name would leave only one of them.
        listConns->setCurrentIndex(m_model->index(row, NameColumn));
        QMessageBox::warning(this, tr("Duplicate connection name"),
                             tr("Two connections are named %1. Give each connection a name of its own.").arg(name),
                             QMessageBox::Ok);
        connName->setFocus();
        return;
    }
    QDialog::accept();
}

void DIZConnectionDialog::applyChanges()
{
    QHash<QString, DIZConnection> &store = m_mainWindow->sqlConnections();
    // Removals go first, so that a connection removed and then added again under its name stays.
    for (const QString &name : qAsConst(m_removedNames)) {
        const auto answer =
            QMessageBox::warning(this, tr("Remove warning"), tr("Are you sure to remove SQL connection %1?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // Any other answer keeps the entry in the store, although its row has left the model.
        if (answer == QMessageBox::Yes)
            store.remove(name);
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        DIZConnection connection = rowConnection(row);
        const QString oldName = storedName(row);
        // A row loaded as a and now called b drops the entry a here and is inserted as b below.
        // New rows have no stored name and skip this step.
        if (!oldName.isEmpty() && oldName != connection.name) {
            // A renamed connection moves; what was opened under the old name is reached by no entry any more.
            store.remove(oldName);
            if (QSqlDatabase::contains(oldName))
                disconnectDatabase(oldName);
            // What was opened under the old name is gone, so the flag survives only if Qt has a
            // connection registered under the new one.
            connection.connected = connection.connected && QSqlDatabase::contains(connection.name);
        }
        store.insert(connection.name, connection);
    }
    m_mainWindow->updateConnectionMenu();
}

// The edits live in the dialog's model, so there is nothing in the store to undo.
void DIZConnectionDialog::discardChanges() {}

bool DIZConnectionDialog::connectDatabase(const DIZConnection &connection, QString &errorMsg)
{
    if (QSqlDatabase::contains(connection.name))
        QSqlDatabase::removeDatabase(connection.name);
    const QString driver = DIZConnection::driverName(connection.driverIndex);
    // An index from an older store that lies outside the table names no driver, so none can be loaded.
    QSqlDatabase database = driver.isEmpty() ? QSqlDatabase() : QSqlDatabase::addDatabase(driver, connection.name);
    // addDatabase() registers the name even when the driver cannot be loaded, so the invalid
    // connection must be dropped too. With no driver name nothing was registered, and the removal
    // has no effect.
    if (!database.isValid()) {
        errorMsg = tr("Could not load %1 database driver.").arg(driver);
        dropFailedConnection(database, connection.name);
        return false;
    }
    database.setHostName(connection.host);
    database.setDatabaseName(connection.database);
    database.setUserName(connection.user);
    database.setPassword(connection.password);
    // Port 0 means "not set": the driver then keeps its own default. These settings have to be in
    // place before open(), since they do not affect a connection that is already open.
    if (connection.port != 0)
        database.setPort(connection.port);
    if (!connection.options.isEmpty())
        database.setConnectOptions(connection.options);
    if (!database.open()) {
        errorMsg = database.lastError().databaseText();
        dropFailedConnection(database, connection.name);
        return false;
    }
    // The local handle ends here, but Qt keeps the open connection registered under its name,
    // where reports can look it up.
    qCDebug(lcDesigner, "Database connected (%s)", qUtf8Printable(connection.name));
    return true;
}

bool DIZConnectionDialog::disconnectDatabase(const QString &name)
{
    QSqlDatabase::removeDatabase(name);
    return true;
}
