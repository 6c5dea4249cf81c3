#pragma once

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

/// Colours script and expression text: an ordered list of patterns, each with its format and a later one winning
/// where they overlap, then a pass that carries a /* */ comment from one line to the next (block state 1 inside
/// one). The document owns the highlighter.
class ScriptHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    struct HighlightingRule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    explicit ScriptHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    QVector<HighlightingRule> m_rules;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_tokenFormat;
};
