#pragma once

#include "ZAbstractDateTimeBrowser.h"
#include "ZDateEdit.h"

/// A ZDateEdit with a browse button, to which a subclass gives a meaning.
/// F4 belongs to that button; it opens the calendar only while the button is hidden.
class ZDateEditBrowser : public ZAbstractDateTimeBrowser
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)
public:
    explicit ZDateEditBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false);

    QDate date() const { return editor()->date(); }
    void setDate(const QDate &date) { editor()->setDate(date); }
    QDate maximumDate() const { return editor()->maximumDate(); }
    void setMaximumDate(const QDate &date) { editor()->setMaximumDate(date); }
    QDate minimumDate() const { return editor()->minimumDate(); }
    void setMinimumDate(const QDate &date) { editor()->setMinimumDate(date); }
    bool calendarPopup() const { return editor()->calendarPopup(); }
    void setCalendarPopup(bool bOn) { editor()->setCalendarPopup(bOn); }

signals:
    void dateChanged(const QDate &date);

private:
    ZDateEdit *editor() const { return static_cast<ZDateEdit *>(spinBox()); }
};
