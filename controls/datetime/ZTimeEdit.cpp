#include "ZTimeEdit.h"

#include <QWheelEvent>

ZTimeEdit::ZTimeEdit(QWidget *pParent) : QTimeEdit(pParent)
{
    setFocusPolicy(Qt::StrongFocus);
}

ZTimeEdit::ZTimeEdit(const QTime &time, QWidget *pParent) : QTimeEdit(time, pParent) {}

void ZTimeEdit::wheelEvent(QWheelEvent *pEvent)
{
    if (hasFocus())
        QTimeEdit::wheelEvent(pEvent);
    else
        pEvent->ignore();
}
