/*
 * Checks how docks switch between pinned and auto-hidden, how their tabs follow them, and how that
 * state is saved and restored. Window builds docks in a visible main window and returns a side's
 * tabs as one string, so a single comparison covers order, titles and visibility. The stored form
 * is written out by stateOfAB, which serves as the expected bytes when saving and as raw material
 * for damaged input when restoring.
 */
#include <ZCDockWidget.h>

#include <QtTest>
#include <QtWidgets>

namespace {

class Window : public QMainWindow
{
public:
    Window()
    {
        setCentralWidget(new QWidget);
        // Docks and toolbars report themselves visible only inside a window that is shown, and the
        // tests rely on isVisible.
        show();
    }

    ZCDockWidget *add(const QString &name, Qt::DockWidgetArea area = Qt::LeftDockWidgetArea)
    {
        auto *dock = new ZCDockWidget(name, this);
        dock->setObjectName(name);
        addDockWidget(area, dock);
        dock->show();
        return dock;
    }

    /// The tabs that show at a side.
    QString tabs(int side = ZCDockWidget::LeftSide) const
    {
        const QToolBar *bar = ZCDockWidget::GetToolbarMain(this, side);
        const auto *tabBar = bar->findChild<QTabBar *>();
        QString texts;
        for (int tab = 0; tab < tabBar->count(); ++tab)
            texts += tabBar->tabText(tab);
        // An empty bar that is not shown gives just "(hidden)", the sign that the side has no
        // auto-hidden docks.
        return bar->isVisible() ? texts : texts + "(hidden)";
    }
};

/// The state of two docks: "a" auto-hidden and "b" pinned.
QByteArray stateOfAB(const char *header = "0d0c 00000013 01", const char *count = "00000002")
{
    // The spaces only group the digits, as fromHex skips them. After the count come the names as
    // QDataStream writes a QString, a length of 2 bytes and then the UTF-16 letter, and after all
    // the names one flag per dock.
    return QByteArray::fromHex(QByteArray(header) + count + "00000002 0061 00000002 0062 01 00");
}

} // namespace

class DocksTest : public QObject
{
    Q_OBJECT
private slots:
    void anAreaSwitchesAsAWhole()
    {
        Window window;
        ZCDockWidget *a = window.add("a");
        ZCDockWidget *b = window.add("b");
        ZCDockWidget *closed = window.add("c");
        const ZCDockWidget *right = window.add("r", Qt::RightDockWidgetArea);
        closed->close();

        b->SetAutoOcultable(true, true);
        // The dock that was switched gets the first tab and its neighbour follows; the closed dock
        // has none until it is shown.
        QCOMPARE(window.tabs(), "ba");
        QVERIFY(!right->IsAutoOcultable());
        closed->show();
        a->setWindowTitle("A");
        QCOMPARE(window.tabs(), "bAc");

        a->hide();
        b->hide();
        // Pinning one dock has to bring back both hidden ones, as the whole area leaves auto-hide.
        a->SetAutoOcultable(false, true);
        QCOMPARE(window.tabs(), "(hidden)");
        QVERIFY(a->isVisible() && b->isVisible());
    }

    void aTabFollowsItsDock()
    {
        Window window;
        ZCDockWidget *a = window.add("a");
        ZCDockWidget *b = window.add("b");
        a->SetAutoOcultable(true, true);

        window.addDockWidget(Qt::BottomDockWidgetArea, a);
        QCOMPARE(window.tabs(ZCDockWidget::BottomSide), "a");
        a->setFloating(true);
        QVERIFY(!a->IsAutoOcultable() && !a->titleBarWidget());
        QCOMPARE(window.tabs(ZCDockWidget::BottomSide), "(hidden)");

        window.addDockWidget(Qt::LeftDockWidgetArea, a);
        // The dock was pinned while it floated, but the left area is still auto-hidden because of
        // "b", so it takes on that mode and gets a tab.
        a->setFloating(false);
        QVERIFY(a->titleBarWidget());
        QCOMPARE(window.tabs(), "ba");

        delete b;
        QCOMPARE(window.tabs(), "a");
        QVERIFY(!ZCDockWidget::SaveMainWindowState(&window).contains('b'));
    }

    void aDockMadeWithoutAParentGetsItsTab()
    {
        Window window;
        auto *dock = new ZCDockWidget("late");
        dock->SetAutoOcultable(true, true);
        // With no main window there is no bar to hold a tab, so the index is -1; the chosen mode
        // is kept until the dock is added to one.
        QCOMPARE(dock->GetTabToolbarMain(), -1);
        window.addDockWidget(Qt::TopDockWidgetArea, dock);
        QCOMPARE(window.tabs(ZCDockWidget::TopSide), "late");
    }

    void pinningOrShowingStopsTheCountdown()
    {
        Window window;
        ZCDockWidget *pinned = window.add("a");
        ZCDockWidget *shown = window.add("b", Qt::RightDockWidgetArea);
        ZCDockWidget *left = window.add("c", Qt::TopDockWidgetArea);
        // Each dock has an area to itself, since a shared area would switch as a whole. The
        // countdown of "left" starts last, so once that dock has hidden, the other two would have
        // run out as well.
        for (ZCDockWidget *dock : {pinned, shown, left}) {
            dock->SetAutoOcultable(true, false);
            dock->HideDockAutoOcultable();
        }
        pinned->SetAutoOcultable(false, false);
        shown->ShowDockAutoOcultable();
        QTRY_VERIFY(!left->isVisible());
        QVERIFY(pinned->isVisible() && shown->isVisible());
    }

    void theStateHasItsStoredLayout()
    {
        Window window;
        // "b" is added first, yet the expected bytes list "a" first, so the stored order is not
        // that of creation.
        window.add("b", Qt::RightDockWidgetArea);
        window.add("a")->SetAutoOcultable(true, false);
        QCOMPARE(ZCDockWidget::SaveMainWindowState(&window).toHex(), stateOfAB().toHex());
    }

    void aMissingDockIsSkipped()
    {
        Window window;
        ZCDockWidget *b = window.add("b");
        b->SetAutoOcultable(true, false);
        // The test fails if this message does not appear, so the missing dock must be reported and
        // "b" restored all the same.
        QTest::ignoreMessage(QtDebugMsg, "Dock 'a' no encontrado");
        ZCDockWidget::RestoreMainWindowState(&window, stateOfAB());
        QVERIFY(!b->IsAutoOcultable());
    }

    void aDamagedStateChangesNothing()
    {
        // Each entry spoils one thing: a header number, a count that is huge, negative or too
        // small for the data, a name length beyond the end, or a spare byte at the end.
        QByteArrayList states = {
            stateOfAB("0d0d 00000013 01"),
            stateOfAB("0d0c 00000006 01"),
            stateOfAB("0d0c 00000014 01"),
            stateOfAB("0d0c 00000013 02"),
            stateOfAB("0d0c 00000013 01", "7fffffff"),
            stateOfAB("0d0c 00000013 01", "ffffffff"),
            stateOfAB("0d0c 00000013 01", "00000001"),
            stateOfAB("0d0c 00000013 01", "00000001 7ffffffe"),
            stateOfAB() + '\1',
        };
        // Adds the state cut off at every possible length, from empty to one byte short.
        for (int size = 0; size < stateOfAB().size(); ++size)
            states << stateOfAB().left(size);

        Window window;
        window.add("a");
        // The start is the reverse of what the state describes, "a" pinned and "b" auto-hidden, so
        // even a partly applied state would show.
        window.add("b", Qt::RightDockWidgetArea)->SetAutoOcultable(true, false);
        const auto tabs = [&] { return window.tabs() + window.tabs(ZCDockWidget::RightSide); };
        for (const QByteArray &state : qAsConst(states)) {
            ZCDockWidget::RestoreMainWindowState(&window, state);
            QVERIFY2(tabs() == "(hidden)b", state.toHex());
        }
        // The same state with 7 as its second number is accepted, whereas 6 and 14 were refused
        // above; this also proves that the refusals were not due to the rest of the data.
        ZCDockWidget::RestoreMainWindowState(&window, stateOfAB("0d0c 00000007 01"));
        QCOMPARE(tabs(), "a(hidden)");
    }
};

QTEST_MAIN(DocksTest)
#include "tst_docks.moc"
