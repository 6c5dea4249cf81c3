// Reports as a host runs them, each in a process of its own: a listing against a hand-written loop, and a grouped
// report from a database as it grows. To profile one job, give its arguments:
//
//     bench_report by-hand|listing ROWS FILE
//     bench_report buffered|streamed ROWS FILE FORMAT DATABASE

#include "Figures.h"
#include "Listing.h"
#include "Processes.h"

#include <vedado.h>
#include <vedadooutput.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using namespace listing;

constexpr int manyRows = 100'000;
constexpr int fewRows = 10'000;
/// Rounds of the growing report. Each job runs alone in its process and moves by a few hundredths from one run to the
/// next when the machine is busy, so both sides need several chances at a quiet spell.
constexpr int runs = 5;
/// More for the listing, whose two sides take about as long and differ by a few hundredths: over a few rounds the
/// machine's changing speed moves its ratio by more.
constexpr int listingRuns = 8;

void printByHand(const Listing &model, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPainter painter(&printer);
    painter.setFont(QFont("DejaVu Sans", 9));
    const double mm = printer.resolution() / 25.4;
    const auto draw = [&](int column, int y, const QString &text) {
        const QRect cell(qRound((marginMM + column * columnWidthMM) * mm), qRound((marginMM + y) * mm),
                         qRound(columnWidthMM * mm), qRound(rowHeightMM * mm));
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, text);
    };

    for (int row = 0; row < model.rowCount(); ++row) {
        if (row % rowsOnPage == 0) {
            if (row > 0)
                printer.newPage();
            draw(0, 0, QString::number(row / rowsOnPage + 1));
        }
        for (int column = 0; column < columns; ++column)
            draw(column, headerHeightMM + row % rowsOnPage * rowHeightMM, model.index(row, column).data().toString());
    }
}

void printListing(Listing &model, const QString &file)
{
    Vedado report;
    setListingReport(report, model);
    int pages = 0;
    QObject::connect(&report, qOverload<int>(&Vedado::pageProgress), [&pages](int page) { pages = page; });
    report.runReportToPdf(file);
    check(report);
    if (pages != (model.rowCount() + rowsOnPage - 1) / rowsOnPage)
        qFatal("The listing has %d pages, unlike the hand-written one.", pages);
}

QString salesDefinition(int rows, bool forwardOnly)
{
    const QString money = "type='num' formatting='1' precision='2' alignmentH='right' ";
    QString sums = "<variable id='total' funcType='sum' scope='report'>amount</variable>";
    QString groups;
    for (const QLatin1String key : {QLatin1String("region"), QLatin1String("town")}) {
        sums += QString("<variable id='%1Sum' funcType='sum' scope='group'>amount</variable>").arg(key);
        groups += QString("<group id='%1' groupExp='%1' resetVariables='%1Sum'><groupheader height='6'>%2</groupheader>"
                          "<groupfooter height='6'>%3</groupfooter></group>")
                      .arg(key, field(0, key, "fontWeight='bold'"), field(4, key + "Sum", money + "ftype='var'"));
    }
    // The amounts all differ, so no two rows give the script engine the same text.
    const QString items = field(0, "id") + field(1, "customer") + field(2, "article") + field(3, "quantity")
                          + field(4, "amount", money)
                          + field(5, "town", "printWhen='$D{amount} / $D{quantity} &gt; 500'");
    const QString source = QString("<datasource id='rows' type='sql' connection='internal' fwOnly='%1'>"
                                   "SELECT * FROM sales WHERE id &lt;= %2 ORDER BY id</datasource>")
                               .arg(forwardOnly ? "true" : "false")
                               .arg(rows);
    return definition("<doublePass>true</doublePass>", source,
                      field(0, "Page $V{pageno} of $V{pagecount}", "ftype='tpl'"),
                      "<variables>" + sums + "</variables><reportfooter height='6'>"
                          + field(4, "total", money + "ftype='var'") + "</reportfooter>" + detail(items, groups));
}

constexpr char salesTemplate[] = R"(<!-- BEGIN {GH.rows.region} -->
$D{region}
<!-- END -->
<!-- BEGIN {GH.rows.town} -->
$D{town}
<!-- END -->
<!-- BEGIN {D.rows} -->
$D{id};$D{customer};$D{article};$D{quantity};$F{f4};<% $D{amount} / $D{quantity} > 500 ? "$D{town}" : "" %>
<!-- END -->
<!-- BEGIN {GF.rows.town} -->
$V{townSum}
<!-- END -->
<!-- BEGIN {GF.rows.region} -->
$V{regionSum}
<!-- END -->
<!-- BEGIN {RF} -->
$V{total}
<!-- END -->
)";

/// Opens the default connection, and fills the database if it is new.
void openSales(const QString &file)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(file);
    if (database.open() && database.tables().contains("sales"))
        return;
    QSqlQuery query;
    if (!query.exec("CREATE TABLE sales (id INTEGER PRIMARY KEY, region, town, customer, article, quantity, amount)")
        || !query.exec(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                               "INSERT INTO sales SELECT i + 1, 'Region ' || (i / 1000), 'Town ' || (i / 40), "
                               "'Customer ' || (i % 997), 'Nuts & bolts ' || (i % 89), i % 12 + 1, "
                               "i * 7919 % 1000003 / 100.0 FROM n")
                           .arg(manyRows)))
        qFatal("%s", qPrintable(query.lastError().text()));
}

void printSales(const QString &definition, const QString &format, const QString &file)
{
    Vedado report;
    report.setReportDefXml(definition);
    if (format == "PDF") {
        report.runReportToPdf(file);
    } else if (format == "HTML") {
        report.runReportToHtml(file);
    } else if (format == "spreadsheet") {
        report.runReportToExcelHtml(file);
    } else if (format == "text") {
        QFile blocks(file + ".template");
        blocks.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        blocks.write(salesTemplate);
        report.runReportToText(file, blocks.fileName());
    } else if (format == "preview") {
        report.runReportToPreview();
        delete report.output();
    } else {
        qFatal("There is no format %s.", qPrintable(format));
    }
    check(report);
}

void runJob(const QStringList &arguments)
{
    const QString job = arguments.value(0);
    const int rows = arguments.value(1).toInt();
    const QString file = arguments.value(2);
    if (job == "by-hand") {
        printByHand(Listing(rows), file);
    } else if (job == "listing") {
        Listing model(rows);
        printListing(model, file);
    } else {
        openSales(arguments.value(4));
        printSales(salesDefinition(rows, job == "streamed"), arguments.value(3), file);
    }
    reportPeakMemory();
}

void measureListing(Figures &figures, const QTemporaryDir &folder)
{
    const QString handFile = folder.filePath("by-hand.pdf");
    const QString listingFile = folder.filePath("listing.pdf");
    Job byHand({"by-hand", QString::number(manyRows), handFile});
    Job listing({"listing", QString::number(manyRows), listingFile});
    // Least times: a busy spell of the machine slows single runs of the listing more than of the loop, so that the
    // median of pairs of runs follows the load.
    runByTurns(byHand, listing, listingRuns);

    const auto sizeOf = [](const QString &file) { return double(QFileInfo(file).size()) / (1 << 20); };
    figures.atMost("listing of 100,000 rows: time", listing.milliseconds(), byHand.milliseconds(), 1.1);
    figures.atMost("listing of 100,000 rows: peak memory", listing.mebibytes(), byHand.mebibytes(), 1.5, "MiB");
    figures.atMost("listing of 100,000 rows: size of the PDF", sizeOf(listingFile), sizeOf(handFile), 1.5, "MiB");
}

void measureGrowth(Figures &figures, const QTemporaryDir &folder)
{
    const QString database = folder.filePath("sales.sqlite");
    openSales(database);
    // Peak memory does not depend on the load of the machine: one run of each tells it.
    const auto fewAndMany = [&](const QString &job, const QString &format, bool timed) {
        std::pair jobs(Job({job, QString::number(fewRows), folder.filePath("few"), format, database}),
                       Job({job, QString::number(manyRows), folder.filePath("many"), format, database}));
        if (timed) {
            // Least times rather than the median turn: the long job is one process, a busy spell sets its whole time
            // in a turn, and the median of turns followed the load. The short job runs as many times in a row as it
            // is shorter (see bestByTurns()).
            const auto [fewTime, manyTime] = bestByTurns(
                runs, [&few = jobs.first] { return few.run(); }, [&many = jobs.second] { return many.run(); });
            jobs.first.setMilliseconds(fewTime);
            jobs.second.setMilliseconds(manyTime);
        } else {
            jobs.first.run();
            jobs.second.run();
        }
        return jobs;
    };

    for (const QString format : {"PDF", "HTML", "spreadsheet", "text", "preview"}) {
        const auto [few, many] = fewAndMany("buffered", format, true);
        figures.atMost("100,000 rows against 10,000: " + format, many.milliseconds(), few.milliseconds(), 12);
    }
    // With a forward-only query nothing has to hold the rows: not the run, and not these outputs.
    for (const QString format : {"HTML", "text"}) {
        const auto [few, many] = fewAndMany("streamed", format, false);
        figures.atMost("the same, forward only: memory for " + format, many.mebibytes(), few.mebibytes(), 1.2, "MiB");
    }
}

} // namespace

int main(int argc, char **argv)
{
    fixAddressLayout(argv);
    const QApplication application(argc, argv);
    if (const QStringList arguments = QApplication::arguments().mid(1); !arguments.isEmpty()) {
        runJob(arguments);
        return 0;
    }

    const QTemporaryDir folder;
    Figures figures;
    measureListing(figures, folder);
    measureGrowth(figures, folder);
    return figures.exitCode();
}
