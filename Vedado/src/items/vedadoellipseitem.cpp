/*
 * Draws an ellipse in the item's box, both in the designer and on an output, and reads and writes
 * its XML element. The two paint methods differ in how they find the box and the pen, and then
 * share one drawing routine.
 */
#include "vedadoellipseitem.h"

#include "vedadooutput.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QPainter>

VedadoEllipseItem::VedadoEllipseItem(VedadoDef *def, QGraphicsItem *parent) : VedadoShapeItem(parent)
{
    setItemData(std::make_unique<VedadoEllipseData>(Ellipse, QStringLiteral("ellipse"), def));
}

void VedadoEllipseItem::setRect(const QRectF &rect)
{
    if (rect == ellipseData()->rect)
        return;
    // Qt needs this call before the geometry changes, so that the scene's index does not go stale.
    prepareGeometryChange();
    ellipseData()->rect = rect;
    update();
}

bool VedadoEllipseItem::read(VedadoXMLReader *reader)
{
    VedadoShapeItem::read(reader);
    // Moves the reader to the end of the element, so it comes after the base class has read its
    // part.
    reader->readElementText();
    return true;
}

bool VedadoEllipseItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoShapeItem::write(writer);
    writer->writeEndElement();
    return true;
}

void VedadoEllipseItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF box = itemRect(output, origin);
    if (output->isPainting() && output->painter())
        draw(output->painter(), box, scaledPen(*output->scale()));
    // Reported even when nothing is drawn, so a pass that does not paint still learns the box.
    output->renderItem(this, box);
}

void VedadoEllipseItem::setDefaultForEditor()
{
    setPen(QPen(Qt::black, 1));
    resize({12, 12});
}

void VedadoEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *view)
{
    const QPen outline = designerOutline();
    draw(painter, designerBox(painter, view, outline), outline);
    paintSelection(painter);
}

void VedadoEllipseItem::draw(QPainter *painter, const QRectF &rect, const QPen &pen) const
{
    painter->setPen(pen);
    painter->setBrush(brush());
    painter->drawEllipse(rect);
}
