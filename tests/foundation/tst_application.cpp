/*
 * Tests how the application object picks, reports and saves its widget style, and how a main
 * window finds its docks again in a later run. Some cases need a process of their own, so the
 * executable starts itself with a role argument, and main() then plays a small host instead of
 * running the tests. Parent and children share state only through the saved settings, under the
 * same application name. The tests inside one process share the global style and settings, which
 * init() puts back to a known start.
 */
#include "Tools.h"

#include <ZCApplication.h>
#include <ZCDockWidget.h>
#include <ZCMainWindow.h>
#include <ZCProxyStyle.h>

#include <QStyleFactory>
#include <QtTest>

namespace {

const QString Name = "ApplicationTest";

QString currentKey()
{
    // Stays "none" when the call leaves the key untouched, which tells a missing style apart from
    // a style with an empty name.
    QString key = "none";
    GetApplication()->GetNombreCurrentEstilo(key);
    return key;
}

ZCDockWidget *addDock(QMainWindow &window, const QString &name, Qt::DockWidgetArea area)
{
    auto *dock = new ZCDockWidget(name, &window);
    // QMainWindow recognises docks by their object name when it restores a layout, so both runs
    // must give the same names.
    dock->setObjectName(name);
    window.addDockWidget(area, dock);
    return dock;
}

/// One run of a host, which either arranges its window and saves, or restores it and prints what it finds.
int runHost(bool arrange)
{
    ZCApplication application(Name);
    // The docks are created before the window loads its settings, as a layout can only be applied
    // to docks that exist.
    application.LoadSettings();
    ZCMainWindow window;
    ZCDockWidget *first = addDock(window, "first", Qt::LeftDockWidgetArea);
    ZCDockWidget *second = addDock(window, "second", Qt::LeftDockWidgetArea);
    ZCDockWidget *pinned = addDock(window, "pinned", Qt::RightDockWidgetArea);
    window.LoadSettings();
    window.show();

    if (arrange) {
        application.SetCurrentEstilo("Windows");
        window.move(70, 50);
        window.resize(610, 430);
        second->SetAutoOcultable(true, true);
        first->hide();
        application.SaveSettings();
        window.SaveSettings();
        return 0;
    }
    QTextStream out(stdout);
    // The two toolbar flags print as digits, so "bars 10" means that the first bar is visible and
    // the second is not.
    out << currentKey() << ' ' << window.x() << ',' << window.y() << ' ' << window.width() << 'x' << window.height()
        << " bars " << first->GetToolbarMain(0)->isVisible() << first->GetToolbarMain(1)->isVisible();
    for (const ZCDockWidget *dock : {first, second, pinned})
        out << ", tab " << dock->GetTabToolbarMain() << (dock->isVisible() ? " shown" : " hidden");
    return 0;
}

int runWithoutGui()
{
    ZCApplication application(Name);
    application.LoadSettings();
    application.SaveSettings();
    // Exit code 0 needs both: no style reported, and none written by SaveSettings(). The settings
    // have to be empty at the start, which init() sees to in the parent.
    return currentKey() == "none" && !ZCSettings().contains("Style") ? 0 : 1;
}

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCoreApplication::setApplicationName(Name);
        ZCSettings().clear();
        // Written out at once so that a child process started by the test reads the cleared
        // settings.
        ZCSettings().sync();
        qApp->setStyleSheet({});
        QApplication::setStyle("Fusion");
    }

    void theHouseStyleComesAtOnceOnlyWithoutASavedChoice()
    {
        {
            const ZCApplication application(Name);
            QCOMPARE(GetApplication(), &application);
            QVERIFY(dynamic_cast<ZCProxyStyle *>(QApplication::style()));
            QCOMPARE(application.GetNombreEstiloSistema(), "Fusion");
        }
        // The block above ended the first object's life, and the global pointer must be cleared
        // with it.
        QVERIFY(!GetApplication());

        // The first object left its own style installed, so the start is restored before the
        // second. With a choice saved, the constructor must leave the style alone until the
        // settings are loaded.
        QApplication::setStyle("Fusion");
        ZCSettings().setValue("Style", "Windows");
        const ZCApplication application(Name);
        QVERIFY(!dynamic_cast<ZCProxyStyle *>(QApplication::style()));
    }

    void theSavedChoiceIsLoaded_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isSystem");

        // Style names match without regard to case but are saved in their proper spelling.
        QTest::newRow("named") << "fusion" << false << "Fusion" << false;
        // An empty name keeps the style in use, here the Fusion that the test selects before
        // loading.
        QTest::newRow("empty") << "" << false << "Fusion" << false;
        // An unknown name falls back to the system style and is saved as such; in the next row the
        // flag outweighs the saved name.
        QTest::newRow("unknown") << "Marble" << false << "Windows" << true;
        QTest::newRow("system") << "Fusion" << true << "Windows" << true;
    }

    void theSavedChoiceIsLoaded()
    {
        QFETCH(QString, style);
        QFETCH(bool, system);
        // Becomes the system style. It differs from the Fusion selected before LoadSettings(), so
        // the saved key shows which of the two won.
        QApplication::setStyle("Windows");
        ZCSettings().setValue("Style", style);
        ZCSettings().setValue("IsTheSystemStyle", system);

        ZCApplication application(Name);
        application.SetCurrentEstilo("Fusion");
        application.LoadSettings();
        application.SaveSettings();
        QTEST(ZCSettings().value("Style").toString(), "key");
        QTEST(ZCSettings().value("IsTheSystemStyle").toBool(), "isSystem");
    }

    void theKeySurvivesAStyleSheetAndAForeignStyle()
    {
        ZCApplication application(Name);
        QVERIFY(application.SetCurrentEstilo("Windows"));
        QVERIFY(!application.SetCurrentEstilo("Marble", false));
        // Qt wraps the application style in another one while a style sheet is set, so the key
        // cannot simply be read from the current style object.
        qApp->setStyleSheet("QLabel { color: red }");
        QCOMPARE(currentKey(), "Windows");

        qApp->setStyleSheet({});
        // A style set directly through Qt, past the application object, must still be reported.
        QApplication::setStyle("Fusion");
        QCOMPARE(currentKey(), "Fusion");

        // Has to come before the call that prints the message, and also demands it: QTest fails
        // the test when an announced message never arrives.
        QTest::ignoreMessage(QtDebugMsg, "No se ha podido cargar hoja de estilo WASM");
        application.SetCSSNieve();
    }

    void disabledIconsFade()
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        const ZCProxyStyle style(QStyleFactory::create("Fusion"));
        const QStyleOption option;
        // An opaque pixel, 255, fades to 89, about 35 percent. Active icons must come back
        // unchanged.
        QCOMPARE(style.generatedIconPixmap(QIcon::Disabled, pixmap, &option).toImage().pixelColor(3, 3).alpha(), 89);
        QCOMPARE(style.generatedIconPixmap(QIcon::Active, pixmap, &option).toImage(), pixmap.toImage());
    }

    void argumentsLoseTheirPrefixAndQuotes()
    {
        QString value;
        // The inner quotes go as well as the outer ones.
        QVERIFY(ZCApplication::CheckArg("-file=", R"(-file="a "b".txt")", value));
        QVERIFY(!ZCApplication::CheckArg("-file=", "-FILE=x", value));
        QVERIFY(!ZCApplication::CheckArg("-file=", "-fi", value));
        // Checked last on purpose: the two failed calls must leave the value of the first
        // untouched.
        QCOMPARE(value, "a b.txt");
    }

    void aProgramWithoutGuiHasNoStyle()
    {
        QCOMPARE(runTool(QCoreApplication::applicationFilePath(), {"--without-gui"}).exitCode, 0);
    }

    void aSecondRunRestoresTheFirst()
    {
        // The order is essential, since the second process restores what the first one saved.
        toolOutput(QCoreApplication::applicationFilePath(), {"--arrange"});
        QCOMPARE(toolOutput(QCoreApplication::applicationFilePath(), {"--restore"}),
                 "Windows 70,50 610x430 bars 10, tab 1 hidden, tab 0 shown, tab -1 shown");
    }
};

int main(int argc, char *argv[])
{
    // A role counts only as the single argument; other command lines go to QTest.
    const QByteArray role = argc == 2 ? argv[1] : "";
    // Handled before a QApplication is created, since the case needs a process with only a
    // QCoreApplication.
    if (role == "--without-gui") {
        const QCoreApplication application(argc, argv);
        return runWithoutGui();
    }

    ZCApplication::OnInitMain();
    const QApplication application(argc, argv);
    // Returns before the test object exists, so init() cannot clear the settings that the other
    // process has saved.
    if (role == "--arrange" || role == "--restore")
        return runHost(role == "--arrange");
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
