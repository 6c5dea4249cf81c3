#pragma once

#include "ZCSeriesChart.h"

#include <QFont>

/// Series of one kind, which it owns, with the settings that a ZCChart shows them with.
/// A chart points into its generators: keep them alive until it shows others or is destroyed.
class ZCGeneradorSeriesChart
{
public:
    enum ETipoEjeX { EjeCategorias = 0, EjeValores = 1, EjeFechas = 2 };
    enum EOrdenacion { SinOrden = 0, OrdenPorCategoria = 1, OrdenPorValor = 2 };

    explicit ZCGeneradorSeriesChart(int nTipo) : m_nTipo(nTipo) {}
    ~ZCGeneradorSeriesChart();

    /// Null when no series has exactly that name.
    ZCSeriesChart *GetSeries(const QString &szNombre) const;

    /// Adds a value to the named series. The title counts only for the call that creates the series.
    ZCItemSeriesChart *AddDato(const QVariant &vCategoria, const QString &szEtiqueta, double dValor,
                               const QString &szNombreSerie, const QString &szTituloSerie,
                               const QColor &color = QColor(), void *pDato = nullptr);

    void OrdenarPorValor(bool bAscendente);
    void OrdenarPorCategoria(bool bAscendente);
    /// Sorts every series as m_nOrdenacion says. The chart never does this itself.
    void AplicaOrdenacion();

    /// A QAbstractSeries::SeriesType.
    int m_nTipo;
    QList<ZCSeriesChart *> m_listSeries;
    /// The most slices, points or categories shown; 0 for all.
    int m_nMaxDatos = 0;

    bool m_bEtiquetasVisibles = false;
    /// A QAbstractBarSeries::LabelsPosition.
    int m_nPosEtiquetasBarra = 0;
    /// A QPieSlice::LabelPosition.
    int m_nPosEtiquetasTarta = 0;
    QFont m_fontEtiquetas;
    /// Invalid for the default.
    QColor m_colorEtiquetas;
    /// Of bar labels, in degrees.
    double m_dAnguloEtiquetas = 0;
    QString m_szPrefijo;
    QString m_szSufijo;

    /// Relative to the category's width; 0 for the default.
    double m_dAnchoBarra = 0;
    /// Relative to the pie's size.
    double m_dHuecoTarta = 0;

    /// The X axis of points and areas. A number that is no ETipoEjeX leaves them the default axis.
    int m_nTipoEjeX = EjeCategorias;
    int m_nOrdenacion = SinOrden;
    bool m_bAscendente = true;

private:
    Q_DISABLE_COPY(ZCGeneradorSeriesChart)
};
