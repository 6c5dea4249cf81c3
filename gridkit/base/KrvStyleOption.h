#pragma once

#include "KrvContextColor.h"

#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QRegion>
#include <QStyleOption>
#include <QVector>

class QTextDocument;

// What the kit's style needs to know, beyond Qt's own options, to draw the kit's widgets and the ribbon and docking
// widgets of host programs. Pointers are borrowed. Fields marked "host" are the host's own: the style ignores them.
namespace Korvan {

/// Where a ribbon has its tabs.
enum RibbonTabsPlacement { RibbonTabsAbove = 1, RibbonTabsBelow = 2 };

class FrameStyleOption : public QStyleOptionFrame
{
public:
    Qt::WindowFrameSection section = Qt::NoSection;
};

class SystemToolButtonStyleOption : public QStyleOptionToolButton
{
};

class CaptionButtonStyleOption : public QStyleOptionToolButton
{
};

/// A window title bar that also shows the headers of a ribbon's contextual tab groups.
class TitleBarStyleOption : public QStyleOptionTitleBar
{
public:
    struct ContextData
    {
        QRect rect;
        QString title;
        ContextColor color = ContextColorNone;
    };

    TitleBarStyleOption();

    QRect captionTextRect;
    QRect quickAccessRect;    ///< host
    QRect systemButtonRect;   ///< host
    QRect tabBarRect;         ///< host
    bool iconVisible = true;  ///< host
    bool nativeFrame = false; ///< host
    int frameWidth = 0;       ///< host
    QPalette captionPalette;  ///< host
    int alignment = 0;        ///< Qt::Alignment of the caption
    QVector<ContextData> contextGroups;
    QColor captionColor; ///< host
    QFont captionFont;
    SystemToolButtonStyleOption systemButtonOption; ///< host
};

class BackstageButtonStyleOption : public QStyleOptionToolButton
{
public:
    bool flatLook = false;             ///< no border
    QTextDocument *document = nullptr; ///< the caption; the style sets its text width
};

class RibbonBackstageStyleOption : public QStyleOption
{
public:
    int menuWidth = -1; ///< host
};

class RibbonBackgroundStyleOption : public QStyleOption
{
public:
    int imageOffset = 0; ///< host
    QPixmap image;       ///< host
};

/// The ribbon bar and its page area.
class RibbonStyleOption : public QStyleOption
{
public:
    QRect tabBarRect;     ///< host
    QRect currentTabRect; ///< the page frame leaves a gap here
    int titleHeight = 0;  ///< host
    bool bottomLine = false;
    bool minimized = false; ///< host
    int tabsPlacement = RibbonTabsAbove;
    int quickAccessPlacement = 1; ///< host
    ContextColor contextColor = ContextColorNone;
    QRegion frameRegion;     ///< host
    QPixmap backgroundImage; ///< host
};

class HintReturnThemeColorStyleOption : public QStyleHintReturn
{
public:
    HintReturnThemeColorStyleOption(const QString &section, const QString &name, const QColor &color);

    QString section;
    QString name;
    QColor color;
    bool isValid = true;
};

class RibbonQuickAccessBarStyleOption : public QStyleOption
{
public:
    RibbonQuickAccessBarStyleOption() = default;
    RibbonQuickAccessBarStyleOption(const RibbonQuickAccessBarStyleOption &other);
    RibbonQuickAccessBarStyleOption &operator=(const RibbonQuickAccessBarStyleOption &) = default;

    int placement = 1;       ///< host
    bool inTitleBar = false; ///< host
};

/// One ribbon tab.
class RibbonOptionHeaderStyleOption : public QStyleOptionHeader
{
public:
    bool groupStart = false; ///< the first tab of a context group
    bool groupEnd = false;   ///< the last tab of a context group
    bool inGroup = false;    ///< host
    QRect tabRect;           ///< host
    QRect contextRect;       ///< host
    QString contextTitle;    ///< host
    ContextColor contextColor = ContextColorNone;
    int tabsPlacement = RibbonTabsAbove;
};

class RibbonGroupReducedStyleOption : public QStyleOptionToolButton
{
public:
    int captionHeight = 0; ///< host
};

/// The caption of a ribbon group.
class RibbonGroupStyleOption : public QStyleOption
{
public:
    int optionButtonWidth = 0; ///< kept free at the right of the caption
    int captionHeight = 0;
    QString text;
    int textAlignment = Qt::AlignCenter;
    Qt::TextElideMode textElideMode = Qt::ElideNone;
    int groupIndex = 0; ///< host
};

/// The frame of the ribbon's system menu.
class RibbonFrameMenuStyleOption : public QStyleOption
{
public:
    bool columnSeparator = false; ///< a double line at the right of the actions
    int actionColumnWidth = 0;
    int pageColumnWidth = 0; ///< host
    QMargins margins;        ///< from the frame's edges to the inner panel
};

class RibbonGalleryItemStyleOption : public QStyleOption
{
public:
    bool separator = false; ///< a caption row, not an item
    QRect galleryItemRect;
    QString caption;
    QIcon icon;
};

/// Marks a menu item that has a separate pop-up part at its right end: the name of its action's property, and the
/// prefix of its option's text.
inline constexpr char SplitActionMark[] = "SplitActionPopup_";

class StyleOptionMenuScrollItem : public QStyleOptionMenuItem
{
public:
    QString toolTip; ///< a description under the item's text
};

class HintReturnSysFrameMenuStyleOption : public QStyleHintReturn
{
public:
    explicit HintReturnSysFrameMenuStyleOption(const QMargins &margins);

    QMargins margins;
};

// Unlike Qt's options, those below keep their version and type when they are copied.

class AutoHideWindowStyleOption : public QStyleOption
{
public:
    enum BorderEdge { RightBorder = 1, LeftBorder = 2, BottomBorder = 3, TopBorder = 4 };

    explicit AutoHideWindowStyleOption(int version = Version);
    AutoHideWindowStyleOption(const AutoHideWindowStyleOption &other);
    AutoHideWindowStyleOption &operator=(const AutoHideWindowStyleOption &) = default;

    int position = RightBorder; ///< any other value than a BorderEdge draws no border
};

class DockTitleBarStyleOption : public QStyleOption
{
public:
    explicit DockTitleBarStyleOption(int version = Version);
    DockTitleBarStyleOption(const DockTitleBarStyleOption &other);
    DockTitleBarStyleOption &operator=(const DockTitleBarStyleOption &) = default;

    QIcon icon;
    QString title;
    QRect titleTextRect;
    QRect titleIconRect;
    QRect buttonsRect;      ///< host
    bool closable = false;  ///< host
    bool movable = false;   ///< host
    bool floatable = false; ///< host
    bool floating = false;  ///< host
    bool autoHide = false;  ///< host
    bool vertical = false;  ///< host
};

class DockMarkerStyleOption : public QStyleOption
{
public:
    explicit DockMarkerStyleOption(int version = Version);
    DockMarkerStyleOption(const DockMarkerStyleOption &other);
    DockMarkerStyleOption &operator=(const DockMarkerStyleOption &) = default;

    int markerType = static_cast<int>(0xf000000c); ///< a CommonStyle::DockMarkerType; the basis cross
    QPointF position;                              ///< the top-left corner of a cross marker
    bool highlighted = false;                      ///< host
};

/// The translucent preview of where a dragged dock panel will land.
class DockPhantomStyleOption : public QStyleOption
{
public:
    enum TabSide { NoTab = 0, TabAbove = 3, TabBelow = 4 };

    explicit DockPhantomStyleOption(int version = Version);
    DockPhantomStyleOption(const DockPhantomStyleOption &other);
    DockPhantomStyleOption &operator=(const DockPhantomStyleOption &) = default;

    bool hatchedOnly = false;
    int tabSide = NoTab;
    int borderWidth = 7;
    QRect tabRect;
};

class DockPaneStyleOption : public QStyleOptionDockWidget
{
public:
    explicit DockPaneStyleOption(int version = Version);
    DockPaneStyleOption(const DockPaneStyleOption &other);
    DockPaneStyleOption &operator=(const DockPaneStyleOption &) = default;

    bool active = false;   ///< host
    bool autoHide = false; ///< host
};

/// A column header of the grid, which hands it to the style in its property "krv_header_style_option".
class GridHeaderStyleOption : public QStyleOptionHeader
{
public:
    enum StyleOptionVersion { Version = 101 };

    GridHeaderStyleOption();
    explicit GridHeaderStyleOption(const QStyleOptionHeader &header);
    GridHeaderStyleOption(const GridHeaderStyleOption &other);
    GridHeaderStyleOption &operator=(const GridHeaderStyleOption &) = default;

    qint32 reserved[4] = {};
    Qt::TextElideMode textElideMode = Qt::ElideRight;
    double scaleFactor = 1.0;                 ///< of the header margin and the icon size
    QColor backgroundColor = Qt::transparent; ///< host
    /// A rich-text caption. The style writes the rectangle that it gave to the text back into `rect`.
    QTextDocument *textDocument = nullptr;
};

} // namespace Korvan
