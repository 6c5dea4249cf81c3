#pragma once

#include <ZClockWidget.h>
#include <ZGaugeWidget.h>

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
