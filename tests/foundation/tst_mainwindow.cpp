/*
 * Exercises the main window and what hangs on it: the lookup of the current window, broadcasts to
 * views, the menus that fill themselves, stored settings and progress displays. Views write each
 * update they receive into a shared log, so one string shows both who was reached and in which
 * order. The multiple-windows switch and the stored settings outlive a single test, and cleanup()
 * resets them after each one. Menus are read through entries(), which first announces that they
 * are about to show.
 */
#include <ZCApplication.h>
#include <ZCDockWidget.h>
#include <ZCMainWindow.h>
#include <ZCProgressWidget.h>
#include <ZCView.h>

#include <QtTest>
#include <QtWidgets>

namespace {

/// Writes its name and the hint into a shared log, and then does what the test asks.
class View : public QWidget, public ZCView
{
public:
    View(char name, QString *log, QWidget *parent = nullptr) : QWidget(parent), m_name(name), m_log(log) {}

    void OnUpdateView(ZCView *, int hint, void *, void *, void *, void *, void *, void *last) override
    {
        *m_log += m_name + QString::number(hint) + (last ? "* " : " ");
        // The reaction is taken out before it runs, so a broadcast that it starts itself cannot
        // trigger it a second time.
        if (const auto reaction = std::exchange(once, nullptr))
            reaction();
    }

    std::function<void()> once;

private:
    char m_name;
    QString *m_log;
};

QString entries(QMenu *menu)
{
    // The menus fill themselves on this signal; reading the actions before it could give an old or
    // empty list.
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    return texts.join('|');
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also after a failed one, so the switch and the
    // settings do not leak into the next.
    void cleanup()
    {
        SetMultiplesMainWindows(false);
        ZCSettings().clear();
    }

    void theCurrentWindowAmongSeveral()
    {
        // Created while the switch is off, so it does not count as one of the several windows, and
        // the lookup below still finds none.
        ZCMainWindow unregistered;
        SetMultiplesMainWindows(true);
        QVERIFY(!GetMainWindow());
        ZCMainWindow first;
        auto second = std::make_unique<ZCMainWindow>();

        for (ZCMainWindow *window : {&first, &unregistered}) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // When the active window is not a registered one, the registered window created last
            // is expected.
            QCOMPARE(GetMainWindow(), window == &first ? &first : second.get());
        }

        SetMultiplesMainWindows(false);
        // Destroyed while the switch is off, the window must still leave the list, or the last
        // lookup could return a dangling pointer.
        second.reset();
        QVERIFY(!GetMainWindow());
        SetMultiplesMainWindows(true);
        QCOMPARE(GetMainWindow(), &first);
    }

    void viewsComeAndGoDuringNestedBroadcasts()
    {
        QString log;
        ZCMainWindow window;
        auto *a = new View('a', &log, &window);
        auto *b = new View('b', &log, &window);
        new View('c', &log, &window);
        auto *d = new View('d', &log, &window);
        const View sender('s', &log);

        // Runs in the middle of the outer broadcast: it removes a view already served and one
        // still waiting, adds a new one and starts a second broadcast.
        b->once = [&] {
            delete a;
            delete d;
            new View('e', &log, &window);
            b->NotificaUpdate(b, 2);
        };
        sender.NotificaUpdate(const_cast<View *>(&sender), 1, nullptr, nullptr, nullptr, nullptr, nullptr, &log);
        // Each broadcast skips its own sender, so s gets 2 but not 1, and b gets 1 but not 2. When
        // the outer one resumes, d is gone without being called, and e, which joined meanwhile, is
        // reached too.
        QCOMPARE(log, "a1* b1* c2 s2 e2 c1* e1* ");
    }

    void aViewLeavesTheWindowItJoined()
    {
        QString log;
        auto *first = new ZCMainWindow;
        auto *gone = new View('g', &log);
        View closer('c', &log);
        const View unreached('u', &log);

        const ZCMainWindow second;
        // This view joined the first window, and must be removed there although a second window
        // exists by now.
        delete gone;
        // Deletes the window while it is broadcasting. The loop must then stop, so u gets nothing
        // and the log ends after "c1 ".
        closer.once = [first] { delete first; };
        first->UpdateAllViews(nullptr, 1);
        QCOMPARE(log, "c1 ");
    }

    void everyToolbarsMenuFillsItself()
    {
        ZCMainWindow window;
        window.addToolBar("Edit");
        window.addDockWidget(Qt::LeftDockWidgetArea, new QDockWidget("Tree", &window));

        window.populateMenuVerToolbars();
        QCOMPARE(entries(window.createMenuVerToolbars()), "Tree|-|Edit");
        // Called once before the View menu exists and again after it has been created.
        window.DuplicarSubMenusVer();

        QMenu *view = window.createMenuVer();
        // A second call returns the same menu and does not build another.
        QCOMPARE(window.createMenuVer(), view);
        QCOMPARE(entries(view), "Herramientas|Personalizar|-|Pantalla completa|-");
        window.DuplicarSubMenusVer();
        QCOMPARE(entries(view->actions().first()->menu()), "Tree|-|Edit");
        QCOMPARE(entries(window.GetMenuVerToolbars()), "Tree|-|Edit");
        // No styles are listed here, whereas the next test, which creates a ZCApplication, finds
        // them.
        QCOMPARE(entries(window.GetMenuEstilos()), "");
    }

    void stylesAreChosenFromAnyCopyOfTheMenu()
    {
        const ZCApplication application("MainWindowTest");
        ZCMainWindow window;
        window.createMenuVer();
        const QMenu *original = window.GetMenuEstilos();
        window.DuplicarSubMenusVer();
        QMenu *copy = window.GetMenuPersonalizar()->actions().first()->menu();
        QVERIFY(copy != original && copy != window.GetMenuEstilos());
        // Besides checking the text, entries() makes the copy fill itself, which must come before
        // its actions are used below.
        QCOMPARE(entries(copy), "Sistema (Fusion)|-|" + QStyleFactory::keys().join('|'));

        // The system entry and the separator come before the styles, hence the 2.
        const int windows = 2 + QStyleFactory::keys().indexOf("Windows");
        copy->actions().at(windows)->trigger();
        QCOMPARE(QApplication::style()->objectName(), "windows");
        QVERIFY(original->actions().at(windows)->isChecked());

        // Going back to the system style also keeps the change from reaching the tests that
        // follow.
        copy->actions().first()->trigger();
        QVERIFY(application.IsEstiloSistema());
        QCOMPARE(QApplication::style()->objectName(), "fusion");
    }

    void loadingTellsWhetherEveryKeyWasThere()
    {
        ZCMainWindow window;
        window.resize(300, 200);
        QVERIFY(!window.ExistenSettings());
        window.SaveSettings(ZCSettingsMainWindow::Size | ZCSettingsMainWindow::State);
        QVERIFY(window.ExistenSettings());

        ZCSettingsMainWindow settings("MainWindow");
        // Maximized is stored too, although just Size and State were asked for.
        QCOMPARE(settings.childKeys(), QStringList({"Maximized", "Size", "State"}));
        QMainWindow other;
        // Pos is missing, so the result is false, but the size that was found is applied all the
        // same.
        QVERIFY(!settings.LoadSettings(&other, ZCSettingsMainWindow::All, true));
        QCOMPARE(other.size(), QSize(300, 200));

        // The key exists, so loading reports true, but a size with a zero side is not applied.
        settings.setValue("Size", QSize(0, 300));
        QVERIFY(settings.LoadSettings(&other, ZCSettingsMainWindow::Size, true));
        QCOMPARE(other.size(), QSize(300, 200));

        settings.setValue("Maximized", true);
        settings.setValue("Pos", QPoint(77, 77));
        // All keys are there now, but with false as the last argument the window is neither shown
        // nor moved.
        QVERIFY(settings.LoadSettings(&other, ZCSettingsMainWindow::All, false));
        QVERIFY(!other.isVisible() && other.pos() != QPoint(77, 77));
        QVERIFY(settings.LoadSettings(&other, ZCSettingsMainWindow::All, true));
        QVERIFY(other.isMaximized());
    }

    void statusProgressReusesItsWidgets()
    {
        ZCMainWindow window;
        window.resize(800, 200);
        window.show();
        // There is no progress bar yet; this early value must do no harm.
        window.setValueProgressBar(5);
        window.InitProgressBar("First", ":/Resources/tv_pantalla.png");
        window.setValueProgressBar(40);
        const auto *bar = window.findChild<QProgressBar *>();
        QCOMPARE(bar->value(), 40);

        window.InitProgressBar("Second");
        window.setTitleProgressBar("Third");
        const QList<QLabel *> labels = window.statusBar()->findChildren<QLabel *>();
        // One label for the icon and one for the title: a second InitProgressBar() that made new
        // ones would bring the count to four.
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[1]->text(), "Third");
        QCOMPARE(bar->value(), 0);
        // The icon label hides because "Second" came without a picture. Positions settle once
        // layout events have run, hence the retry.
        QTRY_VERIFY(!labels[0]->isVisible() && labels[1]->isVisible() && labels[1]->x() < bar->x());

        window.EndProgressBar();
        QVERIFY(!labels[1]->isVisible() && !bar->isVisible());
    }

    void thePanelShowsOnlyForALongOperation()
    {
        QWidget form;
        QWidget content(&form);
        ZCProgressWidget panel(&form);
        panel.SetWidgetContenido(&content);
        // A child hidden explicitly stays hidden when its parent is shown.
        panel.hide();
        form.show();

        // The range is wide enough to overflow an estimate made in 32 bits.
        panel.GetProgressBar()->setRange(0, 2'000'000'000);
        panel.onProgressChanged(ZCProgressWidget::Starting);
        panel.GetProgressBar()->setValue(2'000'000'000);
        // The value has reached the maximum, so nothing remains to wait for and the panel stays
        // away.
        panel.onTimerShow();
        QVERIFY(!panel.isVisible());

        // Now a tenth is done and nine tenths remain, enough for the panel to appear and take the
        // place of the content.
        panel.GetProgressBar()->setValue(200'000'000);
        panel.onProgressChanged(ZCProgressWidget::Loading);
        QTRY_VERIFY(panel.isVisible() && !content.isVisible());
        panel.onProgressChanged(ZCProgressWidget::Ended);
        QVERIFY(!panel.isVisible() && content.isVisible());
        QCOMPARE(panel.GetLabel()->text(), "Cargando...");
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
