#include "vedadodelimitedrows.h"

#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

namespace {

struct DelimiterKind
{
    VedadoDelimitedRows::Delimiter delimiter;
    const char *name;
    char character;
};

constexpr DelimiterKind delimiterKinds[] = {
    {VedadoDelimitedRows::Tab, "tab", '\t'},
    {VedadoDelimitedRows::Comma, "comma", ','},
    {VedadoDelimitedRows::Semicolon, "semicolon", ';'},
    {VedadoDelimitedRows::Space, "space", ' '},
    {VedadoDelimitedRows::VerticalBar, "vbar", '|'},
    {VedadoDelimitedRows::CustomDelimiter, "custom", '\0'},
};

const DelimiterKind *kindOf(VedadoDelimitedRows::Delimiter delimiter)
{
    for (const DelimiterKind &kind : delimiterKinds) {
        if (kind.delimiter == delimiter)
            return &kind;
    }
    return nullptr;
}

} // namespace

void VedadoDelimitedRows::setColumnDelimiter(Delimiter delimiter)
{
    m_delimiter = delimiter;
    const DelimiterKind *kind = kindOf(delimiter);
    if (kind && delimiter != CustomDelimiter)
        setCustomDelimiterCharacter(kind->character);
}

void VedadoDelimitedRows::setCustomDelimiterCharacter(char character)
{
    m_character = character;
    m_fields.clear();
}

void VedadoDelimitedRows::readDelimiter(VedadoXMLReader *reader)
{
    const QString name = reader->attribToString("columnDelimiter");
    for (const DelimiterKind &kind : delimiterKinds) {
        if (name != QLatin1String(kind.name))
            continue;
        setColumnDelimiter(kind.delimiter);
        if (kind.delimiter == CustomDelimiter && reader->isAttrib("customDelimChar"))
            setCustomDelimiterCharacter(reader->attribToString("customDelimChar").at(0).toLatin1());
    }
}

void VedadoDelimitedRows::writeDelimiter(VedadoXMLWriter *writer) const
{
    const DelimiterKind *kind = kindOf(m_delimiter);
    writer->writeAttribute("columnDelimiter", QString::fromLatin1(kind ? kind->name : ""));
    // XML cannot hold the character 0: the document would be unreadable.
    if (m_delimiter == CustomDelimiter)
        writer->writeAttribute("customDelimChar", m_character ? QString(QLatin1Char(m_character)) : QString());
}

QStringList VedadoDelimitedRows::split(const QString &row) const
{
    return row.split(QLatin1Char(m_character));
}

QString VedadoDelimitedRows::field(const QString &row, int column) const
{
    // m_splitRow keeps the row's characters alive, so the same address means the same row.
    if (m_fields.isEmpty() || row.constData() != m_splitRow.constData() || row.size() != m_splitRow.size()) {
        m_splitRow = row;
        m_fields = split(row);
    }
    const int index = column < 0 ? m_fields.size() + column : column;
    return index >= 0 ? m_fields.value(index) : QString();
}
