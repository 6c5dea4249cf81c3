#pragma once

#include <QMargins>

class QWidget;

/// Keeps a window that comes back with a kept geometry within the user's reach.
class ZCScreenFit
{
public:
    /// The room the window manager's frame takes around the window: known once the window is shown, guessed from the
    /// style before.
    static QMargins FrameMargins(const QWidget *pWindow);

    /// A geometry kept on a larger screen, or on one that is gone, would leave the window partly or wholly off this
    /// one: the window is made no larger than the screen it falls on, or the main one, and, when `bPositioned`, moved
    /// onto it, keeping what fits as it was. A window that is not positioned is measured against the screen of its
    /// parent's window, over which it will open.
    static void Fit(QWidget *pWindow, bool bPositioned);
};
