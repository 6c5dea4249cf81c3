#pragma once

#include "ZCMedidorWidget.h"
#include "ZFont.h"

/// An upright thermometer whose column is blue, green from the nominal value on and red from the critical one.
/// The label position is the left edge of the numbers; the value position is the top of the value text.
class ZThermometerWidget : public ZCMedidorWidget
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZThermometerWidget(QWidget *pParent = nullptr);

    /// The widget's own font. The thermometer is painted with the value and digit fonts instead.
    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

protected:
    void paintForeground(QPainter &painter) override;
    void paintBackground(QPainter &painter) override;

    /// 307 units from top to bottom, with x = 0 on the axis of the glass.
    void InitCoordinateSystem(QPainter &painter) const;

private:
    void drawNumbers(QPainter &painter) const;
    QColor columnColor() const;
    int columnHeight() const;
};
