#include "Tools.h"

#include <QtTest>

namespace {

/// The visible windows whose title holds `name`, as the window manager lists them.
QStringList windowsNamed(const QString &name)
{
    const ToolResult found = runTool("xdotool", {"search", "--onlyvisible", "--name", name});
    return QString::fromLatin1(found.output).split('\n', Qt::SkipEmptyParts);
}

/// Every file below the folder, relative to it.
QStringList filesBelow(const QDir &folder)
{
    QStringList files;
    for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << folder.relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

/// Where the sample host keeps what it remembers, once a user has used it and quit, on a desktop of its own.
class TestHostSettings : public QObject
{
    Q_OBJECT

private slots:
    void everySettingSitsUnderTheOrganisation()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_CONFIG_HOME");
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(HOST_PROGRAM, QStringList());
        QVERIFY(host.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("libZCLGui sample host").isEmpty(), 30000);

        // The reports page comes first: its preview keeps its window and view when it closes.
        toolOutput("xdotool", {"key", "alt+p"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("preview").isEmpty(), 30000);
        toolOutput("xdotool", {"windowactivate", "--sync", windowsNamed("preview").first(), "key", "alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("preview").isEmpty(), 30000);
        toolOutput("xdotool",
                   {"windowactivate", "--sync", windowsNamed("libZCLGui sample host").first(), "key", "ctrl+q"});
        QVERIFY(host.waitForFinished(30000));
        QCOMPARE(host.exitCode(), 0);

        const QDir config(home.filePath(".config"));
        QCOMPARE(config.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Zarnik"});
        const QStringList files = filesBelow(config);
        QVERIFY2(files.contains("Zarnik/zclhost.conf") && files.contains("Zarnik/zclhost/grids/orders.xml"),
                 qPrintable(files.join(", ")));
        QSettings settings(config.filePath("Zarnik/zclhost.conf"), QSettings::IniFormat);
        // The platform's style choice and the preview's view, in one file.
        QVERIFY(settings.contains("Style"));
        QVERIFY2(settings.contains("preview/geometry"), qPrintable(settings.allKeys().join(", ")));
    }
};

QTEST_MAIN(TestHostSettings)
#include "tst_hostsettings.moc"
