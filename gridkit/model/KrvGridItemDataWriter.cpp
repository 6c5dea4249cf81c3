#include "KrvGridItemDataWriter_p.h"

#include "KrvGridModelDataBinding.h"

#include <QDataStream>
#include <QModelIndex>
#include <QVariant>
#include <QtEndian>

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Korvan {

namespace {

/// Row, column, a count, two roles and two short values.
constexpr int typicalCellBytes = 48;

/// What QVariant::isNull() says, read where it costs least: it asks a string whether it is null, and for the other
/// types written here it is the variant's own flag.
bool isNullVariant(const QVariant &value)
{
    return variantType(value) == QMetaType::QString ? value.isNull() : value.data_ptr().is_null;
}

/// The bytes of a value of the types encoded here, or -1.
int encodedValueSize(int type, const void *data)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return int(sizeof(qint32));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return int(sizeof(qint64));
    case QMetaType::Bool:
        return 1;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(data);
        // A null string's variant may or may not be null itself; the stream knows which.
        if (text.isNull())
            return -1;
        return int(sizeof(quint32)) + text.size() * int(sizeof(QChar));
    }
    default:
        return -1;
    }
}

/// Writes the characters big-endian at `at`, and at `again` too, eight at a time where the processor swaps them
/// together.
void writeText(const QChar *text, int length, char *at, char *again)
{
    int i = 0;
#ifdef __SSE2__
    constexpr int lanes = int(sizeof(__m128i) / sizeof(QChar));
    for (; i + lanes <= length; i += lanes) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const __m128i swapped = _mm_or_si128(_mm_slli_epi16(c, 8), _mm_srli_epi16(c, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at + i * sizeof(QChar)), swapped);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(again + i * sizeof(QChar)), swapped);
    }
#endif
    for (; i < length; ++i) {
        qToBigEndian(text[i].unicode(), at + i * sizeof(QChar));
        qToBigEndian(text[i].unicode(), again + i * sizeof(QChar));
    }
}

/// Writes a value of a type that encodedValueSize() knows, as QDataStream does.
void writeValue(char *at, int type, const void *data)
{
    switch (type) {
    case QMetaType::Int:
        qToBigEndian(*static_cast<const qint32 *>(data), at);
        return;
    case QMetaType::UInt:
        qToBigEndian(*static_cast<const quint32 *>(data), at);
        return;
    case QMetaType::LongLong:
        qToBigEndian(*static_cast<const qint64 *>(data), at);
        return;
    case QMetaType::ULongLong:
        qToBigEndian(*static_cast<const quint64 *>(data), at);
        return;
    case QMetaType::Double: {
        quint64 raw;
        std::memcpy(&raw, data, sizeof raw);
        qToBigEndian(raw, at);
        return;
    }
    case QMetaType::Bool:
        *at = char(*static_cast<const bool *>(data));
        return;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(data);
        qToBigEndian(quint32(text.size() * int(sizeof(QChar))), at);
        qToBigEndian<quint16>(text.constData(), text.size(), at + sizeof(quint32));
        return;
    }
    default:
        return;
    }
}

/// Row, column, the number of roles and the first role.
void writeCellHead(char *at, const QModelIndex &index, int role, bool twoRoles)
{
    qToBigEndian(qint32(index.row()), at);
    qToBigEndian(qint32(index.column()), at + sizeof(qint32));
    qToBigEndian(qint32(twoRoles ? 2 : 1), at + 2 * sizeof(qint32));
    qToBigEndian(qint32(role), at + 3 * sizeof(qint32));
}

} // namespace

void AheadMapping::mapFor(char *data, qint64 needed, qint64 size)
{
    if (data != m_data) {
        m_data = data;
        m_mapped = 0;
    }
    if (needed <= m_mapped)
        return;
    // So much is mapped at a time; a smaller buffer is left to its faults, which cost it little.
    constexpr qint64 stretch = 4 * 1024 * 1024;
    const qint64 end = qMin(size, needed + stretch);
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    if (size >= stretch) {
        static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto first = (std::uintptr_t(data + m_mapped) + page - 1) & ~(page - 1);
        const auto last = std::uintptr_t(data + end) & ~(page - 1);
        if (last > first)
            madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
    }
#endif
    m_mapped = end;
}

void GridItemDataWriter::reserve(int cells)
{
    if (m_size < m_used + cells * typicalCellBytes)
        resize(m_used + cells * typicalCellBytes);
}

QByteArray GridItemDataWriter::take()
{
    m_bytes.resize(m_used);
    m_data = nullptr;
    m_size = m_used = m_ready = 0;
    m_mapping.reset();
    return std::move(m_bytes);
}

void GridItemDataWriter::makeRoom(int size)
{
    if (m_used + size > m_size)
        grow(size);
    m_mapping.mapFor(m_data, m_used + size, m_size);
    m_ready = int(m_mapping.limit(m_size));
}

void GridItemDataWriter::grow(int size)
{
    resize(qMax(m_used + size, m_size + m_size / 2 + typicalCellBytes));
}

void GridItemDataWriter::resize(int size)
{
    m_bytes.resize(size);
    m_data = m_bytes.data();
    m_size = size;
}

void GridItemDataWriter::addCell(const QModelIndex &index, const GridModelDataBinding *binding)
{
    const int role = binding->isAutoValue() ? GridModelDataBinding::NoRole : int(Qt::EditRole);
    const QVariant value = index.data(role);
    if (!value.isValid()) {
        char *at = room(3 * sizeof(qint32));
        qToBigEndian(qint32(index.row()), at);
        qToBigEndian(qint32(index.column()), at + sizeof(qint32));
        qToBigEndian(qint32(0), at + 2 * sizeof(qint32));
        return;
    }
    // QStandardItemModel keeps its values under the display role and would take the cell for empty: the value is
    // written again under that role.
    const bool twoRoles = role == Qt::EditRole;
    const int type = variantType(value);
    const void *data = variantData(value);
    const int valueSize = encodedValueSize(type, data);
    if (valueSize < 0) {
        addCellHead(index, role, twoRoles);
        const int start = m_used;
        addVariant(value);
        if (twoRoles)
            addAgain(start);
        return;
    }
    // A variant is its type, its null flag and its value, as QVariant::save() writes them. The type is known, so
    // the cell is written at once and its value read where the variant holds it.
    constexpr int variantHead = int(sizeof(qint32)) + 1;
    const int variantSize = variantHead + valueSize;
    char *at = room(4 * int(sizeof(qint32)) + variantSize + (twoRoles ? int(sizeof(qint32)) + variantSize : 0));
    writeCellHead(at, index, role, twoRoles);
    char *variant = at + 4 * sizeof(qint32);
    qToBigEndian(qint32(type), variant);
    variant[sizeof(qint32)] = char(isNullVariant(value));
    if (!twoRoles) {
        writeValue(variant + variantHead, type, data);
        return;
    }
    // The value again under the display role, written from the value itself rather than copied back: a text is
    // swapped once for both.
    qToBigEndian(qint32(Qt::DisplayRole), variant + variantSize);
    char *again = variant + variantSize + sizeof(qint32);
    std::memcpy(again, variant, variantHead);
    if (type != QMetaType::QString) {
        writeValue(variant + variantHead, type, data);
        writeValue(again + variantHead, type, data);
        return;
    }
    const QString &text = *static_cast<const QString *>(data);
    const auto bytes = quint32(text.size() * int(sizeof(QChar)));
    qToBigEndian(bytes, variant + variantHead);
    qToBigEndian(bytes, again + variantHead);
    constexpr int textHead = variantHead + int(sizeof(quint32));
    writeText(text.constData(), text.size(), variant + textHead, again + textHead);
}

void GridItemDataWriter::addCellHead(const QModelIndex &index, int role, bool twoRoles)
{
    writeCellHead(room(4 * sizeof(qint32)), index, role, twoRoles);
}

void GridItemDataWriter::addAgain(int start)
{
    // The value is encoded once and its bytes written again for the display role.
    const int length = m_used - start;
    qToBigEndian(qint32(Qt::DisplayRole), room(sizeof(qint32)));
    char *again = room(length);
    std::memcpy(again, m_data + start, size_t(length));
}

void GridItemDataWriter::addVariant(const QVariant &value)
{
    QByteArray other;
    QDataStream stream(&other, QIODevice::WriteOnly);
    stream << value;
    std::memcpy(room(other.size()), other.constData(), size_t(other.size()));
}

} // namespace Korvan
