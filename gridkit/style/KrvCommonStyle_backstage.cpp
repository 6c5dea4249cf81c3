/*
 * Paints the ribbon's backstage page: its background, its menu items and its large buttons. The
 * method for each style element returns true once it has dealt with the element and false to leave
 * it to the style's fallback. A button is built in layers: panel, then label, then, for text-only
 * and text-under-icon buttons, a caption from a QTextDocument with an optional menu arrow. Panel
 * and label are requested through proxy(), so they come back through the style as elements of
 * their own. The caption has to be laid out before it is painted or its lines are counted, because
 * the arrow's place depends on the line count.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace Korvan {

using namespace StyleSupport;

namespace {

// Gives the gap above an icon that has its caption below. Caption layout and icon painting both
// use it, so the two stay in step. Integer division applies twice: a font height of 16 gives (8 +
// 2) / 2 = 5.
int iconTopMargin(const QStyleOption *option)
{
    return (option->fontMetrics.height() / 2 + 2) / 2;
}

/// Lays the caption out and returns its place: centred in the room under the icon.
QRect layOutDocument(const BackstageButtonStyleOption *button, const QWidget *widget)
{
    const int margin = CommonStylePrivate::dpiScaled(2, widget);
    QRect room = button->rect.adjusted(margin, 0, -margin, 0);
    // Moving only the top edge shrinks the room from above, so the caption is centred in what the
    // icon leaves free. Without an icon it is centred in the whole button.
    if (!button->icon.isNull())
        room.setTop(room.top() + button->iconSize.height() + iconTopMargin(button));
    // Setting the width makes the document lay itself out again, so a repaint at an unchanged
    // width skips it.
    if (qRound(button->document->textWidth()) != room.width())
        button->document->setTextWidth(room.width());
    // With a room of 50 pixels starting at 40 and a caption 30 high, the caption starts at 40 + 10
    // = 50. A caption higher than its room gets a negative offset and sticks out equally above and
    // below.
    const int height = qRound(button->document->size().height());
    return {room.left(), room.top() + (room.height() - height) / 2, room.width(), height};
}

// Paints through the document's layout rather than drawContents, because only a paint context lets
// the caller choose the palette.
void drawDocument(const BackstageButtonStyleOption *button, const QRect &textRect, QPainter *painter)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = button->palette;
    // A document layout paints uncoloured text in the Text role, so that role is given the
    // button's text colour here.
    context.palette.setColor(QPalette::Text, button->palette.buttonText().color());
    context.clip = QRectF(QPointF(), textRect.size());

    const PainterState state(painter);
    // The clip is given in the document's coordinates, which start at (0, 0), so the painter has
    // to be moved first. IntersectClip keeps any clip the caller has already set.
    painter->translate(textRect.topLeft());
    painter->setClipRect(context.clip, Qt::IntersectClip);
    button->document->documentLayout()->draw(painter, context);
}

/// Under a caption of one line; after the text on the last line of a longer one.
QRect menuArrowRect(const BackstageButtonStyleOption *button, const QRect &textRect, int side)
{
    // Only the first paragraph is looked at. Its line count is valid because layOutDocument has
    // already run.
    const QTextLayout *layout = button->document->firstBlock().layout();
    const int width = int(layout->minimumWidth());
    const int left = textRect.left() + (textRect.width() - width) / 2;
    // With left 10, width 21 and side 6 the arrow starts at (20 + 20) / 2 - 3 = 17, which centres
    // it under the text.
    if (layout->lineCount() <= 1)
        return {(2 * left + width - 1) / 2 - side / 2, textRect.bottom() + 1, side, side};

    const QFontMetrics &metrics = button->fontMetrics;
    // Top of the last line, counted in line heights of the option's font.
    const int lastLine = textRect.top() + metrics.height() * (layout->lineCount() - 1);
    // Vertically the arrow sits midway between the top of the last line and the button's lower
    // edge: for 60, 89 and a side of 9 it starts at 70.
    return {left + width - 1 + metrics.horizontalAdvance(QLatin1Char('x')) - side / 2,
            (lastLine + button->rect.bottom() - side) / 2, side, side};
}

} // namespace

bool CommonStylePrivate::drawRibbonBackstageFrame(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    if (!isValid(option))
        return false;
    painter->fillRect(option->rect, darkBackground(option->palette));
    return true;
}

bool CommonStylePrivate::drawRibbonBackstageMenuItem(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return false;

    // Asks the proxy, so a style wrapped around this one can change the sizes.
    const auto metric = [&](QStyle::PixelMetric which) { return proxy()->pixelMetric(which, item, widget); };
    // A separator returns before any highlight, icon or text is considered.
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        drawMenuSeparator(item, metric(QStyle::PM_ToolBarIconSize), painter);
        return true;
    }

    const QRect &rect = item->rect;
    // Focus is passed on as the pressed look, so a focused item stands out more than one that is
    // merely selected. A disabled item gets neither.
    const bool focused = hasState(item, QStyle::State_HasFocus);
    if (isEnabled(item) && (focused || hasState(item, QStyle::State_Selected)))
        drawInsetPanel(painter, rect, buttonHighlightColor(item->palette, focused, false, widget),
                       buttonHighlightColor(item->palette, focused, true, widget));

    int side = metric(QStyle::PM_LargeIconSize);
    // A large icon that exceeds the item's shorter side gives way to the small one, for example 32
    // pixels in a row 24 high.
    if (side > qMin(rect.width(), rect.height()))
        side = metric(QStyle::PM_SmallIconSize);
    int left = rect.left() + 15 + (item->menuItemType == QStyleOptionMenuItem::SubMenu ? 6 : 0);
    if (!item->icon.isNull()) {
        painter->drawPixmap(
            left, (rect.top() + rect.bottom() - side) / 2,
            item->icon.pixmap(KrvPrivate::krv_getWindow(widget), QSize(side, side), enabledIconMode(item)));
        // Text starts after the icon's side even when there is no icon; the icon adds only this
        // gap. With a side of 32 the text of a plain item starts 47 pixels in, or 54 with an icon.
        left += 7;
    }

    // In a text such as "Save & Send" the ampersand is no mnemonic.
    const int ampersand = item->text.indexOf(QLatin1Char('&'));
    const bool literal = ampersand >= 0 && item->text.indexOf(QLatin1Char(' '), ampersand) >= 0;
    const QRect textRect =
        rectFromEdges(left + side, rect.top(), rect.right(), rect.top() + qMax(side, rect.height()) - 1);
    // Without a mnemonic flag Qt draws the ampersand as it stands; TextHideMnemonic removes it and
    // underlines nothing.
    proxy()->drawItemText(painter, textRect,
                          Qt::AlignVCenter | Qt::TextSingleLine | (literal ? 0 : Qt::TextHideMnemonic), item->palette,
                          isEnabled(item), item->text, QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawRibbonBackstagePanelButton(const QStyleOption *option, QPainter *painter,
                                                        const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const BackstageButtonStyleOption *>(option);
    if (!button)
        return false;

    const QPalette &palette = button->palette;
    // These two colours stay in force for a disabled button, which therefore shows an outline and
    // no fill.
    QColor fill = Qt::transparent;
    QColor border = outlineLight(palette);
    if (isEnabled(button)) {
        // A checked button under the pointer takes the hover look until it is pressed, so it still
        // answers to the mouse.
        const bool pressed = isSunken(button) || (isChecked(button) && !isHovered(button));
        if (pressed || isHovered(button)) {
            // A button that is held down on its main part takes the darker colour of its border.
            fill = buttonHighlightColor(palette, pressed, isSunken(button) && !isMenuPressed(button), widget);
            border = buttonHighlightColor(palette, pressed, true, widget);
        } else {
            fill = palette.button().color();
            border = outlineMidlight(palette).darker(110);
        }
    }

    // The outline is drawn after the fill, so the fill cannot cover it. A flat button has no
    // outline and leaves two columns free on the right: 100 pixels wide, it is filled for 98.
    painter->fillRect(button->rect.adjusted(0, 0, button->flatLook ? -2 : -1, -1), fill);
    if (!button->flatLook)
        drawOutline(painter, button->rect, border);
    return true;
}

bool CommonStylePrivate::drawRibbonBackstageButton(const QStyleOptionComplex *option, QPainter *painter,
                                                   const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const BackstageButtonStyleOption *>(option);
    if (!button)
        return false;

    // Copies just the tool button part, so the label can have its own state while the caller's
    // option stays untouched. The panel still gets the full option, since it reads flatLook.
    QStyleOptionToolButton label = *button;
    label.state = buttonLabelState(button);
    proxy()->drawPrimitive(CommonStyle::PE_RibbonBackstagePanelButton, button, painter, widget);
    proxy()->drawControl(CommonStyle::CE_RibbonBackstageButtonLabel, &label, painter, widget);

    // In the remaining styles the label has already painted whatever text is shown.
    if (!button->document
        || (button->toolButtonStyle != Qt::ToolButtonTextOnly
            && button->toolButtonStyle != Qt::ToolButtonTextUnderIcon))
        return true;
    // Has to come before both the painting and menuArrowRect, which reads the line count this
    // layout produces.
    const QRect textRect = layOutDocument(button, widget);
    drawDocument(button, textRect, painter);
    if (button->features.testFlag(QStyleOptionToolButton::HasMenu)) {
        const int side = proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget) - 5;
        drawPlainArrow(proxy(), QStyle::PE_IndicatorArrowDown, menuArrowRect(button, textRect, side), button->palette,
                       label.state, painter, widget);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonBackstageButtonLabel(const QStyleOption *option, QPainter *painter,
                                                        const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;
    if (isTextOnly(button)) // the button's document holds the text
        return true;

    const QRect &rect = button->rect;
    QSize iconSize = button->iconSize;
    // An icon larger than the button's shorter side is replaced by one of the small size, and the
    // pixmap is then fetched at that size.
    if (qMin(rect.width(), rect.height()) < qMax(iconSize.width(), iconSize.height())) {
        const int side = proxy()->pixelMetric(QStyle::PM_SmallIconSize, button, widget);
        iconSize = QSize(side, side);
    }
    const QPixmap pixmap = buttonPixmap(button, iconSize, widget);

    if (button->toolButtonStyle == Qt::ToolButtonIconOnly) {
        proxy()->drawItemPixmap(painter, rectBesideMenuArrow(proxy(), button, widget), Qt::AlignCenter, pixmap);
    } else if (button->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
        if (!hasArrow(button))
            proxy()->drawItemPixmap(painter, rect.adjusted(0, iconTopMargin(button), 0, 0),
                                    Qt::AlignHCenter | Qt::AlignTop, pixmap);
    } else {
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        // AlignAbsolute keeps the icon on the left in right-to-left layouts too.
        proxy()->drawItemPixmap(painter, rect.adjusted(4, 0, 0, 0), flags | Qt::AlignAbsolute, pixmap);
        // The icon starts 4 pixels in and the text 7 past the icon's width, which leaves 3 between
        // them: a 16 pixel icon ends at 20 and the text starts at 23.
        proxy()->drawItemText(painter, rect.adjusted(logicalSize(pixmap).width() + 7, 0, 0, 0),
                              flags | Qt::TextSingleLine | mnemonicFlags(proxy(), button, widget), button->palette,
                              true, button->text, QPalette::ButtonText);
    }
    return true;
}

} // namespace Korvan
