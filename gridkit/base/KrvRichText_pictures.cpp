// The pictures of a grid's texts: the size a picture claims, and the bound on the pixels decoded.

#include "KrvRichTextParts_p.h"
#include "KrvRichText_p.h"

#include "KrvPictureReader_p.h"
#include "KrvQtExports_p.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace Korvan {

namespace {

/// Qt's sign of a picture that it cannot show.
QImage missingPicture()
{
    static const QImage sign(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return sign.isNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : sign;
}

} // namespace

namespace {

bool isDataUrl(const QUrl &name)
{
    return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

/// The file that a picture's name gives; the grid's documents have no address of their own.
QString pictureFile(const QUrl &name)
{
    QUrl file = name;
    if (file.isRelative())
        file.setScheme(QStringLiteral("file"));
    return file.toLocalFile();
}

} // namespace

QSize krv_picture_claimed_size(const QUrl &name)
{
    if (isDataUrl(name)) {
        QString type;
        QByteArray payload;
        if (!qDecodeDataUrl(name, type, payload))
            return {};
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    const QString path = pictureFile(name);
    QFile file;
    if (path.isEmpty() || !krv_open_regular_file(file, path))
        return {};
    return QImageReader(&file).size();
}

bool krv_picture_refused(const QUrl &name)
{
    if (isDataUrl(name)) {
        QString type;
        QByteArray payload;
        if (!qDecodeDataUrl(name, type, payload))
            return false;
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        if ((format == "svg" || format == "svgz") && krv_drawing_refused(payload))
            return true;
    } else if (krv_picture_file_refused(pictureFile(name))) {
        return true;
    }
    return krv_picture_too_large(krv_picture_claimed_size(name));
}

QString krv_missing_picture_name()
{
    return QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png");
}

namespace {

/// The pixels of the pictures that all the grid's documents hold decoded.
qint64 &decodedPixelsInAll()
{
    static qint64 pixels = 0;
    return pixels;
}

} // namespace

GridTextDocument::~GridTextDocument()
{
    restartPictureCount();
}

void GridTextDocument::restartPictureCount()
{
    decodedPixelsInAll() -= m_decodedPixels;
    m_decoded.clear();
    m_decodedPixels = 0;
}

QVariant GridTextDocument::loadResource(int type, const QUrl &name)
{
    if (type != ImageResource || m_decoded.contains(name))
        return QTextDocument::loadResource(type, name);
    // Qt's own reading decodes the picture as well, so the header is read before it. Qt keeps what it reads until
    // the document is given another text; each name is counted once.
    // A pipe or a device that the text names, such as /dev/zero, would be waited for or read without end, and so
    // would one that a drawing's pictures name.
    const bool refused = krv_picture_refused(name);
    const QSize claimed = refused ? QSize() : krv_picture_claimed_size(name);
    const qint64 pixels = claimed.isValid() ? qint64(claimed.width()) * claimed.height() : 0;
    if (refused || decodedPixelsInAll() + pixels > KrvMostDecodedPixels) {
        // Without a picture in its place Qt would read a file of that name itself. The document keeps the sign as
        // the resource of that name, so the name is looked at once.
        const QImage sign = missingPicture();
        addResource(type, name, sign);
        return sign;
    }
    m_decoded.insert(name);
    m_decodedPixels += pixels;
    decodedPixelsInAll() += pixels;
    return QTextDocument::loadResource(type, name);
}

} // namespace Korvan
