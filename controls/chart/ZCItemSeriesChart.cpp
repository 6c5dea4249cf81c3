/*
 * Changes an item's value while keeping the figures of its series in step, and supplies the
 * comparisons that ZCSeriesChart sorts with.
 */
#include "ZCItemSeriesChart.h"

#include "ZCSeriesChart.h"

void ZCItemSeriesChart::SetValor(double dValor)
{
    if (m_pSerie) {
        // Needs the old m_dValor, so it runs before the assignment below: in a total of 10,
        // changing 4 to 6 gives 10 - 4 + 6 = 12.
        m_pSerie->m_dTotal = m_pSerie->m_dTotal - m_dValor + dValor;
        if (dValor < m_pSerie->m_dMinimo)
            m_pSerie->m_dMinimo = dValor;
        if (dValor > m_pSerie->m_dMaximo)
            m_pSerie->m_dMaximo = dValor;
    }
    m_dValor = dValor;
}

bool caseItemLessThan_ByValor(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2)
{
    // Strict, so items of equal value keep their order in a stable sort.
    return pItem1->m_dValor < pItem2->m_dValor;
}

bool caseItemGreaterThan_ByValor(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2)
{
    return pItem1->m_dValor > pItem2->m_dValor;
}

// Categories of any type are ordered as QVariant orders them, for which Qt 5 has nothing newer.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool caseItemLessThan_ByCategoria(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2)
{
    return pItem1->m_vCategoria < pItem2->m_vCategoria;
}

bool caseItemGreaterThan_ByCategoria(ZCItemSeriesChart *pItem1, ZCItemSeriesChart *pItem2)
{
    return pItem1->m_vCategoria > pItem2->m_vCategoria;
}

QT_WARNING_POP
