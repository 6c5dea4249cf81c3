#include "vedadopicture_p.h"

#include "vedadofile_p.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QObject>
#include <QUrl>
#include <QXmlStreamReader>

#include <atomic>
#include <optional>

namespace {

std::atomic<qint64> heldInAll{0};

/// The size is what the file's header claims, read before anything is decoded.
QPixmap readWithinBound(QImageReader &reader, QString *problem, const HeldPixels *holder)
{
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const bool tooLarge = pixels > MostDecodedPixels;
    const bool tooMany = !tooLarge && holder && !holder->fits(pixels);
    if (problem) {
        if (tooLarge)
            *problem =
                QObject::tr("The picture of %1 x %2 pixels is too large to show.").arg(size.width()).arg(size.height());
        else if (tooMany)
            *problem = QObject::tr("The picture of %1 x %2 pixels is too large to show beside the other pictures.")
                           .arg(size.width())
                           .arg(size.height());
        else
            problem->clear();
    }
    return tooLarge || tooMany ? QPixmap() : QPixmap::fromImage(reader.read());
}

/// Qt's drawings within drawings; deeper ones are not drawn.
constexpr int DeepestDrawing = 4;

bool isCompressed(const QByteArray &bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

bool isDrawing(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

/// The bytes that a data URL holds: "data:[type][;base64],payload".
QByteArray dataUrlContent(const QString &url)
{
    const int comma = url.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QByteArray content = QByteArray::fromPercentEncoding(url.midRef(comma + 1).toLatin1());
    return url.leftRef(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(content)
                                                                                      : content;
}

QString problemIn(const QByteArray &svg, const QString &folder, int depth);

/// Whether there is a problem, which then goes to `problem`.
bool refusedDrawing(const QString &why, QString *problem)
{
    if (!why.isEmpty() && problem)
        *problem = why;
    return !why.isEmpty();
}

/// The pixels that the picture of an image element claims; none with a problem.
std::optional<qint64> claimedPixels(const QString &name, const QString &folder, int depth, QString *problem)
{
    QByteArray bytes;
    QString file;
    if (name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        bytes = dataUrlContent(name);
    } else {
        const QUrl url(name);
        file = url.isLocalFile() ? url.toLocalFile() : name;
        if (QFileInfo(file).isRelative() && !folder.isEmpty())
            file = folder + QLatin1Char('/') + file;
        const QFileInfo info(file);
        if (!info.exists())
            return 0;
        if (!info.isFile()) {
            *problem = QObject::tr("The drawing names %1, which is not a file.").arg(name);
            return std::nullopt;
        }
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    if (file.isEmpty())
        reader.setDevice(&buffer);
    else
        reader.setFileName(file);
    if (isDrawing(reader.format())) {
        QFile content;
        if (!file.isEmpty() && openFileToRead(content, file))
            bytes = content.readAll();
        *problem = depth >= DeepestDrawing ? QObject::tr("The drawing holds drawings nested too deep.")
                                           : problemIn(bytes, QFileInfo(file).path(), depth + 1);
        if (!problem->isEmpty())
            return std::nullopt;
    }
    const QSize size = reader.size();
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

QString problemIn(const QByteArray &svg, const QString &folder, int depth)
{
    if (isCompressed(svg))
        return QObject::tr("The drawing is compressed, so its pictures cannot be checked.");
    const QLatin1String xlink("http://www.w3.org/1999/xlink");
    qint64 pixels = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("image"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        QString name = attributes.value(xlink, QLatin1String("href")).toString();
        if (name.isEmpty())
            name = attributes.value(QLatin1String("href")).toString();
        QString problem;
        const std::optional<qint64> claimed = claimedPixels(name.trimmed(), folder, depth, &problem);
        if (!claimed)
            return problem;
        pixels += *claimed;
        if (pixels > MostDecodedPixels)
            return QObject::tr("The pictures of the drawing claim more than %1 pixels.").arg(MostDecodedPixels);
    }
    return {};
}

} // namespace

QString drawingProblem(const QByteArray &svg, const QString &folder)
{
    return problemIn(svg, folder, 0);
}

bool HeldPixels::fits(qint64 pixels, bool beside) const
{
    return heldInAll - (beside ? 0 : m_pixels) + pixels <= MostDecodedPixels;
}

void HeldPixels::replace(qint64 pixels)
{
    heldInAll += pixels - m_pixels;
    m_pixels = pixels;
}

void HeldPixels::add(qint64 pixels)
{
    replace(m_pixels + pixels);
}

QPixmap decodedPicture(const QByteArray &bytes, QString *problem, const HeldPixels *holder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (isDrawing(reader.format()))
        return refusedDrawing(drawingProblem(bytes), problem) ? QPixmap() : readWithinBound(reader, problem, holder);
    return readWithinBound(reader, problem, holder);
}

QPixmap pictureFromFile(const QString &fileName, QString *problem, const HeldPixels *holder)
{
    // A device or a pipe that a record names would be waited for or read without end. A name that does not exist is
    // left to the reader, which tries it with the suffixes of the formats it knows.
    if (const QFileInfo file(fileName); file.exists() && !file.isFile()) {
        if (problem)
            problem->clear();
        return {};
    }
    QImageReader reader(fileName);
    if (isDrawing(reader.format())) {
        const auto *device = qobject_cast<const QFile *>(reader.device());
        QFile file;
        const QString name = device ? device->fileName() : fileName;
        const QString why = openFileToRead(file, name) ? drawingProblem(file.readAll(), QFileInfo(name).path())
                                                       : QObject::tr("The drawing cannot be read.");
        if (refusedDrawing(why, problem))
            return {};
    }
    return readWithinBound(reader, problem, holder);
}
