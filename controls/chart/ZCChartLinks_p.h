#pragma once

#include "ZCSeriesChart.h"

#include <QAbstractSeries>
#include <QPointF>
#include <QVector>

/// The way back from the objects of Qt Charts to the items and series they show. It is kept in dynamic properties,
/// which hosts may read too.
namespace ZCChartLinks {

struct Link
{
    ZCItemSeriesChart *item = nullptr;
    ZCSeriesChart *series = nullptr;
};

/// The points of one series, each with its item.
struct Points
{
    QVector<QPointF> positions;
    QVector<ZCItemSeriesChart *> items;
};

void linkSeries(QObject *object, ZCSeriesChart *series);
void linkSlice(QObject *slice, ZCItemSeriesChart *item);
void linkBar(QObject *barSet, int index, ZCItemSeriesChart *item);
void linkPoints(QObject *series, const Points &points);

/// These take a null object too.
ZCSeriesChart *seriesOf(const QObject *object);
Link ofSlice(const QObject *slice);
Link ofBar(const QObject *barSet, int index);
Link ofPoint(const QObject *series, const QPointF &point);
/// Lines and areas report where the pointer is, not the point under it: this also finds a point a few pixels away.
Link ofPointer(QtCharts::QAbstractSeries *series, const QPointF &point);

} // namespace ZCChartLinks
