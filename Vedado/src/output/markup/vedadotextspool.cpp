/*
 * Keeps the first four pieces of a text in memory and appends the later ones as UTF-8 to one
 * temporary file, noting the offset and byte count of each so that at() can seek and read it back.
 */
#include "vedadotextspool_p.h"

namespace {

constexpr int piecesInMemory = 4;

} // namespace

void VedadoTextSpool::append(QStringView text)
{
    if (count() >= piecesInMemory && !m_fileFailed) {
        if (appendToFile(text))
            return;
        // One failure ends the use of the file for good: this piece and the later ones stay in
        // memory.
        m_fileFailed = true;
    }
    m_pieces.push_back({text.toString()});
}

bool VedadoTextSpool::appendToFile(QStringView text)
{
    if (!m_file) {
        // QTemporaryFile has the open() that takes a mode as a protected method, so the call goes
        // through QFile.
        m_file = std::make_unique<QTemporaryFile>();
        // A buffer that cannot be flushed to a full disk would keep the earlier pieces from being read.
        if (!static_cast<QFile &>(*m_file).open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return false;
    }
    const QByteArray bytes = text.toUtf8();
    const qint64 offset = m_file->size();
    if (!m_file->seek(offset) || m_file->write(bytes) != bytes.size())
        return false;
    m_pieces.push_back({QString(), offset, bytes.size()});
    return true;
}

void VedadoTextSpool::replace(int index, const QString &text)
{
    m_pieces[index] = {text};
}

std::optional<QString> VedadoTextSpool::at(int index) const
{
    const Piece &piece = m_pieces[index];
    if (piece.offset == InMemory)
        return piece.text;
    if (!m_file->seek(piece.offset))
        return std::nullopt;
    const QByteArray bytes = m_file->read(piece.byteCount);
    if (bytes.size() != piece.byteCount)
        return std::nullopt;
    return QString::fromUtf8(bytes.constData(), bytes.size());
}
