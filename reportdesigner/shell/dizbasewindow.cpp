/*
 * Builds the frame of the designer's main window: a multi-document area, the actions, and the
 * menus and tool bars that share them. Most commands are empty here and get their behaviour in a
 * derived window, while the tiling, closing and switching of document windows goes straight to the
 * multi-document area. The order of calls matters: the constructor makes the area and the tool
 * group, createActions() uses both, createMenus() places the actions, and createToolBars() needs
 * the actions as well as two of the menus. Every tool, built-in or custom, joins one exclusive
 * group, so at most one is checked.
 */
#include "dizbasewindow.h"
#include "dizwindowlog_p.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalMapper>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>

namespace {

// Builds a resource path, so "new.png" becomes ":/designer/images/24x24/new.png". A file missing
// from the resources raises no error; the action simply shows no picture.
QIcon designerIcon(const char *fileName)
{
    return QIcon(QStringLiteral(":/designer/images/24x24/") + QLatin1String(fileName));
}

} // namespace

// Creates only what later steps rely on. Actions, menus and tool bars are not built here:
// createMenus() calls updateRecentFileActions() and updateWindowMenu(), and a virtual call made
// during a base constructor does not reach the override of a derived class.
DIZBaseWindow::DIZBaseWindow(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName("mdiArea");
    setCentralWidget(m_mdiArea);
    // The area also emits this signal with a null pointer when no document window is active any
    // more, for instance after the last one closes.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &DIZBaseWindow::documentActivated);

    // Translates a signal of some sender into the widget mapped to it. mappedWidget() delivers a
    // plain QWidget pointer, which is why setActiveSubWindow() takes that type and casts.
    m_windowMapper = new QSignalMapper(this);
    connect(m_windowMapper, &QSignalMapper::mappedWidget, this, &DIZBaseWindow::setActiveSubWindow);
    // Lets any number of custom tools share one slot: each action is mapped to its type number,
    // and activateCustomAction() receives that number.
    m_customToolMapper = new QSignalMapper(this);
    connect(m_customToolMapper, &QSignalMapper::mappedInt, this, &DIZBaseWindow::activateCustomAction);

    m_toolGroup = new QActionGroup(this);
    m_toolGroup->setObjectName("toolGroup");
    // Checking one tool unchecks the tool that was checked before, so no activate method has to
    // reset the other actions.
    m_toolGroup->setExclusive(true);
}

// The objects created with this window as parent are deleted by Qt's object tree, so there is
// nothing to release by hand.
DIZBaseWindow::~DIZBaseWindow() = default;

// Registers a tool supplied from outside so that it behaves like a built-in one. The flow on a
// click is action, m_customToolMapper, activateCustomAction(typeID). Neither the group, the tool
// bar nor the menu takes ownership of the action, so it stays with the parent its creator gave it
// and drops out of them when destroyed.
void DIZBaseWindow::addCustomToolAction(int typeID, QAction *action, QToolBar *toolbar, QMenu *menu,
                                        const QString &userFunctionId)
{
    // Without an id the action's data is left as it was and the type number gets no entry, so
    // userFunctionIdByCustomToolId() returns an empty string for it. Registering the same type
    // number again with an id replaces the earlier id.
    if (!userFunctionId.isEmpty()) {
        action->setData(userFunctionId);
        m_customTools.insert(typeID, userFunctionId);
    }
    m_customToolActions.append(action);
    // qOverload<>() picks the map() without parameters, which identifies the action through
    // sender(). It therefore works only as a slot, and the checked flag of triggered() is dropped.
    connect(action, &QAction::triggered, m_customToolMapper, qOverload<>(&QSignalMapper::map));
    // The mapper ignores a sender it has no mapping for, so without this line the click would go
    // nowhere. Several actions may map to the same type number.
    m_customToolMapper->setMapping(action, typeID);
    // An exclusive group works through the checked state, so an action that cannot be checked
    // would never show as the current tool.
    action->setCheckable(true);
    m_toolGroup->addAction(action);
    // Both places are optional. With neither, the tool is registered and in the group, and the
    // caller has to show the action somewhere itself.
    if (toolbar)
        toolbar->addAction(action);
    if (menu)
        menu->addAction(action);
}

// Graph items take the same route as custom tools, so their type numbers share one number space
// with them and have to differ from theirs.
void DIZBaseWindow::addGraphItemAction(int typeID, QAction *action, QToolBar *toolbar, QMenu *menu,
                                       const QString &userFunctionId)
{
    addCustomToolAction(typeID, action, toolbar, menu, userFunctionId);
}

// An unknown type number, or one registered without an id, gives an empty string. The lookup adds
// no entry.
QString DIZBaseWindow::userFunctionIdByCustomToolId(int typeID) const
{
    return m_customTools.value(typeID);
}

// The cast also filters null and widgets that are not document windows. That matters because
// passing null on to the area would deactivate the current document instead of leaving it alone.
void DIZBaseWindow::setActiveSubWindow(QWidget *window)
{
    if (auto subWindow = qobject_cast<QMdiSubWindow *>(window))
        m_mdiArea->setActiveSubWindow(subWindow);
}

// Reads the window's own direction but sets the application's. A window without a direction of its
// own follows the application, so each call flips the whole interface and the next call flips it
// back.
void DIZBaseWindow::switchLayoutDirection()
{
    QApplication::setLayoutDirection(layoutDirection() == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// Brings a check mark in line with a visibility. sender() tells which of the two actions is meant,
// so this works only when called through a signal; a direct call returns at once. Setting a state
// that the action already has emits nothing, so no loop of signals arises.
void DIZBaseWindow::dockWindowVisible(bool visible)
{
    QObject *origin = sender();
    if (!origin)
        return;
    // Both members may be null, as createMenus() also allows. Because the origin is known to be
    // non-null here, a null member cannot match it and is never dereferenced.
    if (origin == m_propertyEditorAct) {
        qCDebug(lcDizWindow, "dockWindowVisible(%i)", int(visible));
        m_propertyEditorAct->setChecked(visible);
    } else if (origin == m_dataSourceTreeAct) {
        m_dataSourceTreeAct->setChecked(visible);
    }
}

// Building the user interface.

void DIZBaseWindow::createActions()
{
    // Creates an action with everything but its connection, owned by the window. The object name
    // is never translated, so code and style sheets can rely on it, while text, status tip and
    // most shortcuts pass through tr() and can differ by language. Left out arguments give an
    // empty icon, tip or shortcut.
    const auto make = [this](const char *objectName, const QString &text, const QIcon &icon = QIcon(),
                             const QString &statusTip = QString(), const QKeySequence &shortcut = QKeySequence()) {
        auto action = new QAction(icon, text, this);
        action->setObjectName(QLatin1String(objectName));
        action->setStatusTip(statusTip);
        action->setShortcut(shortcut);
        return action;
    };

    m_newAct = make("actionNew", tr("&New"), designerIcon("new.png"), tr("Create a new report file"), tr("Ctrl+N"));
    connect(m_newAct, &QAction::triggered, this, &DIZBaseWindow::newFile);
    m_openAct =
        make("actionOpen", tr("&Open..."), designerIcon("open.png"), tr("Open an existing report file"), tr("Ctrl+O"));
    // The lambda drops the checked flag of triggered() and calls open() with its default argument.
    // A pointer to the member could not be connected, as a bool does not convert to a file name.
    connect(m_openAct, &QAction::triggered, this, [this] { open(); });
    m_openDBAct = make("actionOpenFromDatabase", tr("&Open from database..."), designerIcon("open.png"),
                       tr("Open an existing report file from database"));
    connect(m_openDBAct, &QAction::triggered, this, &DIZBaseWindow::openDB);
    m_saveAct = make("actionSave", tr("&Save"), designerIcon("save.png"), tr("Save the report to disk"), tr("Ctrl+S"));
    connect(m_saveAct, &QAction::triggered, this, [this] { save(); });
    m_saveAsAct = make("actionSaveAs", tr("Save &As..."), QIcon(), tr("Save the report under a new name"));
    // saveAs() has two overloads, and the call without arguments inside the lambda selects the one
    // that takes no file name.
    connect(m_saveAsAct, &QAction::triggered, this, [this] { saveAs(); });
    m_exitAct = make("actionExit", tr("E&xit"), QIcon(), tr("Exit the application"), tr("Ctrl+Q"));
    // close() sends a close event, which the window can refuse, so choosing this action does not
    // guarantee that the window goes away.
    connect(m_exitAct, &QAction::triggered, this, &QWidget::close);
    m_preferencesAct = make("actionPreferences", tr("Preferences"), QIcon(), tr("Program preferences"));
    m_preferencesAct->setText(tr("Preferences..."));
    connect(m_preferencesAct, &QAction::triggered, this, &DIZBaseWindow::optionsDialog);
    m_copySourceAct =
        make("actionCopySource", tr("Copy source to clipboard"), QIcon(), tr("Copy XML source to clipboard"));
    connect(m_copySourceAct, &QAction::triggered, this, &DIZBaseWindow::saveClipboard);
    m_showSourceAct = make("actionShowSource", tr("Show source"), QIcon(), tr("Show XML source code"));
    connect(m_showSourceAct, &QAction::triggered, this, &DIZBaseWindow::showSource);
    // Makes a constant number of hidden places for recent files once, so that updating the list
    // needs only new texts and visibility and no new actions. The names count from 1: index 0
    // becomes "actionRecentFile1".
    for (int i = 0; i < RecentFileCount; ++i) {
        // The temporary byte array lives until the end of this statement, and make() copies the
        // characters into a QString before that, so the raw pointer does not dangle.
        m_recentFileActs[i] = make(QByteArray("actionRecentFile" + QByteArray::number(i + 1)).constData(), QString());
        m_recentFileActs[i]->setVisible(false);
        // One slot without parameters serves all places, so it has to find out through sender()
        // which action was chosen.
        connect(m_recentFileActs[i], &QAction::triggered, this, &DIZBaseWindow::openRecentFile);
    }

    m_detailsAct = make("actionDetails", tr("Details and grouping"), designerIcon("detailsgroups.png"));
    m_detailsAct->setText(tr("Details and grouping..."));
    // qOverload<>() names the detailsDialog() without parameters explicitly, as a plain member
    // pointer is ambiguous when the class declares several of that name.
    connect(m_detailsAct, &QAction::triggered, this, qOverload<>(&DIZBaseWindow::detailsDialog));
    m_pageSettingsAct = make("actionPageSettings", tr("Report and page settings"), designerIcon("pagesettings.png"),
                             tr("Report and page settings"));
    m_pageSettingsAct->setText(tr("Report and page settings..."));
    connect(m_pageSettingsAct, &QAction::triggered, this, &DIZBaseWindow::pageSettingsDialog);
    m_variablesAct = make("actionVariables", tr("Variables"), designerIcon("variable.png"), tr("Set report variables"));
    m_variablesAct->setText(tr("Variables..."));
    connect(m_variablesAct, &QAction::triggered, this, &DIZBaseWindow::variablesDialog);
    m_scriptsAct = make("actionScripts", tr("Scripts"), designerIcon("script.png"), tr("Edit user defined scripts"));
    m_scriptsAct->setText(tr("Scripts..."));
    connect(m_scriptsAct, &QAction::triggered, this, &DIZBaseWindow::editScripts);
    m_dataSourcesAct = make("actionDataSources", tr("Data sources"), designerIcon("datasource2.png"),
                            tr("Report data source settings"));
    m_dataSourcesAct->setText(tr("Data sources..."));
    connect(m_dataSourcesAct, &QAction::triggered, this, &DIZBaseWindow::dataSourcesDialog);
    m_editItemAct = make("actionEditItem", tr("Edit selected item..."), QIcon(), QString(), tr("Ctrl+1"));
    connect(m_editItemAct, &QAction::triggered, this, &DIZBaseWindow::editItem);
    m_editSectionAct = make("actionEditSection", tr("Edit selected section..."), QIcon(), QString(), tr("Ctrl+2"));
    connect(m_editSectionAct, &QAction::triggered, this, &DIZBaseWindow::editSection);
    m_connectionManagerAct =
        make("actionConnectionManager", tr("Database connection manager..."), designerIcon("database.png"));
    connect(m_connectionManagerAct, &QAction::triggered, this, &DIZBaseWindow::connectDB);
    m_parametersAct = make("actionParameters", tr("Parameters..."), designerIcon("parameter.png"));
    connect(m_parametersAct, &QAction::triggered, this, &DIZBaseWindow::editParameters);
    m_runReportAct =
        make("actionRunReport", tr("Run report..."), designerIcon("runreport.png"), QString(), tr("Ctrl+R"));
    connect(m_runReportAct, &QAction::triggered, this, &DIZBaseWindow::runReportDialog);
    m_printerAct = make("actionRunToPrinter", tr("Print"), designerIcon("printer.png"), tr("Run report to printer"));
    m_printerAct->setText(tr("Printer..."));
    connect(m_printerAct, &QAction::triggered, this, &DIZBaseWindow::runReportPrint);
    m_previewAct = make("actionRunToPreview", tr("Preview"), designerIcon("viewpage.png"), QString(), tr("Ctrl+P"));
    connect(m_previewAct, &QAction::triggered, this, &DIZBaseWindow::runReportPreview);
    m_qtPreviewAct = make("actionRunToQtPreview", tr("Qt preview"), designerIcon("viewpage.png"));
    connect(m_qtPreviewAct, &QAction::triggered, this, &DIZBaseWindow::runReportQtPreview);
    m_pdfAct = make("actionRunToPdf", tr("PDF file..."), designerIcon("pdf.png"));
    connect(m_pdfAct, &QAction::triggered, this, &DIZBaseWindow::runReportPdf);
    m_svgAct = make("actionRunToSvg", tr("SVG file..."), designerIcon("svg.png"));
    connect(m_svgAct, &QAction::triggered, this, &DIZBaseWindow::runReportSvg);
    m_textFileAct = make("actionRunToText", tr("Text file..."));
    connect(m_textFileAct, &QAction::triggered, this, &DIZBaseWindow::runReportText);
    m_htmlAct = make("actionRunToHtml", tr("HTML file..."));
    connect(m_htmlAct, &QAction::triggered, this, &DIZBaseWindow::runReportHtml);
    m_excelAct = make("actionRunToExcel", tr("Excel file..."));
    connect(m_excelAct, &QAction::triggered, this, &DIZBaseWindow::runReportExcelHtml);
    m_imageFileAct = make("actionRunToImage", tr("Image file..."));
    connect(m_imageFileAct, &QAction::triggered, this, &DIZBaseWindow::runReportImage);
    m_testDataAct =
        make("actionTestDataEditor", tr("Test data editor..."), designerIcon("tableedit.png"), QString(), tr("Ctrl+T"));
    connect(m_testDataAct, &QAction::triggered, this, &DIZBaseWindow::testDataEditor);

    // The undo group forwards to whichever document's undo stack is active. The two actions it
    // creates are enabled and disabled by it and act on that stack directly, so they are not
    // connected to undo() and redo().
    m_undoGroup = new QUndoGroup(this);
    m_undoAct = m_undoGroup->createUndoAction(this, QString());
    m_undoAct->setObjectName("actionUndo");
    // This is the text to start with. The group writes a new one when the active stack's undo text
    // changes, whereas icon, shortcut and status tip stay as set here.
    m_undoAct->setText(tr("Undo"));
    m_undoAct->setIcon(designerIcon("undo.png"));
    m_undoAct->setShortcut(tr("Ctrl+Z"));
    m_undoAct->setStatusTip(tr("Undo the last action"));
    m_redoAct = m_undoGroup->createRedoAction(this, QString());
    m_redoAct->setObjectName("actionRedo");
    m_redoAct->setText(tr("Redo"));
    m_redoAct->setIcon(designerIcon("redo.png"));
    m_redoAct->setShortcut(tr("Ctrl+Y"));
    m_redoAct->setStatusTip(tr("Redo the last undo action"));

    m_cutAct = make("actionCut", tr("Cu&t"), designerIcon("cut.png"),
                    tr("Cut the current selection's contents to the clipboard"), tr("Ctrl+X"));
    connect(m_cutAct, &QAction::triggered, this, &DIZBaseWindow::cut);
    m_copyAct = make("actionCopy", tr("&Copy"), designerIcon("copy.png"),
                     tr("Copy the current selection's contents to the clipboard"), tr("Ctrl+C"));
    connect(m_copyAct, &QAction::triggered, this, &DIZBaseWindow::copy);
    m_pasteAct = make("actionPaste", tr("&Paste"), designerIcon("paste.png"),
                      tr("Paste the clipboard's contents into the current selection"), tr("Ctrl+V"));
    connect(m_pasteAct, &QAction::triggered, this, &DIZBaseWindow::paste);
    m_lockAct = make("actionLock", tr("&Lock items"), designerIcon("lock.png"),
                     tr("Lock selected items in all sections"), tr("Ctrl+L"));
    connect(m_lockAct, &QAction::triggered, this, &DIZBaseWindow::lock);
    // This shortcut, Ctrl+Shift+L, is built from key codes and not from a tr() text, so it is the
    // same in every language.
    m_unlockAct = make("actionUnlock", tr("&Unlock items"), designerIcon("unlock.png"),
                       tr("Unlock selected items in all sections"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(m_unlockAct, &QAction::triggered, this, &DIZBaseWindow::unlock);
    m_setZoneAct =
        make("actionSetZone", tr("Set zone ID..."), QIcon(), tr("Sets the same zone ID to all selected items"));
    connect(m_setZoneAct, &QAction::triggered, this, &DIZBaseWindow::setZones);

    // In "Ctrl++" the first plus sign joins and the second one is the key.
    m_zoomInAct =
        make("actionZoomIn", tr("Zoom in"), designerIcon("zoomin.png"), tr("Zoom in the current view"), tr("Ctrl++"));
    connect(m_zoomInAct, &QAction::triggered, this, &DIZBaseWindow::zoomIn);
    m_zoomOutAct = make("actionZoomOut", tr("Zoom out"), designerIcon("zoomout.png"), tr("Zoom out the current view"),
                        tr("Ctrl+-"));
    connect(m_zoomOutAct, &QAction::triggered, this, &DIZBaseWindow::zoomOut);
    m_zoomOneAct = make("actionZoomOne", tr("Zoom one"), designerIcon("zoomone.png"),
                        tr("Reset zoom in the current view"), tr("Ctrl+0"));
    connect(m_zoomOneAct, &QAction::triggered, this, &DIZBaseWindow::zoomOne);
    // The grid actions keep their state in the check mark. Their slots take no argument, so an
    // implementation has to ask the action whether it is checked.
    m_showGridAct = make("actionShowGrid", tr("Show grid"), QIcon(), tr("Show the grid points"));
    m_showGridAct->setCheckable(true);
    connect(m_showGridAct, &QAction::triggered, this, &DIZBaseWindow::showGrid);
    m_snapGridAct = make("actionSnapToGrid", tr("Snap to grid"), QIcon(), tr("Snap to the grid points"));
    m_snapGridAct->setCheckable(true);
    connect(m_snapGridAct, &QAction::triggered, this, &DIZBaseWindow::snapToGrid);

    // A variant of make() for the drawing tools: checkable, with an icon, and connected to a
    // method without parameters. As the method is given as a member pointer of the base class, a
    // virtual one still runs the override of the derived window.
    const auto tool = [&](const char *objectName, const QString &text, const char *icon, const QString &statusTip,
                          void (DIZBaseWindow::*slot)()) {
        QAction *action = make(objectName, text, designerIcon(icon), statusTip);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_selectionAct = tool("actionSelection", tr("Selection"), "mousecursor.png", tr("Set to selection mode"),
                          &DIZBaseWindow::activate_Arrow);
    m_labelAct =
        tool("actionLabel", tr("Label"), "plaintext.png", tr("Insert label object"), &DIZBaseWindow::activate_Label);
    m_textAct = tool("actionText", tr("Text"), "htmltext.png", tr("Insert text object"), &DIZBaseWindow::activate_Text);
    m_fieldAct =
        tool("actionField", tr("Field"), "datafield.png", tr("Insert field object"), &DIZBaseWindow::activate_Field);
    m_rectAct = tool("actionRectangle", tr("Rectangle"), "rectangle.png", tr("Insert rectangle object"),
                     &DIZBaseWindow::activate_Rect);
    m_lineAct = tool("actionLine", tr("Line"), "line.png", tr("Insert line object"), &DIZBaseWindow::activate_Line);
    m_ellipseAct = tool("actionEllipse", tr("Ellipse"), "ellipse.png", tr("Insert ellipse object"),
                        &DIZBaseWindow::activate_Ellipse);
    m_imageAct = tool("actionImage", tr("Image"), "image.png", tr("Insert image object"), &DIZBaseWindow::activate_Img);
    m_barcodeAct = tool("actionBarcode", tr("Barcode"), "barcode.png", tr("Insert barcode object"),
                        &DIZBaseWindow::activate_Barcode);
    m_graphAct = tool("actionGraph", tr("Graph"), "customdrawing.png", tr("Insert graph/custom drawing object"),
                      &DIZBaseWindow::activate_Graph);
    m_chartAct =
        tool("actionChart", tr("Chart"), "chart.png", tr("Insert Chart object"), &DIZBaseWindow::activate_Chart);
    m_crossTabAct = tool("actionCrossTab", tr("Cross tab"), "crosstab.png", tr("Insert cross table object"),
                         &DIZBaseWindow::activate_CrossTab);
    m_tableAct = tool("actionTableView", tr("Table View"), "tableview.png", tr("Insert Qt Table View object"),
                      &DIZBaseWindow::activate_Table);
    m_graphicsViewAct = tool("actionGraphicsView", tr("Graphics View"), "chart.png",
                             tr("Insert Qt Graphics View object"), &DIZBaseWindow::activate_GraphicsView);
    // Puts the built-in tools into the group that addCustomToolAction() also uses, so choosing a
    // custom tool unchecks a built-in one and the other way round. None is checked here, so the
    // initial tool has to be set elsewhere. A new built-in tool must be added to this list to take
    // part.
    for (QAction *action :
         {m_selectionAct.data(), m_labelAct.data(), m_textAct.data(), m_fieldAct.data(), m_rectAct.data(),
          m_lineAct.data(), m_ellipseAct.data(), m_imageAct.data(), m_barcodeAct.data(), m_graphAct.data(),
          m_chartAct.data(), m_crossTabAct.data(), m_tableAct.data(), m_graphicsViewAct.data()})
        m_toolGroup->addAction(action);

    // Like the tool lambda, but for commands that run once and leave no state: the actions are not
    // checkable and stay out of the tool group, so arranging items does not change the current
    // tool.
    const auto arrange = [&](const char *objectName, const QString &text, const char *icon, const QString &statusTip,
                             void (DIZBaseWindow::*slot)()) {
        QAction *action = make(objectName, text, designerIcon(icon), statusTip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_toBackAct =
        arrange("actionMoveToBack", tr("Move to Back"), "back.png", tr("Move to back"), &DIZBaseWindow::alignBack);
    m_toFrontAct = arrange("actionBringToFront", tr("Bring to Front"), "front.png", tr("Move to front"),
                           &DIZBaseWindow::alignFront);
    m_backwardsAct = arrange("actionMoveBackwards", tr("Move backwards"), "backwards.png", tr("Move backwards"),
                             &DIZBaseWindow::alignBackward);
    m_forwardsAct = arrange("actionMoveForwards", tr("Move forwards"), "forwards.png", tr("Move forwards"),
                            &DIZBaseWindow::alignForward);
    m_alignLeftAct =
        arrange("actionAlignLeft", tr("Align left"), "alignleft.png", tr("Align left"), &DIZBaseWindow::alignLeft);
    m_alignRightAct =
        arrange("actionAlignRight", tr("Align right"), "alignright.png", tr("Align right"), &DIZBaseWindow::alignRight);
    m_alignHCenterAct = arrange("actionAlignHCenter", tr("Center horizontally"), "alignhcenter.png",
                                tr("Center horizontally"), &DIZBaseWindow::alignHCenter);
    m_alignVCenterAct = arrange("actionAlignVCenter", tr("Center vertically"), "aligncenter.png",
                                tr("Center vertically"), &DIZBaseWindow::alignVCenter);
    m_alignTopAct =
        arrange("actionAlignTop", tr("Align top"), "aligntop.png", tr("Align to top"), &DIZBaseWindow::alignTop);
    m_alignBottomAct = arrange("actionAlignBottom", tr("Align bottom"), "alignbottom.png", tr("Align to bottom"),
                               &DIZBaseWindow::alignBottom);
    m_sameWidthAct = arrange("actionSameWidth", tr("Set widths the same"), "alignwidth.png", tr("Set widths the same"),
                             &DIZBaseWindow::alignSameWidth);
    m_sameHeightAct = arrange("actionSameHeight", tr("Set heights the same"), "alignheight.png",
                              tr("Set heights the same"), &DIZBaseWindow::alignSameHeight);

    // From here to "Previous" the slots belong to the multi-document area, so these commands work
    // without any override. This needs the area to exist already, which the constructor ensures.
    m_closeAct = make("actionClose", tr("Cl&ose"), QIcon(), tr("Close the active window"), tr("Ctrl+F4"));
    // Closing goes through the document window's close event, which can refuse it, for example to
    // ask about unsaved changes.
    connect(m_closeAct, &QAction::triggered, m_mdiArea, &QMdiArea::closeActiveSubWindow);
    m_closeAllAct = make("actionCloseAll", tr("Close &All"), QIcon(), tr("Close all the windows"));
    connect(m_closeAllAct, &QAction::triggered, m_mdiArea, &QMdiArea::closeAllSubWindows);
    m_tileAct = make("actionTile", tr("&Tile"), QIcon(), tr("Tile the windows"));
    connect(m_tileAct, &QAction::triggered, m_mdiArea, &QMdiArea::tileSubWindows);
    m_cascadeAct = make("actionCascade", tr("&Cascade"), QIcon(), tr("Cascade the windows"));
    connect(m_cascadeAct, &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);
    m_nextAct = make("actionNextWindow", tr("Ne&xt"), QIcon(), tr("Move the focus to the next window"));
    connect(m_nextAct, &QAction::triggered, m_mdiArea, &QMdiArea::activateNextSubWindow);
    m_previousAct = make("actionPreviousWindow", tr("Pre&vious"), QIcon(), tr("Move the focus to the previous window"));
    connect(m_previousAct, &QAction::triggered, m_mdiArea, &QMdiArea::activatePreviousSubWindow);
    // Owned by the window and not by a menu, so clearing a menu that shows this separator takes it
    // out without deleting it.
    m_separatorAct = new QAction(this);
    m_separatorAct->setObjectName("actionWindowSeparator");
    m_separatorAct->setSeparator(true);
    m_aboutAct = make("actionAbout", tr("&About"), QIcon(), tr("Show the application's About box"));
    connect(m_aboutAct, &QAction::triggered, this, &DIZBaseWindow::about);
    m_aboutQtAct = make("actionAboutQt", tr("About &Qt"), QIcon(), tr("Show the Qt library's About box"));
    // aboutQt() is a static function of QApplication that shows a ready-made box, so it needs no
    // method of this window.
    connect(m_aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);
    m_testFunctionAct = make("actionTestFunction", tr("Execute test function"));
    connect(m_testFunctionAct, &QAction::triggered, this, &DIZBaseWindow::testFunction);
}

// The actions must exist already, as their pointers are added here. The order of the menu() calls
// is the order on the menu bar. The menus only show the actions and do not own them, so the same
// action can stand in a tool bar too and keeps one enabled and checked state for both.
void DIZBaseWindow::createMenus()
{
    // The menu bar owns the menus that it creates, and the object name gives code a handle that
    // does not change with the translated title.
    const auto menu = [this](const char *objectName, const QString &title) {
        QMenu *result = menuBar()->addMenu(title);
        result->setObjectName(QLatin1String(objectName));
        return result;
    };
    const auto submenu = [](QMenu *parent, const char *objectName, const QString &title, const QIcon &icon = QIcon()) {
        QMenu *result = parent->addMenu(icon, title);
        result->setObjectName(QLatin1String(objectName));
        return result;
    };

    m_fileMenu = menu("menuFile", tr("&File"));
    m_fileMenu->addActions({m_newAct, m_openAct, m_openDBAct, m_saveAct, m_saveAsAct});
    m_recentFilesMenu = submenu(m_fileMenu, "menuRecentFiles", tr("Recent files"));
    // Every place goes into the menu, hidden ones included. A hidden action takes up no room, so
    // the menu looks empty until a place is made visible.
    for (QAction *action : m_recentFileActs)
        m_recentFilesMenu->addAction(action);
    m_fileMenu->addSeparator();
    m_runReportMenu = submenu(m_fileMenu, "menuRunReportTo", tr("Run report to"));
    m_runReportMenu->addActions({m_previewAct, m_qtPreviewAct});
    m_runReportMenu->addSeparator();
    m_runReportMenu->addAction(m_printerAct);
    m_runReportMenu->addSeparator();
    m_runReportMenu->addActions({m_pdfAct, m_svgAct, m_textFileAct, m_htmlAct, m_excelAct, m_imageFileAct});
    m_fileMenu->addAction(m_runReportAct);
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({m_copySourceAct, m_preferencesAct});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAct);
    // Called only now because the places and their menu have to exist. Entries loaded later need
    // another call.
    updateRecentFileActions();

    m_reportMenu = menu("menuReport", tr("&Report"));
    // "Parameters..." is added after "Scripts..." too, but a widget holds an action once: it stays at the end.
    m_reportMenu->addActions(
        {m_pageSettingsAct, m_dataSourcesAct, m_detailsAct, m_variablesAct, m_scriptsAct, m_parametersAct});
    m_reportMenu->addSeparator();
    m_reportMenu->addActions({m_editItemAct, m_editSectionAct});
    m_reportMenu->addSeparator();
    m_reportMenu->addAction(m_connectionManagerAct);
    // This submenu and the language submenu below are created without entries. createToolBars()
    // attaches the same two menu objects to tool buttons, so whatever fills them once appears in
    // both places.
    m_connectionsMenu = submenu(m_reportMenu, "menuDatabaseConnections", tr("Database connections"),
                                designerIcon("database_connected2.png"));
    m_languageMenu = submenu(m_reportMenu, "menuReportLanguage", tr("Report language"), designerIcon("language.png"));
    m_reportMenu->addSeparator();
    m_reportMenu->addActions({m_parametersAct, m_testDataAct});

    m_editMenu = menu("menuEdit", tr("&Edit"));
    m_editMenu->addActions({m_undoAct, m_redoAct, m_lockAct, m_unlockAct, m_setZoneAct});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_cutAct, m_copyAct, m_pasteAct});

    m_viewMenu = menu("menuView", tr("&View"));
    m_viewMenu->addActions({m_zoomInAct, m_zoomOutAct, m_zoomOneAct});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({m_showGridAct, m_snapGridAct});
    m_viewMenu->addSeparator();
    // createActions() does not make these two actions. They show up here only if they were set
    // before this method runs; otherwise the menu is built without them.
    if (m_propertyEditorAct)
        m_viewMenu->addAction(m_propertyEditorAct);
    if (m_dataSourceTreeAct)
        m_viewMenu->addAction(m_dataSourceTreeAct);

    m_insertMenu = menu("menuInsert", tr("&Insert"));
    m_insertMenu->addAction(m_selectionAct);
    m_insertMenu->addSeparator();
    m_insertMenu->addActions({m_labelAct, m_textAct, m_fieldAct, m_lineAct, m_rectAct, m_ellipseAct, m_imageAct,
                              m_barcodeAct, m_graphAct, m_crossTabAct, m_tableAct, m_graphicsViewAct});

    // Reserves the menu's position between Insert and Align; it gets no entries in this method.
    m_formatMenu = menu("menuFormat", tr("F&ormat"));

    m_alignMenu = menu("menuAlign", tr("&Align"));
    m_alignMenu->addActions({m_toFrontAct, m_toBackAct});
    m_alignMenu->addSeparator();
    m_alignMenu->addActions(
        {m_alignLeftAct, m_alignHCenterAct, m_alignRightAct, m_alignTopAct, m_alignVCenterAct, m_alignBottomAct});
    m_alignMenu->addSeparator();
    m_alignMenu->addActions({m_sameWidthAct, m_sameHeightAct});

    m_windowMenu = menu("menuWindow", tr("&Window"));
    // Filled once right away as well as on each opening. A shortcut works only when its action
    // belongs to a widget, so an action that updateWindowMenu() adds can be reached by key before
    // the menu has been opened for the first time.
    updateWindowMenu();
    // aboutToShow() fires just before the menu opens, so the list of document windows can be
    // renewed then and need not follow each window that opens or closes.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &DIZBaseWindow::updateWindowMenu);

    menuBar()->addSeparator();
    m_helpMenu = menu("menuHelp", tr("&Help"));
    m_helpMenu->addActions({m_aboutAct, m_aboutQtAct});
}

// Has to run after createMenus(), whose connection and language submenus are attached to buttons
// here. With the two line breaks the bars form three rows at the top: file, edit, connections and
// report; then tools and align; then text and shape properties.
void DIZBaseWindow::createToolBars()
{
    // QMainWindow::saveState() and restoreState() recognise a tool bar by its object name, so
    // changing one of these names makes a saved position for that bar be ignored.
    const auto toolBar = [this](const char *objectName, const QString &title) {
        QToolBar *result = addToolBar(title);
        result->setObjectName(QLatin1String(objectName));
        return result;
    };

    m_fileToolBar = toolBar("tbFile", tr("File"));
    m_fileToolBar->addActions({m_newAct, m_openAct, m_saveAct});
    m_fileToolBar->addSeparator();
    m_fileToolBar->addActions({m_printerAct, m_previewAct, m_pdfAct, m_svgAct, m_runReportAct});
    m_fileToolBar->addSeparator();
    m_fileToolBar->addAction(m_testDataAct);

    m_editToolBar = toolBar("tbEdit", tr("Edit"));
    m_editToolBar->addActions({m_undoAct, m_redoAct, m_lockAct, m_unlockAct});
    m_editToolBar->addSeparator();
    m_editToolBar->addActions({m_cutAct, m_copyAct, m_pasteAct});

    m_connectionsToolBar = toolBar("tbConn", tr("Database Connections"));
    m_connectionsToolBar->addAction(m_connectionManagerAct);
    // A separate action carries the submenu, so the tool bar can have its own icon and text for
    // it. The action refers to the menu and does not copy it, so later entries appear under the
    // button too.
    m_connectionsToolAct = new QAction(designerIcon("database_connected2.png"), tr("Database connections"), this);
    m_connectionsToolAct->setObjectName("actionDatabaseConnectionsMenu");
    m_connectionsToolAct->setMenu(m_connectionsMenu);
    m_connectionsToolBar->addAction(m_connectionsToolAct);

    m_reportToolBar = toolBar("tbReport", tr("Report"));
    m_reportToolBar->addActions(
        {m_pageSettingsAct, m_dataSourcesAct, m_detailsAct, m_variablesAct, m_scriptsAct, m_parametersAct});
    m_languagesToolAct = new QAction(designerIcon("language.png"), tr("Languages"), this);
    m_languagesToolAct->setObjectName("actionLanguagesMenu");
    m_languagesToolAct->setMenu(m_languageMenu);
    m_reportToolBar->addAction(m_languagesToolAct);

    // A break affects only the bars added after it, so it must stand before the first bar of the
    // new row. Moving a toolBar() call across it moves that bar to another row.
    addToolBarBreak(Qt::TopToolBarArea);
    // These are the same checkable actions as in the Insert menu, so choosing a tool in one place
    // marks it in the other.
    m_toolsToolBar = toolBar("tbTools", tr("Tools"));
    m_toolsToolBar->addActions({m_selectionAct, m_labelAct, m_textAct, m_fieldAct, m_lineAct, m_rectAct, m_ellipseAct,
                                m_imageAct, m_barcodeAct, m_graphAct, m_crossTabAct, m_tableAct, m_graphicsViewAct});
    m_alignToolBar = toolBar("tbAlign", tr("Align"));
    m_alignToolBar->addActions({m_toFrontAct, m_toBackAct});
    m_alignToolBar->addSeparator();
    m_alignToolBar->addActions(
        {m_alignLeftAct, m_alignHCenterAct, m_alignRightAct, m_alignTopAct, m_alignVCenterAct, m_alignBottomAct});
    m_alignToolBar->addSeparator();
    m_alignToolBar->addActions({m_sameWidthAct, m_sameHeightAct});

    addToolBarBreak(Qt::TopToolBarArea);
    // The two property bars are created without content but already have their names and their
    // place in the third row, so controls can be added to them later without changing the layout.
    m_textPropertiesToolBar = toolBar("tbTextProps", tr("Text properties"));
    m_shapePropertiesToolBar = toolBar("tbShapeProps", tr("Shape properties"));
}

// The first call of statusBar() creates the bar. The message has no time limit, so it stays until
// another message or the status tip of an action replaces it.
void DIZBaseWindow::createStatusBar()
{
    statusBar()->showMessage(tr("Ready"));
}

// The commands, which the derived window gives their behaviour.

void DIZBaseWindow::updateMenus() {}
// Connected to the checkable tool actions. By the time one of these methods runs, the action is
// already checked and the previous tool unchecked, as an action changes its state before it emits
// triggered().
void DIZBaseWindow::activate_Arrow() {}
void DIZBaseWindow::activate_Label() {}
void DIZBaseWindow::activate_Text() {}
void DIZBaseWindow::activate_Field() {}
void DIZBaseWindow::activate_Line() {}
void DIZBaseWindow::activate_Rect() {}
void DIZBaseWindow::activate_Ellipse() {}
void DIZBaseWindow::activate_Img() {}
void DIZBaseWindow::activate_Barcode() {}
void DIZBaseWindow::activate_Graph() {}
void DIZBaseWindow::activate_GraphicsView() {}
void DIZBaseWindow::activate_CrossTab() {}
void DIZBaseWindow::activate_Chart() {}
void DIZBaseWindow::activate_Table() {}
// Receives the type number that was given to addCustomToolAction(). An implementation can get the
// matching function id from userFunctionIdByCustomToolId(), which is empty for tools registered
// without one.
void DIZBaseWindow::activateCustomAction(int) {}
void DIZBaseWindow::newFile() {}
void DIZBaseWindow::open(const QString &) {}
void DIZBaseWindow::openDB() {}
// Returns false because nothing was written, so a caller that saves before closing does not take
// the document for saved. An override should return true only after the report has been stored.
bool DIZBaseWindow::save()
{
    return false;
}
bool DIZBaseWindow::saveAs()
{
    return false;
}
// The overload with a file name is not connected to an action; the "Save As" action calls the one
// without parameters.
bool DIZBaseWindow::saveAs(const QString &)
{
    return false;
}
void DIZBaseWindow::saveClipboard() {}
void DIZBaseWindow::showSource() {}
void DIZBaseWindow::about() {}
void DIZBaseWindow::detailsDialog() {}
void DIZBaseWindow::pageSettingsDialog() {}
void DIZBaseWindow::variablesDialog() {}
void DIZBaseWindow::dataSourcesDialog() {}
void DIZBaseWindow::optionsDialog() {}
void DIZBaseWindow::editItem() {}
void DIZBaseWindow::editSection() {}
// DIZLanguage connects the language group to this method by the text
// "languageChangeByAction(QAction*)" when the window is a DIZMainWindow. Changing the name or the
// parameter, or no longer declaring it as a slot, would still compile, but choosing a language
// would then have no effect. The code of the chosen language is in the action's data.
void DIZBaseWindow::languageChangeByAction(QAction *) {}
void DIZBaseWindow::cut() {}
void DIZBaseWindow::copy() {}
void DIZBaseWindow::paste() {}
// The Undo and Redo actions do not come through here or through redo(), as they belong to the undo
// group. Work put into an override runs only when something else calls it.
void DIZBaseWindow::undo() {}
void DIZBaseWindow::redo() {}
void DIZBaseWindow::deleteObject() {}
void DIZBaseWindow::zoomIn() {}
void DIZBaseWindow::zoomOut() {}
void DIZBaseWindow::zoomOne() {}
void DIZBaseWindow::lock() {}
void DIZBaseWindow::unlock() {}
void DIZBaseWindow::runReportDialog() {}
void DIZBaseWindow::runReportPrint() {}
void DIZBaseWindow::runReportPreview() {}
void DIZBaseWindow::runReportQtPreview() {}
void DIZBaseWindow::runReportPdf() {}
void DIZBaseWindow::runReportSvg() {}
void DIZBaseWindow::runReportText() {}
void DIZBaseWindow::runReportHtml() {}
void DIZBaseWindow::runReportExcelHtml() {}
void DIZBaseWindow::runReportImage() {}
void DIZBaseWindow::addTestDataSources() {}
// An override has to accept a null pointer, which the area sends when no document is active.
void DIZBaseWindow::documentActivated(QMdiSubWindow *) {}
// Runs once from createMenus() and again before each opening of the menu, so an override has to be
// repeatable: entries that it adds must first be removed, or they pile up.
void DIZBaseWindow::updateWindowMenu() {}
// This and the other align methods are reached from the arrange actions, which pass no argument,
// so an implementation has to find the selected items itself.
void DIZBaseWindow::alignFront() {}
void DIZBaseWindow::alignBack() {}
void DIZBaseWindow::alignForward() {}
void DIZBaseWindow::alignBackward() {}
void DIZBaseWindow::alignLeft() {}
void DIZBaseWindow::alignRight() {}
void DIZBaseWindow::alignHCenter() {}
void DIZBaseWindow::alignTop() {}
void DIZBaseWindow::alignBottom() {}
void DIZBaseWindow::alignVCenter() {}
void DIZBaseWindow::alignSameWidth() {}
void DIZBaseWindow::alignSameHeight() {}
// Called after the action's check mark has changed, so the action's state is already the new one;
// the same holds for snapToGrid().
void DIZBaseWindow::showGrid() {}
void DIZBaseWindow::snapToGrid() {}
void DIZBaseWindow::testFunction() {}
void DIZBaseWindow::showPropEdit() {}
void DIZBaseWindow::showDataSourceTree() {}
void DIZBaseWindow::connectDB() {}
void DIZBaseWindow::disconnectDB() {}
void DIZBaseWindow::testDataEditor() {}
void DIZBaseWindow::connectDatabase(bool) {}
// Shared by all the places in the recent files menu. A direct call has no sender and so no file to
// open.
void DIZBaseWindow::openRecentFile() {}
void DIZBaseWindow::editParameters() {}
void DIZBaseWindow::editScripts() {}
void DIZBaseWindow::setZones() {}
void DIZBaseWindow::createEditors() {}
// An override that restores the layout with restoreState() has to run after createToolBars(), as
// only bars that already exist can be put back in their places.
void DIZBaseWindow::readSettings() {}
void DIZBaseWindow::writeSettings() {}
// createMenus() calls this while building the File menu. The places start out invisible, so
// without an override the recent files menu shows nothing.
void DIZBaseWindow::updateRecentFileActions() {}
