/*
 * Wraps a Qt style and fades disabled icons by scaling their alpha, while the other icon modes
 * keep Qt's common rendering.
 */
#include "ZCProxyStyle.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr int DisabledOpacityPercent = 35;

} // namespace

ZCProxyStyle::ZCProxyStyle() = default;

ZCProxyStyle::ZCProxyStyle(QStyle *pBaseStyle) : QProxyStyle(pBaseStyle)
{
    if (pBaseStyle)
        setObjectName(pBaseStyle->objectName());
}

QPixmap ZCProxyStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *pOption) const
{
    // The base style is passed over so that icons look the same in every style.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QPixmap generic = QCommonStyle::generatedIconPixmap(mode, pixmap, pOption);
    if (mode != QIcon::Disabled)
        return generic;

    // The QRgb cast below relies on this format's 32-bit pixels. Its colours are not
    // premultiplied, so alpha can change alone: 255 becomes 255 * 35 / 100 = 89.
    QImage image = generic.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x]) * DisabledOpacityPercent / 100);
    }
    return QPixmap::fromImage(std::move(image));
}
