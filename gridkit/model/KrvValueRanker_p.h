#pragma once

#include "KrvVariantCompare_p.h"

#include <array>
#include <vector>

namespace Korvan {

/// Orders the values of a column as krv_variant_order() does, but reads each only once: values become integer keys,
/// texts four characters at a time, and the keys are sorted by radix.
class ValueRanker
{
public:
    ValueRanker(int count, bool caseSensitive, bool localeAware);

    void add(const QVariant &value);

    /// For each value in the order added, the number of values that order before it. Call it once.
    std::vector<int> takeRanks();

private:
    struct Entry
    {
        quint64 key;
        quint32 subkey; ///< Decides between equal keys.
        int index;
    };
    using Entries = std::vector<Entry>;

    /// Entries whose texts are known to agree in their first `depth` characters.
    struct TextRun
    {
        int begin;
        int end;
        int depth;
    };

    bool isCompared(ValueKind kind) const;
    void sortByKey(Entry *begin, Entry *end);
    template <typename Visit>
    void forEachRun(Entries &entries, int begin, int end, Visit visit);
    void setRank(const Entries &entries, int begin, int end, int rank);

    void rankByKey(Entries &entries, int firstRank);
    void rankByComparison(Entries &entries, int firstRank);
    void rankTexts(Entries &entries, int firstRank);
    char16_t sortUnit(const QString &text, int position) const;
    int commonPrefix(const Entries &entries, const TextRun &run) const;
    void loadTextKey(Entry &entry, int depth) const;

    const int m_count;
    const bool m_caseSensitive;
    const bool m_localeAware;
    int m_added = 0;
    std::array<Entries, int(ValueKind::Other) + 1> m_entries;
    std::vector<QString> m_texts;
    std::vector<QVariant> m_compared;
    Entries m_scratch;
    std::vector<int> m_ranks;
};

} // namespace Korvan
