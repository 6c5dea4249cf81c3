/*
 * Catches the Tab key press ahead of the editor and inserts the configured text through a text
 * cursor.
 */
#include "diztexteditkeypresseater.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

DIZTextEditKeyPressEater::DIZTextEditKeyPressEater(QPlainTextEdit *editor, const QString &text)
    : QObject(editor), m_editor(editor), m_text(text)
{}

bool DIZTextEditKeyPressEater::eventFilter(QObject *object, QEvent *event)
{
    // Shift+Tab normally arrives as Key_Backtab and so passes through.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        // textCursor() returns a copy, so it is set back after the insertion; insertText()
        // replaces a selection.
        QTextCursor cursor = m_editor->textCursor();
        cursor.insertText(m_text);
        m_editor->setTextCursor(cursor);
        return true;
    }
    return QObject::eventFilter(object, event);
}
