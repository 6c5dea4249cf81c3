#pragma once

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

/// What the style's source files share.
namespace Korvan::StyleSupport {

/// The keys of the built-in glyphs in the image-state tables.
inline const QString Image_GroupOption = QStringLiteral("Image_GroupOption");
inline const QString Image_RibbonButtonPopupMenu = QStringLiteral("Image_RibbonButtonPopupMenu");
inline const QString Image_ShadedArrowDown = QStringLiteral("Image_ShadedArrowDown");
inline const QString Image_ShadedArrowUp = QStringLiteral("Image_ShadedArrowUp");

inline bool isA(const QObject *object, const char *className)
{
    return object && object->inherits(className);
}

/// Whether the object or one of its ancestors inherits the class.
inline bool isInside(const QObject *object, const char *className)
{
    while (object && !object->inherits(className))
        object = object->parent();
    return object != nullptr;
}

inline const QObject *parentOf(const QObject *object)
{
    return object ? object->parent() : nullptr;
}

inline bool isPropertySet(const QObject *object, const char *name)
{
    return object && object->property(name).toBool();
}

inline bool isSystemMenu(const QWidget *widget)
{
    return isA(widget, "Korvan::RibbonSystemMenu") || isA(widget, "Korvan::RibbonPageSystemPopup");
}

/// False for no option and for the bare options of version 0.
inline bool isValid(const QStyleOption *option)
{
    return option && option->version >= 1;
}

/// Whether the option's state has all the flags.
inline bool hasState(const QStyleOption *option, QStyle::State flags)
{
    return (option->state & flags) == flags;
}

inline bool isEnabled(const QStyleOption *option)
{
    return hasState(option, QStyle::State_Enabled);
}

inline bool isHovered(const QStyleOption *option)
{
    return hasState(option, QStyle::State_MouseOver);
}

inline bool isSunken(const QStyleOption *option)
{
    return hasState(option, QStyle::State_Sunken);
}

inline bool isChecked(const QStyleOption *option)
{
    return hasState(option, QStyle::State_On);
}

inline bool isMenuPressed(const QStyleOptionToolButton *button)
{
    return isSunken(button) && button->activeSubControls.testFlag(QStyle::SC_ToolButtonMenu);
}

inline bool hasMenu(const QStyleOptionToolButton *button)
{
    return button->subControls.testFlag(QStyle::SC_ToolButtonMenu)
           || button->features.testFlag(QStyleOptionToolButton::HasMenu);
}

inline bool hasArrow(const QStyleOptionToolButton *button)
{
    return button->features.testFlag(QStyleOptionToolButton::Arrow);
}

inline bool isTextOnly(const QStyleOptionToolButton *button)
{
    return button->toolButtonStyle == Qt::ToolButtonTextOnly
           || (!hasArrow(button) && button->icon.isNull() && !button->text.isEmpty());
}

inline QIcon::Mode enabledIconMode(const QStyleOption *option)
{
    return isEnabled(option) ? QIcon::Normal : QIcon::Disabled;
}

inline QIcon::Mode buttonIconMode(const QStyleOption *option)
{
    return hasState(option, QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_AutoRaise)
               ? QIcon::Active
               : enabledIconMode(option);
}

inline QIcon::State buttonIconState(const QStyleOption *option)
{
    return isChecked(option) ? QIcon::On : QIcon::Off;
}

inline QSize logicalSize(const QPixmap &pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}

inline QRect rectFromEdges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

/// The room for the glyph of a caption button.
inline QRect captionGlyphRect(const QRect &button)
{
    const int inset = int(button.height() / 2.81);
    return button.adjusted(inset, inset, -inset, -inset);
}

inline QFont boldFont(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

inline QPalette withWindowText(QPalette palette, const QColor &color)
{
    palette.setColor(QPalette::WindowText, color);
    return palette;
}

/// Saves the painter's state for a scope.
class PainterState
{
public:
    explicit PainterState(QPainter *painter) : m_painter(painter) { m_painter->save(); }
    ~PainterState() { m_painter->restore(); }

private:
    Q_DISABLE_COPY_MOVE(PainterState)
    QPainter *const m_painter;
};

/// The text flags that show mnemonics as the style's SH_UnderlineShortcut asks.
int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget);
/// How far the style moves the label of a pressed button.
QPoint buttonShift(const QStyle *style, const QStyleOption *option, const QWidget *widget);
/// The state in which the label of a ribbon or backstage button is drawn: sunken only while its main part is pressed.
QStyle::State buttonLabelState(const QStyleOptionToolButton *button);
/// The button's rectangle less the room for its menu arrow, when it has a menu.
QRect rectBesideMenuArrow(const QStyle *style, const QStyleOptionToolButton *button, const QWidget *widget);
/// The button's icon in the mode and state that its option calls for, no larger than \a size and the button.
QPixmap buttonPixmap(const QStyleOptionToolButton *button, const QSize &size, const QWidget *widget);

/// Centres the pixmap in \a rect, or the button's arrow when it has the Arrow feature.
void drawPixmapOrArrow(const QStyle *style, const QStyleOptionToolButton *button, const QPixmap &pixmap,
                       const QRect &rect, QPainter *painter, const QWidget *widget);
/// Draws an arrow element through a bare option, which keeps the wrapped style from treating it as a button's.
void drawPlainArrow(const QStyle *style, QStyle::PrimitiveElement arrow, const QRect &rect, const QPalette &palette,
                    QStyle::State state, QPainter *painter, const QWidget *widget);
/// A one-pixel line through both points.
void drawLine(QPainter *painter, const QPoint &from, const QPoint &to, const QColor &color);
/// A one-pixel frame on the outermost pixels of \a rect.
void drawOutline(QPainter *painter, const QRect &rect, const QColor &color);
void drawPanel(QPainter *painter, const QRect &rect, const QColor &fill, const QColor &border);
/// The highlight of a list item: a panel one pixel narrower on either side.
void drawInsetPanel(QPainter *painter, const QRect &rect, const QColor &fill, const QColor &border);
/// An etched line across the item, starting \a indent from its left.
void drawMenuSeparator(const QStyleOption *item, int indent, QPainter *painter);

} // namespace Korvan::StyleSupport
