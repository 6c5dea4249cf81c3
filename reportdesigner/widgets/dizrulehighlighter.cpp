/*
 * Colours one line of text at a time in two passes: first the rules in the order in which they
 * were added, then the comments, which paint over the rules. The block state is the only thing
 * carried between lines; it tells the next line whether it begins inside a comment.
 */
#include "dizrulehighlighter.h"

DIZRuleHighlighter::DIZRuleHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

QTextCharFormat DIZRuleHighlighter::colouredFormat(Qt::GlobalColor color, int weight, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    if (weight != QFont::Normal)
        format.setFontWeight(weight);
    if (italic)
        format.setFontItalic(true);
    return format;
}

void DIZRuleHighlighter::addRule(const QRegExp &pattern, const QTextCharFormat &format)
{
    m_rules.append({pattern, format});
}

void DIZRuleHighlighter::setCommentMarkers(const QRegExp &start, const QRegExp &end, const QTextCharFormat &format)
{
    m_commentStart = start;
    m_commentEnd = end;
    m_multiLineCommentFormat = format;
}

void DIZRuleHighlighter::highlightBlock(const QString &text)
{
    for (HighlightingRule &rule : m_rules) {
        // The search resumes behind each match, so a pattern has to match at least one character
        // to move it forward.
        int index = rule.pattern.indexIn(text);
        while (index >= 0) {
            const int length = rule.pattern.matchedLength();
            setFormat(index, length, rule.format);
            index = rule.pattern.indexIn(text, index + length);
        }
    }

    // Set the state on every line: when it differs from the line's former state,
    // QSyntaxHighlighter goes on to the next line as well.
    setCurrentBlockState(OutsideComment);
    if (m_commentStart.isEmpty())
        return;
    int start = previousBlockState() == InsideComment ? 0 : m_commentStart.indexIn(text);
    while (start >= 0) {
        // From the start marker itself, so "/*/" is a whole comment.
        const int end = m_commentEnd.indexIn(text, start);
        int length;
        if (end < 0) {
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            length = end - start + m_commentEnd.matchedLength();
        }
        setFormat(start, length, m_multiLineCommentFormat);
        start = m_commentStart.indexIn(text, start + length);
    }
}
