#include "dizdragcancel_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

DIZDragCancel::DIZDragCancel(QWidget *target, std::function<void()> cancel)
    : m_target(target), m_button(QGuiApplication::mouseButtons()), m_cancel(std::move(cancel))
{
    // Escape goes to the focus widget and a second button may be pressed anywhere, so the whole application is
    // watched, but only while the drag lasts.
    qApp->installEventFilter(this);
}

DIZDragCancel::~DIZDragCancel()
{
    qApp->removeEventFilter(this);
}

void DIZDragCancel::cancelNow()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_cancel)
        m_cancel();
}

bool DIZDragCancel::isOnTarget(QObject *watched) const
{
    // Mouse events come to the window first and then to the widget.
    if (!m_target || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return widget == m_target || m_target->isAncestorOf(widget);
}

bool DIZDragCancel::isTargetWindow(QObject *watched) const
{
    return m_target && watched->isWidgetType() && static_cast<QWidget *>(watched) == m_target->window();
}

bool DIZDragCancel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_over)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress)
                m_keyPressed = true;
            return false;
        }
        // The same Escape must not go on to close the dialog the designer runs in.
        if (event->type() == QEvent::KeyPress)
            cancelNow();
        event->accept();
        return true;
    case QEvent::WindowBlocked:
        // A modal dialog would keep the release from the surface.
        if (isTargetWindow(watched))
            cancelNow();
        return false;
    case QEvent::WindowDeactivate:
        // A user who turns to another window by the keys, as by Alt+Tab with the button still held, has left the drag:
        // the pointer would carry it on unseen. The window manager may also take the focus for a moment by itself,
        // as after a dialog has closed, and then the drag goes on.
        if (m_keyPressed && isTargetWindow(watched))
            cancelNow();
        return false;
    case QEvent::ContextMenu:
        return isOnTarget(watched);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A second button ends the drag. The press that began it is still going up to the parents when the watch
        // begins, and a press elsewhere, as in a dialog that came up, is left alone.
        if (!isOnTarget(watched) || m_button.testFlag(static_cast<QMouseEvent *>(event)->button()))
            return false;
        cancelNow();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (!watched->isWidgetType())
            return false;
        // The watch ends with the gesture, before the release is acted on: what the release opens, such as a new
        // item's dialog, is no part of the drag. A pointer that moves with no button held, as after a release that
        // went elsewhere, ends the gesture too.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            m_over = true;
            qApp->removeEventFilter(this);
        }
        return m_cancelled && isOnTarget(watched);
    default:
        return false;
    }
}
