/*
 * Registers a view through the window remembered from its construction, but broadcasts through
 * whichever main window is current at the call, so the two can differ.
 */
#include "ZCView.h"

#include "ZCMainWindow.h"

ZCView::ZCView() : m_window(GetMainWindow())
{
    if (m_window)
        m_window->m_views.append(this);
}

ZCView::~ZCView()
{
    if (m_window)
        m_window->SaleView(this);
}

void ZCView::OnUpdateView(ZCView *, int, void *, void *, void *, void *, void *, void *) {}

void ZCView::NotificaUpdate(ZCView *pSender, int nHint, void *p1, void *p2, void *p3, void *p4, void *p5,
                            void *p6) const
{
    if (ZCMainWindow *window = GetMainWindow())
        window->UpdateAllViews(pSender, nHint, p1, p2, p3, p4, p5, p6);
}
