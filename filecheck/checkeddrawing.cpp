#include "checkeddrawing_p.h"

#include "checkedfile_p.h"
#include "checkedxml_p.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <limits>
#include <zlib.h>

namespace FileCheck {

namespace {

/// Qt's drawings within drawings; deeper ones are not drawn.
constexpr int DeepestDrawing = 4;

bool isCompressed(const QByteArray &bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

/// A compressed drawing as Qt's SVG reader inflates it: member after member, and what was inflated before a fault;
/// none, with the refusal, when it would hold more than MostFileBytes.
std::optional<QByteArray> inflated(const QByteArray &compressed, DrawingRefusal &refusal)
{
    constexpr int step = 64 * 1024;
    // Asks zlib to read the gzip wrapping as well.
    constexpr int gzipWindow = MAX_WBITS + 16;
    z_stream stream = {};
    if (inflateInit2(&stream, gzipWindow) != Z_OK) {
        refusal = {DrawingRefusal::Unreadable, QString()};
        return std::nullopt;
    }
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray bytes;
    for (;;) {
        const int at = bytes.size();
        if (at > MostFileBytes) {
            refusal = {DrawingRefusal::InflatesTooLarge, QString()};
            return std::nullopt;
        }
        bytes.resize(at + step);
        stream.next_out = reinterpret_cast<Bytef *>(bytes.data() + at);
        stream.avail_out = step;
        const int result = inflate(&stream, Z_NO_FLUSH);
        bytes.resize(at + step - int(stream.avail_out));
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0 || inflateReset(&stream) != Z_OK)
                break;
        } else if (result != Z_OK) {
            break;
        }
    }
    if (bytes.size() > MostFileBytes) {
        refusal = {DrawingRefusal::InflatesTooLarge, QString()};
        return std::nullopt;
    }
    return bytes;
}

/// Where an image element of a drawing names its picture: Qt's SVG reader takes the attribute by its qualified name,
/// and one of another prefix is read as well, should a reader take it.
bool isPictureAddress(const QXmlStreamAttribute &attribute)
{
    const QStringRef name = attribute.qualifiedName();
    return name == QLatin1String("href") || name.endsWith(QLatin1String(":href"));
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

/// ` name="value"`, the value escaped.
void appendAttribute(QString &out, const QStringRef &name, const QStringRef &value)
{
    out += QLatin1Char(' ');
    out += name;
    out += QLatin1String("=\"");
    appendEscaped(out, value, true);
    out += QLatin1Char('"');
}

/// A text between the marks that open and close it, written as it stands.
void appendEnclosed(QString &out, QLatin1String open, const QStringRef &text, QLatin1String close)
{
    out += open;
    out += text;
    out += close;
}

/// Writes the reader's token as XML that reads back as the same token, an element's attributes with the values given
/// in their place by their index. The document type is not written: the text and the attributes are written as its
/// entities and its defaults made them, and a reference to an entity that stays unread, which Qt's SVG reader passes
/// over, is left out.
void appendToken(QString &out, const QXmlStreamReader &xml, const QHash<int, QString> &values)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartDocument:
        out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        break;
    case QXmlStreamReader::StartElement: {
        out += QLatin1Char('<');
        out += xml.qualifiedName();
        const QXmlStreamNamespaceDeclarations declarations = xml.namespaceDeclarations();
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            const QString name = declaration.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                                : QLatin1String("xmlns:") + declaration.prefix();
            appendAttribute(out, QStringRef(&name), declaration.namespaceUri());
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        for (int index = 0; index < attributes.size(); ++index) {
            const QXmlStreamAttribute &attribute = attributes.at(index);
            const auto value = values.constFind(index);
            appendAttribute(out, attribute.qualifiedName(),
                            value == values.constEnd() ? attribute.value() : QStringRef(&value.value()));
        }
        out += QLatin1Char('>');
        break;
    }
    case QXmlStreamReader::EndElement:
        appendEnclosed(out, QLatin1String("</"), xml.qualifiedName(), QLatin1String(">"));
        break;
    case QXmlStreamReader::Characters:
        if (xml.isCDATA())
            appendEnclosed(out, QLatin1String("<![CDATA["), xml.text(), QLatin1String("]]>"));
        else
            appendEscaped(out, xml.text(), false);
        break;
    case QXmlStreamReader::Comment:
        appendEnclosed(out, QLatin1String("<!--"), xml.text(), QLatin1String("-->"));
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

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth, DrawingRefusal &refusal);

QString dataAddress(const QByteArray &bytes, bool drawing)
{
    return (drawing ? QLatin1String("data:image/svg+xml;base64,") : QLatin1String("data:image;base64,"))
           + QString::fromLatin1(bytes.toBase64());
}

/// Qt's SVG reader decodes a name that begins with "data" from what follows its last "base64,", and reads any other
/// as a file, in the folder of the drawing's file or else in the current one; a drawing that it decodes from bytes
/// takes its own names in the current folder.
std::optional<Embedded> embedded(const QString &name, const QString &folder, int depth, DrawingRefusal &refusal)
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
        const Opening opening = openPicture(file, path);
        if (opening != Opening::Opened) {
            if (opening == Opening::Refused || opening == Opening::TooLarge) {
                refusal = {opening == Opening::Refused ? DrawingRefusal::NotAFile : DrawingRefusal::TooLargeToRead,
                           name};
                return std::nullopt;
            }
            // Nothing of that name is there: the element names nothing, as Qt finds nothing.
            return Embedded{0, QString()};
        }
        std::optional<QByteArray> read = readWhole(file, MostFileBytes);
        if (!read) {
            refusal = {DrawingRefusal::TooLargeToRead, name};
            return std::nullopt;
        }
        bytes = std::move(*read);
        drawingFolder = QFileInfo(file.fileName()).path();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const bool drawing = isDrawingFormat(reader.format());
    bool changed = fromFile;
    if (drawing) {
        if (depth >= DeepestDrawing) {
            refusal = {DrawingRefusal::NestedTooDeep, QString()};
            return std::nullopt;
        }
        const std::optional<QByteArray> checked = checkedAt(bytes, drawingFolder, depth + 1, refusal);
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
/// is there, and none, with the refusal, where it is a pipe or a device or is too large.
std::optional<QString> styleSheetIn(const QString &path, DrawingRefusal &refusal)
{
    if (path.isEmpty())
        return QString();
    QFile file;
    if (openChecked(file, path, O_RDONLY, QIODevice::ReadOnly, std::numeric_limits<qint64>::max()) == Opening::Opened) {
        if (const std::optional<QByteArray> css = readWhole(file, MostFileBytes))
            return QString::fromUtf8(*css);
        refusal = {DrawingRefusal::TooLargeToRead, path};
        return std::nullopt;
    }
    if (!QFileInfo::exists(path))
        return QString();
    refusal = {DrawingRefusal::NotAFile, path};
    return std::nullopt;
}

void appendStyleSheet(QString &out, const QString &css)
{
    if (css.isEmpty())
        return;
    out += QLatin1String("<style type=\"text/css\">");
    appendEscaped(out, QStringRef(&css), false);
    out += QLatin1String("</style>");
}

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth, DrawingRefusal &refusal)
{
    if (isCompressed(svg)) {
        // Qt inflates it without bound, and reads what it inflated to as it would read it uncompressed. It is given
        // the inflated drawing, checked; one inflated again is no drawing to Qt.
        std::optional<QByteArray> drawing = inflated(svg, refusal);
        if (!drawing)
            return std::nullopt;
        if (isCompressed(*drawing)) {
            refusal = {DrawingRefusal::Unreadable, QString()};
            return std::nullopt;
        }
        return checkedAt(*drawing, folder, depth, refusal);
    }
    QString written;
    bool changed = false;
    qint64 pixels = 0;
    // Style sheets that files give before the drawing's first element, which Qt applies to all its elements; those
    // after its last element apply to none.
    QString styleSheetsBefore;
    int open = 0;
    bool begun = false;
    QXmlStreamReader xml(svg);
    // As Qt's SVG reader reads it: a prefix that nothing declares is no fault to it.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            if (!entitiesWithinBound(xml, [&] { return ampersandsIn(svg, xml); })) {
                refusal = {DrawingRefusal::Unreadable, QString()};
                return std::nullopt;
            }
            // Qt is given the drawing as the entities make it, so that it reads what was checked.
            changed = true;
            continue;
        }
        if (xml.tokenType() == QXmlStreamReader::ProcessingInstruction) {
            const QString file = styleSheetFile(xml);
            if (!file.isNull()) {
                // Qt reads the file by its name, as it reads the drawing; it is read here and given as the drawing's
                // own style sheet.
                const std::optional<QString> css = styleSheetIn(file, refusal);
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
                const std::optional<Embedded> picture =
                    embedded(attribute.value().trimmed().toString(), folder, depth, refusal);
                if (!picture)
                    return std::nullopt;
                pixels += picture->pixels;
                if (pixels > MostPixels) {
                    refusal = {DrawingRefusal::TooManyPixels, QString()};
                    return std::nullopt;
                }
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
    // Qt's reader would stop at the same fault, and draw nothing; what is read past it is not checked.
    if (xml.hasError()) {
        refusal = {DrawingRefusal::Unreadable, QString()};
        return std::nullopt;
    }
    if (!changed)
        return svg;
    return written.toUtf8();
}

} // namespace

bool isDrawingFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

std::optional<QByteArray> checkDrawing(const QByteArray &svg, const QString &folder, DrawingRefusal &refusal)
{
    refusal = DrawingRefusal();
    return checkedAt(svg, folder, 0, refusal);
}

} // namespace FileCheck
