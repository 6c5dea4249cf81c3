#pragma once

#include "ZCMedidorWidget.h"
#include "ZFont.h"

/// A round pressure gauge whose needle sweeps 240 degrees.
/// The label position is the radius of the numbers; the value position is the text's height above the centre.
class ZGaugeWidget : public ZCMedidorWidget
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZGaugeWidget(QWidget *pParent = nullptr);

    /// The widget's own font. The dial is painted with the value and digit fonts instead.
    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

protected:
    void paintForeground(QPainter &painter) override;
    void paintBackground(QPainter &painter) override;

    /// A square of 335 units around the centre.
    void InitCoordinateSystem(QPainter &painter) const;

private:
    void drawZone(QPainter &painter, double dStart, const QColor &color) const;
    void drawNumbers(QPainter &painter) const;
    void drawNeedle(QPainter &painter) const;
};
