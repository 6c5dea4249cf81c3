/*
 * Fills a chart from generators and turns what the user clicks back into the data behind it.
 * RepresentaGeneradoresSeries() clears the old axes and series, lets the generators' series and
 * axes gather in m_listSeriesCreadas and m_listEjes, and then places the series first and the axes
 * second. m_mapEjeSerie gives a series the one axis that is to replace a default. Handlers on
 * destroyed keep these containers in step when an object is deleted elsewhere. The click slots
 * look up a Link and emit the item's signal, or the series' signal when there is no item.
 */
#include "ZCChart.h"

#include "ZCChartLinks_p.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QCategoryAxis>
#include <QCursor>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <utility>

QT_CHARTS_USE_NAMESPACE
using namespace ZCChartLinks;

namespace {

// The object has no parent yet. Until a chart takes it over, the lists in ZCChart are what keeps
// it from leaking.
QAbstractSeries *newSeries(int kind)
{
    switch (kind) {
    case QAbstractSeries::SeriesTypeLine:
        return new QLineSeries;
    case QAbstractSeries::SeriesTypeArea:
        return new QAreaSeries;
    case QAbstractSeries::SeriesTypeBar:
        return new QBarSeries;
    case QAbstractSeries::SeriesTypeStackedBar:
        return new QStackedBarSeries;
    case QAbstractSeries::SeriesTypePercentBar:
        return new QPercentBarSeries;
    case QAbstractSeries::SeriesTypePie:
        return new QPieSeries;
    case QAbstractSeries::SeriesTypeScatter:
        return new QScatterSeries;
    case QAbstractSeries::SeriesTypeSpline:
        return new QSplineSeries;
    case QAbstractSeries::SeriesTypeHorizontalBar:
        return new QHorizontalBarSeries;
    case QAbstractSeries::SeriesTypeHorizontalStackedBar:
        return new QHorizontalStackedBarSeries;
    case QAbstractSeries::SeriesTypeHorizontalPercentBar:
        return new QHorizontalPercentBarSeries;
    case QAbstractSeries::SeriesTypeBoxPlot:
        return new QBoxPlotSeries;
    default:
        return nullptr;
    }
}

QAbstractAxis *newAxis(int kind)
{
    switch (kind) {
    case QAbstractAxis::AxisTypeValue:
        return new QValueAxis;
    case QAbstractAxis::AxisTypeBarCategory:
        return new QBarCategoryAxis;
    case QAbstractAxis::AxisTypeCategory:
        return new QCategoryAxis;
    case QAbstractAxis::AxisTypeDateTime:
        return new QDateTimeAxis;
    case QAbstractAxis::AxisTypeLogValue:
        return new QLogValueAxis;
    default:
        return nullptr;
    }
}

/// Stops watching a series or an axis, and deletes it unless a chart holds it.
void release(QObject *made, const QObject *watcher)
{
    // Disconnecting first keeps the destroyed handler from changing the list that the caller is
    // walking.
    made->disconnect(watcher);
    if (!made->parent())
        delete made;
}

void give(const Link &link, ZCItemSeriesChart **item, ZCSeriesChart **series)
{
    // Either pointer may be null when the caller wants only the other half.
    if (item)
        *item = link.item;
    if (series)
        *series = link.series;
}

} // namespace

ZCChart::ZCChart(QGraphicsItem *pParent) : QChart(pParent) {}

// QChart's destructor deletes what the chart holds after the members of this class are gone.
// Without the disconnect in release(), the destroyed handlers would then reach into dead
// containers.
ZCChart::~ZCChart()
{
    for (QAbstractSeries *made : qAsConst(m_listSeriesCreadas))
        release(made, this);
    for (const auto &made : qAsConst(m_listEjes))
        release(made.first, this);
}

void ZCChart::RepresentaGeneradoresSeries(const QList<ZCGeneradorSeriesChart *> &listGeneradores)
{
    DestruyeEjes();
    DestruyeAllSeries();

    // Sorted before any series is made, so that the categories are put on their axis in the final
    // order.
    OrdenaGeneradoresSeries(listGeneradores);
    for (const ZCGeneradorSeriesChart *generator : listGeneradores)
        RepresentaGeneradorSeries(generator);
    // createDefaultAxes(), called in AddEjes(), works from the series already on the chart, so
    // they must be added first.
    AddAllSeries();
    AddEjes();

    // The legend has markers only for series on the chart, so this comes after they are placed.
    // The unique connection keeps one click from being handled twice.
    for (const QLegendMarker *marker : legend()->markers())
        connect(marker, SIGNAL(clicked()), this, SLOT(onLegendMarkerClicked()), Qt::UniqueConnection);
    update();
}

QAbstractSeries *ZCChart::CreaSeries(int nTipo)
{
    QAbstractSeries *made = newSeries(nTipo);
    if (!made)
        return nullptr;
    m_listSeriesCreadas.append(made);
    // QChart's own interface lets the host delete series and axes behind our back.
    connect(made, &QObject::destroyed, this, [this, made] {
        // Only the address is used here, as the object is no longer a whole series when destroyed
        // is emitted.
        m_listSeriesCreadas.removeOne(made);
        m_mapEjeSerie.remove(made);
    });
    return made;
}

QAbstractAxis *ZCChart::CreaEje(int nTipo, Qt::Orientation orientacion)
{
    QAbstractAxis *made = newAxis(nTipo);
    if (!made)
        return nullptr;
    m_listEjes.append({made, orientacion});
    connect(made, &QObject::destroyed, this, [this, made, orientacion] {
        m_listEjes.removeOne({made, orientacion});
        // A later axis may be given the same address and would otherwise seem to have a range
        // already.
        m_setEjesConRango.remove(made);
        // keys() returns a list of its own, so the map can be changed inside the loop. Several
        // series may share the axis, and each entry goes.
        for (QAbstractSeries *attached : m_mapEjeSerie.keys(made))
            m_mapEjeSerie.remove(attached);
    });
    return made;
}

QAbstractAxis *ZCChart::AseguraEje(int nTipo, Qt::Orientation orientacion)
{
    for (const auto &[axis, orientation] : qAsConst(m_listEjes)) {
        if (axis->type() == nTipo && orientation == orientacion)
            return axis;
    }
    return CreaEje(nTipo, orientacion);
}

void ZCChart::AddAllSeries()
{
    for (QAbstractSeries *made : qAsConst(m_listSeriesCreadas)) {
        // Skips what is already placed, so a second call adds just the series made since the
        // first.
        if (made->chart() != this)
            addSeries(made);
    }
}

void ZCChart::AddEjes()
{
    // createDefaultAxes() deletes every axis on the chart, and ours may be there from an earlier call.
    for (const auto &made : qAsConst(m_listEjes)) {
        // removeAxis() takes the axis off without deleting it, so it survives createDefaultAxes()
        // and can be attached again below.
        if (axes().contains(made.first))
            removeAxis(made.first);
    }
    createDefaultAxes();

    for (QAbstractSeries *made : qAsConst(m_listSeriesCreadas)) {
        for (const auto &[axis, orientation] : qAsConst(m_listEjes)) {
            // A series without an axis of its own gives null here, which matches no listed axis,
            // so it keeps its defaults.
            if (axis == m_mapEjeSerie.value(made))
                replaceDefaultAxis(made, axis, orientation);
        }
    }
}

void ZCChart::replaceDefaultAxis(QAbstractSeries *pSeries, QAbstractAxis *pEje, Qt::Orientation orientacion)
{
    const QList<QAbstractSeries *> all = series();
    for (QAbstractAxis *standard : axes(orientacion, pSeries)) {
        // Series share their default axes, and one that has no axis of its own must keep them.
        const bool needed = std::any_of(all.begin(), all.end(), [&](QAbstractSeries *other) {
            return !m_mapEjeSerie.value(other) && other->type() != QAbstractSeries::SeriesTypePie
                   && other->attachedAxes().contains(standard);
        });
        // Say series A has its own axis and B has none: the shared default is only detached from
        // A. If B has its own too, nobody needs the default and it is deleted.
        if (needed) {
            pSeries->detachAxis(standard);
        } else {
            removeAxis(standard);
            delete standard;
        }
    }

    // The first series to use a shared axis puts it on the chart and later ones only attach. An
    // axis must be on the chart before attachAxis() can work.
    if (!axes().contains(pEje))
        addAxis(pEje, orientacion == Qt::Horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    pSeries->attachAxis(pEje);
}

void ZCChart::DestruyeAllSeries()
{
    // The member is emptied before the walk, so the loop runs over a list that nothing else can
    // change.
    for (QAbstractSeries *made : std::exchange(m_listSeriesCreadas, {})) {
        if (made->chart() == this)
            removeSeries(made);
        // The series lives on until the event loop deletes it, so its clicks, hovers and destroyed
        // signal are cut off now.
        made->disconnect(this);
        made->deleteLater();
    }
    m_mapEjeSerie.clear();
}

void ZCChart::DestruyeEjes()
{
    // Deleting one of our own axes fires its handler, which takes it out of m_listEjes. The second
    // loop therefore cannot delete it again.
    for (QAbstractAxis *axis : axes()) {
        removeAxis(axis);
        delete axis;
    }
    // What is left was made and never placed.
    for (const auto &made : std::exchange(m_listEjes, {}))
        delete made.first;
}

void ZCChart::GetItemSeries(QPieSlice *pSlice, ZCItemSeriesChart **ppItem, ZCSeriesChart **ppSeries) const
{
    give(ofSlice(pSlice), ppItem, ppSeries);
}

void ZCChart::GetItemSeries(int nIndex, QBarSet *pBarSet, ZCItemSeriesChart **ppItem, ZCSeriesChart **ppSeries) const
{
    give(ofBar(pBarSet, nIndex), ppItem, ppSeries);
}

void ZCChart::GetItemSeries(const QPointF &point, QXYSeries *pXYSeries, ZCItemSeriesChart **ppItem,
                            ZCSeriesChart **ppSeries) const
{
    give(ofPoint(pXYSeries, point), ppItem, ppSeries);
}

ZCSeriesChart *ZCChart::GetSeries(QAbstractSeries *pSeries) const
{
    // value(0) of an empty list is null, and seriesOf() answers null for that. For bars and pies
    // the link sits on the set or slice; for points and areas, on the series itself.
    if (const auto *bars = qobject_cast<QAbstractBarSeries *>(pSeries))
        return seriesOf(bars->barSets().value(0));
    if (const auto *pie = qobject_cast<QPieSeries *>(pSeries))
        return seriesOf(pie->slices().value(0));
    if (qobject_cast<QXYSeries *>(pSeries) || qobject_cast<QAreaSeries *>(pSeries))
        return seriesOf(pSeries);
    return nullptr;
}

void ZCChart::AplicaTemaPorDefecto()
{
    // A throwaway chart supplies Qt's own defaults, so none has to be spelled out here.
    const QChart standard;
    setBackgroundBrush(standard.backgroundBrush());
    setTitleFont(standard.titleFont());
    setTitleBrush(standard.titleBrush());
    legend()->setFont(standard.legend()->font());
    legend()->setLabelColor(standard.legend()->labelColor());
    setTheme(ChartThemeLight);
}

void ZCChart::onSliceClicked(QPieSlice *pSlice)
{
    const Link link = ofSlice(pSlice);
    reportClick(link.item, link.series);
}

void ZCChart::onBarSetClicked(int nIndex, QBarSet *pBarSet)
{
    const Link link = ofBar(pBarSet, nIndex);
    reportClick(link.item, link.series);
}

void ZCChart::onXYClicked(const QPointF &point)
{
    // The signal carries only a point, so the series comes from sender(). Outside a signal that is
    // null, and the outcome is seriesClicked with a null series.
    const Link link = ofPointer(qobject_cast<QAbstractSeries *>(sender()), point);
    reportClick(link.item, link.series);
}

void ZCChart::onSliceDoubleClicked(QPieSlice *pSlice)
{
    const Link link = ofSlice(pSlice);
    reportDoubleClick(link.item, link.series);
}

void ZCChart::onBarSetDoubleClicked(int nIndex, QBarSet *pBarSet)
{
    const Link link = ofBar(pBarSet, nIndex);
    reportDoubleClick(link.item, link.series);
}

void ZCChart::onXYDoubleClicked(const QPointF &point)
{
    const Link link = ofPointer(qobject_cast<QAbstractSeries *>(sender()), point);
    reportDoubleClick(link.item, link.series);
}

void ZCChart::onSliceHovered(QPieSlice *, bool bStatus)
{
    showHover(bStatus);
}

// The bar set's signal puts the status first, the slice's and the point's put it last, hence
// separate slots for one effect.
void ZCChart::onBarSetHovered(bool bStatus, int, QBarSet *)
{
    showHover(bStatus);
}

void ZCChart::onXYHovered(const QPointF &, bool bStatus)
{
    showHover(bStatus);
}

void ZCChart::reportClick(ZCItemSeriesChart *pItem, ZCSeriesChart *pSeries)
{
    if (pItem)
        emit itemClicked(pItem);
    else
        emit seriesClicked(pSeries);
}

void ZCChart::reportDoubleClick(ZCItemSeriesChart *pItem, ZCSeriesChart *pSeries)
{
    if (pItem)
        emit itemDoubleClicked(pItem);
    else
        emit seriesDoubleClicked(pSeries);
}

void ZCChart::showHover(bool bStatus)
{
    // With the flag off, a cursor set by the host is left alone.
    if (m_bCursorMano)
        setCursor(bStatus ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
