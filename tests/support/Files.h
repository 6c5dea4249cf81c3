#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>

/// Empty when the file cannot be read.
QByteArray readFile(const QString &path);

/// Returns the path. A failure aborts the test.
QString writeFile(const QString &path, const QByteArray &content);

/// Makes a named pipe that nobody writes to, so that whoever opens it for reading waits for ever. Returns the path.
QString makePipe(const QString &path);

/// Makes a file of that many bytes that takes no room on the disk. Returns the path.
QString makeSparseFile(const QString &path, qint64 size);

/// An icon file of `size` bytes, all but its header a hole, whose one picture claims two gigabytes of PNG: Qt's reader
/// reads all that it claims before it decodes any of it. Returns the path.
QString makeSparseIcon(const QString &path, qint64 size);
/// The bytes that this process has read so far, from any file.
qint64 bytesReadSoFar();
/// Where a test reads what has no end: "pipe" makes a pipe and "large" a file just beyond the 512 MiB that a report
/// reads of a text, both at `path`; any other place, such as /dev/zero, is given back as it is.
QString placeWithoutEnd(const QString &place, const QString &path);

/// While it lives no file of this process grows beyond the given size, as on a full disk.
class FullDisk
{
public:
    explicit FullDisk(qint64 largestFile);
    ~FullDisk();

private:
    Q_DISABLE_COPY(FullDisk)

    rlimit m_limit = {};
    sighandler_t m_handler;
};
