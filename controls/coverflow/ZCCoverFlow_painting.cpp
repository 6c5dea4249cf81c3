/*
 * Paints the widget from back to front: black ground, the turned images on both sides, then the
 * current image with its texts. Missing images are asked for with needImage() during the paint,
 * and the host may answer at once or even change the list, so items are looked up again after each
 * request. Every image goes through DrawItemAt(), which adds a reflection kept in m_cacheReflejos.
 */
#include "ZCCoverFlow.h"

#include "ZCCoverFlowItem.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The images to either side of the current one.
constexpr int turnedSpacing = 40;
// Taken off both sides before turning: a 375 x 300 image is drawn as 343 x 268.
constexpr int turnedShrink = 32;
constexpr int turnedDegrees = 55;

void drawCentredText(QPainter &painter, const QFont &font, const QPoint &baselineCentre, const QString &text)
{
    // Set before measuring, because fontMetrics() refers to the painter's current font.
    painter.setFont(font);
    painter.drawText(baselineCentre - QPoint(painter.fontMetrics().horizontalAdvance(text) / 2, 0), text);
}

} // namespace

void ZCCoverFlow::InitializeEmptyImage()
{
    m_imageVacia = QImage(m_nAnchoItem, m_nAltoItem, QImage::Format_ARGB32_Premultiplied);
    // A size of zero or less gives a null image, on which no painter can work. DrawItemAt() skips
    // such an image.
    if (m_imageVacia.isNull())
        return;
    m_imageVacia.fill(Qt::black);

    QLinearGradient shade(0, 0, 0, m_nAltoItem);
    shade.setStops({{0, Qt::black}, {1, QColor(85, 85, 85)}});
    QPainter painter(&m_imageVacia);
    painter.setBrush(shade);
    // The pen is centred on the image's edge, so about 2 of its 4 pixels are visible.
    painter.setPen(QPen(QColor(64, 64, 64), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(m_imageVacia.rect());
}

void ZCCoverFlow::paintEvent(QPaintEvent *pEvent)
{
    QPainter painter(this);
    painter.setClipRect(pEvent->rect());
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    if (itemCount() == 0)
        return;

    // The current image comes first, since its size places the others.
    requestImage(m_nActual);
    drawItemsBefore(painter);
    drawItemsAfter(painter);
    drawCurrentItem(painter);
}

void ZCCoverFlow::requestImage(int nIndex)
{
    const ZCCoverFlowItem *item = m_listItems.value(nIndex);
    if (item && item->m_bPendiente)
        emit needImage(nIndex);
}

void ZCCoverFlow::drawItemsBefore(QPainter &painter)
{
    const QMutexLocker lock(&m_mutex);
    // Copied because a receiver of needImage() may change m_nActual during the loop.
    const int current = m_nActual;
    const int left = width() / 2 - imageAt(current).width() / 2;
    // Goes from the farthest image to the nearest, so nearer ones cover those behind. With left at
    // 313 there is room for 313 / 40 = 7; if current is 3, three are drawn, at 193, 233 and 273.
    // An image wider than the widget makes left negative and draws none.
    for (int distance = qMin(left / turnedSpacing, current); distance > 0; --distance)
        drawTurnedItem(painter, current - distance, left - turnedSpacing * distance, -turnedDegrees);
}

void ZCCoverFlow::drawItemsAfter(QPainter &painter)
{
    const QMutexLocker lock(&m_mutex);
    const int current = m_nActual;
    const int right = width() / 2 + imageAt(current).width() / 2;
    const int following = m_listItems.size() - 1 - current;
    // Mirrors the other side, limited by the items that follow: with 10 items and current at 3, at
    // most 6.
    for (int distance = qMin((width() - right) / turnedSpacing, following); distance > 0; --distance)
        drawTurnedItem(painter, current + distance, right + turnedSpacing * distance, turnedDegrees);
}

void ZCCoverFlow::drawTurnedItem(QPainter &painter, int nIndex, int nX, int nAngulo)
{
    requestImage(nIndex);
    // The host may have answered by removing items.
    if (nIndex >= m_listItems.size())
        return;
    const QImage image = imageAt(nIndex);
    DrawItemAt(painter, nX, centreY(), image, image.width() - turnedShrink, image.height() - turnedShrink, nAngulo);
}

void ZCCoverFlow::drawCurrentItem(QPainter &painter)
{
    const QMutexLocker lock(&m_mutex);
    const ZCCoverFlowItem *item = m_listItems.value(m_nActual);
    if (!item)
        return;
    const QImage image = imageAt(m_nActual);
    DrawItemAt(painter, width() / 2, centreY(), image, image.width(), image.height(), 0);

    painter.setPen(m_colorTexto);
    if (m_bTituloVisible)
        drawCentredText(painter, m_fontTitulo, QPoint(width() / 2, height() - 30), item->m_szTitulo);
    if (m_bSubtituloVisible) {
        const QFont font(m_fontTitulo.family(), m_fontTitulo.pointSize() - 2, QFont::Normal, false);
        drawCentredText(painter, font, QPoint(width() / 2, height() - 15), item->m_szSubtitulo);
    }
}

int ZCCoverFlow::centreY() const
{
    // Raised by a quarter of the image to make room for the reflection. At a height of 540 and an
    // image of 300 the centre is 270 - 75 = 195, so the image spans 45 to 345. Neighbours share
    // this centre whatever their own height.
    return height() / 2 - imageAt(m_nActual).height() / 4;
}

void ZCCoverFlow::DrawItemAt(QPainter &painter, int nX, int nY, const QImage &image, int nAncho, int nAlto, int nAngulo)
{
    if (image.isNull())
        return;

    QTransform turn;
    turn.scale(double(nAncho) / image.width(), double(nAlto) / image.height());
    // In QTransform the call made last acts first: points are turned, then scaled, then moved to
    // nX, nY. The turn is therefore about x = 0, where the images below are centred.
    turn.rotate(nAngulo, Qt::YAxis);

    painter.save();
    painter.setTransform(turn * QTransform::fromTranslate(nX, nY), true);
    // A reflection hides those of the images behind it instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(-image.width() / 2, image.height() / 2, reflectionOf(image));
    // Back to normal blending, so transparent parts of the image itself let the background
    // through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(-image.width() / 2, -image.height() / 2, image);
    painter.restore();
}

QImage ZCCoverFlow::reflectionOf(const QImage &image)
{
    // Copies of an image share its cache key, while changed pixels get a new one, so a replaced
    // image is not shown with an old reflection.
    if (const QImage *cached = m_cacheReflejos.object(image.cacheKey()))
        return *cached;

    QImage reflection = image.mirrored().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QLinearGradient fade(0, 0, 0, reflection.height());
    fade.setStops({{0, QColor(0, 0, 0, 100)}, {1, Qt::transparent}});
    QPainter painter(&reflection);
    // Keeps the mirrored pixels but multiplies them by the gradient's alpha: from 100 / 255, about
    // 39 %, next to the image down to nothing at the far end.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(reflection.rect(), fade);
    // Painting has to end before the finished image is copied into the cache.
    painter.end();

    // The cache owns this copy and may delete it on a later insert, so callers get an image by
    // value and not a pointer.
    m_cacheReflejos.insert(image.cacheKey(), new QImage(reflection));
    return reflection;
}
