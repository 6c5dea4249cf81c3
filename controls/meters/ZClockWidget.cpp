/*
 * Paints an analogue clock in two layers and keeps the moment it shows. The background holds the
 * rim, dial, marks and numbers; the foreground holds the optional texts and the hands, which read
 * m_dateTime. While the timer runs, updateTime() overwrites m_dateTime every second, so the
 * setters for a date or time also stop the timer.
 */
#include "ZClockWidget.h"

#include "ZCDialFace_p.h"

#include <QPainter>
#include <QTimer>
#include <QtMath>

using namespace ZCDialFace;

namespace {

constexpr int degreesPerHour = 30;
constexpr int degreesPerMinute = 6;

// The hands at twelve o'clock.
constexpr QPoint hourHand[] = {{-2, 18}, {2, 18}, {2, -60}, {-2, -60}};
constexpr QPoint minuteHand[] = {{-2, 28}, {2, 28}, {2, -80}, {-2, -80}};
constexpr QPoint secondHand[] = {{-1, 0}, {-1, -90}, {1, -90}, {1, 0}, {4, 35}, {-4, 35}};

// Corners is deduced from the array. The rotation is undone on return, so each hand's angle counts
// from twelve and not from the hand before.
template <int Corners>
void drawHand(QPainter &painter, const QPoint (&hand)[Corners], double degrees)
{
    painter.save();
    painter.rotate(degrees);
    painter.drawConvexPolygon(hand, Corners);
    painter.restore();
}

void drawMarks(QPainter &painter)
{
    painter.save();
    painter.setBrush(Qt::black);
    // The marks start at three o'clock and go round clockwise, as the turns add up. At 90 degrees,
    // six o'clock, 90 % 30 is 0 and gives a dot; 96 gives a line.
    for (int degrees = 0; degrees < 360; degrees += degreesPerMinute) {
        if (degrees % degreesPerHour == 0)
            painter.drawEllipse(94, -2, 4, 4);
        else
            painter.drawLine(94, 0, 97, 0);
        painter.rotate(degreesPerMinute);
    }
    painter.restore();
}

} // namespace

ZClockWidget::ZClockWidget(QWidget *pParent) : ZCDosCapasWidget(pParent), m_pTimer(new QTimer(this))
{
    m_fontNumbers.setPointSize(23);
    m_fontDate.setPointSize(21);
    m_fontTime.setPointSize(30);
    m_fontWeekday.setPointSize(16);

    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &ZClockWidget::updateTime);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Reloj"));
    resize(220, 220);
    setShowCurrentDateTime(true);
}

void ZClockWidget::setShowCurrentDateTime(bool bShow)
{
    if (bShow)
        m_pTimer->start();
    else
        m_pTimer->stop();
    update();
}

void ZClockWidget::setTime(const QTime &time)
{
    m_dateTime.setTime(time);
    setShowCurrentDateTime(false);
}

void ZClockWidget::setDate(const QDate &date)
{
    m_dateTime.setDate(date);
    setShowCurrentDateTime(false);
}

void ZClockWidget::setDateTime(const QDateTime &datetime)
{
    m_dateTime = datetime;
    setShowCurrentDateTime(false);
}

void ZClockWidget::setLocal()
{
    m_bUtc = false;
}

void ZClockWidget::setUTC(int nHoras)
{
    m_bUtc = true;
    m_nUtcOffsetHours = nHoras;
}

bool ZClockWidget::isRunning() const
{
    return m_pTimer->isActive();
}

void ZClockWidget::start()
{
    // Starting an active QTimer begins its interval again, so without this test repeated calls
    // could put off the tick.
    if (!isRunning())
        setShowCurrentDateTime(true);
}

void ZClockWidget::stop()
{
    if (isRunning())
        setShowCurrentDateTime(false);
}

void ZClockWidget::updateTime()
{
    // The offset shifts the reading itself: 23:00 UTC with offset 2 becomes 01:00 on the next day.
    // The 64-bit product keeps large offsets from overflowing.
    m_dateTime = m_bUtc ? QDateTime::currentDateTimeUtc().addSecs(qint64(m_nUtcOffsetHours) * 3600)
                        : QDateTime::currentDateTime();
    if (isVisible())
        update();
}

void ZClockWidget::InitCoordinateSystem(QPainter &painter) const
{
    centre(painter, size(), 240);
}

void ZClockWidget::paintBackground(QPainter &painter)
{
    InitCoordinateSystem(painter);
    const QPen outline(Qt::black, 2);

    painter.setPen(outline);
    // Each smaller disc covers the middle of the one before and leaves a ring, so the largest must
    // come first.
    drawDisc(painter, 116, rimBrush(135, QPointF(-27.5, 110), Qt::white, m_colorFace));
    painter.setPen(Qt::NoPen);
    drawDisc(painter, 109, rimBrush(170, QPointF(57.5, 100), m_colorFace, Qt::white));
    painter.setPen(outline);
    drawDisc(painter, 102, dialBrush(122));
    drawMarks(painter);

    if (m_nNumbersRadius != 0) {
        painter.setFont(m_fontNumbers);
        painter.setPen(m_colorNumbers);
        // Angles run clockwise from three o'clock, hence the quarter turn taken off: hour 3 gives
        // 0 and hour 6 gives pi / 2, straight down.
        for (int hour = 1; hour <= 12; ++hour)
            drawNumber(painter, m_nNumbersRadius, hour * M_PI / 6 - M_PI / 2, QString::number(hour));
    }
}

void ZClockWidget::paintForeground(QPainter &painter)
{
    InitCoordinateSystem(painter);
    drawTexts(painter);
    drawHands(painter);
}

void ZClockWidget::drawTexts(QPainter &painter) const
{
    if (m_nTimePosition != 0) {
        painter.setFont(m_fontTime);
        painter.setPen(m_colorText);
        drawCentredText(painter, painter.fontMetrics().height() + m_nTimePosition, time().toString(u"hh:mm"));
    }
    if (m_nDatePosition != 0) {
        painter.setFont(m_fontDate);
        painter.setPen(m_colorText);
        drawCentredText(painter, -m_nDatePosition, date().toString(u"dd.MM.yyyy"));
    }
    if (m_nWeekdayPosition != 0) {
        painter.setFont(m_fontWeekday);
        painter.setPen(m_colorWeekday);
        drawCentredText(painter, -m_nWeekdayPosition, QLocale().toString(date(), u"dddd"));
    }
}

void ZClockWidget::drawHands(QPainter &painter) const
{
    const QTime shown = time();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The minutes move the hand on between the hours: 15:30 gives 15.5 * 30 = 465 degrees, a full
    // turn and 105.
    drawHand(painter, hourHand, (shown.hour() + shown.minute() / 60.0) * degreesPerHour);
    drawHand(painter, minuteHand, (shown.minute() + shown.second() / 60.0) * degreesPerMinute);
    painter.setBrush(Qt::red);
    drawHand(painter, secondHand, shown.second() * degreesPerMinute);
    // The hub goes on last and hides where the hands cross.
    drawDisc(painter, 5, Qt::red);
}
