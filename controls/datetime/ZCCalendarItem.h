#pragma once

#include <QFrame>

class ZCCalendar;

/// One day's cell on the page of a ZCCalendar.
class ZCCalendarItem : public QFrame
{
public:
    explicit ZCCalendarItem(ZCCalendar *pCalendar);

    /// Day 0 leaves the cell empty.
    void setDia(int nDay, bool bSunday, bool bToday, bool bSelected);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QColor textColor() const;

    ZCCalendar *m_calendar;
    int m_day = 0;
    bool m_sunday = false;
    bool m_today = false;
    bool m_selected = false;
};
