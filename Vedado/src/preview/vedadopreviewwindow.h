#pragma once

#include "vedado.h"
#include "vedadopreviewpagecontainer.h"

#include <QMainWindow>
#include <QScopedPointer>

class QPrinter;
class QProgressDialog;
class QSettings;
class VedadoPreviewOutput;
class VedadoPreviewWindowPrivate;

/// Shows the pages that a preview output has recorded, and prints and exports them.
///
/// With a report, printing and the PDF export run that report again. Without one, or with internal printing, they
/// replay the recorded pages. The SVG and spreadsheet exports need the report.
class VedadoPreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    /// The end of a page that is shown when it is loaded.
    enum PagePosition { Top = 0, Bottom = 1 };
    Q_ENUM(PagePosition)

    /// With \a settings the window keeps its geometry, view mode, zoom and last folder in the application's settings.
    explicit VedadoPreviewWindow(QWidget *parent = nullptr, bool settings = true);
    /// Keeps them in the settings of that organisation and application.
    VedadoPreviewWindow(const QString &organization, const QString &application, QWidget *parent = nullptr,
                        bool settings = true);
    /// Two string literals would otherwise be taken for the flags of the next constructor.
    VedadoPreviewWindow(const char *organization, const char *application, QWidget *parent = nullptr,
                        bool settings = true)
        : VedadoPreviewWindow(QString::fromUtf8(organization), QString::fromUtf8(application), parent, settings)
    {}
    VedadoPreviewWindow(bool menu, bool statusBar, QWidget *parent = nullptr, bool settings = true);
    ~VedadoPreviewWindow() override;

    /// The window owns the output from then on, and deletes the former one.
    void setOutput(VedadoPreviewOutput *output);
    /// The report stays the caller's.
    void setReport(Vedado *report);
    Vedado *report() const;
    int pageCount() const;
    int reportCount() const;
    /// Shows the window and returns when it is closed. One that is deleted on close lives until control then returns
    /// to the event loop.
    void exec(bool adjustSize = false);
    /// Has the dialog follow, and cancel, the runs of the window's report.
    void initProgress(QProgressDialog *dialog);

    void setSettingsData(const QString &organization, const QString &application);
    /// The folder that the export dialogs propose. Each export changes it to the one that was chosen.
    void setDefaultOutputDir(const QString &dir);
    QString defaultOutputDir() const;
    /// Without an extension; "{DT}" stands for the date and time.
    void setDefaultOutputFileName(const QString &name);
    QString defaultOutputFileName() const;
    void setPrinterName(const QString &name);
    QString printerName() const;
    void setUsePrintDialog(bool on);
    bool usePrintDialog() const;
    void setDefaultPdfDpi(int dpi);
    int defaultPdfDpi() const;
    void setInternalPrinting(bool on);
    bool isInternalPrinting() const;
    void setPdfVersion(Vedado::PdfVersion version);
    void setPdfCreator(const QString &creator);
    /// Names the file in the title.
    void setCurrentFile(const QString &name);

    double currentScale() const;
    void setScale(double factor);
    /// Ignores a factor below 0.1 or above 7.
    void zoom(double factor);
    VedadoPreviewPageContainer::ShowType showType() const;
    void setCurrentPage(int page, VedadoPreviewPageContainer::ShowType type);

    /// Whether the last export of that kind succeeded.
    bool donePrint() const;
    bool donePDF() const;
    bool doneSVG() const;
    bool doneXLS() const;

    QAction *actionPrint() const;
    QAction *actionPdf() const;
    QAction *actionSvg() const;
    QAction *actionXls() const;
    QAction *actionClose() const;
    QAction *actionFirstPage() const;
    QAction *actionNextPage() const;
    QAction *actionPreviousPage() const;
    QAction *actionLastPage() const;
    QAction *actionGoToPage() const;
    QAction *actionZoomIn() const;
    QAction *actionZoomOut() const;
    QAction *actionZoomOff() const;
    QAction *actionNrurIvozav() const;
    QAction *actionPreviousReport() const;
    QAction *actionViewSingleMode() const;
    QAction *actionViewDoubleMode() const;
    QAction *actionViewContinousMode() const;
    QToolBar *toolBarFile() const;
    QToolBar *toolBarView() const;
    QToolBar *toolBarNavigation() const;

public slots:
    virtual void nextPage(VedadoPreviewWindow::PagePosition position = Top);
    virtual void prevPage(VedadoPreviewWindow::PagePosition position = Top);
    virtual void firstPage(VedadoPreviewWindow::PagePosition position = Top);
    virtual void lastPage(VedadoPreviewWindow::PagePosition position = Top);

    /// These three only ask for a name: recorded pages have no file format.
    virtual void open();
    virtual bool save();
    virtual bool saveAs();
    virtual void about();
    virtual void documentWasModified();

    virtual void activatePrint();
    virtual void activatePdf();
    virtual void activateSvg();
    virtual void activateXls();

    /// A text such as "150 %".
    virtual void zoomChanged(const QString &text);
    /// Applies the entry that the zoom box shows.
    virtual void zoomChanged();
    virtual void zoomChanged(int percent);
    virtual void zoomPlus();
    virtual void zoomMinus();
    virtual void zoom1();

    /// Asks for the page.
    virtual void gotoPage();
    virtual void gotoPage(int page);
    /// Goes to the next report of a batch.
    virtual void nrurIvozav();
    virtual void prevReport();
    virtual void sliderMoved(int value);
    /// Runs the report again and shows its new pages.
    virtual void reRun();
    virtual void adjustSizeToOptimalWidth();

    virtual void setViewSingle();
    virtual void setViewDouble();
    virtual void setViewContinous();
    virtual void loadPage(int page);
    virtual void viewChange(QAction *action);

signals:
    /// These four follow a run of the report that succeeded, but not a replay.
    void runPrinterDone();
    void runPdfDone();
    void runSvgDone();
    void runXlsDone();
    void elementClicked(const QString &id);

protected slots:
    /// Empty hooks for subclasses.
    virtual void testPrint1();
    virtual void testPrint2();
    virtual void addTestItems();
    virtual void clearPage();

protected:
    void closeEvent(QCloseEvent *event) override;

    virtual void loadPagePrivate(int page, PagePosition position);
    void readSettings();
    virtual void readSettings(QSettings *settings);
    void writeSettings();
    virtual void writeSettings(QSettings *settings);

    void refreshActions();
    void updateZoomInfo();
    QString genOutputFileName(const QString &extension) const;
    /// Gives the printer the paper of the first recorded page.
    void initPrinter(QPrinter *printer);
    /// Replays the recorded pages of the printer's range, in their true size. False when that fails.
    bool printPicturePages(QPrinter *printer);

private:
    void initialize();
    void createActions();
    void createMenus();
    void createToolBars();
    void scalePages(double factor);
    QString askForExportFile(const QString &title, const QString &filter, const QString &extension);
    /// Runs the report into another output, records in \a done how that went, and returns true if it succeeded.
    /// A run that failed leaves its reason in \a error; one that was called off in the print dialog leaves none.
    bool exportByRun(bool &done, const std::function<void(Vedado &)> &run, QString &error);
    /// Does nothing for an empty message.
    void showExportError(const QString &message);

    const QScopedPointer<VedadoPreviewWindowPrivate> d;
};
