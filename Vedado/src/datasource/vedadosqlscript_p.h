#pragma once

#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

class VedadoEvaluator;

/// The text of an SQL source, cut into statements that have a placeholder wherever the text names a value.
class VedadoSqlScript
{
public:
    enum class Tokens { AreValues, AreText };

    /// A $P{...} or $D{...} in the text.
    struct Token
    {
        int begin = 0;
        int end = 0;
        bool isParameter = false;
        bool isMultiLine = false;
        QString content;
        QVariant value;
    };

    struct Piece
    {
        enum Kind { Text, TokenValue, ForeignKey };

        Kind kind = Text;
        QString text;
        int token = -1;
    };

    /// What one placeholder stands for: a single token or key, or a quoted literal that holds some.
    struct Binding
    {
        int begin = 0;
        int end = 0;
        bool isLiteral = false;
        QVector<Piece> pieces;
    };

    struct Statement
    {
        /// As written when there are no bindings; otherwise the text to prepare.
        QString text;
        QVector<Binding> bindings;
    };

    VedadoSqlScript(const QString &text, Tokens tokens);

    QString text() const { return m_text; }
    Tokens tokenMode() const { return m_tokenMode; }
    /// The text with "?" in the place of each token, or of the literal that holds it.
    QString textWithPlaceholders(QSqlDriver::DbmsType dbms);

    /// Takes the current values of the tokens, parameters first.
    void resolveTokens(VedadoEvaluator &evaluator);

    /// Without those that hold only blanks and comments. What counts as quoted depends on the database.
    const QVector<Statement> &statements(QSqlDriver::DbmsType dbms);
    /// A null foreign key binds NULL.
    QVariantList boundValues(const Statement &statement, const QString &foreignKey) const;

private:
    QVariant boundValue(const Binding &binding, const QString &foreignKey) const;

    QString m_text;
    Tokens m_tokenMode;
    QVector<Token> m_tokens;
    std::optional<QSqlDriver::DbmsType> m_lexedFor;
    QVector<Statement> m_statements;
};
