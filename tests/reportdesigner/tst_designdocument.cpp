/*
 * Drives the report designer's document as a user or host would: loading, selecting, editing,
 * undoing, copying, zooming, saving and closing, with the geometry and the saved text as evidence.
 * Each test gets a fresh window and folder from init(), opens documents through the helpers, and
 * leaves them in a list that cleanup() deletes before the window. Edits go through commands on the
 * document's undo stack, so their effect, their count and their reversal can all be checked.
 * Several tests measure processor time for a number of sections and for four times as many, to
 * show that the cost grows in step. Others feed numbers far out of range, or not numbers at all,
 * and check that what is kept stays drawable and can be saved.
 */
#include "Files.h"
#include "ModalDriver.h"
#include "PdfFile.h"
#include "ThreadClock.h"

#include "dizcommand.h"
#include "dizdef.h"
#include "dizdesignarea.h"
#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizfieldpropdialog.h"
#include "dizitemwidgetfactory.h"
#include "dizmainwindow.h"
#include "dizpropertyeditor.h"
#include "dizruler.h"
#include "dizsectionscene.h"
#include "dizshapepropertymanager.h"
#include "diztextpropertymanager.h"
#include "vedado.h"
#include "vedadographrenderer.h"
#include "vedadolabelitem.h"
#include "vedadolineitem.h"
#include "vedadorectitem.h"
#include "vedadoscale.h"
#include "vedadotextitem.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGesture>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

/// In a row's expected extent: more than the longest length a report holds, and less than a widget can be.
constexpr int bounded = -2;

// A report whose geometry does not fall on whole pixels: 10 mm is 47.24 pixels at 120 dpi.
const char *const sampleReport = R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="sample" type="report">
 <options>
  <pagesize width="210" height="297">CUSTOM</pagesize>
  <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>10</leftmargin><rightmargin>10</rightmargin>
 </options>
 <pageheader height="30">
  <label id="title" posX="10" posY="5" width="40.5" height="7.3" funcID="makeTitle">Title</label>
  <rectangle id="frame" posX="3.3" posY="2.7" width="100" height="20.1"/>
 </pageheader>
 <details>
  <detail height="12.7">
   <items>
    <field id="amount" posX="120.2" posY="1.1" width="33.3" height="6.6">amount</field>
    <line id="rule" fromX="0" fromY="11" toX="180.4" toY="11"/>
   </items>
  </detail>
 </details>
 <pagefooter height="10"/>
</Vedado>
)";

// What undo and redo must bring back for an item: the caption of its section, its placement and
// its stacking value. The placement holds position and size twice, in pixels and in millimetres,
// as describe() prints them.
struct Geometry
{
    QString section;
    VedadoItem::Placement placement;
    double z;

    bool operator==(const Geometry &other) const
    {
        return section == other.section && placement == other.placement && z == other.z;
    }
};

// Returns the report's items from the lowest to the topmost, so first() is the one at the bottom
// of the stack. The cast leaves out whatever else the scene draws that is no report item.
QList<VedadoItem *> reportItems(const QGraphicsScene *scene)
{
    QList<VedadoItem *> items;
    const QList<QGraphicsItem *> all = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : all) {
        if (auto *reportItem = dynamic_cast<VedadoItem *>(item))
            items.append(reportItem);
    }
    return items;
}

/// Every item of the document by its id, with where it is and in which section.
QMap<QString, Geometry> geometryOf(const DIZDocument *document)
{
    // Keyed by id, so two items with the same id would leave only the later one in the map. The
    // ids in a document have to differ for a comparison to see every item.
    QMap<QString, Geometry> geometry;
    for (const DIZDesignSection *section : document->designSections()) {
        for (VedadoItem *item : reportItems(section->sectionScene()))
            geometry.insert(item->id(), {section->sectionScene()->caption(), item->placement(), item->zValue()});
    }
    return geometry;
}

// Prints one line for each item. The result comes from qstrdup(), so it is an array that the
// caller must release with delete[]; differenceOf() does that through its array pointers.
char *describe(const QMap<QString, Geometry> &geometry)
{
    QStringList lines;
    for (auto entry = geometry.cbegin(); entry != geometry.cend(); ++entry) {
        const VedadoItem::Placement &p = entry->placement;
        // Each further arg() fills the lowest placeholder that is left, so the calls have to
        // follow the order of the text. Millimetres get six decimals, enough to show a value that
        // was recomputed from whole pixels.
        lines << QStringLiteral("%1 in %2: %3,%4 %5x%6 px, %7,%8 %9x%10 mm")
                     .arg(entry.key(), entry->section)
                     .arg(p.position.x())
                     .arg(p.position.y())
                     .arg(p.size.width())
                     .arg(p.size.height())
                     .arg(p.metricPosition.x(), 0, 'f', 6)
                     .arg(p.metricPosition.y(), 0, 'f', 6)
                     .arg(p.metricSize.width(), 0, 'f', 6)
                     .arg(p.metricSize.height(), 0, 'f', 6);
    }
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}

/// The first difference, or empty.
QString differenceOf(const QMap<QString, Geometry> &actual, const QMap<QString, Geometry> &expected)
{
    // The ids are compared first: a missing or additional item is reported as such, and the loop
    // below can then rely on finding each id in both maps.
    if (actual.keys() != expected.keys())
        return QStringLiteral("items %1 against %2")
            .arg(QStringList(actual.keys()).join(QLatin1Char(',')),
                 QStringList(expected.keys()).join(QLatin1Char(',')));
    for (const QString &id : expected.keys()) {
        // Only the equality operator is defined for the geometry, hence the negated comparison.
        if (!(actual[id] == expected[id])) {
            // Single-entry maps let describe() serve for one item as well as for a whole document.
            QMap<QString, Geometry> one{{id, actual[id]}}, other{{id, expected[id]}};
            std::unique_ptr<char[]> a(describe(one)), b(describe(other));
            return QStringLiteral("%1 (z %2)\nagainst %3 (z %4)")
                .arg(a.get())
                .arg(actual[id].z)
                .arg(b.get())
                .arg(expected[id].z);
        }
    }
    return QString();
}

/// A report of bare details, as many as asked, between a page header and footer.
QByteArray bareReport(int details)
{
    // Each detail makes one section, and the page header and footer two more: bareReport(300) is a
    // document of 302 sections.
    QByteArray report = R"(<Vedado version="2.24.2" name="bare"><pageheader height="10"/><details>)";
    for (int index = 0; index < details; ++index)
        report += R"(<detail height="6"/>)";
    return report + R"(</details><pagefooter height="10"/></Vedado>)";
}

/// Empty when the time that `measure` takes for four times `fewer` details is under six times its time for `fewer`,
/// otherwise both figures. Each is the quicker of two rounds, so that a busy machine does not decide; a warm-up round
/// goes first, and a round that fails gives a negative time.
QString outOfStep(const std::function<qint64(int)> &measure, int fewer, int perDetail)
{
    constexpr int times = 4;
    // The faster of two rounds counts, but a failed round gives a negative time and so wins the
    // comparison; a failure in either round is therefore not lost.
    const auto quicker = [&measure](int details) { return std::min(measure(details), measure(details)); };
    // Debug output is turned off while the clock runs, since writing a line for a section would be
    // measured with the work itself. The guard below restores the rules on every way out.
    QLoggingCategory::setFilterRules(QStringLiteral("vedado.debug=false"));
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // For 2000 details the warm-up takes 500. It loads what is needed only once, such as fonts and
    // plugins, which would otherwise be charged to the smaller count and hide growth.
    if (measure(fewer / 4) < 0)
        return QStringLiteral("the warm-up round failed");
    // The fewer go first: a call's arguments are taken in no fixed order.
    const qint64 few = quicker(fewer);
    // Passes the section counts as well as the times. With 1000 details of one section each, that
    // is 1 * 1000 + 2 = 1002 sections against 4002. The leading colons pick the function of the
    // same name outside this namespace.
    return ::outOfStep(few, quicker(times * fewer), times, perDetail * fewer + 2, perDetail * times * fewer + 2,
                       QStringLiteral("sections"));
}

/// A report of details that each hold a label and have a group with a header: two sections for each detail.
QByteArray groupedReport(int details)
{
    QString report = QStringLiteral(R"(<Vedado version="2.24.2" name="many"><pageheader height="10"/><details>)");
    for (int index = 0; index < details; ++index) {
        // The placeholder occurs twice and arg() fills both, so the index is the label's text and
        // also makes the group's id unique: g0, g1 and so on.
        report +=
            QStringLiteral(R"(<detail height="6"><items><label posX="1" posY="1" width="20" height="4">%1</label>)"
                           R"(</items><groups><group id="g%1" groupExp="x"><groupheader height="5"/></group>)"
                           R"(</groups></detail>)")
                .arg(index);
    }
    return (report + QStringLiteral(R"(</details><pagefooter height="10"/></Vedado>)")).toUtf8();
}

/// Delivers the events that wait in the queue and counts what reaches the objects meanwhile.
int deliverPostedEvents()
{
    // A filter on the application object sees each event before its receiver does. It also counts
    // events that are sent directly while a posted one is handled.
    struct Counter : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++count;
            // False lets the event go on to its receiver; true would swallow it and change what is
            // being measured.
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&counter);
    return counter.count;
}

} // namespace

class TestDesignDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untouchedReportKeepsItsGeometry();
    void editKeepsTheUntouchedCoordinate_data();
    void editKeepsTheUntouchedCoordinate();
    void randomEditsUndoAndRedoExactly();
    void copiesItemsIntoAnotherDocument();
    void deletedSectionTakesItsHistory();
    void refusedInsertionIsNotKept();
    void alignmentAndOrderMarkModified();
    void geometryEditorRecordsTheEditedItem();
    void geometryEditorShowsMillimetres();
    void toolbarCodesReachTheirKinds();
    void typedFontSizeThatIsNoSizeChangesNothing();
    void richTextShowsTheToolbarsStyle();
    void closingAnotherReportLeavesTheToolsOnThisOne();
    void selectingAShapeChangesNothing();
    void itemEditKeepsTheFunction();
    void acceptedFieldDialogReachesTheFactory();
    void failedSaveKeepsTheName();
    void newReportsAreNumbered();
    void savingAnUntitledReportAsksForAName();
    void showsSectionsAtEveryZoom_data();
    void showsSectionsAtEveryZoom();
    void boundsSectionsOfAbsurdPages_data();
    void boundsSectionsOfAbsurdPages();
    void boundsItemsOfAbsurdGeometry_data();
    void boundsItemsOfAbsurdGeometry();
    void boundsPastedItems_data();
    void boundsPastedItems();
    void pastesManyItemsAtOnce();
    void loadsManySectionsAtOnce();
    void addedGroupsGrowWithTheSections();
    void sectionsKeepNoGesturesEach();
    void loadAndFreeGrowWithTheSections_data();
    void loadAndFreeGrowWithTheSections();
    void shownDocumentGrowsWithTheSections_data();
    void shownDocumentGrowsWithTheSections();
    void loadLeavesTheHostsQueuedCallsToTheEventLoop();
    void loadLeavesTheScenesNoTimers();

private:
    /// The sample report, with a text inserted in its detail beside the page header's title.
    struct SampleWithText
    {
        // The tests unpack this structure by position, so the order of the members is part of its
        // use. When the sample does not load, all of them stay null, which is why the tests check
        // the document before anything else.
        DIZDocument *document = nullptr;
        DIZSectionScene *header = nullptr;
        DIZSectionScene *detail = nullptr;
        VedadoTextItem *text = nullptr;
        VedadoLabelItem *label = nullptr;
    };

    DIZDocument *openSample();
    SampleWithText openSampleWithText();
    DIZDocument *newDocument();
    DIZSectionScene *scene(DIZDocument *document, VedadoSection::Type type) const;
    VedadoItem *item(DIZDocument *document, const QString &id) const;
    // Goes through a command on the undo stack, as the designer's tools do, so each call adds an
    // entry that tests counting commands must reckon with.
    VedadoItem *insert(DIZSectionScene *scene, VedadoItem::ObjectType type, const QRectF &rect);
    void select(DIZSectionScene *scene, const QList<VedadoItem *> &items);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<DIZMainWindow> m_window;
    // The documents that cleanup() deletes. A test that deletes one itself has to take it out of
    // the list first, or it would be deleted twice.
    QList<DIZDocument *> m_documents;
};

// Qt Test runs this before each test function and before each row of its data, so no state of the
// window carries over from one to the next.
void TestDesignDocument::init()
{
    // Assigning a new folder removes the previous one with the files in it.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_window = std::make_unique<DIZMainWindow>();
    m_window->resize(1200, 800);
    m_window->show();
    // Waits until the window is really on the screen, because the tests go on to type keys into
    // its widgets and to look at what is visible.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDesignDocument::cleanup()
{
    // The documents were built with the window as their argument and work with its editors and
    // managers, so they go while the window still exists.
    qDeleteAll(m_documents);
    m_documents.clear();
    m_window.reset();
}

DIZDocument *TestDesignDocument::openSample()
{
    // The path is the same for each call within a test. Two calls give two separate documents that
    // were loaded from one file.
    const QString path = writeFile(m_folder->filePath(QStringLiteral("sample.rdx")), sampleReport);
    auto *document = new DIZDocument(m_window.get());
    // A document that fails to load is deleted here and never enters the list; callers get null
    // and check for it.
    if (!document->load(path)) {
        delete document;
        return nullptr;
    }
    m_documents.append(document);
    return document;
}

DIZDocument *TestDesignDocument::newDocument()
{
    auto *document = new DIZDocument(m_window.get());
    // The placeholder in the pattern takes the running number of new reports. Such a document
    // starts with three sections and counts as untitled.
    document->newFile(QStringLiteral("report%1.rdx"));
    m_documents.append(document);
    return document;
}

// Returns the first section of the kind in the document's order, or null when there is none; a
// report with several details yields only the first.
DIZSectionScene *TestDesignDocument::scene(DIZDocument *document, VedadoSection::Type type) const
{
    for (DIZDesignSection *section : document->designSections()) {
        if (section->sectionScene()->type() == type)
            return section->sectionScene();
    }
    return nullptr;
}

// Searches all sections, as a caller knows an item by its id and not by where it lies. The first
// match is returned, null when there is none.
VedadoItem *TestDesignDocument::item(DIZDocument *document, const QString &id) const
{
    for (DIZDesignSection *section : document->designSections()) {
        for (VedadoItem *item : reportItems(section->sectionScene())) {
            if (item->id() == id)
                return item;
        }
    }
    return nullptr;
}

TestDesignDocument::SampleWithText TestDesignDocument::openSampleWithText()
{
    SampleWithText sample;
    sample.document = openSample();
    if (!sample.document)
        return sample;
    sample.header = scene(sample.document, VedadoSection::PageHeader);
    sample.detail = scene(sample.document, VedadoSection::Detail);
    // The cast is unchecked and relies on the requested type: a command for a Text makes a text
    // item. The insertion also leaves one command on the stack and the document modified.
    sample.text = static_cast<VedadoTextItem *>(insert(sample.detail, VedadoItem::Text, QRectF(10, 10, 60, 20)));
    sample.label = static_cast<VedadoLabelItem *>(item(sample.document, QStringLiteral("title")));
    return sample;
}

VedadoItem *TestDesignDocument::insert(DIZSectionScene *scene, VedadoItem::ObjectType type, const QRectF &rect)
{
    // Both a rectangle and a line are set, so the same helper serves boxes and lines; a line runs
    // from the rectangle's top left to its bottom right corner.
    auto *command = new DIZInsertItemCommand(nullptr, scene, type, 0, rect.topLeft());
    command->setRect(rect);
    command->setLine(QLineF(rect.topLeft(), rect.bottomRight()));
    // Pushing hands the command to the stack, which owns it from then on, and runs its redo() at
    // once. Only after that is there an item to return.
    scene->document()->undoStack()->push(command);
    return command->item();
}

void TestDesignDocument::select(DIZSectionScene *scene, const QList<VedadoItem *> &items)
{
    // Clears the given scene only; a selection in another section's scene stays. Some tests rely
    // on this to have items of two sections selected together.
    scene->clearSelection();
    // Items are selected one by one in the order of the list, and the first becomes the reference
    // that alignment measures the others by.
    for (VedadoItem *item : items)
        item->setSelected(true);
}

// A report that was only opened and looked at must be saved with the numbers it was loaded with.
// Recomputing them from pixels would show: 3.3 mm at 120 dpi is 15.59 pixels, and the 16 it rounds
// to are 3.387 mm.
void TestDesignDocument::untouchedReportKeepsItsGeometry()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    QVERIFY(!document->isModified());
    const QString before = document->saveToString();

    // Selecting items and showing them in the geometry editor is no change.
    QVERIFY(m_window->propertyEditor());
    m_window->propertyEditor()->show();
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    // First a single item and then all of them, as the geometry editor deals with one item and
    // with several.
    select(header, {item(document, QStringLiteral("title"))});
    select(header, reportItems(header));
    QVERIFY(!document->isModified());

    const QString savedPath = m_folder->filePath(QStringLiteral("saved.rdx"));
    QVERIFY(document->save(savedPath));
    const QString saved = QString::fromUtf8(readFile(savedPath));
    // A file's declaration names its encoding; a string's has none.
    QCOMPARE(saved.section(QLatin1Char('\n'), 1), before.section(QLatin1Char('\n'), 1));
    // Lengths are written with three decimals, so 40.5 comes back as 40.500. The list also holds
    // the function id, which is no geometry but must survive the save as well.
    for (const char *attribute : {R"(posX="10.000")", R"(width="40.500")", R"(height="7.300")", R"(posX="3.300")",
                                  R"(width="33.300")", R"(toX="180.400")", R"(funcID="makeTitle")"})
        QVERIFY2(saved.contains(QLatin1String(attribute)), attribute);
}

// Each row has a key, its modifiers, the attributes that must be saved as they were loaded, and
// one that must be gone. An arrow alone moves the items and Shift with an arrow resizes them.
void TestDesignDocument::editKeepsTheUntouchedCoordinate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("changed");
    // 4 and 33.33 mm fall between pixels at the designer's resolution; 12.7 mm is half an inch, a whole number of
    // pixels at any usual one.
    const QStringList xAndWidth = {R"(posX="4.000")",  R"(posX="12.700")",  R"(posX="33.330")",
                                   R"(width="4.300")", R"(width="12.700")", R"(width="33.330")"};
    const QStringList yAndHeight = {R"(posY="1.100")", R"(height="6.600")", R"(height="3.330")"};
    // Moving down changes y only, so each x and width has to stay to the last decimal. The lost
    // value 1.100 is the y that the three items share.
    QTest::newRow("moved down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << xAndWidth << R"(posY="1.100")";
    QTest::newRow("moved right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << yAndHeight << R"(posX="4.000")";
    QTest::newRow("made taller") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << xAndWidth
                                 << R"(height="6.600")";
    QTest::newRow("made wider") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << yAndHeight
                                << R"(width="4.300")";
}

void TestDesignDocument::editKeepsTheUntouchedCoordinate()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, kept);
    QFETCH(QString, changed);
    const QString path = writeFile(m_folder->filePath(QStringLiteral("untouched.rdx")), R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="untouched" type="report">
 <details>
  <detail height="30">
   <items>
    <label id="a" posX="4" posY="1.1" width="4.3" height="6.6">A</label>
    <label id="b" posX="12.7" posY="1.1" width="12.7" height="6.6">B</label>
    <rectangle id="c" posX="33.33" posY="1.1" width="33.33" height="3.33"/>
   </items>
  </detail>
 </details>
</Vedado>
)");
    auto *document = new DIZDocument(m_window.get());
    // Entered in the list before loading, so that cleanup() frees the document even when the load
    // fails and the test stops there.
    m_documents.append(document);
    QVERIFY(document->load(path));
    DIZSectionScene *detail = scene(document, VedadoSection::Detail);
    // With snapping on, the key step would be rounded to the grid and might also shift the
    // coordinate that has to stay.
    detail->setSnapX(false);
    detail->setSnapY(false);
    select(detail, reportItems(detail));
    // The event is handed to the document directly, so the outcome does not depend on which widget
    // has the focus.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    document->keyboardAction(&event);
    QVERIFY(document->isModified());

    const QString saved = document->saveToString();
    // Keeps only the lines that hold an item. The heights of the sections are left out, as they
    // could match an attribute by chance.
    const QString items = saved.split(QLatin1Char('\n')).filter(QStringLiteral("posX=")).join(QLatin1Char('\n'));
    for (const QString &attribute : kept)
        QVERIFY2(items.contains(attribute), qPrintable(attribute + QLatin1Char('\n') + items));
    // What did change is saved from its new pixels.
    QVERIFY2(!items.contains(changed), qPrintable(changed + QLatin1Char('\n') + items));
}

// Runs a long mixture of edits, then undoes and redoes all of them and compares geometry and saved
// text at both ends. It catches commands that restore nearly the right place, which would add up
// over many steps.
void TestDesignDocument::randomEditsUndoAndRedoExactly()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    for (DIZDesignSection *section : document->designSections()) {
        section->sectionScene()->setSnapX(true);
        section->sectionScene()->setSnapY(true);
    }
    // Taken before the first edit; undoing everything has to lead back to exactly this state.
    const QMap<QString, Geometry> start = geometryOf(document);
    const QString startText = document->saveToString();
    const QList<DIZSectionScene *> scenes = {scene(document, VedadoSection::PageHeader),
                                             scene(document, VedadoSection::Detail)};

    // The fixed seed makes each run choose the same edits, so a failure can be repeated and
    // stepped through.
    QRandomGenerator random(20261228);
    // Takes each item with an even chance and falls back to the lowest one when none was drawn.
    // The result is empty only for a scene that holds no items, and such a round is skipped.
    const auto randomItems = [&](DIZSectionScene *scene) {
        QList<VedadoItem *> chosen;
        for (VedadoItem *item : reportItems(scene)) {
            if (random.bounded(2))
                chosen.append(item);
        }
        if (chosen.isEmpty() && !reportItems(scene).isEmpty())
            chosen.append(reportItems(scene).first());
        return chosen;
    };
    constexpr int edits = 200;
    for (int edit = 0; edit < edits; ++edit) {
        DIZSectionScene *scene = scenes.at(random.bounded(scenes.size()));
        const QList<VedadoItem *> chosen = randomItems(scene);
        if (chosen.isEmpty())
            continue;
        // Selected before the edit because the alignment and key operations work on the selection
        // and not on an item passed to them.
        select(scene, chosen);
        VedadoItem *first = chosen.first();
        switch (random.bounded(7)) {
        case 0: // a drag of the selection
            // The upper bound of bounded() is exclusive, so 41 allows shifts from -40 to 40. Each
            // item gets a shift of its own, so the command has to remember a place for each and
            // not one common offset.
            for (VedadoItem *item : chosen)
                item->setPos(item->pos() + QPointF(random.bounded(-40, 41), random.bounded(-20, 21)));
            // The items are moved first and the command is recorded afterwards, as at the end of a
            // drag with the mouse. The command therefore has to know the earlier place by itself.
            scene->moveItemCommand(first, true);
            break;
        case 1: // a drag of a handle
            // Size and position change together, as they do when a handle on the left side is
            // dragged, and one command has to cover both.
            first->resize(first->currentSize() + QSizeF(random.bounded(-5, 15), random.bounded(-5, 10)));
            first->setPos(first->pos() + QPointF(random.bounded(-3, 4), 0));
            scene->resizeItemCommand(first);
            break;
        case 2: {
            // Four keys with three modifiers cover the moves and the resizes that the keyboard
            // offers, some of which may change nothing.
            const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
            QKeyEvent key(QEvent::KeyPress, keys[random.bounded(4)], modifiers[random.bounded(3)]);
            document->keyboardAction(&key);
            break;
        }
        case 3:
            // The operations are taken from a contiguous range of the enumeration; the added one
            // includes AlignSameHeight, since the bound is exclusive.
            document->itemAlignmentOperation(static_cast<DIZDocument::ItemOperation>(
                random.bounded(int(DIZDocument::AlignLeft), int(DIZDocument::AlignSameHeight) + 1)));
            break;
        case 4:
            insert(scene, VedadoItem::Rectangle,
                   QRectF(random.bounded(300), random.bounded(40), 10 + random.bounded(50), 10 + random.bounded(20)));
            break;
        case 5:
            // Removes only while more than three items are left and adds an ellipse otherwise, so
            // a scene does not run empty and leave the later rounds without anything to edit.
            if (reportItems(scene).size() > 3)
                scene->removeItemCommand(nullptr, true);
            else
                insert(scene, VedadoItem::Ellipse, QRectF(random.bounded(300), 5, 20, 20));
            break;
        case 6:
            // Lines have a command of their own, because their ends change and not a size. The
            // first end stays and the second moves by up to nine pixels sideways and six down.
            if (first->objectType() == VedadoItem::Line) {
                auto *line = static_cast<VedadoLineItem *>(first);
                line->setLine(QLineF(line->line().p1(), line->line().p2() + QPointF(random.bounded(-9, 10), 6)));
                scene->lineItemChangeCommand(line);
            } else {
                // A save in between converts what moved into millimetres.
                document->saveToString();
            }
            break;
        }
    }
    // Geometry as it is saved: a save gives moved items their millimetres.
    const QString endText = document->saveToString();
    const QMap<QString, Geometry> end = geometryOf(document);
    // Guards the test itself: edits that cancelled each other out would make the comparisons below
    // prove nothing.
    QVERIFY(end != start);

    QUndoStack *stack = document->undoStack();
    // More than 100 of the 200 rounds must have left a command, so that undoing is tried on a long
    // history.
    QVERIFY2(stack->count() > edits / 2, qPrintable(QString::number(stack->count())));
    while (stack->canUndo())
        stack->undo();
    QCOMPARE(differenceOf(geometryOf(document), start), QString());
    QCOMPARE(document->saveToString(), startText);
    // Being back at the start does not make the document unmodified again.
    QVERIFY(document->isModified());

    while (stack->canRedo())
        stack->redo();
    // A redone insertion takes a new z value, as the tool gave it; everything else is as it was.
    document->saveToString();
    // Read after the save above, so that both sides have gone through the same conversion from
    // pixels to millimetres.
    QMap<QString, Geometry> redone = geometryOf(document);
    // Takes over the z values of the first run by id, which leaves section, position and size to
    // be compared.
    for (auto entry = redone.begin(); entry != redone.end(); ++entry)
        entry->z = end.value(entry.key()).z;
    QCOMPARE(differenceOf(redone, end), QString());
}

// Copies two items from one report's detail into another report's page header and checks what a
// paste changes: the ids and the place, but not the stacking value.
void TestDesignDocument::copiesItemsIntoAnotherDocument()
{
    DIZDocument *source = openSample();
    QVERIFY(source);
    DIZSectionScene *detail = scene(source, VedadoSection::Detail);
    VedadoItem *amount = item(source, QStringLiteral("amount"));
    VedadoItem *rule = item(source, QStringLiteral("rule"));
    select(detail, {amount, rule});
    // Copy and paste act on the document's current scene, so it has to be set on both sides before
    // the call.
    source->setCurrentScene(detail);
    source->copy();
    // The fragment is kept by the window and not by the document, which is what lets another
    // document of the same window paste it.
    const QString copied = m_window->copyXML();
    QVERIFY(copied.contains(QLatin1String("<copy>")));
    QVERIFY(copied.contains(QLatin1String(R"(id="amount")")));

    DIZDocument *target = newDocument();
    QVERIFY(target && target != source);
    DIZSectionScene *header = scene(target, VedadoSection::PageHeader);
    target->setCurrentScene(header);
    target->paste();
    const QList<VedadoItem *> pasted = reportItems(header);
    QCOMPARE(pasted.size(), 2);
    // Each pasted item is a command of its own, so two undo steps are needed to empty the header
    // again.
    QCOMPARE(target->undoStack()->count(), 2);
    QVERIFY(target->isModified());
    for (VedadoItem *item : pasted) {
        QVERIFY(item->isSelected());
        QVERIFY(item->id() != QLatin1String("amount") && item->id() != QLatin1String("rule"));
        // A pasted item gets a new id of five characters and not the original's, so ids stay
        // distinct when a fragment is pasted beside its source.
        QCOMPARE(item->id().size(), 5);
        const VedadoItem *original = item->objectType() == VedadoItem::Field ? amount : rule;
        // Pasted items lie one grid step to the right and down from the original, then snapped to
        // the grid, so that a copy does not cover its original.
        QCOMPARE(item->scenePos(),
                 header->snapToPoint(original->scenePos() + QPointF(header->gridX(), header->gridY())));
        QCOMPARE(item->zValue(), original->zValue());
    }
    target->undoStack()->undo();
    target->undoStack()->undo();
    QVERIFY(reportItems(header).isEmpty());

    // Text that is no fragment pastes nothing and says nothing.
    m_window->setCopyXML(QStringLiteral("<nothing/>"));
    target->paste();
    QVERIFY(reportItems(header).isEmpty());
}

void TestDesignDocument::boundsPastedItems_data()
{
    QTest::addColumn<QString>("number");
    // Two numbers far beyond any length, one just below the smallest 32-bit integer, and the two
    // special values that a conversion from text also accepts.
    for (const char *number : {"-1e18", "1e300", "-2147483649", "nan", "inf"})
        QTest::newRow(number) << QString::fromLatin1(number);
}

// Pastes a graph and a line with the same number in each attribute. What arrives must lie within
// the longest length that a report holds, in either direction.
void TestDesignDocument::boundsPastedItems()
{
    QFETCH(QString, number);
    DIZDocument *document = newDocument();
    QVERIFY(document);
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    document->setCurrentScene(header);
    m_window->setCopyXML(
        QStringLiteral(R"(<Vedado version="2.24.2"><copy><graph posX="%1" posY="%1" width="%1" height="%1"/>)"
                       R"(<line fromX="%1" fromY="%1" toX="%1" toY="%1" lineWidth="%1"/></copy></Vedado>)")
            .arg(number));
    document->paste();
    const QList<VedadoItem *> pasted = reportItems(header);
    QCOMPARE(pasted.size(), 2);
    const double largest = VedadoScale::LargestLength;
    // The range lies around zero, since positions left of or above the section's corner are
    // allowed.
    const QRectF range(-largest, -largest, 2 * largest, 2 * largest);
    for (VedadoItem *item : pasted) {
        const QSizeF size = item->metricSize();
        QVERIFY(range.contains(item->metricPosition()));
        QVERIFY(std::abs(size.width()) <= largest && std::abs(size.height()) <= largest);
        // A line has a second end and a width besides its placement, and these are bounded as
        // well.
        if (auto *line = dynamic_cast<VedadoLineItem *>(item)) {
            QVERIFY(range.contains(line->metricPos2()));
            QVERIFY(std::abs(line->lineWidth()) <= largest);
        }
    }
    // Painting the document into a picture runs the drawing code with the bounded values, where a
    // pixel count beyond an integer would do harm.
    document->grab();

    // A typed value is bounded on its way in too.
    VedadoItem *graph =
        pasted.constFirst()->objectType() == VedadoItem::Graph ? pasted.constFirst() : pasted.constLast();
    // The setter gets the raw number together with a height of 1e308, and the height must come out
    // as exactly the largest length. Setting by code has to bound the value just as reading a file
    // does.
    graph->setMetricSize({number.toDouble(), 1e308});
    graph->updateSize();
    QVERIFY(std::abs(graph->metricSize().width()) <= largest);
    QCOMPARE(graph->metricSize().height(), largest);
    document->grab();
    QVERIFY(!document->saveToString().isEmpty());
}

// Pastes 40,000 labels in one go. The count is high enough that work which reads the whole
// selection again for each item would take minutes.
void TestDesignDocument::pastesManyItemsAtOnce()
{
    // Each pasted item is selected as it comes; the property editors once read the whole selection again for each,
    // and 16,000 items took 42 s.
    constexpr int count = 40000;
    DIZDocument *document = newDocument();
    QVERIFY(document);
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    document->setCurrentScene(header);
    QString fragment = QStringLiteral(R"(<Vedado version="2.24.2"><copy>)");
    for (int index = 0; index < count; ++index) {
        // The first label lies at 60 mm and all others at 2 mm, so the check of a position beyond
        // 50 mm tells the first one from the rest.
        fragment += QStringLiteral(R"(<label posX="%1" posY="0" width="20" height="5">%2</label>)")
                        .arg(index == 0 ? 60 : 2)
                        .arg(index);
    }
    m_window->setCopyXML(fragment + QStringLiteral("</copy></Vedado>"));
    document->paste();

    const QList<VedadoItem *> pasted = reportItems(header);
    QCOMPARE(pasted.size(), count);
    // Selecting thousands of items must not skip any of them, so the whole list is asked.
    QVERIFY(std::all_of(pasted.cbegin(), pasted.cend(), [](const VedadoItem *item) { return item->isSelected(); }));
    // The first item was the only one selected for a moment, and stays the scene's first.
    VedadoItem *first = header->firstSelectedItem();
    QVERIFY(first && first->metricPosition().x() > 50);
    // One command for each label, even though they came from a single paste.
    QCOMPARE(document->undoStack()->count(), count);
}

// Loads 2000 details with a group header each and checks that hardly any events are left waiting,
// then that the sections are laid out one below the other.
void TestDesignDocument::loadsManySectionsAtOnce()
{
    // Each section's widgets post events of their own, and Qt searches the whole queue whenever it posts a layout
    // request to a widget that has one waiting or deletes such a widget: 6,000 sections took 4 s to load and 14 s to
    // free when nothing ran the event loop in between.
    constexpr int details = 2000;
    // Each group header writes a debug line.
    QLoggingCategory::setFilterRules(QStringLiteral("vedado.debug=false"));
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("many.rdx")), groupedReport(details))));
    // A detail and its group header are two sections, and the page header and footer add two: 4002
    // in all.
    QCOMPARE(document->designSections().size(), 2 * details + 2);
    // Counts what reaches any object once the queue is delivered. Fewer than 1000 events for 4002
    // sections means that the load did not leave even one for each.
    const int waiting = deliverPostedEvents();
    QVERIFY2(waiting < 1000, qPrintable(QString::number(waiting)));

    // Once shown, the column holds the sections in their layout order, one below the other.
    document->resize(700, 500);
    // The layout gives the sections their places only when the document is shown and its events
    // have run, so both come before the positions are read.
    document->show();
    QCoreApplication::processEvents();
    const QLayout *column = document->widget()->layout();
    QCOMPARE(column->count(), 2 * details + 2);
    // Walks down the column with the place where the next section must begin and the index that
    // the next must exceed. Starting at -1 lets the first section have index 0.
    int bottom = 0;
    int order = -1;
    for (int index = 0; index < column->count(); ++index) {
        auto *section = qobject_cast<DIZDesignSection *>(column->itemAt(index)->widget());
        QVERIFY(section && section->isVisible());
        QVERIFY(section->sectionScene()->layoutIndex() > order);
        order = section->sectionScene()->layoutIndex();
        QCOMPARE(section->y(), bottom);
        // QRect::bottom() is the last row inside the rectangle, hence the added one: a section at
        // 0 with a height of 40 ends at row 39, and the next begins at 40.
        bottom = section->geometry().bottom() + 1;
    }
}

// Adds sections to a new report through its definition and times the update that shows them, for
// 2000 details and for 8000.
void TestDesignDocument::addedGroupsGrowWithTheSections()
{
    // Sections added through the definition, as the group dialog adds them, and not read from a file: each new scene
    // queued calls to itself, and Qt searched the whole queue of them for each section's widgets, so that 20,000 group
    // headers took 13 s to show.
    const auto addAndShow = [this](int details) -> qint64 {
        DIZDocument *document = newDocument();
        if (!document)
            return -1;
        // Takes the document out of the list before deleting it, as cleanup() would delete it
        // again. The guard runs after the return value has been read from the clock, so freeing
        // the sections is not part of the time.
        const auto close = qScopeGuard([this, document] {
            m_documents.removeOne(document);
            delete document;
        });
        ThreadClock timer;
        timer.start();
        DIZDef *definition = document->reportDef();
        for (int index = 0; index < details; ++index)
            definition->addGroupHeader(definition->addGroup(definition->addDetail()));
        document->updateSectionsByReportDef();
        // A new report has three sections to begin with, so 2000 details lead to 4003.
        if (document->designSections().size() != 2 * details + 3)
            return -1;
        return timer.nsecsElapsed();
    };
    const QString failure = outOfStep(addAndShow, 2000, 2);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Shows a document of 502 sections and checks that the number of gesture objects hardly grows, by
// fewer than 50.
void TestDesignDocument::sectionsKeepNoGesturesEach()
{
    // A scroll area pans by touch, and Qt keeps a gesture for each viewport that has had an event, which it searches
    // whenever a widget that pans goes: a window that had held 40,000 sections took 0.4 s to close, growing with the
    // square of their number.
    constexpr int details = 500;
    // The window and its tools may have gestures of their own, so only the difference counts.
    const int before = qApp->findChildren<QGesture *>().size();
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("gestures.rdx")), bareReport(details))));
    document->show();
    // A gesture comes with the first event that a viewport receives, so the events have to run
    // before the objects are counted.
    QCoreApplication::processEvents();
    const int gestures = qApp->findChildren<QGesture *>().size() - before;
    QVERIFY2(gestures < details / 10, qPrintable(QString::number(gestures)));
}

void TestDesignDocument::loadAndFreeGrowWithTheSections_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<int>("fewer");
    // Bare details give one section each and grouped ones two, so half as many grouped details
    // make about the same number of sections, 2002 each.
    QTest::newRow("bare details") << false << 2000;
    QTest::newRow("details with an item and a group header") << true << 1000;
}

// Times a load and the deletion of the document together, without showing it, for the given number
// of details and for four times as many.
void TestDesignDocument::loadAndFreeGrowWithTheSections()
{
    // Qt searches its whole queue of posted events whenever it deletes an object that has one waiting, posts a layout
    // request to it or delivers its events, and all of its timers when an object with one dies; each section brings
    // a dozen events and a timer. A load and a free that leave them to the event loop, or deliver them an object at a
    // time, grow with the square of the sections: 10,000 took 6 s to load and 3 s to free.
    QFETCH(bool, grouped);
    QFETCH(int, fewer);
    const int perDetail = grouped ? 2 : 1;
    const auto loadAndFree = [this, grouped, perDetail](int details) -> qint64 {
        // The file is written before the clock starts, so the time holds only the work of the
        // designer.
        const QString path = writeFile(m_folder->filePath(QStringLiteral("many%1.rdx").arg(details)),
                                       grouped ? groupedReport(details) : bareReport(details));
        ThreadClock timer;
        timer.start();
        // Held here and not in the list, so that it is freed on each way out and can be deleted
        // while the clock runs.
        auto document = std::make_unique<DIZDocument>(m_window.get());
        if (!document->load(path) || document->designSections().size() != perDetail * details + 2)
            return -1;
        // Deleted before the time is read, because freeing the sections is half of what is
        // measured.
        document.reset();
        return timer.nsecsElapsed();
    };
    const QString failure = outOfStep(loadAndFree, fewer, perDetail);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestDesignDocument::shownDocumentGrowsWithTheSections_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("opened, scrolled to the end and closed") << false;
    QTest::newRow("zoomed in and back when shown") << true;
}

// Times a document in its window, either from opening to closing or for zooming in and back alone.
// Each round closes its document again, so the next starts with the same window.
void TestDesignDocument::shownDocumentGrowsWithTheSections()
{
    // Opened as File > Open does, the document is shown in its window and then zoomed to one to one. Each shown
    // section that was resized or repainted, or that had just been shown, made Qt clip it against all of its siblings,
    // and each resize emitted a signal whose slot asked Qt for the sender among every section's connections: 5,000
    // took 6.5 s to open, and 4,000 4.5 s to zoom in and back.
    QFETCH(bool, zoomed);
    const auto measure = [this, zoomed](int details) -> qint64 {
        const QString path =
            writeFile(m_folder->filePath(QStringLiteral("shown%1.rdx").arg(details)), bareReport(details));
        ThreadClock timer;
        timer.start();
        if (!m_window->load(path))
            return -1;
        // The guarded pointer turns null when the document is deleted, which the check after
        // closing relies on.
        QPointer<DIZDocument> document = m_window->activeDocument();
        if (!document || document->designSections().size() != details + 2)
            return -1;
        // Without this the document would be loaded but not yet laid out or painted, and that cost
        // would be missing from the time.
        QCoreApplication::processEvents();
        qint64 elapsed = 0;
        // The clock starts anew here, so opening does not count for the zoom, and the time is
        // taken before the scrolling and closing below.
        if (zoomed) {
            timer.restart();
            m_window->zoomIn();
            QCoreApplication::processEvents();
            m_window->zoomOne();
            QCoreApplication::processEvents();
            elapsed = timer.nsecsElapsed();
            // The scale must be exactly one again, otherwise the zoom did not do the work that was
            // timed.
            if (document->zoomScale() != 1.0)
                return -1;
        }
        // Scrolling to the end brings the last section on the screen; its visible region proves
        // that it was really shown and not skipped.
        document->verticalScrollBar()->setValue(document->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        if (document->designSections().constLast()->visibleRegion().isEmpty())
            return -1;
        // The document sits in a window of its own inside the main window, and closing that one is
        // what a user does.
        document->parentWidget()->close();
        // Closing deletes with deleteLater(), and such an event waits for control to return to an
        // event loop. It is delivered here by its type, so that freeing is timed and can be
        // checked at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (document)
            return -1;
        // A round without zoom covers opening, scrolling, closing and freeing; a round with zoom
        // only the two zoom steps.
        return zoomed ? elapsed : timer.nsecsElapsed();
    };
    const QString failure = outOfStep(measure, 1000, 1);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A load may deliver events of its own sections early, but not those of the program around it. A
// host's queued call that ran in the middle of a load could meet a half-built document.
void TestDesignDocument::loadLeavesTheHostsQueuedCallsToTheEventLoop()
{
    QObject host;
    int called = 0;
    // Posted before the load starts, so it waits in the same queue as the events that the new
    // sections post.
    QMetaObject::invokeMethod(
        &host, [&called] { ++called; }, Qt::QueuedConnection);
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("bare.rdx")), bareReport(300))));
    // Still zero after 302 sections were loaded; only the event loop below may make the call.
    QCOMPARE(called, 0);
    QCoreApplication::processEvents();
    QCOMPARE(called, 1);
}

// Checks each scene and all objects below it for running timers right after a load, before any
// event loop could have let them run out.
void TestDesignDocument::loadLeavesTheScenesNoTimers()
{
    // Qt searches all of the thread's timers for each object with one that dies.
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("grouped.rdx")), groupedReport(20))));
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QVERIFY(dispatcher);
    for (const DIZDesignSection *section : document->designSections()) {
        // The search goes through all levels but does not return the scene itself, so that is put
        // in front.
        QList<QObject *> objects = section->sectionScene()->findChildren<QObject *>();
        objects.prepend(section->sectionScene());
        for (QObject *object : qAsConst(objects))
            QVERIFY2(dispatcher->registeredTimers(object).isEmpty(), qPrintable(section->sectionScene()->caption()));
    }
}

// Removing a section must also remove the undo entries that point into it, while those of other
// sections keep working. The document and the editor have to let go of it as well.
void TestDesignDocument::deletedSectionTakesItsHistory()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZDef *def = document->reportDef();
    VedadoSection *footer = def->addReportFooter();
    // The definition creates the footer, and this call gives it a design section in the document;
    // before it there is nothing to make current.
    document->updateSectionsByReportDef();
    // The definition hands out a section, and the cast shows that it is also the scene that the
    // designer draws.
    auto *scene = qobject_cast<DIZSectionScene *>(footer);
    QVERIFY(scene && document->designSection(scene));
    document->setCurrentScene(scene);
    document->setCurrentDesignSection(document->designSection(scene));
    DIZPropertyEditor *editor = m_window->propertyEditor();
    QVERIFY(editor);
    editor->show();

    VedadoItem *inserted = insert(scene, VedadoItem::Rectangle, QRectF(10, 10, 40, 20));
    QVERIFY(inserted);
    select(scene, {inserted});
    inserted->setPos(60, 12);
    scene->moveItemCommand(inserted, true);
    VedadoItem *second = insert(scene, VedadoItem::Ellipse, QRectF(100, 10, 30, 20));
    scene->removeItemCommand(second, false); // The command now holds the ellipse.
    // The local variable hides the method of the same name, hence the explicit object.
    DIZSectionScene *header = this->scene(document, VedadoSection::PageHeader);
    VedadoItem *title = item(document, QStringLiteral("title"));
    select(header, {title});
    const QPointF original = title->scenePos();
    title->setPos(title->pos() + QPointF(30, 0));
    header->moveItemCommand(title, true);
    QUndoStack *stack = document->undoStack();
    // Four commands belong to the footer, namely insert, move, insert and remove, and the last is
    // the header's move.
    QCOMPARE(stack->count(), 5);

    // From here on the scene and the items in it are gone, so the pointers to them must not be
    // used any more.
    def->removeReportFooter();
    QVERIFY(!document->currentScene());
    QVERIFY(!document->currentDesignSection());
    QVERIFY(!editor->section());
    QVERIFY(!document->designSection(footer));

    // The header's move still undoes and redoes; the footer's commands leave the stack as they are reached.
    const QPointF moved = title->scenePos();
    // The header's move is the last command, so it is the first to be undone; the footer's four
    // lie below it.
    stack->undo();
    QCOMPARE(title->scenePos(), original);
    while (stack->canUndo())
        stack->undo();
    while (stack->canRedo())
        stack->redo();
    QCOMPARE(title->scenePos(), moved);
    // Running to both ends of the stack has met all of the footer's commands and dropped them,
    // which leaves the header's move alone.
    QCOMPARE(stack->count(), 1);
}

// A renderer can refuse a kind of section. The command must then put nothing in the scene and say
// why, while the same kind of item is accepted in a detail.
void TestDesignDocument::refusedInsertionIsNotKept()
{
    // A graph whose renderer belongs in details only.
    class DetailRenderer : public VedadoGraphRenderer
    {
    public:
        void paintItem(QPainter *, VedadoOutput *, const QRectF &, const QString &) override {}
        bool isValidLocation(int sectionType) const override { return sectionType == VedadoSection::Detail; }
    };
    DetailRenderer renderer;
    constexpr int tool = 7;
    DIZDocument *document = newDocument();
    // Renderers are registered under the tool's number as text, here "7", and the command carries
    // the same number.
    document->reportDef()->addGraphItemRenderers(
        QHash<QString, VedadoGraphRenderer *>{{QString::number(tool), &renderer}});
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    DIZSectionScene *detail = scene(document, VedadoSection::Detail);

    auto *refused = new DIZInsertItemCommand(nullptr, header, VedadoItem::Graph, tool, QPointF(10, 10));
    refused->setRect(QRectF(10, 10, 40, 40));
    QPointer<QObject> guard(document);
    document->undoStack()->push(refused);
    // The command is still asked after the push, as it holds the result and the message for the
    // user.
    QVERIFY(!refused->isValid());
    QCOMPARE(refused->errorMessage(), QStringLiteral("This report item is not supported in this section."));
    QVERIFY(reportItems(header).isEmpty());

    VedadoItem *accepted = insert(detail, VedadoItem::Graph, QRectF(10, 10, 40, 40));
    QVERIFY(accepted);
    // The helper passes tool 0, so this graph belongs to no custom tool.
    QCOMPARE(accepted->customToolId(), 0);
}

// Runs one operation after another on two items and checks both the result and the modified flag
// for each of them.
void TestDesignDocument::alignmentAndOrderMarkModified()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    VedadoItem *title = item(document, QStringLiteral("title"));
    VedadoItem *frame = item(document, QStringLiteral("frame"));
    // Selected before the frame, so the title is the reference that the others are aligned to.
    select(header, {title});
    frame->setSelected(true);
    QCOMPARE(document->firstSelectedItem(), title);

    struct Case
    {
        DIZDocument::ItemOperation operation;
        std::function<bool()> done;
    };
    const QSizeF titleSize = title->currentSize();
    // The order matters: the width is matched first, so after the height both sizes can be
    // compared as a whole. The conditions are functions because they must be asked only after the
    // operation has run.
    const QList<Case> cases = {
        {DIZDocument::AlignSameWidth, [&] { return frame->currentSize().width() == titleSize.width(); }},
        {DIZDocument::AlignSameHeight, [&] { return frame->currentSize() == titleSize; }},
        {DIZDocument::AlignLeft, [&] { return frame->scenePos().x() == title->scenePos().x(); }},
        {DIZDocument::AlignTop, [&] { return frame->scenePos().y() == title->scenePos().y(); }},
        {DIZDocument::BringToFront, [&] { return frame->zValue() > 1 && title->zValue() > 1; }},
    };
    for (const Case &entry : cases) {
        // Cleared before each operation, as the flag set by an earlier one would hide an operation
        // that does not set it.
        document->setModified(false);
        document->itemAlignmentOperation(entry.operation);
        QVERIFY2(entry.done(), QTest::toString(entry.operation));
        QVERIFY2(document->isModified(), QTest::toString(entry.operation));
    }
    // The reference never moves.
    QCOMPARE(title->currentSize(), titleSize);
}

// With two items selected the editor shows one of them, and a typed value must change that one
// alone and be undone for it alone.
void TestDesignDocument::geometryEditorRecordsTheEditedItem()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZPropertyEditor *editor = m_window->propertyEditor();
    QVERIFY(editor);
    editor->show();
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    document->setCurrentDesignSection(document->designSection(header));
    VedadoItem *title = item(document, QStringLiteral("title"));
    VedadoItem *frame = item(document, QStringLiteral("frame"));
    select(header, {title, frame});
    editor->setItem(title);
    const QPointF frameBefore = frame->scenePos();

    // Column 1 of the model holds the values. Setting one in the edit role is what the view does
    // when a user has finished typing.
    editor->model()->item(DIZPropertyEditor::XPosition, 1)->setData(15.0, Qt::EditRole);
    QCOMPARE(title->metricPosition().x(), 15.0);
    // The millimetres are kept as typed while the item lies on a whole pixel: 15 mm at 96 dpi is
    // 56.69 pixels, so the item is drawn at 57.
    QCOMPARE(title->scenePos().x(), qreal(qRound(15 * VedadoScale().dpi() / 25.4)));
    QCOMPARE(frame->scenePos(), frameBefore);
    QCOMPARE(document->undoStack()->count(), 1);
    document->undoStack()->undo();
    QCOMPARE(frame->scenePos(), frameBefore);
    // Undoing brings back the 10 mm of the file, not a value computed from the pixels.
    QCOMPARE(title->metricPosition().x(), 10.0);

    select(header, {title});
    editor->model()->item(DIZPropertyEditor::ZValue, 1)->setData(2.6, Qt::EditRole);
    QCOMPARE(title->zValue(), 3.0); // QVariant rounds to the nearest integer.
    // The count stays at one, since pushing after an undo drops the undone command before the new
    // one is added.
    QCOMPARE(document->undoStack()->count(), 1);
}

// The editor shows lengths in millimetres with four decimals, taken from the item as it was loaded
// and not from its pixels.
void TestDesignDocument::geometryEditorShowsMillimetres()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZPropertyEditor *editor = m_window->propertyEditor();
    QVERIFY(editor);
    editor->show();
    editor->setItem(item(document, QStringLiteral("frame")));
    const QStandardItemModel *model = editor->model();
    const auto value = [model](int row) { return model->item(row, 1)->data(Qt::EditRole).toString(); };
    QCOMPARE(value(DIZPropertyEditor::XPosition), QStringLiteral("3.3000"));
    QCOMPARE(value(DIZPropertyEditor::Width), QStringLiteral("100.0000"));
    QCOMPARE(value(DIZPropertyEditor::Height), QStringLiteral("20.1000"));
    // A rectangle has no second end and shows zero there, while the line below shows the x of its
    // end.
    QCOMPARE(value(DIZPropertyEditor::X2Position), QStringLiteral("0.0000"));
    QVERIFY(model->item(DIZPropertyEditor::XPosition, 1)->isEnabled());
    editor->setItem(item(document, QStringLiteral("rule")));
    QCOMPARE(value(DIZPropertyEditor::X2Position), QStringLiteral("180.4000"));
    // Without an item the name becomes a dash, the numbers zero and the fields disabled, so that
    // nothing can be typed for no item.
    editor->setItem(nullptr);
    QCOMPARE(value(DIZPropertyEditor::ObjectName), QStringLiteral("-"));
    QCOMPARE(value(DIZPropertyEditor::Width), QStringLiteral("0.0000"));
    QVERIFY(!model->item(DIZPropertyEditor::XPosition, 1)->isEnabled());
}

// Each toolbar change must reach the kinds of item that it is meant for and leave the others
// alone, even when items of several kinds and sections are selected.
void TestDesignDocument::toolbarCodesReachTheirKinds()
{
    const auto [document, header, detail, text, label] = openSampleWithText();
    QVERIFY(document);
    auto *frame = static_cast<VedadoRectItem *>(item(document, QStringLiteral("frame")));
    auto *textManager = qobject_cast<DIZTextPropertyManager *>(m_window->propertyManager(QStringLiteral("pmtxt")));
    auto *shapeManager = qobject_cast<DIZShapePropertyManager *>(m_window->propertyManager(QStringLiteral("pmshape")));
    QVERIFY(textManager && shapeManager);
    // The managers are told which document they work on, as their actions take the selected items
    // from there.
    textManager->setDocument(document);
    shapeManager->setDocument(document);

    // The helper clears the header's scene only, and the text is then added in the detail, which
    // leaves three items in two sections selected.
    select(header, {label, frame});
    text->setSelected(true);
    // Copies of the styles before any change, to compare with later.
    const QFont textFont = text->font();
    const QPen framePen = frame->pen();
    document->setModified(false);

    // Bold reaches the label and the rich text of the other section, not the rectangle.
    textManager->action(DIZPropertyManager::Bold)->trigger();
    QVERIFY(label->font().bold());
    QVERIFY(text->font().bold());
    QCOMPARE(frame->pen(), framePen);
    QVERIFY(document->isModified());

    // A fill pattern reaches the rectangle alone.
    const QFont boldText = text->font();
    shapeManager->fillPattern(Qt::Dense3Pattern);
    QCOMPARE(frame->brush().style(), Qt::Dense3Pattern);
    QCOMPARE(text->font(), boldText);
    // Makes sure that the bold font differed from the first one, so that the comparison above
    // means something.
    QVERIFY(boldText != textFont);

    // The text colour does not re-pen the rectangle.
    textManager->colorChanged(Qt::darkGreen);
    textManager->applyChanges(DIZPropertyManager::TextColor);
    QCOMPARE(label->foreColor(), QColor(Qt::darkGreen));
    QCOMPARE(frame->pen(), framePen);

    // Past "Diagonal cross" the combo has gradients, which give no fill.
    shapeManager->fillPattern(Qt::LinearGradientPattern);
    // A gradient pattern ends as no brush at all and not as the pattern chosen before.
    QCOMPARE(frame->brush().style(), Qt::NoBrush);
}

// A size typed into the toolbar's combo reaches every selected text; a text that is no size reaches none and leaves
// the list as it was.
void TestDesignDocument::typedFontSizeThatIsNoSizeChangesNothing()
{
    // A structured binding unpacks the sample in the order of its members.
    const auto [document, header, detail, text, label] = openSampleWithText();
    QVERIFY(document);
    QFont labelFont = label->font();
    // A size that the text does not have, so the number shown in the combo tells whose it is.
    labelFont.setPointSize(22);
    label->setFont(labelFont);
    // The combo shows the size of the label, the item selected alone last.
    text->setSelected(true);
    select(header, {label});
    // Confirms that selecting the label did not clear the other section, as the typed size has to
    // reach both items.
    QVERIFY(text->isSelected());
    const QFont textFont = text->font();
    QVERIFY(textFont.pointSize() != labelFont.pointSize());
    auto *combo = m_window->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(combo && combo->isEditable());
    const int entries = combo->count();
    const QString shown = combo->currentText();
    QVERIFY(!shown.isEmpty());
    // A word, a negative number and zero: the first cannot be read as a number, and the other two
    // are no usable size for a font.
    for (const QString &typed : {QStringLiteral("big"), QStringLiteral("-5"), QStringLiteral("0")}) {
        combo->setEditText(typed);
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(label->font(), labelFont);
        QCOMPARE(text->font(), textFont);
        // An editable combo may add what is typed to its list, so the number of entries is
        // compared too.
        QCOMPARE(combo->count(), entries);
        QCOMPARE(combo->currentText(), shown);
    }
    // The counterpart to the refused entries: a proper size is taken with the same key and reaches
    // both sections.
    combo->setEditText(QStringLiteral("15"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(label->font().pointSize(), 15);
    QCOMPARE(text->font().pointSize(), 15);
}

// A rich text that uses the default font must follow the toolbar on the screen, while its own
// markup stays as it is.
void TestDesignDocument::richTextShowsTheToolbarsStyle()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZSectionScene *detail = scene(document, VedadoSection::Detail);
    auto *text = static_cast<VedadoTextItem *>(insert(detail, VedadoItem::Text, QRectF(10, 10, 60, 20)));
    text->setUseDefaultFont(true);
    text->setDocumentTemplate(QStringLiteral("<p>one <b>two</b></p>"));
    // The template is what is kept with the report, and the document is filled from it; both are
    // set, so that each can be checked.
    text->setHtml(text->documentTemplate());
    auto *textManager = qobject_cast<DIZTextPropertyManager *>(m_window->propertyManager(QStringLiteral("pmtxt")));
    QVERIFY(textManager);
    textManager->setDocument(document);
    select(detail, {text});
    const auto shown = [text] {
        QTextCursor cursor(text->document());
        // A cursor reports the format of the character before it, so position 1 gives that of the
        // first letter.
        cursor.setPosition(1);
        return cursor.charFormat();
    };

    textManager->sizeCombo()->setEditText(QStringLiteral("24"));
    QTest::keyClick(textManager->sizeCombo(), Qt::Key_Return);
    QCOMPARE(text->font().pointSize(), 24);
    // The characters may carry no size of their own. Resolving against the document's default font
    // gives the size that is really shown.
    QCOMPARE(shown().font().resolve(text->document()->defaultFont()).pointSize(), 24);
    textManager->colorChanged(QColor(0, 0, 160));
    textManager->applyChanges(DIZPropertyManager::TextColor);
    QCOMPARE(shown().foreground().color(), QColor(0, 0, 160));
    // The text itself stays as it was written.
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("one two"));
    // The style was applied for showing only; had it been written into the template, the markup
    // would hold font settings now.
    QCOMPARE(text->documentTemplate(), QStringLiteral("<p>one <b>two</b></p>"));
}

// Deleting one report must not take the toolbars and the property editor away from another that is
// in use.
void TestDesignDocument::closingAnotherReportLeavesTheToolsOnThisOne()
{
    DIZDocument *other = openSample();
    DIZDocument *document = openSample();
    QVERIFY(other && document);
    auto *label = static_cast<VedadoLabelItem *>(item(document, QStringLiteral("title")));
    select(scene(document, VedadoSection::PageHeader), {label});
    auto *textManager = qobject_cast<DIZTextPropertyManager *>(m_window->propertyManager(QStringLiteral("pmtxt")));
    QVERIFY(textManager);
    // Selecting the label alone connected the tools to this document, although no window was
    // activated.
    QCOMPARE(textManager->document(), document);
    QCOMPARE(m_window->propertyEditor()->item(), label);

    // Taken out of the list because it is deleted here and not by cleanup().
    m_documents.removeOne(other);
    delete other;
    QCOMPARE(m_window->propertyEditor()->item(), label);
    QAction *bold = textManager->action(DIZPropertyManager::Bold);
    // Triggering twice switches bold on and off again, and the label must follow the button both
    // times.
    bold->trigger();
    QCOMPARE(label->font().bold(), bold->isChecked());
    bold->trigger();
    QCOMPARE(label->font().bold(), bold->isChecked());
}

// Showing a shape's line width in the toolbar sets the spin box, which must not be taken for an
// edit and written to another shape.
void TestDesignDocument::selectingAShapeChangesNothing()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    DIZSectionScene *header = scene(document, VedadoSection::PageHeader);
    auto *frame = static_cast<VedadoRectItem *>(item(document, QStringLiteral("frame")));
    auto *other = static_cast<VedadoRectItem *>(insert(header, VedadoItem::Rectangle, QRectF(200, 5, 30, 30)));
    // Two different widths, so a value that went from one shape to the other would show.
    frame->setLineWidth(0.5);
    other->setLineWidth(1.2);
    // The insertion and the widths above have already modified the document; from here on only the
    // selection could.
    document->setModified(false);
    select(header, {other});
    frame->setSelected(true);
    // Now frame alone.
    select(header, {frame});
    auto *shapeManager = qobject_cast<DIZShapePropertyManager *>(m_window->propertyManager(QStringLiteral("pmshape")));
    QVERIFY(shapeManager && shapeManager->lineWidthSpinBox());
    // The spin box shows the width of the shape that is now selected alone, not that of the
    // earlier one.
    QCOMPARE(shapeManager->lineWidthSpinBox()->value(), 0.5);
    QCOMPARE(other->lineWidth(), 1.2);
    QVERIFY(!document->isModified());
}

void TestDesignDocument::itemEditKeepsTheFunction()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    VedadoItem *title = item(document, QStringLiteral("title"));
    // The item's dialog opens each time; cancelling it keeps the function that the editing set.
    ModalDriver driver;
    const auto cancel = [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); };
    // The dialogs are modal, so itemEdit() returns only once they are closed. The two answers are
    // therefore lined up beforehand, one for each call.
    driver.then(cancel);
    driver.then(cancel);
    document->itemEdit(title);
    QCOMPARE(title->functionId(), QStringLiteral("makeTitle"));

    // An item of a custom tool takes the tool's function.
    m_window->addCustomToolAction(0x30001, new QAction(QStringLiteral("Tool"), m_window.get()), nullptr, nullptr,
                                  QStringLiteral("toolFunction"));
    title->setCustomToolId(0x30001);
    document->itemEdit(title);
    QCOMPARE(title->functionId(), QStringLiteral("toolFunction"));
    // Nothing left over means that the dialog opened both times and was not skipped.
    QCOMPARE(driver.pending(), 0);
}

namespace {

/// Records what the designer hands the field dialog's factory after an accepted dialog.
class RecordingFieldFactory : public DIZItemWidgetFactory
{
public:
    // Returns no widget, so the dialog keeps its own content and only the later call is observed.
    QWidget *createWidget(VedadoItem *, DIZItemWidgetFactory::WidgetType, QWidget *) override { return nullptr; }
    void afterUpdateData(VedadoItem *item) override
    {
        updated = item;
        // The dialog is not passed in, so it is looked for among the top-level widgets. It still
        // exists at this point, and its height is the one that the factory's code would find.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<DIZFieldPropDialog *>(widget))
                dialogHeight = dialog->height();
        }
    }
    VedadoItem *updated = nullptr;
    // Stays at -1 unless a dialog was found during the call, which the test tells apart by asking
    // for more than zero.
    int dialogHeight = -1;
};

} // namespace

// Edits a field twice, once cancelled and once accepted, and checks when the factory is called and
// in what state it finds the dialog.
void TestDesignDocument::acceptedFieldDialogReachesTheFactory()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    RecordingFieldFactory factory;
    m_window->setFieldItemDialogWidgetFactory(&factory);
    VedadoItem *field = insert(scene(document, VedadoSection::Detail), VedadoItem::Field, QRectF(10, 10, 80, 20));
    QVERIFY(field);

    // Cancelling tells the factory nothing.
    ModalDriver driver;
    driver.then([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    document->itemEdit(field);
    QCOMPARE(factory.updated, nullptr);

    // An accepted dialog that the user made tall is brought back to its least height before the factory runs.
    int grownHeight = 0;
    driver.then([&grownHeight](QWidget *dialog) {
        dialog->resize(dialog->width(), 2000);
        // The height is read back, because the dialog need not become the 2000 pixels that were
        // asked for.
        grownHeight = dialog->height();
        static_cast<QDialog *>(dialog)->accept();
    });
    document->itemEdit(field);
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(factory.updated, field);
    QVERIFY(factory.dialogHeight > 0);
    QVERIFY2(factory.dialogHeight < grownHeight, qPrintable(QString::number(factory.dialogHeight)));
    // The factory is a local object and the window lives until cleanup(), so the window has to
    // forget it here.
    m_window->setFieldItemDialogWidgetFactory(nullptr);
}

// When a file cannot be written, the document must stay modified and keep its name, or the user
// would believe that it was saved elsewhere.
void TestDesignDocument::failedSaveKeepsTheName()
{
    DIZDocument *document = openSample();
    QVERIFY(document);
    const QString name = document->fileName();
    document->setDocumentModified();
    // The message box blocks save() until it is closed, so closing it is scheduled before the call
    // and runs inside the box's own event loop.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    // The folder in the path does not exist, so the file cannot be created.
    QVERIFY(!document->save(m_folder->filePath(QStringLiteral("missing/folder/report.rdx"))));
    QCOMPARE(document->fileName(), name);
    QVERIFY(document->isModified());
    QVERIFY(document->windowTitle().startsWith(name));
}

// New reports are numbered upwards within one run of the program.
void TestDesignDocument::newReportsAreNumbered()
{
    DIZDocument *first = newDocument();
    DIZDocument *second = newDocument();
    QVERIFY(first->isUntitled());
    // The name's first six letters are "report", so mid(6) leaves the number: "report12" gives 12.
    // The tests before this one have used up numbers, so only the step from one to the next is
    // checked.
    const int n = QFileInfo(first->fileName()).baseName().mid(6).toInt();
    QVERIFY(n >= 1);
    QCOMPARE(QFileInfo(second->fileName()).fileName(), QStringLiteral("report%1.rdx").arg(n + 1));
    QCOMPARE(first->designSections().size(), 3);

    // Zooming does not make a report modified.
    first->zoom(DIZDocument::ZoomIn);
    QVERIFY(!first->isModified());
    QVERIFY(first->zoomScale() > 1.2);
}

// Saving an untitled report on closing asks twice, whether to save and under which name.
// Cancelling the second question must stop the closing and write nothing.
void TestDesignDocument::savingAnUntitledReportAsksForAName()
{
    // A proposed name without a folder is resolved against the current directory, which leads any
    // file into the test's own folder.
    QDir::setCurrent(m_folder->path());
    DIZDocument *document = newDocument();
    document->setDocumentModified();
    QStringList asked;
    // Save in the closing question, then the file dialog: first cancelled, then accepted.
    auto *poll = new QTimer(document);
    connect(poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The closing question is recognised by its Save button; a question about replacing a file
        // has a Yes button and takes the next branch.
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->button(QMessageBox::Save)) {
            asked << box->text();
            box->button(QMessageBox::Save)->click();
        } else if (auto *replace = qobject_cast<QMessageBox *>(modal); replace && replace->button(QMessageBox::Yes)) {
            // The proposed name may be taken where earlier runs saved.
            replace->button(QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            asked << dialog->windowTitle();
            // The list grows by two in each round, the question and then the title of the file
            // dialog. At two entries the first file dialog is open and is cancelled; at four it is
            // the second, which is accepted.
            if (asked.size() == 2) {
                dialog->reject();
            } else {
                // QFileDialog declares accept() as protected, so it is called through the base
                // class, where it is public.
                static_cast<QDialog *>(dialog)->accept();
            }
        }
    });
    poll->start(20);
    // False tells the caller not to close: the file dialog was cancelled, so the changes are still
    // only in memory.
    QVERIFY(!document->maybeSave());
    QCOMPARE(asked.size(), 2);
    QVERIFY2(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()), qPrintable(asked.join(QLatin1Char('|'))));
    QVERIFY(asked.first().contains(QLatin1String("has been modified")));
    QVERIFY(QDir(m_folder->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(document->isModified());

    QVERIFY(document->maybeSave());
    QCOMPARE(asked.size(), 4);
    // The name is the one the dialog gave.
    QVERIFY2(QFileInfo::exists(document->fileName()), qPrintable(document->fileName()));
    QVERIFY(!document->isUntitled());
    QVERIFY(!document->isModified());
    // The timer's function refers to the local list, and the timer itself lives as long as the
    // document, so it must not tick after this function ends.
    poll->stop();
}

// One row below one to one, one at it and one above, since the three are reached by different zoom
// operations.
void TestDesignDocument::showsSectionsAtEveryZoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("50 %") << 0.5;
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("400 %") << 4.0;
}

// Checks that height, ruler and grid of a section all follow the zoom, the last by looking at a
// painted pixel.
void TestDesignDocument::showsSectionsAtEveryZoom()
{
    QFETCH(double, scale);
    DIZDocument *document = openSample();
    QVERIFY(document);
    document->resize(1100, 700);
    document->show();
    for (DIZDesignSection *section : document->designSections()) {
        section->sectionScene()->setShowGrid(true);
        // The level is set for each section directly, as the document has no operation that leads
        // to half size at once.
        if (scale < 1)
            section->designArea()->setZoomLevel(section->designArea()->calculateZoomLevelFor(scale));
    }
    // Below one to one only a fit or a level reaches; zooming out from there changes nothing but the sizes.
    document->zoom(scale < 1 ? DIZDocument::ZoomOut : scale > 1 ? DIZDocument::ZoomFull : DIZDocument::ZoomOne);
    // The levels are steps and may miss the wanted scale slightly, so a tenth is allowed. All
    // sizes below are computed from the scale that was really reached.
    QVERIFY2(qAbs(document->zoomScale() - scale) < 0.1, qPrintable(QString::number(document->zoomScale())));
    QVERIFY(QTest::qWaitForWindowExposed(document));

    DIZDesignSection *header = document->designSection(scene(document, VedadoSection::PageHeader));
    // The page header is 30 mm high. Only this part grows with the zoom; the title and resizer
    // bars are added with the height they have.
    const int contentHeight = qRound(VedadoScale().mmToPixel(30) * document->zoomScale());
    QCOMPARE(header->height(), contentHeight + header->titleBar()->height() + header->resizerBar()->height());
    QCOMPARE(header->verticalRuler()->pixelsPerMillimetre(), VedadoScale().mmToRealPixel(document->zoomScale()));

    const QImage shot = document->grab().toImage();
    // Pictures are written only when the environment variable names a folder, for looking at them
    // by eye.
    if (const QString folder = qEnvironmentVariable("DESIGNER_SHOTS"); !folder.isEmpty())
        shot.save(QStringLiteral("%1/document-%2.png").arg(folder).arg(qRound(scale * 100)));
    if (scale < 1)
        return; // The points of a reduced grid blend into their neighbours.
    // A grid point of the header's surface, just below its title.
    const QPoint surface = header->designArea()->mapTo(document, QPoint(0, 0));
    // The offset grows with the zoom: 48 and 30 pixels at 100 %, 192 and 120 at 400 %.
    const QPoint gridPoint =
        surface + QPoint(qRound(6 * 8 * document->zoomScale()), qRound(6 * 5 * document->zoomScale()));
    QCOMPARE(QColor(shot.pixel(gridPoint)), QColor(Qt::gray));
}

// The expected size holds one figure for each direction: -1 is not checked, the constant for a
// bounded size asks for a range, and zero or more must match exactly.
void TestDesignDocument::boundsSectionsOfAbsurdPages_data()
{
    // A section's size is fixed, so its maximum is what it asked for; a minimum of the largest size reads as 0. A
    // length beyond the longest a report holds is bounded to it, which a widget can still be.
    QTest::addColumn<QString>("leftMargin");
    QTest::addColumn<QString>("detailHeight");
    QTest::addColumn<QSize>("maximum");
    // A section is as wide as the page without its margins, so a hugely negative margin widens it
    // and a hugely positive one leaves less than nothing, which becomes 0.
    QTest::newRow("page wider than a report") << QStringLiteral("-1e18") << QStringLiteral("10") << QSize(bounded, -1);
    QTest::newRow("page narrower than nothing") << QStringLiteral("1e18") << QStringLiteral("10") << QSize(0, -1);
    QTest::newRow("section taller than a report")
        << QStringLiteral("10") << QStringLiteral("1e18") << QSize(-1, bounded);
    QTest::newRow("section lower than nothing") << QStringLiteral("10") << QStringLiteral("-1e18") << QSize(-1, 0);
}

// Loads a report with one absurd length and reads the fixed size of its only section.
void TestDesignDocument::boundsSectionsOfAbsurdPages()
{
    QFETCH(QString, leftMargin);
    QFETCH(QString, detailHeight);
    QFETCH(QSize, maximum);
    const QString report = QStringLiteral(R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="absurd" type="report">
 <options>
  <pagesize width="210" height="297">CUSTOM</pagesize>
  <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>%1</leftmargin><rightmargin>10</rightmargin>
 </options>
 <details><detail height="%2"/></details>
</Vedado>
)")
                               .arg(leftMargin, detailHeight);
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("absurd.rdx")), report.toUtf8())));
    QCOMPARE(document->designSections().size(), 1);
    const DIZDesignSection *section = document->designSections().constFirst();
    // A failed check returns from this function only and not from the test, so both directions are
    // looked at and reported.
    const auto check = [](int actual, int expected) {
        if (expected == bounded) {
            QVERIFY2(actual > VedadoScale().mmToPixel(VedadoScale::LargestLength), qPrintable(QString::number(actual)));
            // QWIDGETSIZE_MAX is what Qt reports for a widget without a limit, so staying below it
            // shows that a size was really set.
            QVERIFY2(actual < QWIDGETSIZE_MAX, qPrintable(QString::number(actual)));
        } else if (expected >= 0) {
            QCOMPARE(actual, expected);
        }
    };
    check(section->maximumWidth(), maximum.width());
    check(section->maximumHeight(), maximum.height());
}

// Builds 12 kinds of item with 6 numbers each, 72 rows, and adds one more for the graph.
void TestDesignDocument::boundsItemsOfAbsurdGeometry_data()
{
    // Each kind's element, with %1 in every coordinate, size, line width and font size it reads.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("number");
    // The placeholder in here is meant for the test and not for this function. Where a kind has a
    // second one, both are given to one arg() call, which does not look into what it has just
    // inserted; the second is replaced by "%1", so a single number later fills all of them.
    const QString place = QStringLiteral(R"(posX="%1" posY="%1" width="%1" height="%1")");
    const QList<std::pair<const char *, QString>> kinds = {
        {"rectangle", QStringLiteral(R"(<rectangle id="absurd" %1 lineWidth="%2"/>)").arg(place, "%1")},
        {"ellipse", QStringLiteral(R"(<ellipse id="absurd" %1 lineWidth="%2" fillStyle="solid"/>)").arg(place, "%1")},
        {"line", QStringLiteral(R"(<line id="absurd" fromX="%1" fromY="%1" toX="%1" toY="%1" lineWidth="%1"/>)")},
        {"text",
         QStringLiteral(R"(<text id="absurd" %1 fontSize="%2">&lt;b&gt;Absurd&lt;/b&gt;</text>)").arg(place, "%1")},
        {"label",
         QStringLiteral(R"(<label id="absurd" %1 fontSize="%2" letterSpacing="%2">Absurd</label>)").arg(place, "%1")},
        {"field",
         QStringLiteral(R"(<field id="absurd" %1 fontSize="%2" resource="exp">1 + 1</field>)").arg(place, "%1")},
        {"image", QStringLiteral(R"(<image id="absurd" %1 format="svg">&lt;svg xmlns="http://www.w3.org/2000/svg" )"
                                 R"(viewBox="0 0 2 2"&gt;&lt;path d="M0 2L1 0L2 2z"/&gt;&lt;/svg&gt;</image>)")
                      .arg(place)},
        {"barcode", QStringLiteral(R"(<barcode id="absurd" %1 barcodeType="20" code="12345678"/>)").arg(place)},
        {"graph", QStringLiteral(R"(<graph id="absurd" %1/>)").arg(place)},
        {"table", QStringLiteral(R"(<table id="absurd" %1 fontSize="%2" tableSpacing="%2" cellPadding="%2" )"
                                 R"(cellSpacing="%2" leftMargin="%2" topMargin="%2"/>)")
                      .arg(place, "%1")},
        {"cross-tab", QStringLiteral(R"(<crosstab id="absurd" %1 colWidth="%2" rowHeight="%2" cellPadding="%2" )"
                                     R"(dataColumnWidth="%2" dataRowHeight="%2"/>)")
                          .arg(place, "%1")},
        {"graphics view", QStringLiteral(R"(<graphicsview id="absurd" %1/>)").arg(place)},
    };
    for (const auto &[kind, element] : kinds) {
        for (const char *number : {"-1e18", "1e18", "1e300", "-2147483649", "nan", "inf"})
            QTest::addRow("%s %s", kind, number) << element << QString::fromLatin1(number);
    }
    // Its height once reached the graph's drawing on the surface as a pixel count beyond int.
    QTest::newRow("graph of a low height")
        << QStringLiteral(R"(<graph id="absurd" posY="14" height="%1" width="10" posX="0"/>)")
        << QStringLiteral("-1e18");
}

// Takes one item with an absurd number through the whole way: load, draw, save, load again and
// print. Each stage works with what the one before it kept.
void TestDesignDocument::boundsItemsOfAbsurdGeometry()
{
    QFETCH(QString, element);
    QFETCH(QString, number);
    // The label beside it holds numbers in range, which must come back as they were written.
    const QString report = QStringLiteral(R"(<?xml version="1.0"?>
<Vedado version="2.24.2" name="absurd" type="report">
 <options><pagesize>A5</pagesize></options>
 <datasources><datasource id="rows" type="txt" hasColumnHeader="true">name
one</datasource></datasources>
 <reportheader height="20">
  %2
  <label id="kept" posX="10.123" posY="2.5" width="40.5" height="7.3" fontSize="11.5">Kept</label>
 </reportheader>
 <reportfooter height="%1"/>
 <details><detail height="12.7" datasource="rows"/></details>
</Vedado>
)")
                               .arg(number, element.arg(number));
    auto *document = new DIZDocument(m_window.get());
    m_documents.append(document);
    QVERIFY(document->load(writeFile(m_folder->filePath(QStringLiteral("absurd.rdx")), report.toUtf8())));
    DIZSectionScene *header = scene(document, VedadoSection::ReportHeader);
    const DIZSectionScene *footer = scene(document, VedadoSection::ReportFooter);
    QVERIFY(header && footer);
    // A comparison with nan is false, so a value that is not a number fails here as well as one
    // that is too large.
    const auto inRange = [](double mm) { return std::abs(mm) <= VedadoScale::LargestLength; };
    // The footer's height gets the same number as the item and is bounded in the same way.
    QVERIFY2(inRange(footer->height()), qPrintable(QString::number(footer->height())));
    VedadoItem *absurd = item(document, QStringLiteral("absurd"));
    QVERIFY(absurd);
    const QRectF metric(absurd->metricPosition(), absurd->metricSize());
    QVERIFY2(
        inRange(metric.x()) && inRange(metric.y()) && inRange(metric.width()) && inRange(metric.height()),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(metric.x()).arg(metric.y()).arg(metric.width()).arg(metric.height())));

    // Drawn whole, however far from the section's corner it lies.
    document->resize(800, 500);
    const QImage shot = document->grab().toImage();
    const QString shots = qEnvironmentVariable("DESIGNER_SHOTS");
    if (!shots.isEmpty())
        shot.save(QStringLiteral("%1/absurd-%2.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // Renders just the item's surroundings into a small picture, so it is painted even when it
        // lies far outside the part that the window shows. It is selected first, so that its
        // selection marks are drawn too, and the block ends the painter before the picture is used
        // again.
        QPainter painter(&picture);
        absurd->setSelected(true);
        header->render(&painter, picture.rect(), absurd->sceneBoundingRect());
    }

    const QString path = writeFile(m_folder->filePath(QStringLiteral("saved.rdx")), document->saveToString().toUtf8());
    auto *again = new DIZDocument(m_window.get());
    m_documents.append(again);
    QVERIFY(again->load(path));
    VedadoItem *reopened = item(again, QStringLiteral("absurd"));
    QVERIFY(reopened);
    // The bounded numbers are saved and read again without any further change, so repeated saving
    // does not let an item wander.
    QCOMPARE(QRectF(reopened->metricPosition(), reopened->metricSize()), metric);
    const VedadoItem *kept = item(again, QStringLiteral("kept"));
    QVERIFY(kept);
    // The neighbour in range must keep its three decimals, which shows that bounding leaves
    // ordinary numbers alone.
    QCOMPARE(kept->metricPosition(), QPointF(10.123, 2.5));
    QCOMPARE(kept->metricSize(), QSizeF(40.5, 7.3));
    QCOMPARE(static_cast<const VedadoLabelItem *>(kept)->font().pointSizeF(), 11.5);

    // The engine prints the saved file without the designer, as a program that uses the report
    // would.
    Vedado run;
    run.setReportFile(path);
    const QString pdf = m_folder->filePath(QStringLiteral("absurd.pdf"));
    run.runReportToPdf(pdf);
    // The header with the item is drawn first. A footer taller than the page is then refused, as one in range but
    // too tall would be.
    if (footer->height() > 0) {
        // A huge height becomes the longest length, which is positive but taller than the A5 page.
        QCOMPARE(run.lastErrorMsg(), QStringLiteral("Report footer is too large."));
    } else {
        // With a height of zero or below, the footer takes no room and the report runs through;
        // the neighbouring label must then be in the text of the pages.
        QVERIFY2(PdfFile(pdf).pageCount() > 0, qPrintable(run.lastErrorMsg()));
        QVERIFY(PdfFile(pdf).text().contains(QStringLiteral("Kept")));
        if (!shots.isEmpty())
            PdfFile(pdf).picture().save(
                QStringLiteral("%1/absurd-%2-pdf.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    }
}

// Supplies the main function with a widget application. The generated file is included below
// because the test class is declared in this source and has no header that would be processed for
// it.
QTEST_MAIN(TestDesignDocument)
#include "tst_designdocument.moc"
