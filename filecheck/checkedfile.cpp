/*
 * Opens files by path and reads devices under a byte bound. openPicture() goes through
 * openChecked(), which tests the descriptor it has just opened, not the path, so the file tested
 * is the file read. The size seen there can go stale, so readWhole() and BoundedReader count the
 * bytes as they arrive: the first gives nothing beyond its bound, while the second ends there and
 * records that more followed.
 */
#include "checkedfile_p.h"

#include <QImageReader>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCheck {

Opening openChecked(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode, qint64 mostBytes)
{
    // A resource of the program is never a pipe or a device.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (!file.open(mode))
            return Opening::NotFound;
        if (file.size() <= mostBytes)
            return Opening::Opened;
        file.close();
        return Opening::TooLarge;
    }
    // Without O_NONBLOCK, opening a pipe that has no writer would block here, before fstat() could
    // refuse it. The mode 0666 matters only when the flags create the file.
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Opening::NotFound;
    struct stat status = {};
    // This stands for whatever is neither a folder nor a regular file, since no branch below
    // changes it then.
    Opening opening = Opening::Refused;
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // Qt opens no folder as a file, and looks further.
        opening = Opening::NotFound;
    } else if (S_ISREG(status.st_mode) && status.st_size > mostBytes) {
        opening = Opening::TooLarge;
    } else if (S_ISREG(status.st_mode)) {
        // Only pipes and devices heed the flag, and reads from a regular file never wait anyway.
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file.setFileName(path);
        // On success the QFile owns the descriptor and closes it, so this return must bypass the
        // close below.
        if (file.open(descriptor, mode, QFile::AutoCloseHandle))
            return Opening::Opened;
        opening = Opening::NotFound;
    }
    ::close(descriptor);
    return opening;
}

Opening openPicture(QFile &file, const QString &path)
{
    if (path.isEmpty())
        return Opening::NotFound;
    Opening opening = openChecked(file, path, O_RDONLY, QIODevice::ReadOnly, MostFileBytes);
    // Only NotFound leads on to the suffixes; a refused or too large file ends the search.
    if (opening == Opening::NotFound) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats) {
            opening = openChecked(file, path + QLatin1Char('.') + QLatin1String(format), O_RDONLY, QIODevice::ReadOnly,
                                  MostFileBytes);
            if (opening != Opening::NotFound)
                break;
        }
    }
    return opening;
}

std::optional<QByteArray> readWhole(QIODevice &device, qint64 mostBytes)
{
    // What a QByteArray holds, less the step beyond the bound that tells a longer file.
    constexpr qint64 step = 64 * 1024;
    // The margin keeps the int sizes below from overflowing.
    mostBytes = std::min<qint64>(mostBytes, std::numeric_limits<int>::max() - 2 * step);
    const qint64 told = device.isSequential() ? 0 : device.size() - device.pos();
    if (told > mostBytes)
        return std::nullopt;
    QByteArray bytes;
    if (told > 0)
        bytes.reserve(int(told) + 1);
    for (;;) {
        const int at = bytes.size();
        const qint64 wanted = std::max(step, told - at);
        // Room for one byte past the bound tells a full device from a longer one: with a bound of
        // 100, up to 101 bytes are asked for, and a 101st means refusal.
        bytes.resize(at + int(std::min(wanted, mostBytes + 1 - at)));
        const qint64 read = device.read(bytes.data() + at, bytes.size() - at);
        if (read < 0)
            return std::nullopt;
        bytes.resize(at + int(read));
        if (bytes.size() > mostBytes)
            return std::nullopt;
        if (read == 0)
            return bytes;
    }
}

BoundedReader::BoundedReader(std::unique_ptr<QIODevice> device, qint64 mostBytes)
    : m_device(std::move(device)), m_left(std::max<qint64>(mostBytes, 0))
{
    QIODevice::open(QIODevice::ReadOnly);
}

BoundedReader::~BoundedReader() = default;

bool BoundedReader::atEnd() const
{
    // Bytes that QIODevice has buffered are still unread, even once the bound is used up.
    return QIODevice::bytesAvailable() == 0 && (m_left == 0 || m_device->atEnd());
}

qint64 BoundedReader::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + std::min(m_left, m_device->bytesAvailable());
}

qint64 BoundedReader::readData(char *data, qint64 most)
{
    if (m_left == 0)
        return 0;
    const qint64 read = m_device->read(data, std::min(most, m_left));
    if (read <= 0)
        return read;
    m_left -= read;
    // With a bound of 10 and a device of 12 bytes, the eleventh is taken here and dropped, and
    // m_exceeded becomes true.
    if (m_left == 0) {
        char beyond = 0;
        m_exceeded = m_device->read(&beyond, 1) > 0;
    }
    return read;
}

qint64 BoundedReader::writeData(const char *, qint64)
{
    return -1;
}

} // namespace FileCheck
