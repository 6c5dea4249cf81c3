/*
 * Saves the layout of a small table as XML, loads it into another grid and compares the two, then
 * feeds the loader damaged documents and checks what it leaves alone. Tests work on a LayoutGrid,
 * with layoutOf() and load() passing documents through memory and columnsOf() turning the columns
 * into text that can be compared. Hand-written documents are put together by document(). The
 * program also serves as its own helper: one test starts it again with "--load-layout", and main()
 * then prints the columns it has loaded.
 */
#include "Files.h"
#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterGroupCondition.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include "Tools.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Korvan;

namespace {

// The cast is unchecked, so this is only for views whose columns are GridColumn objects, as in the
// table views here. The index is the model's column, not the visual place.
GridColumn *columnAt(GridViewBase *view, int index)
{
    return static_cast<GridColumn *>(view->getColumn(index));
}

// An empty result means that the save failed. Check for it before comparing two layouts, as two
// failed saves would be equal.
QByteArray layoutOf(Grid &grid, Grid::SaveOptionFlags flags = Grid::SaveAll)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!grid.saveLayoutToDevice(&buffer, flags))
        return {};
    return buffer.data();
}

bool load(Grid &grid, const QByteArray &document)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData() while it is
    // open.
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return grid.loadLayoutFromDevice(&buffer);
}

/// The columns as "visual:visible:group:sort:width", in model order.
QStringList columnsOf(GridViewBase *view)
{
    QStringList shown;
    // The visual index is part of the text and not the order of the list, so a moved column
    // changes its own entry and keeps its place.
    for (int i = 0; i < view->getColumnCount(); ++i) {
        GridColumn *column = columnAt(view, i);
        shown.append(QString("%1:%2:%3:%4:%5")
                         .arg(column->visualIndex())
                         .arg(column->isVisible())
                         .arg(column->groupIndex())
                         .arg(int(column->sortOrder()))
                         .arg(column->width()));
    }
    return shown;
}

// The loader insists on the declaration, the type and the version, and the tests below damage each
// in turn. The namespace address is arbitrary: documents with this one load.
const QByteArray documentHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<Korvan:GridStorage xmlns:Korvan=\"urn:x\" type=\"layout\" version=\"2.2\">";

// The result loads as long as the two fragments are sound. Columns that the fragment does not
// mention are no error.
QByteArray document(const QByteArray &columns, const QByteArray &options = "<Korvan:Options/>")
{
    return documentHead + "<Korvan:Columns>" + columns + "</Korvan:Columns><Korvan:Misc>" + options
           + "</Korvan:Misc></Korvan:GridStorage>";
}

/// A table of four columns in a grid of its own.
struct LayoutGrid
{
    // The tests rely on these rows: only the second has "y" in the second column, and the third
    // has the greatest value in the last column.
    LayoutGrid() : table("abcd", {{1, "x", 3, 4}, {1, "y", 5, 6}, {2, "x", 7, 8}})
    {
        // The same size for each grid, so that the widths of a saved and a freshly made one can be
        // compared.
        grid.resize(600, 400);
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(&table);
    }
    // Declared before the grid, so that the model outlives the view that points to it.
    Table table;
    Grid grid;
    // Belongs to the grid, and is valid only after the constructor has set the view type.
    GridViewBase *view = nullptr;
};

} // namespace

/// A view's layout written to a file and read back, and what a damaged file does.
class GridLayoutFileTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewGridReadsTheSameLayout();
    void aSortBySeveralColumnsComesBackInItsOrder();
    void aColumnFilterComesBackToItsColumn();
    void aFindFilterComesBackWithItsRows();
    void aGroupedColumnComesBackUnsorted_data();
    void aGroupedColumnComesBackUnsorted();
    void widthsAtTheMaximumLoadBack_data();
    void widthsAtTheMaximumLoadBack();
    void unusableDocumentsChangeNothing_data();
    void unusableDocumentsChangeNothing();
    void unusableValuesAreIgnored_data();
    void unusableValuesAreIgnored();
    void booleansReadAsWritten();
    void readsNoFileWithoutEnd();
    void failedSavesKeepTheOldFile();
};

void GridLayoutFileTest::aNewGridReadsTheSameLayout()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layout.xml");
    QStringList saved;
    {
        // The grid that saves is gone before the file is read, so nothing can come back except
        // through the file.
        LayoutGrid t;
        columnAt(t.view, 3)->setVisualIndex(0);
        columnAt(t.view, 2)->setWidth(140);
        columnAt(t.view, 0)->setSortOrder(SortDescending);
        // Three groups in the reverse of the columns' visual order.
        columnAt(t.view, 2)->setGroupIndex(0);
        columnAt(t.view, 1)->setGroupIndex(1);
        columnAt(t.view, 0)->setGroupIndex(2);
        t.view->optionsref()->setZoomEnabled(true);
        t.view->optionsref()->setZoomFactor(1.5);
        t.view->optionsref()->setGroupsHeader(false);
        // Makes sure that the setup took effect. A group lost before saving would be missing on
        // both sides of the later comparison.
        QCOMPARE(columnAt(t.view, 0)->groupIndex(), 2);
        saved = columnsOf(t.view);
        QVERIFY(t.grid.saveLayoutToFile(path));
    }
    // Another process reads the file into a grid of its own.
    const QByteArray other = toolOutput(QCoreApplication::applicationFilePath(), {"--load-layout", path});
    // The other process prints the entries of columnsOf() separated by spaces, so the saved list
    // is joined in the same way.
    QCOMPARE(QString(other).trimmed(), saved.join(' '));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The text itself is checked too, since a change made to writer and reader alike would still
    // pass the comparison of columns.
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(text.contains("type=\"layout\" version=\"2.2\""));
    QVERIFY(text.contains("zoom=\"1.5\""));

    LayoutGrid fresh;
    // Zoom is enabled before the load, as in main(), and only the factor is then expected from the
    // file.
    fresh.view->optionsref()->setZoomEnabled(true);
    QVERIFY(fresh.grid.loadLayoutFromFile(path));
    QCOMPARE(columnsOf(fresh.view), saved);
    QCOMPARE(fresh.view->optionsref()->zoomFactor(), 1.5);
    QVERIFY(!fresh.view->optionsref()->groupsHeader());
    QCOMPARE(fresh.view->groupColumnCount(), 3);
}

void GridLayoutFileTest::aSortBySeveralColumnsComesBackInItsOrder()
{
    QByteArray saved;
    {
        LayoutGrid t;
        // Sorted by the last column first and then by the first: the reverse of their visual order.
        columnAt(t.view, 3)->setSortOrder(SortDescending);
        columnAt(t.view, 0)->setSortOrder(SortAscending);
        saved = layoutOf(t.grid);
    }
    LayoutGrid fresh;
    // A sort of the reading grid's own, which the load has to replace: just the two saved rules
    // may be there afterwards.
    columnAt(fresh.view, 1)->setSortOrder(SortAscending);
    QVERIFY(load(fresh.grid, saved));
    const GridSortColumnRules &rules = fresh.view->modelController()->sortRules();
    QCOMPARE(rules.sortRulesCount(), 2);
    // Rules are kept in order of precedence, so the last column has to come first although it
    // stands last in the view.
    QCOMPARE(rules.sortRule(0)->binding, columnAt(fresh.view, 3)->dataBinding());
    QCOMPARE(rules.sortRule(0)->order, SortDescending);
    QCOMPARE(rules.sortRule(1)->binding, columnAt(fresh.view, 0)->dataBinding());
    QCOMPARE(rules.sortRule(1)->order, SortAscending);
    // The rows follow: the last column's values downwards.
    QCOMPARE(fresh.view->modelController()->getGridRow(0).modelRowIndex(), 2);
}

void GridLayoutFileTest::aColumnFilterComesBackToItsColumn()
{
    QByteArray saved;
    {
        LayoutGrid t;
        // What the popup's "No blanks" link leaves: a condition of the column's own, built into the view's filter.
        auto *condition = new GridFilterValueCondition(t.view->filter());
        // The condition names its column by the model column and role of the binding, which do not
        // change when columns are moved.
        condition->setModelColumn(columnAt(t.view, 1)->dataBinding()->column());
        condition->setModelRole(columnAt(t.view, 1)->dataBinding()->displayRole());
        condition->setValueOperator(GridFilterCondition::NotEqual);
        // An invalid QVariant as the value, together with NotEqual, keeps the rows whose cell is
        // not empty.
        condition->addValue(QVariant());
        columnAt(t.view, 1)->setFilterCondition(condition);
        // Carries the condition from the column into the view's filter.
        QVERIFY(t.view->buildColumnFilters());
        t.view->showFilterPanel();
        saved = layoutOf(t.grid);
    }
    LayoutGrid fresh;
    QVERIFY(load(fresh.grid, saved));
    QVERIFY(fresh.view->filter()->isActive());
    // The filtered column holds its condition again, so its header shows the filter mark; the others hold none.
    const GridFilterValueCondition *restored = columnAt(fresh.view, 1)->filterCondition();
    QVERIFY(restored);
    QCOMPARE(restored->valueOperator(), GridFilterCondition::NotEqual);
    // The one value is the empty one, so an empty value must not be dropped on the way through the
    // file.
    QCOMPARE(restored->values().size(), 1);
    for (int other : {0, 2, 3})
        QVERIFY(!columnAt(fresh.view, other)->filterCondition());

    // A filter of another shape, as the filter editor makes, gives no column a condition of its own, and a layout
    // loaded over a column filter takes the old one away.
    auto *group = new GridFilterGroupCondition(fresh.view->filter());
    // Joins a test on the first column and one on the third by OR. Neither could filter by itself
    // with the same result, so neither column can be given its part.
    group->setGroupOperator(GridFilterCondition::OR);
    group->addValue(0, Qt::DisplayRole, 1);
    group->addValue(2, Qt::DisplayRole, 7);
    fresh.view->filter()->setCondition(group, false);
    QVERIFY(load(fresh.grid, layoutOf(fresh.grid)));
    for (int column : {0, 1, 2, 3})
        QVERIFY(!columnAt(fresh.view, column)->filterCondition());
}

/// The find panel read back filters the rows by its text, though the columns it searches are laid out anew by the
/// same load.
void GridLayoutFileTest::aFindFilterComesBackWithItsRows()
{
    QByteArray saved;
    {
        LayoutGrid t;
        // Moves a column so that the load has to rearrange the columns that the find panel
        // searches.
        columnAt(t.view, 3)->setVisualIndex(0);
        t.view->showFindPanel();
        GridFindPanelPrimitive *find = t.view->layout()->findPanel();
        find->setFilterActive(true);
        find->setSelectedText("y");
        // Only one of the three rows contains a "y". Checked before saving, so that the same count
        // after loading shows the filter at work again.
        QCOMPARE(t.view->modelController()->getRecordCount(), 1);
        saved = layoutOf(t.grid);
    }
    LayoutGrid fresh;
    QVERIFY(load(fresh.grid, saved));
    GridFindPanelPrimitive *find = fresh.view->layout()->findPanel();
    QVERIFY(find->isPanelVisible());
    QVERIFY(find->isFilterActive());
    QCOMPARE(find->selectedText(), QString("y"));
    QCOMPARE(fresh.view->modelController()->getRecordCount(), 1);
    // The right row is left and not merely one row: "y" stands in model row 1.
    QCOMPARE(fresh.view->getRow(0).modelRowIndex(), 1);
}

void GridLayoutFileTest::aGroupedColumnComesBackUnsorted_data()
{
    QTest::addColumn<int>("groupOrder");
    QTest::addColumn<bool>("sortedToo");
    QTest::newRow("ascending group") << int(SortAscending) << false;
    QTest::newRow("descending group") << int(SortDescending) << false;
    QTest::newRow("sorted, then grouped") << int(SortDescending) << true;
}

void GridLayoutFileTest::aGroupedColumnComesBackUnsorted()
{
    QFETCH(int, groupOrder);
    QFETCH(bool, sortedToo);
    QByteArray saved;
    {
        LayoutGrid t;
        GridColumn *grouped = columnAt(t.view, 2);
        // Sorting comes before grouping here, so the column has a sort of its own as well as a
        // group.
        if (sortedToo)
            grouped->setSortOrder(SortOrder(groupOrder));
        grouped->setGroupIndex(0);
        // Sets the order of the group through the controller and leaves the column's own sort
        // alone. The two have to stay apart in the file as well.
        t.view->modelController()->setGroupOrder(grouped->dataBinding(), -1, SortOrder(groupOrder), false, false);
        saved = layoutOf(t.grid);
    }
    // Two restarts in a row: each reads what the one before wrote.
    QByteArray again;
    for (int restart = 0; restart < 2; ++restart) {
        LayoutGrid fresh;
        QVERIFY(load(fresh.grid, restart == 0 ? saved : again));
        GridColumn *grouped = columnAt(fresh.view, 2);
        const GridSortColumnRules &rules = fresh.view->modelController()->sortRules();
        QCOMPARE(grouped->groupIndex(), 0);
        // The order is read from the group's rule, as the column's own sort may be absent.
        QCOMPARE(int(rules.groupRuleByColumn(grouped->dataBinding())->order), groupOrder);
        // The order of a group must not come back as a sort rule. There is one only where the user
        // had sorted the column before grouping it.
        QCOMPARE(rules.sortRulesCount(), sortedToo ? 1 : 0);
        // Taken before the column is ungrouped below, which would change the layout.
        again = layoutOf(fresh.grid);
        QCOMPARE(again, saved);
        // Ungrouped, the column keeps only the sort that the user gave it.
        grouped->setGroupIndex(-1);
        QCOMPARE(int(grouped->sortOrder()), sortedToo ? groupOrder : int(SortNone));
    }
}

void GridLayoutFileTest::widthsAtTheMaximumLoadBack_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("unzoomed") << 1.0;
    QTest::newRow("zoomed out") << 0.75;
    QTest::newRow("zoomed in") << 1.3;
    QTest::newRow("least zoom") << 0.25;
}

void GridLayoutFileTest::widthsAtTheMaximumLoadBack()
{
    QFETCH(double, zoom);
    // Columns dragged as wide as they go, their filter buttons shown, each with a maximum of its own so that some
    // zoomed maximum is rounded up.
    const auto prepare = [zoom](LayoutGrid &t) {
        t.view->optionsref()->setZoomEnabled(true);
        t.view->optionsref()->setZoomFactor(zoom);
        for (int i = 0; i < t.view->getColumnCount(); ++i) {
            // At zoom 0.75 the maximums of 150 to 153 become 112.5, 113.25, 114 and 114.75.
            // Rounded to whole pixels, 113 and 115 lie just above the exact limit, and the loader
            // still has to accept such widths.
            columnAt(t.view, i)->setMaxWidth(150 + i);
            QVERIFY(columnAt(t.view, i)->isFilterButtonVisible());
        }
    };
    // Saved from a grid on screen and read into one not yet shown, as an application does on exit and start.
    LayoutGrid t;
    prepare(t);
    t.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.grid));
    for (int i = 0; i < t.view->getColumnCount(); ++i)
        columnAt(t.view, i)->setWidth(KrvGridMaxTableColumnWidth);
    const QByteArray saved = layoutOf(t.grid);
    QVERIFY(!saved.isEmpty());

    LayoutGrid fresh;
    // The reading grid gets the same zoom and the same maximums before the load, so that both
    // grids limit their widths alike.
    prepare(fresh);
    QVERIFY(load(fresh.grid, saved));
    QCOMPARE(columnsOf(fresh.view), columnsOf(t.view));
    // Saving again has to give the same bytes, so rounding must not shift a width by a little with
    // every save and load.
    QCOMPARE(layoutOf(fresh.grid), saved);
}

void GridLayoutFileTest::unusableDocumentsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    // A sound column that hides, moves and groups the second one. It stands ahead of the damage in
    // most rows, so a loader that applied columns as it read them would leave traces.
    const QByteArray column1 = "<Korvan:Column id=\"1\" visible=\"0\"><Korvan:TabularData visual=\"3\" "
                               "group=\"0\"/></Korvan:Column>";
    // Cuts off everything before the root element, which leaves the XML declaration out.
    QTest::newRow("no declaration") << document(column1).mid(documentHead.indexOf("<Korvan:GridStorage"));
    QTest::newRow("version") << document(column1).replace("version=\"2.2\"", "version=\"3.0\"");
    QTest::newRow("type in other case") << document(column1).replace("type=\"layout\"", "type=\"Layout\"");
    // The first column is sound and the second names an id that the table of four does not have.
    // The sound one must not be applied either.
    QTest::newRow("unknown column") << document(column1
                                                + "<Korvan:Column id=\"9\"><Korvan:TabularData/></Korvan:Column>");
    QTest::newRow("other element in columns") << document(column1 + "<Korvan:Band/>");
    // A column element needs its TabularData child, even when an attribute such as visible is
    // given.
    QTest::newRow("column without data") << document("<Korvan:Column id=\"1\" visible=\"0\"/>");
    // The last 30 bytes are the closing tag of the root, 21 long, and 9 of the 14 of the one
    // before. All the settings have been read by the time the error shows.
    QTest::newRow("truncated") << document(column1).left(document(column1).size() - 30);
    QTest::newRow("no misc") << QByteArray(documentHead + "<Korvan:Columns>" + column1
                                           + "</Korvan:Columns></Korvan:GridStorage>");
    // The "<x" is never completed, so parsing fails only after the columns and the options have
    // been read.
    QTest::newRow("broken filter") << document(column1, "<Korvan:Options groupsHeader=\"0\"/><Korvan:Filter><x");
    // Values that a saved layout leaves out when they are the defaults.
    QTest::newRow("zoom, then a broken filter") << document(column1, "<Korvan:Options zoom=\"1.5\"/><Korvan:Filter><x");
    QTest::newRow("find panel, then a broken filter")
        << document(column1, "<Korvan:FindPanel text=\"x\" filter=\"1\"/><Korvan:Filter><x");
    QTest::newRow("a filter, then a broken one")
        << document(column1, "<Korvan:Filter version=\"1.0\" active=\"yes\"><Korvan:GroupCondition operator=\"0\">"
                             "<Korvan:Item><Korvan:ValueCondition column=\"2\" role=\"0\" operator=\"1\">"
                             "<Korvan:Value>AAAACgAAAAAGAFQAZQBh</Korvan:Value></Korvan:ValueCondition></Korvan:Item>"
                             "</Korvan:GroupCondition></Korvan:Filter><Korvan:Filter><x");
    // Qt bounds what each reference adds, not all of them: these 20 KB stand for 20 million characters.
    QTest::newRow("entities that stand for too much")
        << document(column1, "<Korvan:FindPanel text=\"" + QByteArray("&x;").repeated(5000) + "\"/>")
               .replace("?>", "?><!DOCTYPE Korvan:GridStorage [<!ENTITY x '" + QByteArray(4000, 'x') + "'>]>");
}

void GridLayoutFileTest::unusableDocumentsChangeNothing()
{
    QFETCH(QByteArray, text);
    LayoutGrid t;
    const QByteArray before = layoutOf(t.grid);
    QVERIFY(!before.isEmpty());
    QVERIFY(!load(t.grid, text));
    // Compares everything that a layout holds, byte for byte.
    QCOMPARE(layoutOf(t.grid), before);
    // This and the next check ask the view itself about the changes in the sound column,
    // independently of what the saver writes.
    QCOMPARE(t.view->groupColumnCount(), 0);
    QVERIFY(columnAt(t.view, 1)->isVisible());
}

void GridLayoutFileTest::unusableValuesAreIgnored_data()
{
    // Each row puts one bad attribute on the column or on the options and leaves the other side
    // empty.
    QTest::addColumn<QByteArray>("tabular");
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("visual out of range") << QByteArray("visual=\"99\"") << QByteArray("");
    QTest::newRow("negative visual") << QByteArray("visual=\"-4\"") << QByteArray("");
    QTest::newRow("width not a number") << QByteArray("width=\"wide\"") << QByteArray("");
    QTest::newRow("negative width") << QByteArray("width=\"-20\"") << QByteArray("");
    // A valid number, but far beyond what an int can hold, so it has to be refused before it is
    // converted.
    QTest::newRow("width no column takes") << QByteArray("width=\"1e300\"") << QByteArray("");
    // -1 is the index of a column that is not grouped, whereas -7 means nothing.
    QTest::newRow("group out of range") << QByteArray("group=\"-7\"") << QByteArray("");
    QTest::newRow("sort order out of range") << QByteArray("sortOrder=\"9\"") << QByteArray("");
    QTest::newRow("zoom 0") << QByteArray("") << QByteArray("zoom=\"0\"");
    QTest::newRow("zoom too large") << QByteArray("") << QByteArray("zoom=\"1e300\"");
    // Qt's conversion to double accepts "inf" without an error, so only a check of the value
    // itself can refuse it.
    QTest::newRow("zoom not finite") << QByteArray("") << QByteArray("zoom=\"inf\"");
    QTest::newRow("group summary place") << QByteArray("") << QByteArray("groupSummary=\"12\"");
}

void GridLayoutFileTest::unusableValuesAreIgnored()
{
    QFETCH(QByteArray, tabular);
    QFETCH(QByteArray, options);
    LayoutGrid t;
    t.view->optionsref()->setZoomEnabled(true);
    const QStringList before = columnsOf(t.view);
    const QByteArray text = document("<Korvan:Column id=\"2\"><Korvan:TabularData " + tabular + "/></Korvan:Column>",
                                     "<Korvan:Options " + options + "/>");
    // Unlike a broken structure, a bad value does not fail the load: it is skipped and the old
    // setting stays.
    QVERIFY(load(t.grid, text));
    QCOMPARE(columnsOf(t.view), before);
    QCOMPARE(t.view->optionsref()->zoomFactor(), 1.0);
    QCOMPARE(int(t.view->optionsref()->groupSummaryPlace()), int(GridViewOptions::SummaryHidden));
}

void GridLayoutFileTest::booleansReadAsWritten()
{
    LayoutGrid t;
    // Switched off first, so that the value read from the document makes a visible difference.
    t.view->optionsref()->setGroupsHeader(false);
    // The unknown element beside the options is passed over, while the one among the columns makes
    // the whole load fail.
    const QByteArray text = document("<Korvan:Column id=\"0\" visible=\"true\"><Korvan:TabularData/></Korvan:Column>"
                                     "<Korvan:Column id=\"1\" visible=\"1\"><Korvan:TabularData/></Korvan:Column>"
                                     "<Korvan:Other/>",
                                     "<Korvan:Unknown a=\"1\"/><Korvan:Options groupsHeader=\"true\"/>");
    // An element other than a column inside the columns fails; without it the same document loads.
    QVERIFY(!load(t.grid, text));
    QVERIFY(load(t.grid, QByteArray(text).replace("<Korvan:Other/>", "")));
    // The two kinds of flag are read differently. For visible only the "1" shows the column here
    // and the word "true" hides it, whereas groupsHeader is switched on by "true".
    QVERIFY(!columnAt(t.view, 0)->isVisible());
    QVERIFY(columnAt(t.view, 1)->isVisible());
    QVERIFY(t.view->optionsref()->groupsHeader());
}

void GridLayoutFileTest::readsNoFileWithoutEnd()
{
    // Nobody writes to the pipe, so reading it would wait for ever; a device is no layout either.
    const QTemporaryDir dir;
    LayoutGrid t;
    const QByteArray before = layoutOf(t.grid);
    QVERIFY(!t.grid.loadLayoutFromFile(makePipe(dir.filePath("layout.xml"))));
    // This one opens and delivers bytes at once but never ends, so waiting for a read to fail
    // would not help.
    QVERIFY(!t.grid.loadLayoutFromFile("/dev/zero"));
    QCOMPARE(layoutOf(t.grid), before);
}

void GridLayoutFileTest::failedSavesKeepTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layout.xml");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    Grid empty;
    QVERIFY(!empty.rootView());
    // Without a view there is nothing to save. That has to be noticed before the file is opened
    // for writing, or its old content would be lost.
    QVERIFY(!empty.saveLayoutToFile(path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();

    LayoutGrid t;
    QVERIFY(t.grid.saveLayoutToFile(path));
    const QByteArray saved = readFile(path);
    // Changes the layout, so that the new document differs from the saved one and an overwritten
    // file would show.
    columnAt(t.view, 1)->setVisible(false);
    {
        // Smaller than the document, which fits in the file's buffer until the end.
        const FullDisk disk(64);
        // The error comes only when the buffered text is written out at the end. The save has to
        // catch it there and report it, with the old file still in place.
        QVERIFY(!t.grid.saveLayoutToFile(path));
    }
    QCOMPARE(readFile(path), saved);

    QBuffer closed;
    // The buffer was never opened, so there is nothing to write to, and the save has to return
    // false.
    QVERIFY(!t.grid.saveLayoutToDevice(&closed));
    // The directory does not exist, and saving does not create it.
    QVERIFY(!t.grid.saveLayoutToFile(dir.filePath("missing/layout.xml")));
}

/// With "--load-layout FILE", loads the file into a new grid and prints its columns, for a test in another process.
int main(int argc, char **argv)
{
    // Handled before QTest sees the arguments, as it would not know this option.
    if (argc == 3 && qstrcmp(argv[1], "--load-layout") == 0) {
        // Has to be set before the QApplication is made, which picks its platform plugin in the
        // constructor. The helper then needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        LayoutGrid t;
        t.view->optionsref()->setZoomEnabled(true);
        // A failed load prints nothing and ends with 1, so the comparison in the calling test
        // fails.
        if (!t.grid.loadLayoutFromFile(QString::fromLocal8Bit(argv[2])))
            return 1;
        // Has to match the way the calling test joins its own list: one line, with spaces between
        // the entries.
        std::printf("%s\n", qPrintable(columnsOf(t.view).join(' ')));
        return 0;
    }
    QApplication app(argc, argv);
    GridLayoutFileTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gridlayoutfile.moc"
