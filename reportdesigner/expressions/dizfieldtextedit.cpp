/*
 * Turns key presses into completion. A key goes first to an open popup or to the Ctrl+Return
 * signal, then to QTextEdit, and only then is the word under the cursor read, so the prefix
 * includes the character just typed. One completer can serve several editors: the one that gains
 * focus becomes its widget, and a chosen entry is inserted by that editor alone.
 */
#include "dizfieldtextedit.h"

#include "dizeditorframe.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>

namespace {

// Typing one of these ends the word, so the popup closes.
const QString wordEndCharacters = QStringLiteral("()+<>-=");

// With the popup open these keys choose or dismiss an entry; keyPressEvent ignores them so that
// QCompleter handles them.
bool isCompleterKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

DIZFieldTextEdit::DIZFieldTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    dizKeepEditorFrame(this);
}

void DIZFieldTextEdit::setCompleter(QCompleter *completer)
{
    m_completer = completer;
    // These widths were measured by the former popup's view and need not fit the new one.
    m_entryWidths.clear();
    if (!completer)
        return;
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Its entries are single lines: the list need not measure each of them again whenever the prefix changes.
    if (auto list = qobject_cast<QListView *>(completer->popup()))
        list->setUniformItemSizes(true);
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this, &DIZFieldTextEdit::insertCompletion);
}

QString DIZFieldTextEdit::textUnderCursor() const
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText();
}

void DIZFieldTextEdit::insertCompletion(const QString &completion)
{
    if (!m_completer || m_completer->widget() != this)
        return;
    QTextCursor cursor = textCursor();
    // The prefix is the whole word even when the cursor is inside it, so going to the word's end
    // and back by the prefix length selects all of it. With the cursor in the middle of "tot",
    // three characters are replaced by "total", and the entry's own case wins over the typed one.
    cursor.movePosition(QTextCursor::EndOfWord);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, m_completer->completionPrefix().length());
    cursor.insertText(completion);
    setTextCursor(cursor);
}

void DIZFieldTextEdit::focusInEvent(QFocusEvent *event)
{
    if (m_completer)
        m_completer->setWidget(this);
    QTextEdit::focusInEvent(event);
}

void DIZFieldTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Tested before Ctrl+Return, so that with the list open Return picks an entry instead of
    // accepting the dialog.
    if (m_completer && m_completer->popup()->isVisible() && isCompleterKey(event->key())) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::ControlModifier) {
        emit ctrlEnter();
        return;
    }
    const bool shortcut = (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_Space;
    // Ctrl+Space is kept from QTextEdit, so it only asks for completion.
    if (!m_completer || !shortcut)
        QTextEdit::keyPressEvent(event);
    if (!m_completer)
        return;
    const bool modifierOnly =
        (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && event->text().isEmpty();
    if (modifierOnly)
        return;
    showPopup(shortcut, event->text());
}

void DIZFieldTextEdit::showPopup(bool forced, const QString &typed)
{
    const QString prefix = textUnderCursor();
    QAbstractItemView *popup = m_completer->popup();
    // Typing opens the list from the first letter of a word, while "(" hides it. Ctrl+Space skips
    // this test, so an empty prefix lists every entry.
    if (!forced && (typed.isEmpty() || prefix.isEmpty() || wordEndCharacters.contains(typed.right(1)))) {
        popup->hide();
        return;
    }
    // A popup that opens again starts at the first entry too, even when the prefix is the same.
    if (prefix != m_completer->completionPrefix() || !popup->isVisible()) {
        m_completer->setCompletionPrefix(prefix);
        popup->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    }
    // complete() takes the popup's width from this rectangle: a widest entry of 180 and a scroll
    // bar of 16 give 196, so the bar covers no text.
    QRect rect = cursorRect();
    rect.setWidth(popupContentWidth() + popup->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
}

int DIZFieldTextEdit::popupContentWidth()
{
    // What the popup's sizeHintForColumn(0) gives, without laying out every entry's text again at every key.
    QAbstractItemView *popup = m_completer->popup();
    const QAbstractItemModel *model = m_completer->completionModel();
    int width = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString text = index.data().toString();
        auto known = m_entryWidths.constFind(text);
        if (known == m_entryWidths.constEnd())
            known = m_entryWidths.insert(text, popup->sizeHintForIndex(index).width());
        width = qMax(width, *known);
    }
    return width;
}
