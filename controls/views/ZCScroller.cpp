#include "ZCScroller.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScroller>

void ZCScroller::GrabGesture(QWidget *pWidget)
{
    if (!pWidget)
        return;

    const auto *area = qobject_cast<QAbstractScrollArea *>(pWidget);
    const bool byTouch = qobject_cast<QScrollArea *>(pWidget) != nullptr;
    QScroller::grabGesture(area ? area->viewport() : pWidget,
                           byTouch ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);

    if (auto *view = qobject_cast<QAbstractItemView *>(pWidget)) {
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
}
