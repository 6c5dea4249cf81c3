#pragma once

#include "vedadoitem.h"
#include "vedadoscale.h"

#include <QBrush>
#include <QPen>

class VedadoScale;

/// The data record of a shape. The accessors of VedadoShapeItem describe the fields.
class VedadoShapeData : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    double lineWidth = 0.2;
    QPen pen;
    QBrush brush;
    QString dynamicFillColor;
    QString dynamicLineColor;
    QString dynamicLineWidth;
};

/// What lines, rectangles and ellipses share: a stroke and a fill, and expressions that change them for each record.
class VedadoShapeItem : public VedadoItem
{
public:
    explicit VedadoShapeItem(QGraphicsItem *parent = nullptr);

    VedadoShapeData *shapeData() { return static_cast<VedadoShapeData *>(itemData()); }
    const VedadoShapeData *shapeData() const { return static_cast<const VedadoShapeData *>(itemData()); }

    /// A line has no fill.
    virtual bool isLine() const;

    /// The pen gives the colour and the style; its own width is not used.
    QPen pen() const { return shapeData()->pen; }
    virtual void setPen(const QPen &pen);
    QBrush brush() const { return shapeData()->brush; }
    virtual void setBrush(const QBrush &brush);
    /// In millimetres. A line narrower than a pixel of the output is painted one pixel wide.
    double lineWidth() const { return shapeData()->lineWidth; }
    void setLineWidth(double width) { shapeData()->lineWidth = VedadoScale::boundedLength(width); }

    /// The results of these expressions replace the designed values at every update.
    QString dynamicFillColor() const { return shapeData()->dynamicFillColor; }
    void setDynamicFillColor(const QString &expression) { shapeData()->dynamicFillColor = expression; }
    QString dynamicLineColor() const { return shapeData()->dynamicLineColor; }
    void setDynamicLineColor(const QString &expression) { shapeData()->dynamicLineColor = expression; }
    QString dynamicLineWidth() const { return shapeData()->dynamicLineWidth; }
    void setDynamicLineWidth(const QString &expression) { shapeData()->dynamicLineWidth = expression; }

    /// These two handle the shape's attributes; each kind adds the rest of the element.
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;
    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;

    /// The path together with its stroke.
    static QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen);
    QPainterPath opaqueArea() const override;
    using VedadoItem::paint;
    /// Draws nothing.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    /// The pen with the line width in whole pixels of the scale.
    QPen scaledPen(const VedadoScale &scale) const;
    /// The pen of a closed shape in the designer, where a shape without a border must still be seen.
    QPen designerOutline() const;
    /// Stretches a rectangle in output pixels vertically, as automatic height asks.
    QRectF stretched(QRectF rect, const VedadoScale &scale) const;
};
