#pragma once

#include "KrvGraphicPrimitive.h"

#include <QPointer>
#include <QScrollBar>

namespace Korvan {

class ScrollableGraphicPrimitive;

/// A real scroll bar, a child of the control, that lies over a scrollable primitive and scrolls it.
class GraphicPrimitiveScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    GraphicPrimitiveScrollBar(Qt::Orientation orientation, ScrollableGraphicPrimitive *owner);

protected Q_SLOTS:
    void slot_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    friend class ScrollableGraphicPrimitive;

    /// Deletes the bar; later, if it is the bar's own call that deletes its owner.
    void dispose();

    ScrollableGraphicPrimitive *m_owner;
    int m_callsInProgress = 0;
};

/// A primitive whose content, of viewSize(), may be larger than itself. The scroll offset moves all children but the
/// fixed ones. The bars are brought up to date by updateScrollBars() and updateLayout().
class ScrollableGraphicPrimitive : public GraphicPrimitive
{
public:
    /// Whether a scroll bar is shown: never, always, or when the content does not fit.
    enum ScrollOverflow : int { OverflowHidden = 0, OverflowScroll = 1, OverflowAuto = 2 };

    ScrollableGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent);
    explicit ScrollableGraphicPrimitive(GraphicPrimitive *parent);
    ~ScrollableGraphicPrimitive() override;

    const QSize &viewSize() const { return m_viewSize; }
    void setViewSize(const QSize &size) { m_viewSize = size; }
    /// The area inside the borders and the visible bars.
    QRect boundedRect() const;
    /// The size of that area if both bars were visible.
    QSize minBoundedSize();

    virtual int scrollX() const;
    virtual int scrollY() const;
    /// These two neither repaint nor move the bars.
    void setScrollX(int x) { m_scroll.setX(x); }
    void setScrollY(int y) { m_scroll.setY(y); }
    void scrollHorChanged(int value);
    void scrollVerChanged(int value);
    /// While false, the bar takes no press.
    virtual bool canScrollX() const;
    virtual bool canScrollY() const;
    bool isUpdateOnScrolling() const { return m_updateOnScrolling; }
    void setUpdateOnScrolling(bool update) { m_updateOnScrolling = update; }

    ScrollOverflow overflowX() const { return m_overflowX; }
    ScrollOverflow overflowY() const { return m_overflowY; }
    void setOverflow(ScrollOverflow overflow) { applyOverflow(overflow, overflow); }
    void setOverflowX(ScrollOverflow overflow) { applyOverflow(overflow, m_overflowY); }
    void setOverflowY(ScrollOverflow overflow) { applyOverflow(m_overflowX, overflow); }

    /// A fixed primitive does not move when its parent scrolls in that direction.
    static void setFixedGPX(GraphicPrimitive *primitive, bool fixed) { primitive->m_fixedX = fixed; }
    static void setFixedGPY(GraphicPrimitive *primitive, bool fixed) { primitive->m_fixedY = fixed; }
    static bool isGPFixedX(const GraphicPrimitive *primitive) { return primitive->m_fixedX; }
    static bool isGPFixedY(const GraphicPrimitive *primitive) { return primitive->m_fixedY; }

    /// Created, hidden, on the first call.
    GraphicPrimitiveScrollBar *scrollHor();
    GraphicPrimitiveScrollBar *scrollVer();
    bool isHorScrollBarVisible() const { return m_horBarVisible; }
    bool isVerScrollBarVisible() const { return m_verBarVisible; }
    /// These two return the bar if it is to be visible. The widget follows in setScrollBarsPosition().
    GraphicPrimitiveScrollBar *setHorScrollBarVisible(bool visible);
    GraphicPrimitiveScrollBar *setVerScrollBarVisible(bool visible);
    void setScrollBarsPosition();
    /// Decides which bars are needed, places them and sets their ranges.
    virtual void updateScrollBars();

    virtual void scrollXEvent(int x);
    virtual void scrollYEvent(int y);

    QRect viewRect() const override;
    void updateLayout() override;
    bool scrollable() const override;
    void wheelEvent(const QPoint &point, QWheelEvent *event) override;

private:
    friend class ChildPlacement;

    void applyOverflow(ScrollOverflow x, ScrollOverflow y);
    /// The width that the vertical bar asks for and the height that the horizontal one does, if they are visible.
    QSize visibleBarExtents() const;
    /// The room that the visible bars take as they lie now.
    QMargins coveredByBars() const;

    QPointer<GraphicPrimitiveScrollBar> m_verBar;
    QPointer<GraphicPrimitiveScrollBar> m_horBar;
    QPoint m_scroll;
    ScrollOverflow m_overflowX = OverflowHidden;
    ScrollOverflow m_overflowY = OverflowHidden;
    QSize m_viewSize = rect().size();
    bool m_updateOnScrolling = false;
    bool m_verBarVisible = false;
    bool m_horBarVisible = false;
};

} // namespace Korvan
