#include "KrvEmbedGraphicPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvInputMethodAnswer_p.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QPainter>

#include <functional>
#include <utility>

namespace Korvan {
namespace {

// Copies of an event at another position.

struct MouseEventQt : QMouseEvent
{
    MouseEventQt(const QMouseEvent &event, const QPoint &point) : QMouseEvent(event) { l = w = point; }
};

struct WheelEventQt : QWheelEvent
{
    WheelEventQt(const QWheelEvent &event, const QPoint &point) : QWheelEvent(event) { p = point; }
};

struct ContextMenuEventQt : QContextMenuEvent
{
    ContextMenuEventQt(const QContextMenuEvent &event, const QPoint &point) : QContextMenuEvent(event) { p = point; }
};

} // namespace

EmbededWidget::EmbededWidget(EmbedGraphicPrimitive *primitive)
    : BackstageWidget(primitive->control()), m_primitive(primitive)
{
    if (GraphicControl *control = primitive->control())
        connect(this, &QGraphicsScene::changed, control, &GraphicControl::slot_sceneChanged);
}

EmbedGraphicPrimitive::EmbedGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent)
    : GraphicPrimitive(control, parent)
{
    if (control)
        control->m_embedding.insert(this);
}

EmbedGraphicPrimitive::~EmbedGraphicPrimitive()
{
    if (m_host)
        m_host->m_primitive = nullptr;
    m_host.reset();
    if (!control())
        return;
    control()->m_embedding.remove(this);
    if (control()->focusGP() == this)
        setInputMethodEnabled(false);
}

template <typename Send, typename... Arguments>
bool EmbedGraphicPrimitive::forward(Send send, Arguments... arguments)
{
    const std::shared_ptr<EmbededWidget> host = m_host;
    if (!host)
        return true;
    (*host.*send)(arguments...);
    return host->primitive() != nullptr;
}

QWidget *EmbedGraphicPrimitive::widget() const
{
    return m_host ? m_host->widget() : nullptr;
}

void EmbedGraphicPrimitive::setWidget(QWidget *widget)
{
    if (widget == this->widget())
        return;
    if (!m_host) {
        m_host = std::make_shared<EmbededWidget>(this);
        m_host->setMargins(m_margins);
    }
    const GraphicPrimitiveGuard alive(this);
    forward(&BackstageWidget::setWidget, widget, boundedRect());
    // The hover below is placed by the scene, which otherwise learns its geometry only when it is first painted.
    if (alive && m_host)
        m_host->syncToView();

    // The new widget has missed what told the primitive about the focus and the mouse.
    if (alive && control() && control()->focusGP() == this) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        focusInEvent(&focusIn);
    }
    if (alive && isMouseOver()) {
        const QPoint global = QCursor::pos();
        const QPoint point = mapViewportFromGlobal(global);
        mouseOverEvent(point);
        QMouseEvent move(QEvent::MouseMove, point, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        if (alive)
            mouseMoveEvent(point, &move);
    }
}

void EmbedGraphicPrimitive::setMargins(int left, int top, int right, int bottom)
{
    m_margins = QMargins(left, top, right, bottom);
    if (m_host)
        m_host->setMargins(m_margins);
    updateWidgetGeometry();
}

QRect EmbedGraphicPrimitive::getWidgetGeometry() const
{
    return boundedRect() - m_margins;
}

void EmbedGraphicPrimitive::updateWidgetGeometry()
{
    if (m_host)
        m_host->setGeometry(boundedRect());
}

void EmbedGraphicPrimitive::activateScene()
{
    forward(&BackstageWidget::activate);
}

void EmbedGraphicPrimitive::deactivateScene()
{
    forward(&BackstageWidget::deactivate);
}

void EmbedGraphicPrimitive::setInputMethodEnabled(bool enabled)
{
    GraphicControl *site = control();
    if (!site)
        return;
    site->setAttribute(Qt::WA_InputMethodEnabled, enabled);
    if (enabled) {
        const QPoint offset = site->mapTo(site->window(), QPoint());
        QGuiApplication::inputMethod()->setInputItemTransform(QTransform::fromTranslate(offset.x(), offset.y()));
    }
}

void EmbedGraphicPrimitive::sceneChanged(const QList<QRectF> &rects)
{
    if (!widget() || rects.isEmpty())
        return;
    const QRect widgetArea = getWidgetGeometry().translated(-borderLeft(), -borderTop());
    for (const QRectF &rect : rects) {
        const QRect changed = rect.toRect() & widgetArea;
        if (!changed.isEmpty())
            update(changed);
    }
    // Updating the viewports changes the scene in its turn. Answering that too would never end.
    if (!std::exchange(m_viewportsUpdating, false))
        updateViewports();
}

void EmbedGraphicPrimitive::updateViewports()
{
    const QList<QAbstractScrollArea *> areas = widget()->findChildren<QAbstractScrollArea *>();
    for (const QAbstractScrollArea *area : areas) {
        area->viewport()->update();
        m_viewportsUpdating = m_viewportsUpdating || area->viewport()->isVisible();
    }
}

QCursor EmbedGraphicPrimitive::cursor() const
{
    return widget() ? m_host->cursor() : GraphicPrimitive::cursor();
}

bool EmbedGraphicPrimitive::hasCursor() const
{
    return widget() ? m_host->hasCursor() : GraphicPrimitive::hasCursor();
}

bool EmbedGraphicPrimitive::embeded() const
{
    return true;
}

QSize EmbedGraphicPrimitive::sizeHint()
{
    return widget() ? widget()->sizeHint() : GraphicPrimitive::sizeHint();
}

void EmbedGraphicPrimitive::paintEvent(QPainter &painter)
{
    if (!widget() || painter.opacity() == 0)
        return;
    // New borders come without a resize event.
    updateWidgetGeometry();
    const QPoint origin(borderLeft(), borderTop());
    painter.translate(origin);
    forward(&BackstageWidget::paintContent, std::ref(painter));
    painter.translate(-origin);
}

void EmbedGraphicPrimitive::resizeEvent(const QRect &rect)
{
    GraphicPrimitive::resizeEvent(rect);
    updateWidgetGeometry();
}

void EmbedGraphicPrimitive::wheelEvent(const QPoint &point, QWheelEvent *event)
{
    WheelEventQt copy(*event, point);
    forward(&BackstageWidget::send_wheelEvent, &copy);
    event->setAccepted(copy.isAccepted());
}

void EmbedGraphicPrimitive::focusInEvent(QFocusEvent *event)
{
    if (forward(&BackstageWidget::send_focusInEvent, event->reason()))
        setInputMethodEnabled(m_host && m_host->isInputMethodSupported());
}

void EmbedGraphicPrimitive::focusOutEvent(QFocusEvent *event)
{
    if (forward(&BackstageWidget::send_focusOutEvent, event->reason()))
        setInputMethodEnabled(false);
}

void EmbedGraphicPrimitive::forwardMouse(void (BackstageWidget::*send)(QMouseEvent *), const QPoint &point,
                                         QMouseEvent *event)
{
    MouseEventQt copy(*event, point);
    copy.ignore();
    forward(send, &copy);
    event->setAccepted(copy.isAccepted());
}

void EmbedGraphicPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    forwardMouse(&BackstageWidget::send_mouseMoveEvent, point, event);
}

void EmbedGraphicPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    forwardMouse(&BackstageWidget::send_mousePressEvent, point, event);
}

void EmbedGraphicPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    forwardMouse(&BackstageWidget::send_mouseReleaseEvent, point, event);
}

void EmbedGraphicPrimitive::mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    forwardMouse(&BackstageWidget::send_mouseDoubleClickEvent, point, event);
}

void EmbedGraphicPrimitive::mouseOverEvent(const QPoint &point)
{
    forward(&BackstageWidget::send_mouseOverEvent, point);
}

void EmbedGraphicPrimitive::mouseOutEvent()
{
    if (m_host)
        forward(&BackstageWidget::send_mouseOutEvent, mapViewportFromGlobal(QCursor::pos()));
}

void EmbedGraphicPrimitive::keyPressEvent(QKeyEvent *event)
{
    forward(&BackstageWidget::send_keyPressEvent, event);
}

void EmbedGraphicPrimitive::keyReleaseEvent(QKeyEvent *event)
{
    forward(&BackstageWidget::send_keyReleaseEvent, event);
}

void EmbedGraphicPrimitive::shortcutOverrideEvent(QKeyEvent *event)
{
    forward(&BackstageWidget::send_shortcutOverrideEvent, event);
}

QVariant EmbedGraphicPrimitive::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_host ? movedInputMethodAnswer(m_host->inputMethodQuery(query), mapToSite(QPoint()))
                  : GraphicPrimitive::inputMethodQuery(query);
}

void EmbedGraphicPrimitive::inputMethodEvent(QInputMethodEvent *event)
{
    forward(&BackstageWidget::send_inputMethodEvent, event);
}

void EmbedGraphicPrimitive::showContextMenuEvent(const QPoint &point, QContextMenuEvent *event)
{
    event->ignore();
    ContextMenuEventQt copy(*event, point);
    const bool alive = forward(&BackstageWidget::send_contextMenuEvent, &copy);
    event->setAccepted(copy.isAccepted());
    if (alive && !event->isAccepted())
        GraphicPrimitive::showContextMenuEvent(point, event);
}

} // namespace Korvan
