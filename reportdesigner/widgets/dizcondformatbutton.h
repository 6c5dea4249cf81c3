#pragma once

#include <QPushButton>

/// The "Conditional format..." button of the label and field dialogs. It keeps the item's conditional-format code
/// and edits it in the code editor dialog; the host writes the code into the item only when the host is accepted.
class DIZCondFormatButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DIZCondFormatButton(QWidget *parent = nullptr);

    QString conditionalFormatCode() const { return m_code; }
    void setConditionalFormatCode(const QString &code) { m_code = code; }

protected slots:
    /// Cancelling the editor keeps the code.
    void editCondFormatCode();

private:
    QString m_code;
};
