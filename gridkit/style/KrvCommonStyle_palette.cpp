/*
 * Supplies the palettes and colours that the style paints with, taking them from m_styleConfig.
 * getWidgetPalette serves a single widget: it decides whether the widget is styled at all, asks
 * the configuration for a palette and, unless isKorvanStyle() holds, lets adjustWidgetPalette
 * override roles by widget class. initStandardPalette fills a general palette role by role, while
 * updateStyle resets the images and colours held per state. The sub-control and pixmap-name
 * lookups go straight to the configuration.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvPlatform.h"
#include "KrvStyleHelper.h"
#include "KrvStyleSupport_p.h"

namespace Korvan {

using namespace StyleSupport;

namespace {

constexpr QPalette::ColorRole globalRoles[] = {
    QPalette::Button,      QPalette::WindowText, QPalette::Window,     QPalette::Base,      QPalette::AlternateBase,
    QPalette::Text,        QPalette::BrightText, QPalette::ButtonText, QPalette::Light,     QPalette::Midlight,
    QPalette::Dark,        QPalette::Mid,        QPalette::Shadow,     QPalette::Highlight, QPalette::HighlightedText,
    QPalette::ToolTipBase, QPalette::ToolTipText};
constexpr QPalette::ColorRole disabledGlobalRoles[] = {QPalette::Button, QPalette::WindowText, QPalette::Window,
                                                       QPalette::ToolTipBase, QPalette::ToolTipText};

} // namespace

void CommonStylePrivate::updateStyle()
{
    // Images are dropped in the same pass that reloads the colours, so no state keeps an old image
    // beside a new colour.
    for (uint state = 0; state < ImageStateCount; ++state) {
        m_images[state].clear();
        m_imageColors[state] = m_styleConfig.standardColorPixmap(state);
    }
}

// Fills the caller's palette in place and also returns a copy, so the argument changes even if the
// result is ignored.
QPalette CommonStylePrivate::initStandardPalette(QPalette &palette) const
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : globalRoles)
            setPaletteFromGlobal(group, role, palette);
    }
    // The disabled group is asked for fewer roles; Text or Base, for instance, keep whatever the
    // incoming palette holds for Disabled.
    for (const QPalette::ColorRole role : disabledGlobalRoles)
        setPaletteFromGlobal(QPalette::Disabled, role, palette);
    return palette;
}

void CommonStylePrivate::setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role,
                                              QPalette &palette) const
{
    m_styleConfig.setPaletteFromGlobal(group, role, palette);
}

QPalette CommonStylePrivate::getWidgetPalette(QWidget *widget) const
{
    // The platform palette goes only to a widget that is itself an ignored scroll bar or dialog.
    // Other unsupported widgets get a default QPalette, which sets no role of its own.
    if (!widgetStyleSupport(widget)) {
        // What lies inside an ignored dialog inherits the dialog's palette.
        const bool ignoredItself =
            (m_ignoreScrollBars && isA(widget, "QScrollBar")) || (m_ignoreDialogs && isA(widget, "QDialog"));
        return ignoredItself ? m_platformPalette : QPalette();
    }
    QPalette palette = m_styleConfig.getWidgetPalette(widget);
    if (!isKorvanStyle())
        adjustWidgetPalette(widget, palette);
    return palette;
}

void CommonStylePrivate::adjustWidgetPalette(const QWidget *widget, QPalette &palette) const
{
    // The chain stops at the first match, so order matters for a widget that could match two of
    // these names.
    if (isA(widget, "Korvan::RibbonTitleBarWidget")) {
        krv_initTitleBarPalette(palette);
    } else if (isA(widget, "Korvan::RibbonBar")) {
        // darker(240) divides the HSV value by 2.4, so a dark colour of value 240 gives text of
        // value 100. The disabled group keeps its configured text colours.
        const QColor text = palette.dark().color().darker(240);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    } else if (isA(widget, "Korvan::RibbonTabBar")) {
        palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(palette.buttonText().color()));
    } else if (isA(widget, "Korvan::OfficePopupMenu")) {
        palette.setColor(QPalette::Window, darkBackgroundLight(palette));
        palette.setColor(QPalette::Button, darkBackgroundLight(palette));
    } else if (isA(widget, "Korvan::DockTitleBar")) {
        palette.setColor(QPalette::Active, QPalette::Window, palette.highlight().color().lighter(150));
        // Passed on as a brush, not a colour, so a gradient or texture in the standard window
        // brush survives.
        palette.setBrush(QPalette::Inactive, QPalette::Window, q->standardPalette().window());
    } else if (isA(widget, "Korvan::DockWidgetTitleButton")) {
        palette.setColor(QPalette::HighlightedText, QColor(palette.buttonText().color()));
    } else if (isA(widget, "Korvan::DockWidgetMarkerWidget")) {
        // Held as a copy because the loop below overwrites Highlight, the role it is read from.
        const QBrush active = palette.highlight();
        const QColor inactive = StyleHelper::colorMakeDarker(palette.window().color().rgb(), 0.5);
        for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Highlight}) {
            palette.setBrush(QPalette::Active, role, active);
            palette.setColor(QPalette::Inactive, role, inactive);
        }
    } else if (isA(widget, "Korvan::DockWidgetPhantomWidget")) {
        palette.setColor(QPalette::Active, QPalette::Highlight,
                         StyleHelper::colorMakeLighter(palette.highlight().color().rgb(), 0.85));
    }
}

QBrush CommonStylePrivate::brushSubControl(const QString &className, const QString &subControl,
                                           QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return m_styleConfig.brushSubControl(className, subControl, group, role);
}

QColor CommonStylePrivate::colorSubControl(const QString &className, const QString &subControl,
                                           QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return m_styleConfig.colorSubControl(className, subControl, group, role);
}

QString CommonStylePrivate::widgetPixmapName(const QString &className, const QString &id) const
{
    return m_styleConfig.widgetPixmapName(className, id);
}

} // namespace Korvan
