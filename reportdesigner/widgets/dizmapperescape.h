#pragma once

#include <QObject>
#include <QPointer>

class QDataWidgetMapper;
class QDialog;

/// Lets Escape in a field that a QDataWidgetMapper edits cancel the dialog, as it does anywhere else in it.
/// The mapper's delegate takes Escape in each of its fields to revert that field, so without this the key never
/// reaches the dialog while a field has the focus, which in a list dialog is nearly always.
class DIZMapperEscape : public QObject
{
    Q_OBJECT
public:
    /// Watches the fields that the mapper maps now. Call it after the mappings and the delegate are set, so that
    /// this filter comes before the delegate's.
    static void install(QDataWidgetMapper *mapper, QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DIZMapperEscape(QDialog *dialog);

    QPointer<QDialog> m_dialog;
};
