#pragma once

#include "ZCEditorPopup.h"

#include <QAction>
#include <QPointer>

class QToolBar;

/// An action that can carry a pop-up editor under its tool-bar button.
class ZCAction : public QAction
{
    Q_OBJECT
public:
    using QAction::QAction;

    /// Puts the editor in a new, hidden pop-up, which belongs to the action's widget on that bar, and deletes the
    /// previous pop-up. Showing it is up to the host.
    void SetWidgetPopup(QWidget *pEditor, QToolBar *pToolBar);
    ZCEditorPopup *GetPopup() const { return m_popup; }

    void SetShortcut(const QKeySequence &keys, Qt::ShortcutContext context, bool bToolTip);

private:
    QPointer<ZCEditorPopup> m_popup;
};

/// With bToolTip, the tool tip becomes the action's icon text and its shortcut: "Print (Ctrl+P)".
void SetShortcutToAction(QAction *pAction, const QKeySequence &keys, Qt::ShortcutContext context, bool bToolTip);

/// Gives the action an icon of Qt's print-preview dialog, by its base name: "zoom-in", "fit-width".
void setupActionIconQtPrintPreview(QAction *pAction, const QLatin1String &name);
