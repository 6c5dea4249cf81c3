#pragma once

#include "KrvBackstageWidget.h"
#include "KrvGraphicPrimitive.h"

#include <memory>

namespace Korvan {

class EmbedGraphicPrimitive;

/// The off-screen home of the widget of an EmbedGraphicPrimitive.
class EmbededWidget : public BackstageWidget
{
public:
    explicit EmbededWidget(EmbedGraphicPrimitive *primitive);

    /// Null from when the primitive is deleted in one of the widget's events until that event is over.
    EmbedGraphicPrimitive *primitive() const { return m_primitive; }

private:
    friend class EmbedGraphicPrimitive;

    EmbedGraphicPrimitive *m_primitive;
};

/// A primitive that shows and operates a real widget, which is no child of the control. The widget is clipped, stacked
/// and faded like anything else that a primitive paints. It gets the keys while the primitive has the focus.
class EmbedGraphicPrimitive : public GraphicPrimitive
{
public:
    EmbedGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent);
    /// Deletes the widget.
    ~EmbedGraphicPrimitive() override;

    QWidget *widget() const;
    /// Owns `widget`, which may be null. The widget embedded before goes back to the caller.
    void setWidget(QWidget *widget);
    /// The space between the borders and the widget.
    void setMargins(int left, int top, int right, int bottom);
    /// In painting coordinates.
    QRect getWidgetGeometry() const;
    void updateWidgetGeometry();

    void activateScene();
    void deactivateScene();
    /// Says whether the control takes input from an input method.
    void setInputMethodEnabled(bool enabled);
    /// The widget asks for a repaint of these rectangles, in content coordinates.
    void sceneChanged(const QList<QRectF> &rects);

    QCursor cursor() const override;
    bool hasCursor() const override;
    bool embeded() const override;
    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    void wheelEvent(const QPoint &point, QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void shortcutOverrideEvent(QKeyEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void showContextMenuEvent(const QPoint &point, QContextMenuEvent *event) override;

private:
    /// Calls the host, if there is one. False when the widget's answer deleted this primitive.
    template <typename Send, typename... Arguments>
    bool forward(Send send, Arguments... arguments);
    void forwardMouse(void (BackstageWidget::*send)(QMouseEvent *), const QPoint &point, QMouseEvent *event);
    void updateViewports();

    /// Shared with the calls in progress: a scene cannot be deleted while it delivers an event.
    std::shared_ptr<EmbededWidget> m_host;
    QMargins m_margins;
    bool m_viewportsUpdating = false;
};

} // namespace Korvan
