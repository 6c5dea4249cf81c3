#pragma once

#include <QFont>
#include <QPixmap>
#include <QStyle>

class QPainter;

namespace Korvan {

/// The kit's icon font, which is registered with the application on the first call.
QFont krv_getSymbolFont();

/// Paints the glyphs of the kit's icon font.
class SymbolFont
{
public:
    enum IconSymbol {
        NoSymbol = 0,
        GlobalNavButton,
        Globe,
        World,
        Wifi,
        Home,
        HomeSolid,
        Accounts,
        Cut,
        Copy,
        SaveCopy,
        SaveAs,
        SaveLocal,
        Paste,
        Repair,
        Error,
        ErrorBadge,
        Color,
        Calendar,
        CalendarSolid,
        CalendarDay,
        CalendarWeek,
        CalendarMirrored,
        CalendarReply,
        Video,
        VideoChat,
        PresenceChickletVideo,
        People,
        Walk,
        WalkSolid,
        Bluetooth,
        Back,
        Forward,
        ChromeBack,
        ChromeClose,
        ChromeMinimize,
        ChromeMaximize,
        ChromeRestore,
        Help,
        HelpMirrored,
        Pin,
        PinFill,
        Unpin,
        Pinned,
        PinnedFill,
        StockDown,
        FlickRight,
        FlickUp,
        ChevronDown,
        Settings,
        AddFriend,
        FavoriteStar,
        FavoriteLegacy,
        Unfavorite,
        Touch,
        TouchPointer,
    };

    SymbolFont();
    /// Takes its size, and whether it is bold, from `font`.
    explicit SymbolFont(const QFont &font);

    /// The symbol's code point in the font; 0 for NoSymbol.
    static ushort code(IconSymbol symbol);

    /// Paints the glyph centred in `rect` and as high as it.
    void paint(QPainter *painter, ushort code, const QRect &rect, const QColor &color) const;

    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static QPixmap pixmap(ushort code, const QSize &size, const QColor &color);
    /// The glyph in a square that fits it at this font's size.
    QPixmap pixmap(IconSymbol symbol, const QColor &color) const;
    QPixmap pixmap(ushort code, const QColor &color) const;

private:
    QPixmap render(ushort code, const QSize &size, const QColor &color) const;

    QFont m_font;
};

/// The standard pixmaps that the kit takes from its icon font.
class StandardSymbolIcon
{
public:
    static SymbolFont::IconSymbol symbolStandardPixmap(QStyle::StandardPixmap standardPixmap);
    /// Fills the option's rectangle in its text colour; without an option it is black and sized by the DPI.
    /// Null for a standard pixmap that has no symbol.
    QPixmap standardSymbolPixmap(QStyle::StandardPixmap standardPixmap, const QStyleOption *option,
                                 const QWidget *widget) const;
};

} // namespace Korvan
