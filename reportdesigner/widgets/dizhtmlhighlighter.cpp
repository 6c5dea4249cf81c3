/*
 * Colours HTML with a state machine that runs over one line at a time. highlightBlock() starts
 * from the state the previous line ended in, lets each state colour its stretch and choose the
 * next state, and stores the last one for the following line. Plain text leads into a comment, a
 * DOCTYPE or a tag; within a tag the scan alternates between body, attribute name and value until
 * a closing bracket returns it to plain text.
 */
#include "dizhtmlhighlighter.h"

#include "dizlog.h"

namespace {

const QString commentOpening = QStringLiteral("<!--");
const QString commentClosing = QStringLiteral("-->");
const QString docTypeOpening = QStringLiteral("<!DOCTYPE");

// Where the scan of a line stands: the state, and the first character it has not looked at.
struct Scan
{
    int state;
    int position;
};

} // namespace

DIZHtmlHighlighter::DIZHtmlHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    // Each construct that the scan colours needs an entry here; value() would otherwise return an
    // invalid colour.
    m_colors = {
        {DocTypeColor, QColor(192, 192, 192)},    {EntityColor, QColor(128, 128, 128)},
        {TagColor, QColor(136, 18, 128)},         {CommentColor, QColor(35, 110, 37)},
        {AttributeNameColor, QColor(153, 69, 0)}, {AttributeValueColor, QColor(36, 36, 170)},
    };
}

DIZHtmlHighlighter::~DIZHtmlHighlighter()
{
    qCDebug(lcDesigner, "delete highlighter");
}

void DIZHtmlHighlighter::highlightBlock(const QString &text)
{
    int state = previousBlockState();
    if (text.isEmpty()) {
        // An empty line has nothing to colour but must hand the state on, or a blank line inside a
        // comment would end the comment.
        setCurrentBlockState(state);
        return;
    }
    const int length = text.length();
    const auto colour = [this](int start, int count, Construct construct) {
        // Some states find an empty stretch, such as a tag name when the continued line starts
        // with a blank.
        if (count > 0)
            setFormat(start, count, m_colors.value(construct));
    };
    // A value in quotes runs through its closing quote, or to the end of the line, and the tag goes on after it.
    const auto quotedValue = [&](int start, QChar quote) {
        // The caller passes the position after the opening quote, so that quote stays uncoloured
        // while the closing one is included.
        const int close = text.indexOf(quote, start);
        const int end = close < 0 ? length : close + 1;
        colour(start, end - start, AttributeValueColor);
        return Scan{InTagBody, end};
    };

    int position = 0;
    // A step may change the state without moving on, as when the tag body meets the first letter
    // of a name. The loop still ends, because the state chosen then consumes that character.
    while (position < length) {
        const int start = position;
        switch (state) {
        case InDocType: {
            const int close = text.indexOf(QLatin1Char('>'), start);
            if (close < 0) {
                colour(start, length - start, DocTypeColor);
                position = length;
            } else {
                colour(start, close + 1 - start, DocTypeColor);
                position = close + 1;
                state = NormalText;
            }
            break;
        }
        case InComment: {
            // The search begins at the opening itself when the comment starts on this line, so the
            // opening is coloured with the rest.
            const int close = text.indexOf(commentClosing, start);
            if (close < 0) {
                colour(start, length - start, CommentColor);
                position = length;
            } else {
                const int end = close + commentClosing.length();
                colour(start, end - start, CommentColor);
                position = end;
                state = NormalText;
            }
            break;
        }
        case InTagName: {
            int end = start;
            // The stretch includes the opening bracket and any slash after it, so a closing tag is
            // coloured as one piece.
            while (end < length && !text.at(end).isSpace() && text.at(end) != QLatin1Char('>'))
                ++end;
            if (end < length && text.at(end) == QLatin1Char('>')) {
                colour(start, end + 1 - start, TagColor);
                position = end + 1;
                state = NormalText;
            } else {
                colour(start, end - start, TagColor);
                position = end;
                // At the end of the line the state stays InTagName, and the next line goes on with
                // the name.
                if (end < length)
                    state = InTagBody;
            }
            break;
        }
        case InTagBody: {
            const QChar c = text.at(start);
            if (c.isSpace() || c == QLatin1Char('/')) {
                position = start + 1;
            } else if (c == QLatin1Char('>')) {
                position = start + 1;
                state = NormalText;
            } else {
                // The position stays, so that the attribute name includes this character.
                state = InAttributeName;
            }
            break;
        }
        case InAttributeName: {
            int end = start;
            // A blank does not end the name, so attributes without a value are coloured together
            // with the name that follows them.
            while (end < length && text.at(end) != QLatin1Char('=') && text.at(end) != QLatin1Char('>')
                   && text.at(end) != QLatin1Char('/'))
                ++end;
            if (end < length && text.at(end) == QLatin1Char('=')) {
                // In href="x" this colours the five characters 0 to 4, "=" included; the quote at
                // 5 keeps the default colour, and 6 and 7 get the value colour.
                colour(start, end + 1 - start, AttributeNameColor);
                position = end + 1;
                state = AfterEquals;
            } else {
                colour(start, end - start, AttributeNameColor);
                position = end;
                if (end < length)
                    state = InTagBody;
            }
            break;
        }
        case AfterEquals: {
            int first = start;
            while (first < length && text.at(first).isSpace())
                ++first;
            if (first == length) {
                position = length;
                // A blank after the "=" ends the value; only an "=" at the very end waits for the next line.
                if (first > start)
                    state = InTagBody;
                break;
            }
            const QChar c = text.at(first);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                const int inside = first + 1;
                // A quote that is the last character leaves no value on this line, so the state
                // records which quote the next line has to look for.
                if (inside == length) {
                    state = c == QLatin1Char('\'') ? InSingleQuotedValue : InDoubleQuotedValue;
                    position = length;
                } else {
                    const Scan scan = quotedValue(inside, c);
                    state = scan.state;
                    position = scan.position;
                }
            } else {
                int end = first;
                // An unquoted value may be empty, as when the tag closes right after "="; the
                // position then stays on the bracket, and the tag body consumes it.
                while (end < length && !text.at(end).isSpace() && text.at(end) != QLatin1Char('>')
                       && text.at(end) != QLatin1Char('/'))
                    ++end;
                colour(first, end - first, AttributeValueColor);
                position = end;
                state = InTagBody;
            }
            break;
        }
        case InSingleQuotedValue:
        case InDoubleQuotedValue: {
            // The state tells which quote opened the value, so the other kind can appear inside
            // it.
            const Scan scan = quotedValue(start, state == InSingleQuotedValue ? QLatin1Char('\'') : QLatin1Char('"'));
            state = scan.state;
            position = scan.position;
            break;
        }
        default: {
            // Plain text keeps the default colour up to the next entity or markup.
            int at = start;
            while (at < length && text.at(at) != QLatin1Char('&') && text.at(at) != QLatin1Char('<'))
                ++at;
            if (at == length) {
                position = length;
            } else if (text.at(at) == QLatin1Char('&')) {
                // In "a &amp; b" the entity starts at 2 and its semicolon is at 6, so five
                // characters are coloured. Without a semicolon the colour runs to the end of the
                // line.
                const int close = text.indexOf(QLatin1Char(';'), at);
                const int end = close < 0 ? length : close + 1;
                colour(at, end - at, EntityColor);
                position = end;
            } else {
                // The position stays on the bracket so that the chosen state colours it too. The
                // comment and DOCTYPE openings are tested first, because any other bracket counts
                // as the start of a tag.
                position = at;
                if (text.midRef(at, commentOpening.length()) == commentOpening)
                    state = InComment;
                else if (text.midRef(at, docTypeOpening.length()).compare(docTypeOpening, Qt::CaseInsensitive) == 0)
                    state = InDocType;
                else
                    state = InTagName;
            }
            break;
        }
        }
    }
    // When this differs from the state stored before, Qt highlights the next line again, so
    // opening a comment recolours the lines below it.
    setCurrentBlockState(state);
}
