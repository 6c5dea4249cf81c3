/*
 * Runs drags that begin in the grid and drags that the platform brings in, with m_dragObject and
 * m_dragState shared by both. A press prepares an object that waits as DragPending until a move is
 * long enough to make it Dragging; a drag from outside gets its object on entering and is Dragging
 * at once. Moves choose the target, a drop goes to the target first and then to the object, and
 * deleteDragDropObject() clears up. Handlers called on the way may delete the control, which is
 * why many steps watch it through a QPointer.
 */
#include "KrvGraphicControl.h"

#include "KrvGraphicPrimitive.h"
#include "KrvGridDragDropObject.h"

#include <QApplication>
#include <QDropEvent>
#include <QPointer>

#include <utility>

namespace Korvan {

/// Asks the pressed primitive for a drag object.
bool GraphicControl::prepareDrag(const QPoint &point)
{
    const QPointer<GraphicControl> alive = this;
    // One that has lost both its primitive and its release.
    if (m_dragObject)
        deleteDragDropObject();
    if (!alive || !m_pressed)
        return !alive.isNull();

    // The primitive may be deleted while it creates the object, which the unique_ptr then
    // discards.
    const GraphicPrimitiveGuard pressed(m_pressed);
    std::unique_ptr<GridDragDropObject> object(pressed->createDragDropObject(pressed->mapViewportFromSite(point)));
    if (!pressed || !object)
        return !alive.isNull();

    m_dragObject = object.release();
    m_externalDrag = false;
    m_dragStart = point;
    m_dragState = DragPending;
    // True also when nothing starts yet; false means only that the control is gone.
    return !m_dragObject->getImmediateStart() || startDrag();
}

bool GraphicControl::startDrag()
{
    m_dragState = Dragging;
    // With both grabbed, moves and Escape arrive here even outside the control.
    // deleteDragDropObject() releases them.
    grabKeyboard();
    grabMouse();
    return beginDragObject();
}

bool GraphicControl::beginDragObject()
{
    const QPointer<GraphicControl> alive = this;
    const GridDragDropObject::Use object(m_dragObject);
    object->beginEvent();
    return !alive.isNull();
}

void GraphicControl::continueDrag(const QPoint &point)
{
    if (m_dragState == DragPending) {
        // With a start distance of 10, a move by (6, 3) gives 9 and keeps waiting, while (6, 4)
        // gives 10 and starts the drag. That same move is then also passed on below.
        if ((point - m_dragStart).manhattanLength() < QApplication::startDragDistance() || !startDrag())
            return;
    }
    // A platform drag runs to its end within beginEvent().
    if (m_dragState == Dragging)
        moveDragDropObject(point, m_dragObject);
}

void GraphicControl::moveDragDropObject(const QPoint &point, GridDragDropObject *object)
{
    const GridDragDropObject::Use use(object);
    const GraphicPrimitiveGuard hit(hitTest(point));
    const bool takesIt = hit && hit->checkDragDropEvent(hit->mapViewportFromSite(point), object);
    // The primitive's check may have ended the drag, and then neither target nor move event is
    // due.
    if (object->m_finished)
        return;
    object->setTarget(takesIt ? static_cast<GraphicPrimitive *>(hit) : nullptr);
    object->moveEvent(point);
}

bool GraphicControl::isDropAccepted() const
{
    // m_endingDrag makes this false while the end handlers run, so a nested finishDrag() cannot
    // drop a second time.
    return m_dragObject && !m_endingDrag && !m_dragObject->isCancelled() && m_dragObject->isAccepted();
}

bool GraphicControl::drop(const QPoint &point)
{
    const QPointer<GraphicControl> alive = this;
    const GridDragDropObject::Use object(m_dragObject);
    if (GraphicPrimitive *target = object->target())
        target->acceptDragDropEvent(target->mapViewportFromSite(point), m_dragObject);
    if (!object->m_finished)
        object->acceptEvent();
    return !alive.isNull();
}

void GraphicControl::finishDrag(const QPoint &point)
{
    if (!isDropAccepted() || drop(point))
        deleteDragDropObject();
}

bool GraphicControl::cancelsDrag(const QKeyEvent *event) const
{
    return m_dragState == Dragging && !m_externalDrag && event->key() == Qt::Key_Escape;
}

void GraphicControl::cancelDrag()
{
    // Set before the emulated release, so that isDropAccepted() is already false when the press
    // ends.
    m_dragObject->m_cancelled = true;
    m_dragObject->setTarget(nullptr);
    // Wipes what the object has painted.
    update();
    // The press ends with the drag, or the real release would count as a click.
    emulateMouseReleaseEvent(Qt::NoButton);
}

void GraphicControl::deleteDragDropObject()
{
    // The end handlers below may call this again; the outer call completes the work.
    if (m_endingDrag)
        return;
    if (m_dragObject) {
        const QPointer<GraphicControl> alive = this;
        const GridDragDropObject::Use object(m_dragObject);
        // An object that is still pending never began, so neither its source nor the object gets
        // an end event.
        if (m_dragState == Dragging) {
            m_endingDrag = true;
            if (GraphicPrimitive *source = object->source())
                source->endDragDropEvent();
            if (alive)
                object->endEvent();
            if (!alive)
                return;
            m_endingDrag = false;
        }
        m_dragObject = nullptr;
        object->finish();
    }

    m_dragState = NoDrag;
    // A drag from outside made no grabs in startDrag(), so it has none to release and needs no
    // move afterwards.
    if (std::exchange(m_externalDrag, false))
        return;
    releaseKeyboard();
    releaseMouse();
    const QPoint point = cursorPoint();
    QMouseEvent move(QEvent::MouseMove, point, QCursor::pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    doMouseMove(point, &move);
}

GridNativeDragObject *GraphicControl::createNativeDragDropObject(const QPoint &point)
{
    return new GridNativeDragObject(this, hitTest(point));
}

/// Tells a native drag object what is being dragged, or with null that nothing is.
GridNativeDragObject *GraphicControl::describeDrag(const QDropEvent *event)
{
    // Null for the grid's own kind of object, as for no object at all, so those are left
    // undescribed.
    auto *native = qobject_cast<GridNativeDragObject *>(m_dragObject);
    if (native) {
        native->setMimeData(event ? const_cast<QMimeData *>(event->mimeData()) : nullptr);
        native->setDefaultDropAction(event ? event->proposedAction() : Qt::IgnoreAction);
        native->setSourceObject(event ? event->source() : nullptr);
    }
    return native;
}

void GraphicControl::dragEnterEvent(QDragEnterEvent *event)
{
    // An object that already exists belongs to a drag begun here that comes back as a platform
    // drag. It is reused, and refusing or leaving does not delete it.
    const bool fromOutside = !m_dragObject;
    if (fromOutside) {
        m_dragObject = createNativeDragDropObject(event->pos());
        if (m_dragObject) {
            m_dragState = Dragging;
            m_externalDrag = true;
        }
    }
    if (GridNativeDragObject *native = describeDrag(event)) {
        native->setTarget(hitTest(event->pos()));
        if (fromOutside && !beginDragObject())
            return;
    }
    event->setAccepted(isDropAccepted());
    // A widget that refuses the enter event gets no moves for it, so the object would have no
    // further use.
    if (m_externalDrag && !event->isAccepted())
        deleteDragDropObject();
}

void GraphicControl::dragMoveEvent(QDragMoveEvent *event)
{
    const QPointer<GraphicControl> alive = this;
    describeDrag(event);
    if (m_dragObject)
        moveDragDropObject(event->pos(), m_dragObject);
    event->setAccepted(alive && isDropAccepted());
}

void GraphicControl::dragLeaveEvent(QDragLeaveEvent *event)
{
    const QPointer<GraphicControl> alive = this;
    describeDrag(nullptr);
    if (m_dragObject) {
        m_dragObject->setTarget(nullptr);
        m_dragObject->moveEvent(QPoint(-1, -1));
    }
    if (alive && m_externalDrag)
        deleteDragDropObject();
    event->accept();
}

void GraphicControl::dropEvent(QDropEvent *event)
{
    const GridNativeDragObject *native = describeDrag(event);
    bool alive = true;
    if (isDropAccepted()) {
        // Spans drop() and the reading of the action after it, which the handlers may have
        // changed.
        const GridDragDropObject::Use use(m_dragObject);
        alive = drop(event->pos());
        event->setDropAction(native ? native->defaultDropAction() : Qt::IgnoreAction);
        event->accept();
    } else {
        event->ignore();
    }
    if (alive && m_externalDrag)
        deleteDragDropObject();
}

} // namespace Korvan
