/*
 * Keeps an item's pixel geometry for the designer, converts it to and from the designed
 * millimetres, and handles selection, hovering and dragging. Moves on a section's scene pass
 * through itemChange(), which snaps them to the grid and refuses them for locked items, while
 * setExactPos() raises a flag that bypasses both. Hovering stores the handle under the mouse in
 * m_hoverHandle, and a later mouse move uses it to choose between resizing in dragHandle() and the
 * ordinary Qt move. The section is then told of the change, so that its listeners can follow.
 */
#include "vedadoitem.h"

#include "vedadoscale.h"
#include "vedadosection.h"

#include <QCursor>
#include <QGraphicsSceneEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double handleSide = 6;
constexpr double minimumSide = 12;
// At 18 pixels a middle handle covers 6 to 12 and the corner handles reach 3 inwards from each
// end, which leaves gaps of 3. At 12 pixels they would touch.
constexpr double minimumSideForMiddleHandles = 18;

/// Where a handle sits along one axis, in halves of the item's extent.
enum Anchor { Start = 0, Middle = 1, End = 2 };

// Multiplying an anchor by the extent and halving it gives the handle's centre, so one formula
// serves all eight handles.
struct Handle
{
    VedadoItem::SelectionDirection direction;
    Anchor x;
    Anchor y;
    Qt::CursorShape cursor;
};

// The order must match SelectionDirection from TopLeft to LeftMiddle, because findHandle() uses
// the enum value as the index.
constexpr Handle handles[] = {
    {VedadoItem::TopLeft, Start, Start, Qt::SizeFDiagCursor},
    {VedadoItem::TopMiddle, Middle, Start, Qt::SizeVerCursor},
    {VedadoItem::TopRight, End, Start, Qt::SizeBDiagCursor},
    {VedadoItem::RightMiddle, End, Middle, Qt::SizeHorCursor},
    {VedadoItem::BottomRight, End, End, Qt::SizeFDiagCursor},
    {VedadoItem::BottomMiddle, Middle, End, Qt::SizeVerCursor},
    {VedadoItem::BottomLeft, Start, End, Qt::SizeBDiagCursor},
    {VedadoItem::LeftMiddle, Start, Middle, Qt::SizeHorCursor},
};

// Null for LineStart, LineEnd and NoHandle, which have no entry in the table; callers must test
// for it.
const Handle *findHandle(VedadoItem::SelectionDirection direction)
{
    return direction >= VedadoItem::TopLeft && direction <= VedadoItem::LeftMiddle ? &handles[direction] : nullptr;
}

/// The extent that an item gets when its edge at the anchor follows the mouse.
double draggedExtent(Anchor anchor, double extent, double mouse)
{
    // The mouse is in item coordinates, with 0 at the left or top edge. For an extent of 100,
    // dragging the start edge to 20 gives 80 and to -20 gives 120, while dragging the end edge to
    // 130 gives 130. Past the opposite edge the result stops at 0.
    return std::max(anchor == Start ? extent - mouse : mouse, 0.0);
}

} // namespace

void VedadoItem::setMetricPosition(const QPointF &position)
{
    m_data->position = VedadoScale::boundedPoint(position);
}

void VedadoItem::setMetricSize(const QSizeF &size)
{
    m_data->size = VedadoScale::boundedSize(size);
}

void VedadoItem::updateForEditor()
{
    updateSize();
    updatePosition();
}

void VedadoItem::updateSize()
{
    resizeInMM(m_data->size);
}

// On a section's scene this move is subject to itemChange() like any other: it is snapped, and a
// locked item stays where it is.
void VedadoItem::updatePosition()
{
    setPos(VedadoScale().mmToPoint(m_data->position));
}

void VedadoItem::updateForSave()
{
    // Each coordinate keeps its millimetres while they still give the shown pixels, so that an item moved down keeps
    // its stored X.
    const VedadoScale screen;
    setMetricSize(screen.sizeToMM(currentSize(), m_data->size));
    setMetricPosition(screen.pointToMM(scenePos(), m_data->position));
}

// Qt compares points and sizes of doubles with a tolerance, so rounding noise alone does not make
// two placements differ.
bool VedadoItem::Placement::operator==(const Placement &other) const
{
    return position == other.position && size == other.size && metricPosition == other.metricPosition
           && metricSize == other.metricSize && line == other.line && metricPosition2 == other.metricPosition2;
}

// The line and the second metric position stay at their defaults here; a kind that uses them has
// to fill them in itself.
VedadoItem::Placement VedadoItem::placement() const
{
    Placement placement;
    placement.position = scene() ? scenePos() : pos();
    placement.size = currentSize();
    placement.metricPosition = m_data->position;
    placement.metricSize = m_data->size;
    return placement;
}

void VedadoItem::setPlacement(const Placement &placement)
{
    // The pixel size is assigned directly because resize() would enforce the minimum and recompute
    // the millimetres. prepareGeometryChange() must come before the assignment, while
    // boundingRect() still gives the old area, or the scene's index would go stale.
    if (placement.size != m_data->currentSize) {
        prepareGeometryChange();
        m_data->currentSize = placement.size;
        update();
    }
    setExactPos(placement.position);
    // The millimetres are set after the move, so the stored values win over anything that a
    // listener to the move has written.
    setMetricPosition(placement.metricPosition);
    setMetricSize(placement.metricSize);
}

// setPos() calls itemChange() before it returns, so the flag is needed only around this one call.
// Left on, it would let later drags past the grid and the lock.
void VedadoItem::setExactPos(const QPointF &position)
{
    m_placingExactly = true;
    setPos(position);
    m_placingExactly = false;
}

// itemChange() refreshes m_selectPos whenever the selection is about to change, so it can be newer
// than the position inside the saved placement.
VedadoItem::Placement VedadoItem::selectPlacement() const
{
    Placement placement = m_selectPlacement;
    placement.position = m_selectPos;
    return placement;
}

// Qt can ask for the bounding rectangle before a derived constructor has handed over the data
// record; the size is then 0 x 0.
QSizeF VedadoItem::currentSize() const
{
    return m_data ? m_data->currentSize : QSizeF(0, 0);
}

QSizeF VedadoItem::sizeHint() const
{
    return {minimumSide, minimumSide};
}

// Asking for the size already shown returns early and leaves the stored millimetres untouched.
void VedadoItem::resize(const QSizeF &pixels)
{
    if (pixels == m_data->currentSize)
        return;
    prepareGeometryChange();
    // A dimension the resize left alone keeps its millimetres.
    const VedadoScale screen;
    setMetricSize(screen.sizeToMM(pixels, m_data->size));
    const double largest = screen.mmToPixel(VedadoScale::LargestLength);
    // With the base sizeHint(), a request for 5 x 40 pixels is raised to 12 x 40. The upper bound
    // is applied last, so it would win over the minimum.
    m_data->currentSize = pixels.expandedTo(sizeHint()).boundedTo({largest, largest});
    update();
}

// Neither the minimum side nor the designed size is involved, so a very small item is shown at its
// true size and its stored millimetres do not change.
void VedadoItem::resizeInMM(const QSizeF &mm)
{
    if (!m_data)
        return;
    prepareGeometryChange();
    m_data->currentSize = VedadoScale().mmToSize(VedadoScale::boundedSize(mm));
    update();
}

void VedadoItem::adjustSize() {}

void VedadoItem::setSnapPos(const QPointF &position)
{
    const VedadoSection *section = sectionScene();
    setPos(section ? section->snapToPoint(position) : position);
}

void VedadoItem::offsetPastePos()
{
    if (const VedadoSection *section = sectionScene())
        setPos(scenePos() + QPointF(section->gridX(), section->gridY()));
}

// Null both when the item is on no scene and when the scene is of another class, so callers need
// just one test.
VedadoSection *VedadoItem::sectionScene() const
{
    return qobject_cast<VedadoSection *>(scene());
}

void VedadoItem::setLocked(bool locked)
{
    m_data->locked = locked;
    update();
}

void VedadoItem::saveSelectState()
{
    m_selectPos = scenePos();
    m_selectSize = currentSize();
    m_selectPlacement = placement();
}

// For an item of 100 x 40, BottomRight gives (200 - 6) / 2 = 97 and (80 - 6) / 2 = 37, a square of
// 6 centred on the corner. A direction without a table entry gives a null rectangle, which
// contains no point.
QRectF VedadoItem::selectionRect(SelectionDirection direction, const QSizeF &size) const
{
    const Handle *handle = findHandle(direction);
    if (!handle)
        return QRectF();
    return {(handle->x * size.width() - handleSide) / 2, (handle->y * size.height() - handleSide) / 2, handleSide,
            handleSide};
}

QRectF VedadoItem::boundingRect() const
{
    // The scene asks for it at every paint and every move: no path is built for it. The handles are centred on the
    // corners and the middles of the sides, so they stand out by half their side all round.
    const QSizeF size = currentSize();
    // Taking the minimum and maximum with 0 keeps the rectangle valid for negative sizes too: a
    // width of -20 spans -23 to 3.
    constexpr double margin = handleSide / 2;
    return {QPointF(std::min(0.0, size.width()) - margin, std::min(0.0, size.height()) - margin),
            QPointF(std::max(0.0, size.width()) + margin, std::max(0.0, size.height()) + margin)};
}

// The handles belong to the shape so that the mouse also reaches the item on the half of each
// handle that lies outside its rectangle.
QPainterPath VedadoItem::shape() const
{
    const QSizeF size = currentSize();
    QPainterPath path;
    // With the default rule there would be a hole wherever a handle overlaps the item.
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(QPointF(), size));
    for (const Handle &handle : handles)
        path.addRect(selectionRect(handle.direction, size));
    return path;
}

// The pen, brush and opacity are not restored, so whatever is drawn afterwards with the same
// painter is half transparent too.
void VedadoItem::preparePaintSelection(QPainter *painter)
{
    painter->setPen(Qt::black);
    painter->setBrush(isLocked() ? Qt::red : Qt::green);
    painter->setOpacity(0.5);
}

void VedadoItem::paintSelection(QPainter *painter)
{
    if (!isSelected())
        return;
    preparePaintSelection(painter);
    const QSizeF size = currentSize();
    for (const Handle &handle : handles) {
        // Only middle handles can be crowded out, each by the dimension along its own side: an
        // item of 15 x 40 loses the top and bottom ones but keeps those on the left and right.
        const bool crowded = (handle.x == Middle && size.width() < minimumSideForMiddleHandles)
                             || (handle.y == Middle && size.height() < minimumSideForMiddleHandles);
        if (!crowded)
            painter->drawRect(selectionRect(handle.direction, size));
    }
}

void VedadoItem::updateCursor(SelectionDirection direction)
{
    if (!isSelected() || direction == NoHandle)
        setCursor(Qt::ArrowCursor);
    else if (const Handle *handle = findHandle(direction))
        setCursor(handle->cursor);
    else if (direction == LineStart || direction == LineEnd)
        setCursor(Qt::CrossCursor);
}

void VedadoItem::itemPositionChange(QPointF &) {}

QVariant VedadoItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This records where the item stood when it was selected, as the starting point for a move
    // that may follow.
    if (change == ItemSelectedChange && scene())
        m_selectPos = scenePos();

    VedadoSection *section =
        change == ItemPositionChange || change == ItemPositionHasChanged ? sectionScene() : nullptr;
    if (!section)
        return QGraphicsItem::itemChange(change, value);
    // Those who hear of the move read the item's geometry, so they hear of it once the item stands there.
    if (change == ItemPositionHasChanged) {
        section->emitItemChanged(this);
        return QGraphicsItem::itemChange(change, value);
    }
    // Qt moves the item to whatever is returned for ItemPositionChange, so returning the present
    // position cancels the move.
    if (isLocked() && !m_placingExactly)
        return pos();

    QPointF position = m_placingExactly ? value.toPointF() : section->snapToPoint(value.toPointF());
    // The hook runs after snapping and can still alter the result; exact placements pass through
    // it as well.
    itemPositionChange(position);
    section->emitContentChanged();
    return position;
}

void VedadoItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hoverHandle = NoHandle;
    // There is no early exit, so where handles overlap the one with the higher code wins. For an
    // unselected item the loop does not run, and m_hoverHandle stays NoHandle.
    for (int code = TopLeft; isSelected() && code < NoHandle; ++code) {
        const auto direction = static_cast<SelectionDirection>(code);
        if (selectionRect(direction, currentSize()).contains(event->pos()))
            m_hoverHandle = direction;
    }
    updateCursor(m_hoverHandle);
}

void VedadoItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    VedadoSection *section = sectionScene();
    // A locked item also takes the else branch, where itemChange() holds it in place on a
    // section's scene.
    if (section && isSelected() && m_hoverHandle != NoHandle && !isLocked())
        dragHandle(section, event->pos());
    else
        QGraphicsItem::mouseMoveEvent(event);
}

void VedadoItem::dragHandle(VedadoSection *section, const QPointF &mouse)
{
    if (const Handle *handle = findHandle(m_hoverHandle)) {
        const QSizeF before = currentSize();
        QSizeF size = before;
        if (handle->x != Middle)
            size.setWidth(section->snapToX(draggedExtent(handle->x, before.width(), mouse.x())));
        if (handle->y != Middle)
            size.setHeight(section->snapToY(draggedExtent(handle->y, before.height(), mouse.y())));
        resize(size);
        // Dragging the left handle of an item 100 wide to 20 gives a width of 80 if the grid
        // allows it, and the item moves right by 20 so that its right edge stays at 100. Handles
        // on the right or bottom need no move.
        moveBy(handle->x == Start ? before.width() - size.width() : 0,
               handle->y == Start ? before.height() - size.height() : 0);
    }
    // Resizing from the right or bottom does not change the position, so itemChange() would report
    // nothing; the section has to be told here.
    section->emitContentChanged();
    section->emitItemChanged(this);
}
