#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

#include <QDateTime>

class QDateTimeEdit;

namespace Korvan {

class GridTypingWatch;

/// Dates with times, edited in a QDateTimeEdit. The separate date, time and date-time limits are kept apart and
/// reconciled by the widget; a limit the host never set overrides nothing.
class GridDateTimeEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridDateTimeEditorRepository();

    GridEditor *createEditor() override;
    /// The value in the display format.
    QString valueToText(const QVariant &value) override;
    /// The text read in the display format.
    bool textToValue(const QString &text, QVariant &value) override;

    bool calendarPopup() const { return m_calendarPopup; }
    void setCalendarPopup(bool popup);
    QDateTime maximumDateTime() const { return m_maximumDateTime; }
    void setMaximumDateTime(const QDateTime &dateTime);
    QDate maximumDate() const { return m_maximumDate; }
    void setMaximumDate(const QDate &date);
    QTime maximumTime() const { return m_maximumTime; }
    void setMaximumTime(const QTime &time);
    QDate minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const QDate &date);
    QDateTime minimumDateTime() const { return m_minimumDateTime; }
    void setMinimumDateTime(const QDateTime &dateTime);
    QTime minimumTime() const { return m_minimumTime; }
    void setMinimumTime(const QTime &time);
    Qt::TimeSpec timeSpec() const { return m_timeSpec; }
    void setTimeSpec(Qt::TimeSpec spec);
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format);
    void getDateRange(QDate &minimum, QDate &maximum) const;
    void setDateRange(const QDate &minimum, const QDate &maximum);
    void getDateTimeRange(QDateTime &minimum, QDateTime &maximum) const;
    void setDateTimeRange(const QDateTime &minimum, const QDateTime &maximum);
    void getTimeRange(QTime &minimum, QTime &maximum) const;
    void setTimeRange(const QTime &minimum, const QTime &maximum);

    /// The limits that a host set; the others are left to what the widget derives.
    enum Limit {
        MaximumDateTimeLimit = 0x01,
        MaximumDateLimit = 0x02,
        MaximumTimeLimit = 0x04,
        MinimumDateTimeLimit = 0x08,
        MinimumDateLimit = 0x10,
        MinimumTimeLimit = 0x20
    };
    Q_DECLARE_FLAGS(Limits, Limit)
    Limits limitsSet() const { return m_limitsSet; }

protected:
    /// The date read from a text in the display format, in the century that an edit of a blank cell gives a year
    /// written with two digits.
    QDate inEditedCentury(const QDate &read) const;

private:
    bool m_calendarPopup = true;
    QDateTime m_maximumDateTime;
    QDate m_maximumDate;
    QTime m_maximumTime;
    QDate m_minimumDate;
    QDateTime m_minimumDateTime;
    QTime m_minimumTime;
    Qt::TimeSpec m_timeSpec = Qt::LocalTime;
    QString m_displayFormat;
    // Whether the display format writes two digits of the year.
    bool m_twoDigitYear = false;
    Limits m_limitsSet;
};

class GridDateEditorRepository : public GridDateTimeEditorRepository
{
    Q_OBJECT
public:
    GridDateEditorRepository();

    GridEditor *createEditor() override;
    QString valueToText(const QVariant &value) override;
    bool textToValue(const QString &text, QVariant &value) override;
};

class GridTimeEditorRepository : public GridDateTimeEditorRepository
{
    Q_OBJECT
public:
    GridTimeEditorRepository();

    GridEditor *createEditor() override;
    QString valueToText(const QVariant &value) override;
    bool textToValue(const QString &text, QVariant &value) override;
};

/// Posts the value in the form it was loaded in: a QDateTime, or a QDate for a date editor and a QTime for a time
/// editor.
class GridDateTimeEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridDateTimeEditor() = default;
    ~GridDateTimeEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void focusInEvent(QFocusEvent *event) override;
    /// The value that the widget shows, in the form an edit would post it; invalid outside edit mode. A blank value
    /// leaves the widget showing a date all the same.
    QVariant shownValue() const;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;
    virtual QDateTimeEdit *createDateTimeWidget();
    /// The type in which the edited value is posted when the loaded value does not say.
    virtual QVariant::Type editedType() const { return QVariant::DateTime; }

private Q_SLOTS:
    void dateTimeChanged(const QDateTime &dateTime);

private:
    GridDateTimeEditorRepository *repository() const;
    QVariant postedValue(const QDateTime &dateTime) const;

    QDateTimeEdit *m_dateTimeEdit = nullptr;
    bool m_loadedDateTime = false;
    /// What the widget showed after the last load, and whether the user has typed in it since.
    QDateTime m_loadedShown;
    GridTypingWatch *m_typing = nullptr;
};

class GridDateEditor : public GridDateTimeEditor
{
protected:
    QDateTimeEdit *createDateTimeWidget() override;
    QVariant::Type editedType() const override { return QVariant::Date; }
};

class GridTimeEditor : public GridDateTimeEditor
{
protected:
    QDateTimeEdit *createDateTimeWidget() override;
    QVariant::Type editedType() const override { return QVariant::Time; }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridDateTimeEditorRepository::Limits)

} // namespace Korvan
