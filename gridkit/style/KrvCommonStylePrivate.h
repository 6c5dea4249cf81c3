/*
 * Gives the elements of a style a virtual hook each and keeps the metrics, palettes, cached images
 * and animations that the hooks share. Drawing hooks without a body here have a base version;
 * those with an inline body report the element as not drawn, which leaves it to the wrapped style.
 * The pointer q leads back to the style, and nested elements go through proxy() so that an outer
 * style can still change them. A state change runs from paintAnimation() through
 * updateTransition() to startAnimation(), after which doTimer() keeps the widget repainting until
 * the fade ends.
 */
#pragma once

#include "KrvCommonStyle.h"
#include "KrvStyleConfig.h"
#include "KrvSymbolFont.h"

#include <QBasicTimer>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QStyleOption>

#include <array>
#include <memory>
#include <vector>

// Both types appear below only as references, so a declaration is enough and the headers stay out
// of every file that includes this one.
class QPainterPath;
class QTextOption;

namespace Korvan {

// Incomplete here although m_animations owns objects of this type. Code that creates or destroys
// that vector needs the full definition.
class KorvanAnimation;

/// The state and the drawing routines of CommonStyle. A derived style subclasses it, overrides the
/// hooks it wants and hands it to CommonStyle's protected constructor.
///
/// A drawing hook returns true when it drew the element and false to let the wrapped style draw it.
/// A metric hook returns NoStyleValue for a metric that is not its own. The kit's option records keep
/// Qt's type values, so a hook has to trust its caller to pass the record that the element takes.
class CommonStylePrivate : public QObject
{
    Q_OBJECT
public:
    /// The colour variants of a glyph image.
    enum ImageState { Black, Gray, LtGray, White, DkGray, Black2, Color0, Color1, Color2, Color3 };
    // Tells which QStyle entry point an element number belongs to. The same number means different
    // things as a primitive, a control and a complex control, so the two values have to travel
    // together.
    enum TypePaint { PaintPrimitive, PaintControl, PaintComplex };

    // Takes no style, so q is still null while this and the constructor of a derived class run.
    CommonStylePrivate();
    // Defined in a source file because deleting the entries of m_animations needs the complete
    // KorvanAnimation. An inline or defaulted body here would not compile in a file that sees only
    // the forward declaration.
    ~CommonStylePrivate() override;

    /// True in a derived theme that draws everything itself: it gets no default configuration,
    /// falls back on QCommonStyle instead of the wrapped style, and shows the kit's tool tips.
    virtual bool isKorvanStyle() const { return false; }

    // Kept apart from the constructor, where a virtual call such as isKorvanStyle() would reach
    // the base version instead of the derived one.
    void initialization();
    /// False for the dialogs and scroll bars that the style has been told to ignore.
    bool widgetStyleSupport(const QWidget *widget) const;
    bool showToolTip(const QPoint &globalPos, QWidget *widget);

    /// Bracket a change of look; with \a update the running widgets are polished anew.
    void beginRefresh(bool update);
    void endRefresh(bool update);

    // Palettes and configuration

    void updateStyle();
    // The palette comes in by non-const reference and a palette is returned as well. Pass an
    // object that may be changed, not one that is still needed in its old form.
    QPalette initStandardPalette(QPalette &palette) const;
    // Works on the caller's palette in place. The group and role name the single entry concerned,
    // so a colour needed in three groups takes three calls.
    void setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const;
    virtual QPalette getWidgetPalette(QWidget *widget) const;
    // Class and sub-control are plain strings, so the compiler does not catch a misspelt or
    // swapped pair.
    virtual QBrush brushSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                                   QPalette::ColorRole role) const;
    virtual QColor colorSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                                   QPalette::ColorRole role) const;
    QString widgetPixmapName(const QString &className, const QString &id) const;

    // Colours derived from a palette

    QColor darkBackground(const QPalette &palette) const;
    virtual QColor darkBackgroundLight(const QPalette &palette) const;
    // Not virtual, unlike darkBackgroundLight(). A derived class that declares the same name hides
    // this function, and calls made from the base class still arrive here.
    QColor outlineMidlight(const QPalette &palette) const;
    QColor outlineLight(const QPalette &palette) const;
    virtual QColor textGalleryItem(const QPalette &palette) const;
    virtual QColor titleBarWindowColor(const QPalette &palette, bool isActive, const QWidget *widget) const;
    virtual QColor titleBarFrameColor(const QPalette &palette, bool isActive, const QWidget *widget) const;
    /// The face or the border colour of a hovered or pressed tool button, sampled from the style.
    virtual QColor buttonHighlightColor(const QPalette &palette, bool pressed, bool border,
                                        const QWidget *widget) const;
    static int colorBrightness(const QColor &color);
    static bool isDarkColor(const QColor &color);

    // Resolution

    static bool isUse96Dpi();
    // Chosen for a widget whatever the type of the value. A double passed with a widget is cut to
    // an int first, so 1.5 enters as 1; use dpiScaledF() to keep the fraction.
    static int dpiScaled(int value, const QWidget *widget);
    // Chosen when the second argument is an option. An int value converts to double on the way in,
    // and the result is a double that the caller has to round.
    static double dpiScaled(double value, const QStyleOption *option);
    // Has a name of its own because dpiScaled() with a widget takes and returns whole numbers.
    // Meant for pen widths and offsets where a fraction matters.
    static double dpiScaledF(double value, const QWidget *widget);

    // Images

    static QPixmap loadIcon(const QString &name, const QWidget *widget);
    QPixmap loadIcon(const QString &name, const QColor &color, const QWidget *widget) const;
    void updateStandardPixmap(const QString &name, const QWidget *widget) const;
    QPixmap standardPixmap(const QString &name, ImageState state, const QWidget *widget) const;
    /// The icon's pixmap, enlarged when the icon has no image as large as \a size.
    static QPixmap preparePixmap(const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state,
                                 const QWidget *widget);
    /// A nine-slice stretch of \a pixmap.
    static QPixmap scale(int width, int height, const QPixmap &pixmap, const QMargins &margins);
    /// A configured widget image in which \a color is transparent. The first request for a class,
    /// id and size fixes the image, whatever margins and colour later ones give.
    QPixmap getCachedPixmap(const QString &className, const QString &id, const QSize &size, const QMargins &margins,
                            const QColor &color) const;
    // The index and count come before the margins, and both are plain ints. Swapping them compiles
    // without complaint and asks for a different strip, or for one outside the image.
    QPixmap getCachedPixmap(const QString &className, const QString &id, const QSize &size, int index, int count,
                            const QMargins &margins, const QColor &color) const;
    bool drawWidgetPixmap(const QString &className, const QString &id, const QRect &rect, QPainter *painter,
                          const QMargins &margins, const QColor &color) const;
    bool drawWidgetPixmap(const QString &className, const QString &id, const QRect &rect, QPainter *painter, int index,
                          int count, const QMargins &margins, const QColor &color) const;
    /// Strip \a index of \a count equal strips stacked vertically.
    static QRect sourceRectImage(const QRect &rect, int index, int count);

    // Animations

    /// Takes ownership of \a animation, which replaces the one its widget had.
    void startAnimation(KorvanAnimation *animation);
    // Erasing the entry deletes the animation, so a pointer obtained earlier from
    // widgetAnimation() is dangling afterwards. Does nothing for a widget that has no animation,
    // and leaves the timer to doTimer().
    void stopAnimation(const QWidget *widget);
    // The pointer is borrowed: the style keeps ownership, and the next stopAnimation(),
    // startAnimation() or doTimer() may delete the object. Null when the widget is null or has no
    // animation.
    KorvanAnimation *widgetAnimation(const QWidget *widget) const;
    // One tick of the timer: asks for a repaint of each animated widget, drops the animations that
    // are over and stops the timer once none is left.
    void doTimer();
    /// Starts a cross-fade when the widget's state has changed, and paints the current frame of the
    /// widget's animation. False when the caller has to draw the element. \a option is changed and restored.
    bool paintAnimation(TypePaint type, uint element, QStyleOption *option, QPainter *painter, const QWidget *widget,
                        int duration);

    // Metrics, hints, geometry and standard pixmaps

    int pixelMetricFromSystemDp(QStyle::PixelMetric metric, const QStyleOption *option, const QWidget *widget) const;
    // An override must keep returning NoStyleValue for metrics it does not handle. Zero is a real
    // metric, for example a margin of no width, and would be taken as an answer.
    virtual int basePixelMetric(QStyle::PixelMetric metric, const QStyleOption *option, const QWidget *widget) const;
    virtual int ribbonPixelMetric(QStyle::PixelMetric metric, const QStyleOption *option, const QWidget *widget) const;
    virtual int gridPixelMetric(QStyle::PixelMetric metric, const QStyleOption *option, const QWidget *widget) const;
    // Qt declares the return data of a style hint as optional, so an override has to test
    // returnData for null before it writes a mask or variant there.
    virtual int ribbonStyleHint(QStyle::StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const;
    virtual int dockStyleHint(QStyle::StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const;
    virtual QRect ribbonSubControlRect(QStyle::ComplexControl control, const QStyleOptionComplex *option,
                                       QStyle::SubControl subControl, const QWidget *widget) const;
    virtual QRect ribbonSubElementRect(QStyle::SubElement element, const QStyleOption *option,
                                       const QWidget *widget) const;
    // The default is a null rectangle: isNull() is true and width and height are 0. A caller can
    // tell it from a real position, even from one at the origin.
    virtual QRect dockSubElementRect(QStyle::SubElement, const QStyleOption *, const QWidget *) const { return {}; }
    virtual QSize ribbonSizeFromContents(QStyle::ContentsType type, const QStyleOption *option,
                                         const QSize &contentsSize, const QWidget *widget) const;
    virtual QPixmap ribbonStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                         const QWidget *widget) const;
    virtual QPixmap dockStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                       const QWidget *widget) const;
    virtual QPixmap navigationStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                             const QWidget *widget) const;
    /// Whether the window's flags and state give its title bar this sub-control.
    static bool buttonVisible(QStyle::SubControl subControl, const QStyleOptionTitleBar *option);
    QRect titleBarSubControlRect(const QStyleOptionTitleBar *option, QStyle::SubControl subControl,
                                 const QWidget *widget) const;

    // Shared painting

    virtual void drawHighlightButton(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    virtual void drawHighlightItemGallery(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    // Frame colour comes before window colour. Both are QColor, so an override or call that swaps
    // them still compiles and paints the title bar with the two exchanged.
    virtual void drawfillTitleBar(const QStyleOption *option, QPainter *painter, const QWidget *widget,
                                  const QColor &frameColor, const QColor &windowColor) const;
    static void drawRectDPI(QPainter *painter, const QRect &rect);
    /// Draws the chosen edges of \a rect, which is expected at the origin.
    static void drawLineDPI(QPainter *painter, const QRect &rect, bool left, bool top, bool right, bool bottom);
    // Draws nothing itself. The outline is delivered in the caller's path, which the caller then
    // fills, strokes or clips with.
    static void roundedAngle(QPainterPath &path, const QRectF &rect, bool topOnly, qreal xRadius, qreal yRadius);
    static void drawIcon(const QPixmap &pixmap, QPainter *painter, const QRect &rect);
    /// Draws a glyph centred in the option's rectangle, at most 12 scaled pixels large.
    static void drawIconDp(const QPixmap &pixmap, const QStyleOption *option, QPainter *painter, const QWidget *widget);
    bool drawIndicatorArrowDp(QStyle::PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const;
    bool drawToolButtonLabelDp(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    /// Whether \a text wraps into exactly two lines in \a rect.
    static bool canWordWrap(const QRect &rect, const QFontMetrics &metrics, const QString &text, int *lineHeight);
    /// The lines of \a text that show in \a rect, each elided where it has to be.
    static QString calculateElidedText(const QString &text, const QTextOption &textOption, const QFont &font,
                                       const QRect &rect, Qt::Alignment verticalAlignment, Qt::TextElideMode elideMode,
                                       int flags, bool elideLastVisibleLine, QPointF *paintStart);
    static QString toolButtonElideText(const QStyleOptionToolButton *option, const QRect &rect, int flags);

    // Standard elements

    virtual bool drawFrameFocusRect(const QStyleOption *, QPainter *, const QWidget *) const;
    // These hooks have a base version that draws. An override that wants it for some states has to
    // call it by name; returning false skips it and hands the element to the wrapped style.
    virtual bool drawFrameStatusBarItem(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawFrameWindow(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawPanelButtonTool(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawPanelButtonCommand(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawWorkspace(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawSplitter(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawTabBarTabShape(const QStyleOption *, QPainter *, const QWidget *) const;
    // Elements of this kind have two routes: this overridable hook, and drawPlainHeaderLabel(),
    // which is not virtual and therefore stays the same in derived themes.
    virtual bool drawHeaderLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    /// A header label of any other widget, drawn by the wrapped style with its text elided to the label's room.
    bool drawPlainHeaderLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawToolBoxTabShape(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawToolButtonLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    // Complex controls take QStyleOptionComplex. A derived class that writes QStyleOption instead
    // declares a new function that is never called through this one, so mark overrides with the
    // override keyword.
    virtual bool drawTitleBar(const QStyleOptionComplex *, QPainter *, const QWidget *) const;
    virtual bool drawMdiControls(const QStyleOptionComplex *, QPainter *, const QWidget *) const;

    // Docking

    virtual bool drawDockAutoHideFrameWindow(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawDockWidgetPhantom(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawDockWidgetTitle(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawFrameDockWidget(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawHighDpiDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawHighDpiBasisDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawHighDpiBasisCenterDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawHighDpiWindowDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawHighDpiArrowDockMarker(const QStyleOption *, QPainter *, const QWidget *) const;

    // Ribbon

    virtual bool drawRibbonBar(const QStyleOption *, QPainter *, const QWidget *) const;
    // Differs from drawRibbonFrameGroup() by one letter and has the same signature, so the
    // compiler accepts an override of the wrong one.
    virtual bool drawRibbonFrameGroups(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonFrameGroup(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonFrameGallery(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonPanelButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonOptionButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonQuickAccessButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonGroupScrollButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonSliderButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawKeyTip(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonTabShapeLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonTab(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonTabBar(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonGroupLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonButtonLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonGalleryItem(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonReducedGroup(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawOfficePopupSizeGrip(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawNavigationBackButton(const QStyleOption *, QPainter *, const QWidget *) const;
    // From here to drawRibbonButton() the option is a complex one. Its subControls say which parts
    // to paint and its activeSubControls which of them is hovered or pressed.
    virtual bool drawRibbonFileButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonTitleBarWidget(const QStyleOptionComplex *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonGalleryButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const;

    // System menu and backstage view

    virtual bool drawRibbonSysFrameMenu(const QStyleOption *, QPainter *, const QWidget *) const;
    // A separate hook from drawRibbonSysFramePagePopup(), with an identical signature. Check which
    // of the two is meant before overriding.
    virtual bool drawRibbonSysFramePagePopupList(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonSysFramePagePopup(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonSysMenuItem(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonSysRecentFileItem(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonBackstageFrame(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonBackstagePanelButton(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonBackstageMenuItem(const QStyleOption *, QPainter *, const QWidget *) const;
    virtual bool drawRibbonBackstageButtonLabel(const QStyleOption *, QPainter *, const QWidget *) const;
    // The complex counterpart of drawRibbonBackstageButtonLabel(), which takes a plain option. The
    // two are overridden independently, so a change of background here may need matching text
    // colours there.
    virtual bool drawRibbonBackstageButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const;

    // Elements that only a derived style draws

    virtual bool drawFrame(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    // A derived theme overrides just the elements it wants. Where isKorvanStyle() is true, an
    // answer of false ends in QCommonStyle's drawing rather than in that of the wrapped style.
    virtual bool drawFrameGroupBox(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawFrameLineEdit(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawFrameMenu(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawFrameTabBarBase(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelButtonBevel(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelLineEdit(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelItemViewItem(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelMenu(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelStatusBar(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawPanelTipLabel(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorBranch(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorButtonDropDown(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorCheckBox(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorHeaderArrow(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorItemCheck(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorMenuCheckMark(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorRadioButton(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorTabClose(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorToolBarHandle(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawIndicatorToolBarSeparator(const QStyleOption *, QPainter *, const QWidget *) const
    {
        return false;
    }
    // Returning true takes over the whole header. QCommonStyle otherwise draws the section, the
    // label and the sort arrow as separate elements, each of which has its own hook here.
    virtual bool drawHeader(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawHeaderSection(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    // Covers the complete cell. An override that returns true has to paint background, check mark,
    // icon, text and focus itself; to change the background alone, override
    // drawPanelItemViewItem().
    virtual bool drawItemViewItem(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawMenuBarEmptyArea(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawMenuBarItem(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawMenuItem(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawMenuItemSeparator(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawScrollBarSlider(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawShapedFrame(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawSizeGrip(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    // The tab's shape has a base version in drawTabBarTabShape(), while its label goes to the
    // wrapped style unless a theme overrides this.
    virtual bool drawTabBarTabLabel(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawToolBar(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawGroupControlEntry(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawRibbonBackstageCloseButton(const QStyleOption *, QPainter *, const QWidget *) const
    {
        return false;
    }
    virtual bool drawRibbonImageBackground(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawRibbonPopupBarButton(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawHighDpiAreaDockMarker(const QStyleOption *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawHighDpiWindowClientDockMarker(const QStyleOption *, QPainter *, const QWidget *) const
    {
        return false;
    }
    virtual bool drawComboBox(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawGroupBox(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    // Returning true replaces the bar with all its parts. On false, QCommonStyle draws the lines,
    // pages and slider as control elements of their own, which is how the narrower scroll bar
    // hooks come into play.
    virtual bool drawScrollBar(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawSlider(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    virtual bool drawSpinBox(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    // Answers for panel, menu part and label together. An override that returns true has to draw
    // the label too, either itself or as a nested element through proxy().
    virtual bool drawToolButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const { return false; }
    // Takes the element as well, since Qt has a separate primitive for each arrow direction and
    // the option does not say which one is wanted.
    virtual bool drawIndicatorArrow(QStyle::PrimitiveElement, const QStyleOption *, QPainter *, const QWidget *) const
    {
        return false;
    }
    // Serves both the add line and the subtract line, so the element has to be compared to find
    // which end of the bar is drawn.
    virtual bool drawScrollBarAddSubLine(QStyle::ControlElement, const QStyleOption *, QPainter *,
                                         const QWidget *) const
    {
        return false;
    }
    // Serves the page areas on both sides of the slider; the element tells them apart.
    virtual bool drawScrollBarAddSubPage(QStyle::ControlElement, const QStyleOption *, QPainter *,
                                         const QWidget *) const
    {
        return false;
    }

    // Static members defined in a source file. Static objects of other files should not read them
    // during start-up, because the order of initialisation between files is not fixed.
    static const QColor m_clrCloseButton;
    static const QColor m_clrCloseButtonHighlight;

protected:
    /// The outermost style of the chain, through which nested elements are drawn and measured.
    const QStyle *proxy() const { return q->proxy(); }

    // Null until the object has been handed to a CommonStyle. Before that, proxy() and
    // startAnimation() must not be called, as they use it without a test.
    CommonStyle *q = nullptr;
    // Protected, so a derived theme can work with it directly. One that draws everything itself
    // starts without the default configuration and may find no entry for a class.
    StyleConfig m_styleConfig;

private:
    // Gives the style access to the switches, palettes and timer below. Derived themes have no
    // such access and go through the public functions.
    friend class CommonStyle;

    // Color3 is the tenth enumerator and has the value 9, which makes this 10. It sizes the two
    // arrays that the states index, so a new state goes before Color3, or this line must name the
    // new last one.
    static constexpr int ImageStateCount = Color3 + 1;

    bool governs(const QWidget *widget) const;
    void installStandardPalette();
    void loadBuiltInImages();
    // Changes the palette it is given, which is why the widget is const and the palette is not.
    void adjustWidgetPalette(const QWidget *widget, QPalette &palette) const;
    int configuredPixelMetric(QStyle::PixelMetric metric, int base, const QWidget *widget) const;
    int configuredStyleHint(QStyle::StyleHint hint, int base, const QWidget *widget) const;
    QPixmap kitStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const;
    void drawHighlightPanel(const QStyleOption *option, const QRect &rect, bool pressed, QPainter *painter,
                            const QWidget *widget) const;
    void drawSplitButtonPanel(const QStyleOptionToolButton *button, QPainter *painter, const QWidget *widget) const;
    void drawGlyphButton(const QStyleOption *option, const QPixmap &glyph, const QRect &glyphRect, QPainter *painter,
                         const QWidget *widget) const;
    void drawCaptionBackground(const QRect &rect, const QPalette &palette, QPainter *painter) const;
    void applyTabBarButtonColors(QPalette &palette) const;
    // Call it only while the widget is marked busy, as paintAnimation() does. Its snapshots draw
    // through the style again and would otherwise enter it once more without end. The widget is
    // not const because the last state is stored on it.
    void updateTransition(TypePaint type, uint element, QStyleOption *option, qreal pixelRatio, QWidget *widget,
                          int duration);

    // One table of named images per ImageState, so a name can have a separate image in each
    // colour. Mutable because the functions that hand out images are const and may add to it
    // during painting.
    mutable std::array<QHash<QString, QPixmap>, ImageStateCount> m_images;
    // Indexed by ImageState in the same way as m_images. An entry is an invalid QColor until it
    // has been assigned.
    std::array<QColor, ImageStateCount> m_imageColors;
    // While false, paintAnimation() returns at once and elements are drawn directly in their final
    // state.
    bool m_animationEnabled = false;
    bool m_ignoreDialogs = false;
    bool m_ignoreScrollBars = false;
    bool m_customThemeApplied = false;
    StandardSymbolIcon m_symbolIcon;
    // Holds at most one entry per widget, because startAnimation() removes the old one first. The
    // entries are pointers, so growth of the vector does not move an animation that is being used.
    std::vector<std::unique_ptr<KorvanAnimation>> m_animations;
    // Started with the first animation and stopped by doTimer(). After stopAnimation() has removed
    // the last entry it runs on until the next tick finds the list empty.
    QBasicTimer m_animationTimer;
    QPalette m_standardPalette;
    /// The application's palette without the kit's colours, for the widgets that the style ignores.
    QPalette m_platformPalette;
};

} // namespace Korvan
