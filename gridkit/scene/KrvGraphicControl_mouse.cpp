/*
 * Turns the mouse events of one widget into events for the primitives of its tree. A press
 * hit-tests the tree and stores the primitive it finds, which then gets the release wherever the
 * pointer has gone; moves go to a drag under way or else to the hover tracking. While a press is
 * open, a timer polls the real button state and makes up a release that never arrived. Handlers
 * may delete primitives or the control itself, so members are read again, behind a QPointer, after
 * such calls.
 */
#include "KrvGraphicControl.h"

#include "KrvPrimitiveWalk_p.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace Korvan {
namespace {

constexpr int PressCheckInterval = 50;

} // namespace

QPoint GraphicControl::cursorPoint() const
{
    return mapFromGlobal(QCursor::pos());
}

void GraphicControl::setPressedGP(GraphicPrimitive *primitive)
{
    // Only the primitive that loses the press is reset, so its flags stay readable until the
    // release handler has returned.
    if (m_pressed && m_pressed != primitive)
        m_pressed->m_pressed = m_pressed->m_doubleClicked = false;
    m_pressed = primitive;
    if (primitive)
        primitive->m_pressed = true;
}

/// Ends a press that is still open, or else starts watching the new one.
bool GraphicControl::beginPress(Qt::MouseButton buttonOfOpenPress)
{
    // The release handler run below may delete this control. False tells the caller to touch no
    // member any more.
    const QPointer<GraphicControl> alive = this;
    if (m_pressed)
        emulateMouseReleaseEvent(buttonOfOpenPress);
    else
        m_pressTimer.start(PressCheckInterval, this);
    return !alive.isNull();
}

void GraphicControl::checkPress(QEvent *tick)
{
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    // Qt::NoButton keeps checkClickEvent() from taking this release for a click.
    emulateMouseReleaseEvent(Qt::NoButton);
    tick->accept();
}

void GraphicControl::mousePressEvent(QMouseEvent *event)
{
    // The press that Qt also turns into a double click is dropped before beginPress(), since
    // mouseDoubleClickEvent() opens that press itself.
    if (!m_root || (event->flags() & Qt::MouseEventCreatedDoubleClick) || !beginPress(Qt::NoButton))
        return;
    GraphicPrimitive *hit = hitTest(event->pos());
    if (!hit)
        return;
    setPressedGP(hit);
    const QPoint local = hit->mapViewportFromSite(event->pos());
    if (event->button() == Qt::LeftButton && !prepareDrag(event->pos()))
        return;
    // Goes through m_pressed and not hit, so a press cleared during prepareDrag() gets no event.
    if (m_pressed)
        m_pressed->mousePressEvent(local, event);
}

void GraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_root || !beginPress(event->button()))
        return;
    GraphicPrimitive *hit = hitTest(event->pos());
    if (!hit)
        return;
    setPressedGP(hit);
    hit->m_doubleClicked = true;
    hit->mouseDoubleClickEvent(hit->mapViewportFromSite(event->pos()), event);
}

void GraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressTimer.stop();
    if (m_pressed) {
        const QPointer<GraphicControl> alive = this;
        m_pressed->mouseReleaseEvent(m_pressed->mapViewportFromSite(event->pos()), event);
        if (!alive)
            return;
        setPressedGP(nullptr);
    }
    // The drag is finished after the release has been delivered, so checkClickEvent() can still
    // see Dragging and refuse the click.
    if (m_dragObject)
        finishDrag(event->pos());
}

bool GraphicControl::emulateMouseReleaseEvent(Qt::MouseButton button)
{
    const QPoint global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global, button,
                        QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    mouseReleaseEvent(&release);
    // Only the local event is read here, because the handler may have deleted this control.
    return release.isAccepted();
}

void GraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    // The screen position, because the scroll bars pass their moves on as they are.
    doMouseMove(mapFromGlobal(event->globalPos()), event);
}

void GraphicControl::doMouseMove(const QPoint &point, QMouseEvent *event)
{
    if (!m_root)
        return;
    if (m_dragState != NoDrag) {
        continueDrag(point);
        return;
    }

    const QPointer<GraphicControl> alive = this;
    mouseOverUpdate(point, false);
    if (GraphicPrimitive *target = alive ? mouseTarget() : nullptr)
        target->mouseMoveEvent(target->mapViewportFromSite(point), event);
    if (alive)
        applyCursor();
}

void GraphicControl::applyCursor()
{
    const GraphicPrimitive *target = mouseTarget();
    const bool isSet = testAttribute(Qt::WA_SetCursor);
    if (target && target->hasCursor()) {
        const QCursor wanted = target->cursor();
        // Without WA_SetCursor, cursor() is an inherited one, so being equal to it does not mean
        // that it was set here.
        if (!isSet || wanted != cursor())
            setCursor(wanted);
    } else if (isSet) {
        unsetCursor();
    }
}

void GraphicControl::mouseOverUpdate(const QPoint &point, bool force)
{
    m_mouseOver = hitTest(point);
    // m_mouseOver follows the pointer at once, but m_entered stands still during a press unless
    // forced. Dragging off a pressed button thus changes the first and sends no mouseOutEvent().
    if (m_mouseOver == m_entered || (m_pressed && !force))
        return;

    const QPointer<GraphicControl> alive = this;
    // Cleared before the call, so that a nested update from the handler does not send
    // mouseOutEvent() twice.
    if (GraphicPrimitive *left = std::exchange(m_entered, nullptr))
        left->mouseOutEvent();
    // A handler that lays out anew has come through here itself.
    if (!alive || m_entered || !m_mouseOver)
        return;
    m_entered = m_mouseOver;
    m_entered->mouseOverEvent(m_entered->mapViewportFromSite(point));
}

void GraphicControl::geometryChanged()
{
    if (m_dragState == NoDrag)
        mouseOverUpdate(cursorPoint(), true);
}

void GraphicControl::enterEvent(QEvent *)
{
    if (m_root && m_dragState == NoDrag)
        mouseOverUpdate(cursorPoint(), false);
}

void GraphicControl::leaveEvent(QEvent *)
{
    if (!m_root || m_dragState != NoDrag)
        return;
    m_mouseOver = nullptr;
    if (GraphicPrimitive *left = std::exchange(m_entered, nullptr))
        left->mouseOutEvent();
}

void GraphicControl::wheelEvent(QWheelEvent *event)
{
    // Events start out accepted, which would end the walk at the first primitive. Ignored first,
    // the event is accepted only if a handler says so.
    event->ignore();
    const QPoint point = event->position().toPoint();
    GraphicPrimitive *hit = hitTest(point);
    offerUpwards(hit ? hit : m_focus, [&](GraphicPrimitive *primitive) {
        primitive->wheelEvent(primitive->mapViewportFromSite(point), event);
        return event->isAccepted();
    });
}

void GraphicControl::contextMenuEvent(QContextMenuEvent *event)
{
    if (GraphicPrimitive *hit = hitTest(event->pos()))
        hit->showContextMenuEvent(hit->mapViewportFromSite(event->pos()), event);
}

} // namespace Korvan
