#include "ZCEditBrowserMenu.h"

#include "ZCIcon.h"

#include <QToolButton>

ZCEditBrowserMenu::ZCEditBrowserMenu(QWidget *pParent) : ZLineEditBrowser(pParent, true)
{
    SetIcono(ZCIcon(QStringLiteral(":/Resources/iconoMenu.png")));
}

void ZCEditBrowserMenu::addActionTo(QMenu *pMenu, QAction *pAction)
{
    pMenu->addAction(pAction);
    getLineEdit()->addAction(pAction);
    pAction->setShortcutContext(Qt::WidgetShortcut);
}

void ZCEditBrowserMenu::addAction(QAction *pAction)
{
    addActionTo(&m_dropDown, pAction);
}

QAction *ZCEditBrowserMenu::addSeparador()
{
    return m_dropDown.addSeparator();
}

int ZCEditBrowserMenu::addSubMenu(const QString &szTitle)
{
    return addSubMenu(QIcon(), szTitle);
}

int ZCEditBrowserMenu::addSubMenu(const QIcon &icon, const QString &szTitle)
{
    m_subMenus.append(m_dropDown.addMenu(icon, szTitle));
    return m_subMenus.size() - 1;
}

bool ZCEditBrowserMenu::addActionToSubMenu(QAction *pAction, int nIndex)
{
    QMenu *subMenu = m_subMenus.value(nIndex);
    if (subMenu)
        addActionTo(subMenu, pAction);
    return subMenu != nullptr;
}

bool ZCEditBrowserMenu::addSeparadorToSubMenu(int nIndex)
{
    QMenu *subMenu = m_subMenus.value(nIndex);
    if (subMenu)
        subMenu->addSeparator();
    return subMenu != nullptr;
}

void ZCEditBrowserMenu::onPressBrowser()
{
    m_dropDown.adjustSize();
    m_dropDown.popup(PosicionDesplegable(m_dropDown.size(), this, GetBoton()->height(), this));
}
