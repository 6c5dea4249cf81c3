#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

/// Watches a drag of the mouse on the surface for what ends it without its result: Escape, a second mouse button, a
/// modal dialog that comes up over the window and would take the release, or a turn to another window by the keys. It
/// then calls `cancel` once, and swallows what is left of the gesture (the moves and the release of the buttons still
/// held, the second button's press and its context menu), so that neither the surface nor a dialog around it acts on
/// it. It lives for one drag: from the press to the release of the last button.
class DIZDragCancel : public QObject
{
    Q_OBJECT
public:
    DIZDragCancel(QWidget *target, std::function<void()> cancel);
    ~DIZDragCancel() override;

    bool isCancelled() const { return m_cancelled; }
    /// True once the cancelled gesture has ended: every button is up.
    bool isOver() const { return m_over; }
    /// Cancels the drag now, as Escape does.
    void cancelNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTargetWindow(QObject *watched) const;
    /// The surface's own widget or one of its children, such as the view's viewport.
    bool isOnTarget(QObject *watched) const;

    QPointer<QWidget> m_target;
    /// The button held when the drag began.
    Qt::MouseButtons m_button;
    std::function<void()> m_cancel;
    /// A key went down during the drag, as Alt does before Alt+Tab.
    bool m_keyPressed = false;
    bool m_cancelled = false;
    bool m_over = false;
};
