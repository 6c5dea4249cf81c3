#include "KrvStyleHelper.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Korvan {
namespace {

struct Hsl
{
    explicit Hsl(QRgb rgb) { StyleHelper::RGBtoHSL(rgb, h, s, l); }

    double h = 0;
    double s = 0;
    double l = 0;
};

QRgb truncatedRgb(double red, double green, double blue)
{
    return qRgb(static_cast<int>(red * 255), static_cast<int>(green * 255), static_cast<int>(blue * 255));
}

QRgb scaled(const Hsl &color, double factor)
{
    return StyleHelper::HLStoRGB_ONE(color.h, std::min(1.0, color.l * factor), std::min(1.0, color.s * factor));
}

template <typename Function>
QImage mapPixels(QImage image, Function function)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb before = image.pixel(x, y);
            const QRgb after = function(before);
            if (after != before)
                image.setPixel(x, y, after);
        }
    }
    return image;
}

void drawBevel(QPainter &painter, const QColor &light, const QColor &dark, const QColor &corners, const QRect &outer)
{
    const QPen previous = painter.pen();
    painter.setPen(light);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(corners);
    painter.drawPoint(outer.topRight());
    painter.drawPoint(outer.bottomLeft());
    painter.setPen(previous);
}

} // namespace

double StyleHelper::m_colorTolerance = 0.2;

void StyleHelper::RGBtoHSL(QRgb rgb, double &h, double &s, double &l)
{
    const double r = qRed(rgb) / 255.0;
    const double g = qGreen(rgb) / 255.0;
    const double b = qBlue(rgb) / 255.0;
    const auto [min, max] = std::minmax({r, g, b});

    l = (max + min) / 2;
    if (max == min) {
        h = s = 0;
        return;
    }

    const double d = max - min;
    s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (r == max)
        h = (g - b) / d;
    else if (g == max)
        h = 2 + (b - r) / d;
    else
        h = 4 + (r - g) / d;
    h /= 6;
    if (h < 0)
        h += 1;
}

QRgb StyleHelper::HSLtoRGB(double h, double s, double l)
{
    if (s == 0)
        return truncatedRgb(l, l, l);
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return truncatedRgb(HueToRGB(p, q, h + 1.0 / 3), HueToRGB(p, q, h), HueToRGB(p, q, h - 1.0 / 3));
}

QRgb StyleHelper::HLStoRGB_ONE(double h, double l, double s)
{
    return HSLtoRGB(h, s, l);
}

double StyleHelper::HueToRGB(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;

    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int StyleHelper::HueToRGB(int m1, int m2, int h)
{
    if (h < 0)
        h += 255;
    else if (h > 255)
        h -= 255;

    const int slope = (m2 - m1) / 255;
    if (6 * h < 255)
        return (m1 + 6 * h * slope) / 255;
    if (2 * h < 255)
        return m2 / 255;
    if (3 * h < 510)
        return (m1 + 6 * (170 - h) * slope) / 255;
    return m1 / 255;
}

double StyleHelper::MakeHue_ONE(double h)
{
    const double rest = h - std::trunc(h);
    return rest < 0 ? rest + 1 : rest;
}

double StyleHelper::MakeHue_TWO(double degrees)
{
    return MakeHue_ONE(degrees / 360) * 360;
}

QRgb StyleHelper::blendColors(QRgb a, QRgb b, double t)
{
    const auto blend = [t](int first, int second) {
        return std::min(255, static_cast<int>(first * t + second * (1 - t)));
    };
    return qRgb(blend(qRed(a), qRed(b)), blend(qGreen(a), qGreen(b)), blend(qBlue(a), qBlue(b)));
}

QRgb StyleHelper::lightColor(QRgb rgb, int tint)
{
    const Hsl color(rgb);
    return HSLtoRGB(color.h, color.s, color.l + (1 - color.l) * tint / 100);
}

QRgb StyleHelper::darkColor(QRgb rgb, int shade)
{
    const Hsl color(rgb);
    return HSLtoRGB(color.h, color.s, color.l * (1 + shade / 100.0));
}

QRgb StyleHelper::colorMakePale(const QRgb &rgb, double lightness)
{
    const Hsl color(rgb);
    return HLStoRGB_ONE(color.h, lightness, color.s);
}

QRgb StyleHelper::colorMakeDarker(const QRgb &rgb, double ratio)
{
    return scaled(Hsl(rgb), std::max(0.0, 1 - ratio));
}

QRgb StyleHelper::colorMakeLighter(const QRgb &rgb, double ratio)
{
    const Hsl color(rgb);
    // No factor makes black any lighter.
    constexpr double nearlyZero = 0.01;
    if (color.h < nearlyZero && color.s < nearlyZero && color.l < nearlyZero) {
        const int grey = qRound(ratio * 255);
        return qRgb(grey, grey, grey);
    }
    return scaled(color, 1 + ratio);
}

QRgb StyleHelper::pixelAlpha(const QRgb &rgb, int percent)
{
    const auto scale = [percent](int channel) { return std::min(255, channel * percent / 100); };
    return qRgb(scale(qRed(rgb)), scale(qGreen(rgb)), scale(qBlue(rgb)));
}

QLinearGradient StyleHelper::generateGradient(const QRect &rect, const QColor &from, const QColor &to, bool vertical)
{
    QLinearGradient gradient(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

void StyleHelper::drawGradientFill(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to,
                                   bool vertical)
{
    painter.save();
    painter.setBrush(generateGradient(rect, from, to, vertical));
    painter.setPen(Qt::transparent);
    painter.drawRect(rect);
    painter.restore();
}

void StyleHelper::drawGradientFill4(QPainter &painter, const QRect &rect, const QColor &firstFrom,
                                    const QColor &firstTo, const QColor &secondFrom, const QColor &secondTo,
                                    bool vertical, int percent)
{
    percent = std::clamp(percent, 0, 100);
    QRect first = rect;
    QRect second = rect;
    if (vertical) {
        first.setBottom(rect.top() + rect.height() * percent / 100);
        second.setTop(first.bottom());
    } else {
        first.setRight(rect.left() + rect.width() * percent / 100);
        second.setLeft(first.right());
    }
    drawGradientFill(painter, first, firstFrom, firstTo, vertical);
    drawGradientFill(painter, second, secondFrom, secondTo, vertical);
}

void StyleHelper::draw3DRect(QPainter &painter, QColor &color, int x, int y, int w, int h, bool up)
{
    const QColor light = color.lighter(135);
    const QColor dark = color.darker(140);
    drawBevel(painter, up ? light : dark, up ? dark : light, color, QRect(x, y, w + 1, h + 1));
}

void StyleHelper::draw3DRect(QPainter &painter, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w,
                             int h, bool up)
{
    drawBevel(painter, up ? topLeft : bottomRight, up ? bottomRight : topLeft, topLeft, QRect(x, y, w + 1, h + 1));
}

void StyleHelper::draw3dRectEx(QPainter &painter, int x, int y, int w, int h, const QColor &topLeft,
                               const QColor &bottomRight)
{
    painter.fillRect(x, y, w - 1, 1, topLeft);
    painter.fillRect(x, y, 1, h - 1, topLeft);
    painter.fillRect(x + w - 1, y, 1, h, bottomRight);
    painter.fillRect(x, y + h - 1, w, 1, bottomRight);
}

void StyleHelper::draw3dRectEx(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    draw3dRectEx(painter, rect.left(), rect.top(), rect.width(), rect.height(), topLeft, bottomRight);
}

void StyleHelper::drawRectangle(QPainter &painter, const QRect &rect, const QColor &pen, const QColor &brush)
{
    if (brush.isValid())
        painter.fillRect(rect, brush);
    if (pen.isValid() && pen != brush)
        draw3DRect(painter, pen, pen, rect.left(), rect.top(), rect.width(), rect.height(), true);
}

void StyleHelper::drawTriangle(QPainter &painter, const QPoint &p1, const QPoint &p2, const QPoint &p3,
                               const QColor &color)
{
    const QPoint corners[] = {p1, p2, p3};
    painter.save();
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(corners, 3, Qt::OddEvenFill);
    painter.restore();
}

QImage StyleHelper::updateImage(const QImage &image, QRgb base, QRgb tone)
{
    const QRgb toned = pixelAlpha(tone, 67);
    // An indexed image has no place for a new colour.
    return mapPixels(image.colorCount() > 0 ? image.convertToFormat(QImage::Format_ARGB32) : image,
                     [base, toned](QRgb pixel) { return (pixel & RGB_MASK) == (base & RGB_MASK) ? pixel : toned; });
}

QImage StyleHelper::addaptColors(const QImage &image, QRgb from, QRgb to, bool keepLightness)
{
    if (image.depth() < 32)
        return image;

    const Hsl source(from);
    const Hsl target(to);
    const double hueShift = target.h - source.h;
    const double saturationShift = target.s - source.s;
    const double lightnessShift = keepLightness && target.h > 0.5 ? 0 : target.l - source.l;

    return mapPixels(image, [&](QRgb pixel) {
        const int alpha = qAlpha(pixel);
        if (alpha == 0)
            return pixel;
        const Hsl color(qRgb(qRed(pixel) * 255 / alpha, qGreen(pixel) * 255 / alpha, qBlue(pixel) * 255 / alpha));
        if (std::abs(source.h - color.h) >= m_colorTolerance)
            return pixel;
        return HLStoRGB_ONE(MakeHue_ONE(color.h + hueShift), std::clamp(color.l + lightnessShift, 0.0, 1.0),
                            std::clamp(color.s + saturationShift, 0.0, 1.0));
    });
}

QImage StyleHelper::invertColors(const QImage &image)
{
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    QImage inverted = mapPixels(premultiplied ? image : image.convertToFormat(QImage::Format_ARGB32), [](QRgb pixel) {
        if (pixel & RGB_MASK)
            return ~pixel | ~RGB_MASK;
        // Black glyphs keep their smooth edges and their transparent surroundings.
        const int alpha = qAlpha(pixel);
        return qRgba(alpha, alpha, alpha, alpha);
    });
    inverted.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return inverted;
}

QPixmap KrvPrivate::krv_ColorizedImage(const QPixmap &pixmap, const QColor &from, const QColor &to)
{
    if (!to.isValid() || pixmap.isNull())
        return pixmap;
    const QRgb before = from.rgb();
    const QRgb after = to.rgb();
    return QPixmap::fromImage(mapPixels(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                                        [before, after](QRgb pixel) { return pixel == before ? after : pixel; }));
}

} // namespace Korvan
