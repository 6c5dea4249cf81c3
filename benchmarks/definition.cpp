// A variable's standard deviation takes time in proportion to its values.

#include "Figures.h"

#include <vedadovariable.h>

#include <QApplication>

namespace {

double deviationTime(int updates)
{
    return millisecondsFor([updates] {
        VedadoVariable variable;
        variable.setFunction(VedadoVariable::StandardDeviation);
        for (int n = 0; n < updates; ++n)
            variable.update(n % 1000);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Figures figures;

    figures.atMost("STD, 1,000,000 updates against 100,000", bestOf(5, [] { return deviationTime(1000000); }),
                   bestOf(5, [] { return deviationTime(100000); }), 20);
    return figures.exitCode();
}
