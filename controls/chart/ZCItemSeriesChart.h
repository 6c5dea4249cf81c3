#pragma once

#include <QColor>
#include <QVariant>

class ZCSeriesChart;

/// One value of a chart: a slice, a bar or a point.
class ZCItemSeriesChart
{
public:
    explicit ZCItemSeriesChart(ZCSeriesChart *pSerie) : m_pSerie(pSerie) {}

    /// Also keeps the series' total, minimum and maximum.
    void SetValor(double dValor);

    ZCSeriesChart *m_pSerie;
    /// A string, a QDateTime or a double places a point; any other type leaves it at x = 0.
    QVariant m_vCategoria;
    /// What the category axis, the slice or the legend shows for the item.
    QString m_szEtiqueta;
    double m_dValor = 0;
    /// Invalid for the theme's colour.
    QColor m_colorItem;
    /// The host's own record. The library never reads or deletes it.
    void *m_pDato = nullptr;
};

bool caseItemLessThan_ByValor(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2);
bool caseItemGreaterThan_ByValor(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2);
bool caseItemLessThan_ByCategoria(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2);
bool caseItemGreaterThan_ByCategoria(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2);

Q_DECLARE_METATYPE(ZCItemSeriesChart *)
