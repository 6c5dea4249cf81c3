#pragma once

#include "vedadosqlscript_p.h"

#include <QHash>

/// Knows just enough SQL to tell code from literals, quoted names and comments: it splits a text at its semicolons
/// and puts placeholders where it names values.
class VedadoSqlLexer
{
public:
    VedadoSqlLexer(const QString &text, const QVector<VedadoSqlScript::Token> &tokens, QSqlDriver::DbmsType dbms);

    QVector<VedadoSqlScript::Statement> statements();

private:
    using Piece = VedadoSqlScript::Piece;

    struct Quoting
    {
        QString opening;
        QString closing;
        bool isName = false;        ///< A name cannot be bound.
        bool doublesClosing = true; ///< The closing mark written twice stands for itself.
        bool hasBackslashEscapes = false;
    };

    bool readComment();
    bool readValue();
    bool readQuoted();
    void readCode();
    void endStatement();

    int blockCommentEnd() const;
    std::optional<Quoting> quotingHere() const;
    std::optional<Quoting> dollarQuotingHere() const;
    std::optional<Piece> takeValue();
    bool takeQuotedContent(const Quoting &quoting, QVector<Piece> &pieces);
    QString takeBackslashEscape();
    void addBinding(int begin, bool isLiteral, const QVector<Piece> &pieces);

    bool isAt(QStringView text) const { return QStringView(m_text).mid(m_position).startsWith(text); }
    bool isAtWordStart() const;
    bool isPostgres() const { return m_dbms == QSqlDriver::PostgreSQL; }
    bool isMySql() const { return m_dbms == QSqlDriver::MySqlServer; }

    const QString m_text;
    const QVector<VedadoSqlScript::Token> m_tokens;
    const QSqlDriver::DbmsType m_dbms;
    QHash<int, int> m_tokenAt;
    int m_position = 0;

    QVector<VedadoSqlScript::Statement> m_statements;
    VedadoSqlScript::Statement m_current;
    int m_statementBegin = 0;
    bool m_hasCode = false;
};
