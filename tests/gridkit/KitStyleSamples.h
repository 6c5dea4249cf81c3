/*
 * Builds a list of drawable samples, each pairing one style element with an option filled in for
 * it. styleSamples() names the elements and picks a filler for each, and sampleOf() wraps both in
 * a function that makes a fresh option on each call, runs the filler and calls the style. The
 * caller supplies the style, state, painter and widget when it draws, so one list serves several
 * styles and states. Sizes are scaled when the list is built, which needs a running QApplication.
 */
#pragma once

#include <KrvCommonStyle.h>
#include <KrvDpi.h>
#include <KrvStyleOption.h>

#include <QApplication>
#include <QTextDocument>

#include <functional>
#include <vector>

/// One of the style's own elements with a plausible option.
struct StyleSample
{
    // Not copied, so the text must outlive the sample, as a string literal does.
    const char *name;
    // In scaled pixels, so it can serve directly as the size of an image to draw on.
    QSize size;
    // Draws at the painter's origin; to place a sample elsewhere, translate the painter first.
    std::function<void(const QStyle *, QStyle::State, QPainter *, const QWidget *)> draw;
};

// Option is named by the caller, while Element and Fill are deduced. A filler may take a base
// class of the option by reference, or auto, as long as it accepts an Option.
template <typename Option, typename Element, typename Fill>
StyleSample sampleOf(const char *name, Element element, const QSize &designSize, Fill fill)
{
    // Scaled once, here; a later change of scale does not reach samples that already exist.
    const QSize size = Korvan::krv_DPIScaled(designSize, nullptr);
    // Captures by value, because the function is called long after the arguments of sampleOf() are
    // gone.
    return {name, size, [=](const QStyle *style, QStyle::State state, QPainter *painter, const QWidget *widget) {
                Option option;
                // The rectangle and the state have to be set before the filler runs, as several
                // fillers read them: menu items take their width from the rectangle, and tabs turn
                // a pressed state into a selected one.
                option.rect = QRect(QPoint(), size);
                option.state = state;
                // Without State_Enabled the palette switches to its disabled colours, so state and
                // colours agree.
                option.palette.setCurrentColorGroup(state & QStyle::State_Enabled ? QPalette::Active
                                                                                  : QPalette::Disabled);
                fill(option);
                // The static type of the element picks the draw call, not its value. A constant of
                // any type other than Qt's primitive or control enum falls through to the complex
                // control, which is why the size grip below is cast to ControlElement.
                if constexpr (std::is_same_v<Element, QStyle::PrimitiveElement>)
                    style->drawPrimitive(element, &option, painter, widget);
                else if constexpr (std::is_same_v<Element, QStyle::ControlElement>)
                    style->drawControl(element, &option, painter, widget);
                else
                    style->drawComplexControl(element, &option, painter, widget);
            }};
}

/// Every element that the kit draws by itself, but for the gallery button, which needs a widget.
inline std::vector<StyleSample> styleSamples()
{
    using namespace Korvan;
    using S = CommonStyle;
    using Button = QStyleOptionToolButton;
    using Item = QStyleOptionMenuItem;

    // For lengths inside an option, so that they grow in step with the size that sampleOf()
    // scales.
    const auto px = [](int length) { return krv_DPIScaled(length, nullptr); };
    // Asked of the application's style, not of the style that a sample is later drawn with.
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    // Takes the base class, so it fits every option type here; the option keeps its defaults apart
    // from rectangle, state and palette.
    const auto plain = [](QStyleOption &) {};
    // Returns the filler for a layout, an icon side and features. An icon side of 0, as the scroll
    // button uses, gives an empty icon size, although the icon itself is still set.
    const auto button = [=](Qt::ToolButtonStyle layout, int iconSide, Button::ToolButtonFeatures features = {}) {
        return [=](Button &o) {
            // Added to the caller's state, not put in its place, so hover and pressed flags
            // survive.
            o.state |= QStyle::State_AutoRaise;
            o.text = "Open file";
            o.icon = icon;
            o.iconSize = QSize(px(iconSide), px(iconSide));
            o.toolButtonStyle = layout;
            o.features = features;
            // Marks the whole button as both present and active.
            o.subControls = o.activeSubControls = QStyle::SC_ToolButton;
            o.arrowType = Qt::DownArrow;
        };
    };
    // The option holds a bare pointer to the document, so the closure keeps it alive through a
    // shared pointer. Copies of the sample share that one document, and setting the same text
    // option at each draw does no harm.
    const auto backstage = [=, document = std::make_shared<QTextDocument>("Open file")](BackstageButtonStyleOption &o) {
        // Fills the tool button part of the option first, with the shared button filler; just the
        // document is added after it.
        button(Qt::ToolButtonTextUnderIcon, 32, Button::HasMenu)(o);
        document->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        o.document = document.get();
    };
    // The text goes in unchanged, so a caller can use the menu conventions: & before a mnemonic
    // and a tab before the shortcut, as in the "menu item" sample.
    const auto item = [=](const QString &text, Item::MenuItemType type = Item::Normal) {
        return [=](Item &o) {
            // A hovered entry counts as selected, as in an open menu, but a separator does not.
            // With State_Enabled and State_MouseOver, a normal item gets State_Selected; without
            // hover the flag is cleared.
            o.state.setFlag(QStyle::State_Selected, type != Item::Separator && o.state & QStyle::State_MouseOver);
            o.text = text;
            o.icon = icon;
            o.menuItemType = type;
            o.maxIconWidth = px(20);
            o.tabWidth = px(36);
            // Leaves one pixel at each side: an item 150 wide gets a menu rectangle of 148.
            o.menuRect = QRect(1, 1, o.rect.width() - 2, px(24));
        };
    };
    const auto tab = [](RibbonOptionHeaderStyleOption &o) {
        // A pressed state stands for the current tab, so drawing with and without State_Sunken
        // shows both looks.
        o.state.setFlag(QStyle::State_Selected, o.state & QStyle::State_Sunken);
        o.text = "Home";
        o.textAlignment = Qt::AlignCenter;
        o.contextColor = ContextColorGreen;
        // Start and end together make a context group of this single tab.
        o.groupStart = o.groupEnd = true;
    };
    // Lets several samples share the dock marker element and differ just in the marker type, which
    // the option stores as an int.
    const auto marker = [](S::DockMarkerType type) {
        return [=](DockMarkerStyleOption &o) { o.markerType = int(type); };
    };
    const auto menuButton = Button::MenuButtonPopup | Button::HasMenu;

    // The sizes in this list are design sizes that sampleOf() scales, whereas lengths set in a
    // filler are scaled only where they pass through px. A user that picks samples by index
    // depends on the order of the entries.
    return {
        sampleOf<RibbonStyleOption>("bar", S::PE_RibbonBar, {90, 24}, [](auto &o) { o.bottomLine = true; }),
        sampleOf<RibbonStyleOption>("page", S::PE_RibbonFrameGroups, {90, 30},
                                    [](auto &o) {
                                        // The tab covers x from 20 to 49 at the top of the page,
                                        // which is 90 wide before scaling.
                                        o.currentTabRect = QRect(20, 0, 30, 10);
                                        o.contextColor = ContextColorGreen;
                                    }),
        sampleOf<QStyleOption>("group frame", S::PE_RibbonFrameGroup, {30, 30}, plain),
        sampleOf<QStyleOptionFrame>("gallery", S::PE_RibbonFrameGallery, {60, 30},
                                    [](auto &o) {
                                        o.features = QStyleOptionFrame::Flat;
                                        o.lineWidth = 1;
                                    }),
        sampleOf<RibbonFrameMenuStyleOption>("system menu", S::PE_RibbonSysFrameMenu, {90, 44},
                                             [](auto &o) {
                                                 // Before scaling, these margins leave 88 by 26 of
                                                 // the 90 by 44 frame.
                                                 o.margins = QMargins(1, 8, 1, 10);
                                                 o.actionColumnWidth = 40;
                                                 o.columnSeparator = true;
                                             }),
        sampleOf<QStyleOption>("page list", S::PE_RibbonSysFramePagePopupList, {90, 30}, plain),
        sampleOf<Item>("page popup", S::PE_RibbonSysFramePagePopup, {130, 44}, item("Save a copy")),
        sampleOf<Button>("button panel", S::PE_RibbonPanelButton, {40, 24}, plain),
        sampleOf<QStyleOption>("option button", S::PE_RibbonOptionButton, {17, 15}, plain),
        sampleOf<QStyleOption>("quick access", S::PE_RibbonQuickAccessButton, {16, 22}, plain),
        sampleOf<QStyleOption>("backstage frame", S::PE_RibbonBackstageFrame, {40, 20}, plain),
        sampleOf<BackstageButtonStyleOption>("backstage panel", S::PE_RibbonBackstagePanelButton, {40, 24}, plain),
        sampleOf<Button>("scroll button", S::PE_RibbonGroupScrollButton, {90, 12}, button(Qt::ToolButtonIconOnly, 0)),
        sampleOf<QStyleOption>("slider button", S::PE_RibbonSliderButton, {16, 16}, plain),
        sampleOf<QStyleOption>("key tip", S::PE_RibbonKeyTip, {18, 16}, plain),
        sampleOf<AutoHideWindowStyleOption>("auto-hide frame", S::PE_DockAutoHideFrameWindow, {40, 24}, plain),
        sampleOf<DockMarkerStyleOption>("cross", S::PE_DockMarker, {112, 112}, marker(S::MarkerBasisCross)),
        sampleOf<DockMarkerStyleOption>("outer marker", S::PE_DockMarker, {40, 40}, marker(S::MarkerOuterLeft)),
        sampleOf<DockMarkerStyleOption>("cross marker", S::PE_DockMarker, {40, 40}, marker(S::MarkerCrossBottom)),
        sampleOf<DockMarkerStyleOption>("split marker", S::PE_DockMarker, {40, 40}, marker(S::MarkerSplitLeft)),
        sampleOf<DockPhantomStyleOption>("phantom", S::PE_DockPhantom, {110, 64},
                                         [](auto &o) {
                                             // The state chooses the side, so this one sample
                                             // reaches both variants: below when pressed, above
                                             // otherwise.
                                             o.tabSide = o.state & QStyle::State_Sunken
                                                             ? DockPhantomStyleOption::TabBelow
                                                             : DockPhantomStyleOption::TabAbove;
                                             o.tabRect = QRect(0, 0, 40, 18);
                                         }),
        sampleOf<QStyleOption>("workspace", S::PE_Workspace, {40, 20}, plain),
        sampleOf<RibbonOptionHeaderStyleOption>("tab label", S::CE_RibbonTabShapeLabel, {60, 24}, tab),
        sampleOf<RibbonOptionHeaderStyleOption>("tab", S::CE_RibbonTab, {60, 24}, tab),
        sampleOf<RibbonGroupStyleOption>("group label", S::CE_RibbonGroupLabel, {90, 24},
                                         [=](auto &o) {
                                             // The caption takes 18 of the 24 design pixels of
                                             // height, and both scale alike.
                                             o.text = "Clipboard";
                                             o.captionHeight = px(18);
                                         }),
        sampleOf<Item>("menu item", S::CE_RibbonSysMenuItem, {150, 22}, item("&Open\tCtrl+O")),
        sampleOf<Item>("split item", S::CE_RibbonSysMenuItem, {150, 22},
                       item("SplitActionPopup_Recent", Item::SubMenu)),
        sampleOf<Item>("described item", S::CE_RibbonSysMenuItem, {150, 72},
                       item("Export\nWrite a copy in another format")),
        sampleOf<Item>("separator", S::CE_RibbonSysMenuItem, {150, 9}, item(QString(), Item::Separator)),
        sampleOf<Item>("backstage item", S::CE_RibbonBackstageMenuItem, {150, 28}, item("Save & Send")),
        sampleOf<Button>("backstage label", S::CE_RibbonBackstageButtonLabel, {110, 24},
                         button(Qt::ToolButtonTextBesideIcon, 16)),
        sampleOf<Item>("recent file", S::CE_RibbonSysRecentFileItem, {150, 22},
                       item("&1 Quarterly figures of 2026.rdx")),
        sampleOf<Button>("button label", S::CE_RibbonButtonLabel, {24, 22}, button(Qt::ToolButtonIconOnly, 16)),
        sampleOf<RibbonGalleryItemStyleOption>("gallery item", S::CE_RibbonGalleryItem, {90, 22},
                                               [](auto &o) {
                                                   // The item fills the whole sample; the rectangle is
                                                   // already set when the filler runs.
                                                   o.galleryItemRect = o.rect;
                                                   o.caption = "Heading";
                                               }),
        sampleOf<Button>("reduced group", S::CE_RibbonReducedGroup, {56, 84},
                         button(Qt::ToolButtonTextUnderIcon, 16, Button::HasMenu)),
        sampleOf<QStyleOptionSizeGrip>("size grip", QStyle::ControlElement(S::CE_OfficePopupSizeGrip), {60, 14}, plain),
        sampleOf<QStyleOption>("back button", S::CE_NavigationBackButton, {38, 24}, plain),
        sampleOf<Button>("file button", S::CC_RibbonFileButton, {70, 24}, button(Qt::ToolButtonTextOnly, 16)),
        sampleOf<TitleBarStyleOption>(
            "ribbon title", S::CC_RibbonTitleBarWidget, {150, 24},
            [=](auto &o) {
                o.text = "Report";
                o.alignment = Qt::AlignCenter;
                o.captionTextRect = QRect(0, 0, px(70), px(24));
                // The group starts 4 design pixels after the 70 of the caption and ends at 74 + 76
                // = 150, the full width of the sample, so the two do not overlap.
                o.contextGroups = {{QRect(px(74), 0, px(76), px(24)), "Table tools", ContextColorOrange}};
            }),
        sampleOf<BackstageButtonStyleOption>("backstage button", S::CC_RibbonBackstageButton, {86, 82}, backstage),
        sampleOf<Button>("large button", S::CC_RibbonButton, {52, 76},
                         button(Qt::ToolButtonTextUnderIcon, 32, menuButton)),
        sampleOf<Button>("small button", S::CC_RibbonButton, {104, 22},
                         button(Qt::ToolButtonTextBesideIcon, 16, menuButton)),
        sampleOf<Button>("text button", S::CC_RibbonButton, {80, 22}, button(Qt::ToolButtonTextOnly, 16)),
    };
}
