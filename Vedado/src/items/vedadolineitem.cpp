/*
 * Draws a line, stored as two end points in millimetres, on an output and in the designer. The
 * designer works on a pixel line local to the graphics item, while m_itemOffset holds the position
 * that item was moved to; updateForEditor() and updateForSave() convert between the two forms.
 * Dragging a handle replaces one end through setLine(). The hit shape and the bounding rectangle
 * are both built from the handle squares around the ends.
 */
#include "vedadolineitem.h"

#include "vedadodef.h"
#include "vedadooutput.h"
#include "vedadosection.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double HandleSize = 6;
}

VedadoLineItem::VedadoLineItem(VedadoDef *def, QGraphicsItem *parent) : VedadoShapeItem(parent)
{
    setItemData(std::make_unique<VedadoLineData>(Line, QStringLiteral("line"), def));
}

void VedadoLineItem::setLine(const QLineF &line)
{
    if (line == lineData()->line)
        return;
    // Has to come before the line changes: boundingRect() is computed from the line, and the scene
    // needs the old area first.
    prepareGeometryChange();
    lineData()->line = line;
    update();
}

bool VedadoLineItem::isLine() const
{
    return true;
}

bool VedadoLineItem::hasSizeAndPosition() const
{
    return false;
}

void VedadoLineItem::setPen(const QPen &pen)
{
    VedadoShapeItem::setPen(pen);
    update();
}

void VedadoLineItem::setBrush(const QBrush &) {}

bool VedadoLineItem::read(VedadoXMLReader *reader)
{
    VedadoShapeItem::read(reader);
    setMetricPosition(reader->readPosFrom());
    setMetricPos2(reader->readPosTo());
    reader->readElementText();
    return true;
}

bool VedadoLineItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoShapeItem::write(writer);
    writer->writePosFrom(metricPosition());
    writer->writePosTo(metricPos2());
    writer->writeEndElement();
    return true;
}

// Takes the zone offset off the second end as well, and disableOffsetPosition() adds it back: with
// an offset of 10, 50 becomes 40 and then 50 again. The calls must be paired, with the offset
// unchanged between them.
void VedadoLineItem::enableOffsetPosition()
{
    VedadoShapeItem::enableOffsetPosition();
    lineData()->position2 -= zoneOffset();
}

void VedadoLineItem::disableOffsetPosition()
{
    VedadoShapeItem::disableOffsetPosition();
    lineData()->position2 += zoneOffset();
}

void VedadoLineItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const VedadoScale &scale = *output->scale();
    QPointF p1 = scale.mmToPoint(metricPosition() + origin);
    QPointF p2 = scale.mmToPoint(metricPos2() + origin);

    // These are references, so the new heights land in p1 and p2 themselves and the line keeps its
    // direction. With p1 at y 30 and p2 at y 10, upper is p2.
    QPointF &upper = p1.y() > p2.y() ? p2 : p1;
    QPointF &lower = p1.y() > p2.y() ? p1 : p2;
    const QRectF span = stretched(QRectF(upper, lower), scale);
    upper.setY(span.top());
    lower.setY(span.bottom());

    // The end further right moves to the page's right margin and the other stays; at equal x it is
    // p2 that moves.
    if (pinToRight() && reportDef()) {
        const VedadoPageOption *page = reportDef()->option();
        (p1.x() > p2.x() ? p1 : p2).setX(scale.mmToRealPixel(page->pageWidthMM() - page->rightMarginMM()));
    }

    if (QPainter *painter = output->isPainting() ? output->painter() : nullptr) {
        painter->setPen(scaledPen(scale));
        painter->drawLine(p1, p2);
    }
    // Spanned from p1 to p2 without normalizing, so the width or height is negative for a line
    // drawn leftwards or upwards.
    output->renderItem(this, QRectF(p1, p2));
}

void VedadoLineItem::setDefaultForEditor() {}

void VedadoLineItem::updateForEditor()
{
    // The inverse of updateForSave(): a line that was moved keeps its offset, and must not jump by it.
    const VedadoScale scale;
    // For a stored start at 100 pixels and an offset of 30, the local start is 70, which the moved
    // item shows at 100.
    setLine(QLineF(scale.mmToPoint(metricPosition()), scale.mmToPoint(metricPos2())).translated(-m_itemOffset));
}

void VedadoLineItem::updateForSave()
{
    // As for every item, coordinates that still give the shown pixels keep their millimetres.
    const VedadoScale scale;
    const QLineF placed = line().translated(m_itemOffset);
    setMetricPosition(scale.pointToMM(placed.p1(), metricPosition()));
    setMetricPos2(scale.pointToMM(placed.p2(), metricPos2()));
}

// Adds the second end to what the base records, in pixels and in millimetres; setPlacement() must
// put the same two fields back.
VedadoItem::Placement VedadoLineItem::placement() const
{
    Placement placement = VedadoShapeItem::placement();
    placement.line = line();
    placement.metricPosition2 = metricPos2();
    return placement;
}

void VedadoLineItem::setPlacement(const Placement &placement)
{
    setLine(placement.line);
    VedadoShapeItem::setPlacement(placement);
    setMetricPos2(placement.metricPosition2);
}

void VedadoLineItem::updateSize() {}

void VedadoLineItem::updatePosition()
{
    updateForEditor();
}

void VedadoLineItem::saveSelectState()
{
    VedadoShapeItem::saveSelectState();
    lineData()->selectLine = line();
}

// Centres the handle on the point: for (10, 10) it covers 7 to 13 both ways.
QRectF VedadoLineItem::selectionRect(const QPointF &point) const
{
    return {point.x() - HandleSize / 2, point.y() - HandleSize / 2, HandleSize, HandleSize};
}

QRectF VedadoLineItem::selectionRect(SelectionDirection direction, const QSizeF &) const
{
    if (direction == LineStart)
        return selectionRect(line().p1());
    return direction == LineEnd ? selectionRect(line().p2()) : QRectF();
}

QRectF VedadoLineItem::boundingRect() const
{
    return shape().boundingRect();
}

QPainterPath VedadoLineItem::shape() const
{
    QPainterPath path;
    if (line().isNull())
        return path;

    // The band between the two handles, whichever way the line was drawn.
    QRectF upper = selectionRect(line().p1());
    QRectF lower = selectionRect(line().p2());
    if (upper.top() > lower.top())
        std::swap(upper, lower);

    if (upper.left() == lower.left()) {
        path.addRect(upper | lower);
    } else if (upper.left() < lower.left()) {
        // For a line from (0, 0) to (20, 10) the corners are (-3, -3), (3, -3), (23, 7), (23, 13),
        // (17, 13) and (-3, 3): the outer corners of both squares, joined by two slanted edges.
        // The last branch mirrors this.
        path.addPolygon(QPolygonF({upper.topLeft(), upper.topRight(), lower.topRight(), lower.bottomRight(),
                                   lower.bottomLeft(), upper.bottomLeft()}));
    } else {
        path.addPolygon(QPolygonF({upper.topLeft(), upper.topRight(), upper.bottomRight(), lower.bottomRight(),
                                   lower.bottomLeft(), lower.topLeft()}));
    }
    return path;
}

void VedadoLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen stroke = scaledPen(VedadoScale());
    stroke.setWidth(qMax(1, stroke.width()));
    painter->setPen(stroke);
    painter->drawLine(line());
    paintSelection(painter);
}

void VedadoLineItem::paintSelection(QPainter *painter)
{
    if (!isSelected())
        return;
    painter->save();
    preparePaintSelection(painter);
    painter->drawRect(selectionRect(line().p1()));
    painter->drawRect(selectionRect(line().p2()));
    painter->restore();
}

void VedadoLineItem::itemPositionChange(QPointF &position)
{
    // Kept for updateForEditor(), which takes it off, and updateForSave(), which adds it.
    m_itemOffset = position;
}

// Without a grabbed handle, a selection or a section, or with the item locked or Ctrl held, the
// move is left to QGraphicsItem. Otherwise the grabbed end follows the snapped pointer and the
// other stays.
void VedadoLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const SelectionDirection handle = selectionHoverState();
    VedadoSection *section = sectionScene();
    if (!section || !isSelected() || handle == NoHandle || isLocked()
        || event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsItem::mouseMoveEvent(event); // NOLINT(bugprone-parent-virtual-call): a line has no box to resize.
        return;
    }
    if (handle != LineStart && handle != LineEnd)
        return;

    const QPointF end = section->snapToPoint(event->pos());
    setLine(handle == LineStart ? QLineF(end, line().p2()) : QLineF(line().p1(), end));
    section->emitContentChanged();
    section->emitItemChanged(this);
}
