#include "Files.h"

#include <QFile>

#include <sys/stat.h>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

QString makePipe(const QString &path)
{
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

QString placeWithoutEnd(const QString &place, const QString &path)
{
    if (place == QLatin1String("pipe"))
        return makePipe(path);
    if (place == QLatin1String("large"))
        return makeSparseFile(path, (qint64(512) << 20) + 1);
    return place;
}

FullDisk::FullDisk(qint64 largestFile) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_limit);
    const rlimit lowered = {rlim_t(largestFile), m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
}
