/*
 * Watches its parent widget's key presses and sets a flag at one that would edit text, without
 * holding back the event.
 */
#include "KrvGridTypingWatch_p.h"

#include <QKeyEvent>
#include <QWidget>

namespace Korvan {

namespace {

bool editsText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut))
        return true;
    const QString text = event->text();
    // Escape and Return carry control characters, which are not printable and so do not count.
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

GridTypingWatch::GridTypingWatch(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool GridTypingWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && editsText(static_cast<QKeyEvent *>(event)))
        m_typed = true;
    return QObject::eventFilter(watched, event);
}

} // namespace Korvan
