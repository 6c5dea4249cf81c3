/*
 * Turns a finished tap-and-hold into one of two signals by hit-testing its position.
 */
#include "ZCKorvanGrid.h"

#include <QGestureEvent>
#include <QTapAndHoldGesture>

ZCKorvanGrid::ZCKorvanGrid(QWidget *parent) : Korvan::Grid(parent) {}

bool ZCKorvanGrid::gestureEvent(QGestureEvent *event)
{
    const auto *gesture = static_cast<QTapAndHoldGesture *>(event->gesture(Qt::TapAndHoldGesture));
    // Events without this gesture and its unfinished states are accepted silently, so a hold
    // signals only at its end.
    if (!gesture || gesture->state() != Qt::GestureFinished)
        return true;
    const QPoint point = mapFromGlobal(gesture->position().toPoint());
    const QModelIndex index = hitInfo(point).modelIndex();
    if (index.isValid())
        emit signalTapAndHold(index);
    else
        emit signalTapAndHoldNoIndex();
    return true;
}
