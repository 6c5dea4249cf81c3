/*
 * Gives a tool-bar action a replaceable pop-up editor and a shortcut, through free helpers that
 * set the shortcut, tool tip or icon of any QAction.
 */
#include "ZCAction.h"

#include "ZCIcon.h"

#include <QToolBar>

void ZCAction::SetWidgetPopup(QWidget *pEditor, QToolBar *pToolBar)
{
    // widgetForAction() returns null when the action is not on that bar; the bar itself then
    // becomes the pop-up's parent.
    QWidget *button = pToolBar->widgetForAction(this);
    auto *popup = new ZCEditorPopup(button ? button : pToolBar);
    popup->setEditor(pEditor);
    popup->SetVerBotones(false);
    popup->SetSizeGripEnabled(true);
    popup->hide();

    // Not sooner: the editor may have come from the previous pop-up.
    delete m_popup;
    m_popup = popup;
}

void ZCAction::SetShortcut(const QKeySequence &keys, Qt::ShortcutContext context, bool bToolTip)
{
    SetShortcutToAction(this, keys, context, bToolTip);
}

void SetShortcutToAction(QAction *pAction, const QKeySequence &keys, Qt::ShortcutContext context, bool bToolTip)
{
    pAction->setShortcut(keys);
    pAction->setShortcutContext(context);
    // The tip is composed once, here, so a later change of shortcut or icon text does not reach
    // it.
    if (bToolTip)
        pAction->setToolTip(
            QStringLiteral("%1 (%2)").arg(pAction->iconText(), keys.toString(QKeySequence::NativeText)));
}

void setupActionIconQtPrintPreview(QAction *pAction, const QLatin1String &name)
{
    // "zoom-in" leads to zoom-in-24.png and zoom-in-32.png in this folder.
    const QString base = QLatin1String(":/qt-project.org/dialogs/qprintpreviewdialog/images/") + name;
    ZCIcon icon;
    icon.addFile(base + QLatin1String("-24.png"), QSize(24, 24));
    icon.addFile(base + QLatin1String("-32.png"), QSize(32, 32));
    pAction->setIcon(icon);
}
