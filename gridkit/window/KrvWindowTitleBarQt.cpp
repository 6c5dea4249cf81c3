/*
 * Carries out the frame with Qt's own means: the window is made frameless, its contents margins
 * grow by the frame, and the frame is painted in the window's paint event. Events of the widget
 * and of its native window arrive in frameEventFilter(), which paints, lays out or passes them to
 * the mouse handling. A press on the frame comes back through nativeCommand(), which queues a drag
 * for the window system. If that declines, m_drag holds the state of a drag that is carried out
 * here with setGeometry().
 */
#include "KrvWindowTitleBarQt_p.h"

#include "KrvPlatform.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace Korvan {
namespace {

/// The part of a paint event that lies in a rectangle.
class PaintEventQt : public QPaintEvent
{
public:
    PaintEventQt(const QPaintEvent &event, const QRect &bounds) : QPaintEvent(event.region() & bounds)
    {
        m_rect = event.rect() & bounds;
    }
};

// The using declaration makes the protected QWidget::event() nameable. The pointer taken from it
// is still a pointer to a QWidget member, so the window is not cast and the call is dispatched to
// its override.
struct WidgetHandlers : QWidget
{
    using QWidget::event;
};

} // namespace

bool WindowTitleBarPrivateQt::isActive() const
{
    return m_window && m_window->isActiveWindow();
}

QPoint WindowTitleBarPrivateQt::mapFromGlobal(const QPoint &globalPos) const
{
    return m_window ? m_window->mapFromGlobal(globalPos) : globalPos;
}

bool WindowTitleBarPrivateQt::installWindow()
{
    if (!WindowTitleBarPrivate::installWindow())
        return false;
    // Saved before the frameless hint is added, because resetWindow() gives exactly these flags
    // back.
    m_savedFlags = m_window->windowFlags();
    m_window->setAttribute(Qt::WA_Hover);
    m_window->setAttribute(Qt::WA_MouseTracking);
    // The size has to be known before the flags change: that may hide and show the window, and the
    // events this causes already come through the filter.
    resizeNonClientEvent(m_window->size());
    changeWindowFlags(m_savedFlags | Qt::FramelessWindowHint);
    return true;
}

void WindowTitleBarPrivateQt::resetWindow()
{
    // Cancels a hand-over that is still queued, which would otherwise run without a window.
    m_dragRequested = false;
    // Comes before the base class lets go of the native window, on which the cursor is put back.
    if (isDragMode())
        stopDrag();
    WindowTitleBarPrivate::resetWindow();

    const Qt::WindowFlags flags = std::exchange(m_savedFlags, {});
    m_windowSize = QSize();
    // Empty flags mean that no frame was installed or that it was reset before. A destroyed window
    // is no longer a QWidget whose setters could be called.
    if (!flags || !m_window || m_windowDestroyed)
        return;
    m_window->setAttribute(Qt::WA_Hover, false);
    m_window->clearMask();
    changeWindowFlags(flags);
}

/// Not QWidget::setWindowFlags(): it ends a dialog's exec(), denies a customised window the frameless hint, and cannot
/// be called while Qt is creating the native window.
void WindowTitleBarPrivateQt::changeWindowFlags(Qt::WindowFlags flags)
{
    QWidget *window = m_window;
    QWindow *handle = window->windowHandle();
    const QRect geometry = window->geometry();
    // Some window managers decide on the decoration only when a window appears. But one that is taken away and
    // brought back at once may lose its maximised state.
    const bool reappear = handle && window->isVisible() && !(window->windowState() & ~Qt::WindowActive);

    // The qualified call bypasses an override such as QDialog::setVisible(), which would end
    // exec() on hiding.
    if (reappear)
        window->QWidget::setVisible(false);
    // Changes the widget's record of its flags without telling the window system, so the native
    // window is given them separately.
    window->overrideWindowFlags(flags);
    if (handle)
        handle->setFlags(flags);
    if (reappear) {
        handle->setGeometry(geometry);
        window->QWidget::setVisible(true);
    }
}

void WindowTitleBarPrivateQt::updateFrame(bool force)
{
    if (!m_window)
        return;
    const Qt::WindowStates state = m_window->windowState();
    const bool wasMaximized = std::exchange(m_maximized, state.testFlag(Qt::WindowMaximized));
    const bool wasFullScreen = std::exchange(m_fullScreen, state.testFlag(Qt::WindowFullScreen));

    // With saved margins of 0 and a frame of 4, 30, 4 and 4 the contents margins become 4, 30, 4,
    // 4, and go back to 0 in full screen.
    const QMargins margins = m_fullScreen ? m_savedMargins : m_savedMargins + m_frameMargins;
    if (margins != m_window->contentsMargins()) {
        m_window->setContentsMargins(margins);
        syncContentsMargins();
    } else if (!force && wasMaximized == m_maximized && wasFullScreen == m_fullScreen) {
        return;
    }
    WindowTitleBarPrivate::updateFrame(force);
    update(QRect(QPoint(), m_windowSize));
}

void WindowTitleBarPrivateQt::resizeNonClientEvent(const QSize &size)
{
    WindowTitleBarPrivate::resizeNonClientEvent(size);
    // Forced, because a plain resize leaves margins and state as they were while the layout still
    // depends on the new size.
    updateFrame(true);
}

bool WindowTitleBarPrivateQt::frameEventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_handle) {
        if (event->type() == QEvent::Move)
            updateMaterialWidgets();
        return mouseEventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::Paint:
        paintWindow(static_cast<QPaintEvent *>(event));
        // paintWindow() has already given the widget its part of the event, so Qt must not deliver
        // it again.
        return true;
    case QEvent::Resize:
        // The widget's event comes at once. The native window's would leave the frame behind for a moment.
        resizeNonClientEvent(static_cast<QResizeEvent *>(event)->size());
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        nonClientActivateEvent(event->type() == QEvent::WindowActivate);
        return false;
    case QEvent::WindowStateChange:
        updateFrame(false);
        return false;
    default:
        return mouseEventFilter(watched, event) || WindowTitleBarPrivate::frameEventFilter(watched, event);
    }
}

void WindowTitleBarPrivateQt::paintWindow(const QPaintEvent *event)
{
    // Through event() and not straight to paintEvent(): that is where a main window paints its dock separators.
    PaintEventQt content(*event, getClientRect());
    (m_window->*&WidgetHandlers::event)(&content);

    const QRegion region = getNonClientRegion() & event->region();
    // With extendView set, styleChanged() lays m_extendedView over the window, and the window
    // itself gets no frame.
    if (options.extendView || region.isEmpty())
        return;
    QPainter painter(m_window);
    // Clear mode makes the pixels transparent whatever the colour. Without it, translucent parts
    // of the frame would blend with what was there before.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect &rect : region)
        painter.fillRect(rect, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRegion(region);
    paintNonClientEvent(&painter, Qt::NoSection);
}

bool WindowTitleBarPrivateQt::mouseEventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        m_dragRequested = false;
    if (!isDragMode())
        return WindowTitleBarPrivate::mouseEventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        dragMove(static_cast<QMouseEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        stopDrag();
    return false;
}

void WindowTitleBarPrivateQt::nativeCommand(QMouseEvent *event, Qt::WindowFrameSection section)
{
    event->accept();
    if (!m_installed || event->button() != Qt::LeftButton)
        return;
    // Cleared by a release, a reset or the first hand-over, so a click that is over before the
    // queued call runs starts no drag.
    m_dragRequested = event->type() != QEvent::MouseButtonDblClick;
    if (m_dragRequested) {
        // After the input that is waiting. A window manager handed a drag whose button is up already, as after a tap,
        // keeps the window stuck to the pointer.
        QMetaObject::invokeMethod(
            this, [this, section, globalPos = event->globalPos()] { handOverDrag(globalPos, section); },
            Qt::QueuedConnection);
    } else if (isMaximized()) {
        m_window->showNormal();
    } else {
        m_window->showMaximized();
    }
}

void WindowTitleBarPrivateQt::handOverDrag(const QPoint &globalPos, Qt::WindowFrameSection section)
{
    if (std::exchange(m_dragRequested, false) && !krv_window_start_native_drag_linux(m_window, globalPos, section))
        startDrag(globalPos, section);
}

void WindowTitleBarPrivateQt::startDrag(const QPoint &globalPos, Qt::WindowFrameSection section)
{
    // Each move is measured against this starting geometry, so a pointer that overshoots the
    // minimum size and returns finds the edge where it left it.
    m_drag = Drag{section, globalPos, m_window->geometry()};
    m_window->grabMouse();
    setCursor(getCursorForFrameSection(section));
}

void WindowTitleBarPrivateQt::dragMove(const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_drag->start;
    const Qt::Edges edges = krv_frameSectionEdges(m_drag->section);
    const QSize minimum = m_window->minimumSize();
    const QSize maximum = m_window->maximumSize();
    // The maximum is applied last and wins if the two limits contradict each other.
    const auto bounded = [&](const QSize &size) { return size.expandedTo(minimum).boundedTo(maximum); };

    QRect rect = m_drag->geometry;
    const QSize pulled = bounded(rect.size() + QSize(delta.x(), delta.y()));
    // For left and top edges, where a positive delta shrinks the window. Take x 100, width 400 and
    // minimum width 380: a delta of 50 gives 350, raised to 380, and the left edge stops at 120
    // while the right one stays at 499.
    const QSize pushed = bounded(rect.size() - QSize(delta.x(), delta.y()));
    if (m_drag->section == Qt::TitleBarArea)
        rect.translate(delta);
    if (edges.testFlag(Qt::RightEdge))
        rect.setWidth(pulled.width());
    if (edges.testFlag(Qt::LeftEdge))
        rect.setLeft(rect.right() - pushed.width() + 1);
    if (edges.testFlag(Qt::BottomEdge))
        rect.setHeight(pulled.height());
    if (edges.testFlag(Qt::TopEdge))
        rect.setTop(rect.bottom() - pushed.height() + 1);

    if (rect != m_window->geometry())
        m_window->setGeometry(rect);
}

void WindowTitleBarPrivateQt::stopDrag()
{
    m_drag.reset();
    m_window->releaseMouse();
    // startDrag() set its cursor directly, so the one that suits m_section is worked out again.
    updateCursor();
}

} // namespace Korvan
