#include "vedadotextdocument_p.h"

#include "vedadofile_p.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

/// The bytes that a data URL holds: "data:[type][;base64],payload".
QByteArray dataUrlContent(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded(QUrl::RemoveScheme);
    const int comma = int(encoded.indexOf(','));
    if (comma < 0)
        return {};
    const QByteArray content = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(content) : content;
}

/// Where the picture's file lies, as Qt looks for it: in a resource or in a file named relative to the document.
QString pictureFile(const QUrl &name, const QUrl &documentUrl)
{
    QUrl url = name;
    if (url.isRelative() && !documentUrl.isEmpty())
        url = documentUrl.resolved(url);
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isRelative() ? url.toString() : url.toLocalFile();
}

bool isDataUrl(const QUrl &name)
{
    return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

/// The size that the picture's header claims, found in the URL itself or in the picture's file.
QSize claimedSize(const QUrl &name, const QString &file)
{
    if (isDataUrl(name)) {
        QBuffer buffer;
        buffer.setData(dataUrlContent(name));
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    return QImageReader(file).size();
}

/// Why the drawing that the picture is is not to be drawn; empty for a picture that is no drawing.
QString drawingProblemOf(const QUrl &name, const QString &file)
{
    QBuffer buffer;
    QImageReader reader;
    if (isDataUrl(name)) {
        buffer.setData(dataUrlContent(name));
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    } else {
        reader.setFileName(file);
    }
    const QByteArray format = reader.format();
    if (format != "svg" && format != "svgz")
        return {};
    if (isDataUrl(name))
        return drawingProblem(buffer.data());
    QFile content;
    if (!openFileToRead(content, file))
        return QStringLiteral("unreadable");
    return drawingProblem(content.readAll(), QFileInfo(file).path());
}

QVariant missingPicture()
{
    // Qt's own sign of a missing picture.
    const QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return missing.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : missing;
}

} // namespace

QVariant VedadoTextDocument::loadResource(int type, const QUrl &name)
{
    if (type == ImageResource) {
        const QString file = isDataUrl(name) ? QString() : pictureFile(name, QUrl(metaInformation(DocumentUrl)));
        // A pipe or a device that the text names, such as /dev/zero, would be waited for or read without end.
        const QFileInfo info(file);
        const bool unreadable =
            (!file.isEmpty() && info.exists() && !info.isFile()) || !drawingProblemOf(name, file).isEmpty();
        const QSize size = unreadable ? QSize() : claimedSize(name, file);
        const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
        if (unreadable || pixels > MostDecodedPixels || !m_heldPixels.fits(pixels, true)) {
            // Without a picture, Qt would load a file of that name itself. The sign of a missing picture is kept, so
            // that the name is looked at once.
            const QVariant shown = missingPicture();
            addResource(type, name, shown);
            return shown;
        }
        m_heldPixels.add(pixels);
    }
    return QTextDocument::loadResource(type, name);
}

void VedadoTextDocument::clear()
{
    // Qt lets go of the pictures it decoded.
    m_heldPixels.release();
    QTextDocument::clear();
}
