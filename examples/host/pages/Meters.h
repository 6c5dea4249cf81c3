#pragma once

#include <ZClockWidget.h>
#include <ZGaugeWidget.h>
#include <ZThermometerWidget.h>

#include <QResizeEvent>
#include <QtMath>

// The instruments scale their fonts with themselves, so a font that crowds the marks does so at every size. These
// give the numbers fonts that leave room between them and the marks.

/// A clock whose hour numbers keep clear of the minute marks and of each other.
class WallClock : public ZClockWidget
{
public:
    WallClock() { m_fontNumbers.setPointSize(16); }
};

/// A gauge whose three-digit numbers keep clear of the marks and of each other.
class PressureGauge : public ZGaugeWidget
{
public:
    PressureGauge()
    {
        m_fontDigits.setPointSize(14);
        m_fontValue.setPointSize(22);
    }
};

/// A thermometer draws to the scale of its height alone, so a narrow column cuts its numbers and value at both
/// sides; this one asks for the width that its height needs.
class TallThermometer : public ZThermometerWidget
{
public:
    QSize minimumSizeHint() const override
    {
        return {qCeil(height() * WidthPerHeight), ZThermometerWidget::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ZThermometerWidget::resizeEvent(event);
        if (event->size().height() != event->oldSize().height())
            updateGeometry();
    }

private:
    /// The value below the bulb, the widest the sample shows ("-40 [C]"), and the scale's numbers at the right.
    static constexpr double WidthPerHeight = 0.3;
};
