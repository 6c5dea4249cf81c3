#pragma once

#include <QColor>
#include <QObject>

#include <memory>

class QPoint;
class QStyleOptionTitleBar;
class QWidget;

namespace Korvan {

class WindowTitleBarPrivate;

/// Replaces the window manager's decoration of a top-level widget with a title bar and a border that the style draws
/// inside the window. While it is shown the window is frameless and its contents margins make room for the frame.
///
/// Create it with get(), set its options, then show() it. The window owns it.
class WindowTitleBar : public QObject
{
    Q_OBJECT
public:
    /// What stands at the left of the title.
    enum SysButtonKind { NoSysButton = 0, SysMenuButton = 1, BackButton = 2 };
    /// Where the custom widget lies between the system button and the caption buttons. Stretched, it leaves no room
    /// for the title.
    enum WidgetAlign { WidgetAlignLeft = 0, WidgetAlignRight = 1, WidgetAlignStretch = 2 };

    explicit WindowTitleBar(QWidget *window);
    /// Gives the window its decoration back and deletes the custom widget.
    ~WindowTitleBar() override;

    static WindowTitleBar *find(const QWidget *window);
    /// The window's title bar, created when it has none.
    static WindowTitleBar *get(QWidget *window);
    /// Unlike `delete`, safe in a slot connected to this title bar or to its custom widget.
    void removeAndDelete();

    void setVisible(bool visible);
    void show();
    void hide();
    /// False while the window itself is hidden.
    bool isVisible() const;
    /// Repaints the title bar and the border.
    void update();

    /// -1 stands for the style's height. It takes effect when the window is next shown or another option changes.
    void setTitleHeight(int height);
    /// The height in effect; -1 until the frame has been shown.
    int titleHeight() const;

    /// -1 stands for the style's thickness.
    void setBorderThickness(int thickness);
    /// The thickness in effect; -1 until the frame has been shown.
    int borderThickness() const;

    void setStyledFrame(bool styled);
    /// Always true: there is no native frame to draw on this platform.
    bool styledFrame() const;

    /// For a MaterialWidget that blends with the desktop. Takes effect when the title bar is next shown.
    void setBlurBehindWindowEnabled(bool enabled);
    bool blurBehindWindowEnabled() const;

    /// Lets the content run under the border and under a title bar without background.
    void setExtendViewIntoTitleBar(bool extend);
    bool extendViewIntoTitleBar() const;

    void setSysButtonKind(SysButtonKind kind);
    SysButtonKind sysButtonKind() const;
    void setSysMenuButtonVisible(bool visible);
    bool isSysMenuButtonVisible() const;

    /// A valid colour fills the title bar and the border of the active window in place of the style's drawing.
    void setBackgroundColor(const QColor &color);
    const QColor &backgroundColor() const;
    QColor frameColor() const;

    /// A QWizard ignores its own contents margins; with this on, its content is given them.
    void setQWizardSupports(bool supported) const;
    bool isQWizardSupports() const;

    /// Shows `widget` in the title bar and owns it. The widget shown before goes back to the caller.
    void setWidget(QWidget *widget, WidgetAlign align = WidgetAlignLeft);
    QWidget *widget() const;

    void initStyleOption(QStyleOptionTitleBar *option) const;

    /// Has the window system move `widget` with the mouse, and returns when the left button is no longer reported held.
    static void startDrag(QWidget *widget, const QPoint &globalPos);

Q_SIGNALS:
    void backRequested();
    void showHelp();

protected Q_SLOTS:
    void windowDestroyed();

private:
    friend class WindowTitleBarPrivate;

    const std::unique_ptr<WindowTitleBarPrivate> d;
};

/// Makes the pop-ups of the custom widget in the window's title bar open at the widget's place on screen.
void krv_updateTitleBarWidgetPosition(QWidget *window);

} // namespace Korvan
