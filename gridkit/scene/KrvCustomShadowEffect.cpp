#include "KrvCustomShadowEffect.h"

#include "KrvQtExports_p.h"

#include <QPainter>

namespace Korvan {

CustomShadowEffect::CustomShadowEffect(QObject *parent) : QGraphicsEffect(parent) {}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const double reach = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-reach, -reach, reach, reach));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform transform = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, shadowOf(source));
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(transform);
}

QImage CustomShadowEffect::shadowOf(const QPixmap &source) const
{
    const double ratio = source.devicePixelRatio();
    const int growth = static_cast<int>(2 * m_distance * ratio);
    QImage shape(source.size() + QSize(growth, growth), QImage::Format_ARGB32_Premultiplied);
    if (shape.isNull())
        return {};
    shape.fill(0);
    QImage shadow = shape.copy();

    QPixmap enlarged = source.scaled(shape.size());
    enlarged.setDevicePixelRatio(1);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPointF(-m_distance, -m_distance) * ratio, enlarged);
    painter.end();

    painter.begin(&shadow);
    qt_blurImage(&painter, shape, m_blurRadius * ratio, true, false);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), m_color);
    painter.end();
    shadow.setDevicePixelRatio(ratio);
    return shadow;
}

} // namespace Korvan
