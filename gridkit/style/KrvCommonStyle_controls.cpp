/*
 * Paints the ordinary controls that need special treatment inside the kit: focus frames, tool and
 * command buttons, header labels, tabs, splitters and tool boxes. Most methods first test the
 * widget's class and return false for foreign widgets, which hands the element to the style's
 * fallback. Returning true without painting is just as deliberate, since it keeps the fallback
 * from drawing anything. Header labels take one of two paths, depending on whether the grid has
 * published its own header option. The labels of system and quick access buttons share one routine
 * and differ only in a small layout record.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvPixmapTexture.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

#include <QAbstractItemModel>
#include <QBitmap>
#include <QHeaderView>
#include <QPixmapCache>
#include <QTextDocument>

namespace Korvan {

using namespace StyleSupport;

namespace {

bool isGrid(const QWidget *widget)
{
    return isA(widget, "Korvan::Grid");
}

/// The label as the header's model gives it. A QHeaderView elides its labels before the style sees them, and against a
/// rectangle two margins narrower than the one they are drawn in, so a label that fits would lose its end.
QString wholeHeaderText(const QStyleOptionHeader &header, const QHeaderView *view)
{
    // U+2026 is the ellipsis that elision leaves behind, so a label without it is taken as
    // complete and the model is not asked. Without a view or a model the option's text has to do.
    if (!view || !view->model() || !header.text.contains(QChar(0x2026)))
        return header.text;
    const QVariant text = view->model()->headerData(header.section, view->orientation(), Qt::DisplayRole);
    return text.isValid() ? text.toString() : header.text;
}

/// Each line of \a text elided to \a width; a line that fits stays whole.
QString elidedLines(const QString &text, const QFontMetrics &metrics, Qt::TextElideMode mode, int width)
{
    // Lines are measured separately, so one long line does not cost the others their ends.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = metrics.elidedText(line, mode, width);
    return lines.join(QLatin1Char('\n'));
}

// Builds a glass picture over a coloured ground and keeps it in the pixmap cache, one entry for
// each colour.
QPixmap tintedGlass(const QColor &color)
{
    // The key includes alpha, so colours that differ only in opacity get separate entries. Opaque
    // mid-grey, for example, becomes "krv_glass_ff808080".
    const QString key = QLatin1String("krv_glass_") + QString::number(color.rgba(), 16);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    const QPixmap glass(QStringLiteral(":res/glass_background.png"));
    // A failed load returns before the insert, so no empty picture ends up in the cache.
    if (glass.isNull())
        return {};
    result = QPixmap(glass.size());
    result.fill(color);
    // The mask cuts the flat colour to the outline of the glass. Without it the colour would show
    // as a full rectangle around the shape.
    result.setMask(glass.createHeuristicMask(true));
    // The temporary painter ends with this statement, so the pixmap is finished before it is put
    // in the cache.
    QPainter(&result).drawPixmap(0, 0, glass);
    QPixmapCache::insert(key, result);
    return result;
}

/// Each setter makes the document lay itself out again, so only what differs is set.
void drawHeaderDocument(QTextDocument *document, const QRect &rect, Qt::Alignment alignment, QPainter *painter)
{
    if (document->defaultFont() != painter->font())
        document->setDefaultFont(painter->font());
    if (qRound(document->textWidth()) != rect.width())
        document->setTextWidth(rect.width());
    // The option is a copy, so a new alignment has to be handed back to the document to take
    // effect.
    if (QTextOption textOption = document->defaultTextOption(); textOption.alignment() != alignment) {
        textOption.setAlignment(alignment);
        document->setDefaultTextOption(textOption);
    }
    painter->translate(rect.topLeft());
    document->drawContents(painter, QRectF(QPointF(), rect.size()));
}

/// What tells the label of the system button from that of a quick access button.
struct LabelLayout
{
    QPoint shift;
    // Added to the icon's height when the text is below it.
    int paddingAbove;
    // Added to the icon's width when the text is next to it.
    int paddingBeside;
    // Applies only to labels that have both icon and text; a text-only label is never elided.
    bool elided;
};

// Works out the places of icon and text as if reading from left to right, and mirrors both
// rectangles only when they are drawn.
void drawButtonLabel(const QStyle *style, const QStyleOptionToolButton *button, const QPixmap &pixmap,
                     const LabelLayout &layout, QPainter *painter, const QWidget *widget)
{
    const QRect rect = button->rect.translated(layout.shift);
    const auto drawText = [&](const QRect &textRect, int alignment, bool elided) {
        const int flags = alignment | mnemonicFlags(style, button, widget);
        const QString text = elided ? CommonStylePrivate::toolButtonElideText(button, textRect, flags) : button->text;
        // drawItemText uses the painter's font, so the button's font has to be set first.
        painter->setFont(button->font);
        style->drawItemText(painter, textRect, flags, button->palette, isEnabled(button), text, QPalette::ButtonText);
    };
    if (isTextOnly(button)) {
        drawText(rect, Qt::AlignCenter, false);
        return;
    }
    if (button->toolButtonStyle == Qt::ToolButtonIconOnly) {
        drawPixmapOrArrow(style, button, pixmap, rect, painter, widget);
        return;
    }

    // Without a pixmap, as when an arrow is drawn in its place, the nominal icon size still keeps
    // the room free.
    const QSize size = pixmap.isNull() ? button->iconSize : logicalSize(pixmap);
    const bool under = button->toolButtonStyle == Qt::ToolButtonTextUnderIcon;
    QRect pixmapRect = rect;
    QRect textRect = rect;
    if (under) {
        pixmapRect.setHeight(size.height() + layout.paddingAbove);
        // The text rectangle overlaps the icon's by one row: an icon of 32 with padding 6 takes
        // rows 0 to 37, and the text starts at row 37.
        textRect.adjust(0, pixmapRect.height() - 1, 0, -1);
    } else {
        pixmapRect.setWidth(size.width() + layout.paddingBeside);
        // Side by side there is no overlap: an icon of 16 with padding 8 takes 24 columns, and the
        // text starts at column 24.
        textRect.adjust(pixmapRect.width(), 0, 0, 0);
    }
    drawPixmapOrArrow(style, button, pixmap, QStyle::visualRect(button->direction, rect, pixmapRect), painter, widget);
    drawText(QStyle::visualRect(button->direction, rect, textRect),
             under ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter, layout.elided);
}

} // namespace

bool CommonStylePrivate::drawFrameFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!isGrid(widget))
        return false;
    const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
    // On a grid, focus that did not come from the keyboard draws nothing, unless the style always
    // underlines shortcuts. Returning true here also keeps the fallback's focus frame away.
    if (!focus
        || (!hasState(focus, QStyle::State_KeyboardFocusChange)
            && !proxy()->styleHint(QStyle::SH_UnderlineShortcut, option, widget)))
        return true;

    const QRect &rect = focus->rect;
    const PainterState state(painter);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(Qt::NoPen);
    // Falls back to the painter's background colour when the option carries no valid one.
    painter->setBrush(QBrush(focus->backgroundColor.isValid() ? focus->backgroundColor : painter->background().color(),
                             Qt::Dense4Pattern));
    // Ties the dots to the rectangle's corner, so the pattern looks the same wherever the cell is.
    painter->setBrushOrigin(rect.topLeft());
    // The frame is four filled strips, one pixel thick. With a pen set, drawRect would make each
    // of them a pixel wider and higher.
    painter->drawRect(rect.left(), rect.top(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.bottom(), rect.width(), 1);
    painter->drawRect(rect.left(), rect.top(), 1, rect.height());
    painter->drawRect(rect.right(), rect.top(), 1, rect.height());
    return true;
}

// Paints nothing: inside a status bar the true result suppresses the frame around items, and
// elsewhere the fallback draws it.
bool CommonStylePrivate::drawFrameStatusBarItem(const QStyleOption *, QPainter *, const QWidget *widget) const
{
    return isInside(widget, "QStatusBar");
}

bool CommonStylePrivate::drawPanelButtonTool(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (isA(widget, "Korvan::RibbonGroup")) {
        // A group that is not hovered goes to the fallback. A hovered one gets the window colour
        // inside an outline in the pressed border colour.
        if (!isHovered(option))
            return false;
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.window());
        drawOutline(painter, option->rect, buttonHighlightColor(option->palette, true, true, widget));
        return true;
    }
    if (!KrvPrivate::krv_isExistWindowTitleBar(widget))
        return false;
    // The Active group is named outright, so these buttons keep their colours when the window
    // loses activation.
    painter->fillRect(option->rect, option->palette.color(QPalette::Active,
                                                          isHovered(option) ? QPalette::Highlight : QPalette::Button));
    return true;
}

bool CommonStylePrivate::drawPanelButtonCommand(const QStyleOption *option, QPainter *painter,
                                                const QWidget *widget) const
{
    // The order of the tests matters, because widget->parent() is read only after the class test
    // has matched.
    if (!isA(widget, "QMdiArea") || !KrvPrivate::krv_findChild(widget->parent(), "Korvan::RibbonBar")
        || !qstyleoption_cast<const QStyleOptionButton *>(option))
        return false;

    const bool hot = isEnabled(option) && isHovered(option);
    // While the pointer is over a checked button it shows the hover look; pressing it brings the
    // pressed look back.
    const bool pressed = (!hot && isChecked(option)) || isSunken(option);
    if (pressed || hot)
        drawHighlightPanel(option, option->rect, pressed, painter, widget);
    // Also reached when nothing was painted, which leaves a resting button flat.
    return true;
}

void CommonStylePrivate::drawHighlightPanel(const QStyleOption *option, const QRect &rect, bool pressed,
                                            QPainter *painter, const QWidget *widget) const
{
    const QColor fill = buttonHighlightColor(option->palette, pressed, false, widget);
    if (!fill.isValid())
        return;
    const KrvBrush brush(painter, fill, Qt::SolidPattern);
    const KrvPen pen(painter, buttonHighlightColor(option->palette, pressed, true, widget), 1);
    drawRectDPI(painter, rect);
}

bool CommonStylePrivate::drawWorkspace(const QStyleOption *option, QPainter *painter, const QWidget *) const
{
    // Lightening scales the brightness, so a shadow value of 100 becomes 165, while pure black
    // stays black.
    painter->fillRect(option->rect, option->palette.shadow().color().lighter(165));
    return true;
}

bool CommonStylePrivate::drawSplitter(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!isA(widget, "Korvan::DockPanelSplitter"))
        return false;
    painter->fillRect(option->rect, option->palette.window());
    return true;
}

bool CommonStylePrivate::drawTabBarTabShape(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!isA(widget, "Korvan::DockAutoHideLayoutPanel") || !qstyleoption_cast<const QStyleOptionTab *>(option))
        return false;
    painter->fillRect(option->rect, option->palette.window());
    return true;
}

bool CommonStylePrivate::drawHeaderLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    auto *header =
        isGrid(widget)
            ? static_cast<GridHeaderStyleOption *>(widget->property("krv_header_style_option").value<void *>())
            : nullptr;
    if (!header)
        return drawPlainHeaderLabel(option, painter, widget);

    QPen pen = painter->pen();
    pen.setBrush(option->palette.buttonText());
    painter->setPen(pen);

    const auto scaled = [&](QStyle::PixelMetric metric) {
        // Metrics follow the grid's zoom: 16 pixels at a factor of 1.5 become 24.
        return qRound(proxy()->pixelMetric(metric, nullptr, widget) * header->scaleFactor);
    };
    QPixmap pixmap;
    if (!header->icon.isNull()) {
        const int side = scaled(QStyle::PM_SmallIconSize);
        pixmap = header->icon.pixmap(KrvPrivate::krv_getWindow(widget), QSize(side, side), enabledIconMode(header));
    }
    const QRect textRect = krv_paint_icon_and_text(*painter, header->direction, option->palette, header->rect, pixmap,
                                                   header->iconAlignment, header->text, header->textAlignment,
                                                   header->textElideMode, scaled(QStyle::PM_HeaderMargin));

    if (header->textDocument) {
        // Writes to the option the widget published, so its holder can read where the text was
        // placed, even if that rectangle is empty.
        header->rect = textRect;
        if (!textRect.isEmpty()) // an empty clip would let the whole document through
            drawHeaderDocument(header->textDocument, textRect, header->textAlignment, painter);
    }
    return true;
}

bool CommonStylePrivate::drawPlainHeaderLabel(const QStyleOption *option, QPainter *painter,
                                              const QWidget *widget) const
{
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (!header)
        return false;

    // The wrapped style draws the label in the option's rectangle, after the icon, and a selected section's in bold:
    // a label wider than that is cut at both ends when it is centred, so it is elided here to what the label shows.
    QFont font = painter->font();
    if (header->state & QStyle::State_On)
        font.setBold(true);
    // Takes off what the icon and its margin use: a label 100 wide with an icon of 16 and a margin
    // of 4 leaves 80 for text.
    int width = header->rect.width();
    if (!header->icon.isNull()) {
        const int extent = proxy()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
        width -= header->icon.actualSize(QSize(extent, extent)).width()
                 + proxy()->pixelMetric(QStyle::PM_HeaderMargin, option, widget);
    }
    const auto *view = qobject_cast<const QHeaderView *>(widget);
    // Qt leaves a header's labels unelided by default; a cut label reads as another word.
    Qt::TextElideMode mode = view ? view->textElideMode() : Qt::ElideRight;
    if (mode == Qt::ElideNone)
        mode = Qt::ElideRight;

    // The caller's option is const, so the shortened text goes into a copy.
    QStyleOptionHeader label = *header;
    label.text = elidedLines(wholeHeaderText(*header, view), QFontMetrics(font, painter->device()), mode, width);
    // Calls the base class by name. Going through proxy() would dispatch CE_HeaderLabel to
    // drawHeaderLabel again and never end.
    if (isKorvanStyle())
        q->QCommonStyle::drawControl(QStyle::CE_HeaderLabel, &label, painter, widget);
    else
        q->QProxyStyle::drawControl(QStyle::CE_HeaderLabel, &label, painter, widget);
    return true;
}

bool CommonStylePrivate::drawToolBoxTabShape(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!isGrid(widget) || !qstyleoption_cast<const QStyleOptionToolBox *>(option))
        return false;

    // The pressed colour needs the pointer over the tab; a sunken tab without it keeps the resting
    // colour.
    QPalette::ColorRole role = QPalette::Mid;
    if (isHovered(option))
        role = isSunken(option) ? QPalette::Dark : QPalette::Light;
    // A fully transparent role paints nothing, yet the tab still counts as drawn.
    if (const QColor color = option->palette.color(role); color != Qt::transparent)
        krv_draw_pixmap_texture(painter, option->rect, tintedGlass(color), 2, 2, 2, 2);
    return true;
}

bool CommonStylePrivate::drawToolButtonLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The parent decides first, so buttons on the quick access bar never reach the test for the
    // system button.
    if (isA(parentOf(widget), "Korvan::RibbonQuickAccessBar"))
        return drawToolButtonLabelDp(option, painter, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button || !isA(widget, "Korvan::RibbonSystemButton"))
        return false;

    // The label moves with the button while it is pressed or checked.
    const QPoint shift = isSunken(button) || isChecked(button) ? buttonShift(proxy(), button, widget) : QPoint();
    drawButtonLabel(proxy(), button, buttonPixmap(button, button->iconSize, widget), {shift, 6, 8, false}, painter,
                    widget);
    return true;
}

bool CommonStylePrivate::drawToolButtonLabelDp(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;
    const QPixmap pixmap =
        preparePixmap(button->icon, button->iconSize, buttonIconMode(button), buttonIconState(button), widget);
    // Quick access labels do not move when pressed, have tighter padding and shorten text that
    // does not fit.
    drawButtonLabel(proxy(), button, pixmap, {QPoint(), 4, 4, true}, painter, widget);
    return true;
}

} // namespace Korvan
