#include "vedadosqlscript_p.h"

#include "vedadoevaluator.h"
#include "vedadosqllexer_p.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QVector<VedadoSqlScript::Token> findTokens(const QString &text)
{
    static const QRegularExpression pattern(R"(\$([PD])\{(?:MLTXT\(([^)}\n]*)\))?([^}\n]*)\})");
    enum Capture { Kind = 1, MultiLineContent, Content };

    QVector<VedadoSqlScript::Token> tokens;
    for (QRegularExpressionMatchIterator matches = pattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        VedadoSqlScript::Token token;
        token.begin = match.capturedStart();
        token.end = match.capturedEnd();
        token.isParameter = match.capturedRef(Kind) == QLatin1String("P");
        token.isMultiLine = match.capturedStart(MultiLineContent) >= 0;
        token.content = match.captured(token.isMultiLine ? MultiLineContent : Content);
        tokens.append(token);
    }
    return tokens;
}

QString withEscapedLineBreaks(QString text)
{
    for (const char *lineBreak : {"\r\n", "\n\r", "\n"})
        text.replace(QLatin1String(lineBreak), QLatin1String("\\n"));
    return text;
}

void resolve(VedadoSqlScript::Token &token, VedadoEvaluator &evaluator)
{
    token.value.clear();
    const bool found = token.isParameter ? evaluator.getParameterValue(token.content, token.value)
                                         : evaluator.getDataSourceValue(token.content, token.value);
    if (!found)
        token.value.clear();
    else if (token.isMultiLine && !token.value.isNull())
        token.value = withEscapedLineBreaks(token.value.toString());
}

} // namespace

VedadoSqlScript::VedadoSqlScript(const QString &text, Tokens tokens) : m_text(text), m_tokenMode(tokens)
{
    if (tokens == Tokens::AreValues)
        m_tokens = findTokens(text);
}

QString VedadoSqlScript::textWithPlaceholders(QSqlDriver::DbmsType dbms)
{
    const auto isToken = [](const Piece &piece) { return piece.kind == Piece::TokenValue; };

    QString result;
    int copied = 0;
    for (const Statement &statement : statements(dbms)) {
        for (const Binding &binding : statement.bindings) {
            if (std::any_of(binding.pieces.begin(), binding.pieces.end(), isToken)) {
                result.append(m_text.midRef(copied, binding.begin - copied)).append('?');
                copied = binding.end;
            }
        }
    }
    return result.append(m_text.midRef(copied));
}

void VedadoSqlScript::resolveTokens(VedadoEvaluator &evaluator)
{
    for (const bool parameters : {true, false}) {
        for (Token &token : m_tokens) {
            if (token.isParameter == parameters)
                resolve(token, evaluator);
        }
    }
}

const QVector<VedadoSqlScript::Statement> &VedadoSqlScript::statements(QSqlDriver::DbmsType dbms)
{
    if (m_lexedFor != dbms) {
        m_statements = VedadoSqlLexer(m_text, m_tokens, dbms).statements();
        m_lexedFor = dbms;
    }
    return m_statements;
}

QVariantList VedadoSqlScript::boundValues(const Statement &statement, const QString &foreignKey) const
{
    QVariantList values;
    values.reserve(statement.bindings.size());
    for (const Binding &binding : statement.bindings)
        values.append(boundValue(binding, foreignKey));
    return values;
}

QVariant VedadoSqlScript::boundValue(const Binding &binding, const QString &foreignKey) const
{
    if (!binding.isLiteral) {
        const Piece &piece = binding.pieces.first();
        return piece.kind == Piece::ForeignKey ? QVariant(foreignKey) : m_tokens.at(piece.token).value;
    }

    // A parent without a row makes the whole literal NULL: '' is no number to PostgreSQL, and '%%' matches every row.
    QString text = QLatin1String("");
    for (const Piece &piece : binding.pieces) {
        if (piece.kind == Piece::Text) {
            text += piece.text;
        } else if (piece.kind == Piece::ForeignKey) {
            if (foreignKey.isNull())
                return QString();
            text += foreignKey;
        } else {
            const Token &token = m_tokens.at(piece.token);
            if (!token.isParameter && !token.value.isValid())
                return QString();
            if (!token.value.isNull())
                text += token.value.toString();
        }
    }
    return text;
}
