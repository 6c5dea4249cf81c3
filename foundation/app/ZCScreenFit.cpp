/*
 * Shrinks and moves a window so that it fits a screen's available area together with its frame.
 * Fit() picks the screen, takes the frame from FrameMargins(), limits the size and then, for a
 * positioned window, the position.
 */
#include "ZCScreenFit_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

QMargins ZCScreenFit::FrameMargins(const QWidget *pWindow)
{
    if (pWindow->isVisible() && pWindow->windowHandle())
        return pWindow->windowHandle()->frameMargins();
    const int border = pWindow->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, pWindow);
    const int title = pWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pWindow);
    return {border, title + border, border, border};
}

void ZCScreenFit::Fit(QWidget *pWindow, bool bPositioned)
{
    const QWidget *opensOver = pWindow->parentWidget() ? pWindow->parentWidget()->window() : pWindow;
    QScreen *screen = bPositioned ? QGuiApplication::screenAt(pWindow->pos()) : opensOver->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameMargins(pWindow);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());

    // The minimum size is applied last and wins, so the window can stay larger than the room.
    const QSize size = pWindow->size().boundedTo(room.size() - frameSize).expandedTo(pWindow->minimumSize());
    if (size != pWindow->size())
        pWindow->resize(size);
    if (!bPositioned)
        return;
    const QSize outer = size + frameSize;
    // right() + 1 is the true edge: in a room from 0 to 1919, a window 800 wide at x 1500 moves to
    // 1920 - 800 = 1120. The outer qMax favours the left and top edges when the window is too
    // large.
    const QPoint pos(qMax(room.left(), qMin(pWindow->x(), room.right() + 1 - outer.width())),
                     qMax(room.top(), qMin(pWindow->y(), room.bottom() + 1 - outer.height())));
    if (pos != pWindow->pos())
        pWindow->move(pos);
}
