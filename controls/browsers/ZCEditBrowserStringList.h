#pragma once

#include "ZCEditorPopup.h"
#include "ZLineEditBrowser.h"

class ZCListBoxText;

/// The pop-up of ZCEditBrowserStringList: a sorted list whose strings are edited in place.
class ZCEditorPopupStringList : public ZCEditorPopup
{
    Q_OBJECT
public:
    explicit ZCEditorPopupStringList(QWidget *pParent = nullptr);

    ZCListBoxText *GetListBox() const { return m_listBox; }

signals:
    void stringListChanged();

protected:
    void onAceptar() override { emit stringListChanged(); }

private:
    ZCListBoxText *m_listBox;
};

/// Edits a list of strings in a pop-up, and shows the first of them.
class ZCEditBrowserStringList : public ZLineEditBrowser
{
    Q_OBJECT
public:
    explicit ZCEditBrowserStringList(QWidget *pParent = nullptr);

    void SetStringList(const QStringList &strings);
    QStringList GetStringList() const { return m_strings; }

protected slots:
    void OnStringListChanged();

protected:
    void onPressBrowser() override;

private:
    void fillPopup();

    QStringList m_strings;
    ZCEditorPopupStringList *m_popup = nullptr;
};
