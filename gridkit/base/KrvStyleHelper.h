#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPixmap>

class QPainter;

namespace Korvan {

/// Colour arithmetic and small painting routines.
/// Hue, saturation and lightness run from 0 to 1. Results are opaque, and channels are truncated, not rounded.
class StyleHelper
{
public:
    StyleHelper() = default;
    virtual ~StyleHelper() = default;

    static void RGBtoHSL(QRgb rgb, double &h, double &s, double &l);
    static QRgb HSLtoRGB(double h, double s, double l);
    static QRgb HLStoRGB_ONE(double h, double l, double s);
    static double HueToRGB(double p, double q, double t);
    /// The same on a hue scale of 0 to 255.
    static int HueToRGB(int m1, int m2, int h);
    /// Wraps a hue into [0, 1).
    static double MakeHue_ONE(double h);
    /// Wraps a hue into [0, 360).
    static double MakeHue_TWO(double degrees);

    /// `t` parts of `a` and `1 - t` parts of `b`.
    static QRgb blendColors(QRgb a, QRgb b, double t);
    /// Moves the lightness `tint` percent of the way to white.
    static QRgb lightColor(QRgb rgb, int tint);
    /// Changes the lightness by `shade` percent: it takes a negative value to darken.
    static QRgb darkColor(QRgb rgb, int shade);
    static QRgb colorMakePale(const QRgb &rgb, double lightness);
    static QRgb colorMakeDarker(const QRgb &rgb, double ratio);
    static QRgb colorMakeLighter(const QRgb &rgb, double ratio);
    /// Scales every channel by `percent`.
    static QRgb pixelAlpha(const QRgb &rgb, int percent);

    static QLinearGradient generateGradient(const QRect &rect, const QColor &from, const QColor &to, bool vertical);
    static void drawGradientFill(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to,
                                 bool vertical);
    /// Two gradients that meet `percent` of the way along the rectangle.
    static void drawGradientFill4(QPainter &painter, const QRect &rect, const QColor &firstFrom, const QColor &firstTo,
                                  const QColor &secondFrom, const QColor &secondTo, bool vertical, int percent);

    /// A raised (`up`) or sunken border that spans w + 1 by h + 1 pixels.
    static void draw3DRect(QPainter &painter, QColor &color, int x, int y, int w, int h, bool up);
    static void draw3DRect(QPainter &painter, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w,
                           int h, bool up);
    /// A border that stays inside the box.
    static void draw3dRectEx(QPainter &painter, int x, int y, int w, int h, const QColor &topLeft,
                             const QColor &bottomRight);
    static void draw3dRectEx(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);
    /// An invalid colour leaves out the outline or the filling.
    static void drawRectangle(QPainter &painter, const QRect &rect, const QColor &pen, const QColor &brush);
    static void drawTriangle(QPainter &painter, const QPoint &p1, const QPoint &p2, const QPoint &p3,
                             const QColor &color);

    /// Turns every pixel that is not of the `base` colour into a darkened `tone`.
    static QImage updateImage(const QImage &image, QRgb base, QRgb tone);
    /// Shifts the pixels whose hue is near that of `from` by the difference between `from` and `to`.
    static QImage addaptColors(const QImage &image, QRgb from, QRgb to, bool keepLightness);
    /// Black becomes white and keeps its alpha; every other colour becomes opaque.
    static QImage invertColors(const QImage &image);

    /// The largest difference in hue that addaptColors() treats as the same colour.
    static double m_colorTolerance;
};

namespace KrvPrivate {

/// Replaces the opaque pixels that are exactly `from`. An invalid `to` changes nothing.
QPixmap krv_ColorizedImage(const QPixmap &pixmap, const QColor &from, const QColor &to);

} // namespace KrvPrivate
} // namespace Korvan
