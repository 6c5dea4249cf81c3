/*
 * Paints, measures, reads and writes one cell style of a cross-tab. The item stores a value in
 * `value` and calls paint(), which fills the background, draws the text or a dot, and then the
 * borders. shownText() settles what is displayed, and textFlags() serves both drawing and
 * measuring so that they wrap alike. write() leaves out several settings that have their default
 * value, and read() then keeps what the cell already holds.
 */
#include "vedadocrosstabitemcell.h"

#include "vedadodataformat.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadoxmlattributes_p.h"

#include <QPainter>
#include <QtMath>

using namespace VedadoXMLAttributes;

namespace {

constexpr VedadoCrossTabItemCell::BorderPos allBorders[] = {VedadoCrossTabItemCell::Top, VedadoCrossTabItemCell::Right,
                                                            VedadoCrossTabItemCell::Bottom,
                                                            VedadoCrossTabItemCell::Left};

} // namespace

void VedadoCrossTabItemCell::paint(VedadoOutput *output, const QRectF &rect, double padding) const
{
    if (!output->isPainting())
        return;
    if (bgMode == Qt::OpaqueMode)
        output->painter()->fillRect(rect, brush);

    // With "." a boolean shows a dot for true and nothing for false. Everything else goes through
    // shownText().
    if (dataType != VedadoData::Boolean || text != QLatin1String("."))
        paintText(output, rect, padding);
    else if (value.toBool())
        paintDot(output, rect);

    // Drawn last, so that the background does not cover the lines.
    for (const BorderPos position : allBorders)
        paintBorder(position, output, rect);
}

void VedadoCrossTabItemCell::paintText(VedadoOutput *output, const QRectF &rect, double padding) const
{
    const QString shown = shownText();
    if (shown.isEmpty())
        return;
    const QRectF textRect = padding > 0 ? rect.adjusted(padding, 0, -padding, 0) : rect;
    // A copy, so that the adjustment for this output does not alter the stored font.
    QFont outputFont = font;
    output->adjustFont(outputFont);

    QPainter *painter = output->painter();
    painter->setFont(outputFont);
    painter->setPen(textColor);
    // Turning changes the painter's transform, so it is undone right after the text. Otherwise the
    // borders would be turned too.
    if (rotation != 0) {
        painter->save();
        rotateText(painter, textRect);
    }
    painter->drawText(textRect, textFlags(), shown);
    if (rotation != 0)
        painter->restore();
}

QString VedadoCrossTabItemCell::shownText() const
{
    // Only negative numbers are replaced: -5 becomes "N.B.", while 5 and 0 are formatted as usual.
    if (dataType == VedadoData::Numeric && text == QLatin1String("NB") && value.toDouble() < 0)
        return QStringLiteral("N.B.");
    // The item gives these three an empty value, so their own text is what they have to show.
    // Column and row headers carry titles in `value` and are formatted like data.
    if (cellType == CornerHeader || cellType == SideSummaryHeader || cellType == BottomSummaryHeader)
        return text;

    VedadoDataFormat dataFormat;
    dataFormat.dataType = dataType;
    dataFormat.value = value;
    dataFormat.numFormat = formatting;
    dataFormat.localized = localized;
    dataFormat.fieldWidth = fieldWidth;
    dataFormat.format = format;
    dataFormat.precision = precision;
    dataFormat.fillChar = fillChar;
    dataFormat.blankIfZero = blankIfZero;
    dataFormat.dateFormat = formatString;
    dataFormat.arg = formatString;
    dataFormat.alignment = alignment;
    return dataFormat.formattedData();
}

int VedadoCrossTabItemCell::textFlags() const
{
    return int(alignment) | (wordbreak ? Qt::TextWordWrap : 0);
}

void VedadoCrossTabItemCell::paintDot(VedadoOutput *output, const QRectF &rect) const
{
    // The dot is 1.5 mm across, whatever the size of the cell.
    constexpr double radiusMM = 0.75;
    const double radius = output->scale()->mmToPixel(radiusMM);
    QPainter *painter = output->painter();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(textColor);
    painter->drawEllipse(rect.center(), radius, radius);
    painter->restore();
}

void VedadoCrossTabItemCell::paintBorder(BorderPos position, VedadoOutput *output, const QRectF &rect) const
{
    const Border &line = border(position);
    if (!line.enabled)
        return;
    QPen pen = line.pen;
    // Lines are at least one pixel wide. At 96 dots per inch the default 0.1 mm is about 0.38
    // pixels and is drawn as 1.
    pen.setWidthF(std::max(1.0, output->scale()->mmToRealPixel(line.width)));

    // The corners run clockwise in the order of BorderPos, so side n goes from corner n to corner
    // n + 1. The first corner is repeated for Left, which goes from 3 to 4.
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()};
    output->painter()->setPen(pen);
    output->painter()->drawLine(corners[position], corners[position + 1]);
}

void VedadoCrossTabItemCell::rotateText(QPainter *painter, const QRectF &rect) const
{
    // The pivot lies left of and above the bottom right corner by half the height times the sine
    // of the angle. For a height of 20 the offset is 10 at 90 degrees and 5 at 30 degrees.
    const double offset = std::sin(qDegreesToRadians(rotation)) * rect.height() / 2;
    const QPointF pivot = rect.bottomRight() - QPointF(offset, offset);
    // Moves the origin to the pivot, turns and moves back, so that the pivot stays in place. The
    // caller has to save and restore the painter.
    painter->translate(pivot);
    painter->rotate(rotation);
    painter->translate(-pivot);
}

QSizeF VedadoCrossTabItemCell::sizeHint(const QRectF &rect, QPaintDevice *device) const
{
    // Measures the plain value, not the formatted text, and counts neither padding nor rotation.
    // With `wordbreak` set, the width of `rect` decides where lines break.
    return QFontMetricsF(font, device).boundingRect(rect, textFlags(), value.toString()).size();
}

bool VedadoCrossTabItemCell::read(VedadoXMLReader *reader)
{
    qCDebug(lcVedadoTrace, "VedadoCrossTabItemCell::read %p", static_cast<void *>(this));
    // The attributes must be read before the loop below, which moves the reader on to the child
    // elements.
    if (reader->isAttrib("dt"))
        dataType = VedadoData::DataType(reader->attribToInt("dt"));
    alignment = reader->readAlignment();
    reader->readFont(font);
    reader->readColor("foreColor", textColor);
    reader->readBrush(brush);
    readIfPresent(reader, "formatString", formatString);
    readIfPresent(reader, "wordbreak", wordbreak);
    readIfPresent(reader, "formatting", formatting);
    // A second name for the same setting, which wins where both are present. write() uses only
    // "formatting".
    readIfPresent(reader, "formatNum", formatting);
    readIfPresent(reader, "fieldWidth", fieldWidth);
    if (reader->isAttrib("format"))
        format = reader->attrib("format").at(0).toLatin1();
    readIfPresent(reader, "precision", precision);
    if (reader->isAttrib("fillChar"))
        fillChar = reader->attrib("fillChar").at(0);
    readIfPresent(reader, "localized", localized);
    readIfPresent(reader, "blankIfZero", blankIfZero);
    readIfPresent(reader, "bgMode", bgMode);
    readIfPresent(reader, "rotation", rotation);

    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("border"))
            readBorder(reader);
        else if (reader->name() == QLatin1String("text"))
            text = reader->readElementText();
        else
            reader->readUnknownElement();
    }
    return true;
}

bool VedadoCrossTabItemCell::readBorder(VedadoXMLReader *reader)
{
    const int position = reader->attribToInt("pos");
    // Any other position would reach outside the four borders, so its settings are ignored.
    if (position >= Top && position <= Left) {
        Border &line = border(BorderPos(position));
        line.enabled = reader->attribToBool("enabled");
        reader->readPen(line.pen);
        line.width = reader->readLineWidth();
    }
    // Passes over the rest of the element for ignored positions too, so that read() can go on with
    // the next child.
    reader->readUnknownElement();
    return true;
}

bool VedadoCrossTabItemCell::write(VedadoXMLWriter *writer) const
{
    writer->writeStartElement("cell");
    writer->writeInt("ct", cellType);
    writer->writeInt("dt", dataType);
    writer->writeAlignment(alignment);
    writer->writeFont(font);
    writer->writeBrush(brush);
    writeIfSet(writer, "formatString", formatString);
    if (wordbreak)
        writer->writeBool("wordbreak", true);
    writer->writeAttribute("foreColor", textColor.name());
    // Number settings are stored only for a numeric cell that has them switched on.
    if (dataType == VedadoData::Numeric && formatting)
        writeNumberFormat(writer);
    if (bgMode == Qt::OpaqueMode)
        writer->writeInt("bgMode", bgMode);
    if (rotation != 0)
        writer->writeReal("rotation", rotation);
    // Child elements begin here, so attributes have to be written before this point.
    if (!text.isEmpty())
        writer->writeTextElement("text", text);
    // Disabled borders are written as well, which preserves their pen and width.
    for (const BorderPos position : allBorders)
        writeBorder(position, writer);
    writer->writeEndElement();
    return true;
}

/// XML cannot hold a NUL character, so that one is left out.
void VedadoCrossTabItemCell::writeNumberFormat(VedadoXMLWriter *writer) const
{
    writer->writeBool("formatting", true);
    if (fieldWidth > 0)
        writer->writeInt("fieldWidth", fieldWidth);
    if (format != '\0')
        writer->writeAttribute("format", QChar::fromLatin1(format));
    // A precision of 0 is a setting of its own and is written. The default of -1 is left out.
    if (precision >= 0)
        writer->writeInt("precision", precision);
    if (fillChar != QLatin1Char(' ') && !fillChar.isNull())
        writer->writeAttribute("fillChar", fillChar);
    if (blankIfZero)
        writer->writeBool("blankIfZero", true);
    if (localized)
        writer->writeBool("localized", true);
}

bool VedadoCrossTabItemCell::writeBorder(BorderPos position, VedadoXMLWriter *writer) const
{
    const Border &line = border(position);
    writer->writeStartElement("border");
    writer->writeInt("pos", position);
    writer->writeBool("enabled", line.enabled);
    writer->writePen(line.pen);
    writer->writeLineWidth(line.width);
    writer->writeEndElement();
    return true;
}
