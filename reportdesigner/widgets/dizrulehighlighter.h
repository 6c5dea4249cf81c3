#pragma once

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

/// What the code highlighters share: an ordered list of patterns, each with its format, applied greedily one after
/// another so that a later one wins where they overlap; then a pass that colours comments between two markers and
/// carries one from a line to the next (block state 1 inside one). The document owns the highlighter.
class DIZRuleHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    struct HighlightingRule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    explicit DIZRuleHighlighter(QTextDocument *document);

    /// A format of one colour, bold or italic as asked.
    static QTextCharFormat colouredFormat(Qt::GlobalColor color, int weight = QFont::Normal, bool italic = false);

protected:
    void highlightBlock(const QString &text) override;

    void addRule(const QRegExp &pattern, const QTextCharFormat &format);
    void setCommentMarkers(const QRegExp &start, const QRegExp &end, const QTextCharFormat &format);

private:
    enum BlockState : int { OutsideComment = 0, InsideComment = 1 };

    QVector<HighlightingRule> m_rules;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    QTextCharFormat m_multiLineCommentFormat;
};
