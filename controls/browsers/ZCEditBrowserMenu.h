#pragma once

#include "ZLineEditBrowser.h"

#include <QMenu>

/// A line edit whose browse button drops down a menu of the host's actions. Their shortcuts work while the line edit
/// has the focus.
class ZCEditBrowserMenu : public ZLineEditBrowser
{
public:
    explicit ZCEditBrowserMenu(QWidget *pParent = nullptr);

    void addAction(QAction *pAction);
    QAction *addSeparador();

    /// These return the index by which the two below know the sub-menu.
    int addSubMenu(const QString &szTitle);
    int addSubMenu(const QIcon &icon, const QString &szTitle);
    /// False when there is no such sub-menu.
    bool addActionToSubMenu(QAction *pAction, int nIndex);
    bool addSeparadorToSubMenu(int nIndex);

protected:
    void onPressBrowser() override;

private:
    void addActionTo(QMenu *pMenu, QAction *pAction);

    QMenu m_dropDown;
    QList<QMenu *> m_subMenus;
};
