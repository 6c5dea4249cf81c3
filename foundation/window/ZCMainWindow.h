#pragma once

#include "ZCSettingsMainWindow.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QProgressBar;
class ZCView;

/// The platform's main window: the standard view menu, a remembered geometry and layout, progress in the status bar,
/// and the registry through which views tell each other of changes.
class ZCMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ZCMainWindow(const QString &szName = QString(), QWidget *pParent = nullptr, Qt::WindowFlags flags = {});
    ~ZCMainWindow() override;

    /// A name, a number and a flag that are kept for the host; the library does not read them.
    const QString &GetNombre() const { return m_name; }
    int GetValorHost() const { return m_hostValue; }
    void SetValorHost(int nValue) { m_hostValue = nValue; }
    bool GetFlagHost() const { return m_hostFlag; }
    void SetFlagHost(bool bFlag) { m_hostFlag = bFlag; }

    /// The view menu, which the first call builds. The host puts it in its menu bar.
    QMenu *createMenuVer();
    /// A new menu that lists the docks and tool bars each time it opens.
    QMenu *createMenuVerToolbars();
    /// A new menu that holds the styles menu.
    QMenu *createMenuPersonalizar();
    /// A new menu with an action for each style. Picking one applies it; ZCApplication::SaveSettings() keeps it.
    QMenu *createMenuAndActionsEstilos();
    /// Makes the three getters below give fresh copies of their menus, for a second view menu. Actions stay shared.
    void DuplicarSubMenusVer();

    QMenu *GetMenuVerToolbars() const { return m_toolbarsMenu; }
    QMenu *GetMenuPersonalizar() const { return m_customizeMenu; }
    QMenu *GetMenuEstilos() const { return m_stylesMenu; }
    /// The separator of the view menu before which a host inserts its own submenus.
    QAction *GetSeparadorMenuVer() const { return m_viewMenuAnchor; }
    QAction *GetAccionFullScreen() const { return m_fullScreenAction; }

    /// The flags are those of ZCSettingsMainWindow.
    void LoadSettings(unsigned short nFlags = ZCSettingsMainWindow::All);
    void SaveSettings(unsigned short nFlags = ZCSettingsMainWindow::All) const;
    bool ExistenSettings() const;

    /// Shows an icon (when a path is given), a title and a bar from 0 to 100 at the right of the status bar.
    void InitProgressBar(const QString &szTitle, const QString &szIconPath = QString());
    void EndProgressBar();

    /// Takes a view out of the registry.
    void SaleView(ZCView *pView);
    /// Calls OnUpdateView() on every view but the sender. Meanwhile views may come, go and broadcast in their turn.
    void UpdateAllViews(ZCView *pSender, int nHint, void *p1 = nullptr, void *p2 = nullptr, void *p3 = nullptr,
                        void *p4 = nullptr, void *p5 = nullptr, void *p6 = nullptr);

protected slots:
    void OnEstiloChange(QAction *pAction);
    void OnFullScreen();

public slots:
    void setTitleProgressBar(const QString &szTitle);
    void setValueProgressBar(int nValue);
    /// Refills the menu that GetMenuVerToolbars() gives.
    void populateMenuVerToolbars();

private:
    friend class ZCView;

    void fillToolbarsMenu(QMenu *menu);
    QMenu *stylesMenu();
    QMenu *copyOf(const QMenu *menu);

    QString m_name;
    int m_hostValue = 0;
    bool m_hostFlag = true;
    Qt::WindowStates m_stateBeforeFullScreen = Qt::WindowMaximized;
    QSize m_sizeBeforeFullScreen;
    QPoint m_posBeforeFullScreen;

    QMenu *m_viewMenu = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_viewMenuAnchor = nullptr;
    QMenu *m_toolbarsMenu = nullptr;
    QMenu *m_customizeMenu = nullptr;
    QMenu *m_stylesMenu = nullptr;

    // They go with the status bar if a host replaces it.
    QPointer<QLabel> m_progressIcon;
    QPointer<QLabel> m_progressTitle;
    QPointer<QProgressBar> m_progressBar;

    QList<ZCView *> m_views; ///< A view that has left is null until the outermost broadcast ends.
    int m_broadcastDepth = 0;
};

/// Switches multi-window mode. Only the windows that are made while it is on are registered.
void SetMultiplesMainWindows(bool bMultiple);

/// With a single window: the one made last, or null once any main window has been destroyed.
/// In multi-window mode: the active one if it is registered, otherwise the youngest that is.
ZCMainWindow *GetMainWindow();
