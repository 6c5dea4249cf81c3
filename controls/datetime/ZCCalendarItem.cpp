/*
 * Draws one day and turns a click on it into a selection. The calendar pushes the day's state in
 * through setDia(), and the cell asks it back for the font, text color and focus as it paints. A
 * click goes to selectDia(), which refills the page, this cell included.
 */
#include "ZCCalendarItem.h"

#include "ZCCalendar.h"

#include <QStyleOption>
#include <QStylePainter>

namespace {

constexpr QColor SundayTodayColor(255, 128, 0);

} // namespace

ZCCalendarItem::ZCCalendarItem(ZCCalendar *pCalendar) : m_calendar(pCalendar)
{
    setFrameStyle(QFrame::StyledPanel);
}

void ZCCalendarItem::setDia(int nDay, bool bSunday, bool bToday, bool bSelected)
{
    m_day = nDay;
    m_sunday = bSunday;
    m_today = bToday;
    m_selected = bSelected;
    update();
}

void ZCCalendarItem::mouseReleaseEvent(QMouseEvent *pEvent)
{
    // Select before closing, so fechaSelected() goes out while the pop-up is still open.
    m_calendar->selectDia(m_day);
    if (m_calendar->windowType() == Qt::Popup)
        m_calendar->close();
    QFrame::mouseReleaseEvent(pEvent);
}

QColor ZCCalendarItem::textColor() const
{
    // Selected wins over today, and today over Sunday.
    if (m_selected)
        return palette().color(QPalette::Active, QPalette::HighlightedText);
    if (m_today)
        return m_sunday ? SundayTodayColor : QColor(Qt::blue);
    return m_sunday ? QColor(Qt::red) : m_calendar->getColorTextoItem();
}

void ZCCalendarItem::paintEvent(QPaintEvent *)
{
    if (m_day == 0)
        return;

    QStylePainter painter(this);
    if (m_selected) {
        const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        painter.fillRect(rect(), highlight);
        // The focus belongs to the calendar, so the selected cell draws the focus frame for it.
        if (m_calendar->hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.backgroundColor = highlight;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
    }

    const QString number = QString::number(m_day);
    painter.setPen(textColor());
    painter.setFont(m_calendar->currentFont());
    painter.drawText(rect(), Qt::AlignCenter, m_today ? QStringLiteral("-%1-").arg(number) : number);
}
