#pragma once

#include "KrvWindowStyleHelperAbstract_p.h"
#include "KrvWindowTitleBar.h"

#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <QWindow>

class QInputMethodQueryEvent;

namespace Korvan {

class BackstageWidget;
class FrameStyleOption;

/// Paints the non-client area above the content while the view extends into the title bar.
class ExendedView : public QWidget
{
public:
    ExendedView(WindowTitleBarPrivate *frame, QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowTitleBarPrivate *const m_frame;
};

/// The frame of a WindowTitleBar, as far as it does not depend on how windows are moved and decorated.
///
/// Whatever passes an event on or emits a signal may come back to find the window or the custom widget gone.
class WindowTitleBarPrivate : public QObject, public WindowStyleHelperAbstract
{
    Q_OBJECT
public:
    static constexpr int fromStyle = -1;

    /// What the host asked for.
    struct Options
    {
        int titleHeight = fromStyle;
        int borderThickness = fromStyle;
        bool styledFrame = true;
        bool blurBehind = false;
        bool extendView = false;
        bool wizardSupport = true;
        WindowTitleBar::SysButtonKind sysButtonKind = WindowTitleBar::SysMenuButton;
        QColor backgroundColor;
    };

    explicit WindowTitleBarPrivate(WindowTitleBar *titleBar);
    ~WindowTitleBarPrivate() override;

    static WindowTitleBarPrivate *find(const QWidget *window);

    Options options;

    template <typename T>
    void changeOption(T &option, const T &value)
    {
        if (option == value)
            return;
        option = value;
        styleChanged();
    }

    // Life cycle and geometry: KrvWindowTitleBar_frame.cpp
    void setWindow(QWidget *window) override;
    void forgetDestroyedWindow();
    void setVisible(bool visible);
    bool isVisible() const;
    bool isFiltering() const { return m_filterDepth > 0; }
    /// Takes the title bar from its window and has it deleted once no event filter of its own is running.
    void deleteAfterFiltering();
    /// Works out the metrics, the palette and the icon anew, and lays the frame out.
    virtual void styleChanged();
    void update(const QRect &rect) override;
    void update(const QRegion &region) override;

    int borderThickness() const { return isFullScreen() ? 0 : m_borderThickness; }
    int titleHeight() const { return isFullScreen() ? 0 : m_titleHeight; }
    bool isMaximized() const { return m_maximized; }
    bool isFullScreen() const { return m_fullScreen; }
    QRect getClientRect() const;
    QRegion getNonClientRegion() const;
    QRect getTitleBarRect() const;
    bool containsPoint(const QPoint &pos) const;
    /// What the window system's own frame takes around the client area; it draws none here.
    QMargins systemFrameMargins() const { return {}; }

    // Painting: KrvWindowTitleBar_painting.cpp
    void initTitleBarOption(QStyleOptionTitleBar &option) const;
    void initFrameOption(FrameStyleOption &option, Qt::WindowFrameSection section) const;
    QColor frameColor() const;
    QString titleBarText() const;
    bool hasCustomBackground() const { return options.backgroundColor.isValid(); }
    void paintNonClientEvent(QPainter *painter, Qt::WindowFrameSection section) override;
    /// Paints what lies on the desktop behind `widget`.
    void paintMaterialBehindWindow(QPainter *painter, QWidget *widget);

    // The custom widget: KrvWindowTitleBar_widget.cpp
    void setWidget(QWidget *widget, WindowTitleBar::WidgetAlign align);
    QWidget *widget() const;
    void updateWidgetGlobalPos() const;

    bool underMouse() const override { return m_underMouse; }

protected:
    /// Stands for a point of the frame that lies on no sub-control.
    static constexpr auto SC_BareFrame = QStyle::SubControl(QStyle::SC_CustomBase + 1);

    // Life cycle and geometry
    bool eventFilter(QObject *watched, QEvent *event) final;
    /// The work of eventFilter() while the frame is installed.
    virtual bool frameEventFilter(QObject *watched, QEvent *event);
    /// False when the frame is installed already or the window has no native window yet.
    virtual bool installWindow();
    virtual void resetWindow();
    virtual void updateFrame(bool force);
    void updateLayout();
    void syncContentsMargins();
    void nonClientActivateEvent(bool active) override;
    void resizeNonClientEvent(const QSize &size) override;

    // Painting
    virtual void paintTitleBarSysButton(QPainter *painter, const QStyleOptionTitleBar &option);
    virtual void paintTitleBarText(QPainter *painter, const QStyleOptionTitleBar &option);
    void updateMaterialWidgets();

    // The custom widget
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    virtual void inputMethodEvent(QInputMethodEvent *event);

    // The mouse: KrvWindowTitleBar_mouse.cpp
    virtual void updateSysButtonsRect();
    virtual QRect getSubControlRect(QStyle::SubControl subControl) const;
    virtual QStyle::SubControl getHoverSubControl(const QPoint &pos) const;
    /// The window system draws no buttons of its own under this frame.
    virtual QStyle::SubControl getHoverNativeSubControl(const QPoint &) const { return QStyle::SC_None; }
    /// A shadow drawn by the window system around the frame; there is none here.
    virtual bool isGlowEnabled() const { return false; }
    /// How far into the window the resize grips reach.
    int gripWidth() const;
    virtual bool mouseEventFilter(QObject *watched, QEvent *event);
    virtual void processContextMenuEvent(QMouseEvent *event);
    void mousePressNonClientEvent(QMouseEvent *event) override;
    void mouseReleaseNonClientEvent(QMouseEvent *event) override;
    void mouseDoubleClickNonClientEvent(QMouseEvent *event) override;
    void mouseMoveNonClientEvent(QMouseEvent *event) override;
    void mouseNonClientOver(const QPoint &pos) override;
    void mouseNonClientOut(const QPoint &pos) override;
    void mouseContextNonClientEvent(QContextMenuEvent *event) override;
    static Qt::CursorShape getCursorForFrameSection(Qt::WindowFrameSection section);
    void updateCursor();
    void setCursor(const QCursor &cursor);

    /// Moves, resizes or maximises the window for a press or a double click that the frame had no use for.
    virtual void nativeCommand(QMouseEvent *event, Qt::WindowFrameSection section) = 0;
    virtual QPoint mapFromGlobal(const QPoint &globalPos) const = 0;
    virtual QPoint tranlateToNonClient(const QPoint &pos) const = 0;

    QPointer<QWindow> m_handle;
    bool m_installed = false;
    bool m_windowDestroyed = false;
    bool m_maximized = false;
    bool m_fullScreen = false;
    QSize m_windowSize;
    QMargins m_frameMargins;
    /// What the window had before the frame was installed.
    QMargins m_savedMargins;
    Qt::WindowFlags m_savedFlags;

private Q_SLOTS:
    void backstageWidgetUpdate(const QList<QRectF> &region);
    void screenChanged(QScreen *screen);

private:
    // Life cycle and geometry
    void installWindowInternal();
    void watchHandle(QWindow *handle);
    void updateWindowIcon();

    // Painting
    QPalette::ColorGroup colorGroup() const;
    QPalette optionPalette() const;
    void paintCaption(QPainter *painter, QStyleOptionTitleBar option) const;
    void paintBorder(QPainter *painter, const QStyleOptionTitleBar &titleBar, Qt::WindowFrameSection section) const;
    void paintCaptionContent(QPainter *painter, QStyleOptionTitleBar option);
    const QPixmap &behindWindowBackground();

    // The custom widget
    void placeWidget();
    QRect widgetRectIn(const QRect &label) const;
    void updateLabel();
    bool hasFocus() const;
    bool widgetEventFilter(QEvent *event);
    bool forwardKey(QKeyEvent *event);
    void answerInputMethodQueries(QInputMethodQueryEvent *event) const;
    void updateInputMethodTransform() const;

    // The mouse
    int getSysMenuButtonWidth() const;
    Qt::WindowFrameSection checkFrameSection(const QPoint &pos) const;
    QStyle::SubControl hitTest(const QPoint &pos, Qt::WindowFrameSection &section) const;
    /// Whether the mouse is on one of the eight grips.
    bool defaultResizeHandler() const;
    void updateSubControl(const QPoint &pos);
    void checkUnderMouse(const QPoint &pos);
    void setSubControlPressed(QStyle::SubControl subControl);
    void unsetCursor();
    bool filterMouse(QMouseEvent *event, bool (WindowTitleBarPrivate::*filter)(QMouseEvent *));
    bool filterPress(QMouseEvent *event);
    bool filterRelease(QMouseEvent *event);
    bool filterDoubleClick(QMouseEvent *event);
    bool filterMove(QMouseEvent *event);
    void pressWidget(QMouseEvent *event);
    void subControlClicked(QMouseEvent *event);
    void processExtendViewEvent(QEvent *event);
    void sendToContent(QEvent *event);

    WindowTitleBar *const q;
    bool m_shown = false;
    int m_filterDepth = 0;
    bool m_deleteRequested = false;

    int m_borderThickness = fromStyle;
    int m_titleHeight = fromStyle;
    QPalette m_palette;
    QIcon m_windowIcon;
    QRect m_sysButtonsRect;
    QRect m_labelRect;
    QPointer<ExendedView> m_extendedView;
    QPixmap m_behindWindow;

    std::unique_ptr<BackstageWidget> m_host;
    WindowTitleBar::WidgetAlign m_widgetAlign = WindowTitleBar::WidgetAlignLeft;

    QPoint m_mousePos;
    Qt::WindowFrameSection m_section = Qt::NoSection;
    QStyle::SubControl m_hoverControl = QStyle::SC_None;
    QStyle::SubControl m_pressedControl = QStyle::SC_None;
    bool m_underMouse = false;
    bool m_contentPressed = false;
    bool m_cursorSet = false;
};

} // namespace Korvan
