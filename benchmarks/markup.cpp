// The markup and text outputs take time in proportion to the rows, and encode a repeated picture once.

#include "Figures.h"

#include <vedado.h>

#include <QApplication>
#include <QBuffer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <climits>
#include <malloc.h>

namespace {

const QString fields = R"(
    <field id="name" posX="5" posY="0" width="60" height="5">rows.0</field>
    <field id="town" posX="70" posY="0" width="60" height="5" fontWeight="bold">rows.1</field>
    <field id="amount" posX="135" posY="0" width="30" height="5" type="num" formatting="1" precision="2">rows.2</field>)";

double millisecondsToRun(int rows, const QString &items, const std::function<void(Vedado &)> &run)
{
    QStringList list;
    for (int row = 0; row < rows; ++row)
        list.append(QString("Customer %1|Smith & Sons|%1.25").arg(row));
    Vedado report;
    report.addStringList("rows", list);
    report.setReportDefXml(R"(<Vedado version="2.0"><datasources>
        <datasource id="rows" listID="rows" type="list" columnDelimiter="vbar"/></datasources>
        <details><detail id="rows" datasource="rows" height="5"><items>)"
                           + items + "</items></detail></details></Vedado>");
    return bestOf(5, [&] {
        const double time = millisecondsFor([&] { run(report); });
        if (report.hasError())
            qFatal("%s", qPrintable(report.lastErrorMsg()));
        return time;
    });
}

QImage logo()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRandomGenerator random(1);
    for (int dot = 0; dot < 500; ++dot)
        image.setPixel(random.bounded(image.width()), random.bounded(image.height()), random.generate());
    return image;
}

QByteArray toPng(const QImage &image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace

int main(int argc, char **argv)
{
    // Otherwise only the short runs find their memory still mapped, and the long ones pay the kernel for every page.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);

    const QApplication application(argc, argv);
    QLoggingCategory::setFilterRules("vedado.debug=false");
    const QTemporaryDir folder;
    const QString file = folder.filePath("report");
    QFile csv(folder.filePath("template"));
    csv.open(QIODevice::WriteOnly);
    csv.write("<!-- BEGIN {D.rows} -->\n$D{rows.0};$D{rows.1};$F{amount}\n<!-- END -->\n");
    csv.close();

    Figures figures;
    const auto growth = [&](const QString &name, const std::function<void(Vedado &)> &run) {
        figures.atMost(name + ", 100,000 rows against 10,000", millisecondsToRun(100'000, fields, run),
                       millisecondsToRun(10'000, fields, run), 12);
    };
    const auto toHtml = [&](Vedado &report) { report.runReportToHtml(file); };
    growth("HTML", toHtml);
    growth("Spreadsheet", [&](Vedado &report) { report.runReportToExcelHtml(file); });
    growth("Text", [&](Vedado &report) { report.runReportToText(file, csv.fileName()); });

    constexpr int pictures = 1000;
    const QImage image = logo();
    const QString item = R"(<image width="30" height="5">)" + toPng(image).toBase64() + "</image>";
    figures.fasterBy("A logo on 1,000 rows against encoding each", millisecondsToRun(pictures, item, toHtml),
                     pictures * bestOf(20, [&] { return millisecondsFor([&] { toPng(image); }); }), 5);
    return figures.exitCode();
}
