#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizheldrepaints_p.h"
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
#include <QTimer>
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

const QString FitWhileSettlingName = QStringLiteral("fitWhileSettling");

/// Brings a window that does not fit the workspace's visible part in as far as it fits, its top left corner first,
/// and no larger than that part when bound is set.
void keepInside(QMdiSubWindow *subWindow, bool bound)
{
    if (subWindow->isMaximized() || subWindow->isMinimized())
        return;
    const QSize visible = subWindow->mdiArea()->viewport()->size();
    if (bound)
        subWindow->resize(subWindow->size().boundedTo(visible));
    const QPoint placed = subWindow->pos();
    const QPoint topLeft(qMax(0, qMin(placed.x(), visible.width() - subWindow->width())),
                         qMax(0, qMin(placed.y(), visible.height() - subWindow->height())));
    if (topLeft != placed)
        subWindow->move(topLeft);
}

/// Keeps the windows that opened while the workspace was hidden inside it as it is first shown and the window around
/// it settles. The workspace places those windows only as it shows, and one wider or taller than it would be pushed
/// out past its left or top edge. A window that has been moved or sized since is left where it is.
class FitWhileSettling : public QObject
{
public:
    explicit FitWhileSettling(QMdiArea *area) : QObject(area), m_area(area), m_viewport(area->viewport())
    {
        setObjectName(FitWhileSettlingName);
        area->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::Show) {
            // Before the area's own placement, which comes next; the viewport takes its size from the frame later.
            const QSize visible = m_area->contentsRect().size();
            for (QMdiSubWindow *subWindow : m_area->subWindowList()) {
                if (!subWindow->isMaximized() && !subWindow->isMinimized()) {
                    m_fitted.insert(subWindow, {subWindow->size(), QRect()});
                    subWindow->resize(subWindow->size().boundedTo(visible));
                }
            }
            m_area->removeEventFilter(this);
            QTimer::singleShot(0, this, &FitWhileSettling::fit);
        } else if (watched == m_viewport && event->type() == QEvent::Resize && !m_fitted.isEmpty()) {
            QTimer::singleShot(0, this, &FitWhileSettling::fit);
        }
        return false;
    }

private:
    void fit()
    {
        for (auto it = m_fitted.begin(); it != m_fitted.end();) {
            QMdiSubWindow *subWindow = it.key();
            Fitted &fitted = it.value();
            if (!m_area->subWindowList().contains(subWindow)
                || (!fitted.given.isNull() && subWindow->geometry() != fitted.given)) {
                it = m_fitted.erase(it);
                continue;
            }
            subWindow->resize(fitted.wanted);
            keepInside(subWindow, true);
            fitted.given = subWindow->geometry();
            ++it;
        }
        if (m_fitted.isEmpty()) {
            m_viewport->removeEventFilter(this);
            deleteLater();
        }
    }

    struct Fitted
    {
        /// The size the window opened with, which it takes again as far as the workspace grows.
        QSize wanted;
        /// The geometry this gave it last, none before the first fit.
        QRect given;
    };

    // The area's own: the filter compares with them only, as events come while the area is being destroyed too.
    QMdiArea *m_area;
    QWidget *m_viewport;
    /// The windows that are still as this fitted them.
    QHash<QMdiSubWindow *, Fitted> m_fitted;
};

QMdiSubWindow *subWindowOf(const QMdiArea *area, const DIZDocument *document)
{
    const QList<QMdiSubWindow *> subWindows = area->subWindowList();
    for (QMdiSubWindow *subWindow : subWindows) {
        if (subWindow->widget() == document)
            return subWindow;
    }
    return nullptr;
}

bool hasReportExtension(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive)
           || fileName.endsWith(QLatin1String(".RDX"), Qt::CaseInsensitive);
}

} // namespace

DIZDocument *DIZMainWindow::createDocument()
{
    auto document = new DIZDocument(this);
    document->reportDef()->setTemplateDir(m_preferences.templateDir);
    return document;
}

void DIZMainWindow::deleteDocument(DIZDocument *document)
{
    if (!document)
        return;
    m_undoGroup->removeStack(document->undoStack());
    QMdiSubWindow *subWindow = subWindowOf(m_mdiArea, document);
    if (subWindow) {
        m_mdiArea->removeSubWindow(subWindow);
        delete subWindow;
    } else {
        delete document;
    }
}

void DIZMainWindow::afterCreateDocument(DIZDocument *document)
{
    m_undoGroup->addStack(document->undoStack());
    QMdiSubWindow *subWindow = m_mdiArea->addSubWindow(document);
    document->setSubWindow(subWindow);
    document->setModified(false);
    constexpr QSize InitialSize(700, 500);
    // In a workspace smaller than that the area would place the window partly out of sight.
    const QSize workspace = m_mdiArea->viewport()->size();
    subWindow->resize(m_mdiArea->isVisible() ? InitialSize.boundedTo(workspace) : InitialSize);
    refreshTools();
}

void DIZMainWindow::showDocument(DIZDocument *document)
{
    QMdiSubWindow *subWindow = subWindowOf(m_mdiArea, document);
    // The sections repaint together once the window is shown and zoomed.
    const DIZHeldRepaints held(document->widget());
    if (m_preferences.showMaximized)
        subWindow->showMaximized();
    else
        showInsideWorkspace(subWindow);
    // Before the window is shown the area activates nothing by itself.
    m_mdiArea->setActiveSubWindow(subWindow);
    zoomOne();
}

void DIZMainWindow::showInsideWorkspace(QMdiSubWindow *subWindow)
{
    if (!m_mdiArea->isVisible()) {
        if (!m_mdiArea->findChild<QObject *>(FitWhileSettlingName, Qt::FindDirectChildrenOnly))
            new FitWhileSettling(m_mdiArea);
        subWindow->show();
        return;
    }
    subWindow->show();
    // The area's placement may put a window that does not fit partly outside the visible part.
    keepInside(subWindow, false);
}

void DIZMainWindow::newFile()
{
    DIZDocument *document = createDocument();
    afterCreateDocument(document);
    document->newFile(tr("report%1.rdx"));
    showDocument(document);
    if (DIZDataSourceTree *tree = dataSourceTree()) {
        tree->setErrorHandler(document->reportDef()->error());
        document->updateDataSourceTree(tree, true, true, false, true);
    }
}

QString DIZMainWindow::lastFolderForOpen() const
{
    if (DIZDocument *document = activeDocument()) {
        const QFileInfo file(document->fileName());
        if (file.exists())
            return file.absolutePath();
        return m_preferences.reportDir;
    }
    return m_preferences.reportDir.isEmpty() ? QDir::homePath() : m_preferences.reportDir;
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
    if (fileName.isEmpty())
        return false;
    if (QMdiSubWindow *existing = findDocument(fileName)) {
        m_mdiArea->setActiveSubWindow(existing);
        return true;
    }
    DIZDocument *document = createDocument();
    if (!document->load(fileName)) {
        deleteDocument(document);
        return false;
    }
    afterCreateDocument(document);
    statusBar()->showMessage(tr("File loaded"), MessageTime);
    if (!fileName.startsWith(DatabasePrefix))
        setCurrentFile(fileName);
    showDocument(document);
    return true;
}

bool DIZMainWindow::load(std::unique_ptr<VedadoSource> source)
{
    if (!source)
        return false;
    if (QMdiSubWindow *existing = findDocument(source.get())) {
        m_mdiArea->setActiveSubWindow(existing);
        return true;
    }
    const QString fileName = source->fileName();
    auto kept = std::make_unique<VedadoSource>();
    kept->copyFrom(source.get());
    // The document takes its source from the window's factory as it is built.
    VedadoSourceFactory *hostFactory = m_reportSourceFactory;
    FilledSourceFactory filled(std::move(source));
    m_reportSourceFactory = &filled;
    DIZDocument *document = createDocument();
    m_reportSourceFactory = hostFactory;
    if (!document->load(fileName)) {
        deleteDocument(document);
        return false;
    }
    m_databaseSources[document] = std::move(kept);
    connect(document, &QObject::destroyed, this, [this, document] { m_databaseSources.erase(document); });
    afterCreateDocument(document);
    statusBar()->showMessage(tr("File loaded"), MessageTime);
    showDocument(document);
    return true;
}

QMdiSubWindow *DIZMainWindow::findDocument(const QString &fileName) const
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    const QList<QMdiSubWindow *> subWindows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *subWindow : subWindows) {
        auto document = qobject_cast<DIZDocument *>(subWindow->widget());
        if (document && !canonical.isEmpty() && document->fileName() == canonical)
            return subWindow;
    }
    return nullptr;
}

QMdiSubWindow *DIZMainWindow::findDocument(const VedadoSource *source) const
{
    QString key;
    if (source->sourceType() == VedadoSource::File)
        key = QFileInfo(source->fileName()).canonicalFilePath();
    else if (source->sourceType() == VedadoSource::Database)
        key = source->fileName();
    if (key.isEmpty())
        return nullptr;
    const QList<QMdiSubWindow *> subWindows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *subWindow : subWindows) {
        auto document = qobject_cast<DIZDocument *>(subWindow->widget());
        if (document && document->fileName() == key)
            return subWindow;
    }
    return nullptr;
}

bool DIZMainWindow::save(DIZDocument *document, const QString &fileName)
{
    if (!document->save(fileName))
        return false;
    statusBar()->showMessage(tr("File saved"), MessageTime);
    if (!fileName.startsWith(DatabasePrefix)) {
        setCurrentFile(fileName);
        m_lastFolder = QFileInfo(fileName).absolutePath();
    }
    return true;
}

bool DIZMainWindow::save()
{
    DIZDocument *document = activeDocument();
    if (!document)
        return false;
    if (document->isUntitled())
        return saveAs();
    return save(document, document->fileName());
}

bool DIZMainWindow::saveAs()
{
    DIZDocument *document = activeDocument();
    if (!document)
        return false;
    QString proposal = document->fileName();
    if (document->isUntitled()) {
        const QString folder = m_lastFolder.isEmpty() ? lastFolderForOpen() : m_lastFolder;
        proposal = folder + QLatin1Char('/') + proposal;
    }
    const QString fileName = getSaveFileName(proposal);
    if (fileName.isEmpty())
        return false;
    return save(document, fileName);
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

void DIZMainWindow::saveClipboard()
{
    if (DIZDocument *document = activeDocument())
        QApplication::clipboard()->setText(document->saveToString());
}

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

std::unique_ptr<VedadoSource> DIZMainWindow::createDatabaseSource() const
{
    std::unique_ptr<VedadoSource> source(m_reportSourceFactory ? m_reportSourceFactory->createReportSource() : nullptr);
    if (!source)
        source = std::make_unique<VedadoSource>();
    source->setSourceType(VedadoSource::Database);
    return source;
}
