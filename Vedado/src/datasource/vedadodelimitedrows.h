#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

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
    /// Forgets where the fields of the rows read so far end; a source calls it when it lets its rows go.
    void forgetFields() const;

private:
    /// Where each field of a row ends: at a delimiter, or at the end of the row.
    struct CutRow
    {
        QString row; ///< Keeps the characters alive, so that their address stays this row's own.
        std::vector<int> ends;
    };

    const CutRow &cut(const QString &row) const;

    Delimiter m_delimiter = Tab;
    char m_character = '\t';

    // Each row is cut once, also where the rows are read a column at a time, as a cross-tab reads them.
    mutable QHash<const QChar *, CutRow> m_cutRows;
    mutable qint64 m_cutFields = 0;
};
