#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>

class QMimeData;
class QPainter;

namespace Korvan {

class GraphicControl;
class GraphicPrimitive;

/// A mouse gesture that is more than a click. A primitive creates it when the left button goes down; the control owns
/// it and calls beginEvent(), moveEvent() for each move, acceptEvent() if it is dropped, and endEvent().
/// An object whose gesture never starts gets neither beginEvent() nor endEvent().
///
/// The source and the target become null when they are deleted.
class GridDragDropObject : public QObject
{
    Q_OBJECT
public:
    explicit GridDragDropObject(GraphicPrimitive *source);

    GraphicPrimitive *source() const { return m_source; }
    /// The primitive that would take a drop now.
    GraphicPrimitive *target() const { return m_target; }
    void setTarget(GraphicPrimitive *target) { m_target = target; }
    /// Whether the gesture starts with the press, not after the mouse has moved a little.
    bool getImmediateStart() const { return m_immediateStart; }
    void setImmediateStart(bool immediate) { m_immediateStart = immediate; }
    /// True in the endEvent() that follows Escape.
    bool isCancelled() const { return m_cancelled; }

    /// Shown where a drop is not accepted.
    const QCursor &cursor() const { return m_cursor; }
    void setCursor(const QCursor &cursor) { m_cursor = cursor; }
    void setDefaultCursor() { m_cursor = Qt::ForbiddenCursor; }
    const QCursor &acceptedCursor() const { return m_acceptedCursor; }
    void setAcceptedCursor(const QCursor &cursor) { m_acceptedCursor = cursor; }
    void setDefaultAcceptedCursor() { m_acceptedCursor = Qt::ArrowCursor; }
    /// Makes the fitting cursor the application's override cursor: with `change` in place of the current one.
    void updateCursor(bool change);

    /// Installs the override cursor, which endEvent() removes.
    virtual void beginEvent();
    /// The point is in the control's coordinates; (-1, -1) when a platform drag has left it.
    virtual void moveEvent(const QPoint &point);
    virtual void acceptEvent();
    virtual void endEvent();
    /// Paints over the primitives, in the control's coordinates.
    virtual void paintEvent(QPainter &painter);
    /// Whether a release now would be a drop.
    virtual bool isAccepted() const;

private:
    friend class GraphicControl;

    /// Keeps the object alive through a call that may end the drag and then run an event loop.
    class Use
    {
    public:
        explicit Use(GridDragDropObject *object);
        ~Use();
        GridDragDropObject *operator->() const { return m_object; }

    private:
        Q_DISABLE_COPY(Use)
        GridDragDropObject *m_object;
    };

    void forget(const GraphicPrimitive *primitive);
    /// Has the object deleted later, once it is out of use.
    void finish();
    /// Finishes without an endEvent().
    void abandon();

    GraphicPrimitive *m_source;
    GraphicPrimitive *m_target = nullptr;
    QCursor m_cursor = Qt::ForbiddenCursor;
    QCursor m_acceptedCursor = Qt::ArrowCursor;
    int m_uses = 0;
    bool m_immediateStart = false;
    bool m_cursorInstalled = false;
    bool m_cancelled = false;
    bool m_finished = false;
};

/// A drag that crosses the control's edge through the platform's drag and drop, in either direction.
/// While such a drag is over the control, the control keeps the mime data, the action and the source object current.
class GridNativeDragObject : public GridDragDropObject
{
    Q_OBJECT
public:
    GridNativeDragObject(GraphicControl *control, GraphicPrimitive *source);

    GraphicControl *control() const;
    /// Not owned.
    QMimeData *mimeData() const { return m_mimeData; }
    void setMimeData(QMimeData *data) { m_mimeData = data; }
    /// The proposed action during the drag, and the one performed after it.
    Qt::DropAction defaultDropAction() const { return m_defaultDropAction; }
    void setDefaultDropAction(Qt::DropAction action) { m_defaultDropAction = action; }
    Qt::DropActions supportedDropActions() const { return m_supportedDropActions; }
    void setSupportedDropActions(Qt::DropActions actions) { m_supportedDropActions = actions; }
    /// Null for a drag from another application.
    QObject *sourceObject() const { return m_sourceObject; }
    void setSourceObject(QObject *object) { m_sourceObject = object; }

    /// For a subclass that runs a QDrag in its beginEvent(), when that has returned.
    void stopDragDrop();

private:
    QPointer<GraphicControl> m_control;
    QMimeData *m_mimeData = nullptr;
    Qt::DropAction m_defaultDropAction = Qt::CopyAction;
    Qt::DropActions m_supportedDropActions = Qt::CopyAction | Qt::MoveAction;
    QPointer<QObject> m_sourceObject;
};

} // namespace Korvan
