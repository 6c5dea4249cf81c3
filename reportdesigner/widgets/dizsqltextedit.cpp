/*
 * Sets the editor's font and provides the two overridable steps, highlighting and filling in text.
 */
#include "dizsqltextedit.h"

#include "dizsqleditorhighlighter.h"

namespace {

constexpr int fontPointSize = 10;

} // namespace

DIZSqlTextEdit::DIZSqlTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(QFont(QStringLiteral("Courier"), fontPointSize));
}

void DIZSqlTextEdit::installHighlighter()
{
    // The document is the highlighter's parent and deletes it, so no pointer is kept.
    new DIZSqlEditorHighlighter(document());
}

void DIZSqlTextEdit::setAdjustedText(const QString &text)
{
    setPlainText(QString(text).remove(QLatin1Char('\t')));
}
