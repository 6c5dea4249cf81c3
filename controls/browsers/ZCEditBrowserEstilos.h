#pragma once

#include "ZCEditorPopup.h"
#include "ZLineEditBrowser.h"

class ZCListBoxCheckEstilos;

/// The pop-up of ZCEditBrowserEstilos: a check list of the styles.
class ZCEditorPopupEstilos : public ZCEditorPopup
{
    Q_OBJECT
public:
    ZCEditorPopupEstilos(QWidget *pParent, uint nEstilos, const QStringList &names, uint nVisible);

    ZCListBoxCheckEstilos *GetListBox() const { return m_listBox; }

signals:
    void estiloChanged(uint nEstilos);

protected:
    void onAceptar() override;

private:
    ZCListBoxCheckEstilos *m_listBox;
};

/// Edits a mask of up to 32 named styles, and shows the names of those that are on.
class ZCEditBrowserEstilos : public ZLineEditBrowser
{
    Q_OBJECT
public:
    explicit ZCEditBrowserEstilos(QWidget *pParent = nullptr);

    /// Name i is that of bit i. The pop-up offers only the styles in nVisible; the others keep their state.
    void setEstilos(uint nEstilos, const QStringList &names, uint nVisible);
    uint getEstilos() const { return m_mask; }
    QString getNombreEstilosActivos(uint nEstilos, const QStringList &names) const;

protected slots:
    void onEstiloChanged(uint nEstilos);

protected:
    void onPressBrowser() override;

private:
    ZCEditorPopupEstilos *m_popup = nullptr;
    uint m_mask = 0;
    QStringList m_names;
    uint m_visibleMask = 0;
};
