#pragma once

#include <QDockWidget>
#include <QPointer>

class QMainWindow;
class QTabBar;
class QTimer;
class QToolBar;
class ZCTitleBarWidget;

/// A dock that can auto-hide: it then shows only as a tab in a thin tool bar at its side of the main window,
/// slides out while the pointer is on the tab or on the dock, and hides half a second after the pointer has left.
/// Give each dock an object name of its own, by which its state is saved.
class ZCDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    /// The indices of a main window's side tool bars.
    enum Side { NoSide = -1, LeftSide = 0, RightSide = 1, TopSide = 2, BottomSide = 3, SideCount = 4 };

    explicit ZCDockWidget(const QString &szTitle, QWidget *pParent = nullptr, Qt::WindowFlags flags = {});
    explicit ZCDockWidget(QWidget *pParent = nullptr, Qt::WindowFlags flags = {});
    ~ZCDockWidget() override;

    bool IsAutoOcultable() const { return m_autoHide; }
    /// With bPropagate the other docks of the area that are open or auto-hidden switch too.
    void SetAutoOcultable(bool bOn, bool bPropagate);
    /// Takes on the mode of the other docks of the area.
    void SetAutoOcultableSegunArea();

    /// Slides the dock out, and hides at once the docks of the area that were about to hide.
    void ShowDockAutoOcultable();
    /// Starts the countdown to hiding, unless it is running.
    void HideDockAutoOcultable();

    /// The index of the dock's tab in its side bar; -1 when it has none.
    int GetTabToolbarMain() const;
    /// The tool bar of a Side in the dock's main window, or null.
    QToolBar *GetToolbarMain(int nSide) const;

    /// Also renames the dock's tab.
    void setWindowTitle(const QString &szTitle);
    void setVisible(bool bVisible) override;

    /// Write and read this dock's flag in the window's state.
    void SaveState(QDataStream &stream) const;
    void RestoreState(QDataStream &stream);

    static bool TieneDocks(const QMainWindow *pWindow);
    /// The object name of a Side's tool bar.
    static QString GetNombreToolbarMain(int nSide);
    static QToolBar *GetToolbarMain(const QMainWindow *pWindow, int nSide);

    /// Which of the window's docks are auto-hidden, and the order of their tabs.
    static QByteArray SaveMainWindowState(const QMainWindow *pWindow);
    /// A state that is foreign, cut short or not of the size it claims changes nothing.
    static void RestoreMainWindowState(QMainWindow *pWindow, const QByteArray &state);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

protected slots:
    void onLocationChanged(Qt::DockWidgetArea area);
    void onTopLevelChanged(bool bTopLevel);
    void onFloating();
    void onAutoOcultable();

private:
    friend class ZCTitleBarWidget;

    void Init();
    void attachToParent();
    QMainWindow *mainWindow() const;
    /// The other docks of this dock's area that are open or auto-hidden.
    QList<ZCDockWidget *> neighbours() const;

    static QTabBar *tabBarOf(const QMainWindow *window, int side);
    void placeTab();
    void removeTab();

    void useOwnTitleBar(bool own);
    bool isPointerNear() const;
    bool isPointerOnTab() const;
    void followPointer();

    bool m_autoHide = false;
    bool m_pressed = false; ///< A button went down on or near the dock; hiding waits for its release.
    ZCTitleBarWidget *m_titleBar = nullptr;
    QPointer<QTabBar> m_tabBar;
    QTimer *m_hideTimer = nullptr;
};
