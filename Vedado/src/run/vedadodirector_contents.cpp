// The table-of-contents file.

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadofile_p.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <fcntl.h>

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

bool openForAppending(QFile &file, const QString &path)
{
    // Others can write to the temporary folder, so a link or a pipe may appear there at any moment.
    return openRegularFile(file, path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW,
                           QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

/// What the file holds; none when it is not a file that can be read.
std::optional<QByteArray> contentsOf(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path, O_RDONLY | O_NOFOLLOW, QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// Puts the contents back in one step. A new file replaces whatever has appeared under the name, links too.
void restore(const QString &path, const std::optional<QByteArray> &contents)
{
    if (!contents) {
        QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(*contents) == contents->size())
        file.commit();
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
    // A run that fails leaves the files as they were before it.
    if (hasError()) {
        for (auto file = m_contentsFiles.cbegin(); file != m_contentsFiles.cend(); ++file)
            restore(file.key(), file.value());
        m_contentsFiles.clear();
        return false;
    }
    if (!option().isTableOfContentsGeneration() || m_currentForceCopy > 0)
        return false;
    const QString path = temporaryPath(option().tableOfContentsFileName());
    if (path.isEmpty())
        return false;
    if (!m_contentsFiles.contains(path)) {
        m_contentsFiles.insert(path, contentsOf(path));
        if (option().isTableOfContentsReset())
            QFile::remove(path);
    }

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
