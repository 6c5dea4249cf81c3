/*
 * Drives the report designer's main window through Qt Test without a user: each test builds its
 * own window, calls its methods or triggers its actions, and checks documents, menus, settings and
 * files. Tests that open dialogs queue the answers in a ModalDriver first and then make the call
 * that brings the dialogs up. Settings are emptied before each test, while one temporary folder
 * serves the whole run, so files written by one test are still there for the next. The main
 * function names the settings store before the first test touches it.
 */
#include "../Vedado/ReportXml.h"
#include "ModalDriver.h"
#include "dizdatasourcetree.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizparametereditor.h"
#include "diztestdatawindow.h"

#include <QtTest>

/// Exposes what a host that embeds the designer reaches: its named members.
class Window : public DIZMainWindow
{
public:
    using DIZMainWindow::m_helpMenu;
    using DIZMainWindow::m_mdiArea;
    using DIZMainWindow::m_runReportMenu;
    using DIZMainWindow::m_windowMenu;
};

namespace {

// Turns a menu's actions into plain strings so that its whole content and order compare with one
// list. Separators become "---", since their own text would not tell them apart from an action
// without a label.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QString("---") : action->text());
    return result;
}

// Builds the XML of a report with one detail section holding one label, for tests that need a file
// the designer can load but do not care what is in it.
QString minimalReport()
{
    using namespace ReportXml;
    return report(details(detail(label("Hello"))));
}

} // namespace

// The private slots are the tests, run in the order of declaration. A slot whose name ends in
// _data fills the table for the slot of the same name without that ending, which then runs once
// per row. The helpers after the slots are plain private methods, so Qt Test does not take them
// for tests.
class DesignerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one.
    // If a check fails here, that test does not run.
    void init()
    {
        // Tests rely on an empty store: one expects exactly one recent file after opening one
        // report, another expects no "geometry" key until a window has really closed. The default
        // constructor picks the store by the names set in main, so the user's own settings of the
        // designer are not touched.
        QSettings().clear();
        QVERIFY(m_folder.isValid());
    }

    void titleAndVersion()
    {
        DIZMainWindow window;
        // The comparison is exact, including the space at the end of the title.
        QCOMPARE(window.windowTitle(), QString("Vedado Designer 2.24.2 "));
        QVERIFY(window.acceptDrops());
        // A new window starts with the same tool number that customTools expects after a type id
        // for which no tool is chosen.
        QCOMPARE(window.currentTool(), 0x20000);
        QCOMPARE(window.currentToolState(), DIZMainWindow::Selection);
    }

    // One row per action. The row's tag is the action's object name, which the test uses to find
    // it, so a renamed action needs its row renamed too. The two flags say whether the action is
    // enabled before and after a new document is created.
    void actionsOfTheTable_data()
    {
        QTest::addColumn<QString>("text");
        // An empty string stands for no shortcut: it parses to an empty key sequence, which equals
        // that of an action without one.
        QTest::addColumn<QString>("shortcut");
        // File name inside the 24x24 resource folder. Empty means that the action must have no
        // icon at all.
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("withoutDocument");
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("actionNew") << "&New"
                                   << "Ctrl+N"
                                   << "new.png" << true << true;
        QTest::newRow("actionOpen") << "&Open..."
                                    << "Ctrl+O"
                                    << "open.png" << true << true;
        QTest::newRow("actionOpenFromDatabase") << "&Open from database..."
                                                << ""
                                                << "open.png" << true << true;
        // Disabled in both states, because a new document is not modified yet. The change to
        // enabled is covered by saveFollowsTheModifiedFlag.
        QTest::newRow("actionSave") << "&Save"
                                    << "Ctrl+S"
                                    << "save.png" << false << false;
        QTest::newRow("actionSaveAs") << "Save &As..."
                                      << ""
                                      << "" << false << true;
        QTest::newRow("actionExit") << "E&xit"
                                    << "Ctrl+Q"
                                    << "" << true << true;
        QTest::newRow("actionPreferences") << "Preferences..."
                                           << ""
                                           << "" << true << true;
        QTest::newRow("actionCopySource") << "Copy source to clipboard"
                                          << ""
                                          << "" << true << true;
        QTest::newRow("actionShowSource") << "Show source"
                                          << ""
                                          << "" << true << true;
        QTest::newRow("actionDetails") << "Details and grouping..."
                                       << ""
                                       << "detailsgroups.png" << false << true;
        QTest::newRow("actionPageSettings") << "Report and page settings..."
                                            << ""
                                            << "pagesettings.png" << false << true;
        QTest::newRow("actionVariables") << "Variables..."
                                         << ""
                                         << "variable.png" << false << true;
        QTest::newRow("actionScripts") << "Scripts..."
                                       << ""
                                       << "script.png" << false << true;
        QTest::newRow("actionDataSources") << "Data sources..."
                                           << ""
                                           << "datasource2.png" << false << true;
        QTest::newRow("actionEditItem") << "Edit selected item..."
                                        << "Ctrl+1"
                                        << "" << false << true;
        QTest::newRow("actionEditSection") << "Edit selected section..."
                                           << "Ctrl+2"
                                           << "" << false << true;
        QTest::newRow("actionConnectionManager") << "Database connection manager..."
                                                 << ""
                                                 << "database.png" << true << true;
        QTest::newRow("actionParameters") << "Parameters..."
                                          << ""
                                          << "parameter.png" << true << true;
        QTest::newRow("actionRunReport") << "Run report..."
                                         << "Ctrl+R"
                                         << "runreport.png" << false << true;
        QTest::newRow("actionRunToPrinter") << "Printer..."
                                            << ""
                                            << "printer.png" << false << true;
        QTest::newRow("actionRunToPreview") << "Preview"
                                            << "Ctrl+P"
                                            << "viewpage.png" << false << true;
        QTest::newRow("actionRunToQtPreview") << "Qt preview"
                                              << ""
                                              << "viewpage.png" << false << true;
        QTest::newRow("actionRunToPdf") << "PDF file..."
                                        << ""
                                        << "pdf.png" << false << true;
        QTest::newRow("actionRunToSvg") << "SVG file..."
                                        << ""
                                        << "svg.png" << false << true;
        QTest::newRow("actionRunToText") << "Text file..."
                                         << ""
                                         << "" << false << true;
        // This row and the Excel and image rows expect an enabled action even with no document
        // open, unlike the printer, preview, PDF, SVG and text rows above.
        QTest::newRow("actionRunToHtml") << "HTML file..."
                                         << ""
                                         << "" << true << true;
        QTest::newRow("actionRunToExcel") << "Excel file..."
                                          << ""
                                          << "" << true << true;
        QTest::newRow("actionRunToImage") << "Image file..."
                                          << ""
                                          << "" << true << true;
        QTest::newRow("actionTestDataEditor") << "Test data editor..."
                                              << "Ctrl+T"
                                              << "tableedit.png" << true << true;
        QTest::newRow("actionCut") << "Cu&t"
                                   << "Ctrl+X"
                                   << "cut.png" << false << true;
        QTest::newRow("actionCopy") << "&Copy"
                                    << "Ctrl+C"
                                    << "copy.png" << false << true;
        QTest::newRow("actionPaste") << "&Paste"
                                     << "Ctrl+V"
                                     << "paste.png" << false << true;
        QTest::newRow("actionLock") << "&Lock items"
                                    << "Ctrl+L"
                                    << "lock.png" << false << true;
        QTest::newRow("actionUnlock") << "&Unlock items"
                                      << "Ctrl+Shift+L"
                                      << "unlock.png" << false << true;
        QTest::newRow("actionSetZone") << "Set zone ID..."
                                       << ""
                                       << "" << true << true;
        // The second plus sign is the key itself: the sequence is Ctrl together with "+".
        QTest::newRow("actionZoomIn") << "Zoom in"
                                      << "Ctrl++"
                                      << "zoomin.png" << false << true;
        QTest::newRow("actionZoomOut") << "Zoom out"
                                       << "Ctrl+-"
                                       << "zoomout.png" << false << true;
        QTest::newRow("actionZoomOne") << "Zoom one"
                                       << "Ctrl+0"
                                       << "zoomone.png" << false << true;
        QTest::newRow("actionShowGrid") << "Show grid"
                                        << ""
                                        << "" << true << true;
        QTest::newRow("actionSnapToGrid") << "Snap to grid"
                                          << ""
                                          << "" << true << true;
        QTest::newRow("actionSelection") << "Selection"
                                         << ""
                                         << "mousecursor.png" << false << true;
        QTest::newRow("actionLabel") << "Label"
                                     << ""
                                     << "plaintext.png" << false << true;
        QTest::newRow("actionText") << "Text"
                                    << ""
                                    << "htmltext.png" << false << true;
        QTest::newRow("actionField") << "Field"
                                     << ""
                                     << "datafield.png" << false << true;
        QTest::newRow("actionLine") << "Line"
                                    << ""
                                    << "line.png" << false << true;
        QTest::newRow("actionRectangle") << "Rectangle"
                                         << ""
                                         << "rectangle.png" << false << true;
        QTest::newRow("actionEllipse") << "Ellipse"
                                       << ""
                                       << "ellipse.png" << false << true;
        QTest::newRow("actionImage") << "Image"
                                     << ""
                                     << "image.png" << false << true;
        QTest::newRow("actionBarcode") << "Barcode"
                                       << ""
                                       << "barcode.png" << false << true;
        QTest::newRow("actionGraph") << "Graph"
                                     << ""
                                     << "customdrawing.png" << false << true;
        QTest::newRow("actionCrossTab") << "Cross tab"
                                        << ""
                                        << "crosstab.png" << false << true;
        // The action exists and follows the document like the other tools, although
        // menusAndToolbars expects to find it in no menu or toolbar.
        QTest::newRow("actionChart") << "Chart"
                                     << ""
                                     << "chart.png" << false << true;
        QTest::newRow("actionTableView") << "Table View"
                                         << ""
                                         << "tableview.png" << false << true;
        QTest::newRow("actionGraphicsView") << "Graphics View"
                                            << ""
                                            << "chart.png" << false << true;
        QTest::newRow("actionMoveToBack") << "Move to Back"
                                          << ""
                                          << "back.png" << false << true;
        QTest::newRow("actionBringToFront") << "Bring to Front"
                                            << ""
                                            << "front.png" << false << true;
        QTest::newRow("actionMoveBackwards") << "Move backwards"
                                             << ""
                                             << "backwards.png" << false << true;
        QTest::newRow("actionMoveForwards") << "Move forwards"
                                            << ""
                                            << "forwards.png" << false << true;
        QTest::newRow("actionAlignLeft") << "Align left"
                                         << ""
                                         << "alignleft.png" << false << true;
        QTest::newRow("actionAlignRight") << "Align right"
                                          << ""
                                          << "alignright.png" << false << true;
        QTest::newRow("actionAlignHCenter") << "Center horizontally"
                                            << ""
                                            << "alignhcenter.png" << false << true;
        QTest::newRow("actionAlignVCenter") << "Center vertically"
                                            << ""
                                            << "aligncenter.png" << false << true;
        QTest::newRow("actionAlignTop") << "Align top"
                                        << ""
                                        << "aligntop.png" << false << true;
        QTest::newRow("actionAlignBottom") << "Align bottom"
                                           << ""
                                           << "alignbottom.png" << false << true;
        QTest::newRow("actionSameWidth") << "Set widths the same"
                                         << ""
                                         << "alignwidth.png" << false << true;
        QTest::newRow("actionSameHeight") << "Set heights the same"
                                          << ""
                                          << "alignheight.png" << false << true;
        QTest::newRow("actionClose") << "Cl&ose"
                                     << "Ctrl+F4"
                                     << "" << false << true;
        QTest::newRow("actionCloseAll") << "Close &All"
                                        << ""
                                        << "" << false << true;
        QTest::newRow("actionTile") << "&Tile"
                                    << ""
                                    << "" << false << true;
        QTest::newRow("actionCascade") << "&Cascade"
                                       << ""
                                       << "" << false << true;
        QTest::newRow("actionNextWindow") << "Ne&xt"
                                          << ""
                                          << "" << false << true;
        QTest::newRow("actionPreviousWindow") << "Pre&vious"
                                              << ""
                                              << "" << false << true;
        QTest::newRow("actionAbout") << "&About"
                                     << ""
                                     << "" << true << true;
        QTest::newRow("actionAboutQt") << "About &Qt"
                                       << ""
                                       << "" << true << true;
        QTest::newRow("actionTestFunction") << "Execute test function"
                                            << ""
                                            << "" << true << true;
        // Undo and redo stay disabled after newFile as well, since the test makes no change that
        // could be undone.
        QTest::newRow("actionUndo") << "Undo"
                                    << "Ctrl+Z"
                                    << "undo.png" << false << false;
        QTest::newRow("actionRedo") << "Redo"
                                    << "Ctrl+Y"
                                    << "redo.png" << false << false;
    }

    void actionsOfTheTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(bool, withoutDocument);
        QFETCH(bool, withDocument);

        Window window;
        // The tag of the current row doubles as the object name. The null check must come before
        // the first use, as a name that matches nothing gives a null pointer.
        auto action = window.findChild<QAction *>(QTest::currentDataTag());
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        // Both sides are compared as key sequences, not as text, so the spelling in the table need
        // not match the one used by the window.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
        } else {
            const QString resource = ":/designer/images/24x24/" + icon;
            // Checked before the size, so that a missing image fails with its path. Without this,
            // QImage would load nothing and the next check would just report an unexpected size.
            QVERIFY2(QFile::exists(resource), qPrintable(resource));
            QCOMPARE(QImage(resource).size(), QSize(24, 24));
            // A QIcon made from a file name can be non-null even when the file cannot be read, so
            // the test asks for a real pixmap instead of relying on isNull.
            QVERIFY(!action->icon().pixmap(24).isNull());
        }
        // The order matters: this reads the state with no document, and newFile then moves the
        // same window to the state of the last column.
        QCOMPARE(action->isEnabled(), withoutDocument);
        window.newFile();
        QCOMPARE(action->isEnabled(), withDocument);
    }

    void saveFollowsTheModifiedFlag()
    {
        Window window;
        QAction *save = window.findChild<QAction *>("actionSave");
        window.newFile();
        QVERIFY(!save->isEnabled());
        // Setting the flag on the document is enough: the window has to notice the change and
        // enable the action without a call to updateMenus from here.
        window.activeDocument()->setModified(true);
        QVERIFY(save->isEnabled());
    }

    void menusWithAndWithoutADocument()
    {
        Window window;
        QAction *separator = window.findChild<QAction *>("actionWindowSeparator");
        QVERIFY(!window.m_runReportMenu->isEnabled());
        QVERIFY(!window.languageMenu()->isEnabled());
        // The menu is never opened, so its signal is emitted by hand to make the window refresh
        // the entries. Without this the separator would keep the state of the last refresh.
        window.m_windowMenu->aboutToShow();
        // QAction::isVisible is the action's own flag, so it can be checked although neither the
        // menu nor the window is on the screen.
        QVERIFY(!separator->isVisible());
        window.newFile();
        QVERIFY(window.m_runReportMenu->isEnabled());
        QVERIFY(window.languageMenu()->isEnabled());
        window.m_windowMenu->aboutToShow();
        QVERIFY(separator->isVisible());
    }

    void menusAndToolbars()
    {
        Window window;
        const QStringList report = texts(window.findChild<QMenu *>("menuReport")->actions());
        // The count comes first because indexOf gives -1 for a missing text. With no
        // "Parameters..." the next line would compute -1 + 1 = 0 and could still match a test data
        // editor at index 0.
        QCOMPARE(report.count("Parameters..."), 1);
        QCOMPARE(report.indexOf("Parameters...") + 1, report.indexOf("Test data editor..."));
        // The whole list is compared, so a new, moved or removed tool needs a change here. "Chart"
        // does not appear between "Cross tab" and "Table View".
        QCOMPARE(texts(window.menuTools()->actions()),
                 QStringList({"Selection", "---", "Label", "Text", "Field", "Line", "Rectangle", "Ellipse", "Image",
                              "Barcode", "Graph", "Cross tab", "Table View", "Graphics View"}));
        QCOMPARE(texts(window.findChild<QMenu *>("menuFile")->actions()),
                 QStringList({"&New", "&Open...", "&Open from database...", "&Save", "Save &As...", "Recent files",
                              "---", "Run report to", "Run report...", "---", "Copy source to clipboard",
                              "Preferences...", "---", "E&xit"}));
        QCOMPARE(texts(window.findChild<QMenu *>("menuView")->actions()),
                 QStringList({"Zoom in", "Zoom out", "Zoom one", "---", "Show grid", "Snap to grid", "---",
                              "Geometry editor", "Datasource manager"}));

        QStringList toolbars;
        // Toolbars are looked up by object name. Those in the list must exist, while further
        // toolbars do no harm. The name is also the failure message, which tells which one was
        // missing.
        for (const QToolBar *toolbar : window.findChildren<QToolBar *>())
            toolbars.append(toolbar->objectName());
        for (const char *name :
             {"tbFile", "tbEdit", "tbConn", "tbReport", "tbTools", "tbAlign", "tbTextProps", "tbShapeProps"})
            QVERIFY2(toolbars.contains(name), name);
        QAction *chart = window.findChild<QAction *>("actionChart");
        // An action lists the widgets it was added to, so an empty list means that no menu or
        // toolbar offers it.
        QVERIFY(chart->associatedWidgets().isEmpty());
        // Thirteen is the number of entries in the Tools menu above without its separator. A
        // separator in the toolbar would count as an action too and break the check.
        QCOMPARE(window.findChild<QToolBar *>("tbTools")->actions().size(), 13);
    }

    // A host may delete menus it does not want. The window must then go on creating documents and
    // refreshing its menus with those members null.
    void aRemovedMenuLeavesTheWindowWorking()
    {
        Window window;
        delete window.m_helpMenu;
        delete window.m_runReportMenu;
        // Holds because the member clears itself when its menu is destroyed. A raw pointer would
        // still hold the old address, and the null checks in the window could not work.
        QVERIFY(!window.m_runReportMenu);
        window.newFile();
        // Called directly as well, so that the refresh surely runs at least once after both menus
        // are gone.
        window.updateMenus();
        QVERIFY(window.activeDocument());
    }

    // Maps the type id of a custom tool to the tool number and state expected after its action is
    // triggered. 999 gives 0x20009 and 1500 gives 0x20002, both with state 1. 2000 chooses no
    // tool: it leaves 0x20000 and state 0.
    void customTools_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("state");
        QTest::newRow("drawing") << 999 << 0x20009 << 1;
        QTest::newRow("field") << 1500 << 0x20002 << 1;
        QTest::newRow("beyond") << 2000 << 0x20000 << 0;
    }

    void customTools()
    {
        QFETCH(int, typeId);
        QFETCH(int, tool);
        QFETCH(int, state);
        Window window;
        window.newFile();
        auto action = new QAction("Custom", &window);
        // Registers the action under the type id, puts it into the Tools menu and stores "fn" as
        // the function id that is read back below.
        window.addCustomToolAction(typeId, action, nullptr, window.menuTools(), "fn");
        // Created after newFile and the registration, so that signals sent during the setup are
        // not counted.
        QSignalSpy changed(&window, &DIZMainWindow::currentToolChanged);
        action->trigger();
        QCOMPARE(window.currentTool(), tool);
        QCOMPARE(int(window.currentToolState()), state);
        // For the row with state 0 the window reports type id 0, not 2000, and sends no signal,
        // because the current tool did not change.
        QCOMPARE(window.currentItemTypeID(), state ? typeId : 0);
        QCOMPARE(changed.count(), state ? 1 : 0);
        // The function id is kept under the type id in each row, even for 2000, where triggering
        // the action selects no tool.
        QCOMPARE(window.userFunctionIdByCustomToolId(typeId), QString("fn"));
        QCOMPARE(window.findChild<QAction *>("actionSelection")->isChecked(), false);

        // Returning to the arrow must check the selection action again. The spy is then cleared,
        // so the second call is judged alone: the arrow is already current and nothing may be
        // signalled.
        window.activate_Arrow();
        QVERIFY(window.findChild<QAction *>("actionSelection")->isChecked());
        changed.clear();
        window.activate_Arrow();
        QCOMPARE(changed.count(), 0);
    }

    void unknownPropertyManagerIsNull()
    {
        Window window;
        QVERIFY(window.propertyManager("pmtxt"));
        QVERIFY(window.propertyManager("pmshape"));
        QVERIFY(!window.propertyManager("pmnone"));
        // These two calls have no result to check. They pass if the window survives a null
        // argument and disabled managers while no document is open.
        window.resetManagers(nullptr);
        window.setManagersEnabled(false);
    }

    void parametersOpenFromTheTreeAndComeBackToIt()
    {
        Window window;
        window.addParameter("alpha", 1);
        window.addParameter("beta", "two");
        DIZDataSourceTree *tree = window.dataSourceTree();
        // Parameters sit below a group entry, so the search has to be recursive; a plain one looks
        // at the top level and would not find them.
        const QList<QTreeWidgetItem *> found = tree->findItems("beta", Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->type(), int(DIZDataSourceTree::ParameterEntry));

        ModalDriver driver;
        // Queued before the double click, because the dialog has to be answered while the signal
        // is still being delivered. By the time emit returns, the handler has run and pending is
        // 0.
        driver.then([](QWidget *widget) {
            QCOMPARE(widget->objectName(), QString("DIZParameterDialogUI"));
            QCOMPARE(widget->windowTitle(), QString("Parameters"));
            QCOMPARE(widget->size(), QSize(949, 641));
            auto editor = widget->findChild<DIZParameterEditor *>();
            QVERIFY(editor);
            // Index 0 means that the editor comes first in the dialog's layout, ahead of the
            // button box.
            QCOMPARE(widget->layout()->indexOf(editor), 0);
            QVERIFY(widget->findChild<QDialogButtonBox *>("buttonBox"));
            // Accepting ends the dialog and lets the double click return. The cast is needed
            // because the driver hands over a plain QWidget.
            static_cast<QDialog *>(widget)->accept();
        });
        emit tree->itemDoubleClicked(found.first(), 0);
        QCOMPARE(driver.pending(), 0);
        // Another column does nothing.
        emit tree->itemDoubleClicked(found.first(), 1);
        // Nothing is queued for the click on column 1, so a dialog opened by it would have to turn
        // up here.
        QVERIFY(driver.unexpected().isEmpty());
        // After the accepted dialog each parameter must still be in the tree once: a lost entry
        // would give 0, one added a second time would give 2.
        QCOMPARE(tree->findItems("alpha", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    }

    void testDataEditorIsATopLevelWindowOfItsOwn()
    {
        Window window;
        window.findChild<QAction *>("actionTestDataEditor")->trigger();
        // The editor is found through the window because it is its child, yet isWindow below
        // requires it to be a top-level window. QPointer becomes null when the editor is deleted,
        // which the last check waits for.
        QPointer<DIZTestDataWindow> editor = window.findChild<DIZTestDataWindow *>();
        QVERIFY(editor);
        QVERIFY(editor->isWindow() && editor->isVisible());
        QVERIFY(!editor->isModal());
        editor->close();
        // Deletion on close goes through the event loop, so the check is repeated while events are
        // processed instead of being made once right after close.
        QTRY_VERIFY(!editor);
    }

    // The dock holds the active document's sources and variables whenever it shows, however the document got there.
    void theTreeFollowsTheActiveDocumentWheneverItShows()
    {
        using namespace ReportXml;
        // Collects the first column of the entries directly below the data source and variable
        // groups, in tree order. Other groups, such as parameters, are skipped, so the expected
        // lists hold just what comes from the document.
        const auto entries = [](const DIZDataSourceTree *tree) {
            QStringList texts;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *group = tree->topLevelItem(i);
                if (group->type() != DIZDataSourceTree::DataSourcesGroup
                    && group->type() != DIZDataSourceTree::VariablesGroup)
                    continue;
                for (int child = 0; child < group->childCount(); ++child)
                    texts.append(group->child(child)->text(0));
            }
            return texts;
        };
        // Makes a report whose tree entries can be predicted from one name: "alpha" gives the data
        // source "alpha" and the variable "alpha_sum". Two reports made this way share no entry,
        // so a stale tree is noticed.
        const auto reportOver = [](const QString &source) {
            return report(sum(source + "_sum", source + ".0")
                              + details(detail(label("x"), "datasource='" + source + "'")),
                          {}, listSource(source));
        };
        const QString first = writeFile(m_folder.filePath("alpha.rdx"), reportOver("alpha").toUtf8());
        const QString second = writeFile(m_folder.filePath("beta.rdx"), reportOver("beta").toUtf8());
        Window window;
        DIZDataSourceTree *tree = window.dataSourceTree();
        // The first report is opened while the window is still hidden, the second while it is
        // showing. The tree must be filled in both cases.
        window.open(first);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(entries(tree), QStringList({"alpha", "alpha_sum"}));
        window.open(second);
        QCOMPARE(entries(tree), QStringList({"beta", "beta_sum"}));

        // Closed from the View menu while the other report is activated, then shown again.
        QAction *toggle = window.findChild<QAction *>("actionDatasourceManager");
        QVERIFY(toggle);
        // Hides the dock. The change of document that follows then happens while the tree cannot
        // be seen, and the tree must be right when it is shown again.
        toggle->trigger();
        QVERIFY(!tree->isVisible());
        // The list is in order of creation by default, so the first subwindow is that of
        // alpha.rdx. The next line confirms this before the test builds on it.
        window.m_mdiArea->setActiveSubWindow(window.m_mdiArea->subWindowList().first());
        QCOMPARE(QFileInfo(window.activeDocument()->fileName()).fileName(), QString("alpha.rdx"));
        toggle->trigger();
        QTRY_VERIFY(tree->isVisible());
        QCOMPARE(entries(tree), QStringList({"alpha", "alpha_sum"}));

        // Closing the window: the other report closes, this one is kept by the user's Cancel.
        window.activeDocument()->setModified(true);
        ModalDriver driver;
        // One answer is enough: beta.rdx is unmodified and closes without a question, while
        // alpha.rdx was marked as modified and asks. Cancel keeps it open and makes close return
        // false.
        driver.thenMessage(QMessageBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(window.openedDocuments().size(), 1);
        QCOMPARE(QFileInfo(window.activeDocument()->fileName()).fileName(), QString("alpha.rdx"));
        QCOMPARE(entries(tree), QStringList({"alpha", "alpha_sum"}));
        window.activeDocument()->setModified(false);
    }

    void loadingAnOpenFileActivatesIt()
    {
        const QString first = writeReport("first.rdx");
        const QString second = writeReport("second.xml");
        Window window;
        window.open(first);
        window.open(second);
        QCOMPARE(window.openedDocuments().size(), 2);
        QCOMPARE(QFileInfo(window.activeDocument()->fileName()).fileName(), QString("second.xml"));
        // The same file spelled differently, with "./" in the middle. The window must recognise it
        // by the file it leads to, not by comparing strings, or a third document would appear.
        window.open(m_folder.filePath("./first.rdx"));
        QCOMPARE(window.openedDocuments().size(), 2);
        QCOMPARE(QFileInfo(window.activeDocument()->fileName()).fileName(), QString("first.rdx"));
        QCOMPARE(window.lastFolder(), QFileInfo(first).absolutePath());
    }

    void documentsOpenInsideTheWorkspace_data()
    {
        QTest::addColumn<bool>("openedFirst");
        QTest::newRow("opened in the shown window") << false;
        // As a host's designer dialog does it: the report opens before the window is first shown.
        QTest::newRow("opened before the window shows") << true;
    }

    // A window smaller than a document's first size still opens each document where its design area can be seen.
    void documentsOpenInsideTheWorkspace()
    {
        // One row opens a single report before the window is shown. The other shows the window
        // first and then opens two documents, a new one and one from a file.
        QFETCH(bool, openedFirst);
        Window window;
        window.resize(800, 600);
        if (openedFirst)
            window.open(writeReport("first.rdx"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!openedFirst) {
            window.newFile();
            window.open(writeReport("first.rdx"));
        }
        // Subwindow geometry is relative to the viewport of the MDI area, so both rectangles share
        // one origin and can be compared directly.
        const QWidget *workspace = window.m_mdiArea->viewport();
        // Requires the top left corner inside the workspace and a size no larger than it. The
        // right and bottom edges may stick out: in a workspace of 600x400, a frame of 600x400 at
        // 50,50 passes, while one of 700x400 at 0,0 does not.
        const auto fits = [workspace](const QMdiSubWindow *subWindow) {
            const QRect frame = subWindow->geometry();
            return workspace->rect().contains(frame.topLeft()) && frame.width() <= workspace->width()
                   && frame.height() <= workspace->height();
        };
        // Text for a failure, position and size first and then the workspace, for example "50,50
        // 700x400 in 600x400".
        const auto describe = [workspace](const QMdiSubWindow *subWindow) {
            const QRect frame = subWindow->geometry();
            return QString("%1,%2 %3x%4 in %5x%6")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(workspace->width())
                .arg(workspace->height());
        };
        // The window's layout may settle after it first shows.
        for (QMdiSubWindow *subWindow : window.m_mdiArea->subWindowList())
            QTRY_VERIFY2(fits(subWindow), qPrintable(describe(subWindow)));
    }

    void recentFiles()
    {
        Window window;
        QStringList files;
        // Seven files are more than the five that the stored list keeps, so the limit is reached.
        for (int i = 0; i < 7; ++i)
            files.append(writeReport(QString("recent%1.rdx").arg(i)));
        for (const QString &file : files)
            window.open(file);
        // Opening a file that is open only activates it; saving it or loading it afresh puts it first.
        window.open(files.at(3));
        QCOMPARE(QFileInfo(QSettings().value("recentFileList").toStringList().first()).fileName(),
                 QString("recent6.rdx"));
        // With the newest first and five kept, the list goes from 6, 5, 4, 3, 2 to 3, 6, 5, 4, 2.
        // The checks below look at the length, the first entry and that this entry was moved and
        // not added a second time.
        window.setCurrentFile(files.at(3));
        const QStringList stored = QSettings().value("recentFileList").toStringList();
        QCOMPARE(stored.size(), 5);
        QCOMPARE(QFileInfo(stored.first()).fileName(), QString("recent3.rdx"));
        QCOMPARE(stored.count(stored.first()), 1);
        auto recent = window.findChild<QAction *>("actionRecentFile1");
        // The ampersand makes the digit a keyboard mnemonic in the menu.
        QCOMPARE(recent->text(), QString("&1 %1").arg(stored.first()));
        QVERIFY(recent->isVisible());

        // Puts an entry that is not a file at the head of the list, so the first recent action now
        // stands for it. Triggering it must show the message and open nothing, hence the number of
        // documents is noted before.
        window.setCurrentFile("DB:7");
        const int open = window.openedDocuments().size();
        recent->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QString("Cannot open report recently from database"));
        QCOMPARE(window.openedDocuments().size(), open);
    }

    void windowMenuNumbersItsEntries()
    {
        Window window;
        for (int i = 0; i < 12; ++i)
            window.newFile();
        // The entries are rebuilt when the menu is about to show, so the signal is emitted here in
        // place of opening it.
        window.m_windowMenu->aboutToShow();
        // The menu starts with nine fixed entries, separators included, and the documents follow
        // from index 9.
        const QStringList entries = texts(window.m_windowMenu->actions()).mid(9);
        QCOMPARE(entries.size(), 12);
        QVERIFY(entries.at(0).startsWith("&1 "));
        QVERIFY(entries.at(8).startsWith("&9 "));
        // Single digits carry a mnemonic, from "&1 " to "&9 ". From the tenth document on the
        // number is plain text.
        QVERIFY(entries.at(9).startsWith("10 "));
        QVERIFY(entries.at(11).startsWith("12 "));
        // Index 11 is 9 fixed entries plus 2, which is the third document. It must match index 2
        // of openedDocuments, so both lists keep the same order.
        QAction *third = window.m_windowMenu->actions().at(11);
        third->trigger();
        QCOMPARE(window.activeDocument(), window.openedDocuments().at(2));
    }

    void cascadedWindowsShowTheirReports()
    {
        Window window;
        // The size is fixed and the window really shown, because cascading depends on the space
        // that the MDI area has after layout.
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.newFile();
        window.newFile();
        window.findChild<QAction *>("actionCascade")->trigger();
        const QList<QMdiSubWindow *> subWindows = window.m_mdiArea->subWindowList();
        QCOMPARE(subWindows.size(), 2);
        for (const QMdiSubWindow *subWindow : subWindows) {
            // As large as the area lets a cascade make them, not as small as an empty report before its sections.
            const QSize size = subWindow->size();
            QVERIFY2(size.width() >= 350 && size.height() >= 250,
                     qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        }
        // Cascaded windows have to be offset from each other, or the second would hide the first.
        QVERIFY(subWindows.at(1)->geometry().topLeft() != subWindows.at(0)->geometry().topLeft());
    }

    void dropOpensTheLocalPath()
    {
        const QString file = writeReport("dropped.rdx");
        Window window;
        QMimeData data;
        data.setText("file://" + file + "\r\n");
        // The events are sent straight to the window. The enter event comes first, as in a real
        // drag, where a drop can follow only if the window accepted the drag.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        QCOMPARE(window.openedDocuments().size(), 1);
        // The document stores the canonical path. Where the temporary folder is reached through a
        // symbolic link, comparing with the plain path would fail.
        QCOMPARE(window.activeDocument()->fileName(), QFileInfo(file).canonicalFilePath());
    }

    // Pairs the name typed in the file dialog with the name of the file on disk. Names ending in
    // xml or rdx, in whatever case, stay as typed; others get ".rdx" added at the end, so
    // "notes.txt" becomes "notes.txt.rdx" and not "notes.rdx".
    void saveAsAppendsTheExtensionAndAsksAboutTheFinalName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << "plain"
                              << "plain.rdx";
        QTest::newRow("xml") << "upper.XML"
                             << "upper.XML";
        QTest::newRow("rdx") << "mixed.Rdx"
                             << "mixed.Rdx";
        QTest::newRow("other") << "notes.txt"
                               << "notes.txt.rdx";
    }

    void saveAsAppendsTheExtensionAndAsksAboutTheFinalName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Window window;
        window.newFile();
        ModalDriver driver;
        // The answer must be waiting before saveAs is called, since saveAs does not return until
        // its dialog is done.
        driver.thenFile(m_folder.filePath(typed));
        QVERIFY(window.saveAs());
        QCOMPARE(driver.pending(), 0);
        QVERIFY(QFile::exists(m_folder.filePath(stored)));

        // Saving again under the same typed name finds the final file and asks before replacing it.
        const QByteArray before = readAll(m_folder.filePath(stored));
        // Three dialogs are expected in this order: the file dialog with the same typed name, the
        // question answered with No, and the file dialog again, now left without a file. An empty
        // pending list proves that No leads back to choosing a name.
        driver.thenFile(m_folder.filePath(typed));
        QString question;
        driver.thenMessage(QMessageBox::No, &question);
        driver.thenFile(QString());
        QVERIFY(!window.saveAs());
        QCOMPARE(driver.pending(), 0);
        // The question has to name the final file. For "plain" that is "plain.rdx": a check of the
        // typed name alone would find no such file and replace the stored one without asking.
        QVERIFY(question.contains(stored));
        QCOMPARE(readAll(m_folder.filePath(stored)), before);
        QVERIFY(driver.unexpected().isEmpty());
    }

    void untitledSaveProposesTheLastFolder()
    {
        Window window;
        // Opening a file sets the last folder, which the untitled document is then expected to
        // propose.
        window.open(writeReport("anchor.rdx"));
        window.newFile();
        ModalDriver driver;
        QString proposal;
        driver.then([&proposal](QWidget *widget) {
            auto dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY(dialog);
            // Joins the dialog's folder with the last part of the selected name, which works
            // whether the dialog reports a bare name or a full path. With nothing selected,
            // value(0) gives an empty string instead of failing.
            proposal = dialog->directory().absolutePath() + "/" + dialog->selectedFiles().value(0).section('/', -1);
            dialog->reject();
        });
        QVERIFY(!window.saveAs());
        // The folder comes from the opened document, whose path is canonical, so the expected side
        // is made canonical too.
        QCOMPARE(QFileInfo(proposal).absolutePath(), QFileInfo(m_folder.path()).canonicalFilePath());
        QVERIFY(QFileInfo(proposal).fileName().startsWith("report"));
    }

    void closingAnUntitledReportOverwritesNothingUnasked()
    {
        const QString existing = m_folder.filePath("report1.rdx");
        writeFile(existing, "keep me");
        // With this folder as the current one, saving under a bare name such as "report1.rdx"
        // would land on the file just written. The setting holds for the whole process and stays
        // in force for later tests.
        QDir::setCurrent(m_folder.path());
        Window window;
        window.open(writeReport("anchor2.rdx"));
        window.newFile();
        DIZDocument *untitled = window.activeDocument();
        untitled->setModified(true);
        ModalDriver driver;
        // The full conversation: save the changes, choose the existing file, refuse to replace it,
        // then leave the second file dialog without a choice.
        driver.thenMessage(QMessageBox::Save);
        driver.thenFile(existing);
        driver.thenMessage(QMessageBox::No);
        driver.thenFile(QString());
        untitled->subWindow()->close();
        // Closing a subwindow may run through the event loop, so the test waits until all four
        // answers have been used before it looks at the file.
        QTRY_COMPARE(driver.pending(), 0);
        QCOMPARE(readAll(existing), QByteArray("keep me"));
    }

    void saveAsIntoAnUnwritableFolderKeepsTheName()
    {
        // A plain file takes the place of the parent folder, so "notafolder/moved.rdx" cannot be
        // created by any user. Removing write permission would not stop an administrator account.
        const QString blocker = m_folder.filePath("notafolder");
        writeFile(blocker, "a file where a folder should be");
        Window window;
        const QString original = writeReport("kept.rdx");
        window.open(original);
        ModalDriver driver;
        driver.thenFile(blocker + "/moved.rdx");
        QString error;
        // The failed write must be reported in a message, whose text is captured to check that it
        // is not empty.
        driver.thenMessage(QMessageBox::Ok, &error);
        QVERIFY(!window.saveAs());
        QTRY_COMPARE(driver.pending(), 0);
        QVERIFY(!error.isEmpty());
        // After the failure the document still belongs to its old file, and the failed path has
        // not entered the recent list, which holds just the report opened above.
        QCOMPARE(window.activeDocument()->fileName(), QFileInfo(original).canonicalFilePath());
        QCOMPARE(QSettings().value("recentFileList").toStringList().size(), 1);
    }

    void closeRefusedByADocumentWritesNothing()
    {
        Window window;
        window.newFile();
        window.activeDocument()->setModified(true);
        // Counts the announcement that the window is closing. It must not be sent when a document
        // refuses, because whoever listens would act on a window that stays open.
        QSignalSpy closing(&window, &DIZMainWindow::aboutToClose);
        ModalDriver driver;
        driver.thenMessage(QMessageBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(closing.count(), 0);
        QVERIFY(!QSettings().contains("geometry"));

        // Without the modified flag there is nothing to ask, so this close goes through with no
        // answer queued. The signal and the stored geometry must appear now.
        window.activeDocument()->setModified(false);
        QVERIFY(window.close());
        QCOMPARE(closing.count(), 1);
        QVERIFY(QSettings().contains("geometry"));
    }

private:
    QString writeReport(const QString &name) { return writeFile(m_folder.filePath(name), minimalReport().toUtf8()); }

    // Creates the file or replaces its content and returns the path, so that a call can stand
    // directly in an argument. Failure to open or a short write ends the whole run through qFatal,
    // since the tests that follow would mean nothing without their files.
    static QString writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Gives an empty array if the file cannot be opened, so a missing file and an empty one look
    // the same. The callers compare with known content or check that the file exists first.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Created together with the test object and removed with all its files when that object is
    // destroyed at the end of main. Tests therefore use different file names where old content
    // would matter.
    QTemporaryDir m_folder;
};

// Written out by hand because the organization and application names have to be set before the
// first default QSettings is made, which happens in init.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("ZCLGuiTests");
    QCoreApplication::setApplicationName("designerwindow");
    // Made after the application object and destroyed before it, since the locals of main go in
    // reverse order.
    DesignerWindowTest test;
    // The result is 0 if all tests passed, which makes it fit to be the exit code of the process.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designerwindow.moc"
