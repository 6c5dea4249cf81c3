/*
 * Passes QVariant::Date on, so that the base edits dates only.
 */
#include "ZDateEdit.h"

ZDateEdit::ZDateEdit(QWidget *pParent) : ZDateEdit(QDate(2000, 1, 1), pParent) {}

ZDateEdit::ZDateEdit(const QDate &date, QWidget *pParent) : ZDateTimeEdit(QVariant(date), QVariant::Date, pParent) {}
