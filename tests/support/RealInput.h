#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

/// The X server's own pointer and keyboard, for tests added with X11. The events arrive later: wait with QTRY_*.
namespace RealInput {

enum Button { Left = 1, Middle = 2, Right = 3, WheelUp = 4, WheelDown = 5 };

void moveTo(const QPoint &globalPos);
void moveTo(const QWidget *widget, const QPoint &pos);
/// Moves there in small steps, as a hand does during a drag.
void glideTo(const QPoint &globalPos, int steps = 8);

void press(Button button = Left);
void release(Button button = Left);
void click(Button button = Left);
void doubleClick();

/// A key by its X name, such as "Escape" or "ctrl+a".
void key(const QString &name);
void type(const QString &text);
/// Holds a key, such as "shift" or "ctrl", until keyUp(): for clicks with modifiers.
void keyDown(const QString &name);
void keyUp(const QString &name);

/// A platform drag runs an event loop of its own, so the hand that moves and ends it must work from inside that:
/// `hand` runs once, from a timer, as soon as `isDragging` answers true.
void whileDragging(const std::function<bool()> &isDragging, const std::function<void()> &hand);

} // namespace RealInput
