#include "vedadosqllexer_p.h"

#include <QRegularExpression>

#include <algorithm>

VedadoSqlLexer::VedadoSqlLexer(const QString &text, const QVector<VedadoSqlScript::Token> &tokens,
                               QSqlDriver::DbmsType dbms)
    : m_text(text), m_tokens(tokens), m_dbms(dbms)
{
    for (int index = 0; index < tokens.size(); ++index)
        m_tokenAt.insert(tokens.at(index).begin, index);
}

QVector<VedadoSqlScript::Statement> VedadoSqlLexer::statements()
{
    while (m_position < m_text.size()) {
        if (isAt(u";"))
            endStatement();
        else if (!readComment() && !readValue() && !readQuoted())
            readCode();
    }
    endStatement();
    return m_statements;
}

void VedadoSqlLexer::endStatement()
{
    if (m_hasCode) {
        if (m_current.bindings.isEmpty())
            m_current.text = m_text.mid(m_statementBegin, m_position - m_statementBegin);
        m_statements.append(m_current);
    }
    m_current = {};
    m_hasCode = false;
    m_statementBegin = ++m_position;
}

void VedadoSqlLexer::readCode()
{
    const QChar character = m_text.at(m_position++);
    m_current.text += character;
    m_hasCode = m_hasCode || !character.isSpace();
}

bool VedadoSqlLexer::readComment()
{
    // To MySQL "1--1" is a subtraction.
    const bool isLineComment =
        isMySql() ? isAt(u"#") || (isAt(u"--") && m_text.midRef(m_position + 2, 1).trimmed().isEmpty()) : isAt(u"--");
    int end = 0;
    if (isLineComment) {
        end = m_text.indexOf('\n', m_position);
        end = end < 0 ? m_text.size() : end;
    } else if (isAt(u"/*")) {
        end = blockCommentEnd();
    } else {
        return false;
    }

    // Qt looks for placeholders without knowing comments, so a prepared text keeps only those that the server reads.
    const bool isExecutable = isMySql() && isAt(u"/*!");
    if (isExecutable || isAt(u"/*+"))
        m_current.text += m_text.midRef(m_position, end - m_position);
    else
        m_current.text += ' ';
    m_hasCode = m_hasCode || isExecutable;
    m_position = end;
    return true;
}

int VedadoSqlLexer::blockCommentEnd() const
{
    const bool nests = isPostgres() || m_dbms == QSqlDriver::MSSqlServer;
    int depth = 1;
    for (int position = m_position + 2; position < m_text.size(); ++position) {
        const QStringRef mark = m_text.midRef(position, 2);
        if (mark == QLatin1String("*/")) {
            if (--depth == 0)
                return position + 2;
            ++position;
        } else if (nests && mark == QLatin1String("/*")) {
            ++depth;
            ++position;
        }
    }
    return m_text.size();
}

bool VedadoSqlLexer::readValue()
{
    const int begin = m_position;
    const std::optional<Piece> value = takeValue();
    if (value)
        addBinding(begin, false, {*value});
    return value.has_value();
}

std::optional<VedadoSqlLexer::Piece> VedadoSqlLexer::takeValue()
{
    if (const int token = m_tokenAt.value(m_position, -1); token >= 0) {
        m_position = m_tokens.at(token).end;
        return Piece{Piece::TokenValue, {}, token};
    }
    for (const QStringView key : {u"{ID}", u"{PK}"}) {
        if (isAt(key)) {
            m_position += int(key.size());
            return Piece{Piece::ForeignKey, {}, -1};
        }
    }
    return std::nullopt;
}

void VedadoSqlLexer::addBinding(int begin, bool isLiteral, const QVector<Piece> &pieces)
{
    m_current.bindings.append({begin, m_position, isLiteral, pieces});
    m_current.text += '?';
    // Run together with a digit it would be a numbered placeholder.
    if (m_position < m_text.size() && m_text.at(m_position).isDigit())
        m_current.text += ' ';
    m_hasCode = true;
}

bool VedadoSqlLexer::readQuoted()
{
    const std::optional<Quoting> quoting = quotingHere();
    if (!quoting)
        return false;

    const int begin = m_position;
    m_position += quoting->opening.size();
    QVector<Piece> pieces;
    const bool isLiteral = takeQuotedContent(*quoting, pieces) && !quoting->isName;
    const auto isValue = [](const Piece &piece) { return piece.kind != Piece::Text; };
    const QStringRef written = m_text.midRef(begin, m_position - begin);

    if (isLiteral && std::any_of(pieces.cbegin(), pieces.cend(), isValue)) {
        addBinding(begin, true, pieces);
    } else if (isLiteral && !quoting->doublesClosing) {
        // Qt's search for placeholders knows no dollar quotes either.
        m_current.text += '\'' + pieces.value(0).text.replace('\'', QLatin1String("''")) + '\'';
    } else if (isLiteral && quoting->hasBackslashEscapes && quoting->closing == '\'') {
        // Nor that a backslash can escape a quote.
        static const QRegularExpression escapedQuote(R"((?<!\\)((?:\\\\)*)\\')");
        m_current.text += written.toString().replace(escapedQuote, "\\1''");
    } else {
        m_current.text += written;
    }
    m_hasCode = true;
    return true;
}

std::optional<VedadoSqlLexer::Quoting> VedadoSqlLexer::quotingHere() const
{
    const auto literal = [](const QString &opening, bool hasBackslashEscapes) {
        return Quoting{opening, opening.right(1), false, true, hasBackslashEscapes};
    };
    const auto name = [](const QString &opening, const QString &closing) { return Quoting{opening, closing, true}; };
    const bool isSqlite = m_dbms == QSqlDriver::SQLite;

    if (isAt(u"'"))
        return literal("'", isMySql());
    if (isAtWordStart() && (isAt(u"N'") || isAt(u"n'")) && !isSqlite)
        return literal("N'", isMySql());
    if (isAtWordStart() && (isAt(u"E'") || isAt(u"e'")) && isPostgres())
        return literal("E'", true);
    // MySQL and SQLite take a text in double quotes for a literal, the latter whenever it names no column.
    if (isAt(u"\""))
        return isMySql() || isSqlite ? literal("\"", isMySql()) : name("\"", "\"");
    if (isAt(u"`") && !isPostgres())
        return name("`", "`");
    if (isAt(u"[") && (isSqlite || m_dbms == QSqlDriver::MSSqlServer || m_dbms == QSqlDriver::Sybase))
        return name("[", "]");
    return isAt(u"$") && isAtWordStart() ? dollarQuotingHere() : std::nullopt;
}

std::optional<VedadoSqlLexer::Quoting> VedadoSqlLexer::dollarQuotingHere() const
{
    static const QRegularExpression pattern(R"(\$(?:[\p{L}_][\p{L}\d_]*)?\$)");
    const QRegularExpressionMatch tag =
        pattern.match(m_text, m_position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    // An unknown database may be PostgreSQL behind ODBC.
    if (!tag.hasMatch() || !(isPostgres() || m_dbms == QSqlDriver::UnknownDbms))
        return std::nullopt;
    return Quoting{tag.captured(), tag.captured(), false, false};
}

/// False when the text ends before the closing mark.
bool VedadoSqlLexer::takeQuotedContent(const Quoting &quoting, QVector<Piece> &pieces)
{
    const auto addText = [&pieces](const QString &text) {
        if (pieces.isEmpty() || pieces.last().kind != Piece::Text)
            pieces.append(Piece());
        pieces.last().text += text;
    };

    while (m_position < m_text.size()) {
        if (isAt(quoting.closing)) {
            m_position += quoting.closing.size();
            if (!quoting.doublesClosing || !isAt(quoting.closing))
                return true;
            addText(m_text.at(m_position++));
        } else if (const std::optional<Piece> value = takeValue()) {
            pieces.append(*value);
        } else if (quoting.hasBackslashEscapes && isAt(u"\\") && m_position + 1 < m_text.size()) {
            addText(takeBackslashEscape());
        } else {
            addText(m_text.at(m_position++));
        }
    }
    return false;
}

QString VedadoSqlLexer::takeBackslashEscape()
{
    if (isPostgres()) {
        static const QRegularExpression pattern(
            R"(\\(?:([0-7]{1,3})|(?|x([[:xdigit:]]{1,2})|u([[:xdigit:]]{4})|U([[:xdigit:]]{8}))))");
        enum Capture { Octal = 1, Hexadecimal };
        const QRegularExpressionMatch number =
            pattern.match(m_text, m_position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (number.hasMatch()) {
            m_position = number.capturedEnd();
            const uint code = number.capturedLength(Octal) > 0 ? number.capturedRef(Octal).toUInt(nullptr, 8)
                                                               : number.capturedRef(Hexadecimal).toUInt(nullptr, 16);
            return QString::fromUcs4(&code, 1);
        }
    }

    const QChar escaped = m_text.at(m_position + 1);
    m_position += 2;
    if (isMySql() && (escaped == '%' || escaped == '_')) // These keep their backslash, for LIKE.
        return QLatin1Char('\\') + QString(escaped);
    const int control = QStringView(u"bfnrt").indexOf(escaped);
    return control >= 0 ? QStringView(u"\b\f\n\r\t").at(control) : escaped;
}

bool VedadoSqlLexer::isAtWordStart() const
{
    const QChar before = m_position > 0 ? m_text.at(m_position - 1) : QLatin1Char(' ');
    return !before.isLetterOrNumber() && before != '_' && before != '$';
}
