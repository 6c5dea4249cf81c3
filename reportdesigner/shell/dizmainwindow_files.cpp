#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "dizdatasourcetree.h"
#include "dizmainwindow.h"
#include "dizwindowlog_p.h"
#include "vedadosource.h"
#include "vedadosourcefactory.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

const QString ReportFilter = QStringLiteral("Vedado (*.xml *.rdx)");
const QString RecentFilesKey = QStringLiteral("recentFileList");
/// The file name that a database source gives its report.
const QString DatabasePrefix = QStringLiteral("DB:");
constexpr int MessageTime = 2000;

/// Hands one filled source to the document that is being made, whatever source the host's factory would make.
class FilledSourceFactory : public VedadoSourceFactory
{
public:
    explicit FilledSourceFactory(std::unique_ptr<VedadoSource> source) : m_source(std::move(source)) {}

    VedadoSource *createReportSource() override { return m_source.release(); }

private:
    std::unique_ptr<VedadoSource> m_source;
};

bool hasReportExtension(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive)
           || fileName.endsWith(QLatin1String(".RDX"), Qt::CaseInsensitive);
}

} // namespace

DIZDocument *DIZMainWindow::createDocument()
{
    return nullptr;
}

void DIZMainWindow::deleteDocument(DIZDocument *document) {}

void DIZMainWindow::afterCreateDocument(DIZDocument *document) {}

void DIZMainWindow::showDocument(DIZDocument *document) {}

void DIZMainWindow::newFile() {}

QString DIZMainWindow::lastFolderForOpen() const
{
    return QString();
}

void DIZMainWindow::open(const QString &fileName)
{
    if (m_lastFolder.isEmpty())
        m_lastFolder = lastFolderForOpen();
    QString name = fileName;
    if (name.isEmpty()) {
        name = QFileDialog::getOpenFileName(this, tr("Open report file"), m_lastFolder, ReportFilter);
        if (name.isEmpty())
            return;
    }
    load(name);
    m_lastFolder = QFileInfo(name).absolutePath();
}

bool DIZMainWindow::load(const QString &fileName)
{
    return false;
}

bool DIZMainWindow::load(std::unique_ptr<VedadoSource> source)
{
    return false;
}

QMdiSubWindow *DIZMainWindow::findDocument(const QString &fileName) const
{
    return nullptr;
}

QMdiSubWindow *DIZMainWindow::findDocument(const VedadoSource *source) const
{
    return nullptr;
}

bool DIZMainWindow::save(DIZDocument *document, const QString &fileName)
{
    return false;
}

bool DIZMainWindow::save()
{
    return false;
}

bool DIZMainWindow::saveAs()
{
    return false;
}

QString DIZMainWindow::getSaveFileName(const QString &proposal)
{
    QString answer = proposal;
    for (;;) {
        // The dialog asks before replacing only the name it was given; the question must be about the final one.
        answer = QFileDialog::getSaveFileName(this, tr("Save As"), answer, ReportFilter, nullptr,
                                              QFileDialog::DontConfirmOverwrite);
        if (answer.isEmpty())
            return answer;
        if (!hasReportExtension(answer))
            answer += QLatin1String(".rdx");
        if (!QFileInfo::exists(answer))
            return answer;
        const auto reply = QMessageBox::warning(
            this, tr("Save As"),
            tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(answer)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (reply == QMessageBox::Yes)
            return answer;
    }
}

void DIZMainWindow::setCurrentFile(const QString &fileName)
{
    QSettings settings;
    QStringList files = settings.value(RecentFilesKey).toStringList();
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > RecentFileLimit)
        files.removeLast();
    settings.setValue(RecentFilesKey, files);
    updateRecentFileActions();
}

void DIZMainWindow::updateRecentFileActions()
{
    const QStringList files = QSettings().value(RecentFilesKey).toStringList();
    const int shown = std::min<int>(files.size(), RecentFileLimit);
    for (int i = 0; i < RecentFileLimit; ++i) {
        QAction *action = m_recentFileActs[i];
        if (!action)
            continue;
        if (i < shown) {
            action->setText(tr("&%1 %2").arg(i + 1).arg(files.at(i)));
            action->setData(files.at(i));
        }
        action->setVisible(i < shown);
    }
}

void DIZMainWindow::openRecentFile()
{
    auto action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString fileName = action->data().toString();
    if (fileName.startsWith(DatabasePrefix))
        statusBar()->showMessage(tr("Cannot open report recently from database"), MessageTime);
    else
        load(fileName);
}

void DIZMainWindow::saveClipboard() {}

bool DIZMainWindow::openFromDatabase(std::unique_ptr<VedadoSource> source)
{
    if (!source)
        return false;
    const QString connectionId = source->connectionID();
    const QString table = source->tableName;
    const QString column = source->reportColumn;
    const QString keyColumn = source->keyColumn;
    const QString keyValue = source->keyValue;
    // A connection that fails has said so; the load reports its own error.
    connectDatabase(connectionId, true);
    const bool loaded = load(std::move(source));
    m_defaultConnectionId = connectionId;
    m_defaultColumn = column;
    m_defaultKeyColumn = keyColumn;
    m_defaultKeyValue = keyValue;
    m_defaultTable = table;
    return loaded;
}
