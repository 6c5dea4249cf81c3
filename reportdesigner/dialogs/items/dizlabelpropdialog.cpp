/*
 * Edits a label through language tabs, two option tabs and the print-when panel. The constructor
 * copies the item's translations before any tab is filled; applyChanges passes that copy on to
 * tell languages the item already had from those the tabs added. DIZItemTextOptions carries the
 * other text properties in both directions, with load in the constructor and store on OK.
 */
#include "dizlabelpropdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizfieldexpwidget.h"
#include "dizfieldtextedit.h"
#include "dizformgeometry.h"
#include "dizitemtextoptions.h"
#include "dizlanguage.h"
#include "vedadolabelitem.h"

#include <QTabBar>

DIZLabelPropDialog::DIZLabelPropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoLabelItem *>(item)), m_document(document),
      m_language(new DIZLanguage(this)), m_originalTexts(m_item->translations())
{
    setupUi(this);
    tabGeneral->setLabelMode();
    tabSpecial->setLabelMode();

    // The languages and the current one come from the report's options, not from the item, so a
    // label can show tabs for languages it has no text in yet.
    const VedadoPageOption *options = document->reportDef()->option();
    m_language->setCurrentLanguage(options->currentLanguage());
    m_language->setLanguages(options->languages());
    m_language->setTabWidget(tabLabel);
    m_language->createTabs(document, item, nullptr, tr("Label"), false, m_item->translations(), nullptr, this);
    // Made after the form, the text editors would come last in the Tab order; each follows the tabs above it.
    QWidget *previous = tabLabel->tabBar();
    // Each editor is chained to the one before it, starting at the tab bar: with two languages the
    // order is tab bar, first editor, second editor. Pages of another type are passed over and do
    // not break the chain.
    for (int index = 0; index < tabLabel->count(); ++index) {
        if (auto *page = qobject_cast<DIZFieldExpWidget *>(tabLabel->widget(index))) {
            QWidget::setTabOrder(previous, page->editor);
            previous = page->editor;
        }
    }
    // The tabs add the report's missing languages to the map they fill, which must not be the item's own: a
    // cancelled dialog would leave them in it.
    QHash<QString, QString> shown = m_originalTexts;
    m_language->assignTranslations(DIZLanguage::ToTabs, shown);

    m_textOptions.load(m_item, tabGeneral, tabSpecial);
    btnCondFormat->setConditionalFormatCode(m_item->code());
    printWhenPanel->setMode(DIZPrintWhenPanel::ItemMode);
    printWhenPanel->setOptions(item, document);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

void DIZLabelPropDialog::applyChanges()
{
    // Works directly on the item's own map, with the copy taken at opening as the reference for
    // which empty entries may go.
    DIZItemTextOptions::storeTranslations(m_language, m_item->translations(), m_originalTexts);
    printWhenPanel->getOptions(m_item);

    m_textOptions.store(m_item);
    m_item->setCode(btnCondFormat->conditionalFormatCode());

    m_item->update();
    // Tested on the item after store, so the new settings decide. A label that wraps or has
    // automatic height keeps its size here.
    if (!m_item->isAutoHeight() && !m_item->wordWrap())
        m_item->adjustSize();
    // Follows store, because the toolbar has to show the alignment that the item now has.
    DIZItemTextOptions::showAlignment(m_document, m_item->alignment());
    m_document->setDocumentModified();
}

// Empty because the edits live in the controls and in a copy of the translations until
// applyChanges.
void DIZLabelPropDialog::discardChanges() {}

void DIZLabelPropDialog::accept()
{
    applyChanges();
    QDialog::accept();
}

void DIZLabelPropDialog::reject()
{
    discardChanges();
    QDialog::reject();
}
