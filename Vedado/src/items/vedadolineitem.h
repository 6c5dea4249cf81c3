#pragma once

#include "vedadoscale.h"
#include "vedadoshapeitem.h"

#include <QLineF>

/// The data record of a line. The accessors of VedadoLineItem describe the fields.
class VedadoLineData : public VedadoShapeData
{
public:
    using VedadoShapeData::VedadoShapeData;

    QPointF position2;
    QLineF line;
    QLineF selectLine;
};

/// A straight line from metricPosition() to metricPos2(). The designer works on line(), in pixels, and
/// updateForEditor() and updateForSave() convert between the two.
class VedadoLineItem : public VedadoShapeItem
{
public:
    explicit VedadoLineItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoLineData *lineData() { return static_cast<VedadoLineData *>(itemData()); }
    const VedadoLineData *lineData() const { return static_cast<const VedadoLineData *>(itemData()); }

    QPointF metricPos2() const { return lineData()->position2; }
    void setMetricPos2(const QPointF &position) { lineData()->position2 = VedadoScale::boundedPoint(position); }
    void setMetricX2(double x) { lineData()->position2.setX(VedadoScale::boundedLength(x)); }
    void setMetricY2(double y) { lineData()->position2.setY(VedadoScale::boundedLength(y)); }

    /// In item coordinates.
    QLineF line() const { return lineData()->line; }
    void setLine(const QLineF &line);
    /// The line at the last saveSelectState().
    QLineF selectLine() const { return lineData()->selectLine; }

    bool isLine() const override;
    bool hasSizeAndPosition() const override;
    void setPen(const QPen &pen) override;
    /// Does nothing.
    void setBrush(const QBrush &brush) override;

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void enableOffsetPosition() override;
    void disableOffsetPosition() override;
    /// The rectangle that the output receives runs from the first end to the second, so its sides may be negative.
    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    void updateForEditor() override;
    void updateForSave() override;
    void updateSize() override;
    void updatePosition() override;
    void saveSelectState() override;
    Placement placement() const override;
    void setPlacement(const Placement &placement) override;
    /// The handle of an end point.
    QRectF selectionRect(const QPointF &point) const;
    QRectF selectionRect(SelectionDirection direction, const QSizeF &size) const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void paintSelection(QPainter *painter) override;
    void itemPositionChange(QPointF &position) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF m_itemOffset;
};
