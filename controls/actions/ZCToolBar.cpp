/*
 * Opens menus as the mouse passes over their buttons, and switches menu buttons between text and
 * icon when the bar turns. Event filters on the hover buttons and their menus choose the current
 * button; a zero timer then runs the slot that closes the other menus and opens the current one. A
 * null current button asks for all menus to close.
 */
#include "ZCToolBar.h"

#include "ZAbstractBrowser.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

ZCToolBar::ZCToolBar(QWidget *pParent, uint nFlags) : QToolBar(pParent), m_flags(nFlags)
{
    // The signal comes only on a change, so buttons keep the style they were given until the bar
    // first turns.
    if (m_flags & TextoSegunOrientacion)
        connect(this, &QToolBar::orientationChanged, this, &ZCToolBar::OnOrientationChanged);
}

QAction *ZCToolBar::addWidget(QWidget *pWidget)
{
    if (auto *button = qobject_cast<QToolButton *>(pWidget); button && (m_flags & MenusAlPasar)) {
        button->setPopupMode(QToolButton::InstantPopup);
        button->installEventFilter(this);
        m_hoverButtons.append(button);
        if (button->menu())
            button->menu()->installEventFilter(this);
    }
    return QToolBar::addWidget(pWidget);
}

QList<QToolButton *> ZCToolBar::menuButtons() const
{
    QList<QToolButton *> buttons;
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button->menu())
            buttons.append(button);
    }
    return buttons;
}

void ZCToolBar::OnOrientationChanged(Qt::Orientation orientacion)
{
    for (QToolButton *button : menuButtons())
        button->setToolButtonStyle(orientacion == Qt::Horizontal ? Qt::ToolButtonTextBesideIcon
                                                                 : Qt::ToolButtonIconOnly);
}

bool ZCToolBar::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (auto *button = qobject_cast<QToolButton *>(pWatched)) {
        if (pEvent->type() == QEvent::Enter)
            onButtonEntered(button);
    } else if (const auto *menu = qobject_cast<QMenu *>(pWatched)) {
        onMenuEvent(menu, pEvent);
    }
    // Nothing is swallowed: the button and the menu still handle the event themselves.
    return false;
}

void ZCToolBar::onButtonEntered(QToolButton *pButton)
{
    // A disabled button is told of the mouse too.
    if (pButton->isEnabled() && pButton->menu() && !pButton->menu()->isVisible())
        setCurrentButton(pButton);
}

void ZCToolBar::onMenuEvent(const QMenu *pMenu, const QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseMove: {
        // An open menu holds the mouse, so the other buttons are not told when it enters them.
        const auto *move = static_cast<const QMouseEvent *>(pEvent);
        // The button is looked up in the bar's coordinates and the menu tested in its own, so a
        // button covered by the open menu does not count as entered.
        auto *button = qobject_cast<QToolButton *>(childAt(mapFromGlobal(move->globalPos())));
        if (button && m_hoverButtons.contains(button) && !pMenu->rect().contains(move->pos()))
            onButtonEntered(button);
        break;
    }
    case QEvent::Leave:
        // Moving on to a child of the bar or to another menu, such as a submenu, keeps the menu
        // open; anywhere else closes it.
        if (const QWidget *under = QApplication::widgetAt(QCursor::pos());
            !isAncestorOf(under) && !qobject_cast<const QMenu *>(under))
            setCurrentButton(nullptr);
        break;
    case QEvent::Show:
    case QEvent::Hide:
        for (QToolButton *button : menuButtons())
            button->setDown(button->menu()->isVisible());
        break;
    default:
        break;
    }
}

void ZCToolBar::setCurrentButton(QToolButton *pButton)
{
    m_currentButton = pButton;
    // Deferred to the event loop, so that no menu opens or closes inside the mouse event being
    // delivered. The slot reads m_currentButton when it runs, so of two quick calls the later
    // button wins.
    QTimer::singleShot(0, this, &ZCToolBar::PopUpCurrentMenuToolButton);
}

void ZCToolBar::PopUpCurrentMenuToolButton()
{
    for (QToolButton *button : menuButtons()) {
        if (button != m_currentButton && button->menu()->isVisible()) {
            button->menu()->hide();
            button->setDown(false);
        }
    }
    if (!m_currentButton || !m_currentButton->menu())
        return;

    QMenu *menu = m_currentButton->menu();
    // The placement compares the menu's size with the room on the screen, so the size must be
    // settled first.
    menu->adjustSize();
    ZAbstractBrowser::PosicionaWidgetRespectoOtro(menu, m_currentButton);
    QPoint position = menu->pos();
    // Shifts the menu from under the button to beside it: for a 30 by 24 button at (0, 100), (0,
    // 123) becomes (30, 99).
    if (orientation() == Qt::Vertical)
        position += QPoint(m_currentButton->width(), -m_currentButton->height());
    menu->popup(position);
    m_currentButton->setDown(true);
}
