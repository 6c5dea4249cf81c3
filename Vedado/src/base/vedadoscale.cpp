/*
 * Converts lengths and font sizes through one stored resolution, which a screen scale takes from
 * desktopDpi. Point, size and font conversions to pixels go through mmToPixel, so they round
 * alike. The override and the lowest resolution are static, but a scale keeps the resolution it
 * was built with when they change later.
 */
#include "vedadoscale.h"

#include "vedadonumbers_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pointsPerMillimetre = 2.8346;

} // namespace

int VedadoScale::VEDADOSCALE_SCREEN_DPI = 120;
int VedadoScale::s_overrideScreenDpi = 0;

VedadoScale::VedadoScale() : m_dpi(std::max(desktopDpi(), VEDADOSCALE_SCREEN_DPI)) {}

int VedadoScale::mmToPixel(double mm) const
{
    return truncatedToInt(std::floor(mmToRealPixel(mm) + 0.5));
}

QPointF VedadoScale::mmToPoint(const QPointF &point) const
{
    return QPointF(mmToPixel(point.x()), mmToPixel(point.y()));
}

QSizeF VedadoScale::mmToSize(const QSizeF &size) const
{
    return QSizeF(mmToPixel(size.width()), mmToPixel(size.height()));
}

int VedadoScale::fontPointSizeToPixel(int points) const
{
    // At 120 dpi, 10 points are about 3.53 mm or 16.67 pixels, which gives 17.
    return mmToPixel(points / pointsPerMillimetre);
}

double VedadoScale::fontPixelSizeToPoint(double pixels) const
{
    return pixelToMM(pixels) * pointsPerMillimetre;
}

double VedadoScale::screenFontFactor() const
{
    // A scale of 120 on a desktop of 96 gives 1.25.
    return m_dpi / desktopDpi();
}

double VedadoScale::boundedLength(double mm)
{
    // Comparisons with NaN are false, so the clamp alone would let it through.
    return std::isnan(mm) ? 0 : std::clamp(mm, -LargestLength, LargestLength);
}

double VedadoScale::boundedFontSize(double points)
{
    return std::isnan(points) ? 0 : std::min(points, LargestFontSize);
}

int VedadoScale::desktopDpi()
{
    if (s_overrideScreenDpi > 0)
        return s_overrideScreenDpi;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : VEDADOSCALE_SCREEN_DPI;
}

void VedadoScale::setOverrideScreenDpi(int dpi)
{
    s_overrideScreenDpi = dpi;
}

int VedadoScale::getOverrideScreenDpi()
{
    return s_overrideScreenDpi;
}
