#include "KrvPictureReader_p.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvan {

namespace {

/// Drawings within drawings that Qt's SVG reader may read; deeper ones are refused.
constexpr int DeepestDrawing = 4;

const QLatin1String XlinkNamespace("http://www.w3.org/1999/xlink");

bool isDrawing(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

enum class Opening { Opened, NotFound, NotRegular };

Opening openChecked(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    // A resource of the program is never a pipe or a device.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(mode) ? Opening::Opened : Opening::NotFound;
    }
    const int flags =
        mode.testFlag(QIODevice::WriteOnly) ? (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) : O_RDONLY;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return Opening::NotFound;
    struct stat status = {};
    Opening opening = Opening::NotRegular;
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // Qt opens no folder as a file, and looks further.
        opening = Opening::NotFound;
    } else if (S_ISREG(status.st_mode)) {
        // Only pipes and devices heed the flag; reads from a regular file never wait anyway.
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file.setFileName(path);
        if (file.open(descriptor, mode, QFile::AutoCloseHandle))
            return Opening::Opened;
        opening = Opening::NotFound;
    }
    ::close(descriptor);
    return opening;
}

/// Where an image element of a drawing names its picture: Qt's SVG reader takes the attribute by its qualified name,
/// and the others are read as well, should a reader take them.
bool isPictureAddress(const QXmlStreamAttribute &attribute)
{
    return attribute.qualifiedName() == QLatin1String("xlink:href")
           || attribute.qualifiedName() == QLatin1String("href")
           || (attribute.name() == QLatin1String("href") && attribute.namespaceUri() == XlinkNamespace);
}

void appendEscaped(QString &out, const QStringRef &text, bool inAttribute)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '"':
            out += inAttribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\t':
            out += inAttribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        case '\n':
            out += inAttribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        default:
            out += c;
        }
    }
}

/// Writes the reader's token as XML that reads back as the same token, an element's attributes with the values given
/// in their place by their index.
void appendToken(QString &out, const QXmlStreamReader &xml, const QHash<int, QString> &values)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartDocument:
        out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        break;
    case QXmlStreamReader::DTD:
        out += xml.text();
        break;
    case QXmlStreamReader::StartElement: {
        out += QLatin1Char('<');
        out += xml.qualifiedName();
        const QXmlStreamNamespaceDeclarations declarations = xml.namespaceDeclarations();
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            out += QLatin1String(" xmlns");
            if (!declaration.prefix().isEmpty()) {
                out += QLatin1Char(':');
                out += declaration.prefix();
            }
            out += QLatin1String("=\"");
            appendEscaped(out, declaration.namespaceUri(), true);
            out += QLatin1Char('"');
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        for (int index = 0; index < attributes.size(); ++index) {
            const QXmlStreamAttribute &attribute = attributes.at(index);
            // The document type gives those again.
            if (attribute.isDefault())
                continue;
            out += QLatin1Char(' ');
            out += attribute.qualifiedName();
            out += QLatin1String("=\"");
            const auto value = values.constFind(index);
            if (value == values.constEnd()) {
                appendEscaped(out, attribute.value(), true);
            } else {
                appendEscaped(out, QStringRef(&value.value()), true);
            }
            out += QLatin1Char('"');
        }
        out += QLatin1Char('>');
        break;
    }
    case QXmlStreamReader::EndElement:
        out += QLatin1String("</");
        out += xml.qualifiedName();
        out += QLatin1Char('>');
        break;
    case QXmlStreamReader::Characters:
        if (xml.isCDATA()) {
            out += QLatin1String("<![CDATA[");
            out += xml.text();
            out += QLatin1String("]]>");
        } else {
            appendEscaped(out, xml.text(), false);
        }
        break;
    case QXmlStreamReader::Comment:
        out += QLatin1String("<!--");
        out += xml.text();
        out += QLatin1String("-->");
        break;
    case QXmlStreamReader::EntityReference:
        out += QLatin1Char('&');
        out += xml.name();
        out += QLatin1Char(';');
        break;
    case QXmlStreamReader::ProcessingInstruction:
        out += QLatin1String("<?");
        out += xml.processingInstructionTarget();
        if (!xml.processingInstructionData().isEmpty()) {
            out += QLatin1Char(' ');
            out += xml.processingInstructionData();
        }
        out += QLatin1String("?>");
        break;
    default:
        break;
    }
}

/// The picture of an image element: the pixels it claims, and what the element is to name in its place.
struct Embedded
{
    qint64 pixels = 0;
    std::optional<QString> address;
};

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth);

QString dataAddress(const QByteArray &bytes, bool drawing)
{
    return (drawing ? QLatin1String("data:image/svg+xml;base64,") : QLatin1String("data:image;base64,"))
           + QString::fromLatin1(bytes.toBase64());
}

/// Qt's SVG reader decodes a name that begins with "data" from what follows its last "base64,", and reads any other
/// as a file, in the folder of the drawing's file or else in the current one; a drawing that it decodes from bytes
/// takes its own names in the current folder.
std::optional<Embedded> embedded(const QString &name, const QString &folder, int depth)
{
    if (name.isEmpty())
        return Embedded();
    QByteArray bytes;
    QString drawingFolder;
    const bool fromFile = !name.startsWith(QLatin1String("data"));
    if (!fromFile) {
        const int at = name.lastIndexOf(QLatin1String("base64,"));
        if (at < 0)
            return Embedded();
        bytes = QByteArray::fromBase64(name.midRef(at + 7).toLatin1());
    } else {
        const QString path = QUrl(name).isRelative() && !folder.isEmpty() ? QDir(folder).absoluteFilePath(name) : name;
        QFile file;
        bool refused = false;
        if (!krv_open_picture_file(file, path, &refused)) {
            if (refused)
                return std::nullopt;
            // Nothing of that name is there: the element names nothing, as Qt finds nothing.
            return Embedded{0, QString()};
        }
        if (file.size() > KrvMostPictureFileBytes)
            return std::nullopt;
        bytes = file.readAll();
        drawingFolder = QFileInfo(file.fileName()).path();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const bool drawing = isDrawing(reader.format());
    bool changed = fromFile;
    if (drawing) {
        if (depth >= DeepestDrawing)
            return std::nullopt;
        const std::optional<QByteArray> checked = checkedAt(bytes, drawingFolder, depth + 1);
        if (!checked)
            return std::nullopt;
        if (*checked != bytes) {
            buffer.close();
            bytes = *checked;
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
            changed = true;
        }
    }
    const QSize size = reader.size();
    Embedded picture;
    picture.pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (changed)
        picture.address = dataAddress(bytes, drawing);
    return picture;
}

/// The file of style sheet that Qt's SVG reader reads for a processing instruction, by the rules it reads them with;
/// empty for an instruction that names none.
QString styleSheetFile(const QXmlStreamReader &xml)
{
    if (xml.processingInstructionTarget() != QLatin1String("xml-stylesheet"))
        return {};
    const QString data = xml.processingInstructionData().toString();
    static const QRegularExpression type(QStringLiteral("type=\\\"(.+)\\\""),
                                         QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression address(QStringLiteral("href=\\\"(.+)\\\""),
                                            QRegularExpression::InvertedGreedinessOption);
    bool isStyleSheet = false;
    for (QRegularExpressionMatchIterator types = type.globalMatch(data); types.hasNext();)
        isStyleSheet = isStyleSheet || types.next().captured(1).toLower() == QLatin1String("text/css");
    return isStyleSheet ? address.match(data).captured(1) : QString();
}

/// The style sheet of a drawing as Qt's SVG reader reads it, from a file that it names: nothing where no such file
/// is there, and none where it is a pipe or a device or is too large.
std::optional<QString> styleSheetIn(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file;
    if (krv_open_regular_file(file, path))
        return file.size() > KrvMostPictureFileBytes ? std::nullopt
                                                     : std::optional<QString>(QString::fromUtf8(file.readAll()));
    return QFileInfo::exists(path) ? std::nullopt : std::optional<QString>(QString());
}

void appendStyleSheet(QString &out, const QString &css)
{
    if (css.isEmpty())
        return;
    out += QLatin1String("<style type=\"text/css\">");
    appendEscaped(out, QStringRef(&css), false);
    out += QLatin1String("</style>");
}

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth)
{
    if (svg.startsWith("\x1f\x8b"))
        return std::nullopt;
    QString written;
    bool changed = false;
    qint64 pixels = 0;
    // Style sheets that files give before the drawing's first element, which Qt applies to all its elements; those
    // after its last element apply to none.
    QString styleSheetsBefore;
    int open = 0;
    bool begun = false;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::ProcessingInstruction) {
            const QString file = styleSheetFile(xml);
            if (!file.isNull()) {
                // Qt reads the file by its name, as it reads the drawing; it is read here and given as the drawing's
                // own style sheet.
                const std::optional<QString> css = styleSheetIn(file);
                if (!css)
                    return std::nullopt;
                changed = true;
                if (!begun)
                    styleSheetsBefore += *css;
                else if (open > 0)
                    appendStyleSheet(written, *css);
                continue;
            }
        }
        QHash<int, QString> values;
        if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("image")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            for (int index = 0; index < attributes.size(); ++index) {
                const QXmlStreamAttribute &attribute = attributes.at(index);
                if (!isPictureAddress(attribute))
                    continue;
                const std::optional<Embedded> picture = embedded(attribute.value().trimmed().toString(), folder, depth);
                if (!picture)
                    return std::nullopt;
                pixels += picture->pixels;
                if (pixels > KrvMostDecodedPixels)
                    return std::nullopt;
                if (picture->address) {
                    values.insert(index, *picture->address);
                    changed = true;
                }
            }
        }
        appendToken(written, xml, values);
        if (xml.tokenType() == QXmlStreamReader::StartElement) {
            ++open;
            if (!begun) {
                begun = true;
                appendStyleSheet(written, styleSheetsBefore);
            }
        } else if (xml.tokenType() == QXmlStreamReader::EndElement) {
            --open;
        }
    }
    if (!changed)
        return svg;
    // Qt's reader would stop at the same fault, and draw nothing.
    if (xml.hasError())
        return std::nullopt;
    return written.toUtf8();
}

/// The picture that the reader's drawing shows, read from what krv_checked_drawing() gives for it.
QImage readDrawing(QImageReader &reader, qint64 most, const QString &folder)
{
    QIODevice *device = reader.device();
    if (!device || device->isSequential() || device->bytesAvailable() > KrvMostPictureFileBytes)
        return {};
    std::optional<QByteArray> checked = checkedAt(device->peek(device->bytesAvailable()), folder, 0);
    if (!checked)
        return {};
    QBuffer buffer(&*checked);
    buffer.open(QIODevice::ReadOnly);
    QImageReader drawing(&buffer, "svg");
    drawing.setScaledSize(reader.scaledSize());
    drawing.setBackgroundColor(reader.backgroundColor());
    const QSize size = drawing.size();
    if (size.isValid() && qint64(size.width()) * size.height() > most)
        return {};
    return drawing.read();
}

QImage readPicture(QImageReader &reader, qint64 room, const QString &folder)
{
    const qint64 most = std::min(room, KrvMostDecodedPixels);
    if (isDrawing(reader.format()))
        return readDrawing(reader, most, folder);
    const QSize size = reader.size();
    return size.isValid() && qint64(size.width()) * size.height() > most ? QImage() : reader.read();
}

QString folderOf(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFile *>(device);
    return file ? QFileInfo(file->fileName()).path() : QString();
}

} // namespace

bool krv_open_regular_file(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    return openChecked(file, path, mode) == Opening::Opened;
}

bool krv_open_picture_file(QFile &file, const QString &path, bool *refused)
{
    Opening opening = path.isEmpty() ? Opening::NotFound : openChecked(file, path, QIODevice::ReadOnly);
    if (opening == Opening::NotFound && !path.isEmpty()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats) {
            opening = openChecked(file, path + QLatin1Char('.') + QLatin1String(format), QIODevice::ReadOnly);
            if (opening != Opening::NotFound)
                break;
        }
    }
    if (refused)
        *refused = opening == Opening::NotRegular;
    return opening == Opening::Opened;
}

std::optional<QByteArray> krv_checked_drawing(const QByteArray &svg, const QString &folder)
{
    return checkedAt(svg, folder, 0);
}

bool krv_drawing_refused(const QByteArray &svg, const QString &folder)
{
    return !checkedAt(svg, folder, 0);
}

bool krv_picture_too_large(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * size.height() > KrvMostDecodedPixels;
}

QImage krv_read_picture(QImageReader &reader, qint64 room)
{
    return readPicture(reader, room, folderOf(reader.device()));
}

QImage krv_decode_picture(const QByteArray &bytes, qint64 room, const QString &folder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readPicture(reader, room, folder);
}

QImage krv_read_picture_file(const QString &path, qint64 room)
{
    QFile file;
    if (!krv_open_picture_file(file, path))
        return {};
    QImageReader reader(&file);
    return krv_read_picture(reader, room);
}

std::optional<QByteArray> krv_checked_picture(const QByteArray &bytes, const QString &folder)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isDrawing(reader.format()))
        return krv_picture_too_large(reader.size()) ? std::nullopt : std::optional<QByteArray>(bytes);
    std::optional<QByteArray> checked = checkedAt(bytes, folder, 0);
    if (!checked)
        return std::nullopt;
    QBuffer drawingBuffer(&*checked);
    drawingBuffer.open(QIODevice::ReadOnly);
    if (krv_picture_too_large(QImageReader(&drawingBuffer, "svg").size()))
        return std::nullopt;
    return checked;
}

std::optional<QByteArray> krv_checked_picture_file(const QString &path)
{
    QFile file;
    if (!krv_open_picture_file(file, path) || file.size() > KrvMostPictureFileBytes)
        return std::nullopt;
    return krv_checked_picture(file.readAll(), QFileInfo(file.fileName()).path());
}

} // namespace Korvan
