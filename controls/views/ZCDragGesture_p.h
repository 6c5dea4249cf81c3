#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

/// Whether the move has taken the held left button far enough from where it was pressed.
inline bool startsDrag(const QMouseEvent *move, const QPoint &pressPoint)
{
    return move->buttons().testFlag(Qt::LeftButton)
           && (move->pos() - pressPoint).manhattanLength() >= QApplication::startDragDistance();
}

/// Has the host run its drag. False when the source was deleted meanwhile, as by a drop that closes its window.
template <typename Source>
bool requestDrag(Source *source)
{
    const QPointer<Source> guard(source);
    emit source->iniciarDrag(source);
    return !guard.isNull();
}
