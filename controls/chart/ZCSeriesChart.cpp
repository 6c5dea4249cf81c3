/*
 * Gathers values into items and sorts them. AddDato() finds or creates the item, then SetValor()
 * updates both the item and the figures of the series. Sorting moves only the pointers in
 * m_listItems, so m_mapItems and the pointers already handed out stay valid.
 */
#include "ZCSeriesChart.h"

#include <algorithm>

ZCSeriesChart::~ZCSeriesChart()
{
    qDeleteAll(m_listItems);
}

ZCItemSeriesChart *ZCSeriesChart::AddDato(const QVariant &vCategoria, const QString &szEtiqueta, double dValor,
                                          const QColor &color, void *pDato)
{
    if (m_bPrimerDato) {
        // Without this a first value of 5 would leave the minimum at its initial 0.
        m_dMinimo = m_dMaximo = dValor;
        m_bPrimerDato = false;
    }

    const bool merges = vCategoria.type() == QVariant::String;
    ZCItemSeriesChart *item = merges ? m_mapItems.value(vCategoria) : nullptr;
    if (!item) {
        item = new ZCItemSeriesChart(this);
        item->m_vCategoria = vCategoria;
        m_listItems.append(item);
        if (merges)
            m_mapItems.insert(vCategoria, item);
    }

    // A new item starts at 0, so one sum serves both cases: 3 and then 4 for the same string give
    // 3, then 7.
    item->SetValor(item->m_dValor + dValor);
    item->m_szEtiqueta = szEtiqueta;
    item->m_colorItem = color;
    if (pDato)
        item->m_pDato = pDato;
    return item;
}

// Mixed categories and values that are no number have no strict order. std::sort may then run off the list's end.

void ZCSeriesChart::OrdenarPorValor(bool bAscendente)
{
    std::stable_sort(m_listItems.begin(), m_listItems.end(),
                     bAscendente ? caseItemLessThan_ByValor : caseItemGreaterThan_ByValor);
}

void ZCSeriesChart::OrdenarPorCategoria(bool bAscendente)
{
    std::stable_sort(m_listItems.begin(), m_listItems.end(),
                     bAscendente ? caseItemLessThan_ByCategoria : caseItemGreaterThan_ByCategoria);
}
