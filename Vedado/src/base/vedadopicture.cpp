#include "vedadopicture_p.h"

#include "vedadofile_p.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QObject>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <atomic>
#include <fcntl.h>
#include <optional>

namespace {

std::atomic<qint64> heldInAll{0};

/// The size is what the file's header claims, read before anything is decoded.
QPixmap readWithinBound(QImageReader &reader, QString *problem, const HeldPixels *holder, bool beside)
{
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const bool tooLarge = pixels > MostDecodedPixels;
    const bool tooMany = !tooLarge && holder && !holder->fits(pixels, beside);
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

const QLatin1String XlinkNamespace("http://www.w3.org/1999/xlink");

bool isCompressed(const QByteArray &bytes)
{
    return bytes.startsWith("\x1f\x8b");
}

bool isDrawing(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

/// Whether there is a problem, which then goes to `problem`.
bool refusedDrawing(const QString &why, QString *problem)
{
    if (!why.isEmpty() && problem)
        *problem = why;
    return !why.isEmpty();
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

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth, QString &problem);

QString dataAddress(const QByteArray &bytes, bool drawing)
{
    return (drawing ? QLatin1String("data:image/svg+xml;base64,") : QLatin1String("data:image;base64,"))
           + QString::fromLatin1(bytes.toBase64());
}

/// Qt's SVG reader decodes a name that begins with "data" from what follows its last "base64,", and reads any other
/// as a file, in the folder of the drawing's file or else in the current one; a drawing that it decodes from bytes
/// takes its own names in the current folder.
std::optional<Embedded> embedded(const QString &name, const QString &folder, int depth, QString &problem)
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
        if (!openPictureFile(file, path, &refused)) {
            if (refused) {
                problem = QObject::tr("The drawing names %1, which is not a file.").arg(name);
                return std::nullopt;
            }
            // Nothing of that name is there: the element names nothing, as Qt finds nothing.
            return Embedded{0, QString()};
        }
        if (file.size() > MostTextFileBytes) {
            problem = QObject::tr("The drawing names %1, which is too large to read.").arg(name);
            return std::nullopt;
        }
        bytes = file.readAll();
        drawingFolder = QFileInfo(file.fileName()).path();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const bool drawing = isDrawing(reader.format());
    bool changed = fromFile;
    if (drawing) {
        if (depth >= DeepestDrawing) {
            problem = QObject::tr("The drawing holds drawings nested too deep.");
            return std::nullopt;
        }
        const std::optional<QByteArray> checked = checkedAt(bytes, drawingFolder, depth + 1, problem);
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
/// is there, and none, with the problem, where it is a pipe or a device or is too large.
std::optional<QString> styleSheetIn(const QString &path, QString &problem)
{
    if (path.isEmpty())
        return QString();
    QFile file;
    if (openRegularFile(file, path, O_RDONLY, QIODevice::ReadOnly)) {
        if (file.size() <= MostTextFileBytes)
            return QString::fromUtf8(file.readAll());
        problem = QObject::tr("The drawing names %1, which is too large to read.").arg(path);
        return std::nullopt;
    }
    if (!QFileInfo::exists(path))
        return QString();
    problem = QObject::tr("The drawing names %1, which is not a file.").arg(path);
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

std::optional<QByteArray> checkedAt(const QByteArray &svg, const QString &folder, int depth, QString &problem)
{
    if (isCompressed(svg)) {
        problem = QObject::tr("The drawing is compressed, so its pictures cannot be checked.");
        return std::nullopt;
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
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::ProcessingInstruction) {
            const QString file = styleSheetFile(xml);
            if (!file.isNull()) {
                // Qt reads the file by its name, as it reads the drawing; it is read here and given as the drawing's
                // own style sheet.
                const std::optional<QString> css = styleSheetIn(file, problem);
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
                    embedded(attribute.value().trimmed().toString(), folder, depth, problem);
                if (!picture)
                    return std::nullopt;
                pixels += picture->pixels;
                if (pixels > MostDecodedPixels) {
                    problem =
                        QObject::tr("The pictures of the drawing claim more than %1 pixels.").arg(MostDecodedPixels);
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
    if (!changed)
        return svg;
    // Qt's reader would stop at the same fault, and draw nothing.
    if (xml.hasError()) {
        problem = QObject::tr("The drawing cannot be read.");
        return std::nullopt;
    }
    return written.toUtf8();
}

/// The reader's drawing, drawn from what checkedDrawing() gives for it.
QPixmap readDrawing(QImageReader &reader, const QString &folder, QString *problem, const HeldPixels *holder,
                    bool beside)
{
    QIODevice *device = reader.device();
    if (!device || device->isSequential() || device->bytesAvailable() > MostTextFileBytes) {
        refusedDrawing(QObject::tr("The drawing cannot be read."), problem);
        return {};
    }
    QString why;
    std::optional<QByteArray> checked = checkedAt(device->peek(device->bytesAvailable()), folder, 0, why);
    if (!checked) {
        refusedDrawing(why, problem);
        return {};
    }
    QBuffer buffer(&*checked);
    buffer.open(QIODevice::ReadOnly);
    QImageReader drawing(&buffer, "svg");
    drawing.setScaledSize(reader.scaledSize());
    return readWithinBound(drawing, problem, holder, beside);
}

} // namespace

std::optional<QByteArray> checkedDrawing(const QByteArray &svg, const QString &folder, QString *problem)
{
    QString why;
    std::optional<QByteArray> checked = checkedAt(svg, folder, 0, why);
    if (problem)
        *problem = why;
    return checked;
}

QString drawingProblem(const QByteArray &svg, const QString &folder)
{
    QString problem;
    checkedAt(svg, folder, 0, problem);
    return problem;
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

QPixmap decodedPicture(const QByteArray &bytes, QString *problem, const HeldPixels *holder, bool beside)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (isDrawing(reader.format()))
        return readDrawing(reader, QString(), problem, holder, beside);
    return readWithinBound(reader, problem, holder, beside);
}

QPixmap pictureFromFile(const QString &fileName, QString *problem, const HeldPixels *holder, bool beside)
{
    // A device or a pipe that a record names would be waited for or read without end, and a file read by its name
    // after a check could be one by then. So the picture is read from the file that was opened: the name itself or,
    // as Qt's reader looks for it, the name with the suffix of a format that Qt reads.
    if (problem)
        problem->clear();
    QFile file;
    if (!openPictureFile(file, fileName))
        return {};
    QImageReader reader(&file);
    if (isDrawing(reader.format()))
        return readDrawing(reader, QFileInfo(file.fileName()).path(), problem, holder, beside);
    return readWithinBound(reader, problem, holder, beside);
}
