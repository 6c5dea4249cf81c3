#include "ZCDragComboBox.h"

#include "ZCDragGesture_p.h"

#include <QAbstractItemView>

ZCDragComboBox::ZCDragComboBox(QWidget *pParent) : QComboBox(pParent) {}

void ZCDragComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pressPoint = pEvent->pos();

    const QPointer<QObject> guard(this);
    QComboBox::mousePressEvent(pEvent);
    // The list that this press opens takes the pointer, so the rest of the gesture has to be followed there.
    if (guard && view()->isVisible())
        watchPopup(true);
}

void ZCDragComboBox::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!startsDrag(pEvent, m_pressPoint))
        QComboBox::mouseMoveEvent(pEvent);
    else if (requestDrag(this))
        mouseReleaseEvent(pEvent); // The drag takes the real release.
}

bool ZCDragComboBox::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != view()->window() && pWatched != view()->viewport())
        return QComboBox::eventFilter(pWatched, pEvent);

    const QEvent::Type type = pEvent->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress || type == QEvent::Hide) {
        watchPopup(false);
    } else if (type == QEvent::MouseMove) {
        QMouseEvent move(*static_cast<QMouseEvent *>(pEvent));
        move.setLocalPos(mapFromGlobal(move.globalPos()));
        if (startsDrag(&move, m_pressPoint)) {
            hidePopup();
            mouseMoveEvent(&move);
            return true;
        }
    }
    return false;
}

void ZCDragComboBox::watchPopup(bool watch)
{
    for (QWidget *part : {view()->window(), view()->viewport()}) {
        if (watch)
            part->installEventFilter(this);
        else
            part->removeEventFilter(this);
    }
}
