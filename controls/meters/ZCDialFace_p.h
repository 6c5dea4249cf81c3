#pragma once

#include <QBrush>
#include <QPointF>

class QPainter;

/// What the round instruments share. The dial's centre is the painter's origin.
namespace ZCDialFace {

/// Makes a square of `side` units, centred on the origin, fit the widget's size.
void centre(QPainter &painter, const QSize &widgetSize, double side);

void drawDisc(QPainter &painter, double radius, const QBrush &brush);

/// One of the two rings of the rim, shaded from its focal point outwards.
QBrush rimBrush(double radius, const QPointF &focalPoint, const QColor &inner, const QColor &outer);
QBrush dialBrush(double radius);

/// Centres a number on the point at `angle` radians, clockwise from three o'clock.
void drawNumber(QPainter &painter, double radius, double angle, const QString &text);

void drawCentredText(QPainter &painter, double baseline, const QString &text);

} // namespace ZCDialFace
