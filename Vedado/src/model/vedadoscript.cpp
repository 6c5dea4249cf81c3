#include "vedadoscript.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QVariant toArgument(const QString &part)
{
    if (part.contains(QLatin1Char('$')))
        return part;
    if (part.contains(QLatin1Char('"')))
        return part.mid(1, part.size() - 2);
    if (part.contains(QLatin1Char('.')))
        return part.toDouble();
    return part.toInt();
}

} // namespace

void VedadoScript::setArguments(const QString &text)
{
    // Either a quoted part, which ends at the first quote that a comma or the end follows, or all up to a comma.
    static const QRegularExpression parts(QStringLiteral(R"((?|\s*(".*?")\s*(?=,|$)|([^,]+)))"),
                                          QRegularExpression::DotMatchesEverythingOption);
    m_arguments.clear();
    for (auto matches = parts.globalMatch(text); matches.hasNext();)
        m_arguments.append(toArgument(matches.next().captured(1)));
}

QString VedadoScript::argumentsToString() const
{
    QStringList texts;
    for (const QVariant &argument : m_arguments)
        texts.append(argument.toString());
    return texts.join(QLatin1Char(','));
}
