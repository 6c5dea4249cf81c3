/*
 * Draws a gauge in layers, with the needle turned about a pivot by an angle worked out from the
 * value. The setters for value and range store a number and ask for a repaint, and paintEvent()
 * derives all the geometry afresh, so nothing needs recomputing on a resize.
 */
#include "ZCSvgDialGauge.h"

#include "ZCSvgPixmapCache.h"

#include <QPainter>
#include <QSvgRenderer>

ZCSvgDialGauge::ZCSvgDialGauge(QWidget *pParent)
    : QWidget(pParent), m_pBackground(new ZCSvgPixmapCache(this)), m_pNeedleShadow(new ZCSvgPixmapCache(this)),
      m_pNeedle(new QSvgRenderer(this)), m_pOverlay(new ZCSvgPixmapCache(this))
{
    // The size hint becomes the upper limit, so a layout can shrink the dial but not stretch it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

void ZCSvgDialGauge::SetSvg(const QByteArray &background, const QByteArray &needleShadow, const QByteArray &needle,
                            const QByteArray &overlay)
{
    m_pBackground->load(background);
    m_pNeedleShadow->load(needleShadow);
    m_pNeedle->load(needle);
    m_pOverlay->load(overlay);
    updateGeometry();
    update();
}

void ZCSvgDialGauge::setValor(int nValor)
{
    // The minimum is tested first, so it wins should it exceed the maximum.
    m_nValor = nValor < m_nMinimo ? m_nMinimo : qMin(nValor, m_nMaximo);
    update();
}

void ZCSvgDialGauge::setMinimo(int nMinimo)
{
    m_nMinimo = nMinimo;
    m_nValor = qMax(m_nValor, nMinimo);
    update();
}

void ZCSvgDialGauge::setMaximo(int nMaximo)
{
    m_nMaximo = nMaximo;
    m_nValor = qMin(m_nValor, nMaximo);
    update();
}

void ZCSvgDialGauge::setOrigen(double dX, double dY)
{
    m_ptOrigen = QPointF(qBound(0.0, dX, 1.0), qBound(0.0, dY, 1.0));
}

void ZCSvgDialGauge::setShowOverlay(bool bShow)
{
    m_bShowOverlay = bShow;
    update();
}

QRectF ZCSvgDialGauge::availableRect(ZCSvgPixmapCache *pCache) const
{
    return fitted(pCache->defaultSize());
}

QRectF ZCSvgDialGauge::availableRect(QSvgRenderer *pRenderer) const
{
    return fitted(pRenderer->defaultSize());
}

QRectF ZCSvgDialGauge::fitted(const QSize &documentSize) const
{
    // Fits by the tighter side: a 200 by 100 document in a 400 by 400 widget gives 400 by 200.
    return {QPointF(), documentSize.scaled(size(), Qt::KeepAspectRatio)};
}

double ZCSvgDialGauge::needleAngle() const
{
    if (m_nMaximo == m_nMinimo)
        return m_dAnguloInicio;
    // Converting before subtracting avoids integer overflow in wide ranges. For a value of 50 in 0
    // to 200 and angles from -120 to 120, the fraction is 0.25 and the angle -60.
    const double fraction = (double(m_nValor) - m_nMinimo) / (double(m_nMaximo) - m_nMinimo);
    return m_dAnguloInicio + fraction * (m_dAnguloFin - m_dAnguloInicio);
}

void ZCSvgDialGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF dial = availableRect(m_pBackground);
    // Centres the background. The needle and the overlay start from this same corner, each fitted
    // by its own size.
    painter.translate((width() - dial.width()) * 0.5, (height() - dial.height()) * 0.5);

    m_pBackground->render(&painter, dial);
    drawNeedle(painter);
    if (m_bShowOverlay)
        m_pOverlay->render(&painter, availableRect(m_pOverlay));
}

void ZCSvgDialGauge::drawNeedle(QPainter &painter)
{
    constexpr QPointF shadowOffset(2, 4);
    const QSizeF size = availableRect(m_pNeedle).size();
    const QPointF pivot(m_ptOrigen.x() * size.width(), m_ptOrigen.y() * size.height());
    // Placed so that the pivot falls on the painter's origin, about which rotate() turns. A 400 by
    // 400 needle with its pivot at 0.5, 0.5 starts at -200, -200.
    const QRectF needle(QPoint(int(-pivot.x()), int(-pivot.y())), size);
    const double angle = needleAngle();

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The offset is applied before the rotation, so the shadow falls to the same side at every
    // angle.
    painter.translate(pivot + shadowOffset);
    painter.rotate(angle);
    // Uses the needle's rectangle, not one fitted to the shadow's own document, so both turn about
    // the same point.
    m_pNeedleShadow->render(&painter, needle);
    painter.restore();

    painter.save();
    painter.translate(pivot);
    painter.rotate(angle);
    m_pNeedle->render(&painter, needle);
    painter.restore();
}
