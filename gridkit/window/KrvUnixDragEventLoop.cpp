#include "KrvUnixDragEventLoop_p.h"

#include "KrvPlatform.h"

#include <QCoreApplication>
#include <QMoveEvent>
#include <QWidget>

#include <utility>

namespace Korvan {
namespace {

constexpr int pollInterval = 60;
/// From so many move events on, the window manager is known to report the move itself.
constexpr int movesThatEndPolling = 3;

struct WidgetHandlers : QWidget
{
    using QWidget::moveEvent;
};

} // namespace

UnixDragEventLoop *g_dragLoop = nullptr;

UnixDragEventLoop::UnixDragEventLoop(QWidget *widget) : m_widget(widget), m_lastPos(QCursor::pos())
{
    g_dragLoop = this;
    QCoreApplication *application = QCoreApplication::instance();
    application->installNativeEventFilter(this);
    widget->installEventFilter(this);
    m_timer.start(pollInterval, this);
    connect(application, &QCoreApplication::aboutToQuit, this, &QEventLoop::quit);
}

// The filters and the timer remove themselves.
UnixDragEventLoop::~UnixDragEventLoop()
{
    g_dragLoop = nullptr;
}

bool UnixDragEventLoop::nativeEventFilter(const QByteArray &, void *, long *)
{
    if (m_armed && !krv_get_mouseButtons_linux().testFlag(Qt::LeftButton)) {
        m_armed = false;
        quit();
    }
    return false;
}

bool UnixDragEventLoop::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move && ++m_moveCount >= movesThatEndPolling)
        m_timer.stop();
    return false;
}

void UnixDragEventLoop::timerEvent(QTimerEvent *)
{
    const QPoint pos = QCursor::pos();
    if (!m_widget || pos == m_lastPos)
        return;
    // Hosts get the earlier position as pos() and the later one as oldPos().
    QMoveEvent move(std::exchange(m_lastPos, pos), pos);
    (m_widget->*&WidgetHandlers::moveEvent)(&move);
}

} // namespace Korvan
