/*
 * Paints the ribbon's push, split, scroll, slider, gallery, file and back buttons. For an ordinary
 * button drawRibbonButton sends the panel, then the label, through proxy(), and adds the menu
 * arrow last; drawRibbonPanelButton and drawRibbonButtonLabel do the work for those two steps.
 * Split buttons depend on isSmallButton to decide whether the menu part lies beside or below the
 * main part. Glyph-only buttons share drawGlyphButton, which separates the highlighted area from
 * the place of the glyph. Backgrounds come before content throughout, because later painting
 * covers earlier painting.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvStyleSupport_p.h"

namespace Korvan {

using namespace StyleSupport;

namespace {

constexpr int LargeIconSide = 32;
// Carries no alpha byte. That does no harm because QColor's QRgb constructor ignores alpha and
// gives an opaque colour.
constexpr QRgb FileButtonColor = 0x1979CA;

// Pairs the name of a widget property with the pixmap to show. The table is searched from the top,
// so the first property that is set decides.
constexpr std::pair<const char *, QStyle::StandardPixmap> galleryButtons[] = {
    {"PopupButtonGallery", CommonStyle::SP_RibbonButtonPopupMenu},
    {"ScrollUpButtonGallery", CommonStyle::SP_RibbonShadedArrowUp},
    {"ScrollDownButtonGallery", CommonStyle::SP_RibbonShadedArrowDown}};

bool isTextUnderIcon(const QStyleOptionToolButton *button)
{
    return button->toolButtonStyle == Qt::ToolButtonTextUnderIcon;
}

QRect menuPartRect(const QStyle *style, const QStyleOptionToolButton *button, const QWidget *widget)
{
    return style->subControlRect(QStyle::CC_ToolButton, button, QStyle::SC_ToolButtonMenu, widget);
}

QRect centeredSquare(const QRect &rect, int side)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), rect);
}

/// A small button has its menu part beside the main part, a large one below it.
bool isSmallButton(const QStyleOptionToolButton *button, const QWidget *widget)
{
    // The plain height test is the fallback for widgets that are not ribbon buttons, for invalid
    // rectangles and for icons with at most one size, where comparing sizes would tell nothing.
    const bool low = button->rect.height() <= LargeIconSide;
    if (!isA(widget, "Korvan::RibbonButton") || !button->rect.isValid())
        return low;
    const QList<QSize> sizes = button->icon.availableSizes();
    if (sizes.size() <= 1)
        return low;

    const auto area = [](const QSize &size) { return size.width() * size.height(); };
    // Looks for the largest icon that is strictly smaller in area than a square on the button's
    // shorter side. For a button of 40 by 66 and icons of 16, 32 and 48, the limit is 1600, so
    // 1024 passes, 2304 does not, and 32 by 32 is chosen.
    const int side = qMin(button->rect.width(), button->rect.height());
    QSize best(0, 0);
    for (const QSize &size : sizes) {
        if (area(size) < side * side && area(size) > area(best))
            best = size;
    }
    // No size fits when even the smallest icon fills the square, for example 16 by 16 on a side of
    // 16. A button with text under its icon then counts as small whatever its height.
    if (best.isEmpty())
        return isTextUnderIcon(button) || low;
    const int height = button->icon.actualSize(best).height();
    // With text under the icon, an actual height of 32 means large and 16 means small. With other
    // layouts any icon that has a height makes the button small.
    return isTextUnderIcon(button) ? height < LargeIconSide : height != 0;
}

QRect menuArrowRect(const QStyleOptionToolButton *button, const QRect &menu, int side)
{
    // Without text under the icon, the arrow is centred in the menu part and then moved one pixel
    // to the left.
    if (!isTextUnderIcon(button))
        return {menu.left() + (menu.width() - side) / 2 - 1, menu.top() + (menu.height() - side) / 2, side, side};

    // On the second line of the caption: after its text, or alone in the middle.
    int line = 0;
    const bool wraps = CommonStylePrivate::canWordWrap(button->rect, button->fontMetrics, button->text, &line);
    // The offset puts the arrow in the middle of the second line. With a line height of 14 and a
    // side of 8, it starts 14 + (14 - 8) / 2 = 17 pixels below the top of the menu part.
    return {wraps ? menu.right() - side - 1 : (menu.width() - side) / 2, menu.top() + line + (line - side) / 2, side,
            side};
}

void drawReducedGroupIcon(const QStyle *style, const QStyleOptionToolButton *button, QPainter *painter,
                          const QWidget *widget)
{
    const QPixmap pixmap = buttonPixmap(button, button->iconSize, widget);
    const QSize size = logicalSize(pixmap);
    const int margin = CommonStylePrivate::dpiScaled(6, widget);
    // The frame surrounds the icon with the margin on all sides. A 32 pixel icon with a margin of
    // 6 on a button from x 0 to 59 has its centre at 29, so the frame starts at 29 - 16 - 6 = 7
    // and is 44 wide.
    const QRect frame(QPoint(button->rect.center().x() - size.width() / 2 - margin, button->rect.top() + margin),
                      size + QSize(2 * margin, 2 * margin));
    QColor fill = button->palette.light().color();
    // 50 out of 255 is about a fifth of full opacity, so the panel painted beforehand still shows
    // through the frame.
    fill.setAlpha(50);
    drawPanel(painter, frame, fill, button->palette.highlight().color().lighter(185));
    style->drawItemPixmap(painter, frame, Qt::AlignCenter, pixmap);
}

void drawReducedGroupCaption(const QStyle *style, const QStyleOptionToolButton *button, QPainter *painter,
                             const QWidget *widget)
{
    const QFontMetrics &metrics = button->fontMetrics;
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextSingleLine | mnemonicFlags(style, button, widget);
    const QSize block = metrics.boundingRect(button->rect, flags, button->text).size();
    // Rounding absorbs small differences between the block height and whole lines: 31 over a font
    // height of 15 is 2.07 and counts as two. Any other count, three included, takes the one-line
    // arrow position below.
    const bool twoLines = qRound(qreal(block.height()) / metrics.height()) == 2;
    const QRect textRect(0, button->rect.height() / 2, button->rect.width(), block.height());
    const int indicator = style->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget);

    // The spaces make room for the arrow.
    const QString text = twoLines && indicator > 0 ? button->text + QLatin1String("   ") : button->text;
    style->drawItemText(painter, textRect, flags, button->palette, isEnabled(button), text, QPalette::WindowText);

    // After two lines the arrow follows the end of the block, which was measured without the added
    // spaces; otherwise it is centred under the first line. For two lines with textRect.bottom()
    // 74, a side of 8, font height 15 and descent 3, the top is 74 - (4 + 7) - 1 + 3 = 65.
    const int side = indicator - 5;
    const QPoint corner = twoLines ? QPoint((textRect.width() - block.width()) / 2 + block.width() - 1,
                                            textRect.bottom() - (side / 2 + metrics.height() / 2) - 1)
                                   : QPoint((textRect.width() - side) / 2, textRect.top() + metrics.height() + 1);
    drawPlainArrow(style, QStyle::PE_IndicatorArrowDown, QRect(corner.x(), corner.y() + metrics.descent(), side, side),
                   button->palette, QStyle::State_Enabled, painter, widget);
}

QStyle::PrimitiveElement arrowElement(Qt::ArrowType type)
{
    switch (type) {
    case Qt::RightArrow:
        return QStyle::PE_IndicatorArrowRight;
    case Qt::UpArrow:
        return QStyle::PE_IndicatorArrowUp;
    case Qt::DownArrow:
        return QStyle::PE_IndicatorArrowDown;
    // Qt::NoArrow ends up here together with Qt::LeftArrow, so a button without a direction shows
    // a left arrow.
    default:
        return QStyle::PE_IndicatorArrowLeft;
    }
}

} // namespace

bool CommonStylePrivate::drawRibbonButton(const QStyleOptionComplex *option, QPainter *painter,
                                          const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    // Only the label works on the copy with the adjusted state. The panel receives the original
    // option, because it needs the real hover and pressed flags.
    QStyleOptionToolButton label = *button;
    label.state = buttonLabelState(button);
    proxy()->drawPrimitive(CommonStyle::PE_RibbonPanelButton, button, painter, widget);
    proxy()->drawControl(CommonStyle::CE_RibbonButtonLabel, &label, painter, widget);

    if (hasMenu(button)) {
        // The arrow combines the label's state with the button's own Sunken flag, so a pressed
        // button passes that flag on even if the label state lacks it.
        const int side = proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget) - dpiScaled(4, widget);
        drawPlainArrow(proxy(), QStyle::PE_IndicatorArrowDown,
                       menuArrowRect(button, menuPartRect(proxy(), button, widget), side), button->palette,
                       label.state | (button->state & QStyle::State_Sunken), painter, widget);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonPanelButton(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    // The order of the tests matters: a split button never reaches the push-button or auto-raise
    // branches, and when disabled it gets no panel at all.
    if (button->features.testFlag(QStyleOptionToolButton::MenuButtonPopup)) {
        if (isEnabled(button))
            drawSplitButtonPanel(button, painter, widget);
    } else if (!hasState(button, QStyle::State_AutoRaise) && !isA(parentOf(widget), "QStatusBar")) {
        QStyleOptionButton command;
        // Assigns just the QStyleOption part, such as state, rectangle and palette. Text, icon and
        // features of the command option stay at their defaults, so the primitive gets only what a
        // bare panel needs.
        command.QStyleOption::operator=(*button);
        proxy()->drawPrimitive(QStyle::PE_PanelButtonCommand, &command, painter, widget);
    } else if (isEnabled(button)) {
        // A checked button looks pressed until the mouse is over it; then it shows the hover look,
        // unless it is also held down.
        const bool pressed = isSunken(button) || (isChecked(button) && !isHovered(button));
        if (pressed || isHovered(button))
            drawHighlightPanel(button, button->rect, pressed, painter, widget);
    }
    return true;
}

void CommonStylePrivate::drawSplitButtonPanel(const QStyleOptionToolButton *button, QPainter *painter,
                                              const QWidget *widget) const
{
    const QRect &rect = button->rect;
    const QSize menu = menuPartRect(proxy(), button, widget).size();
    const bool small = isSmallButton(button, widget);
    // Being hovered is not enough: the part must also be among the active sub-controls, so the two
    // halves can light up separately.
    const auto hovers = [button](QStyle::SubControl part) {
        return isHovered(button) && button->activeSubControls.testFlag(part);
    };

    if (isHovered(button)) {
        const KrvBrush brush(painter, Qt::transparent, Qt::NoBrush);
        const KrvPen pen(painter, buttonHighlightColor(button->palette, isSunken(button), true, widget));
        drawRectDPI(painter, rect);
    }
    if (isChecked(button) || hovers(QStyle::SC_ToolButton)) {
        // On a small button 60 wide with a menu part of 12, the main part covers x 0 to 44 and the
        // menu part below starts at 59 - 12 - 1 = 46, leaving column 45 between them. On a large
        // button the same split is made by height.
        const QRect mainPart =
            small ? rect.adjusted(0, 0, -menu.width() - 3, 0) : rect.adjusted(0, 0, 0, -menu.height() - 3);
        drawHighlightPanel(button, mainPart, isChecked(button) || isSunken(button), painter, widget);
    }
    // An open menu highlights the whole button and so paints over the main part drawn above. A
    // checked button without an open menu has both halves highlighted.
    if (isMenuPressed(button)) {
        drawHighlightPanel(button, rect, true, painter, widget);
    } else if (isChecked(button) || hovers(QStyle::SC_ToolButtonMenu)) {
        const QPoint corner = small ? QPoint(rect.right() - menu.width() - 1, rect.top())
                                    : QPoint(rect.left(), rect.bottom() - menu.height());
        drawHighlightPanel(button, QRect(corner, rect.bottomRight()), isSunken(button), painter, widget);
    }
}

bool CommonStylePrivate::drawRibbonButtonLabel(const QStyleOption *option, QPainter *painter,
                                               const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    QString text = button->text;
    QPalette palette = button->palette;
    // Text and palette must be final before the first drawText call, because the lambda captures
    // them by reference and uses their values at that time.
    const bool inTabBar = isInside(widget, "Korvan::RibbonTabBar");
    if (inTabBar) {
        if (proxy()->styleHint(CommonStyle::SH_RibbonItemUpperCase, button, widget))
            text = text.toUpper();
        if (isKorvanStyle())
            applyTabBarButtonColors(palette);
    }
    painter->setFont(button->font);
    const auto drawText = [&](const QRect &rect, int flags, QPalette::ColorRole role) {
        proxy()->drawItemText(painter, rect, flags | mnemonicFlags(proxy(), button, widget), palette, isEnabled(button),
                              text, role);
    };

    const QRect &rect = button->rect;
    if (isTextOnly(button)) {
        // Picks between HighlightedText and ButtonText. The test below can only withdraw the
        // highlight: light highlighted text is kept just where the panel behind it is dark.
        bool hot = isEnabled(button) && (isHovered(button) || isSunken(button));
        // Only the tab bar's palette is made for the wrapped style's pale panels: white text would vanish on them.
        if (hot && !inTabBar && !isKorvanStyle() && !isDarkColor(palette.highlightedText().color()))
            hot = isDarkColor(buttonHighlightColor(palette, isSunken(button), false, widget));
        drawText(rectBesideMenuArrow(proxy(), button, widget), Qt::AlignCenter,
                 hot ? QPalette::HighlightedText : QPalette::ButtonText);
        return true;
    }

    const QPixmap pixmap = buttonPixmap(button, button->iconSize, widget);
    QRect pixmapRect = rect;
    if (button->toolButtonStyle == Qt::ToolButtonIconOnly) {
        // An icon-only button draws no text; its picture is kept clear of the menu arrow.
        pixmapRect = rectBesideMenuArrow(proxy(), button, widget);
    } else if (isTextUnderIcon(button)) {
        // The icon gets what the menu part leaves free, and the caption starts where the icon area
        // ends. With a height of 66 and a menu part of 26, the icon has the top 40 rows and the
        // text is aligned to the bottom of the rest.
        pixmapRect.setHeight(rect.height() - menuPartRect(proxy(), button, widget).height());
        const int wrap = isPropertySet(widget, "wordWrap") ? Qt::TextWordWrap : 0;
        drawText(rect.adjusted(1, pixmapRect.height(), -1, 0), Qt::AlignHCenter | Qt::AlignBottom | wrap,
                 QPalette::ButtonText);
    } else {
        // A missing pixmap still reserves the width of iconSize, so the text keeps its place. A 16
        // pixel icon gives an area of 24, and the text starts there.
        pixmapRect.setWidth((pixmap.isNull() ? button->iconSize : logicalSize(pixmap)).width() + 8);
        drawText(rect.adjusted(pixmapRect.width(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QPalette::ButtonText);
    }
    drawPixmapOrArrow(proxy(), button, pixmap, pixmapRect, painter, widget);
    return true;
}

void CommonStylePrivate::applyTabBarButtonColors(QPalette &palette) const
{
    // The colour is looked up for the current group but set for all groups of this palette, which
    // is the label's own copy. An invalid result leaves the existing colour in force.
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::HighlightedText}) {
        const QColor color = colorSubControl(QStringLiteral("RibbonTabBar"), QStringLiteral("RibbonButton"),
                                             palette.currentColorGroup(), role);
        if (color.isValid())
            palette.setColor(role, color);
    }
}

bool CommonStylePrivate::drawRibbonReducedGroup(const QStyleOption *option, QPainter *painter,
                                                const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    QStyleOptionButton panel;
    panel.QStyleOption::operator=(*button);
    panel.rect.adjust(0, 0, -2, 0);
    // The menu flag has to be carried over by hand, since tool buttons and push buttons keep their
    // features in different enumerations and the assignment above copies only the common base.
    panel.features.setFlag(QStyleOptionButton::HasMenu, button->features.testFlag(QStyleOptionToolButton::HasMenu));
    proxy()->drawPrimitive(QStyle::PE_PanelButtonTool, &panel, painter, widget);

    if (!button->icon.isNull())
        drawReducedGroupIcon(proxy(), button, painter, widget);
    drawReducedGroupCaption(proxy(), button, painter, widget);
    return true;
}

bool CommonStylePrivate::drawRibbonGroupScrollButton(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    const QPalette &palette = button->palette;
    // Hover and press count only while the button is enabled. A pressed button returns to the
    // plain window fill but keeps the highlighted border, which sets it apart from both the
    // hovered and the idle look.
    const bool hot = isEnabled(button) && (isHovered(button) || isSunken(button));
    drawPanel(painter, button->rect,
              hot && !isSunken(button) ? palette.highlight().color().lighter(210) : palette.window().color(),
              hot ? palette.highlight().color().lighter(180) : palette.mid().color().lighter(130));

    const int side = proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget) - 3;
    drawPlainArrow(proxy(), arrowElement(button->arrowType), centeredSquare(button->rect, side), palette,
                   button->state & QStyle::State_Enabled, painter, widget);
    return true;
}

bool CommonStylePrivate::drawRibbonSliderButton(const QStyleOption *option, QPainter *painter,
                                                const QWidget *widget) const
{
    if (!isValid(option))
        return false;

    const QColor text = option->palette.buttonText().color();
    const QColor color = isEnabled(option) && isHovered(option) ? text.darker(120) : text;
    // At a side of 7 the centre is the fourth pixel, so the bars of the sign have three pixels on
    // either side of the crossing.
    const QRect sign = centeredSquare(option->rect, dpiScaled(7, widget));
    painter->fillRect(sign.left(), sign.center().y(), sign.width(), 1, color);
    // The slider marks its minus button by this direction.
    if (option->direction != Qt::RightToLeft)
        painter->fillRect(sign.center().x(), sign.top(), 1, sign.height(), color);
    return true;
}

void CommonStylePrivate::drawGlyphButton(const QStyleOption *option, const QPixmap &glyph, const QRect &glyphRect,
                                         QPainter *painter, const QWidget *widget) const
{
    drawHighlightButton(option, painter, widget);
    // The highlight above uses the full option rectangle; only this copy is narrowed to the
    // glyph's place, and the caller's option stays as it was.
    QStyleOption place = *option;
    place.rect = glyphRect;
    drawIconDp(glyph, &place, painter, widget);
}

bool CommonStylePrivate::drawRibbonOptionButton(const QStyleOption *option, QPainter *painter,
                                                const QWidget *widget) const
{
    if (!isValid(option))
        return false;
    // The glyph is inset on each side while the highlight still fills the button: at an inset of
    // 3, a 15 pixel button leaves 9 for the glyph.
    const int inset = dpiScaled(3, widget);
    drawGlyphButton(option, proxy()->standardPixmap(CommonStyle::SP_RibbonGroupOption, option, widget),
                    option->rect.adjusted(inset, inset, -inset, -inset), painter, widget);
    return true;
}

bool CommonStylePrivate::drawRibbonQuickAccessButton(const QStyleOption *option, QPainter *painter,
                                                     const QWidget *widget) const
{
    if (!isValid(option))
        return false;
    drawGlyphButton(option, proxy()->standardPixmap(CommonStyle::SP_RibbonButtonPopupMenu, option, widget),
                    option->rect, painter, widget);
    return true;
}

bool CommonStylePrivate::drawRibbonGalleryButton(const QStyleOptionComplex *option, QPainter *painter,
                                                 const QWidget *widget) const
{
    // The checks on property, option type and pixmap all come before any painting, so a false
    // result leaves the painter's target untouched.
    const auto *kind = std::find_if(std::begin(galleryButtons), std::end(galleryButtons),
                                    [widget](const auto &entry) { return isPropertySet(widget, entry.first); });
    if (kind == std::end(galleryButtons) || !qstyleoption_cast<const QStyleOptionToolButton *>(option))
        return false;
    const QPixmap glyph = proxy()->standardPixmap(kind->second, option, widget);
    if (glyph.isNull())
        return false;

    drawPanel(painter, option->rect, darkBackground(option->palette), outlineMidlight(option->palette));
    // The glyph square is derived from the menu indicator metric, not the button's size, so a
    // taller button gets more space around the glyph and not a bigger one.
    const int side = proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, option, widget)
                     - dpiScaled(isKorvanStyle() ? 3 : 2, widget);
    drawGlyphButton(option, glyph, centeredSquare(option->rect, side), painter, widget);
    return true;
}

bool CommonStylePrivate::drawRibbonFileButton(const QStyleOptionComplex *option, QPainter *painter,
                                              const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (!button)
        return false;

    const QPalette &palette = button->palette;
    // The fixed colour is used only if the palette has no Button brush set for its current group.
    QColor color = palette.isBrushSet(palette.currentColorGroup(), QPalette::Button) ? palette.button().color()
                                                                                     : QColor(FileButtonColor);
    // A factor below 100 makes lighter() darken: a value of 200 becomes 140 while the menu is
    // pressed and 250 on plain hover. Both apply only under the mouse.
    if (isHovered(button))
        color = color.lighter(isMenuPressed(button) ? 70 : 125);
    painter->fillRect(button->rect, color);

    if (button->toolButtonStyle == Qt::ToolButtonIconOnly) {
        // Hovering requests the On picture of the icon, so an icon that provides separate On and
        // Off pictures changes under the mouse.
        const QPixmap pixmap = button->icon.pixmap(KrvPrivate::krv_getWindow(widget), button->iconSize,
                                                   enabledIconMode(button), isHovered(button) ? QIcon::On : QIcon::Off);
        proxy()->drawItemPixmap(painter, button->rect, Qt::AlignCenter, pixmap);
    } else {
        proxy()->drawItemText(painter, button->rect,
                              Qt::AlignCenter | Qt::TextSingleLine | mnemonicFlags(proxy(), button, widget), palette,
                              isEnabled(button), button->text, QPalette::ButtonText);
    }
    return true;
}

bool CommonStylePrivate::drawNavigationBackButton(const QStyleOption *option, QPainter *painter,
                                                  const QWidget *widget) const
{
    if (!isValid(option))
        return false;

    // The changed palette and rectangle go to standardPixmap through this copy. The hover fill
    // takes the same darkened highlight from it, and it has to be painted before the pixmap, which
    // is centred in the full button rectangle.
    QStyleOption glyph = *option;
    glyph.palette.setColor(QPalette::Button, Qt::transparent);
    glyph.palette.setColor(QPalette::Highlight, option->palette.highlight().color().darker(120));
    glyph.rect = captionGlyphRect(option->rect);
    if (isHovered(option))
        painter->fillRect(option->rect, glyph.palette.highlight());
    proxy()->drawItemPixmap(painter, option->rect, Qt::AlignCenter,
                            proxy()->standardPixmap(CommonStyle::SP_NavigationBack, &glyph, widget));
    return true;
}

} // namespace Korvan
