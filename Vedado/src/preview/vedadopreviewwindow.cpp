/*
 * Builds the preview window and carries its state from opening to closing. The constructors store
 * their options first and then call initialize(), which creates the scroll area and container,
 * then the actions, menus and tool bars, and reads the settings after these. Pages come in through
 * setOutput(), which replaces the owned output, starts again at page 1 and applies the zoom level.
 * exec() waits in a local event loop until closeEvent() or the destruction of the private data
 * ends it. An accepted close stores the settings, if the window keeps them, for the next one to
 * read.
 */
#include "vedadolog.h"
#include "vedadopreviewwindow_p.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>

#include <utility>

namespace {

// Reading and writing share these keys. After a change of one, the value stored under the old key
// is no longer found and the default applies.
constexpr char geometryKey[] = "preview/geometry";
constexpr char stateKey[] = "preview/state";
constexpr char lastDirKey[] = "preview/lastdir";
constexpr char viewModeKey[] = "preview/viewmode";
constexpr char zoomLevelKey[] = "preview/zoomlevel";

} // namespace

VedadoPreviewWindowPrivate::~VedadoPreviewWindowPrivate()
{
    // Lets exec() return when the window is deleted while its loop still runs.
    if (eventLoop)
        eventLoop->quit();
    delete output;
    qCDebug(lcVedado, "Delete VedadoPreviewWindowPrivate");
}

std::unique_ptr<QSettings> VedadoPreviewWindowPrivate::openSettings() const
{
    // Both names are needed. With either one empty, the settings are those of the application
    // itself.
    if (settingsOrganization.isEmpty() || settingsApplication.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(settingsOrganization, settingsApplication);
}

void VedadoPreviewWindowPrivate::setRunning(bool on)
{
    running = on;
    if (on) {
        // Those that the host has turned off stay off afterwards.
        for (QAction *action : {actions.print, actions.pdf, actions.svg, actions.xls, actions.close}) {
            // Asked before the action is turned off. If the host has disabled the SVG action, the
            // other four are held and only they come back. A repeated call with true finds them
            // all disabled and adds none.
            if (action->isEnabled())
                heldActions.append(action);
            action->setEnabled(false);
        }
    } else {
        // The exchange empties the list, so that the next run starts with none held.
        for (QAction *action : std::exchange(heldActions, {}))
            action->setEnabled(true);
    }
}

VedadoPreviewWindow::VedadoPreviewWindow(QWidget *parent, bool settings)
    : VedadoPreviewWindow(true, true, parent, settings)
{}

VedadoPreviewWindow::VedadoPreviewWindow(const QString &organization, const QString &application, QWidget *parent,
                                         bool settings)
    : QMainWindow(parent), d(new VedadoPreviewWindowPrivate)
{
    d->keepsSettings = settings;
    // Must come before initialize(), which already reads from these settings.
    setSettingsData(organization, application);
    initialize();
}

VedadoPreviewWindow::VedadoPreviewWindow(bool menu, bool statusBar, QWidget *parent, bool settings)
    : QMainWindow(parent), d(new VedadoPreviewWindowPrivate)
{
    d->keepsSettings = settings;
    d->hasMenu = menu;
    d->hasStatusBar = statusBar;
    initialize();
}

VedadoPreviewWindow::~VedadoPreviewWindow()
{
    // The children outlive the private data, and may still change their values.
    d->scrollArea->verticalScrollBar()->disconnect(this);
    d->pageBox->disconnect(this);
}

void VedadoPreviewWindow::initialize()
{
    d->title = QStringLiteral("%1 %2 %3 preview").arg(QStringLiteral("Vedado"), Vedado::version(), QString());
    d->defaultOutputFileName = QStringLiteral("report");
    setWindowTitle(d->title);

    d->scrollArea = new VedadoPreviewScrollArea(this);
    d->container = new VedadoPreviewPageContainer(d->scrollArea, this);
    d->scrollArea->setBackgroundRole(QPalette::NoRole);
    d->scrollArea->setAlignment(Qt::AlignCenter);
    d->scrollArea->setWidget(d->container);
    // A container that keeps its own height gets no resize event when the content grows, so the
    // scroll area has to be told separately.
    connect(d->container, &VedadoPreviewPageContainer::contentHeightChanged, d->scrollArea,
            &VedadoPreviewScrollArea::followContentHeight);
    setCentralWidget(d->scrollArea);
    d->scrollArea->setFocus();

    createActions();
    if (d->hasMenu)
        createMenus();
    createToolBars();
    // Comes after the tool bars, because restoreState() can only arrange those that exist.
    if (d->keepsSettings)
        readSettings();

    d->scrollArea->scrollToStart();
    // Connected last, so that the scrolling done during set-up does not reach sliderMoved().
    connect(d->scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &VedadoPreviewWindow::sliderMoved);
    refreshActions();
    if (d->hasStatusBar)
        statusBar()->showMessage(tr("Ready"));
}

void VedadoPreviewWindow::setOutput(VedadoPreviewOutput *output)
{
    // Setting the same output again keeps it and just starts over with its pages.
    if (output != d->output)
        delete d->output;
    d->output = output;
    if (output)
        output->setAutoDelete(false); // Or the report would delete it when it is run into another output.
    d->currentPage = 1;
    d->currentReport = 1;
    d->container->setOutput(output);
    {
        // A lower maximum can change the box's value, which would otherwise be taken for a page
        // chosen by the user.
        const QSignalBlocker blocker(d->pageBox);
        // The maximum stays at 1 without pages, while the suffix then shows "/0".
        d->pageBox->setMaximum(qMax(1, pageCount()));
        d->pageBox->setSuffix(QStringLiteral("/%1").arg(pageCount()));
    }

    loadPagePrivate(1, Top);
    if (d->zoomLevel != 1)
        zoom(d->zoomLevel);
    updateZoomInfo();
    refreshActions();
}

void VedadoPreviewWindow::setReport(Vedado *report)
{
    d->report = report;
}

Vedado *VedadoPreviewWindow::report() const
{
    return d->report;
}

int VedadoPreviewWindow::pageCount() const
{
    return d->output ? d->output->pages().size() : 0;
}

int VedadoPreviewWindow::reportCount() const
{
    return d->output ? d->output->startPagesOfReports().size() : 0;
}

void VedadoPreviewWindow::exec(bool adjustSize)
{
    // A second call while the loop is running returns at once.
    if (d->eventLoop)
        return;
    show();
    if (adjustSize)
        adjustSizeToOptimalWidth();

    // The loop below would delete the window before the caller could ask it what the user did.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window may be deleted inside the loop. Nothing of it may be touched afterwards unless
    // this pointer is still set.
    const QPointer<VedadoPreviewWindow> alive(this);
    QEventLoop loop;
    d->eventLoop = &loop;
    loop.exec();
    // Makes up for the deletion held back above, but only once control is back in an event loop,
    // so the caller can still ask donePrint() and the like.
    if (alive && deleteOnClose) {
        setAttribute(Qt::WA_DeleteOnClose);
        deleteLater();
    }
}

void VedadoPreviewWindow::closeEvent(QCloseEvent *event)
{
    // A close during a run is refused, so the window and its output stay in place until
    // setRunning(false).
    if (!isEnabled() || d->running) {
        event->ignore();
        return;
    }
    if (d->keepsSettings)
        writeSettings();
    event->accept();
    if (d->eventLoop)
        d->eventLoop->quit();
}

// Takes effect with the next reading or writing. What the constructor has read before stays in
// force.
void VedadoPreviewWindow::setSettingsData(const QString &organization, const QString &application)
{
    d->settingsOrganization = organization;
    d->settingsApplication = application;
}

void VedadoPreviewWindow::readSettings()
{
    // During construction a subclass's override of the overload called here is not reached yet;
    // from closeEvent(), its writing counterpart is.
    readSettings(d->openSettings().get());
}

void VedadoPreviewWindow::readSettings(QSettings *settings)
{
    const QByteArray geometry = settings->value(geometryKey).toByteArray();
    if (geometry.isEmpty()) {
        // Not showMaximized(): a window that is already shown can no longer be made modal.
        setWindowState(Qt::WindowMaximized);
    } else {
        restoreGeometry(geometry);
        restoreState(settings->value(stateKey).toByteArray());
    }

    d->lastDir = settings->value(lastDirKey, QStringLiteral(".")).toString();
    // Only kept here. The pages get it when setOutput() loads them.
    d->zoomLevel = settings->value(zoomLevelKey, 1.0).toDouble();
    // Neither the default -1 nor a stored Single (0) matches a branch below, so a new window stays
    // in the container's initial single-page mode.
    const int viewMode = settings->value(viewModeKey, -1).toInt();
    if (viewMode == VedadoPreviewPageContainer::Double)
        setViewDouble();
    else if (viewMode == VedadoPreviewPageContainer::Continous)
        setViewContinous();
}

void VedadoPreviewWindow::writeSettings()
{
    // The temporary lives until the call has returned, and QSettings saves pending changes when it
    // is destroyed.
    writeSettings(d->openSettings().get());
}

void VedadoPreviewWindow::writeSettings(QSettings *settings)
{
    settings->setValue(geometryKey, saveGeometry());
    settings->setValue(stateKey, saveState());
    settings->setValue(lastDirKey, d->lastDir);
    settings->setValue(viewModeKey, static_cast<int>(showType()));
    // Stores the scale in use, not the level read at the start: pages left at 1.5 come back at
    // 1.5.
    settings->setValue(zoomLevelKey, currentScale());
}

void VedadoPreviewWindow::open()
{
    QFileDialog::getOpenFileName(this);
}

bool VedadoPreviewWindow::save()
{
    // Writes nothing. True means that a current file is set or that the dialog returned a name.
    return !d->currentFile.isEmpty() || saveAs();
}

bool VedadoPreviewWindow::saveAs()
{
    return !QFileDialog::getSaveFileName(this).isEmpty();
}

void VedadoPreviewWindow::setCurrentFile(const QString &name)
{
    d->currentFile = name;
    setWindowModified(false);
    // Both arguments are filled in at once, so a "%2" within a file name stays as it is. The
    // folder is dropped: "out/may.txt" shows as "may.txt" before the title.
    setWindowTitle(tr("%1 - %2").arg(QFileInfo(name).fileName(), d->title));
}

void VedadoPreviewWindow::documentWasModified()
{
    // Stays set until setCurrentFile() clears it.
    setWindowModified(true);
}

void VedadoPreviewWindow::about()
{
    QMessageBox::about(this, tr("About"), tr("Report Preview") + '\n' + Vedado::info());
}

void VedadoPreviewWindow::testPrint1() {}

void VedadoPreviewWindow::testPrint2() {}

void VedadoPreviewWindow::addTestItems() {}

void VedadoPreviewWindow::clearPage() {}
