#pragma once

#include <QPoint>
#include <QRect>
#include <QVariant>

namespace Korvan {

/// An input method's answer that is a place, moved by `offset`; any other answer as it is.
inline QVariant movedInputMethodAnswer(const QVariant &answer, const QPoint &offset)
{
    switch (answer.userType()) {
    case QMetaType::QRect:
        return answer.toRect().translated(offset);
    case QMetaType::QRectF:
        return answer.toRectF().translated(offset);
    case QMetaType::QPoint:
        return answer.toPoint() + offset;
    case QMetaType::QPointF:
        return answer.toPointF() + offset;
    default:
        return answer;
    }
}

} // namespace Korvan
