/*
 * Turns mouse events of the native window into hovering, clicks, cursor changes and window drags.
 * mouseEventFilter() picks a filter method for the event, and filterMouse() runs it on a copy in
 * frame coordinates unless a drag in the content is under way. checkUnderMouse() first brings
 * m_section, m_hoverControl and m_underMouse up to date; the NonClient methods then offer the
 * event to m_host. What remains is a click for subControlClicked(), a drag for nativeCommand(),
 * or, with an extended view, an event for the content. An accepted event counts as used up, an
 * ignored one may still go on.
 */
#include "KrvWindowTitleBar_p.h"

#include "KrvBackstageWidget.h"
#include "KrvCommonStylePrivate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOption>

#include <utility>

namespace Korvan {
namespace {

// The least width of a resize grip, and the most that the border pushes the title bar's parts down
// in a window that is not maximised.
constexpr int gripSize = 5;
constexpr int backButtonWidth = 50;
constexpr int sysMenuPadding = 4;
constexpr int sysButtonsPadding = 2;

constexpr QStyle::SubControl captionButtons[] = {QStyle::SC_TitleBarContextHelpButton, QStyle::SC_TitleBarMinButton,
                                                 QStyle::SC_TitleBarNormalButton,      QStyle::SC_TitleBarMaxButton,
                                                 QStyle::SC_TitleBarShadeButton,       QStyle::SC_TitleBarUnshadeButton,
                                                 QStyle::SC_TitleBarCloseButton};

/// A mouse event at another local position.
class MouseEventQt : public QMouseEvent
{
public:
    // Only the local position differs; the global one, from which drags start, stays that of the
    // event.
    MouseEventQt(const QMouseEvent &event, const QPoint &pos) : QMouseEvent(event) { setLocalPos(pos); }
};

} // namespace

void WindowTitleBarPrivate::updateSysButtonsRect()
{
    m_sysButtonsRect = QRect();
    if (!m_window)
        return;
    QStyleOptionTitleBar option;
    initTitleBarOption(option);
    for (const QStyle::SubControl button : captionButtons) {
        if (CommonStylePrivate::buttonVisible(button, &option))
            m_sysButtonsRect |= m_window->style()->subControlRect(QStyle::CC_TitleBar, &option, button, m_window);
    }
    // Widens the united rectangle sideways, so buttons from 300 to 395 take up 298 to 397 and the
    // label keeps its distance.
    m_sysButtonsRect.adjust(-sysButtonsPadding, 0, sysButtonsPadding, 0);
}

int WindowTitleBarPrivate::getSysMenuButtonWidth() const
{
    if (!m_window || options.sysButtonKind == WindowTitleBar::NoSysButton)
        return 0;
    if (options.sysButtonKind == WindowTitleBar::BackButton)
        return backButtonWidth;
    // An icon of 16 gives a width of 20.
    return m_window->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_window) + sysMenuPadding;
}

QRect WindowTitleBarPrivate::getSubControlRect(QStyle::SubControl subControl) const
{
    if (!m_window)
        return {};
    // The style places the caption buttons. The menu button and the label share what these leave
    // free and are worked out below.
    if (subControl != QStyle::SC_TitleBarSysMenu && subControl != QStyle::SC_TitleBarLabel) {
        QStyleOptionTitleBar option;
        initTitleBarOption(option);
        return m_window->style()->subControlRect(QStyle::CC_TitleBar, &option, subControl, m_window);
    }

    const int border = borderThickness();
    QRect room = getTitleBarRect().adjusted(border, isMaximized() ? border : qMin(border, gripSize), 0, 0);
    // Keeps the larger free side, so buttons on the left work as well. For a width of 400, border
    // 4 and buttons from 298 to 397 there are 294 pixels on the left against 2, and the room runs
    // from 4 to 298.
    if (m_sysButtonsRect.left() - room.left() >= room.right() - m_sysButtonsRect.right())
        room.setRight(m_sysButtonsRect.left());
    else
        room.setLeft(m_sysButtonsRect.right());

    // The button takes the start of the room and the label the rest. With a width of 20 and a room
    // from 4, the label begins at 24; with no button the first rectangle is empty.
    if (subControl == QStyle::SC_TitleBarSysMenu)
        room.setWidth(getSysMenuButtonWidth());
    else
        room.setLeft(room.left() + getSysMenuButtonWidth());
    return room;
}

QStyle::SubControl WindowTitleBarPrivate::getHoverSubControl(const QPoint &pos) const
{
    if (!m_window)
        return QStyle::SC_None;
    if (m_sysButtonsRect.contains(pos)) {
        QStyleOptionTitleBar option;
        initTitleBarOption(option);
        const QStyle::SubControl button =
            m_window->style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos, m_window);
        // The two buttons share a place, and a click on it must restore a window that is maximised
        // already.
        return button == QStyle::SC_TitleBarMaxButton && isMaximized() ? QStyle::SC_TitleBarNormalButton : button;
    }
    for (const QStyle::SubControl subControl : {QStyle::SC_TitleBarSysMenu, QStyle::SC_TitleBarLabel}) {
        const QRect rect = getSubControlRect(subControl);
        // QRect::contains() also finds points in a rectangle of negative width, which the label
        // gets in a very narrow window, so empty ones are ruled out first.
        if (!rect.isEmpty() && rect.contains(pos))
            return subControl;
    }
    return QStyle::SC_None;
}

int WindowTitleBarPrivate::gripWidth() const
{
    if (isMaximized() || isFullScreen())
        return 0;
    const int grip = qMax(systemFrameMargins().left(), gripSize);
    // A grip may be wider than the border: with a system margin of 8 and a border of 4 it reaches
    // 4 pixels into the content. With the glow enabled it is held to the border's 4.
    return isGlowEnabled() ? qMin(grip, borderThickness()) : grip;
}

Qt::WindowFrameSection WindowTitleBarPrivate::checkFrameSection(const QPoint &pos) const
{
    if (m_windowSize.isEmpty() || !QRect(QPoint(), m_windowSize).contains(pos))
        return Qt::NoSection;

    constexpr Qt::WindowFrameSection grips[3][3] = {
        {Qt::TopLeftSection, Qt::TopSection, Qt::TopRightSection},
        {Qt::LeftSection, Qt::NoSection, Qt::RightSection},
        {Qt::BottomLeftSection, Qt::BottomSection, Qt::BottomRightSection},
    };
    const int grip = gripWidth();
    // Tells start, middle and end of a side apart. With a grip of 5 in a window of 400 by 300, the
    // point 2, 150 gives column 0 and row 1, the left edge; 398, 297 gives 2 and 2, the bottom
    // right corner. A grip of 0 leaves just the middle, so a maximised window is not resized.
    const auto third = [grip](int at, int length) { return at < grip ? 0 : at < length - grip ? 1 : 2; };
    const Qt::WindowFrameSection section =
        grips[third(pos.y(), m_windowSize.height())][third(pos.x(), m_windowSize.width())];
    // The middle cell is the title bar where the frame lies and content elsewhere.
    return section == Qt::NoSection && containsPoint(pos) ? Qt::TitleBarArea : section;
}

QStyle::SubControl WindowTitleBarPrivate::hitTest(const QPoint &pos, Qt::WindowFrameSection &section) const
{
    section = checkFrameSection(pos);
    if (section == Qt::NoSection)
        return QStyle::SC_None;
    const QStyle::SubControl subControl = getHoverSubControl(pos);
    // SC_BareFrame marks a spot on the frame or a grip without a control, so that it is not
    // mistaken for content.
    return subControl == QStyle::SC_None ? SC_BareFrame : subControl;
}

bool WindowTitleBarPrivate::defaultResizeHandler() const
{
    return m_section != Qt::NoSection && m_section != Qt::TitleBarArea;
}

void WindowTitleBarPrivate::updateSubControl(const QPoint &pos)
{
    m_mousePos = pos;
    // hitTest() writes m_section as well, which keeps section and control in step with one
    // position.
    const QStyle::SubControl previous = std::exchange(m_hoverControl, hitTest(pos, m_section));
    if (previous == m_hoverControl)
        return;
    for (const QStyle::SubControl subControl : {previous, m_hoverControl}) {
        if (subControl != QStyle::SC_None && subControl != QStyle::SC_TitleBarLabel)
            update(getSubControlRect(subControl));
    }
}

void WindowTitleBarPrivate::checkUnderMouse(const QPoint &pos)
{
    updateSubControl(pos);
    // While a control is held, m_underMouse stays as it was at the press. That is how
    // filterRelease() still gets a release that happens outside the frame.
    if (m_pressedControl != QStyle::SC_None)
        return;
    const bool inside = containsPoint(pos);
    if (m_underMouse && !inside)
        mouseNonClientOut(pos);
    else if (!m_underMouse && inside)
        mouseNonClientOver(pos);
    m_underMouse = inside;
    updateCursor();
}

void WindowTitleBarPrivate::mouseNonClientOver(const QPoint &pos)
{
    if (m_host)
        m_host->send_mouseOverEvent(pos);
}

void WindowTitleBarPrivate::mouseNonClientOut(const QPoint &pos)
{
    setSubControlPressed(QStyle::SC_None);
    if (m_host)
        m_host->send_mouseOutEvent(pos);
}

void WindowTitleBarPrivate::setSubControlPressed(QStyle::SubControl subControl)
{
    // The list is evaluated from left to right: the exchange yields the old control and stores the
    // new one, and both are repainted.
    for (const QStyle::SubControl changed : {std::exchange(m_pressedControl, subControl), subControl}) {
        if (changed != QStyle::SC_None)
            update(getSubControlRect(changed));
    }
}

Qt::CursorShape WindowTitleBarPrivate::getCursorForFrameSection(Qt::WindowFrameSection section)
{
    switch (section) {
    case Qt::LeftSection:
    case Qt::RightSection:
        return Qt::SizeHorCursor;
    case Qt::TopSection:
    case Qt::BottomSection:
        return Qt::SizeVerCursor;
    case Qt::TopLeftSection:
    case Qt::BottomRightSection:
        return Qt::SizeFDiagCursor;
    case Qt::TopRightSection:
    case Qt::BottomLeftSection:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void WindowTitleBarPrivate::updateCursor()
{
    // A resize shape goes before the custom widget's cursor, as a press on a grip resizes even
    // where the two overlap.
    if (defaultResizeHandler())
        setCursor(getCursorForFrameSection(m_section));
    else if (m_underMouse && m_host && m_host->hasCursor())
        setCursor(m_host->cursor());
    else
        unsetCursor();
}

void WindowTitleBarPrivate::setCursor(const QCursor &cursor)
{
    if (!m_handle)
        return;
    m_handle->setCursor(cursor);
    m_cursorSet = true;
}

void WindowTitleBarPrivate::unsetCursor()
{
    // Takes back a cursor that setCursor() put there and leaves others alone. The flag is cleared
    // even when the native window is gone already.
    if (!std::exchange(m_cursorSet, false) || !m_handle || m_windowDestroyed)
        return;
    m_handle->unsetCursor();
    // The grips reach into the content, and Qt shows a widget's own cursor only when the mouse enters it.
    const QWidget *child = m_window->childAt(m_mousePos);
    const QCursor cursor = (child ? child : m_window)->cursor();
    if (cursor.shape() != Qt::ArrowCursor)
        m_handle->setCursor(cursor);
}

bool WindowTitleBarPrivate::mouseEventFilter(QObject *watched, QEvent *event)
{
    const QWidget *grabber = QWidget::mouseGrabber();
    // The widget's copies of the events are left out, or a press would be handled twice. A pop-up
    // or another widget that has grabbed the mouse keeps its events.
    if (watched != m_handle || (grabber && grabber != m_window) || QApplication::activePopupWidget())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        return filterMouse(static_cast<QMouseEvent *>(event), &WindowTitleBarPrivate::filterPress);
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        return filterMouse(static_cast<QMouseEvent *>(event), &WindowTitleBarPrivate::filterRelease);
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return filterMouse(static_cast<QMouseEvent *>(event), &WindowTitleBarPrivate::filterDoubleClick);
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        return filterMouse(static_cast<QMouseEvent *>(event), &WindowTitleBarPrivate::filterMove);
    case QEvent::Leave:
        // A Leave event has no position, so the pointer's own is used. Outside the window it hits
        // nothing, which ends the hover.
        checkUnderMouse(mapFromGlobal(QCursor::pos()));
        return false;
    default:
        return false;
    }
}

bool WindowTitleBarPrivate::filterMouse(QMouseEvent *event, bool (WindowTitleBarPrivate::*filter)(QMouseEvent *))
{
    // A drag that began in the content stays with it, or the widget would never see its button released.
    const bool released = filter == &WindowTitleBarPrivate::filterRelease;
    // A first press has buttons() equal to button(), and so has a move with no button held; these
    // end the content's claim. A move with the left button down has Left against NoButton and
    // stays with the content.
    if (m_contentPressed && (released || event->buttons() != event->button()))
        return false;
    m_contentPressed = false;

    // The filters accept and ignore this copy. The original learns of it only when the event was
    // handled, so one that passes on reaches Qt unchanged.
    MouseEventQt copy(*event, tranlateToNonClient(event->localPos().toPoint()));
    if (!(this->*filter)(&copy))
        return false;
    event->setAccepted(copy.isAccepted());
    return true;
}

bool WindowTitleBarPrivate::filterPress(QMouseEvent *event)
{
    // Must come first: a press left over from a lost release would make checkUnderMouse() stop
    // before it updates m_underMouse.
    setSubControlPressed(QStyle::SC_None);
    checkUnderMouse(event->pos());
    if (!defaultResizeHandler()) {
        m_contentPressed = !containsPoint(event->pos());
        if (m_contentPressed)
            return false;
        mousePressNonClientEvent(event);
        // Accepted means a caption or system button, the custom widget or a button other than the
        // left one took the press. What is left drags the window.
        if (event->isAccepted())
            return true;

        // The release will not come back here, neither for the label nor for the content beneath it.
        setSubControlPressed(QStyle::SC_None);
        QMouseEvent release(QEvent::MouseButtonRelease, event->pos(), event->globalPos(), event->button(), Qt::NoButton,
                            event->modifiers());
        // A new event starts out accepted, and processExtendViewEvent() passes on ignored ones
        // only.
        release.ignore();
        processExtendViewEvent(&release);
    }
    // Reached from the grips and from the free parts of the title bar; m_section tells a resize
    // from a move.
    nativeCommand(event, m_section);
    event->accept();
    return true;
}

bool WindowTitleBarPrivate::filterRelease(QMouseEvent *event)
{
    // Tells where the press was and not where the mouse is now, since checkUnderMouse() does not
    // change it while a control is held.
    if (!m_underMouse)
        return false;
    mouseReleaseNonClientEvent(event);
    return true;
}

bool WindowTitleBarPrivate::filterDoubleClick(QMouseEvent *event)
{
    if (!m_underMouse) {
        // A double click holds the button down like a press, so the moves after it belong to the
        // content too.
        m_contentPressed = true;
        return false;
    }
    mouseDoubleClickNonClientEvent(event);
    // Left over for a label whose custom widget did not want the event; the command then maximises
    // or restores the window.
    if (!event->isAccepted())
        nativeCommand(event, m_section);
    return true;
}

bool WindowTitleBarPrivate::filterMove(QMouseEvent *event)
{
    // The release may have gone to a pop-up.
    if (event->buttons() == Qt::NoButton)
        setSubControlPressed(QStyle::SC_None);

    const bool inside = containsPoint(event->pos());
    // Qt changes the cursor when the mouse enters or leaves a widget, so the content is told first: of a move over
    // the part of a grip that it covers, and of the move that leaves it.
    const bool gripOverContent = !inside && checkFrameSection(event->pos()) != Qt::NoSection;
    if (gripOverContent || (inside && !m_underMouse && !options.extendView))
        sendToContent(event);
    checkUnderMouse(event->pos());

    // A drag begun in the custom widget, such as selecting text, goes on when the pointer leaves
    // the frame.
    const bool draggingInWidget = m_pressedControl == QStyle::SC_TitleBarLabel && m_host && m_host->hasMouseGrabber();
    // Over a grip the content was sent this move above, so it is held back here and does not
    // arrive twice.
    if (!inside && !draggingInWidget)
        return gripOverContent;
    mouseMoveNonClientEvent(event);
    // Only now does the host know which of its widgets is under the mouse.
    if (m_pressedControl == QStyle::SC_None)
        updateCursor();
    return true;
}

void WindowTitleBarPrivate::mousePressNonClientEvent(QMouseEvent *event)
{
    event->ignore();
    // Starts out ignored, which at the end means that the press may drag the window. Buttons claim
    // it themselves, and on the label the custom widget decides.
    if (!defaultResizeHandler() && m_hoverControl != QStyle::SC_None) {
        if (m_hoverControl != QStyle::SC_TitleBarLabel)
            event->accept();
        else if (m_host)
            pressWidget(event);
    }
    setSubControlPressed(m_hoverControl);

    // Other buttons are claimed as well, so that filterPress() does not start a drag with them.
    if (event->isAccepted() || event->button() != Qt::LeftButton) {
        processContextMenuEvent(event);
        event->accept();
    }
    processExtendViewEvent(event);
}

void WindowTitleBarPrivate::pressWidget(QMouseEvent *event)
{
    // Widgets are given the double click that follows in place of the second press.
    if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) {
        event->accept();
        return;
    }
    // A move without buttons ends a grab whose release went elsewhere.
    if (m_host->hasMouseGrabber()) {
        QMouseEvent move(QEvent::MouseMove, event->pos(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        m_host->send_mouseMoveEvent(&move);
    }
    // Looked up again, since the handler of the move just sent may have removed the host.
    if (m_host)
        m_host->send_mousePressEvent(event);
    if (m_window && event->isAccepted())
        m_window->setFocus(Qt::OtherFocusReason);
}

void WindowTitleBarPrivate::mouseReleaseNonClientEvent(QMouseEvent *event)
{
    event->ignore();
    if (m_host)
        m_host->send_mouseReleaseEvent(event);
    // A click needs press and release on the same control: pressing the close button, sliding off
    // and letting go does nothing.
    if (!event->isAccepted() && event->button() == Qt::LeftButton && m_pressedControl == m_hoverControl)
        subControlClicked(event);
    // Comes before the pressed control is cleared, because the choice of the system menu depends
    // on it.
    processContextMenuEvent(event);
    setSubControlPressed(QStyle::SC_None);
    processExtendViewEvent(event);
}

void WindowTitleBarPrivate::mouseDoubleClickNonClientEvent(QMouseEvent *event)
{
    event->ignore();
    if (m_host)
        m_host->send_mouseDoubleClickEvent(event);
    processExtendViewEvent(event);
    // Claimed for the buttons and the bare frame, so that a quick second click there does not
    // maximise the window.
    if (m_hoverControl != QStyle::SC_TitleBarLabel)
        event->accept();
}

void WindowTitleBarPrivate::mouseMoveNonClientEvent(QMouseEvent *event)
{
    event->ignore();
    if (m_host)
        m_host->send_mouseMoveEvent(event);
    processExtendViewEvent(event);
}

void WindowTitleBarPrivate::processExtendViewEvent(QEvent *event)
{
    if (options.extendView && !event->isAccepted())
        sendToContent(event);
}

// Called through QObject, where event() is public; in QWindow it is protected. The virtual call
// still ends in the native window's handler.
void WindowTitleBarPrivate::sendToContent(QEvent *event)
{
    // Directly, since a sent event would come through this filter again.
    if (QObject *handle = m_handle)
        handle->event(event);
}

void WindowTitleBarPrivate::processContextMenuEvent(QMouseEvent *event)
{
    // The menu belongs to the release of the right button, and a release outside the frame asks
    // for none.
    if (event->type() != QEvent::MouseButtonRelease || event->button() != Qt::RightButton
        || !containsPoint(event->pos()))
        return;
    QContextMenuEvent request(QContextMenuEvent::Mouse, event->pos(), event->globalPos(), event->modifiers());
    mouseContextNonClientEvent(&request);
}

void WindowTitleBarPrivate::mouseContextNonClientEvent(QContextMenuEvent *event)
{
    event->ignore();
    if (m_host)
        m_host->send_contextMenuEvent(event);
    // The custom widget has the first say. The system menu is the fallback, provided the press was
    // on the menu button or the label.
    if (!event->isAccepted()
        && (m_pressedControl == QStyle::SC_TitleBarSysMenu || m_pressedControl == QStyle::SC_TitleBarLabel)) {
        showSystemMenu(event->globalPos());
        event->accept();
    }
}

void WindowTitleBarPrivate::subControlClicked(QMouseEvent *)
{
    if (!m_window)
        return;
    switch (m_pressedControl) {
    case QStyle::SC_TitleBarSysMenu:
        if (options.sysButtonKind == WindowTitleBar::BackButton) {
            Q_EMIT q->backRequested();
        } else {
            const QMargins margins = m_window->contentsMargins();
            // The corner inside the margins: a window at 100, 100 with margins of 4 and 30 opens
            // the menu at 104, 130, right below the title bar.
            showSystemMenu(m_window->geometry().topLeft() + QPoint(margins.left(), margins.top()));
        }
        break;
    case QStyle::SC_TitleBarMinButton:
        m_window->showMinimized();
        break;
    case QStyle::SC_TitleBarMaxButton:
        m_window->showMaximized();
        break;
    case QStyle::SC_TitleBarNormalButton:
    case QStyle::SC_TitleBarUnshadeButton:
        m_window->showNormal();
        break;
    case QStyle::SC_TitleBarCloseButton:
        // A window without this flag is not closed, even if the style draws the button.
        if (m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
            m_window->close();
        break;
    case QStyle::SC_TitleBarContextHelpButton:
        Q_EMIT q->showHelp();
        break;
    default:
        break;
    }
}

} // namespace Korvan
