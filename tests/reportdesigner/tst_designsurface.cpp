/*
 * Drives the report designer's main window with pointer and key input and checks what the user
 * would then find on the surface, in the geometry editor, on the undo stack, in the saved report
 * and in the printed PDF. Every test starts from a new window with an empty report; many then load
 * one of the XML reports held here as strings. Scene positions are turned into screen positions
 * for the input, and results are awaited with QTRY checks, because the input passes through the
 * event loop. The helpers look sections up through the current document pointer, so a test that
 * opens or switches reports has to update that pointer first.
 */
#include "ActiveWindow.h"
#include "Files.h"
#include "PdfFile.h"
#include "RealInput.h"
#include "Tools.h"

#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdesignarea.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "dizpropertyeditor.h"
#include "dizsectionscene.h"
#include "dizshapepropertymanager.h"
#include "diztextpropertymanager.h"
#include "vedado.h"
#include "vedadodef.h"
#include "vedadographrenderer.h"
#include "vedadolabelitem.h"
#include "vedadolineitem.h"
#include "vedadopageoption.h"
#include "vedadoscale.h"
#include "vedadotextitem.h"

#include <QColorDialog>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

// QTest::addColumn and QFETCH carry their values in a QVariant, so the enum has to be known to the
// meta-type system before the "type" column can use it.
Q_DECLARE_METATYPE(VedadoItem::ObjectType)

namespace {

// Slack for comparing a word's box in the PDF with the label's place in the designer; the check of
// the left edge adds one more millimetre to it.
constexpr double pdfTolerance = 1.0; // millimetres

// A report with data: rows of a text source whose columns have titles, and a variable that sums them.
const char *const dataReport = R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="data" type="report">
 <options>
  <pagesize width="210" height="297">CUSTOM</pagesize>
  <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>10</leftmargin><rightmargin>10</rightmargin>
 </options>
 <datasources>
  <datasource id="fruit" type="txt" columnDelimiter="semicolon" hasColumnHeader="true" briefDesc="Fruit">name;price
Quince;2
Medlar;3</datasource>
 </datasources>
 <variables>
  <variable id="total" funcType="sum" scope="report" initValue="0">price</variable>
 </variables>
 <pageheader height="20"/>
 <details>
  <detail height="10" datasource="fruit"/>
 </details>
 <pagefooter height="10"/>
</Vedado>
)";

// A title with a label just under it and another just beside it: both lie over the title's handles.
const char *const crowdedReport = R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="crowded" type="report">
 <options>
  <pagesize width="210" height="297">CUSTOM</pagesize>
  <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>10</leftmargin><rightmargin>10</rightmargin>
 </options>
 <pageheader height="40">
  <label id="title" posX="10" posY="5" width="50" height="8">Title</label>
  <label id="under" posX="10" posY="13" width="50" height="6">Under</label>
  <label id="beside" posX="60" posY="5" width="30" height="8">Beside</label>
  <line id="rule" fromX="10" fromY="30" toX="40" toY="30" lineWidth="0.2"/>
  <label id="caption" posX="40" posY="28" width="30" height="6">Caption</label>
 </pageheader>
 <details>
  <detail height="10"/>
 </details>
 <pagefooter height="10"/>
</Vedado>
)";

// A frame and a ring as large as their sections, as a label sheet draws them.
const char *const framedReport = R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="framed" type="report">
 <options>
  <pagesize width="210" height="297">CUSTOM</pagesize>
  <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>10</leftmargin><rightmargin>10</rightmargin>
 </options>
 <pageheader height="20">
  <rectangle id="frame" posX="0" posY="0" width="190" height="20" lineWidth="0.2" lineColor="#000000" roundX="5" roundY="10"/>
 </pageheader>
 <details>
  <detail height="30"><items>
   <ellipse id="ring" posX="0" posY="0" width="190" height="30" lineWidth="0.2" lineColor="#000000"/>
  </items></detail>
 </details>
 <pagefooter height="10"/>
</Vedado>
)";

// Lists the report items of a scene from the bottom of the stacking to the top. Callers depend on
// that order: of two items drawn one after the other without a change of stacking, the first drawn
// is at index 0.
QList<VedadoItem *> reportItems(const QGraphicsScene *scene)
{
    QList<VedadoItem *> items;
    const QList<QGraphicsItem *> all = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : all) {
        // QGraphicsItem is no QObject, so the kind is found with dynamic_cast. Graphics items that
        // are not report items, such as a shape shown while it is being drawn, are left out;
        // comparing this list's size with the scene's own item count therefore shows leftovers.
        if (auto *reportItem = dynamic_cast<VedadoItem *>(item))
            items.append(reportItem);
    }
    return items;
}

/// Answers the next modal dialog of that class as soon as it is up; the answer also checks what it shows.
template <typename Dialog>
void answerNext(QObject *context, std::function<void(Dialog *)> answer)
{
    // A modal dialog blocks the code that opened it in an event loop of its own, so the answer
    // must come from a timer that was started beforehand. If no such dialog appears, the timer
    // goes on until `context` is destroyed, and whatever `answer` captures by reference must last
    // as long.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, because the answer may let events through and a
            // second tick would then answer twice. The timer is deleted later and not at once,
            // since this lambda is running from its signal.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(50);
}

/// Chooses the entry of that text in the next context menu with the keyboard, as soon as the menu is up.
void chooseFromNextMenu(QObject *context, const QString &text)
{
    // Polls for the same reason as answerNext: an open menu may hold its caller in an event loop.
    // Call this before the input that opens the menu.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A popup that is no menu, or a menu not yet on the screen, is left for the next tick, 50
        // ms later.
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        const QList<QAction *> actions = menu->actions();
        // The text must match exactly, and the entries of submenus are not searched. Choosing with
        // Return takes the way a user's key takes, through the menu, instead of triggering the
        // action behind its back.
        for (QAction *action : actions) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Without a matching entry the menu is closed, so that the test goes on to fail at its own
        // check and does not hang in the menu's event loop.
        menu->close();
    });
    poll->start(50);
}

/// A whole drag in one run of the tool, which goes on by itself while a drag started by it runs its own event loop.
/// With `rightClick`, the right button is clicked over the target before the left one comes up.
void dragAndDrop(const QPoint &from, const QPoint &to, bool rightClick = false)
{
    // All movements go into one argument list, which the tool works through in order: go to the
    // start, rest 0.2 s, press the left button, then the steps added below.
    QStringList arguments = {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                             QStringLiteral("sleep"),     QStringLiteral("0.2"),     QStringLiteral("mousedown"),
                             QStringLiteral("1")};
    constexpr int steps = 16;
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the rounding of one step out of the next. From (100,
        // 100) to (260, 180) the first step gives (110, 105), and step 16 of 16 lands exactly on
        // the target.
        const QPoint at = from + (to - from) * step / steps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    if (rightClick)
        arguments << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("click") << QStringLiteral("3");
    arguments << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // A failed check in this helper returns from the helper alone. The calling test goes on and
    // notices the missing drop by its own checks.
    QVERIFY(tool.waitForStarted());
    // Waits with the event loop running, since the designer has to handle the pointer events while
    // the tool sends them; a blocking wait for the process would stall the drag. The sleeps add up
    // to 0.2 + 16 × 0.05 + 0.3 = 1.3 s, or 1.6 s with the right click, far below the 15 s limit.
    QTRY_VERIFY_WITH_TIMEOUT(tool.state() == QProcess::NotRunning, 15000);
    QCOMPARE(tool.exitCode(), 0);
}

/// The designer's window in a dialog of its own, as a host runs it. The window is given back when the dialog goes.
class HostDialog : public QDialog
{
public:
    // Adding the window to the layout makes it a child of the dialog, although the test object
    // still owns it through its unique_ptr. The destructor settles that double claim.
    explicit HostDialog(QWidget *window) : m_window(window)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window);
        resize(1280, 900);
        show();
    }
    // Runs before the QDialog part is destroyed, which would delete all remaining children.
    // Without taking the window out first it would be deleted here and again by the unique_ptr
    // that owns it.
    ~HostDialog() override { m_window->setParent(nullptr); }

private:
    // Borrowed, not owned. It must outlive the dialog, which holds in these tests because the
    // dialog is a local variable and the window is destroyed in cleanup().
    QWidget *m_window;
};

} // namespace

// The fixture for all tests of the surface. Qt Test runs the private slots, pairs a slot with its
// `_data` slot by name, and calls init() and cleanup() around every data row, so no window,
// document or undo step carries over from one row to the next.
class TestDesignSurface : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawsEveryKindWithItsTool_data();
    void drawsEveryKindWithItsTool();
    void rubberShapeSpansFromThePressPoint();
    void refusedToolInsertionIsNotKept();
    void editsSavesReopensAndPrintsWhereDrawn();
    void dropsDataSourceEntries();
    void geometryEditorShowsTheItemAsItNowIs();
    void handleOfSelectedItemWinsOverTheItemUnderIt_data();
    void handleOfSelectedItemWinsOverTheItemUnderIt();
    void geometryEditorFollowsTheActiveDocument();
    void geometryEditorShowsTheStackingAfterArranging();
    void menuKeyInsertsWhereThePointerIs();
    void lineEndWinsOverTheItemUnderIt();
    void outlineAsLargeAsItsSectionShowsWhole_data();
    void nudgedThereAndBack_data();
    void nudgedThereAndBack();
    void unusedKeysReachTheHostDialog();
    void outlineAsLargeAsItsSectionShowsWhole();
    void cancelledDragChangesNothing_data();
    void cancelledDragChangesNothing();
    void changedColumnPaintsAsItNowIs_data();
    void changedColumnPaintsAsItNowIs();
    void geometryEditorValuesFillItsDock();
    void lockedItemStaysWhileTheSelectionChanges();
    void geometryEditorLeavesALockedItem_data();
    void geometryEditorLeavesALockedItem();
    void pageKeysLeaveTheSectionInPlace();
    void zoomKeysKeepTheGeometryEditorOnItsSection();

private:
    /// Opens the crowded report and selects its title with a click; the geometry editor is shown.
    VedadoItem *openCrowdedTitle(const QString &fileName);
    // Finds an item by the id written in the report's XML and gives nullptr if the section has
    // none with that id.
    VedadoItem *itemById(DIZSectionScene *scene, const QString &id) const;
    QString editorText(int row) const;
    /// Where the geometry editor says the item stands, in whole pixels as the surface places it.
    QPointF editorPosition() const;
    QSizeF editorSize() const;
    void clickOn(DIZSectionScene *scene, const QPointF &point);
    DIZSectionScene *scene(VedadoSection::Type type) const;
    QPoint globalOf(DIZSectionScene *scene, const QPointF &point) const;
    void drag(const QPoint &from, const QPoint &to);
    void drawWith(const char *tool, DIZSectionScene *scene, const QRectF &rect);
    QToolButton *toolButton(QAction *action) const;

    // Holds the reports and PDFs that a test writes. Assigning a new folder in init() destroys the
    // previous QTemporaryDir, which by default removes its files.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Owned here even while a HostDialog has it as a child widget.
    std::unique_ptr<DIZMainWindow> m_window;
    // Points into the window and is not owned. Tests set it again after loading a report, and it
    // must be null once its subwindow has been closed, because cleanup() would otherwise call into
    // a deleted document.
    DIZDocument *m_document = nullptr;
    // A drawn item opens its property dialog; these tests cancel it and leave other dialogs to their handlers.
    QTimer m_propertyDialogs;
};

// Order matters here: the dialog timer runs before the first window exists, the window must be
// active before real key input can reach it, and the preferences are set before the new document
// is made and its grid updated.
void TestDesignSurface::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_propertyDialogs.setInterval(10);
    connect(&m_propertyDialogs, &QTimer::timeout, this, [] {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The name test separates two groups of dialogs. A class named "DIZ…Dialog" is rejected
        // here within about 10 ms; a QMessageBox or QColorDialog does not match and stays open for
        // the answerNext handler that waits for it.
        const QByteArray name = dialog ? QByteArray(dialog->metaObject()->className()) : QByteArray();
        // The designer's own dialogs; not every item dialog is named a property dialog.
        if (dialog && dialog->isVisible() && name.startsWith("DIZ") && name.endsWith("Dialog"))
            dialog->reject();
    });
    m_propertyDialogs.start();
    m_window = std::make_unique<DIZMainWindow>();
    m_window->resize(1280, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Snapping is on for every test unless it says otherwise, so expected positions are usually
    // passed through snapToPoint or chosen on the grid. nudgedThereAndBack turns it off for one of
    // its rows.
    m_window->preferences().gridVisible = true;
    m_window->preferences().snapToGrid = true;
    m_window->newFile();
    m_document = m_window->activeDocument();
    QVERIFY(m_document);
    m_document->updateGrid();
}

void TestDesignSurface::cleanup()
{
    // With the modified mark cleared, the window has no unsaved changes to ask about when it goes.
    // The pointer may be null if a test stopped between closing one report and opening the next.
    if (m_document)
        m_document->setModified(false);
    m_window.reset();
    m_document = nullptr;
    m_propertyDialogs.stop();
    // init() connects the timer again for the next test. Without this the connections would pile
    // up, and one tick would run the lambda once for every test run so far.
    m_propertyDialogs.disconnect();
}

// Gives the scene of the first section of that type in the current document, or nullptr if there
// is none. Callers use the result unchecked where the loaded report is known to have the section.
DIZSectionScene *TestDesignSurface::scene(VedadoSection::Type type) const
{
    for (DIZDesignSection *section : m_document->designSections()) {
        if (section->sectionScene()->type() == type)
            return section->sectionScene();
    }
    return nullptr;
}

// Goes from scene to viewport and from viewport to screen. mapFromScene takes zoom and scrolling
// into account, so tests can keep to scene coordinates whatever the view shows, but the result is
// rounded to whole pixels.
QPoint TestDesignSurface::globalOf(DIZSectionScene *scene, const QPointF &point) const
{
    DIZDesignArea *area = m_document->designSection(scene)->designArea();
    return area->viewport()->mapToGlobal(area->mapFromScene(point));
}

// Suits gestures that the surface follows with ordinary mouse events, since each input call
// returns before the next is made. A drag that runs its own event loop needs dragAndDrop instead.
// The pause lets the surface take note of the hover before the press, which decides whether a
// handle or the body is grabbed.
void TestDesignSurface::drag(const QPoint &from, const QPoint &to)
{
    RealInput::moveTo(from);
    QTest::qWait(50);
    RealInput::press();
    RealInput::glideTo(to, 12);
    RealInput::release();
}

// Picks a tool by its slot's name, drags from the rectangle's top left to its bottom right and
// waits for the tool to be put down. That wait also keeps events running, so m_propertyDialogs can
// cancel the dialog the new item opens; the item itself is kept.
void TestDesignSurface::drawWith(const char *tool, DIZSectionScene *scene, const QRectF &rect)
{
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), tool));
    QCOMPARE(m_window->currentToolState(), DIZMainWindow::Insertion);
    drag(globalOf(scene, rect.topLeft()), globalOf(scene, rect.bottomRight()));
    QTRY_COMPARE(m_window->currentToolState(), DIZMainWindow::Selection);
}

// widgetForAction gives null for a toolbar that does not hold the action, and qobject_cast passes
// the null on, so the search simply goes on to the next toolbar. The result is nullptr if no
// toolbar shows the action as a tool button.
QToolButton *TestDesignSurface::toolButton(QAction *action) const
{
    const QList<QToolBar *> toolbars = m_window->findChildren<QToolBar *>();
    for (QToolBar *toolbar : toolbars) {
        if (auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

void TestDesignSurface::drawsEveryKindWithItsTool_data()
{
    // The tool is stored as a slot name because drawWith starts it through
    // QMetaObject::invokeMethod. A renamed slot is therefore noticed when the test runs and not
    // when it is compiled.
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<VedadoItem::ObjectType>("type");
    QTest::newRow("label") << QByteArray("activate_Label") << VedadoItem::Label;
    QTest::newRow("field") << QByteArray("activate_Field") << VedadoItem::Field;
    QTest::newRow("text") << QByteArray("activate_Text") << VedadoItem::Text;
    QTest::newRow("line") << QByteArray("activate_Line") << VedadoItem::Line;
    QTest::newRow("rectangle") << QByteArray("activate_Rect") << VedadoItem::Rectangle;
    QTest::newRow("ellipse") << QByteArray("activate_Ellipse") << VedadoItem::Ellipse;
    QTest::newRow("image") << QByteArray("activate_Img") << VedadoItem::Image;
    QTest::newRow("barcode") << QByteArray("activate_Barcode") << VedadoItem::Barcode;
    QTest::newRow("graph") << QByteArray("activate_Graph") << VedadoItem::Graph;
    QTest::newRow("graphics view") << QByteArray("activate_GraphicsView") << VedadoItem::GraphicsView;
    QTest::newRow("cross-table") << QByteArray("activate_CrossTab") << VedadoItem::CrossTab;
    QTest::newRow("table") << QByteArray("activate_Table") << VedadoItem::Table;
}

// One drag has to give exactly one item of the right kind, already selected, and exactly one undo
// step, although the item's property dialog was cancelled in between.
void TestDesignSurface::drawsEveryKindWithItsTool()
{
    QFETCH(QByteArray, tool);
    QFETCH(VedadoItem::ObjectType, type);
    DIZSectionScene *detail = scene(VedadoSection::Detail);
    // The drag covers 180 - 60 = 120 by 36 - 12 = 24 pixels, which is the size expected further
    // down of the shapes that span it.
    const QRectF drawn(QPointF(60, 12), QPointF(180, 36));
    drawWith(tool.constData(), detail, drawn);
    QTRY_COMPARE(reportItems(detail).size(), 1);
    VedadoItem *item = reportItems(detail).first();
    QCOMPARE(item->objectType(), type);
    QVERIFY(item->isSelected());
    QCOMPARE(m_document->undoStack()->count(), 1);
    QVERIFY(m_document->isModified());

    // Shapes span the rubber rectangle; the other kinds land where the button was released.
    const bool spans = type == VedadoItem::Rectangle || type == VedadoItem::Ellipse || type == VedadoItem::Image
                       || type == VedadoItem::Graph || type == VedadoItem::GraphicsView;
    // A rectangle is expected at the snapped press point (60, 12), a label at the snapped release
    // point (180, 36).
    const QPointF start = detail->snapToPoint(spans ? drawn.topLeft() : drawn.bottomRight());
    // A line is checked by its two ends, both of which have to be snapped: the first to the press
    // point, the second to the release point.
    if (type == VedadoItem::Line) {
        const QLineF line = static_cast<VedadoLineItem *>(item)->line();
        QCOMPARE(line.p1(), detail->snapToPoint(drawn.topLeft()));
        QCOMPARE(line.p2(), detail->snapToPoint(drawn.bottomRight()));
    } else {
        QCOMPARE(item->scenePos(), start);
    }
    // Compares enumerators by order, so it covers whatever ObjectType lists from Rectangle to
    // Image. A new kind put between them would be held to this size as well.
    if (type >= VedadoItem::Rectangle && type <= VedadoItem::Image)
        QCOMPARE(item->currentSize(), QSizeF(120, 24));

    // The list is read afresh after each step instead of using `item`, because undo takes the item
    // off the scene. Redo must bring back one item, not two.
    m_document->undoStack()->undo();
    QVERIFY(reportItems(detail).isEmpty());
    m_document->undoStack()->redo();
    QCOMPARE(reportItems(detail).size(), 1);
}

// Draws backwards, from the bottom right (240, 36) to the top left (120, 6). The rectangle still
// has to be stored with its position at the top left and a positive size: 240 - 120 = 120 wide and
// 36 - 6 = 30 high. The numbers are compared without snapToPoint, so they have to lie on the grid.
void TestDesignSurface::rubberShapeSpansFromThePressPoint()
{
    DIZSectionScene *detail = scene(VedadoSection::Detail);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "activate_Rect"));
    drag(globalOf(detail, QPointF(240, 36)), globalOf(detail, QPointF(120, 6)));
    QTRY_COMPARE(reportItems(detail).size(), 1);
    VedadoItem *item = reportItems(detail).first();
    QCOMPARE(item->scenePos(), QPointF(120, 6));
    QCOMPARE(item->currentSize(), QSizeF(120, 30));
}

void TestDesignSurface::refusedToolInsertionIsNotKept()
{
    // A graph whose renderer belongs in details only.
    class DetailRenderer : public VedadoGraphRenderer
    {
    public:
        // Nothing needs painting: the test is about where the item may be put, which
        // isValidLocation below answers with yes for a detail section and no for any other.
        void paintItem(QPainter *, VedadoOutput *, const QRectF &, const QString &) override {}
        bool isValidLocation(int sectionType) const override { return sectionType == VedadoSection::Detail; }
    };
    DetailRenderer renderer;
    constexpr int tool = 0x30007;
    // The renderer is registered under the tool's number as decimal text, "196615" for 0x30007.
    // activateTool gets the same number, and that is what ties the drawn graph to this renderer.
    m_document->reportDef()->addGraphItemRenderers(
        QHash<QString, VedadoGraphRenderer *>{{QString::number(tool), &renderer}});
    m_window->activateTool(DIZMainWindow::Insertion, VedadoItem::Graph, tool);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    QString title;
    QString message;
    // Set up before the drag, because the box opens as a result of it. The texts are copied out
    // and checked later, outside the handler, so that a wrong text fails the test itself.
    answerNext<QMessageBox>(this, [&](QMessageBox *box) {
        title = box->windowTitle();
        message = box->text();
        box->accept();
    });
    drag(globalOf(header, QPointF(30, 12)), globalOf(header, QPointF(90, 40)));
    // A refused insertion also puts the tool down. After that neither the scene nor the undo stack
    // may hold a trace of the graph, or undo would bring back an item that was never accepted.
    QTRY_COMPARE(m_window->currentToolState(), DIZMainWindow::Selection);
    QTRY_COMPARE(title, QStringLiteral("Insert error"));
    QCOMPARE(message, QStringLiteral("This report item is not supported in this section."));
    QVERIFY(reportItems(header).isEmpty());
    QCOMPARE(m_document->undoStack()->count(), 0);
}

// Follows one report through its whole life: draw, move, resize, align, format, save, close, load
// and print. The item pointers taken in the first half belong to the first document and are not
// used after it is closed.
void TestDesignSurface::editsSavesReopensAndPrintsWhereDrawn()
{
    QVERIFY(m_window->load(writeFile(m_folder->filePath(QStringLiteral("data.rdx")), dataReport)));
    // Loading makes another document the active one, and scene() and globalOf() work on
    // m_document, so it has to be set before any of them is called.
    m_document = m_window->activeDocument();
    m_document->updateGrid();
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    drawWith("activate_Label", header, QRectF(QPointF(30, 12), QPointF(90, 30)));
    drawWith("activate_Rect", header, QRectF(QPointF(240, 6), QPointF(360, 24)));
    QTRY_COMPARE(reportItems(header).size(), 2);
    // Relies on the stacking order of reportItems: the label was drawn first and is at index 0,
    // the rectangle is at index 1.
    auto *label = static_cast<VedadoLabelItem *>(reportItems(header).at(0));
    VedadoItem *frame = reportItems(header).at(1);
    // The property dialog that would have asked for the text was cancelled, so it is set directly.
    // The word occurs once in the report and is looked up in the PDF at the end.
    label->setText(QStringLiteral("Quarterly"), QString());

    // Move the rectangle by its body, then widen it by its bottom-right handle.
    const QPointF framePos = frame->scenePos();
    // The press lies well inside the frame, which is 120 by 18 pixels, and so takes the body and
    // not a handle. Both points differ by (96 - 60, 14 - 8) = (36, 6), the move expected next.
    drag(globalOf(header, framePos + QPointF(60, 8)), globalOf(header, framePos + QPointF(96, 14)));
    QTRY_COMPARE(frame->scenePos(), header->snapToPoint(framePos + QPointF(36, 6)));
    const QSizeF frameSize = frame->currentSize();
    const QPointF corner = frame->scenePos() + QPointF(frameSize.width(), frameSize.height());
    // One pixel inside the corner is on the bottom-right handle. The hover state is awaited before
    // the press, since a press without it would move the frame instead of widening it.
    RealInput::glideTo(globalOf(header, corner - QPointF(1, 1)), 4);
    QVERIFY(frame->isSelected());
    QTest::qWait(300);
    QTRY_COMPARE(int(frame->selectionHoverState()), int(VedadoItem::BottomRight));
    // From one pixel inside the corner to (35, 5) outside it is a pull of (36, 6), and the size
    // must grow by just that.
    drag(globalOf(header, corner - QPointF(1, 1)), globalOf(header, corner + QPointF(35, 5)));
    QTRY_COMPARE(frame->currentSize(), QSizeF(frameSize.width() + 36, frameSize.height() + 6));
    const int commands = m_document->undoStack()->count();
    // Two insertions, one move and one resize: each gesture counts once, however many pointer
    // steps it was made of.
    QCOMPARE(commands, 4);

    // Align the rectangle's top with the label's: the label was selected first.
    RealInput::moveTo(globalOf(header, label->scenePos() + QPointF(4, 4)));
    RealInput::click();
    QTRY_VERIFY(label->isSelected());
    RealInput::moveTo(globalOf(header, frame->scenePos() + QPointF(30, 8)));
    // Ctrl is held around the click so that the frame joins the selection instead of replacing it.
    // It has to come up again before the next click, which is meant to select the label alone.
    toolOutput(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("ctrl")});
    RealInput::click();
    toolOutput(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("ctrl")});
    QTRY_VERIFY(frame->isSelected() && label->isSelected());
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "alignTop"));
    QCOMPARE(frame->scenePos().y(), label->scenePos().y());

    // Bold and a colour from the text toolbar, on the label alone.
    RealInput::moveTo(globalOf(header, label->scenePos() + QPointF(4, 4)));
    RealInput::click();
    QTRY_VERIFY(label->isSelected() && !frame->isSelected());
    auto *texts = qobject_cast<DIZTextPropertyManager *>(m_window->propertyManager(QStringLiteral("pmtxt")));
    QToolButton *bold = toolButton(texts->action(DIZPropertyManager::Bold));
    QVERIFY(bold);
    RealInput::moveTo(bold, bold->rect().center());
    RealInput::click();
    QTRY_VERIFY(label->font().bold());
    // The handler is in place before the button is clicked, as the colour dialog may keep the
    // click from returning until it is closed. It is no DIZ dialog, so m_propertyDialogs leaves it
    // alone.
    answerNext<QColorDialog>(this, [](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(0, 0, 160));
        dialog->accept();
    });
    QToolButton *colour = toolButton(texts->action(DIZPropertyManager::TextColor));
    RealInput::moveTo(colour, colour->rect().center());
    RealInput::click();
    QTRY_COMPARE(label->foreColor(), QColor(0, 0, 160));

    // Pictures are taken only if the environment variable names a folder. They are for looking at
    // and no check depends on them.
    if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
        m_window->propertyEditor()->show();
        m_document->initPropertyEditor();
        QTest::qWait(200);
        m_window->grab().save(folder + QStringLiteral("/window.png"));
    }

    // Save, reopen, run: the PDF has the label where the designer shows it.
    const QString path = m_folder->filePath(QStringLiteral("drawn.rdx"));
    // Saving also clears the modified mark, which lets the subwindow close below without unsaved
    // changes in the way.
    QVERIFY(m_window->save(m_document, path));
    QVERIFY(!m_document->isModified());
    QVERIFY(m_document->subWindow());
    QVERIFY(m_document->subWindow()->close());
    m_document = nullptr;
    // As the event loop does when the user has closed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window->load(path));
    m_document = m_window->activeDocument();
    QVERIFY(m_document);
    // The earlier pointers died with the closed document, so the label is found again by its kind;
    // the header also holds the rectangle.
    VedadoItem *reopened = nullptr;
    for (VedadoItem *item : reportItems(scene(VedadoSection::PageHeader))) {
        if (item->objectType() == VedadoItem::Label)
            reopened = item;
    }
    QVERIFY(reopened);
    const QPointF designed = reopened->metricPosition();
    // The loaded label must stand exactly where its stored millimetres put it, so the surface
    // shows what the file says.
    QCOMPARE(reopened->scenePos(), VedadoScale().mmToPoint(designed));
    QVERIFY(static_cast<VedadoLabelItem *>(reopened)->font().bold());

    // The report is run from the saved file by an engine object of its own, so what is printed can
    // only come from what was written.
    Vedado report;
    report.setReportFile(path);
    const QString pdfPath = m_folder->filePath(QStringLiteral("drawn.pdf"));
    report.runReportToPdf(pdfPath);
    QVERIFY2(!report.hasError(), qPrintable(report.lastErrorMsg()));
    const PdfFile pdf(pdfPath);
    const PdfFile::Word word = pdf.word(QStringLiteral("Quarterly"));
    QCOMPARE(word.page, 1);
    // The designer measures from the section's corner, the PDF from the page's, so the margins are
    // added: with a left margin of 10 mm, a label at 8 mm is expected at 18 mm. Vertically the
    // word only has to lie within the label's height, give or take the tolerance. This works
    // without further offsets because the page header is the topmost section.
    const VedadoPageOption *page = m_document->reportDef()->option();
    QVERIFY2(qAbs(word.box.left() - (page->leftMarginMM() + designed.x())) < pdfTolerance + 1,
             qPrintable(QString::number(word.box.left())));
    QVERIFY2(word.box.top() >= page->topMarginMM() + designed.y() - pdfTolerance
                 && word.box.bottom()
                        <= page->topMarginMM() + designed.y() + reopened->metricSize().height() + pdfTolerance,
             qPrintable(QString::number(word.box.top())));
}

void TestDesignSurface::dropsDataSourceEntries()
{
    const QString path = writeFile(m_folder->filePath(QStringLiteral("data.rdx")), dataReport);
    QString warning;
    // The watch goes with this test: no warning is expected, and a later test's message box is not this one's.
    QObject watch;
    // Rejects an unexpected message box so that loading cannot hang, and keeps its text, which
    // makes the next check fail with the box's own words.
    answerNext<QMessageBox>(&watch, [&warning](QMessageBox *box) {
        warning = box->text();
        box->reject();
    });
    QVERIFY(m_window->load(path));
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    m_document = m_window->activeDocument();
    QVERIFY(m_document);
    DIZDataSourceTree *tree = m_window->dataSourceTree();
    QVERIFY(tree);
    QTRY_VERIFY(tree->isVisible());
    m_document->updateDataSourceTree(tree, true, true, true, true);
    // An entry below a collapsed parent has no rectangle in the view, so the drag would have
    // nowhere to start.
    tree->expandAll();

    // Searches the whole tree for a text that contains the given one, since an entry may show more
    // than the bare name, and takes the first hit. It gives nullptr if there is none, which
    // dragEntry checks.
    const auto entry = [tree](const QString &text) -> QTreeWidgetItem * {
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchRecursive | Qt::MatchContains);
        return found.isEmpty() ? nullptr : found.first();
    };
    const auto dragEntry = [&](QTreeWidgetItem *item, DIZSectionScene *target, const QPointF &point,
                               bool rightClick = false) {
        QVERIFY(item);
        // The entry is scrolled into view before its rectangle is read, because the pointer has to
        // press on a visible spot. Clearing the selection first leaves this entry as the single
        // one to be dragged.
        tree->scrollToItem(item);
        tree->clearSelection();
        item->setSelected(true);
        const QPoint from = tree->viewport()->mapToGlobal(tree->visualItemRect(item).center());
        dragAndDrop(from, globalOf(target, point), rightClick);
    };
    DIZSectionScene *detail = scene(VedadoSection::Detail);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    // The right button pressed during the drag ends it with nothing dropped, and the left one's release after it
    // does nothing either.
    dragEntry(entry(QStringLiteral("price")), detail, QPointF(20, 6), true);
    // There is nothing to wait for when nothing should happen, so a fixed pause gives a wrong late
    // drop time to show before the checks.
    QTest::qWait(300);
    QVERIFY(reportItems(detail).isEmpty());
    QCOMPARE(m_document->undoStack()->count(), 0);
    QVERIFY(!m_document->isModified());
    dragEntry(entry(QStringLiteral("price")), detail, QPointF(20, 6));
    QTRY_COMPARE(reportItems(detail).size(), 1);
    dragEntry(entry(QStringLiteral("total")), detail, QPointF(300, 6));
    QTRY_COMPARE(reportItems(detail).size(), 2);
    dragEntry(entry(QStringLiteral("pageno")), header, QPointF(300, 6));
    QTRY_COMPARE(reportItems(header).size(), 1);
    // Written over the loaded file, which is then run as a report from that same path.
    QVERIFY(m_window->save(m_document, path));

    Vedado report;
    report.setReportFile(path);
    const QString pdfPath = m_folder->filePath(QStringLiteral("data.pdf"));
    report.runReportToPdf(pdfPath);
    QVERIFY2(!report.hasError(), qPrintable(report.lastErrorMsg()));
    // Each row shows its price and the running total; the page header its number.
    const QString text = PdfFile(pdfPath).text().simplified();
    // The leading 1 is the page number from the header. Then come the rows: Quince with price 2
    // and total 2, Medlar with price 3 and total 2 + 3 = 5. simplified() turns line breaks into
    // single spaces so that the figures can be compared as one string, and whatever follows them
    // is ignored.
    QVERIFY2(text.startsWith(QLatin1String("1 2 2 3 5")), qPrintable(text));
}

VedadoItem *TestDesignSurface::itemById(DIZSectionScene *scene, const QString &id) const
{
    for (VedadoItem *item : reportItems(scene)) {
        if (item->id() == id)
            return item;
    }
    return nullptr;
}

// The row is one of DIZPropertyEditor's enumerators, used directly as the table's row number;
// column 1 holds the values. Without the table the text is empty, which the callers that need a
// number read as 0.
QString TestDesignSurface::editorText(int row) const
{
    const auto *table = m_window->propertyEditor()->findChild<QTableView *>(QStringLiteral("tableView"));
    return table ? table->model()->index(row, 1).data().toString() : QString();
}

// Turns the shown millimetres into pixels with the same VedadoScale conversion that the other
// tests expect of the surface. The result can thus be compared directly with scenePos(), without a
// tolerance. editorSize() does the same for the size.
QPointF TestDesignSurface::editorPosition() const
{
    return VedadoScale().mmToPoint(QPointF(editorText(DIZPropertyEditor::XPosition).toDouble(),
                                           editorText(DIZPropertyEditor::YPosition).toDouble()));
}

QSizeF TestDesignSurface::editorSize() const
{
    return VedadoScale().mmToSize(
        QSizeF(editorText(DIZPropertyEditor::Width).toDouble(), editorText(DIZPropertyEditor::Height).toDouble()));
}

// The short rest between arriving and clicking lets the surface handle the hover first, as in
// drag().
void TestDesignSurface::clickOn(DIZSectionScene *scene, const QPointF &point)
{
    RealInput::moveTo(globalOf(scene, point));
    QTest::qWait(50);
    RealInput::click();
}

// Gives nullptr if the report does not load, the title is missing or the click does not select it,
// so callers check the result with QVERIFY. On success m_document is the new report, the surface
// has taken the click and the undo stack is still empty.
VedadoItem *TestDesignSurface::openCrowdedTitle(const QString &fileName)
{
    m_window->propertyEditor()->show();
    if (!m_window->load(writeFile(m_folder->filePath(fileName), crowdedReport)))
        return nullptr;
    m_document = m_window->activeDocument();
    m_document->updateGrid();
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    VedadoItem *title = itemById(header, QStringLiteral("title"));
    if (!title)
        return nullptr;
    // 20 pixels in and 10 down is on the title's body, away from its edges and from the labels
    // beside and under it.
    clickOn(header, title->scenePos() + QPointF(20, 10));
    if (!QTest::qWaitFor([title] { return title->isSelected(); }))
        return nullptr;
    // The next press is no double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    return title;
}

// After each way of changing an item (drag, undo, redo, arrow keys, alignment) the geometry editor
// must already show the new values. Many of these checks use QCOMPARE without waiting, because
// undo, redo and the invoked slots finish before they return.
void TestDesignSurface::geometryEditorShowsTheItemAsItNowIs()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("moves.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    // This row shows the kind of the item, "label", and not its id, which is "title".
    QTRY_COMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("label"));
    QCOMPARE(editorPosition(), title->scenePos());

    // Dragged by its body about 150 px, in steps as a hand moves.
    const QPointF from = title->scenePos() + QPointF(20, 10);
    drag(globalOf(header, from), globalOf(header, from + QPointF(150, 60)));
    // The drag's many small steps end up as a single undo step.
    QTRY_COMPARE(m_document->undoStack()->count(), 1);
    QVERIFY(title->scenePos().x() > 150);
    QCOMPARE(editorPosition(), title->scenePos());
    const QPointF dropped = title->scenePos();

    m_document->undoStack()->undo();
    QCOMPARE(editorPosition(), title->scenePos());
    m_document->undoStack()->redo();
    QCOMPARE(title->scenePos(), dropped);
    QCOMPARE(editorPosition(), dropped);

    // The arrow keys, and Shift with them, on the focused surface.
    QWidget *area = m_document->designSection(header)->designArea();
    QTRY_VERIFY(area->hasFocus());
    QTest::keyClick(area, Qt::Key_Right);
    // With snapping on, one arrow key moves by a whole grid step. The title was dropped on the
    // grid, so the step shows up as exactly gridX().
    QCOMPARE(title->scenePos(), dropped + QPointF(header->gridX(), 0));
    QCOMPARE(editorPosition(), title->scenePos());
    // With Shift the arrow key changes the size and leaves the position, so it is the editor's
    // size that is compared from here on.
    QTest::keyClick(area, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(editorSize(), title->currentSize());
    const QSizeF taller = title->currentSize();
    m_document->undoStack()->undo();
    QCOMPARE(editorSize(), title->currentSize());
    m_document->undoStack()->redo();
    QCOMPARE(title->currentSize(), taller);
    QCOMPARE(editorSize(), taller);

    // Aligned with another item, the editor keeps to the first of the selection as it now stands.
    VedadoItem *under = itemById(header, QStringLiteral("under"));
    RealInput::keyDown(QStringLiteral("ctrl"));
    clickOn(header, under->scenePos() + QPointF(20, 8));
    RealInput::keyUp(QStringLiteral("ctrl"));
    QTRY_VERIFY(under->isSelected() && title->isSelected());
    // The order of these two sets the order of the checks below: the first undo takes back the
    // left alignment, a change of position, the second the equal width, a change of size. The
    // redos run the other way, size first.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "alignSameWidth"));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "alignLeft"));
    QCOMPARE(under->scenePos().x(), title->scenePos().x());
    // The scene decides which of its selected items comes first, and that is the one compared with
    // the editor, whether it is the title or the label under it.
    const auto *shown = dynamic_cast<VedadoItem *>(header->selectedItems().first());
    QCOMPARE(editorPosition(), shown->scenePos());
    QCOMPARE(editorSize(), shown->currentSize());
    m_document->undoStack()->undo();
    QCOMPARE(editorPosition(), shown->scenePos());
    m_document->undoStack()->undo();
    QCOMPARE(editorSize(), shown->currentSize());
    m_document->undoStack()->redo();
    QCOMPARE(editorSize(), shown->currentSize());
    m_document->undoStack()->redo();
    QCOMPARE(editorPosition(), shown->scenePos());

    if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
        QTest::qWait(200);
        m_window->grab().save(folder + QStringLiteral("/geometry-after-drag.png"));
    }
}

void TestDesignSurface::handleOfSelectedItemWinsOverTheItemUnderIt_data()
{
    // The neighbour of each row is the label that the report places against that edge: "under"
    // starts at 5 + 8 = 13 mm, the title's bottom, and "beside" at 10 + 50 = 60 mm, its right
    // side.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("neighbour");
    QTest::newRow("bottom-right over the label under it") << int(VedadoItem::BottomRight) << QStringLiteral("under");
    QTest::newRow("right-middle over the label beside it") << int(VedadoItem::RightMiddle) << QStringLiteral("beside");
    QTest::newRow("bottom-middle over the label under it") << int(VedadoItem::BottomMiddle) << QStringLiteral("under");
}

void TestDesignSurface::handleOfSelectedItemWinsOverTheItemUnderIt()
{
    QFETCH(int, handle);
    QFETCH(QString, neighbour);
    VedadoItem *title = openCrowdedTitle(QStringLiteral("handles.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    VedadoItem *other = itemById(header, neighbour);
    // The case is real only if the neighbour is stacked above the title, as plain hit testing
    // would then find the neighbour first.
    QVERIFY(other && other->zValue() > title->zValue());
    const QPointF otherPos = other->scenePos();
    const QPointF titlePos = title->scenePos();
    const QSizeF size = title->currentSize();
    // Just outside the title's edge, on the part of the handle that lies over its neighbour.
    const QPointF handlePoint = titlePos
                                + QPointF(handle == VedadoItem::BottomMiddle ? size.width() / 2 : size.width() + 1,
                                          handle == VedadoItem::RightMiddle ? size.height() / 2 : size.height() + 1);
    // Makes sure the chosen point truly lies on the neighbour. It is one pixel beyond the title's
    // edge: for the right-middle handle at (width + 1, height / 2), for the bottom-middle one at
    // (width / 2, height + 1), for the corner one beyond both.
    QVERIFY(other->contains(other->mapFromScene(handlePoint)));
    RealInput::glideTo(globalOf(header, handlePoint), 4);
    QTRY_COMPARE(int(title->selectionHoverState()), handle);
    QTRY_COMPARE(m_document->designSection(header)->designArea()->viewport()->cursor().shape(),
                 handle == VedadoItem::BottomRight   ? Qt::SizeFDiagCursor
                 : handle == VedadoItem::RightMiddle ? Qt::SizeHorCursor
                                                     : Qt::SizeVerCursor);

    // The pull goes 36 pixels right and 18 down for every row. The corner handle takes both, while
    // an edge handle must ignore the part along its edge, which is what the two comparisons of
    // width and height express.
    drag(globalOf(header, handlePoint), globalOf(header, handlePoint + QPointF(36, 18)));
    QTRY_COMPARE(m_document->undoStack()->count(), 1);
    QCOMPARE(other->scenePos(), otherPos);
    QCOMPARE(title->scenePos(), titlePos);
    const QSizeF grown = title->currentSize();
    QCOMPARE(grown.width() > size.width(), handle != VedadoItem::BottomMiddle);
    QCOMPARE(grown.height() > size.height(), handle != VedadoItem::RightMiddle);
    QVERIFY(title->isSelected() && !other->isSelected());
    QCOMPARE(editorSize(), grown);
    m_document->undoStack()->undo();
    QCOMPARE(title->currentSize(), size);
    m_document->undoStack()->redo();
    QCOMPARE(title->currentSize(), grown);

    // A double click on the handle, and the context menu's "Item properties...", open the handle's item's dialog.
    m_document->undoStack()->undo();
    // This timer ticks every 10 ms and rejects the designer's dialogs. It would nearly always be
    // ahead of the 50 ms poll of answerNext, and the dialog would be gone before its text was
    // read.
    m_propertyDialogs.stop();
    QString shown;
    // Gathers the text of all input fields of the next dialog and then cancels it. `shown` is
    // cleared first, so a text that is not empty proves that a new dialog came up.
    const auto readNextDialog = [this, &shown] {
        shown.clear();
        answerNext<QDialog>(this, [&shown](QDialog *dialog) {
            for (const QTextEdit *edit : dialog->findChildren<QTextEdit *>())
                shown += edit->toPlainText();
            for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                shown += edit->text();
            dialog->reject();
        });
    };
    readNextDialog();
    RealInput::moveTo(globalOf(header, handlePoint));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    RealInput::doubleClick();
    QTRY_VERIFY(!shown.isEmpty());
    // The neighbour's text is its id with a capital letter, "Under" for "under", so searching for
    // the id without regard to case finds the wrong item's dialog.
    QVERIFY2(shown.contains(QLatin1String("Title")) && !shown.contains(other->id(), Qt::CaseInsensitive),
             qPrintable(shown));

    readNextDialog();
    // Two polls wait together here: this one takes the menu when it is up, and the one set just
    // before it takes the dialog that the chosen entry opens.
    chooseFromNextMenu(this, QStringLiteral("Item properties..."));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    RealInput::click(RealInput::Right);
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY2(shown.contains(QLatin1String("Title")) && !shown.contains(other->id(), Qt::CaseInsensitive),
             qPrintable(shown));
}

void TestDesignSurface::geometryEditorShowsTheStackingAfterArranging()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("stacking.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    VedadoItem *under = itemById(header, QStringLiteral("under"));
    // The label under the title stands later in the report and lies above it at first, so moving
    // to the back and to the front both have a visible effect on the order between the two.
    QTRY_COMPARE(editorText(DIZPropertyEditor::ZValue).toDouble(), title->zValue());
    const QPointF inside = title->scenePos() + QPointF(20, 4);

    // From the item's context menu, then from the Align menu's actions.
    const double zBefore = title->zValue();
    // The handler is set before the right click that opens the menu. The pause before the click
    // keeps it from counting as the second half of a double click.
    chooseFromNextMenu(this, QStringLiteral("Move to back"));
    RealInput::moveTo(globalOf(header, inside));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    RealInput::click(RealInput::Right);
    QTRY_VERIFY(title->zValue() < zBefore);
    QVERIFY(title->zValue() < under->zValue());
    QCOMPARE(editorText(DIZPropertyEditor::ZValue).toDouble(), title->zValue());

    chooseFromNextMenu(this, QStringLiteral("Bring to front"));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    RealInput::click(RealInput::Right);
    QTRY_VERIFY(title->zValue() > under->zValue());
    QCOMPARE(editorText(DIZPropertyEditor::ZValue).toDouble(), title->zValue());

    // trigger() returns after the action has run, so these checks need no waiting, unlike those
    // after a click and a menu.
    m_window->findChild<QAction *>(QStringLiteral("actionMoveToBack"))->trigger();
    QVERIFY(title->zValue() < under->zValue());
    QCOMPARE(editorText(DIZPropertyEditor::ZValue).toDouble(), title->zValue());
    m_window->findChild<QAction *>(QStringLiteral("actionBringToFront"))->trigger();
    QVERIFY(title->zValue() > under->zValue());
    QCOMPARE(editorText(DIZPropertyEditor::ZValue).toDouble(), title->zValue());
}

void TestDesignSurface::menuKeyInsertsWhereThePointerIs()
{
    DIZSectionScene *detail = scene(VedadoSection::Detail);
    QVERIFY(detail && reportItems(detail).isEmpty());
    // The click gives the surface the keyboard focus and leaves the pointer at the spot. The Menu
    // key itself carries no place, so the new label can only be put right by asking where the
    // pointer is.
    const QPointF spot(300, 20);
    clickOn(detail, spot);
    QTRY_VERIFY(m_document->designSection(detail)->designArea()->hasFocus());

    chooseFromNextMenu(this, QStringLiteral("Insert Label"));
    RealInput::key(QStringLiteral("Menu"));
    QTRY_COMPARE(reportItems(detail).size(), 1);
    const QPointF placed = reportItems(detail).first()->scenePos();
    // Snapping may shift the label by up to a grid step each way. The distance is then at most the
    // diagonal of a grid cell, which is shorter than the sum of its sides used as the limit here.
    QVERIFY2(QLineF(placed, spot).length() <= detail->gridX() + detail->gridY(),
             qPrintable(QString("%1, %2").arg(placed.x()).arg(placed.y())));
}

void TestDesignSurface::geometryEditorFollowsTheActiveDocument()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("first.rdx"));
    QVERIFY(title);
    DIZDocument *first = m_document;
    QTRY_COMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("label"));
    const QPointF titlePos = title->scenePos();

    // Another report opened: nothing of it is selected, so the editor shows no item.
    QVERIFY(m_window->load(writeFile(m_folder->filePath(QStringLiteral("second.rdx")), dataReport)));
    m_document = m_window->activeDocument();
    // The first report stays open behind the second; the two pointers let the test switch between
    // them and check that neither was changed.
    QVERIFY(m_document != first);
    // The second window is placed whole inside the workspace, which has room for it.
    const QWidget *workspace = m_document->subWindow()->mdiArea()->viewport();
    QVERIFY(workspace->width() > m_document->subWindow()->width());
    QVERIFY2(workspace->rect().contains(m_document->subWindow()->geometry()),
             qPrintable(QStringLiteral("%1,%2").arg(m_document->subWindow()->x()).arg(m_document->subWindow()->y())));
    QTRY_COMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("-"));
    // Typing into X where the other report's title was shown moves nothing and marks nothing modified.
    auto *table = m_window->propertyEditor()->findChild<QTableView *>(QStringLiteral("tableView"));
    const QModelIndex x = table->model()->index(DIZPropertyEditor::XPosition, 1);
    // Without an item the cell must be disabled. The double click and the typing that follow show
    // that the text then lands nowhere: no editor opens, and neither report is changed.
    QVERIFY(!(table->model()->flags(x) & Qt::ItemIsEnabled));
    const QRect cell = table->visualRect(x);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("70"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(title->scenePos(), titlePos);
    QVERIFY(!m_document->isModified());
    QVERIFY(!first->isModified());

    // Back to the first report: its selection is shown again.
    first->subWindow()->mdiArea()->setActiveSubWindow(first->subWindow());
    // The first document kept its own selection while it was in the background, so activating it
    // is enough to bring the title's values back.
    QTRY_COMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("label"));
    QCOMPARE(editorPosition(), titlePos);

    // Hidden while the other report is activated, and shown again through its menu entry.
    m_window->propertyEditor()->hide();
    // The editor is hidden when the active report changes. On being shown again it has to catch
    // up, or it would still offer the title of the other report for editing.
    m_document->subWindow()->mdiArea()->setActiveSubWindow(m_document->subWindow());
    QTRY_VERIFY(m_window->activeDocument() == m_document);
    QAction *toggle = m_window->propertyEditor()->toggleViewAction();
    toggle->trigger();
    QTRY_VERIFY(m_window->isPropEditor());
    QCOMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("-"));
    QVERIFY(!(table->model()->flags(x) & Qt::ItemIsEnabled));
    m_document = first;
}

void TestDesignSurface::lineEndWinsOverTheItemUnderIt()
{
    QVERIFY(openCrowdedTitle(QStringLiteral("line.rdx")));
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    auto *rule = static_cast<VedadoLineItem *>(itemById(header, QStringLiteral("rule")));
    VedadoItem *caption = itemById(header, QStringLiteral("caption"));
    QVERIFY(rule && caption && caption->zValue() > rule->zValue());
    const QLineF drawn = rule->line();
    const QPointF captionPos = caption->scenePos();
    // The middle of the line is clear of the caption, so this click selects the line. Its end at
    // (40, 30) mm lies on the left edge of the caption, which begins at x = 40 and covers y = 28
    // to 34; one pixel further right and down is inside it.
    clickOn(header, rule->mapToScene(drawn.pointAt(0.5)));
    QTRY_VERIFY(rule->isSelected() && !caption->isSelected());
    QTest::qWait(QApplication::doubleClickInterval() + 100);

    // The end point lies inside the caption, which is on top.
    const QPointF end = rule->mapToScene(drawn.p2()) + QPointF(1, 1);
    QVERIFY(caption->contains(caption->mapFromScene(end)));
    RealInput::glideTo(globalOf(header, end), 4);
    QTRY_COMPARE(int(rule->selectionHoverState()), int(VedadoItem::LineEnd));
    drag(globalOf(header, end), globalOf(header, end + QPointF(60, 24)));
    QTRY_COMPARE(m_document->undoStack()->count(), 1);
    QCOMPARE(caption->scenePos(), captionPos);
    // Only the pulled end moves. The pull is 60 pixels to the right, and asking for more than 40
    // leaves room for snapping.
    QCOMPARE(rule->line().p1(), drawn.p1());
    QVERIFY(rule->line().p2().x() > drawn.p2().x() + 40);
    QCOMPARE(editorText(DIZPropertyEditor::ObjectName), QStringLiteral("line"));
    m_document->undoStack()->undo();
    QCOMPARE(rule->line(), drawn);
}

void TestDesignSurface::outlineAsLargeAsItsSectionShowsWhole_data()
{
    QTest::addColumn<int>("zoomIns");
    QTest::newRow("zoom 1") << 0;
    QTest::newRow("zoomed in twice") << 2;
}

void TestDesignSurface::outlineAsLargeAsItsSectionShowsWhole()
{
    QFETCH(int, zoomIns);
    QVERIFY(m_window->load(writeFile(m_folder->filePath(QStringLiteral("framed.rdx")), framedReport)));
    m_document = m_window->activeDocument();
    // Zooming alters how many pixels a section takes, and with it how the edges are rounded; the
    // outline has to stay visible at both levels.
    for (int step = 0; step < zoomIns; ++step)
        m_document->zoom(DIZDocument::ZoomIn);
    // Counts a pixel as part of the black outline if its grey value is below 96 of 255, so a line
    // softened by antialiasing still counts while it is dark enough.
    const auto isInk = [](QRgb pixel) { return qGray(pixel) < 96; };
    for (const VedadoSection::Type type : {VedadoSection::PageHeader, VedadoSection::Detail}) {
        DIZDesignArea *area = m_document->designSection(scene(type))->designArea();
        const QImage shot = area->viewport()->grab().toImage();
        QVERIFY(!shot.isNull());
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty())
            shot.save(QStringLiteral("%1/outline-%2-%3.png").arg(folder).arg(zoomIns).arg(type));
        // The last column and row have index size - 1. They are the first to be lost if the
        // outline is drawn even one pixel too far out.
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        const QByteArray where =
            QByteArray::number(type) + " " + QByteArray::number(shot.width()) + "x" + QByteArray::number(shot.height());
        // The middle of each far edge: where a rounded frame and a ring touch their box.
        QVERIFY2(isInk(shot.pixel(right, shot.height() / 2)), where);
        QVERIFY2(isInk(shot.pixel(shot.width() / 2, bottom)), where);
        QVERIFY2(isInk(shot.pixel(0, shot.height() / 2)), where);
        QVERIFY2(isInk(shot.pixel(shot.width() / 2, 0)), where);
    }
}

void TestDesignSurface::nudgedThereAndBack_data()
{
    QTest::addColumn<bool>("snapping");
    QTest::newRow("snapping off") << false;
    QTest::newRow("snapping on") << true;
}

// Without snapping an arrow key is a plain move of a pixel, and Right then Left gives back the stored millimetres.
// With snapping it moves by the grid step onto the grid, as every move on the surface does.
void TestDesignSurface::nudgedThereAndBack()
{
    QFETCH(bool, snapping);
    // Set before the report is loaded, so that it is opened and its grid updated under the row's
    // setting.
    m_window->preferences().snapToGrid = snapping;
    VedadoItem *title = openCrowdedTitle(QStringLiteral("nudged.rdx"));
    QVERIFY(title);
    const QPointF stood = title->scenePos();
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    QWidget *area = m_document->designSection(header)->designArea();
    QTRY_VERIFY(area->hasFocus());
    QTest::keyClick(area, Qt::Key_Right);
    QCOMPARE(title->scenePos().x() > stood.x(), true);
    QTest::keyClick(area, Qt::Key_Left);
    // Two key presses are two undo steps, even though the second takes the title back.
    QCOMPARE(m_document->undoStack()->count(), 2);
    // Saved before the millimetres are compared, so a change that comes only with writing the
    // report would be noticed too.
    QVERIFY(m_window->save(m_document, m_folder->filePath(QStringLiteral("nudged.rdx"))));
    if (snapping) {
        // No remainder when divided by the grid step means that the title now stands on the grid.
        // It need not be back where it was, since the report's 10 mm may fall between two grid
        // lines; the stored millimetres must then match the new pixel position.
        QCOMPARE(std::fmod(title->scenePos().x(), header->gridX()), 0.0);
        QCOMPARE(title->metricPosition().x(), VedadoScale().pixelToMM(title->scenePos().x()));
        return;
    }
    QCOMPARE(title->scenePos(), stood);
    // These are posX and posY as written in the report. They must come back exactly, not as a
    // value converted to pixels and back.
    QCOMPARE(title->metricPosition(), QPointF(10, 5));

    // A line's two ends alike.
    auto *rule = static_cast<VedadoLineItem *>(itemById(header, QStringLiteral("rule")));
    QVERIFY(rule);
    clickOn(header, rule->mapToScene(rule->line().center()));
    QTRY_VERIFY(rule->isSelected() && !title->isSelected());
    QTest::keyClick(area, Qt::Key_Down);
    QTest::keyClick(area, Qt::Key_Up);
    QVERIFY(m_window->save(m_document, m_folder->filePath(QStringLiteral("nudged.rdx"))));
    QCOMPARE(rule->metricPosition(), QPointF(10, 30));
    // The line was written from (10, 30) to (40, 30). Its second end is stored separately, so it
    // needs a check of its own.
    QCOMPARE(rule->metricPos2(), QPointF(40, 30));
}

// Run inside a dialog, as a host runs the designer: with the surface focused, the keys that move the selection stay
// on the surface, the window's shortcuts still work, and every other key goes on up, so that Escape closes the dialog.
void TestDesignSurface::unusedKeysReachTheHostDialog()
{
    // Being a local variable, the dialog is destroyed when the test returns, also after a failed
    // check, and hands the window back before cleanup() destroys it.
    HostDialog dialog(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    VedadoItem *title = openCrowdedTitle(QStringLiteral("hosted.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    QWidget *area = m_document->designSection(header)->designArea();
    QTRY_VERIFY(area->hasFocus());
    const QPointF stood = title->scenePos();

    // Escape and a key the surface has no use for are left to the parents, whatever the selection.
    auto *view = qobject_cast<QAbstractScrollArea *>(area);
    QVERIFY(view);
    const int scrolled = view->horizontalScrollBar()->value();
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(title->scenePos().x() > stood.x());
    // The arrow key was used up by the surface to move the title. Had it gone on to the scroll
    // area as well, the view would have scrolled along.
    QCOMPARE(view->horizontalScrollBar()->value(), scrolled);
    // Undo is a shortcut of the window and has to work from the surface inside the dialog; it must
    // not count as a key that closes the dialog.
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->scenePos(), stood);
    QVERIFY(area->hasFocus());
    QCOMPARE(rejected.count(), 0);

    // With the insertion tool picked, too.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "activate_Label"));
    QCOMPARE(m_window->currentToolState(), DIZMainWindow::Insertion);
    // With no drag under way, Escape has no use on the surface, even with a tool picked. It
    // reaches the QDialog, which rejects itself once and hides.
    QTest::keyClick(area, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

namespace {

// What is dragged in a row. Handle is used together with the number in the "handle" column, the
// three drawing gestures first pick a tool, and SectionHeight pulls the bar that resizes the
// section instead of anything on the scene.
enum class Gesture { MoveOne, MoveTwo, Handle, RubberBand, DrawRectangle, DrawLine, PlaceLabel, SectionHeight };
// What interrupts the drag while the left button is still down.
enum class Ending { Escape, RightButton, MessageBox, OtherWindow };

} // namespace

// The macro specialises a Qt template and has to stand at global scope, so it comes after the
// unnamed namespace has been closed.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Ending)

void TestDesignSurface::cancelledDragChangesNothing_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("handle");
    QTest::addColumn<Ending>("ending");
    const int none = VedadoItem::NoHandle;
    QTest::newRow("move one item, Escape") << Gesture::MoveOne << none << Ending::Escape;
    QTest::newRow("move two items, Escape") << Gesture::MoveTwo << none << Ending::Escape;
    // Runs through the handles by number and so depends on the enumerators from TopLeft to
    // LeftMiddle following one another without a gap. The other ways of ending a drag are tried
    // with one handle only.
    for (int handle = VedadoItem::TopLeft; handle <= VedadoItem::LeftMiddle; ++handle)
        QTest::addRow("resize by handle %d, Escape", handle) << Gesture::Handle << handle << Ending::Escape;
    QTest::newRow("rubber band, Escape") << Gesture::RubberBand << none << Ending::Escape;
    QTest::newRow("draw a rectangle, Escape") << Gesture::DrawRectangle << none << Ending::Escape;
    QTest::newRow("draw a line, Escape") << Gesture::DrawLine << none << Ending::Escape;
    QTest::newRow("place a label, Escape") << Gesture::PlaceLabel << none << Ending::Escape;
    QTest::newRow("section height, Escape") << Gesture::SectionHeight << none << Ending::Escape;
    for (Ending ending : {Ending::RightButton, Ending::MessageBox, Ending::OtherWindow}) {
        const char *name = ending == Ending::RightButton  ? "right button"
                           : ending == Ending::MessageBox ? "a message box"
                                                          : "Alt+Tab";
        QTest::addRow("move two items, %s", name) << Gesture::MoveTwo << none << ending;
        QTest::addRow("resize by a handle, %s", name) << Gesture::Handle << int(VedadoItem::BottomRight) << ending;
        QTest::addRow("rubber band, %s", name) << Gesture::RubberBand << none << ending;
        QTest::addRow("draw a rectangle, %s", name) << Gesture::DrawRectangle << none << ending;
        QTest::addRow("section height, %s", name) << Gesture::SectionHeight << none << ending;
    }
}

// Ended halfway by Escape, a second button, a message box or a turn to another window, a drag leaves the report as
// it was: no
// item moved, resized or inserted, no undo step, no band or shape left on the surface, the selection as the press
// made it, and the dialog the designer runs in stays open. The next drag works.
void TestDesignSurface::cancelledDragChangesNothing()
{
    // Runs in four stages: note the state of the report, start the gesture and see that it is
    // under way, interrupt it and compare everything with the noted state, then do a complete drag
    // to show that nothing is stuck.
    QFETCH(Gesture, gesture);
    QFETCH(int, handle);
    QFETCH(Ending, ending);
    HostDialog dialog(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The window that Alt+Tab turns to, the last one active before the designer.
    std::unique_ptr<QWidget> other;
    // The other window has to have been active just before the dialog, so that Alt+Tab turns to
    // it. It is therefore shown first and the dialog activated again after it.
    if (ending == Ending::OtherWindow) {
        other = std::make_unique<QWidget>();
        other->setWindowTitle(QStringLiteral("Other"));
        other->setGeometry(40, 40, 200, 100);
        QVERIFY(showActive(*other));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    VedadoItem *title = openCrowdedTitle(QStringLiteral("cancelled.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    DIZDesignSection *section = m_document->designSection(header);
    auto *area = section->designArea();
    VedadoItem *under = itemById(header, QStringLiteral("under"));
    if (gesture == Gesture::MoveTwo) {
        RealInput::keyDown(QStringLiteral("ctrl"));
        clickOn(header, under->scenePos() + QPointF(20, 8));
        RealInput::keyUp(QStringLiteral("ctrl"));
        QTRY_VERIFY(under->isSelected() && title->isSelected());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    }
    const QList<VedadoItem *> items = reportItems(header);
    // Kept in the order of `items`, so that the comparison after the interruption can go by index.
    QVector<VedadoItem::Placement> before;
    for (const VedadoItem *item : items)
        before.append(item->placement());
    // The height is noted twice, for the widget and for the scene, because a cancelled pull of the
    // bar has to restore both.
    const int sectionHeight = section->height();
    const double sectionMillimetres = header->height();
    const int steps = m_document->undoStack()->count();
    QVERIFY(!m_document->isModified());

    // Where the drag starts and where the pointer goes.
    QPoint from;
    QPoint to;
    const QPointF titlePos = title->scenePos();
    if (gesture == Gesture::MoveOne || gesture == Gesture::MoveTwo) {
        from = globalOf(header, titlePos + QPointF(20, 10));
        to = from + QPoint(90, 40);
    } else if (gesture == Gesture::Handle) {
        // The item itself says where the handle's square is, in its own coordinates; its centre is
        // then mapped to the scene and the screen.
        const QRectF square =
            title->selectionRect(static_cast<VedadoItem::SelectionDirection>(handle), title->currentSize());
        from = globalOf(header, title->mapToScene(square.center()));
        // A corner is pulled by (40, 30). An edge handle moves along its own axis only: TopMiddle
        // by (0, 30), LeftMiddle by (40, 0).
        to = from
             + QPoint(handle == VedadoItem::TopMiddle || handle == VedadoItem::BottomMiddle ? 0 : 40,
                      handle == VedadoItem::RightMiddle || handle == VedadoItem::LeftMiddle ? 0 : 30);
    } else if (gesture == Gesture::SectionHeight) {
        QWidget *bar = section->resizerBar();
        from = bar->mapToGlobal(bar->rect().center());
        to = from + QPoint(0, 60);
    } else {
        // The rubber band and the drawing tools run from the bottom right towards the top left.
        // The band's press has to miss every item, or it would start a move.
        from = globalOf(header, QPointF(420, 100));
        to = globalOf(header, QPointF(30, 10));
    }
    const char *tool = gesture == Gesture::DrawRectangle ? "activate_Rect"
                       : gesture == Gesture::DrawLine    ? "activate_Line"
                       : gesture == Gesture::PlaceLabel  ? "activate_Label"
                                                         : nullptr;
    if (tool)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), tool));
    // Noted after the tool has been picked, since a cancelled drawing must leave the tool in the
    // user's hand.
    const DIZMainWindow::ToolState toolState = m_window->currentToolState();

    RealInput::glideTo(from, 4);
    QTest::qWait(100);
    // Neighbours lie over some of these handles, so the press waits until the title reports the
    // right one under the pointer.
    if (gesture == Gesture::Handle)
        QTRY_COMPARE(int(title->selectionHoverState()), handle);
    RealInput::press();
    // A failed check must not leave the button held for the next test.
    auto letGo = qScopeGuard([] { RealInput::release(); });
    QTest::qWait(100);
    // Taken after the press and before any movement, because the press alone may change the
    // selection, as on an empty spot. Cancelling undoes the drag, not the press.
    const QList<QGraphicsItem *> pressed = header->selectedItems();
    RealInput::glideTo(to, 8);
    // Something is under way, as the user sees it.
    if (gesture == Gesture::SectionHeight)
        QTRY_VERIFY(section->height() > sectionHeight);
    else if (gesture == Gesture::RubberBand)
        QTRY_VERIFY(!area->rubberBandRect().isNull());
    else if (gesture == Gesture::DrawRectangle || gesture == Gesture::DrawLine)
        QTRY_VERIFY(header->items().size() > items.size());
    else if (gesture != Gesture::PlaceLabel)
        QTRY_VERIFY(title->placement() != before.at(items.indexOf(title)));

    // Declared outside the switch because the box has to stay up until the button has been
    // released. It is also destroyed before the dialog that is its parent, so the two do not both
    // delete it.
    std::unique_ptr<QMessageBox> box;
    switch (ending) {
    case Ending::Escape:
        RealInput::key(QStringLiteral("Escape"));
        break;
    case Ending::RightButton:
        RealInput::click(RealInput::Right);
        break;
    case Ending::MessageBox:
        box = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Saved"),
                                            QStringLiteral("The report was saved."), QMessageBox::Ok, &dialog);
        box->setWindowModality(Qt::ApplicationModal);
        // Shown without a loop of its own, so the test goes on while the box, being modal for the
        // application, takes the input away from the designer.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        break;
    case Ending::OtherWindow:
        RealInput::keyDown(QStringLiteral("alt"));
        RealInput::key(QStringLiteral("Tab"));
        RealInput::keyUp(QStringLiteral("alt"));
        QTRY_VERIFY(other->isActiveWindow());
        break;
    }
    QTest::qWait(100);
    // The rest of the gesture does nothing either.
    RealInput::glideTo(to + QPoint(30, 20), 4);
    // The button is released by hand on the next line; without the dismissal the guard would
    // release it a second time at the end of the test.
    letGo.dismiss();
    RealInput::release();
    QTest::qWait(200);
    if (box)
        box->accept();
    QTest::qWait(100);

    QVERIFY(dialog.isVisible());
    // The right button cancels the drag and must not open the context menu on top of it.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    for (int index = 0; index < items.size(); ++index)
        QVERIFY2(items.at(index)->placement() == before.at(index), qPrintable(items.at(index)->id()));
    QCOMPARE(reportItems(header), items);
    // The scene must hold the report items and nothing else. A shape left from drawing would be
    // counted here although reportItems() does not list it.
    QCOMPARE(header->items().size(), items.size());
    QCOMPARE(m_document->undoStack()->count(), steps);
    QVERIFY(!m_document->isModified());
    QVERIFY(area->rubberBandRect().isNull());
    QCOMPARE(header->selectedItems().size(), pressed.size());
    for (QGraphicsItem *item : pressed)
        QVERIFY(item->isSelected());
    QCOMPARE(section->height(), sectionHeight);
    QCOMPARE(header->height(), sectionMillimetres);
    QCOMPARE(m_window->currentToolState(), toolState);

    // The next drag does what it says.
    if (other) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    if (tool) {
        drag(globalOf(header, QPointF(300, 60)), globalOf(header, QPointF(420, 120)));
        QTRY_COMPARE(m_window->currentToolState(), DIZMainWindow::Selection);
        QTRY_COMPARE(reportItems(header).size(), items.size() + 1);
    } else if (gesture == Gesture::SectionHeight) {
        drag(from, to);
        QTRY_VERIFY(section->height() > sectionHeight);
        QVERIFY(m_document->isModified());
    } else {
        drag(globalOf(header, titlePos + QPointF(20, 10)), globalOf(header, titlePos + QPointF(110, 50)));
        QTRY_VERIFY(title->scenePos().x() > titlePos.x());
    }
    // Changing a section's height marks the report modified but adds no undo step; a move, resize
    // or insertion adds one. That is why the branch for the section checks the modified mark
    // instead.
    QTRY_COMPARE(m_document->undoStack()->count(), steps + (gesture == Gesture::SectionHeight ? 0 : 1));
}

void TestDesignSurface::changedColumnPaintsAsItNowIs_data()
{
    // A list of slot names separated by spaces, called one after the other on the window. An empty
    // value stands for adding a section.
    QTest::addColumn<QByteArray>("change");
    QTest::newRow("section added") << QByteArray();
    // Each section grows over where the next one's title stood, or shrinks off where it now stands.
    QTest::newRow("zoomed in") << QByteArray("zoomIn");
    QTest::newRow("zoomed in and out") << QByteArray("zoomIn zoomIn zoomOut");
}

void TestDesignSurface::changedColumnPaintsAsItNowIs()
{
    QFETCH(QByteArray, change);
    QTest::qWait(200);
    if (change.isEmpty()) {
        // As the page settings dialog applies a report header of 20 mm.
        m_document->reportDef()->addReportHeader()->setHeight(20);
        m_document->updateSectionsByReportDef();
        m_document->updatePageSettings();
        QCOMPARE(m_document->designSections().size(), 4);
    }
    // Splitting the empty value gives one empty part, so the check inside the loop is what keeps
    // the "section added" row from calling a slot without a name.
    for (const QByteArray &step : change.split(' ')) {
        if (!step.isEmpty()) {
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), step.constData()));
            QTest::qWait(100);
        }
    }
    QTest::qWait(300);

    // What the X server shows of each section is what the section paints now.
    QScreen *screen = m_window->screen();
    for (DIZDesignSection *section : m_document->designSections()) {
        // Only the part of the section that is actually visible can be compared, since the rest is
        // not on the screen. An empty region would make the comparison pass without testing
        // anything, so it is refused.
        const QRect shown = section->visibleRegion().boundingRect();
        QVERIFY(!shown.isEmpty());
        const QPoint onWindow = section->mapTo(m_window.get(), shown.topLeft());
        const QImage onScreen =
            screen->grabWindow(m_window->winId(), onWindow.x(), onWindow.y(), shown.width(), shown.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        // grab() has the section paint itself afresh, whereas the screen shows what was painted at
        // some time before. Both are brought to the same format so that a difference in pixels can
        // only come from the content.
        const QImage painted = section->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), painted.size());
        // No difference is tolerated: a single pixel left from the earlier layout fails the row.
        // The sizes were compared above, so one pair of loops fits both images.
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x)
                differing += onScreen.pixel(x, y) != painted.pixel(x, y);
        }
        if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty()) {
            const QString name = QStringLiteral("%1/%2-%3").arg(folder, QTest::currentDataTag(), section->title());
            onScreen.save(name + QStringLiteral("-screen.png"));
            painted.save(name + QStringLiteral("-painted.png"));
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1: %2 stale pixels").arg(section->title()).arg(differing)));
    }
}

void TestDesignSurface::geometryEditorValuesFillItsDock()
{
    DIZPropertyEditor *editor = m_window->propertyEditor();
    editor->show();
    m_document->initPropertyEditor();
    auto *table = editor->findChild<QTableView *>(QStringLiteral("tableView"));
    QVERIFY(table);
    // Waits until the dock has room for the name column of 130 pixels and more than 110 for the
    // values, that is, more than 240 in all.
    QTRY_VERIFY(table->viewport()->width() > 130 + 110);
    const int used = table->columnWidth(0) + table->columnWidth(1);
    QCOMPARE(used, table->viewport()->width());
    QCOMPARE(table->columnWidth(0), 130);

    // A long caption widens the dock until it shows whole.
    const QString caption = QStringLiteral("Group header [line.invoice.customer]");
    // The caption goes into the value column. Asking for more than the bare text width leaves some
    // space around the text, so that it is not cut short.
    editor->setSectionType(caption);
    const int captionWidth = table->fontMetrics().horizontalAdvance(caption);
    QTRY_VERIFY2(table->columnWidth(1) > captionWidth, qPrintable(QString::number(table->columnWidth(1))));
    if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty())
        m_window->screen()->grabWindow(m_window->winId()).save(folder + QStringLiteral("/geometry-editor.png"));
}

// A locked item keeps its place and size under the keys and the alignments that change the rest of the selection,
// and what the others do is still one undoable step.
void TestDesignSurface::lockedItemStaysWhileTheSelectionChanges()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("locked.rdx"));
    QVERIFY(title);
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    VedadoItem *under = itemById(header, QStringLiteral("under"));
    VedadoItem *beside = itemById(header, QStringLiteral("beside"));
    QVERIFY(under && beside);
    // Selected in code and not with Ctrl and a click, which leaves the title as the first selected
    // item; the alignment at the end is measured by it.
    under->setSelected(true);
    beside->setSelected(true);
    QCOMPARE(m_document->firstSelectedItem(), title);
    QWidget *area = m_document->designSection(header)->designArea();
    QTRY_VERIFY(area->hasFocus());
    const QList<VedadoItem *> items = {title, under, beside};
    // The placements are kept by item, so that each can be compared with its own beginning after
    // every change.
    QHash<VedadoItem *, VedadoItem::Placement> stood;
    for (VedadoItem *item : items)
        stood.insert(item, item->placement());
    auto placedAsBefore = [&stood](VedadoItem *item) { return item->placement() == stood.value(item); };
    QUndoStack *stack = m_document->undoStack();
    const int steps = stack->count();

    // The scene's own order decides which item a move is measured by: that one is locked.
    auto *locked = dynamic_cast<VedadoItem *>(header->selectedItems().first());
    QVERIFY(locked);
    locked->setLocked(true);
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(placedAsBefore(locked));
    for (VedadoItem *item : items) {
        if (item != locked)
            QVERIFY2(item->scenePos().x() > stood.value(item).position.x(), qPrintable(item->id()));
    }
    QCOMPARE(stack->count(), steps + 1);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    for (VedadoItem *item : items)
        QVERIFY2(placedAsBefore(item), qPrintable(item->id()));

    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(placedAsBefore(locked));
    for (VedadoItem *item : items) {
        if (item != locked)
            QVERIFY2(item->currentSize().width() > stood.value(item).size.width(), qPrintable(item->id()));
    }
    // Goes back to the state before the resize in one call. The number of steps noted at the start
    // serves as the stack's index, as nothing had been undone then.
    stack->setIndex(steps);
    for (VedadoItem *item : items)
        QVERIFY2(placedAsBefore(item), qPrintable(item->id()));

    // Aligned to the title's bottom, the locked label under it stays; unlocked, it comes up.
    locked->setLocked(false);
    // In the report the title ends at 5 + 8 = 13 mm and the label under it at 13 + 6 = 19 mm, so
    // the alignment has something to do for that label. Locked, it must stay at 19.
    under->setLocked(true);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "alignBottom"));
    QVERIFY(placedAsBefore(under));
    stack->setIndex(steps);
    under->setLocked(false);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "alignBottom"));
    QCOMPARE(under->scenePos().y() + under->boundingRect().height(),
             title->scenePos().y() + title->boundingRect().height());
    // The label beside the title also ends at 5 + 8 = 13 mm, so aligning the bottoms leaves it
    // where it was.
    QVERIFY(placedAsBefore(beside));
}

void TestDesignSurface::geometryEditorLeavesALockedItem_data()
{
    // Every typed value differs from what the report holds, for example 15 against an x of 10 and
    // 60 against a line end of 40. An accepted entry could not go unnoticed.
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("x") << "title" << int(DIZPropertyEditor::XPosition) << "15";
    QTest::newRow("y") << "title" << int(DIZPropertyEditor::YPosition) << "12";
    QTest::newRow("width") << "title" << int(DIZPropertyEditor::Width) << "70";
    QTest::newRow("height") << "title" << int(DIZPropertyEditor::Height) << "20";
    QTest::newRow("line end x") << "rule" << int(DIZPropertyEditor::X2Position) << "60";
    QTest::newRow("line end y") << "rule" << int(DIZPropertyEditor::Y2Position) << "35";
}

// What is typed into the geometry editor for a locked item is refused, as the surface refuses a drag.
void TestDesignSurface::geometryEditorLeavesALockedItem()
{
    QFETCH(QString, id);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QVERIFY(openCrowdedTitle(QStringLiteral("lockedgeometry.rdx")));
    DIZSectionScene *header = scene(VedadoSection::PageHeader);
    VedadoItem *item = itemById(header, id);
    QVERIFY(item);
    // The title is still selected from opening the report. It is deselected so that the editor
    // shows the row's item, which may be the line.
    header->clearSelection();
    item->setSelected(true);
    QTRY_COMPARE(editorText(DIZPropertyEditor::ObjectName), item->tag());
    QWidget *area = m_document->designSection(header)->designArea();
    QTRY_VERIFY(area->hasFocus());
    // Locks the item through the shortcut, which needs the surface to have the focus, hence the
    // wait above.
    RealInput::key(QStringLiteral("ctrl+l"));
    QTRY_VERIFY(item->isLocked());
    const VedadoItem::Placement before = item->placement();
    const QString shown = editorText(row);
    const int steps = m_document->undoStack()->count();

    auto *table = m_window->propertyEditor()->findChild<QTableView *>(QStringLiteral("tableView"));
    QVERIFY(table);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, 1));
    QTest::keyClick(table, Qt::Key_F2);
    // The view deletes the spin box some time after the entry is finished. The QPointer becomes
    // null then, so the wait below accepts a spin box that is hidden as well as one that is gone.
    const QPointer<QDoubleSpinBox> spinBox = table->findChild<QDoubleSpinBox *>();
    // The cell still opens for a locked item; the entry is turned down only when it is committed.
    // The three checks at the end see to the item, the shown text and the undo stack.
    QVERIFY(spinBox && spinBox->isVisible());
    spinBox->selectAll();
    QTest::keyClicks(spinBox, typed);
    QTest::keyClick(spinBox, Qt::Key_Return);
    QTRY_VERIFY(!spinBox || !spinBox->isVisible());

    QVERIFY(item->placement() == before);
    QCOMPARE(editorText(row), shown);
    QCOMPARE(m_document->undoStack()->count(), steps);
}

// A section shows its scene from the top, under its ruler, whatever keys reach it.
void TestDesignSurface::pageKeysLeaveTheSectionInPlace()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("paged.rdx"));
    QVERIFY(title);
    auto *view =
        qobject_cast<QGraphicsView *>(m_document->designSection(scene(VedadoSection::PageHeader))->designArea());
    QVERIFY(view);
    QTRY_VERIFY(view->hasFocus());
    // The title's place in the viewport, which would change with any scrolling while its place on
    // the scene stayed the same.
    const QPoint shown = view->mapFromScene(title->scenePos());
    // These are keys with which a scroll area normally moves its contents. The position is
    // compared after each one, so that a later key cannot hide the effect of an earlier one.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home}) {
        QTest::keyClick(view, key);
        QCOMPARE(view->mapFromScene(title->scenePos()), shown);
    }
    QVERIFY(view->hasFocus());
    QVERIFY(title->isSelected());
}

// The zoom shortcuts reach every section, and the geometry editor stays on the section the user works in, whose
// height it would otherwise change.
void TestDesignSurface::zoomKeysKeepTheGeometryEditorOnItsSection()
{
    VedadoItem *title = openCrowdedTitle(QStringLiteral("zoomed.rdx"));
    QVERIFY(title);
    DIZDesignSection *header = m_document->designSection(scene(VedadoSection::PageHeader));
    QWidget *area = header->designArea();
    QTRY_VERIFY(area->hasFocus());
    DIZPropertyEditor *editor = m_window->propertyEditor();
    QCOMPARE(editor->section(), header);
    // The levels add up along the list: two steps in give 1 and 2, one step out goes back to 1,
    // and Ctrl+0 returns to 0.
    const struct
    {
        Qt::Key key;
        int level;
    } steps[] = {{Qt::Key_Plus, 1}, {Qt::Key_Plus, 2}, {Qt::Key_Minus, 1}, {Qt::Key_0, 0}};
    for (const auto &step : steps) {
        // The key goes to the header's area alone, yet all sections must reach the new level.
        // While they do, the editor has to keep both its section and the caption it shows.
        QTest::keyClick(area, step.key, Qt::ControlModifier);
        for (DIZDesignSection *section : m_document->designSections())
            QCOMPARE(section->designArea()->zoomLevel(), step.level);
        QCOMPARE(editor->section(), header);
        QCOMPARE(editorText(DIZPropertyEditor::SectionType), header->sectionScene()->caption());
    }
    // Zooming concerns the view and not the report, so there is nothing to save.
    QVERIFY(!m_document->isModified());
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestDesignSurface)
#include "tst_designsurface.moc"
