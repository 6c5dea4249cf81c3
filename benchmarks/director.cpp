// The cost of the run itself: a plain listing against a hand-written loop, and grouped reports as they grow.

#include "Figures.h"

#include <vedado.h>
#include <vedadonulloutput.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

// Runs a model of computed rows through Vedado and records three figures: the heap at page begins
// for 100,000 rows against 10,000, an ungrouped listing against drawing the same cells with
// QPainter, and grouped two-pass reports at both sizes. The definition is generated as XML, with
// the same columns in each form. Listing stores just its row count, so the model doesn't grow with
// the rows and can't blur the heap figure. The timed runs write to one path in a temporary folder.
constexpr int columns = 6;
constexpr int manyRows = 100000;

class Listing : public QAbstractTableModel
{
public:
    explicit Listing(int rows) : m_rows(rows) {}

    int rowCount(const QModelIndex &) const override { return m_rows; }
    int columnCount(const QModelIndex &) const override { return columns; }
    QVariant data(const QModelIndex &index, int) const override
    {
        // Integer division gives 40 neighbouring rows the same first column: rows 0 to 39 show 0
        // and row 40 shows 1, so 100,000 rows make 2,500 groups. The other columns differ by row;
        // row 2, column 3 shows 17.
        return QString::number(index.column() == 0 ? index.row() / 40 : index.row() * 7 + index.column());
    }

private:
    int m_rows;
};

// The source has to finish the opening tag itself: it brings further attributes if there are any,
// then the ">" and the content, as in ">col1" or "ftype='var'>sum".
QString field(int column, const QString &source)
{
    return QString("<field posX='%1' width='28' height='5' fontName='DejaVu Sans' fontSize='9' %2</field>")
        .arg(column * 28)
        .arg(source);
}

QString definition(bool grouped)
{
    QString fields;
    for (int column = 0; column < columns; ++column)
        fields += field(column, QString(">col%1").arg(column));
    const QString head = "<options><doublePass>true</doublePass></options>"
                         "<variables><variable id='sum' funcType='sum' scope='group'>col1</variable></variables>";
    const QString groups = "<groups><group id='g' groupExp='col0' resetVariables='sum'><groupfooter height='5'>"
                           + field(1, "ftype='var'>sum") + "</groupfooter></group></groups>";
    // All four texts go into one arg call, which replaces the places in a single pass, so a
    // percent sign inside an inserted text is not taken for a place. Without grouping the first
    // and last are empty, which leaves out the second pass, the variable and the footer.
    return QString(
               "<Vedado version='2.0'>%1<datasources><datasource id='rows' type='model' modelID='rows'/></datasources>"
               "<pageheader height='7'>%2</pageheader>"
               "<details><detail height='5' datasource='rows'><items>%3</items>%4</detail></details></Vedado>")
        .arg(grouped ? head : QString(), field(0, "ftype='sys'>pageno"), fields, grouped ? groups : QString());
}

void printByHand(const Listing &model, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    QPainter painter(&printer);
    painter.setFont(QFont("DejaVu Sans", 9));
    // Dots per millimetre, since the resolution is in dots per inch; 600 dpi gives about 23.6.
    const double mm = printer.resolution() / 25.4;
    const auto draw = [&](int column, double y, const QString &text) {
        painter.drawText(QRectF((20 + column * 28) * mm, y * mm, 28 * mm, 5 * mm), Qt::AlignLeft, text);
    };

    // Rows are 5 mm high and start at 22 mm, so the last of 52 begins at 277 mm and ends at 282
    // mm, within the 297 mm of an A4 page.
    constexpr int rowsOnPage = 52;
    for (int row = 0; row < model.rowCount({}); ++row) {
        if (row % rowsOnPage == 0) {
            // The painter has already opened the first page; a new page at row 0 would leave a
            // blank one in front.
            if (row > 0)
                printer.newPage();
            draw(0, 15, QString::number(row / rowsOnPage + 1));
        }
        for (int column = 0; column < columns; ++column)
            draw(column, 22 + row % rowsOnPage * 5, model.index(row, column).data().toString());
    }
}

void printReport(Listing &model, bool grouped, const QString &path)
{
    Vedado report;
    report.setReportDefXml(definition(grouped));
    report.addItemModel("rows", &model);
    report.runReportToPdf(path);
    // Ends the process, so that a failed run can't pass for a fast one.
    if (report.hasError())
        qFatal("%s", qPrintable(report.lastErrorMsg()));
}

/// The most that the heap holds at a page begin, in KiB, when nothing is painted.
double heapOfRun(Listing &model)
{
    Vedado report;
    report.setReportDefXml(definition(true));
    report.addItemModel("rows", &model);
    report.setOutput(new VedadoNullOutput(nullptr));
    size_t most = 0;
    // The count covers what malloc has handed out and not got back, including blocks held before
    // this run. It is sampled just when the signal fires, so a peak between two signals goes
    // unseen.
    QObject::connect(&report, qOverload<int>(&Vedado::pageProgress),
                     [&] { most = std::max(most, mallinfo2().uordblks); });
    report.runReport();
    return double(most) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath("listing.pdf");
    Listing few(manyRows / 10);
    Listing many(manyRows);
    const auto timeOf = [](auto work) { return bestOf(3, [&] { return millisecondsFor(work); }); };

    Figures figures;
    // Measured in a statement of its own, because the order in which arguments are evaluated is
    // unspecified; the small run thus comes before the large one.
    const double heapOfFew = heapOfRun(few);
    figures.atMost("heap, 100,000 rows against 10,000", heapOfRun(many), heapOfFew, 1.1, "KiB");
    figures.atMost("listing of 100,000 rows", timeOf([&] { printReport(many, false, path); }),
                   timeOf([&] { printByHand(many, path); }), 1.3);
    // Ten times the rows may take up to twelve times as long, which leaves a little room above
    // linear growth.
    figures.atMost("groups, two passes, 100,000 against 10,000", timeOf([&] { printReport(many, true, path); }),
                   timeOf([&] { printReport(few, true, path); }), 12);
    return figures.exitCode();
}
