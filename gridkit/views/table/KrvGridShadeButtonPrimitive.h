#pragma once

#include "KrvGraphicPrimitive.h"

#include <QIcon>
#include <QObject>
#include <QPalette>

namespace Korvan {

class GridViewBase;

/// A painted button of the grid's panels. Its glass-textured background takes the theme's shade colours: Mid at rest,
/// Light under the mouse and Dark while pressed. Hover and press come from the control.
class GridShadeButtonPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    explicit GridShadeButtonPrimitive(GraphicPrimitive *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    const QIcon &icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    /// An auto-raised button paints no background until it is hovered or pressed.
    bool autoRise() const { return m_autoRaise; }
    void setAutoRaise(bool autoRaise) { m_autoRaise = autoRaise; }
    /// A sub-button also passes hover and moves on to its parent, so that a panel keeps its own hover behaviour.
    bool isSubButton() const { return m_subButton; }
    void setSubButton(bool subButton) { m_subButton = subButton; }

    QSize sizeHint() override;
    void mouseMoveEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &point, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;

    /// Emits clicked(); kinds that act by themselves override it.
    virtual void doClick(QMouseEvent *event);
    virtual void paintTexture(QPainter &painter, const QColor &color, const QRect &rect);
    virtual QPalette getButtonPalette() const;
    /// The caption's colour, or black or white where the glass is too near it: the push button's white caption would
    /// vanish in its lit glass, which the default shade makes white.
    static QColor readableCaption(const QColor &caption, const QColor &glass);

Q_SIGNALS:
    void clicked();

protected:
    /// The measure of the caption, with room for a square icon when there is one.
    QSize shadeSizeHint();

private:
    QString m_text;
    QIcon m_icon;
    bool m_autoRaise = false;
    bool m_subButton = false;
};

/// A shade button with a flatter glass and white text.
class GridPushButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridPushButtonPrimitive(GraphicPrimitive *parent);

    QSize sizeHint() override;
    void paintTexture(QPainter &painter, const QColor &color, const QRect &rect) override;
    QPalette getButtonPalette() const override;
};

/// The small cross that closes a panel, with no background.
class GridCloseButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridCloseButtonPrimitive(GraphicPrimitive *parent);

    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;

    /// Paints the cross centred in `rect`, also for plain widgets, at its own size times `zoom`.
    static void paint(QPainter &painter, const QRect &rect, bool pressed, bool mouseOver, QWidget *widget,
                      double zoom = 1.0);
};

/// The pin of the filter panel, which shows whether the panel hides itself.
class GridPinButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridPinButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent);

    QSize sizeHint() override;
    void paintEvent(QPainter &painter) override;

private:
    GridViewBase *m_view;
};

} // namespace Korvan
