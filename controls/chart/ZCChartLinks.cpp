/*
 * Records on Qt Charts objects, as dynamic properties, which item and series they show, and finds
 * them again after a click. The link functions write the properties and the of functions read them
 * into a Link. The pointers are stored as void *, so writer and reader must agree on the type
 * under each name, and the data must outlive the chart objects.
 */
#include "ZCChartLinks_p.h"

#include <QChart>
#include <QLineF>

// QVariant can hold this struct only once it is declared, and the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(ZCChartLinks::Points)

namespace ZCChartLinks {

namespace {

constexpr char seriesProperty[] = "seriesChart";
constexpr char itemProperty[] = "itemSeriesChart";
constexpr char pointsProperty[] = "puntosChart";

/// QObject searches all its dynamic properties for each new one, so naming every point of a long series would take
/// seconds. The chart itself does not depend on the names.
constexpr int mostNamedPoints = 2000;
constexpr double pointerReachPixels = 3;

QByteArray barProperty(int index)
{
    // Index 3 gives "itemSeriesChart3", so one bar set holds a separate link for each bar.
    return itemProperty + QByteArray::number(index);
}

/// Six significant digits: too few to tell apart the times of one afternoon.
QByteArray pointProperty(const QPointF &point)
{
    return QStringLiteral("%1%2,%3").arg(QLatin1String(itemProperty)).arg(point.x()).arg(point.y()).toLatin1();
}

void write(QObject *object, const char *name, void *pointer)
{
    object->setProperty(name, QVariant::fromValue(pointer));
}

template <typename Target>
Target *read(const QObject *object, const char *name)
{
    // A property that was never set yields null, as does a null object. The cast itself checks
    // nothing.
    return object ? static_cast<Target *>(object->property(name).value<void *>()) : nullptr;
}

Link linkTo(ZCItemSeriesChart *item, const QObject *object)
{
    // A found item names its own series; the link on the object serves only when there is no item.
    return {item, item ? item->m_pSerie : seriesOf(object)};
}

} // namespace

void linkSeries(QObject *object, ZCSeriesChart *series)
{
    write(object, seriesProperty, series);
}

void linkSlice(QObject *slice, ZCItemSeriesChart *item)
{
    write(slice, itemProperty, item);
}

void linkBar(QObject *barSet, int index, ZCItemSeriesChart *item)
{
    write(barSet, barProperty(index), item);
}

void linkPoints(QObject *series, const Points &points)
{
    // Stores the complete list, however long. items and positions are read by the same index, so
    // they must match in length.
    series->setProperty(pointsProperty, QVariant::fromValue(points));
    for (int i = 0; i < qMin(points.items.size(), mostNamedPoints); ++i)
        write(series, pointProperty(points.positions[i]), points.items[i]);
}

ZCSeriesChart *seriesOf(const QObject *object)
{
    return read<ZCSeriesChart>(object, seriesProperty);
}

Link ofSlice(const QObject *slice)
{
    return linkTo(read<ZCItemSeriesChart>(slice, itemProperty), slice);
}

Link ofBar(const QObject *barSet, int index)
{
    return linkTo(read<ZCItemSeriesChart>(barSet, barProperty(index)), barSet);
}

Link ofPoint(const QObject *series, const QPointF &point)
{
    const QVariant placed = series ? series->property(pointsProperty) : QVariant();
    if (!placed.isValid())
        return linkTo(read<ZCItemSeriesChart>(series, pointProperty(point)), series);

    // Of two items at one point the later is drawn on top. QPointF's own comparison is fuzzy.
    const auto points = placed.value<Points>();
    // With items 0 and 2 at the clicked point, the backward walk meets 2 first.
    for (int i = points.items.size() - 1; i >= 0; --i) {
        if (points.positions[i].x() == point.x() && points.positions[i].y() == point.y())
            return linkTo(points.items[i], series);
    }
    return linkTo(nullptr, series);
}

Link ofPointer(QtCharts::QAbstractSeries *series, const QPointF &point)
{
    Link link = ofPoint(series, point);
    QtCharts::QChart *chart = series ? series->chart() : nullptr;
    // The first answer stands if it found an item, if nothing can be mapped to pixels, or for a
    // scatter series.
    if (link.item || !chart || chart->plotArea().isEmpty() || series->type() == series->SeriesTypeScatter)
        return link;

    const auto points = series->property(pointsProperty).value<Points>();
    // Distances are measured in pixels because the two axes may have quite different scales.
    const QPointF pointer = chart->mapToPosition(point, series);
    double nearest = pointerReachPixels;
    for (int i = 0; i < points.items.size(); ++i) {
        const double distance = QLineF(pointer, chart->mapToPosition(points.positions[i], series)).length();
        // The limit shrinks with each hit: points 2.5 and then 1 pixel away leave the second, and
        // one 4 away is never taken. At equal distance the later wins, as in ofPoint().
        if (distance <= nearest) {
            nearest = distance;
            link = linkTo(points.items[i], series);
        }
    }
    return link;
}

} // namespace ZCChartLinks
