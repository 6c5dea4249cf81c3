#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

/// The input events that Qt Test cannot send to a widget.
namespace SentInput {

/// A move with the left button held.
inline void dragTo(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

/// Notches are positive away from the user.
inline void turnWheel(QWidget *widget, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint pos = widget->rect().center();
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace SentInput
