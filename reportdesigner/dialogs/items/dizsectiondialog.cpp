/*
 * Edits the properties of one report section: the values come from the section scene, while a
 * changed height also goes to the design section that displays it. The constructor loads the
 * controls, remembers the opening height, tolerance and page-break state, and then lets
 * enableForType restrict the form to what the section type offers. applyChanges writes the
 * remembered properties only if their control has changed, and the others each time.
 */
#include "dizsectiondialog.h"

#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizsectionscene.h"

namespace {
// Stored definitions spell an unconditional page break this way.
const QString alwaysBreak = QStringLiteral("1");
} // namespace

DIZSectionDialog::DIZSectionDialog(DIZDocument *document, DIZDesignSection *section, QWidget *parent)
    : QDialog(parent), m_document(document), m_designSection(section), m_section(section->sectionScene())
{
    setupUi(this);

    leType->setText(m_section->caption());
    leID->setText(m_section->id());
    spHeight->setValue(m_section->height());
    // Read back from the box, which may round the height; an untouched box then compares equal and
    // the exact stored height survives.
    m_openingHeight = spHeight->value();
    spOrphan->setValue(m_section->orphanedTolerance());
    m_openingTolerance = spOrphan->value();
    cbAutoHeight->setChecked(m_section->autoHeight());
    cbStartsOnNewPage->setChecked(m_section->startsOnNewPage());
    cbHideIfBlank->setChecked(m_section->hideIfBlank());
    cbAnchor->setChecked(m_section->anchorToPageFooter());
    cbNotAlone->setChecked(m_section->notAlone());
    // Any other expression, such as a condition, shows as an unticked box, and m_openingPageBreak
    // lets applyChanges leave it alone.
    cbPageBreak->setChecked(m_section->pageBreakExp() == alwaysBreak);
    m_openingPageBreak = cbPageBreak->isChecked();
    printWhenPanel->printWhen->setText(m_section->printWhen());
    printWhenPanel->htmlOptions->setText(m_section->htmlOpt());
    printWhenPanel->setTocDescriptor(m_section->descriptor());

    printWhenPanel->setMode(DIZPrintWhenPanel::SectionMode);
    // There is no item to pass, since the panel serves a section here; its section fields were
    // filled directly above.
    printWhenPanel->setOptions(nullptr, document);
    // Has to follow the loading of the check boxes, because for a page footer it clears two of
    // them.
    enableForType();

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();

    spHeight->setFocus();
    spHeight->selectAll();
}

void DIZSectionDialog::enableForType()
{
    // These four start disabled, and the switch turns on those that the type offers. A disabled
    // box keeps its tick, so a loaded value is written back unchanged.
    for (QCheckBox *box : {cbNotAlone, cbStartsOnNewPage, cbAnchor, cbPageBreak})
        box->setEnabled(false);
    switch (m_section->type()) {
    case VedadoSection::PageFooter:
        for (QCheckBox *box : {cbAutoHeight, cbHideIfBlank}) {
            // Clearing as well as disabling means that OK stores false for both properties of a
            // page footer, even if they were set before.
            box->setChecked(false);
            box->setEnabled(false);
        }
        break;
    case VedadoSection::GroupHeader:
        cbNotAlone->setEnabled(true);
        break;
    case VedadoSection::GroupFooter:
        cbAnchor->setEnabled(true);
        break;
    case VedadoSection::Detail:
        // The id of a detail can be read and copied but not edited; applyChanges writes the same
        // text back.
        leID->setReadOnly(true);
        break;
    case VedadoSection::ReportHeader:
        cbPageBreak->setEnabled(true);
        break;
    case VedadoSection::ReportFooter:
        cbStartsOnNewPage->setEnabled(true);
        cbAnchor->setEnabled(true);
        break;
    default:
        break;
    }
}

void DIZSectionDialog::applyChanges()
{
    m_section->setId(leID->text());
    // If the box opened at 20 and now shows 25, 25 is stored; if it still shows 20, the section's
    // own height is used, with any digits that the box does not show.
    const double height = spHeight->value() != m_openingHeight ? spHeight->value() : m_section->height();
    m_section->setHeight(height);
    m_section->setAutoHeight(cbAutoHeight->isChecked());
    m_section->setHideIfBlank(cbHideIfBlank->isChecked());
    m_section->setPrintWhen(printWhenPanel->printWhen->text());
    m_section->setStartsOnNewPage(cbStartsOnNewPage->isChecked());
    m_section->setAnchorToPageFooter(cbAnchor->isChecked());
    m_section->setHtmlOpt(printWhenPanel->htmlOptions->text());
    m_section->setDescriptor(printWhenPanel->tocDescriptor->text());
    m_section->setNotAlone(cbNotAlone->isChecked());
    if (spOrphan->value() != m_openingTolerance)
        m_section->setOrphanedTolerance(spOrphan->value());
    // A detail's condition is not "1" and has no box here; only the user's toggle replaces it.
    if (cbPageBreak->isEnabled() && cbPageBreak->isChecked() != m_openingPageBreak)
        m_section->setPageBreakExp(cbPageBreak->isChecked() ? alwaysBreak : QString());

    // Tests the tolerance held by the section, so a positive one sets the role even when the box
    // was not touched.
    if (m_section->orphanedTolerance() > 0)
        m_section->setBreakRole(VedadoSection::OrphanTolerance);
    // The visible section is resized before the document arranges its content, so that the
    // arrangement uses the new height; without a height edit both steps are skipped.
    if (spHeight->value() != m_openingHeight) {
        m_designSection->setHeightMM(height);
        m_document->adjustContent();
    }
    m_document->setDocumentModified();
}

void DIZSectionDialog::discardChanges() {}
