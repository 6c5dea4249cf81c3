#include "KrvValueRanker_p.h"

#include "KrvVariantCompare.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace Korvan {

namespace {

constexpr quint64 signBit = quint64(1) << 63;
constexpr int unitsPerKey = 4;
constexpr quint32 textContinues = unitsPerKey + 1;
constexpr int smallestRadixSort = 128;
constexpr int largeRadixSort = 1 << 14;
constexpr int narrowDigitBits = 8;
constexpr int wideDigitBits = 11;
/// Runs of texts this short are ordered by comparing them whole: loading keys for them would cost more.
constexpr int largestComparedRun = 16;
constexpr int mostSeenValues = 4096;
constexpr size_t mostReservedUnits = size_t(1) << 28;

/// An integer that orders as the double does, with NaN last.
quint64 doubleKey(double number)
{
    if (std::isnan(number))
        return ~quint64(0);
    if (number == 0)
        return signBit;
    quint64 bits;
    std::memcpy(&bits, &number, sizeof bits);
    return bits & signBit ? ~bits : bits | signBit;
}

/// Tells apart the 64-bit integers that round to the same double.
quint32 roundingKey(ExactNumber number)
{
    constexpr int largestRounding = 1024;
    const double rounding = double(number - double(number));
    return quint32(largestRounding + (std::isnan(rounding) ? 0 : int(rounding)));
}

constexpr char16_t foldedAscii(ushort unit)
{
    return unit + (uint(unit - 'A') <= 'Z' - 'A') * ('a' - 'A');
}

/// The UTF-16 unit that a QString::compare() which ignores case uses at this position.
char16_t foldedUnit(const QString &text, int position)
{
    const QChar unit = text.at(position);
    if (unit.unicode() < 0x80)
        return foldedAscii(unit.unicode());
    if (unit.isLowSurrogate() && position > 0 && text.at(position - 1).isHighSurrogate())
        return QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(text.at(position - 1), unit)));
    return unit.toCaseFolded().unicode();
}

void appendSortUnits(std::vector<char16_t> &units, const QString &text, int from, bool caseSensitive)
{
    const ushort *const source = text.utf16();
    const int size = text.size();
    for (int position = from; position < size; ++position) {
        const ushort unit = source[position];
        units.push_back(caseSensitive ? unit : unit < 0x80 ? foldedAscii(unit) : foldedUnit(text, position));
    }
}

/// Where a counting pass finds its digit in a key: the bits that vary, gathered from a few stretches of the key.
/// The bits that every key shares are left out, so that one digit of a text of letters covers about two units.
struct Digit
{
    static constexpr int mostStretches = 4;
    std::array<quint64, mostStretches> masks = {};
    std::array<int, mostStretches> shifts = {};
    int stretches = 0;
    int bits = 0;

    uint of(quint64 key) const
    {
        uint digit = 0;
        for (int i = 0; i < mostStretches; ++i)
            digit |= uint((key & masks[i]) >> shifts[i]);
        return digit;
    }
};

/// The varying bits as digits of at most \a digitBits, least significant first.
std::vector<Digit> digitsOf(quint64 varyingBits, int digitBits)
{
    std::vector<Digit> digits;
    while (varyingBits != 0) {
        if (digits.empty() || digits.back().bits == digitBits || digits.back().stretches == Digit::mostStretches)
            digits.emplace_back();
        Digit &digit = digits.back();
        const int start = int(qCountTrailingZeroBits(varyingBits));
        const int length = std::min(int(qCountTrailingZeroBits(~(varyingBits >> start))), digitBits - digit.bits);
        const quint64 mask = ((quint64(1) << length) - 1) << start;
        digit.masks[digit.stretches] = mask;
        digit.shifts[digit.stretches] = start - digit.bits;
        ++digit.stretches;
        digit.bits += length;
        varyingBits &= ~mask;
    }
    return digits;
}

/// One stable counting pass over a byte of the items.
template <typename T, typename Byte>
void distributeByByte(const T *from, T *to, size_t count, Byte byte)
{
    std::array<size_t, 256> next = {};
    for (size_t i = 0; i < count; ++i)
        ++next[byte(from[i])];
    size_t start = 0;
    for (size_t &slot : next)
        start += std::exchange(slot, start);
    for (size_t i = 0; i < count; ++i)
        to[next[byte(from[i])]++] = from[i];
}

/// Puts the items in the order of a digit of a field, in place, and returns where the items of each digit end. The
/// items of one digit are left in no particular order.
template <typename T, typename Field>
std::vector<size_t> distribute(T *items, size_t count, const Digit &digit, Field field)
{
    std::vector<size_t> next(size_t(1) << digit.bits);
    for (size_t i = 0; i < count; ++i)
        ++next[digit.of(items[i].*field)];
    std::vector<size_t> ends(next.size());
    size_t start = 0;
    for (size_t value = 0; value < next.size(); ++value) {
        start += std::exchange(next[value], start);
        ends[value] = start;
    }
    for (uint value = 0; value < next.size(); ++value) {
        while (next[value] < ends[value]) {
            T item = items[next[value]];
            for (uint other = digit.of(item.*field); other != value; other = digit.of(item.*field))
                std::swap(item, items[next[other]++]);
            items[next[value]++] = item;
        }
    }
    return ends;
}

} // namespace

ValueRanker::ValueRanker(int count, bool caseSensitive, bool localeAware)
    : m_count(count), m_caseSensitive(caseSensitive), m_localeAware(localeAware)
{
    m_entryByValue.reserve(count);
}

bool ValueRanker::isCompared(ValueKind kind) const
{
    return kind == ValueKind::Other || (kind == ValueKind::Text && m_localeAware);
}

/// Lets a value share the entry of an equal one. Otherwise it is noted as the next entry's.
template <typename Key>
bool ValueRanker::addIfSeen(QHash<Key, int> &seen, const Key &key)
{
    if (m_entryCount >= mostSeenValues)
        return false;
    const auto found = seen.constFind(key);
    if (found == seen.constEnd()) {
        seen.insert(key, m_entryCount);
        return false;
    }
    m_entryByValue.push_back(*found);
    return true;
}

void ValueRanker::add(const QVariant &value)
{
    const ValueKind kind = valueKind(value);
    Entry entry = {0, 0, m_entryCount};
    if (kind == ValueKind::Number) {
        const ExactNumber number = exactNumber(value);
        entry.key = doubleKey(double(number));
        entry.subkey = roundingKey(number);
    } else {
        entry.key = quint64(ordinal(value, kind)) ^ signBit;
    }
    if (kind == ValueKind::Text
            ? addIfSeen(m_seenTexts, payload<QString>(value))
            : kind != ValueKind::Other && addIfSeen(m_seenKeys, {entry.key, quint64(kind) << 32 | entry.subkey}))
        return;

    if (isCompared(kind)) {
        m_compared.resize(entry.index);
        m_compared.push_back(value);
    } else if (kind == ValueKind::Text) {
        storeText(entry.index, payload<QString>(value));
    }
    const auto append = [this](auto &entries, const auto &entry) {
        if (entries.size() == mostSeenValues)
            entries.reserve(m_count);
        entries.push_back(entry);
    };
    if (kind == ValueKind::Text && !isCompared(kind)) {
        if (m_textEntries.size() == mostSeenValues) {
            // Grown a unit at a time, the units would be copied again and again. A quarter more than the texts so far
            // foretell is kept, within a bound in case they were unusually long; pages never written cost nothing.
            m_texts.reserve(m_count);
            m_units.reserve(std::min(mostReservedUnits, m_units.size() * size_t(m_count) * 5 / 4 / mostSeenValues));
        }
        append(m_textEntries, TextEntry{entry});
    } else {
        append(m_entries[int(kind)], entry);
    }
    m_entryByValue.push_back(m_entryCount++);
}

std::vector<int> ValueRanker::takeRanks()
{
    m_ranks.resize(m_entryCount);
    int firstRank = 0;
    for (size_t kind = 0; kind < m_entries.size(); ++kind) {
        Entries &entries = m_entries[kind];
        if (ValueKind(kind) == ValueKind::Text && !m_textEntries.empty()) {
            rankTexts(m_textEntries, firstRank);
            firstRank += int(m_textEntries.size());
        }
        if (entries.empty())
            continue;
        if (isCompared(ValueKind(kind)))
            rankByComparison(entries, firstRank);
        else
            rankByKey(entries, firstRank);
        firstRank += int(entries.size());
    }
    for (int &entry : m_entryByValue)
        entry = m_ranks[entry];
    return std::move(m_entryByValue);
}

template <typename E>
void ValueRanker::sortByKey(E *begin, E *end)
{
    const size_t count = end - begin;
    if (count < smallestRadixSort) {
        std::sort(begin, end, [](const E &left, const E &right) {
            return std::tie(left.key, left.subkey) < std::tie(right.key, right.subkey);
        });
        return;
    }

    quint64 varyingKeyBits = 0;
    quint32 varyingSubkeyBits = 0;
    for (const E *entry = begin; entry != end; ++entry) {
        varyingKeyBits |= entry->key ^ begin->key;
        varyingSubkeyBits |= entry->subkey ^ begin->subkey;
    }

    if (varyingKeyBits == 0 && varyingSubkeyBits == 0)
        return;
    if constexpr (std::is_same_v<E, Entry>) {
        sortByBytes(begin, count, varyingKeyBits, varyingSubkeyBits);
        return;
    }
    // Texts: the most significant digit first, in place; the entries that agree in it are then sorted by themselves,
    // mostly within the processor's cache. Wider digits take fewer rounds, but their counts only pay over many entries.
    const int digitBits = count < largeRadixSort ? narrowDigitBits : wideDigitBits;
    const std::vector<size_t> ends =
        varyingKeyBits != 0 ? distribute(begin, count, digitsOf(varyingKeyBits, digitBits).back(), &Entry::key)
                            : distribute(begin, count, digitsOf(varyingSubkeyBits, digitBits).back(), &Entry::subkey);
    size_t start = 0;
    for (const size_t groupEnd : ends) {
        sortByKey(begin + start, begin + groupEnd);
        start = groupEnd;
    }
}

/// Numbers, dates and the like: a pass for each byte that varies, least significant first, through a copy. Their
/// entries are small enough to be copied faster than they are moved about in place.
void ValueRanker::sortByBytes(Entry *begin, size_t count, quint64 varyingKeyBits, quint32 varyingSubkeyBits)
{
    if (m_scratch.size() < count)
        m_scratch.resize(count);
    Entry *from = begin;
    Entry *to = m_scratch.data();
    const auto sortVaryingBytes = [&](quint64 varyingBits, auto field) {
        for (int shift = 0; varyingBits != 0; shift += 8, varyingBits >>= 8) {
            const uint constantBits = qCountTrailingZeroBits(varyingBits);
            shift += int(constantBits);
            varyingBits >>= constantBits;
            distributeByByte(from, to, count, [=](const Entry &entry) { return quint8(entry.*field >> shift); });
            std::swap(from, to);
        }
    };
    sortVaryingBytes(varyingSubkeyBits, &Entry::subkey);
    sortVaryingBytes(varyingKeyBits, &Entry::key);
    if (from != begin)
        std::copy_n(from, count, begin);
}

/// Sorts a stretch of the entries and visits each run of equal keys in it.
template <typename E, typename Visit>
void ValueRanker::forEachRun(std::vector<E> &entries, int begin, int end, Visit visit)
{
    sortByKey(entries.data() + begin, entries.data() + end);
    while (begin < end) {
        int next = begin + 1;
        while (next < end && entries[next].key == entries[begin].key && entries[next].subkey == entries[begin].subkey)
            ++next;
        visit(begin, next);
        begin = next;
    }
}

template <typename E>
void ValueRanker::setRank(const std::vector<E> &entries, int begin, int end, int rank)
{
    for (int i = begin; i < end; ++i)
        m_ranks[entries[i].index] = rank;
}

void ValueRanker::rankByKey(Entries &entries, int firstRank)
{
    forEachRun(entries, 0, int(entries.size()),
               [&](int begin, int end) { setRank(entries, begin, end, firstRank + begin); });
}

void ValueRanker::rankByComparison(Entries &entries, int firstRank)
{
    const auto precedes = [this](const Entry &left, const Entry &right) {
        return krv_variant_order(m_compared[left.index], m_compared[right.index], m_caseSensitive, m_localeAware) < 0;
    };
    // A merge sort stays within its bounds even if a host's type orders inconsistently.
    std::stable_sort(entries.begin(), entries.end(), precedes);
    int rank = firstRank;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && precedes(entries[i - 1], entries[i]))
            rank = firstRank + int(i);
        m_ranks[entries[i].index] = rank;
    }
}

void ValueRanker::rankTexts(TextEntries &entries, int firstRank)
{
    std::vector<TextRun> pending = {{0, int(entries.size()), 0, false}};
    while (!pending.empty()) {
        const TextRun run = pending.back();
        pending.pop_back();
        if (run.end - run.begin <= largestComparedRun) {
            rankTextsByComparison(entries, run, firstRank);
            continue;
        }
        const int depth = commonPrefix(entries, run);
        for (int i = run.begin; i < run.end; ++i)
            loadTextKey(entries[i], depth);
        // Short runs are ranked at once: most runs are, and keeping them all pending would take as much memory as
        // the entries.
        forEachRun(entries, run.begin, run.end, [&](int begin, int end) {
            const TextRun next = {begin, end, depth + unitsPerKey, true};
            if (end - begin == 1 || entries[begin].subkey != textContinues)
                setRank(entries, begin, end, firstRank + begin);
            else if (end - begin <= largestComparedRun)
                rankTextsByComparison(entries, next, firstRank);
            else
                pending.push_back(next);
        });
    }
}

/// Orders a run by its texts from the run's depth on, a unit at a time, the shorter of two first.
void ValueRanker::rankTextsByComparison(TextEntries &entries, const TextRun &run, int firstRank)
{
    // Negative, zero or positive as the first text orders before, with or after the second.
    const auto compare = [&](const TextEntry &left, const TextEntry &right) {
        if (run.hasNext && left.next != right.next)
            return left.next < right.next ? -1 : 1;
        const Text &first = m_texts[left.index];
        const Text &second = m_texts[right.index];
        const int limit = std::min(first.length, second.length);
        for (int position = std::max(run.depth, std::min(first.shared, second.shared)); position < limit; ++position) {
            const char16_t unit = unitAt(first, position);
            const char16_t other = unitAt(second, position);
            if (unit != other)
                return int(unit) - int(other);
        }
        return first.length - second.length;
    };
    TextEntry *const begin = entries.data() + run.begin;
    TextEntry *const end = entries.data() + run.end;
    std::sort(begin, end, [&](const TextEntry &left, const TextEntry &right) { return compare(left, right) < 0; });
    int rank = firstRank + run.begin;
    for (TextEntry *entry = begin; entry != end; ++entry) {
        if (entry != begin && compare(entry[-1], *entry) != 0)
            rank = firstRank + int(entry - entries.data());
        m_ranks[entry->index] = rank;
    }
}

/// The texts are copied side by side, since going back to each QString would wait for memory every time.
void ValueRanker::storeText(int index, const QString &text)
{
    if (m_texts.empty()) {
        m_firstText = text;
        appendSortUnits(m_units, text, 0, m_caseSensitive);
    }
    const auto difference = std::mismatch(text.begin(), text.end(), m_firstText.cbegin(), m_firstText.cend());
    const int shared = int(difference.first - text.begin());
    m_texts.resize(index);
    m_texts.push_back({m_units.size(), shared, text.size()});
    appendSortUnits(m_units, text, shared, m_caseSensitive);
}

inline char16_t ValueRanker::unitAt(const Text &text, int position) const
{
    return m_units[position < text.shared ? size_t(position) : text.offset + (position - text.shared)];
}

int ValueRanker::commonPrefix(const TextEntries &entries, const TextRun &run) const
{
    const Text &first = m_texts[entries[run.begin].index];
    int length = first.length;
    for (int i = run.begin + 1; i < run.end && length > run.depth; ++i) {
        const Text &text = m_texts[entries[i].index];
        const int limit = std::min(length, text.length);
        length = std::max(run.depth, std::min({limit, first.shared, text.shared}));
        while (length < limit && unitAt(first, length) == unitAt(text, length))
            ++length;
    }
    return length;
}

void ValueRanker::loadTextKey(TextEntry &entry, int depth) const
{
    const Text &text = m_texts[entry.index];
    const int remaining = text.length - depth;
    quint64 key = 0;
    quint64 next = 0;
    if (depth >= text.shared && remaining >= 2 * unitsPerKey) {
        // Most keys lie whole in the text's own units.
        const char16_t *units = m_units.data() + text.offset + (depth - text.shared);
        for (int i = 0; i < unitsPerKey; ++i) {
            key = key << 16 | units[i];
            next = next << 16 | units[unitsPerKey + i];
        }
        entry.key = key;
        entry.next = next;
        entry.subkey = textContinues;
        return;
    }
    for (int i = 0; i < unitsPerKey; ++i) {
        key = key << 16 | (i < remaining ? unitAt(text, depth + i) : 0);
        next = next << 16 | (i + unitsPerKey < remaining ? unitAt(text, depth + unitsPerKey + i) : 0);
    }
    entry.key = key;
    entry.next = next;
    entry.subkey = std::min(quint32(remaining), textContinues);
}

} // namespace Korvan
