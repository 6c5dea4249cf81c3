#include "vedadomarkup_p.h"

namespace {

/// Appends CSS identifiers, of which a new one starts after each of the separators.
void appendIdentifiers(QString &css, const QString &text, QLatin1String separators = QLatin1String())
{
    bool atStart = true;
    for (const QChar c : text) {
        const bool separates = separators.contains(c);
        // An identifier cannot begin with a digit, not even after a hyphen.
        if (separates || c.unicode() > 0x7f || c.isLetter() || c == u'_' || c == u'-' || (c.isDigit() && !atStart))
            css += c;
        else
            css += u'\\' + QString::number(c.unicode(), 16) + u' ';
        atStart = separates || (atStart && c == u'-');
    }
}

} // namespace

QString VedadoMarkup::attribute(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

QString VedadoMarkup::comment(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1String("--"), QLatin1String("-&#45;"));
}

QString VedadoMarkup::urlPath(const QString &path)
{
    const QLatin1String reserved("%#?:\\");
    QString url;
    for (const QChar c : path) {
        if (c < u' ' || reserved.contains(c))
            url += QString::asprintf("%%%02X", c.unicode());
        else
            url += c;
    }
    return url;
}

QString VedadoMarkup::classSelector(QLatin1String element, const QString &className)
{
    QString selector;
    selector.reserve(element.size() + 1 + className.size());
    selector.append(element).append(u'.');
    appendIdentifiers(selector, className);
    return selector;
}

QString VedadoMarkup::fontFamily(const QString &family)
{
    QString declaration = QStringLiteral("font-family:");
    appendIdentifiers(declaration, family, QLatin1String(" ,"));
    return declaration + u';';
}
