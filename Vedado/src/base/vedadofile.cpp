/*
 * Both functions delegate to one checked opening and reduce its result to a bool, so callers
 * cannot tell why a file was not opened.
 */
#include "vedadofile_p.h"

#include "checkedfile_p.h"

#include <fcntl.h>
#include <limits>

using FileCheck::Opening;

bool openRegularFile(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode)
{
    // The largest qint64 as the bound means no limit on size.
    return FileCheck::openChecked(file, path, flags, mode, std::numeric_limits<qint64>::max()) == Opening::Opened;
}

bool openFileToRead(QFile &file, const QString &path, QIODevice::OpenMode mode, qint64 mostBytes)
{
    return FileCheck::openChecked(file, path, O_RDONLY, mode | QIODevice::ReadOnly, mostBytes) == Opening::Opened;
}
