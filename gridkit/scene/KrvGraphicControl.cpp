#include "KrvGraphicControl.h"

#include "KrvEffects.h"
#include "KrvEmbedGraphicPrimitive.h"
#include "KrvGridDragDropObject.h"
#include "KrvPrimitiveWalk_p.h"

#include <QApplication>
#include <QGesture>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace Korvan {

GraphicControl::GraphicControl(QWidget *parent) : QWidget(parent), m_effects(std::make_unique<Effects>(this))
{
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setFocusPolicy(Qt::StrongFocus);
}

GraphicControl::~GraphicControl()
{
    if (m_dragObject) {
        // Not its endEvent(): what that works on has gone with the derived class.
        m_dragObject->abandon();
        releaseKeyboard();
        releaseMouse();
    }
}

void GraphicControl::setRoot(GraphicPrimitive *root)
{
    if (root != m_root)
        delete m_root;
    m_root = root;
    if (!root)
        return;
    root->setRect(rect());
    if (hasFocus())
        setFocusGP(m_root, Qt::OtherFocusReason);
}

void GraphicControl::updateLayout()
{
    if (m_root)
        m_root->updateLayout();
}

GraphicPrimitive *GraphicControl::hitTest(const QPoint &point)
{
    if (!m_root)
        return nullptr;
    int bestZ = m_root->zIndex();
    return m_root->hitTest(point, 0, 0, 0, 0, rect(), bestZ);
}

void GraphicControl::deleteGPNotify(GraphicPrimitive *primitive)
{
    m_effects->stopAnyEffects(primitive);
    const bool decidedCursor = primitive == mouseTarget();
    for (GraphicPrimitive **reference :
         {&m_root, &m_mouseOver, &m_entered, &m_pressed, &m_active, &m_focus, &m_losingFocus}) {
        if (*reference == primitive)
            *reference = nullptr;
    }
    if (m_dragObject)
        m_dragObject->forget(primitive);
    if (decidedCursor && testAttribute(Qt::WA_SetCursor))
        unsetCursor();
}

void GraphicControl::setFocusGP(GraphicPrimitive *primitive, Qt::FocusReason reason)
{
    if (primitive == m_focus)
        return;
    const GraphicPrimitiveGuard next(primitive);
    const GraphicPrimitive *previous = m_focus;
    if (!sendFocusOut(reason))
        return;
    // The handler may have passed the focus on itself.
    if (m_focus && m_focus != previous && (m_focus == next || !sendFocusOut(reason)))
        return;

    m_active = m_focus = next;
    if (m_focus) {
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        m_focus->focusInEvent(&focusIn);
    }
}

bool GraphicControl::sendFocusOut(Qt::FocusReason reason)
{
    if (!m_focus || m_focus == m_losingFocus)
        return true;
    const QPointer<GraphicControl> alive = this;
    const GraphicPrimitiveGuard outer(std::exchange(m_losingFocus, m_focus));
    QFocusEvent focusOut(QEvent::FocusOut, reason);
    m_focus->focusOutEvent(&focusOut);
    if (alive)
        m_losingFocus = outer;
    return !alive.isNull();
}

void GraphicControl::hideGPFocus(Qt::FocusReason reason)
{
    if (!m_focus)
        return;
    const GraphicPrimitiveGuard focused(m_focus);
    setFocusGP(nullptr, reason);
    if (focused)
        m_active = focused;
}

void GraphicControl::widgetFocusIn(QFocusEvent *event)
{
    if (GraphicPrimitive *primitive = m_active ? m_active : m_root)
        setFocusGP(primitive, event->reason());
}

void GraphicControl::widgetFocusOut(QFocusEvent *event)
{
    hideGPFocus(event->reason());
}

void GraphicControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    update();
    widgetFocusIn(event);
}

void GraphicControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A pop-up that takes the keyboard focus for its list (a combo box's) moves it there with another reason once it
    // is open, and gives it back with Qt::PopupFocusReason: the primitive keeps its focus meanwhile.
    if (event->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget())
        return;
    update();
    widgetFocusOut(event);
}

void GraphicControl::hideEvent(QHideEvent *)
{
    setFocusGP(m_active, Qt::ActiveWindowFocusReason);
}

bool GraphicControl::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture || event->type() == QEvent::GestureOverride)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    const QPointer<GraphicControl> alive = this;
    return routeEvent(event) || !alive || QWidget::event(event);
}

/// Whether the event is done with, and so not for QWidget.
bool GraphicControl::routeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Timer:
        if (static_cast<QTimerEvent *>(event)->timerId() != m_pressTimer.timerId() || m_dragState != NoDrag)
            return false;
        checkPress(event);
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        keyPressEvent(key);
        event->accept();
        return true;
    }
    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        key->setAccepted(cancelsDrag(key));
        if (m_focus && !key->isAccepted())
            m_focus->shortcutOverrideEvent(key);
        return key->isAccepted();
    }
    case QEvent::ParentChange:
        if (parent())
            styleChanged();
        return false;
    case QEvent::StyleChange:
        styleChanged();
        return false;
    case QEvent::PaletteChange:
        paletteChanged();
        event->accept();
        return true;
    case QEvent::FontChange:
        fontChanged();
        event->accept();
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        setScenesActive(event->type() == QEvent::WindowActivate);
        return false;
    case QEvent::WindowBlocked: {
        const QPointer<GraphicControl> alive = this;
        if (m_pressed)
            m_pressed->windowBlockedEvent(event);
        // A modal window takes the mouse and keyboard from here on, and the release with them. A drag of the grid's
        // own ends as Escape ends it, or the grid would keep both grabbed, and its image on the screen, under the
        // window; a press still waiting to become a drag ends without a click, or the next move after the window,
        // with no button held, would start the drag. A window that only passes through activation leaves both alone,
        // and so does one that the drop itself opens, once the release has ended the press.
        if (!alive || !m_pressed)
            return false;
        if (m_dragState == Dragging && !m_externalDrag && m_dragObject)
            cancelDrag();
        else if (m_dragState == DragPending)
            emulateMouseReleaseEvent(Qt::NoButton);
        return false;
    }
    case QEvent::WindowUnblocked:
        if (m_pressed)
            m_pressed->windowUnBlockedEvent(event);
        return false;
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        if (GraphicPrimitive *hit = hitTest(help->pos()))
            hit->toolTipEvent(hit->mapViewportFromSite(help->pos()), help);
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

void GraphicControl::setScenesActive(bool active)
{
    // An editor that is deactivated loses the focus, and may be closed for it.
    const QPointer<GraphicControl> alive = this;
    const QSet<EmbedGraphicPrimitive *> embedding = m_embedding;
    for (EmbedGraphicPrimitive *primitive : embedding) {
        if (!alive || !m_embedding.contains(primitive))
            continue;
        if (active)
            primitive->activateScene();
        else
            primitive->deactivateScene();
    }
}

void GraphicControl::slot_sceneChanged(const QList<QRectF> &rects)
{
    const auto *host = dynamic_cast<EmbededWidget *>(sender());
    if (host && host->primitive() && !testAttribute(Qt::WA_UpdatesDisabled))
        host->primitive()->sceneChanged(rects);
}

/// Whether the key is done with.
bool GraphicControl::offerKey(QKeyEvent *event, void (GraphicPrimitive::*handler)(QKeyEvent *))
{
    if (!m_focus)
        return false;
    const QPointer<GraphicControl> alive = this;
    event->ignore();
    return offerUpwards(m_focus, [&](GraphicPrimitive *primitive) {
        (primitive->*handler)(event);
        return event->isAccepted() || !alive;
    });
}

void GraphicControl::keyPressEvent(QKeyEvent *event)
{
    if (cancelsDrag(event)) {
        event->accept();
        cancelDrag();
    } else if (!offerKey(event, &GraphicPrimitive::keyPressEvent)) {
        QWidget::keyPressEvent(event);
    }
}

void GraphicControl::keyReleaseEvent(QKeyEvent *event)
{
    if (!offerKey(event, &GraphicPrimitive::keyReleaseEvent))
        QWidget::keyReleaseEvent(event);
}

void GraphicControl::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_focus)
        m_focus->inputMethodEvent(event);
    else
        QWidget::inputMethodEvent(event);
}

QVariant GraphicControl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_focus ? m_focus->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

bool GraphicControl::gestureEvent(QGestureEvent *event)
{
    const QPointer<GraphicControl> alive = this;
    if (m_dragObject)
        deleteDragDropObject();
    event->ignore();

    const auto offer = [&](auto *gesture, auto handler) {
        if (!gesture || !alive)
            return;
        GraphicPrimitive *hit = hitTest(mapFromGlobal(gesture->hotSpot().toPoint()));
        if (offerUpwards(hit, [&](GraphicPrimitive *primitive) { return (primitive->*handler)(gesture); }))
            event->accept();
    };
    offer(static_cast<QPanGesture *>(event->gesture(Qt::PanGesture)), &GraphicPrimitive::panTriggered);
    offer(static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture)), &GraphicPrimitive::pinchTriggered);
    return event->isAccepted() || !alive || QWidget::event(event);
}

void GraphicControl::paintEvent(QPaintEvent *event)
{
    if (!m_root)
        return;
    const bool locked = isPaintLocked();
    QPainter painter(this);
    painter.setFont(font());
    for (const QRect &part : event->region()) {
        if (!m_root)
            break;
        // Intersecting with one rectangle is much cheaper than with the region.
        painter.setClipRect(part);
        PaintList(m_root, QPoint(), windowOpacity(), part)
            .draw(painter, locked ? PaintList::LockedScreen : PaintList::Screen);
    }
    if (m_dragObject && m_dragState == Dragging && !locked) {
        painter.setClipRegion(event->region());
        m_dragObject->paintEvent(painter);
    }
}

void GraphicControl::resizeEvent(QResizeEvent *)
{
    if (m_root)
        m_root->setRect(rect());
}

bool GraphicControl::isPaintLocked() const
{
    return false;
}

void GraphicControl::paletteChanged() {}

void GraphicControl::fontChanged() {}

void GraphicControl::styleChanged() {}

} // namespace Korvan
