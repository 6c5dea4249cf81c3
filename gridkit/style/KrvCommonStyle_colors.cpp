/*
 * Supplies the colours the rest of the style paints with. Context colours come from a fixed table,
 * most others are derived from a palette role, and button highlights are sampled from what the
 * style itself paints. Nothing is cached, so a changed palette shows at the next call.
 */
#include "KrvCommonStylePrivate.h"

#include "KrvStyleHelper.h"

#include <QPainter>

namespace Korvan {

namespace {

struct NamedColor
{
    ContextColor id;
    QRgb rgb;
    const char *name;
};

constexpr NamedColor contextColors[] = {
    {ContextColorGreen, 0x71BE59, "Green"},  {ContextColorBlue, 0x80B5C4, "Blue"},
    {ContextColorRed, 0xFFA0A0, "Red"},      {ContextColorYellow, 0xFDE51B, "Yellow"},
    {ContextColorCyan, 0x72A3E0, "Cyan"},    {ContextColorPurple, 0xD6B2D1, "Purple"},
    {ContextColorOrange, 0xEFBD37, "Orange"}};

// The result points into the static table and stays valid; an id without an entry gives null,
// which the callers turn into an empty colour or string.
const NamedColor *findContextColor(ContextColor id)
{
    for (const NamedColor &color : contextColors) {
        if (color.id == id)
            return &color;
    }
    return nullptr;
}

QPalette::ColorGroup windowGroup(bool isActive)
{
    return isActive ? QPalette::Active : QPalette::Inactive;
}

} // namespace

QColor CommonStyle::krv_getColorToRGB(ContextColor color)
{
    const NamedColor *found = findContextColor(color);
    // This constructor ignores alpha, so 0x71BE59 becomes an opaque (113, 190, 89).
    return found ? QColor(found->rgb) : QColor();
}

QString CommonStyle::krv_getColorToString(ContextColor color)
{
    const NamedColor *found = findContextColor(color);
    return found ? QLatin1String(found->name) : QString();
}

QRgb CommonStyle::krv_lightColor(QRgb rgb, int tint)
{
    return StyleHelper::lightColor(rgb, tint);
}

QRgb CommonStyle::krv_darkColor(QRgb rgb, int shade)
{
    return StyleHelper::darkColor(rgb, shade);
}

QImage CommonStyle::krv_addaptColors(const QImage &image, QRgb from, QRgb to, bool keepLightness)
{
    return StyleHelper::addaptColors(image, from, to, keepLightness);
}

QImage CommonStyle::krv_invertColors(const QImage &image)
{
    return StyleHelper::invertColors(image);
}

QColor CommonStylePrivate::darkBackground(const QPalette &palette) const
{
    return palette.window().color();
}

QColor CommonStylePrivate::darkBackgroundLight(const QPalette &palette) const
{
    // A factor below 100 darkens: 99 takes about one percent off the brightness.
    return palette.base().color().lighter(99);
}

QColor CommonStylePrivate::outlineMidlight(const QPalette &palette) const
{
    return palette.midlight().color().darker(105);
}

QColor CommonStylePrivate::outlineLight(const QPalette &palette) const
{
    return palette.light().color();
}

QColor CommonStylePrivate::textGalleryItem(const QPalette &palette) const
{
    return palette.window().color().darker(200);
}

QColor CommonStylePrivate::titleBarWindowColor(const QPalette &palette, bool isActive, const QWidget *) const
{
    return palette.color(windowGroup(isActive), QPalette::Window);
}

QColor CommonStylePrivate::titleBarFrameColor(const QPalette &palette, bool isActive, const QWidget *) const
{
    return palette.color(windowGroup(isActive), QPalette::Shadow);
}

// Paints a tiny tool button in the wanted state and reads one pixel, so highlights match the
// style's real buttons.
QColor CommonStylePrivate::buttonHighlightColor(const QPalette &, bool pressed, bool border, const QWidget *) const
{
    QImage sample(3, 3, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QStyleOption option;
    option.rect = sample.rect();
    option.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_MouseOver);
    QPainter painter(&sample);
    // No widget is passed: drawPanelButtonTool calls this method for a ribbon group, and the
    // widget would lead a hovered one back here.
    proxy()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter);
    painter.end();

    // A rounded corner covers its pixel only in part, which says nothing about the border's colour.
    const QColor color = border ? sample.pixelColor(2, 2) : sample.pixelColor(1, 1);
    // Keeps the sampled colour but makes it opaque; a pixel that was never painted stays
    // transparent.
    return color.alpha() > 0 ? QColor(color.rgb()) : color;
}

int CommonStylePrivate::colorBrightness(const QColor &color)
{
    // The weights add up to 1000, so the result stays within 0 to 255; pure red gives 76.
    return (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
}

bool CommonStylePrivate::isDarkColor(const QColor &color)
{
    // The limit itself counts as light: grey 142 is dark, grey 143 is not.
    return colorBrightness(color) < 143;
}

} // namespace Korvan
