/*
 * Keeps the life cycle and the geometry of the frame. setVisible() installs an event filter on the
 * window; once a native window exists, installWindow() saves the margins and watches that as well.
 * styleChanged() then settles thickness, height, palette and frame margins from options and style,
 * and updateFrame() lays the parts out. resetWindow() undoes this and is reached from hiding as
 * well as from a change of window. eventFilter() counts its nesting, so that a requested deletion
 * waits for the outermost call.
 */
#include "KrvWindowTitleBar_p.h"

#include "KrvBackstageWidget.h"
#include "KrvCommonStyle.h"
#include "KrvPlatform.h"

#include <QStyleOption>
#include <QWizard>

namespace Korvan {

WindowTitleBarPrivate::WindowTitleBarPrivate(WindowTitleBar *titleBar) : q(titleBar)
{
    krv_initTitleBarPalette(m_palette);
}

WindowTitleBarPrivate::~WindowTitleBarPrivate()
{
    m_host.reset();
}

WindowTitleBarPrivate *WindowTitleBarPrivate::find(const QWidget *window)
{
    const WindowTitleBar *titleBar = WindowTitleBar::find(window);
    return titleBar ? titleBar->d.get() : nullptr;
}

void WindowTitleBarPrivate::setWindow(QWidget *window)
{
    if (window == m_window)
        return;
    // Cleared before the reset, since syncContentsMargins() reads it to decide on the wizard
    // content's background attribute.
    m_shown = false;
    // Has to run while m_window still names the old window, or its margins and filter could not be
    // taken back.
    resetWindow();
    WindowStyleHelperAbstract::setWindow(window);
}

void WindowTitleBarPrivate::forgetDestroyedWindow()
{
    // Set first, because the reset that follows checks it before touching the window.
    m_windowDestroyed = true;
    setWindow(nullptr);
}

void WindowTitleBarPrivate::deleteAfterFiltering()
{
    // Not deleteLater() yet: a dialog opened beneath the filter runs an event loop that would obey it.
    q->setParent(nullptr);
    // Read by eventFilter() when its depth is back at zero. Without a parent, the title bar also
    // survives a window that is destroyed in the meantime.
    m_deleteRequested = true;
}

void WindowTitleBarPrivate::setVisible(bool visible)
{
    if (visible == m_shown)
        return;
    // Remembers the wish even if nothing can be installed yet. Like setWindow(), this sets the
    // flag before the reset reads it.
    m_shown = visible;
    if (visible)
        installWindowInternal();
    else
        resetWindow();
}

bool WindowTitleBarPrivate::isVisible() const
{
    return m_shown && m_window && !m_window->isHidden();
}

void WindowTitleBarPrivate::installWindowInternal()
{
    if (!m_window)
        return;
    // Installed even without a native window, because the WinIdChange event that announces one
    // arrives through this filter.
    m_window->installEventFilter(this);
    if (installWindow())
        styleChanged();
}

bool WindowTitleBarPrivate::installWindow()
{
    // False means that nothing was changed, and overrides stop there too. A second call must not
    // save margins that already include the frame.
    if (m_installed || !m_window || !m_window->windowHandle())
        return false;
    m_installed = true;
    m_savedMargins = m_window->contentsMargins();
    watchHandle(m_window->windowHandle());
    if (options.blurBehind)
        krv_setBlurBehindWindow(m_window);
    return true;
}

void WindowTitleBarPrivate::watchHandle(QWindow *handle)
{
    // Returning here keeps the screenChanged connection from being made twice for one native
    // window.
    if (handle == m_handle)
        return;
    if (m_handle) {
        m_handle->removeEventFilter(this);
        m_handle->disconnect(this);
    }
    m_handle = handle;
    if (handle) {
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, &WindowTitleBarPrivate::screenChanged);
    }
}

void WindowTitleBarPrivate::resetWindow()
{
    m_section = Qt::NoSection;
    m_hoverControl = m_pressedControl = QStyle::SC_None;
    m_underMouse = m_contentPressed = false;
    // With section, hover and host state cleared this unsets the cursor. It must come before
    // watchHandle(nullptr), which drops the native window that carries it.
    updateCursor();
    watchHandle(nullptr);
    delete m_extendedView;

    if (m_window) {
        m_window->removeEventFilter(this);
        // Without an installed frame m_savedMargins is empty and would wipe out margins the window
        // set itself.
        if (m_installed && !m_windowDestroyed) {
            m_window->setContentsMargins(m_savedMargins);
            syncContentsMargins();
        }
    }
    m_installed = m_maximized = m_fullScreen = false;
    m_savedMargins = m_frameMargins = QMargins();
    m_windowIcon = QIcon();
    m_borderThickness = m_titleHeight = fromStyle;
}

void WindowTitleBarPrivate::styleChanged()
{
    // Nothing is lost by returning: the Show event brings the call back once the window appears.
    if (!isVisible() || !m_installed)
        return;
    // Taken from the options before the style is asked, then replaced by the style's metrics where
    // they still equal fromStyle.
    m_borderThickness = options.borderThickness;
    m_titleHeight = options.titleHeight;
    m_palette = m_window->palette();
    krv_initTitleBarPalette(m_palette);

    QStyleOptionTitleBar option;
    initTitleBarOption(option);
    const QStyle *style = m_window->style();
    QStyleHintReturnVariant answer;
    // A non-zero answer means the style filled in a palette of its own; otherwise the one derived
    // from the window stays.
    if (style->styleHint(CommonStyle::SH_TitleBarPalette, &option, m_window, &answer))
        m_palette = answer.variant.value<QPalette>();
    if (m_borderThickness == fromStyle)
        m_borderThickness = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &option, m_window);
    if (m_titleHeight == fromStyle)
        m_titleHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, m_window);
    updateWindowIcon();

    if (options.extendView) {
        if (!m_extendedView)
            m_extendedView = new ExendedView(this, m_window);
        // Without frame margins the content fills the whole window, beneath m_extendedView.
        m_frameMargins = QMargins();
    } else {
        delete m_extendedView;
        // In the order left, top, right, bottom: a border of 4 and a height of 30 give 4, 30, 4,
        // 4. The title height already covers the top border.
        m_frameMargins = QMargins(m_borderThickness, m_titleHeight, m_borderThickness, m_borderThickness);
    }
    updateFrame(true);
    update(QRect(QPoint(), m_windowSize));
}

void WindowTitleBarPrivate::screenChanged(QScreen *)
{
    styleChanged();
}

void WindowTitleBarPrivate::updateWindowIcon()
{
    m_windowIcon = m_window->windowIcon();
    if (m_windowIcon.isNull())
        m_windowIcon = QIcon(QPixmap(QStringLiteral(":/res/korvanlogo32x32.png")));
}

void WindowTitleBarPrivate::updateFrame(bool)
{
    updateLayout();
}

void WindowTitleBarPrivate::updateLayout()
{
    if (m_windowDestroyed)
        return;
    updateSysButtonsRect();
    if (m_extendedView) {
        m_extendedView->setGeometry(QRect(QPoint(), m_windowSize));
        // Raised on each layout, or child widgets added since then would lie above it.
        m_extendedView->raise();
        m_extendedView->show();
    }
    placeWidget();
}

void WindowTitleBarPrivate::syncContentsMargins()
{
    if (!options.wizardSupport || !qobject_cast<QWizard *>(m_window))
        return;
    if (auto *content = m_window->findChild<QWidget *>()) {
        content->setContentsMargins(m_window->contentsMargins());
        // It covers the whole window, so a style sheet's background on it would hide the frame.
        content->setAttribute(Qt::WA_NoSystemBackground, m_shown);
    }
}

void WindowTitleBarPrivate::resizeNonClientEvent(const QSize &size)
{
    m_windowSize = size;
}

void WindowTitleBarPrivate::nonClientActivateEvent(bool active)
{
    if (!m_window)
        return;
    if (m_host && active)
        m_host->activate();
    else if (m_host)
        m_host->deactivate();
    // The button held down is forgotten, so a release after the window lost activation does not
    // click it.
    if (!active)
        setSubControlPressed(QStyle::SC_None);
    update(getNonClientRegion());
}

void WindowTitleBarPrivate::update(const QRect &rect)
{
    if (m_window)
        m_window->update(rect);
}

void WindowTitleBarPrivate::update(const QRegion &region)
{
    if (m_window)
        m_window->update(region);
}

QRect WindowTitleBarPrivate::getClientRect() const
{
    const int border = borderThickness();
    // A window of 400 by 300 with border 4 and title height 30 has its client area at 4, 30 with a
    // size of 392 by 266. getNonClientRegion() is the ring that remains.
    return QRect(QPoint(), m_windowSize).adjusted(border, titleHeight(), -border, -border);
}

QRegion WindowTitleBarPrivate::getNonClientRegion() const
{
    return QRegion(QRect(QPoint(), m_windowSize)) - getClientRect();
}

QRect WindowTitleBarPrivate::getTitleBarRect() const
{
    return {0, 0, m_windowSize.width(), titleHeight()};
}

bool WindowTitleBarPrivate::containsPoint(const QPoint &pos) const
{
    return getNonClientRegion().contains(pos);
}

bool WindowTitleBarPrivate::eventFilter(QObject *watched, QEvent *event)
{
    // A handler may delete the object whose event is being filtered, such as a window closed by
    // its button.
    const QPointer<QObject> receiver = watched;
    bool handled = false;

    ++m_filterDepth;
    // Installing from here skips styleChanged(), which follows with the Show event. A native
    // window that is gone makes watchHandle() let go of the old one.
    if (watched == m_window && event->type() == QEvent::WinIdChange) {
        // Qt may also replace the native window of an installed frame.
        if (!installWindow() && m_installed)
            watchHandle(m_window->windowHandle());
    } else if (m_installed) {
        handled = frameEventFilter(watched, event);
    }
    // Nested event loops bring further calls in here; deletion is requested when the last of them
    // unwinds.
    if (--m_filterDepth == 0 && m_deleteRequested)
        q->deleteLater();

    // Claiming the event of a deleted receiver stops Qt from delivering it to a dead object.
    return handled || !receiver;
}

bool WindowTitleBarPrivate::frameEventFilter(QObject *watched, QEvent *event)
{
    // Events of the native window end here; mouse events among them are handled by the override.
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::StyleChange:
        styleChanged();
        return false;
    case QEvent::WindowIconChange:
        updateWindowIcon();
        update(getTitleBarRect());
        return false;
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
        updateLabel();
        return false;
    default:
        return widgetEventFilter(event);
    }
}

} // namespace Korvan
