#pragma once

#include <Qt>

class QContextMenuEvent;
class QMouseEvent;
class QPainter;
class QPoint;
class QRect;
class QRegion;
class QSize;
class QWidget;

namespace Korvan {

/// Whoever paints and operates the non-client area of a window: its title bar and its border.
/// Positions are in the window's coordinates unless they are called global.
class WindowStyleHelperAbstract
{
public:
    virtual ~WindowStyleHelperAbstract() = default;

    virtual void setWindow(QWidget *window) { m_window = window; }
    virtual void update(const QRect &rect) = 0;
    virtual void update(const QRegion &region) = 0;
    virtual bool isActive() const = 0;
    virtual bool underMouse() const = 0;
    virtual void showSystemMenu(const QPoint &globalPos) = 0;

    virtual void nonClientActivateEvent(bool active) = 0;
    /// Qt::NoSection paints the whole frame.
    virtual void paintNonClientEvent(QPainter *painter, Qt::WindowFrameSection section) = 0;
    virtual void mousePressNonClientEvent(QMouseEvent *event) = 0;
    virtual void mouseReleaseNonClientEvent(QMouseEvent *event) = 0;
    virtual void mouseDoubleClickNonClientEvent(QMouseEvent *event) = 0;
    virtual void mouseMoveNonClientEvent(QMouseEvent *event) = 0;
    virtual void mouseNonClientOver(const QPoint &pos) = 0;
    virtual void mouseNonClientOut(const QPoint &pos) = 0;
    virtual void mouseContextNonClientEvent(QContextMenuEvent *event) = 0;
    virtual void resizeNonClientEvent(const QSize &size) = 0;

protected:
    QWidget *m_window = nullptr;
};

} // namespace Korvan
