#include "ZCEditBrowserStringList.h"

#include "ZCIcon.h"
#include "ZCListBoxText.h"

#include <QListWidget>

ZCEditorPopupStringList::ZCEditorPopupStringList(QWidget *pParent)
    : ZCEditorPopup(pParent), m_listBox(new ZCListBoxText(this, true))
{
    setEditor(m_listBox);
}

ZCEditBrowserStringList::ZCEditBrowserStringList(QWidget *pParent) : ZLineEditBrowser(pParent, true)
{
    setReadOnly(true);
    SetIcono(ZCIcon(QStringLiteral(":/Resources/tg_fuente.png")));
}

void ZCEditBrowserStringList::SetStringList(const QStringList &strings)
{
    m_strings = strings;
    setText(m_strings.value(0));
    if (m_popup)
        fillPopup();
}

void ZCEditBrowserStringList::fillPopup()
{
    m_popup->GetListBox()->GetListWidget()->clear();
    m_popup->GetListBox()->AddStrings(m_strings);
}

void ZCEditBrowserStringList::onPressBrowser()
{
    if (!m_popup) {
        m_popup = new ZCEditorPopupStringList(this);
        fillPopup();
        connect(m_popup, &ZCEditorPopupStringList::stringListChanged, this,
                &ZCEditBrowserStringList::OnStringListChanged);
    }
    m_popup->show();
}

void ZCEditBrowserStringList::OnStringListChanged()
{
    if (!m_popup)
        return;

    const QListWidget *list = m_popup->GetListBox()->GetListWidget();
    m_strings.clear();
    for (int row = 0; row < list->count(); ++row)
        m_strings.append(list->item(row)->text());

    if (!m_strings.isEmpty()) {
        setText(m_strings.first());
        emit editingFinished();
    }
}
