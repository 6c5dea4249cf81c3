/*
 * Paints a ruler along either axis and lays a rubber band over it as a marker. DibujaRegla() works
 * out the ticks once for both orientations, as distances along and across the ruler, and swaps the
 * coordinates only when it builds the lines. It takes any painter, and paintEvent() passes it one
 * for the widget.
 */
#include "ZCWidgetRegla.h"

#include <QPainter>
#include <QRubberBand>

namespace {

constexpr int Thickness = 25;
constexpr int Margin = 2;
constexpr int TickDistance = 6;
constexpr int TicksPerUnit = 16;

/// The length of a tick as a share of the longest one.
qreal tickShare(int tick)
{
    // Ticks 0 and 16 give 1, tick 8 gives 0.7, tick 4 gives 0.5 and tick 1 gives 0.3. The coarsest
    // division must be tested first, as its multiples also pass the later tests.
    if (tick % TicksPerUnit == 0)
        return 1;
    if (tick % (TicksPerUnit / 2) == 0)
        return 0.7;
    return tick % (TicksPerUnit / 4) == 0 ? 0.5 : 0.3;
}

} // namespace

ZCWidgetRegla::ZCWidgetRegla(Qt::Orientation orientation, QWidget *pParent)
    : QWidget(pParent), m_orientation(orientation)
{
    const QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSizePolicy(isHorizontal() ? policy : policy.transposed());
}

QSize ZCWidgetRegla::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return isHorizontal() ? QSize(hint.width(), Thickness) : QSize(Thickness, hint.height());
}

void ZCWidgetRegla::MarcaRect(const QRect &rect)
{
    // Made at the first call and owned by the ruler as its child.
    if (!m_marker)
        m_marker = new QRubberBand(QRubberBand::Rectangle, this);
    m_marker->setGeometry(isHorizontal() ? QRect(rect.left(), 0, rect.width(), height())
                                         : QRect(0, rect.top(), width(), rect.height()));
    m_marker->show();
}

void ZCWidgetRegla::DibujaRegla(QPainter &painter) const
{
    // From here on the width runs along the ruler and the height across it.
    const QSize extent = isHorizontal() ? size() : size().transposed();
    const qreal base = extent.height() - Margin;
    // At a thickness of 25 the base lies at 23 and the longest tick is 21, so its tip is at 2.
    const qreal longest = extent.height() - 2 * Margin;

    QVector<QLineF> ticks;
    ticks.reserve(extent.width() / TickDistance + 1);
    for (int tick = 0; tick * TickDistance < extent.width(); ++tick) {
        const int position = tick * TickDistance;
        const qreal tip = base - longest * tickShare(tick);
        ticks.append(isHorizontal() ? QLineF(position, base, position, tip) : QLineF(base, position, tip, position));
        if (tick % TicksPerUnit == 0)
            drawLabel(painter, position, QString::number(tick / TicksPerUnit));
    }
    painter.drawLines(ticks);
}

void ZCWidgetRegla::drawLabel(QPainter &painter, int position, const QString &label) const
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Measured on a fixed digit, so that the labels share one baseline whatever their text.
    const qreal baseline = metrics.boundingRect(QLatin1Char('0')).height() + Margin;
    if (isHorizontal()) {
        painter.drawText(position + int(metrics.horizontalAdvance(QLatin1Char('0')) / 2), int(baseline), label);
        return;
    }
    painter.save();
    // Turned text runs upwards from its origin, so the origin lies a label's width further down.
    // At position 96 a label 7 wide starts at 105 and ends at 98.
    painter.translate(int(baseline), position + Margin + int(metrics.horizontalAdvance(label)));
    painter.rotate(-90);
    painter.drawText(0, 0, label);
    painter.restore();
}

void ZCWidgetRegla::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DibujaRegla(painter);
}
