#pragma once

#include <QPointF>
#include <QSizeF>

/// Converts between millimetres, font points and the pixels of a device with a given resolution.
class VedadoScale
{
public:
    /// The lowest resolution of a screen scale, and the desktop's where there is no GUI application.
    static int VEDADOSCALE_SCREEN_DPI;

    /// A screen scale: the desktop's resolution, but at least VEDADOSCALE_SCREEN_DPI.
    VedadoScale();
    explicit VedadoScale(double dpi) : m_dpi(dpi) {}

    double dpi() const { return m_dpi; }
    void setDpi(double dpi) { m_dpi = dpi; }

    double pixelToMM(int pixels) const { return pixelToMM(static_cast<double>(pixels)); }
    double pixelToMM(double pixels) const { return pixels / m_dpi * MillimetresPerInch; }
    QPointF pointToMM(const QPointF &point) const { return {pixelToMM(point.x()), pixelToMM(point.y())}; }
    QSizeF sizeToMM(const QSizeF &size) const { return {pixelToMM(size.width()), pixelToMM(size.height())}; }
    /// The millimetres of pixels, or keptMM where that still rounds to them: converting whole pixels back would round
    /// away what was stored.
    double pixelToMM(double pixels, double keptMM) const
    {
        return mmToPixel(keptMM) == pixels ? keptMM : pixelToMM(pixels);
    }
    QPointF pointToMM(const QPointF &point, const QPointF &keptMM) const
    {
        return {pixelToMM(point.x(), keptMM.x()), pixelToMM(point.y(), keptMM.y())};
    }
    QSizeF sizeToMM(const QSizeF &size, const QSizeF &keptMM) const
    {
        return {pixelToMM(size.width(), keptMM.width()), pixelToMM(size.height(), keptMM.height())};
    }

    double mmToRealPixel(double mm) const { return mm * m_dpi / MillimetresPerInch; }
    /// These three round to whole pixels, halves upward.
    int mmToPixel(double mm) const;
    QPointF mmToPoint(const QPointF &point) const;
    QSizeF mmToSize(const QSizeF &size) const;

    int fontPointSizeToPixel(int points) const;
    double fontPixelSizeToPoint(double pixels) const;
    /// What a point size is multiplied by for text drawn on the screen to match this scale.
    double screenFontFactor() const;

    /// The longest length a report holds, in millimetres: a hundred metres. At the highest resolution an output takes
    /// and at the designer's largest zoom it is still a number of pixels that an int, a widget and a painter hold.
    static constexpr double LargestLength = 100000;
    /// The largest font size a report holds, in points.
    static constexpr double LargestFontSize = 1000;

    /// Every coordinate, size and line width read from a document, typed or computed passes here: a length beyond
    /// LargestLength is bounded to it and NaN reads as 0, while a length in range is kept as it is.
    static double boundedLength(double mm);
    static QPointF boundedPoint(const QPointF &mm) { return {boundedLength(mm.x()), boundedLength(mm.y())}; }
    static QSizeF boundedSize(const QSizeF &mm) { return {boundedLength(mm.width()), boundedLength(mm.height())}; }
    /// A font size of at most LargestFontSize points; what is not above 0 stays, for the caller to refuse.
    static double boundedFontSize(double points);

    static int desktopDpi();
    /// A value above 0 replaces the desktop's resolution everywhere.
    static void setOverrideScreenDpi(int dpi);
    static int getOverrideScreenDpi();

private:
    static constexpr double MillimetresPerInch = 25.4;
    static int s_overrideScreenDpi;

    double m_dpi;
};
