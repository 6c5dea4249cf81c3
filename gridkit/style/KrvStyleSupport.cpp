/*
 * Small helpers that take an option, a painter or the style to ask, and keep nothing between
 * calls. Those for tool buttons work out the state, icon and free rectangle of a label from the
 * option's flags. The others draw lines, frames, panels and arrows; both panels end in
 * drawOutline().
 */
#include "KrvStyleSupport_p.h"

#include "KrvCommonStylePrivate.h"
#include "KrvPaintHelpers.h"

namespace Korvan::StyleSupport {

int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    // TextShowMnemonic is set in either case, since it makes the & a prefix; TextHideMnemonic then
    // just drops the underline.
    return Qt::TextShowMnemonic
           | (style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? 0 : Qt::TextHideMnemonic);
}

QPoint buttonShift(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    return {style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, option, widget),
            style->pixelMetric(QStyle::PM_ButtonShiftVertical, option, widget)};
}

QStyle::State buttonLabelState(const QStyleOptionToolButton *button)
{
    QStyle::State state = button->state;
    // An auto-raise button looks flat unless it is both hovered and enabled.
    if (hasState(button, QStyle::State_AutoRaise) && !(isHovered(button) && isEnabled(button)))
        state.setFlag(QStyle::State_Raised, false);
    // A press on the menu part also comes with State_Sunken, but its active sub-control is
    // SC_ToolButtonMenu, so the label stays up.
    state.setFlag(QStyle::State_Sunken, isSunken(button) && button->activeSubControls.testFlag(QStyle::SC_ToolButton));
    return state;
}

QRect rectBesideMenuArrow(const QStyle *style, const QStyleOptionToolButton *button, const QWidget *widget)
{
    return button->rect.adjusted(
        0, 0, hasMenu(button) ? -style->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget) : 0, 0);
}

QPixmap buttonPixmap(const QStyleOptionToolButton *button, const QSize &size, const QWidget *widget)
{
    return CommonStylePrivate::preparePixmap(button->icon, size.boundedTo(button->rect.size()), buttonIconMode(button),
                                             buttonIconState(button), widget);
}

void drawPixmapOrArrow(const QStyle *style, const QStyleOptionToolButton *button, const QPixmap &pixmap,
                       const QRect &rect, QPainter *painter, const QWidget *widget)
{
    if (hasArrow(button))
        KrvPrivate::drawArrow(style, button, rect, painter, widget);
    else
        style->drawItemPixmap(painter, rect, Qt::AlignCenter, pixmap);
}

void drawPlainArrow(const QStyle *style, QStyle::PrimitiveElement arrow, const QRect &rect, const QPalette &palette,
                    QStyle::State state, QPainter *painter, const QWidget *widget)
{
    // Version 0 makes isValid() answer false for this option.
    QStyleOption option(0);
    option.rect = rect;
    option.palette = palette;
    option.state = state;
    style->drawPrimitive(arrow, &option, painter, widget);
}

void drawLine(QPainter *painter, const QPoint &from, const QPoint &to, const QColor &color)
{
    const KrvPen pen(painter, color, 1);
    painter->drawLine(from, to);
}

void drawOutline(QPainter *painter, const QRect &rect, const QColor &color)
{
    const KrvPen pen(painter, color, 1);
    const KrvBrush brush(painter, color, Qt::NoBrush);
    // With a one-pixel pen drawRect() covers one pixel more than the size it is given, so a 10 x
    // 10 rectangle is passed as 9 x 9.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

void drawPanel(QPainter *painter, const QRect &rect, const QColor &fill, const QColor &border)
{
    // The fill covers the border pixels too, so the frame has to be drawn after it.
    painter->fillRect(rect, fill);
    drawOutline(painter, rect, border);
}

void drawInsetPanel(QPainter *painter, const QRect &rect, const QColor &fill, const QColor &border)
{
    drawPanel(painter, rect.adjusted(1, 0, -1, 0), fill, border);
}

void drawMenuSeparator(const QStyleOption *item, int indent, QPainter *painter)
{
    const QRect &rect = item->rect;
    // An item at top 0 with height 10 gives y = 0 - 1 + 5 = 4: the darker line lies on row 4, the
    // light one on row 5.
    const int y = rect.top() - 1 + rect.height() / 2;
    const QRect line = rectFromEdges(rect.left() + 2 + indent, y, rect.right() - 3, y);
    painter->fillRect(line, item->palette.midlight().color().darker(105));
    painter->fillRect(line.translated(0, 1), item->palette.light().color());
}

} // namespace Korvan::StyleSupport
