// The table-of-contents file.

#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadofile_p.h"

#include "checkedfile_p.h"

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

QString VedadoDirector::contentsFilePath() const
{
    return temporaryPath(option().tableOfContentsFileName());
}

void VedadoDirector::restoreContentsFiles()
{
    for (auto file = m_contentsFiles.cbegin(); file != m_contentsFiles.cend(); ++file) {
        if (file->written)
            restore(file.key(), file->before);
    }
    m_contentsFiles.clear();
}

bool VedadoDirector::backUpTableOfContents()
{
    if (!option().isTableOfContentsGeneration())
        return true;
    const QString path = contentsFilePath();
    if (path.isEmpty() || m_contentsFiles.contains(path))
        return true;
    QFile file;
    switch (FileCheck::openChecked(file, path, O_RDONLY | O_NOFOLLOW, QIODevice::ReadOnly, MostTextFileBytes)) {
    case FileCheck::Opening::Opened:
        // The file may grow while it is read.
        if (std::optional<QByteArray> contents = FileCheck::readWhole(file, MostTextFileBytes)) {
            m_contentsFiles.insert(path, {std::move(contents)});
            return true;
        }
        break;
    case FileCheck::Opening::NotFound:
        m_contentsFiles.insert(path, {});
        return true;
    case FileCheck::Opening::Refused:
        // A pipe or a device cannot be opened as the file, and a reset is the only thing done to it.
        if (option().isTableOfContentsReset())
            m_contentsFiles.insert(path, {});
        return true;
    case FileCheck::Opening::TooLarge:
        break;
    }
    // Lines appended to what cannot be kept could not be taken back if the run failed.
    setError(tr("Cannot read file %1: it holds more than %2 bytes").arg(path).arg(MostTextFileBytes));
    restoreContentsFiles();
    return false;
}

/// The first pass writes its lines so that the second can print them, and the second replaces them by its own.
bool VedadoDirector::writeTableOfContents()
{
    // A run that fails leaves the files as they were before it.
    if (hasError()) {
        restoreContentsFiles();
        return false;
    }
    if (!option().isTableOfContentsGeneration() || m_currentForceCopy > 0)
        return false;
    const QString path = contentsFilePath();
    const auto kept = m_contentsFiles.find(path);
    // Nothing is written where nothing could be kept of what was there.
    if (path.isEmpty() || kept == m_contentsFiles.end())
        return false;
    if (!kept->written) {
        kept->written = true;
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
