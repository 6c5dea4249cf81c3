#pragma once

#include <QPlainTextEdit>

/// The plain-text editor of the designer's code dialogs, in "Courier" at 10 points.
class DIZSqlTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DIZSqlTextEdit(QWidget *parent = nullptr);

    /// Puts an SQL highlighter on the editor's document.
    virtual void installHighlighter();
    /// Shows the text with its tab characters removed.
    virtual void setAdjustedText(const QString &text);
};
