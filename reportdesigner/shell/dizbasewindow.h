#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <array>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSignalMapper;
class QToolBar;
class QUndoGroup;

/// The report designer's command vocabulary: every action with its text, shortcut, icon and target slot, the menus,
/// the toolbars, the status bar, the MDI area with one sub-window per report, the exclusive tool group and the undo
/// group. Every command is a virtual slot that does nothing here; DIZMainWindow gives them their behaviour.
///
/// The constructor builds only the MDI area and the signal mappers. A derived window calls createEditors(),
/// createActions(), createMenus(), createToolBars() and createStatusBar() in that order, then updateMenus().
///
/// Menus, toolbars and actions are named protected members with object names, so that a host that embeds the designer
/// removes or hides them by pointer. A member may be null after such a host deleted it.
class DIZBaseWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int RecentFileCount = 5;

    explicit DIZBaseWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~DIZBaseWindow() override;

    QUndoGroup *undoGroup() const { return m_undoGroup; }

    /// Registers a host-made tool action: it becomes checkable, joins the exclusive tool group, is added to the
    /// toolbar and the menu when they are not null, and triggering it calls activateCustomAction(typeID). A non-empty
    /// userFunctionId becomes the action's data and the user function of the type id.
    void addCustomToolAction(int typeID, QAction *action, QToolBar *toolbar, QMenu *menu,
                             const QString &userFunctionId);
    void addGraphItemAction(int typeID, QAction *action, QToolBar *toolbar, QMenu *menu, const QString &userFunctionId);
    /// Empty for a type id that has none.
    QString userFunctionIdByCustomToolId(int typeID) const;

    virtual void updateMenus();

signals:
    void currentToolChanged();
    void aboutToClose();

public slots:
    virtual void activate_Arrow();
    virtual void activate_Label();
    virtual void activate_Text();
    virtual void activate_Field();
    virtual void activate_Line();
    virtual void activate_Rect();
    virtual void activate_Ellipse();
    virtual void activate_Img();
    virtual void activate_Barcode();
    virtual void activate_Graph();
    virtual void activate_GraphicsView();
    virtual void activate_CrossTab();
    virtual void activate_Chart();
    virtual void activate_Table();
    virtual void activateCustomAction(int typeID);
    virtual void newFile();
    virtual void open(const QString &fileName = QString());
    virtual void openDB();
    virtual bool save();
    virtual bool saveAs();
    virtual bool saveAs(const QString &fileName);
    virtual void saveClipboard();
    virtual void showSource();
    virtual void about();
    virtual void detailsDialog();
    virtual void pageSettingsDialog();
    virtual void variablesDialog();
    virtual void dataSourcesDialog();
    virtual void optionsDialog();
    virtual void editItem();
    virtual void editSection();
    virtual void languageChangeByAction(QAction *action);
    virtual void cut();
    virtual void copy();
    virtual void paste();
    virtual void undo();
    virtual void redo();
    virtual void deleteObject();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomOne();
    virtual void lock();
    virtual void unlock();
    virtual void runReportDialog();
    virtual void runReportPrint();
    virtual void runReportPreview();
    virtual void runReportQtPreview();
    virtual void runReportPdf();
    virtual void runReportSvg();
    virtual void runReportText();
    virtual void runReportHtml();
    virtual void runReportExcelHtml();
    virtual void runReportImage();
    virtual void addTestDataSources();

protected slots:
    virtual void documentActivated(QMdiSubWindow *subWindow);
    virtual void updateWindowMenu();
    virtual void alignFront();
    virtual void alignBack();
    virtual void alignForward();
    virtual void alignBackward();
    virtual void alignLeft();
    virtual void alignRight();
    virtual void alignHCenter();
    virtual void alignTop();
    virtual void alignBottom();
    virtual void alignVCenter();
    virtual void alignSameWidth();
    virtual void alignSameHeight();
    virtual void showGrid();
    virtual void snapToGrid();
    virtual void testFunction();
    virtual void showPropEdit();
    virtual void showDataSourceTree();
    virtual void connectDB();
    virtual void disconnectDB();
    virtual void testDataEditor();
    virtual void connectDatabase(bool checked);
    virtual void openRecentFile();
    virtual void editParameters();
    virtual void editScripts();
    virtual void setZones();

    /// Activates the MDI sub-window that the widget is; anything else, null too, activates nothing.
    void setActiveSubWindow(QWidget *window);
    /// Flips the application's layout direction against this window's. The library never connects it.
    void switchLayoutDirection();
    /// Keeps a dock's toggle action checked as its dock is shown. The library never connects it.
    void dockWindowVisible(bool visible);

protected:
    virtual void createActions();
    virtual void createMenus();
    virtual void createToolBars();
    virtual void createStatusBar();
    virtual void createEditors();
    virtual void readSettings();
    virtual void writeSettings();
    virtual void updateRecentFileActions();

    QMdiArea *m_mdiArea = nullptr;
    QSignalMapper *m_windowMapper = nullptr;
    QSignalMapper *m_customToolMapper = nullptr;
    QUndoGroup *m_undoGroup = nullptr;

    QPointer<QMenu> m_fileMenu;
    QPointer<QMenu> m_reportMenu;
    QPointer<QMenu> m_editMenu;
    QPointer<QMenu> m_viewMenu;
    QPointer<QMenu> m_insertMenu;
    QPointer<QMenu> m_formatMenu;
    QPointer<QMenu> m_alignMenu;
    QPointer<QMenu> m_helpMenu;
    QPointer<QMenu> m_windowMenu;
    QPointer<QMenu> m_connectionsMenu;
    QPointer<QMenu> m_recentFilesMenu;
    QPointer<QMenu> m_languageMenu;
    QPointer<QMenu> m_runReportMenu;

    QPointer<QToolBar> m_fileToolBar;
    QPointer<QToolBar> m_reportToolBar;
    QPointer<QToolBar> m_connectionsToolBar;
    QPointer<QToolBar> m_editToolBar;
    QPointer<QToolBar> m_toolsToolBar;
    QPointer<QToolBar> m_alignToolBar;
    QPointer<QToolBar> m_textPropertiesToolBar;
    QPointer<QToolBar> m_shapePropertiesToolBar;

    // File, report and output actions.
    QPointer<QAction> m_newAct;
    QPointer<QAction> m_openAct;
    QPointer<QAction> m_openDBAct;
    QPointer<QAction> m_saveAct;
    QPointer<QAction> m_saveAsAct;
    QPointer<QAction> m_exitAct;
    QPointer<QAction> m_preferencesAct;
    QPointer<QAction> m_copySourceAct;
    QPointer<QAction> m_showSourceAct;
    std::array<QPointer<QAction>, RecentFileCount> m_recentFileActs;
    QPointer<QAction> m_detailsAct;
    QPointer<QAction> m_pageSettingsAct;
    QPointer<QAction> m_variablesAct;
    QPointer<QAction> m_scriptsAct;
    QPointer<QAction> m_dataSourcesAct;
    QPointer<QAction> m_editItemAct;
    QPointer<QAction> m_editSectionAct;
    QPointer<QAction> m_connectionManagerAct;
    QPointer<QAction> m_parametersAct;
    QPointer<QAction> m_runReportAct;
    QPointer<QAction> m_printerAct;
    QPointer<QAction> m_previewAct;
    QPointer<QAction> m_qtPreviewAct;
    QPointer<QAction> m_pdfAct;
    QPointer<QAction> m_svgAct;
    QPointer<QAction> m_textFileAct;
    QPointer<QAction> m_htmlAct;
    QPointer<QAction> m_excelAct;
    QPointer<QAction> m_imageFileAct;
    QPointer<QAction> m_testDataAct;

    // Edit actions.
    QPointer<QAction> m_undoAct;
    QPointer<QAction> m_redoAct;
    QPointer<QAction> m_cutAct;
    QPointer<QAction> m_copyAct;
    QPointer<QAction> m_pasteAct;
    QPointer<QAction> m_lockAct;
    QPointer<QAction> m_unlockAct;
    QPointer<QAction> m_setZoneAct;

    // View actions. The two dock toggles are the docks' own, stored by the derived createActions().
    QPointer<QAction> m_zoomInAct;
    QPointer<QAction> m_zoomOutAct;
    QPointer<QAction> m_zoomOneAct;
    QPointer<QAction> m_showGridAct;
    QPointer<QAction> m_snapGridAct;
    QPointer<QAction> m_propertyEditorAct;
    QPointer<QAction> m_dataSourceTreeAct;

    // Tool actions, all in the exclusive tool group.
    QActionGroup *m_toolGroup = nullptr;
    QPointer<QAction> m_selectionAct;
    QPointer<QAction> m_labelAct;
    QPointer<QAction> m_textAct;
    QPointer<QAction> m_fieldAct;
    QPointer<QAction> m_lineAct;
    QPointer<QAction> m_rectAct;
    QPointer<QAction> m_ellipseAct;
    QPointer<QAction> m_imageAct;
    QPointer<QAction> m_barcodeAct;
    QPointer<QAction> m_graphAct;
    QPointer<QAction> m_crossTabAct;
    QPointer<QAction> m_chartAct;
    QPointer<QAction> m_tableAct;
    QPointer<QAction> m_graphicsViewAct;

    // Arrange and align actions.
    QPointer<QAction> m_toBackAct;
    QPointer<QAction> m_toFrontAct;
    QPointer<QAction> m_backwardsAct;
    QPointer<QAction> m_forwardsAct;
    QPointer<QAction> m_alignLeftAct;
    QPointer<QAction> m_alignRightAct;
    QPointer<QAction> m_alignHCenterAct;
    QPointer<QAction> m_alignVCenterAct;
    QPointer<QAction> m_alignTopAct;
    QPointer<QAction> m_alignBottomAct;
    QPointer<QAction> m_sameWidthAct;
    QPointer<QAction> m_sameHeightAct;

    // Window and help actions.
    QPointer<QAction> m_closeAct;
    QPointer<QAction> m_closeAllAct;
    QPointer<QAction> m_tileAct;
    QPointer<QAction> m_cascadeAct;
    QPointer<QAction> m_nextAct;
    QPointer<QAction> m_previousAct;
    QPointer<QAction> m_separatorAct;
    QPointer<QAction> m_aboutAct;
    QPointer<QAction> m_aboutQtAct;
    QPointer<QAction> m_testFunctionAct;

    // The two toolbar actions that carry a submenu.
    QPointer<QAction> m_connectionsToolAct;
    QPointer<QAction> m_languagesToolAct;

    QList<QAction *> m_customToolActions;
    QMap<int, QString> m_customTools;
};
