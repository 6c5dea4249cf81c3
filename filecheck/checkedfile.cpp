#include "checkedfile_p.h"

#include <QImageReader>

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
        return Opening::Refused;
    }
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Opening::NotFound;
    struct stat status = {};
    Opening opening = Opening::Refused;
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // Qt opens no folder as a file, and looks further.
        opening = Opening::NotFound;
    } else if (S_ISREG(status.st_mode) && status.st_size <= mostBytes) {
        // Only pipes and devices heed the flag, and reads from a regular file never wait anyway.
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        file.setFileName(path);
        if (file.open(descriptor, mode, QFile::AutoCloseHandle))
            return Opening::Opened;
        opening = Opening::NotFound;
    }
    ::close(descriptor);
    return opening;
}

Opening openPicture(QFile &file, const QString &path)
{
    constexpr qint64 anySize = std::numeric_limits<qint64>::max();
    if (path.isEmpty())
        return Opening::NotFound;
    Opening opening = openChecked(file, path, O_RDONLY, QIODevice::ReadOnly, anySize);
    if (opening == Opening::NotFound) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats) {
            opening = openChecked(file, path + QLatin1Char('.') + QLatin1String(format), O_RDONLY, QIODevice::ReadOnly,
                                  anySize);
            if (opening != Opening::NotFound)
                break;
        }
    }
    return opening;
}

} // namespace FileCheck
