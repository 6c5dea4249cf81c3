/*
 * Gives a primitive scroll bars that are widgets on its control, and keeps them in step with its
 * content size and scroll offset. updateScrollBars() decides which bars are needed, places them
 * and sets their ranges from the area they leave. A new value of a bar goes through
 * slot_valueChanged() to the owner, which sets its offset and then runs its scroll event. Bars are
 * created on first demand and released through dispose(), because the owner may be destroyed while
 * a bar is still calling it.
 */
#include "KrvScrollableGraphicPrimitive.h"

#include "KrvGraphicControl.h"

#include <QMouseEvent>

namespace Korvan {
namespace {

// IfTheOtherIs means that the content fits the full length, but not what the other bar would leave
// of it.
enum class BarNeed { No, Yes, IfTheOtherIs };

/// `room` is what is left along the bar beside the other bar, and `otherExtent` what that one takes.
BarNeed needOf(ScrollableGraphicPrimitive::ScrollOverflow overflow, int content, int room, int otherExtent)
{
    if (overflow == ScrollableGraphicPrimitive::OverflowScroll)
        return BarNeed::Yes;
    if (overflow == ScrollableGraphicPrimitive::OverflowHidden || content <= room)
        return BarNeed::No;
    // With a full length of 100 and another bar of 15, the room is 85: content of 80 needs no bar,
    // 110 needs one, and 90 needs one only beside the other bar.
    return content > room + otherExtent ? BarNeed::Yes : BarNeed::IfTheOtherIs;
}

bool isShown(BarNeed bar, BarNeed other)
{
    // Two bars that each depend on the other both stay away, since the content fits without them.
    return bar == BarNeed::Yes || (bar == BarNeed::IfTheOtherIs && other == BarNeed::Yes);
}

int lessExtent(int length, int extent)
{
    return extent > 0 ? qMax(0, length - extent) : length;
}

GraphicPrimitiveScrollBar *createBar(Qt::Orientation orientation, ScrollableGraphicPrimitive *owner)
{
    auto *bar = new GraphicPrimitiveScrollBar(orientation, owner);
    bar->hide();
    // coveredByBars() reads the widget's actual size, so the bar gets a sensible one before it is
    // first placed.
    bar->resize(bar->sizeHint());
    return bar;
}

void placeBar(QScrollBar *bar, bool shown, const QRect &geometry)
{
    if (!bar)
        return;
    // Moved before it is shown, so that it does not appear at its former place.
    if (shown)
        bar->setGeometry(geometry);
    bar->setVisible(shown);
}

void setBarRange(QScrollBar *bar, int content, int page)
{
    bar->setPageStep(page);
    // Content of 300 and a page of 100 give a range of 0 to 200. Qt pulls the value into the new
    // range, so a smaller content can scroll the owner from here.
    bar->setRange(0, qMax(0, content - page));
}

} // namespace

GraphicPrimitiveScrollBar::GraphicPrimitiveScrollBar(Qt::Orientation orientation, ScrollableGraphicPrimitive *owner)
    : QScrollBar(orientation, owner->control()), m_owner(owner)
{
    // Without tracking, moves with no button pressed would not arrive and could not be passed on
    // to the control.
    setAttribute(Qt::WA_MouseTracking);
    connect(this, &QScrollBar::valueChanged, this, &GraphicPrimitiveScrollBar::slot_valueChanged);
}

void GraphicPrimitiveScrollBar::dispose()
{
    m_owner = nullptr;
    // While slot_valueChanged() runs, Qt's signal code is still using this object, so its deletion
    // is left to the event loop. In either case the caller must drop its pointer.
    if (m_callsInProgress == 0) {
        delete this;
    } else {
        hide();
        deleteLater();
    }
}

void GraphicPrimitiveScrollBar::slot_valueChanged(int value)
{
    if (!m_owner)
        return;
    ++m_callsInProgress;
    if (orientation() == Qt::Horizontal)
        m_owner->scrollHorChanged(value);
    else
        m_owner->scrollVerChanged(value);
    // The owner may have been destroyed during the call, so only the bar's own members are touched
    // from here on.
    --m_callsInProgress;
}

void GraphicPrimitiveScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (m_owner && (orientation() == Qt::Horizontal ? m_owner->canScrollX() : m_owner->canScrollY()))
        QScrollBar::mousePressEvent(event);
}

void GraphicPrimitiveScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    QScrollBar::mouseMoveEvent(event);
    // The owner is looked up only now, because the scrolling done by the base class may have led
    // to dispose().
    if (GraphicControl *control = m_owner ? m_owner->control() : nullptr) {
        // With a copy, the control's accepting or ignoring does not change the event that Qt gave
        // to the bar.
        QMouseEvent copy(*event);
        control->mouseMoveEvent(&copy);
    }
}

ScrollableGraphicPrimitive::ScrollableGraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent)
    : GraphicPrimitive(control, parent)
{}

ScrollableGraphicPrimitive::ScrollableGraphicPrimitive(GraphicPrimitive *parent) : GraphicPrimitive(parent) {}

ScrollableGraphicPrimitive::~ScrollableGraphicPrimitive()
{
    // A bar that goes from under the mouse makes Qt send the control an enter event, which must not find this
    // primitive, nor its children.
    setVisibility(false);
    if (m_verBar)
        m_verBar->dispose();
    if (m_horBar)
        m_horBar->dispose();
}

QSize ScrollableGraphicPrimitive::visibleBarExtents() const
{
    // Goes by the flags and not by whether the widgets show, so the content area keeps its size
    // while the primitive is off screen.
    return {m_verBarVisible && m_verBar ? m_verBar->sizeHint().width() : 0,
            m_horBarVisible && m_horBar ? m_horBar->sizeHint().height() : 0};
}

QMargins ScrollableGraphicPrimitive::coveredByBars() const
{
    return {0, 0, m_verBarVisible && m_verBar ? m_verBar->width() : 0,
            m_horBarVisible && m_horBar ? m_horBar->height() : 0};
}

QRect ScrollableGraphicPrimitive::boundedRect() const
{
    const QRect content = GraphicPrimitive::boundedRect();
    const QSize bars = visibleBarExtents();
    return {content.topLeft(),
            QSize(lessExtent(content.width(), bars.width()), lessExtent(content.height(), bars.height()))};
}

QSize ScrollableGraphicPrimitive::minBoundedSize()
{
    // The room left if both bars were shown. Asking for their sizes creates the bars.
    return GraphicPrimitive::boundedRect().size()
           - QSize(scrollVer()->sizeHint().width(), scrollHor()->sizeHint().height());
}

int ScrollableGraphicPrimitive::scrollX() const
{
    return m_scroll.x();
}

int ScrollableGraphicPrimitive::scrollY() const
{
    return m_scroll.y();
}

void ScrollableGraphicPrimitive::scrollHorChanged(int value)
{
    setScrollX(value);
    scrollXEvent(value);
}

void ScrollableGraphicPrimitive::scrollVerChanged(int value)
{
    setScrollY(value);
    scrollYEvent(value);
}

bool ScrollableGraphicPrimitive::canScrollX() const
{
    return true;
}

bool ScrollableGraphicPrimitive::canScrollY() const
{
    return true;
}

void ScrollableGraphicPrimitive::applyOverflow(ScrollOverflow x, ScrollOverflow y)
{
    if (x == m_overflowX && y == m_overflowY)
        return;
    m_overflowX = x;
    m_overflowY = y;
    updateScrollBars();
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::scrollHor()
{
    if (!m_horBar)
        m_horBar = createBar(Qt::Horizontal, this);
    return m_horBar;
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::scrollVer()
{
    if (!m_verBar)
        m_verBar = createBar(Qt::Vertical, this);
    return m_verBar;
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::setHorScrollBarVisible(bool visible)
{
    // Only the flag changes here; setScrollBarsPosition() shows or hides the widget.
    m_horBarVisible = visible;
    return visible ? scrollHor() : nullptr;
}

GraphicPrimitiveScrollBar *ScrollableGraphicPrimitive::setVerScrollBarVisible(bool visible)
{
    m_verBarVisible = visible;
    return visible ? scrollVer() : nullptr;
}

void ScrollableGraphicPrimitive::setScrollBarsPosition()
{
    const bool onScreen = control() && visibleOnScreen();
    const QSize bars = visibleBarExtents();
    // The corner between the bars stays free. In an area of 200 by 100 with bars of 15, the
    // horizontal bar lies at (0, 85) and is 185 wide, the vertical one at (185, 0) and is 85 high.
    const QSize free = GraphicPrimitive::boundedRect().size() - bars;
    placeBar(m_horBar, m_horBarVisible && onScreen,
             QRect(mapToSite(QPoint(0, free.height())), QSize(free.width(), bars.height())));
    placeBar(m_verBar, m_verBarVisible && onScreen,
             QRect(mapToSite(QPoint(free.width(), 0)), QSize(bars.width(), free.height())));
}

void ScrollableGraphicPrimitive::updateScrollBars()
{
    const QSize room = minBoundedSize();
    const QSize bars = GraphicPrimitive::boundedRect().size() - room;
    // In an area of 100 by 100 with bars of 15, content of 90 by 200 surely needs the vertical
    // bar. That leaves a width of 85, so the horizontal bar follows, and the ranges end at 5 and
    // 115.
    const BarNeed horizontal = needOf(m_overflowX, m_viewSize.width(), room.width(), bars.width());
    const BarNeed vertical = needOf(m_overflowY, m_viewSize.height(), room.height(), bars.height());
    setHorScrollBarVisible(isShown(horizontal, vertical));
    setVerScrollBarVisible(isShown(vertical, horizontal));
    setScrollBarsPosition();

    // Must follow the setting of both flags, on which boundedRect() depends.
    const QSize page = boundedRect().size();
    setBarRange(scrollHor(), m_viewSize.width(), page.width());
    setBarRange(scrollVer(), m_viewSize.height(), page.height());
}

void ScrollableGraphicPrimitive::scrollXEvent(int)
{
    if (m_updateOnScrolling)
        update();
}

void ScrollableGraphicPrimitive::scrollYEvent(int)
{
    if (m_updateOnScrolling)
        update();
}

QRect ScrollableGraphicPrimitive::viewRect() const
{
    return {rect().topLeft(), rect().size().expandedTo(m_viewSize)};
}

void ScrollableGraphicPrimitive::updateLayout()
{
    // The bars come first, so that the layout after them finds the final boundedRect().
    updateScrollBars();
    GraphicPrimitive::updateLayout();
}

bool ScrollableGraphicPrimitive::scrollable() const
{
    // ChildPlacement casts a primitive that answers true to this class, so only classes derived
    // from it may do so.
    return true;
}

void ScrollableGraphicPrimitive::wheelEvent(const QPoint &, QWheelEvent *event)
{
    // The wheel moves only the vertical bar, and does not create one.
    if (m_verBar)
        m_verBar->wheelEvent(event);
}

} // namespace Korvan
