#pragma once

#include <QtGlobal>

class ZCMainWindow;

/// Something that wants to know when another view changes data. It joins the main window that is current when it is
/// made (none when there is no window) and leaves it when either of the two is destroyed.
class ZCView
{
public:
    ZCView();
    virtual ~ZCView();

    /// Receives a broadcast. The hint and the pointers mean what the sender and the receivers agree on.
    virtual void OnUpdateView(ZCView *pSender, int nHint, void *p1, void *p2, void *p3, void *p4, void *p5, void *p6);

    /// Broadcasts to every view of the current main window except pSender.
    void NotificaUpdate(ZCView *pSender, int nHint, void *p1 = nullptr, void *p2 = nullptr, void *p3 = nullptr,
                        void *p4 = nullptr, void *p5 = nullptr, void *p6 = nullptr) const;

private:
    Q_DISABLE_COPY(ZCView)
    friend class ZCMainWindow;

    /// The window clears this itself: a QPointer would still be set while the window deletes its child views.
    ZCMainWindow *m_window;
};
