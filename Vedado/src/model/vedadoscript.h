#pragma once

#include <QList>
#include <QString>
#include <QVariant>

/// A script stored in a report definition, which expressions call as $S{id(arguments)}.
class VedadoScript
{
public:
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    /// The script's code.
    QString function() const { return m_function; }
    void setFunction(const QString &code) { m_function = code; }

    bool hasArgument() const { return !m_arguments.isEmpty(); }
    QList<QVariant> &arguments() { return m_arguments; }
    const QList<QVariant> &arguments() const { return m_arguments; }
    void setArguments(const QList<QVariant> &arguments) { m_arguments = arguments; }
    /// Parses a comma-separated list. A part with a dollar sign stays as it is, for the caller to resolve; a part in
    /// double quotes is a text and may hold commas; any other is an int, or a double when it has a full stop.
    void setArguments(const QString &text);
    /// Joined by commas. Texts are not quoted, so parsing the result does not give the same types back.
    QString argumentsToString() const;

private:
    QString m_id;
    QString m_function;
    QList<QVariant> m_arguments;
};
