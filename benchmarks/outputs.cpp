// The image output and the preview window do not pay for the number of pages.

#include "Figures.h"
#include "Processes.h"

#include <vedado.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewwindow.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

constexpr int columns = 5;
// At 5 mm a row these take 265 mm of the 297 mm height of A4. The page counts in the labels rest
// on this number.
constexpr int rowsPerPage = 53;
constexpr double columnWidthMM = 34;
/// Many: browsing takes some 50 ms, and the least times of both sides must come from quick spells of the machine.
constexpr int browsingRounds = 20;

// Joins the fields with the bar that define() names as the column delimiter. Row 1000 becomes
// "1000|Customer 3|Article 21|4|1000.50".
QStringList makeRows(int count)
{
    QStringList rows;
    for (int row = 0; row < count; ++row)
        rows.append(QStringLiteral("%1|Customer %2|Article %3|%4|%5.50")
                        .arg(row)
                        .arg(row % 997)
                        .arg(row % 89)
                        .arg(row % 12)
                        .arg(row % 5000));
    return rows;
}

void define(Vedado &report, const QStringList &rows)
{
    QString fields;
    // Each field holds its column number as its text and starts where the one before ends: column
    // 4 runs from 136 to 170 mm.
    for (int column = 0; column < columns; ++column)
        fields +=
            QStringLiteral("<field posX='%1' posY='0' width='%2' height='5' fontName='Arial' fontSize='9'>%3</field>")
                .arg(column * columnWidthMM)
                .arg(columnWidthMM)
                .arg(column);
    report.addStringList("rows", rows);
    report.setReportDefXml("<Vedado version='2.24.2'><options><pagesize>A4</pagesize></options><datasources>"
                           "<datasource id='rows' listID='rows' type='list' columnDelimiter='vbar'/></datasources>"
                           "<details><detail datasource='rows' height='5'><items>"
                           + fields + "</items></detail></details></Vedado>");
}

// The work of one image job, in a process of its own: the peak covers a whole process, so two
// reports run in the same one could not be told apart.
int writeImages(int pages, const QString &file)
{
    Vedado report;
    define(report, makeRows(pages * rowsPerPage));
    report.runReportToImage(file);
    reportPeakMemory();
    return report.hasError() ? 1 : 0;
}

void measureImages(Figures &figures)
{
    const QTemporaryDir folder;
    // These two arguments and the program's name make the three that main() looks for before it
    // calls writeImages().
    Job few({"2", folder.filePath("few.jpg")});
    Job many({"200", folder.filePath("many.jpg")});
    runByTurns(few, many, 1);
    figures.atMost("Images of 200 pages against 2: memory", many.mebibytes(), few.mebibytes(), 1.5, "MiB");
}

/// The time of 15 steps in continuous mode, each with its repaint.
double browse(VedadoPreviewWindow &window, const std::function<void(VedadoPreviewWindow &, int)> &step)
{
    // Goes back to the same zoom and page and handles the events this causes before timing, as the
    // previous steps left the window elsewhere.
    window.zoom1();
    window.firstPage();
    QApplication::processEvents();
    return millisecondsFor([&] {
        for (int number = 1; number <= 15; ++number) {
            step(window, number);
            // Events are handled after each step, since Qt would otherwise merge the pending
            // repaints into one.
            QApplication::processEvents();
        }
    });
}

void measurePreview(Figures &figures)
{
    const auto open = [](int pages) {
        // The report is destroyed when the lambda returns, while the window goes on showing its
        // output.
        Vedado report;
        define(report, makeRows(pages * rowsPerPage));
        report.runReportToPreview();
        auto window = std::make_unique<VedadoPreviewWindow>(nullptr, false);
        window->setOutput(qobject_cast<VedadoPreviewOutput *>(report.output()));
        window->setViewContinous();
        window->resize(1200, 900);
        window->show();
        return window;
    };
    const auto few = open(20);
    const auto many = open(2000);
    // The same step runs on both windows, the long report first, in the order of the names that
    // take the results.
    const auto compare = [&](const QString &name, const std::function<void(VedadoPreviewWindow &, int)> &step) {
        const auto [onMany, onFew] = bestByTurns(
            browsingRounds, [&] { return browse(*many, step); }, [&] { return browse(*few, step); });
        figures.atMost("Preview of 2,000 pages against 20: " + name, onMany, onFew, 1.5);
    };

    compare("paging", [](VedadoPreviewWindow &window, int) { window.nextPage(); });
    compare("scrolling", [](VedadoPreviewWindow &window, int step) {
        // Positions are absolute, from 120 to 1800 pixels, so both windows scroll over the same
        // distance however long their reports are.
        window.findChild<QScrollArea *>()->verticalScrollBar()->setValue(step * 120);
    });
    // The scale grows from 0.5 to 3.3; zoom1() in browse() undoes it before the next round.
    compare("zooming", [](VedadoPreviewWindow &window, int step) { window.setScale(0.3 + step * 0.2); });
    compare("view modes", [](VedadoPreviewWindow &window, int step) {
        // Odd steps choose continuous mode, so the last one, 15, leaves the window in it. browse()
        // does not set the mode itself, and an even number of steps would start the next round in
        // single-page mode.
        step % 2 ? window.setViewContinous() : window.setViewSingle();
    });
}

} // namespace

int main(int argc, char **argv)
{
    fixAddressLayout(argv);
    const QApplication application(argc, argv);
    // The program's name counts as an argument. With a page count and a file it only writes
    // images, and otherwise it takes the measurements.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 3)
        return writeImages(arguments.at(1).toInt(), arguments.at(2));
    // Only here: the image jobs report their peak memory.
    keepFreedMemory();

    Figures figures;
    measureImages(figures);
    measurePreview(figures);
    return figures.exitCode();
}
