/*
 * Keeps paper, orientation and page size in step, and holds the language and font rules of the
 * report settings. Changes by id or orientation meet in setPaperSize(id, orientation), which goes
 * on through adjustPageSize() to the setter by name; there the paper table gives the size, or the
 * present one stays for a custom paper. The language in use can be replaced by a document's list,
 * while the one asked for is kept apart so that resetDocumentOptions() can bring it back.
 */
#include "vedadopageoption.h"

#include "nametable_p.h"

#include <QLocale>

#include <algorithm>

namespace {

struct Paper
{
    const char *name;
    VedadoPrinter::PageSize id;
    int width;
    int height;
};

// Stored reports are laid out for these sizes, though the B series is not that of ISO 216.
constexpr Paper paperTable[] = {
    {"A0", VedadoPrinter::A0, 841, 1189},
    {"A1", VedadoPrinter::A1, 594, 841},
    {"A2", VedadoPrinter::A2, 420, 594},
    {"A3", VedadoPrinter::A3, 297, 420},
    {"A4", VedadoPrinter::A4, 210, 297},
    {"A5", VedadoPrinter::A5, 148, 210},
    {"A6", VedadoPrinter::A6, 105, 148},
    {"A7", VedadoPrinter::A7, 74, 105},
    {"A8", VedadoPrinter::A8, 52, 74},
    {"A9", VedadoPrinter::A9, 37, 52},
    {"B0", VedadoPrinter::B0, 1030, 1456},
    {"B1", VedadoPrinter::B1, 728, 1030},
    {"B10", VedadoPrinter::B10, 32, 45},
    {"B2", VedadoPrinter::B2, 515, 728},
    {"B3", VedadoPrinter::B3, 364, 515},
    {"B4", VedadoPrinter::B4, 257, 364},
    {"B5", VedadoPrinter::B5, 182, 257},
    {"B6", VedadoPrinter::B6, 128, 182},
    {"B7", VedadoPrinter::B7, 91, 128},
    {"B8", VedadoPrinter::B8, 64, 91},
    {"B9", VedadoPrinter::B9, 45, 64},
    {"C5", VedadoPrinter::C5E, 163, 229},
    {"COMM10E", VedadoPrinter::Comm10E, 105, 241},
    {"DLE", VedadoPrinter::DLE, 110, 220},
    {"EXECUTIVE", VedadoPrinter::Executive, 191, 254},
    {"FOLIO", VedadoPrinter::Folio, 210, 330},
    {"LEDGER", VedadoPrinter::Ledger, 432, 279},
    {"LEGAL", VedadoPrinter::Legal, 216, 356},
    {"LETTER", VedadoPrinter::Letter, 216, 279},
    {"TABLOID", VedadoPrinter::Tabloid, 279, 432},
    {"CUSTOM", VedadoPrinter::Custom, -1, -1},
};

constexpr NameTable<Vedado::ReportType> reportTypes = {
    {Vedado::Report, "report"}, {Vedado::TextDocument, "textdoc"}, {Vedado::Label, "label"}};

} // namespace

VedadoPageOption::VedadoPageOption() : m_reportName(QObject::tr("Untitled")) {}

void VedadoPageOption::resetDocumentOptions()
{
    // Defaults come from a new object, so a field added to the class is reset unless it is also
    // copied here.
    VedadoPageOption fresh;
    fresh.m_reportName = m_reportName;
    fresh.m_reportType = m_reportType;
    fresh.m_printResolution = m_printResolution;
    fresh.m_customData = m_customData;
    fresh.m_columnWidth = m_columnWidth;
    fresh.m_sectionSpacing = m_sectionSpacing;
    // After a request for "de", a document with only "en" switches to "en"; this puts "de" back in
    // use for the next one.
    fresh.setCurrentLanguage(m_requestedLanguage);
    *this = fresh;
}

void VedadoPageOption::setReportType(const QString &name)
{
    m_reportType = reportTypes.value(name, Vedado::Report, Qt::CaseInsensitive);
}

QString VedadoPageOption::reportTypeName() const
{
    return reportTypes.name(m_reportType);
}

void VedadoPageOption::loadPageDataVector(QVector<PageData> &papers)
{
    for (const Paper &paper : paperTable)
        papers.append({QLatin1String(paper.name), paper.id, double(paper.width), double(paper.height)});
}

void VedadoPageOption::setPaperSizeByName(QString name, VedadoPrinter::Orientation orientation,
                                          VedadoPrinter::PageSize &id, QSizeF &size)
{
    // The table's names are in upper case, which makes the lookup ignore case; a row with small
    // letters would never be found.
    name = name.toUpper();
    const Paper *paper = std::find_if(std::begin(paperTable), std::end(paperTable),
                                      [&name](const Paper &row) { return name == QLatin1String(row.name); });
    if (paper != std::end(paperTable)) {
        id = paper->id;
        if (id != VedadoPrinter::Custom)
            size = QSizeF(paper->width, paper->height);
    }
    // Runs even when no row matched, so the caller's own size is turned then. For "a4" the result
    // is 297 x 210.
    if (orientation == VedadoPrinter::Landscape)
        size.transpose();
}

QString VedadoPageOption::paperSizeToName(VedadoPrinter::PageSize id)
{
    for (const Paper &paper : paperTable) {
        if (paper.id == id)
            return QLatin1String(paper.name);
    }
    return QStringLiteral("CUSTOM");
}

void VedadoPageOption::setPaperSize(const QString &name, const QSizeF &size)
{
    QSizeF tableSize;
    // An unknown name leaves the id untouched, so it has to be Custom beforehand. The table size
    // then stays invalid, as it does for "CUSTOM", and the given size is used.
    m_paperSize = VedadoPrinter::Custom;
    setPaperSizeByName(name, m_orientation, m_paperSize, tableSize);
    setPageSizeMM(tableSize.isValid() ? tableSize : size);
}

void VedadoPageOption::setPaperSize(VedadoPrinter::PageSize id)
{
    setPaperSize(id, m_orientation);
}

void VedadoPageOption::setPaperSize(VedadoPrinter::PageSize id, VedadoPrinter::Orientation orientation)
{
    // Matters for a custom paper, whose 100 x 50 becomes 50 x 100; a table paper is looked up
    // afresh below. The new orientation must be stored before adjustPageSize(), which reads it.
    if (orientation != m_orientation)
        m_pageSize.transpose();
    m_paperSize = id;
    m_orientation = orientation;
    adjustPageSize();
}

void VedadoPageOption::setOrientation(VedadoPrinter::Orientation orientation)
{
    setPaperSize(m_paperSize, orientation);
}

void VedadoPageOption::swapOrientation()
{
    setOrientation(m_orientation == VedadoPrinter::Portrait ? VedadoPrinter::Landscape : VedadoPrinter::Portrait);
}

void VedadoPageOption::adjustPageSize()
{
    // An id without a table row goes in as "CUSTOM", so the paper becomes Custom and keeps its
    // present size.
    setPaperSize(paperSizeToName(m_paperSize), m_pageSize);
}

QSizeF VedadoPageOption::purePageSize() const
{
    // The defaults leave 170 x 267 of a 210 x 297 page. Margins larger than the page give negative
    // lengths.
    return {m_pageSize.width() - m_leftMargin - m_rightMargin, m_pageSize.height() - m_topMargin - m_bottomMargin};
}

QString VedadoPageOption::defaultFontStyle() const
{
    QString style;
    if (m_defaultFont.bold())
        style += QLatin1Char('B');
    if (m_defaultFont.italic())
        style += QLatin1Char('I');
    if (m_defaultFont.underline())
        style += QLatin1Char('U');
    if (m_defaultFont.strikeOut())
        style += QLatin1Char('S');
    return style;
}

void VedadoPageOption::setDefaultFontStyle(const QString &style)
{
    // A letter that is absent switches its style off, and small letters do not count: "Bi" gives
    // bold without italic.
    m_defaultFont.setBold(style.contains(QLatin1Char('B')));
    m_defaultFont.setItalic(style.contains(QLatin1Char('I')));
    m_defaultFont.setUnderline(style.contains(QLatin1Char('U')));
    m_defaultFont.setStrikeOut(style.contains(QLatin1Char('S')));
}

void VedadoPageOption::setLanguages(const QString &languages)
{
    m_languages = languages.isEmpty() ? noLanguage() : languages;
    // The language asked for is left alone here, so the fallback lasts no longer than this
    // document's list.
    if (!m_languages.contains(m_currentLanguage))
        m_currentLanguage = defaultLanguage();
}

bool VedadoPageOption::isMultiLanguage() const
{
    // A list with a single real language, such as "en", also counts.
    return m_languages != noLanguage();
}

void VedadoPageOption::setCurrentLanguage(const QString &language, bool setLocale)
{
    m_currentLanguage = language;
    m_requestedLanguage = language;
    if (setLocale && !language.isEmpty() && language != noLanguage()) {
        const QLocale system = QLocale::system();
        // Takes just the language from the code; script and country stay those of the system.
        QLocale::setDefault(QLocale(QLocale(language).language(), system.script(), system.country()));
    }
}
