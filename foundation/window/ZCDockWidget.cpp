/*
 * Switches docks between pinned and auto-hiding and moves them in and out as the pointer moves.
 * Event filters on the dock and its parent feed eventFilter(), which tracks the mouse button and
 * calls followPointer() to show the dock, stop its countdown or start it. SetAutoOcultable()
 * changes the mode and adds or removes the dock's tab, which carries a pointer to the dock. The
 * tabs live in four side tool bars that are created together and found again by object name.
 * Docking, floating and showing a dock can change its mode too.
 */
#include "ZCDockWidget.h"

#include "ZCTitleBarWidget.h"

#include <QEvent>
#include <QMainWindow>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int HideDelayMs = 500;
// Pixels around the dock that still count as on it, so that a pointer slightly outside its edge
// does not start the countdown.
constexpr int Surroundings = 10;

struct SideBar
{
    // GetToolbarMain() finds the bar by this name, so it must differ from side to side.
    const char *objectName;
    // Only marked for translation here; createSideBar() translates it when the bar is made.
    const char *title;
    Qt::Orientation orientation;
    QTabBar::Shape shape;
    Qt::ToolBarArea toolBarArea;
    Qt::DockWidgetArea dockArea;
};

// In the order of ZCDockWidget::Side.
constexpr SideBar sideBars[ZCDockWidget::SideCount] = {
    {"LeftDocks", QT_TRANSLATE_NOOP("ZCDockWidget", "Docks izquierda"), Qt::Vertical, QTabBar::RoundedWest,
     Qt::LeftToolBarArea, Qt::LeftDockWidgetArea},
    {"RightDocks", QT_TRANSLATE_NOOP("ZCDockWidget", "Docks derecha"), Qt::Vertical, QTabBar::RoundedEast,
     Qt::RightToolBarArea, Qt::RightDockWidgetArea},
    {"TopDocks", QT_TRANSLATE_NOOP("ZCDockWidget", "Docks arriba"), Qt::Horizontal, QTabBar::RoundedNorth,
     Qt::TopToolBarArea, Qt::TopDockWidgetArea},
    {"BottomDocks", QT_TRANSLATE_NOOP("ZCDockWidget", "Docks abajo"), Qt::Horizontal, QTabBar::RoundedSouth,
     Qt::BottomToolBarArea, Qt::BottomDockWidgetArea},
};

int sideOf(Qt::DockWidgetArea area)
{
    for (int side = 0; side < ZCDockWidget::SideCount; ++side) {
        if (sideBars[side].dockArea == area)
            return side;
    }
    return ZCDockWidget::NoSide;
}

void createSideBar(QMainWindow *window, const SideBar &side)
{
    auto *toolBar = new QToolBar(ZCDockWidget::tr(side.title), window);
    toolBar->setObjectName(QLatin1String(side.objectName));
    toolBar->setOrientation(side.orientation);
    toolBar->setAllowedAreas(side.toolBarArea);
    toolBar->setFloatable(false);
    toolBar->setMovable(false);

    auto *tabBar = new QTabBar(toolBar);
    tabBar->setShape(side.shape);
    tabBar->setDrawBase(false);
    tabBar->setDocumentMode(true);
    tabBar->setMovable(true);
    // The tab bar must stay the tool bar's first action, as tabBarOf() looks for it there.
    toolBar->addWidget(tabBar);

    window->addToolBar(side.toolBarArea, toolBar);
    toolBar->hide();
}

} // namespace

ZCDockWidget::ZCDockWidget(const QString &szTitle, QWidget *pParent, Qt::WindowFlags flags)
    : QDockWidget(szTitle, pParent, flags)
{
    Init();
}

ZCDockWidget::ZCDockWidget(QWidget *pParent, Qt::WindowFlags flags) : QDockWidget(pParent, flags)
{
    Init();
}

ZCDockWidget::~ZCDockWidget()
{
    // The tab holds a bare pointer to this dock, so it must not outlive it. If the tab bar has
    // been deleted first, m_tabBar is null and nothing happens.
    removeTab();
}

void ZCDockWidget::Init()
{
    m_titleBar = new ZCTitleBarWidget(this);
    setTitleBarWidget(m_titleBar);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    connect(this, &QDockWidget::dockLocationChanged, this, &ZCDockWidget::onLocationChanged);
    connect(this, &QDockWidget::topLevelChanged, this, &ZCDockWidget::onTopLevelChanged);

    attachToParent();
    installEventFilter(this);
}

void ZCDockWidget::attachToParent()
{
    QMainWindow *window = mainWindow();
    // The four bars are made together, so the left one tells whether they all exist.
    if (window && !GetToolbarMain(LeftSide)) {
        for (const SideBar &side : sideBars)
            createSideBar(window, side);
    }
    // placeTab() comes here again, which is harmless: Qt keeps a filter object once per watched
    // object.
    if (parent())
        parent()->installEventFilter(this);
}

QMainWindow *ZCDockWidget::mainWindow() const
{
    return qobject_cast<QMainWindow *>(parent());
}

QList<ZCDockWidget *> ZCDockWidget::neighbours() const
{
    QList<ZCDockWidget *> docks;
    const QMainWindow *window = mainWindow();
    if (!window)
        return docks;

    const Qt::DockWidgetArea area = window->dockWidgetArea(const_cast<ZCDockWidget *>(this));
    for (ZCDockWidget *dock : window->findChildren<ZCDockWidget *>()) {
        // An auto-hidden dock counts even while it is out of sight, but a closed pinned one does
        // not.
        if (dock != this && !dock->isFloating() && (dock->m_autoHide || dock->isVisible())
            && window->dockWidgetArea(dock) == area)
            docks.append(dock);
    }
    return docks;
}

void ZCDockWidget::SetAutoOcultable(bool bOn, bool bPropagate)
{
    const bool wasOn = m_autoHide;
    m_autoHide = bOn;
    m_titleBar->updateButtons();

    // Switching on does not hide the dock; that is left to the countdown that followPointer()
    // starts.
    if (bOn) {
        placeTab();
    } else {
        // A countdown that ran on would hide a pinned dock, with no tab to bring it back.
        m_hideTimer->stop();
        removeTab();
        // Showing is QWidget's: the other docks of the area may not have been pinned yet, and must not be followed.
        if (wasOn && !isVisible())
            QDockWidget::setVisible(true);
    }

    if (bPropagate) {
        // The list already covers the area, so each dock switches without propagating further.
        for (ZCDockWidget *dock : neighbours()) {
            if (dock->m_autoHide != bOn)
                dock->SetAutoOcultable(bOn, false);
        }
    }
}

void ZCDockWidget::SetAutoOcultableSegunArea()
{
    const QList<ZCDockWidget *> docks = neighbours();
    // A dock that is alone in its area becomes pinned.
    SetAutoOcultable(!docks.isEmpty() && docks.first()->m_autoHide, false);
}

void ZCDockWidget::ShowDockAutoOcultable()
{
    // Docks that are still counting down go at once, so that they do not share the area with this
    // one.
    for (ZCDockWidget *dock : neighbours()) {
        if (dock->m_hideTimer->isActive()) {
            dock->m_hideTimer->stop();
            dock->hide();
        }
    }
    // A countdown left from an earlier exit would hide the dock just after it was shown.
    m_hideTimer->stop();
    show();
    if (const int tab = GetTabToolbarMain(); tab >= 0)
        m_tabBar->setCurrentIndex(tab);
}

void ZCDockWidget::HideDockAutoOcultable()
{
    // Restarting would put off the hiding with every move of the pointer. If it leaves at 0 ms and
    // moves again at 300, the dock still hides at 500, not at 800.
    if (!m_hideTimer->isActive())
        m_hideTimer->start(HideDelayMs);
}

int ZCDockWidget::GetTabToolbarMain() const
{
    // The user can reorder the tabs, so the index is looked up each time instead of being stored.
    for (int tab = 0; m_tabBar && tab < m_tabBar->count(); ++tab) {
        if (m_tabBar->tabData(tab).value<ZCDockWidget *>() == this)
            return tab;
    }
    return -1;
}

QToolBar *ZCDockWidget::GetToolbarMain(int nSide) const
{
    return GetToolbarMain(mainWindow(), nSide);
}

QToolBar *ZCDockWidget::GetToolbarMain(const QMainWindow *pWindow, int nSide)
{
    const QString name = GetNombreToolbarMain(nSide);
    // The name is empty for an index out of range, and findChild() could then match any tool bar.
    return pWindow && !name.isEmpty() ? pWindow->findChild<QToolBar *>(name) : nullptr;
}

QString ZCDockWidget::GetNombreToolbarMain(int nSide)
{
    return nSide >= 0 && nSide < SideCount ? QString::fromLatin1(sideBars[nSide].objectName) : QString();
}

bool ZCDockWidget::TieneDocks(const QMainWindow *pWindow)
{
    return pWindow && pWindow->findChild<ZCDockWidget *>();
}

QTabBar *ZCDockWidget::tabBarOf(const QMainWindow *window, int side)
{
    const QToolBar *toolBar = GetToolbarMain(window, side);
    return toolBar ? qobject_cast<QTabBar *>(toolBar->widgetForAction(toolBar->actions().value(0))) : nullptr;
}

void ZCDockWidget::placeTab()
{
    const QMainWindow *window = mainWindow();
    const int side = window ? sideOf(window->dockWidgetArea(this)) : NoSide;
    if (side == NoSide)
        return;

    // The dock may have been made without a parent, and have got this one from addDockWidget().
    attachToParent();
    // Must come before m_tabBar changes, since the old tab is looked up through it. A dock that
    // goes from left to right thus leaves no tab behind.
    removeTab();
    m_tabBar = tabBarOf(window, side);
    if (!m_tabBar)
        return;
    m_tabBar->setTabData(m_tabBar->addTab(windowTitle()), QVariant::fromValue(this));
    m_tabBar->parentWidget()->show();
}

void ZCDockWidget::removeTab()
{
    const int tab = GetTabToolbarMain();
    if (tab < 0)
        return;
    m_tabBar->removeTab(tab);
    if (m_tabBar->count() == 0)
        m_tabBar->parentWidget()->hide();
    m_tabBar = nullptr;
}

void ZCDockWidget::setWindowTitle(const QString &szTitle)
{
    // QWidget's setWindowTitle() is not virtual, so a call through a base pointer leaves the tab's
    // text as it was.
    if (const int tab = GetTabToolbarMain(); tab >= 0)
        m_tabBar->setTabText(tab, szTitle);
    QDockWidget::setWindowTitle(szTitle);
}

void ZCDockWidget::setVisible(bool bVisible)
{
    const bool wasVisible = isVisible();
    QDockWidget::setVisible(bVisible);
    // Only a pinned, docked dock that has really appeared takes on the area's mode. An auto-hidden
    // one that slides out must keep its own.
    if (!wasVisible && isVisible() && !m_autoHide && !isFloating())
        SetAutoOcultableSegunArea();
}

void ZCDockWidget::onLocationChanged(Qt::DockWidgetArea)
{
    if (m_autoHide)
        placeTab();
}

void ZCDockWidget::onTopLevelChanged(bool bTopLevel)
{
    if (bTopLevel) {
        // The neighbours stay as they are, since only this dock leaves the area.
        SetAutoOcultable(false, false);
        // Changing the title bar would end the drag that floats the dock, so that waits for the release.
        if (!m_pressed)
            useOwnTitleBar(false);
    } else {
        SetAutoOcultableSegunArea();
        useOwnTitleBar(true);
    }
}

void ZCDockWidget::onFloating()
{
    setFloating(!isFloating());
}

void ZCDockWidget::onAutoOcultable()
{
    SetAutoOcultable(!m_autoHide, true);
}

void ZCDockWidget::useOwnTitleBar(bool own)
{
    // Null brings back QDockWidget's own title bar. The custom one is removed but not deleted, so
    // it can be set again.
    QWidget *titleBar = own ? m_titleBar : nullptr;
    if (titleBarWidget() != titleBar)
        setTitleBarWidget(titleBar);
}

bool ZCDockWidget::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = m_pressed || isPointerNear();
        break;
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        // Makes the change of title bar that onTopLevelChanged() put off during the drag.
        if (pWatched == this)
            useOwnTitleBar(!isFloating());
        // Has to follow the reset of m_pressed, as followPointer() does nothing while that is set.
        followPointer();
        break;
    case QEvent::Leave:
        m_pressed = false;
        break;
    case QEvent::HoverMove:
        followPointer();
        break;
    default:
        break;
    }
    // The events are only observed and go on to their receivers.
    return false;
}

bool ZCDockWidget::isPointerNear() const
{
    const QRect near = rect().adjusted(-Surroundings, -Surroundings, Surroundings, Surroundings);
    return near.contains(mapFromGlobal(QCursor::pos()));
}

bool ZCDockWidget::isPointerOnTab() const
{
    const int tab = GetTabToolbarMain();
    // tabAt() gives -1 away from the tabs, which would equal the index of a dock without a tab if
    // that were not ruled out first.
    return tab >= 0 && m_tabBar->tabAt(m_tabBar->mapFromGlobal(QCursor::pos())) == tab;
}

void ZCDockWidget::followPointer()
{
    if (!m_autoHide || m_pressed)
        return;

    // Being on the tab shows the dock, while being near it merely cancels a countdown. Anywhere
    // else a visible dock starts to count down, unless it floats as the active window.
    if (isPointerOnTab())
        ShowDockAutoOcultable();
    else if (isPointerNear())
        m_hideTimer->stop();
    else if (isVisible() && !(isFloating() && isActiveWindow()))
        HideDockAutoOcultable();
}
