/*
 * Shows the page options and the four optional sections of a report in a form and writes them back
 * on request. setupPage() fills the fields and notes in the m_shown members what some of them
 * displayed; applyChanges() compares against these notes, so a stored value that the form cannot
 * show exactly is kept unless the user picks another. OK runs checkValidation() and keeps the
 * dialog open when it fails. accept() does not write the settings itself: applyChanges() is a
 * separate call, which ends by updating the document's sections and page.
 */
#include "dizpagedialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizlanguage.h"
#include "vedadopageoption.h"
#include "vedadosection.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>

namespace {

// Fonts of this weight and above show as bold.
constexpr int boldThreshold = 57;
// The paper name that frees the width and height fields. For other names the size follows from the
// name and the orientation.
const QString customPaper = QStringLiteral("CUSTOM");
const QString languageIcon = QStringLiteral(":/designer/images/24x24/language.png");

// The closing nullptr ends the loop in the constructor. setupPage() looks for the stored name by
// exact match, so "utf8" and "UTF-8" are separate entries.
constexpr const char *encodings[] = {
    "Latin1",      "Big5",       "Big5-HKSCS", "eucJP",      "eucKR",     "GB2312",    "GBK",       "GB18030",
    "JIS7",        "Shift-JIS",  "TSCII",      "utf8",       "UTF-8",     "KOI8-R",    "KOI8-U",    "ISO8859-1",
    "ISO8859-2",   "ISO8859-3",  "ISO8859-4",  "ISO8859-5",  "ISO8859-6", "ISO8859-7", "ISO8859-8", "ISO8859-9",
    "ISO8859-10",  "ISO8859-13", "ISO8859-14", "ISO8859-15", "IBM 850",   "IBM 866",   "CP874",     "CP1250",
    "CP1251",      "CP1252",     "CP1253",     "CP1254",     "CP1255",    "CP1256",    "CP1257",    "CP1258",
    "Apple Roman", "TIS-620",    nullptr};

// The four optional sections: their controls and the definition's operations on them.
struct SectionControls
{
    QCheckBox *check;
    QDoubleSpinBox *height;
    // Pointers to members let applySections() treat the four sections in one loop. They name
    // VedadoDef methods but are called on a DIZDef, which works because DIZDef derives from it.
    VedadoSection *(VedadoDef::*section)() const;
    VedadoSection *(VedadoDef::*add)();
    void (VedadoDef::*remove)();
};

} // namespace

DIZPageDialog::DIZPageDialog(DIZDocument *document, QWidget *parent) : QDialog(parent), m_document(document)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DIZPageDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DIZPageDialog::reject);
    connect(btnAdd, &QPushButton::clicked, this, &DIZPageDialog::addLang);
    connect(btnRemove, &QPushButton::clicked, this, &DIZPageDialog::removeLang);
    connect(btnUp, &QPushButton::clicked, this, &DIZPageDialog::langUp);
    connect(btnDown, &QPushButton::clicked, this, &DIZPageDialog::langDown);
    tabWidget->setCurrentIndex(0);

    // The combos are filled before setupPage() runs, because it selects entries by their text and
    // would find none in an empty combo.
    for (int size : QFontDatabase::standardSizes())
        comboFontSize->addItem(QString::number(size));
    for (const char *const *name = encodings; *name; ++name)
        comboEncoding->addItem(QString::fromLatin1(*name));
    QVector<VedadoPageOption::PageData> papers;
    VedadoPageOption::loadPageDataVector(papers);
    for (const VedadoPageOption::PageData &paper : qAsConst(papers))
        comboPageSize->addItem(paper.name);
    // textActivated reports choices made by the user, not setCurrentIndex() calls, so setupPage()
    // has to call pageSizeChanged() itself.
    connect(comboPageSize, &QComboBox::textActivated, this, &DIZPageDialog::pageSizeChanged);

    setupPage();

    auto geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

DIZPageDialog::~DIZPageDialog() = default;

void DIZPageDialog::setupPage()
{
    // A copy, so the fields are filled from one fixed state of the options.
    const VedadoPageOption option = *m_document->reportDef()->option();
    reportName->setText(option.reportName());
    comboReportType->setCurrentIndex(option.reportType());
    spResolution->setValue(option.printResolution());
    // findText() gives -1 for a name that is not in the combo, which leaves it without a
    // selection.
    comboPageSize->setCurrentIndex(
        comboPageSize->findText(VedadoPageOption::paperSizeToName(option.paperSize()), Qt::MatchExactly));
    // These stored values matter for custom paper. For a named paper pageSizeChanged() below
    // replaces them with the size belonging to the name.
    spWidth->setValue(option.pageWidthMM());
    spHeight->setValue(option.pageHeightMM());
    (option.pageOrientation() == VedadoPrinter::Portrait ? radioP : radioL)->setChecked(true);
    // Called after the orientation buttons are set, since the size of a named paper is looked up
    // for the checked orientation.
    pageSizeChanged(comboPageSize->currentText());
    lineEditEvEmptyValue->setText(option.emptyValue());
    comboEncoding->setCurrentIndex(comboEncoding->findText(option.encoding(), Qt::MatchExactly));
    // A stored encoding missing from the list shows as index -1. If the index is still -1 on
    // applying, the stored name is left alone.
    m_shownEncoding = comboEncoding->currentIndex();

    const QFont font = option.defaultFont();
    // QFontInfo names the family actually used for display, which differs from the stored one when
    // that font is not installed. m_shownFamily lets applyFont() tell a real choice from such a
    // substitute.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(font).family(), Qt::MatchExactly));
    m_shownFamily = comboFont->currentText();
    comboFontSize->setCurrentIndex(comboFontSize->findText(QString::number(font.pointSize()), Qt::MatchExactly));
    // A size of 13 is not among Qt's standard sizes, so the index is -1 here, and applyFont()
    // keeps 13 unless an entry is picked.
    m_shownFontSize = comboFontSize->currentIndex();
    cbBold->setChecked(font.weight() > boldThreshold);
    cbItalic->setChecked(font.style() != QFont::StyleNormal);
    cbUnderline->setChecked(font.underline());
    cbStrikeout->setChecked(font.strikeOut());
    comboColor->setColor(option.backColor());
    // Noted so that applyChanges() writes a background colour only after another entry was chosen.
    m_shownColor = comboColor->currentIndex();

    const DIZDef *definition = m_document->reportDef();
    // The box shows whether the section exists; a missing one is displayed with height 0.
    const auto showSection = [](const VedadoSection *section, QCheckBox *check, QDoubleSpinBox *height) {
        check->setChecked(section);
        height->setValue(section ? section->height() : 0);
    };
    showSection(definition->pageHeader(), cbPageHeader, sbPH);
    showSection(definition->pageFooter(), cbPageFooter, sbPF);
    showSection(definition->reportHeader(), cbReportHeader, sbRH);
    showSection(definition->reportFooter(), cbReportFooter, sbRF);

    spLeft->setValue(option.leftMarginMM());
    spRight->setValue(option.rightMarginMM());
    spTop->setValue(option.topMarginMM());
    spBottom->setValue(option.bottomMarginMM());
    sbZoneSpacing->setValue(option.zoneSpacing());

    cbDoublePass->setChecked(option.isDoublePassMode());
    cbDataTrim->setChecked(option.isDataTrimming());
    cbZoneBreak->setChecked(option.zonesAreBreakable());
    cbSubReportNewPage->setChecked(option.subReportOnNewPage());
    wHtmlBodyOptions->setPlainText(option.htmlBodyStyle());
    wHtmlHeadOptions->setPlainText(option.htmlHead());
    wCustomOptions->setPlainText(option.customData());
    cbUpdateCurrentVars->setChecked(option.updateOnlyCurrentDataSourceVariables());
    cbVarErrorChk->setChecked(option.variableErrorAlert());
    cbSubReportResetsPageNo->setChecked(option.isSubReportResetPageNo());
    cbTocGen->setChecked(option.isTableOfContentsGeneration());
    cbTocReset->setChecked(option.isTableOfContentsReset());
    const QList<int> tocTypes = option.tableOfContentsSectionTypes();
    cbTocInclGH->setChecked(tocTypes.contains(VedadoSection::GroupHeader));
    cbTocInclGF->setChecked(tocTypes.contains(VedadoSection::GroupFooter));
    cbTocInclDT->setChecked(tocTypes.contains(VedadoSection::Detail));
    cbTocInclRH->setChecked(tocTypes.contains(VedadoSection::ReportHeader));
    cbTocInclRF->setChecked(tocTypes.contains(VedadoSection::ReportFooter));
    lineEditTocFileName->setText(option.tableOfContentsFileName());

    wLabelColumns->setValue(option.labelColumnCount());
    wLabelRows->setValue(option.labelRowCount());
    wLabelWidth->setValue(option.labelSize().width());
    wLabelHeight->setValue(option.labelSize().height());
    // Read back from the spin boxes instead of the option, because they round and limit what they
    // are given. Comparing with the raw stored size would make an untouched field look edited.
    m_shownLabelSize = QSizeF(wLabelWidth->value(), wLabelHeight->value());
    wLabelHGap->setValue(option.labelHorizontalGap());
    wLabelVGap->setValue(option.labelVerticalGap());
    if (option.labelDirection() == Vedado::Horizontal)
        wLabelDirectionH->setChecked(true);
    else if (option.labelDirection() == Vedado::Vertical)
        wLabelDirectionV->setChecked(true);
    cbEndless->setChecked(option.isEndless());

    {
        // The block ends the table's life as soon as the combo holds its entries.
        DIZLanguage table;
        table.fillComboBox(comboLang);
    }
    // Preselects English as the language that the add button would take.
    comboLang->setCurrentIndex(comboLang->findData(QStringLiteral("en")));
    if (option.languageRole() == VedadoPageOption::UseDefaultLanguage)
        rbUseDefault->setChecked(true);
    else if (option.languageRole() == VedadoPageOption::LeaveBlank)
        rbLeaveBlank->setChecked(true);
    // Must follow the filling of comboLang, where addLanguages() looks up the display names.
    addLanguages(option.languages());
}

void DIZPageDialog::pageSizeChanged(const QString &name)
{
    if (name == customPaper) {
        spWidth->setEnabled(true);
        spHeight->setEnabled(true);
        return;
    }
    // Starting values for the lookup, which reports through id and size. Only the size is used
    // here.
    QSizeF size(-1, -1);
    VedadoPrinter::PageSize id = VedadoPrinter::A4;
    VedadoPageOption::setPaperSizeByName(name, radioP->isChecked() ? VedadoPrinter::Portrait : VedadoPrinter::Landscape,
                                         id, size);
    spWidth->setValue(size.width());
    spHeight->setValue(size.height());
    // Locked because the name determines the size; choosing custom paper unlocks both fields.
    spWidth->setEnabled(false);
    spHeight->setEnabled(false);
}

// Joins the codes in list order, so moving an entry changes the stored text: "en,fr" becomes
// "fr,en". The codes come from the user role, not from the visible names.
QString DIZPageDialog::languages() const
{
    QStringList codes;
    for (int row = 0; row < listLang->count(); ++row)
        codes.append(listLang->item(row)->data(Qt::UserRole).toString());
    return codes.join(QLatin1Char(','));
}

void DIZPageDialog::addLanguages(const QString &codes)
{
    // Empty parts are skipped, so "en,,fr" yields two codes and an empty text adds nothing. That
    // also covers addLang() when the combo has no current entry.
    const QStringList parts = codes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &code : parts) {
        // By code: two codes that the table lacks have the same empty name.
        bool listed = false;
        // The list includes entries added earlier in this same call, so "en,en" ends up as one
        // entry.
        for (int row = 0; row < listLang->count() && !listed; ++row)
            listed = listLang->item(row)->data(Qt::UserRole).toString() == code;
        if (listed)
            continue;
        // A code unknown to the combo is still listed, with an empty name. languages() returns it
        // again, so applying does not drop it.
        const int entry = comboLang->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        auto item = new QListWidgetItem(entry >= 0 ? comboLang->itemText(entry) : QString(), listLang);
        item->setData(Qt::UserRole, code);
        item->setData(Qt::DecorationRole, QImage(languageIcon));
    }
}

void DIZPageDialog::addLang()
{
    addLanguages(comboLang->currentData().toString());
}

void DIZPageDialog::removeLang()
{
    // takeItem() passes the ownership to the caller, so the item has to be deleted here.
    if (listLang->currentRow() >= 0)
        delete listLang->takeItem(listLang->currentRow());
}

void DIZPageDialog::moveLangItem(int offset)
{
    const int row = listLang->currentRow();
    if (row < 0)
        return;
    QListWidgetItem *item = listLang->takeItem(row);
    // count() is already one lower because the item was taken out, which makes it the last valid
    // position. With three entries, moving the last one down gives qBound(0, 3, 2) = 2 and it
    // returns to its place; moving the first one up gives 0 in the same way.
    const int target = qBound(0, row + offset, listLang->count());
    listLang->insertItem(target, item);
    // Taking the item out moved the selection to another entry. Selecting it again lets repeated
    // clicks keep moving the same language.
    listLang->setCurrentItem(item);
}

void DIZPageDialog::langUp()
{
    moveLangItem(-1);
}

void DIZPageDialog::langDown()
{
    moveLangItem(1);
}

// Gives the page size that checkValidation() measures the margins against.
QSizeF DIZPageDialog::chosenPageSize() const
{
    const QString name = comboPageSize->currentText();
    if (name == customPaper)
        return {spWidth->value(), spHeight->value()};
    // The fields keep the size of the orientation shown when the paper was chosen; applying takes the checked one.
    QSizeF size(-1, -1);
    VedadoPrinter::PageSize id = VedadoPrinter::A4;
    VedadoPageOption::setPaperSizeByName(name, radioP->isChecked() ? VedadoPrinter::Portrait : VedadoPrinter::Landscape,
                                         id, size);
    return size;
}

// Tests in order and reports the first problem found. The margins count for every report type, the
// remaining tests for labels only.
bool DIZPageDialog::checkValidation() const
{
    QString problem;
    // Margins that meet or cross leave the sections no width or the page no height to print on.
    const QSizeF page = chosenPageSize();
    // An endless page has no fixed height, so its top and bottom margins are not limited by one.
    // For the width, margins of 100 and 110 on a 210 wide page are refused, while 100 and 109
    // pass.
    const bool noHeight = !cbEndless->isChecked() && spTop->value() + spBottom->value() >= page.height();
    if (spLeft->value() + spRight->value() >= page.width() || noHeight)
        problem = tr("The margins leave no room on the page, please set them smaller than the page.");
    else if (comboReportType->currentIndex() != Vedado::Label)
        return true;
    else if (wLabelWidth->value() == 0 || wLabelHeight->value() == 0)
        problem = tr("Label size must be valid, please set label settings correctly.");
    else if (wLabelRows->value() == 0 || wLabelColumns->value() == 0)
        problem = tr("Please set the number of label rows and columns.");
    else if (cbPageHeader->isChecked() || cbPageFooter->isChecked() || cbReportHeader->isChecked()
             || cbReportFooter->isChecked())
        problem = tr("In label mode the headers and footers are not allowed sections.");
    // Still empty when a label report has passed each of the tests.
    if (problem.isEmpty())
        return true;
    // Shown without a parent: the method is const, and the message box takes a non-const widget.
    QMessageBox::warning(nullptr, tr("Settings error"), problem, QMessageBox::Ok);
    return false;
}

void DIZPageDialog::accept()
{
    // A failed check leaves the dialog open with the entries intact, so the user can correct them.
    if (checkValidation())
        QDialog::accept();
}

void DIZPageDialog::applyFont()
{
    VedadoPageOption *option = m_document->reportDef()->option();
    const QFont stored = option->defaultFont();
    QFont font;
    // The stored family is kept while the combo shows what it showed at first, so a substitute for
    // a font that is not installed does not replace it.
    font.setFamily(comboFont->currentText() == m_shownFamily ? stored.family() : comboFont->currentText());
    font.setPointSize(comboFontSize->currentIndex() == m_shownFontSize ? stored.pointSize()
                                                                       : comboFontSize->currentText().toInt());
    // The check box has two states, so the weight written is either Bold or Normal.
    font.setWeight(cbBold->isChecked() ? QFont::Bold : QFont::Normal);
    font.setStyle(cbItalic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(cbUnderline->isChecked());
    font.setStrikeOut(cbStrikeout->isChecked());
    option->setDefaultFont(font);
}

// Brings each optional section in line with its check box: creates it when missing, updates its
// height when present, and removes it when the box is unchecked.
void DIZPageDialog::applySections()
{
    DIZDef *definition = m_document->reportDef();
    const SectionControls sections[] = {
        {cbPageHeader, sbPH, &VedadoDef::pageHeader, &VedadoDef::addPageHeader, &VedadoDef::removePageHeader},
        {cbPageFooter, sbPF, &VedadoDef::pageFooter, &VedadoDef::addPageFooter, &VedadoDef::removePageFooter},
        {cbReportHeader, sbRH, &VedadoDef::reportHeader, &VedadoDef::addReportHeader, &VedadoDef::removeReportHeader},
        {cbReportFooter, sbRF, &VedadoDef::reportFooter, &VedadoDef::addReportFooter, &VedadoDef::removeReportFooter}};
    for (const SectionControls &controls : sections) {
        VedadoSection *section = (definition->*controls.section)();
        if (controls.check->isChecked()) {
            if (!section)
                section = (definition->*controls.add)();
            section->setHeight(controls.height->value());
        } else if (section) {
            // The document lets go of the section first, while the pointer is still valid; only
            // then does the definition remove it.
            m_document->removeSection(section);
            (definition->*controls.remove)();
        }
    }
}

void DIZPageDialog::applyTableOfContents()
{
    VedadoPageOption *option = m_document->reportDef()->option();
    option->setTableOfContentsGeneration(cbTocGen->isChecked());
    option->setTableOfContentsReset(cbTocReset->isChecked());
    option->setTableOfContentsFileName(lineEditTocFileName->text());
    QList<int> types;
    // The order of this table, not of the clicks, decides the order of the stored list. With the
    // boxes for detail and report header checked it is Detail, ReportHeader; with none checked the
    // list is empty.
    const std::pair<QCheckBox *, VedadoSection::Type> boxes[] = {{cbTocInclDT, VedadoSection::Detail},
                                                                 {cbTocInclGF, VedadoSection::GroupFooter},
                                                                 {cbTocInclGH, VedadoSection::GroupHeader},
                                                                 {cbTocInclRF, VedadoSection::ReportFooter},
                                                                 {cbTocInclRH, VedadoSection::ReportHeader}};
    for (const auto &[box, type] : boxes)
        if (box->isChecked())
            types.append(type);
    option->setTableOfContentsSectionTypes(types);
}

void DIZPageDialog::applyChanges()
{
    VedadoPageOption *option = m_document->reportDef()->option();
    option->setReportName(reportName->text());
    // The index is cast straight to the enum, here and in reverse in setupPage(), so the entries
    // of the combo must stay in the order of Vedado::ReportType.
    option->setReportType(static_cast<Vedado::ReportType>(comboReportType->currentIndex()));
    option->setOrientation(radioP->isChecked() ? VedadoPrinter::Portrait : VedadoPrinter::Landscape);
    option->setPaperSize(comboPageSize->currentText(), QSizeF(spWidth->value(), spHeight->value()));
    // Zero or less is stored as -1; a value such as 300 is stored unchanged.
    option->setPrintResolution(spResolution->value() > 0 ? spResolution->value() : -1);
    option->setEmptyValue(lineEditEvEmptyValue->text());
    if (comboEncoding->currentIndex() != m_shownEncoding)
        option->setEncoding(comboEncoding->currentText());
    applyFont();
    if (comboColor->currentIndex() != m_shownColor)
        option->setBackColor(comboColor->color());
    // Creates and removes sections in the definition, so it has to run before
    // updateSectionsByReportDef() below.
    applySections();
    option->setLeftMarginMM(spLeft->value());
    option->setRightMarginMM(spRight->value());
    option->setTopMarginMM(spTop->value());
    option->setBottomMarginMM(spBottom->value());
    option->setZoneSpacing(sbZoneSpacing->value());
    option->setDoublePassMode(cbDoublePass->isChecked());
    option->setDataTrimming(cbDataTrim->isChecked());
    option->setLanguages(languages());
    option->setZonesAreBreakable(cbZoneBreak->isChecked());
    option->setSubReportOnNewPage(cbSubReportNewPage->isChecked());
    option->setSubReportResetPageNo(cbSubReportResetsPageNo->isChecked());
    // Two outcomes only: unless rbUseDefault is checked, LeaveBlank is written.
    option->setLanguageRole(rbUseDefault->isChecked() ? VedadoPageOption::UseDefaultLanguage
                                                      : VedadoPageOption::LeaveBlank);
    option->setHtmlBodyStyle(wHtmlBodyOptions->toPlainText());
    option->setHtmlHead(wHtmlHeadOptions->toPlainText());
    option->setCustomData(wCustomOptions->toPlainText());
    option->setupdateOnlyCurrentDataSourceVariables(cbUpdateCurrentVars->isChecked());
    option->setVariableErrorAlert(cbVarErrorChk->isChecked());
    option->setLabelColumnCount(wLabelColumns->value());
    option->setLabelRowCount(wLabelRows->value());
    // An unset size (-1) shows as 0 and stays unset unless the user enters one.
    const QSizeF enteredLabel(wLabelWidth->value(), wLabelHeight->value());
    if (enteredLabel != m_shownLabelSize)
        option->setLabelSize(enteredLabel);
    option->setLabelHorizontalGap(wLabelHGap->value());
    option->setLabelVerticalGap(wLabelVGap->value());
    // Vertical is written whenever the horizontal button is not checked, even if neither button
    // is.
    option->setLabelDirection(wLabelDirectionH->isChecked() ? Vedado::Horizontal : Vedado::Vertical);
    option->setEndless(cbEndless->isChecked());
    applyTableOfContents();

    // The document is updated last, once the options and sections in the definition are complete;
    // earlier it would work from a mix of old and new settings.
    m_document->updateSectionsByReportDef();
    m_document->updatePageSettings();
    m_document->setDocumentModified();
}
