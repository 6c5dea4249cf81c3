/*
 * Makes and reads the files that tests need, including awkward ones: pipes, huge files without
 * content and icons with a false size. The makers end the program on failure, so callers use the
 * returned path unchecked. FullDisk limits file growth for the whole process while it lives.
 */
#include "Files.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The flush brings out write errors that buffering would hide until the file is closed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

QString makePipe(const QString &path)
{
    // Fails if the path already exists.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("%s: cannot make a pipe", qPrintable(path));
    return path;
}

QString makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

QString makeSparseIcon(const QString &path, qint64 size)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 claimedBytes = 0x7ff00000;
    // The picture follows the 6 bytes of the directory header and the 16 of its single entry.
    constexpr quint32 pictureOffset = 22;
    // The directory of one icon, 40 x 30 at 32 bits, and the signature of a PNG where it begins.
    out << quint16(0) << quint16(1) << quint16(1) << quint8(40) << quint8(30) << quint8(0) << quint8(0) << quint16(1)
        << quint16(32) << claimedBytes << pictureOffset;
    header += QByteArray("\x89PNG\r\n\x1a\n", 8);
    makeSparseFile(path, size);
    QFile file(path);
    // Opening with WriteOnly would truncate the file and lose the size just given to it.
    if (!file.open(QIODevice::ReadWrite) || file.write(header) != header.size() || !file.flush())
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        qFatal("/proc/self/io cannot be read");
    static const QRegularExpression read(QStringLiteral("^rchar: (\\d+)$"), QRegularExpression::MultilineOption);
    // Without a match the text is empty and the result 0.
    return read.match(QString::fromLatin1(io.readAll())).captured(1).toLongLong();
}

QString placeWithoutEnd(const QString &place, const QString &path)
{
    if (place == QLatin1String("pipe"))
        return makePipe(path);
    if (place == QLatin1String("large"))
        return makeSparseFile(path, (qint64(512) << 20) + 1);
    return place;
}

// With the signal ignored, a write beyond the limit fails with an error instead of killing the
// process.
FullDisk::FullDisk(qint64 largestFile) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_limit);
    // The hard limit stays as it was, so the destructor may raise the soft one again.
    const rlimit lowered = {rlim_t(largestFile), m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
}
