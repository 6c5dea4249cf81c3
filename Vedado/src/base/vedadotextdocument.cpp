#include "vedadotextdocument_p.h"

#include "checkedfile_p.h"
#include "vedadofile_p.h"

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

QVariant missingPicture()
{
    // Qt's own sign of a missing picture.
    const QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return missing.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : missing;
}

} // namespace

QVariant VedadoTextDocument::loadResource(int type, const QUrl &name)
{
    const QString file = isDataUrl(name) ? QString() : pictureFile(name, QUrl(metaInformation(DocumentUrl)));
    if (type == StyleSheetResource && !file.isEmpty() && !file.startsWith(QLatin1Char(':'))) {
        // Qt would open the file that a link or an import names by its name, and wait for a pipe there. The file may
        // grow while it is read, and one of the kernel's tells no size.
        QFile styleSheet;
        if (!openFileToRead(styleSheet, file))
            return QByteArray();
        return FileCheck::readWhole(styleSheet, MostTextFileBytes).value_or(QByteArray());
    }
    // The program's own pictures are read as they stand.
    if (type != ImageResource || file.startsWith(QLatin1Char(':')))
        return QTextDocument::loadResource(type, name);
    // Qt would read a file that the text names by its name, after any check, and then once more with the suffix of
    // each format it knows: a pipe or a device put there, such as /dev/zero, would be waited for or read without end.
    // So the picture is decoded here, from what was checked, and kept until the document is cleared.
    const QPixmap picture = isDataUrl(name) ? decodedPicture(dataUrlContent(name), nullptr, &m_heldPixels, true)
                                            : pictureFromFile(file, nullptr, &m_heldPixels, true);
    const QVariant shown = picture.isNull() ? missingPicture() : QVariant(picture);
    m_heldPixels.add(qint64(picture.width()) * picture.height());
    // Without a picture, Qt would load a file of that name itself; the sign of a missing picture stands for it, so
    // that the name is looked at once.
    addResource(type, name, shown);
    return shown;
}

void VedadoTextDocument::clear()
{
    // Qt lets go of the pictures it decoded.
    m_heldPixels.release();
    QTextDocument::clear();
}
