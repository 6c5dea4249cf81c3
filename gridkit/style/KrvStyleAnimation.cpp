/*
 * Cross-fades two images in a widget: paint() turns the time since m_startTime into an alpha, and
 * drawBlendedImage() mixes the images by it. The object watches its widget as an event filter and
 * detaches when that is hidden, so widget() then returns null.
 */
#include "KrvStyleAnimation.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace Korvan {

KorvanAnimation::~KorvanAnimation()
{
    setWidget(nullptr);
}

void KorvanAnimation::setWidget(QWidget *widget)
{
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = widget;
    if (m_widget)
        m_widget->installEventFilter(this);
}

void KorvanAnimation::setImages(const QImage &start, const QImage &end)
{
    m_startImage = start;
    m_endImage = end;
    // A null blend image makes the next drawing allocate one that fits the new images.
    m_blendImage = QImage();
}

bool KorvanAnimation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_widget)
        setWidget(nullptr);
    return QObject::eventFilter(watched, event);
}

void KorvanAnimation::drawBlendedImage(QPainter *painter, const QRect &rect, qreal alpha)
{
    if (m_startImage.isNull() || m_endImage.isNull())
        return;
    if (m_blendImage.isNull())
        m_blendImage = m_endImage.copy();

    // Other images are not mixed: the blend image stays a copy of the end image.
    if (m_startImage.depth() == 32 && m_startImage.sizeInBytes() == m_endImage.sizeInBytes()) {
        // Alpha 0.5 gives 128, which mixes 100 and 200 to (12800 + 25600) >> 8 = 150; 256 yields
        // the end value exactly.
        const int weight = qRound(alpha * 256);
        const uchar *start = m_startImage.constBits();
        std::transform(start, start + m_startImage.sizeInBytes(), m_endImage.constBits(), m_blendImage.bits(),
                       [weight](int from, int to) { return uchar((from * (256 - weight) + to * weight) >> 8); });
    }
    painter->drawImage(QRectF(rect), m_blendImage);
}

void KorvanTransition::paint(QPainter *painter, const QStyleOption *option)
{
    const QTime now = QTime::currentTime();
    if (now < m_startTime) // midnight has passed
        m_startTime = now;
    const int elapsed = m_startTime.msecsTo(now);

    // Testing the duration first also keeps a zero divisor out of the division below.
    const bool finished = m_duration <= 0 || elapsed > m_duration;
    if (finished)
        m_running = false;
    drawBlendedImage(painter, option->rect, finished ? 1.0 : qreal(elapsed) / m_duration);
}

} // namespace Korvan
