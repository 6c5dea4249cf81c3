#pragma once

#include <QColor>
#include <QHash>
#include <QSyntaxHighlighter>

/// Colours HTML source as it is typed. Each line is scanned once, character by character; the scanner's state at
/// the end of a line is the block state, so a comment, a DOCTYPE declaration or a tag that is still open continues on
/// the next line. Only foreground colours are set, and they are fixed. The document owns the highlighter.
class DIZHtmlHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    enum Construct : int {
        DocTypeColor = 0,
        EntityColor = 1,
        TagColor = 2,
        CommentColor = 3,
        AttributeNameColor = 4,
        AttributeValueColor = 5
    };
    Q_ENUM(Construct)

    /// The block states; -1 is also what Qt reports before the first stored state.
    enum State : int {
        NormalText = -1,
        InDocType = 0,
        InComment = 1,
        InTagName = 3,
        InTagBody = 4,
        InAttributeName = 5,
        InSingleQuotedValue = 6,
        InDoubleQuotedValue = 7,
        AfterEquals = 8
    };
    Q_ENUM(State)

    explicit DIZHtmlHighlighter(QTextDocument *document);
    ~DIZHtmlHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QHash<int, QColor> m_colors;
};
