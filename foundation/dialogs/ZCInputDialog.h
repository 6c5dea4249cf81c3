#pragma once

#include <QInputDialog>

/// A question that opens window-modal, returns at once and deletes itself when it closes.
/// The answer arrives through QInputDialog's signals, such as textValueSelected().
class ZCInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    explicit ZCInputDialog(QWidget *pParent = nullptr, Qt::WindowFlags flags = {});

    void OpenAndDelete(const QString &szTitle, const QString &szLabel);
    void OpenAndDeleteGetItem(const QString &szTitle, const QString &szLabel, const QStringList &items, bool bEditable);
    void OpenAndDeleteGetText(const QString &szTitle, const QString &szLabel,
                              QLineEdit::EchoMode echo = QLineEdit::Normal, const QString &szText = QString());
};

/// Asks for the password of a protected project. It neither checks nor keeps what is typed.
class ZCInputPasswordDialog : public ZCInputDialog
{
    Q_OBJECT
public:
    explicit ZCInputPasswordDialog(QWidget *pParent = nullptr, Qt::WindowFlags flags = {});

    void OpenAndDelete();
};
