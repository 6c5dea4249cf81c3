/*
 * Checks what the designer keeps from one start to the next: window layout, preferences,
 * connections, passwords, parameters and reports in files or database rows. The program has two
 * roles. With DESIGNER_SESSION set, main() runs one designer session and prints its findings as
 * name=value lines; without it, main() runs the tests, some of which start the same program again
 * as a child. Parent and child share one settings store through the same application names.
 * Passwords go through DIZCredentialStore, and settingsFile() reads the raw settings to show what
 * did not go there. The window writes its state when it closes, so the tests close it before they
 * look.
 */
#include "../Vedado/ReportXml.h"
#include "KeyringSession.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "PostgresServer.h"
#include "Tools.h"
#include "dizconnection.h"
#include "dizcredentialstore.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizpreferencesdialog.h"
#include "vedadopageoption.h"
#include "vedadosource.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// Its value is the kind of session to run, and its mere presence turns the program from test into
// session.
const char *SessionVariable = "DESIGNER_SESSION";

// The port is left as DIZConnection sets it. A caller that needs to reach the test server must set
// it as well, because the port is known only to the running PostgresServer object.
DIZConnection connectionNamed(const QString &name, const QString &password)
{
    DIZConnection connection;
    connection.name = name;
    connection.driverIndex = DIZConnection::PostgreSql;
    connection.host = PostgresServer::host();
    connection.database = PostgresServer::database();
    connection.user = PostgresServer::user();
    connection.password = password;
    return connection;
}

/// Changes the preferences through their dialog, as a user does.
class SessionWindow : public DIZMainWindow
{
protected:
    void customizeDialog(QDialog *dialog) override
    {
        // The zero timer lets this function return first, and the values are entered once the
        // event loop runs again. With the dialog as context object the call is dropped if the
        // dialog is gone by then.
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->findChild<QSpinBox *>("spGridX")->setValue(9);
            dialog->findChild<QLineEdit *>("pathOutput")->setText("/srv/out");
            dialog->accept();
        });
    }
};

/// One start of the designer in a process of its own: "first" works and closes, "second" reports what came back,
/// "close" only opens and closes.
int runSession(const QString &kind)
{
    QTextStream out(stdout);
    SessionWindow window;
    window.show();
    if (kind == "first") {
        // Without stored geometry the window opens maximized, so it is brought back to normal
        // before it gets the size that the second session must report.
        window.showNormal();
        window.setGeometry(40, 50, 900, 640);
        window.findChild<QDockWidget *>("DIZDataSourceTreeDockWidget")->hide();
        // The later file comes first in the recent list, so the parent expects two.rdx before
        // one.rdx.
        window.setCurrentFile("/reports/one.rdx");
        window.setCurrentFile("/reports/two.rdx");
        window.optionsDialog();
        // The letters outside ASCII show whether the password keeps its encoding on the way into
        // the store and back.
        window.sqlConnections().insert("sales", connectionNamed("sales", "s3cret ünïcode"));
        window.addParameter("year", 2024);
    } else if (kind == "second") {
        // value() gives a default connection if "sales" did not come back, so the session still
        // prints its lines and the comparison in the parent fails.
        const DIZConnection sales = window.sqlConnections().value("sales");
        out << "size=" << window.width() << "x" << window.height() << "\n"
            << "dock=" << window.findChild<QDockWidget *>("DIZDataSourceTreeDockWidget")->isVisible() << "\n"
            << "recent=" << QSettings().value("recentFileList").toStringList().join(",") << "\n"
            << "gridX=" << window.preferences().gridX << "\n"
            << "outputDir=" << window.preferences().outputDir << "\n"
            << "connection=" << sales.name << "|" << sales.host << "|" << sales.password << "\n"
            << "year=" << window.reportParameters().value("year").toString() << "\n";
    } else if (kind == "password") {
        // Serves the test without a credential store, which has written the connection "legacy"
        // into the settings beforehand.
        out << "password=" << window.sqlConnections().value("legacy").password << "\n";
    }
    out.flush();
    // A refused close becomes exit code 1, which session() treats as a failure.
    return window.close() ? 0 : 1;
}

} // namespace

class DesignerSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        // Writes the cleared settings out at once, so that a child process does not start from the
        // old ones. Passwords in the credential store are not touched by this.
        QSettings().sync();
    }

    void settingsComeBackInTheNextProcess()
    {
        // This session prints nothing, and its result is checked through the next one and the
        // stored settings.
        session("first");
        const QMap<QString, QString> second = session("second");
        QCOMPARE(second.value("size"), QString("900x640"));
        QCOMPARE(second.value("dock"), QString("0"));
        QCOMPARE(second.value("recent"), QString("/reports/two.rdx,/reports/one.rdx"));
        QCOMPARE(second.value("gridX"), QString("9"));
        QCOMPARE(second.value("outputDir"), QString("/srv/out"));
        QCOMPARE(second.value("connection"), QString("sales|127.0.0.1|s3cret ünïcode"));
        QCOMPARE(second.value("year"), QString("2024"));

        const QByteArray stored = settingsFile();
        // The connection itself must be there, or the missing password below would prove nothing.
        QVERIFY(stored.contains("sales"));
        QVERIFY(!stored.contains("pwd"));
        QVERIFY(!stored.contains("s3cret"));
        // Six bytes encode to eight base64 characters without padding. The encoded form of the
        // whole password would therefore begin with exactly these characters, and the search would
        // find it.
        QVERIFY(!stored.contains(QByteArray("s3cret").toBase64()));
        QString password;
        // The child stored the password and the parent reads it here, so it was kept outside the
        // memory of either process.
        QCOMPARE(DIZCredentialStore::instance()->readPassword("sales", &password), DIZCredentialStore::Found);
        QCOMPARE(password, QString("s3cret ünïcode"));
    }

    void oldPasswordsMoveIntoTheStore_data()
    {
        QTest::addColumn<bool>("base64");
        // Tells whether the old settings hold the password as plain text or encoded.
        QTest::newRow("plain") << false;
        QTest::newRow("base64") << true;
    }

    void oldPasswordsMoveIntoTheStore()
    {
        QFETCH(bool, base64);
        // init() does not empty the credential store. Without this line the second data row could
        // find the password that the first one moved there.
        DIZCredentialStore::instance()->removePassword("legacy");
        writeLegacyConnection(base64, PostgresServer::password());
        {
            // The inner block closes and destroys the window before the settings are read again.
            DIZMainWindow window;
            QCOMPARE(window.sqlConnections().value("legacy").password, PostgresServer::password());
            QVERIFY(window.connectDatabase("legacy", true));
            // The argument false keeps database() from opening the connection itself, so isOpen()
            // tells what connectDatabase() did.
            QVERIFY(QSqlDatabase::database("legacy", false).isOpen());
            QVERIFY(window.connectDatabase("legacy", false));
            // Disconnecting must remove the named connection from Qt's list for the whole process,
            // not merely close it.
            QVERIFY(!QSqlDatabase::contains("legacy"));
            QVERIFY(window.close());
        }
        // Once the password is in the store, its old field must be gone from the settings.
        QVERIFY(!settingsFile().contains("pwd"));
        QString password;
        QCOMPARE(DIZCredentialStore::instance()->readPassword("legacy", &password), DIZCredentialStore::Found);
        QCOMPARE(password, PostgresServer::password());

        // The next start finds it in the store alone, and the server still takes it.
        DIZMainWindow window;
        QCOMPARE(window.sqlConnections().value("legacy").password, PostgresServer::password());
        QVERIFY(window.connectDatabase("legacy", true));
        // Qt's connection names are shared by the whole process, so the name is freed for the next
        // data row.
        window.connectDatabase("legacy", false);
    }

    void withoutAStoreThePasswordLastsTheSessionAndTheOldFieldStays()
    {
        writeLegacyConnection(false, "kept for now");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SessionVariable, "password");
        // With no bus at this address the child cannot reach the keyring. The variable is set for
        // the child alone, so the parent keeps its own store.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(child.readAllStandardOutput().contains("password=kept for now"));
        // The error output is kept for reading here, unlike in session(), which passes it on. The
        // warning must come exactly once.
        QCOMPARE(child.readAllStandardError().count("kept for this session only"), 1);
        // The old field has to stay in this case, as removing it would lose the password for good.
        QVERIFY(settingsFile().contains("pwd=kept for now"));
    }

    void anInstalledStoreTakesThePasswords()
    {
        auto memory = std::make_unique<DIZMemoryCredentialStore>();
        // setInstance() takes over ownership, so the plain pointer is taken before the move. It is
        // used only until setInstance(nullptr) replaces the store.
        DIZCredentialStore *installed = memory.get();
        DIZCredentialStore::setInstance(std::move(memory));
        {
            DIZMainWindow window;
            window.sqlConnections().insert("memory", connectionNamed("memory", "in memory"));
            // Closing the window is what hands the password to the installed store.
            QVERIFY(window.close());
        }
        QString password;
        QCOMPARE(installed->readPassword("memory", &password), DIZCredentialStore::Found);
        QCOMPARE(password, QString("in memory"));
        DIZCredentialStore::setInstance(nullptr);
        // With the default store back, the password is unknown, so it went into the installed
        // store alone.
        QCOMPARE(DIZCredentialStore::instance()->readPassword("memory", &password), DIZCredentialStore::NotFound);
        QVERIFY(!settingsFile().contains("in memory"));
    }

    void connectionMenuChecksAndUnchecks()
    {
        // Two entries share one name. The first points to a PostgreSQL server at port 1, the
        // second to an SQLite database in memory, which opens without a server.
        QSettings settings;
        settings.beginWriteArray("connections");
        settings.setArrayIndex(0);
        settings.setValue("name", "refused");
        settings.setValue("driver", int(DIZConnection::PostgreSql));
        settings.setValue("host", "127.0.0.1");
        settings.setValue("port", 1);
        settings.setValue("user", "nobody");
        settings.setArrayIndex(1);
        settings.setValue("name", "refused");
        settings.setValue("driver", int(DIZConnection::SQLite));
        settings.setValue("db", ":memory:");
        settings.endArray();
        settings.sync();

        DIZMainWindow window;
        // The later entry of a name replaces the earlier one.
        QCOMPARE(window.sqlConnections().size(), 1);
        QCOMPARE(window.sqlConnections().value("refused").driverIndex, int(DIZConnection::SQLite));
        QMenu *menu = window.findChild<QMenu *>("menuDatabaseConnections");
        QCOMPARE(menu->actions().size(), 1);
        QAction *entry = menu->actions().first();
        // The first trigger connects and ticks the entry, the second disconnects and unticks it.
        // The flag in the connection must follow both times.
        entry->trigger();
        QVERIFY(entry->isChecked());
        QVERIFY(window.sqlConnections().value("refused").connected);
        entry->trigger();
        QVERIFY(!entry->isChecked());
        QVERIFY(!window.sqlConnections().value("refused").connected);

        // The same name now stands for a server that is not expected to answer at port 1.
        window.sqlConnections()["refused"] = connectionNamed("refused", "wrong");
        window.sqlConnections()["refused"].port = 1;
        window.updateConnectionMenu();
        // The menu was updated, so the entry is fetched again instead of using the earlier
        // pointer.
        entry = menu->actions().first();
        ModalDriver driver;
        QString error;
        // The message box is modal, so its answer is queued before the trigger that brings it up.
        driver.thenMessage(QMessageBox::Ok, &error);
        entry->trigger();
        QCOMPARE(driver.pending(), 0);
        // A failed connection must not leave the tick that the trigger would give a checkable
        // entry.
        QVERIFY(!entry->isChecked());
        QVERIFY(!error.isEmpty());
        QVERIFY(!window.connectDatabase("absent", true));
    }

    void removedParametersLeaveTheSettings()
    {
        {
            DIZMainWindow window;
            window.addParameter("kept", 5);
            window.addParameter("dropped", "x");
            QVERIFY(window.close());
        }
        DIZMainWindow window;
        // The number 5 was added as an integer but comes back as the text "5", so the comparison
        // is with a string.
        QCOMPARE(window.reportParameters().value("kept"), QVariant(QString("5")));
        // Removal works through this list: a name in it is deleted from the settings when the
        // window closes.
        window.removedReportParameters().append("dropped");
        QVERIFY(window.close());
        QSettings settings;
        QVERIFY(settings.contains("parameters/kept"));
        QVERIFY(!settings.contains("parameters/dropped"));
    }

    void reportsRoundTripThroughAFileAndADatabaseRow()
    {
        using namespace ReportXml;
        const QString definition = report(band("reportheader", label("Hello", 0, "id='hello'"), "id='head'")
                                          + details(detail(field("$D{col0}", 30, "id='row'"))));
        // The test uses a connection of its own, apart from the designer's "reports", so that it
        // sees what is really stored in the server.
        QSqlDatabase database = m_postgres.connect("setup");
        runSql(database, {"CREATE TABLE reports (id text PRIMARY KEY, def text)"});
        QSqlQuery insert(database);
        // The definition contains quotes, as in id='hello', so it is bound as a value instead of
        // being pasted into the statement.
        insert.prepare("INSERT INTO reports VALUES ('r1', ?)");
        insert.addBindValue(definition);
        QVERIFY(insert.exec());
        QTemporaryDir folder;
        const QString original = folder.filePath("original.rdx");
        QFile file(original);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(definition.toUtf8()) > 0);
        // Closing writes out the buffered text before the designer opens the file.
        file.close();

        DIZMainWindow window;
        DIZConnection connection = connectionNamed("reports", PostgresServer::password());
        connection.port = m_postgres.port();
        window.sqlConnections().insert("reports", connection);

        // Makes the same edit in whichever document is active, so that the file and the row must
        // end up with the same definition.
        const auto change = [&window] {
            DIZDocument *document = window.activeDocument();
            QVERIFY(document);
            document->reportDef()->option()->setReportName("Changed in the designer");
            document->setModified(true);
        };
        window.open(original);
        change();
        ModalDriver driver;
        const QString copy = folder.filePath("copy.rdx");
        driver.thenFile(copy);
        QVERIFY(window.saveAs());

        QVERIFY(window.openFromDatabase(databaseSource("r1")));
        // The name comes from databaseSource() and identifies the document as a row.
        QCOMPARE(window.activeDocument()->fileName(), QString("DB:r1"));
        QCOMPARE(window.defaultDBKeyValue(), QString("r1"));
        QCOMPARE(window.defaultDBTable(), QString("reports"));
        change();
        // Saving goes back to the row without asking: the driver's single answer was used by
        // saveAs().
        QVERIFY(window.save());
        QCOMPARE(driver.pending(), 0);
        QVERIFY(driver.unexpected().isEmpty());
        // Nothing of a database row goes into the recent files.
        QVERIFY(!QSettings().value("recentFileList").toStringList().join(",").contains("DB:"));

        const QStringList row = sqlRows(database, "SELECT def FROM reports WHERE id = 'r1'");
        QCOMPARE(row.size(), 1);
        QVERIFY(row.first().contains("Changed in the designer"));
        const QString rowFile = folder.filePath("row.xml");
        QFile rowCopy(rowFile);
        QVERIFY(rowCopy.open(QIODevice::WriteOnly) && rowCopy.write(row.first().toUtf8()) > 0);
        rowCopy.close();
        // Canonical XML evens out attribute order, quoting and the form of empty elements, so the
        // two definitions can be compared byte by byte.
        const QByteArray canonical = toolOutput("xmllint", {"--c14n", copy});
        QCOMPARE(toolOutput("xmllint", {"--c14n", rowFile}), canonical);

        // Both come back as one definition.
        QVERIFY(window.close());
        DIZMainWindow again;
        again.sqlConnections().insert("reports", connection);
        // Saves the active document to text and returns its canonical form. It ends the program on
        // failure because QVERIFY, which returns without a value, cannot be used in a lambda that
        // returns one.
        const auto reread = [&folder, &again](const QString &name) {
            const QString path = folder.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(path));
            file.write(again.activeDocument()->saveToString().toUtf8());
            file.close();
            return toolOutput("xmllint", {"--c14n", path});
        };
        QVERIFY(again.openFromDatabase(databaseSource("r1")));
        const QByteArray fromRow = reread("fromrow.xml");
        again.open(copy);
        QCOMPARE(again.openedDocuments().size(), 2);
        QCOMPARE(reread("fromfile.xml"), fromRow);
        QVERIFY(fromRow.contains("Changed in the designer"));
        // A row that is open already is only activated.
        QVERIFY(again.openFromDatabase(databaseSource("r1")));
        QCOMPARE(again.openedDocuments().size(), 2);
        QCOMPARE(again.activeDocument()->fileName(), QString("DB:r1"));

        // A run of the row's report reads its definition from the row.
        runSql(database, {"UPDATE reports SET def = replace(def, 'Hello', 'Hello from the row')"});
        const QString pdf = folder.filePath("row.pdf");
        driver.thenFile(pdf);
        again.runReportPdf();
        QCOMPARE(driver.pending(), 0);
        QVERIFY2(PdfFile(pdf).text().contains("Hello from the row"), qPrintable(PdfFile(pdf).text()));
        QVERIFY(again.close());
        // Closes the database connection too, so that the name "reports" is not left open in the
        // process.
        again.connectDatabase("reports", false);
    }

    void withoutGeometryTheWindowOpensMaximized()
    {
        // init() has just cleared the settings, so there is no geometry to restore.
        DIZMainWindow window;
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

private:
    QMap<QString, QString> session(const QString &kind)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SessionVariable, kind);
        child.setProcessEnvironment(environment);
        // The child's errors appear in the test's own output, while its standard output stays
        // apart for reading.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            qFatal("the %s session failed", qPrintable(kind));
        QMap<QString, QString> values;
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Only the first equals sign divides a line, so a value may contain more of them. The line
        // size=900x640 gives the key "size" and the value "900x640".
        for (const QString &line : lines)
            values.insert(line.section('=', 0, 0), line.section('=', 1));
        return values;
    }

    void writeLegacyConnection(bool base64, const QString &password)
    {
        QSettings settings;
        // Tells the designer how to read "pwd" below: as base64 when true, as plain text when
        // false.
        settings.setValue("bpa", base64);
        settings.beginWriteArray("connections");
        settings.setArrayIndex(0);
        // The password is left out here, because the caller's own goes into "pwd" by hand, in one
        // of the two forms.
        const DIZConnection connection = connectionNamed("legacy", QString());
        settings.setValue("name", connection.name);
        settings.setValue("driver", connection.driverIndex);
        settings.setValue("host", connection.host);
        settings.setValue("db", connection.database);
        settings.setValue("user", connection.user);
        settings.setValue("options", QString());
        settings.setValue("port", m_postgres.port());
        if (base64)
            settings.setValue("pwd", password.toUtf8().toBase64());
        else
            settings.setValue("pwd", password);
        settings.endArray();
        // The settings must be written out before a child process or a new window reads them.
        settings.sync();
    }

    static std::unique_ptr<VedadoSource> databaseSource(const QString &key)
    {
        auto source = std::make_unique<VedadoSource>();
        source->setSourceType(VedadoSource::Database);
        // Must match the key under which the test put the connection into sqlConnections(). The
        // table on the next line merely has the same name.
        source->setConnectionID("reports");
        source->tableName = "reports";
        source->reportColumn = "def";
        source->keyColumn = "id";
        source->keyValue = key;
        source->setFileName("DB:" + key, false);
        return source;
    }

    static QByteArray settingsFile()
    {
        // Reads the bytes as stored, past the cache of QSettings. A file that cannot be opened
        // gives an empty array.
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both members are created with the test object and last for all its tests. The keyring is
    // created first and destroyed last.
    KeyringSession m_keyring;
    PostgresServer m_postgres;
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("ZCLGuiTests");
    QCoreApplication::setApplicationName("designersettings");
    // The session branch comes before the test object is made, so a child starts no keyring
    // session or database server of its own.
    if (qEnvironmentVariableIsSet(SessionVariable))
        return runSession(qEnvironmentVariable(SessionVariable));
    DesignerSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designersettings.moc"
