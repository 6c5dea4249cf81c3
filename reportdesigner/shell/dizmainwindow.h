#pragma once

#include "dizbasewindow.h"
#include "dizpreferences.h"
#include "vedadodef.h"
#include "vedadooutput.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <map>
#include <memory>

struct DIZConnection;
class DIZCredentialStore;
class DIZDataSourceTree;
class DIZDataSourceTreeDockWidget;
class DIZDocument;
class DIZGraphItemDialogFactory;
class DIZItemWidgetFactory;
class DIZPropertyEditor;
class DIZPropertyManager;
class DIZSectionScene;
class QAbstractItemModel;
class QDialog;
class QProgressBar;
class QProgressDialog;
class QSettings;
class QToolButton;
class QTreeWidgetItem;
class Vedado;
class VedadoDataSource;
class VedadoFactory;
class VedadoGraphRenderer;
class VedadoSource;
class VedadoSourceFactory;
class VedadoUserFunction;

/// The report designer's top-level window. It keeps one DIZDocument per open report in its own MDI sub-window, opens
/// and saves reports, runs the active one into any output, and keeps the designer-wide parameters, data sources,
/// models, renderers and user functions that every run receives. It reads its settings, preferences and SQL
/// connections when it is built and writes them when its close is accepted; passwords go to the credential store.
///
/// A host may install factories and register models, renderers, user functions and parameters before the user works,
/// fill the virtual hooks in a subclass, and listen to aboutToClose().
class DIZMainWindow : public DIZBaseWindow
{
    Q_OBJECT
public:
    /// What the section surfaces do with the mouse.
    enum ToolState { Selection = 0, Insertion = 1 };
    Q_ENUM(ToolState)

    /// Every dialog that the window opens goes through execDialog() under one of these.
    enum class DesignerDialog {
        Details,
        Group,
        PageSettings,
        Variables,
        DataSources,
        Scripts,
        Parameters,
        Preferences,
        Connections,
        SetZone,
        Runner,
        OpenFromDatabase,
        TextOutputTemplate
    };
    Q_ENUM(DesignerDialog)

    static constexpr int SelectionTool = 0x20000;
    static constexpr int RecentFileLimit = RecentFileCount;

    explicit DIZMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~DIZMainWindow() override;

    void setReportSourceFactory(VedadoSourceFactory *factory) { m_reportSourceFactory = factory; }
    VedadoSourceFactory *reportSourceFactory() const { return m_reportSourceFactory; }
    void setReportFactory(VedadoFactory *factory) { m_reportFactory = factory; }
    VedadoFactory *reportFactory() const { return m_reportFactory; }
    void setGraphItemDialogFactory(DIZGraphItemDialogFactory *factory) { m_graphItemDialogFactory = factory; }
    DIZGraphItemDialogFactory *graphItemDialogFactory() const { return m_graphItemDialogFactory; }
    void setFieldItemDialogWidgetFactory(DIZItemWidgetFactory *factory) { m_fieldItemWidgetFactory = factory; }
    DIZItemWidgetFactory *fieldItemDialogWidgetFactory() const { return m_fieldItemWidgetFactory; }

    // The designer-wide registries that every run receives.
    void addDataSource(VedadoDataSource *source);
    void addCustomDataSource(VedadoDataSource *source);
    void addDataSources(const QList<VedadoDataSource *> &sources);
    void addItemModel(const QString &id, QAbstractItemModel *model);
    void addGraphItemRenderer(VedadoGraphRenderer *renderer);
    void addUserFunction(const QString &name, VedadoUserFunction *function);
    /// Also rebuilds the tree's "Parameters" branch.
    void addParameter(const QString &name, const QVariant &value);
    void setZintPath(const QString &path);
    QString zintPath() const;
    VedadoDef::DataSourceMap customDataSources() const;
    QHash<QString, QAbstractItemModel *> itemModels() const;
    QHash<QString, VedadoGraphRenderer *> graphItemRenderers() const;
    QHash<QString, QVariant> reportParameters() const;
    QStringList parameterIDList() const;
    /// The private definition that holds the registries.
    VedadoDef *dummyReportDef() const { return m_dummyDef; }

    /// Null before the first run and after a run that failed, was cancelled at a parameter prompt or previewed.
    Vedado *report() const { return m_report; }
    /// True while a run is in progress: a second run and the window's close are refused until it ends.
    bool isRunning() const { return m_running; }
    DIZPreferences &preferences() { return m_preferences; }
    const DIZPreferences &preferences() const { return m_preferences; }
    DIZPropertyEditor *propertyEditor() const { return m_propertyEditor; }
    DIZDataSourceTree *dataSourceTree() const;
    /// Null for a key that is not registered.
    DIZPropertyManager *propertyManager(const QString &key) const;
    /// The "Report language" menu and the group of its entries.
    QMenu *languageMenu() const;
    QActionGroup *languageActionGroup() const;
    /// The "&Insert" menu.
    QMenu *menuTools() const;
    QHash<QString, DIZConnection> &sqlConnections();
    QHash<QString, DIZConnection> &dbConnections();
    QStringList &removedReportParameters() { return m_removedParameters; }

    QString defaultConnectionID() const { return m_defaultConnectionId; }
    void setDefaultConnectionID(const QString &id) { m_defaultConnectionId = id; }
    QString defaultDBTable() const { return m_defaultTable; }
    void setDefaultDBTable(const QString &table) { m_defaultTable = table; }
    QString defaultDBColumn() const { return m_defaultColumn; }
    void setDefaultDBColumn(const QString &column) { m_defaultColumn = column; }
    QString defaultDBKeyColumn() const { return m_defaultKeyColumn; }
    void setDefaultDBKeyColumn(const QString &column) { m_defaultKeyColumn = column; }
    QString defaultDBKeyValue() const { return m_defaultKeyValue; }
    void setDefaultDBKeyValue(const QString &value) { m_defaultKeyValue = value; }

    /// The folder of the last report file opened or saved.
    QString lastFolder() const { return m_lastFolder; }

    void setCopyXML(const QString &xml) { m_copyXml = xml; }
    QString copyXML() const { return m_copyXml; }

    int currentTool() const { return m_currentTool; }
    ToolState currentToolState() const { return m_toolState; }
    int currentItemTypeID() const { return m_currentItemTypeId; }
    /// True once the destructor has started; documents destroyed with the window read it.
    bool isDesctructing() const { return m_beingDestroyed; }
    /// The geometry editor dock is visible.
    bool isPropEditor() const;
    /// The document of the active sub-window; before the window is shown, that of the MDI area's current one.
    DIZDocument *activeDocument() const;
    /// In MDI order.
    QList<DIZDocument *> openedDocuments() const;

    // Views of the preferences.
    QFont defaultFont() const;
    /// The grid step, at least 1 in either direction.
    QSize grid() const;
    bool isShowGrid() const;
    bool isSnapGrid() const;
    /// The value of the first "key=value" line of the custom settings, empty when none.
    QString customSetting(const QString &key) const;

    /// Gives every property manager the document and resets it. Documents call it with null when they go.
    void resetManagers(DIZDocument *document);
    void setManagersEnabled(bool enabled);

    static QString strippedName(const QString &fullFileName);

    /// The open document of a file or of a source, or null.
    QMdiSubWindow *findDocument(const QString &fileName) const;
    QMdiSubWindow *findDocument(const VedadoSource *source) const;

    void deleteDocument(DIZDocument *document);
    void afterCreateDocument(DIZDocument *document);
    /// Loads a report file into a new document, or activates the document that has it open already.
    bool load(const QString &fileName);
    /// Loads the definition that a filled source names (a database row, for example) into a new document, which
    /// keeps the source and saves back through it. The window takes the source.
    bool load(std::unique_ptr<VedadoSource> source);
    /// What opening from a database does once its dialog has filled the source: connects the source's database,
    /// loads the report through the source and remembers the choices as the next defaults.
    bool openFromDatabase(std::unique_ptr<VedadoSource> source);
    bool save(DIZDocument *document, const QString &fileName);
    /// Asks for a file name; the proposal and the answer have ".rdx" appended unless they end in ".xml" or ".rdx".
    QString getSaveFileName(const QString &proposal);
    void setCurrentFile(const QString &fileName);

    /// Called by a document that accepted its close.
    void documentClosed();
    void updateMenus() override;
    /// The base's saveAs(const QString &) stays visible beside the override of saveAs().
    using DIZBaseWindow::saveAs;
    /// Sets only the Save action, from the document's modified flag.
    void updateMenus(DIZDocument *document);
    void refreshTools();
    void applyPreferences(const DIZPreferences &preferences);
    void applyGridSettings();

    void activateTool(ToolState state, int tool, int typeID);

    /// Opens or closes the QSqlDatabase connection of a stored connection.
    bool connectDatabase(const QString &name, bool connect);
    void updateConnectionMenu();

    /// The proposed name of the next output file; it advances the preferences' file counter.
    QString genOutputFile(const QString &extension);

    // currentToolChanged() and aboutToClose() are the base's: one signal each, whichever class a host connects to.
signals:
    /// Declared for hosts; the window never emits it.
    void connectClicked(const QString &connectionName);

public slots:
    void activate_Arrow() override;
    void activate_Label() override;
    void activate_Text() override;
    void activate_Field() override;
    void activate_Line() override;
    void activate_Rect() override;
    void activate_Ellipse() override;
    void activate_Img() override;
    void activate_Barcode() override;
    void activate_Graph() override;
    void activate_GraphicsView() override;
    void activate_CrossTab() override;
    void activate_Chart() override;
    void activate_Table() override;
    void activateCustomAction(int typeID) override;
    void newFile() override;
    void open(const QString &fileName = QString()) override;
    void openDB() override;
    bool save() override;
    bool saveAs() override;
    void saveClipboard() override;
    void showSource() override;
    void about() override;
    void detailsDialog() override;
    void detailsDialog(DIZDocument *document, DIZSectionScene *scene);
    void groupSettings(DIZDocument *document, DIZSectionScene *scene);
    void pageSettingsDialog() override;
    void variablesDialog() override;
    void dataSourcesDialog() override;
    void optionsDialog() override;
    void editItem() override;
    void editSection() override;
    void languageChangeByAction(QAction *action) override;
    void updateLanguageMenu();
    void cut() override;
    void copy() override;
    void paste() override;
    void undo() override;
    void redo() override;
    void deleteObject() override;
    void zoomIn() override;
    void zoomOut() override;
    void zoomOne() override;
    void lock() override;
    void unlock() override;
    void runReportDialog() override;
    void runReportPrint() override;
    void runReportPreview() override;
    void runReportQtPreview() override;
    void runReportPdf() override;
    void runReportSvg() override;
    void runReportText() override;
    void runReportHtml() override;
    void runReportExcelHtml() override;
    void runReportImage() override;
    void addTestDataSources() override;
    void refreshActiveDocument();
    void errorMessageZintNotFound();
    void deleteReport();

    /// Runs a document's report (the active one when null) into an output; the run dialog calls it too.
    virtual void runReport(VedadoOutput::OutputType type, DIZDocument *document = nullptr,
                           const QStringList &batch = QStringList(), const QString &pageRanges = QString());
    virtual DIZDocument *createDocument();
    virtual Vedado *createReportObject();
    /// Called with every designer dialog after it is built and before it runs; a subclass may change it.
    virtual void customizeDialog(QDialog *dialog);

protected slots:
    void documentActivated(QMdiSubWindow *subWindow) override;
    void updateWindowMenu() override;
    void alignFront() override;
    void alignBack() override;
    void alignForward() override;
    void alignBackward() override;
    void alignLeft() override;
    void alignRight() override;
    void alignHCenter() override;
    void alignTop() override;
    void alignBottom() override;
    void alignVCenter() override;
    void alignSameWidth() override;
    void alignSameHeight() override;
    void showGrid() override;
    void snapToGrid() override;
    void testFunction() override;
    void showPropEdit() override;
    void connectDB() override;
    void disconnectDB() override;
    void testDataEditor() override;
    void connectDatabase(bool checked) override;
    void openRecentFile() override;
    void editParameters() override;
    void editScripts() override;
    void setZones() override;

    void dataSourceTreeDoubleClick(QTreeWidgetItem *item, int column);
    void showReportProgress();
    void hideReportProgress();
    void onReportDefChange(VedadoDef *definition);

protected:
    void createActions() override;
    void createMenus() override;
    void createToolBars() override;
    void createEditors() override;
    void readSettings() override;
    void writeSettings() override;
    void updateRecentFileActions() override;

    /// Builds, customises, runs and applies one dialog. False when it was not accepted.
    bool execDialog(DesignerDialog kind, DIZDocument *document = nullptr, DIZSectionScene *scene = nullptr);

    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    QPointer<QActionGroup> m_languageActionGroup;

private:
    template <class Dialog>
    int execDesignerDialog(Dialog &dialog);
    void showDocument(DIZDocument *document);
    /// Shows a document's window with its top left corner inside the workspace.
    void showInsideWorkspace(QMdiSubWindow *subWindow);
    QString lastFolderForOpen() const;
    QString askOutputFile(VedadoOutput::OutputType type, QString *templateFile);
    bool passParameters();
    void prepareReport(DIZDocument *document, VedadoSource *source, const QStringList &batch,
                       const QString &pageRanges);
    void runInto(VedadoOutput::OutputType type, const QString &fileName, const QString &templateFile);
    void showPreview();
    void readConnections(QSettings &settings);
    void writeConnections(QSettings &settings);
    void rebuildParameterBranch();
    /// The geometry editor shows the document's current section and selection, or nothing without a document.
    void showInPropertyEditor(DIZDocument *document);
    void attachReport(Vedado *report);
    void showStatusProgress();
    void finishRun();
    std::unique_ptr<VedadoSource> documentSource(DIZDocument *document) const;
    void warnCredentialStoreOnce();
    /// The source that the open-from-database dialog fills: the host's kind when it installed a factory.
    std::unique_ptr<VedadoSource> createDatabaseSource() const;

    int m_currentTool = SelectionTool;
    int m_lastReportedTool = SelectionTool;
    ToolState m_toolState = Selection;
    ToolState m_savedToolState = Selection;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QToolButton> m_cancelButton;
    /// Over the preview while it is open, for the runs started from it.
    QPointer<QProgressDialog> m_previewProgress;
    DIZPropertyEditor *m_propertyEditor = nullptr;
    DIZDataSourceTreeDockWidget *m_dataSourceDock = nullptr;
    DIZGraphItemDialogFactory *m_graphItemDialogFactory = nullptr;
    DIZItemWidgetFactory *m_fieldItemWidgetFactory = nullptr;
    int m_currentItemTypeId = 0;
    QPointer<Vedado> m_report;
    VedadoDef *m_dummyDef = nullptr;
    VedadoSourceFactory *m_reportSourceFactory = nullptr;
    VedadoFactory *m_reportFactory = nullptr;
    bool m_beingDestroyed = false;
    bool m_running = false;
    bool m_progressShown = false;
    DIZPreferences m_preferences;
    QHash<QString, DIZPropertyManager *> m_propertyManagers;
    QHash<QString, DIZConnection> m_connections;
    /// The "pwd" fields read from the settings, kept until the credential store has taken their passwords.
    QHash<QString, QVariant> m_legacyPasswords;
    /// The connections that the settings held, whose passwords leave the credential store with them.
    QStringList m_storedConnectionNames;
    QStringList m_removedParameters;
    QString m_defaultConnectionId;
    QString m_defaultTable;
    QString m_defaultColumn;
    QString m_defaultKeyColumn;
    QString m_defaultKeyValue;
    QString m_copyXml;
    QString m_lastFolder;
    QString m_lastOutputFolder;
    /// The template that the text output's dialog chose.
    QString m_textTemplateFile;
    QString m_currentDataSourceId;
    QString m_currentVariableId;
    QString m_currentParameterId;
    /// What the documents opened from a database load and save through, for the runs of those documents.
    std::map<const DIZDocument *, std::unique_ptr<VedadoSource>> m_databaseSources;
};
