/*
 * Paints the ribbon's bar, tabs, pages, group captions, key tips, galleries and title bar, plus
 * the popup size grip. The drawing methods are const and work from the style option they are
 * handed: they check its type or validity, paint with its palette and report through the bool
 * whether the element was handled. drawRibbonTab and drawRibbonFrameGroups belong together, since
 * the selected tab and the page share a fill colour and leave their outlines open towards each
 * other. Text and icons mostly go through proxy(), so a proxy style can still change them.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvDpi.h"
#include "KrvPaintHelpers.h"
#include "KrvStyleHelper.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

#include <QMenu>

namespace Korvan {

using namespace StyleSupport;

namespace {

QColor contextOutline(ContextColor context, const QPalette &palette)
{
    // A context without a colour of its own yields an invalid QColor, and the neutral midlight
    // outline takes its place.
    const QColor color = CommonStyle::krv_getColorToRGB(context);
    return color.isValid() ? color : palette.midlight().color();
}

void drawOpenOutline(QPainter *painter, std::initializer_list<QPoint> points, const QColor &color)
{
    // drawPolyline does not join the last point to the first, so the side between them stays open.
    // The callers choose their first and last points to put that gap where tab and page meet.
    const KrvPen pen(painter, color);
    painter->drawPolyline(points.begin(), int(points.size()));
}

/// The bars that mark where a context group of tabs begins and ends.
void drawContextGroupBars(const RibbonOptionHeaderStyleOption *tab, QPainter *painter)
{
    // For a tab with top 0 and height 30, bottom() is 29: the gradient runs from row 0 to 27 and
    // the bars fill rows 0 to 26. The start bar reaches one column left of the tab, which for
    // adjoining tabs is the last column of the previous one, where that tab's end bar would be.
    const QRect &rect = tab->rect;
    QLinearGradient gradient(0, rect.top(), 0, rect.bottom() - 2);
    gradient.setStops({{0.0, tab->palette.dark().color().lighter(110)}, {1.0, Qt::white}});
    if (tab->groupStart)
        painter->fillRect(rect.left() - 1, rect.top(), 2, rect.height() - 3, gradient);
    if (tab->groupEnd)
        painter->fillRect(rect.right(), rect.top(), 1, rect.height() - 3, gradient);
}

} // namespace

bool CommonStylePrivate::drawRibbonBar(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    // qstyleoption_cast gives null for a null option as well as for one of another type, so this
    // one check covers both and nothing has been painted yet.
    const auto *ribbon = qstyleoption_cast<const RibbonStyleOption *>(option);
    if (!ribbon)
        return false;
    painter->fillRect(ribbon->rect, ribbon->palette.window());
    if (ribbon->bottomLine)
        drawLine(painter, ribbon->rect.bottomLeft(), ribbon->rect.bottomRight(),
                 ribbon->palette.dark().color().lighter(135));
    return true;
}

bool CommonStylePrivate::drawRibbonFrameGroups(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    const auto *ribbon = qstyleoption_cast<const RibbonStyleOption *>(option);
    if (!ribbon)
        return false;

    // Only the horizontal edges of the tab rectangle are used, so it has to be in the same
    // coordinates as ribbon->rect.
    const QRect &tab = ribbon->currentTabRect;
    const QColor context = contextOutline(ribbon->contextColor, ribbon->palette);
    painter->fillRect(ribbon->rect, ribbon->palette.button());
    if (ribbon->tabsPlacement == RibbonTabsAbove) {
        const QRect &page = ribbon->rect;
        // The top edge is drawn in two pieces around the current tab. With a page from x 0 to 399
        // and a tab from 50 to 109, the lines run 0 to 50 and 109 to 399, leaving 51 to 108 open.
        // Only these pieces carry the context colour; the other three sides are midlight.
        drawLine(painter, page.topLeft(), {tab.left(), page.top()}, context);
        drawLine(painter, {tab.right(), page.top()}, page.topRight(), context);
        drawOpenOutline(painter, {page.topRight(), page.bottomRight(), page.bottomLeft(), page.topLeft()},
                        ribbon->palette.midlight().color());
    } else if (ribbon->tabsPlacement == RibbonTabsBelow) {
        // Here the whole outline has the context colour. It starts at the tab's left edge on the
        // bottom line, goes round the page and stops at the tab's right edge, so the gap lies at
        // the bottom.
        const QRect page = ribbon->rect.adjusted(0, 0, -1, -1);
        drawOpenOutline(painter,
                        {{tab.left(), page.bottom()},
                         page.bottomLeft(),
                         page.topLeft(),
                         page.topRight(),
                         page.bottomRight(),
                         {tab.right(), page.bottom()}},
                        context);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonFrameGroup(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    if (!isValid(option))
        return false;
    // Draws just the separator at the group's right side. A group of 100 by 80 at the origin gets
    // a line at x 98 from y 0 to 73, which stops short of the bottom edge.
    const QRect &rect = option->rect;
    drawLine(painter, {rect.right() - 1, rect.top()}, {rect.right() - 1, rect.bottom() - 6},
             option->palette.midlight().color());
    return true;
}

bool CommonStylePrivate::drawRibbonTabBar(const QStyleOption *, QPainter *, const QWidget *) const
{
    // The ribbon bar shows through.
    return true;
}

bool CommonStylePrivate::drawRibbonTab(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    const auto *tab = qstyleoption_cast<const RibbonOptionHeaderStyleOption *>(option);
    if (!tab)
        return false;

    const QRect &rect = tab->rect;
    const QPalette &palette = tab->palette;
    const bool selected = hasState(tab, QStyle::State_Selected);
    // The cases exclude each other in this order: a selected or hovered tab gets a filled shape,
    // otherwise a small tab gets a separator at its right, and context group bars appear only when
    // neither applies. Selection also wins over hover when the fill is chosen.
    if (selected || isHovered(tab)) {
        // The fill leaves out the last row. The selected colour is the button role that
        // drawRibbonFrameGroups fills the page with, so the two read as one surface.
        painter->fillRect(rect.adjusted(0, 0, 0, -1),
                          selected ? palette.button().color() : palette.mid().color().lighter(158));
        const QColor outline = contextOutline(tab->contextColor, palette);
        if (tab->tabsPlacement == RibbonTabsAbove)
            drawOpenOutline(painter, {rect.bottomLeft(), rect.topLeft(), rect.topRight(), rect.bottomRight()}, outline);
        else if (tab->tabsPlacement == RibbonTabsBelow)
            drawOpenOutline(painter, {rect.topLeft(), rect.bottomLeft(), rect.bottomRight(), rect.topRight()}, outline);
    } else if (hasState(tab, QStyle::State_Small)) {
        drawLine(painter, rect.topRight(), rect.bottomRight(), palette.dark().color().lighter(135));
    } else if (tab->contextColor != ContextColorNone) {
        drawContextGroupBars(tab, painter);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonTabShapeLabel(const QStyleOption *option, QPainter *painter,
                                                 const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (!tab)
        return false;
    // The upper-case form is a temporary string; the option keeps its text, including any mnemonic
    // marker.
    const QString text =
        proxy()->styleHint(CommonStyle::SH_RibbonItemUpperCase, tab, widget) ? tab->text.toUpper() : tab->text;
    proxy()->drawItemText(painter, tab->rect, int(tab->textAlignment) | mnemonicFlags(proxy(), tab, widget),
                          tab->palette, isEnabled(tab), text, QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawRibbonGroupLabel(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    const auto *group = qstyleoption_cast<const RibbonGroupStyleOption *>(option);
    if (!group)
        return false;

    // The strip sits at the bottom of the group and ends before the option button. For a group of
    // 100 by 90 at the origin, a caption height of 16 and a button width of 15, its edges are -2,
    // 73, 84 and 89. Text is elided to that width so that it does not run under the button.
    const QRect &rect = group->rect;
    const QRect strip = rectFromEdges(rect.left() - 2, rect.bottom() - group->captionHeight,
                                      rect.right() - group->optionButtonWidth, rect.bottom());
    const KrvPen pen(painter, group->palette.windowText().color().lighter(150));
    painter->drawText(strip, group->textAlignment | Qt::TextHideMnemonic,
                      painter->fontMetrics().elidedText(group->text, group->textElideMode, strip.width()));
    return true;
}

bool CommonStylePrivate::drawKeyTip(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    if (!isValid(option))
        return false;
    const QPalette &palette = option->palette;
    painter->fillRect(option->rect, StyleHelper::generateGradient(option->rect, palette.base().color(),
                                                                  palette.midlight().color(), true));
    drawOutline(painter, option->rect, palette.dark().color());
    return true;
}

bool CommonStylePrivate::drawRibbonFrameGallery(const QStyleOption *option, QPainter *painter,
                                                const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame)
        return false;

    // Inside a menu the background comes from the menu's palette, not the option's, and the early
    // return leaves the gallery without an outline.
    if (const auto *menu = qobject_cast<const QMenu *>(parentOf(widget))) {
        painter->fillRect(frame->rect, darkBackgroundLight(menu->palette()).lighter(150));
        return true;
    }
    if (frame->features.testFlag(QStyleOptionFrame::Flat)) {
        // A disabled gallery keeps the stronger shade of 0.03 even under the mouse, since hovering
        // counts only while enabled.
        const double shade = isHovered(frame) && isEnabled(frame) ? 0.01 : 0.03;
        painter->fillRect(frame->rect,
                          QColor(StyleHelper::colorMakeDarker(frame->palette.base().color().rgb(), shade)));
    }
    if (frame->lineWidth > 0)
        drawOutline(painter, frame->rect, outlineMidlight(frame->palette));
    return true;
}

bool CommonStylePrivate::drawRibbonGalleryItem(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const RibbonGalleryItemStyleOption *>(option);
    if (!item)
        return false;

    // Copies the base part of the option so that the highlight helpers work on the item's own
    // rectangle instead of option->rect. State and palette come along unchanged.
    QStyleOption cell = *option;
    cell.rect = item->galleryItemRect;
    const QRect &rect = cell.rect;
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine;

    if (item->separator) {
        drawCaptionBackground(rect, item->palette, painter);
        const PainterState state(painter);
        painter->setFont(boldFont(painter->font()));
        proxy()->drawItemText(painter, rect.adjusted(10, 0, 0, 0), flags,
                              withWindowText(item->palette, textGalleryItem(item->palette)), true, item->caption,
                              QPalette::WindowText);
    } else if (item->icon.isNull()) {
        drawHighlightButton(&cell, painter, widget);
        proxy()->drawItemText(painter, rect.adjusted(3, 0, 0, 0), flags | Qt::TextHideMnemonic, QPalette(),
                              isEnabled(item), item->caption, QPalette::WindowText);
    } else {
        drawHighlightItemGallery(&cell, painter, widget);
        const QIcon::Mode mode = enabledIconMode(item);
        // Takes the first size the icon lists for this mode. An icon that lists none falls back to
        // the size of the cell, and the result is DPI-scaled either way.
        const QSize size = krv_DPIScaled(item->icon.availableSizes(mode).value(0, rect.size()), widget);
        proxy()->drawItemPixmap(painter, rect, Qt::AlignCenter,
                                item->icon.pixmap(KrvPrivate::krv_getWindow(widget), size, mode));
    }
    return true;
}

void CommonStylePrivate::drawCaptionBackground(const QRect &rect, const QPalette &palette, QPainter *painter) const
{
    painter->fillRect(rect, darkBackground(palette));
    // The line lies one row above the last: with top 0 and height 20 it is row 18, and row 19
    // keeps the background.
    painter->fillRect(rect.left(), rect.bottom() - 1, rect.width(), 1, outlineMidlight(palette));
}

bool CommonStylePrivate::drawRibbonTitleBarWidget(const QStyleOptionComplex *option, QPainter *painter,
                                                  const QWidget *) const
{
    const auto *bar = qstyleoption_cast<const TitleBarStyleOption *>(option);
    if (!bar)
        return false;

    const PainterState state(painter);
    // Reads the painter's font metrics at the moment of the call, so the font has to be set before
    // a text is elided with it.
    const auto elided = [painter](const QString &text, const QRect &rect) {
        return painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    };
    painter->setPen(bar->palette.dark().color().darker(240));
    for (const TitleBarStyleOption::ContextData &context : bar->contextGroups) {
        painter->fillRect(context.rect, contextOutline(context.color, bar->palette));
        painter->drawText(context.rect, Qt::AlignCenter | Qt::TextSingleLine, elided(context.title, context.rect));
    }
    // Set after the loop on purpose of order: context titles are measured and drawn in the
    // painter's incoming font, the caption in captionFont.
    painter->setFont(bar->captionFont);
    proxy()->drawItemText(painter, bar->captionTextRect, bar->alignment, bar->palette, true,
                          elided(bar->text, bar->captionTextRect), QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawOfficePopupSizeGrip(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    if (!qstyleoption_cast<const QStyleOptionSizeGrip *>(option))
        return true;

    const QRect &rect = option->rect;
    painter->fillRect(rect, option->palette.button());
    // The dots form a triangle in the bottom right corner, with 3, 2 and 1 of them per row going
    // up. If right() is 99, the lowest row has dots starting at x 96, 92 and 88 and the top row
    // only at 96.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3 - row; ++column)
            painter->fillRect(rect.right() - 3 - 4 * column, rect.bottom() - 3 - 4 * row, 2, 2,
                              option->palette.midlight());
    }
    return true;
}

} // namespace Korvan
