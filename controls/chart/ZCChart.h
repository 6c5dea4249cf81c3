#pragma once

#include "ZCGeneradorSeriesChart.h"

#include <QChart>
#include <QSet>

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractBarSeries;
class QBarCategoryAxis;
class QBarSet;
class QLegendMarker;
class QPieSlice;
class QXYSeries;
QT_CHARTS_END_NAMESPACE

/// A chart filled from series generators, which reports clicks as the items and series behind what was clicked.
/// Title, animations, margins and the legend's place are the host's to set, through QChart.
class ZCChart : public QtCharts::QChart
{
    Q_OBJECT
public:
    // A connection by name needs the slots to spell these types as the signals of Qt Charts do.
    using QBarSet = QtCharts::QBarSet;
    using QPieSlice = QtCharts::QPieSlice;

    explicit ZCChart(QGraphicsItem *pParent = nullptr);
    ~ZCChart() override;

    /// Replaces what the chart shows. The generators must live for as long as it shows them.
    void RepresentaGeneradoresSeries(const QList<ZCGeneradorSeriesChart *> &listGeneradores);

    /// Puts the categories that several series share on their axis, in the generators' sort order.
    void OrdenaGeneradoresSeries(const QList<ZCGeneradorSeriesChart *> &listGeneradores);

    /// These make the series and axes of a generator; AddAllSeries() and AddEjes() then put them on the chart.
    /// A box plot adds nothing, as it needs five values where an item has one; nor does a generator given to the
    /// operation of another kind.
    void RepresentaGeneradorSeries(const ZCGeneradorSeriesChart *pGenerador);
    /// One pie for each series, side by side.
    void RepresentaGeneradorSeriesPie(const ZCGeneradorSeriesChart *pGenerador);
    void RepresentaGeneradorSeriesXY(const ZCGeneradorSeriesChart *pGenerador);
    void RepresentaGeneradorSeriesArea(const ZCGeneradorSeriesChart *pGenerador);
    /// Each series is a bar set, and its items' labels are the categories.
    void RepresentaGeneradorSeriesBarEje(const ZCGeneradorSeriesChart *pGenerador);
    /// Each series is a category, and its items are the bar sets.
    void RepresentaGeneradorSeriesBar(const ZCGeneradorSeriesChart *pGenerador);

    /// Takes a QAbstractSeries::SeriesType up to the box plot; null for any other. The chart owns the series.
    QtCharts::QAbstractSeries *CreaSeries(int nTipo);
    /// Takes a QAbstractAxis::AxisType; null for any other number. The chart owns the axis.
    QtCharts::QAbstractAxis *CreaEje(int nTipo, Qt::Orientation orientacion);
    /// The first axis made with that type and orientation, or a new one.
    QtCharts::QAbstractAxis *AseguraEje(int nTipo, Qt::Orientation orientacion);

    void AddAllSeries();
    /// Gives every series the default axes, then replaces one of them with the axis made for it.
    virtual void AddEjes();
    /// The series are deleted later, so a click on one of them may rebuild the chart.
    void DestruyeAllSeries();
    void DestruyeEjes();

    /// What a slice, a bar or a point stands for. Where there is no item the series is still given.
    void GetItemSeries(QPieSlice *pSlice, ZCItemSeriesChart **ppItem, ZCSeriesChart **ppSeries) const;
    void GetItemSeries(int nIndex, QBarSet *pBarSet, ZCItemSeriesChart **ppItem, ZCSeriesChart **ppSeries) const;
    void GetItemSeries(const QPointF &point, QtCharts::QXYSeries *pXYSeries, ZCItemSeriesChart **ppItem,
                       ZCSeriesChart **ppSeries) const;
    /// For bars and pies, the series behind the first set or slice.
    ZCSeriesChart *GetSeries(QtCharts::QAbstractSeries *pSeries) const;

    void AplicaTemaPorDefecto();

    /// Dims a legend entry or restores it and, with `bActuar`, hides or shows what it stands for.
    void EncenderMarker(QtCharts::QLegendMarker *pMarker, bool bEncender, bool bActuar);
    /// A hidden series keeps its legend entries, dimmed.
    void SetSeriesVisible(QtCharts::QAbstractSeries *pSeries, bool bVisible);
    /// Fits the value axis to the series still shown.
    void AjustaEjeValor();

    /// A click on a legend entry switches it off or on.
    bool m_bLeyendaInteractiva = false;
    /// The value axis is fitted again after such a switch.
    bool m_bAjustarEjeValor = true;
    /// The cursor is a pointing hand over slices, bars and points.
    bool m_bCursorMano = false;

signals:
    void itemClicked(ZCItemSeriesChart *pItemSeriesChart);
    /// A click that finds no item. The series is null when the chart did not make what was clicked.
    void seriesClicked(ZCSeriesChart *pSeriesChart);
    void itemDoubleClicked(ZCItemSeriesChart *pItemSeriesChart);
    void seriesDoubleClicked(ZCSeriesChart *pSeriesChart);

public slots:
    void onSliceClicked(QPieSlice *pSlice);
    void onBarSetClicked(int nIndex, QBarSet *pBarSet);
    void onXYClicked(const QPointF &point);
    void onSliceDoubleClicked(QPieSlice *pSlice);
    void onBarSetDoubleClicked(int nIndex, QBarSet *pBarSet);
    void onXYDoubleClicked(const QPointF &point);
    void onSliceHovered(QPieSlice *pSlice, bool bStatus);
    void onBarSetHovered(bool bStatus, int nIndex, QBarSet *pBarSet);
    void onXYHovered(const QPointF &point, bool bStatus);
    void onLegendMarkerClicked();

protected:
    QList<QtCharts::QAbstractSeries *> m_listSeriesCreadas;
    QList<QPair<QtCharts::QAbstractAxis *, Qt::Orientation>> m_listEjes;
    QMap<QtCharts::QAbstractSeries *, QtCharts::QAbstractAxis *> m_mapEjeSerie;

private:
    QtCharts::QAbstractBarSeries *createBarSeries(const ZCGeneradorSeriesChart *pGenerador);
    QtCharts::QBarCategoryAxis *categoryAxisFor(int nTipoSeries);
    QtCharts::QAbstractAxis *xAxisFor(const ZCGeneradorSeriesChart *pGenerador);
    QtCharts::QAbstractSeries *createPointSeries(int nTipo, ZCSeriesChart *pDatos);
    /// Widens a value or date axis, or starts its range when it covers nothing yet.
    void coverOnAxis(QtCharts::QAbstractAxis *pEje, double dMinimo, double dMaximo);
    void replaceDefaultAxis(QtCharts::QAbstractSeries *pSeries, QtCharts::QAbstractAxis *pEje,
                            Qt::Orientation orientacion);

    void reportClick(ZCItemSeriesChart *pItem, ZCSeriesChart *pSeries);
    void reportDoubleClick(ZCItemSeriesChart *pItem, ZCSeriesChart *pSeries);
    void showHover(bool bStatus);

    void reportLegendClick(QtCharts::QLegendMarker *pMarker);
    void switchBarSet(QtCharts::QAbstractBarSeries *pBars, QBarSet *pBarSet, bool bEncender);

    QSet<const QtCharts::QAbstractAxis *> m_setEjesConRango;
};
