#pragma once

#include "ZCSettings.h"

class QMainWindow;

/// Keeps the geometry and the layout of a main window in a group of the settings store.
class ZCSettingsMainWindow : public ZCSettings
{
public:
    enum Flag : unsigned short {
        Position = 1,
        Size = 2,  ///< and whether the window is maximized
        State = 4, ///< the tool bars and the docks, and which docks are auto-hidden
        All = Position | Size | State
    };

    explicit ZCSettingsMainWindow(const QString &szGroup);

    /// Saving the State hides the side bars of the auto-hidden docks, and they stay hidden: save as the window closes.
    void SaveSettings(const QMainWindow *pWindow, unsigned short nFlags);
    /// True when every key that was needed was there. A window that was saved maximized gets neither its position
    /// nor its size; with bShowMaximized it is shown maximized.
    bool LoadSettings(QMainWindow *pWindow, unsigned short nFlags, bool bShowMaximized) const;
    bool GetMaximized() const;

private:
    bool loadPosition(QMainWindow *window) const;
    bool loadSize(QMainWindow *window, bool showMaximized) const;
    bool loadState(QMainWindow *window) const;
};
