#pragma once

#include "KrvContextColor.h"

#include <QProxyStyle>

#include <memory>

namespace Korvan {

class CommonStylePrivate;

/// The kit's application style. It wraps the style the application had and draws the kit's look
/// over it: the grid, the kit's menus and title bars, and the ribbon and docking widgets of host
/// programs, which it knows by class name. Everything else is left to the wrapped style.
///
/// The kit's own elements, metrics and hints are constants of Qt's enumeration types, so they go
/// into QStyle's functions without a cast. Host programs rely on their numbers.
class CommonStyle : public QProxyStyle
{
    Q_OBJECT
    Q_PROPERTY(bool animationEnabled READ isAnimationEnabled WRITE setAnimationEnabled)
    Q_PROPERTY(bool ignoreDialogs READ isDialogsIgnored WRITE setDialogsIgnored)
    Q_PROPERTY(bool ignoreScrollBars READ isScrollBarsIgnored WRITE setScrollBarsIgnored)

public:
    static constexpr auto PE_RibbonBar = PrimitiveElement(PE_CustomBase + 1);
    static constexpr auto PE_RibbonFrameGroups = PrimitiveElement(PE_CustomBase + 2);
    static constexpr auto PE_RibbonFrameGroup = PrimitiveElement(PE_CustomBase + 3);
    static constexpr auto PE_RibbonFrameGallery = PrimitiveElement(PE_CustomBase + 4);
    static constexpr auto PE_RibbonSysFrameMenu = PrimitiveElement(PE_CustomBase + 5);
    static constexpr auto PE_RibbonSysFramePagePopupList = PrimitiveElement(PE_CustomBase + 6);
    static constexpr auto PE_RibbonSysFramePagePopup = PrimitiveElement(PE_CustomBase + 7);
    static constexpr auto PE_RibbonPanelButton = PrimitiveElement(PE_CustomBase + 8);
    static constexpr auto PE_RibbonOptionButton = PrimitiveElement(PE_CustomBase + 9);
    static constexpr auto PE_RibbonQuickAccessButton = PrimitiveElement(PE_CustomBase + 10);
    static constexpr auto PE_RibbonBackstageFrame = PrimitiveElement(PE_CustomBase + 11);
    static constexpr auto PE_RibbonBackstagePanelButton = PrimitiveElement(PE_CustomBase + 12);
    static constexpr auto PE_RibbonBackstageCloseButton = PrimitiveElement(PE_CustomBase + 13);
    static constexpr auto PE_RibbonGroupScrollButton = PrimitiveElement(PE_CustomBase + 14);
    static constexpr auto PE_RibbonImageBackground = PrimitiveElement(PE_CustomBase + 15);
    static constexpr auto PE_RibbonSliderButton = PrimitiveElement(PE_CustomBase + 16);
    static constexpr auto PE_RibbonKeyTip = PrimitiveElement(PE_CustomBase + 17);
    static constexpr auto PE_RibbonPopupBarButton = PrimitiveElement(PE_CustomBase + 18);
    static constexpr auto PE_DockAutoHideFrameWindow = PrimitiveElement(PE_CustomBase + 19);
    static constexpr auto PE_DockMarker = PrimitiveElement(PE_CustomBase + 20);
    static constexpr auto PE_DockPhantom = PrimitiveElement(PE_CustomBase + 21);
    static constexpr auto PE_Workspace = PrimitiveElement(PE_CustomBase + 22);

    static constexpr auto CE_RibbonTabShapeLabel = ControlElement(CE_CustomBase + 1);
    static constexpr auto CE_RibbonTab = ControlElement(CE_CustomBase + 2);
    static constexpr auto CE_RibbonTabBar = ControlElement(CE_CustomBase + 3);
    static constexpr auto CE_RibbonGroupLabel = ControlElement(CE_CustomBase + 4);
    static constexpr auto CE_RibbonSysMenuItem = ControlElement(CE_CustomBase + 5);
    static constexpr auto CE_RibbonBackstageMenuItem = ControlElement(CE_CustomBase + 6);
    static constexpr auto CE_RibbonBackstageButtonLabel = ControlElement(CE_CustomBase + 7);
    static constexpr auto CE_RibbonSysRecentFileItem = ControlElement(CE_CustomBase + 8);
    static constexpr auto CE_RibbonButtonLabel = ControlElement(CE_CustomBase + 9);
    static constexpr auto CE_RibbonGalleryItem = ControlElement(CE_CustomBase + 10);
    static constexpr auto CE_RibbonReducedGroup = ControlElement(CE_CustomBase + 11);
    static constexpr auto CE_OfficePopupSizeGrip = ControlElement(CE_CustomBase + 12);
    static constexpr auto CE_NavigationBackButton = ControlElement(CE_CustomBase + 13);

    static constexpr auto CC_RibbonFileButton = ComplexControl(CC_CustomBase + 1);
    static constexpr auto CC_RibbonTitleBarWidget = ComplexControl(CC_CustomBase + 2);
    static constexpr auto CC_RibbonGalleryButton = ComplexControl(CC_CustomBase + 3);
    static constexpr auto CC_RibbonBackstageButton = ComplexControl(CC_CustomBase + 4);
    static constexpr auto CC_RibbonButton = ComplexControl(CC_CustomBase + 5);

    static constexpr auto PM_ScrollButtonSize = PixelMetric(PM_CustomBase + 1);
    static constexpr auto PM_RibbonReducedGroupWidth = PixelMetric(PM_CustomBase + 2);
    static constexpr auto PM_RibbonGroupCaptionHeight = PixelMetric(PM_CustomBase + 3);
    static constexpr auto PM_RibbonPopupListVMargin = PixelMetric(PM_CustomBase + 4);
    static constexpr auto PM_RibbonPopupListHMargin = PixelMetric(PM_CustomBase + 5);
    static constexpr auto PM_RibbonSpacing = PixelMetric(PM_CustomBase + 6);
    static constexpr auto PM_RibbonQuickAccessBarMargin = PixelMetric(PM_CustomBase + 7);
    static constexpr auto PM_GridGroupsHeaderHeight = PixelMetric(PM_CustomBase + 8);
    static constexpr auto PM_GridHeaderButtonSize = PixelMetric(PM_CustomBase + 9);

    static constexpr auto SH_RibbonSysFrameMenuMargins = StyleHint(SH_CustomBase + 1);
    static constexpr auto SH_RibbonFlatFrame = StyleHint(SH_CustomBase + 2);
    static constexpr auto SH_RibbonSysMenuButtonVisible = StyleHint(SH_CustomBase + 3);
    static constexpr auto SH_RibbonBackgroundColor = StyleHint(SH_CustomBase + 4);
    static constexpr auto SH_RibbonItemUpperCase = StyleHint(SH_CustomBase + 5);
    static constexpr auto SH_RibbonBackstageHideTabs = StyleHint(SH_CustomBase + 6);
    static constexpr auto SH_TitleBarPalette = StyleHint(SH_CustomBase + 7);
    static constexpr auto SH_DockFlatFrame = StyleHint(SH_CustomBase + 8);
    static constexpr auto SH_DockSysMenuButtonVisible = StyleHint(SH_CustomBase + 9);

    static constexpr auto SE_RibbonSysPopupListCaption = SubElement(SE_CustomBase + 1);

    static constexpr auto SP_RibbonButtonPopupMenu = StandardPixmap(SP_CustomBase + 1);
    static constexpr auto SP_RibbonGroupOption = StandardPixmap(SP_CustomBase + 4);
    static constexpr auto SP_RibbonShadedArrowUp = StandardPixmap(SP_CustomBase + 5);
    static constexpr auto SP_RibbonShadedArrowDown = StandardPixmap(SP_CustomBase + 6);
    static constexpr auto SP_DockPin = StandardPixmap(SP_CustomBase + 7);
    static constexpr auto SP_DockPinFill = StandardPixmap(SP_CustomBase + 8);
    static constexpr auto SP_DockPinned = StandardPixmap(SP_CustomBase + 9);
    static constexpr auto SP_DockPinnedFill = StandardPixmap(SP_CustomBase + 10);
    static constexpr auto SP_NavigationBack = StandardPixmap(SP_CustomBase + 11);

    /// The values of DockMarkerStyleOption::markerType. The basis and outer markers fill the option's
    /// rectangle; the others are drawn at its position.
    enum DockMarkerType : uint {
        MarkerBasisCross = 0xf000000c,
        MarkerBasisWideCross = 0xf000000d,
        MarkerOuterLeft = 0xf000000e,
        MarkerCrossLeft = 0xf000000f,
        MarkerOuterRight = 0xf0000010,
        MarkerCrossRight = 0xf0000011,
        MarkerWideCrossLeft = 0xf0000012,
        MarkerSplitLeft = 0xf0000013,
        MarkerWideCrossRight = 0xf0000014,
        MarkerSplitRight = 0xf0000015,
        MarkerWideCrossTop = 0xf0000016,
        MarkerSplitTop = 0xf0000017,
        MarkerWideCrossBottom = 0xf0000018,
        MarkerSplitBottom = 0xf0000019,
        MarkerOuterTop = 0xf000001a,
        MarkerCrossTop = 0xf000001b,
        MarkerOuterBottom = 0xf000001c,
        MarkerCrossBottom = 0xf000001d,
        MarkerCenter = 0xf000001e,
    };

    /// Wraps \a style and takes ownership of it; null stands for the platform's default style.
    explicit CommonStyle(QStyle *style = nullptr);
    /// Wraps the style that QStyleFactory creates for \a key.
    explicit CommonStyle(const QString &key);
    ~CommonStyle() override;

    /// The kit style that governs the application, installed around the current style when there
    /// is none. Under an application style sheet it goes beneath the sheet and the result is null;
    /// krv_getStyle() finds it there.
    static CommonStyle *ensureStyle();

    /// Loads "styleconfig.xml" ("default_styleconfig.xml" for the theme "Default") from the folder
    /// \a path, which ends with a slash. Any theme but "Default" is applied to running widgets.
    void setStyleConfig(const QString &path, const QString &theme);

    /// Whether check boxes, radio buttons and ribbon elements cross-fade between their states.
    bool isAnimationEnabled() const;
    void setAnimationEnabled(bool enabled);

    /// Whether dialogs, with all they contain, are left to the wrapped style.
    bool isDialogsIgnored() const;
    void setDialogsIgnored(bool ignore);

    /// Whether scroll bars are left to the wrapped style.
    bool isScrollBarsIgnored() const;
    void setScrollBarsIgnored(bool ignore);

    /// An invalid colour and an empty name for ContextColorNone and for unknown values.
    static QColor krv_getColorToRGB(ContextColor color);
    static QString krv_getColorToString(ContextColor color);

    /// The colour arithmetic of StyleHelper.
    static QRgb krv_lightColor(QRgb rgb, int tint);
    static QRgb krv_darkColor(QRgb rgb, int shade);
    static QImage krv_addaptColors(const QImage &image, QRgb from, QRgb to, bool keepLightness);
    static QImage krv_invertColors(const QImage &image);

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    void polish(QApplication *app) override;
    void unpolish(QWidget *widget) override;
    void unpolish(QApplication *app) override;
    QPalette standardPalette() const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    QRect itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                       const QString &text) const override;
    QRect itemPixmapRect(const QRect &rect, int flags, const QPixmap &pixmap) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption *option = nullptr,
                           const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

Q_SIGNALS:
    /// Emitted once the style has given \a w its palette and attributes.
    void widgetPolished(QWidget *w);

protected:
    /// For derived styles: takes ownership of \a d and wraps the platform's default style.
    explicit CommonStyle(CommonStylePrivate &d);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    const std::unique_ptr<CommonStylePrivate> d;

private:
    friend class CommonStylePrivate;
};

/// For a style sheet's style, the kit style beneath it when there is one; otherwise \a style.
QStyle *krv_getStyle(QStyle *style);

} // namespace Korvan
