/*
 * Adjusts Qt's calendar for use as an editor's drop-down. At each showing it preselects today if
 * the editor is empty, then moves the mark to the current day. F4 closes the pop-up.
 */
#include "ZCCalendarWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCharFormat>

ZCCalendarWidget::ZCCalendarWidget(QWidget *pParent) : QCalendarWidget(pParent)
{
    setVerticalHeaderFormat(NoVerticalHeader);
    if (locale().language() == QLocale::Spanish)
        setFirstDayOfWeek(Qt::Monday);
}

QWidget *ZCCalendarWidget::editorPopup() const
{
    // The pop-up's class is private to Qt, so it can only be recognized by name.
    return parentWidget() && parentWidget()->inherits("QCalendarPopup") ? parentWidget() : nullptr;
}

void ZCCalendarWidget::showEvent(QShowEvent *pEvent)
{
    if (isVisible()) {
        const QDate today = QDate::currentDate();
        if (!m_hasDate) {
            // Today is only on offer: the editor stays empty until a day is chosen.
            const QSignalBlocker blocker(editorPopup());
            setSelectedDate(today);
        }

        // Clears the mark of an earlier day. Qt takes an invalid date to mean all dates, which
        // would wipe every format.
        if (m_markedToday.isValid())
            setDateTextFormat(m_markedToday, QTextCharFormat());
        QTextCharFormat format;
        format.setFont(font());
        format.setFontWeight(QFont::Black);
        format.setForeground(Qt::darkGreen);
        setDateTextFormat(today, format);
        m_markedToday = today;
    }
    QCalendarWidget::showEvent(pEvent);
}

void ZCCalendarWidget::keyPressEvent(QKeyEvent *pEvent)
{
    if (QWidget *popup = editorPopup(); popup && pEvent->key() == Qt::Key_F4) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent() delivers at once, so the event can live on the stack.
        QCoreApplication::sendEvent(popup, &escape);
    } else {
        QCalendarWidget::keyPressEvent(pEvent);
    }
}
