#pragma once

#include <QCursor>
#include <QEvent>
#include <QGraphicsScene>
#include <QImage>
#include <QMargins>
#include <QPointer>

#include <optional>

class QContextMenuEvent;
class QMouseEvent;
class QWheelEvent;

namespace Korvan {

class BackstageWidgetBase : public QGraphicsScene
{
public:
    explicit BackstageWidgetBase(QObject *parent = nullptr) : QGraphicsScene(parent) {}
};

/// Lets a surface that has no child widgets show and operate one real widget. The widget lives off screen in this
/// scene: the surface paints it with paintContent(), passes its own events to the send_ functions, and repaints on
/// QGraphicsScene::changed().
///
/// The geometry and the positions of events are in the surface's coordinates. Scene coordinates start at the
/// geometry's top-left corner. While there is no enabled widget every event comes back ignored.
class BackstageWidget : public BackstageWidgetBase
{
    Q_OBJECT
public:
    /// `view` is the widget in whose area the content is shown.
    explicit BackstageWidget(QWidget *view, QObject *parent = nullptr);
    /// Deletes the hosted widget.
    ~BackstageWidget() override;

    virtual QWidget *widget() const;
    /// Takes `widget` from its parent and owns it. The widget hosted before goes back to the caller.
    /// An invalid `geometry` stands for the widget's size at the origin.
    void setWidget(QWidget *widget, const QRect &geometry = QRect());
    QGraphicsScene *scene() const;

    /// The geometry as of the last syncToView().
    QRect geometry() const;
    void setGeometry(const QRect &geometry);
    QMargins margins() const { return m_margins; }
    /// New margins move the geometry to the origin.
    void setMargins(const QMargins &margins);
    void setMargins(int left, int top, int right, int bottom);
    /// Applies the geometry and the margins to the scene and the widget.
    void syncToView();

    /// Paints the widget, without its window background, in scene coordinates.
    void paintContent(QPainter &painter);
    /// Says where on screen the geometry's top-left corner is, so that the widget's pop-ups open in their place.
    void setGlobalPos(const QPoint &pos) const;

    void activate();
    void deactivate();
    bool hasFocusItem() const;
    bool hasMouseGrabber() const;

    bool isInputMethodSupported() const;
    /// Places in the answer are in scene coordinates.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Whether the widget under the mouse has a cursor of its own.
    bool hasCursor() const;
    QCursor cursor() const;
    QWidget *findWidgetByPos(const QPoint &scenePos) const;
    void checkCursor(const QPoint &scenePos);

    /// A Tab that does not move the focus inside the widget comes back ignored.
    void send_keyPressEvent(QKeyEvent *event);
    void send_keyReleaseEvent(QKeyEvent *event);
    void send_inputMethodEvent(QInputMethodEvent *event);
    void send_shortcutOverrideEvent(QKeyEvent *event);
    void send_shortcutEvent(QKeyEvent *event);
    /// Triggers the first action of the widget's descendants that has the key as its window shortcut.
    bool tryShortcut(QKeyEvent *event);

    void send_focusInEvent(Qt::FocusReason reason);
    void send_focusOutEvent(Qt::FocusReason reason);

    void send_mouseOverEvent(const QPoint &pos);
    void send_mouseOutEvent(const QPoint &pos);
    void send_mouseMoveEvent(QMouseEvent *event);
    void send_mousePressEvent(QMouseEvent *event);
    void send_mouseReleaseEvent(QMouseEvent *event);
    void send_mouseDoubleClickEvent(QMouseEvent *event);
    void send_wheelEvent(QWheelEvent *event);
    void send_contextMenuEvent(QContextMenuEvent *event);

    /// Records a press, and forgets it when the widget or the buttons change.
    void updateMousePressWidget(QWidget *widget, Qt::MouseButtons buttons);

protected Q_SLOTS:
    void widgetDestroyed();

private:
    struct PointerPosition
    {
        QPointF scene;
        QPoint screen;
    };

    void releaseWidget();
    void clearPressRecord();
    QWidget *enabledWidget() const;
    bool canForward(QEvent *event) const;
    QWidget *keyTarget() const;
    /// The top-left corner of the hosted widget in the scene.
    QPoint placeInScene() const;
    QRect contentRect() const;
    PointerPosition positionOf(const QMouseEvent *event) const;
    void moveWithoutProxy(const QPoint &pos) const;
    void returnFromScreen();

    void sendButtonDown(QEvent::Type type, QMouseEvent *event);
    void sendMouse(QEvent::Type type, QMouseEvent *event, const PointerPosition &previous);
    void sendHover(QEvent::Type type, const QPoint &pos);
    bool sendToScene(QGraphicsSceneEvent *event);
    bool deliver(QObject *receiver, QEvent *event);

    QPointer<QWidget> m_view;
    QWidget *m_widget = nullptr;
    QPointer<QWidget> m_cursorWidget;
    QPointer<QWidget> m_pressWidget;
    Qt::MouseButtons m_pressButtons;
    QPointer<QGraphicsProxyWidget> m_proxy;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    QMargins m_margins;
    QRect m_geometry;
    PointerPosition m_buttonDown;
    PointerPosition m_last;
    /// Where in the view the scene was last painted.
    std::optional<QPoint> m_paintedAt;
    /// What paintContent() last rendered, kept for its buffer.
    QImage m_picture;
    /// The widget's place in the scene, while setGlobalPos() has it at its place on screen.
    mutable std::optional<QPoint> m_placeInScene;
};

} // namespace Korvan
