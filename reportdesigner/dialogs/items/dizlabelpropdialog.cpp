#include "dizlabelpropdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizformgeometry.h"
#include "dizitemtextoptions_p.h"
#include "dizlanguage.h"
#include "vedadolabelitem.h"

DIZLabelPropDialog::DIZLabelPropDialog(VedadoItem *item, DIZDocument *document)
    : QDialog(document), m_item(static_cast<VedadoLabelItem *>(item)), m_document(document),
      m_language(new DIZLanguage(this))
{
    setupUi(this);
    tabGeneral->setLabelMode();
    tabSpecial->setLabelMode();

    const VedadoPageOption *options = document->reportDef()->option();
    m_language->setCurrentLanguage(options->currentLanguage());
    m_language->setLanguages(options->languages());
    m_language->setTabWidget(tabLabel);
    m_language->createTabs(document, item, nullptr, tr("Label"), false, m_item->translations(), nullptr, this);
    m_language->assignTranslations(DIZLanguage::ToTabs, m_item->translations());

    tabGeneral->comboBGMode->setCurrentIndex(m_item->backgroundMode() == VedadoTextStyle::Filled ? 1 : 0);
    tabGeneral->comboBackColor->setStandardColors();
    tabGeneral->comboBackColor->setColorDialogEnabled(true);
    tabGeneral->comboBackColor->setCurrentColor(m_item->backColor(), true);
    tabGeneral->cbWordWrap->setChecked(m_item->wordWrap());
    tabGeneral->cbWrapAnywhere->setChecked(m_item->wrapAnywhere());
    tabGeneral->cbBGDesign->setChecked(m_item->designerBackground());
    tabGeneral->cbClickable->setChecked(m_item->isClickable());
    tabGeneral->cbAutoHeight->setChecked(m_item->isAutoHeight());
    tabGeneral->cbPinLeft->setChecked(m_item->pinToLeft());
    tabGeneral->cbPinRight->setChecked(m_item->pinToRight());
    loadTextOptions();
    btnCondFormat->setConditionalFormatCode(m_item->code());
    printWhenPanel->setMode(DIZPrintWhenPanel::ItemMode);
    printWhenPanel->setOptions(item, document);

    auto *geometry = new DIZFormGeometry(this, nullptr, QString());
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    geometry->restore();
}

void DIZLabelPropDialog::loadTextOptions()
{
    tabSpecial->setAlignment(m_item->alignment());
    tabSpecial->spRotation->setValue(m_item->textRotation());
    tabSpecial->fillChar->setText(DIZItemTextOptions::fillCharText(m_item->fillChar()));
    tabSpecial->comboCapitalization->setCurrentIndex(m_item->font().capitalization());
    tabSpecial->spSpacing->setValue(int(m_item->font().letterSpacing()));
    m_loadedVAlign = tabSpecial->comboVAlign->currentIndex();
    m_loadedSpacing = tabSpecial->spSpacing->value();
    m_loadedRotation = tabSpecial->spRotation->value();
    m_loadedFillChar = tabSpecial->fillChar->text();
}

void DIZLabelPropDialog::applyChanges()
{
    m_language->assignTranslations(DIZLanguage::ToTranslations, m_item->translations());
    printWhenPanel->getOptions(m_item);

    m_item->setWordWrap(tabGeneral->cbWordWrap->isChecked());
    m_item->setWrapAnywhere(tabGeneral->cbWrapAnywhere->isChecked());
    m_item->setAutoHeight(tabGeneral->cbAutoHeight->isChecked());
    const QColor backColor = tabGeneral->comboBackColor->currentColor();
    if (backColor.isValid())
        m_item->setBackColor(backColor);
    m_item->setBackgroundMode(tabGeneral->comboBGMode->currentIndex() == 1 ? VedadoTextStyle::Filled
                                                                           : VedadoTextStyle::Transparent);
    m_item->setDesignerBackground(tabGeneral->cbBGDesign->isChecked());
    m_item->setClickable(tabGeneral->cbClickable->isChecked());
    if (tabSpecial->spRotation->value() != m_loadedRotation)
        m_item->setTextRotation(tabSpecial->spRotation->value());
    if (tabSpecial->spSpacing->value() != m_loadedSpacing)
        m_item->fontRef().setLetterSpacing(QFont::AbsoluteSpacing, tabSpecial->spSpacing->value());
    m_item->fontRef().setCapitalization(QFont::Capitalization(tabSpecial->comboCapitalization->currentIndex()));
    if (tabSpecial->comboVAlign->currentIndex() != m_loadedVAlign)
        m_item->setAlignment(tabSpecial->getAlignment(m_item->alignment()));
    if (tabSpecial->fillChar->text() != m_loadedFillChar)
        m_item->setFillChar(DIZItemTextOptions::fillCharFromText(tabSpecial->fillChar->text()));
    m_item->setCode(btnCondFormat->conditionalFormatCode());
    m_item->setPinToLeft(tabGeneral->cbPinLeft->isChecked());
    m_item->setPinToRight(tabGeneral->cbPinRight->isChecked());

    m_item->update();
    if (!m_item->isAutoHeight() && !m_item->wordWrap())
        m_item->adjustSize();
    DIZItemTextOptions::showAlignment(m_document, m_item->alignment());
    m_document->setDocumentModified();
}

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
