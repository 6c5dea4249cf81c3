#pragma once

#include <KrvGrid.h>

#include <QModelIndex>

/// The platform's data grid: the kit's grid, which turns a finished tap-and-hold into a signal with the model index of
/// the cell under the finger, or into one without an index when it ends outside every cell.
///
/// The grid reacts only to the gestures it has been subscribed to: a host that wants these signals calls
/// grabGesture(Qt::TapAndHoldGesture) on it. Pan and pinch gestures are not handed to the painted primitives.
class ZCKorvanGrid : public Korvan::Grid
{
    Q_OBJECT
public:
    explicit ZCKorvanGrid(QWidget *parent = nullptr);

signals:
    void signalTapAndHold(QModelIndex index);
    void signalTapAndHoldNoIndex();

protected:
    /// Takes every gesture event; only a finished tap-and-hold does anything.
    bool gestureEvent(QGestureEvent *event) override;
};
