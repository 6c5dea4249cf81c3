#pragma once

#include <QBasicTimer>
#include <QSet>
#include <QWidget>

#include <memory>

class QGestureEvent;

namespace Korvan {

class Effects;
class EmbedGraphicPrimitive;
class GraphicPrimitive;
class GridDragDropObject;
class GridNativeDragObject;

/// The widget that shows a tree of GraphicPrimitive and turns its own events into calls on them.
///
/// Tab and Backtab go to the primitives like other keys, and never move the focus to another widget.
class GraphicControl : public QWidget
{
    Q_OBJECT
public:
    enum DragDropState : int {
        NoDrag = 0,
        DragPending = 1, ///< there is a drag object, but the mouse has not yet moved far enough
        Dragging = 2
    };

    explicit GraphicControl(QWidget *parent = nullptr);
    /// Does not delete the root. Whoever owns the control does that first, or calls setRoot(nullptr).
    ~GraphicControl() override;

    GraphicPrimitive *rootPrimitive() const { return m_root; }
    /// Deletes the previous root. The new one is kept at the widget's size.
    void setRoot(GraphicPrimitive *root);
    void updateLayout();
    GraphicPrimitive *hitTest(const QPoint &point);
    Effects *effects() const { return m_effects.get(); }
    /// Called by the destructor of every primitive.
    void deleteGPNotify(GraphicPrimitive *primitive);

    /// The primitive that gets the keys.
    GraphicPrimitive *focusGP() const { return m_focus; }
    void setFocusGP(GraphicPrimitive *primitive, Qt::FocusReason reason);
    /// The focus primitive, or the one that will be it again when the widget regains the focus.
    GraphicPrimitive *activeGP() const { return m_active; }
    void setActiveGP(GraphicPrimitive *primitive) { m_active = primitive; }
    /// Takes the focus from its primitive, which stays the active one.
    void hideGPFocus(Qt::FocusReason reason);
    void widgetFocusIn(QFocusEvent *event);
    void widgetFocusOut(QFocusEvent *event);

    GraphicPrimitive *mouseOverGP() const { return m_mouseOver; }
    GraphicPrimitive *pressedGP() const { return m_pressed; }
    void setPressedGP(GraphicPrimitive *primitive);
    /// Finds the primitive under the mouse. Unless forced, the out and over events wait until nothing is pressed.
    void mouseOverUpdate(const QPoint &point, bool force);
    void doMouseMove(const QPoint &point, QMouseEvent *event);
    /// To be called when primitives may have moved under a resting mouse.
    void geometryChanged();
    /// Ends the press as a release at the cursor would. Returns whether that event was accepted.
    bool emulateMouseReleaseEvent(Qt::MouseButton button);

    DragDropState dragDropState() const { return m_dragState; }
    GridDragDropObject *getDragDropObject() const { return m_dragObject; }
    /// Where the press that prepared the drag object was, in the control's coordinates.
    QPoint dragStartPoint() const { return m_dragStart; }
    /// Ends the drag without a drop. The object lives until the event loop is reached.
    void deleteDragDropObject();
    /// Gives the object the target at `point`, if there is one that takes it, and then its move event.
    virtual void moveDragDropObject(const QPoint &point, GridDragDropObject *object);
    /// The object for a drag that enters from outside; null refuses it.
    virtual GridNativeDragObject *createNativeDragDropObject(const QPoint &point);

    /// While true, paint events draw nothing.
    virtual bool isPaintLocked() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    virtual bool gestureEvent(QGestureEvent *event);
    /// These two take the place of QWidget's handling of the change.
    virtual void paletteChanged();
    virtual void fontChanged();
    /// Also called for a new parent, whose style sheet may differ.
    virtual void styleChanged();

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private Q_SLOTS:
    void slot_sceneChanged(const QList<QRectF> &rects);

private:
    friend class EmbedGraphicPrimitive;
    friend class EmbededWidget;
    friend class GraphicPrimitiveScrollBar;

    // Any handler of a primitive may delete the control too. The steps that return a bool and are not questions
    // return false when that has happened.

    bool routeEvent(QEvent *event);
    bool offerKey(QKeyEvent *event, void (GraphicPrimitive::*handler)(QKeyEvent *));
    bool sendFocusOut(Qt::FocusReason reason);
    void setScenesActive(bool active);

    QPoint cursorPoint() const;
    /// The primitive that gets the moves and decides on the cursor.
    GraphicPrimitive *mouseTarget() const { return m_pressed ? m_pressed : m_mouseOver; }
    bool beginPress(Qt::MouseButton buttonOfOpenPress);
    void checkPress(QEvent *tick);
    void applyCursor();

    bool prepareDrag(const QPoint &point);
    bool startDrag();
    bool beginDragObject();
    void continueDrag(const QPoint &point);
    void finishDrag(const QPoint &point);
    bool drop(const QPoint &point);
    bool cancelsDrag(const QKeyEvent *event) const;
    void cancelDrag();
    bool isDropAccepted() const;
    GridNativeDragObject *describeDrag(const QDropEvent *event);

    GraphicPrimitive *m_root = nullptr;
    GraphicPrimitive *m_mouseOver = nullptr;
    /// The primitive that has had its over event and not yet its out event. During a press it lags behind.
    GraphicPrimitive *m_entered = nullptr;
    GraphicPrimitive *m_pressed = nullptr;
    GraphicPrimitive *m_active = nullptr;
    GraphicPrimitive *m_focus = nullptr;
    /// The primitive that is in its focus-out handler.
    GraphicPrimitive *m_losingFocus = nullptr;

    GridDragDropObject *m_dragObject = nullptr;
    DragDropState m_dragState = NoDrag;
    bool m_externalDrag = false;
    bool m_endingDrag = false;
    QPoint m_dragStart;

    std::unique_ptr<Effects> m_effects;
    /// Notices a release that went elsewhere, such as to a pop-up.
    QBasicTimer m_pressTimer;
    QSet<EmbedGraphicPrimitive *> m_embedding;
};

} // namespace Korvan
