#pragma once

#include <QAbstractItemView>
#include <QKeyEvent>

/// Turns Space into activation of the view's current item. False for any other key, which the view must handle.
inline bool activateOnSpace(QAbstractItemView *view, const QKeyEvent *event, bool editing)
{
    if (event->key() != Qt::Key_Space)
        return false;

    const bool editorHasFocus = editing && !view->hasFocus();
    const QModelIndex current = view->currentIndex();
    if (!editorHasFocus && current.isValid())
        emit view->activated(current);
    return true;
}
