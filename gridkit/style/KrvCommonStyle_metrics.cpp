/*
 * Answers what widgets ask a style about sizes, hints, rectangles and standard images. Widgets
 * without style support go straight to the wrapped style through QProxyStyle. For the others the
 * kit's own sources are tried first, and a special value, an invalid rectangle, an empty size or a
 * null pixmap means that a source has no answer. What is left goes to QCommonStyle if
 * isKorvanStyle() holds, or else to the wrapped style. Metrics and hints that get this far take
 * one more step: two tables decide which of them the style configuration may replace, with the
 * base value as the fallback.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvDpi.h"
#include "KrvPaintHelpers.h"
#include "KrvStyleSupport_p.h"

#include <QApplication>

#include <functional>

namespace Korvan {

using namespace StyleSupport;

namespace {

/// A metric or a hint that the configuration may set. An empty class name asks its global section.
struct Entry
{
    QString className;
    QString name;
};

/// The tables are indexed by the enumerator: most questions are not configurable and cost one comparison.
class EntryTable
{
public:
    // Holds plain literals, which the constructor turns into strings once, so that lookups convert
    // nothing.
    struct Row
    {
        uint id;
        const char *className;
        const char *name;
    };

    EntryTable(std::initializer_list<Row> rows)
    {
        for (const Row &row : rows) {
            // The list grows to the highest id plus one, and the maximum keeps a lower id that
            // comes later from shrinking it. Only built-in enumerators belong here: an id from
            // PM_CustomBase (0xf0000000) upwards would ask for billions of entries.
            m_entries.resize(std::max<size_t>(m_entries.size(), row.id + 1));
            m_entries[row.id] = {QLatin1String(row.className), QLatin1String(row.name)};
        }
    }

    const Entry *find(uint id) const
    {
        // Gaps between ids hold entries with an empty name and count as not found. Rows 2 and 5
        // make six entries, of which 0, 1, 3 and 4 give null. The pointer stays valid as long as
        // the table, which does not change after construction.
        return id < m_entries.size() && !m_entries[id].name.isEmpty() ? &m_entries[id] : nullptr;
    }

private:
    std::vector<Entry> m_entries;
};

// Names the default section of each metric; configuredPixelMetric() picks another one for some
// widgets. A case in its switch has no effect unless the metric also has a row here, because the
// lookup comes first. The order of the rows does not matter.
const EntryTable configurableMetrics = {
    {QStyle::PM_MenuButtonIndicator, "", "MenuButtonIndicator"},
    {QStyle::PM_ScrollBarExtent, "", "ScrollBarExtent"},
    {QStyle::PM_SplitterWidth, "", "SplitterWidth"},
    {QStyle::PM_IndicatorWidth, "", "IndicatorWidth"},
    {QStyle::PM_IndicatorHeight, "", "IndicatorHeight"},
    {QStyle::PM_ExclusiveIndicatorWidth, "", "ExclusiveIndicatorWidth"},
    {QStyle::PM_ExclusiveIndicatorHeight, "", "ExclusiveIndicatorHeight"},
    {QStyle::PM_SmallIconSize, "", "SmallIconSize"},
    {QStyle::PM_LargeIconSize, "", "LargeIconSize"},
    {QStyle::PM_ButtonIconSize, "", "ButtonIconSize"},
    {QStyle::PM_ButtonShiftHorizontal, "QToolButton", "ButtonShiftHorizontal"},
    {QStyle::PM_ButtonShiftVertical, "QToolButton", "ButtonShiftVertical"},
    {QStyle::PM_SliderThickness, "QSlider", "SliderThickness"},
    {QStyle::PM_SliderLength, "QSlider", "SliderLength"},
    {QStyle::PM_SliderTickmarkOffset, "QSlider", "SliderTickmarkOffset"},
    {QStyle::PM_TabBarTabHSpace, "QTabBar", "TabBarTabHSpace"},
    {QStyle::PM_TabBarTabVSpace, "QTabBar", "TabBarTabVSpace"},
    {QStyle::PM_MenuPanelWidth, "QMenu", "MenuPanelWidth"},
    {QStyle::PM_SubMenuOverlap, "QMenu", "SubMenuOverlap"},
    {QStyle::PM_MenuBarPanelWidth, "QMenuBar", "MenuBarPanelWidth"},
    {QStyle::PM_MenuBarItemSpacing, "QMenuBar", "MenuBarItemSpacing"},
    {QStyle::PM_MenuBarVMargin, "QMenuBar", "MenuBarVMargin"},
    {QStyle::PM_MenuBarHMargin, "QMenuBar", "MenuBarHMargin"},
    {QStyle::PM_MdiSubWindowFrameWidth, "QMdiSubWindow", "MdiSubWindowFrameWidth"},
    {QStyle::PM_ToolBarFrameWidth, "QToolBar", "ToolBarFrameWidth"},
    {QStyle::PM_ToolBarHandleExtent, "QToolBar", "ToolBarHandleExtent"},
    {QStyle::PM_ToolBarItemMargin, "QToolBar", "ToolBarItemMargin"},
    {QStyle::PM_ToolBarItemSpacing, "QToolBar", "ToolBarItemSpacing"},
    {QStyle::PM_ToolBarIconSize, "QToolBar", "ToolBarIconSize"},
    {QStyle::PM_DockWidgetTitleMargin, "QDockWidget", "DockWidgetTitleMargin"},
    {QStyle::PM_DockWidgetTitleBarButtonMargin, "QDockWidget", "DockWidgetTitleBarButtonMargin"},
    {QStyle::PM_TitleBarButtonSize, "DockTitleBar", "TitleBarButtonSize"},
};

// Unlike the metrics, a hint is always looked up in the section given here, whatever the widget.
const EntryTable configurableHints = {
    {QStyle::SH_EtchDisabledText, "", "EtchDisabledText"},
    {QStyle::SH_DitherDisabledText, "", "DitherDisabledText"},
    {QStyle::SH_ComboBox_ListMouseTracking, "", "ComboBox_ListMouseTracking"},
    {QStyle::SH_UnderlineShortcut, "", "UnderlineShortcut"},
    {QStyle::SH_TitleBar_AutoRaise, "", "TitleBar_AutoRaise"},
    {QStyle::SH_ScrollBar_MiddleClickAbsolutePosition, "", "ScrollBar_MiddleClickAbsolutePosition"},
    {QStyle::SH_Slider_SnapToValue, "", "Slider_SnapToValue"},
    {QStyle::SH_Slider_StopMouseOverSlider, "", "Slider_StopMouseOverSlider"},
    {QStyle::SH_PrintDialog_RightAlignButtons, "", "PrintDialog_RightAlignButtons"},
    {QStyle::SH_FontDialog_SelectAssociatedText, "", "FontDialog_SelectAssociatedText"},
    {QStyle::SH_Menu_MouseTracking, "QMenu", "Menu_MouseTracking"},
    {QStyle::SH_Menu_SupportsSections, "QMenu", "Menu_SupportsSections"},
    {QStyle::SH_MenuBar_MouseTracking, "QMenuBar", "MenuBar_MouseTracking"},
};

} // namespace

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::pixelMetric(metric, option, widget);
    // Must come before the loop, as pixelMetricFromSystemDp() answers every question about the
    // title bar height and would hide this case.
    if (metric == PM_TitleBarHeight && isA(widget, "Korvan::DockWindow"))
        return pixelMetric(PM_MdiSubWindowFrameWidth, option, widget);

    // The first source with an answer wins, so the order is a priority. Such an answer is final
    // and does not pass through configuredPixelMetric().
    for (const auto source : {&CommonStylePrivate::pixelMetricFromSystemDp, &CommonStylePrivate::basePixelMetric,
                              &CommonStylePrivate::ribbonPixelMetric, &CommonStylePrivate::gridPixelMetric}) {
        if (const int value = std::invoke(source, *d, metric, option, widget); value != NoStyleValue)
            return value;
    }
    // The qualified calls choose the base class directly; a plain call would enter this method
    // again.
    const int base = d->isKorvanStyle() ? QCommonStyle::pixelMetric(metric, option, widget)
                                        : QProxyStyle::pixelMetric(metric, option, widget);
    return d->configuredPixelMetric(metric, base, widget);
}

// Takes the base style's answer and returns it unchanged for metrics without a row. Otherwise the
// configuration is asked, in a section chosen by metric and widget, with either the base value or
// a fixed default to fall back on.
int CommonStylePrivate::configuredPixelMetric(QStyle::PixelMetric metric, int base, const QWidget *widget) const
{
    const Entry *entry = configurableMetrics.find(metric);
    if (!entry)
        return base;
    // Only the section and the fallback vary below; the key is the name from the metric's row.
    const auto configured = [&](const QString &className, int fallback) {
        return m_styleConfig.pixelMetric(widget, className, entry->name, fallback, nullptr);
    };

    // Some widgets have a section of their own, or a default that is not the wrapped style's.
    switch (metric) {
    case QStyle::PM_SliderThickness:
    case QStyle::PM_SliderLength:
    case QStyle::PM_SliderTickmarkOffset:
        // The length is halved after the lookup, so a configured value is halved as well, in whole
        // numbers: 11 becomes 5. Thickness and tick mark offset are divided by 1 and stay as they
        // are.
        if (isA(widget, "Korvan::RibbonSliderSlider"))
            return configured(QStringLiteral("RibbonSliderSlider"), base) / (metric == QStyle::PM_SliderLength ? 2 : 1);
        break;
    case QStyle::PM_TabBarTabVSpace:
        if (isA(widget, "Korvan::TabWidgetAutoHideBar"))
            return configured(QStringLiteral("TabWidgetAutoHideBar"), base);
        // Vertical space has one more special widget than horizontal space. Once that is ruled
        // out, both share the check for the document area, so this case has to stand above the
        // other.
        [[fallthrough]];
    case QStyle::PM_TabBarTabHSpace:
        if (isA(widget, "Korvan::DockDocumentAreaTabBar"))
            return configured(QStringLiteral("DockDocumentAreaTabBar"), base);
        break;
    case QStyle::PM_MdiSubWindowFrameWidth:
        // A window with a title bar of this kind reads the QMainWindow section and has a default
        // width of 1, whatever the base style says.
        if (KrvPrivate::krv_isExistWindowTitleBar(widget))
            return configured(QStringLiteral("QMainWindow"), 1);
        return configured(entry->className, isA(widget, "Korvan::DockMainWindow") ? 1 : base);
    case QStyle::PM_ToolBarFrameWidth:
    case QStyle::PM_ToolBarHandleExtent:
    case QStyle::PM_ToolBarItemMargin:
    case QStyle::PM_ToolBarItemSpacing:
        // The widget's own class names the section, so different classes can have different tool
        // bar values. Without a widget the QToolBar section of the row applies.
        if (widget)
            return configured(StyleConfig::classKey(widget->metaObject()), base);
        break;
    case QStyle::PM_SmallIconSize:
        if (isA(widget, "Korvan::RibbonBackstageViewMenu"))
            return configured(QStringLiteral("RibbonBackstageViewMenu"), base);
        break;
    case QStyle::PM_DockWidgetTitleMargin:
        if (isA(widget, "Korvan::DockTitleBar"))
            return configured(QStringLiteral("DockTitleBar"), base);
        // The fallback is 1 here and 5 for the button margin below when isKorvanStyle() holds;
        // with a wrapped style, that style's own value remains the fallback.
        return configured(entry->className, isKorvanStyle() ? 1 : base);
    case QStyle::PM_DockWidgetTitleBarButtonMargin:
        if (isA(widget, "Korvan::DockTitleBar"))
            return configured(QStringLiteral("DockTitleBar"), 0);
        return configured(entry->className, isKorvanStyle() ? 5 : base);
    case QStyle::PM_TitleBarButtonSize:
        // Only a dock title bar is configurable here. For any other widget the base value is
        // returned without a look at the configuration.
        return isA(widget, "Korvan::DockTitleBar") ? configured(entry->className, dpiScaled(14, widget)) : base;
    default:
        break;
    }
    // Reached by metrics without a special case and by those whose special widget did not match.
    return configured(entry->className, base);
}

int CommonStylePrivate::pixelMetricFromSystemDp(QStyle::PixelMetric metric, const QStyleOption *,
                                                const QWidget *widget) const
{
    // The height never reaches the configuration or the base style, since the caller stops at this
    // answer.
    return metric == QStyle::PM_TitleBarHeight ? dpiScaled(24, widget) : NoStyleValue;
}

int CommonStylePrivate::basePixelMetric(QStyle::PixelMetric metric, const QStyleOption *, const QWidget *widget) const
{
    if (metric != CommonStyle::PM_ScrollButtonSize)
        return NoStyleValue;
    // This metric has no row in the table, so it asks the configuration itself, with the scaled 12
    // as fallback.
    return m_styleConfig.pixelMetric(widget, QStringLiteral("BaseScrollButtonItem"), QStringLiteral("ScrollSize"),
                                     krv_DPIScaled(12, widget), nullptr);
}

int CommonStylePrivate::gridPixelMetric(QStyle::PixelMetric metric, const QStyleOption *option,
                                        const QWidget *widget) const
{
    // Three lines of text: a font 16 high gives 48. Without an option the application font is
    // measured instead.
    if (metric == CommonStyle::PM_GridGroupsHeaderHeight)
        return 3 * (option ? option->fontMetrics : QApplication::fontMetrics()).height();
    if (metric == CommonStyle::PM_GridHeaderButtonSize)
        return krv_DPIScaled(9, widget);
    return NoStyleValue;
}

int CommonStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const
{
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    // Relies on the order of the enumerators: a hint handled by ribbonStyleHint() must be declared
    // between these two, and a dock hint must stay outside, or it would be sent to the wrong
    // method.
    if (hint >= SH_RibbonSysFrameMenuMargins && hint <= SH_TitleBarPalette)
        return d->ribbonStyleHint(hint, option, widget, returnData);
    if (hint == SH_DockFlatFrame || hint == SH_DockSysMenuButtonVisible)
        return d->dockStyleHint(hint, option, widget, returnData);
    if (hint == SH_MenuBar_AltKeyNavigation)
        return true;
    if (hint == SH_Menu_Scrollable) // the kit's menu scrolls by itself
        return !isA(widget, "Korvan::PopupMenu");

    const int base = d->isKorvanStyle() ? QCommonStyle::styleHint(hint, option, widget, returnData)
                                        : QProxyStyle::styleHint(hint, option, widget, returnData);
    // The configuration can replace only the returned number; whatever the base style wrote to
    // returnData stays.
    return d->configuredStyleHint(hint, base, widget);
}

int CommonStylePrivate::configuredStyleHint(QStyle::StyleHint hint, int base, const QWidget *widget) const
{
    const Entry *entry = configurableHints.find(hint);
    if (!entry)
        return base;
    // On a ribbon tab the underline is off unless the configuration turns it on; the base style's
    // answer is ignored there.
    const bool ribbonTabMnemonic = hint == QStyle::SH_UnderlineShortcut && isA(widget, "Korvan::RibbonTab");
    return m_styleConfig.styleHint(entry->className, entry->name, ribbonTabMnemonic ? 0 : base);
}

// There is no widget to ask about style support, so here and in itemPixmapRect() the choice
// depends on isKorvanStyle() alone.
QRect CommonStyle::itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags, bool enabled,
                                const QString &text) const
{
    return d->isKorvanStyle() ? QStyle::itemTextRect(metrics, rect, flags, enabled, text)
                              : QProxyStyle::itemTextRect(metrics, rect, flags, enabled, text);
}

QRect CommonStyle::itemPixmapRect(const QRect &rect, int flags, const QPixmap &pixmap) const
{
    return d->isKorvanStyle() ? QStyle::itemPixmapRect(rect, flags, pixmap)
                              : QProxyStyle::itemPixmapRect(rect, flags, pixmap);
}

QRect CommonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                  const QWidget *widget) const
{
    if (d->widgetStyleSupport(widget)) {
        // A rectangle is valid only with a width and height above zero, so the ribbon code cannot
        // hide a sub-control by returning an empty one: the question would move on to the next
        // source.
        if (const QRect rect = d->ribbonSubControlRect(control, option, subControl, widget); rect.isValid())
            return rect;
        const auto *titleBar = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
        // The cast gives null for other options, so titleBarSubControlRect() is called only with a
        // title bar option.
        if (control == CC_TitleBar && titleBar && KrvPrivate::krv_isExistWindowTitleBar(widget))
            return d->titleBarSubControlRect(titleBar, subControl, widget);
        if (d->isKorvanStyle())
            return QCommonStyle::subControlRect(control, option, subControl, widget);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect CommonStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (d->widgetStyleSupport(widget)) {
        // The ribbon is asked before the dock code, so it wins if both know an element.
        if (const QRect rect = d->ribbonSubElementRect(element, option, widget); rect.isValid())
            return rect;
        if (const QRect rect = d->dockSubElementRect(element, option, widget); rect.isValid())
            return rect;
        if (d->isKorvanStyle())
            return QCommonStyle::subElementRect(element, option, widget);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize CommonStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                    const QWidget *widget) const
{
    if (d->widgetStyleSupport(widget)) {
        // A size counts as empty if either side is zero or less, so 100 by 0 is no answer and
        // falls through to the base style.
        if (const QSize size = d->ribbonSizeFromContents(type, option, contentsSize, widget); !size.isEmpty())
            return size;
        if (d->isKorvanStyle())
            return QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QPixmap CommonStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const
{
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::standardPixmap(pixmap, option, widget);
    if (const QPixmap own = d->kitStandardPixmap(pixmap, option, widget); !own.isNull())
        return own;
    return d->isKorvanStyle() ? QCommonStyle::standardPixmap(pixmap, option, widget)
                              : QProxyStyle::standardPixmap(pixmap, option, widget);
}

QIcon CommonStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Dock widgets skip the kit's images and keep the icons of the wrapped style.
    if (!d->widgetStyleSupport(widget) || isA(widget, "QDockWidget"))
        return QProxyStyle::standardIcon(icon, option, widget);
    // standardPixmap() already falls back to the base style, so the icon lookup below runs only
    // when neither the kit nor the base has a pixmap.
    if (const QPixmap pixmap = standardPixmap(icon, option, widget); !pixmap.isNull())
        return QIcon(pixmap);
    return d->isKorvanStyle() ? QCommonStyle::standardIcon(icon, option, widget)
                              : QProxyStyle::standardIcon(icon, option, widget);
}

// Returns a null pixmap when the kit has no image, on which standardPixmap() turns to the base
// style.
QPixmap CommonStylePrivate::kitStandardPixmap(QStyle::StandardPixmap pixmap, const QStyleOption *option,
                                              const QWidget *widget) const
{
    for (const auto source : {&CommonStylePrivate::ribbonStandardPixmap, &CommonStylePrivate::dockStandardPixmap,
                              &CommonStylePrivate::navigationStandardPixmap}) {
        if (const QPixmap found = std::invoke(source, this, pixmap, option, widget); !found.isNull())
            return found;
    }

    switch (pixmap) {
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarContextHelpButton:
        // The qualified call goes to the wrapped style. Calling standardPixmap() on q without it
        // would come back here and never end.
        if (isA(widget, "QDockWidget"))
            return q->QProxyStyle::standardPixmap(pixmap, option, widget);
        [[fallthrough]];
    case QStyle::SP_ArrowDown:
        return m_symbolIcon.standardSymbolPixmap(pixmap, option, widget);
    // Without an option the arrow is grey, as if disabled. drawIndicatorArrowDp() turns this one
    // image for the other directions, so a change here shows in them too.
    case QStyle::SP_ArrowUp:
        // Style configurations use this spelling.
        return standardPixmap(QStringLiteral("Image_ArowUpMenu"), option && isEnabled(option) ? Black : Gray, widget);
    default:
        return {};
    }
}

} // namespace Korvan
