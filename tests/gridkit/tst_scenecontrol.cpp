/*
 * Sends mouse, wheel, key, focus, gesture and drag events to a scene and compares the order in
 * which its primitives report them. Each probe writes what reaches it into the scene's log, and
 * takeLog() hands over the entries so that the next check starts afresh. Handlers attached to a
 * probe can move the focus or delete the probe or the whole scene in the middle of delivery. The
 * drag tests also check that no grab, cursor or drag object is left behind.
 */
#include "SceneFixture.h"

#include <QApplication>
#include <QGesture>
#include <QMimeData>
#include <QPointer>
#include <QTest>

using namespace Korvan;

namespace {

// Both points are in scene coordinates. Probe a starts at (10, 10), so it sees this one as (10,
// 20).
const QPoint OnA(20, 30);
const QPoint OnB(120, 30);

/// Two probes side by side.
struct Pair : Scene
{
    Probe *a = new Probe(*this, "a", {10, 10, 50, 50});
    Probe *b = new Probe(*this, "b", {110, 10, 50, 50});

    void mouse(QEvent::Type type, const QPoint &point, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(*this, type, point, button);
    }
    void hover(const QPoint &point) { mouse(QEvent::MouseMove, point); }
    void press(const QPoint &point) { mouse(QEvent::MouseButtonPress, point); }
    void release(const QPoint &point) { mouse(QEvent::MouseButtonRelease, point); }
    // Takes a temporary event and delivers it through the application before returning. Tests that
    // need the event's accepted state call event() themselves.
    void send(QEvent &&event) { QCoreApplication::sendEvent(this, &event); }
    // Everything a drag could leave behind. The grabbers and the override cursor belong to the
    // application, so a leftover would disturb later tests too.
    bool isIdle() const
    {
        return dragDropState() == NoDrag && !getDragDropObject() && !mouseGrabber() && !keyboardGrabber()
               && !QGuiApplication::overrideCursor();
    }
    using Scene::event;
};

} // namespace

class SceneControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the distance that the drag tests count on, whatever the desktop has set.
        QApplication::setStartDragDistance(10);
        // A known place for the real pointer, which one test reads back to put the scene under it.
        QCursor::setPos(700, 500);
    }

    void clicks()
    {
        Pair scene;
        sendClick(scene, OnA);
        QCOMPARE(scene.a->lastPoint, QPoint(10, 20));
        scene.mouse(QEvent::MouseButtonDblClick, OnA);
        QVERIFY(scene.a->isPressed() && scene.a->isDoubleClicked());
        scene.release(OnA);
        // The double click takes the place of a second press, and the release after it is logged
        // as a plain release, not as another click.
        QCOMPARE(scene.takeLog(), (QStringList{"a over", "a press", "a click", "a double click", "a release"}));

        // A press that is still open is ended by the next one, and by the button being up.
        scene.press(OnA);
        scene.mouse(QEvent::MouseButtonPress, OnB, Qt::RightButton);
        scene.mouse(QEvent::MouseButtonRelease, OnB, Qt::RightButton);
        QCOMPARE(scene.takeLog(), (QStringList{"a press", "a release", "b press", "b release"}));
        // No release is sent here. The scene has to notice by itself that the real button is up,
        // which takes a moment, hence the polling.
        scene.press(OnA);
        QTRY_COMPARE(scene.log, (QStringList{"a press", "a release"}));
        QVERIFY(!scene.a->isPressed());
    }

    void primitivesThatMoveUnderTheMouse()
    {
        Pair scene;
        // Puts OnA under the real pointer: with the pointer at (700, 500) the scene moves to (680,
        // 470).
        scene.move(QCursor::pos() - OnA);
        scene.geometryChanged();
        scene.press(OnA);
        // Slides b from x 110 onto a. The pointer has not moved, so only geometryChanged() can
        // make the scene see that b is now under it.
        scene.b->setLeft(10);
        scene.geometryChanged();
        scene.send(QEvent(QEvent::Leave));
        QCOMPARE(scene.takeLog(), (QStringList{"a over", "a press", "a out", "b over", "b out"}));
    }

    void focusSurvivesPopupsAndComesBack()
    {
        Pair scene;
        scene.a->setFocus();
        scene.send(QFocusEvent(QEvent::FocusOut, Qt::PopupFocusReason));
        QCOMPARE(scene.focusGP(), scene.a);
        // Sent twice, but a is told only once. The scene then has no focused primitive, while a
        // still counts as the one to get the focus back.
        scene.send(QFocusEvent(QEvent::FocusOut, Qt::MouseFocusReason));
        scene.send(QFocusEvent(QEvent::FocusOut, Qt::MouseFocusReason));
        QVERIFY(!scene.focusGP() && scene.a->hasFocus());
        scene.send(QFocusEvent(QEvent::FocusIn, Qt::MouseFocusReason));
        QCOMPARE(scene.takeLog(), (QStringList{"a focus in", "a focus out", "a focus in"}));

        // The handler moves the focus while it is already on its way to the root. Here b gets it
        // in between and loses it again.
        scene.a->on["focus out"] = [&] { scene.b->setFocus(); };
        scene.rootPrimitive()->setFocus();
        QCOMPARE(scene.takeLog(), (QStringList{"a focus out", "b focus in", "b focus out"}));
        scene.b->setFocus();
        // Deletes the very primitive that is about to receive the focus, so afterwards none may be
        // focused or active.
        scene.b->on["focus out"] = [&] { delete scene.a; };
        scene.a->setFocus();
        QVERIFY(!scene.focusGP() && !scene.activeGP());
    }

    void eventsGoUpUntilAccepted()
    {
        Pair scene;
        auto *inner = new Probe(scene, scene.a, "inner", {5, 5, 30, 30});
        inner->setFocus();
        scene.takeLog();
        QVERIFY(!sendWheel(scene, OnA));
        // Through both parents: 20 - 10 - 5 = 5 and 30 - 10 - 5 = 15.
        QCOMPARE(inner->lastPoint, QPoint(5, 15));
        QCOMPARE(scene.a->lastPoint, QPoint(10, 20));
        scene.a->takesEvents = true;
        // The point is outside both probes, so the wheel goes to the focused inner one and rises
        // to a, which now accepts it.
        QVERIFY(sendWheel(scene, {-5, -5}));
        QCOMPARE(scene.takeLog(), (QStringList{"inner wheel", "a wheel", "inner wheel", "a wheel"}));

        scene.send(QKeyEvent(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier));
        scene.send(QShortcutEvent(QKeySequence("A"), 1));
        QCOMPARE(scene.takeLog(), QStringList{"inner shortcut"});

        // Here inner is gone once its handler returns, yet the key must still rise to a.
        inner->deleteOn("key");
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        scene.event(&key);
        QVERIFY(key.isAccepted());
        QCOMPARE(scene.takeLog(), (QStringList{"inner key", "a key"}));
    }

    void deletionInOwnHandler_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("wholeControl");
        // Two rows for each event: in the first the probe deletes itself, in the second the whole
        // scene goes.
        for (const char *event :
             {"focus in", "over", "press", "click", "double click", "wheel", "tip", "key", "out", "focus out"}) {
            QTest::addRow("%s", event) << event << false;
            QTest::addRow("%s, control", event) << event << true;
        }
    }

    void deletionInOwnHandler()
    {
        QFETCH(QString, event);
        QFETCH(bool, wholeControl);
        // Both pointers become null when their object is deleted, which is how the test learns
        // what is left.
        const QPointer<Pair> scene = new Pair;
        const GraphicPrimitiveGuard a(scene->a);
        scene->a->setCursor(Qt::CrossCursor);
        scene->a->deleteOn(event);
        if (wholeControl)
            scene->a->on[event] = [=] { delete scene; };

        // Not through the application, which has its own ideas about receivers that go.
        const auto deliver = [&](QEvent &&next) { return scene && a && scene->event(&next); };
        const auto mouse = [](QEvent::Type type, const QPoint &point) {
            return QMouseEvent(type, point, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        };
        scene->move(0, 0);
        // Together with the events below this passes through all the names in the data: focus in,
        // over, press, click, double click, wheel, tip, key, out and focus out.
        a->setFocus();
        for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            deliver(mouse(type, OnA));
        deliver(QWheelEvent(OnA, OnA, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false));
        deliver(QHelpEvent(QEvent::ToolTip, OnA, OnA));
        deliver(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        deliver(mouse(QEvent::MouseMove, OnB));
        deliver(QFocusEvent(QEvent::FocusOut));

        QVERIFY(!a);
        if (scene) {
            // A scene that outlives its probe must have forgotten it as pressed and active, and
            // must have dropped its cross cursor.
            QVERIFY(!scene->pressedGP() && !scene->activeGP() && scene->cursor().shape() == Qt::ArrowCursor);
            delete scene;
        }
    }

    void dragNeedsTheStartDistance()
    {
        Pair scene;
        scene.show();
        scene.a->setDraggable();
        scene.press(OnA);
        const QPointer<QObject> object = scene.getDragDropObject();
        // 6 + 3 = 9 is below the start distance of 10, so the drag stays pending. Below, 6 + 4 =
        // 10 is enough.
        scene.hover(OnA + QPoint(6, 3));
        QCOMPARE(scene.dragDropState(), Scene::DragPending);
        scene.log.clear();
        scene.release(OnA);
        QCOMPARE(scene.takeLog(), QStringList{"a release"});
        // The drag object goes only after the event loop has run, not within the release.
        QTRY_VERIFY(!object);

        scene.press(OnA);
        scene.hover(OnA + QPoint(6, 4));
        QVERIFY(scene.a->isDragging());
        QCOMPARE(scene.colorAt(295, 195), Qt::magenta);

        QPanGesture pan;
        // The hot spot is in global coordinates. A pan that arrives during the drag ends it, and
        // the source hears of that first.
        pan.setHotSpot(scene.mapToGlobal(OnB));
        scene.log.clear();
        QGestureEvent gesture({&pan});
        scene.event(&gesture);
        QCOMPARE(scene.takeLog().mid(0, 2), (QStringList{"a dragged", "drag ends"}));
        QVERIFY(scene.isIdle());
    }

    void immediateDragBeginsBeforeThePress()
    {
        // On the heap, because the test destroys the scene in the middle of the drag.
        auto scene = std::make_unique<Pair>();
        scene->show();
        scene->a->makeDrag = [&] {
            auto *drag = new LoggingDrag(*scene, scene->a);
            drag->setImmediateStart(true);
            return drag;
        };
        scene->press(OnA);
        QCOMPARE(scene->log, (QStringList{"drag begins", "a press"}));

        const QPointer<QObject> object = scene->getDragDropObject();
        // Destroying the scene must undo the cursor and grabs at once, while its drag object may
        // go a little later.
        scene.reset();
        QVERIFY(!QGuiApplication::overrideCursor() && !QWidget::mouseGrabber() && !QWidget::keyboardGrabber());
        QTRY_VERIFY(!object);
    }

    void deletionDuringADrag_data()
    {
        QTest::addColumn<QString>("victim");
        QTest::addColumn<QStringList>("log");
        // With the source gone b still gets its drop, but no entry of a can follow. With the
        // target gone there is no drop to accept. In each case the drag itself ends last.
        QTest::newRow("source") << "source" << QStringList{"b drop", "drag accepted", "drag ends"};
        QTest::newRow("target") << "target" << QStringList{"a release", "a dragged", "drag ends"};
        const QStringList whole = {"a release", "b drop", "drag accepted", "a dragged", "drag ends"};
        QTest::newRow("in the drop") << "drop" << whole;
        QTest::newRow("at the end") << "dragged" << whole;
    }

    void deletionDuringADrag()
    {
        QFETCH(QString, victim);
        Pair scene;
        scene.show();
        scene.a->setDraggable();
        scene.b->takesDrops = true;
        scene.press(OnA);
        scene.hover(OnB);
        scene.log.clear();
        // Both probes get the same word, but a drop reaches only b and the dragged notice only a.
        // For "source" and "target" no handler runs, and the probe is deleted directly below.
        scene.a->deleteOn(victim);
        scene.b->deleteOn(victim);
        if (victim == "source")
            delete scene.a;
        else if (victim == "target")
            delete scene.b;
        scene.release(OnB);
        QTEST(scene.log, "log");
        QVERIFY(scene.isIdle());
    }

    void dragFromOutside()
    {
        Pair scene;
        scene.b->takesDrops = true;
        QMimeData data;
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        const auto accepted = [&](QEvent &&event) {
            scene.event(&event);
            return event.isAccepted();
        };
        QVERIFY(!accepted(QDragEnterEvent({-5, -5}, actions, &data, Qt::LeftButton, {})));
        QVERIFY(scene.isIdle());

        // Accepted although a takes no drops, because Qt sends the later moves and the drop only
        // to a widget that accepted the enter. The refusal comes with the move.
        QVERIFY(accepted(QDragEnterEvent(OnA, actions, &data, Qt::LeftButton, {})));
        QCOMPARE(qobject_cast<GridNativeDragObject *>(scene.getDragDropObject())->mimeData(), &data);
        QVERIFY(!accepted(QDragMoveEvent(OnA, actions, &data, Qt::LeftButton, {})));
        // A refused drop ends the drag as well, so a new enter is needed below.
        QVERIFY(!accepted(QDropEvent(OnA, actions, &data, Qt::LeftButton, {})));
        QVERIFY(scene.isIdle());

        accepted(QDragEnterEvent(OnA, actions, &data, Qt::LeftButton, {}));
        QVERIFY(accepted(QDragMoveEvent(OnB, actions, &data, Qt::LeftButton, {})));
        scene.b->on["drop"] = [&] {
            // Chosen while the drop is being handled, the action must still reach the event, where
            // the source of the drag reads it.
            static_cast<GridNativeDragObject *>(scene.getDragDropObject())->setDefaultDropAction(Qt::MoveAction);
        };
        // Kept in a variable because its drop action is read after delivery.
        QDropEvent drop(OnB, actions, &data, Qt::LeftButton, {});
        scene.event(&drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::MoveAction);
        QVERIFY(scene.isIdle());
    }
};

QTEST_MAIN(SceneControlTest)
#include "tst_scenecontrol.moc"
