#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <optional>
#include <vector>

/// A text of any length, as a row of pieces. The first few stay in memory and the rest go to a temporary file, so a
/// long text takes no more memory than a short one. Where there is no room for that file, all stay in memory.
class VedadoTextSpool
{
public:
    int count() const { return int(m_pieces.size()); }
    void append(QStringView text);
    /// The new text stays in memory.
    void replace(int index, const QString &text);
    /// Nothing when the piece cannot be read back.
    std::optional<QString> at(int index) const;

private:
    static constexpr qint64 InMemory = -1;

    struct Piece
    {
        QString text;
        qint64 offset = InMemory;
        int byteCount = 0;
    };

    bool appendToFile(QStringView text);

    std::vector<Piece> m_pieces;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_fileFailed = false;
};
