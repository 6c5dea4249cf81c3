#include "ZCMedidorWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double smallestRange = 0.00001;
constexpr int divisions = ZCMedidorWidget::ScaleDivisions;
/// A division is a multiple of this.
constexpr double step = 5;

struct Interval
{
    double low;
    double high;
};

/// Takes a number that is whole but for rounding errors as whole.
double snapped(double number)
{
    const double whole = std::round(number);
    return std::abs(number - whole) <= std::abs(number) * 1e-14 ? whole : number;
}

double roundedUp(double number)
{
    return std::ceil(snapped(number));
}

/// Where the divisions are counted from: zero or, for a range below zero, its minimum cut to a multiple of eight.
double scaleOrigin(const Interval &range)
{
    if (range.high >= 0)
        return 0;
    const float low = float(std::max<double>(range.low, std::numeric_limits<float>::lowest()));
    return range.low - std::fmod(low, float(divisions));
}

/// The scale with the smallest division whose top is the first mark from the origin that reaches the range's maximum,
/// and whose bottom reaches its minimum.
Interval wholeScale(const Interval &range, double origin)
{
    // Only a range close to the limits of a double's precision needs more; it is shown as it is.
    constexpr int mostAttempts = 100000;

    double division = roundedUp((range.high - range.low) / divisions / step) * step;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        const double marks = std::max(0.0, roundedUp((range.high - origin) / division));
        const Interval scale = {origin + (marks - divisions) * division, origin + marks * division};
        if (scale.low <= range.low)
            return scale;

        // Skip to the next division at which the outcome can change.
        double next = std::numeric_limits<double>::infinity();
        if (marks > 1)
            next = (range.high - origin) / (marks - 1);
        if (marks < divisions)
            next = std::min(next, (origin - range.low) / (divisions - marks));
        if (origin != 0 && scale.high >= 0)
            next = origin = 0;
        else if (origin != 0 && marks > 0)
            next = std::min(next, -origin / marks);
        division = std::max(division + step, roundedUp(next / step) * step);
    }
    return range;
}

Interval roundScale(const Interval &range)
{
    // A small range is magnified instead of being given a step of 0.5 or 0.05, so decimal marks come out exact.
    double power = 1;
    while (snapped((range.high - range.low) * power) < divisions * step)
        power *= 10;
    const auto magnified = [power](double value) { return snapped(value * power); };

    const Interval whole = wholeScale({magnified(range.low), magnified(range.high)}, magnified(scaleOrigin(range)));
    const Interval scale = {whole.low / power, whole.high / power};
    const double span = scale.high - scale.low;
    return std::isfinite(span) && span > 0 ? scale : range;
}

int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    return value > Limits::min() && value < Limits::max() + 1.0 ? int(value) : Limits::min();
}

} // namespace

ZCMedidorWidget::ZCMedidorWidget(QWidget *pParent) : ZCDosCapasWidget(pParent) {}

void ZCMedidorWidget::setMinimum(double dMinimum)
{
    setRange(dMinimum, m_dMaximum);
}

void ZCMedidorWidget::setMaximum(double dMaximum)
{
    setRange(m_dMinimum, dMaximum);
}

void ZCMedidorWidget::setRange(double dMinimum, double dMaximum)
{
    const double range = dMaximum - dMinimum;
    if (!std::isfinite(range) || range <= smallestRange)
        return;
    m_dMinimum = dMinimum;
    m_dMaximum = dMaximum;
    calcMaxMin();
    updateWithBackground();
}

void ZCMedidorWidget::setNominal(double dNominal)
{
    m_dNominal = dNominal;
    updateWithBackground();
}

void ZCMedidorWidget::setCritical(double dCritical)
{
    m_dCritical = dCritical;
    updateWithBackground();
}

void ZCMedidorWidget::setPrefix(const QString &szPrefix)
{
    m_szPrefix = szPrefix;
    updateWithBackground();
}

void ZCMedidorWidget::setSuffix(const QString &szSuffix)
{
    m_szSuffix = szSuffix;
    updateWithBackground();
}

void ZCMedidorWidget::setValue(int nVal)
{
    if (m_dValue == nVal)
        return;
    m_dValue = nVal;
    update();
    emit valueChanged(nVal);
    emit valueChanged(double(nVal));
}

void ZCMedidorWidget::setValue(double dVal)
{
    if (m_dValue == dVal)
        return;
    m_dValue = dVal;
    update();
    emit valueChanged(dVal);
    emit valueChanged(truncated(dVal));
}

bool ZCMedidorWidget::calcMaxMin()
{
    const Interval scale = roundScale({m_dMinimum, m_dMaximum});
    m_dScaleMinimum = scale.low;
    m_dScaleMaximum = scale.high;
    return scale.low != m_dMinimum || scale.high != m_dMaximum;
}

double ZCMedidorWidget::scalePosition(double dValue, double dLength) const
{
    return snapped((dValue - m_dScaleMinimum) / (m_dScaleMaximum - m_dScaleMinimum) * dLength);
}

QString ZCMedidorWidget::scaleText(int nMark) const
{
    // Rounding errors would show the mark at zero as something like 5.55112e-17.
    constexpr double almostZero = 0.000001;
    const double number = m_dScaleMinimum + (m_dScaleMaximum - m_dScaleMinimum) / divisions * nMark;
    return QString::number(std::abs(number) < almostZero ? 0 : number);
}

QString ZCMedidorWidget::valueText() const
{
    return m_szPrefix + QString::number(m_dValue) + m_szSuffix;
}
