/*
 * Reads and writes the "options" element of a report definition. Reading first resets the object,
 * then passes each child element's text to a setter found by the element's name, so stored values
 * go through the same limits as values set in code. The paper is the exception: it is held back
 * until the other elements are done, because its size depends on the orientation. Writing uses the
 * names that reading knows and leaves out a number of options that are empty or at their default,
 * relying on that reset to restore them.
 */
#include "vedadopageoption.h"

#include "nametable_p.h"
#include "vedadoutils.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

namespace {

// Used in both directions, so one entry covers reading and writing. A text or value without an
// entry counts as landscape here, and as vertical in the table below.
constexpr NameTable<VedadoPrinter::Orientation> orientations = {{VedadoPrinter::Portrait, "portrait"},
                                                                {VedadoPrinter::Landscape, "landscape"}};
constexpr NameTable<Vedado::LabelDirection> labelDirections = {{Vedado::Horizontal, "horizontal"},
                                                               {Vedado::Vertical, "vertical"}};

// The parameter type is part of a member pointer's type, hence one table for each kind of value.
// The table an option stands in thus decides how its text is converted.
template <typename Value>
using Setter = void (VedadoPageOption::*)(Value);

// The setter for "language" compares the new list with the language in use, which the reset in
// read() has already put back to the one asked for.
constexpr NameTable<Setter<const QString &>> textOptions = {
    {&VedadoPageOption::setEncoding, "encoding"},          {&VedadoPageOption::setLanguages, "language"},
    {&VedadoPageOption::setDefaultFontFamily, "fontname"}, {&VedadoPageOption::setDefaultFontStyle, "fontstyle"},
    {&VedadoPageOption::setCustomData, "customdata"},      {&VedadoPageOption::setHtmlBodyStyle, "htmlBodyStyle"},
    {&VedadoPageOption::setHtmlBodyStyle, "htmlOpt"}, // Its name in older documents.
    {&VedadoPageOption::setHtmlHead, "htmlHead"},          {&VedadoPageOption::setTableOfContentsFileName, "tocFile"},
    {&VedadoPageOption::setEmptyValue, "emptyValue"},
};

constexpr NameTable<Setter<double>> realOptions = {
    {&VedadoPageOption::setTopMarginMM, "topmargin"},        {&VedadoPageOption::setBottomMarginMM, "bottommargin"},
    {&VedadoPageOption::setLeftMarginMM, "leftmargin"},      {&VedadoPageOption::setRightMarginMM, "rightmargin"},
    {&VedadoPageOption::setColumnSpacing, "columnspace"},    {&VedadoPageOption::setZoneSpacing, "zoneSpacing"},
    {&VedadoPageOption::setLabelHorizontalGap, "labelHGap"}, {&VedadoPageOption::setLabelVerticalGap, "labelVGap"},
};

constexpr NameTable<Setter<int>> intOptions = {
    {&VedadoPageOption::setColumnCount, "columns"},
    {&VedadoPageOption::setDefaultFontSize, "fontsize"},
    {&VedadoPageOption::setLabelColumnCount, "labelColumnCount"},
    {&VedadoPageOption::setLabelRowCount, "labelRowCount"},
    {&VedadoPageOption::setPrintResolution, "dpi"},
};

// Text other than "true", in any case of letters, switches these off; "1" does too.
constexpr NameTable<Setter<bool>> flagOptions = {
    {&VedadoPageOption::setDoublePassMode, "doublePass"},
    {&VedadoPageOption::setZonesAreBreakable, "zoneBreak"},
    {&VedadoPageOption::setSubReportOnNewPage, "subReportOnNewPage"},
    {&VedadoPageOption::setSubReportResetPageNo, "subReportResetPageNo"},
    {&VedadoPageOption::setDataTrimming, "dataTrimming"},
    {&VedadoPageOption::setupdateOnlyCurrentDataSourceVariables, "updateOnlyCurrentDataSourceVariables"},
    {&VedadoPageOption::setVariableErrorAlert, "varErrorAlert"},
    {&VedadoPageOption::setTableOfContentsGeneration, "tocGen"},
    {&VedadoPageOption::setTableOfContentsReset, "tocReset"},
    {&VedadoPageOption::setEndless, "endless"},
};

/// Unlike VedadoUtils::stringToIntList() it reads an empty part as 0.
QList<int> splitNumbers(const QString &text)
{
    // "1,,3" gives 1, 0, 3, and an empty text gives a single 0 rather than an empty list.
    QList<int> numbers;
    for (const QStringRef &part : text.splitRef(QLatin1Char(',')))
        numbers.append(part.toInt());
    return numbers;
}

// Applies one option; a name that is not known is ignored, so documents with further elements can
// still be read. Numbers that cannot be parsed become 0, and the decimal sign is a point whatever
// the locale. Label width and height arrive as separate elements, so each is combined with the
// other half as it stands at that moment, and their order is free.
void applyOption(VedadoPageOption &option, const QString &name, const QString &text)
{
    // The lookup gives a pointer to the table's member pointer, or null when the name is absent.
    // The first star after the dot belongs to the call through a member pointer, the second
    // follows the lookup's result.
    if (const auto setText = textOptions.find(name))
        (option.**setText)(text);
    else if (const auto setReal = realOptions.find(name))
        (option.**setReal)(text.toDouble());
    else if (const auto setInt = intOptions.find(name))
        (option.**setInt)(text.toInt());
    else if (const auto setFlag = flagOptions.find(name))
        (option.**setFlag)(text.toLower() == "true");
    else if (name == "langrole")
        option.setLanguageRole(text == "0" ? VedadoPageOption::UseDefaultLanguage : VedadoPageOption::LeaveBlank);
    else if (name == "orientation")
        option.setOrientation(orientations.value(text, VedadoPrinter::Landscape));
    else if (name == "backcolor")
        option.setBackColor(QColor(text));
    else if (name == "tocSectionTypes")
        option.setTableOfContentsSectionTypes(splitNumbers(text));
    else if (name == "labelWidth")
        option.setLabelSize({text.toDouble(), option.labelSize().height()});
    else if (name == "labelHeight")
        option.setLabelSize({option.labelSize().width(), text.toDouble()});
    else if (name == "labelDirection")
        option.setLabelDirection(labelDirections.value(text, Vedado::Vertical));
}

} // namespace

void VedadoPageOption::read(VedadoXMLReader *reader)
{
    // Without this, an option missing from the element would keep the value of the document read
    // before.
    resetDocumentOptions();

    // Tells a missing element from one with an empty name. The first leaves the paper as it is;
    // the second finds no table row and becomes a custom paper of the written size.
    std::optional<QString> paperName;
    QSizeF writtenSize;
    while (reader->readNextStartElement()) {
        const QString name = reader->name().toString();
        if (name == "pagesize") {
            // The size has to be read while the reader stands on the start element, since fetching
            // the text moves it to the end element.
            writtenSize = reader->readSize();
            paperName = reader->readElementText(QXmlStreamReader::SkipChildElements);
        } else {
            // Consumes the element up to its end, nested elements included; otherwise the loop
            // would step into them and take them for options.
            applyOption(*this, name, reader->readElementText(QXmlStreamReader::SkipChildElements));
        }
    }
    // Last, so that the orientation does not turn a custom size, wherever it stands.
    if (paperName)
        setPaperSize(*paperName, writtenSize);
}

// The report's name and type, the language in use, the column width and the section spacing are
// not part of the element.
void VedadoPageOption::write(VedadoXMLWriter *writer) const
{
    const auto text = [writer](const QString &name, const QString &value) { writer->writeTextElement(name, value); };
    // Real numbers keep six significant digits, so 210.12345 is written as 210.123.
    const auto number = [&](const QString &name, auto value) { text(name, QString::number(value)); };
    const auto flag = [&](const QString &name, bool on) { text(name, QLatin1String(on ? "true" : "false")); };
    const auto textIfAny = [&](const QString &name, const QString &value) {
        if (!value.isEmpty())
            text(name, value);
    };
    // For options that are off by default, where a missing element reads back as off.
    const auto flagIfOn = [&](const QString &name, bool on) {
        if (on)
            flag(name, true);
    };

    writer->writeStartElement("options");
    text("encoding", m_encoding);
    text("language", m_languages);
    number("langrole", int(m_languageRole));
    text("orientation", orientations.name(m_orientation, "landscape"));
    writer->writeStartElement("pagesize");
    // The size is written as already turned, 297 x 210 for A4 in landscape. Reading takes a table
    // paper's size from the table and turns it again, and a custom size exactly as written.
    writer->writeSize(m_pageSize);
    writer->writeCharacters(paperSizeToName(m_paperSize));
    writer->writeEndElement();
    number("topmargin", m_topMargin);
    number("bottommargin", m_bottomMargin);
    number("leftmargin", m_leftMargin);
    number("rightmargin", m_rightMargin);
    // The name has the form #rrggbb, so transparency is not stored.
    text("backcolor", m_backColor.name());
    number("columns", m_columnCount);
    number("columnspace", m_columnSpacing);
    number("zoneSpacing", m_zoneSpacing);
    flag("zoneBreak", m_zonesAreBreakable);
    flag("varErrorAlert", m_variableErrorAlert);
    text("fontname", m_defaultFont.family());
    number("fontsize", m_defaultFont.pointSize());
    text("fontstyle", defaultFontStyle());
    textIfAny("customdata", m_customData);
    textIfAny("htmlBodyStyle", m_htmlBodyStyle);
    textIfAny("htmlHead", m_htmlHead);
    flagIfOn("doublePass", m_doublePass);
    flagIfOn("subReportOnNewPage", m_subReportOnNewPage);
    flagIfOn("subReportResetPageNo", m_subReportResetPageNo);
    // The reverse of the flags around it: trimming is on by default, so only its absence needs an
    // element.
    if (!m_dataTrimming)
        flag("dataTrimming", false);
    flagIfOn("updateOnlyCurrentDataSourceVariables", m_updateOnlyCurrentVariables);
    flagIfOn("tocGen", m_tocGeneration);
    flagIfOn("tocReset", m_tocReset);
    textIfAny("tocFile", m_tocFileName);
    textIfAny("tocSectionTypes", VedadoUtils::intListToString(m_tocSectionTypes));
    number("labelColumnCount", m_labelColumnCount);
    number("labelRowCount", m_labelRowCount);
    number("labelHGap", m_labelHorizontalGap);
    number("labelVGap", m_labelVerticalGap);
    number("labelWidth", m_labelSize.width());
    number("labelHeight", m_labelSize.height());
    text("labelDirection", labelDirections.name(m_labelDirection, "vertical"));
    flagIfOn("endless", m_endless);
    // The default of -1 stands for the device's own resolution and is not written; reading then
    // leaves the resolution that the reset has carried over.
    if (m_printResolution > 0)
        number("dpi", m_printResolution);
    text("emptyValue", m_emptyValue);
    writer->writeEndElement();
}
