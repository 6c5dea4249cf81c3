#pragma once

#include "vedadopreviewoutput.h"
#include "vedadopreviewscrollarea.h"
#include "vedadopreviewwindow.h"

class QComboBox;
class QEventLoop;
class QProgressDialog;
class QSpinBox;

class VedadoPreviewWindowPrivate
{
    Q_DISABLE_COPY_MOVE(VedadoPreviewWindowPrivate)
public:
    struct Actions
    {
        QAction *open = nullptr;
        QAction *about = nullptr;
        QAction *aboutQt = nullptr;
        QAction *adjustSize = nullptr;
        QAction *print = nullptr;
        QAction *pdf = nullptr;
        QAction *svg = nullptr;
        QAction *xls = nullptr;
        QAction *close = nullptr;
        QAction *firstPage = nullptr;
        QAction *nextPage = nullptr;
        QAction *previousPage = nullptr;
        QAction *lastPage = nullptr;
        QAction *goToPage = nullptr;
        QAction *zoomIn = nullptr;
        QAction *zoomOut = nullptr;
        QAction *zoomOff = nullptr;
        QAction *nextReport = nullptr;
        QAction *previousReport = nullptr;
        QAction *viewSingle = nullptr;
        QAction *viewDouble = nullptr;
        QAction *viewContinuous = nullptr;
    };

    VedadoPreviewWindowPrivate() = default;
    ~VedadoPreviewWindowPrivate();

    std::unique_ptr<QSettings> openSettings() const;
    /// While the report runs and takes in events, the user can start no other run, which the report would refuse
    /// without a word, and cannot close the window.
    void setRunning(bool on);
    bool replays() const { return !report || internalPrinting; }
    /// Indexed by show type.
    QList<QAction *> viewModes() const { return {actions.viewSingle, actions.viewDouble, actions.viewContinuous}; }

    QPointer<QEventLoop> eventLoop;
    VedadoPreviewScrollArea *scrollArea = nullptr;
    VedadoPreviewPageContainer *container = nullptr;
    QPointer<VedadoPreviewOutput> output; ///< Owned, though it may have a parent that dies first.
    QPointer<Vedado> report;
    /// The host's, for the runs of the report.
    QPointer<QProgressDialog> progress;

    Actions actions;
    QToolBar *fileToolBar = nullptr;
    QToolBar *viewToolBar = nullptr;
    QToolBar *navigationToolBar = nullptr;
    QComboBox *zoomBox = nullptr;
    QSpinBox *pageBox = nullptr;
    bool hasMenu = true;
    bool hasStatusBar = true;

    double zoomLevel = 1; ///< What each new output starts with.
    int currentPage = 1;
    int currentReport = 1;

    bool keepsSettings = true;
    QString settingsOrganization;
    QString settingsApplication;

    QString lastDir;
    QString defaultOutputFileName;
    QString printerName;
    bool usePrintDialog = true;
    bool internalPrinting = false;
    int defaultPdfDpi = 600;
    Vedado::PdfVersion pdfVersion = Vedado::PdfVersion_1_4;
    QString pdfCreator;
    bool donePrint = false;
    bool donePdf = false;
    bool doneSvg = false;
    bool doneXls = false;
    bool running = false;
    QList<QAction *> heldActions; ///< Those that a run has turned off.

    QString title;
    QString currentFile;
};
