/*
 * Turns the attributes of the current element into numbers, colours, pens, fonts, alignments and
 * geometry, and reads parameter elements. The attribute helpers look only at the current element
 * and leave the stream where it is, so they must be called before the caller moves on; the
 * parameter methods do consume elements. A missing or malformed number becomes 0, and lengths,
 * points, sizes and font sizes pass through the bounds of VedadoScale. Words are looked up in the
 * tables shared with the writer.
 */
#include "vedadoscale.h"
#include "vedadoxmlnames_p.h"
#include "vedadoxmlreader.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

namespace {

// "center" means another flag on each axis, hence two tables.
constexpr NameTable<Qt::AlignmentFlag> horizontalAlignments = {
    {Qt::AlignLeft, "left"}, {Qt::AlignRight, "right"}, {Qt::AlignHCenter, "center"}};
constexpr NameTable<Qt::AlignmentFlag> verticalAlignments = {
    {Qt::AlignTop, "top"}, {Qt::AlignBottom, "bottom"}, {Qt::AlignVCenter, "center"}};

// "double" and "numeric" give the same type. A type without an entry, such as the "QString" that
// the writer puts down, is read as text by the default in readParameter().
constexpr NameTable<QMetaType::Type> parameterTypes = {
    {QMetaType::Int, "int"},           {QMetaType::Bool, "bool"},         {QMetaType::Float, "float"},
    {QMetaType::Double, "double"},     {QMetaType::Double, "numeric"},    {QMetaType::Long, "long"},
    {QMetaType::LongLong, "longlong"}, {QMetaType::LongLong, "qlonglong"}}; // What the writer calls it.

// The writer uses both forms: writeBool() gives "1" and writeFont() gives "true". Case matters, so
// "True" is false.
bool isTrue(QStringView text)
{
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// Text that does not parse gives 0 rather than an error: "12" as an int is 12, "12.5" is 0.
QVariant parameterValue(const QString &text, QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Int:
        return text.toInt();
    case QMetaType::Bool:
        return isTrue(text);
    case QMetaType::Float:
        return text.toFloat();
    case QMetaType::Double:
        return text.toDouble();
    case QMetaType::Long:
        // QVariant has no constructor for long, so the value goes in through fromValue().
        return QVariant::fromValue(text.toLong());
    case QMetaType::LongLong:
        return text.toLongLong();
    default:
        return text;
    }
}

} // namespace

// An absent attribute gives a null reference, so absent and empty count as the same.
bool VedadoXMLReader::isAttrib(const QString &name) const
{
    return !attrib(name).isEmpty();
}

QStringRef VedadoXMLReader::attrib(const QString &name) const
{
    // The copy shares its data with the stream, which therefore keeps the text alive.
    return attributes().value(name);
}

QString VedadoXMLReader::attribToString(const QString &name) const
{
    return attrib(name).toString();
}

int VedadoXMLReader::attribToInt(const QString &name) const
{
    return attrib(name).toInt();
}

double VedadoXMLReader::attribToReal(const QString &name) const
{
    return attrib(name).toDouble();
}

bool VedadoXMLReader::attribToBool(const QString &name) const
{
    return isTrue(attrib(name));
}

// A name that Qt does not know makes the colour invalid instead of leaving it as it was.
void VedadoXMLReader::readColor(const QString &name, QColor &color) const
{
    if (isAttrib(name))
        color.setNamedColor(attribToString(name));
}

// The width is not part of this; readLineWidth() gives it. An unknown style word draws a solid
// line.
void VedadoXMLReader::readPen(QPen &pen) const
{
    if (isAttrib("lineColor"))
        pen.setColor(QColor(attribToString("lineColor")));
    if (isAttrib("lineStyle"))
        pen.setStyle(VedadoXMLNames::penStyles.value(attrib("lineStyle"), Qt::SolidLine));
}

// Unlike a pen, a brush with an unknown style word falls back to painting nothing.
void VedadoXMLReader::readBrush(QBrush &brush) const
{
    if (isAttrib("fillColor"))
        brush.setColor(QColor(attribToString("fillColor")));
    if (isAttrib("fillStyle"))
        brush.setStyle(VedadoXMLNames::brushStyles.value(attrib("fillStyle"), Qt::NoBrush));
}

// Changes only what the element names, on top of the caller's font or the default. At the end the
// font is swapped for the last one if both are equal. The resolve masks are compared too, because
// operator== ignores which properties were set explicitly, and sharing would lose that difference.
void VedadoXMLReader::readFont(QFont &font)
{
    if (isAttrib("fontName"))
        font.setFamily(attribToString("fontName"));
    else
        setDefaultFont(font);

    // A missing size parses as 0, and Qt wants a point size above 0, so the font otherwise keeps
    // the size it has.
    if (const double size = VedadoScale::boundedFontSize(attribToReal("fontSize")); size > 0)
        font.setPointSizeF(size);
    if (isAttrib("fontWeight"))
        font.setWeight(VedadoXMLNames::fontWeights.value(attrib("fontWeight"), QFont::Normal));
    if (isAttrib("fontItalic"))
        font.setItalic(attribToBool("fontItalic"));
    if (isAttrib("fontUnderline"))
        font.setUnderline(attribToBool("fontUnderline"));
    if (isAttrib("fontStrikeOut"))
        font.setStrikeOut(attribToBool("fontStrikeOut"));
    // The value is an absolute distance, not a percentage.
    if (isAttrib("letterSpacing"))
        font.setLetterSpacing(QFont::AbsoluteSpacing, VedadoScale::boundedLength(attribToReal("letterSpacing")));
    if (isAttrib("capital")) {
        const int code = attribToInt("capital");
        // Checks the number before the cast to the enumeration: 3 gives SmallCaps, while 9 lies
        // beyond Capitalize and gives MixedCase.
        const bool known = code >= QFont::MixedCase && code <= QFont::Capitalize;
        font.setCapitalization(known ? static_cast<QFont::Capitalization>(code) : QFont::MixedCase);
    }
    // Items mostly repeat the font of the one before. When they share it, an output that is handed the fonts of a
    // whole section in turn sees the same font again at once, instead of comparing it field by field.
    if (font == m_lastFont && font.resolve() == m_lastFont.resolve())
        font = m_lastFont;
    else
        m_lastFont = font;
}

// Combines a numeric "alignment" with the words of "alignmentH" and "alignmentV", which come later
// and so take precedence.
Qt::Alignment VedadoXMLReader::readAlignment() const
{
    Qt::Alignment alignment = Qt::AlignLeft;
    if (isAttrib("alignment"))
        alignment = Qt::Alignment(attribToInt("alignment"));
    // Replaces the whole value, including a vertical flag from the number. With alignment 132,
    // which is centred both ways, "right" leaves 2, and "top" then adds 32 to make 34.
    if (const auto horizontal = horizontalAlignments.find(attrib("alignmentH")))
        alignment = *horizontal;
    if (const auto vertical = verticalAlignments.find(attrib("alignmentV")))
        alignment |= *vertical;
    return alignment;
}

double VedadoXMLReader::readLineWidth() const
{
    return VedadoScale::boundedLength(attribToReal("lineWidth"));
}

// A missing coordinate counts as 0, so posX 10 alone gives the point (10, 0) before the bounds
// apply.
QPointF VedadoXMLReader::readPos() const
{
    return VedadoScale::boundedPoint({attribToReal("posX"), attribToReal("posY")});
}

QPointF VedadoXMLReader::readPosFrom() const
{
    return VedadoScale::boundedPoint({attribToReal("fromX"), attribToReal("fromY")});
}

QPointF VedadoXMLReader::readPosTo() const
{
    return VedadoScale::boundedPoint({attribToReal("toX"), attribToReal("toY")});
}

QSizeF VedadoXMLReader::readSize() const
{
    return VedadoScale::boundedSize({attribToReal("width"), attribToReal("height")});
}

// The writer uses "par"; "parameter" is accepted as well. A "value" element is stored as text
// under the key "value". A later entry with the same key replaces the earlier one.
void VedadoXMLReader::readParameters(QHash<QString, QVariant> &parameters)
{
    while (readNextStartElement()) {
        if (name() == "par" || name() == "parameter")
            readParameter(parameters);
        else if (name() == "value")
            parameters.insert(QStringLiteral("value"), readElementText(SkipChildElements));
        else
            readUnknownElement();
    }
}

void VedadoXMLReader::readParameter(QHash<QString, QVariant> &parameters)
{
    // The attributes must be read first, as readElementText() moves the stream to the end tag.
    // With SkipChildElements, nested elements are passed over instead of raising an error.
    const QString id = attribToString("id");
    const QMetaType::Type type = parameterTypes.value(attrib("type"), QMetaType::QString);
    parameters.insert(id, parameterValue(readElementText(SkipChildElements), type));
}

void VedadoXMLReader::readUnknownElement()
{
    skipCurrentElement();
}
