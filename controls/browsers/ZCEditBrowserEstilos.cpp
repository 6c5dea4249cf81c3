#include "ZCEditBrowserEstilos.h"

#include "ZCIcon.h"
#include "ZCListBoxCheckEstilos.h"

ZCEditorPopupEstilos::ZCEditorPopupEstilos(QWidget *pParent, uint nEstilos, const QStringList &names, uint nVisible)
    : ZCEditorPopup(pParent), m_listBox(new ZCListBoxCheckEstilos)
{
    m_listBox->setEstilos(nEstilos, names, nVisible);
    setEditor(m_listBox);
}

void ZCEditorPopupEstilos::onAceptar()
{
    emit estiloChanged(m_listBox->getEstilos());
}

ZCEditBrowserEstilos::ZCEditBrowserEstilos(QWidget *pParent) : ZLineEditBrowser(pParent, true)
{
    setReadOnly(true);
    SetIcono(ZCIcon(QStringLiteral(":/Resources/tg_edit.png")));
}

void ZCEditBrowserEstilos::setEstilos(uint nEstilos, const QStringList &names, uint nVisible)
{
    m_mask = nEstilos;
    m_names = names;
    m_visibleMask = nVisible;
    setText(getNombreEstilosActivos(m_mask, m_names));
}

QString ZCEditBrowserEstilos::getNombreEstilosActivos(uint nEstilos, const QStringList &names) const
{
    QStringList active;
    for (int i = 0; i < names.size(); ++i) {
        if (nEstilos & ZCListBoxCheckEstilos::bitOfRow(i))
            active.append(names.at(i));
    }
    return active.join(QLatin1String(" & "));
}

void ZCEditBrowserEstilos::onPressBrowser()
{
    if (m_popup) {
        m_popup->GetListBox()->clear();
        m_popup->GetListBox()->setEstilos(m_mask, m_names, m_visibleMask);
        m_popup->adjustSize();
    } else {
        m_popup = new ZCEditorPopupEstilos(this, m_mask, m_names, m_visibleMask);
        connect(m_popup, &ZCEditorPopupEstilos::estiloChanged, this, &ZCEditBrowserEstilos::onEstiloChanged);
    }
    m_popup->show();
}

void ZCEditBrowserEstilos::onEstiloChanged(uint nEstilos)
{
    m_mask = nEstilos;
    setText(getNombreEstilosActivos(m_mask, m_names));
    emit editingFinished();
}
