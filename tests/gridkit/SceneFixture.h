/*
 * Gives tests a graphic control whose primitives write paint, input and drag callbacks down as
 * text. Scene holds the log; each Probe and LoggingDrag keeps a reference to the scene, so the
 * scene has to outlive them. The send functions deliver synthetic events straight to a widget, and
 * a test then compares takeLog() with the lines it expects. A Probe can also run a reaction once
 * its line is logged, and that reaction may change or delete primitives in the middle of an event.
 */
#pragma once

#include "SentInput.h"

#include <KrvGraphicControl.h>
#include <KrvGraphicPrimitive.h>
#include <KrvGridDragDropObject.h>

#include <QKeyEvent>
#include <QPainter>

#include <functional>

/// A control of 300 x 200 with a white root, and the log that its probes write.
class Scene : public Korvan::GraphicControl
{
public:
    Scene();
    // The root is let go here, in the body, because the log is a member and is destroyed right
    // after it; probes that react to the change can still write.
    ~Scene() override { setRoot(nullptr); }

    bool isPaintLocked() const override { return locked; }
    QColor colorAt(int x, int y) { return grab().toImage().pixelColor(x, y); }
    // Empties the log as it returns it, so two calls in a row give the events between them and not
    // the earlier ones again.
    QStringList takeLog() { return std::exchange(log, {}); }

    QStringList log;
    bool locked = false;
};

/// A drag object that writes what happens to it into the scene's log.
class LoggingDrag : public Korvan::GridDragDropObject
{
public:
    LoggingDrag(Scene &scene, Korvan::GraphicPrimitive *source) : GridDragDropObject(source), m_scene(scene) {}

    void beginEvent() override
    {
        m_scene.log << "drag begins";
        GridDragDropObject::beginEvent();
    }
    void acceptEvent() override { m_scene.log << "drag accepted"; }
    void endEvent() override
    {
        m_scene.log << (isCancelled() ? "drag cancelled" : "drag ends");
        GridDragDropObject::endEvent();
    }
    // Marks the bottom right corner of the 300 x 200 scene, x 290 to 299 and y 190 to 199, so
    // colorAt(295, 195) tells whether the drag was painted.
    void paintEvent(QPainter &painter) override { painter.fillRect(290, 190, 10, 10, Qt::magenta); }

private:
    Scene &m_scene;
};

/// A coloured box that writes its events into the scene's log, as "name event".
class Probe : public Korvan::GraphicPrimitive
{
public:
    Probe(Scene &scene, GraphicPrimitive *parent, const QString &name, const QRect &rect,
          const QColor &color = Qt::transparent)
        : GraphicPrimitive(&scene, parent), m_scene(scene), m_name(name), m_color(color)
    {
        setRect(rect);
    }
    Probe(Scene &scene, const QString &name, const QRect &rect, const QColor &color = Qt::transparent)
        : Probe(scene, scene.rootPrimitive(), name, rect, color)
    {}

    /// Run after the event of that name has been logged. They may delete the probe.
    QHash<QString, std::function<void()>> on;
    std::function<Korvan::GridDragDropObject *()> makeDrag;
    // The answer for wheel, key and shortcut events and for the pan gesture; mouse presses and
    // releases do not consult it.
    bool takesEvents = false;
    bool takesDrops = false;
    // Overwritten by each logged event, with (0, 0) for those that carry no point, such as "out".
    // A mouse move sets it without a log line.
    QPoint lastPoint;

    void paintEvent(QPainter &painter) override
    {
        // Painting runs its reaction but is not logged, since the number of repaints would make
        // the expected log unpredictable.
        painter.fillRect(boundedRect(), m_color);
        react("paint");
    }
    void mousePressEvent(const QPoint &point, QMouseEvent *) override { note("press", point); }
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *) override { note("double click", point); }
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override
    {
        note(checkClickEvent(event, false) ? "click" : "release", point);
    }
    void mouseMoveEvent(const QPoint &point, QMouseEvent *) override { lastPoint = point; }
    void mouseOverEvent(const QPoint &point) override { note("over", point); }
    void mouseOutEvent() override { note("out"); }
    void toolTipEvent(const QPoint &point, QHelpEvent *) override { note("tip", point); }
    void wheelEvent(const QPoint &point, QWheelEvent *event) override { offer("wheel", event, point); }
    void keyPressEvent(QKeyEvent *event) override { offer("key", event); }
    void shortcutOverrideEvent(QKeyEvent *event) override { offer("shortcut", event); }
    bool panTriggered(QPanGesture *) override
    {
        note("pan");
        return takesEvents;
    }
    void focusInEvent(QFocusEvent *) override { note("focus in"); }
    void focusOutEvent(QFocusEvent *) override { note("focus out"); }
    void timeoutEvent() override { note("timeout"); }
    Korvan::GridDragDropObject *createDragDropObject(const QPoint &) override
    {
        return makeDrag ? makeDrag() : nullptr;
    }
    bool checkDragDropEvent(const QPoint &, Korvan::GridDragDropObject *) override { return takesDrops; }
    void acceptDragDropEvent(const QPoint &point, Korvan::GridDragDropObject *) override { note("drop", point); }
    void endDragDropEvent() override { note("dragged"); }

    void setDraggable()
    {
        makeDrag = [this] { return new LoggingDrag(m_scene, this); };
    }
    void deleteOn(const QString &event)
    {
        // The reaction deletes the probe while its own event handler is still running, which works
        // because note() and react() touch no member afterwards.
        on[event] = [this] { delete this; };
    }

private:
    void offer(const QString &name, QEvent *event, const QPoint &point = {})
    {
        // The answer is set before note(), whose reaction may delete the probe and takesEvents
        // with it.
        event->setAccepted(takesEvents);
        note(name, point);
    }
    void note(const QString &event, const QPoint &point = {})
    {
        lastPoint = point;
        m_scene.log << m_name + ' ' + event;
        react(event);
    }
    void react(const QString &event)
    {
        // value() returns a copy, which the reference keeps alive to the end of the statement. The
        // reaction can therefore delete the probe, and the hash with it, while it runs. An event
        // without a reaction gives an empty function, which tests false.
        if (const std::function<void()> reaction = on.value(event))
            reaction();
    }

    Scene &m_scene;
    QString m_name;
    QColor m_color;
};

/// A root that logs nothing.
class Backdrop : public Korvan::GraphicPrimitive
{
public:
    using GraphicPrimitive::GraphicPrimitive;

    void paintEvent(QPainter &painter) override { painter.fillRect(boundedRect(), Qt::white); }
};

// Defined after Backdrop because it creates one. Probes that name no parent go under this root.
inline Scene::Scene()
{
    resize(300, 200);
    setRoot(new Backdrop(this, nullptr));
}

inline void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &point, Qt::MouseButton button = Qt::LeftButton)
{
    // The last state passed is the buttons held after the event: the button itself for a press or
    // double click, none for a release. A move carries no button at all, so it is a hover and not
    // a drag.
    const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    QMouseEvent event(type, point, widget.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : button,
                      down ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void sendClick(QWidget &widget, const QPoint &point)
{
    // The move comes first, as with a real pointer, so a probe can log "over" before "press".
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        sendMouse(widget, type, point);
}

/// One step towards the user. Returns whether it was accepted.
inline bool sendWheel(QWidget &widget, const QPoint &point)
{
    return SentInput::turnWheelAt(&widget, point, {0, -1});
}
