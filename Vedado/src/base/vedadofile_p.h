#pragma once

#include <QFile>

/// The most bytes of a text file that a report reads: all of its text stays in memory, twice over once decoded.
constexpr qint64 MostTextFileBytes = qint64(512) * 1024 * 1024;

/// Opens the file at `path` with the flags of ::open(), and only when it is a regular file. A pipe or a device, such
/// as /dev/zero or /dev/stdin, that a definition or a record names would be waited for or read without end, and the
/// test and the opening are one step, so nothing can put one in the file's place meanwhile. Opening never waits.
bool openRegularFile(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode);

/// Opens the regular file at `path` for reading, when it holds at most `mostBytes`; `mode` may add Text.
bool openFileToRead(QFile &file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly,
                    qint64 mostBytes = MostTextFileBytes);
