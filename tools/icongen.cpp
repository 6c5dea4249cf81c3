// Draws the icons of a table as PNG files.
//
//     icongen TABLE OUTPUT-FOLDER DRAWINGS-FOLDER...
//
// A row of the table has these columns, with blanks or tabs between them; a line that starts with # is a comment.
//
//     path      the resource path, such as :/Resources/print.png
//     drawing   the name of an SVG file, without ".svg", in the first drawings folder that has it
//     size      16, or 32x24
//     colour    what "currentColor" stands for in the drawing: ink, accent, good, warn, bad, muted or #rrggbb
//     options   any of: crisp (each pixel opaque or clear), rotate=DEGREES, mirror, margin=PIXELS,
//               background=#rrggbb (what stays wholly clear gets this colour, for pictures masked by colour)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Icon
{
    QString path;
    QString drawing;
    QSize size;
    QColor colour;
    bool crisp = false;
    bool mirror = false;
    double rotation = 0;
    double margin = 0;
    QColor background;
};

QColor colourNamed(const QString &name)
{
    static const QHash<QString, QString> family = {{"ink", "#3c4653"},  {"accent", "#1f6fc5"}, {"good", "#2e8b57"},
                                                   {"warn", "#d9890f"}, {"bad", "#c8372d"},    {"muted", "#8a94a0"}};
    return QColor(family.value(name, name));
}

bool readOption(const QString &option, Icon &icon)
{
    const QString name = option.section('=', 0, 0);
    bool ok = true;
    if (name == "crisp")
        icon.crisp = true;
    else if (name == "mirror")
        icon.mirror = true;
    else if (name == "rotate")
        icon.rotation = option.section('=', 1).toDouble(&ok);
    else if (name == "margin")
        icon.margin = option.section('=', 1).toDouble(&ok);
    else if (name == "background")
        ok = (icon.background = colourNamed(option.section('=', 1))).isValid();
    else
        ok = false;
    return ok;
}

bool readRow(const QString &row, Icon &icon)
{
    QStringList columns = row.split(' ');
    if (columns.size() < 4)
        return false;
    icon.path = columns.takeFirst().remove(QRegularExpression("^:?/?"));
    icon.drawing = columns.takeFirst();
    const QStringList sides = columns.takeFirst().split('x');
    icon.size = QSize(sides.first().toInt(), sides.last().toInt());
    icon.colour = colourNamed(columns.takeFirst());
    for (const QString &option : qAsConst(columns)) {
        if (!readOption(option, icon))
            return false;
    }
    return !icon.size.isEmpty() && icon.colour.isValid();
}

QByteArray readDrawing(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        QFile file(folder + '/' + name + ".svg");
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

void makeCrisp(QImage &image)
{
    // A line one pixel wide that straddles two pixels covers half of each, and must not vanish.
    constexpr int leastCoverage = 100;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y, qAlpha(pixel) >= leastCoverage ? pixel | 0xff000000 : 0);
        }
    }
}

void fillClear(QImage &image, const QColor &colour)
{
    // Edges that are partly covered keep their alpha, so the picture stays smooth once the colour is masked out.
    const QRgb fill = colour.rgba();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, fill);
        }
    }
}

QImage draw(const Icon &icon, QSvgRenderer &renderer)
{
    QImage image(icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QSizeF room = QSizeF(icon.size) - 2 * QSizeF(icon.margin, icon.margin);
    const QSizeF size = renderer.viewBoxF().size().scaled(room, Qt::KeepAspectRatio);

    QPainter painter(&image);
    painter.translate(icon.size.width() / 2.0, icon.size.height() / 2.0);
    painter.rotate(icon.rotation);
    painter.scale(icon.mirror ? -1 : 1, 1);
    renderer.render(&painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    painter.end();

    if (icon.crisp)
        makeCrisp(image);
    if (icon.background.isValid())
        fillClear(image, icon.background);
    return image;
}

/// Returns what went wrong, or nothing.
QString generate(const QString &row, const QDir &output, const QStringList &drawingFolders)
{
    Icon icon;
    if (!readRow(row, icon))
        return "expected: path drawing size colour [options]";

    QByteArray drawing = readDrawing(icon.drawing, drawingFolders);
    if (drawing.isEmpty())
        return "there is no drawing named " + icon.drawing;
    QSvgRenderer renderer(drawing.replace("currentColor", icon.colour.name().toLatin1()));
    if (!renderer.isValid())
        return "cannot read the drawing " + icon.drawing;

    const QString file = output.filePath(icon.path);
    if (!QDir().mkpath(QFileInfo(file).path()) || !draw(icon, renderer).save(file, "PNG"))
        return "cannot write " + file;
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("usage: icongen TABLE OUTPUT-FOLDER DRAWINGS-FOLDER...\n", stderr);
        return 2;
    }
    QFile table(QFile::decodeName(argv[1]));
    if (!table.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(table.errorString()));
        return 1;
    }
    const QDir output(QFile::decodeName(argv[2]));
    QStringList drawingFolders;
    for (int i = 3; i < argc; ++i)
        drawingFolders << QFile::decodeName(argv[i]);

    int status = 0;
    for (int line = 1; !table.atEnd(); ++line) {
        const QString row = QString::fromUtf8(table.readLine()).simplified();
        if (row.isEmpty() || row.startsWith('#'))
            continue;
        const QString problem = generate(row, output, drawingFolders);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], line, qPrintable(problem));
            status = 1;
        }
    }
    return status;
}
