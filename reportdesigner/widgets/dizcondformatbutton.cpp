/*
 * Opens a fresh code editor dialog on each click, filled with the stored code, and takes the text
 * back on acceptance.
 */
#include "dizcondformatbutton.h"

#include "dizcodeeditdialog.h"

DIZCondFormatButton::DIZCondFormatButton(QWidget *parent) : QPushButton(parent)
{
    setText(tr("Conditional format..."));
    connect(this, &QPushButton::clicked, this, &DIZCondFormatButton::editCondFormatCode);
}

void DIZCondFormatButton::editCondFormatCode()
{
    DIZCodeEditDialog dialog(parentWidget());
    dialog.setCodeText(m_code);
    if (dialog.exec() == QDialog::Accepted)
        m_code = dialog.codeText();
}
