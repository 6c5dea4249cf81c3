/*
 * Hands the patterns and formats for script text to the base class, once, in the constructor. The
 * order of the addRule() calls is the precedence, so moving one changes which colour wins where
 * two patterns match the same text.
 */
#include "scripthighlighter.h"

namespace {

// The word boundaries limit a match to whole words: "int" is coloured, the end of "print" is not.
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

} // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument *document) : DIZRuleHighlighter(document)
{
    m_keywordFormat = colouredFormat(Qt::darkBlue, QFont::Bold);
    for (const QString &pattern : keywordPatterns)
        addRule(QRegExp(pattern), m_keywordFormat);

    m_classFormat = colouredFormat(Qt::darkMagenta, QFont::Bold);
    // Only letters may follow the Q: QString matches, a name with a digit or an underscore does
    // not.
    addRule(QRegExp(QStringLiteral("\\bQ[A-Za-z]+\\b")), m_classFormat);

    m_singleLineCommentFormat = colouredFormat(Qt::red);
    addRule(QRegExp(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat);

    m_multiLineCommentFormat = colouredFormat(Qt::red);

    m_quotationFormat = colouredFormat(Qt::darkGreen);
    // Coming after the comment rule, this one takes back a literal such as "a//b", whose tail was
    // coloured as a comment.
    addRule(QRegExp(QStringLiteral("\".*\"")), m_quotationFormat);

    m_functionFormat = colouredFormat(Qt::blue, QFont::Normal, true);
    // The lookahead leaves the parenthesis uncoloured. As a later rule it also wins over the
    // keywords: "if(" gets the function format, while "if (" keeps the keyword's.
    addRule(QRegExp(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat);

    m_tokenFormat = colouredFormat(Qt::black, QFont::Bold);
    addRule(QRegExp(QStringLiteral("[$][DPFSV][{].*[}]")), m_tokenFormat);

    setCommentMarkers(QRegExp(QStringLiteral("/\\*")), QRegExp(QStringLiteral("\\*/")), m_multiLineCommentFormat);
}
