#include "KrvBackstageWidget.h"

#include "KrvInputMethodAnswer_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <utility>

// QCoreApplication names this function as its friend and leaves it to whoever needs it.
bool qt_sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

namespace Korvan {
namespace {

QRect roundedRect(const QRectF &rect)
{
    return QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                 QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1));
}

bool isFocusKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

/// Whether the widget takes Tab as text, as a text edit does unless Tab is to move the focus.
bool typesTabs(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    return false;
}

bool canBeShortcut(int key)
{
    return key != 0 && key != Qt::Key_unknown && key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Meta
           && key != Qt::Key_Alt;
}

/// Whether a shortcut of `owner`'s action reaches the hosted widget's focus widget: window shortcuts of the hosted
/// widget's descendants, and those of a widget or its children where the focus is in it, the hosted widget's own
/// included. Application shortcuts are Qt's own to deliver.
bool shortcutReaches(const QAction *action, const QWidget *owner, const QWidget *root, const QWidget *focused)
{
    switch (action->shortcutContext()) {
    case Qt::WindowShortcut:
        return owner != root;
    case Qt::WidgetWithChildrenShortcut:
        return owner == focused || owner->isAncestorOf(focused);
    case Qt::WidgetShortcut:
        return owner == focused;
    case Qt::ApplicationShortcut:
        break;
    }
    return false;
}

/// The first enabled action of the hosted widget or its descendants whose shortcut is `keys` and reaches the focus.
QAction *findShortcut(QWidget *root, const QWidget *focused, const QKeySequence &keys)
{
    QList<QWidget *> owners = root->findChildren<QWidget *>();
    owners.prepend(root);
    for (const QWidget *owner : qAsConst(owners)) {
        const QList<QAction *> actions = owner->actions();
        for (QAction *action : actions) {
            if (action->isEnabled() && action->shortcut() == keys && shortcutReaches(action, owner, root, focused))
                return action;
        }
    }
    return nullptr;
}

} // namespace

BackstageWidget::BackstageWidget(QWidget *view, QObject *parent) : BackstageWidgetBase(parent), m_view(view)
{
    // There is one item at most.
    setItemIndexMethod(NoIndex);
}

BackstageWidget::~BackstageWidget()
{
    const QPointer<QWidget> hosted = m_widget;
    releaseWidget();
    delete hosted;
}

QWidget *BackstageWidget::widget() const
{
    return m_widget;
}

QGraphicsScene *BackstageWidget::scene() const
{
    return const_cast<BackstageWidget *>(this);
}

void BackstageWidget::setWidget(QWidget *widget, const QRect &geometry)
{
    if (widget == m_widget)
        return;
    releaseWidget();
    m_widget = widget;
    if (!widget)
        return;

    connect(widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
    // A proxy embeds only windows. The flag lets the widget's pop-ups be real windows.
    widget->setParent(nullptr, widget->windowFlags() | Qt::BypassGraphicsProxyWidget);
    m_proxy = addWidget(widget);
    m_proxy->setMinimumSize(0, 0);
    m_geometry = geometry.isValid() ? geometry : widget->rect();
}

void BackstageWidget::releaseWidget()
{
    returnFromScreen();
    m_cursorWidget = nullptr;
    clearPressRecord();
    if (m_widget)
        disconnect(m_widget, &QObject::destroyed, this, &BackstageWidget::widgetDestroyed);
    m_widget = nullptr;

    QGraphicsProxyWidget *proxy = std::exchange(m_proxy, nullptr);
    if (!proxy)
        return;
    proxy->setWidget(nullptr);
    delete proxy;
}

void BackstageWidget::widgetDestroyed()
{
    // The proxy is told too, and deletes itself. It must not be asked to let go of half a widget.
    m_widget = nullptr;
    m_proxy = nullptr;
    m_placeInScene.reset();
    releaseWidget();
}

QRect BackstageWidget::geometry() const
{
    return roundedRect(sceneRect());
}

void BackstageWidget::setGeometry(const QRect &geometry)
{
    m_geometry = geometry;
}

void BackstageWidget::setMargins(const QMargins &margins)
{
    if (margins == m_margins)
        return;
    m_margins = margins;
    m_geometry.moveTo(0, 0);
}

void BackstageWidget::setMargins(int left, int top, int right, int bottom)
{
    setMargins(QMargins(left, top, right, bottom));
}

QRect BackstageWidget::contentRect() const
{
    return {QPoint(m_margins.left(), m_margins.top()), m_geometry.size().shrunkBy(m_margins).expandedTo({0, 0})};
}

void BackstageWidget::syncToView()
{
    if (sceneRect() != m_geometry)
        setSceneRect(m_geometry);
    returnFromScreen();

    QWidget *hosted = widget();
    const QRect target = contentRect();
    if (!hosted || hosted->geometry() == target)
        return;
    hosted->setGeometry(target);
    hosted->setVisible(!target.isEmpty());
    hosted->setAttribute(Qt::WA_Mapped, !target.isEmpty());
}

void BackstageWidget::paintContent(QPainter &painter)
{
    QWidget *hosted = widget();
    if (!hosted)
        return;
    syncToView();
    if (painter.device() == m_view)
        m_paintedAt = painter.worldTransform().map(QPoint());
    if (painter.opacity() == 0)
        return;

    const QRect paintable = painter.hasClipping() ? roundedRect(painter.clipBoundingRect())
                                                  : QRect(0, 0, painter.device()->width(), painter.device()->height());
    const QPoint origin = hosted->geometry().topLeft();
    const QRect area = paintable.translated(-origin) & hosted->rect();
    if (area.isEmpty())
        return;
    // Rendered straight onto a painter that is already translated, a widget's children are clipped in the wrong
    // place: the content of a scroll area would show in the corner between its bars and over its frame.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels = area.size() * ratio;
    if (m_picture.size() != pixels)
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    hosted->render(&m_picture, QPoint(), area, QWidget::DrawChildren);
    painter.drawImage(origin + area.topLeft(), m_picture);
}

void BackstageWidget::setGlobalPos(const QPoint &pos) const
{
    QWidget *hosted = widget();
    QWindow *handle = hosted ? hosted->window()->windowHandle() : nullptr;
    if (!handle)
        return;
    const QPoint target = pos + QPoint(m_margins.left(), m_margins.top());
    if (handle->position() != target)
        handle->setGeometry(QRect(target, handle->size()));

    // Until the window system has confirmed a geometry, Qt ignores the native window and maps through the
    // widget's own position. The click that first moves the window would open its pop-up in the screen's corner.
    if (hosted == m_widget && hosted->mapToGlobal(QPoint()) != target) {
        if (!m_placeInScene)
            m_placeInScene = hosted->geometry().topLeft();
        moveWithoutProxy(target);
    }
}

void BackstageWidget::returnFromScreen()
{
    if (const std::optional<QPoint> place = std::exchange(m_placeInScene, std::nullopt)) {
        moveWithoutProxy(*place);
        m_proxy->setPos(*place);
    }
}

void BackstageWidget::moveWithoutProxy(const QPoint &pos) const
{
    m_widget->removeEventFilter(m_proxy);
    m_widget->setGeometry(QRect(pos, m_widget->size()));
    m_widget->installEventFilter(m_proxy);
}

void BackstageWidget::activate()
{
    if (isActive())
        return;
    QEvent event(QEvent::WindowActivate);
    deliver(this, &event);
}

void BackstageWidget::deactivate()
{
    if (!isActive())
        return;
    QEvent event(QEvent::WindowDeactivate);
    deliver(this, &event);
}

bool BackstageWidget::hasFocusItem() const
{
    return focusItem() != nullptr;
}

bool BackstageWidget::hasMouseGrabber() const
{
    return mouseGrabberItem() != nullptr;
}

bool BackstageWidget::isInputMethodSupported() const
{
    return widget() && widget()->testAttribute(Qt::WA_InputMethodEnabled);
}

QVariant BackstageWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    QWidget *hosted = widget();
    if (!hosted)
        return {};
    // The focus widget answers in its own coordinates, which may lie anywhere inside the margins.
    const QWidget *target = keyTarget();
    return movedInputMethodAnswer(target->inputMethodQuery(query), placeInScene() + target->mapTo(hosted, QPoint()));
}

bool BackstageWidget::hasCursor() const
{
    return !m_cursorWidget.isNull();
}

QCursor BackstageWidget::cursor() const
{
    return m_cursorWidget ? m_cursorWidget->cursor() : QCursor(Qt::ForbiddenCursor);
}

QWidget *BackstageWidget::findWidgetByPos(const QPoint &scenePos) const
{
    QWidget *hosted = widget();
    if (!hosted)
        return nullptr;
    const QPoint local = scenePos - placeInScene();
    if (!hosted->rect().contains(local))
        return nullptr;
    QWidget *child = hosted->childAt(local);
    return child ? child : hosted;
}

void BackstageWidget::checkCursor(const QPoint &scenePos)
{
    QWidget *candidate = findWidgetByPos(scenePos);
    while (candidate && !candidate->testAttribute(Qt::WA_SetCursor))
        candidate = candidate->parentWidget();
    m_cursorWidget = candidate;
}

QWidget *BackstageWidget::enabledWidget() const
{
    QWidget *hosted = widget();
    return hosted && hosted->isEnabled() ? hosted : nullptr;
}

/// Ignores the event when there is nobody to take it.
bool BackstageWidget::canForward(QEvent *event) const
{
    if (enabledWidget())
        return true;
    event->ignore();
    return false;
}

QPoint BackstageWidget::placeInScene() const
{
    return m_placeInScene.value_or(widget()->geometry().topLeft());
}

QWidget *BackstageWidget::keyTarget() const
{
    QWidget *focused = widget()->focusWidget();
    return focused ? focused : widget();
}

/// False when this object did not survive: Enter may well close the editor.
bool BackstageWidget::deliver(QObject *receiver, QEvent *event)
{
    const QPointer<BackstageWidget> self = this;
    qt_sendSpontaneousEvent(receiver, event);
    if (self)
        returnFromScreen();
    return !self.isNull();
}

void BackstageWidget::send_keyPressEvent(QKeyEvent *event)
{
    if (!canForward(event))
        return;
    // A key reaches the widget as the window system hands it one: accepted until the widget ignores it. Widgets act
    // on some keys and leave them so (a combo box opens its list on Alt+Down); those keys are done with.
    event->accept();
    // A key can open a pop-up too, and carries no position.
    if (m_view && m_paintedAt)
        setGlobalPos(m_view->mapToGlobal(*m_paintedAt));
    // A text edit that types its tabs keeps the key, and the view does not move on from its cell as well.
    if (!isFocusKey(event) || typesTabs(keyTarget())) {
        deliver(keyTarget(), event);
        return;
    }

    const QWidget *focusedBefore = widget()->focusWidget();
    if (deliver(widget(), event) && widget() && widget()->focusWidget() == focusedBefore)
        event->ignore();
}

void BackstageWidget::send_keyReleaseEvent(QKeyEvent *event)
{
    if (canForward(event))
        deliver(keyTarget(), event);
}

void BackstageWidget::send_inputMethodEvent(QInputMethodEvent *event)
{
    if (canForward(event))
        deliver(keyTarget(), event);
}

void BackstageWidget::send_shortcutOverrideEvent(QKeyEvent *event)
{
    send_shortcutEvent(event);
}

void BackstageWidget::send_shortcutEvent(QKeyEvent *event)
{
    event->ignore();
    if (enabledWidget() && deliver(keyTarget(), event) && !event->isAccepted())
        tryShortcut(event);
}

bool BackstageWidget::tryShortcut(QKeyEvent *event)
{
    if (!canBeShortcut(event->key()) || !canForward(event))
        return false;
    QAction *action =
        findShortcut(widget(), keyTarget(), QKeySequence(event->key() | static_cast<int>(event->modifiers())));
    if (!action)
        return false;
    action->activate(QAction::Trigger);
    event->accept();
    return true;
}

void BackstageWidget::send_focusInEvent(Qt::FocusReason reason)
{
    activate();
    if (!enabledWidget())
        return;
    syncToView();
    keyTarget()->setFocus(reason);
}

void BackstageWidget::send_focusOutEvent(Qt::FocusReason reason)
{
    // The widget learns that it has lost the focus in here, and may be closed for it.
    const QPointer<BackstageWidget> self = this;
    deactivate();
    if (self && enabledWidget())
        setFocusItem(nullptr, reason);
}

bool BackstageWidget::sendToScene(QGraphicsSceneEvent *event)
{
    event->setWidget(m_view);
    return deliver(this, event);
}

void BackstageWidget::sendHover(QEvent::Type type, const QPoint &pos)
{
    const QPointF scenePos = pos - sceneRect().topLeft();
    const QPoint screenPos = QCursor::pos();
    QGraphicsSceneHoverEvent hover(type);
    hover.setScenePos(scenePos);
    hover.setScreenPos(screenPos);
    hover.setLastScenePos(scenePos);
    hover.setLastScreenPos(screenPos);
    hover.ignore();
    if (sendToScene(&hover) && type == QEvent::GraphicsSceneHoverEnter)
        checkCursor(scenePos.toPoint());
}

void BackstageWidget::send_mouseOverEvent(const QPoint &pos)
{
    if (!enabledWidget())
        return;
    clearPressRecord();
    sendHover(QEvent::GraphicsSceneHoverEnter, pos);
}

void BackstageWidget::send_mouseOutEvent(const QPoint &pos)
{
    if (!enabledWidget())
        return;
    clearPressRecord();
    if (QGraphicsItem *grabber = mouseGrabberItem())
        grabber->ungrabMouse();
    sendHover(QEvent::GraphicsSceneHoverLeave, pos);
}

BackstageWidget::PointerPosition BackstageWidget::positionOf(const QMouseEvent *event) const
{
    return {event->pos() - sceneRect().topLeft(), event->globalPos()};
}

void BackstageWidget::sendMouse(QEvent::Type type, QMouseEvent *event, const PointerPosition &previous)
{
    const PointerPosition current = positionOf(event);
    QGraphicsSceneMouseEvent mouse(type);
    if (m_pressedButton != Qt::NoButton) {
        mouse.setButtonDownScenePos(m_pressedButton, m_buttonDown.scene);
        mouse.setButtonDownScreenPos(m_pressedButton, m_buttonDown.screen);
    }
    mouse.setScenePos(current.scene);
    mouse.setScreenPos(current.screen);
    mouse.setLastScenePos(previous.scene);
    mouse.setLastScreenPos(previous.screen);
    mouse.setButtons(event->buttons());
    mouse.setButton(event->button());
    mouse.setModifiers(event->modifiers());
    mouse.setSource(event->source());
    mouse.setFlags(event->flags());
    mouse.ignore();

    const bool survived = sendToScene(&mouse);
    event->setAccepted(mouse.isAccepted());
    if (survived && type == QEvent::GraphicsSceneMouseMove)
        checkCursor(current.scene.toPoint());
}

void BackstageWidget::sendButtonDown(QEvent::Type type, QMouseEvent *event)
{
    if (!canForward(event))
        return;
    setGlobalPos(geometry().topLeft() + event->globalPos() - event->pos());
    m_pressedButton = event->button();
    m_buttonDown = m_last = positionOf(event);
    sendMouse(type, event, m_last);
}

void BackstageWidget::send_mousePressEvent(QMouseEvent *event)
{
    sendButtonDown(QEvent::GraphicsSceneMousePress, event);
}

void BackstageWidget::send_mouseDoubleClickEvent(QMouseEvent *event)
{
    sendButtonDown(QEvent::GraphicsSceneMouseDoubleClick, event);
}

void BackstageWidget::send_mouseMoveEvent(QMouseEvent *event)
{
    if (!canForward(event))
        return;
    updateMousePressWidget(m_pressWidget, event->buttons());
    sendMouse(QEvent::GraphicsSceneMouseMove, event, std::exchange(m_last, positionOf(event)));
}

void BackstageWidget::send_mouseReleaseEvent(QMouseEvent *event)
{
    if (!canForward(event)) {
        clearPressRecord();
        return;
    }
    setGlobalPos(geometry().topLeft() + event->globalPos() - event->pos());
    sendMouse(QEvent::GraphicsSceneMouseRelease, event, m_last);
}

void BackstageWidget::send_wheelEvent(QWheelEvent *event)
{
    if (!canForward(event))
        return;
    const QPoint angle = event->angleDelta();
    const bool horizontal = qAbs(angle.x()) > qAbs(angle.y());
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setScenePos(event->position().toPoint() - geometry().topLeft());
    wheel.setScreenPos(event->globalPosition().toPoint());
    wheel.setButtons(event->buttons());
    wheel.setModifiers(event->modifiers());
    wheel.setDelta(horizontal ? angle.x() : angle.y());
    wheel.setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
    wheel.ignore();
    sendToScene(&wheel);
    event->setAccepted(wheel.isAccepted());
}

void BackstageWidget::send_contextMenuEvent(QContextMenuEvent *event)
{
    if (!canForward(event))
        return;
    // A proxy without the focus would accept the request and keep it from the widget.
    if (!hasFocusItem()) {
        event->ignore();
        return;
    }
    QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
    request.setScenePos(event->pos() - geometry().topLeft());
    request.setScreenPos(event->globalPos());
    request.setModifiers(event->modifiers());
    request.setReason(static_cast<QGraphicsSceneContextMenuEvent::Reason>(event->reason()));
    request.setAccepted(event->isAccepted());
    sendToScene(&request);
    event->setAccepted(request.isAccepted());
}

void BackstageWidget::updateMousePressWidget(QWidget *widget, Qt::MouseButtons buttons)
{
    if (!m_pressWidget) {
        m_pressWidget = widget;
        m_pressButtons = widget ? buttons : Qt::NoButton;
    } else if (widget != m_pressWidget || buttons != m_pressButtons) {
        clearPressRecord();
    }
}

void BackstageWidget::clearPressRecord()
{
    m_pressWidget = nullptr;
    m_pressButtons = Qt::NoButton;
}

} // namespace Korvan
