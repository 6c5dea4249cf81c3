// A long series shown through the generators, against the same points given to a plain chart in one replace().

#include "Figures.h"

#include <ZCChartView.h>

#include <QApplication>
#include <QDateTime>
#include <QLineSeries>

#include <cmath>

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int pointCount = 50000;
constexpr int runs = 5;

// A slow wave of about 5,655 samples under a fast one of about 107; values stay within -105 and
// 105.
double signalAt(int sample)
{
    return 100 * std::sin(sample / 900.0) + 5 * std::sin(sample / 17.0);
}

/// From filling the chart to its first picture.
template <typename Fill>
double timeToShow(QChartView &view, Fill &&fill)
{
    view.resize(1000, 600);
    view.show();
    // The empty view is shown before the clock starts, so opening the window is not counted. The
    // second processEvents(), inside the timed part, handles the repaint that filling the chart
    // asks for.
    QApplication::processEvents();
    return millisecondsFor([&] {
        fill();
        QApplication::processEvents();
    });
}

// The generator and the points are filled once and reused in all rounds, so collecting the data is
// in neither time.
void measure(Figures &figures, const QString &name, int xAxis)
{
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    ZCGeneradorSeriesChart generator(QAbstractSeries::SeriesTypeLine);
    generator.m_nTipoEjeX = xAxis;
    QVector<QPointF> points;
    for (int sample = 0; sample < pointCount; ++sample) {
        // Samples are a minute apart on the date axis. The plain chart gets sample numbers for
        // both axes, so its work stays the same.
        const QVariant x = xAxis == generator.EjeFechas ? QVariant(start.addSecs(60 * sample)) : double(sample);
        generator.AddDato(x, QString(), signalAt(sample), "signal", "Signal");
        points.append(QPointF(sample, signalAt(sample)));
    }

    const auto [generated, plain] = bestByTurns(
        runs,
        [&] {
            auto *chart = new ZCChart;
            ZCChartView view(chart);
            return timeToShow(view, [&] { chart->RepresentaGeneradoresSeries({&generator}); });
        },
        [&] {
            QChartView view;
            return timeToShow(view, [&] {
                auto *line = new QLineSeries;
                line->replace(points);
                view.chart()->addSeries(line);
                // Default axes are made for the series already in the chart, so this must follow
                // addSeries().
                view.chart()->createDefaultAxes();
            });
        });
    figures.atMost(name, generated, plain, 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication picks its platform plugin when constructed, so the variable must be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    keepFreedMemory();
    Figures figures;
    measure(figures, "Show 50,000 points on a value axis", ZCGeneradorSeriesChart::EjeValores);
    measure(figures, "Show 50,000 points on a date axis", ZCGeneradorSeriesChart::EjeFechas);
    return figures.exitCode();
}
