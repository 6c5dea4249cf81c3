#include "ZCDialFace_p.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QSizeF textSize(const QPainter &painter, const QString &text)
{
    return painter.fontMetrics().size(Qt::TextSingleLine, text);
}

} // namespace

namespace ZCDialFace {

void centre(QPainter &painter, const QSize &widgetSize, double side)
{
    const double scale = std::min(widgetSize.width(), widgetSize.height()) / side;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QPoint(widgetSize.width() / 2, widgetSize.height() / 2));
    painter.scale(scale, scale);
}

void drawDisc(QPainter &painter, double radius, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(QPointF(), radius, radius);
}

QBrush rimBrush(double radius, const QPointF &focalPoint, const QColor &inner, const QColor &outer)
{
    QRadialGradient gradient(QPointF(), radius, focalPoint);
    gradient.setStops({{0, inner}, {1, outer}});
    return gradient;
}

QBrush dialBrush(double radius)
{
    QRadialGradient gradient(QPointF(), radius, QPointF(-12, -15));
    gradient.setStops({{0, Qt::white}, {0.5, QColor(240, 240, 240)}, {1, QColor(215, 215, 215)}});
    return gradient;
}

void drawNumber(QPainter &painter, double radius, double angle, const QString &text)
{
    const QSizeF size = textSize(painter, text);
    const QPointF point(radius * std::cos(angle), radius * std::sin(angle));
    painter.drawText(point + QPointF(-0.5 * size.width(), 0.25 * size.height()), text);
}

void drawCentredText(QPainter &painter, double baseline, const QString &text)
{
    painter.drawText(QPointF(-0.5 * textSize(painter, text).width(), baseline), text);
}

} // namespace ZCDialFace
