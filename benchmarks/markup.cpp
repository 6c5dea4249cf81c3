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

/// A report of one item on each of the rows, run to HTML.
class HtmlRun
{
public:
    explicit HtmlRun(const QString &items)
    {
        // The detail is printed once for each entry of this list, so the number of entries matters
        // and their text does not.
        m_report.addStringList("rows", QVector<QString>(rows, "row").toList());
        // The items go into the definition unescaped and must already be valid markup.
        m_report.setReportDefXml(R"(<Vedado version="2.0"><datasources>
        <datasource id="rows" listID="rows" type="list"/></datasources>
        <details><detail id="rows" datasource="rows" height="5"><items>)"
                                 + items + "</items></detail></details></Vedado>");
    }

    double once()
    {
        const double time = millisecondsFor([&] { m_report.runReportToHtml(m_folder.filePath("report.html")); });
        // Checked after the clock has stopped. A failed run ends the program, so its short time
        // can never pass for a good one.
        if (m_report.hasError())
            qFatal("%s", qPrintable(m_report.lastErrorMsg()));
        return time;
    }

private:
    const QTemporaryDir m_folder;
    Vedado m_report;
};

QImage logo()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The seed is fixed, so the picture, and the work of encoding it, is the same each time.
    QRandomGenerator random(1);
    for (int dot = 0; dot < 500; ++dot)
        image.setPixel(random.bounded(image.width()), random.bounded(image.height()), random.generate());
    return image;
}

QByteArray toPng(const QImage &image)
{
    // The buffer need not be opened here: the image writer opens a closed device itself.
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
    HtmlRun run(item);
    const auto [running, encoding] = bestByTurns(
        5, [&] { return run.once(); }, [&] { return millisecondsFor([&] { toPng(image); }); });
    // The baseline is computed, not run: if one encoding took 2 ms, 1,000 rows would count as
    // 2,000 ms.
    figures.fasterBy("A logo on 1,000 rows against encoding each", running, rows * encoding, 5);
    return figures.exitCode();
}
