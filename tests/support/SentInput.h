#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

/// The input events that Qt Test cannot send to a widget.
namespace SentInput {

/// A move with buttons held.
inline void dragTo(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

/// Notches are positive to the left and away from the user. Returns whether the event was accepted.
inline bool turnWheelAt(QWidget *widget, const QPoint &pos, const QPoint &notches,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), notches * QWheelEvent::DefaultDeltasPerStep,
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

/// The upright wheel, in the middle of the widget.
inline void turnWheel(QWidget *widget, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    turnWheelAt(widget, widget->rect().center(), {0, notches}, modifiers);
}

} // namespace SentInput
