#pragma once

#include "ZCItemSeriesChart.h"

#include <QList>
#include <QMap>

/// A named list of chart items, which it owns.
class ZCSeriesChart
{
public:
    ZCSeriesChart() = default;
    ~ZCSeriesChart();

    /// Values of one string category, whatever its case, add up in one item; other categories never merge.
    /// The item takes the label and the colour, and the record unless that is null.
    ZCItemSeriesChart *AddDato(const QVariant &vCategoria, const QString &szEtiqueta, double dValor,
                               const QColor &color = QColor(), void *pDato = nullptr);

    void OrdenarPorValor(bool bAscendente);
    void OrdenarPorCategoria(bool bAscendente);

    QList<ZCItemSeriesChart *> m_listItems;
    /// The items whose category is a string.
    QMap<QVariant, ZCItemSeriesChart *> m_mapItems;
    /// The generator finds the series by its name; the chart shows its title.
    QString m_szNombre;
    QString m_szTitulo;
    double m_dTotal = 0;
    /// The extremes that any item has ever taken: they only widen.
    double m_dMinimo = 0;
    double m_dMaximo = 0;
    bool m_bPrimerDato = true;

private:
    Q_DISABLE_COPY(ZCSeriesChart)
};

Q_DECLARE_METATYPE(ZCSeriesChart *)
