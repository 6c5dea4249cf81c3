/*
 * Switches series, bar sets and slices on and off from the legend and fits the value axis to what
 * is still shown. A click reaches onLegendMarkerClicked, which reads the entry's state from its
 * pen, lets EncenderMarker restyle the entry and act on what it stands for, and then has
 * reportLegendClick emit the matching signal. With more than one series a bar or pie entry acts
 * for its whole series, otherwise for one bar set or slice. Values that were switched to 0 come
 * back from the linked items.
 */
#include "ZCChart.h"

#include "ZCChartKinds_p.h"
#include "ZCChartLinks_p.h"

#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QPieLegendMarker>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

QT_CHARTS_USE_NAMESPACE
using namespace ZCChartKinds;
using namespace ZCChartLinks;

namespace {

// An entry's look is the only record of its state.
constexpr double entryOnAlpha = 1;
constexpr double entryOffAlpha = 0.5;

struct Extent
{
    double low = 0;
    double high = 0;
};

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

template <typename PenOrBrush>
PenOrBrush faded(PenOrBrush tool, double alpha)
{
    tool.setColor(withAlpha(tool.color(), alpha));
    return tool;
}

QColor shown(const QColor &color, bool visible)
{
    return withAlpha(color, visible ? 1 : 0);
}

QBarSet *barSetOf(QLegendMarker *marker)
{
    return static_cast<QBarLegendMarker *>(marker)->barset();
}

QPieSlice *sliceOf(QLegendMarker *marker)
{
    return static_cast<QPieLegendMarker *>(marker)->slice();
}

// Alpha 0 hides the bars while the set keeps its hue, and shownData reads that alpha to leave the
// set out.
void showBarSet(QBarSet *set, bool visible)
{
    set->setColor(shown(set->color(), visible));
    set->setLabelColor(shown(set->labelColor(), visible));
}

void switchSlice(QPieSlice *slice, bool on)
{
    // The empty brush keeps the colour for when the slice comes back.
    slice->setBrush(QBrush(shown(slice->color(), on), on ? Qt::SolidPattern : Qt::NoBrush));
    slice->setLabelColor(shown(slice->labelColor(), on));
    // With a value of 0 the other slices share the whole pie; the true value stays in the item.
    if (const ZCItemSeriesChart *item = ofSlice(slice).item)
        slice->setValue(on ? item->m_dValor : 0);
}

/// How far the stacks reach below and above zero.
Extent stackExtent(const QAbstractBarSeries *bars)
{
    std::vector<Extent> stacks;
    for (const QBarSet *set : bars->barSets()) {
        // Sets may differ in length, so the list grows to the longest. Sets {3, -2} and {4, -1}
        // make stacks of 7 and -3, an extent of -3 to 7.
        stacks.resize(std::max<size_t>(stacks.size(), set->count()));
        for (int i = 0; i < set->count(); ++i)
            (set->at(i) < 0 ? stacks[i].low : stacks[i].high) += set->at(i);
    }
    Extent extent;
    for (const Extent &stack : stacks)
        extent = {std::min(extent.low, stack.low), std::max(extent.high, stack.high)};
    return extent;
}

QValueAxis *valueAxis(const QChart *chart, bool horizontal)
{
    QAbstractAxis *axis = chart->axes(horizontal ? Qt::Horizontal : Qt::Vertical).value(0);
    return axis && axis->type() == QAbstractAxis::AxisTypeValue ? static_cast<QValueAxis *>(axis) : nullptr;
}

/// The data that a series shows against the value axis.
QList<const ZCSeriesChart *> shownData(QAbstractSeries *series)
{
    QList<const ZCSeriesChart *> data;
    if (isBar(series->type())) {
        for (QBarSet *set : static_cast<QAbstractBarSeries *>(series)->barSets()) {
            if (set->color().alpha() > 0)
                data.append(ofBar(set, 0).series);
        }
    } else if (isPoints(series->type()) || series->type() == QAbstractSeries::SeriesTypeArea) {
        data.append(seriesOf(series));
    }
    // An object without linked data gives null, which extentOf would dereference.
    data.removeAll(nullptr);
    return data;
}

// The list must not be empty. A flat extent is stretched to zero: 5 to 5 becomes 0 to 5, -3 to -3
// becomes -3 to 0, and 0 to 0 becomes 0 to 1.
Extent extentOf(const QList<const ZCSeriesChart *> &data)
{
    Extent extent = {data.first()->m_dMinimo, data.first()->m_dMaximo};
    for (const ZCSeriesChart *series : data)
        extent = {std::fmin(extent.low, series->m_dMinimo), std::fmax(extent.high, series->m_dMaximo)};

    // Nothing can be drawn against an axis without length.
    if (extent.low == extent.high)
        return extent.low == 0 ? Extent{0, 1} : Extent{std::min(extent.low, 0.0), std::max(extent.high, 0.0)};
    return extent;
}

} // namespace

void ZCChart::onLegendMarkerClicked()
{
    auto *marker = qobject_cast<QLegendMarker *>(sender());
    if (!marker)
        return;
    if (m_bLeyendaInteractiva) {
        // QColor stores alpha in 16 bits: 1 comes back exactly, but 0.5 as about 0.500008, so only
        // the comparison with the "on" value is reliable.
        const bool on = marker->pen().color().alphaF() == entryOnAlpha;
        EncenderMarker(marker, !on, true);
        update();
    }
    if (marker->series())
        reportLegendClick(marker);
}

void ZCChart::reportLegendClick(QLegendMarker *pMarker)
{
    const bool wholeSeries = series().size() > 1;
    switch (pMarker->type()) {
    case QLegendMarker::LegendMarkerTypeArea:
    case QLegendMarker::LegendMarkerTypeXY:
        emit seriesClicked(GetSeries(pMarker->series()));
        break;
    case QLegendMarker::LegendMarkerTypeBar:
        emit seriesClicked(wholeSeries ? GetSeries(pMarker->series()) : ofBar(barSetOf(pMarker), 0).series);
        break;
    case QLegendMarker::LegendMarkerTypePie:
        if (wholeSeries)
            emit seriesClicked(GetSeries(pMarker->series()));
        else
            emit itemClicked(ofSlice(sliceOf(pMarker)).item);
        break;
    default:
        break;
    }
}

void ZCChart::EncenderMarker(QLegendMarker *pMarker, bool bEncender, bool bActuar)
{
    const double alpha = bEncender ? entryOnAlpha : entryOffAlpha;
    pMarker->setLabelBrush(faded(pMarker->labelBrush(), alpha));
    pMarker->setBrush(faded(pMarker->brush(), alpha));
    pMarker->setPen(faded(pMarker->pen(), alpha));
    // SetSeriesVisible stops here with false: it has switched the series itself, and acting again
    // would call it back without end.
    if (!bActuar)
        return;

    QAbstractSeries *owner = pMarker->series();
    const bool wholeSeries = series().size() > 1;
    switch (pMarker->type()) {
    case QLegendMarker::LegendMarkerTypeArea:
    case QLegendMarker::LegendMarkerTypeXY:
        owner->setVisible(bEncender);
        // The legend hides the entry with its series.
        pMarker->setVisible(true);
        if (m_bAjustarEjeValor)
            AjustaEjeValor();
        break;
    case QLegendMarker::LegendMarkerTypeBar:
        if (wholeSeries)
            SetSeriesVisible(owner, bEncender);
        else
            switchBarSet(static_cast<QAbstractBarSeries *>(owner), barSetOf(pMarker), bEncender);
        // AjustaEjeValor works from the extremes of each series, not from the sums that stacks
        // reach; switchBarSet shifts the axis of stacked bars itself.
        if (m_bAjustarEjeValor && isPlainBar(owner->type()))
            AjustaEjeValor();
        break;
    case QLegendMarker::LegendMarkerTypePie:
        if (wholeSeries)
            SetSeriesVisible(owner, bEncender);
        else
            switchSlice(sliceOf(pMarker), bEncender);
        break;
    default:
        break;
    }
}

void ZCChart::switchBarSet(QAbstractBarSeries *pBars, QBarSet *pBarSet, bool bEncender)
{
    // A plain bar only turns transparent and keeps its place; in the other kinds the values go to
    // 0, so that the rest of the stack closes up.
    if (isPlainBar(pBars->type())) {
        showBarSet(pBarSet, bEncender);
        pBarSet->setBorderColor(shown(pBarSet->borderColor(), bEncender));
        return;
    }

    // This has to be measured before the values change, as the shift below is the difference
    // between the two extents.
    const Extent before = stackExtent(pBars);
    for (int i = 0; i < pBarSet->count(); ++i) {
        if (const ZCItemSeriesChart *item = ofBar(pBarSet, i).item)
            pBarSet->replace(i, bEncender && std::isfinite(item->m_dValor) ? item->m_dValor : 0);
    }

    // Each end of the axis keeps its distance from the longest stack.
    QValueAxis *axis = valueAxis(this, isHorizontalBar(pBars->type()));
    if (axis && isStackedBar(pBars->type())) {
        const Extent after = stackExtent(pBars);
        // For example, an axis of 0 to 10 over a longest stack of 9 becomes 0 to 7 when that stack
        // shrinks to 6.
        axis->setRange(axis->min() - before.low + after.low, axis->max() - before.high + after.high);
    }
}

void ZCChart::SetSeriesVisible(QAbstractSeries *pSeries, bool bVisible)
{
    pSeries->setVisible(bVisible);
    if (const auto *bars = qobject_cast<QBarSeries *>(pSeries)) {
        for (QBarSet *set : bars->barSets())
            showBarSet(set, bVisible);
    }
    // Bars and slices have an entry for each set or slice. All of them take the same state, so a
    // click on any one can switch the series back.
    for (QLegendMarker *marker : legend()->markers(pSeries)) {
        marker->setVisible(true);
        EncenderMarker(marker, bVisible, false);
    }
}

void ZCChart::AjustaEjeValor()
{
    QList<const ZCSeriesChart *> data;
    bool horizontal = false;
    for (QAbstractSeries *candidate : series()) {
        if (candidate->isVisible()) {
            data += shownData(candidate);
            horizontal = horizontal || isHorizontalBar(candidate->type());
        }
    }

    // Horizontal bars measure their values along the horizontal axis. When nothing is left to
    // show, the axis keeps its last range.
    QValueAxis *axis = valueAxis(this, horizontal);
    if (data.isEmpty() || !axis)
        return;
    const Extent extent = extentOf(data);
    axis->setRange(extent.low, extent.high);
    axis->applyNiceNumbers();
}
