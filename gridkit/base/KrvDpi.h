#pragma once

#include <QPointF>
#include <QSize>

class QWidget;

namespace Korvan {

// Lengths designed for 96 DPI, scaled to the DPI of the widget's window. The widget may be null.
// While Qt's own high-DPI scaling is active they come back unchanged.
int krv_DPIScaled(int value, const QWidget *widget);
QSize krv_DPIScaled(const QSize &size, const QWidget *widget);
double krv_DPIScaledF(double value, const QWidget *widget);
QPointF krv_DPIScaledF(const QPointF &point, const QWidget *widget);
QSizeF krv_DPIScaledF(const QSizeF &size, const QWidget *widget);

/// A metric of the widget's style, asked without an option. The widget must not be null.
int krv_getPixelMetric(int metric, const QWidget *widget);

} // namespace Korvan
