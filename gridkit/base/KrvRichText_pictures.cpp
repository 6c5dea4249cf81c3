// The pictures of a grid's texts: read from what was checked, within the bound on the pixels decoded.

#include "KrvRichTextParts_p.h"
#include "KrvRichText_p.h"

#include "KrvPictureReader_p.h"
#include "KrvQtExports_p.h"
#include "checkedfile_p.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>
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

/// A picture of the program's own, which Qt reads as it stands.
bool isResource(const QUrl &name)
{
    return name.scheme() == QLatin1String("qrc")
           || (name.scheme().isEmpty() && name.path().startsWith(QLatin1Char(':')));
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

QString krv_picture_address(const QString &name)
{
    const QUrl url(name);
    if (name.isEmpty() || isResource(url))
        return name;
    if (isDataUrl(url)) {
        QString type;
        QByteArray payload;
        if (!qDecodeDataUrl(url, type, payload))
            return krv_missing_picture_name();
        const std::optional<QByteArray> checked = krv_checked_picture(payload);
        if (!checked)
            return krv_missing_picture_name();
        return *checked == payload ? name : QLatin1String("data:;base64,") + QString::fromLatin1(checked->toBase64());
    }
    const std::optional<QByteArray> checked = krv_checked_picture_file(pictureFile(url));
    return checked ? QLatin1String("data:;base64,") + QString::fromLatin1(checked->toBase64())
                   : krv_missing_picture_name();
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
    m_pictures.clear();
    m_decodedPixels = 0;
}

QVariant GridTextDocument::loadResource(int type, const QUrl &name)
{
    if (type == StyleSheetResource && !isResource(name) && !isDataUrl(name)) {
        // Qt would open the file that a link or an import names by its name, and wait for a pipe there.
        m_readStyleSheet = true;
        QFile file;
        if (!krv_open_regular_file(file, pictureFile(name)))
            return QByteArray();
        return FileCheck::readWhole(file, KrvMostPictureFileBytes).value_or(QByteArray());
    }
    if (type != ImageResource || isResource(name))
        return QTextDocument::loadResource(type, name);
    const auto known = m_pictures.constFind(name);
    if (known != m_pictures.constEnd())
        return known.value();
    // Qt would read a file that the text names by its name, after the check: a pipe or a device put in its place, such
    // as /dev/zero, would be waited for or read without end, and so would one that a drawing's pictures name. So the
    // picture is decoded here from what was checked, and each name once until the document is given another text.
    const qint64 room = KrvMostDecodedPixels - decodedPixelsInAll();
    QImage picture;
    if (isDataUrl(name)) {
        QString mimeType;
        QByteArray payload;
        if (qDecodeDataUrl(name, mimeType, payload))
            picture = krv_decode_picture(payload, room);
    } else {
        picture = krv_read_picture_file(pictureFile(name), room);
    }
    if (picture.isNull()) {
        // Without a picture in its place Qt would read a file of that name itself. The document keeps the sign as
        // the resource of that name, so the name is looked at once.
        const QImage sign = missingPicture();
        addResource(type, name, sign);
        return sign;
    }
    const qint64 pixels = qint64(picture.width()) * picture.height();
    m_decodedPixels += pixels;
    decodedPixelsInAll() += pixels;
    // As Qt keeps a picture that it reads on the GUI thread, ready to draw.
    const QCoreApplication *application = QCoreApplication::instance();
    const QVariant shown = application && QThread::currentThread() == application->thread()
                               ? QVariant(QPixmap::fromImage(std::move(picture)))
                               : QVariant(picture);
    m_pictures.insert(name, shown);
    return shown;
}

} // namespace Korvan
