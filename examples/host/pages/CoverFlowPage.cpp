/*
 * Shows a cover flow of 1000 landscapes that are computed from their index, with no image files
 * behind them. When the flow asks for an index, the handler sets that item's texts and paints its
 * picture in the flow's item size.
 */
#include "Pages.h"

#include <ZCCoverFlow.h>
#include <ZCCoverFlowItem.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

/// Hills under a low sun, different for each number.
QImage landscape(int number, const QSize &size)
{
    // 47 and 360 have no common factor, so a hue repeats only after 360 numbers. Number 12 gives
    // 564 % 360 = 204.
    const int hue = number * 47 % 360;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setStops({{0, QColor::fromHsv(hue, 150, 215)}, {0.7, QColor::fromHsv((hue + 40) % 360, 60, 255)}});
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(255, 250, 225));
    // Keeps the sun's centre at least 60 px from either side, which needs a width above 120. At
    // 400 px, number 12 gives 60 + 996 % 280 = 216.
    painter.drawEllipse(QPoint(60 + number * 83 % (size.width() - 120), size.height() / 3), 34, 34);

    // Painted from back to front: each ridge lies 14% of the height lower than the last and is
    // darker, covering the foot of the one behind.
    for (int ridge = 0; ridge < 3; ++ridge) {
        QPainterPath hills(QPointF(0, size.height()));
        // Runs up to one step past the edge so that the last slope reaches the full width.
        for (int x = 0; x < size.width() + 5; x += 5)
            hills.lineTo(x, size.height() * (0.55 + 0.14 * ridge + 0.07 * std::sin(x / 55.0 + number + 2 * ridge)));
        hills.lineTo(size.width(), size.height());
        painter.fillPath(hills, QColor::fromHsv(hue, 110 + 35 * ridge, 190 - 45 * ridge));
    }
    return image;
}

/// Each picture is painted only when the flow first needs it.
class Album : public ZCCoverFlow
{
public:
    Album()
    {
        AddItems(1000);
        SelectAtIndex(12);
        connect(this, &ZCCoverFlow::needImage, this, [this](int index) {
            m_listItems[index]->m_szTitulo = QObject::tr("Landscape %1").arg(index + 1);
            m_listItems[index]->m_szSubtitulo = QObject::tr("Browse with the arrow keys, the wheel or a click");
            SetImageItem(index, landscape(index, QSize(m_nAnchoItem, m_nAltoItem)));
        });
    }
};

} // namespace

QWidget *createCoverFlowPage()
{
    return new Album;
}
