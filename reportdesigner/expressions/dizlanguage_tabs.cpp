// The language pages of the label and field dialogs. They are DIZLanguage's, but their pages are expression
// editors, which lie above the language table, so this part of the class lives here.

#include "dizfieldexpwidget.h"
#include "dizfieldtextedit.h"
#include "dizlanguage.h"

#include <QDialog>
#include <QTabWidget>

namespace {

// The page with this code carries the plain title; the others add their code, as in "Text" and
// "Text [AA]".
const QString defaultLanguage = QStringLiteral("00");

// Pages are found again by this object name, so creation and look-up must both build it here.
QString pageName(const QString &code)
{
    return QStringLiteral("tab_%1").arg(code);
}

} // namespace

void DIZLanguage::createTabs(DIZDocument *document, VedadoItem *item, QComboBox *sourceTypeCombo, const QString &title,
                             bool withBuilder, QHash<QString, QString> &translations, QCompleter *completer,
                             QDialog *dialog)
{
    if (!m_tabWidget)
        return;
    while (m_tabWidget->count() > 0) {
        QWidget *page = m_tabWidget->widget(0);
        // removeTab only takes the page out of the widget, so it is deleted by hand; this also
        // keeps findChild from meeting an old page of the same name.
        m_tabWidget->removeTab(0);
        delete page;
    }

    // The report's languages come first, then those that only the translations have, so no stored
    // text lacks a page: report codes 00 and AA with translations 00 and BB give 00, AA, BB.
    m_pageCodes = reportCodes();
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        if (!m_pageCodes.contains(it.key()))
            m_pageCodes.append(it.key());

    for (const QString &code : qAsConst(m_pageCodes)) {
        auto *page = new DIZFieldExpWidget(m_tabWidget);
        page->setObjectName(pageName(code));
        page->setItem(item);
        page->setDocument(document);
        page->setSourceTypeCombo(sourceTypeCombo);
        if (!withBuilder)
            page->hideExpButton();
        if (completer)
            page->editor->setCompleter(completer);
        if (dialog)
            connect(page->editor, &DIZFieldTextEdit::ctrlEnter, dialog, &QDialog::accept);
        const QString text = code == defaultLanguage ? title : title + QStringLiteral(" [%1]").arg(code);
        m_tabWidget->addTab(page, text);
    }
}

void DIZLanguage::assignTranslations(AssignMode mode, QHash<QString, QString> &translations)
{
    // Raised only while reading from the tabs, so after a ToTabs call it is false.
    m_multiLine = false;
    if (!m_tabWidget)
        return;
    for (const QString &code : qAsConst(m_pageCodes)) {
        auto *page = m_tabWidget->findChild<DIZFieldExpWidget *>(pageName(code));
        if (!page)
            continue;
        // operator[] adds an empty entry for a code without a translation, in both directions, so
        // afterwards the map has an entry for each page found.
        QString &text = translations[code];
        if (mode == ToTabs) {
            page->editor->setPlainText(text);
        } else {
            text = page->editor->toPlainText();
            if (text.contains(QLatin1Char('\n')))
                m_multiLine = true;
        }
        if (code == m_currentLanguage) {
            m_tabWidget->setCurrentWidget(page);
            page->editor->setFocus();
            page->editor->selectAll();
        }
    }
}

void DIZLanguage::setCompleter(QCompleter *completer)
{
    if (!m_tabWidget)
        return;
    for (const QString &code : qAsConst(m_pageCodes))
        if (auto *page = m_tabWidget->findChild<DIZFieldExpWidget *>(pageName(code)))
            page->editor->setCompleter(completer);
}

// Changes the editors only; the translations map follows when assignTranslations next reads the
// tabs.
void DIZLanguage::setValueToAllTabs(const QString &text)
{
    if (!m_tabWidget)
        return;
    for (const QString &code : qAsConst(m_pageCodes))
        if (auto *page = m_tabWidget->findChild<DIZFieldExpWidget *>(pageName(code)))
            page->editor->setPlainText(text);
}

bool DIZLanguage::isMultiEdited() const
{
    if (!m_tabWidget)
        return false;
    // Looks for text in the report's other languages. Pages that came only from the translations
    // are not considered, and a lone space counts as text.
    for (const QString &code : reportCodes()) {
        if (code == m_currentLanguage)
            continue;
        auto *page = m_tabWidget->findChild<DIZFieldExpWidget *>(pageName(code));
        if (page && !page->editor->toPlainText().isEmpty())
            return true;
    }
    return false;
}
