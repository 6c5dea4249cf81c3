/*
 * Formats values as attributes of the element that was just started, in the forms that the
 * reader's attribute helpers parse. QXmlStreamWriter takes attributes only right after a start
 * tag, so these must be called before any text or child element is written; the parameter methods
 * write elements of their own. Several values equal to a default are left out to keep the document
 * short.
 */
#include "vedadoxmlnames_p.h"
#include "vedadoxmlwriter.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

// Does not depend on the locale, so the decimal sign is a point: 12.34567 gives "12.346".
QString VedadoXMLWriter::qrealToString(double value)
{
    return QString::number(value, 'f', 3);
}

void VedadoXMLWriter::writeBool(const QString &name, bool value)
{
    writeInt(name, value ? 1 : 0);
}

void VedadoXMLWriter::writeInt(const QString &name, int value)
{
    writeAttribute(name, QString::number(value));
}

void VedadoXMLWriter::writeReal(const QString &name, double value)
{
    writeAttribute(name, QString::number(value, 'g', 6));
}

void VedadoXMLWriter::writePos(const QPointF &position)
{
    writeAttribute("posX", qrealToString(position.x()));
    writeAttribute("posY", qrealToString(position.y()));
}

void VedadoXMLWriter::writePosFrom(const QPointF &position)
{
    writeAttribute("fromX", qrealToString(position.x()));
    writeAttribute("fromY", qrealToString(position.y()));
}

void VedadoXMLWriter::writePosTo(const QPointF &position)
{
    writeAttribute("toX", qrealToString(position.x()));
    writeAttribute("toY", qrealToString(position.y()));
}

void VedadoXMLWriter::writeSize(const QSizeF &size)
{
    writeWidth(size.width());
    writeHeight(size.height());
}

void VedadoXMLWriter::writeWidth(double width)
{
    writeAttribute("width", qrealToString(width));
}

void VedadoXMLWriter::writeHeight(double height)
{
    writeAttribute("height", qrealToString(height));
}

void VedadoXMLWriter::writeLineWidth(double width)
{
    writeAttribute("lineWidth", qrealToString(width));
}

// The colour goes out as #rrggbb, without its alpha. The width is written apart, by
// writeLineWidth().
void VedadoXMLWriter::writePen(const QPen &pen)
{
    writeAttribute("lineColor", pen.color().name());
    writeAttribute("lineStyle", VedadoXMLNames::penStyles.name(pen.style(), "solid"));
}

void VedadoXMLWriter::writeBrush(const QBrush &brush)
{
    writeAttribute("fillStyle", VedadoXMLNames::brushStyles.name(brush.style(), "solid"));
    writeAttribute("fillColor", brush.color().name());
}

void VedadoXMLWriter::writeFont(const QFont &font)
{
    // Not optional, since readFont() takes the default font when the name is missing.
    writeAttribute("fontName", font.family());
    // A whole point size is written as a whole number; a fractional one keeps its fraction, which rounding would lose.
    const double size = font.pointSizeF();
    // 12.0 is written as "12" and 10.5 as "10.5".
    if (size == std::floor(size))
        writeInt("fontSize", font.pointSize());
    else
        writeReal("fontSize", size);
    if (font.weight() != QFont::Normal) {
        // Qt allows weights above Black, up to 99; they are capped so that they find the word
        // "black".
        const int weight = std::min<int>(font.weight(), QFont::Black);
        writeAttribute("fontWeight", VedadoXMLNames::fontWeights.name(weight, "normal"));
    }
    // The flags are written only when they are on, so readFont() leaves them untouched otherwise.
    if (font.italic())
        writeAttribute("fontItalic", "true");
    if (font.underline())
        writeAttribute("fontUnderline", "true");
    if (font.strikeOut())
        writeAttribute("fontStrikeOut", "true");
    if (!qFuzzyIsNull(font.letterSpacing()))
        writeReal("letterSpacing", font.letterSpacing());
    // Written as Qt's number for the enumerator, which readFont() checks against the same range.
    if (font.capitalization() != QFont::MixedCase)
        writeInt("capital", font.capitalization());
}

// Top left is left out, and readAlignment() starts from AlignLeft. Centred both ways is 4 + 128,
// written as "132".
void VedadoXMLWriter::writeAlignment(Qt::Alignment alignment)
{
    if (alignment != (Qt::AlignLeft | Qt::AlignTop))
        writeInt("alignment", static_cast<int>(alignment));
}

void VedadoXMLWriter::writeParameters(const QHash<QString, QVariant> &parameters)
{
    // QHash has no fixed order and may change it from run to run; sorting the names keeps the text
    // the same.
    QStringList names = parameters.keys();
    names.sort();
    for (const QString &name : qAsConst(names))
        writeParameter(QStringLiteral("par"), name, parameters.value(name));
}

void VedadoXMLWriter::writeParameter(const QString &tag, const QString &id, const QVariant &value)
{
    writeStartElement(tag);
    writeAttribute("id", id);
    // A type name that the reader's table lacks, such as "QString", comes back as text.
    writeAttribute("type", QString::fromLatin1(value.typeName()));
    writeCharacters(value.toString());
    writeEndElement();
}
