// What needs a real pointer and a window manager.

#include "RealInput.h"

#include <ZCDockWidget.h>
#include <ZCMainWindow.h>
#include <ZCTitleBarWidget.h>

#include <QtTest>
#include <QtWidgets>

namespace {

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void click(const QWidget *widget)
{
    RealInput::moveTo(centreOf(widget));
    RealInput::click();
}

// The cast is unchecked, and a floating dock has no title bar widget, so call this only while the
// dock is docked.
ZCTitleBarWidget *titleBarOf(const ZCDockWidget *dock)
{
    return static_cast<ZCTitleBarWidget *>(dock->titleBarWidget());
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test slot, so each one starts with a new window and two docks sharing the
    // left area.
    void init()
    {
        m_window = std::make_unique<ZCMainWindow>();
        m_window->setAnimated(false);
        m_window->setCentralWidget(new QTextEdit);
        m_window->menuBar()->addMenu(m_window->createMenuVer());
        m_first = addDock("First");
        m_second = addDock("Second");
        m_window->setGeometry(100, 100, 700, 500);
        m_window->show();
        // Real key presses go to whichever window is active, so no test may begin before this one
        // is.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void aTabSlidesItsDockOut()
    {
        // One click has to switch both docks, because the docks of an area change mode together.
        click(titleBarOf(m_first)->GetBotonAutoOcultar());
        QTRY_VERIFY(m_first->IsAutoOcultable() && m_second->IsAutoOcultable());
        QVERIFY(!titleBarOf(m_first)->GetBotonFlotar()->isVisible());
        RealInput::glideTo(emptySpot(), 2);
        QTRY_VERIFY(!m_first->isVisible() && !m_second->isVisible());

        RealInput::moveTo(tabOf(m_second));
        QTRY_VERIFY(m_second->isVisible());
        QVERIFY(!m_first->isVisible());

        QElapsedTimer sinceLeaving;
        sinceLeaving.start();
        RealInput::moveTo(emptySpot());
        QTRY_VERIFY(!m_second->isVisible());
        // The clock starts before the pointer moves, so it cannot read less than the dock's real
        // delay. The lower bound shows that the dock lingers after the pointer has left.
        QVERIFY(sinceLeaving.elapsed() >= 450);

        RealInput::moveTo(tabOf(m_second));
        QTRY_VERIFY(m_second->isVisible());
        // This call alone only starts a countdown. Showing the other dock of the same side has to
        // hide this one at once, which is why the next check does not wait.
        m_second->HideDockAutoOcultable();
        m_first->ShowDockAutoOcultable();
        QVERIFY(m_first->isVisible() && !m_second->isVisible());

        // The dock may still be growing as it slides out, and a real click needs the button at its
        // final place.
        QTRY_VERIFY(m_first->geometry().height() > 300);
        click(titleBarOf(m_first)->GetBotonAutoOcultar());
        QTRY_VERIFY(!m_first->IsAutoOcultable() && !m_second->IsAutoOcultable());
        QVERIFY(m_first->isVisible() && m_second->isVisible());
        QVERIFY(titleBarOf(m_first)->GetBotonAutoOcultar()->isDown());
    }

    void aDockIsDraggedOutAndDockedAgain()
    {
        RealInput::moveTo(m_first, {20, 8});
        m_first->SetAutoOcultable(true, false);
        QTRY_VERIFY(m_first->x() > 0);
        // Switching to auto-hide put the tab bar at the left edge and pushed the dock to the
        // right, so the pointer has to find its title bar again.
        RealInput::moveTo(m_first, {20, 8});
        RealInput::press();
        // The window ends near (800, 600), so this point lies outside it and the dock must come
        // loose.
        RealInput::glideTo({1000, 700});
        QTRY_VERIFY(m_first->isFloating());
        // The title bar widget has to stay as long as the button is held, and goes only after the
        // release.
        QVERIFY(m_first->titleBarWidget());
        QVERIFY(!m_first->IsAutoOcultable() && !m_first->GetToolbarMain(ZCDockWidget::LeftSide)->isVisible());
        RealInput::release();
        QTRY_VERIFY(!m_first->titleBarWidget());
        QVERIFY(QTest::qWaitForWindowExposed(m_first));
        QTRY_VERIFY(m_first->geometry().contains(1000, 700));

        RealInput::moveTo(m_first, {30, 10});
        RealInput::press();
        // Eight pixels inside the right edge is close enough for the window to offer its right
        // dock area.
        RealInput::glideTo(m_window->mapToGlobal(QPoint(m_window->width() - 8, 250)));
        RealInput::release();
        QTRY_VERIFY(!m_first->isFloating());
        QCOMPARE(m_window->dockWidgetArea(m_first), Qt::RightDockWidgetArea);
        QTRY_VERIFY(m_first->isVisible() && m_first->titleBarWidget() && m_first->titleBarWidget()->isVisible());

        click(titleBarOf(m_first)->GetBotonFlotar());
        QTRY_VERIFY(m_first->isFloating() && m_first->isVisible());
        QTRY_VERIFY(!m_first->titleBarWidget());
    }

    void fullScreenReturnsToTheFormerState()
    {
        const int screenHeight = m_window->screen()->size().height();
        const QPoint place = m_window->pos();
        RealInput::key("F11");
        QTRY_VERIFY(m_window->isFullScreen() && m_window->height() == screenHeight);
        RealInput::key("F11");
        QTRY_COMPARE(m_window->size(), QSize(700, 500));
        // The window came back in the corner, its title bar above the screen's edge.
        QTRY_COMPARE(m_window->pos(), place);
        QVERIFY(m_window->frameGeometry().top() >= 0);

        m_window->showMaximized();
        // Needs a screen that leaves a maximized window more than 900 pixels of height.
        QTRY_VERIFY(m_window->height() > 900);
        RealInput::key("F11");
        QTRY_COMPARE(m_window->height(), screenHeight);
        RealInput::key("F11");
        QTRY_VERIFY(m_window->height() < screenHeight);
        // Leaving full screen has to lead back to the maximized state, not to the normal size of
        // 700 by 500.
        QTRY_VERIFY(m_window->isMaximized() && !m_window->isFullScreen());
    }

private:
    ZCDockWidget *addDock(const QString &title)
    {
        auto *dock = new ZCDockWidget(title, m_window.get());
        dock->setWidget(new QListWidget);
        m_window->addDockWidget(Qt::LeftDockWidgetArea, dock);
        return dock;
    }

    // Lies over the central widget, to the right of the left docks, so a pointer here touches
    // neither a dock nor a tab.
    QPoint emptySpot() const { return m_window->mapToGlobal(QPoint(600, 250)); }

    // Works only for a dock that has a tab on the left side; without one the index is -1 and
    // tabRect gives an empty rectangle.
    static QPoint tabOf(const ZCDockWidget *dock)
    {
        const auto *tabBar = dock->GetToolbarMain(ZCDockWidget::LeftSide)->findChild<QTabBar *>();
        return tabBar->mapToGlobal(tabBar->tabRect(dock->GetTabToolbarMain()).center());
    }

    std::unique_ptr<ZCMainWindow> m_window;
    // The window owns both docks as their parent, so these pointers are stale after cleanup until
    // init sets them again.
    ZCDockWidget *m_first = nullptr;
    ZCDockWidget *m_second = nullptr;
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
