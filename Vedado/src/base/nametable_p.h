#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

/// Maps codes to the words that stand for them in documents, and back:
///
///     constexpr NameTable<Qt::PenStyle> penStyles = {{Qt::SolidLine, "solid"}, {Qt::DashLine, "dash"}};
///
/// A code may be listed under several names: all are read, the first is written.
/// A constexpr table with more than Capacity entries does not compile.
template <typename Code, int Capacity = 32>
class NameTable
{
public:
    struct Entry
    {
        Code code{};
        const char *name = nullptr;
    };

    constexpr NameTable(std::initializer_list<Entry> entries)
    {
        for (const Entry &entry : entries)
            m_entries[m_size++] = entry;
    }

    /// The first name of the code, or the fallback when it has none.
    QString name(Code code, const char *fallback = nullptr) const
    {
        for (const Entry &entry : *this) {
            if (entry.code == code)
                return QString::fromLatin1(entry.name);
        }
        return QString::fromLatin1(fallback);
    }

    std::optional<Code> find(QStringView name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        for (const Entry &entry : *this) {
            if (name.compare(QLatin1String(entry.name), cs) == 0)
                return entry.code;
        }
        return std::nullopt;
    }

    /// The code of that name, or the fallback when the name is unknown.
    Code value(QStringView name, Code fallback, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return find(name, cs).value_or(fallback);
    }

    constexpr const Entry *begin() const { return m_entries; }
    constexpr const Entry *end() const { return m_entries + m_size; }

private:
    Entry m_entries[Capacity] = {};
    int m_size = 0;
};
