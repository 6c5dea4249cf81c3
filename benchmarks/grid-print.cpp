// Printing a table view to PDF against the report engine's listing of the same cells.

#include "Figures.h"
#include "Listing.h"

#include <KrvGrid.h>
#include <KrvGridViewBase.h>

#include <vedado.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Korvan;

namespace {

using namespace listing;

constexpr int rows = 10'000;
constexpr int runs = 3;
// The most the grid's time may be as a multiple of the listing's: against a listing of 200 ms,
// printing may take up to 300 ms.
constexpr double allowedPrinting = 1.5;

// Makes the report anew on each call, so its set-up falls inside the clock, as the printer's does
// on the grid's side.
void printListing(Listing &model, const QString &file)
{
    Vedado report;
    setListingReport(report, model);
    report.runReportToPdf(file);
    check(report);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // Declared before the grid, so that it is destroyed after the view that uses it.
    Listing model(rows);
    Grid grid;
    grid.resize(1000, 700);
    grid.setViewType(Grid::TableView);
    grid.rootView()->setModel(&model);

    // The times come back in the order of the callables, listing first; atMost() takes them the
    // other way round.
    const auto [listing, printing] = bestByTurns(
        runs, [&] { return millisecondsFor([&] { printListing(model, folder.filePath("listing.pdf")); }); },
        [&] {
            return millisecondsFor([&] {
                QPrinter printer(QPrinter::ScreenResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(folder.filePath("grid.pdf"));
                printer.setPageSize(QPageSize(QPageSize::A4));
                grid.rootView()->print(&printer);
            });
        });

    Figures figures;
    figures.atMost("printing 10,000 rows to PDF", printing, listing, allowedPrinting);
    return figures.exitCode();
}
