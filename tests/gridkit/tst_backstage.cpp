/*
 * Tests a host that shows real widgets inside a window without making them its children. Surface
 * plays the window: it forwards its events to the host's send functions, paints through
 * paintContent() and repaints when the host reports a change. Some tests drive Surface with real
 * pointer and key input and wait for the outcome with the QTRY macros; others call a host without
 * a window directly and look at whether the event was accepted. The last test covers handing a
 * drag of a window over to the window manager.
 */
#include "RealInput.h"

#include <KrvBackstageWidget.h>
#include <KrvPlatform.h>

#include <QtTest>
#include <QtWidgets>

Q_DECLARE_METATYPE(QMargins)

using namespace Korvan;

namespace {

/// A window without children that shows a line edit and a combo box through a host, as the grid does.
class Surface : public QWidget
{
public:
    Surface()
    {
        // The two fields share the row equally, so both are wide enough to be hit and dragged over
        // in their middle.
        auto *row = new QHBoxLayout(form);
        row->addWidget(edit, 1);
        row->addWidget(combo, 1);
        combo->addItems({"one", "two", "three"});
        // With these margins the 400 x 120 area leaves the form 360 x 60 at (20, 30), which
        // onScreen() and the popup test count on.
        host.setMargins(20, 30, 20, 30);
        host.setWidget(form, QRect(0, 0, 400, 120));
        // A change inside the form reaches the screen through this connection alone, as the form
        // is no child widget that could repaint itself.
        connect(&host, &QGraphicsScene::changed, this, qOverload<>(&QWidget::update));
        // Without tracking, moves with no button held would not arrive and the host could not
        // follow the pointer to set its cursor.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(300, 200, 400, 120);
    }

    bool open()
    {
        // The pointer is parked at (5, 5), outside the window at (300, 200), so that no field is
        // hovered when a test begins.
        RealInput::moveTo(QPoint(5, 5));
        show();
        // An active window may still be unpainted; waiting for the first paint means the host has
        // drawn its content before input is sent.
        return QTest::qWaitForWindowActive(this) && QTest::qWaitFor([this] { return painted; });
    }

    // Valid for direct children of the form, whose position is relative to it; (20, 30) is the
    // form's own offset from the margins.
    QRect onScreen(const QWidget *field) const { return {mapToGlobal(QPoint(20, 30) + field->pos()), field->size()}; }

    BackstageWidget host{this};
    QWidget *form = new QWidget(this);
    QLineEdit *edit = new QLineEdit;
    QComboBox *combo = new QComboBox;
    // Set by each paint. A test clears it to find out whether a change causes another one.
    bool painted = false;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Keys are taken here and not in keyPressEvent() because QWidget::event() uses Tab to
            // move the focus between widgets; the host has to see Tab to move between the fields.
            host.send_keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        case QEvent::Paint: {
            QPainter painter(this);
            host.paintContent(painter);
            return painted = true;
        }
        default:
            return QWidget::event(event);
        }
    }

    void mousePressEvent(QMouseEvent *event) override { host.send_mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { host.send_mouseReleaseEvent(event); }
    void mouseMoveEvent(QMouseEvent *event) override { host.send_mouseMoveEvent(event); }
    void wheelEvent(QWheelEvent *event) override { host.send_wheelEvent(event); }
    void contextMenuEvent(QContextMenuEvent *event) override { host.send_contextMenuEvent(event); }
    void focusInEvent(QFocusEvent *event) override { host.send_focusInEvent(event->reason()); }
};

QWidget *filled(const QColor &color, QWidget *parent = nullptr)
{
    auto *widget = new QWidget(parent);
    // One colour serves as both button and window colour, so the filled background has it
    // whichever style is in use.
    widget->setPalette(QPalette(color, color));
    widget->setAutoFillBackground(true);
    return widget;
}

bool accepts(BackstageWidget &host, void (BackstageWidget::*send)(QKeyEvent *), QEvent::Type type, int key,
             Qt::KeyboardModifiers modifiers = {})
{
    // A new event starts out accepted, so a false result means that the host ignored it
    // explicitly.
    QKeyEvent event(type, key, modifiers);
    (host.*send)(&event);
    return event.isAccepted();
}

bool acceptsKey(BackstageWidget &host, int key)
{
    return accepts(host, &BackstageWidget::send_keyPressEvent, QEvent::KeyPress, key);
}

} // namespace

class BackstageTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsTakeTypingSelectionAndTab()
    {
        Surface surface;
        QVERIFY(surface.open());
        // setWidget() has taken the form away from the window, which was its parent at first.
        QVERIFY(surface.findChildren<QWidget *>().isEmpty());
        const QRect edit = surface.onScreen(surface.edit);
        RealInput::moveTo(edit.center());
        RealInput::click();
        RealInput::type("hello");
        QTRY_COMPARE(surface.edit->text(), "hello");
        QCOMPARE(surface.host.inputMethodQuery(Qt::ImSurroundingText).toString(), "hello");

        // The drag begins 40 pixels right of the middle, past the end of the short text, and ends
        // one pixel inside the left edge, so it covers the whole word.
        RealInput::moveTo(edit.center() + QPoint(40, 0));
        RealInput::press();
        RealInput::glideTo(QPoint(edit.left() + 1, edit.center().y()));
        RealInput::release();
        QTRY_COMPARE(surface.edit->selectedText(), "hello");
        QCOMPARE(surface.host.cursor().shape(), Qt::IBeamCursor);

        // Tab has to move the focus to the combo box inside the host; Down then goes from "one" to
        // "two".
        RealInput::key("Tab");
        RealInput::key("Down");
        QTRY_COMPARE(surface.combo->currentText(), "two");
        // The wheel acts on the field under the pointer, so the pointer moves to the combo box
        // first, and one step down goes from "two" to "three".
        RealInput::moveTo(surface.onScreen(surface.combo).center());
        RealInput::click(RealInput::WheelDown);
        QTRY_COMPARE(surface.combo->currentText(), "three");
        QVERIFY(!surface.host.hasCursor());

        // Nothing but the text changes here, so a new paint shows that the host's change signal
        // reached the window.
        surface.painted = false;
        surface.edit->clear();
        QTRY_VERIFY(surface.painted);
    }

    void listOpensAtTheComboBox_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("first click") << true;
        QTest::newRow("key") << false;
    }

    void listOpensAtTheComboBox()
    {
        QFETCH(bool, byMouse);
        Surface surface;
        QVERIFY(surface.open());
        const QRect combo = surface.onScreen(surface.combo);
        if (byMouse) {
            // This click is the first input the window gets, so the list has to open without the
            // combo box having had the focus before.
            RealInput::moveTo(combo.center());
            RealInput::click();
        } else {
            surface.combo->setFocus();
            RealInput::key("F4");
        }
        QAbstractItemView *list = surface.combo->view();
        QTRY_VERIFY(list->isVisible());
        const QRect popup = list->window()->geometry();
        // Styles differ in whether the list covers the combo box or drops below it, so the top may
        // be off by the box's height and 10 pixels more.
        QVERIFY(qAbs(popup.left() - combo.left()) < 10 && qAbs(popup.top() - combo.top()) <= combo.height() + 10);
        // Opening the list must not resize or move the form: it keeps 400 - 20 - 20 by 120 - 30 -
        // 30.
        QCOMPARE(surface.form->geometry(), QRect(20, 30, 360, 60));

        RealInput::key("End");
        RealInput::key("Return");
        QTRY_COMPARE(surface.combo->currentText(), "three");
    }

    void contextMenuOpensAtThePointer()
    {
        Surface surface;
        QVERIFY(surface.open());
        const QPoint pos = surface.onScreen(surface.edit).center();
        RealInput::moveTo(pos);
        RealInput::click(RealInput::Right);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY((QApplication::activePopupWidget()->pos() - pos).manhattanLength() < 10);
    }

    void keysThatGoNowhereComeBack()
    {
        BackstageWidget host(nullptr);
        // Without a widget there is nothing to take the key, so it comes back unaccepted.
        QVERIFY(!acceptsKey(host, Qt::Key_End));
        auto *edit = new QLineEdit;
        host.setWidget(edit);
        host.send_focusInEvent(Qt::OtherFocusReason);
        QVERIFY(edit->hasFocus() && host.hasFocusItem() && host.isInputMethodSupported());
        QVERIFY(acceptsKey(host, Qt::Key_End));
        // The line edit is the sole field, so Tab has nowhere to go inside the host and is left to
        // the window around it.
        QVERIFY(!acceptsKey(host, Qt::Key_Tab));

        host.send_focusOutEvent(Qt::OtherFocusReason);
        QVERIFY(!edit->hasFocus());
        // A disabled editor takes no key.
        edit->setEnabled(false);
        QVERIFY(!acceptsKey(host, Qt::Key_End));
    }

    void shortcutsOfDescendantsAreTriggered()
    {
        BackstageWidget host(nullptr);
        host.setWidget(new QWidget);
        auto *child = new QWidget(host.widget());
        QStringList triggered;
        const auto add = [&](QWidget *owner, const QString &name) {
            auto *action = new QAction(owner);
            action->setShortcut(Qt::CTRL | Qt::Key_K);
            // The name is captured by value because the parameter ends with the call to add(),
            // while the action lives on; the list outlives the actions' use and is captured by
            // reference.
            connect(action, &QAction::triggered, [&triggered, name] { triggered << name; });
            owner->addAction(action);
            return action;
        };
        // Five actions share Ctrl+K. The hosted widget's own one is passed over, the disabled one
        // too, and so is the one in widget context, whose owner lacks the focus. Of the two left,
        // the first added wins and the second does not run.
        add(host.widget(), "own");
        add(child, "disabled")->setEnabled(false);
        add(child, "widget context")->setShortcutContext(Qt::WidgetShortcut);
        add(child, "first");
        add(child, "second");

        const auto send = &BackstageWidget::send_shortcutOverrideEvent;
        // K without Ctrl matches none of them and must come back.
        QVERIFY(!accepts(host, send, QEvent::ShortcutOverride, Qt::Key_K));
        QVERIFY(accepts(host, send, QEvent::ShortcutOverride, Qt::Key_K, Qt::ControlModifier));
        QCOMPARE(triggered, QStringList("first"));
    }

    void shortcutsOfTheFocusedWidgetAreTriggered()
    {
        // An editor's menu keys belong to the editor itself: its actions reach it through the widget contexts, since
        // its window never becomes active.
        BackstageWidget host(nullptr);
        auto *field = new QLineEdit;
        host.setWidget(field);
        auto *elsewhere = new QWidget(field);
        QStringList triggered;
        const auto add = [&](QWidget *owner, const QString &name, Qt::ShortcutContext context, Qt::Key key) {
            auto *action = new QAction(owner);
            action->setShortcut(Qt::CTRL | key);
            action->setShortcutContext(context);
            connect(action, &QAction::triggered, [&triggered, name] { triggered << name; });
            owner->addAction(action);
        };
        add(field, "with children", Qt::WidgetWithChildrenShortcut, Qt::Key_J);
        add(field, "widget", Qt::WidgetShortcut, Qt::Key_L);
        add(elsewhere, "unfocused", Qt::WidgetShortcut, Qt::Key_M);
        // Widget contexts depend on the focus, so the field needs it before any shortcut is sent.
        // The widget inside it does not get it, which is why Ctrl+M comes back.
        host.send_focusInEvent(Qt::OtherFocusReason);
        QVERIFY(field->hasFocus());
        const auto send = &BackstageWidget::send_shortcutOverrideEvent;
        QVERIFY(accepts(host, send, QEvent::ShortcutOverride, Qt::Key_J, Qt::ControlModifier));
        QVERIFY(accepts(host, send, QEvent::ShortcutOverride, Qt::Key_L, Qt::ControlModifier));
        QVERIFY(!accepts(host, send, QEvent::ShortcutOverride, Qt::Key_M, Qt::ControlModifier));
        QCOMPARE(triggered, QStringList({"with children", "widget"}));
    }

    void contentIsPaintedInsideMarginsAndClip()
    {
        BackstageWidget host(nullptr);
        auto *content = new QWidget;
        // The red child is 100 x 100, larger than any area tested, so the red found shows where
        // the host cut the content off.
        filled(Qt::red, content)->resize(100, 100);
        host.setMargins(10, 5, 10, 5);
        host.setWidget(content, QRect(0, 0, 60, 30));
        const auto paintedArea = [&](const QRect &clip) {
            QPixmap picture(80, 40);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setClipRect(clip);
            host.paintContent(painter);
            // The painter has to finish with the pixmap before it is read. The mask then keeps the
            // red pixels, and their bounding rectangle is the painted area.
            painter.end();
            return QRegion(picture.createMaskFromColor(Qt::red, Qt::MaskOutColor)).boundingRect();
        };
        // 60 x 30 less the margins leaves 40 x 20 at (10, 5). The second clip starts at x 30, and
        // the content ends at x 50, so 20 of its 50 columns are painted.
        QCOMPARE(paintedArea(QRect(0, 0, 80, 40)), QRect(10, 5, 40, 20));
        QCOMPARE(paintedArea(QRect(30, 10, 50, 5)), QRect(30, 10, 20, 5));

        // A width of 15 is less than the 20 that the margins take, so nothing is left to paint and
        // the content is hidden until the host grows again.
        host.setGeometry(QRect(0, 0, 15, 30));
        QCOMPARE(paintedArea(QRect(0, 0, 80, 40)), QRect());
        QVERIFY(content->isHidden());
        host.setGeometry(QRect(0, 0, 70, 30));
        QCOMPARE(paintedArea(QRect(0, 0, 80, 40)), QRect(10, 5, 50, 20));
    }

    void contentIsPaintedInAChildView()
    {
        // The window is declared before the surface, so the surface is destroyed first and takes
        // itself off the window, which would otherwise delete an object on the stack.
        QWidget window;
        Surface surface;
        surface.setParent(&window);
        surface.move(70, 50);
        QWidget *corner = filled(Qt::red, surface.form);
        corner->resize(5, 5);
        corner->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto onScreen = [&](int x, int y) {
            // The colour is read from the screen, not from a grab, so that the child's offset in
            // the real window counts: (70 + 20, 50 + 30).
            return window.screen()->grabWindow(window.winId()).toImage().pixelColor(x, y);
        };
        QTRY_COMPARE(onScreen(70 + 20, 50 + 30), Qt::red);
    }

    void hostOwnsOnlyItsCurrentWidget()
    {
        auto host = std::make_unique<BackstageWidget>(nullptr);
        // This editor is on the stack, so the host must let go of it when it is replaced and not
        // delete it.
        QLineEdit released;
        host->setWidget(&released);
        host->setWidget(new QLineEdit);
        host->send_focusInEvent(Qt::OtherFocusReason);
        // The current widget may be deleted from outside even while it has the focus; the host
        // then has to drop it and its graphics item, and give keys back.
        delete host->widget();
        QVERIFY(!host->widget() && host->items().isEmpty());
        QVERIFY(!acceptsKey(*host, Qt::Key_End));

        // The widget that is current when the host goes is deleted with it, which clears the
        // guarded pointer.
        const QPointer<QWidget> kept = new QLineEdit;
        host->setWidget(kept);
        host.reset();
        QVERIFY(!kept);
        QVERIFY(!released.graphicsProxyWidget());
    }

    void windowManagerTakesOverDrags_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QMargins>("growth");
        // Added margins push edges outwards, so the negative left and top move those edges
        // inwards: 300, 200, 200 x 100 becomes 360, 240 at the same size. The resize leaves them
        // and gives 260 x 140.
        QTest::newRow("move") << int(Qt::TitleBarArea) << QMargins(-60, -40, 60, 40);
        QTest::newRow("resize") << int(Qt::BottomRightSection) << QMargins(0, 0, 60, 40);
    }

    void windowManagerTakesOverDrags()
    {
        QFETCH(int, section);
        QFETCH(QMargins, growth);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        const QRect before(300, 200, 200, 100);
        window.setGeometry(before);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto startDrag = [&] {
            return krv_window_start_native_drag_linux(&window, before.center(), Qt::WindowFrameSection(section));
        };
        // No button is held yet, so there is no drag to hand over and the call refuses.
        QVERIFY(!startDrag());

        RealInput::moveTo(before.center());
        RealInput::press();
        // The press has to reach the application before the drag is started, as the first call
        // showed.
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        QVERIFY(startDrag());
        // Makes sure that the request is with the window system before the pointer moves;
        // otherwise the move could come before the drag.
        QGuiApplication::sync();
        RealInput::glideTo(before.center() + QPoint(60, 40));
        RealInput::release();
        QTRY_COMPARE(window.geometry(), before + growth);
        // The release went to the window manager.
        RealInput::click();
        // The extra click lets the application see a release, so no button stays held for later
        // tests.
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    }
};

QTEST_MAIN(BackstageTest)
#include "tst_backstage.moc"
