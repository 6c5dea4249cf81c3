/*
 * Moves the text options of a label between the item and the two option tabs. load fills the
 * controls and remembers what some of them then show; store compares against these values and
 * writes those properties only when the control differs, while the rest are written each time.
 * load must therefore run before store, and the tabs, held as plain pointers, must still exist
 * then. The static functions convert the fill character, merge translations and update the
 * toolbar, and need no loaded state.
 */
#include "dizitemtextoptions.h"

#include "dizdocument.h"
#include "dizlabeloptwidget.h"
#include "dizlanguage.h"
#include "dizmainwindow.h"
#include "dizspectextoptwidget.h"
#include "diztextpropertymanager.h"
#include "vedadolabelitem.h"

namespace {
// The highest character code that fillCharFromText accepts.
constexpr ushort lastStoredCode = 255;
}

void DIZItemTextOptions::load(const VedadoLabelItem *item, DIZLabelOptWidget *general, DIZSpecTextOptWidget *text)
{
    m_general = general;
    m_text = text;
    m_general->comboBGMode->setCurrentIndex(item->backgroundMode() == VedadoTextStyle::Filled ? 1 : 0);
    m_general->comboBackColor->setStandardColors();
    m_general->comboBackColor->setColorDialogEnabled(true);
    m_general->comboBackColor->setCurrentColor(item->backColor(), true);
    m_general->cbWordWrap->setChecked(item->wordWrap());
    m_general->cbWrapAnywhere->setChecked(item->wrapAnywhere());
    m_general->cbBGDesign->setChecked(item->designerBackground());
    m_general->cbClickable->setChecked(item->isClickable());
    m_general->cbAutoHeight->setChecked(item->isAutoHeight());
    m_general->cbPinLeft->setChecked(item->pinToLeft());
    m_general->cbPinRight->setChecked(item->pinToRight());

    m_text->setAlignment(item->alignment());
    m_text->spRotation->setValue(item->textRotation());
    m_text->fillChar->setText(fillCharText(item->fillChar()));
    m_text->comboCapitalization->setCurrentIndex(item->font().capitalization());
    // The conversion cuts the fraction: a spacing of 1.5 is shown as 1 and remembered as 1, so
    // store sees no change and the item keeps 1.5.
    m_text->spSpacing->setValue(int(item->font().letterSpacing()));
    // Taken from the controls after filling, not from the item, because a control may have limited
    // or rounded the value; comparing with the item's value would look like an edit.
    m_loadedVAlign = m_text->comboVAlign->currentIndex();
    m_loadedSpacing = m_text->spSpacing->value();
    m_loadedRotation = m_text->spRotation->value();
    m_loadedFillChar = m_text->fillChar->text();
}

void DIZItemTextOptions::store(VedadoLabelItem *item) const
{
    item->setWordWrap(m_general->cbWordWrap->isChecked());
    item->setWrapAnywhere(m_general->cbWrapAnywhere->isChecked());
    item->setAutoHeight(m_general->cbAutoHeight->isChecked());
    // An invalid colour means that the combo has none to offer, and the item keeps its own.
    if (const QColor backColor = m_general->comboBackColor->currentColor(); backColor.isValid())
        item->setBackColor(backColor);
    item->setBackgroundMode(m_general->comboBGMode->currentIndex() == 1 ? VedadoTextStyle::Filled
                                                                        : VedadoTextStyle::Transparent);
    item->setDesignerBackground(m_general->cbBGDesign->isChecked());
    item->setClickable(m_general->cbClickable->isChecked());

    if (m_text->spRotation->value() != m_loadedRotation)
        item->setTextRotation(m_text->spRotation->value());
    // An edited spacing becomes an absolute one, whatever spacing type the font had before.
    if (m_text->spSpacing->value() != m_loadedSpacing)
        item->fontRef().setLetterSpacing(QFont::AbsoluteSpacing, m_text->spSpacing->value());
    // The combo's index is used directly as the QFont::Capitalization value, here and in load, so
    // its entries must keep the enumerator order.
    item->fontRef().setCapitalization(QFont::Capitalization(m_text->comboCapitalization->currentIndex()));
    // The item's present alignment is passed in as the starting point for the new one.
    if (m_text->comboVAlign->currentIndex() != m_loadedVAlign)
        item->setAlignment(m_text->getAlignment(item->alignment()));
    // Without this test an item that has no fill character, shown as an empty text, would come
    // back with a space.
    if (m_text->fillChar->text() != m_loadedFillChar)
        item->setFillChar(fillCharFromText(m_text->fillChar->text()));

    item->setPinToLeft(m_general->cbPinLeft->isChecked());
    item->setPinToRight(m_general->cbPinRight->isChecked());
}

QString DIZItemTextOptions::fillCharText(QChar character)
{
    return character.isNull() ? QString() : QString(character);
}

QChar DIZItemTextOptions::fillCharFromText(const QString &text)
{
    if (text.isEmpty())
        return QLatin1Char(' ');
    // Only the first character counts: "é" has code 233 and is kept, "€" has code 8364 and gives
    // the null character.
    return text.at(0).unicode() <= lastStoredCode ? text.at(0) : QChar();
}

void DIZItemTextOptions::storeTranslations(DIZLanguage *language, QHash<QString, QString> &translations,
                                           const QHash<QString, QString> &original)
{
    // This may add an empty entry for a language that the item never had; the loop then removes
    // it. With only "en" in the original, an empty "de" is erased, while an "en" that the user
    // emptied stays.
    language->assignTranslations(DIZLanguage::ToTranslations, translations);
    for (auto entry = translations.begin(); entry != translations.end();) {
        // erase returns the next entry, so the iterator advances only in the other branch;
        // advancing in both would skip entries.
        if (entry.value().isEmpty() && !original.contains(entry.key()))
            entry = translations.erase(entry);
        else
            ++entry;
    }
}

void DIZItemTextOptions::showAlignment(DIZDocument *document, Qt::Alignment alignment)
{
    // Does nothing for a null document or one without a main window; a missing or different
    // property manager gives a null cast and is skipped as well.
    DIZMainWindow *window = document ? document->mainWindow() : nullptr;
    if (!window)
        return;
    if (auto *manager = qobject_cast<DIZTextPropertyManager *>(window->propertyManager(QStringLiteral("pmtxt"))))
        manager->setAlignment(alignment);
}
