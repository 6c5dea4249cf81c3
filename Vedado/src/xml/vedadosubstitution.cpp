/*
 * Replaces parameter tokens in a definition text in one pass that runs in the constructor, so the
 * results are ready once the object exists. The text is cut into tags, CDATA sections, comments
 * and what lies between them, and the pieces reach the result in document order. Two pieces of
 * state travel along: a stack that tells whether the open element holds code, and a flag for an
 * embedded script that has begun. Inserted values are not scanned again, so a token inside a value
 * stays as it is.
 */
#include "vedadosubstitution_p.h"

#include <QRegularExpression>

namespace {

// toHtmlEscaped() must come first: it escapes ampersands and would spoil the references that are
// added after it.
QString escaped(const QString &value)
{
    // A parser would normalise literal white space in an attribute.
    return value.toHtmlEscaped()
        .replace(QLatin1Char('\''), QLatin1String("&apos;"))
        .replace(QLatin1Char('\t'), QLatin1String("&#9;"))
        .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
        .replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

bool holdsCode(const QString &element, const QHash<QString, QString> &attributes)
{
    // With the source "parameter" the element's text is the name of a parameter, not a statement.
    if (element == "datasource")
        return attributes.value("type") == "sql" && attributes.value("source") != "parameter";
    return element == "script" || element == "cf" || attributes.value("ftype") == "exp"
           || attributes.value("resource") == "exp";
}

bool isCodeAttribute(const QString &name)
{
    return name == "printWhen" || name == "pageBreakExp";
}

/// Hands the pieces between the matches to \a onGap and the matches to \a onMatch, in their order.
template <typename OnGap, typename OnMatch>
void scan(const QString &text, const QRegularExpression &pattern, OnGap onGap, OnMatch onMatch)
{
    int position = 0;
    for (auto matches = pattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        onGap(text.mid(position, match.capturedStart() - position));
        onMatch(match);
        position = match.capturedEnd();
    }
    onGap(text.mid(position));
}

} // namespace

VedadoSubstitution::VedadoSubstitution(const QString &document, const QHash<QString, QString> &parameters)
    : m_parameters(parameters)
{
    // Quoted parts match as a whole, so a greater-than sign inside an attribute value does not end
    // the tag. The possessive quantifiers keep a tag that never closes from being retried in many
    // splits.
    static const QRegularExpression markup(
        R"((?<other><!--.*?-->|<\?.*?\?>)|(?<cdata><!\[CDATA\[.*?\]\]>)|<(?:[^>"']++|"[^"]*+"|'[^']*+')*+>)",
        QRegularExpression::DotMatchesEverythingOption);

    scan(
        document, markup, [this](const QString &text) { substitute(text, Text, inCodeElement()); },
        [this](const QRegularExpressionMatch &match) {
            if (match.capturedLength("other"))
                m_result += match.captured();
            else if (match.capturedLength("cdata"))
                substitute(match.captured(), CData, inCodeElement());
            else
                scanTag(match.captured());
        });
}

void VedadoSubstitution::scanTag(const QString &tag)
{
    static const QRegularExpression elementName(R"(^<([^\s/>]+))");
    static const QRegularExpression attribute(R"(([^\s=]+)\s*=\s*(["'])(.*?)\2)",
                                              QRegularExpression::DotMatchesEverythingOption);

    QHash<QString, QString> attributes;
    scan(
        tag, attribute, [this](const QString &text) { m_result += text; },
        [&](const QRegularExpressionMatch &match) {
            attributes.insert(match.captured(1), match.captured(3));
            // An embedded script does not run on from one attribute into the next, nor from a tag
            // into the text after it.
            m_inEmbeddedScript = false;
            substitute(match.captured(), Attribute, isCodeAttribute(match.captured(1)));
        });
    m_inEmbeddedScript = false;

    if (tag.startsWith("</")) {
        if (!m_codeElements.isEmpty())
            m_codeElements.removeLast();
    } else if (!tag.endsWith("/>") && !tag.startsWith("<!")) {
        // Children of a code element count as code too. Self-closing tags and declarations get no
        // entry, because no end tag would remove it.
        m_codeElements.append(inCodeElement() || holdsCode(elementName.match(tag).captured(1), attributes));
    }
}

void VedadoSubstitution::substitute(const QString &text, Place place, bool isCode)
{
    static const QRegularExpression token(
        R"(\{\{(?<plain>[^{}]*)\}\}|\$P\{(?<parameter>[^{}]*)\})"
        R"(|(?<open>(?:<|&lt;|&#0*60;|&#x0*3[cC];)%)|%(?:>|&gt;|&#0*62;|&#x0*3[eE];))");

    const auto onToken = [&](const QRegularExpressionMatch &match) {
        // The start position is tested because a length cannot tell an empty name, as in {{}},
        // from a group that took no part.
        const bool isPlain = match.capturedStart("plain") >= 0;
        const bool isParameter = match.capturedStart("parameter") >= 0;
        const QString name = isPlain ? match.captured("plain") : match.captured("parameter");
        const auto value = m_parameters.constFind(name);

        if (!isPlain && !isParameter) {
            m_inEmbeddedScript = match.capturedStart("open") >= 0;
            m_result += match.captured();
        } else if (value == m_parameters.constEnd()) {
            m_result += match.captured();
        } else if (isParameter && (isCode || m_inEmbeddedScript || value->contains("<%"))) {
            // The last case: pasted into a template, the value would run as a script of its own.
            m_deferredNames.insert(name);
            m_result += match.captured();
        } else {
            // References are not decoded inside CDATA, so the section is closed before the value
            // and reopened after it.
            m_result += place == CData ? "]]>" + escaped(*value) + "<![CDATA[" : escaped(*value);
        }
    };
    scan(
        text, token, [this](const QString &gap) { m_result += gap; }, onToken);
}
