#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DIZCodeEditDialog;
}

/// A modal dialog that edits a piece of free text (HTML options, conditional-format code) in a code editor with
/// the SQL highlighter. Callers make it on the stack, set the text, run exec() and take codeText() only when it
/// was accepted.
class DIZCodeEditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DIZCodeEditDialog(QWidget *parent = nullptr);
    ~DIZCodeEditDialog() override;

    QString codeText() const;
    void setCodeText(const QString &text);

private:
    std::unique_ptr<Ui::DIZCodeEditDialog> m_ui;
};
