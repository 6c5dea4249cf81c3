#pragma once

#include <QByteArray>
#include <QVariant>

class QModelIndex;

namespace Korvan {

/// What QVariant::userType() and QVariant::constData() give, read inline: the two are calls into the library, and
/// a copy asks them of every cell.
inline int variantType(const QVariant &value)
{
    return int(value.data_ptr().type);
}
inline const void *variantData(const QVariant &value)
{
    const QVariant::Private &d = value.data_ptr();
    return d.is_shared ? d.data.shared->ptr : &d.data.ptr;
}

class GridModelDataBinding;

/// How far a large buffer that is written from its start on has its pages mapped. The system maps a page at its
/// first write, a fault for each; asked for a few megabytes at once ahead of the writing, it maps them for less. Only
/// what is about to be written is mapped, so a buffer reserved larger than it is filled costs no more.
class AheadMapping
{
public:
    /// Where the writer must ask again: the end of the mapped part, or `size` when that comes first.
    qint64 limit(qint64 size) const { return qMin(m_mapped, size); }
    /// Maps a stretch of the buffer `data` of `size` bytes beyond `needed`, when that passes the mapped part.
    void mapFor(char *data, qint64 needed, qint64 size);
    /// For a buffer moved or begun again.
    void reset() { m_mapped = 0; }

private:
    qint64 m_mapped = 0;
    const char *m_data = nullptr;
};

/// Writes the model's item-data list ("application/x-qabstractitemmodeldatalist") a cell at a time: the bytes that a
/// QDataStream writes for each cell's row, column and role map. The common value types are encoded here directly,
/// since the stream's device costs more than the values; the rest go through a stream.
class GridItemDataWriter
{
public:
    void reserve(int cells);
    /// The cell's value in its edit role, under the display role too; an automatic value is written in no role.
    void addCell(const QModelIndex &index, const GridModelDataBinding *binding);
    /// What was written; the writer is empty afterwards.
    QByteArray take();

private:
    /// Room for `size` more bytes, written at once. Appending to the array piece by piece costs more than the
    /// values: it grows by halves instead.
    char *room(int size)
    {
        if (m_used + size > m_ready)
            makeRoom(size);
        char *at = m_data + m_used;
        m_used += size;
        return at;
    }
    void makeRoom(int size);
    void grow(int size);
    void addCellHead(const QModelIndex &index, int role, bool twoRoles);
    /// Writes the value written from `start` on again, under the display role.
    void addAgain(int start);
    /// A value of a type that the writer does not encode itself, through a stream.
    void addVariant(const QVariant &value);

    void resize(int size);

    QByteArray m_bytes;
    // The array's bytes and size, kept here since each room() would otherwise ask the array whether it is shared.
    char *m_data = nullptr;
    int m_size = 0;
    int m_used = 0;
    /// Up to where room() writes without asking.
    int m_ready = 0;
    AheadMapping m_mapping;
};

} // namespace Korvan
