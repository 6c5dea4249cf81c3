// Pop-ups and hover menus, under a real pointer and a window manager.

#include "EditorForm.h"
#include "RealInput.h"

#include <ZCAction.h>
#include <ZCEditBrowserEstilos.h>
#include <ZCEditBrowserMenu.h>
#include <ZCEditBrowserStringList.h>
#include <ZCEditBrowserTexto.h>
#include <ZCToolBar.h>
#include <ZDateEditBrowser.h>

namespace {

// geometry() of a child is relative to its parent, so the corner is mapped to the screen for
// comparison with pointer positions and menus.
QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QToolButton *addMenuButton(ZCToolBar *bar, const QString &text)
{
    auto *button = new QToolButton;
    button->setText(text);
    // The button is the menu's parent and the bar takes over the button, so nothing here has to be
    // deleted by the caller.
    button->setMenu(new QMenu(button));
    button->menu()->addAction("First entry");
    button->menu()->addAction("Second entry");
    bar->addWidget(button);
    return button;
}

} // namespace

// Each browser is shown as a window of its own in a corner of the screen, where a chooser that
// opened without regard to the edges would stick out. Input comes from RealInput, so its effects
// arrive later and the checks wait for them with QTRY macros.
class PopupsTest : public QObject
{
    Q_OBJECT
private slots:
    void choosersStayOnScreenAndCommit_data()
    {
        QTest::addColumn<Qt::Alignment>("corner");
        QTest::addColumn<int>("width");
        QTest::newRow("bottom right, narrow") << (Qt::AlignBottom | Qt::AlignRight) << 110;
        QTest::newRow("bottom left") << (Qt::AlignBottom | Qt::AlignLeft) << 200;
        QTest::newRow("top right, wide") << (Qt::AlignTop | Qt::AlignRight) << 500;
    }

    void choosersStayOnScreenAndCommit()
    {
        ZCEditBrowserEstilos styles;
        styles.setEstilos(0, {"Bold", "Italic"}, 3);
        // End goes to the last row and space checks it. The click in the middle of the screen
        // falls outside the popup and must close it with the choice kept.
        chooseInCorner(&styles, {"End", "space"});
        RealInput::moveTo(screen().center());
        RealInput::click();
        QTRY_COMPARE(styles.text(), "Italic");

        ZCEditBrowserStringList strings;
        chooseInCorner(&strings, {"Insert", "x", "Return"});
        // The first Return only ends the editing of the new row. The second may be sent once the
        // list has the keyboard again, or it would go to the row's editor and not confirm the
        // list.
        QTRY_VERIFY(qobject_cast<QListWidget *>(keyTarget()) && strings.findChild<QListWidget *>()->count() == 1);
        RealInput::key("Return");
        QTRY_COMPARE(strings.text(), "x");

        ZCEditBrowserMenu menu;
        QAction action("An entry that is wider than the browser");
        QSignalSpy triggered(&action, &QAction::triggered);
        menu.addAction(&action);
        chooseInCorner(&menu, {"Down", "Return"});
        QTRY_COMPARE(triggered.size(), 1);

        ZDateEditBrowser date;
        date.setCalendarPopup(true);
        date.hideButton();
        // The date starts at 1 January 2000, so one step to the right gives the 2nd. F4 has to
        // open the calendar even though the button is hidden.
        chooseInCorner(&date, {"Right", "Return"});
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(date.date(), QDate(2000, 1, 2));
        date.hide();

        ZCEditBrowserTexto text;
        showInCorner(&text);
        // The text browser opens a modal dialog and not a popup, so chooseInCorner cannot serve
        // here. The timer is started before F4 and keeps looking until the dialog is there.
        QTimer whileModal;
        connect(&whileModal, &QTimer::timeout, [&] {
            const QWidget *dialog = QApplication::activeModalWidget();
            // Keys go to the active window, so a dialog that exists but is not active yet is left
            // for the next tick.
            if (!dialog || !dialog->isActiveWindow())
                return;
            // Stopped before the keys are sent, so they are typed only once.
            whileModal.stop();
            RealInput::key("y");
            RealInput::key("ctrl+Return");
            // Inside the lambda a failed check returns from the lambda only, though the test is
            // still marked as failed.
            QVERIFY(screen().contains(dialog->geometry()));
        });
        whileModal.start(20);
        RealInput::key("F4");
        QTRY_COMPARE(text.findChild<QTextEdit *>()->toPlainText(), "y");
    }

    void menusFollowThePointer()
    {
        QMainWindow window;
        auto *bar = new ZCToolBar(&window, ZCToolBar::TextoSegunOrientacion | ZCToolBar::MenusAlPasar);
        QToolButton *first = addMenuButton(bar, "Sales");
        QToolButton *second = addMenuButton(bar, "Stock");
        // Without animation the bar takes its new place directly when it is moved to the left side
        // later on.
        window.setAnimated(false);
        window.addToolBar(bar);
        window.setGeometry(200, 200, 600, 400);
        // A point inside the window but off the bar. The pointer waits there, so that no menu
        // opens just because the window appears under it.
        const QPoint away(700, 500);
        RealInput::moveTo(away);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        RealInput::moveTo(globalRect(first).center());
        QTRY_VERIFY(first->menu()->isVisible() && first->isDown());
        // QRect's bottomLeft is the last row inside the button, so the menu overlaps it by one
        // pixel and leaves no gap for the pointer to cross.
        QCOMPARE(first->menu()->pos(), globalRect(first).bottomLeft());
        RealInput::glideTo(globalRect(second).center());
        QTRY_VERIFY(second->menu()->isVisible() && second->isDown());
        QVERIFY(!first->menu()->isVisible() && !first->isDown());

        // Out of the menu by way of the bar, which keeps it open, and back to leave it for the window.
        QMenu *menu = second->menu();
        RealInput::glideTo(globalRect(menu).center());
        QTRY_VERIFY(menu->underMouse());
        RealInput::moveTo(globalRect(bar).center());
        QTRY_VERIFY(!menu->underMouse());
        // Gives events still waiting after the pointer left the menu a chance to close it, so that
        // the check below means something.
        QCoreApplication::processEvents();
        QVERIFY(menu->isVisible());
        RealInput::moveTo(globalRect(menu).center());
        QTRY_VERIFY(menu->underMouse());
        RealInput::glideTo(away);
        QTRY_VERIFY(!menu->isVisible() && !second->isDown());

        // Adding the same bar again moves it to the left side. The wait is for the layout, as the
        // buttons' positions are needed next.
        window.addToolBar(Qt::LeftToolBarArea, bar);
        QTRY_VERIFY(second->y() > first->y());
        RealInput::moveTo(globalRect(second).center());
        QTRY_VERIFY(menu->isVisible());
        // Beside a vertical bar the menu opens to the right: topRight is the last column inside
        // the button, so one pixel more is the first outside it.
        QCOMPARE(menu->pos(), globalRect(second).topRight() + QPoint(1, -1));
        // The text shows beside the icon only while the bar is horizontal; turned upright, the
        // buttons keep the icon alone.
        bar->setOrientation(Qt::Horizontal);
        QCOMPARE(first->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        bar->setOrientation(Qt::Vertical);
        QCOMPARE(first->toolButtonStyle(), Qt::ToolButtonIconOnly);

        // A disabled button keeps its menu shut, though the pointer passes over it.
        menu->hide();
        first->setEnabled(false);
        // Counts openings, so a menu that appeared and closed again on the way would be noticed
        // too.
        QSignalSpy opened(first->menu(), &QMenu::aboutToShow);
        RealInput::moveTo(globalRect(first).center());
        RealInput::glideTo(globalRect(second).center());
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(opened.count(), 0);
    }

    void anActionHasOnePopup()
    {
        ZCAction action("Filter");
        auto bar = std::make_unique<QToolBar>();
        bar->addAction(&action);
        // A guarded pointer, which becomes null if the second call below destroys the editor it is
        // given again.
        const QPointer<QWidget> editor = new QLineEdit;
        action.SetWidgetPopup(editor, bar.get());
        action.SetWidgetPopup(editor, bar.get());
        // The popup is a child of the button the bar made for the action, which is why the action
        // is added to the bar first. Setting the same editor twice must not leave a second popup.
        QCOMPARE(bar->widgetForAction(&action)->findChildren<ZCEditorPopup *>(), {action.GetPopup()});
        QVERIFY(editor && action.GetPopup()->findChild<QSizeGrip *>());

        // The old bar is destroyed here together with its button and popup. The action outlives
        // them and must then report no popup, and accept a new one in the next bar.
        bar = std::make_unique<QToolBar>();
        QVERIFY(!action.GetPopup());
        bar->addAction(&action);
        action.SetWidgetPopup(new QLineEdit, bar.get());
        QVERIFY(action.GetPopup()->isHidden());
    }

    void shortcutsAndIcons()
    {
        ZCAction action("&Print...");
        // The last argument decides whether the tooltip names the shortcut; the mnemonic sign and
        // the dots of the text are left out of it. The second call passes false, so F9 replaces
        // the shortcut while the tooltip stays.
        action.SetShortcut(QKeySequence("Ctrl+P"), Qt::ApplicationShortcut, true);
        action.SetShortcut(QKeySequence("F9"), Qt::WidgetShortcut, false);
        QCOMPARE(action.toolTip(), "Print (Ctrl+P)");
        QCOMPARE(action.shortcut(), QKeySequence("F9"));
        QCOMPARE(action.shortcutContext(), Qt::WidgetShortcut);

        setupActionIconQtPrintPreview(&action, QLatin1String("zoom-in"));
        // QIcon does not enlarge a pixmap beyond what it has, so asking for both sizes shows that
        // the icon provides at least 32 pixels.
        QCOMPARE(action.icon().pixmap(24).width(), 24);
        QCOMPARE(action.icon().pixmap(32).width(), 32);
    }

private:
    // The available area leaves out panels and docks, so a popup may not cover those either.
    static QRect screen() { return QApplication::primaryScreen()->availableGeometry(); }

    static void showInCorner(QWidget *browser)
    {
        // QFETCH finds the current data row by column name, so it works in a helper as long as the
        // calling test has these columns.
        QFETCH(Qt::Alignment, corner);
        QFETCH(int, width);
        // Without a frame the geometry is the whole window, which can then sit right in the
        // corner.
        browser->setWindowFlag(Qt::FramelessWindowHint);
        // A window narrower than its minimum would be widened after being placed, so the size is
        // settled before it is aligned.
        const QSize size = QSize(width, 26).expandedTo(browser->minimumSizeHint());
        browser->setGeometry(QStyle::alignedRect(Qt::LeftToRight, corner, size, screen()));
        browser->show();
        browser->activateWindow();
        browser->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(browser));
    }

    static void chooseInCorner(QWidget *browser, const QStringList &keys)
    {
        showInCorner(browser);
        RealInput::key("F4");
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QVERIFY2(screen().contains(popup->geometry()), browser->metaObject()->className());
        // The popup must leave the browser itself in view, so turning it away from the screen's
        // edge may not put it on top of the field.
        QVERIFY(!popup->geometry().contains(globalRect(browser).center()));
        for (const QString &key : keys)
            RealInput::key(key);
    }
};

QTEST_MAIN(PopupsTest)
#include "tst_popups.moc"
