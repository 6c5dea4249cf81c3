#pragma once

#include "ZCDrawer.h"

#include <QDate>
#include <QFrame>
#include <QPixmap>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class ZCCalendarItem;

/// The platform's month-page calendar. As a pop-up it closes when a day is clicked, or on Space or the keypad's Enter.
class ZCCalendar : public QFrame
{
    Q_OBJECT
public:
    explicit ZCCalendar(QWidget *pParent = nullptr, QDate date = QDate::currentDate(), bool bPopup = false);

    /// Selects the date and turns to its page, without a signal. An invalid date is ignored.
    void setFecha(const QDate &date);
    /// Selects that day of the month on show, as a click does.
    void selectDia(int nDay);
    void fillPaginaMes(int nYear, int nMonth);
    void setDomingoFirst(bool bSundayFirst);

    /// The font of everything in the calendar. It replaces QWidget's, so call it on the ZCCalendar itself.
    void setFont(const QFont &font);
    /// From the next resize on, the font grows with the calendar.
    void setAutoescalaFont(bool bAutoScale) { m_autoScaleFont = bAutoScale; }
    const QFont &currentFont() const { return m_currentFont; }

    void SetImagenFondo(const QPixmap &picture, EMIAspectoDibujoGeneric mode);
    /// The header is the row of day names.
    void setColorFondo(const QColor &calendar, const QColor &header);
    void setColorTexto(const QColor &calendar, const QColor &header);
    QColor getColorTextoItem() const;

    QSize sizeHint() const override;

public slots:
    /// A pop-up opens below its parent.
    void show();

signals:
    /// After a click on a day, and after every key, whether or not it changed the date.
    void fechaSelected(QDate fechaSeleccionada);

protected slots:
    void onChangeFecha();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void initControles();
    void labelDays();
    void turnTo(const QDate &date);
    void applyFont(const QFont &font);

    QComboBox *m_month;
    QSpinBox *m_year;
    QFrame *m_header;
    QHBoxLayout *m_dayNameRow;
    QList<QLabel *> m_dayNames;
    QList<ZCCalendarItem *> m_cells;

    QDate m_selected;
    QFont m_baseFont;
    QFont m_currentFont;
    bool m_autoScaleFont = false;
    bool m_sundayFirst = false;
    QPixmap m_picture;
    EMIAspectoDibujoGeneric m_pictureMode = AspectoOriginalCentrado;
};
