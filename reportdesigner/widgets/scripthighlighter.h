#pragma once

#include "dizrulehighlighter.h"

/// Colours script and expression text: an ordered list of patterns, each with its format and a later one winning
/// where they overlap, then a pass that carries a /* */ comment from one line to the next (block state 1 inside
/// one). The document owns the highlighter.
class ScriptHighlighter : public DIZRuleHighlighter
{
    Q_OBJECT
public:
    explicit ScriptHighlighter(QTextDocument *document);

private:
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_tokenFormat;
};
