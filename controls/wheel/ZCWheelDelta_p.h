#pragma once

#include <QWheelEvent>

/// How far the mouse wheel turned along the axis it moved most on: 120 to a notch, positive away from the user.
inline int singleAxisDelta(const QWheelEvent *pEvent)
{
    const QPoint delta = pEvent->angleDelta();
    return qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
}
