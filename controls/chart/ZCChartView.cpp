/*
 * Gathers the click signals that the chart emits while the base class handles a mouse release, and
 * sends one pair of selection signals afterwards.
 */
#include "ZCChartView.h"

ZCChartView::ZCChartView(ZCChart *pChart) : QChartView(pChart)
{
    connect(pChart, &ZCChart::itemClicked, this, &ZCChartView::onItemClicked);
    connect(pChart, &ZCChart::seriesClicked, this, &ZCChartView::onSeriesClicked);
}

void ZCChartView::onSeriesClicked(ZCSeriesChart *pSeriesChart)
{
    m_pSerieSeleccionada = pSeriesChart;
}

void ZCChartView::onItemClicked(ZCItemSeriesChart *pItemSeriesChart)
{
    m_pItemSeleccionado = pItemSeriesChart;
    if (pItemSeriesChart)
        m_pSerieSeleccionada = pItemSeriesChart->m_pSerie;
}

void ZCChartView::mouseReleaseEvent(QMouseEvent *pEvent)
{
    // Clearing both before the base class runs makes a release that hits nothing report null, not
    // the last selection.
    m_pItemSeleccionado = nullptr;
    m_pSerieSeleccionada = nullptr;
    // The chart emits its click signals from in here.
    QChartView::mouseReleaseEvent(pEvent);
    emit seriesSelectionChanged(m_pSerieSeleccionada);
    emit itemSelectionChanged(m_pItemSeleccionado);
}
