#include "ZCSettingsMainWindow.h"

#include "ZCDockWidget.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

namespace {

const QLatin1String PosKey("Pos");
const QLatin1String SizeKey("Size");
const QLatin1String MaximizedKey("Maximized");
const QLatin1String StateKey("State");
const QLatin1String DocksKey("StateDocks");

/// The side bars are saved as hidden; restoring the docks shows those that get tabs again.
void hideSideBars(const QMainWindow *window)
{
    for (int side = 0; side < ZCDockWidget::SideCount; ++side) {
        if (QToolBar *bar = ZCDockWidget::GetToolbarMain(window, side))
            bar->hide();
    }
}

/// The room the window manager's frame takes around the window: known once the window is shown, guessed from the
/// style before.
QMargins frameMargins(const QMainWindow *window)
{
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

/// A geometry kept on a larger screen, or on one that is gone, would leave the window partly or wholly off this one,
/// out of the user's reach: it is made to fit the screen it falls on, or the main one, keeping what fits as it was.
void fitToScreen(QMainWindow *window, bool positioned)
{
    QScreen *screen = positioned ? QGuiApplication::screenAt(window->pos()) : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());

    const QSize size = window->size().boundedTo(room.size() - frameSize).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    if (!positioned)
        return;
    const QSize outer = size + frameSize;
    const QPoint pos(qMax(room.left(), qMin(window->x(), room.right() + 1 - outer.width())),
                     qMax(room.top(), qMin(window->y(), room.bottom() + 1 - outer.height())));
    if (pos != window->pos())
        window->move(pos);
}

} // namespace

ZCSettingsMainWindow::ZCSettingsMainWindow(const QString &szGroup) : ZCSettings(szGroup) {}

void ZCSettingsMainWindow::SaveSettings(const QMainWindow *pWindow, unsigned short nFlags)
{
    if (nFlags & Position)
        setValue(PosKey, pWindow->pos());
    if (nFlags & Size) {
        setValue(SizeKey, pWindow->size());
        setValue(MaximizedKey, pWindow->isMaximized());
    }
    if (nFlags & State) {
        const bool hasDocks = ZCDockWidget::TieneDocks(pWindow);
        if (hasDocks)
            hideSideBars(pWindow);
        setValue(StateKey, pWindow->saveState());
        if (hasDocks)
            setValue(DocksKey, ZCDockWidget::SaveMainWindowState(pWindow));
    }
}

bool ZCSettingsMainWindow::LoadSettings(QMainWindow *pWindow, unsigned short nFlags, bool bShowMaximized) const
{
    bool complete = true;
    if (nFlags & Position)
        complete &= loadPosition(pWindow);
    if (nFlags & Size)
        complete &= loadSize(pWindow, bShowMaximized);
    if ((nFlags & (Position | Size)) && !GetMaximized())
        fitToScreen(pWindow, (nFlags & Position) && contains(PosKey));
    if (nFlags & State)
        complete &= loadState(pWindow);
    return complete;
}

bool ZCSettingsMainWindow::GetMaximized() const
{
    return value(MaximizedKey).toBool();
}

bool ZCSettingsMainWindow::loadPosition(QMainWindow *window) const
{
    if (GetMaximized())
        return true;
    if (!contains(PosKey))
        return false;
    window->move(value(PosKey).toPoint());
    return true;
}

bool ZCSettingsMainWindow::loadSize(QMainWindow *window, bool showMaximized) const
{
    if (!contains(SizeKey))
        return false;

    const QSize size = value(SizeKey).toSize();
    if (GetMaximized()) {
        if (showMaximized)
            window->showMaximized();
    } else if (!size.isEmpty()) {
        window->resize(size);
    }
    return true;
}

bool ZCSettingsMainWindow::loadState(QMainWindow *window) const
{
    if (!contains(StateKey))
        return false;
    window->restoreState(value(StateKey).toByteArray());
    if (ZCDockWidget::TieneDocks(window))
        ZCDockWidget::RestoreMainWindowState(window, value(DocksKey).toByteArray());
    return true;
}
