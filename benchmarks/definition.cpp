// A variable's standard deviation takes time in proportion to its values, and a span of pages costs as little as
// a single page.

#include "Figures.h"

#include <vedadonulloutput.h>
#include <vedadovariable.h>

#include <QApplication>

namespace {

double deviationTime(int updates)
{
    return millisecondsFor([updates] {
        VedadoVariable variable;
        variable.setFunction(VedadoVariable::StandardDeviation);
        for (int n = 0; n < updates; ++n) {
            variable.update(n % 1000);
            // As at a page break: the record is taken back and applied again.
            if (n % 100 == 0) {
                variable.correction(VedadoVariable::Undo);
                variable.correction(VedadoVariable::Redo);
            }
        }
    });
}

double pageRangeTime(const QString &ranges)
{
    return millisecondsFor([&ranges] {
        for (int n = 0; n < 1000; ++n) {
            VedadoNullOutput output(nullptr);
            output.setPageFromTo(1, 2000000000);
            output.setPageRanges(ranges);
            for (int page = 1; page <= 100; ++page)
                output.isPageInRange(page * 1000000);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Figures figures;

    const auto [manyUpdates, fewUpdates] = bestByTurns(
        5, [] { return deviationTime(1000000); }, [] { return deviationTime(100000); });
    figures.atMost("STD, 1,000,000 updates against 100,000", manyUpdates, fewUpdates, 20);
    const auto [widest, narrowest] = bestByTurns(
        5, [] { return pageRangeTime("1-2000000000"); }, [] { return pageRangeTime("1-2"); });
    figures.atMost("Pages 1-2000000000 against 1-2", widest, narrowest, 2);
    return figures.exitCode();
}
