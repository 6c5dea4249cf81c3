#include "vedadopreviewscrollarea.h"

#include "vedadopreviewwindow.h"

#include <QKeyEvent>
#include <QScrollBar>

VedadoPreviewScrollArea::VedadoPreviewScrollArea(VedadoPreviewWindow *window) : QScrollArea(window), m_window(window) {}

void VedadoPreviewScrollArea::scrollToStart()
{
    ensureVisible(0, 0, 0, 0);
}

void VedadoPreviewScrollArea::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void VedadoPreviewScrollArea::keyPressEvent(QKeyEvent *event)
{
    const VedadoPreviewPageContainer::ShowType type = m_window->showType();
    const bool turnsPages = type == VedadoPreviewPageContainer::Single || type == VedadoPreviewPageContainer::Double;
    if (!turnsPages && type != VedadoPreviewPageContainer::Continous)
        return;

    const QScrollBar *bar = verticalScrollBar();
    if (event->key() == Qt::Key_Home)
        scrollToStart();
    else if (event->key() == Qt::Key_End)
        scrollToBottom();
    else if (turnsPages && event->key() == Qt::Key_PageDown && bar->sliderPosition() == bar->maximum())
        m_window->nextPage(VedadoPreviewWindow::Top);
    else if (turnsPages && event->key() == Qt::Key_PageUp && bar->sliderPosition() == bar->minimum())
        m_window->prevPage(VedadoPreviewWindow::Bottom);
    else
        QScrollArea::keyPressEvent(event);
}
