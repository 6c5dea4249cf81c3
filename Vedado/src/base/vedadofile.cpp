#include "vedadofile_p.h"

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool openChecked(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode, qint64 mostBytes)
{
    // A resource of the program is never a pipe or a device.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (file.open(mode) && file.size() <= mostBytes)
            return true;
        file.close();
        return false;
    }
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= mostBytes) {
        // Only pipes and devices heed the flag, and reads from a regular file never wait anyway.
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file.setFileName(path);
        if (file.open(descriptor, mode, QFile::AutoCloseHandle))
            return true;
    }
    ::close(descriptor);
    return false;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode)
{
    return openChecked(file, path, flags, mode, std::numeric_limits<qint64>::max());
}

bool openFileToRead(QFile &file, const QString &path, QIODevice::OpenMode mode, qint64 mostBytes)
{
    return openChecked(file, path, O_RDONLY, mode | QIODevice::ReadOnly, mostBytes);
}
