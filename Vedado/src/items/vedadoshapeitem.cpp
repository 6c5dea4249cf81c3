/*
 * Holds the stroke and fill of a shape and works out how far it reaches down. The values come from
 * read(), can be replaced by expression results in updateValue(), and reach the page through
 * scaledPen() and stretched(), which turn millimetres into pixels of the given scale. The line
 * width is kept apart from the pen, so the two are read, written and changed separately.
 */
#include "vedadoshapeitem.h"

#include "nametable_p.h"
#include "vedadodirector.h"
#include "vedadoscale.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

#include <QPainterPath>

namespace {

constexpr NameTable<VedadoItem::FitTarget> fitTargets = {{VedadoItem::FitNone, "none"},
                                                         {VedadoItem::FitSection, "section"},
                                                         {VedadoItem::FitZone, "zone"},
                                                         {VedadoItem::FitPageFooter, "pfooter"}};

// read() and write() both loop over these rows, so an attribute added here is loaded and saved
// alike; updateValue() names its expressions one by one and needs its own code.
constexpr std::pair<const char *, QString VedadoShapeData::*> expressionAttributes[] = {
    {"dynFillColor", &VedadoShapeData::dynamicFillColor},
    {"dynLineColor", &VedadoShapeData::dynamicLineColor},
    {"dynLineWidth", &VedadoShapeData::dynamicLineWidth}};

} // namespace

VedadoShapeItem::VedadoShapeItem(QGraphicsItem *parent) : VedadoItem(parent) {}

bool VedadoShapeItem::isLine() const
{
    return false;
}

void VedadoShapeItem::setPen(const QPen &pen)
{
    // A pen can affect the area an item covers, so the scene is told before the change. A fill
    // stays inside the outline, and setBrush() does without this.
    prepareGeometryChange();
    shapeData()->pen = pen;
    if (isInDesigner())
        update();
}

void VedadoShapeItem::setBrush(const QBrush &brush)
{
    shapeData()->brush = brush;
    if (isInDesigner())
        update();
}

bool VedadoShapeItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoShapeData *data = shapeData();
    reader->readPen(data->pen);
    if (!isLine())
        reader->readBrush(data->brush);
    setLineWidth(reader->readLineWidth());

    // A missing name gives FitNone, and the target then stays as it was instead of being cleared.
    const FitTarget target = fitTargets.value(reader->attrib(QStringLiteral("fitTo")), FitNone);
    if (target != FitNone)
        setFitTarget(target);
    for (const auto &[name, expression] : expressionAttributes) {
        if (reader->isAttrib(QLatin1String(name)))
            data->*expression = reader->attribToString(QLatin1String(name));
    }
    return true;
}

bool VedadoShapeItem::write(VedadoXMLWriter *writer)
{
    VedadoItem::write(writer);
    const VedadoShapeData *data = shapeData();
    writer->writePen(data->pen);
    writer->writeLineWidth(data->lineWidth);
    if (!isLine())
        writer->writeBrush(data->brush);

    if (isAutoHeight())
        writer->writeAttribute(QStringLiteral("fitTo"), fitTargets.name(fitTarget(), "none"));
    for (const auto &[name, expression] : expressionAttributes) {
        if (!(data->*expression).isEmpty())
            writer->writeAttribute(QLatin1String(name), data->*expression);
    }
    return true;
}

void VedadoShapeItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    // The results below go into the same pen, brush and width that painting reads, so this has to
    // run before the shape is painted.
    VedadoItem::updateValue(output, evaluator);

    VedadoShapeData *data = shapeData();
    QString result;
    if (evaluateProperty(evaluator, data->dynamicLineColor, result))
        data->pen.setColor(QColor(result));
    if (evaluateProperty(evaluator, data->dynamicFillColor, result))
        data->brush.setColor(QColor(result));
    // Text that is not a number converts to 0 before setLineWidth() bounds it.
    if (evaluateProperty(evaluator, data->dynamicLineWidth, result))
        setLineWidth(result.toDouble());
}

QPainterPath VedadoShapeItem::shapeFromPath(const QPainterPath &path, const QPen &pen)
{
    if (path == QPainterPath())
        return path;

    // The stroker would turn a width of 0 into 1.
    constexpr double HairWidth = 0.00000001;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setWidth(pen.widthF() > 0 ? pen.widthF() : HairWidth);
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath outline = stroker.createStroke(path);
    // The stroke alone covers only a band along the path; adding the path makes the inside of a
    // closed shape count too.
    outline.addPath(path);
    return outline;
}

QPainterPath VedadoShapeItem::opaqueArea() const
{
    // A missing or partly transparent brush is not opaque, and the base class answers instead.
    return shapeData()->brush.isOpaque() ? shape() : VedadoItem::opaqueArea();
}

void VedadoShapeItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

QPen VedadoShapeItem::scaledPen(const VedadoScale &scale) const
{
    QPen scaled = pen();
    // A width that comes to 0 pixels is kept, because Qt paints such a pen one pixel wide at any
    // zoom.
    scaled.setWidth(qMax(0, scale.mmToPixel(lineWidth())));
    return scaled;
}

QPen VedadoShapeItem::designerOutline() const
{
    QPen outline = scaledPen(VedadoScale());
    if (outline.style() == Qt::NoPen) {
        outline.setColor(Qt::darkGray);
        outline.setStyle(Qt::DotLine);
    }
    return outline;
}

QRectF VedadoShapeItem::stretched(QRectF rect, const VedadoScale &scale) const
{
    if (!isAutoHeight())
        return rect;
    // A part of a broken item takes precedence over the fit target: the break sets top and height,
    // while left and width stay.
    if (!breakRect().isEmpty())
        return {rect.x(), breakRect().y(), rect.width(), breakRect().height()};

    // The section's height is counted from the item's top: 80 mm with the item at 15 mm gives 65
    // mm. The zone's height is used whole.
    switch (fitTarget()) {
    case FitSection:
        rect.setHeight(scale.mmToPixel(sectionMetricSize().height() - metricPosition().y()));
        break;
    case FitZone:
        rect.setHeight(scale.mmToPixel(zoneMetricSize().height()));
        break;
    // Here the value is a position, not a height, so the bottom edge moves and the top stays.
    // Without a director, -1 leaves the rectangle unchanged.
    case FitPageFooter:
        // An endless output has no bottom to reach.
        if (const double bottom = director() ? director()->bottomYPosMM() : -1; bottom >= 0)
            rect.setBottom(scale.mmToPixel(bottom));
        break;
    case FitNone:
        break;
    }
    return rect;
}
