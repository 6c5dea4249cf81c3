#include "scripthighlighter.h"

namespace {

const QStringList keywordPatterns = {
    QStringLiteral("\\bchar\\b"),     QStringLiteral("\\bclass\\b"),     QStringLiteral("\\bconst\\b"),
    QStringLiteral("\\bdouble\\b"),   QStringLiteral("\\benum\\b"),      QStringLiteral("\\bexplicit\\b"),
    QStringLiteral("\\bfriend\\b"),   QStringLiteral("\\binline\\b"),    QStringLiteral("\\bint\\b"),
    QStringLiteral("\\blong\\b"),     QStringLiteral("\\bnamespace\\b"), QStringLiteral("\\boperator\\b"),
    QStringLiteral("\\bprivate\\b"),  QStringLiteral("\\bprotected\\b"), QStringLiteral("\\bpublic\\b"),
    QStringLiteral("\\bshort\\b"),    QStringLiteral("\\bsignals\\b"),   QStringLiteral("\\bsigned\\b"),
    QStringLiteral("\\bslots\\b"),    QStringLiteral("\\bstatic\\b"),    QStringLiteral("\\bstruct\\b"),
    QStringLiteral("\\btemplate\\b"), QStringLiteral("\\btypedef\\b"),   QStringLiteral("\\btypename\\b"),
    QStringLiteral("\\bunion\\b"),    QStringLiteral("\\bunsigned\\b"),  QStringLiteral("\\bvirtual\\b"),
    QStringLiteral("\\bvoid\\b"),     QStringLiteral("\\bvolatile\\b"),  QStringLiteral("\\bif\\b"),
    QStringLiteral("\\belse\\b"),     QStringLiteral("\\bswitch\\b"),    QStringLiteral("\\breturn\\b"),
};

enum BlockState : int { OutsideComment = 0, InsideComment = 1 };

QTextCharFormat colouredFormat(Qt::GlobalColor color, int weight = QFont::Normal, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    if (weight != QFont::Normal)
        format.setFontWeight(weight);
    if (italic)
        format.setFontItalic(true);
    return format;
}

} // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    m_keywordFormat = colouredFormat(Qt::darkBlue, QFont::Bold);
    for (const QString &pattern : keywordPatterns)
        m_rules.append({QRegExp(pattern), m_keywordFormat});

    m_classFormat = colouredFormat(Qt::darkMagenta, QFont::Bold);
    m_rules.append({QRegExp(QStringLiteral("\\bQ[A-Za-z]+\\b")), m_classFormat});

    m_singleLineCommentFormat = colouredFormat(Qt::red);
    m_rules.append({QRegExp(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat});

    m_multiLineCommentFormat = colouredFormat(Qt::red);

    m_quotationFormat = colouredFormat(Qt::darkGreen);
    m_rules.append({QRegExp(QStringLiteral("\".*\"")), m_quotationFormat});

    m_functionFormat = colouredFormat(Qt::blue, QFont::Normal, true);
    m_rules.append({QRegExp(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});

    m_tokenFormat = colouredFormat(Qt::black, QFont::Bold);
    m_rules.append({QRegExp(QStringLiteral("[$][DPFSV][{].*[}]")), m_tokenFormat});

    m_commentStart = QRegExp(QStringLiteral("/\\*"));
    m_commentEnd = QRegExp(QStringLiteral("\\*/"));
}

void ScriptHighlighter::highlightBlock(const QString &text)
{
    for (HighlightingRule &rule : m_rules) {
        int index = rule.pattern.indexIn(text);
        while (index >= 0) {
            const int length = rule.pattern.matchedLength();
            setFormat(index, length, rule.format);
            index = rule.pattern.indexIn(text, index + length);
        }
    }

    setCurrentBlockState(OutsideComment);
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
