#pragma once

#include <QAbstractNativeEventFilter>
#include <QBasicTimer>
#include <QEventLoop>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace Korvan {

/// Runs while the window system moves a widget. Some window managers report the move only at its end, so until the
/// widget gets move events of its own it is told where the mouse goes.
class UnixDragEventLoop : public QEventLoop, public QAbstractNativeEventFilter
{
public:
    explicit UnixDragEventLoop(QWidget *widget);
    ~UnixDragEventLoop() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QPointer<QWidget> m_widget;
    bool m_armed = true;
    int m_moveCount = 0;
    QBasicTimer m_timer;
    QPoint m_lastPos;
};

/// The loop that exists, if any. There is one at most.
extern UnixDragEventLoop *g_dragLoop;

} // namespace Korvan
