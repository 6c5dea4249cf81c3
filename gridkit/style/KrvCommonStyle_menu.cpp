/*
 * Paints ribbon system menus: single items, the menu frame, the popup page and its caption, the
 * caption of a popup list, and the rows of recent files. Every draw function first checks its
 * option and returns false, with nothing painted, when the option is not the kind it needs. An
 * item is built from back to front: highlight panel, split line, pressed frame of a checked icon,
 * then the icon or mark, texts and arrow through a short-lived MenuItemContents. That class lays
 * its rectangles out from left to right and mirrors them before painting, so one layout serves
 * both directions.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvStyleHelper.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

namespace Korvan {

using namespace StyleSupport;

namespace {

const QLatin1String Image_NameMenuCheckMark("indicator_menucheckmark");

bool isSelected(const QStyleOption *option)
{
    return hasState(option, QStyle::State_Selected);
}

// QColor::darker() takes a percentage: 240 divides the brightness of the dark colour by 2.4, and
// 150 by 1.5.
QPalette captionPalette(const QPalette &palette, int darkness)
{
    return withWindowText(palette, palette.dark().color().darker(darkness));
}

/// Paints what stands on the background of one menu item: its icon or check mark, texts and arrow.
class MenuItemContents
{
public:
    // Keeps the pointers without owning them, so an instance must not outlive the paint call that
    // made it.
    MenuItemContents(const QStyle *style, const QStyleOptionMenuItem *item, QPainter *painter, const QWidget *menu)
        : m_style(style), m_item(item), m_rect(item->rect), m_painter(painter), m_menu(menu),
          m_iconColumn(iconColumnWidth()),
          m_flags(int(QStyle::visualAlignment(item->direction, Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextSingleLine
                  | Qt::TextDontClip | mnemonicFlags(style, item, menu))
    {}

    void draw() const
    {
        // drawTexts() leaves a changed font and pen behind, so the guard has to stay alive until
        // the end of the method.
        const PainterState state(m_painter);
        if (!m_item->icon.isNull())
            drawIcon();
        else if (isChecked())
            drawCheckMark();
        drawTexts();
        if (m_item->menuItemType == QStyleOptionMenuItem::SubMenu)
            drawArrow();
    }

    /// An icon stands where the check mark would, so a checked item with an icon shows its state by a pressed
    /// frame around the icon; null when there is none to draw.
    QRect checkedIconFrame() const
    {
        // The caller paints this frame before draw(), otherwise the panel would cover the icon.
        if (m_item->icon.isNull() || !isChecked())
            return {};
        // As wide as the icon column, which the text keeps clear of.
        const QRect column = iconRect();
        // The top of 0 is provisional, as moveCenter() sets the vertical place. A column 22 wide
        // gives a frame of 22 by 24 in an item 40 high, but 22 by 20 in an item 20 high.
        QRect frame(column.left(), 0, column.width(), qMin(column.width() + 2, column.height()));
        frame.moveCenter(QPoint(frame.center().x(), column.center().y()));
        return frame;
    }

private:
    int metric(QStyle::PixelMetric which) const { return m_style->pixelMetric(which, m_item, m_menu); }
    // Expects a left-to-right rectangle inside the item. A rectangle passed through here twice
    // would land on the wrong side again, so results of iconRect() must not be mirrored once more.
    QRect mirrored(const QRect &rect) const { return QStyle::visualRect(m_item->direction, m_rect, rect); }
    QRect iconRect() const { return mirrored(QRect(m_rect.topLeft(), QSize(m_iconColumn, m_rect.height()))); }
    bool isChecked() const { return m_item->checkType != QStyleOptionMenuItem::NotCheckable && m_item->checked; }

    int iconColumnWidth() const
    {
        // Outside system menus the column is at least 16 wide, which leaves room for a check mark
        // when no item has an icon.
        if (!isSystemMenu(m_menu))
            return qMax(m_item->maxIconWidth, 16);
        const int large = metric(QStyle::PM_LargeIconSize);
        // A large icon counts only if the item is high enough for it. With sizes 32 and 16, an
        // item 40 high gets a column of 38 and an item 30 high gets 22.
        return (large > m_rect.height() ? metric(QStyle::PM_SmallIconSize) : large) + 6;
    }

    void drawIcon() const
    {
        const int side = metric(QStyle::PM_SmallIconSize);
        const QIcon::Mode mode = isSelected(m_item) && isEnabled(m_item) ? QIcon::Active : enabledIconMode(m_item);
        const QPixmap pixmap = CommonStylePrivate::preparePixmap(m_item->icon, QSize(side, side), mode,
                                                                 isChecked() ? QIcon::On : QIcon::Off, m_menu);
        m_style->drawItemPixmap(m_painter, iconRect(), Qt::AlignCenter, pixmap);
    }

    void drawCheckMark() const
    {
        const QColor color =
            m_item->palette.color(isEnabled(m_item) ? QPalette::Current : QPalette::Disabled, QPalette::WindowText);
        const QPixmap glyph = CommonStylePrivate::loadIcon(Image_NameMenuCheckMark, m_menu);
        m_style->drawItemPixmap(m_painter, iconRect(), Qt::AlignCenter,
                                KrvPrivate::krv_ColorizedImage(glyph, Qt::black, color));
    }

    void drawTexts() const
    {
        // The mark only tells drawRibbonSysMenuItem() to draw the split line, so it is taken out
        // before the text is shown.
        QString text = QString(m_item->text).remove(QLatin1String(SplitActionMark));
        // The cast rests on the class of the menu alone: items painted for this popup must be
        // StyleOptionMenuScrollItem objects. An empty tool tip leaves the description empty and so
        // gives the one-line layout.
        if (isA(m_menu, "Korvan::RibbonPageSystemPopup"))
            text += QLatin1Char('\n') + static_cast<const StyleOptionMenuScrollItem *>(m_item)->toolTip;
        const QString caption = text.section(QLatin1Char('\n'), 0, 0);
        // "Open\nOpens a file" splits into "Open" and "Opens a file". Without a line break the
        // position lies past the end and mid() gives an empty string.
        const QString description = text.mid(caption.size() + 1);

        const int left = m_rect.left() + m_iconColumn + 5;
        // Leaves 14 pixels for the arrow and the tab width for shortcuts. An item from 0 to 199
        // with an icon column of 22 and a tab width of 40 has its label between 27 and 145.
        const int right = m_rect.right() - 14 - m_item->tabWidth;
        if (description.isEmpty()) {
            drawCaption(caption, rectFromEdges(left, m_rect.top() + 8, right, m_rect.bottom() - 8),
                        m_item->menuItemType == QStyleOptionMenuItem::DefaultItem, QPalette::Current);
            return;
        }

        const int line = m_item->fontMetrics.height();
        drawCaption(caption, rectFromEdges(left, m_rect.top() + 10, right, m_rect.top() + 9 + line), true,
                    QPalette::Active);
        // drawCaption() has just left the bold font on the painter, and boundingRect() below
        // measures with the painter's font.
        m_painter->setFont(m_item->font);
        QRect rect(QPoint(left, m_rect.top() + line), QSize(m_rect.right() - left, m_rect.height()));
        // The flags centre the text vertically, so cutting the bottom also moves the text up. In
        // an item 50 high with a line of 15, a description 30 high is measured at 25 to 54;
        // centred again in 15 to 54 it is drawn at 20 to 49, which ends on the item's last row.
        rect.setBottom(m_painter->boundingRect(rect, m_flags | Qt::TextWordWrap, description).bottom());
        drawText(description, rect, m_flags | Qt::TextWordWrap, QPalette::Active);
    }

    /// The label in \a rect and, to the right of it, the shortcut that follows a tab character.
    void drawCaption(const QString &caption, const QRect &rect, bool bold, QPalette::ColorGroup group) const
    {
        const int tab = caption.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            m_painter->setFont(m_item->font);
            drawText(caption.mid(tab + 1), rectFromEdges(rect.right(), rect.top(), m_rect.right(), rect.bottom()),
                     m_flags, group);
        }
        m_painter->setFont(bold ? boldFont(m_item->font) : m_item->font);
        // Without a tab the index is -1, for which left() returns the whole caption.
        drawText(caption.left(tab), rect, m_flags, group);
    }

    // Takes a left-to-right rectangle and mirrors it here. The group counts only for enabled
    // items; disabled ones use the Disabled colours.
    void drawText(const QString &text, const QRect &rect, int flags, QPalette::ColorGroup group) const
    {
        const bool enabled = isEnabled(m_item);
        // The light copy, one pixel right and down, goes first so that the real text lies on top
        // of it.
        if (!enabled && !isSelected(m_item) && m_style->styleHint(QStyle::SH_EtchDisabledText, m_item, m_menu)) {
            m_painter->setPen(m_item->palette.light().color());
            m_painter->drawText(mirrored(rect).translated(1, 1), flags, text);
        }
        m_painter->setPen(m_item->palette.color(enabled ? group : QPalette::Disabled, QPalette::WindowText));
        m_painter->drawText(mirrored(rect), flags, text);
    }

    void drawArrow() const
    {
        const int room = m_rect.height() - 4;
        // In an item 34 high and 200 wide, room is 30 and the side 10, so the arrow covers 182 to
        // 191 across and 12 to 21 down.
        const int side = room / 3;
        QStyleOptionMenuItem arrow = *m_item;
        arrow.rect =
            mirrored(QRect(m_rect.right() - 7 - side, m_rect.top() + m_rect.height() / 2 - room / 6, side, side));
        // The arrow works on a copy of the option, and dropping all but the enabled state keeps
        // the item's selection from reaching the primitive.
        arrow.state &= QStyle::State_Enabled;
        if (isSelected(m_item))
            arrow.palette.setColor(QPalette::ButtonText, m_item->palette.highlightedText().color());
        m_style->drawPrimitive(m_item->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                                    : QStyle::PE_IndicatorArrowRight,
                               &arrow, m_painter, m_menu);
    }

    const QStyle *const m_style;
    const QStyleOptionMenuItem *const m_item;
    const QRect m_rect;
    QPainter *const m_painter;
    const QWidget *const m_menu;
    // Must stay declared after the style, item, rectangle and menu: members are initialised in
    // that order, and iconColumnWidth() reads those four.
    const int m_iconColumn;
    const int m_flags;
};

} // namespace

bool CommonStylePrivate::drawRibbonSysMenuItem(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return false;

    const QRect &rect = item->rect;
    if (isSelected(item)) {
        const QColor border = buttonHighlightColor(item->palette, false, true, widget);
        drawPanel(painter, rect, buttonHighlightColor(item->palette, false, false, widget), border);
        // The text still carries the mark here, since MenuItemContents removes it only from its
        // own copy.
        if (item->text.contains(QLatin1String(SplitActionMark))) {
            const int x = 2 * rect.left() + rect.width() - 8 - (rect.height() - 4) / 2;
            drawLine(painter, {x, rect.top()}, {x, rect.bottom() - 1}, border);
        }
    }

    if (item->menuItemType != QStyleOptionMenuItem::Separator) {
        const MenuItemContents contents(proxy(), item, painter, widget);
        if (const QRect frame = contents.checkedIconFrame(); !frame.isNull())
            drawPanel(painter, frame, buttonHighlightColor(item->palette, true, false, widget),
                      buttonHighlightColor(item->palette, true, true, widget));
        contents.draw();
    } else {
        const QStyle::PixelMetric iconSize =
            isSystemMenu(widget) ? QStyle::PM_ToolBarIconSize : QStyle::PM_SmallIconSize;
        drawMenuSeparator(
            item, isA(widget, "Korvan::OfficePopupMenu") ? 0 : proxy()->pixelMetric(iconSize, item, widget), painter);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonSysFrameMenu(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    const auto *frame = qstyleoption_cast<const RibbonFrameMenuStyleOption *>(option);
    if (!frame)
        return false;

    const QPalette &palette = frame->palette;
    const QColor lines = palette.mid().color();
    const QRect inner = frame->rect - frame->margins;
    drawPanel(painter, frame->rect, darkBackground(palette), lines);
    drawLine(painter, inner.topLeft(), inner.topRight(), lines);
    drawLine(painter, inner.bottomLeft(), inner.bottomRight(), lines);

    // Starts one pixel below the upper line and ends one above the lower. With an inner area from
    // 20 to 119, the column fills 21 to 118 and both lines stay visible.
    const QRect actions(inner.left(), inner.top() + 1, frame->actionColumnWidth, inner.height() - 2);
    painter->fillRect(actions, darkBackgroundLight(palette));
    if (frame->columnSeparator) {
        // One line lies on the column's last pixel and the other just outside it, so both must
        // follow the fill.
        painter->fillRect(actions.right(), actions.top(), 1, actions.height(), outlineMidlight(palette));
        painter->fillRect(actions.right() + 1, actions.top(), 1, actions.height(), outlineLight(palette));
    }
    return true;
}

bool CommonStylePrivate::drawRibbonSysFramePagePopup(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *) const
{
    const auto *page = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!page)
        return false;

    const QRect &caption = page->menuRect;
    drawPanel(painter, page->rect, darkBackgroundLight(page->palette), outlineMidlight(page->palette));
    drawCaptionBackground(caption, page->palette, painter);

    const PainterState state(painter);
    painter->setFont(boldFont(painter->font()));
    // Measured after the bold font is set, as the plain font would give a width too small. The 11
    // pixels are the indent of 7 used below and 4 spare ones at the right.
    const QString text = painter->fontMetrics().elidedText(page->text, Qt::ElideRight, caption.width() - 11);
    proxy()->drawItemText(painter, caption.adjusted(7, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic,
                          captionPalette(page->palette, 240), isEnabled(page), text, QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawRibbonSysFramePagePopupList(const QStyleOption *option, QPainter *painter,
                                                         const QWidget *widget) const
{
    if (!isValid(option))
        return false;

    QRect caption = proxy()->subElementRect(CommonStyle::SE_RibbonSysPopupListCaption, option, widget);
    // Only the left edge moves, so the title and the two lines under it start at the same indent.
    caption.setLeft(caption.left() + proxy()->pixelMetric(CommonStyle::PM_RibbonPopupListHMargin, option, widget));

    const PainterState state(painter);
    painter->setFont(boldFont(painter->font()));
    proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          captionPalette(option->palette, 150), true, widget ? widget->windowTitle() : QString(),
                          QPalette::WindowText);
    painter->fillRect(caption.left(), caption.bottom(), caption.width(), 1, outlineMidlight(option->palette));
    // This second line lies one pixel below the caption rectangle, so the content under it must
    // leave that row free.
    painter->fillRect(caption.left(), caption.bottom() + 1, caption.width(), 1, outlineLight(option->palette));
    return true;
}

bool CommonStylePrivate::drawRibbonSysRecentFileItem(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return false;

    if (isSelected(item)) {
        const QColor highlight = item->palette.highlight().color();
        drawInsetPanel(painter, item->rect, highlight.lighter(170), highlight.lighter(150));
    }
    const QString text = painter->fontMetrics().elidedText(item->text, Qt::ElideRight, item->rect.width() - 4);
    // TextShowMnemonic turns a single ampersand into an underline, so a literal one has to arrive
    // doubled in the option's text.
    proxy()->drawItemText(painter, item->rect.translated(7, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                          captionPalette(item->palette, 240), true, text, QPalette::WindowText);
    return true;
}

} // namespace Korvan
