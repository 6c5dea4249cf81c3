#pragma once

#include "dizrulehighlighter.h"

/// Colours SQL text: keywords in any letter case, "//" comments, quoted strings, function names, the report's
/// value tokens such as $P{name} and numbers, a later rule winning where they overlap; then /* */ comments, which
/// continue across lines (block state 1 inside one). The document owns the highlighter.
class DIZSqlEditorHighlighter : public DIZRuleHighlighter
{
    Q_OBJECT
public:
    explicit DIZSqlEditorHighlighter(QTextDocument *document);

private:
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_numberFormat;
    QTextCharFormat m_tokenFormat;
};
