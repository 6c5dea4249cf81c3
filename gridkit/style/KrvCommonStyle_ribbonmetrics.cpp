/*
 * Answers a style's questions about the ribbon and its menus: metrics, hints, sub-control
 * rectangles, item sizes and small pixmaps. Widgets are recognised by class name through isA, and
 * the helpers in the unnamed namespace do the measuring. For a query they don't handle, the
 * CommonStylePrivate methods give a neutral result: NoStyleValue, zero, or a null rectangle, size
 * or pixmap. Results build on one another by asking the style again, so a button's parts rest on
 * its menu indicator metric.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPaintHelpers.h"
#include "KrvStyleOption.h"
#include "KrvStyleSupport_p.h"

#include <QApplication>

namespace Korvan {

using namespace StyleSupport;

namespace {

constexpr int MinMenuItemHeight = 22;
constexpr int SystemMenuSeparatorHeight = 9;

// The caption is broken at its first space and the wider part sets the width: "Paste Special Now"
// is measured as "Paste" and "Special Now". Without a space the second part is empty, so the one
// word decides. The menu indicator and three letters X of padding are added.
int twoLineCaptionWidth(const QStyle *style, const QStyleOptionToolButton *button, const QWidget *widget)
{
    const QFontMetrics metrics(button->font);
    const int flags = Qt::TextWordWrap | Qt::AlignVCenter | mnemonicFlags(style, button, widget);
    const auto widthOf = [&](const QString &text) { return metrics.boundingRect(button->rect, flags, text).width(); };
    const QChar space = QLatin1Char(' ');
    return qMax(widthOf(button->text.section(space, 0, 0)), widthOf(button->text.section(space, 1)))
           + style->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget)
           + metrics.horizontalAdvance(QStringLiteral("XXX"));
}

// Measures two sample words instead of the button's own text, so the height doesn't depend on how
// many lines the caption takes. The rectangle is as wide as one word, which makes the wrap fall at
// the space.
int twoLineHeight(const QStyleOption *option)
{
    const QRect oneWord(option->rect.topLeft(),
                        QSize(option->fontMetrics.horizontalAdvance(QStringLiteral("XXXXXX")), option->rect.height()));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;
    return option->fontMetrics.boundingRect(oneWord, flags, QStringLiteral("XXXXXX XXXXXX")).height();
}

int boldTextWidth(const QStyleOptionMenuItem *item)
{
    return QFontMetrics(boldFont(item->font)).horizontalAdvance(item->text);
}

// With contents 100 wide and maxIconWidth 24, an ordinary item with an icon gets 100 + 24 + 27 =
// 151, a submenu 100 + 24 + 39 = 163 and an item with a tab in its text 100 + 20 + 24 + 27 = 171.
// The tab is tested first, so a submenu or default item that has one gets the 20 and not its own
// addition.
int systemMenuItemWidth(const QStyleOptionMenuItem *item, int contentsWidth)
{
    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    int width = item->icon.isNull() && !separator ? contentsWidth - 6 : contentsWidth;
    if (item->text.contains(QLatin1Char('\t')))
        width += 20;
    else if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        return width + qMax(item->maxIconWidth, 16) + 39;
    else if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
        width += boldTextWidth(item) - QFontMetrics(item->font).horizontalAdvance(item->text);
    return width + qMax(item->maxIconWidth, 16) + 27;
}

// The large icon size is the least height, plus 4 if the item has an icon. At a large icon size of
// 32 and a base height of 22, an item with an icon gets max(36, 22) = 36 and one without gets
// max(32, 20) = 32.
int systemMenuItemHeight(const QStyle *style, const QStyleOptionMenuItem *item, int baseHeight, const QWidget *widget)
{
    const int largeIcon = style->pixelMetric(QStyle::PM_LargeIconSize, item, widget);
    const int height = item->icon.isNull() ? qMax(largeIcon, baseHeight - 2) : qMax(largeIcon + 4, baseHeight);
    if (!isA(widget, "Korvan::RibbonPageSystemPopup"))
        return height;
    // A caption and two lines of description.
    const int line = item->fontMetrics.height();
    return qMax(height, 3 * line + 16 + line / 2);
}

QSize menuItemSize(const CommonStyle *style, const QStyleOption *option, const QSize &contents, const QWidget *widget)
{
    const bool systemMenu = isSystemMenu(widget);
    const bool officeMenu = isA(widget, "Korvan::OfficePopupMenu");
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item && (systemMenu || officeMenu))
        return contents;

    // The qualified call runs QProxyStyle's version without virtual dispatch, so the wrapped style
    // answers and the query doesn't come round to this function again.
    QSize size = style->QProxyStyle::sizeFromContents(QStyle::CT_MenuItem, option, contents, widget);
    if (!item)
        return size;

    const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    if (systemMenu) {
        return {systemMenuItemWidth(item, contents.width()),
                separator ? SystemMenuSeparatorHeight
                          : systemMenuItemHeight(style->proxy(), item, size.height(), widget)};
    }
    if (officeMenu)
        return separator ? QSize(size.width(), contents.height()) : size;

    if (!separator) {
        // The height must be raised before the width is extended, as a checkable item gets extra
        // width equal to its final height: 80 by 18 becomes 102 by 22.
        size.setHeight(qMax(size.height(), MinMenuItemHeight));
        if (item->checkType != QStyleOptionMenuItem::NotCheckable)
            size.rwidth() += size.height();
    } else if (!item->text.isEmpty()) {
        size = QSize(qMax(size.width(), boldTextWidth(item) + 12),
                     qMax(item->fontMetrics.height() + 6, MinMenuItemHeight));
    }
    return size;
}

// A QMdiArea gets room for its window buttons only if a RibbonBar is found under its parent;
// otherwise the size is invalid. Each requested button takes the contents height plus one pixel,
// so three buttons at height 20 need 63 by 20.
QSize mdiControlsSize(const QStyleOption *option, const QSize &contents, const QWidget *widget)
{
    if (!isA(widget, "QMdiArea"))
        return contents;
    if (!KrvPrivate::krv_findChild(widget->parent(), "Korvan::RibbonBar"))
        return {};
    const auto *complex = qstyleoption_cast<const QStyleOptionComplex *>(option);
    if (!complex)
        return contents;

    int width = 0;
    for (const QStyle::SubControl button :
         {QStyle::SC_MdiMinButton, QStyle::SC_MdiNormalButton, QStyle::SC_MdiCloseButton}) {
        if (complex->subControls.testFlag(button))
            width += contents.height() + 1;
    }
    return {width, contents.height()};
}

bool isOnDarkTitleBar(const QStyleOption *option, const QWidget *widget)
{
    if (!option || !isA(widget, "Korvan::RibbonQuickAccessButton")
        || !isA(widget->parent(), "Korvan::RibbonQuickAccessBar")
        || !isA(widget->parent()->parent(), "Korvan::RibbonTitleBarWidget"))
        return false;
    const QColor color = option->palette.window().color();
    // The weights add up to 1000, which keeps the sum in whole numbers and puts the limit at a
    // brightness of 150 out of 255. A grey of 100 gives 100000 and counts as dark; a grey of 200
    // gives 200000 and doesn't.
    return 299 * color.red() + 587 * color.green() + 114 * color.blue() <= 150 * 1000;
}

/// A host's own ribbon style knows its geometry best.
bool wrapsOfficeStyle(const QProxyStyle *style)
{
    return isA(style->baseStyle(), "Korvan::OfficeStyle");
}

} // namespace

// NoStyleValue marks a metric or widget without an answer here, so zero stays a real result, as
// for the margins of a system menu.
int CommonStylePrivate::ribbonPixelMetric(QStyle::PixelMetric metric, const QStyleOption *option,
                                          const QWidget *widget) const
{
    switch (uint(metric)) {
    case QStyle::PM_ScrollBarExtent:
        return isA(widget, "Korvan::RibbonGallery") ? dpiScaled(14, widget) : NoStyleValue;
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
        return isSystemMenu(widget) ? 0 : NoStyleValue;
    case QStyle::PM_MenuPanelWidth:
        // The active popup is tested too, so a query made for another widget still gets 1 while an
        // OfficePopupMenu is open.
        return isA(widget, "Korvan::OfficePopupMenu")
                       || isA(QApplication::activePopupWidget(), "Korvan::OfficePopupMenu")
                   ? 1
                   : NoStyleValue;
    case QStyle::PM_ToolBarIconSize:
    case QStyle::PM_SmallIconSize:
        if (isSystemMenu(widget))
            return isKorvanStyle() ? dpiScaled(32, widget) : 32;
        break;
    case QStyle::PM_TitleBarButtonSize:
        if (const QWidget *tabBar =
                isA(widget, "QMdiArea") ? KrvPrivate::krv_findChild(widget->parent(), "Korvan::RibbonTabBar") : nullptr)
            return qRound(tabBar->height() * 0.7);
        break;
    case CommonStyle::PM_RibbonReducedGroupWidth:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option))
            return twoLineCaptionWidth(proxy(), button, widget);
        break;
    case CommonStyle::PM_RibbonGroupCaptionHeight:
        if (isValid(option)) {
            // With an ascent of 12, a descent of 3 and a height of 15, the caption gets 15 + 15 /
            // 3 = 20.
            const QFontMetrics &metrics = option->fontMetrics;
            return isPropertySet(widget, "TitleGroupsVisible")
                       ? metrics.height() + (metrics.descent() + metrics.ascent()) / 3
                       : 0;
        }
        break;
    case CommonStyle::PM_RibbonPopupListVMargin:
        return dpiScaled(3, widget);
    case CommonStyle::PM_RibbonPopupListHMargin:
        return dpiScaled(6, widget);
    case CommonStyle::PM_RibbonSpacing:
        return dpiScaled(12, widget);
    case CommonStyle::PM_RibbonQuickAccessBarMargin:
        return m_styleConfig.pixelMetric(widget, QStringLiteral("RibbonQuickAccessBar"),
                                         QStringLiteral("RibbonQuickAccessBarMargin"), 0);
    default:
        break;
    }
    return NoStyleValue;
}

int CommonStylePrivate::ribbonStyleHint(QStyle::StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                        QStyleHintReturn *returnData) const
{
    switch (uint(hint)) {
    case CommonStyle::SH_RibbonSysFrameMenuMargins:
        if (auto *frame = qstyleoption_cast<HintReturnSysFrameMenuStyleOption *>(returnData)) {
            const int side = dpiScaled(1, widget);
            // The margins travel back through returnData, and the result only says whether they
            // were written. The top margin is read from the caller's object and raised by 2, so it
            // must be set beforehand, and passing the same object twice raises it twice.
            frame->margins = QMargins(side, frame->margins.top() + 2, side, dpiScaled(29, widget));
            return true;
        }
        return false;
    case CommonStyle::SH_RibbonFlatFrame:
        return true;
    case CommonStyle::SH_RibbonSysMenuButtonVisible:
        return m_styleConfig.styleHint(QString(), QStringLiteral("RibbonsSysMenuButtonVisible"), 0);
    case CommonStyle::SH_RibbonBackgroundColor:
        // QColor::rgb() fills in a full alpha byte, so a real colour is a negative int and can't
        // be confused with the 0 returned without an option.
        return option ? int(darkBackground(option->palette).rgb()) : 0;
    case CommonStyle::SH_RibbonItemUpperCase:
        return m_styleConfig.styleHint(QString(), QStringLiteral("RibbonItemUpperCase"), 0);
    case CommonStyle::SH_TitleBarPalette:
        if (auto *answer = qstyleoption_cast<QStyleHintReturnVariant *>(returnData); answer && isKorvanStyle()) {
            answer->variant = q->standardPalette();
            return true;
        }
        return false;
    default:
        return 0;
    }
}

QRect CommonStylePrivate::ribbonSubControlRect(QStyle::ComplexControl control, const QStyleOptionComplex *option,
                                               QStyle::SubControl subControl, const QWidget *widget) const
{
    if (wrapsOfficeStyle(q))
        return q->QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (control != QStyle::CC_ToolButton || !button || !isA(widget, "Korvan::RibbonButton"))
        return {};

    const int indicator = proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, button, widget);
    const bool under = button->toolButtonStyle == Qt::ToolButtonTextUnderIcon;
    const bool split = button->features.testFlag(QStyleOptionToolButton::MenuButtonPopup)
                       && !button->features.testFlag(QStyleOptionToolButton::PopupDelay);
    QRect rect = button->rect;
    if (subControl == QStyle::SC_ToolButton && split) {
        // The tool part ends where the menu part begins. For a button from 0 to 65 and two text
        // lines of 30, the menu part starts at 35 and is 31 high, so the tool part ends at 34.
        if (under)
            rect.setBottom(rect.bottom()
                           - q->subControlRect(control, option, QStyle::SC_ToolButtonMenu, widget).height());
        else
            rect.setRight(rect.right() - indicator);
    } else if (subControl == QStyle::SC_ToolButtonMenu && !isA(widget, "Korvan::RibbonGroupPopupButton")) {
        if (under)
            rect.setTop(rect.top() + rect.bottom() - twoLineHeight(button));
        else
            rect.setLeft(rect.right() - indicator + 1);
    }
    // The edges above are set as for a left-to-right layout, so the mirroring for right-to-left
    // has to come last.
    return QStyle::visualRect(button->direction, button->rect, rect);
}

QRect CommonStylePrivate::ribbonSubElementRect(QStyle::SubElement element, const QStyleOption *option,
                                               const QWidget *widget) const
{
    if (wrapsOfficeStyle(q))
        return q->QProxyStyle::subElementRect(element, option, widget);
    if (element != CommonStyle::SE_RibbonSysPopupListCaption || !option)
        return {};

    const QRect &rect = option->rect;
    // A fixed sample is measured, so the height doesn't depend on the actual caption.
    const int textHeight = option->fontMetrics.boundingRect(QStringLiteral("XXX")).height();
    const int margin = proxy()->pixelMetric(CommonStyle::PM_RibbonPopupListVMargin, option, widget);
    return {rect.left(), rect.top(), rect.right(), rect.top() + textHeight + 2 * margin};
}

QSize CommonStylePrivate::ribbonSizeFromContents(QStyle::ContentsType type, const QStyleOption *option,
                                                 const QSize &contentsSize, const QWidget *widget) const
{
    switch (type) {
    case QStyle::CT_MenuBarItem:
        // An item of 40 by 15 on a ribbon bar becomes 56 by 20; empty contents get no padding but
        // an invalid size.
        return isA(widget, "Korvan::RibbonBar") && !contentsSize.isEmpty() ? contentsSize + QSize(16, 5) : QSize();
    case QStyle::CT_MdiControls:
        return mdiControlsSize(option, contentsSize, widget);
    case QStyle::CT_MenuItem:
        return menuItemSize(q, option, contentsSize, widget);
    default:
        return {};
    }
}

QPixmap CommonStylePrivate::ribbonStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                                 const QWidget *widget) const
{
    // A missing option counts as disabled and selects the gray image.
    const bool enabled = option && isEnabled(option);
    const ImageState state = enabled ? Black : Gray;
    switch (uint(pixmap)) {
    case CommonStyle::SP_RibbonButtonPopupMenu:
        if (!isKorvanStyle() && isOnDarkTitleBar(option, widget))
            return standardPixmap(Image_RibbonButtonPopupMenu, enabled ? White : LtGray, widget);
        return standardPixmap(Image_RibbonButtonPopupMenu, state, widget);
    case CommonStyle::SP_RibbonGroupOption:
        return standardPixmap(Image_GroupOption, state, widget);
    case CommonStyle::SP_RibbonShadedArrowUp:
        return standardPixmap(Image_ShadedArrowUp, state, widget);
    case CommonStyle::SP_RibbonShadedArrowDown:
        return standardPixmap(Image_ShadedArrowDown, state, widget);
    default:
        return {};
    }
}

QPixmap CommonStylePrivate::navigationStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                                     const QWidget *widget) const
{
    return pixmap == CommonStyle::SP_NavigationBack ? m_symbolIcon.standardSymbolPixmap(pixmap, option, widget)
                                                    : QPixmap();
}

} // namespace Korvan
