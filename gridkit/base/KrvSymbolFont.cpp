#include "KrvSymbolFont.h"

#include "KrvCommonStyle.h"
#include "KrvDpi.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>

#include <iterator>

namespace Korvan {
namespace {

constexpr ushort codePoints[] = {
    0,      // NoSymbol
    0xEB48, // GlobalNavButton
    0xEB49, // Globe
    0xEDB0, // World
    0xED94, // Wifi
    0xEB6F, // Home
    0xEB71, // HomeSolid
    0xEA04, // Accounts
    0xEAD1, // Cut
    0xEACE, // Copy
    0xECE5, // SaveCopy
    0xECE4, // SaveAs
    0xECE6, // SaveLocal
    0xEC57, // Paste
    0xECAE, // Repair
    0xEB17, // Error
    0xEB18, // ErrorBadge
    0xEAB9, // Color
    0xEA72, // Calendar
    0xEA76, // CalendarSolid
    0xEA73, // CalendarDay
    0xEA77, // CalendarWeek
    0xEA74, // CalendarMirrored
    0xEA75, // CalendarReply
    0xED84, // Video
    0xED85, // VideoChat
    0xEC7A, // PresenceChickletVideo
    0xEC5F, // People
    0xED8E, // Walk
    0xED8F, // WalkSolid
    0xEA52, // Bluetooth
    0xEA22, // Back
    0xEB3D, // Forward
    0xEA9F, // ChromeBack
    0xEAA2, // ChromeClose
    0xEAA5, // ChromeMinimize
    0xEAA4, // ChromeMaximize
    0xEAA6, // ChromeRestore
    0xEB68, // Help
    0xEB69, // HelpMirrored
    0xEC6A, // Pin
    0xEC6B, // PinFill
    0xED7B, // Unpin
    0xEC6C, // Pinned
    0xEC6D, // PinnedFill
    0xED2E, // StockDown
    0xEB32, // FlickRight
    0xEB33, // FlickUp
    0xEA8E, // ChevronDown
    0xECF5, // Settings
    0xEA0D, // AddFriend
    0xEB24, // FavoriteStar
    0xEB22, // FavoriteLegacy
    0xED78, // Unfavorite
    0xED5F, // Touch
    0xED60, // TouchPointer
};
static_assert(std::size(codePoints) == SymbolFont::TouchPointer + 1, "one code point for each symbol");

constexpr struct
{
    QStyle::StandardPixmap standardPixmap;
    SymbolFont::IconSymbol symbol;
} standardSymbols[] = {
    {QStyle::SP_TitleBarMinButton, SymbolFont::ChromeMinimize},
    {QStyle::SP_TitleBarMaxButton, SymbolFont::ChromeMaximize},
    {QStyle::SP_TitleBarCloseButton, SymbolFont::ChromeClose},
    {QStyle::SP_TitleBarNormalButton, SymbolFont::ChromeRestore},
    {QStyle::SP_TitleBarContextHelpButton, SymbolFont::Help},
    {QStyle::SP_ArrowDown, SymbolFont::ChevronDown},
    {CommonStyle::SP_DockPin, SymbolFont::Pin},
    {CommonStyle::SP_DockPinFill, SymbolFont::PinFill},
    {CommonStyle::SP_DockPinned, SymbolFont::Pinned},
    {CommonStyle::SP_DockPinnedFill, SymbolFont::PinnedFill},
    {CommonStyle::SP_NavigationBack, SymbolFont::ChromeBack},
};

// Snapped to the sizes of the base images, so that glyphs and images side by side match.
QSize defaultSymbolSize(const QWidget *widget)
{
    const QSize scaled = krv_DPIScaled(QSize(9, 9), widget);
    for (const int side : {18, 13, 11}) {
        if (scaled.width() >= side)
            return {side, side};
    }
    return scaled;
}

} // namespace

QFont krv_getSymbolFont()
{
    [[maybe_unused]] static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/res/krvsymbols.ttf"));
    return QFont(QStringLiteral("krvsymbols"));
}

SymbolFont::SymbolFont() : m_font(krv_getSymbolFont()) {}

SymbolFont::SymbolFont(const QFont &font) : SymbolFont()
{
    if (font.pointSize() > 0)
        m_font.setPointSize(font.pointSize());
    if (font.pixelSize() > 0)
        m_font.setPixelSize(font.pixelSize());
    m_font.setBold(font.bold());
}

ushort SymbolFont::code(IconSymbol symbol)
{
    return static_cast<size_t>(symbol) < std::size(codePoints) ? codePoints[symbol] : 0;
}

void SymbolFont::paint(QPainter *painter, ushort code, const QRect &rect, const QColor &color) const
{
    if (rect.isEmpty())
        return;
    QFont font = m_font;
    font.setPixelSize(rect.height());

    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->drawText(rect, Qt::AlignCenter, QString(QChar(code)));
    painter->restore();
}

QPixmap SymbolFont::pixmap(IconSymbol symbol, const QSize &size, const QColor &color)
{
    return pixmap(code(symbol), size, color);
}

QPixmap SymbolFont::pixmap(ushort code, const QSize &size, const QColor &color)
{
    return SymbolFont().render(code, size, color);
}

QPixmap SymbolFont::pixmap(IconSymbol symbol, const QColor &color) const
{
    return pixmap(code(symbol), color);
}

QPixmap SymbolFont::pixmap(ushort code, const QColor &color) const
{
    const QRect bounds = QFontMetrics(m_font).boundingRect(QChar(code));
    const int side = qMax(bounds.width(), bounds.height());
    return render(code, QSize(side, side), color);
}

QPixmap SymbolFont::render(ushort code, const QSize &size, const QColor &color) const
{
    if (code == 0 || size.isEmpty())
        return {};
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, code, result.rect(), color);
    return result;
}

SymbolFont::IconSymbol StandardSymbolIcon::symbolStandardPixmap(QStyle::StandardPixmap standardPixmap)
{
    for (const auto &entry : standardSymbols) {
        if (entry.standardPixmap == standardPixmap)
            return entry.symbol;
    }
    return SymbolFont::NoSymbol;
}

QPixmap StandardSymbolIcon::standardSymbolPixmap(QStyle::StandardPixmap standardPixmap, const QStyleOption *option,
                                                 const QWidget *widget) const
{
    const SymbolFont::IconSymbol symbol = symbolStandardPixmap(standardPixmap);
    if (!option)
        return SymbolFont::pixmap(symbol, defaultSymbolSize(widget), Qt::black);
    const bool hovered = option->state.testFlag(QStyle::State_MouseOver);
    const QColor color = option->palette.color(hovered ? QPalette::HighlightedText : QPalette::WindowText);
    return SymbolFont::pixmap(symbol, option->rect.size(), color);
}

} // namespace Korvan
