/*
 * Plays real pointer and keyboard input to a scene in a shown window and checks what its
 * primitives are told about hovering, clicks, the wheel, keys and drags. For each test init()
 * builds a window with two Probes in a scene and a DragSource beside it, and cleanup() lets go of
 * the button and destroys the window. The Probes write to the scene's log, which events() filters;
 * since input arrives through the event loop, the lists are mostly compared with QTRY_COMPARE.
 */
#include "RealInput.h"
#include "SceneFixture.h"

#include <KrvEmbedGraphicPrimitive.h>

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace Korvan;

namespace {

// Scene coordinates: the probes cover 10 to 59 and 110 to 159 across and 10 to 59 down, so these
// points lie 20 pixels inside each and well clear of both.
const QPoint OnA(30, 30);
const QPoint OnB(130, 30);
const QPoint OnNothing(250, 150);

// Returns when the drag is over, since exec() runs an event loop of its own until then. The QDrag
// is a child of the source, which is how tests find it with findChild() while the drag lasts.
Qt::DropAction dragText(QObject *source)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(new QMimeData);
    drag->mimeData()->setText("cargo");
    return drag->exec(Qt::CopyAction);
}

class DragSource : public QWidget
{
public:
    // Stays empty until exec() has returned, so a test can wait for it.
    std::optional<Qt::DropAction> result;

protected:
    // The empty override accepts the press, which QWidget itself would ignore and so pass on to
    // the parent.
    void mousePressEvent(QMouseEvent *) override {}
    // Without mouse tracking, moves come only while a button is down, so the first move after the
    // press starts the drag.
    void mouseMoveEvent(QMouseEvent *) override { result = dragText(this); }
};

// Carries out a whole platform drag inside beginEvent() and then ends the scene's own drag. The
// QDrag hangs on the control and not on the primitive, so it outlives a primitive deleted in the
// middle.
class PlatformDrag : public GridNativeDragObject
{
public:
    using GridNativeDragObject::GridNativeDragObject;

    void beginEvent() override
    {
        setDefaultDropAction(dragText(control()));
        stopDragDrop();
    }
    void endEvent() override {}
};

} // namespace

class ScenePointerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // The layout makes the scene and the source children of m_window, so these pointers dangle
    // from cleanup() until the next init().
    Scene *m_scene = nullptr;
    DragSource *m_source = nullptr;
    Probe *m_a = nullptr;
    Probe *m_b = nullptr;

    /// Without the tool tips, which come whenever the pointer rests.
    QStringList events() const { return m_scene->log.filter(QRegularExpression("(?<! tip)$")); }
    void glideTo(const QPoint &point) { RealInput::glideTo(m_scene->mapToGlobal(point)); }
    // A drag takes hold of the grabs and the override cursor, which concern the whole application;
    // all have to be given back, or later tests would suffer.
    bool isIdle() const
    {
        return !m_scene->getDragDropObject() && !QWidget::mouseGrabber() && !QWidget::keyboardGrabber()
               && !QGuiApplication::overrideCursor();
    }
    void pressOnA()
    {
        RealInput::moveTo(m_scene, OnA);
        RealInput::press();
        QTRY_VERIFY(m_a->isPressed());
        // Drops what came with the pointer's arrival and the press, so expected lists start with
        // what follows.
        m_scene->log.clear();
    }

private Q_SLOTS:
    void init()
    {
        // Parks the pointer away from the scene, so that entering a probe happens during the test
        // and not when the window appears.
        RealInput::moveTo(QPoint(1200, 1000));
        m_window = std::make_unique<QWidget>();
        m_scene = new Scene;
        // Keeps the layout from stretching or shrinking the scene.
        m_scene->setFixedSize(m_scene->size());
        m_scene->setAcceptDrops(true);
        m_source = new DragSource;
        m_source->setFixedWidth(100);
        // Makes the source a place Tab could go to, without which tabStaysInTheControl() would
        // prove little.
        m_source->setFocusPolicy(Qt::TabFocus);
        auto *layout = new QHBoxLayout(m_window.get());
        layout->addWidget(m_scene);
        layout->addWidget(m_source);
        m_a = new Probe(*m_scene, "a", {10, 10, 50, 50}, Qt::red);
        m_b = new Probe(*m_scene, "b", {110, 10, 50, 50}, Qt::blue);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_VERIFY(m_scene->hasFocus());
    }

    void cleanup()
    {
        // A test that failed half-way may have left the button down, which would carry over into
        // the next one.
        RealInput::release();
        m_window.reset();
    }

    void hoverCursorWheelAndToolTip()
    {
        m_a->setCursor(Qt::CrossCursor);
        RealInput::moveTo(m_scene, OnA);
        QTRY_COMPARE(m_scene->cursor().shape(), Qt::CrossCursor);
        QTRY_VERIFY(m_scene->log.contains("a tip"));
        // Points reach a probe in its own coordinates: 30 - 10 = 20.
        QCOMPARE(m_a->lastPoint, QPoint(20, 20));
        m_b->takesEvents = true;
        RealInput::moveTo(m_scene, OnB);
        RealInput::click(RealInput::WheelDown);
        RealInput::moveTo(m_source, QPoint(50, 50));
        QTRY_COMPARE(events(), (QStringList{"a over", "a out", "b over", "b wheel", "b out"}));
        // Once the pointer has left, the scene must have dropped the cursor it borrowed, not
        // merely set an arrow.
        QVERIFY(!m_scene->testAttribute(Qt::WA_SetCursor));
    }

    void pressDragOutRelease()
    {
        pressOnA();
        glideTo(OnB);
        // The pressed probe keeps receiving moves outside its area: 130 - 10 = 120, beyond its
        // width of 50. The other one counts as under the mouse, but out and over are held back
        // until the release.
        QTRY_COMPARE(m_a->lastPoint, QPoint(120, 20));
        QVERIFY(m_b->isMouseOver());
        QCOMPARE(events(), QStringList());
        RealInput::release();
        RealInput::moveTo(m_scene, OnB + QPoint(1, 1));
        QTRY_COMPARE(events(), (QStringList{"a release", "a out", "b over"}));

        m_scene->log.clear();
        RealInput::doubleClick();
        // Qt sends press, release, double click, release; the first release shows up as the click.
        QTRY_COMPARE(events(), (QStringList{"b press", "b click", "b double click", "b release"}));
    }

    void tabStaysInTheControl()
    {
        m_a->setFocus();
        m_a->on["key"] = [this] { m_b->setFocus(); };
        m_b->on["key"] = [this] { m_a->setFocus(); };
        RealInput::key("Tab");
        QTRY_VERIFY(m_b->hasFocus());
        RealInput::key("Tab");
        QTRY_VERIFY(m_a->hasFocus());
        QVERIFY(m_scene->hasFocus());
    }

    void embeddedLineEditTakesTyping()
    {
        auto *editor = new QLineEdit;
        auto *primitive = new EmbedGraphicPrimitive(m_scene, m_scene->rootPrimitive());
        primitive->setRect({10, 100, 200, 26});
        primitive->setWidget(editor);
        primitive->setFocus();
        RealInput::type("two words");
        QTRY_COMPARE(editor->text(), "two words");
        // Ten pixels into the editor and half-way down its 26, thus on the first word.
        RealInput::moveTo(m_scene, QPoint(20, 113));
        RealInput::doubleClick();
        QTRY_COMPARE(editor->selectedText(), "two");
        QCOMPARE(m_scene->cursor().shape(), Qt::IBeamCursor);

        const QPointer<QLineEdit> alive = editor;
        // The primitive dies while its editor is still emitting the signal. The editor goes with
        // it but may have to wait for the event loop, hence the QTRY below.
        connect(editor, &QLineEdit::returnPressed, [=] { delete primitive; });
        RealInput::key("Return");
        QTRY_VERIFY(!alive);
    }

    void dragInsideReachesItsTarget()
    {
        m_a->setDraggable();
        m_b->takesDrops = true;
        pressOnA();
        // With no target beneath, the cursor forbids the drop; over b, which takes drops, it turns
        // into an arrow.
        glideTo(OnNothing);
        QTRY_COMPARE(QWidget::mouseGrabber(), m_scene);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        glideTo(OnB);
        QTRY_COMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        RealInput::release();
        // The pressed probe gets its release as the drag begins, not when the button goes up, and
        // hovering is settled only after the drag has ended.
        QTRY_COMPARE(events(), (QStringList{"drag begins", "a release", "b drop", "drag accepted", "a dragged",
                                            "drag ends", "a out", "b over"}));
        QVERIFY(isIdle());
    }

    void escapeCancelsADragInside()
    {
        m_a->setDraggable();
        // Were the button's release taken for a drop, a would accept it, and the log would differ
        // from a cancelled drag.
        m_a->takesDrops = true;
        pressOnA();
        glideTo(OnA + QPoint(20, 20));
        QTRY_VERIFY(m_a->isDragging());
        RealInput::key("Escape");
        QTRY_VERIFY(isIdle());
        // The drag is already over, so this release must add nothing to the log.
        RealInput::release();
        RealInput::moveTo(m_scene, OnNothing);
        QTRY_COMPARE(events(), (QStringList{"drag begins", "a release", "a dragged", "drag cancelled", "a out"}));
    }

    void dragFromAnotherWidget_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("dropped") << false;
        QTest::newRow("cancelled") << true;
    }

    void dragFromAnotherWidget()
    {
        QFETCH(bool, escape);
        m_b->takesDrops = true;
        QString dropped;
        m_b->on["drop"] = [&] {
            const auto *drag = static_cast<GridNativeDragObject *>(m_scene->getDragDropObject());
            if (drag->sourceObject() == m_source)
                dropped = drag->mimeData()->text();
        };
        bool reachedTarget = false;
        // The drag blocks in exec(), so its steps are handed over before the press: the first
        // function tells that the drag has begun, the second plays the input.
        RealInput::whileDragging([&] { return m_source->findChild<QDrag *>(); },
                                 [&] {
                                     glideTo(OnB);
                                     // The button may go up only after the scene has found its
                                     // target. The outcome is kept and verified later, because a
                                     // QVERIFY in here would leave just the lambda.
                                     reachedTarget = QTest::qWaitFor([&] {
                                         return m_scene->getDragDropObject()
                                                && m_scene->getDragDropObject()->target() == m_b;
                                     });
                                     escape ? RealInput::key("Escape") : RealInput::release();
                                 });
        RealInput::moveTo(m_source, QPoint(50, 50));
        RealInput::press();
        RealInput::moveTo(m_source, QPoint(30, 50));
        QTRY_VERIFY(m_source->result);
        QVERIFY(reachedTarget);
        QCOMPARE(*m_source->result, escape ? Qt::IgnoreAction : Qt::CopyAction);
        QCOMPARE(dropped, escape ? "" : "cargo");
        QTRY_VERIFY(isIdle());
    }

    void platformDragOfItsOwnSurvivesItsSource()
    {
        m_a->makeDrag = [this] { return new PlatformDrag(m_scene, m_a); };
        m_b->takesDrops = true;
        RealInput::whileDragging([&] { return m_scene->findChild<QDrag *>(); },
                                 [&] {
                                     // Runs inside beginEvent() of the drag that a started, so
                                     // from here on neither the drag object nor the scene may use
                                     // a.
                                     delete m_a;
                                     glideTo(OnB);
                                     RealInput::release();
                                 });
        pressOnA();
        // The object exists from the press on, before any movement; the guard turns null when the
        // drag has been cleaned up.
        const QPointer<QObject> object = m_scene->getDragDropObject();
        RealInput::moveTo(m_scene, OnA + QPoint(20, 20));
        QTRY_VERIFY(!object);
        // The drop must not be reported twice, once by the platform drag and once by the scene's
        // own.
        QCOMPARE(events().count("b drop"), 1);
        QVERIFY(isIdle());
    }
};

QTEST_MAIN(ScenePointerTest)
#include "tst_scenepointer.moc"
