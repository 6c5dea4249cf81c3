/*
 * Routes Qt's three drawing calls to the kit's own painting methods. Switches map an element's
 * number to a member function pointer, and a null pointer means the kit has no method for it. The
 * public calls first ask whether the widget is supported, then try the kit, and go to a base class
 * if nothing there handled the element. A painting method can therefore decline at run time by
 * returning false, with the same effect as having no entry. A few elements first get a chance to
 * be painted as a fade, and arrows and scroll bar parts bypass the tables because their methods
 * also need the element's number.
 */
#include "KrvCommonStylePrivate.h"

namespace Korvan {

namespace {

using Hook = bool (CommonStylePrivate::*)(const QStyleOption *, QPainter *, const QWidget *) const;
using ComplexHook = bool (CommonStylePrivate::*)(const QStyleOptionComplex *, QPainter *, const QWidget *) const;

// How long an element takes to fade into its hovered or pressed look.
constexpr int NoFade = 0;
// For small parts such as check boxes, where a long fade would lag behind the click.
constexpr int QuickFade = 40;
// For large areas: ribbon groups and ribbon tabs.
constexpr int SlowFade = 300;

// The number is a plain uint, so one switch can hold Qt's elements next to the ribbon and dock
// elements that Qt does not define. To add an element, add a case whose method has the Hook
// signature; a method that needs the element's number belongs in drawKitPrimitive instead.
Hook primitiveHook(uint element)
{
    switch (element) {
    case CommonStyle::PE_Frame:
        return &CommonStylePrivate::drawFrame;
    case CommonStyle::PE_FrameDockWidget:
        return &CommonStylePrivate::drawFrameDockWidget;
    // Handles grids only; for other widgets the method declines and the base class draws the focus
    // frame.
    case CommonStyle::PE_FrameFocusRect:
        return &CommonStylePrivate::drawFrameFocusRect;
    case CommonStyle::PE_FrameGroupBox:
        return &CommonStylePrivate::drawFrameGroupBox;
    case CommonStyle::PE_FrameLineEdit:
        return &CommonStylePrivate::drawFrameLineEdit;
    case CommonStyle::PE_FrameMenu:
        return &CommonStylePrivate::drawFrameMenu;
    // The method paints nothing. Its result alone decides whether the base class draws the frame.
    case CommonStyle::PE_FrameStatusBarItem:
        return &CommonStylePrivate::drawFrameStatusBarItem;
    case CommonStyle::PE_FrameTabBarBase:
        return &CommonStylePrivate::drawFrameTabBarBase;
    // Shares its method with PE_FrameWindow, so a change to drawFrameWindow shows on tab widgets
    // as well.
    case CommonStyle::PE_FrameTabWidget:
        return &CommonStylePrivate::drawFrameWindow;
    case CommonStyle::PE_FrameWindow:
        return &CommonStylePrivate::drawFrameWindow;
    case CommonStyle::PE_PanelButtonBevel:
        return &CommonStylePrivate::drawPanelButtonBevel;
    // Takes over only for an MDI area next to a ribbon bar; ordinary push buttons go on to the
    // base class.
    case CommonStyle::PE_PanelButtonCommand:
        return &CommonStylePrivate::drawPanelButtonCommand;
    // Also reached from buttonHighlightColor, which paints a sample button without a widget to
    // find the highlight colours. What this entry draws therefore affects those colours too.
    case CommonStyle::PE_PanelButtonTool:
        return &CommonStylePrivate::drawPanelButtonTool;
    case CommonStyle::PE_PanelItemViewItem:
        return &CommonStylePrivate::drawPanelItemViewItem;
    case CommonStyle::PE_PanelLineEdit:
        return &CommonStylePrivate::drawPanelLineEdit;
    case CommonStyle::PE_PanelMenu:
        return &CommonStylePrivate::drawPanelMenu;
    case CommonStyle::PE_PanelStatusBar:
        return &CommonStylePrivate::drawPanelStatusBar;
    case CommonStyle::PE_PanelTipLabel:
        return &CommonStylePrivate::drawPanelTipLabel;
    case CommonStyle::PE_IndicatorBranch:
        return &CommonStylePrivate::drawIndicatorBranch;
    case CommonStyle::PE_IndicatorButtonDropDown:
        return &CommonStylePrivate::drawIndicatorButtonDropDown;
    case CommonStyle::PE_IndicatorCheckBox:
        return &CommonStylePrivate::drawIndicatorCheckBox;
    case CommonStyle::PE_IndicatorHeaderArrow:
        return &CommonStylePrivate::drawIndicatorHeaderArrow;
    case CommonStyle::PE_IndicatorItemViewItemCheck:
        return &CommonStylePrivate::drawIndicatorItemCheck;
    case CommonStyle::PE_IndicatorMenuCheckMark:
        return &CommonStylePrivate::drawIndicatorMenuCheckMark;
    case CommonStyle::PE_IndicatorRadioButton:
        return &CommonStylePrivate::drawIndicatorRadioButton;
    case CommonStyle::PE_IndicatorTabClose:
        return &CommonStylePrivate::drawIndicatorTabClose;
    case CommonStyle::PE_IndicatorToolBarHandle:
        return &CommonStylePrivate::drawIndicatorToolBarHandle;
    case CommonStyle::PE_IndicatorToolBarSeparator:
        return &CommonStylePrivate::drawIndicatorToolBarSeparator;
    case CommonStyle::PE_RibbonBar:
        return &CommonStylePrivate::drawRibbonBar;
    case CommonStyle::PE_RibbonFrameGroups:
        return &CommonStylePrivate::drawRibbonFrameGroups;
    case CommonStyle::PE_RibbonFrameGroup:
        return &CommonStylePrivate::drawRibbonFrameGroup;
    case CommonStyle::PE_RibbonFrameGallery:
        return &CommonStylePrivate::drawRibbonFrameGallery;
    case CommonStyle::PE_RibbonSysFrameMenu:
        return &CommonStylePrivate::drawRibbonSysFrameMenu;
    case CommonStyle::PE_RibbonSysFramePagePopupList:
        return &CommonStylePrivate::drawRibbonSysFramePagePopupList;
    case CommonStyle::PE_RibbonSysFramePagePopup:
        return &CommonStylePrivate::drawRibbonSysFramePagePopup;
    case CommonStyle::PE_RibbonPanelButton:
        return &CommonStylePrivate::drawRibbonPanelButton;
    case CommonStyle::PE_RibbonOptionButton:
        return &CommonStylePrivate::drawRibbonOptionButton;
    case CommonStyle::PE_RibbonQuickAccessButton:
        return &CommonStylePrivate::drawRibbonQuickAccessButton;
    case CommonStyle::PE_RibbonBackstageFrame:
        return &CommonStylePrivate::drawRibbonBackstageFrame;
    // Requested by drawRibbonBackstageButton, which passes its full option; the method declines an
    // option of another type.
    case CommonStyle::PE_RibbonBackstagePanelButton:
        return &CommonStylePrivate::drawRibbonBackstagePanelButton;
    case CommonStyle::PE_RibbonBackstageCloseButton:
        return &CommonStylePrivate::drawRibbonBackstageCloseButton;
    case CommonStyle::PE_RibbonGroupScrollButton:
        return &CommonStylePrivate::drawRibbonGroupScrollButton;
    case CommonStyle::PE_RibbonImageBackground:
        return &CommonStylePrivate::drawRibbonImageBackground;
    case CommonStyle::PE_RibbonSliderButton:
        return &CommonStylePrivate::drawRibbonSliderButton;
    case CommonStyle::PE_RibbonKeyTip:
        return &CommonStylePrivate::drawKeyTip;
    case CommonStyle::PE_RibbonPopupBarButton:
        return &CommonStylePrivate::drawRibbonPopupBarButton;
    case CommonStyle::PE_DockAutoHideFrameWindow:
        return &CommonStylePrivate::drawDockAutoHideFrameWindow;
    case CommonStyle::PE_DockMarker:
        return &CommonStylePrivate::drawDockMarker;
    case CommonStyle::PE_DockPhantom:
        return &CommonStylePrivate::drawDockWidgetPhantom;
    // Never declines, so no base class paints a workspace on a supported widget.
    case CommonStyle::PE_Workspace:
        return &CommonStylePrivate::drawWorkspace;
    // Arrow elements end here as well if they are looked up, because drawKitPrimitive deals with
    // them before it calls this function.
    default:
        return nullptr;
    }
}

// The same scheme as primitiveHook for control elements. Scroll bar lines and pages are missing
// here on purpose of the signature: drawKitControl passes them on together with their number.
Hook controlHook(uint element)
{
    switch (element) {
    case CommonStyle::CE_DockWidgetTitle:
        return &CommonStylePrivate::drawDockWidgetTitle;
    case CommonStyle::CE_Header:
        return &CommonStylePrivate::drawHeader;
    // For a plain header view the method shortens the text and then calls the base class itself,
    // so the label is drawn once and the call does not come back here.
    case CommonStyle::CE_HeaderLabel:
        return &CommonStylePrivate::drawHeaderLabel;
    case CommonStyle::CE_HeaderSection:
        return &CommonStylePrivate::drawHeaderSection;
    case CommonStyle::CE_ItemViewItem:
        return &CommonStylePrivate::drawItemViewItem;
    case CommonStyle::CE_MenuBarEmptyArea:
        return &CommonStylePrivate::drawMenuBarEmptyArea;
    case CommonStyle::CE_MenuBarItem:
        return &CommonStylePrivate::drawMenuBarItem;
    case CommonStyle::CE_MenuItem:
        return &CommonStylePrivate::drawMenuItem;
    case CommonStyle::CE_ScrollBarSlider:
        return &CommonStylePrivate::drawScrollBarSlider;
    case CommonStyle::CE_ShapedFrame:
        return &CommonStylePrivate::drawShapedFrame;
    case CommonStyle::CE_SizeGrip:
        return &CommonStylePrivate::drawSizeGrip;
    // Only the dock panels' splitter is painted by the kit; other splitters fall through to the
    // base class.
    case CommonStyle::CE_Splitter:
        return &CommonStylePrivate::drawSplitter;
    case CommonStyle::CE_TabBarTabLabel:
        return &CommonStylePrivate::drawTabBarTabLabel;
    case CommonStyle::CE_TabBarTabShape:
        return &CommonStylePrivate::drawTabBarTabShape;
    case CommonStyle::CE_ToolBar:
        return &CommonStylePrivate::drawToolBar;
    case CommonStyle::CE_ToolBoxTabShape:
        return &CommonStylePrivate::drawToolBoxTabShape;
    // Accepts labels on the quick access bar and on the system button, and declines those of other
    // tool buttons.
    case CommonStyle::CE_ToolButtonLabel:
        return &CommonStylePrivate::drawToolButtonLabel;
    case CommonStyle::CE_RibbonTabShapeLabel:
        return &CommonStylePrivate::drawRibbonTabShapeLabel;
    case CommonStyle::CE_RibbonTab:
        return &CommonStylePrivate::drawRibbonTab;
    case CommonStyle::CE_RibbonTabBar:
        return &CommonStylePrivate::drawRibbonTabBar;
    case CommonStyle::CE_RibbonGroupLabel:
        return &CommonStylePrivate::drawRibbonGroupLabel;
    case CommonStyle::CE_RibbonSysMenuItem:
        return &CommonStylePrivate::drawRibbonSysMenuItem;
    case CommonStyle::CE_RibbonBackstageMenuItem:
        return &CommonStylePrivate::drawRibbonBackstageMenuItem;
    // Drawn between a backstage button's panel and its caption, with a copy of the option that has
    // its own state.
    case CommonStyle::CE_RibbonBackstageButtonLabel:
        return &CommonStylePrivate::drawRibbonBackstageButtonLabel;
    case CommonStyle::CE_RibbonSysRecentFileItem:
        return &CommonStylePrivate::drawRibbonSysRecentFileItem;
    case CommonStyle::CE_RibbonButtonLabel:
        return &CommonStylePrivate::drawRibbonButtonLabel;
    case CommonStyle::CE_RibbonGalleryItem:
        return &CommonStylePrivate::drawRibbonGalleryItem;
    case CommonStyle::CE_RibbonReducedGroup:
        return &CommonStylePrivate::drawRibbonReducedGroup;
    case CommonStyle::CE_OfficePopupSizeGrip:
        return &CommonStylePrivate::drawOfficePopupSizeGrip;
    case CommonStyle::CE_NavigationBackButton:
        return &CommonStylePrivate::drawNavigationBackButton;
    default:
        return nullptr;
    }
}

// Complex controls need a table of their own, since their methods take a QStyleOptionComplex and
// the pointer types do not mix.
ComplexHook complexHook(uint control)
{
    switch (control) {
    case CommonStyle::CC_ComboBox:
        return &CommonStylePrivate::drawComboBox;
    case CommonStyle::CC_GroupBox:
        return &CommonStylePrivate::drawGroupBox;
    case CommonStyle::CC_MdiControls:
        return &CommonStylePrivate::drawMdiControls;
    case CommonStyle::CC_ScrollBar:
        return &CommonStylePrivate::drawScrollBar;
    case CommonStyle::CC_Slider:
        return &CommonStylePrivate::drawSlider;
    case CommonStyle::CC_SpinBox:
        return &CommonStylePrivate::drawSpinBox;
    case CommonStyle::CC_TitleBar:
        return &CommonStylePrivate::drawTitleBar;
    case CommonStyle::CC_ToolButton:
        return &CommonStylePrivate::drawToolButton;
    case CommonStyle::CC_RibbonFileButton:
        return &CommonStylePrivate::drawRibbonFileButton;
    case CommonStyle::CC_RibbonTitleBarWidget:
        return &CommonStylePrivate::drawRibbonTitleBarWidget;
    case CommonStyle::CC_RibbonGalleryButton:
        return &CommonStylePrivate::drawRibbonGalleryButton;
    // The method paints its panel and label through the proxy, so a single call here leads to
    // further passes through drawPrimitive and drawControl.
    case CommonStyle::CC_RibbonBackstageButton:
        return &CommonStylePrivate::drawRibbonBackstageButton;
    case CommonStyle::CC_RibbonButton:
        return &CommonStylePrivate::drawRibbonButton;
    default:
        return nullptr;
    }
}

// Returns the fade time of an element, or NoFade for those that change their look at once. A new
// fading primitive needs an entry here besides its case in primitiveHook.
int primitiveFade(uint element)
{
    switch (element) {
    case CommonStyle::PE_IndicatorCheckBox:
    case CommonStyle::PE_IndicatorRadioButton:
    case CommonStyle::PE_RibbonPanelButton:
        return QuickFade;
    case CommonStyle::PE_RibbonFrameGroup:
        return SlowFade;
    default:
        return NoFade;
    }
}

// Returns true if the kit has painted the element. A check box, for example, gets 40 from
// primitiveFade and is offered to paintAnimation; if that returns false, primitiveHook supplies
// drawIndicatorCheckBox and its result decides.
bool drawKitPrimitive(CommonStylePrivate *d, QStyle::PrimitiveElement element, const QStyleOption *option,
                      QPainter *painter, const QWidget *widget)
{
    const int fade = primitiveFade(element);
    // The fade has to be tried before the plain drawing, which would otherwise paint the final
    // look straight away. The cast is there because paintAnimation takes a non-const option.
    if (fade != NoFade
        && d->paintAnimation(CommonStylePrivate::PaintPrimitive, element, const_cast<QStyleOption *>(option), painter,
                             widget, fade))
        return true;

    // One method draws all four arrows and tells the direction by the element, which a Hook has no
    // parameter for.
    switch (element) {
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorArrowUp:
        return d->drawIndicatorArrow(element, option, painter, widget);
    default:
        const Hook hook = primitiveHook(element);
        // The null test has to come first, since calling through a null member pointer is
        // undefined. No entry and a method that declines both give false.
        return hook && (d->*hook)(option, painter, widget);
    }
}

bool drawKitControl(CommonStylePrivate *d, QStyle::ControlElement element, const QStyleOption *option,
                    QPainter *painter, const QWidget *widget)
{
    // Ribbon tabs are the only control elements that fade, so the test stands here and there is no
    // counterpart to primitiveFade.
    if (element == CommonStyle::CE_RibbonTab
        && d->paintAnimation(CommonStylePrivate::PaintControl, element, const_cast<QStyleOption *>(option), painter,
                             widget, SlowFade))
        return true;

    // The methods for lines and pages serve both directions and need the element to tell adding
    // from subtracting.
    switch (element) {
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
        return d->drawScrollBarAddSubLine(element, option, painter, widget);
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
        return d->drawScrollBarAddSubPage(element, option, painter, widget);
    default:
        const Hook hook = controlHook(element);
        return hook && (d->*hook)(option, painter, widget);
    }
}

// Complex controls are not offered to paintAnimation here, and no control needs its number passed
// on, so the table lookup is enough.
bool drawKitComplexControl(CommonStylePrivate *d, QStyle::ComplexControl control, const QStyleOptionComplex *option,
                           QPainter *painter, const QWidget *widget)
{
    const ComplexHook hook = complexHook(control);
    return hook && (d->*hook)(option, painter, widget);
}

} // namespace

void CommonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // Asked once and used twice: support opens the way to the kit's methods and also takes part in
    // choosing the base class.
    const bool supported = d->widgetStyleSupport(widget);
    // The methods read the option without testing it, so a null option skips them and goes
    // straight to the base class.
    if (supported && option && drawKitPrimitive(d.get(), element, option, painter, widget))
        return;
    // QProxyStyle passes the element on to the style it wraps, while naming QCommonStyle skips
    // that style. An unsupported widget always takes the wrapped style, whatever isKorvanStyle
    // says.
    if (supported && d->isKorvanStyle())
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Follows the same steps as drawPrimitive. drawPlainHeaderLabel repeats the choice of base class
// from the end of this method, so the two have to change together.
void CommonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const bool supported = d->widgetStyleSupport(widget);
    if (supported && option && drawKitControl(d.get(), element, option, painter, widget))
        return;
    if (supported && d->isKorvanStyle())
        QCommonStyle::drawControl(element, option, painter, widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void CommonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const bool supported = d->widgetStyleSupport(widget);
    // A control counts as handled or declined as a whole. A method that returns false should not
    // have painted anything yet, because the base class then draws the full control over it.
    if (supported && option && drawKitComplexControl(d.get(), control, option, painter, widget))
        return;
    if (supported && d->isKorvanStyle())
        QCommonStyle::drawComplexControl(control, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace Korvan
