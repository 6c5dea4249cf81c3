/*
 * Takes two ratios, each from the least of five runs a side: a standard deviation over ten times
 * as many updates, and cells painted through a field item against plain drawText() calls.
 * listingTime() walks the same grid of cells for both painters, so only the drawing differs.
 */
#include "../tests/Vedado/DeviceOutput.h"
#include "Figures.h"
#include "vedadodef.h"
#include "vedadofielditem.h"
#include "vedadovariable.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>

namespace {

constexpr int rows = 20000;
constexpr int rowsPerPage = 50;
constexpr int columns = 4;

double deviationTime(int updates)
{
    return millisecondsFor([updates] {
        VedadoVariable variable;
        variable.setFunction(VedadoVariable::StandardDeviation);
        for (int n = 0; n < updates; ++n)
            variable.update(n % 1000);
    });
}

/// Calls `draw` for each cell of a listing on a new PDF.
template <typename Draw>
double listingTime(Draw draw)
{
    // The PDF goes to memory, which keeps the disk out of the figure. Setting up the writer and
    // closing it fall outside the timed part.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    DeviceOutput output(&pdf, VedadoOutput::PdfWriter);
    return millisecondsFor([&] {
        for (int row = 0; row < rows; ++row) {
            if (row % rowsPerPage == 0)
                pdf.newPage();
            // Since 7919 exceeds the number of columns, all 80,000 texts differ, and neither side
            // can gain from repeated ones.
            for (int column = 0; column < columns; ++column)
                draw(output, QPointF(column * 40, row % rowsPerPage * 5), QString::number(row * 7919 + column));
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Figures figures;

    // Work in proportion to the updates gives a ratio near 10, and quadratic work one near 100; 20
    // tells them apart.
    figures.atMost("STD, 1,000,000 updates against 100,000", bestOf(5, [] { return deviationTime(1000000); }),
                   bestOf(5, [] { return deviationTime(100000); }), 20);

    const QFont font("DejaVu Sans", 10);
    const QSizeF cell(38, 5);
    VedadoDef def;
    VedadoFieldItem field(&def);
    field.setFont(font);
    field.setMetricSize(cell);

    const auto paintField = [&](VedadoOutput &output, const QPointF &origin, const QString &text) {
        field.setDisplayValue(text);
        field.paint(&output, origin);
    };
    const auto drawText = [&](VedadoOutput &output, const QPointF &origin, const QString &text) {
        // Only the first cell of a page is at (0, 0), so the font is set 400 times, not 80,000.
        if (origin.isNull())
            output.painter()->setFont(font);
        const QRectF rect(output.scale()->mmToPoint(origin), output.scale()->mmToSize(cell));
        output.painter()->drawText(rect, Qt::AlignLeft | Qt::AlignTop, text);
    };
    figures.atMost("80,000 fields into a PDF against drawText", bestOf(5, [&] { return listingTime(paintField); }),
                   bestOf(5, [&] { return listingTime(drawText); }), 1.3);
    return figures.exitCode();
}
