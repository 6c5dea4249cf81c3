#include "ZCIPEdit.h"

#include <QRegExpValidator>

ZCIPEdit::ZCIPEdit(QWidget *pParent) : QLineEdit(pParent)
{
    setInputMask(QStringLiteral("000.000.000.000;_"));

    // The validator sees the mask's blanks, so each position is a digit or "_". The mask supplies the dots.
    const QString octet = QStringLiteral("((([0-9]|_)([0-9]|_)_)|"
                                         "(([0-1]|_)([0-9]|_)([0-9]|_))|"
                                         "(([2]|_)([0-4]|_)([0-9]|_))|"
                                         "(([2]|_)([5]|_)([0-5]|_)))");
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^(%1.%1.%1.%1)$").arg(octet)), this));
}
