/*
 * Drives the connection dialog and the open-from-database dialog as a user would, and compares
 * their rows with the connections stored in the main window. Each test gets a fresh window over
 * emptied settings from init(). A connection dialog made in a test is ended there, followed by
 * applyChanges() or discardChanges(), while a dialog that the window opens is started by a queued
 * call and answered by a ModalDriver. The driver takes its handlers in order, so they are queued
 * before the action that opens the dialog. The PostgreSQL tests use a server of their own.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "PostgresServer.h"
#include "QtDialogsMain.h"
#include "dizconnection.h"
#include "dizconnectiondialog.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizopenfromdbdialog.h"
#include "vedadolabelitem.h"
#include "vedadosection.h"
#include "vedadosource.h"

#include <QListView>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The store is keyed by connection name, so callers insert the result under its own name. The
// database is a relative file name such as a.db, which is enough for tests that never connect to
// it.
DIZConnection stored(const QString &name, DIZConnection::Driver driver = DIZConnection::SQLite)
{
    DIZConnection connection;
    connection.name = name;
    connection.driverIndex = driver;
    connection.database = name + ".db";
    return connection;
}

// Keeps the order of the rows, because the sorting and the place of an added row are part of what
// is tested.
QStringList rowNames(const DIZConnectionDialog &dialog)
{
    QStringList names;
    for (int row = 0; row < dialog.model()->rowCount(); ++row)
        names.append(dialog.model()->index(row, DIZConnectionDialog::NameColumn).data().toString());
    return names;
}

// Sorted here, so that a comparison does not depend on the order of the store's keys.
QStringList storeNames(DIZMainWindow &window)
{
    QStringList names = window.sqlConnections().keys();
    names.sort();
    return names;
}

void clickRow(QListView *list, int row)
{
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

/// Replaces a field's text by typing, as a user does.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Key presses make the field send textEdited(), which setText() does not, so a dialog that
    // listens for it hears the change.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void savePicture(QWidget *dialog, const QString &name)
{
    if (!qEnvironmentVariableIsEmpty("ITEMDIALOGS_PICTURES"))
        dialog->grab().save(qEnvironmentVariable("ITEMDIALOGS_PICTURES") + "/" + name + ".png");
}

} // namespace

/// The connection manager and the dialog that opens a report from a database table.
class TestConnectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Cleared before the window is made, so that its constructor cannot read settings left by
        // an earlier test.
        QSettings().clear();
        m_window = std::make_unique<DIZMainWindow>();
    }

    void cleanup()
    {
        // With the documents unmarked, the window goes down with no changes left to save.
        for (DIZDocument *document : m_window->openedDocuments())
            document->setModified(false);
        m_window.reset();
    }

    void emptyStoreThenAdd()
    {
        DIZConnectionDialog dialog(m_window.get(), m_window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.objectName(), "DIZSqlConnectionDialogUI");
        QCOMPARE(dialog.windowTitle(), "Database connections");
        QCOMPARE(dialog.model()->rowCount(), 0);
        QVERIFY(!dialog.gbConn->isEnabled());
        // Remove with no row in the list must do nothing: no ModalDriver is there to answer a
        // question.
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
        QCOMPARE(dialog.model()->rowCount(), 0);

        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        // The name is db and the number of rows before the click, here 0.
        QCOMPARE(rowNames(dialog), QStringList{"db0"});
        QVERIFY(dialog.gbConn->isEnabled());
        QCOMPARE(dialog.listConns->currentIndex().row(), 0);
        QCOMPARE(dialog.connName->text(), "db0");
        QCOMPARE(dialog.comboDriver->currentText(), "QDB2");
        QCOMPARE(dialog.wPort->text(), "Default");
        QCOMPARE(dialog.password->echoMode(), QLineEdit::Password);
        QTRY_COMPARE(QApplication::focusWidget(), dialog.comboDriver);
        QVERIFY(dialog.lblStatus->text().contains("Disconnected"));

        // The new row goes into the store on OK.
        dialog.accept();
        dialog.applyChanges();
        QCOMPARE(storeNames(*m_window), QStringList{"db0"});
        QCOMPARE(m_window->sqlConnections().value("db0").driverIndex, int(DIZConnection::DB2));
    }

    void rowsAreSortedAndAddTakesAFreeName()
    {
        DIZConnection first = stored("alpha");
        first.connected = true;
        first.driverIndex = 12; // from an older store: no driver of the table
        // Inserted out of order, so the sorted rows below cannot come from the order of insertion.
        for (const DIZConnection &connection : {stored("db3"), stored("beta"), first})
            m_window->sqlConnections().insert(connection.name, connection);
        DIZConnectionDialog dialog(m_window.get(), m_window.get());
        QCOMPARE(rowNames(dialog), (QStringList{"alpha", "beta", "db3"}));
        QCOMPARE(dialog.connName->text(), "alpha");
        // The status follows the first row, which is connected.
        QVERIFY2(dialog.lblStatus->text().contains(">Connected<"), qPrintable(dialog.lblStatus->text()));
        // 12 matches no entry of the combo, which then shows nothing; the -1 must not be written
        // back over the stored 12.
        QCOMPARE(dialog.comboDriver->currentIndex(), -1);

        // Three rows would give db3, which is taken; the new row is not sorted in.
        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        QCOMPARE(rowNames(dialog), (QStringList{"alpha", "beta", "db3", "db4"}));
        QVERIFY(dialog.lblStatus->text().contains("Disconnected"));

        // A driver the combo cannot show stays as it was stored.
        dialog.accept();
        dialog.applyChanges();
        QCOMPARE(m_window->sqlConnections().value("alpha").driverIndex, 12);
        QCOMPARE(storeNames(*m_window), (QStringList{"alpha", "beta", "db3", "db4"}));
    }

    void okRenamesRemovesAndAdds()
    {
        for (const QString name : {"a", "b", "c"})
            m_window->sqlConnections().insert(name, stored(name));
        // A host of its own marks this connection, so that after the rename to bee its other
        // fields can be seen to have moved along.
        m_window->sqlConnections()["b"].host = "server-b";

        ModalDriver driver;
        QStringList questions;
        const auto answer = [&questions](QMessageBox::StandardButton button) {
            return [&questions, button](QWidget *widget) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), "Remove warning");
                QCOMPARE(box->defaultButton(), nullptr);
                questions.append(box->text());
                box->button(button)->click();
            };
        };
        driver.then([this](QWidget *widget) {
            auto *dialog = qobject_cast<DIZConnectionDialog *>(widget);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // b becomes bee; c goes; a goes and a new row takes its name.
            clickRow(dialog->listConns, 1);
            retype(dialog->connName, "bee");
            clickRow(dialog->listConns, 2);
            QTest::mouseClick(dialog->btnRemove, Qt::LeftButton);
            // Removing row 2 before row 0 keeps the indexes used here valid; the other way round,
            // c would have moved up to row 1.
            clickRow(dialog->listConns, 0);
            QTest::mouseClick(dialog->btnRemove, Qt::LeftButton);
            QCOMPARE(rowNames(*dialog), QStringList{"bee"});
            QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
            retype(dialog->connName, "a");
            retype(dialog->host, "new-host");
            savePicture(dialog, "connections");
            QTest::keyClick(dialog->host, Qt::Key_Return);
        });
        // No is for c and Yes for a: c was removed first and is asked about first.
        driver.then(answer(QMessageBox::No));
        driver.then(answer(QMessageBox::Yes));
        // Queued, the slot starts inside the event loop of the wait below, which also runs the
        // driver's timer.
        QMetaObject::invokeMethod(m_window.get(), "connectDB", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(driver.unexpected(), QStringList());

        QCOMPARE(questions,
                 (QStringList{"Are you sure to remove SQL connection c?", "Are you sure to remove SQL connection a?"}));
        // c stays because the user said No; the new a is what the list shows, typed with Return.
        QCOMPARE(storeNames(*m_window), (QStringList{"a", "bee", "c"}));
        QCOMPARE(m_window->sqlConnections().value("a").host, "new-host");
        // The rename moves the entry to a new key with its host, and the name inside the entry
        // changes with it.
        QCOMPARE(m_window->sqlConnections().value("bee").host, "server-b");
        QCOMPARE(m_window->sqlConnections().value("bee").name, "bee");
        QStringList menu;
        for (QAction *action : m_window->findChild<QMenu *>("menuDatabaseConnections")->actions())
            menu.append(action->text());
        menu.sort();
        QCOMPARE(menu, (QStringList{"a", "bee", "c"}));
    }

    void okRefusesTwoRowsOfOneName()
    {
        for (const QString name : {"a", "b"})
            m_window->sqlConnections().insert(name, stored(name));
        DIZConnectionDialog dialog(m_window.get(), m_window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        clickRow(dialog.listConns, 1);
        retype(dialog.connName, "a");

        ModalDriver driver;
        QString warning;
        driver.thenMessage(QMessageBox::Ok, &warning);
        // Return opens the warning inside this call, and the driver's timer runs in the box's own
        // event loop. keyClick() comes back after the answer, so pending() can be checked without
        // waiting.
        QTest::keyClick(dialog.connName, Qt::Key_Return);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(warning, "Two connections are named a. Give each connection a name of its own.");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.listConns->currentIndex().row(), 1);

        retype(dialog.connName, "b2");
        QTest::keyClick(dialog.connName, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.applyChanges();
        QCOMPARE(storeNames(*m_window), (QStringList{"a", "b2"}));
    }

    void connectSqliteAndPostgres()
    {
        PostgresServer server;
        QTemporaryDir folder;
        DIZConnection sqlite = stored("local");
        // Connecting creates the file, so it is put in the temporary folder in place of local.db
        // in the working directory.
        sqlite.database = folder.filePath("local.db");
        DIZConnection postgres = stored("pg", DIZConnection::PostgreSql);
        postgres.host = server.host();
        postgres.port = server.port();
        postgres.database = server.database();
        postgres.user = server.user();
        postgres.password = "wrong";
        for (const DIZConnection &connection : {sqlite, postgres})
            m_window->sqlConnections().insert(connection.name, connection);

        DIZConnectionDialog dialog(m_window.get(), m_window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.connName->text(), "local");
        QTest::mouseClick(dialog.btnConnect, Qt::LeftButton);
        QVERIFY(dialog.lblStatus->text().contains(">Connected<"));
        QVERIFY(dialog.btnConnect->isChecked());
        // The false keeps database() from opening the connection itself, so isOpen() tells what
        // the Connect button did.
        QVERIFY(QSqlDatabase::database("local", false).isOpen());

        clickRow(dialog.listConns, 1);
        QCOMPARE(dialog.connName->text(), "pg");
        QVERIFY(dialog.lblStatus->text().contains("Disconnected"));
        QCOMPARE(dialog.wPort->value(), server.port());
        ModalDriver driver;
        QString error;
        driver.then([&error](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), "Connection error");
            error = box->text();
            savePicture(box, "connectionerror");
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(dialog.btnConnect, Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(error.contains("password authentication failed"), qPrintable(error));
        QVERIFY(!dialog.btnConnect->isChecked());
        QVERIFY(dialog.lblStatus->text().contains("Disconnected"));

        retype(dialog.password, server.password());
        QTest::mouseClick(dialog.btnConnect, Qt::LeftButton);
        QVERIFY(dialog.lblStatus->text().contains(">Connected<"));
        {
            // The query and its database handle end with this block, before the connection is
            // closed further down. A computed answer shows that the connection really works.
            QSqlQuery query(QSqlDatabase::database("pg", false));
            QVERIFY(query.exec("select 6 * 7") && query.next());
            QCOMPARE(query.value(0).toInt(), 42);
        }

        // Back on the first row the status follows its Connect button, which the row remembers.
        clickRow(dialog.listConns, 0);
        QVERIFY(dialog.lblStatus->text().contains(">Connected<"));

        // Cancel keeps the store as it was, and the connections open.
        dialog.reject();
        dialog.discardChanges();
        // The dialog edits copies of the connections. Neither the connected flag nor the typed
        // password has reached the store, although the database itself is open.
        QVERIFY(!m_window->sqlConnections().value("pg").connected);
        QCOMPARE(m_window->sqlConnections().value("pg").password, "wrong");
        QVERIFY(QSqlDatabase::database("pg", false).isOpen());
        // Open databases belong to the process and not to the dialog or the window. Left open, pg
        // would reach the next test, which uses the same name, and its server would go away under
        // it.
        DIZConnectionDialog::disconnectDatabase("pg");
        DIZConnectionDialog::disconnectDatabase("local");
    }

    void openReportByAQuotedKey()
    {
        PostgresServer server;
        {
            QSqlDatabase database = server.connect("setup");
            runSql(database, {"create table reports (id text primary key, body text)"});
            QSqlQuery insert(database);
            // Bound values carry the apostrophe of o'brien into the table without any quoting, so
            // the key is put to the test only when the window looks it up.
            QVERIFY(insert.prepare("insert into reports values (?, ?)"));
            // With a second row in the table, a lookup that ignored the key could open the wrong
            // report.
            for (const QString key : {"o'brien", "other"}) {
                insert.addBindValue(key);
                insert.addBindValue(
                    ReportXml::report(ReportXml::band("reportheader", ReportXml::label("Report of " + key))));
                QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
            }
        }
        DIZConnection postgres = stored("pg", DIZConnection::PostgreSql);
        postgres.host = server.host();
        postgres.port = server.port();
        postgres.database = server.database();
        postgres.user = server.user();
        postgres.password = server.password();
        // first sorts before pg, so finding pg current in the dialog shows that the default
        // connection was used and not merely the first one.
        for (const DIZConnection &connection : {stored("first"), postgres})
            m_window->sqlConnections().insert(connection.name, connection);
        m_window->setDefaultConnectionID("pg");
        m_window->setDefaultDBTable("reports");
        m_window->setDefaultDBColumn("body");
        m_window->setDefaultDBKeyColumn("id");

        ModalDriver driver;
        driver.then([&server](QWidget *widget) {
            auto *dialog = qobject_cast<DIZOpenFromDBDialog *>(widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), "Open report from database");
            QCOMPARE(dialog->comboConn->currentText(), "pg");
            QCOMPARE(dialog->comboConn->count(), 2);
            QCOMPARE(dialog->tableName->text(), "reports");
            QCOMPARE(dialog->reportColumn->text(), "body");
            QCOMPARE(dialog->keyColumn->text(), "id");
            QVERIFY(dialog->reportSource());
            dialog->keyValue->setText("o'brien");
            savePicture(dialog, "openfromdb");
            QTest::mouseClick(dialog->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QMetaObject::invokeMethod(m_window.get(), "openDB", Qt::QueuedConnection);
        QTRY_COMPARE(driver.pending(), 0);
        // pending() falls to 0 as the handler is taken, before it has pressed OK, so the opened
        // document gets a wait of its own.
        QTRY_COMPARE(m_window->openedDocuments().size(), 1);
        QCOMPARE(driver.unexpected(), QStringList());

        DIZDocument *document = m_window->openedDocuments().first();
        QCOMPARE(document->fileName(), "DB:o'brien");
        QStringList labels;
        for (QGraphicsItem *item : document->reportDef()->reportHeader()->items())
            if (auto *label = dynamic_cast<VedadoLabelItem *>(item))
                labels.append(label->text());
        QCOMPARE(labels, QStringList{"Report of o'brien"});
        QVERIFY(m_window->sqlConnections().value("pg").connected);
        QCOMPARE(m_window->defaultDBKeyValue(), "o'brien");
        QCOMPARE(m_window->defaultConnectionID(), "pg");
        // pg is disconnected while the server still runs; server is destroyed after this line,
        // when the function ends.
        m_window->connectDatabase("pg", false);
    }

    void openFromDatabaseChecksNothing()
    {
        // No stored connection: OK fills the source with an empty connection id.
        {
            DIZOpenFromDBDialog dialog(m_window.get());
            QCOMPARE(dialog.parentWidget(), m_window.get());
            QCOMPARE(dialog.comboConn->count(), 0);
            VedadoSource source;
            dialog.setReportSource(&source);
            dialog.keyValue->setText("42");
            // The blanks must arrive unchanged, as the table name is not trimmed.
            dialog.tableName->setText(" padded ");
            QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            QCOMPARE(source.sourceType(), VedadoSource::Database);
            QCOMPARE(source.connectionID(), QString());
            QCOMPARE(source.fileName(), "DB:42");
            QCOMPARE(source.keyValue, "42");
            QCOMPARE(source.tableName, " padded ");
        }
        // A remembered connection that is gone leaves the first one current; Cancel leaves the source alone.
        for (const QString name : {"x", "y"})
            m_window->sqlConnections().insert(name, stored(name));
        // No stored connection is called gone, so the default cannot be selected and the combo
        // stays at its first entry.
        m_window->setDefaultConnectionID("gone");
        DIZOpenFromDBDialog dialog(m_window.get());
        QCOMPARE(dialog.comboConn->currentIndex(), 0);
        VedadoSource source;
        source.setFileName("before.rdx", false);
        dialog.setReportSource(&source);
        dialog.keyValue->setText("7");
        // Cancel must write none of the fields: the file name stays before.rdx and the key 7 is
        // dropped.
        QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(source.fileName(), "before.rdx");
        QCOMPARE(source.keyValue, QString());
    }

private:
    // Made by init() and dropped by cleanup() around each test. The dialogs on a test's stack have
    // it as parent and are destroyed first, when the test function returns; in the other order the
    // window would delete them.
    std::unique_ptr<DIZMainWindow> m_window;
};

ZCL_TEST_MAIN_WITH_QT_DIALOGS(TestConnectionDialog)
#include "tst_connectiondialog.moc"
