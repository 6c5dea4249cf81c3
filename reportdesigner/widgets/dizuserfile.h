#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

/// How reading a file that the user named went.
enum class DIZFileReading {
    /// The bytes are read whole.
    Read,
    /// The file is not there or cannot be opened, as a plain open would find it.
    NotOpened,
    /// The file is a pipe or a device, or holds more than is read, and is not read: the user has to be told why.
    Refused,
};

/// Reads the file at `path` whole, as the report reads its files: only a regular file is opened, so that a pipe or a
/// device in its place is neither waited for nor read without end, and no more than 512 MiB of it are read, however
/// it grows meanwhile. `mode` may add Text to the read-only opening. `why` receives the reason for anything but
/// Read, translated.
DIZFileReading readUserFile(const QString &path, QIODevice::OpenMode mode, QByteArray &bytes, QString &why);

/// The text file at `path`, read whole as readUserFile() reads it, or none. A file that cannot be opened is passed
/// over without a word; `refused` is told why one that was refused is not read.
std::optional<QByteArray> readUserTextFile(const QString &path, const std::function<void(const QString &why)> &refused);
