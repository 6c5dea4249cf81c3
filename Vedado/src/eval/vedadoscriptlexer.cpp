#include "vedadoscriptlexer_p.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool needsEscape(QChar c)
{
    return !c.isLetterOrNumber() && !QStringView(u" .,-_:").contains(c);
}

} // namespace

void VedadoScriptLexer::read(QStringView code)
{
    for (QChar c : code) {
        switch (m_state) {
        case Code:
            readCode(c);
            break;
        case AfterSlash:
            readAfterSlash(c);
            // The star that opens a comment is not the one that closes it.
            if (m_state == BlockComment)
                c = QChar();
            break;
        case LineComment:
            if (isLineEnd(c))
                m_state = Code;
            break;
        case BlockComment:
            if (c == u'/' && m_previous == u'*')
                m_state = Code;
            break;
        case String:
        case RegExp:
        case RegExpClass:
            readLiteral(c);
            break;
        }
        m_previous = c;
    }
}

bool VedadoScriptLexer::isInLiteral() const
{
    return m_state == AfterSlash ? expectsOperand() : m_state != Code;
}

void VedadoScriptLexer::readCode(QChar c)
{
    if (c.isSpace())
        return;
    if (c == u'/') {
        m_state = AfterSlash;
        return;
    }
    if (isWordCharacter(c)) {
        if (!isWordCharacter(m_previous))
            m_word.resize(0);
        m_word += c;
        m_afterOperand = true;
        return;
    }
    if (c == u'\'' || c == u'"') {
        m_state = String;
        m_quote = c;
    }
    const bool isIncrement = (c == u'+' || c == u'-') && c == m_previous;
    m_afterOperand = isIncrement || c == u')' || c == u']' || c == u'}';
    m_word.resize(0);
}

void VedadoScriptLexer::readAfterSlash(QChar c)
{
    if (c == u'/') {
        m_state = LineComment;
    } else if (c == u'*') {
        m_state = BlockComment;
    } else if (expectsOperand()) {
        m_state = RegExp;
        m_word.resize(0);
        readLiteral(c);
    } else {
        m_state = Code;
        m_afterOperand = false;
        m_word.resize(0);
        readCode(c);
    }
}

void VedadoScriptLexer::readLiteral(QChar c)
{
    if (m_afterBackslash) {
        m_afterBackslash = false;
    } else if (c == u'\\') {
        m_afterBackslash = true;
    } else if (m_state == RegExpClass) {
        if (c == u']')
            m_state = RegExp;
    } else if (m_state == RegExp && c == u'[') {
        m_state = RegExpClass;
    } else if (c == (m_state == String ? m_quote : QChar(u'/'))) {
        m_state = Code;
        m_afterOperand = true;
    }
}

bool VedadoScriptLexer::expectsOperand() const
{
    static constexpr QStringView keywords[] = {u"return", u"typeof", u"case", u"in", u"else", u"do", u"throw"};
    return !m_afterOperand || std::find(std::begin(keywords), std::end(keywords), m_word) != std::end(keywords);
}

QString VedadoScriptLexer::escaped(const QString &value)
{
    if (std::none_of(value.begin(), value.end(), needsEscape))
        return value;

    QString result;
    result.reserve(value.size() * 2);
    for (const QChar c : value) {
        if (!needsEscape(c)) {
            result += c;
            continue;
        }
        result += QLatin1String("\\u");
        for (int shift = 12; shift >= 0; shift -= 4)
            result += QLatin1Char("0123456789abcdef"[(c.unicode() >> shift) & 0xf]);
    }
    return result;
}

QString VedadoScriptLexer::operand(const QString &value)
{
    static const QRegularExpression plainOperand(
        QStringLiteral(R"(\A *(?:true|false|[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?) *\z)"));
    return plainOperand.match(value).hasMatch() ? value : QLatin1Char('"') + escaped(value) + QLatin1Char('"');
}
