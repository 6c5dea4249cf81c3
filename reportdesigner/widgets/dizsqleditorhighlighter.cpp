/*
 * Supplies the rules and comment markers for SQL; the scanning itself is done by the base class.
 * The constructor first builds the formats and then adds the rules, whose order decides the colour
 * where matches overlap: keywords come first and numbers last. Comments between the two markers
 * are painted after the rules and so cover them.
 */
#include "dizsqleditorhighlighter.h"

namespace {

// The order of the words has no effect: they share one format and match as whole words only. They
// go into a pattern unescaped, so a new entry should consist of letters.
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

// Every letter matches in either case: SELECT, Select and select alike.
QString anyCasePattern(const QString &keyword)
{
    // "AS" becomes \b[Aa][Ss]\b. The word boundaries at both ends keep it from matching inside a
    // longer word such as CASCADE.
    QString pattern = QStringLiteral("\\b");
    for (const QChar letter : keyword)
        pattern += QLatin1Char('[') + letter.toUpper() + letter.toLower() + QLatin1Char(']');
    return pattern + QStringLiteral("\\b");
}

} // namespace

DIZSqlEditorHighlighter::DIZSqlEditorHighlighter(QTextDocument *document) : DIZRuleHighlighter(document)
{
    // Set the formats before adding the rules: addRule() stores a copy, so a later change to one
    // of these members would not reach the rule.
    m_keywordFormat = colouredFormat(Qt::darkBlue, QFont::Bold);
    m_singleLineCommentFormat = colouredFormat(Qt::darkGray);
    m_multiLineCommentFormat = colouredFormat(Qt::darkGray);
    m_quotationFormat = colouredFormat(Qt::red);
    m_functionFormat = colouredFormat(Qt::blue, QFont::Bold, true);
    m_numberFormat = colouredFormat(Qt::darkMagenta);
    m_tokenFormat = colouredFormat(Qt::black, QFont::Bold);

    for (const QString &keyword : keywords)
        addRule(QRegExp(anyCasePattern(keyword)), m_keywordFormat);
    addRule(QRegExp(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat);
    addRule(QRegExp(QStringLiteral("[\"'].*[\"']")), m_quotationFormat);
    // The lookahead requires a parenthesis right after the name but leaves it uncoloured. As this
    // rule follows the keywords, VALUES directly before "(" gets the function format, while with a
    // space between them it stays a keyword.
    addRule(QRegExp(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat);
    // A dollar sign, one capital letter and a text in braces. It comes after the quotation rule,
    // so a token inside a quoted string still stands out.
    addRule(QRegExp(QStringLiteral("[$][A-Z][{].*[}]")), m_tokenFormat);
    // Digits and dots between word boundaries: 12.5 is one match, while the 1 in col1 is none,
    // since no boundary lies between the letter and the digit.
    addRule(QRegExp(QStringLiteral("\\b[0-9.]+\\b")), m_numberFormat);

    // The asterisk is escaped because it is a quantifier in a pattern. The base class keeps its
    // own copy of the format.
    setCommentMarkers(QRegExp(QStringLiteral("/\\*")), QRegExp(QStringLiteral("\\*/")), m_multiLineCommentFormat);
}
