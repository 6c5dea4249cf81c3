/*
 * Implements the tree node that everything painted in the control is built from: ownership,
 * geometry, coordinate mapping, hit testing, border drawing and default event handlers. Parent and
 * child lists change only through setParentGP(), and the destructor relies on that to empty its
 * own list. Every mapping is a pure translation derived from siteOffset(), which walks up the
 * parents, whereas findAt() carries the offset, clip and z index down so that it need not climb
 * again for each child. Painting is not done here directly but handed to PaintList. Guards form a
 * list on the primitive and are set to null when it dies.
 */
#include "KrvGraphicPrimitive.h"

#include "KrvGraphicControl.h"
#include "KrvGridDragDropObject.h"
#include "KrvGridPaintHelpers.h"
#include "KrvPrimitiveWalk_p.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace Korvan {
namespace {

constexpr QRect DefaultRect(0, 0, 100, 50);
constexpr QSize DefaultSizeHint(50, 10);

const QPen &defaultBorderPen()
{
    // The width of 0 is only a placeholder, as drawBorderPrimitive() sets the width of each side
    // before it draws.
    static const QPen pen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

void GridGraphicMask::addGP(GraphicPrimitive *child) const
{
    // Membership is a flag in the child and not a list in the mask, so a deleted child leaves
    // nothing behind here.
    child->m_masked = true;
}

void GridGraphicMask::removeGP(GraphicPrimitive *child) const
{
    child->m_masked = false;
}

bool GridGraphicMask::isGPMasked(const GraphicPrimitive *child) const
{
    return child->m_masked;
}

void GridGraphicMask::clear() const
{
    for (GraphicPrimitive *child : m_owner->childrenGP())
        removeGP(child);
}

GraphicPrimitiveGuard::GraphicPrimitiveGuard(GraphicPrimitive *primitive) : m_primitive(primitive)
{
    // Pushes this guard at the head of the primitive's list; the former head becomes its
    // successor.
    if (primitive)
        m_next = std::exchange(primitive->m_guards, this);
}

GraphicPrimitiveGuard::~GraphicPrimitiveGuard()
{
    if (!m_primitive)
        return;
    // Walks over the links themselves, so that removing the head needs no case of its own. The
    // loop has no check for null: a guard with a primitive is on that primitive's list.
    GraphicPrimitiveGuard **link = &m_primitive->m_guards;
    while (*link != this)
        link = &(*link)->m_next;
    *link = m_next;
}

GraphicPrimitive::GraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent) : m_borderPen(defaultBorderPen())
{
    init(control, parent);
}

GraphicPrimitive::GraphicPrimitive(GraphicPrimitive *parent)
    : GraphicPrimitive(parent ? parent->control() : nullptr, parent)
{}

GraphicPrimitive::~GraphicPrimitive()
{
    // The order matters. Leaving the parent first lets the parent's deleteChildren() come to an
    // end. The children go next, while m_control is still valid for their own notifications.
    setParentGP(nullptr);
    deleteChildren();
    if (m_control)
        m_control->deleteGPNotify(this);
    PaintList::forget(this);
    // Cleared guards return early from their destructor and so never reach for m_guards of a dead
    // primitive.
    for (GraphicPrimitiveGuard *guard = m_guards; guard; guard = guard->m_next)
        guard->m_primitive = nullptr;
}

void GraphicPrimitive::init(GraphicControl *control, GraphicPrimitive *parent)
{
    // Detaching first moves the primitive to the end of the list even if the parent stays the
    // same.
    setParentGP(nullptr);
    setParentGP(parent);
    m_control = control;
    m_id = 0;
    // Assigned directly and not through setRect(), which would call the virtual resizeEvent()
    // during construction.
    m_rect = DefaultRect;
    m_visible = true;
    m_updatePending = false;
    m_airSupported = false;
    m_opacity = 1.0;
    m_pressed = false;
    m_doubleClicked = false;
    m_transparent = false;
    m_zIndex = 0;
    setBorder(0);
    m_mask.clear();
}

void GraphicPrimitive::setParentGP(GraphicPrimitive *parent)
{
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->removeChild(this);
    // A new child goes to the end, which makes it the one that is hit among overlapping siblings
    // of equal z index.
    if (parent)
        parent->m_children.append(this);
    m_parent = parent;
}

void GraphicPrimitive::removeChild(GraphicPrimitive *child)
{
    // The vector is not empty here, because the caller's m_parent is this primitive and it is
    // therefore in the list.
    if (m_children.constLast() == child)
        m_children.removeLast();
    else
        m_children.removeOne(child);
}

void GraphicPrimitive::deleteChildren()
{
    // The first child goes first, but from the end of the vector, where removing it costs nothing.
    // A child may take siblings with it.
    std::reverse(m_children.begin(), m_children.end());
    // Each child's destructor takes it out of m_children through setParentGP(nullptr), and that is
    // what ends the loop.
    while (!m_children.isEmpty())
        delete m_children.constLast();
}

void GraphicPrimitive::setRect(const QRect &rect)
{
    // An unchanged rectangle sends no event, so a resizeEvent() that sets the same rectangle again
    // does not recurse.
    if (rect == m_rect)
        return;
    m_rect = rect;
    resizeEvent(m_rect);
}

void GraphicPrimitive::setLeft(int left)
{
    // QRect::setLeft() would move the edge alone: from left 10 and width 100, setting 20 would
    // leave a width of 90. Building a new rectangle keeps 100.
    setRect(QRect(left, top(), width(), height()));
}

void GraphicPrimitive::setTop(int top)
{
    setRect(QRect(left(), top, width(), height()));
}

void GraphicPrimitive::setWidth(int width)
{
    setRect(QRect(left(), top(), width, height()));
}

void GraphicPrimitive::setHeight(int height)
{
    setRect(QRect(left(), top(), width(), height));
}

QRect GraphicPrimitive::boundedRect() const
{
    // For a size of 100 x 50 with borders of 1 left, 2 right, 1 top and 3 bottom this gives the
    // corner (1, 1) and the size 97 x 46.
    return QRect(0, 0, width(), height()).adjusted(borderLeft(), borderTop(), -borderRight(), -borderBottom());
}

QRect GraphicPrimitive::viewRect() const
{
    return m_rect;
}

QSize GraphicPrimitive::sizeHint()
{
    return DefaultSizeHint;
}

void GraphicPrimitive::updateLayout()
{
    // By index: laying a child out may give it siblings.
    for (int i = 0; i < m_children.size(); ++i) {
        // An invisible child is skipped with its whole subtree, so its layout is as old as the
        // last call made while it was visible.
        if (m_children.at(i)->m_visible)
            m_children.at(i)->updateLayout();
    }
}

int GraphicPrimitive::borderLeft() const
{
    return m_borderLeft;
}

int GraphicPrimitive::borderRight() const
{
    return m_borderRight;
}

int GraphicPrimitive::borderTop() const
{
    return m_borderTop;
}

int GraphicPrimitive::borderBottom() const
{
    return m_borderBottom;
}

void GraphicPrimitive::setBorder(int left, int right, int top, int bottom)
{
    m_borderLeft = left;
    m_borderRight = right;
    m_borderTop = top;
    m_borderBottom = bottom;
}

const QPen &GraphicPrimitive::borderPen() const
{
    return m_borderPen;
}

void GraphicPrimitive::setVisibility(bool visible)
{
    m_visible = visible;
    // A request left from before the change would otherwise keep the next update() from reaching
    // the control.
    m_updatePending = false;
}

bool GraphicPrimitive::visibleOnScreen() const
{
    return m_visible && (!m_parent || m_parent->visibleOnScreen());
}

int GraphicPrimitive::zIndex() const
{
    // With 5 set on a parent and 0 on its descendants, a child gets 6 and a grandchild 7. Zero and
    // negative values count as not set, except on a root, which returns them as they are.
    return m_zIndex > 0 || !m_parent ? m_zIndex : m_parent->zIndex() + 1;
}

QCursor GraphicPrimitive::cursor() const
{
    return m_cursor;
}

bool GraphicPrimitive::hasCursor() const
{
    return m_hasCursor;
}

void GraphicPrimitive::setCursor(const QCursor &cursor)
{
    m_cursor = cursor;
    m_hasCursor = cursor.shape() != Qt::ArrowCursor;
}

bool GraphicPrimitive::scrollable() const
{
    return false;
}

bool GraphicPrimitive::embeded() const
{
    return false;
}

bool GraphicPrimitive::isMouseOver() const
{
    return m_control && m_control->mouseOverGP() == this;
}

bool GraphicPrimitive::isMouseOverRecursive() const
{
    // The search climbs from the primitive under the mouse instead of going down the subtree, so
    // it costs no more than the depth of the tree.
    const GraphicPrimitive *candidate = m_control ? m_control->mouseOverGP() : nullptr;
    while (candidate && candidate != this)
        candidate = candidate->m_parent;
    return candidate != nullptr;
}

bool GraphicPrimitive::isDragging() const
{
    const GridDragDropObject *object = m_control ? m_control->getDragDropObject() : nullptr;
    // The object is non-null only if there is a control, so m_control needs no further check.
    return object && object->source() == this && m_control->dragDropState() == GraphicControl::Dragging;
}

bool GraphicPrimitive::checkClickEvent(QMouseEvent *event, bool doubleClick)
{
    // isMouseOverRecursive() has to come first: it is false without a control, which makes the
    // next term valid. A made-up release fails at the button test.
    return isMouseOverRecursive() && m_control->dragDropState() != GraphicControl::Dragging
           && event->button() == Qt::LeftButton && (doubleClick || !m_doubleClicked);
}

bool GraphicPrimitive::hasFocus() const
{
    return m_control && m_control->activeGP() == this;
}

void GraphicPrimitive::setFocus()
{
    if (m_control)
        m_control->setFocusGP(this, Qt::OtherFocusReason);
}

QPoint GraphicPrimitive::scrollOffset() const
{
    if (!scrollable())
        return {};
    // The cast rests on scrollable() alone. A class that returns true without deriving from
    // ScrollableGraphicPrimitive would make it undefined behaviour.
    const auto *self = static_cast<const ScrollableGraphicPrimitive *>(this);
    return {self->scrollX(), self->scrollY()};
}

QPoint GraphicPrimitive::siteOffset() const
{
    QPoint offset;
    for (const GraphicPrimitive *child = this; child->m_parent; child = child->m_parent) {
        const GraphicPrimitive *parent = child->m_parent;
        // Take a root at (10, 20) with borders of 1 and a scroll offset of (0, 30). Its child gets
        // (11, -9), so a child at (5, 40) has its corner at (16, 31) on the site. If the child is
        // fixed vertically, the 30 is not subtracted and its offset is (11, 21).
        offset += parent->m_rect.topLeft() + parent->borderOffset() - child->shareOfScroll(parent->scrollOffset());
    }
    return offset;
}

QRect GraphicPrimitive::translateToSiteRect(const QRect &rect) const
{
    return rect.translated(siteOffset() - scrollOffset());
}

QRect GraphicPrimitive::translateFromSiteRect(const QRect &rect) const
{
    return rect.translated(scrollOffset() - siteOffset());
}

QPoint GraphicPrimitive::mapToSite(const QPoint &point) const
{
    // The primitive's own scroll offset is left out here, while the viewport mapping below
    // includes it and leaves out the borders.
    return siteOffset() + m_rect.topLeft() + borderOffset() + point;
}

QPoint GraphicPrimitive::mapFromSite(const QPoint &point) const
{
    // As the mapping only shifts, taking away the image of the origin inverts it.
    return point - mapToSite(QPoint());
}

QPoint GraphicPrimitive::mapToGlobal(const QPoint &point) const
{
    return m_control ? m_control->mapToGlobal(mapToSite(point)) : mapToSite(point);
}

QPoint GraphicPrimitive::mapFromGlobal(const QPoint &point) const
{
    return mapFromSite(m_control ? m_control->mapFromGlobal(point) : point);
}

QPoint GraphicPrimitive::mapViewportToSite(const QPoint &point) const
{
    // With the corner at (16, 31) on the site and an own scroll offset of (0, 30), the viewport
    // origin maps to (16, 1). The site point (20, 40) is then (4, 39) in the viewport.
    return siteOffset() + m_rect.topLeft() - scrollOffset() + point;
}

QPoint GraphicPrimitive::mapViewportFromSite(const QPoint &point) const
{
    return point - mapViewportToSite(QPoint());
}

QPoint GraphicPrimitive::mapViewportToGlobal(const QPoint &point) const
{
    return m_control ? m_control->mapToGlobal(mapViewportToSite(point)) : mapViewportToSite(point);
}

QPoint GraphicPrimitive::mapViewportFromGlobal(const QPoint &point) const
{
    return mapViewportFromSite(m_control ? m_control->mapFromGlobal(point) : point);
}

void GraphicPrimitive::update(const QRect &rect)
{
    // mapToSite() starts inside the borders, so the rectangle is extended to the left and up to
    // take them in. A primitive of 100 x 50 at (16, 31) with borders of 1 asks for (16, 31) and
    // 101 x 51, which covers all of it.
    if (m_control)
        m_control->update(QRect(mapToSite(rect.topLeft()), rect.size()).adjusted(-borderLeft(), -borderTop(), 0, 0));
}

void GraphicPrimitive::update()
{
    // The flag goes up before the request and makes further calls do nothing. resizeEvent() and
    // setVisibility() lower it again.
    if (!std::exchange(m_updatePending, true))
        update(QRect(0, 0, width(), height()));
}

void GraphicPrimitive::repaint(const QRect &rect)
{
    if (m_control)
        m_control->repaint(QRect(mapToSite(rect.topLeft()), rect.size()));
}

void GraphicPrimitive::repaint()
{
    // boundedRect() is in painting coordinates, and repaint(QRect) takes content ones.
    repaint(boundedRect().translated(-borderOffset()));
}

void GraphicPrimitive::paint(int originX, int originY, int scrollX, int scrollY, double opacity, const QRect &clip,
                             QMultiMap<int, KrvPaintData> &map)
{
    PaintList(this, QPoint(originX - scrollX, originY - scrollY), opacity, clip).insertInto(map);
}

GraphicPrimitive *GraphicPrimitive::hitTest(const QPoint &point, int originX, int originY, int scrollX, int scrollY,
                                            const QRect &clip, int &bestZ)
{
    // Only the start of the search climbs for its z index. Below it each level derives the index
    // from the one handed down.
    return findAt(point, QPoint(originX - scrollX, originY - scrollY), clip, zIndex(), bestZ);
}

GraphicPrimitive *GraphicPrimitive::findAt(const QPoint &point, const QPoint &offset, const QRect &clip, int z,
                                           int &bestZ)
{
    const QRect site = m_rect.translated(offset);
    // Children are searched within this area only, so no part of a child that sticks out of its
    // parent can be hit.
    const QRect shown = overlap(clip, site);
    if (!m_visible || shown.isEmpty() || !shown.contains(point))
        return nullptr;

    GraphicPrimitive *found = nullptr;
    // Equal indexes pass, so of two overlapping siblings with index 1 the later one replaces the
    // earlier. A primitive that loses here still has its children searched, as one of them may
    // have a higher index set.
    if (!m_transparent && z >= bestZ) {
        found = this;
        bestZ = z;
        // The point is turned into viewport coordinates, as mapViewportFromSite() would do, but
        // from the position already at hand.
        if (!m_children.isEmpty() && keepsPointFromChildren(point - site.topLeft() + scrollOffset()))
            return found;
    }
    const ChildPlacement placement(*this, site, shown);
    for (GraphicPrimitive *child : qAsConst(m_children)) {
        if (GraphicPrimitive *hit = child->findAt(point, placement.offsetOf(*child), placement.clipOf(*child),
                                                  child->zIndexUnder(z), bestZ))
            found = hit;
    }
    return found;
}

bool GraphicPrimitive::keepsPointFromChildren(const QPoint &)
{
    return false;
}

void GraphicPrimitive::print(QPainter &painter)
{
    const double opacity = m_control ? m_control->windowOpacity() : 1.0;
    // Shifting by the negated corner puts the primitive at (0, 0), and the clip is its own size,
    // whatever its ancestors would cut off on screen.
    PaintList(this, -m_rect.topLeft(), opacity, QRect(QPoint(), m_rect.size())).draw(painter, PaintList::Print);
}

void GraphicPrimitive::drawBorder(QPainter &painter)
{
    const QRect frame(0, 0, width(), height());
    drawBorderPrimitive(painter, m_borderPen, frame, frame, m_borderLeft, m_borderRight, m_borderTop, m_borderBottom);
}

void GraphicPrimitive::drawBorderPrimitive(QPainter &painter, QPen pen, const QRect &rect, const QRect &clip, int left,
                                           int right, int top, int bottom)
{
    if (left == 0 && right == 0 && top == 0 && bottom == 0)
        return;

    // On paper the sides of one width go out as one path, since a printer writes each call as a path of its own;
    // only an opaque pen looks the same either way where the sides meet.
    const QPaintDevice *device = painter.device();
    const bool together = device && device->devType() == QInternal::Printer && pen.brush().isOpaque();
    const QPen previousPen = painter.pen();
    // Four are enough, as each side adds one line at most.
    QLineF pending[4];
    int count = 0;
    const auto drawPending = [&] {
        // Passes the old count to drawLines() and resets it in the same step, so the buffer is
        // free for lines of the next width.
        if (count > 0)
            painter.drawLines(pending, std::exchange(count, 0));
    };
    int penWidth = 0;
    // For a rectangle of 100 x 50 at the origin, a width of 1 puts the left line at x = 0 and the
    // right one at 99. A width of 3 puts them at 1 and 98, so they cover 0 to 2 and 97 to 99.
    const auto drawSide = [&](int width, Qt::Corner from, Qt::Corner to) {
        if (width <= 0)
            return;
        // Lines already collected belong to the old width and must be drawn before the pen
        // changes. penWidth starts at 0, which no drawn side has, so the first side always sets
        // the pen.
        if (width != std::exchange(penWidth, width)) {
            drawPending();
            pen.setWidth(width);
            painter.setPen(pen);
        }
        // The middle of a line of this width, when the line lies just inside the rectangle.
        const QRect middle = rect.adjusted(width / 2, width / 2, 1 - (width + 1) / 2, 1 - (width + 1) / 2);
        // Indexed by Qt::Corner, so the order must be that of the enumeration: top left, top
        // right, bottom left, bottom right.
        const QPoint corners[] = {middle.topLeft(), middle.topRight(), middle.bottomLeft(), middle.bottomRight()};
        QLineF line(corners[from], corners[to]);
        // A side wholly outside the clip adds nothing, but the pen may have been changed for it
        // already.
        if (!krv_intersect_line(line, clip))
            return;
        pending[count++] = line;
        if (!together)
            drawPending();
    };
    // Opposite sides follow each other so that equal widths stay together. On a printer, 1 for
    // left and right and 2 for top and bottom make two calls of two lines each.
    drawSide(left, Qt::TopLeftCorner, Qt::BottomLeftCorner);
    drawSide(right, Qt::TopRightCorner, Qt::BottomRightCorner);
    drawSide(top, Qt::TopLeftCorner, Qt::TopRightCorner);
    drawSide(bottom, Qt::BottomLeftCorner, Qt::BottomRightCorner);
    drawPending();
    painter.setPen(previousPen);
}

void GraphicPrimitive::resizeEvent(const QRect &)
{
    // A pending request was for the old rectangle, so the next update() must get through. An
    // override that does not call this one leaves the flag as it was.
    m_updatePending = false;
}

void GraphicPrimitive::showContextMenuEvent(const QPoint &point, QContextMenuEvent *event)
{
    if (m_parent)
        m_parent->showContextMenuEvent(point, event);
}

QVariant GraphicPrimitive::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Qt opens a menu asked for by the keyboard in the middle of this rectangle: on the focus, not the control's
    // corner.
    if (query == Qt::ImCursorRectangle)
        return QRect(siteOffset() + m_rect.topLeft(), m_rect.size());
    return {};
}

void GraphicPrimitive::inputMethodEvent(QInputMethodEvent *event)
{
    // Marks the event as not handled, since a plain primitive takes no text.
    event->ignore();
}

bool GraphicPrimitive::panTriggered(QPanGesture *)
{
    return false;
}

bool GraphicPrimitive::pinchTriggered(QPinchGesture *)
{
    return false;
}

GridDragDropObject *GraphicPrimitive::createDragDropObject(const QPoint &)
{
    return nullptr;
}

bool GraphicPrimitive::checkDragDropEvent(const QPoint &, GridDragDropObject *)
{
    return false;
}

// A plain primitive shows nothing and leaves its events as they come.
// clang-format off
void GraphicPrimitive::paintEvent(QPainter &) {}
void GraphicPrimitive::mouseMoveEvent(const QPoint &, QMouseEvent *) {}
void GraphicPrimitive::mousePressEvent(const QPoint &, QMouseEvent *) {}
void GraphicPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *) {}
void GraphicPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) {}
void GraphicPrimitive::mouseOverEvent(const QPoint &) {}
void GraphicPrimitive::mouseOutEvent() {}
void GraphicPrimitive::toolTipEvent(const QPoint &, QHelpEvent *) {}
// The control has ignored the event beforehand, so doing nothing here leaves it to the parent.
void GraphicPrimitive::wheelEvent(const QPoint &, QWheelEvent *) {}
void GraphicPrimitive::keyPressEvent(QKeyEvent *) {}
void GraphicPrimitive::keyReleaseEvent(QKeyEvent *) {}
void GraphicPrimitive::focusInEvent(QFocusEvent *) {}
void GraphicPrimitive::focusOutEvent(QFocusEvent *) {}
void GraphicPrimitive::shortcutOverrideEvent(QKeyEvent *) {}
void GraphicPrimitive::windowBlockedEvent(QEvent *) {}
void GraphicPrimitive::windowUnBlockedEvent(QEvent *) {}
void GraphicPrimitive::timeoutEvent() {}
void GraphicPrimitive::acceptDragDropEvent(const QPoint &, GridDragDropObject *) {}
void GraphicPrimitive::endDragDropEvent() {}
// clang-format on

} // namespace Korvan
