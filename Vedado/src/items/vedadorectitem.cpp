/*
 * Loads, saves and paints a rectangle with optionally rounded corners. An output run and the
 * designer each prepare their own box and pen, then share draw(), so the corners follow the same
 * rule in both. The output's box comes from millimetres through its scale and may be stretched for
 * automatic height; renderItem() receives it even when nothing is drawn.
 */
#include "vedadorectitem.h"

#include "vedadooutput.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QPainter>

VedadoRectItem::VedadoRectItem(VedadoDef *def, QGraphicsItem *parent) : VedadoShapeItem(parent)
{
    setItemData(std::make_unique<VedadoRectData>(Rectangle, QStringLiteral("rectangle"), def));
}

void VedadoRectItem::setRect(const QRectF &rect)
{
    if (rect == rectData()->rect)
        return;
    // The scene must hear of a geometry change before it happens, so this precedes the assignment.
    prepareGeometryChange();
    rectData()->rect = rect;
    update();
}

bool VedadoRectItem::read(VedadoXMLReader *reader)
{
    VedadoShapeItem::read(reader);
    if (reader->isAttrib(QStringLiteral("roundX")))
        setRoundX(reader->attribToInt(QStringLiteral("roundX")));
    if (reader->isAttrib(QStringLiteral("roundY")))
        setRoundY(reader->attribToInt(QStringLiteral("roundY")));
    // This moves past the element's attributes, so the radii have to be read first.
    reader->readElementText();
    return true;
}

bool VedadoRectItem::write(VedadoXMLWriter *writer)
{
    writer->writeStartElement(tag());
    VedadoShapeItem::write(writer);
    if (roundX() > 0)
        writer->writeInt(QStringLiteral("roundX"), roundX());
    if (roundY() > 0)
        writer->writeInt(QStringLiteral("roundY"), roundY());
    writer->writeEndElement();
    return true;
}

void VedadoRectItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF box = stretched(itemRect(output, origin), *output->scale());
    if (output->isPainting() && output->painter())
        draw(output->painter(), box, scaledPen(*output->scale()));
    output->renderItem(this, box);
}

void VedadoRectItem::paint_old(VedadoOutput *output, const QPointF &origin)
{
    const VedadoScale &scale = *output->scale();
    QRectF box = itemRect(output, origin);
    if (isAutoHeight()) {
        // A zone gives its full height, a section only what lies below the item: 50 mm with the
        // item at 10 mm leaves 40 mm.
        const double height =
            fitTarget() == FitZone ? zoneMetricSize().height() : sectionMetricSize().height() - metricPosition().y();
        box.setSize(scale.mmToSize({metricSize().width(), height}));
        if (!breakRect().isEmpty())
            box = stretched(box, scale);
    }
    if (output->isPainting() && output->outputType() != VedadoOutput::PdfWriter && output->painter())
        draw(output->painter(), box, scaledPen(scale));
    output->renderItem(this, box);
}

void VedadoRectItem::setDefaultForEditor()
{
    // Only colour and style count here, as scaledPen() takes the width from lineWidth().
    setPen(QPen(Qt::black, 1));
    resize({36, 36});
}

void VedadoRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *view)
{
    const QPen outline = designerOutline();
    draw(painter, designerBox(painter, view, outline), outline);
    paintSelection(painter);
}

void VedadoRectItem::draw(QPainter *painter, const QRectF &rect, const QPen &pen) const
{
    painter->setPen(pen);
    painter->setBrush(brush());
    // The radii are relative: 20 on a box 100 pixels wide rounds over 10 pixels, a fifth of half
    // the width.
    if (roundX() > 0 || roundY() > 0)
        painter->drawRoundedRect(rect, roundX(), roundY(), Qt::RelativeSize);
    else
        painter->drawRect(rect);
}
