// The paged outputs and the preview window, each against the least that would do the job.

#include "Figures.h"

#include <vedado.h>
#include <vedadopreviewoutput.h>
#include <vedadopreviewwindow.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

constexpr int columns = 5;
constexpr int rowsPerPage = 53;
constexpr double rowHeightMM = 5;
constexpr double columnWidthMM = 34;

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

void paintBarePdf(const QStringList &rows, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QPainter painter(&printer);
    painter.setFont(QFont("Arial", 9));
    const double mm = printer.resolution() / 25.4;
    for (int row = 0; row < rows.size(); ++row) {
        if (row > 0 && row % rowsPerPage == 0)
            printer.newPage();
        const QStringList cells = rows.at(row).split('|');
        for (int column = 0; column < columns; ++column) {
            const QRect cell(qRound((20 + column * columnWidthMM) * mm),
                             qRound((15 + row % rowsPerPage * rowHeightMM) * mm), qRound(columnWidthMM * mm),
                             qRound(rowHeightMM * mm));
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, cells.at(column));
        }
    }
}

/// Does one job and prints its milliseconds and the megabytes that this process needed at most.
int runJob(const QString &job, int rowCount, const QString &file)
{
    const QStringList rows = makeRows(rowCount);
    Vedado report;
    const double time = millisecondsFor([&] {
        if (job == "bare")
            return paintBarePdf(rows, file);
        define(report, rows);
        job == "pdf" ? report.runReportToPdf(file) : report.runReportToImage(file);
    });

    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    std::printf("%f %f", time, words.value(words.indexOf("VmHWM:") + 1).toDouble() / 1024);
    return report.hasError() ? 1 : 0;
}

struct Cost
{
    double time = std::numeric_limits<double>::max();
    double memory = 0;

    /// Each run has a process of its own, so that its memory can be told.
    void measure(const QString &job, int rows, const QString &file)
    {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {job, QString::number(rows), file});
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("The job %s failed.", qPrintable(job));
        const QList<QByteArray> figures = process.readAllStandardOutput().split(' ');
        time = std::min(time, figures.value(0).toDouble());
        memory = figures.value(1).toDouble();
    }
};

void measureFiles(Figures &figures)
{
    const QTemporaryDir folder;
    const auto megabytes = [&](const QString &name) { return double(QFileInfo(folder.filePath(name)).size()) / 1e6; };
    Cost bare;
    Cost pdf;
    for (int run = 0; run < 3; ++run) {
        bare.measure("bare", 100'000, folder.filePath("bare.pdf"));
        pdf.measure("pdf", 100'000, folder.filePath("report.pdf"));
    }
    figures.atMost("PDF of 100,000 rows: time", pdf.time, bare.time, 1.3);
    figures.atMost("PDF of 100,000 rows: memory", pdf.memory, bare.memory, 1.5, "MB");
    figures.atMost("PDF of 100,000 rows: size", megabytes("report.pdf"), megabytes("bare.pdf"), 1.5, "MB");

    Cost few;
    Cost many;
    few.measure("image", 2 * rowsPerPage, folder.filePath("few.jpg"));
    many.measure("image", 200 * rowsPerPage, folder.filePath("many.jpg"));
    figures.atMost("Images of 200 pages against 2: memory", many.memory, few.memory, 1.5, "MB");
}

/// The time of 15 steps in continuous mode, each with its repaint.
double browse(VedadoPreviewWindow &window, const std::function<void(VedadoPreviewWindow &, int)> &step)
{
    return bestOf(5, [&] {
        window.zoom1();
        window.firstPage();
        QApplication::processEvents();
        return millisecondsFor([&] {
            for (int number = 1; number <= 15; ++number) {
                step(window, number);
                QApplication::processEvents();
            }
        });
    });
}

void measurePreview(Figures &figures)
{
    const auto open = [](int pages) {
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
    const auto compare = [&](const QString &name, const std::function<void(VedadoPreviewWindow &, int)> &step) {
        figures.atMost("Preview of 2,000 pages against 20: " + name, browse(*many, step), browse(*few, step), 1.5);
    };

    compare("paging", [](VedadoPreviewWindow &window, int) { window.nextPage(); });
    compare("scrolling", [](VedadoPreviewWindow &window, int step) {
        window.findChild<QScrollArea *>()->verticalScrollBar()->setValue(step * 120);
    });
    compare("zooming", [](VedadoPreviewWindow &window, int step) { window.setScale(0.3 + step * 0.2); });
    compare("view modes", [](VedadoPreviewWindow &window, int step) {
        step % 2 ? window.setViewContinous() : window.setViewSingle();
    });
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 4)
        return runJob(arguments.at(1), arguments.at(2).toInt(), arguments.at(3));

    Figures figures;
    measureFiles(figures);
    measurePreview(figures);
    return figures.exitCode();
}
