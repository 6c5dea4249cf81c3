/*
 * Cuts rows of text into fields at a single delimiter character, and reads and writes the choice
 * of that character as XML attributes. Single fields come from a cache of delimiter positions,
 * filled on first access to a row, so reading many columns of one row scans it once. The cache
 * depends on the current character, so each change of it empties the cache.
 */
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

// Choosing the custom kind keeps the character in force until setCustomDelimiterCharacter()
// replaces it.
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
    forgetFields();
}

// A name that matches no kind leaves the present delimiter as it is.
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

// A negative column counts from the end. For "a,bb,c" the ends are 1, 4 and 6: column 1 starts at
// 2 and takes 2 characters, "bb", while column -1 becomes index 2, "c". Out of range gives a null
// string.
QString VedadoDelimitedRows::field(const QString &row, int column) const
{
    const std::vector<int> &ends = cut(row).ends;
    const int count = int(ends.size());
    const int index = column < 0 ? count + column : column;
    if (index < 0 || index >= count)
        return {};
    const int start = index == 0 ? 0 : ends[size_t(index) - 1] + 1;
    return row.mid(start, ends[size_t(index)] - start);
}

const VedadoDelimitedRows::CutRow &VedadoDelimitedRows::cut(const QString &row) const
{
    // More rows than a page shows side by side, and few enough that a long source keeps no second copy of itself.
    constexpr int mostCutRows = 1024;
    // Bounds wide rows: at 5000 fields each, 839 rows pass the limit of 4194304, and the next new
    // row empties the cache.
    constexpr qint64 mostCutFields = qint64(1) << 22;

    // The row that a cut keeps alive cannot give its address to another row.
    const auto found = m_cutRows.constFind(row.constData());
    if (found != m_cutRows.cend() && found->row.size() == row.size())
        return *found;
    if (m_cutRows.size() >= mostCutRows || m_cutFields > mostCutFields)
        forgetFields();

    CutRow cut{row, {}};
    const QChar delimiter = QLatin1Char(m_character);
    for (int end = row.indexOf(delimiter); end >= 0; end = row.indexOf(delimiter, end + 1))
        cut.ends.push_back(end);
    // The row's end closes the last field, so even an empty row has one field.
    cut.ends.push_back(row.size());
    m_cutFields += qint64(cut.ends.size());
    return *m_cutRows.insert(row.constData(), std::move(cut));
}

void VedadoDelimitedRows::forgetFields() const
{
    m_cutRows.clear();
    m_cutFields = 0;
}
