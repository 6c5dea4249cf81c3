#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

/// Makes the Tab key of a plain-text editor insert a text (four spaces in the designer) at the cursor instead of
/// moving the focus. A child of the editor; the owner installs it with installEventFilter.
class DIZTextEditKeyPressEater : public QObject
{
    Q_OBJECT
public:
    DIZTextEditKeyPressEater(QPlainTextEdit *editor, const QString &text);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPlainTextEdit *m_editor;
    QString m_text;
};
