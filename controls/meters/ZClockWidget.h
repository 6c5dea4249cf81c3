#pragma once

#include "ZCDosCapasWidget.h"
#include "ZFont.h"

#include <QDateTime>

class QTimer;

/// An analogue wall clock. While it runs it follows the system's clock; setting a date or a time stops it there.
class ZClockWidget : public ZCDosCapasWidget
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZClockWidget(QWidget *pParent = nullptr);

    /// Starts or stops the clock. A started clock catches up at its first tick, a second later.
    void setShowCurrentDateTime(bool bShow);

    /// The widget's own font. The clock is painted with fonts of its own instead.
    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

public slots:
    QDateTime dateTime() const { return m_dateTime; }
    QDate date() const { return m_dateTime.date(); }
    QTime time() const { return m_dateTime.time(); }
    void setTime(const QTime &time);
    void setDate(const QDate &date);
    void setDateTime(const QDateTime &datetime);

    /// A change of zone shows at the next tick.
    bool isLocal() const { return !m_bUtc; }
    void setLocal();
    void setUTC(int nHoras);

    bool isRunning() const;
    void start();
    void stop();

protected slots:
    void updateTime();

protected:
    void paintForeground(QPainter &painter) override;
    void paintBackground(QPainter &painter) override;

    /// A square of 240 units around the centre.
    void InitCoordinateSystem(QPainter &painter) const;

    QFont m_fontNumbers;
    QFont m_fontDate;
    QFont m_fontTime;
    QFont m_fontWeekday;

    /// Distances from the centre: the time lies below it, date and weekday above. 0 leaves the text out.
    int m_nNumbersRadius = 75;
    int m_nDatePosition = 0;
    int m_nTimePosition = 0;
    int m_nWeekdayPosition = 0;

    QColor m_colorFace = QColor(128, 128, 128);
    QColor m_colorNumbers = Qt::black;
    QColor m_colorText = Qt::black;
    QColor m_colorWeekday = QColor(0, 96, 0);

private:
    void drawTexts(QPainter &painter) const;
    void drawHands(QPainter &painter) const;

    QDateTime m_dateTime = QDateTime::currentDateTime();
    bool m_bUtc = false;
    int m_nUtcOffsetHours = 0;
    QTimer *m_pTimer;
};
