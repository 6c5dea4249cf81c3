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
    if (m_bytes.size() < m_used + cells * typicalCellBytes)
        m_bytes.resize(m_used + cells * typicalCellBytes);
}

QByteArray GridItemDataWriter::take()
{
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

void GridItemDataWriter::grow(int size)
{
    m_bytes.resize(qMax(m_used + size, m_bytes.size() + m_bytes.size() / 2 + typicalCellBytes));
}

void GridItemDataWriter::addInt(qint32 value)
{
    qToBigEndian(value, room(sizeof value));
}

void GridItemDataWriter::addCell(const QModelIndex &index, const GridModelDataBinding *binding)
{
    const int role = binding->isAutoValue() ? GridModelDataBinding::NoRole : int(Qt::EditRole);
    addInt(index.row());
    addInt(index.column());
    const QVariant value = index.data(role);
    if (!value.isValid()) {
        addInt(0);
    } else if (role == Qt::EditRole) {
        // QStandardItemModel keeps its values under the display role and would take the cell for empty.
        addInt(2);
        addInt(Qt::EditRole);
        addVariant(value);
        addInt(Qt::DisplayRole);
        addVariant(value);
    } else {
        addInt(1);
        addInt(role);
        addVariant(value);
    }
}

void GridItemDataWriter::addVariant(const QVariant &value)
{
    // A variant is its type, its null flag and its value, as QVariant::save() writes them.
    const int type = value.userType();
    const auto head = [&] {
        addInt(type);
        *room(1) = char(value.isNull());
    };
    switch (type) {
    case QMetaType::Int:
        head();
        addInt(value.toInt());
        return;
    case QMetaType::UInt:
        head();
        qToBigEndian(value.toUInt(), room(sizeof(quint32)));
        return;
    case QMetaType::LongLong:
        head();
        qToBigEndian(value.toLongLong(), room(sizeof(qint64)));
        return;
    case QMetaType::ULongLong:
        head();
        qToBigEndian(value.toULongLong(), room(sizeof(quint64)));
        return;
    case QMetaType::Double: {
        head();
        const double number = value.toDouble();
        quint64 raw;
        std::memcpy(&raw, &number, sizeof raw);
        qToBigEndian(raw, room(sizeof raw));
        return;
    }
    case QMetaType::Bool:
        head();
        *room(1) = char(value.toBool());
        return;
    case QMetaType::QString: {
        const QString text = value.toString();
        // A null string's variant may or may not be null itself; the stream knows which.
        if (text.isNull())
            break;
        head();
        const int length = text.size() * int(sizeof(QChar));
        qToBigEndian(quint32(length), room(sizeof(quint32)));
        qToBigEndian<quint16>(text.utf16(), text.size(), room(length));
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
