/*
 * Lays out an inner editor between a browse button and an optional menu button, and routes clicks,
 * shortcuts, focus and captured events among them. The strip keeps its items in the order they
 * were added, so SetWidget() has to come before SetMenu() for the editor to lie between the
 * buttons; reversing the strip's direction swaps the ends. Clicks and F4 meet in OnClickBoton(),
 * which calls the virtual onPressBrowser(). The static helpers place pop-up windows within the
 * screen.
 */
#include "ZAbstractBrowser.h"

#include "ZCIcon.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int MenuKey = Qt::SHIFT + Qt::Key_F4;

// Tab and Backtab count with any modifiers, but Ctrl+Up and Ctrl+Down stay with the editor.
bool isNavigationKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !event->modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}

bool isMouseEvent(const QEvent *event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
           || type == QEvent::MouseMove;
}

// On a screen from 0 to 1919, a window 300 wide asked for at 1800 moves to 1620. One wider than
// the screen starts at the screen's left edge, since the outer max() has the last word.
int leftWithin(const QRect &screen, int left, int width)
{
    return std::max(screen.left(), std::min(left, screen.right() + 1 - width));
}

} // namespace

ZAbstractBrowser::ZAbstractBrowser(QWidget *pParent) : QWidget(pParent), m_strip(new QHBoxLayout(this))
{
    m_strip->setSpacing(0);
    m_strip->setContentsMargins(0, 0, 0, 0);
    // The first item added, the browse button, therefore sits at the right end.
    m_strip->setDirection(QBoxLayout::RightToLeft);
    m_button = createButton();
    setFocusPolicy(Qt::StrongFocus);
    connect(m_button, &QToolButton::clicked, this, &ZAbstractBrowser::OnClickBoton);
}

QToolButton *ZAbstractBrowser::createButton()
{
    auto *button = new QToolButton(this);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Ignored vertically, the button stretches with the strip and its size hint does not make the
    // strip taller.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_strip->addWidget(button);
    return button;
}

void ZAbstractBrowser::SetWidget(QWidget *pWidget, bool bFocusOnButton)
{
    m_editor = pWidget;
    setSizePolicy(m_editor->sizePolicy());
    // The browser keeps the editor's original policy, because the editor may lose its own below;
    // ShowButton() gives it back from here.
    setFocusPolicy(m_editor->focusPolicy());
    m_strip->addWidget(m_editor);

    m_focusHolder = bFocusOnButton ? m_button : m_editor;
    m_button->setFocusPolicy(bFocusOnButton ? focusPolicy() : Qt::NoFocus);
    m_editor->setFocusPolicy(bFocusOnButton ? Qt::NoFocus : focusPolicy());
    setFocusProxy(m_focusHolder);

    m_accelerator = new QShortcut(Qt::Key_F4, m_focusHolder);
    // F4 works only while the focus holder itself has the keyboard focus.
    m_accelerator->setContext(Qt::WidgetShortcut);
    connect(m_accelerator, &QShortcut::activated, this, &ZAbstractBrowser::OnClickBoton);

    // SetCaptureAndSendTabs() may have been called before there was an editor to filter.
    if (m_capturesKeys)
        m_editor->installEventFilter(this);
}

void ZAbstractBrowser::SetMenu(QMenu *pMenu)
{
    m_menu = pMenu;
    if (!pMenu) {
        // The pointers are cleared as well, so that a later SetMenu() builds a new button and
        // shortcut.
        delete std::exchange(m_menuAccelerator, nullptr);
        delete std::exchange(m_menuButton, nullptr);
        return;
    }

    if (!m_menuButton)
        createMenuButton();
    setButtonIcon(m_menuButton,
                  pMenu->icon().isNull() ? ZCIcon(QStringLiteral(":/Resources/iconoMenu.png")) : pMenu->icon());
    m_menuButton->setMenu(pMenu);
    m_menuButton->setToolTip(
        tr("%1(%2)").arg(pMenu->title(), QKeySequence(MenuKey).toString(QKeySequence::PortableText)));
}

void ZAbstractBrowser::createMenuButton()
{
    m_menuButton = createButton();
    m_menuButton->setFocusPolicy(Qt::NoFocus);
    m_menuButton->setArrowType(Qt::NoArrow);

    m_menuAccelerator = new QShortcut(MenuKey, m_editor ? m_editor : this);
    m_menuAccelerator->setContext(Qt::WidgetWithChildrenShortcut);
    // click() opens the menu because the button is in InstantPopup mode, and does nothing while
    // the button is disabled, so a read-only menu ignores Shift+F4 too.
    connect(m_menuAccelerator, &QShortcut::activated, m_menuButton, &QToolButton::click);
}

void ZAbstractBrowser::SetIcono(const QIcon &icon)
{
    setButtonIcon(m_button, icon);
    m_button->setMinimumHeight(m_button->iconSize().height());
}

void ZAbstractBrowser::setButtonIcon(QToolButton *pButton, const QIcon &icon)
{
    pButton->setIcon(icon);
    // An icon size of 16 and a style margin of 6 give a width of 22.
    pButton->setFixedWidth(pButton->iconSize().width() + style()->pixelMetric(QStyle::PM_ButtonMargin));
}

void ZAbstractBrowser::ShowButton(bool bShow)
{
    // The editor's own proxy goes first, so that the focus the browser now passes on stays with
    // the editor. m_focusHolder is left alone, and showing the button again does not undo the
    // change.
    if (!bShow && m_focusHolder == m_button) {
        m_editor->setFocusProxy(nullptr);
        m_editor->setFocusPolicy(focusPolicy());
        setFocusProxy(m_editor);
    }
    m_button->setVisible(bShow);
    if (m_accelerator)
        m_accelerator->setEnabled(bShow);
}

void ZAbstractBrowser::ShowBotonMenu(bool bShow)
{
    if (m_menuButton)
        m_menuButton->setVisible(bShow);
}

bool ZAbstractBrowser::isButtonVisible() const
{
    // Also false while the browser or its window is hidden, whatever ShowButton() was told.
    return m_button->isVisible();
}

bool ZAbstractBrowser::isMenuButtonVisible() const
{
    return m_menuButton && m_menuButton->isVisible();
}

void ZAbstractBrowser::SetAlignBoton(Qt::Alignment alignment)
{
    // An exact match is needed: AlignLeft combined with AlignVCenter changes nothing.
    if (alignment == Qt::AlignLeft)
        m_strip->setDirection(QBoxLayout::LeftToRight);
    else if (alignment == Qt::AlignRight)
        m_strip->setDirection(QBoxLayout::RightToLeft);
}

Qt::Alignment ZAbstractBrowser::GetAlignBoton() const
{
    return m_strip->direction() == QBoxLayout::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

void ZAbstractBrowser::SetAlignBotonMenu(Qt::Alignment alignment)
{
    if (alignment == Qt::AlignLeft)
        SetAlignBoton(Qt::AlignRight);
    else if (alignment == Qt::AlignRight)
        SetAlignBoton(Qt::AlignLeft);
}

Qt::Alignment ZAbstractBrowser::GetAlignBotonMenu() const
{
    return GetAlignBoton() == Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight;
}

void ZAbstractBrowser::SetTeclaAceleradora(const QKeySequence &key)
{
    if (m_accelerator)
        m_accelerator->setKey(key);
}

void ZAbstractBrowser::GetTeclaAceleradora(QKeySequence &key) const
{
    // Without an editor there is no shortcut yet, and the caller's key stays as it was.
    if (m_accelerator)
        key = m_accelerator->key();
}

void ZAbstractBrowser::setBotonMenuReadOnly(bool bReadOnly)
{
    if (!m_menuButton)
        return;
    // Asks for the button's state relative to the browser, since isEnabled() would also report
    // false when only the browser is disabled. It must be read before setEnabled(), so that the
    // actions move only on a real change.
    const bool wasReadOnly = !m_menuButton->isEnabledTo(this);
    m_menuButton->setEnabled(!bReadOnly);
    if (bReadOnly == wasReadOnly || !m_menu)
        return;

    const QList<QAction *> actions = m_menu->actions();
    if (bReadOnly) {
        for (QAction *action : actions)
            removeAction(action);
    } else {
        addActions(actions);
    }
}

void ZAbstractBrowser::OnClickBoton()
{
    if (m_button->isVisible())
        onPressBrowser();
}

QSize ZAbstractBrowser::sizeHint() const
{
    // The buttons are not counted: at a hinted width of 100, a 22-pixel button leaves the editor
    // 78.
    return m_editor ? m_editor->sizeHint() : QWidget::sizeHint();
}

void ZAbstractBrowser::setSizePolicyFullExpanding()
{
    QSizePolicy policy = m_editor->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::MinimumExpanding);
    m_editor->setSizePolicy(policy);
}

void ZAbstractBrowser::setRebotarEventos()
{
    // Installing a filter twice does not double it, so this can be combined with
    // SetCaptureAndSendTabs().
    m_editor->installEventFilter(this);
}

void ZAbstractBrowser::bounceMouseEvent(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_editor || !isMouseEvent(pEvent))
        return;

    // The host may hand the event back to the editor.
    m_editor->removeEventFilter(this);
    const bool accepted = pEvent->isAccepted();
    QCoreApplication::sendEvent(this, pEvent);
    // Left ignored, the event would rise from the editor to the browser a second time.
    pEvent->setAccepted(accepted);
    m_editor->installEventFilter(this);
}

void ZAbstractBrowser::SetCaptureAndSendTabs()
{
    m_capturesKeys = true;
    if (m_editor)
        m_editor->installEventFilter(this);
    m_button->installEventFilter(this);
}

bool ZAbstractBrowser::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (m_capturesKeys && type == QEvent::KeyPress && isNavigationKey(static_cast<QKeyEvent *>(pEvent))) {
        // Filtered before the widget acts on it, a Tab does not move the focus unless the browser
        // or its host does so.
        QCoreApplication::sendEvent(this, pEvent);
        // The browser's parents have had their turn.
        pEvent->accept();
        return true;
    }
    if (m_capturesKeys && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        // sendEvent() returns only once the event is handled, so the notice can live on the stack;
        // a handler must not keep it.
        QEvent notice(type == QEvent::FocusIn ? FocusGainedEvent : FocusLostEvent);
        QCoreApplication::sendEvent(this, &notice);
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void ZAbstractBrowser::PosicionaWidgetRespectoOtro(QWidget *pWidget, QWidget *pOther)
{
    if (!pWidget || !pOther)
        return;

    const QRect screen = QApplication::desktop()->availableGeometry(pOther);
    const QSize size = pWidget->frameSize();
    const QPoint lastRow = pOther->mapToGlobal(QPoint(0, pOther->height() - 1));
    // The window overlaps the other widget's last row. With a screen ending at row 1079, a widget
    // 24 high at 1000 and a window 100 high, 1023 + 100 exceeds 1080, so the window goes above, at
    // 900.
    int top = lastRow.y();
    if (top + size.height() > screen.bottom() + 1)
        top = std::max(screen.top(), pOther->mapToGlobal(QPoint(0, 0)).y() - size.height());
    pWidget->move(leftWithin(screen, lastRow.x(), size.width()), top);
}

void ZAbstractBrowser::PosicionaVentanaRespectoPadre(QWidget *pWindow)
{
    PosicionaWidgetRespectoOtro(pWindow, this);
}

QPoint ZAbstractBrowser::PosicionDesplegable(const QSize &size, const QWidget *pAnchor, int nHeight,
                                             const QWidget *pOnScreen)
{
    const QRect screen = QApplication::desktop()->availableGeometry(pOnScreen);
    const QPoint lastRow = pAnchor->mapToGlobal(QPoint(0, nHeight - 1));
    int top = lastRow.y();
    // The test asks for nHeight spare rows below the drop-down. With an anchor at 1000, nHeight 24
    // and a height of 100, 1023 + 24 + 100 exceeds 1080, so it opens at 899 and ends at 998, one
    // row clear of the anchor.
    if (top + nHeight + size.height() > screen.bottom() + 1)
        top = std::max(0, top - nHeight - size.height());
    return {leftWithin(screen, lastRow.x(), size.width()), top};
}
