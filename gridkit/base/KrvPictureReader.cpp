#include "KrvPictureReader_p.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvan {

namespace {

/// Drawings within drawings that Qt's SVG reader may read; deeper ones are refused.
constexpr int DeepestDrawing = 4;

/// The most bytes of a drawing in a file that are read to check it.
constexpr qint64 MostDrawingBytes = qint64(512) * 1024 * 1024;

bool isDrawing(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

/// The bytes of an image element's data URL, "data:[type][;base64],payload".
QByteArray dataUrlContent(const QString &url)
{
    const int comma = url.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QByteArray content = QByteArray::fromPercentEncoding(url.midRef(comma + 1).toLatin1());
    return url.leftRef(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(content)
                                                                                      : content;
}

bool refusedAt(const QByteArray &svg, const QString &folder, int depth);

/// The pixels that the picture of an image element claims; none when it is refused.
std::optional<qint64> claimedPixels(const QString &name, const QString &folder, int depth)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QFile file;
    QString path;
    QImageReader reader;
    if (name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        bytes = dataUrlContent(name);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    } else {
        const QUrl url(name);
        path = url.isLocalFile() ? url.toLocalFile() : name;
        if (QFileInfo(path).isRelative() && !folder.isEmpty())
            path = folder + QLatin1Char('/') + path;
        if (!QFileInfo::exists(path))
            return 0;
        if (!krv_open_regular_file(file, path))
            return std::nullopt;
        reader.setDevice(&file);
    }
    if (isDrawing(reader.format())) {
        if (depth >= DeepestDrawing)
            return std::nullopt;
        if (!path.isEmpty()) {
            if (file.size() > MostDrawingBytes || !file.seek(0))
                return std::nullopt;
            bytes = file.readAll();
        }
        if (refusedAt(bytes, path.isEmpty() ? folder : QFileInfo(path).path(), depth + 1))
            return std::nullopt;
    }
    const QSize size = reader.size();
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

bool refusedAt(const QByteArray &svg, const QString &folder, int depth)
{
    if (svg.startsWith("\x1f\x8b"))
        return true;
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
        const std::optional<qint64> claimed = claimedPixels(name.trimmed(), folder, depth);
        if (!claimed)
            return true;
        pixels += *claimed;
        if (pixels > KrvMostDecodedPixels)
            return true;
    }
    return false;
}

} // namespace

bool krv_open_regular_file(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    // A resource of the program is never a pipe or a device.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(mode);
    }
    const int flags =
        mode.testFlag(QIODevice::WriteOnly) ? (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        // Only pipes and devices heed the flag; reads from a regular file never wait anyway.
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file.setFileName(path);
        if (file.open(descriptor, mode, QFile::AutoCloseHandle))
            return true;
    }
    ::close(descriptor);
    return false;
}

bool krv_picture_file_refused(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || !QFileInfo::exists(path))
        return false;
    QFile file;
    if (!krv_open_regular_file(file, path))
        return true;
    QImageReader reader(&file);
    if (!isDrawing(reader.format()))
        return false;
    if (file.size() > MostDrawingBytes || !file.seek(0))
        return true;
    return refusedAt(file.readAll(), QFileInfo(path).path(), 0);
}

bool krv_drawing_refused(const QByteArray &svg, const QString &folder)
{
    return refusedAt(svg, folder, 0);
}

bool krv_picture_too_large(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * size.height() > KrvMostDecodedPixels;
}

QImage krv_read_picture(QImageReader &reader)
{
    if (isDrawing(reader.format())) {
        QIODevice *device = reader.device();
        const auto *file = qobject_cast<const QFile *>(device);
        if (file ? krv_picture_file_refused(file->fileName())
                 : !device || device->isSequential() || krv_drawing_refused(device->peek(device->bytesAvailable())))
            return {};
    }
    return krv_picture_too_large(reader.size()) ? QImage() : reader.read();
}

QImage krv_decode_picture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return krv_read_picture(reader);
}

} // namespace Korvan
