/*
 * Builds a page of six charts in two rows of three, above a label that reports what was clicked.
 * Helper functions fill a generator with figures for a given kind of chart, and the page may set
 * further options on it. The generator is then moved into a ChartCard, which keeps it and has the
 * chart draw from it. All cards write to the same label, so it shows the latest click on any of
 * them.
 */
#include "Pages.h"

#include <ZCChartView.h>

#include <QAbstractBarSeries>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPieSlice>
#include <QValueAxis>

#include <cmath>
#include <memory>

using Kind = QtCharts::QAbstractSeries;

namespace {

using Generator = std::unique_ptr<ZCGeneradorSeriesChart>;

// The bar, ranking and area charts take the same eight figures from here; what differs is the kind
// and the options that the caller sets on the result.
Generator quarterlySales(Kind::SeriesType kind)
{
    const std::pair<QString, QVector<double>> regions[] = {{QObject::tr("North"), {30, 40, 35, 55}},
                                                           {QObject::tr("South"), {15, 25, 45, 35}}};
    auto generator = std::make_unique<ZCGeneradorSeriesChart>(kind);
    for (const auto &[region, sales] : regions) {
        for (int i = 0; i < sales.size(); ++i) {
            // The index counts from 0 and the quarters from 1, so North's 40 at index 1 belongs to
            // Q2.
            const QString quarter = QObject::tr("Q%1").arg(i + 1);
            generator->AddDato(quarter, quarter, sales[i], region, region);
        }
    }
    return generator;
}

Generator costs(Kind::SeriesType kind)
{
    // The shares add up to 100, so each can be read as a percentage in the pie and in the percent
    // bar alike.
    const std::pair<QString, double> items[] = {
        {QObject::tr("Staff"), 48}, {QObject::tr("Stock"), 32}, {QObject::tr("Rent"), 20}};
    auto generator = std::make_unique<ZCGeneradorSeriesChart>(kind);
    for (const auto &[name, share] : items)
        generator->AddDato(name, name, share, "costs", QObject::tr("Year"));
    generator->m_bEtiquetasVisibles = true;
    generator->m_nPosEtiquetasTarta = QtCharts::QPieSlice::LabelInsideHorizontal;
    generator->m_colorEtiquetas = Qt::white;
    generator->m_dHuecoTarta = 0.4;
    return generator;
}

// A damped oscillation that settles at 40. It starts at 40 - 40 = 0, overshoots to about 62 at
// second 3, and by second 20 the swing is at most 40 * exp(-20 / 6), about 1.4.
Generator response()
{
    auto generator = std::make_unique<ZCGeneradorSeriesChart>(Kind::SeriesTypeSpline);
    // The seconds are numbers and not categories, so they are added as doubles for an axis of
    // values.
    generator->m_nTipoEjeX = ZCGeneradorSeriesChart::EjeValores;
    for (int second = 0; second <= 20; ++second) {
        const double level = 40 - 40 * std::cos(second * 0.9) * std::exp(-second / 6.0);
        generator->AddDato(double(second), QString::number(second), level, "level", QObject::tr("Level"));
    }
    return generator;
}

/// What the charts' margins, ticks and legend markers take whatever the font.
constexpr QSize LeastCardSize(280, 220);

/// Keeps the generator for as long as its chart shows it, and says in `status` what a click selected.
class ChartCard : public ZCChartView
{
public:
    // The parameter is empty once it has been moved into the member, so the body has to use
    // m_generator. The chart receives only a plain pointer to it, and the card remains the owner.
    ChartCard(const QString &title, Generator generator, QLabel *status)
        : ZCChartView(new ZCChart), m_generator(std::move(generator))
    {
        auto *shown = static_cast<ZCChart *>(chart());
        shown->m_bLeyendaInteractiva = true;
        shown->m_bCursorMano = true;
        shown->setTitle(title);
        shown->setMargins(QMargins(6, 6, 14, 0));
        shown->layout()->setContentsMargins(0, 0, 0, 0);
        shown->legend()->setAlignment(Qt::AlignBottom);
        shown->RepresentaGeneradoresSeries({m_generator.get()});
        // The axes are adjusted after the series are in, because a new chart has none. Category
        // axes fail the cast and stay as they are.
        for (QtCharts::QAbstractAxis *axis : shown->axes()) {
            if (auto *values = qobject_cast<QtCharts::QValueAxis *>(axis)) {
                // "%g" drops needless decimals, so a tick reads 20 and not 20.0;
                // applyNiceNumbers() then widens the range to round tick values.
                values->setLabelFormat("%g");
                values->applyNiceNumbers();
            }
        }
        setRenderHint(QPainter::Antialiasing);
        // Below this Qt Charts shortens axis and legend labels to "...", even "Q1"; the page scrolls instead.
        setMinimumSize((QSize(14, 13) * fontMetrics().lineSpacing()).expandedTo(LeastCardSize));

        // The label is the context of both connections, so they end with it and the lambdas never
        // write to a deleted label.
        connect(shown, &ZCChart::seriesClicked, status,
                [status](const ZCSeriesChart *series) { status->setText(series->m_szTitulo); });
        connect(shown, &ZCChart::itemClicked, status, [status](const ZCItemSeriesChart *item) {
            // Gives a text such as "North, Q2: 40". All three values go into one arg() call, so a
            // percent sign in a title is not taken for a placeholder.
            status->setText(
                QString("%1, %2: %3")
                    .arg(item->m_pSerie->m_szTitulo, item->m_szEtiqueta, QLocale().toString(item->m_dValor)));
        });
    }

private:
    Generator m_generator;
};

} // namespace

QWidget *createChartsPage()
{
    // Made before the cards because each of them connects to it; the page becomes its parent when
    // the grid takes it in.
    auto *status = new QLabel(QObject::tr("Click a bar, a slice or a point. A legend entry switches its data off."));
    Generator bars = quarterlySales(Kind::SeriesTypeBar);
    bars->m_bEtiquetasVisibles = true;
    bars->m_nPosEtiquetasBarra = QtCharts::QAbstractBarSeries::LabelsInsideEnd;
    bars->m_dAnchoBarra = 0.8;
    // Stacked, the two regions add up to 45, 65, 80 and 90 for Q1 to Q4.
    Generator ranking = quarterlySales(Kind::SeriesTypeHorizontalStackedBar);
    ranking->m_nOrdenacion = ZCGeneradorSeriesChart::OrdenPorValor;

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(new ChartCard(QObject::tr("Sales"), std::move(bars), status), 0, 0);
    grid->addWidget(new ChartCard(QObject::tr("Best quarters"), std::move(ranking), status), 0, 1);
    grid->addWidget(new ChartCard(QObject::tr("Trend"), quarterlySales(Kind::SeriesTypeArea), status), 0, 2);
    grid->addWidget(new ChartCard(QObject::tr("Costs"), costs(Kind::SeriesTypePie), status), 1, 0);
    grid->addWidget(new ChartCard(QObject::tr("Cost shares"), costs(Kind::SeriesTypePercentBar), status), 1, 1);
    grid->addWidget(new ChartCard(QObject::tr("Tank response"), response(), status), 1, 2);
    grid->addWidget(status, 2, 0, 1, 3);
    // The three columns share the width equally and the two chart rows share the height; the
    // label's row has no stretch, so spare height goes to the charts.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    for (int row = 0; row < 2; ++row)
        grid->setRowStretch(row, 1);
    return page;
}
