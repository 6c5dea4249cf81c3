/*
 * Builds the designer's main window and routes what the user does to the open documents. Commands
 * meant for a document look it up through activeDocument() at the moment of the call and do
 * nothing when there is none. The tool commands meet in activateTool(), which stores the choice in
 * the window before the active document picks it up. What a host registers collects in one private
 * definition, m_dummyDef. When another sub-window becomes active, documentActivated() brings the
 * geometry editor, the data source tree and the menus in line, and a dock that was hidden catches
 * up when it shows.
 */
#include "dizmainwindow.h"
#include "dizconnection.h"
#include "dizdatasourcetree.h"
#include "dizdatasourcetreedockwidget.h"
#include "dizdocument.h"
#include "dizpropertyeditor.h"
#include "dizsectionscene.h"
#include "dizshapepropertymanager.h"
#include "diztextpropertymanager.h"
#include "dizwindowlog_p.h"
#include "vedado.h"
#include "vedadoevaluator.h"
#include "vedadoitem.h"
#include "vedadosource.h"
#include "vedadoutils.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>

// Logging rules match this name, for example vedado.designer.debug=true. The credential store
// writes its warnings to the same category.
Q_LOGGING_CATEGORY(lcDizWindow, "vedado.designer")

namespace {

const QString DesignerName = QStringLiteral("Vedado Designer");
const QString DesignerVersion = QStringLiteral("2.24.2");

} // namespace

// The order of the steps matters. The property managers are registered before createMenus() and
// createToolBars() look them up, the docks exist before createActions() takes their toggle
// actions, and the actions exist before updateMenus() and activate_Arrow() set their state. The
// create functions are virtual, but during construction the versions of this class run, not those
// of a subclass.
DIZMainWindow::DIZMainWindow(QWidget *parent, Qt::WindowFlags flags) : DIZBaseWindow(parent, flags)
{
    m_dummyDef = new VedadoDef(this);
    m_propertyManagers.insert(QStringLiteral("pmtxt"), new DIZTextPropertyManager(this));
    m_propertyManagers.insert(QStringLiteral("pmshape"), new DIZShapePropertyManager(this));
    setWindowTitle(QStringLiteral("%1 %2 %3").arg(DesignerName, DesignerVersion, QString()));
    setAcceptDrops(true);

    createEditors();
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    updateMenus();
    readSettings();
    updateConnectionMenu();
    rebuildParameterBranch();
    activate_Arrow();
}

DIZMainWindow::~DIZMainWindow()
{
    // Set before anything is deleted, because the deletions below can still activate sub-windows
    // and hide docks; documentActivated() and the docks' handlers return early on this flag.
    m_beingDestroyed = true;
    // The documents call back into the window as they go, so they go while it is whole; closed ones too, which
    // still wait for their deferred deletion.
    const QList<DIZDocument *> documents = findChildren<DIZDocument *>();
    for (DIZDocument *document : documents)
        delete document;
    // Listed only after the documents are gone, so a sub-window that went together with its
    // document is not in the list and is not deleted twice.
    const QList<QMdiSubWindow *> subWindows = findChildren<QMdiSubWindow *>();
    for (QMdiSubWindow *subWindow : subWindows)
        delete subWindow;
    // m_report is a QPointer, so it is null here if the report object was already deleted, and
    // deleting null does nothing.
    delete m_report;
}

// Registries of the private definition.

void DIZMainWindow::addDataSource(VedadoDataSource *source)
{
    m_dummyDef->addDataSource(source);
}

// Same effect as addDataSource(): the source is not marked in any way, and customDataSources()
// returns those added through either method.
void DIZMainWindow::addCustomDataSource(VedadoDataSource *source)
{
    addDataSource(source);
}

void DIZMainWindow::addDataSources(const QList<VedadoDataSource *> &sources)
{
    m_dummyDef->addDataSources(sources);
}

void DIZMainWindow::addItemModel(const QString &id, QAbstractItemModel *model)
{
    m_dummyDef->addItemModel(id, model);
}

void DIZMainWindow::addGraphItemRenderer(VedadoGraphRenderer *renderer)
{
    m_dummyDef->addGraphItemRenderer(renderer);
}

void DIZMainWindow::addUserFunction(const QString &name, VedadoUserFunction *function)
{
    m_dummyDef->addUserFunction(name, function);
}

void DIZMainWindow::addParameter(const QString &name, const QVariant &value)
{
    m_dummyDef->addParameter(name, value);
    // The branch is filled from m_dummyDef, so the parameter has to be in there first.
    rebuildParameterBranch();
}

void DIZMainWindow::setZintPath(const QString &path)
{
    m_dummyDef->setZintPath(path);
}

QString DIZMainWindow::zintPath() const
{
    return m_dummyDef->zintPath();
}

VedadoDef::DataSourceMap DIZMainWindow::customDataSources() const
{
    return m_dummyDef->dataSources();
}

QHash<QString, QAbstractItemModel *> DIZMainWindow::itemModels() const
{
    return m_dummyDef->itemModels();
}

QHash<QString, VedadoGraphRenderer *> DIZMainWindow::graphItemRenderers() const
{
    return m_dummyDef->itemRenderers();
}

QHash<QString, QVariant> DIZMainWindow::reportParameters() const
{
    return m_dummyDef->parameters();
}

// The names are the keys of a hash and come in no fixed order; a caller that shows them as a list
// has to sort them.
QStringList DIZMainWindow::parameterIDList() const
{
    return m_dummyDef->parameters().keys();
}

// Accessors and views of the preferences.

DIZDataSourceTree *DIZMainWindow::dataSourceTree() const
{
    // Null until createEditors() has built the dock, which is why callers that may run early or
    // late test the result.
    return m_dataSourceDock ? m_dataSourceDock->tree() : nullptr;
}

DIZPropertyManager *DIZMainWindow::propertyManager(const QString &key) const
{
    return m_propertyManagers.value(key);
}

QMenu *DIZMainWindow::languageMenu() const
{
    return m_languageMenu;
}

QActionGroup *DIZMainWindow::languageActionGroup() const
{
    return m_languageActionGroup;
}

QMenu *DIZMainWindow::menuTools() const
{
    return m_insertMenu;
}

// Returns the window's own table by reference, so changes by the caller take effect at once.
// dbConnections() gives the very same table under a second name.
QHash<QString, DIZConnection> &DIZMainWindow::sqlConnections()
{
    return m_connections;
}

QHash<QString, DIZConnection> &DIZMainWindow::dbConnections()
{
    return m_connections;
}

bool DIZMainWindow::isPropEditor() const
{
    return m_propertyEditor && m_propertyEditor->isVisible();
}

DIZDocument *DIZMainWindow::activeDocument() const
{
    // The MDI area has no active sub-window while the window itself is inactive or not yet shown.
    QMdiSubWindow *subWindow = m_mdiArea->activeSubWindow();
    if (!subWindow)
        subWindow = m_mdiArea->currentSubWindow();
    // A sub-window that holds some other kind of widget counts as no document.
    return subWindow ? qobject_cast<DIZDocument *>(subWindow->widget()) : nullptr;
}

QList<DIZDocument *> DIZMainWindow::openedDocuments() const
{
    QList<DIZDocument *> documents;
    const QList<QMdiSubWindow *> subWindows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *subWindow : subWindows) {
        if (auto document = qobject_cast<DIZDocument *>(subWindow->widget()))
            documents.append(document);
    }
    return documents;
}

QFont DIZMainWindow::defaultFont() const
{
    // In this QFont constructor, -1 leaves the weight at its default and false means not italic.
    return QFont(m_preferences.defaultFontFamily, m_preferences.defaultFontPointSize, -1, false);
}

// Only the returned size is raised to the minimum: stored steps of 0 and 5 come back as 1 and 5,
// while the preferences keep their 0.
QSize DIZMainWindow::grid() const
{
    // A step of 0 would never advance the grid painting, and snapping divides by it.
    return QSize(std::max(1, m_preferences.gridX), std::max(1, m_preferences.gridY));
}

bool DIZMainWindow::isShowGrid() const
{
    return m_preferences.gridVisible;
}

bool DIZMainWindow::isSnapGrid() const
{
    return m_preferences.snapToGrid;
}

QString DIZMainWindow::customSetting(const QString &key) const
{
    return VedadoUtils::readIniSetting(m_preferences.customSettings, key);
}

// Each manager gets the new document before its reset, so the reset never runs against the
// previous one. With null, the managers let go of a document that is about to disappear.
void DIZMainWindow::resetManagers(DIZDocument *document)
{
    for (DIZPropertyManager *manager : qAsConst(m_propertyManagers)) {
        manager->setDocument(document);
        manager->reset();
    }
}

void DIZMainWindow::setManagersEnabled(bool enabled)
{
    for (DIZPropertyManager *manager : qAsConst(m_propertyManagers))
        manager->setEnabled(enabled);
}

// Drops the folder but keeps the suffix: /reports/sales.rdx gives sales.rdx.
QString DIZMainWindow::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

// Tools.

void DIZMainWindow::activateTool(ToolState state, int tool, int typeID)
{
    // The three values are stored before anything is refreshed, because refreshActiveDocument()
    // calls the document's setToolMode() without arguments; the document has to find the new
    // choice already in the window.
    m_toolState = state;
    m_currentTool = tool;
    m_currentItemTypeId = typeID;
    // Ticks the arrow when the change to selection came from code rather than from a click on it.
    // setChecked() emits toggled() but not triggered(), so it does not act as a second click.
    if (state == Selection && m_selectionAct && !m_selectionAct->isChecked())
        m_selectionAct->setChecked(true);
    refreshTools();
    refreshActiveDocument();
    // Only a different tool is announced. Going from custom drawing 5 to custom drawing 6 keeps
    // the tool at Graph, so the type ID changes without a signal.
    if (tool != m_lastReportedTool)
        emit currentToolChanged();
    m_lastReportedTool = tool;
    m_savedToolState = state;
}

// This and the insertion commands below differ only in what they hand to activateTool(). They pass
// type ID 0, which also clears the ID that an earlier custom tool left behind.
void DIZMainWindow::activate_Arrow()
{
    activateTool(Selection, VedadoItem::NoItem, 0);
}

void DIZMainWindow::activate_Label()
{
    activateTool(Insertion, VedadoItem::Label, 0);
}

void DIZMainWindow::activate_Text()
{
    activateTool(Insertion, VedadoItem::Text, 0);
}

void DIZMainWindow::activate_Field()
{
    activateTool(Insertion, VedadoItem::Field, 0);
}

void DIZMainWindow::activate_Line()
{
    activateTool(Insertion, VedadoItem::Line, 0);
}

void DIZMainWindow::activate_Rect()
{
    activateTool(Insertion, VedadoItem::Rectangle, 0);
}

void DIZMainWindow::activate_Ellipse()
{
    activateTool(Insertion, VedadoItem::Ellipse, 0);
}

void DIZMainWindow::activate_Img()
{
    activateTool(Insertion, VedadoItem::Image, 0);
}

void DIZMainWindow::activate_Barcode()
{
    activateTool(Insertion, VedadoItem::Barcode, 0);
}

void DIZMainWindow::activate_Graph()
{
    activateTool(Insertion, VedadoItem::Graph, 0);
}

void DIZMainWindow::activate_GraphicsView()
{
    activateTool(Insertion, VedadoItem::GraphicsView, 0);
}

void DIZMainWindow::activate_CrossTab()
{
    activateTool(Insertion, VedadoItem::CrossTab, 0);
}

void DIZMainWindow::activate_Chart()
{
    activateTool(Insertion, VedadoItem::Chart, 0);
}

void DIZMainWindow::activate_Table()
{
    activateTool(Insertion, VedadoItem::Table, 0);
}

// Custom tools reuse the built-in Graph and Field tools and are told apart by the type ID alone.
// For example, 999 inserts a drawing, 1000 and 1999 insert a field, and 2000 matches neither
// range, so the current tool stays as it is.
void DIZMainWindow::activateCustomAction(int typeID)
{
    // Ids below 1000 are custom drawings, those below 2000 custom fields.
    constexpr int FieldIdsStart = 1000;
    constexpr int FieldIdsEnd = 2000;
    if (typeID < FieldIdsStart)
        activateTool(Insertion, VedadoItem::Graph, typeID);
    else if (typeID < FieldIdsEnd)
        activateTool(Insertion, VedadoItem::Field, typeID);
}

// The user interface that this window adds.

void DIZMainWindow::createEditors()
{
    // Both docks are built here, ahead of the actions, because createActions() takes over their
    // toggle actions.
    m_propertyEditor = new DIZPropertyEditor(this);
    addDockWidget(Qt::RightDockWidgetArea, m_propertyEditor);
    // Hidden, the editor heard nothing of what changed; it may still show another document's item.
    connect(m_propertyEditor, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !m_beingDestroyed)
            showInPropertyEditor(activeDocument());
    });
    m_dataSourceDock = new DIZDataSourceTreeDockWidget(this);
    // QMainWindow::saveState() and restoreState() recognise a dock by its object name, so it must
    // not stay empty; a name that the dock gave itself is kept.
    if (m_dataSourceDock->objectName().isEmpty())
        m_dataSourceDock->setObjectName("dataSourceDock");
    addDockWidget(Qt::RightDockWidgetArea, m_dataSourceDock);

    // The dock was built just above, so the tree needs no null test here.
    DIZDataSourceTree *tree = dataSourceTree();
    const QStringList systemVariables = VedadoEvaluator::availableSystemVariables();
    for (const QString &name : systemVariables)
        tree->addSystemVariable(name);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &DIZMainWindow::dataSourceTreeDoubleClick);
    // A document refreshes the tree only while it is visible: a report opened before the window shows, or activated
    // or changed while the dock was closed, reaches the tree when the dock shows.
    // The dock also hides while the window is destroyed, when this is no longer a designer window.
    connect(m_dataSourceDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible || m_beingDestroyed)
            return;
        if (DIZDocument *document = activeDocument())
            document->updateDataSourceTree(dataSourceTree(), true, true, false, true);
    });
}

void DIZMainWindow::createActions()
{
    // The base goes first because it supplies the grid action that is used below.
    DIZBaseWindow::createActions();
    // The dock's own toggle action serves as the menu command, so its tick follows the dock even
    // when the user closes it by its title bar. Only the name and texts are changed.
    m_propertyEditorAct = m_propertyEditor->toggleViewAction();
    m_propertyEditorAct->setObjectName("actionGeometryEditor");
    m_propertyEditorAct->setText(tr("Geometry editor"));
    m_propertyEditorAct->setStatusTip(tr("Show geometry editor"));
    m_dataSourceTreeAct = m_dataSourceDock->toggleViewAction();
    m_dataSourceTreeAct->setObjectName("actionDatasourceManager");
    m_dataSourceTreeAct->setText(tr("Datasource manager"));
    m_dataSourceTreeAct->setStatusTip(tr("Enable/Disable Datasource manager"));
    // The constructor calls readSettings() later, so this tick reflects the initial preference and
    // not yet a stored one.
    m_showGridAct->setChecked(m_preferences.gridVisible);
}

void DIZMainWindow::createMenus()
{
    // The base creates the format menu that the text manager extends below. The language group
    // must also exist before the constructor reaches updateMenus(), which passes it on to the
    // document.
    DIZBaseWindow::createMenus();
    m_languageActionGroup = new QActionGroup(this);
    m_languageActionGroup->setObjectName("languageActionGroup");
    if (DIZPropertyManager *manager = propertyManager(QStringLiteral("pmtxt")))
        manager->buildMenu(m_formatMenu);
}

void DIZMainWindow::createToolBars()
{
    // The two toolbars that the managers fill come from the base, so it has to run first.
    DIZBaseWindow::createToolBars();
    if (DIZPropertyManager *manager = propertyManager(QStringLiteral("pmtxt")))
        manager->buildToolBar(m_textPropertiesToolBar);
    if (DIZPropertyManager *manager = propertyManager(QStringLiteral("pmshape")))
        manager->buildToolBar(m_shapePropertiesToolBar);
}

namespace {

// Null entries are skipped, so a list may name an action that was not created.
void enable(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions) {
        if (action)
            action->setEnabled(enabled);
    }
}

} // namespace

// Brings all commands in line with the active document. Save is left out of the long list because
// an open document is not enough for it: updateMenus(document) also requires unsaved changes. The
// editing commands and the insertion tools follow in refreshTools().
void DIZMainWindow::updateMenus()
{
    DIZDocument *document = activeDocument();
    const bool hasDocument = document != nullptr;
    updateMenus(document);
    enable({m_saveAsAct,       m_detailsAct,      m_pageSettingsAct, m_variablesAct,   m_scriptsAct,   m_dataSourcesAct,
            m_editItemAct,     m_editSectionAct,  m_runReportAct,    m_printerAct,     m_previewAct,   m_qtPreviewAct,
            m_pdfAct,          m_svgAct,          m_textFileAct,     m_zoomInAct,      m_zoomOutAct,   m_zoomOneAct,
            m_toBackAct,       m_toFrontAct,      m_backwardsAct,    m_forwardsAct,    m_alignLeftAct, m_alignRightAct,
            m_alignHCenterAct, m_alignVCenterAct, m_alignTopAct,     m_alignBottomAct, m_sameWidthAct, m_sameHeightAct,
            m_closeAct,        m_closeAllAct,     m_tileAct,         m_cascadeAct,     m_nextAct,      m_previousAct},
           hasDocument);
    if (m_separatorAct)
        m_separatorAct->setVisible(hasDocument);
    // The entries depend on the document's own languages, so the menu is refilled on each call;
    // without a document the old entries stay, but the menu is disabled just below.
    if (document && m_languageMenu)
        document->updateLanguageMenu(m_languageMenu, m_languageActionGroup, this);
    if (m_languageMenu)
        m_languageMenu->setEnabled(hasDocument);
    if (m_languagesToolAct)
        m_languagesToolAct->setEnabled(hasDocument);
    if (m_runReportMenu)
        m_runReportMenu->setEnabled(hasDocument);
    refreshTools();
}

void DIZMainWindow::updateMenus(DIZDocument *document)
{
    if (m_saveAct)
        m_saveAct->setEnabled(document && document->isModified());
}

void DIZMainWindow::refreshTools()
{
    DIZDocument *document = activeDocument();
    const bool hasDocument = document != nullptr;
    // The undo and redo actions of the group act on its active stack. Switching the stack with the
    // document keeps them from undoing changes in another report, and a null stack disables both.
    m_undoGroup->setActiveStack(document ? document->undoStack() : nullptr);
    enable({m_cutAct, m_copyAct, m_pasteAct, m_lockAct, m_unlockAct}, hasDocument);
    m_toolGroup->setEnabled(hasDocument);
    if (DIZPropertyManager *manager = propertyManager(QStringLiteral("pmtxt")))
        manager->setEnabled(hasDocument);
}

void DIZMainWindow::refreshActiveDocument()
{
    if (DIZDocument *document = activeDocument())
        document->setToolMode();
}

// Rebuilds the whole menu, since sub-windows may have come, gone or been renamed since the last
// time.
void DIZMainWindow::updateWindowMenu()
{
    if (!m_windowMenu)
        return;
    // clear() deletes the entries that the menu itself created, the document entries among them,
    // and QSignalMapper drops the mappings of deleted actions. Shared actions such as Close belong
    // elsewhere and are only taken out, so they can be added again.
    m_windowMenu->clear();
    m_windowMenu->addActions({m_closeAct, m_closeAllAct});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_tileAct, m_cascadeAct});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({m_nextAct, m_previousAct, m_separatorAct});

    const QList<QMdiSubWindow *> subWindows = m_mdiArea->subWindowList();
    if (m_separatorAct)
        m_separatorAct->setVisible(!subWindows.isEmpty());
    const DIZDocument *active = activeDocument();
    constexpr int AcceleratedEntries = 9;
    for (int i = 0; i < subWindows.size(); ++i) {
        auto document = qobject_cast<DIZDocument *>(subWindows.at(i)->widget());
        if (!document)
            continue;
        // Only the first nine entries get a digit as their shortcut: index 0 gives "&1 sales.rdx",
        // index 9 gives "10 sales.rdx". The number is the sub-window's position, so a skipped
        // sub-window leaves a gap.
        const QString text = i < AcceleratedEntries ? tr("&%1 %2") : tr("%1 %2");
        // The number is filled in before the file name, so a "%1" inside a name is not taken for a
        // place marker.
        QAction *action = m_windowMenu->addAction(text.arg(i + 1).arg(document->userFriendlyCurrentFile()));
        action->setCheckable(true);
        action->setChecked(document == active);
        // triggered() carries no window, so the mapper looks up the sending action and passes on
        // the sub-window registered for it in the next line.
        connect(action, &QAction::triggered, m_windowMapper, qOverload<>(&QSignalMapper::map));
        m_windowMapper->setMapping(action, subWindows.at(i));
    }
}

void DIZMainWindow::documentActivated(QMdiSubWindow *subWindow)
{
    // The area activates what is left while the window deletes its documents.
    if (m_beingDestroyed)
        return;
    // The area reports no sub-window while the window is inactive; the current one still counts.
    if (!subWindow)
        subWindow = m_mdiArea->currentSubWindow();
    DIZDataSourceTree *tree = dataSourceTree();
    // The editor is updated ahead of the early returns below, so it is also emptied when there is
    // no sub-window or when its widget is not a document.
    showInPropertyEditor(subWindow ? qobject_cast<DIZDocument *>(subWindow->widget()) : nullptr);
    if (!subWindow) {
        if (tree) {
            // With no document left, the tree falls back to the designer-wide definition and drops
            // its pointer to the last document.
            tree->disableDataSources(m_dummyDef);
            tree->setCurrentDocument(nullptr);
        }
        updateMenus();
        return;
    }
    auto document = qobject_cast<DIZDocument *>(subWindow->widget());
    if (!document) {
        qCDebug(lcDizWindow, "No document!");
        return;
    }
    updateMenus();
    if (tree)
        document->updateDataSourceTree(tree, true, true, false, false);
}

// Acts only once the last sub-window has left the area; while others remain, the tree belongs to
// whichever document is active.
void DIZMainWindow::documentClosed()
{
    if (m_mdiArea->subWindowList().isEmpty() && dataSourceTree())
        dataSourceTree()->disableDataSources(m_dummyDef);
}

// Copies nothing into m_preferences itself. It sets the ticks of the two grid actions and then
// updates the grid of the open documents, whether or not a value changed.
void DIZMainWindow::applyPreferences(const DIZPreferences &preferences)
{
    if (m_showGridAct)
        m_showGridAct->setChecked(preferences.gridVisible);
    if (m_snapGridAct)
        m_snapGridAct->setChecked(preferences.snapToGrid);
    applyGridSettings();
}

// The grid settings are designer-wide, so the documents in the background are updated too, not
// just the active one.
void DIZMainWindow::applyGridSettings()
{
    const QList<DIZDocument *> documents = openedDocuments();
    for (DIZDocument *document : documents)
        document->updateGrid();
}

void DIZMainWindow::showGrid()
{
    // The comparison makes this harmless when the tick was set by code to the value already
    // stored: the documents are then not updated again. snapToGrid() works the same way.
    if (m_showGridAct && m_preferences.gridVisible != m_showGridAct->isChecked()) {
        m_preferences.gridVisible = m_showGridAct->isChecked();
        applyGridSettings();
    }
}

void DIZMainWindow::snapToGrid()
{
    if (m_snapGridAct && m_preferences.snapToGrid != m_snapGridAct->isChecked()) {
        m_preferences.snapToGrid = m_snapGridAct->isChecked();
        applyGridSettings();
    }
}

// Works as a toggle: a visible editor is only hidden, and a hidden one is shown and then filled
// from the active document.
void DIZMainWindow::showPropEdit()
{
    if (m_propertyEditor->isVisible()) {
        m_propertyEditor->hide();
        return;
    }
    m_propertyEditor->show();
    if (DIZDocument *document = activeDocument())
        document->initPropertyEditor();
}

void DIZMainWindow::showInPropertyEditor(DIZDocument *document)
{
    // A hidden editor is left alone, even if it still points to another document's item; the
    // visibilityChanged handler in createEditors() calls this again when the editor shows.
    if (!isPropEditor())
        return;
    if (!document) {
        // All three are cleared together, so the editor keeps no pointer to a section or an item
        // of a document that is gone.
        m_propertyEditor->setDocument(nullptr);
        m_propertyEditor->setSection(nullptr);
        m_propertyEditor->setItem(nullptr);
        return;
    }
    document->initPropertyEditor();
    document->updateManagers();
}

void DIZMainWindow::rebuildParameterBranch()
{
    if (DIZDataSourceTree *tree = dataSourceTree())
        tree->updateParameters(m_dummyDef);
}

// Opens the dialog that belongs to the kind of entry. Only the first column reacts, as it holds
// the ID, and entries of other kinds, such as branch headings, are ignored.
void DIZMainWindow::dataSourceTreeDoubleClick(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    const QString id = item->text(0);
    switch (item->type()) {
    case DIZDataSourceTree::DataSourceEntry:
        // The dialog functions take no arguments, so the ID travels through a member and has to be
        // set before the call; the same holds for variables and parameters below.
        m_currentDataSourceId = id;
        dataSourcesDialog();
        break;
    case DIZDataSourceTree::VariableEntry:
        m_currentVariableId = id;
        variablesDialog();
        break;
    case DIZDataSourceTree::ParameterEntry:
        m_currentParameterId = id;
        editParameters();
        break;
    default:
        break;
    }
}

void DIZMainWindow::updateLanguageMenu()
{
    if (DIZDocument *document = activeDocument())
        document->updateLanguageMenu(m_languageMenu, m_languageActionGroup, this);
}

void DIZMainWindow::languageChangeByAction(QAction *action)
{
    // The language is taken from the action's data, not from its visible text, so the text can be
    // translated or changed freely.
    if (DIZDocument *document = activeDocument(); document && action)
        document->setCurrentLanguage(action->data().toString());
}

// Commands forwarded to the active document.

#define DIZ_FORWARD(slot, call)                                                                                        \
    void DIZMainWindow::slot()                                                                                         \
    {                                                                                                                  \
        if (DIZDocument *document = activeDocument())                                                                  \
            document->call;                                                                                            \
    }

// Each line defines one slot that does nothing without an active document. The second argument is
// pasted in after "document->", so it may itself use the local variable document, as editItem does
// to pass the first selected item. lock and unlock share one function and differ only in the flag.
DIZ_FORWARD(cut, cut())
DIZ_FORWARD(copy, copy())
DIZ_FORWARD(paste, paste())
DIZ_FORWARD(lock, lock_unlock(true))
DIZ_FORWARD(unlock, lock_unlock(false))
DIZ_FORWARD(zoomIn, zoom(DIZDocument::ZoomIn))
DIZ_FORWARD(zoomOut, zoom(DIZDocument::ZoomOut))
DIZ_FORWARD(zoomOne, zoom(DIZDocument::ZoomOne))
DIZ_FORWARD(alignFront, bringToFront())
DIZ_FORWARD(alignBack, moveToBack())
DIZ_FORWARD(alignLeft, alignLeft())
DIZ_FORWARD(alignRight, alignRight())
DIZ_FORWARD(alignHCenter, alignHCenter())
DIZ_FORWARD(alignVCenter, alignVCenter())
DIZ_FORWARD(alignTop, alignTop())
DIZ_FORWARD(alignBottom, alignBottom())
DIZ_FORWARD(alignSameWidth, alignSameWidth())
DIZ_FORWARD(alignSameHeight, alignSameHeight())
DIZ_FORWARD(editItem, itemEdit(document->firstSelectedItem()))
DIZ_FORWARD(editSection, sectionPropDialog(document->currentScene()))
DIZ_FORWARD(testFunction, testFunction())

#undef DIZ_FORWARD

// Hooks that do nothing in this window: undo and redo act through the undo group's own actions.

void DIZMainWindow::undo() {}
void DIZMainWindow::redo() {}
void DIZMainWindow::deleteObject() {}
void DIZMainWindow::alignForward() {}
void DIZMainWindow::alignBackward() {}
void DIZMainWindow::showSource() {}
void DIZMainWindow::disconnectDB() {}
void DIZMainWindow::onReportDefChange(VedadoDef *) {}

void DIZMainWindow::about()
{
    QMessageBox::about(this, tr("About"),
                       tr("<h3>%1 %2 </h3><p>Application for designing Vedado files</p>"
                          "<p>Part of the ZCLGui library for database applications.</p>")
                           .arg(DesignerName, DesignerVersion));
}

void DIZMainWindow::errorMessageZintNotFound()
{
    QMessageBox::warning(this, tr("Barcode error"), tr("Zint executable is not found."));
}

// The documents are asked first and can refuse, for example over unsaved changes; the settings are
// written only once all have agreed.
void DIZMainWindow::closeEvent(QCloseEvent *event)
{
    // A run holds the report object and the document; closing now would free them under it.
    if (m_running) {
        statusBar()->showMessage(tr("A report is running: the window closes when it ends."), 5000);
        event->ignore();
        return;
    }
    bool refused = false;
    const QList<QMdiSubWindow *> subWindows = m_mdiArea->subWindowList();
    // close() stands on the left of the "or", so it is called for every sub-window even after one
    // has refused. With the operands swapped, the first refusal would end the asking. Documents
    // that agreed are closed even when the window then stays open.
    for (QMdiSubWindow *subWindow : subWindows)
        refused = !subWindow->close() || refused;
    if (refused) {
        event->ignore();
        return;
    }
    // The settings are written before aboutToClose() is emitted, so a host that reacts to the
    // signal finds them already saved.
    writeSettings();
    event->accept();
    emit aboutToClose();
}

void DIZMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry plain text are accepted; Qt sends no drop event for a drag that was
    // not accepted here.
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void DIZMainWindow::dropEvent(QDropEvent *event)
{
    QString fileName = event->mimeData()->text();
    fileName.remove(QStringLiteral("file://"));
    open(fileName.trimmed());
    event->acceptProposedAction();
}
