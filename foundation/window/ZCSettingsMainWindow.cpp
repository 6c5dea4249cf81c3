#include "ZCSettingsMainWindow.h"

#include "ZCDockWidget.h"
#include "ZCScreenFit_p.h"

#include <QMainWindow>
#include <QToolBar>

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
        ZCScreenFit::Fit(pWindow, (nFlags & Position) && contains(PosKey));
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
