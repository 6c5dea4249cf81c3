/*
 * Sends each value to the series of its name, creates that series on first use, and sorts items
 * within their series on request. AddDato() looks the series up with GetSeries() and leaves
 * merging or appending to the series itself. The series stay in the order of their first value, as
 * sorting only rearranges the items inside them. Items added after AplicaOrdenacion() are appended
 * unsorted, so call it once the data is complete.
 */
#include "ZCGeneradorSeriesChart.h"

ZCGeneradorSeriesChart::~ZCGeneradorSeriesChart()
{
    qDeleteAll(m_listSeries);
}

ZCSeriesChart *ZCGeneradorSeriesChart::GetSeries(const QString &szNombre) const
{
    for (ZCSeriesChart *series : m_listSeries) {
        if (series->m_szNombre == szNombre)
            return series;
    }
    return nullptr;
}

ZCItemSeriesChart *ZCGeneradorSeriesChart::AddDato(const QVariant &vCategoria, const QString &szEtiqueta, double dValor,
                                                   const QString &szNombreSerie, const QString &szTituloSerie,
                                                   const QColor &color, void *pDato)
{
    ZCSeriesChart *series = GetSeries(szNombreSerie);
    if (!series) {
        series = new ZCSeriesChart;
        series->m_szNombre = szNombreSerie;
        series->m_szTitulo = szTituloSerie;
        m_listSeries.append(series);
    }
    return series->AddDato(vCategoria, szEtiqueta, dValor, color, pDato);
}

void ZCGeneradorSeriesChart::OrdenarPorValor(bool bAscendente)
{
    for (ZCSeriesChart *series : qAsConst(m_listSeries))
        series->OrdenarPorValor(bAscendente);
}

void ZCGeneradorSeriesChart::OrdenarPorCategoria(bool bAscendente)
{
    for (ZCSeriesChart *series : qAsConst(m_listSeries))
        series->OrdenarPorCategoria(bAscendente);
}

void ZCGeneradorSeriesChart::AplicaOrdenacion()
{
    // SinOrden, like a number outside the enum, leaves the items as they are.
    if (m_nOrdenacion == OrdenPorCategoria)
        OrdenarPorCategoria(m_bAscendente);
    else if (m_nOrdenacion == OrdenPorValor)
        OrdenarPorValor(m_bAscendente);
}
