#include "ZCInputDialog.h"

ZCInputDialog::ZCInputDialog(QWidget *pParent, Qt::WindowFlags flags) : QInputDialog(pParent, flags) {}

void ZCInputDialog::OpenAndDelete(const QString &szTitle, const QString &szLabel)
{
    setWindowTitle(szTitle);
    setLabelText(szLabel);
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::open();
}

void ZCInputDialog::OpenAndDeleteGetItem(const QString &szTitle, const QString &szLabel, const QStringList &items,
                                         bool bEditable)
{
    setComboBoxItems(items);
    setComboBoxEditable(bEditable);
    OpenAndDelete(szTitle, szLabel);
}

void ZCInputDialog::OpenAndDeleteGetText(const QString &szTitle, const QString &szLabel, QLineEdit::EchoMode echo,
                                         const QString &szText)
{
    setTextEchoMode(echo);
    setTextValue(szText);
    OpenAndDelete(szTitle, szLabel);
}

ZCInputPasswordDialog::ZCInputPasswordDialog(QWidget *pParent, Qt::WindowFlags flags) : ZCInputDialog(pParent, flags) {}

void ZCInputPasswordDialog::OpenAndDelete()
{
    setTextEchoMode(QLineEdit::Password);
    ZCInputDialog::OpenAndDelete(tr("Proyecto protegido"), tr("Introduzca contraseña"));
}
