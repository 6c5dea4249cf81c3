/*
 * Puts the properties of the inner ZDateTimeEdit on the browser itself. The calls are forwarded
 * through editor() and no value is kept here, so the editor's rules for being empty hold for the
 * browser too.
 */
#pragma once

#include "ZAbstractDateTimeBrowser.h"
#include "ZDateTimeEdit.h"

/// A ZDateTimeEdit, empty at first, with a browse button, to which a subclass gives a meaning.
class ZDateTimeEditBrowser : public ZAbstractDateTimeBrowser
{
    Q_OBJECT
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime)
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QTime time READ time WRITE setTime)
    Q_PROPERTY(QDateTime maximumDateTime READ maximumDateTime WRITE setMaximumDateTime)
    Q_PROPERTY(QDateTime minimumDateTime READ minimumDateTime WRITE setMinimumDateTime)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QTime maximumTime READ maximumTime WRITE setMaximumTime)
    Q_PROPERTY(QTime minimumTime READ minimumTime WRITE setMinimumTime)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)
public:
    explicit ZDateTimeEditBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false);

    // Null while the editor is empty, as is date().
    QDateTime dateTime() const { return editor()->dateTime(); }
    // An invalid value empties the editor.
    void setDateTime(const QDateTime &dateTime) { editor()->setDateTime(dateTime); }
    QDate date() const { return editor()->date(); }
    void setDate(const QDate &date) { editor()->setDate(date); }
    // This is QDateTimeEdit's own function, so it returns a time even while the editor is empty.
    // Use dateTime() to test for a value.
    QTime time() const { return editor()->time(); }
    void setTime(const QTime &time) { editor()->setTime(time); }
    QDateTime maximumDateTime() const { return editor()->maximumDateTime(); }
    void setMaximumDateTime(const QDateTime &dateTime) { editor()->setMaximumDateTime(dateTime); }
    QDateTime minimumDateTime() const { return editor()->minimumDateTime(); }
    void setMinimumDateTime(const QDateTime &dateTime) { editor()->setMinimumDateTime(dateTime); }
    QDate maximumDate() const { return editor()->maximumDate(); }
    void setMaximumDate(const QDate &date) { editor()->setMaximumDate(date); }
    QDate minimumDate() const { return editor()->minimumDate(); }
    void setMinimumDate(const QDate &date) { editor()->setMinimumDate(date); }
    QTime maximumTime() const { return editor()->maximumTime(); }
    void setMaximumTime(const QTime &time) { editor()->setMaximumTime(time); }
    QTime minimumTime() const { return editor()->minimumTime(); }
    void setMinimumTime(const QTime &time) { editor()->setMinimumTime(time); }
    bool calendarPopup() const { return editor()->calendarPopup(); }
    void setCalendarPopup(bool bOn) { editor()->setCalendarPopup(bOn); }

signals:
    // Carries a null value when the user empties the editor.
    void dateTimeChanged(const QDateTime &dt);

private:
    // The cast holds because the constructor gives the base class a ZDateTimeEdit. Keep that type:
    // through a QDateTimeEdit pointer, dateTime(), date() and their setters would be Qt's, which
    // know nothing of an empty editor.
    ZDateTimeEdit *editor() const { return static_cast<ZDateTimeEdit *>(spinBox()); }
};
