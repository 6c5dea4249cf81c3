/*
 * Writes a report as HTML tables that Excel opens as a worksheet. The strategy decides where a
 * table begins: writeSectionStart() opens one for the whole section, or writeRowStart() opens one
 * for each row. Inside a row, cellStarts() puts alignment, colours and number format on the cell,
 * writeLabel() adds the content within font tags, and cellEnds() closes it. All of this goes to
 * contentStream(), even in methods that are handed another stream.
 */
#include "vedadoexcelhtmloutput.h"

#include "nametable_p.h"
#include "vedadofielditem.h"
#include "vedadolog.h"
#include "vedadomarkup_p.h"
#include "vedadosection.h"
#include "vedadotextitem.h"

#include <QLocale>

#include <cmath>

namespace {

/// In the order of precedence.
constexpr NameTable<Qt::AlignmentFlag> alignments = {
    {Qt::AlignLeft, "left"}, {Qt::AlignHCenter, "center"}, {Qt::AlignRight, "right"}, {Qt::AlignJustify, "justify"}};

// Excel reads the sheet's name from the conditional comment, which browsers skip as an ordinary
// comment. Each entry is one line, ended by writeHeader().
constexpr const char *worksheetHead[] = {
    "<meta name=ProgId content=Excel.Sheet />",
    R"(<meta name=Generator content="Microsoft Excel 11">)",
    R"(<style type="text/css">)",
    "<!--table",
    "@page{}",
    "-->",
    "</style>",
    "<!--[if gte mso 9]><xml>",
    "  <x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>",
    "    <x:Name>Sheet1</x:Name>",
    "    <x:WorksheetOptions><x:Panes>",
    "    </x:Panes></x:WorksheetOptions>",
    "    </x:ExcelWorksheet></x:ExcelWorksheets>",
    "  </x:ExcelWorkbook>",
    "</xml>",
    "<![endif]-->",
};

// Null for anything but a numeric field; the type test is what makes the cast valid. inlineStyle()
// and writeLabel() both ask here, so a cell with a number format also holds a plain number.
const VedadoFieldItem *numericField(const VedadoItem *item)
{
    const bool isNumeric = item->objectType() == VedadoItem::Field && item->dataType() == VedadoData::Numeric;
    return isNumeric ? static_cast<const VedadoFieldItem *>(item) : nullptr;
}

/// The fewest digits that give the same number back, with an exponent only for extreme ones.
QString exactNumber(double value)
{
    // Fixed notation writes 1234.5 as it is, while 0.00001 becomes 1e-05. Zero falls outside the
    // range too, but still comes out as 0.
    const bool isOrdinary = std::abs(value) >= 1e-4 && std::abs(value) < 1e21;
    return QString::number(value, isOrdinary ? 'f' : 'g', QLocale::FloatingPointShortest);
}

// Black text and white fill are left out as the defaults. Each part starts with a semicolon, and
// the first one is cut off at the end. With nothing to say the result is empty, and cellStarts()
// then writes no style attribute.
QString inlineStyle(const VedadoLabelItem *item)
{
    QString style;
    if (item->foreColor() != Qt::black)
        style += QLatin1String(";color:") + item->foreColor().name();
    if (item->backgroundMode() == VedadoTextStyle::Filled && item->backColor() != Qt::white)
        style += QLatin1String(";background-color:") + item->backColor().name();
    if (const VedadoFieldItem *field = numericField(item)) {
        style += QLatin1String(";vnd.ms-excel.numberformat:#,##0");
        // One zero for each decimal: a precision of 2 gives #,##0.00, so a cell that holds 1234.5
        // shows two decimals.
        if (field->isNumFormat())
            style += u'.' + QString(field->precision(), u'0');
    }
    return style.mid(1);
}

} // namespace

VedadoExcelHtmlOutput::VedadoExcelHtmlOutput(QObject *parent) : VedadoHtmlOutput(parent)
{
    // The qualified call runs VedadoOutput's own version, passing by any override in a class
    // between.
    VedadoOutput::setOutput(ExcelHtml);
    setImageMode(ImageFile);
}

VedadoExcelHtmlOutput::~VedadoExcelHtmlOutput()
{
    qCDebug(lcVedado, "VedadoExcelHtmlOutput deleted.");
}

void VedadoExcelHtmlOutput::writeHeader()
{
    QTextStream &html = *contentStream();
    html << R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" )"
            R"(xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns="http://www.w3.org/TR/REC-html40">)"
         << crlf();
    html << "<head>" << crlf();
    writeTitle();
    html << "<meta content='application/vnd.ms-excel;charset=" << VedadoMarkup::attribute(option()->encoding())
         << "' http-equiv=Content-type />" << crlf();
    for (const char *line : worksheetHead)
        html << line << crlf();
    html << "</head>" << crlf() << "<body>" << crlf();
}

void VedadoExcelHtmlOutput::writeSheetTableStart(const VedadoSection *section)
{
    *contentStream() << "<table class=\"" << VedadoMarkup::attribute(fixedID(section->id())) << "\">" << crlf();
}

void VedadoExcelHtmlOutput::writeSectionStart(VedadoSection *section)
{
    writeSectionComment(section);
    if (strategy() == TablePerSection)
        writeSheetTableStart(section);
}

void VedadoExcelHtmlOutput::writeSectionEnd(VedadoSection *)
{
    // Only the table that writeSectionStart() opened is closed here; with TablePerRow the tables
    // belong to the rows.
    if (strategy() == TablePerSection)
        *contentStream() << "</table>" << crlf();
}

void VedadoExcelHtmlOutput::writeRowStart(VedadoSection *section)
{
    // With TablePerSection the table is already open, and a second one here would be nested in it.
    if (strategy() == TablePerRow)
        writeSheetTableStart(section);
    *contentStream() << "<tr>" << crlf();
}

// A filler beside a cell that spans rows would give the row one cell too many and push the
// following cells a column to the right.
void VedadoExcelHtmlOutput::writeSpace(VedadoSection *section, int, int width)
{
    // A cell that spans rows takes the place of the space in the rows below it.
    if (!section->htmlOpt().contains(QLatin1String("rowspan")))
        *contentStream() << "<td width=\"" << width << "\">&nbsp;</td>" << crlf();
}

void VedadoExcelHtmlOutput::cellStarts(VedadoItem *item, QTextStream &)
{
    QTextStream &html = *contentStream();
    QString style;
    html << "<td";
    // The check allows the cast below. Other items have no text style, so their cell gets only the
    // item's own HTML options.
    if (item->objectType() == VedadoItem::Label || item->objectType() == VedadoItem::Field) {
        const auto *label = static_cast<const VedadoLabelItem *>(item);
        if (!label->wordWrap())
            html << R"( nowrap="nowrap")";
        html << " align=\"" << alignmentName(label->alignment()) << '"';
        style = inlineStyle(label);
    }
    // Inserted as they stand, so they must be complete attributes, such as a column span.
    if (!item->htmlOptions().isEmpty())
        html << ' ' << item->htmlOptions();
    if (!style.isEmpty())
        html << " style=\"" << style << '"';
    html << '>';
}

void VedadoExcelHtmlOutput::cellEnds(VedadoItem *)
{
    *contentStream() << "</td>" << crlf();
}

void VedadoExcelHtmlOutput::writeLabel(VedadoLabelItem *item, QTextStream &)
{
    setFontAttributesStart(item);
    // The bare number goes out instead of the printable text, so that Excel can calculate with it;
    // separators and decimals come from the cell's number format.
    if (numericField(item))
        *contentStream() << exactNumber(item->value().toDouble());
    else
        *contentStream() << parseTextContent(item->printableText().trimmed());
    setFontAttributesEnd(item);
}

void VedadoExcelHtmlOutput::writeText(VedadoTextItem *item)
{
    *contentStream() << "<div width=\"" << item->paintRect().width() << "\">" << crlf();
    finishTextBlock(item);
}

QString VedadoExcelHtmlOutput::alignmentName(Qt::Alignment alignment) const
{
    // The flags are tested one by one because an alignment may also hold a vertical part: left
    // with vertically centred still gives "left". With a vertical part alone the name is empty.
    for (const auto &[flag, name] : alignments) {
        if (alignment & flag)
            return QLatin1String(name);
    }
    return {};
}

// Each character of the result is a whole tag name, which the callers rely on when they walk the
// string. Bold and underlined gives "bu".
QString VedadoExcelHtmlOutput::fontTags(const VedadoLabelItem *item)
{
    const QFont &font = item->textStyle().font;
    QString tags;
    if (isBold(font))
        tags += u'b';
    if (font.style() != QFont::StyleNormal)
        tags += u'i';
    if (font.underline())
        tags += u'u';
    if (font.strikeOut())
        tags += u's';
    return tags;
}

void VedadoExcelHtmlOutput::setFontAttributesStart(VedadoLabelItem *item)
{
    const QString tags = fontTags(item);
    for (const QChar tag : tags)
        *contentStream() << '<' << tag << '>';
}

void VedadoExcelHtmlOutput::setFontAttributesEnd(VedadoLabelItem *item)
{
    const QString tags = fontTags(item);
    // Closed in reverse so that the tags nest: "biu" opens b, i, u and closes u, i, b. The list is
    // worked out again from the item, so its font must not change between start and end.
    for (auto tag = tags.crbegin(); tag != tags.crend(); ++tag)
        *contentStream() << "</" << *tag << '>';
}

void VedadoExcelHtmlOutput::setFontAttributes(VedadoLabelItem *item, QString &text)
{
    const QString tags = fontTags(item);
    // Each turn wraps the result of the one before, so the last tag ends up outermost. Tag and
    // text are filled in by one call, which leaves a "%1" in the text alone.
    for (const QChar tag : tags)
        text = QLatin1String("<%1>%2</%1>").arg(tag, text);
}

void VedadoExcelHtmlOutput::fixNumericStringValue(QString &text)
{
    // A comma is taken as the decimal sign only when there is no full stop: "1 234,5" becomes
    // "1234.5", while "1,234.5" keeps its comma.
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    text.remove(u' ');
}
