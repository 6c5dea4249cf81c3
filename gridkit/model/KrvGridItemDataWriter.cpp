#include "KrvGridItemDataWriter_p.h"

#include "KrvGridModelDataBinding.h"

#include <QDataStream>
#include <QModelIndex>
#include <QVariant>
#include <QtEndian>

#include <cstring>

namespace Korvan {

namespace {

/// Row, column, a count, two roles and two short values.
constexpr int typicalCellBytes = 48;

} // namespace

void GridItemDataWriter::reserve(int cells)
{
    if (m_size < m_used + cells * typicalCellBytes)
        resize(m_used + cells * typicalCellBytes);
}

QByteArray GridItemDataWriter::take()
{
    m_bytes.resize(m_used);
    m_data = nullptr;
    m_size = m_used = 0;
    return std::move(m_bytes);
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

void GridItemDataWriter::addInt(qint32 value)
{
    qToBigEndian(value, room(sizeof value));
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
    // Row, column, the number of roles and the first role.
    const bool twoRoles = role == Qt::EditRole;
    char *at = room(4 * sizeof(qint32));
    qToBigEndian(qint32(index.row()), at);
    qToBigEndian(qint32(index.column()), at + sizeof(qint32));
    qToBigEndian(qint32(twoRoles ? 2 : 1), at + 2 * sizeof(qint32));
    qToBigEndian(qint32(role), at + 3 * sizeof(qint32));
    const int start = m_used;
    addVariant(value);
    if (twoRoles) {
        // QStandardItemModel keeps its values under the display role and would take the cell for empty. The value
        // is encoded once and its bytes written again for the second role.
        const int length = m_used - start;
        addInt(Qt::DisplayRole);
        char *again = room(length);
        std::memcpy(again, m_data + start, size_t(length));
    }
}

char *GridItemDataWriter::addVariantHead(const QVariant &value, int valueSize)
{
    char *at = room(int(sizeof(qint32)) + 1 + valueSize);
    qToBigEndian(qint32(value.userType()), at);
    at[sizeof(qint32)] = char(value.isNull());
    return at + sizeof(qint32) + 1;
}

void GridItemDataWriter::addVariant(const QVariant &value)
{
    // A variant is its type, its null flag and its value, as QVariant::save() writes them. The type is known, so
    // the value is read where the variant holds it.
    const void *data = value.constData();
    switch (value.userType()) {
    case QMetaType::Int:
        qToBigEndian(*static_cast<const qint32 *>(data), addVariantHead(value, sizeof(qint32)));
        return;
    case QMetaType::UInt:
        qToBigEndian(*static_cast<const quint32 *>(data), addVariantHead(value, sizeof(quint32)));
        return;
    case QMetaType::LongLong:
        qToBigEndian(*static_cast<const qint64 *>(data), addVariantHead(value, sizeof(qint64)));
        return;
    case QMetaType::ULongLong:
        qToBigEndian(*static_cast<const quint64 *>(data), addVariantHead(value, sizeof(quint64)));
        return;
    case QMetaType::Double: {
        quint64 raw;
        std::memcpy(&raw, data, sizeof raw);
        qToBigEndian(raw, addVariantHead(value, sizeof raw));
        return;
    }
    case QMetaType::Bool:
        *addVariantHead(value, 1) = char(*static_cast<const bool *>(data));
        return;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(data);
        // A null string's variant may or may not be null itself; the stream knows which.
        if (text.isNull())
            break;
        const int length = text.size() * int(sizeof(QChar));
        char *at = addVariantHead(value, int(sizeof(quint32)) + length);
        qToBigEndian(quint32(length), at);
        qToBigEndian<quint16>(text.utf16(), text.size(), at + sizeof(quint32));
        return;
    }
    default:
        break;
    }
    QByteArray other;
    QDataStream stream(&other, QIODevice::WriteOnly);
    stream << value;
    std::memcpy(room(other.size()), other.constData(), size_t(other.size()));
}

} // namespace Korvan
