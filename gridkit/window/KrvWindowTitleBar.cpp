/*
 * Gives the window's title bar its public interface and hands the work to WindowTitleBarPrivateQt.
 * Setters write into d->options, some of them through changeOption(), while getters read either
 * the option or the value in effect. The title bar is a child of its window, which is how find()
 * gets back to it. Constructing it leaves the window's own decoration alone; setVisible(true)
 * installs the frame. Destruction and removal both go through d->setWindow(nullptr), and deletion
 * is put off while d is inside its event filter.
 */
#include "KrvWindowTitleBar.h"

#include "KrvCommonStyle.h"
#include "KrvPlatform.h"
#include "KrvUnixDragEventLoop_p.h"
#include "KrvWindowTitleBarQt_p.h"

#include <QWidget>

namespace Korvan {

WindowTitleBar::WindowTitleBar(QWidget *window) : QObject(window), d(std::make_unique<WindowTitleBarPrivateQt>(this))
{
    CommonStyle::ensureStyle();
    d->setWindow(window);
    // QObject emits destroyed() before it deletes its children, so this child is still alive to
    // hear it. The QWidget part of the window is gone by then, hence a slot of its own and not a
    // plain setWindow(nullptr).
    if (window)
        connect(window, &QObject::destroyed, this, &WindowTitleBar::windowDestroyed);
}

WindowTitleBar::~WindowTitleBar()
{
    // Done while d is still whole, so that the virtual resetWindow() reaches the override in
    // WindowTitleBarPrivateQt.
    d->setWindow(nullptr);
}

WindowTitleBar *WindowTitleBar::find(const QWidget *window)
{
    // Looking at direct children alone keeps the title bar of a nested widget from being returned.
    return window ? window->findChild<WindowTitleBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

WindowTitleBar *WindowTitleBar::get(QWidget *window)
{
    WindowTitleBar *titleBar = find(window);
    return titleBar ? titleBar : new WindowTitleBar(window);
}

void WindowTitleBar::removeAndDelete()
{
    d->setWindow(nullptr);
    // With the filter on the call stack, deleting here would return into a freed object.
    if (d->isFiltering())
        d->deleteAfterFiltering();
    else
        delete this;
}

void WindowTitleBar::windowDestroyed()
{
    d->forgetDestroyedWindow();
    // When no filter is running, the window's destructor deletes this child a moment later.
    if (d->isFiltering())
        d->deleteAfterFiltering();
}

void WindowTitleBar::setVisible(bool visible)
{
    d->setVisible(visible);
}

void WindowTitleBar::show()
{
    setVisible(true);
}

void WindowTitleBar::hide()
{
    setVisible(false);
}

bool WindowTitleBar::isVisible() const
{
    return d->isVisible();
}

void WindowTitleBar::update()
{
    d->update(d->getNonClientRegion());
}

void WindowTitleBar::setTitleHeight(int height)
{
    d->options.titleHeight = height;
}

int WindowTitleBar::titleHeight() const
{
    return d->titleHeight();
}

void WindowTitleBar::setBorderThickness(int thickness)
{
    d->changeOption(d->options.borderThickness, thickness);
}

int WindowTitleBar::borderThickness() const
{
    return d->borderThickness();
}

void WindowTitleBar::setStyledFrame(bool styled)
{
    d->changeOption(d->options.styledFrame, styled);
}

bool WindowTitleBar::styledFrame() const
{
    return true;
}

void WindowTitleBar::setBlurBehindWindowEnabled(bool enabled)
{
    d->options.blurBehind = enabled;
}

bool WindowTitleBar::blurBehindWindowEnabled() const
{
    return d->options.blurBehind;
}

void WindowTitleBar::setExtendViewIntoTitleBar(bool extend)
{
    d->changeOption(d->options.extendView, extend);
}

bool WindowTitleBar::extendViewIntoTitleBar() const
{
    return d->options.extendView;
}

void WindowTitleBar::setSysButtonKind(SysButtonKind kind)
{
    d->changeOption(d->options.sysButtonKind, kind);
}

WindowTitleBar::SysButtonKind WindowTitleBar::sysButtonKind() const
{
    return d->options.sysButtonKind;
}

void WindowTitleBar::setSysMenuButtonVisible(bool visible)
{
    // False takes away a back button too, since both kinds share one option.
    setSysButtonKind(visible ? SysMenuButton : NoSysButton);
}

bool WindowTitleBar::isSysMenuButtonVisible() const
{
    return sysButtonKind() == SysMenuButton;
}

void WindowTitleBar::setBackgroundColor(const QColor &color)
{
    d->changeOption(d->options.backgroundColor, color);
}

const QColor &WindowTitleBar::backgroundColor() const
{
    return d->options.backgroundColor;
}

QColor WindowTitleBar::frameColor() const
{
    return d->frameColor();
}

void WindowTitleBar::setQWizardSupports(bool supported) const
{
    d->options.wizardSupport = supported;
}

bool WindowTitleBar::isQWizardSupports() const
{
    return d->options.wizardSupport;
}

void WindowTitleBar::setWidget(QWidget *widget, WidgetAlign align)
{
    d->setWidget(widget, align);
}

QWidget *WindowTitleBar::widget() const
{
    return d->widget();
}

void WindowTitleBar::initStyleOption(QStyleOptionTitleBar *option) const
{
    if (option)
        d->initTitleBarOption(*option);
}

void WindowTitleBar::startDrag(QWidget *widget, const QPoint &globalPos)
{
    // A call made while a drag loop is running returns at once, so the loops do not nest.
    if (g_dragLoop || !widget)
        return;
    krv_window_start_native_drag_linux(widget, globalPos, Qt::TitleBarArea);
    UnixDragEventLoop loop(widget);
    loop.exec();
}

void krv_updateTitleBarWidgetPosition(QWidget *window)
{
    if (const WindowTitleBarPrivate *frame = WindowTitleBarPrivate::find(window))
        frame->updateWidgetGlobalPos();
}

} // namespace Korvan
