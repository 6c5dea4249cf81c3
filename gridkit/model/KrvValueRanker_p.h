#pragma once

#include "KrvVariantCompare_p.h"

#include <QHash>

#include <array>
#include <vector>

namespace Korvan {

/// Orders the values of a column as krv_variant_order() does, but reads each only once: values become integer keys,
/// texts four characters at a time, and the keys are sorted by radix. As long as the different values are
/// few, each is kept only once.
class ValueRanker
{
public:
    ValueRanker(int count, bool caseSensitive, bool localeAware);

    void add(const QVariant &value);

    /// For each value in the order added, a number below rankCount() that orders as the value does. Call it once.
    std::vector<int> takeRanks();
    int rankCount() const { return m_entryCount; }

private:
    struct Entry
    {
        quint64 key;
        quint32 subkey; ///< Decides between equal keys.
        int index;
    };
    using Entries = std::vector<Entry>;
    /// Carries the units that follow those in the key, so that short runs need not read their texts.
    struct TextEntry : Entry
    {
        quint64 next = 0;
    };
    using TextEntries = std::vector<TextEntry>;

    /// A text as it is compared, folded if case is ignored. What it shares with the first text is not stored again.
    struct Text
    {
        size_t offset; ///< Of the rest, in m_units.
        int shared;
        int length;
    };

    /// Entries whose texts are known to agree in their first `depth` characters.
    struct TextRun
    {
        int begin;
        int end;
        int depth;
        bool hasNext; ///< The entries' next units start at the depth.
    };

    template <typename Key>
    bool addIfSeen(QHash<Key, int> &seen, const Key &key);
    bool isCompared(ValueKind kind) const;
    template <typename E>
    void sortByKey(E *begin, E *end);
    void sortByBytes(Entry *begin, size_t count, quint64 varyingKeyBits, quint32 varyingSubkeyBits);
    template <typename E, typename Visit>
    void forEachRun(std::vector<E> &entries, int begin, int end, Visit visit);
    template <typename E>
    void setRank(const std::vector<E> &entries, int begin, int end, int rank);

    void rankByKey(Entries &entries, int firstRank);
    void rankByComparison(Entries &entries, int firstRank);
    void rankTexts(TextEntries &entries, int firstRank);
    void rankTextsByComparison(TextEntries &entries, const TextRun &run, int firstRank);
    void storeText(int index, const QString &text);
    char16_t unitAt(const Text &text, int position) const;
    int commonPrefix(const TextEntries &entries, const TextRun &run) const;
    void loadTextKey(TextEntry &entry, int depth) const;

    const int m_count;
    const bool m_caseSensitive;
    const bool m_localeAware;
    int m_entryCount = 0;
    std::vector<int> m_entryByValue;
    QHash<QPair<quint64, quint64>, int> m_seenKeys;
    QHash<QString, int> m_seenTexts;
    std::array<Entries, int(ValueKind::Other) + 1> m_entries; ///< Those of texts compared by units excepted.
    TextEntries m_textEntries;
    QString m_firstText;
    std::vector<Text> m_texts;
    std::vector<char16_t> m_units;
    std::vector<QVariant> m_compared;
    Entries m_scratch;
    std::vector<int> m_ranks; ///< By entry.
};

} // namespace Korvan
