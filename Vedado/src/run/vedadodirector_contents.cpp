// The table-of-contents file.

#include "vedadodef.h"
#include "vedadodirector.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The path of a file in the temporary folder; empty when the name leads out of it or through a link.
QString temporaryPath(const QString &name)
{
    const QString folder = QDir::temp().canonicalPath();
    const QString path = QDir::cleanPath(folder + '/' + name);
    const QFileInfo file(path);
    const bool inside = !folder.isEmpty() && path.startsWith(folder + '/');
    return inside && !file.isSymLink() && file.dir().canonicalPath() == file.path() ? path : QString();
}

/// Others can write to the temporary folder, so a link or a pipe may appear there at any moment.
bool openForAppending(QFile &file, const QString &path)
{
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
        && file.open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFile::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

QString asCell(QString text)
{
    static const QRegularExpression separators(QStringLiteral("[\t\r\n]"));
    return text.replace(separators, QStringLiteral(" "));
}

} // namespace

bool VedadoDirector::isContentsEntry(const SectionInfo &info) const
{
    return option().isTableOfContentsGeneration() && option().tableOfContentsSectionTypes().contains(info.sectionType);
}

/// The first pass writes its lines so that the second can print them, and the second replaces them by its own.
bool VedadoDirector::writeTableOfContents()
{
    if (!option().isTableOfContentsGeneration() || m_currentForceCopy > 0)
        return false;
    const QString path = temporaryPath(option().tableOfContentsFileName());
    if (path.isEmpty())
        return false;
    if (option().isTableOfContentsReset() && !m_contentsFiles.contains(path))
        QFile::remove(path);
    m_contentsFiles.insert(path);

    const bool isNew = !QFile::exists(path);
    QFile file;
    if (!openForAppending(file, path))
        return false;
    if (m_firstPassContentsAt && !isNew)
        file.resize(std::min(*m_firstPassContentsAt, file.size()));

    QTextStream stream(&file);
    stream.setCodec(option().encoding().toLatin1().constData());
    if (isNew)
        stream << "index\tgroupLevel\tdescription\tpageNumber\tglobalPageNumber\n" << Qt::flush;
    if (m_passState == FirstPass)
        m_firstPassContentsAt = file.size();
    for (const SectionInfo &info : qAsConst(m_sectionInfoList)) {
        if (isContentsEntry(info)) {
            stream << info.index << '\t' << info.groupLevel + 1 << '\t' << asCell(info.description) << '\t'
                   << info.pageNumber << '\t' << info.globalPageNumber << '\n';
        }
    }
    stream.flush();
    return stream.status() == QTextStream::Ok;
}
