#pragma once

#include <QStringList>

class VedadoXMLReader;
class VedadoXMLWriter;

/// What the text and the string-list source share: rows that are cut into fields at one Latin-1 character.
/// There is no quoting, and fields are not trimmed.
class VedadoDelimitedRows
{
public:
    enum Delimiter : int { Tab, Comma, Semicolon, Space, VerticalBar, CustomDelimiter };

    Delimiter columnDelimiter() const { return m_delimiter; }
    /// Sets the character too, except for CustomDelimiter.
    void setColumnDelimiter(Delimiter delimiter);
    char delimiterCharacter() const { return m_character; }
    void setCustomDelimiterCharacter(char character);

protected:
    VedadoDelimitedRows() = default;
    ~VedadoDelimitedRows() = default;

    void readDelimiter(VedadoXMLReader *reader);
    void writeDelimiter(VedadoXMLWriter *writer) const;

    QStringList split(const QString &row) const;
    /// A negative column counts from the end; a column beyond the row is empty.
    QString field(const QString &row, int column) const;

private:
    Delimiter m_delimiter = Tab;
    char m_character = '\t';

    // The row that field() saw last, so that reading all its columns splits it once.
    mutable QString m_splitRow;
    mutable QStringList m_fields;
};
