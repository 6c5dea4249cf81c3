#include "vedadotextdocument_p.h"

#include "vedadopicture_p.h"

#include <QBuffer>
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

/// The size that the picture's header claims, found where Qt looks for it: in the URL itself, in a resource or in a
/// file named relative to the document.
QSize claimedSize(const QUrl &name, const QUrl &documentUrl)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer;
        buffer.setData(dataUrlContent(name));
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    QUrl url = name;
    if (url.isRelative() && !documentUrl.isEmpty())
        url = documentUrl.resolved(url);
    if (url.scheme() == QLatin1String("qrc"))
        return QImageReader(QLatin1Char(':') + url.path()).size();
    return QImageReader(url.isRelative() ? url.toString() : url.toLocalFile()).size();
}

} // namespace

QVariant VedadoTextDocument::loadResource(int type, const QUrl &name)
{
    if (type == ImageResource) {
        const QSize size = claimedSize(name, QUrl(metaInformation(DocumentUrl)));
        if (size.isValid() && qint64(size.width()) * size.height() > MostDecodedPixels) {
            // Without a picture, Qt would load a file of that name itself. Qt's own sign of a missing picture is kept,
            // so that the name is looked at once.
            const QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
            const QVariant shown = missing.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : missing;
            addResource(type, name, shown);
            return shown;
        }
    }
    return QTextDocument::loadResource(type, name);
}
