/*
 * Moves the real pointer and presses real keys by running xdotool once for each step, so input
 * reaches the widgets through the X server. The pointer and key functions all end in xdotool(),
 * which then lets Qt handle the events that have come in.
 */
#include "RealInput.h"

#include "Tools.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

namespace RealInput {

namespace {

void xdotool(const QStringList &arguments)
{
    toolOutput("xdotool", arguments);
    QCoreApplication::processEvents();
}

} // namespace

void moveTo(const QPoint &globalPos)
{
    // After "--" a negative coordinate is not taken for an option.
    xdotool({"mousemove", "--", QString::number(globalPos.x()), QString::number(globalPos.y())});
}

void moveTo(const QWidget *widget, const QPoint &pos)
{
    moveTo(widget->mapToGlobal(pos));
}

void glideTo(const QPoint &globalPos, int steps)
{
    const QPoint start = QCursor::pos();
    // Multiplying before dividing makes the last step land exactly: from 0 to 100 in 8 steps goes
    // 13, 25, 38 and so on to 100.
    for (int step = 1; step <= steps; ++step)
        moveTo(start + (globalPos - start) * step / steps);
}

void press(Button button)
{
    xdotool({"mousedown", QString::number(button)});
}

void release(Button button)
{
    xdotool({"mouseup", QString::number(button)});
}

void click(Button button)
{
    xdotool({"click", QString::number(button)});
}

void doubleClick()
{
    xdotool({"click", "--repeat", "2", "--delay", "40", QString::number(Left)});
}

void key(const QString &name)
{
    xdotool({"key", name});
}

void type(const QString &text)
{
    xdotool({"type", "--", text});
}

void keyDown(const QString &name)
{
    xdotool({"keydown", name});
}

void keyUp(const QString &name)
{
    xdotool({"keyup", name});
}

void whileDragging(const std::function<bool()> &isDragging, const std::function<void()> &hand)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!isDragging())
            return;
        // Stopped before the hand moves, since its xdotool calls process events and could fire the
        // timer again.
        timer->stop();
        timer->deleteLater();
        hand();
    });
    timer->start(10);
}

} // namespace RealInput
