/*
 * Multiplies lengths by one shared factor, so the integer and floating-point variants differ by no
 * more than rounding.
 */
#include "KrvDpi.h"

#include "KrvPlatform.h"

#include <QStyle>
#include <QWidget>

namespace Korvan {
namespace {

double scaleFactor(const QWidget *widget)
{
    // At 144 DPI the factor is 1.5: a length of 5 becomes 7.5, which krv_DPIScaled() rounds to 8
    // and krv_DPIScaledF() keeps.
    return krv_isDPIScalingActive() ? 1.0 : krv_getWindowDPI(widget) / 96.0;
}

} // namespace

int krv_DPIScaled(int value, const QWidget *widget)
{
    return qRound(scaleFactor(widget) * value);
}

QSize krv_DPIScaled(const QSize &size, const QWidget *widget)
{
    return size * scaleFactor(widget);
}

double krv_DPIScaledF(double value, const QWidget *widget)
{
    return value * scaleFactor(widget);
}

QPointF krv_DPIScaledF(const QPointF &point, const QWidget *widget)
{
    return point * scaleFactor(widget);
}

QSizeF krv_DPIScaledF(const QSizeF &size, const QWidget *widget)
{
    return size * scaleFactor(widget);
}

int krv_getPixelMetric(int metric, const QWidget *widget)
{
    return widget->style()->pixelMetric(static_cast<QStyle::PixelMetric>(metric), nullptr, widget);
}

} // namespace Korvan
