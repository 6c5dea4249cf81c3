#pragma once

#include <QCompleter>
#include <QHash>
#include <QPointer>
#include <QTextEdit>

/// A plain-text editor for report expressions and texts. It completes the word under the cursor from a completer
/// that its host owns and may share among several editors, and reports Ctrl+Return as ctrlEnter() so that a dialog
/// can accept itself from the keyboard. Tab and Backtab move the focus; rich text arrives as plain text.
class DIZFieldTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit DIZFieldTextEdit(QWidget *parent = nullptr);

    /// Not owned; null switches completion off. A completer given earlier is not disconnected: hosts delete it
    /// before they hand over a new one.
    void setCompleter(QCompleter *completer);
    QCompleter *completer() const { return m_completer; }
    /// The completion prefix: the word under the text cursor.
    QString textUnderCursor() const;

public slots:
    /// Replaces the whole word under the cursor by the completion, when this editor is the completer's widget.
    void insertCompletion(const QString &completion);

signals:
    void ctrlEnter();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void showPopup(bool forced, const QString &typed);
    /// The widest entry that the popup now lists; each entry is measured once.
    int popupContentWidth();

    // The host's; it may be deleted before the editor.
    QPointer<QCompleter> m_completer;
    QHash<QString, int> m_entryWidths;
};
