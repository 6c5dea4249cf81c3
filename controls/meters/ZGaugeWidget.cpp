/*
 * Paints a round gauge over a base that supplies the value, its limits and their place on the
 * scale. The background draws the rim, coloured zones, marks and numbers; the foreground turns the
 * needle and writes the value. Marks and needle turn clockwise from straight down, zones count
 * counter-clockwise from three o'clock in Qt's sixteenths of a degree, and numbers go clockwise
 * from there in radians.
 */
#include "ZGaugeWidget.h"

#include "ZCDialFace_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace ZCDialFace;

namespace {

constexpr int sweepDegrees = 240;
/// Marks and needle are drawn pointing down; this turn brings them to the scale's minimum.
constexpr int startDegrees = 60;

constexpr QColor faceColor(128, 128, 128);
constexpr QColor highlightColor(250, 250, 250);
constexpr QColor nominalColor(0, 200, 0);

QPainterPath needlePath()
{
    QPainterPath path(QPointF(-4, 0));
    path.lineTo(-1, 129);
    path.lineTo(1, 129);
    path.lineTo(4, 0);
    path.lineTo(8, -50);
    path.cubicTo(8.1, -51, 5, -48, 0, -48);
    path.cubicTo(-5, -48, -8.1, -51, -8, -50);
    path.closeSubpath();
    return path;
}

void drawMarks(QPainter &painter)
{
    constexpr int steps = 4 * ZCMedidorWidget::ScaleDivisions;
    constexpr QPoint triangle[] = {{-6, 141}, {6, 141}, {0, 129}};
    const QPen linePen(Qt::black, 3);

    painter.save();
    painter.rotate(startDegrees);
    painter.setBrush(Qt::black);
    // Both ends of the scale get a mark, hence the <=. Between two triangles the middle line is
    // the longest.
    for (int mark = 0; mark <= steps; ++mark) {
        if (mark % 4 == 0) {
            painter.setPen(Qt::NoPen);
            painter.drawConvexPolygon(triangle, 3);
        } else {
            painter.setPen(linePen);
            painter.drawLine(0, 140, 0, mark % 2 == 0 ? 130 : 135);
        }
        // The cast keeps the fraction. With 32 steps each turn is 7.5 degrees; whole numbers would
        // give 7 and end the scale at 224 instead of 240.
        painter.rotate(double(sweepDegrees) / steps);
    }
    painter.restore();
}

} // namespace

ZGaugeWidget::ZGaugeWidget(QWidget *pParent) : ZCMedidorWidget(pParent)
{
    setMaximum(300);
    setNominal(80);
    setCritical(220);
    setSuffix(QStringLiteral(" [bar]"));
    m_dValuePosition = -100;
    m_dLabelPosition = 105;
    m_fontDigits.setPointSize(20);
    m_fontValue.setPointSize(25);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Manómetro"));
    resize(311, 311);
}

void ZGaugeWidget::InitCoordinateSystem(QPainter &painter) const
{
    centre(painter, size(), 335);
}

void ZGaugeWidget::paintBackground(QPainter &painter)
{
    InitCoordinateSystem(painter);
    const QPen outline(Qt::black, 4);
    const QBrush dial = dialBrush(182);

    painter.setPen(outline);
    drawDisc(painter, 162, rimBrush(180, QPointF(-35, 145), highlightColor, faceColor));
    painter.setPen(Qt::NoPen);
    drawDisc(painter, 152, rimBrush(225, QPointF(76.5, 135), faceColor, highlightColor));
    painter.setPen(outline);
    drawDisc(painter, 142, dial);

    // The zones are whole pies, of which the inner disc leaves a ring.
    painter.setPen(Qt::NoPen);
    // Both zones run to the end of the scale, so the critical one must come second to cover the
    // nominal one.
    drawZone(painter, nominal(), nominalColor);
    drawZone(painter, critical(), Qt::red);
    drawDisc(painter, 129, dial);

    drawMarks(painter);
    if (m_dLabelPosition != 0)
        drawNumbers(painter);
}

void ZGaugeWidget::drawZone(QPainter &painter, double dStart, const QColor &color) const
{
    constexpr int sweep = sweepDegrees * 16;
    constexpr int scaleEnd = -30 * 16;
    if (dStart >= scaleMinimum() && dStart < scaleMaximum()) {
        painter.setBrush(color);
        // The pie starts at the scale's end and grows backwards. When scalePosition() gives 1024
        // of 3840, it spans 2816 sixteenths, or 176 degrees.
        painter.drawPie(-141, -141, 282, 282, scaleEnd, sweep - int(scalePosition(dStart, sweep)));
    }
}

void ZGaugeWidget::drawNumbers(QPainter &painter) const
{
    painter.setPen(Qt::black);
    painter.setFont(m_fontDigits);
    // Mark 0 sits at 150 degrees, lower left where the needle starts. Each mark adds 30, which
    // fills the 240-degree sweep with eight divisions.
    for (int mark = 0; mark <= ScaleDivisions; ++mark)
        drawNumber(painter, m_dLabelPosition, (mark + 5) * M_PI / 6, scaleText(mark));
}

void ZGaugeWidget::paintForeground(QPainter &painter)
{
    InitCoordinateSystem(painter);
    drawNeedle(painter);

    if (m_dValuePosition != 0) {
        if (value() >= critical())
            painter.setPen(Qt::red);
        painter.setFont(m_fontValue);
        drawCentredText(painter, std::trunc(-m_dValuePosition), valueText());
    }
}

void ZGaugeWidget::drawNeedle(QPainter &painter) const
{
    static const QPainterPath needle = needlePath();
    const double degrees = scalePosition(value(), sweepDegrees);

    // Without the restore, the value text painted afterwards would inherit the missing pen and the
    // rotation.
    painter.save();
    painter.setPen(Qt::NoPen);
    // Without a finite position only the hub is drawn. Halfway along the scale, 60 + 120 = 180
    // turns the needle straight up.
    if (std::isfinite(degrees)) {
        painter.rotate(startDegrees + degrees);
        painter.fillPath(needle, Qt::black);
    }
    drawDisc(painter, 10, Qt::black);
    painter.restore();
}
