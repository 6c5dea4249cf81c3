#pragma once

#include "vedadoshapeitem.h"

/// The data record of a rectangle. The accessors of VedadoRectItem describe the fields.
class VedadoRectData : public VedadoShapeData
{
public:
    using VedadoShapeData::VedadoShapeData;

    int roundX = 0;
    int roundY = 0;
    QRectF rect;
};

/// A rectangle that fills the item's box. With automatic height it is a frame that reaches down to its fit target.
class VedadoRectItem : public VedadoShapeItem
{
public:
    explicit VedadoRectItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoRectData *rectData() { return static_cast<VedadoRectData *>(itemData()); }
    const VedadoRectData *rectData() const { return static_cast<const VedadoRectData *>(itemData()); }

    /// The radii of the corners, in percent of half the width and half the height.
    int roundX() const { return rectData()->roundX; }
    void setRoundX(int roundness) { rectData()->roundX = roundness; }
    int roundY() const { return rectData()->roundY; }
    void setRoundY(int roundness) { rectData()->roundY = roundness; }
    /// Kept for the caller; painting does not use it.
    QRectF rect() const { return rectData()->rect; }
    void setRect(const QRectF &rect);

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void paint(VedadoOutput *output, const QPointF &origin) override;
    /// The earlier painting: every fit target but the zone means the section, and the PDF writer gets no drawing.
    void paint_old(VedadoOutput *output, const QPointF &origin);

    void setDefaultForEditor() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void draw(QPainter *painter, const QRectF &rect, const QPen &pen) const;
};
