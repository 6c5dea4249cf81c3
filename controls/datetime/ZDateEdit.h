#pragma once

#include "ZDateTimeEdit.h"

/// The date-only form of ZDateTimeEdit. It reports its emptying through dateChanged().
class ZDateEdit : public ZDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    /// Starts on the 1st of January 2000, not empty.
    explicit ZDateEdit(QWidget *pParent = nullptr);
    explicit ZDateEdit(const QDate &date, QWidget *pParent = nullptr);
};
