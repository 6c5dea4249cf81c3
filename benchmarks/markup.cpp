// The HTML output encodes a repeated picture once.

#include "Figures.h"

#include <vedado.h>

#include <QApplication>
#include <QBuffer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int rows = 1000;

double millisecondsToRun(const QString &items)
{
    const QTemporaryDir folder;
    Vedado report;
    report.addStringList("rows", QVector<QString>(rows, "row").toList());
    report.setReportDefXml(R"(<Vedado version="2.0"><datasources>
        <datasource id="rows" listID="rows" type="list"/></datasources>
        <details><detail id="rows" datasource="rows" height="5"><items>)"
                           + items + "</items></detail></details></Vedado>");
    return bestOf(5, [&] {
        const double time = millisecondsFor([&] { report.runReportToHtml(folder.filePath("report.html")); });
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
    const QApplication application(argc, argv);
    QLoggingCategory::setFilterRules("vedado.debug=false");

    Figures figures;
    const QImage image = logo();
    const QString item = R"(<image width="30" height="5">)" + toPng(image).toBase64() + "</image>";
    figures.fasterBy("A logo on 1,000 rows against encoding each", millisecondsToRun(item),
                     rows * bestOf(20, [&] { return millisecondsFor([&] { toPng(image); }); }), 5);
    return figures.exitCode();
}
