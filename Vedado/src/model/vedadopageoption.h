#pragma once

#include "vedado.h"
#include "vedadoprinter.h"
#include "vedadoscale.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <algorithm>

class VedadoXMLReader;
class VedadoXMLWriter;

/// The report-wide settings of a definition: paper, margins, languages, run modes and the label sheet.
/// A copyable value. All lengths are millimetres.
class VedadoPageOption
{
public:
    /// What a label prints when it has no text in the current language.
    enum MultiLanguageRole : int { UseDefaultLanguage = 0, LeaveBlank = 1 };

    /// A row of the paper table, in portrait orientation. CUSTOM has the size -1 x -1.
    struct PageData
    {
        QString name;
        VedadoPrinter::PageSize pageSize = VedadoPrinter::Custom;
        double width = -1;
        double height = -1;
    };

    VedadoPageOption();

    /// Reads the current "options" element up to its end, after resetDocumentOptions().
    void read(VedadoXMLReader *reader);
    /// Writes the whole "options" element.
    void write(VedadoXMLWriter *writer) const;
    /// Forgets what an earlier "options" element has set. The report's name and type stay, and so does what hosts
    /// set: the print resolution, the custom data, the language asked for, the column width and the section spacing.
    void resetDocumentOptions();

    QString reportName() const { return m_reportName; }
    void setReportName(const QString &name) { m_reportName = name; }
    Vedado::ReportType reportType() const { return m_reportType; }
    void setReportType(Vedado::ReportType type) { m_reportType = type; }
    /// "textdoc" or "label" in any case; every other name is a plain report.
    void setReportType(const QString &name);
    QString reportTypeName() const;

    /// Appends the rows of the paper table.
    static void loadPageDataVector(QVector<PageData> &papers);
    /// Sets the id and size from the table row of that name, if any; then turns the size for landscape.
    static void setPaperSizeByName(QString name, VedadoPrinter::Orientation orientation, VedadoPrinter::PageSize &id,
                                   QSizeF &size);
    /// "CUSTOM" for an id that is not in the table.
    static QString paperSizeToName(VedadoPrinter::PageSize id);

    VedadoPrinter::PageSize paperSize() const { return m_paperSize; }
    /// The size counts only for "CUSTOM" and for names that are not in the table, and is not turned.
    void setPaperSize(const QString &name, const QSizeF &size);
    void setPaperSize(VedadoPrinter::PageSize id);
    void setPaperSize(VedadoPrinter::PageSize id, VedadoPrinter::Orientation orientation);
    VedadoPrinter::Orientation pageOrientation() const { return m_orientation; }
    /// The page size follows; that of a custom paper is turned when the orientation changes.
    void setOrientation(VedadoPrinter::Orientation orientation);
    void swapOrientation();
    /// Takes the page size of a table paper from the table, turned for the orientation.
    void adjustPageSize();

    /// Setting the size directly changes neither the paper nor the orientation.
    QSizeF pageSizeMM() const { return m_pageSize; }
    void setPageSizeMM(const QSizeF &size) { m_pageSize = VedadoScale::boundedSize(size); }
    double pageWidthMM() const { return m_pageSize.width(); }
    void setPageWidthMM(double width) { m_pageSize.setWidth(VedadoScale::boundedLength(width)); }
    double pageHeightMM() const { return m_pageSize.height(); }
    void setPageHeightMM(double height) { m_pageSize.setHeight(VedadoScale::boundedLength(height)); }
    /// The page less its margins.
    QSizeF purePageSize() const;

    double topMarginMM() const { return m_topMargin; }
    void setTopMarginMM(double margin) { m_topMargin = VedadoScale::boundedLength(margin); }
    double bottomMarginMM() const { return m_bottomMargin; }
    void setBottomMarginMM(double margin) { m_bottomMargin = VedadoScale::boundedLength(margin); }
    double leftMarginMM() const { return m_leftMargin; }
    void setLeftMarginMM(double margin) { m_leftMargin = VedadoScale::boundedLength(margin); }
    double rightMarginMM() const { return m_rightMargin; }
    void setRightMarginMM(double margin) { m_rightMargin = VedadoScale::boundedLength(margin); }

    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count) { m_columnCount = count; }
    double columnWidth() const { return m_columnWidth; }
    void setColumnWidth(double width) { m_columnWidth = width; }
    double columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(double spacing) { m_columnSpacing = VedadoScale::boundedLength(spacing); }
    double zoneSpacing() const { return m_zoneSpacing; }
    void setZoneSpacing(double spacing) { m_zoneSpacing = VedadoScale::boundedLength(spacing); }
    double sectionSpacing() const { return m_sectionSpacing; }
    void setSectionSpacing(double spacing) { m_sectionSpacing = VedadoScale::boundedLength(spacing); }

    QFont defaultFont() const { return m_defaultFont; }
    void setDefaultFont(const QFont &font) { m_defaultFont = font; }
    void setDefaultFontFamily(const QString &family) { m_defaultFont.setFamily(family); }
    void setDefaultFontSize(int points)
    {
        m_defaultFont.setPointSize(std::min(points, static_cast<int>(VedadoScale::LargestFontSize)));
    }
    /// The letters B (bold), I (italic), U (underline) and S (strike-out).
    QString defaultFontStyle() const;
    void setDefaultFontStyle(const QString &style);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color) { m_backColor = color; }
    QString encoding() const { return m_encoding; }
    void setEncoding(const QString &encoding) { m_encoding = encoding; }

    /// The code of a report, or a text, that is not translated.
    static QString noLanguage() { return QStringLiteral("00"); }
    /// Two-letter codes separated by commas, the default language first.
    QString languages() const { return m_languages; }
    /// When the list lacks the current language, its default language becomes the current one.
    void setLanguages(const QString &languages);
    QString defaultLanguage() const { return m_languages.left(2); }
    bool isMultiLanguage() const;
    const QString &currentLanguage() const { return m_currentLanguage; }
    /// With setLocale the language also becomes that of the application's default locale.
    void setCurrentLanguage(const QString &language, bool setLocale = false);
    MultiLanguageRole languageRole() const { return m_languageRole; }
    void setLanguageRole(MultiLanguageRole role) { m_languageRole = role; }

    bool isDoublePassMode() const { return m_doublePass; }
    void setDoublePassMode(bool on) { m_doublePass = on; }
    bool zonesAreBreakable() const { return m_zonesAreBreakable; }
    void setZonesAreBreakable(bool on) { m_zonesAreBreakable = on; }
    bool subReportOnNewPage() const { return m_subReportOnNewPage; }
    void setSubReportOnNewPage(bool on) { m_subReportOnNewPage = on; }
    bool isSubReportResetPageNo() const { return m_subReportResetPageNo; }
    void setSubReportResetPageNo(bool on) { m_subReportResetPageNo = on; }
    /// Whether the run steps back one record for group footers and for page breaks inside a detail.
    bool isDataTrimming() const { return m_dataTrimming; }
    void setDataTrimming(bool on) { m_dataTrimming = on; }
    bool updateOnlyCurrentDataSourceVariables() const { return m_updateOnlyCurrentVariables; }
    void setupdateOnlyCurrentDataSourceVariables(bool on) { m_updateOnlyCurrentVariables = on; }
    bool variableErrorAlert() const { return m_variableErrorAlert; }
    void setVariableErrorAlert(bool on) { m_variableErrorAlert = on; }
    bool isEndless() const { return m_endless; }
    void setEndless(bool on) { m_endless = on; }
    /// In dots per inch; -1 is the device's own.
    int printResolution() const { return m_printResolution; }
    void setPrintResolution(int dpi) { m_printResolution = dpi; }
    /// The text printed in place of an empty value.
    QString emptyValue() const { return m_emptyValue; }
    void setEmptyValue(const QString &text) { m_emptyValue = text; }
    QString customData() const { return m_customData; }
    void setCustomData(const QString &data) { m_customData = data; }

    /// "{DEFAULT}" leaves the style to the HTML output.
    QString htmlBodyStyle() const { return m_htmlBodyStyle; }
    void setHtmlBodyStyle(const QString &style) { m_htmlBodyStyle = style; }
    QString htmlHead() const { return m_htmlHead; }
    void setHtmlHead(const QString &head) { m_htmlHead = head; }

    bool isTableOfContentsGeneration() const { return m_tocGeneration; }
    void setTableOfContentsGeneration(bool on) { m_tocGeneration = on; }
    bool isTableOfContentsReset() const { return m_tocReset; }
    void setTableOfContentsReset(bool on) { m_tocReset = on; }
    QString tableOfContentsFileName() const { return m_tocFileName; }
    void setTableOfContentsFileName(const QString &name) { m_tocFileName = name; }
    QList<int> tableOfContentsSectionTypes() const { return m_tocSectionTypes; }
    void setTableOfContentsSectionTypes(const QList<int> &types) { m_tocSectionTypes = types; }

    Vedado::LabelDirection labelDirection() const { return m_labelDirection; }
    void setLabelDirection(Vedado::LabelDirection direction) { m_labelDirection = direction; }
    int labelRowCount() const { return m_labelRowCount; }
    void setLabelRowCount(int count) { m_labelRowCount = count; }
    int labelColumnCount() const { return m_labelColumnCount; }
    void setLabelColumnCount(int count) { m_labelColumnCount = count; }
    double labelHorizontalGap() const { return m_labelHorizontalGap; }
    void setLabelHorizontalGap(double gap) { m_labelHorizontalGap = VedadoScale::boundedLength(gap); }
    double labelVerticalGap() const { return m_labelVerticalGap; }
    void setLabelVerticalGap(double gap) { m_labelVerticalGap = VedadoScale::boundedLength(gap); }
    QSizeF labelSize() const { return m_labelSize; }
    void setLabelSize(const QSizeF &size) { m_labelSize = VedadoScale::boundedSize(size); }

private:
    QString m_reportName;
    Vedado::ReportType m_reportType = Vedado::Report;
    VedadoPrinter::PageSize m_paperSize = VedadoPrinter::A4;
    VedadoPrinter::Orientation m_orientation = VedadoPrinter::Portrait;
    QSizeF m_pageSize{210, 297};
    double m_topMargin = 15;
    double m_bottomMargin = 15;
    double m_leftMargin = 20;
    double m_rightMargin = 20;
    int m_columnCount = 0;
    double m_columnWidth = 0;
    double m_columnSpacing = 0;
    double m_zoneSpacing = 0;
    double m_sectionSpacing = 0;
    QFont m_defaultFont{QStringLiteral("Arial"), 10};
    QColor m_backColor = Qt::white;
    QString m_encoding = QStringLiteral("UTF-8");
    QString m_languages = noLanguage();
    QString m_currentLanguage = noLanguage();
    QString m_requestedLanguage = noLanguage(); // Outlasts a document that does not have this language.
    MultiLanguageRole m_languageRole = UseDefaultLanguage;
    bool m_doublePass = false;
    bool m_zonesAreBreakable = false;
    bool m_subReportOnNewPage = false;
    bool m_subReportResetPageNo = false;
    bool m_dataTrimming = true;
    bool m_updateOnlyCurrentVariables = false;
    bool m_variableErrorAlert = false;
    bool m_endless = false;
    int m_printResolution = -1;
    QString m_emptyValue;
    QString m_customData;
    QString m_htmlBodyStyle = QStringLiteral("{DEFAULT}");
    QString m_htmlHead;
    bool m_tocGeneration = false;
    bool m_tocReset = false;
    QString m_tocFileName;
    QList<int> m_tocSectionTypes;
    Vedado::LabelDirection m_labelDirection = Vedado::Horizontal;
    int m_labelRowCount = 0;
    int m_labelColumnCount = 0;
    double m_labelHorizontalGap = 0;
    double m_labelVerticalGap = 0;
    QSizeF m_labelSize{-1, -1};
};
