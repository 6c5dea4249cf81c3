/*
 * Paints an upright thermometer over a base that supplies the value and its limits. The background
 * draws the glass, ticks and numbers; the foreground writes the value and fills column and bulb.
 * Ticks, numbers and column share the scale constants at the top, so they must change together.
 */
#include "ZThermometerWidget.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int scaleTop = 28;
constexpr int scaleLength = 224;
constexpr int scaleBottom = scaleTop + scaleLength;
constexpr int columnBottom = 262;

void drawGlass(QPainter &painter)
{
    QPainterPath glass(QPointF(12.5, 267.5));
    glass.quadTo(12.5, 263, 7.5, 257);
    glass.lineTo(7.5, 25);
    glass.quadTo(7.5, 12.5, 0, 12.5);
    glass.quadTo(-7.5, 12.5, -7.5, 25);
    glass.lineTo(-7.5, 257);
    glass.quadTo(-12.5, 263, -12.5, 267.5);
    glass.quadTo(-12.5, 278, 0, 280);
    glass.quadTo(12.5, 278, 12.5, 267.5);
    glass.closeSubpath();

    // The tint is clear at x = -2 and bluest at 12.5. The reflected spread mirrors it to the left,
    // which leaves a highlight slightly off the axis.
    QLinearGradient tint(-2, 0, 12.5, 0);
    tint.setSpread(QGradient::ReflectSpread);
    tint.setStops({{0, QColor(255, 255, 255, 0)}, {1, QColor(0, 150, 255, 170)}});

    painter.setPen(Qt::black);
    painter.setBrush(tint);
    painter.drawPath(glass);
}

void drawTicks(QPainter &painter)
{
    struct Tick
    {
        int length;
        double width;
    };
    constexpr Tick ticksOfDivision[] = {{12, 1}, {5, 0.5}, {8, 0.75}, {5, 0.5}};
    constexpr int steps = 4 * ZCMedidorWidget::ScaleDivisions;
    constexpr int left = -7;

    for (int step = 0; step <= steps; ++step) {
        const Tick &tick = ticksOfDivision[step % 4];
        // Step 0 is the top of the scale. With 32 steps, step 5 lies at 28 + 1120 / 32 = 63.
        const int y = scaleTop + step * scaleLength / steps;
        painter.setPen(QPen(Qt::black, tick.width));
        painter.drawLine(left, y, left + tick.length, y);
    }
}

/// Shades the liquid from a pale highlight to its full colour.
QBrush liquidBrush(QGradient gradient, const QColor &color)
{
    gradient.setSpread(QGradient::ReflectSpread);
    // The colour needs a saturation of at least 200, or the pale stop gets a negative one, which
    // fromHsv() rejects. The column's colours have 255 and give 55.
    gradient.setStops({{0, QColor::fromHsv(color.hue(), color.saturation() - 200, color.value())}, {1, color}});
    return gradient;
}

} // namespace

ZThermometerWidget::ZThermometerWidget(QWidget *pParent) : ZCMedidorWidget(pParent)
{
    setMaximum(80);
    setNominal(30);
    setCritical(60);
    setSuffix(QStringLiteral(" [C]"));
    m_dValuePosition = 270;
    m_dLabelPosition = 10;
    m_fontDigits.setPointSize(15);
    m_fontValue.setPointSize(18);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Termómetro"));
    resize(200, 200);
}

void ZThermometerWidget::InitCoordinateSystem(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift comes before the scaling, so it counts in pixels. Both factors come from the
    // height; the width only places the axis.
    painter.translate(width() * 0.5, 0);
    painter.scale(height() / 300.0, height() / 307.0);
}

void ZThermometerWidget::paintBackground(QPainter &painter)
{
    InitCoordinateSystem(painter);
    drawGlass(painter);
    drawTicks(painter);
    if (m_dLabelPosition != 0)
        drawNumbers(painter);
}

void ZThermometerWidget::drawNumbers(QPainter &painter) const
{
    painter.setFont(m_fontDigits);
    // Text is placed by its baseline. A quarter of the line height lower brings the digits about
    // level with their tick.
    const double drop = 0.25 * painter.fontMetrics().height();
    for (int mark = 0; mark <= ScaleDivisions; ++mark) {
        const int y = scaleBottom - mark * scaleLength / ScaleDivisions;
        painter.drawText(QPointF(m_dLabelPosition, y + drop), scaleText(mark));
    }
}

void ZThermometerWidget::paintForeground(QPainter &painter)
{
    InitCoordinateSystem(painter);

    if (m_dValuePosition != 0) {
        if (value() >= critical())
            painter.setPen(Qt::red);
        painter.setFont(m_fontValue);
        const QString text = valueText();
        const QSize size = painter.fontMetrics().size(Qt::TextSingleLine, text);
        const int left = -(size.width() / 2);
        painter.drawText(QPointF(left, size.height() + m_dValuePosition), text);
    }

    const QColor color = columnColor();
    const int column = columnHeight();
    // The value text needs a pen, so it has to be drawn before this.
    painter.setPen(Qt::NoPen);
    painter.setBrush(liquidBrush(QLinearGradient(0, 0, 5, 0), color));
    // The column's foot at 262 lies inside the bulb, which starts at 257.5 and is drawn over it,
    // so no gap shows.
    painter.drawRect(-5, columnBottom - column, 10, column);
    painter.setBrush(liquidBrush(QRadialGradient(0, 267, 10, -5, 262), color));
    painter.drawEllipse(QRectF(-10, 257.5, 20, 20));
}

QColor ZThermometerWidget::columnColor() const
{
    // A value that is no number fails both tests and gives blue.
    if (value() >= critical())
        return Qt::red;
    return value() >= nominal() ? QColor(0, 200, 0) : QColor(Qt::blue);
}

int ZThermometerWidget::columnHeight() const
{
    // The column may pass either end of the scale by a little. A value that is no number leaves it at its lowest.
    constexpr double lowest = -5;
    constexpr double highest = scaleLength + 7;
    const double position = scalePosition(value(), scaleLength);
    // Limiting comes before the conversion to int, which is undefined for values out of range. At
    // position 112, halfway, the height is 112 + 10 = 122 and the top lies at 262 - 122 = 140,
    // midway between 28 and 252.
    return int(position > lowest ? qMin(position, highest) : lowest) + columnBottom - scaleBottom;
}
