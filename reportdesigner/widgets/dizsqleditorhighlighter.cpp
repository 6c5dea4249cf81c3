#include "dizsqleditorhighlighter.h"

namespace {

const QStringList keywords = {
    QStringLiteral("ADD"),       QStringLiteral("ALTER"),    QStringLiteral("AND"),        QStringLiteral("AS"),
    QStringLiteral("BEGIN"),     QStringLiteral("BY"),       QStringLiteral("CASCADE"),    QStringLiteral("CLOSE"),
    QStringLiteral("COMMIT"),    QStringLiteral("CREATE"),   QStringLiteral("CURSOR"),     QStringLiteral("DECLARE"),
    QStringLiteral("DEFAULT"),   QStringLiteral("DELETE"),   QStringLiteral("DESC"),       QStringLiteral("DISTINCT"),
    QStringLiteral("DROP"),      QStringLiteral("EXECUTE"),  QStringLiteral("EXISTS"),     QStringLiteral("EXTRACT"),
    QStringLiteral("FETCH"),     QStringLiteral("FLOAT"),    QStringLiteral("FOR"),        QStringLiteral("FROM"),
    QStringLiteral("FULL"),      QStringLiteral("GRANT"),    QStringLiteral("HAVING"),     QStringLiteral("IN"),
    QStringLiteral("INNER"),     QStringLiteral("INSERT"),   QStringLiteral("INTERVAL"),   QStringLiteral("INTO"),
    QStringLiteral("IS"),        QStringLiteral("BETWEEN"),  QStringLiteral("JOIN"),       QStringLiteral("LEADING"),
    QStringLiteral("LEFT"),      QStringLiteral("LIKE"),     QStringLiteral("LOCAL"),      QStringLiteral("NAMES"),
    QStringLiteral("NATIONAL"),  QStringLiteral("NATURAL"),  QStringLiteral("NCHAR"),      QStringLiteral("NO"),
    QStringLiteral("NOT"),       QStringLiteral("NULL"),     QStringLiteral("ON"),         QStringLiteral("OR"),
    QStringLiteral("OUTER"),     QStringLiteral("PARTIAL"),  QStringLiteral("PRIMARY"),    QStringLiteral("PRIVILEGES"),
    QStringLiteral("PROCEDURE"), QStringLiteral("PUBLIC"),   QStringLiteral("REFERENCES"), QStringLiteral("REVOKE"),
    QStringLiteral("RIGHT"),     QStringLiteral("ROLLBACK"), QStringLiteral("SELECT"),     QStringLiteral("SET"),
    QStringLiteral("SUBSTRING"), QStringLiteral("TO"),       QStringLiteral("TRAILING"),   QStringLiteral("TRIM"),
    QStringLiteral("UNION"),     QStringLiteral("UNIQUE"),   QStringLiteral("UPDATE"),     QStringLiteral("USING"),
    QStringLiteral("VALUES"),    QStringLiteral("VARCHAR"),  QStringLiteral("VARYING"),    QStringLiteral("VIEW"),
    QStringLiteral("WHERE"),     QStringLiteral("WITH"),     QStringLiteral("WORK"),       QStringLiteral("GROUP"),
    QStringLiteral("ORDER"),     QStringLiteral("SHOW"),     QStringLiteral("CALL"),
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

// Every letter matches in either case: SELECT, Select and select alike.
QString anyCasePattern(const QString &keyword)
{
    QString pattern = QStringLiteral("\\b");
    for (const QChar letter : keyword)
        pattern += QLatin1Char('[') + letter.toUpper() + letter.toLower() + QLatin1Char(']');
    return pattern + QStringLiteral("\\b");
}

} // namespace

DIZSqlEditorHighlighter::DIZSqlEditorHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    m_keywordFormat = colouredFormat(Qt::darkBlue, QFont::Bold);
    m_singleLineCommentFormat = colouredFormat(Qt::darkGray);
    m_multiLineCommentFormat = colouredFormat(Qt::darkGray);
    m_quotationFormat = colouredFormat(Qt::red);
    m_functionFormat = colouredFormat(Qt::blue, QFont::Bold, true);
    m_numberFormat = colouredFormat(Qt::darkMagenta);
    m_tokenFormat = colouredFormat(Qt::black, QFont::Bold);

    for (const QString &keyword : keywords)
        m_rules.append({QRegExp(anyCasePattern(keyword)), m_keywordFormat});
    m_rules.append({QRegExp(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat});
    m_rules.append({QRegExp(QStringLiteral("[\"'].*[\"']")), m_quotationFormat});
    m_rules.append({QRegExp(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});
    m_rules.append({QRegExp(QStringLiteral("[$][A-Z][{].*[}]")), m_tokenFormat});
    m_rules.append({QRegExp(QStringLiteral("\\b[0-9.]+\\b")), m_numberFormat});

    m_commentStart = QRegExp(QStringLiteral("/\\*"));
    m_commentEnd = QRegExp(QStringLiteral("\\*/"));
}

void DIZSqlEditorHighlighter::highlightBlock(const QString &text)
{
    for (auto &rule : m_rules) {
        int index = rule.first.indexIn(text);
        while (index >= 0) {
            const int length = rule.first.matchedLength();
            setFormat(index, length, rule.second);
            index = rule.first.indexIn(text, index + length);
        }
    }

    setCurrentBlockState(OutsideComment);
    int start = previousBlockState() == InsideComment ? 0 : m_commentStart.indexIn(text);
    while (start >= 0) {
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
