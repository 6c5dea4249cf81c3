#pragma once

#include "KrvWindowTitleBar_p.h"

#include <optional>

namespace Korvan {

/// The frame for Qt's own window handling: a frameless window with the frame in its contents margins.
class WindowTitleBarPrivateQt : public WindowTitleBarPrivate
{
public:
    using WindowTitleBarPrivate::WindowTitleBarPrivate;

    bool isActive() const override;
    /// Qt has no way to ask the window manager for its menu.
    void showSystemMenu(const QPoint &) override {}

protected:
    bool frameEventFilter(QObject *watched, QEvent *event) override;
    bool installWindow() override;
    void resetWindow() override;
    void updateFrame(bool force) override;
    void resizeNonClientEvent(const QSize &size) override;
    bool mouseEventFilter(QObject *watched, QEvent *event) override;
    void nativeCommand(QMouseEvent *event, Qt::WindowFrameSection section) override;
    QPoint mapFromGlobal(const QPoint &globalPos) const override;
    QPoint tranlateToNonClient(const QPoint &pos) const override { return pos; }

private:
    /// A move or resize that the window system declined.
    struct Drag
    {
        Qt::WindowFrameSection section;
        QPoint start;
        QRect geometry;
    };

    void changeWindowFlags(Qt::WindowFlags flags);
    void paintWindow(const QPaintEvent *event);

    void handOverDrag(const QPoint &globalPos, Qt::WindowFrameSection section);
    bool isDragMode() const { return m_drag.has_value(); }
    void startDrag(const QPoint &globalPos, Qt::WindowFrameSection section);
    void dragMove(const QPoint &globalPos);
    void stopDrag();

    bool m_dragRequested = false;
    std::optional<Drag> m_drag;
};

} // namespace Korvan
