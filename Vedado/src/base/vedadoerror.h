#pragma once

#include <QString>

/// The last error of a report definition. Readers, data sources and the run write it; callers test isOK().
class VedadoError
{
public:
    /// An empty message clears the error; the number is stored either way.
    void setError(const QString &message, int number = -1)
    {
        m_message = message;
        m_number = number;
    }

    bool error() const { return !m_message.isEmpty(); }
    bool isOK() const { return !error(); }
    QString errorMsg() const { return m_message; }
    int number() const { return m_number; }

private:
    QString m_message;
    int m_number = 0;
};
