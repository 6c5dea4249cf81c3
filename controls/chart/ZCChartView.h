#pragma once

#include "ZCChart.h"

#include <QChartView>

/// Shows a ZCChart, which it owns, and tells on every release of a mouse button what that selected.
class ZCChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    explicit ZCChartView(ZCChart *pChart);

signals:
    /// Both are emitted on every release, in this order, with null for what it did not select.
    void seriesSelectionChanged(ZCSeriesChart *pSeries);
    void itemSelectionChanged(ZCItemSeriesChart *pItemSeries);

protected slots:
    void onSeriesClicked(ZCSeriesChart *pSeriesChart);
    void onItemClicked(ZCItemSeriesChart *pItemSeriesChart);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

    ZCItemSeriesChart *m_pItemSeleccionado = nullptr;
    ZCSeriesChart *m_pSerieSeleccionada = nullptr;
};
