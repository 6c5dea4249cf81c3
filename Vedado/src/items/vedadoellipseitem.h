#pragma once

#include "vedadoshapeitem.h"

/// The data record of an ellipse.
class VedadoEllipseData : public VedadoShapeData
{
public:
    using VedadoShapeData::VedadoShapeData;

    QRectF rect;
};

/// An ellipse that fills the item's box. It never stretches.
class VedadoEllipseItem : public VedadoShapeItem
{
public:
    explicit VedadoEllipseItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoEllipseData *ellipseData() { return static_cast<VedadoEllipseData *>(itemData()); }
    const VedadoEllipseData *ellipseData() const { return static_cast<const VedadoEllipseData *>(itemData()); }

    /// Kept for the caller; painting does not use it.
    QRectF rect() const { return ellipseData()->rect; }
    void setRect(const QRectF &rect);

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void draw(QPainter *painter, const QRectF &rect, const QPen &pen) const;
};
