/*
 * Paints a ruler whose ticks are spaced by a pixels-per-millimetre factor that follows the zoom.
 * The setters only store values and schedule a repaint; paintEvent() works out every tick again
 * from the margin, the offset and the factor.
 */
#include "dizruler.h"

#include "vedadoscale.h"

#include <QPainter>

namespace {

constexpr int labelPixelSize = 10;
constexpr int centimetreTick = 10;
constexpr int halfTick = 8;
constexpr int millimetreTick = 5;
constexpr int horizontalBaseline = 14;
constexpr int verticalLabelX = 5;

// k counts millimetres from zero: 20 gets the long tick, 25 the half tick and 23 the short one.
int tickLength(int k)
{
    if (k % 10 == 0)
        return centimetreTick;
    return k % 5 == 0 ? halfTick : millimetreTick;
}

} // namespace

DIZRuler::DIZRuler(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_pixelsPerMM(VedadoScale().mmToRealPixel(1))
{
    resize(Thickness, Thickness);
    if (orientation == Qt::Horizontal)
        setFixedHeight(Thickness);
    else
        setFixedWidth(Thickness);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void DIZRuler::setRulerMargin(int margin)
{
    m_rulerMargin = margin;
    update();
}

void DIZRuler::setScaleOffset(int offset, bool repaint)
{
    m_scaleOffset = offset;
    // Without repaint the new offset shows only at the next paint.
    if (repaint)
        update();
}

void DIZRuler::setZoomScale(double scale)
{
    // The zoom is passed as a length: at zoom 2, one millimetre takes the pixels of two unzoomed
    // ones.
    m_pixelsPerMM = VedadoScale().mmToRealPixel(scale);
    update();
}

void DIZRuler::paintMarker(QPoint) {}

void DIZRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::darkGray);
    QFont font = painter.font();
    font.setPixelSize(labelPixelSize);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (m_scaleOffset != 0)
        painter.translate(m_scaleOffset, 0);

    const bool horizontal = m_orientation == Qt::Horizontal;
    const int extent = horizontal ? width() : height();
    int k = 0;
    // Each position is computed from k instead of being summed up, so rounding errors do not pile
    // up along the ruler. A factor of zero would never reach the extent, hence the second
    // condition.
    for (double p = 0; p < extent && m_pixelsPerMM > 0; p = ++k * m_pixelsPerMM) {
        const int c = m_rulerMargin + qRound(p);
        const int length = tickLength(k);
        if (horizontal)
            painter.drawLine(c, height() - length, c, height());
        else
            painter.drawLine(width() - length, c, width(), c);
        if (k % 10 != 0)
            continue;
        // Labels count centimetres, so k = 30 is marked 3.
        const QString label = QString::number(k / 10);
        if (horizontal)
            painter.drawText(qRound(m_rulerMargin + p - metrics.horizontalAdvance(label) / 2), horizontalBaseline,
                             label);
        else
            painter.drawText(verticalLabelX, qRound(m_rulerMargin + 10 + p - metrics.height() / 2.0), label);
    }
    // The edge line is drawn without the scroll offset, so it spans the whole widget.
    painter.resetTransform();
    if (horizontal)
        painter.drawLine(0, height() - 1, width(), height() - 1);
    else
        painter.drawLine(width() - 1, 0, width() - 1, height());
}
