/*
 * Records the original text before QLineEdit emits textChanged, so slots already read the new one.
 */
#include "ZLineEdit.h"

ZLineEdit::ZLineEdit(QWidget *pParent) : QLineEdit(pParent) {}

ZLineEdit::ZLineEdit(const QString &szText, QWidget *pParent) : QLineEdit(szText, pParent) {}

void ZLineEdit::setText(const QString &szText)
{
    m_originalText = szText;
    QLineEdit::setText(szText);
}
