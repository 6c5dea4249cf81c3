#pragma once

#include "ZFont.h"

#include <QDateTimeEdit>

/// A date-time editor that can be empty: it is then blank and its value is null. Delete over the whole text empties
/// it; a letter, a digit or a step fills it with the present moment. The instant 1970-01-01T00:00:00 UTC also stands
/// for no value. The display format is the setting "DateFormat", where there is one.
///
/// Several functions replace those of QDateTimeEdit without being virtual, so call them on the ZDateTimeEdit itself.
class ZDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
    // Declared again so that scripts and item delegates reach the functions below.
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime USER true)
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)
public:
    /// Without a valid date, the editor starts empty.
    explicit ZDateTimeEdit(QWidget *pParent = nullptr);
    explicit ZDateTimeEdit(const QDateTime &dateTime, QWidget *pParent = nullptr);
    explicit ZDateTimeEdit(const QDate &date, QWidget *pParent = nullptr);
    explicit ZDateTimeEdit(const QTime &time, QWidget *pParent = nullptr);
    ZDateTimeEdit(const QVariant &value, QVariant::Type parserType, QWidget *pParent = nullptr);

    QDateTime dateTime() const;
    QDate date() const;
    /// False empties the editor.
    void SetIsValidDate(bool bValid);

    /// The drop-down is a ZCCalendarWidget, which F4 opens and closes.
    void setCalendarPopup(bool bOn);
    /// Opens the drop-down, whatever the argument. False when the editor has none.
    bool ShowCalendar(bool bShow = true);
    void SetShowCalendarOnFocus(bool bOn) { m_calendarOnFocus = bOn; }

    void stepBy(int steps) override;
    /// With the drop-down on, room for its arrow as well, which takes the place of the spin buttons.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

public slots:
    void setDateTime(const QDateTime &dateTime);
    void setDate(const QDate &date);
    void OnDateTimeChanged(const QDateTime &dateTime);
    void OnDateChanged(const QDate &date);

protected:
    void Init();

    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onCalendarPicked(const QDate &date);

private:
    /// Where the style draws the drop-down's arrow, for the editor's size or for `size`.
    QRect arrowRect(const QSize &size = QSize()) const;
    QSize withArrow(const QSize &hint) const;
    bool isDateOnly() const;
    bool isAllSelected() const;
    bool isLateDay(const QString &input) const;
    void announce(const QDateTime &dateTime);
    void startFromNow();
    void blankText();

    bool m_hasValue = false;
    QDateTime m_remembered; ///< What the editor held when the user last emptied it.
    bool m_calendarOnFocus = false;
};
