#include "vedadohtmloutput.h"

#include "vedadolabelitem.h"
#include "vedadolog.h"
#include "vedadomarkup_p.h"
#include "vedadosection.h"
#include "vedadotextitem.h"

#include <QFontMetricsF>

using namespace VedadoMarkup;

namespace {

constexpr int encodedImageBytes = 32 << 20;

const char *textAlign(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return "";
    if (alignment & Qt::AlignHCenter)
        return "text-align:center;";
    if (alignment & Qt::AlignRight)
        return "text-align:right;";
    return alignment & Qt::AlignJustify ? "text-align:justify;" : "";
}

const char *verticalAlign(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return "top;";
    if (alignment & Qt::AlignVCenter)
        return "middle;";
    return alignment & Qt::AlignBottom ? "bottom;" : "top;";
}

/// In pixels. A conditional format gives the spacing in percent of the letters' width, which CSS does not know.
double addedLetterSpacing(const QFont &font)
{
    if (font.letterSpacingType() == QFont::AbsoluteSpacing || font.letterSpacing() == 0)
        return font.letterSpacing();
    return (font.letterSpacing() / 100 - 1) * QFontMetricsF(font).averageCharWidth();
}

void writeColor(QTextStream &style, const QColor &color)
{
    if (color != Qt::black)
        style << "color:" << color.name() << ';';
}

void writeFontSize(QTextStream &style, const QFont &font)
{
    style << "font-size:" << font.pointSizeF() << "pt;";
}

} // namespace

VedadoHtmlOutput::VedadoHtmlOutput(QObject *parent)
    : VedadoMarkupLanguageOutput(parent), m_encodedImages(encodedImageBytes)
{
    VedadoOutput::setOutput(Html);
}

VedadoHtmlOutput::~VedadoHtmlOutput()
{
    qCDebug(lcVedado, "VedadoHtmlOutput deleted.");
}

void VedadoHtmlOutput::writeHeader()
{
    QTextStream &html = *contentStream();
    html << R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" )"
         << R"("http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)" << crlf();
    html << "<html>" << crlf() << "<head>" << crlf();
    html << "<meta charset=\"" << attribute(option()->encoding()) << "\">" << crlf();
    writeTitle();
    html << option()->htmlHead();

    const bool holdsStyle = styleSheetFile().isEmpty();
    if (holdsStyle)
        html << R"(<style type="text/css">)" << crlf();
    html << styleSheetMarker() << crlf();
    if (holdsStyle)
        html << "</style>" << crlf();
    html << "</head>" << crlf() << "<body>" << crlf();
    writePageStyle();
}

void VedadoHtmlOutput::writeTitle()
{
    *contentStream() << "<title>" << parseTextContent(option()->reportName()) << "</title>" << crlf();
}

void VedadoHtmlOutput::writePageStyle()
{
    const VedadoPageOption &page = *option();
    const int width = scale()->mmToPixel(page.purePageSize().width());
    const QLatin1String defaults("{DEFAULT}");
    QString bodyStyle = page.htmlBodyStyle();

    QTextStream &style = *styleStream();
    style << "body{";
    if (bodyStyle.contains(defaults, Qt::CaseInsensitive)) {
        bodyStyle.remove(defaults, Qt::CaseInsensitive);
        style << "width:" << width << "px;" << fontFamily(page.defaultFont().family());
        writeFontSize(style, page.defaultFont());
        style << "margin-left:" << scale()->mmToPixel(page.leftMarginMM()) << "px;"
              << "margin-right:" << scale()->mmToPixel(page.rightMarginMM()) << "px;"
              << "margin-top:" << scale()->mmToPixel(page.topMarginMM()) << "px;"
              << "margin-bottom:" << scale()->mmToPixel(page.bottomMarginMM()) << "px;";
    }
    style << bodyStyle << '}' << crlf();
    style << "table.rdx{width:" << width << "px;"
          << "border-spacing:3px;}" << crlf();
}

void VedadoHtmlOutput::writeFooter()
{
    *contentStream() << "</body>" << crlf() << "</html>";
}

QString VedadoHtmlOutput::styleSheetReference(const QString &link) const
{
    return R"(<link rel="stylesheet" type="text/css" href=")" + attribute(link) + "\">";
}

void VedadoHtmlOutput::writeSectionComment(const VedadoSection *section)
{
    *contentStream() << "<!-- SECTION: " << comment(fixedID(section->id())) << " -->" << crlf();
}

void VedadoHtmlOutput::writeTableStart(const VedadoSection *section)
{
    *contentStream() << "<table class=\"rdx section_" << attribute(fixedID(section->id())) << "\">" << crlf();
}

void VedadoHtmlOutput::writeSectionStart(VedadoSection *section)
{
    const QString id = fixedID(section->id());
    writeSectionComment(section);
    *contentStream() << "<div class=\"" << attribute(id) << "\">" << crlf();
    if (strategy() == TablePerSection)
        writeTableStart(section);
    if (!section->htmlOpt().isEmpty())
        addCSSItem(classSelector(QLatin1String(), id), section->htmlOpt());
}

void VedadoHtmlOutput::writeSectionEnd(VedadoSection *)
{
    if (strategy() == TablePerSection)
        *contentStream() << "</table>" << crlf();
    *contentStream() << "</div>" << crlf();
}

void VedadoHtmlOutput::writeRowStart(VedadoSection *section)
{
    if (strategy() == TablePerRow)
        writeTableStart(section);
    const QLatin1String parity(rowCounter() % 2 == 0 ? "odd" : "even");
    const QString className = QLatin1String("r_%1_%2").arg(fixedID(section->id()), parity);
    *contentStream() << "<tr class=\"" << attribute(className) << "\">";
}

void VedadoHtmlOutput::writeRowEnd(VedadoSection *)
{
    *contentStream() << "</tr>" << (strategy() == TablePerRow ? "</table>" : "") << crlf();
}

void VedadoHtmlOutput::writeSpace(VedadoSection *section, int row, int width)
{
    const QString className = QLatin1String("%1_spc_row%2").arg(fixedID(section->id()), QString::number(row));
    QTextStream style;
    initStyleStream(style, classSelector(QLatin1String("td"), className));
    if (style.string())
        style << "width:" << width << "px;";
    *contentStream() << "<td class=\"" << attribute(className) << "\">&nbsp;</td>";
}

void VedadoHtmlOutput::cellStarts(VedadoItem *item, QTextStream &cellStyle)
{
    const QString className = itemClassId(item);
    initStyleStream(cellStyle, classSelector(QLatin1String("td"), className));
    if (cellStyle.string()) {
        const QString options = item->htmlOptions();
        cellStyle << options << (options.isEmpty() || options.endsWith(u';') ? "" : ";");
        cellStyle << "width:" << item->paintRect().width() << "px;";
    }
    *contentStream() << "<td class=\"" << attribute(className) << "\">";
}

void VedadoHtmlOutput::cellEnds(VedadoItem *)
{
    *contentStream() << "</td>";
}

void VedadoHtmlOutput::writeLabel(VedadoLabelItem *item, QTextStream &cellStyle)
{
    if (cellStyle.string())
        writeLabelStyle(item, cellStyle);
    *contentStream() << parseTextContent(item->printableText().trimmed());
}

bool VedadoHtmlOutput::isBold(const QFont &font)
{
    return font.weight() > QFont::Medium;
}

void VedadoHtmlOutput::writeLabelStyle(const VedadoLabelItem *item, QTextStream &style) const
{
    style << textAlign(item->alignment()) << "vertical-align:" << verticalAlign(item->alignment());
    writeColor(style, item->foreColor());
    if (item->backgroundMode() == VedadoTextStyle::Filled)
        style << "background-color:" << item->backColor().name() << ';';

    const QFont font = item->font();
    const QFont pageFont = option()->defaultFont();
    if (font.family() != pageFont.family())
        style << fontFamily(font.family());
    if (font.pointSizeF() != pageFont.pointSizeF())
        writeFontSize(style, font);
    if (isBold(font))
        style << "font-weight:bold;";
    if (font.style() != QFont::StyleNormal)
        style << "font-style:italic;";
    if (font.underline())
        style << "text-decoration:underline;";
    if (const double spacing = addedLetterSpacing(font); spacing != 0)
        style << "letter-spacing:" << spacing << "px;";
    if (font.strikeOut())
        style << "text-decoration:line-through;";
    if (font.capitalization() == QFont::SmallCaps)
        style << "font-variant:small-caps;";
}

void VedadoHtmlOutput::writeText(VedadoTextItem *item)
{
    const QString className = QLatin1String("text%1").arg(fixedID(item->id()));
    QTextStream style;
    initStyleStream(style, classSelector(QLatin1String("div"), className));
    if (style.string())
        writeTextStyle(item, style);
    *contentStream() << "<div class=\"" << attribute(className) << "\">" << crlf();
    finishTextBlock(item);
}

void VedadoHtmlOutput::writeTextStyle(const VedadoTextItem *item, QTextStream &style) const
{
    const QFont font = item->font();
    const QFont pageFont = option()->defaultFont();
    style << "width:" << item->paintRect().width() << "px;";
    writeColor(style, item->foreColor());
    if (!item->isUsedDefaultFont() && font.family() != pageFont.family())
        style << fontFamily(font.family());
    if (font.pointSizeF() != pageFont.pointSizeF())
        writeFontSize(style, font);
}

void VedadoHtmlOutput::finishTextBlock(const VedadoTextItem *item)
{
    QString html = item->htmlContent();
    cleanHtml(html);
    *contentStream() << html << crlf() << "</div>" << crlf();
}

void VedadoHtmlOutput::cleanHtml(QString &html)
{
    static constexpr std::pair<const char *, const char *> replacements[] = {
        {R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">)", ""},
        {"<html>", ""},
        {"</html>", ""},
        {"<head>", ""},
        {"</head>", ""},
        {"<body", "<div"},
        {"</body>", "</div>"},
    };
    for (const auto &[before, after] : replacements)
        html.replace(QLatin1String(before), QLatin1String(after), Qt::CaseInsensitive);
}
