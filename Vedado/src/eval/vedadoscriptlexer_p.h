#pragma once

#include <QString>
#include <QStringView>

/// Follows script code as it is put together, to tell whether a value added next would stand inside a literal.
class VedadoScriptLexer
{
public:
    void read(QStringView code);

    /// Inside a string, a regular expression or a comment.
    bool isInLiteral() const;

    /// The value as the inside of a literal of any kind. Only letters, digits and harmless marks stay as they are,
    /// so the result holds no token, and cannot call anything even where a slash made the lexer misjudge the place.
    static QString escaped(const QString &value);
    /// The value as one operand: a number or a boolean as it is, anything else as a string literal.
    static QString operand(const QString &value);

private:
    enum State { Code, AfterSlash, String, RegExp, RegExpClass, LineComment, BlockComment };

    void readCode(QChar c);
    void readAfterSlash(QChar c);
    void readLiteral(QChar c);
    bool expectsOperand() const;

    State m_state = Code;
    QChar m_quote;
    QChar m_previous;
    bool m_afterBackslash = false;
    bool m_afterOperand = false;
    /// The word that the code read so far ends in, blanks aside.
    QString m_word;
};
