/*
 * Drives a Grid and its table view through their public calls and checks the columns, focus,
 * editors, sorting, grouping, selection and signals that result. Slots build a grid and a small
 * model of their own, bind them with setModel(), act on the view or its options, and then read
 * back view, model or recorded signals. CountingGrid swaps in a view whose layout counts its
 * passes, which shows how often a change lays the grid out. Most grids are not shown; slots that
 * need real geometry or keyboard focus show theirs and wait for the window. The theme manager and
 * the loaded translation are shared by the whole process, so they outlast the slot that changes
 * them and the order of the slots matters.
 */
#include "CellTyping.h"
#include "GridFixture.h"

#include <KrvDpi.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridModelController.h>
#include <KrvGridSummary.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridThemeManager.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <KrvGridCheckBoxEditor.h>
#include <KrvGridComboBoxEditor.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridEditorBase.h>
#include <KrvGridNumericEditor.h>
#include <KrvGridPictureComboBoxEditor.h>
#include <KrvGridPictureEditor.h>
#include <KrvGridStringEditor.h>

#include <QPixmap>
#include <QStyle>

#include <QCommonStyle>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Korvan;

using OptionSetter = std::function<void(GridViewOptions *)>;
// Lets a std::function travel through a QTest data column, so that a row can carry the setter it
// calls.
Q_DECLARE_METATYPE(OptionSetter)
Q_DECLARE_METATYPE(GridModelGroup *)
Q_DECLARE_METATYPE(const GridColumnBase *)
Q_DECLARE_METATYPE(GridSelection *)

namespace {

/// A table whose columns come and go.
class ColumnTable : public Table
{
public:
    using Table::Table;
    // Tells the model's listeners of the insertion around the change, as QAbstractItemModel
    // requires. The header holds one character per column, so a column's name is a single QChar at
    // the column's own position.
    void insertColumn(int at, QChar name, const QVariant &value)
    {
        beginInsertColumns({}, at, at);
        // Header and rows both change between begin and end; a listener that reads the model on
        // the end signal must find them the same width.
        header.insert(at, name);
        for (QVariantList &row : rows)
            row.insert(at, value);
        endInsertColumns();
    }
    // The counterpart of insertColumn(): the removal is announced while the column is still there
    // and confirmed once header and rows have both lost it.
    void removeColumn(int at)
    {
        beginRemoveColumns({}, at, at);
        header.remove(at, 1);
        for (QVariantList &row : rows)
            row.removeAt(at);
        endRemoveColumns();
    }
};

/// The table view's layout, counting its layout passes.
class CountingLayout : public GridTableViewPrimitive
{
public:
    using GridTableViewPrimitive::GridTableViewPrimitive;
    // Counts the pass before handing it to the real layout, so a count of 1 means that one full
    // layout pass was asked for, whatever it went on to do.
    void updateLayout() override
    {
        ++passes;
        GridTableViewPrimitive::updateLayout();
    }
    // Runs on from construction, through binding a model and every option set. A caller zeroes it
    // just before the change it wants to measure.
    int passes = 0;
};

// A table view that remembers the layout it makes, so that a caller can reach the pass counter
// without casting what layout() returns.
class CountingView : public GridTableView
{
public:
    using GridTableView::GridTableView;
    // Stores the new layout in counting and returns the same object. If it is called again,
    // counting follows the newest layout and the older count is lost.
    GridViewPrimitiveBase *createLayout() override { return counting = new CountingLayout(grid()); }
    // Null until the view makes its layout. The class never deletes it through this pointer.
    CountingLayout *counting = nullptr;
};

/// A grid whose table view counts its layout passes.
class CountingGrid : public Grid
{
public:
    // The cast is unchecked and holds only while the view type is TableView, as createView() makes
    // a CountingView for that type alone. With no view set, the result is null.
    CountingView *view() const { return static_cast<CountingView *>(rootView()); }

protected:
    GridViewBase *createView(GridViewType type) override
    {
        if (type != TableView)
            return Grid::createView(type);
        auto *view = new CountingView(this);
        // Called on the finished object, so a virtual call made from it reaches CountingView's
        // overrides. From a base class constructor, createLayout() above could not be reached.
        view->initialize();
        return view;
    }
};

// Fills a table with distinct running numbers, row by row: the cell's value is row * columnCount +
// column, so numbers(4, 3) holds 7 at row 2, column 1. No rows give an empty list, and no columns
// give empty rows.
QList<QVariantList> numbers(int rowCount, int columnCount)
{
    QList<QVariantList> rows;
    for (int row = 0; row < rowCount; ++row) {
        QVariantList values;
        for (int column = 0; column < columnCount; ++column)
            values.append(row * columnCount + column);
        rows.append(values);
    }
    return rows;
}

// Takes the captions in the view's own column order, which may differ from the model's once
// columns are added by hand or the model moves them.
QStringList captions(const GridViewBase *view)
{
    QStringList list;
    for (int i = 0; i < view->getColumnCount(); ++i)
        list.append(view->getColumn(i)->caption());
    return list;
}

// Gives, in view order, the model column that each view column reads from. Comparing this list
// shows both which columns exist and where they are bound, which captions alone would not.
QList<int> boundColumns(const GridViewBase *view)
{
    QList<int> list;
    for (int i = 0; i < view->getColumnCount(); ++i)
        list.append(static_cast<GridColumn *>(view->getColumn(i))->dataBinding()->column());
    return list;
}

// Saves the cast at each use. An index out of range makes getColumn() return null, and that null
// is passed on unchanged.
GridColumn *columnAt(GridViewBase *view, int index)
{
    return static_cast<GridColumn *>(view->getColumn(index));
}

// Hands the column a mouse release directly, without going through the window or a hit test, so
// the grid need not be shown. The modifiers select the kind of click: none, Shift or Ctrl.
void clickHeader(GridColumn *column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // In a release event the button is the one let go, and the set of buttons still held is empty.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, modifiers);
    column->click(&release);
}

} // namespace

// QTest runs the slots in the order they are declared, and a slot with the _data suffix supplies
// the rows for its namesake. The shade colour set in themeChangesLayTheGridsOut() is not put back,
// so later slots compare with what the theme manager returns rather than with a fixed default.
class GridViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void footerShowsTheSumOfAnEditedValue();
    void unconfiguredGridShowsPlaceholder();
    void viewTypesReplaceTheView();
    void hitInfoNamesWhatIsUnderAPoint();
    void tableViewMakesColumnsForTheModel_data();
    void tableViewMakesColumnsForTheModel();
    void propertiesRoundTrip_data();
    void propertiesRoundTrip();
    void styleChangeForgetsProperties();
    void themeChangesLayTheGridsOut();
    void columnsFollowTheModel();
    void repositoryFollowsTheData_data();
    void repositoryFollowsTheData();
    void repositoryFollowsTheEditorType();
    void modelThatFetchesOnDemandShowsAllRows();
    void addingColumnsByNumberAndName();
    void optionsLayOutOnce_data();
    void optionsLayOutOnce();
    void optionValuesAndOverrides();
    void cellStyleFromTheModel_data();
    void cellStyleFromTheModel();
    void cellOfAnEditedNewRowIsUnselected();
    void headerFontAndPen();
    void zoomStepsAndSignals();
    void headerClickSorts();
    void handlersVetoActions();
    void errorsShowUnlessHandled();
    void groupingOrdersColumns();
    void focusSignals();
    void theFocusKeepsAShownColumn();
    void keyboardMovesTheFocus();
    void focusMovesSubmitByTheEditStrategy();
    void activationPolicyOfTheFocusedColumn();
    void inCellEditing();
    void selectionCommands();
    void removingRows();
    void newRowEditor();
    void columnSignals();
    void columnSettings();
    void filterPanelSwitchesTheFilter();
    // Installs a translation for the rest of the process, so it runs last.
    void translationLoadsOnce();
};

// QTest calls this before the other slots. QSignalSpy can record an argument only if its type is
// known to the meta type system, so the pointer types carried by the view's signals are registered
// here.
void GridViewTest::initTestCase()
{
    qRegisterMetaType<GridModelGroup *>();
    qRegisterMetaType<const GridColumnBase *>();
    qRegisterMetaType<GridSelection *>();
}

void GridViewTest::unconfiguredGridShowsPlaceholder()
{
    Grid grid;
    grid.resize(400, 120);
    QCOMPARE(grid.viewType(), Grid::UndefinedView);
    QVERIFY(!grid.rootView());
    // The size hint is 200 by 200 scaled for the screen's DPI, so the expected value must pass
    // through the same scaling to hold on any screen.
    QCOMPARE(grid.sizeHint(), krv_DPIScaled(QSize(200, 200), &grid));
    QCOMPARE(grid.hitInfo(QPoint(10, 10)).info(), GridHitInfo::Nowhere);
    QVERIFY(grid.hitInfoAll().isEmpty());

    const QImage picture = grid.grab().toImage();
    QCOMPARE(QColor(picture.pixel(0, 0)), QColor(Qt::gray));
    QCOMPARE(QColor(picture.pixel(399, 119)), QColor(Qt::gray));
    // The text is grey and centred: some pixel of the middle line differs from the background.
    const QRgb background = picture.pixel(2, 2);
    int painted = 0;
    for (int x = 0; x < 400; ++x)
        painted += picture.pixel(x, 60) != background;
    QVERIFY(painted > 20);
    // With no view there is no layout to save, so the call reports failure and the null device
    // does no harm.
    QVERIFY(grid.saveLayoutToDevice(nullptr, {}) == false);
}

void GridViewTest::viewTypesReplaceTheView()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    // QPointer turns null when its object is destroyed, which is how the checks below learn that
    // the view took its controller and options with it.
    QPointer<GridViewBase> first = grid.rootView();
    QVERIFY(qobject_cast<GridTableView *>(first));
    QCOMPARE(grid.property("viewType").toInt(), int(Grid::TableView));
    QCOMPARE(grid.property("rootView").value<GridViewBase *>(), first.data());
    QPointer<GridModelController> controller = first->modelController();
    QPointer<GridViewOptions> options = first->optionsref();

    // Setting the type it already has is not a no-op: the old view is destroyed and a new one
    // made. Pointers to the view, its controller or its options must not be kept across this call.
    grid.setViewType(Grid::TableView);
    QVERIFY(!first);
    QVERIFY(!controller);
    QVERIFY(!options);
    QVERIFY(grid.rootView());
    QCOMPARE(grid.rootPrimitive(), grid.rootView()->layout());

    // Going back to the undefined type leaves neither a view nor a root primitive, so callers of
    // rootView() must be ready for null.
    grid.setViewType(Grid::UndefinedView);
    QVERIFY(!grid.rootView());
    QVERIFY(!grid.rootPrimitive());
    QCOMPARE(grid.viewType(), Grid::UndefinedView);
}

void GridViewTest::hitInfoNamesWhatIsUnderAPoint()
{
    Table table("abc", numbers(4, 3));
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    // Shown and exposed first, so that header and cells have been laid out and hitInfoAll()
    // returns real rectangles.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    const QList<GridHitInfo> all = grid.hitInfoAll();
    // Looks an entry up by kind, row and column; -1 stands for a row or column that does not
    // apply, as with a header's row. Without a match it returns a default GridHitInfo, whose kind
    // then fails the comparison that follows each lookup.
    const auto find = [&](GridHitInfo::Info info, int row, int column) {
        for (const GridHitInfo &hit : all) {
            if (hit.info() == info && hit.rowIndex() == row && hit.columnIndex() == column)
                return hit;
        }
        return GridHitInfo();
    };
    const GridHitInfo header = find(GridHitInfo::ColumnHeader, -1, 1);
    QCOMPARE(header.info(), GridHitInfo::ColumnHeader);
    QCOMPARE(header.view(), view);
    // Goes the other way round: the centre of the rectangle listed for the header must lead back
    // to that same header through a point query.
    const GridHitInfo atHeader = grid.hitInfo(header.rect().center());
    QCOMPARE(atHeader.info(), GridHitInfo::ColumnHeader);
    QCOMPARE(atHeader.columnIndex(), 1);
    QCOMPARE(atHeader.rect(), header.rect());

    const GridHitInfo cell = find(GridHitInfo::Cell, 2, 1);
    QCOMPARE(cell.info(), GridHitInfo::Cell);
    const GridHitInfo atCell = grid.hitInfo(cell.rect().center());
    QCOMPARE(atCell.info(), GridHitInfo::Cell);
    QCOMPARE(atCell.rowIndex(), 2);
    QCOMPARE(atCell.columnIndex(), 1);
    QCOMPARE(atCell.modelIndex(), table.index(2, 1));
    QCOMPARE(atCell.row().rowIndex(), 2);
    // The last argument decides whether a hit on a cell counts as a hit on its column. With true
    // the cell leads to column 1, with false the result is null.
    QCOMPARE(cast_hitToTableColumn(view, grid.hitTest(cell.rect().center()), true), view->getColumn(1));
    QVERIFY(!cast_hitToTableColumn(view, grid.hitTest(cell.rect().center()), false));
    QCOMPARE(find(GridHitInfo::DataRow, 2, -1).info(), GridHitInfo::DataRow);
}

void GridViewTest::tableViewMakesColumnsForTheModel_data()
{
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("empty model") << 0 << 0;
    // Having no rows must not keep the columns from being made, since they come from the model's
    // header and not from its data.
    QTest::newRow("ten columns, no rows") << 10 << 0;
    QTest::newRow("ten columns") << 10 << 25;
}

void GridViewTest::tableViewMakesColumnsForTheModel()
{
    QFETCH(int, columnCount);
    QFETCH(int, rowCount);
    // Takes as many letters as there are columns, so that header and rows have the same width; 0
    // gives an empty header.
    Table table(QString("abcdefghij").left(columnCount), numbers(rowCount, columnCount));
    Grid grid;
    grid.resize(500, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QCOMPARE(view->model(), &table);
    QCOMPARE(view->getColumnCount(), columnCount);
    QCOMPARE(view->getRowCount(), rowCount);
    // With one letter per caption, the joined captions equal the header only if every column is
    // there, once and in model order.
    QCOMPARE(captions(view).join(QString()), table.header);
    for (int i = 0; i < columnCount; ++i) {
        QCOMPARE(view->getColumnIndex(view->getColumn(i)), i);
        QCOMPARE(view->getColumnByModelColumn(i), view->getColumn(i));
    }
    // The first index past the end and a negative one both give null instead of failing, which
    // columnAt() passes on to its callers.
    QVERIFY(!view->getColumn(columnCount));
    QVERIFY(!view->getColumn(-1));
    QVERIFY(!grid.grab().isNull());

    // Unbinding takes the columns that were made for the model away as well as the rows.
    view->setModel(nullptr);
    QCOMPARE(view->getColumnCount(), 0);
    QCOMPARE(view->getRowCount(), 0);
}

void GridViewTest::propertiesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("css");

    // The style sheet rows name a file in this folder, and they run after this function has
    // returned. The folder is therefore kept on the heap and removed only when the test object is
    // destroyed.
    QTemporaryDir *folder = new QTemporaryDir;
    folder->setAutoRemove(true);
    connect(this, &QObject::destroyed, [folder] { delete folder; });
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    const QString file = folder->filePath("icon.png");
    picture.save(file);

    // Written in hexadecimal, 12, 34 and 56 are 0c, 22 and 38, so the style sheet text #0c2238
    // names the same colour.
    const QColor colour(12, 34, 56);
    const char *colours[] = {"fixedSeparatorColor",
                             "headerColor",
                             "headerTextColor",
                             "headerBorderColor",
                             "summaryItemTextColor",
                             "summaryItemBackgroundColor",
                             "summaryItemBorderColor",
                             "summaryGroupItemTextColor",
                             "summaryGroupItemBackgroundColor",
                             "summaryGroupItemBorderColor",
                             "groupColorLevel0",
                             "groupColorLevel1",
                             "groupColorLevel2",
                             "groupColorLevel3",
                             "groupColorLevel4",
                             "groupColorLevel5",
                             "groupColorLevel6",
                             "groupColorLevel7"};
    for (const char *name : colours)
        QTest::newRow(name) << QByteArray(name) << QVariant(colour) << "#0c2238";
    // One number serves for widths, sizes and pen styles alike. For the border styles it is also a
    // meaningful value: optionValuesAndOverrides() shows 26 becoming a dashed line.
    const char *integers[] = {"fixedSeparatorWidth",    "fixedSeparatorStyle",        "headerHeight",
                              "headerTextFontSize",     "headerBorderSize",           "headerBorderStyle",
                              "summaryItemHeight",      "summaryItemBorderSize",      "summaryItemBorderStyle",
                              "summaryGroupItemHeight", "summaryGroupItemBorderSize", "summaryGroupItemBorderStyle",
                              "keepGroupLevelExpanded"};
    for (const char *name : integers)
        QTest::newRow(name) << QByteArray(name) << QVariant(26) << "26";
    for (const char *name : {"columnAutoWidth", "rowAutoHeight"})
        QTest::newRow(name) << QByteArray(name) << QVariant(true) << "true";
    QTest::newRow("headerBrush") << QByteArray("headerBrush") << QVariant(QBrush(colour)) << "#0c2238";
    // A whole font has no text form here. The empty string makes propertiesRoundTrip() stop before
    // its style sheet half.
    QTest::newRow("headerTextFont") << QByteArray("headerTextFont") << QVariant(QFont("Sans", 13)) << QString();
    QTest::newRow("headerTextFontFamily")
        << QByteArray("headerTextFontFamily") << QVariant(QString("Serif")) << "\"Serif\"";
    const char *pixmaps[] = {"focusRowIndicatorIcon", "sortAscendingIcon",        "sortDescendingIcon",
                             "columnFilterToolIcon",  "columnFilterToolBoldIcon", "columnMenuToolIcon",
                             "checkBoxOnIcon",        "checkBoxOffIcon",          "filterCheckBoxOnIcon",
                             "filterCheckBoxOffIcon", "editorPopupOkIcon",        "editorPopupCancelIcon",
                             "editorPopupCrossIcon"};
    // The value is the pixmap in memory and the text is the file it was saved to, so the style
    // sheet half compares the drawn picture with the loaded one.
    for (const char *name : pixmaps)
        QTest::newRow(name) << QByteArray(name) << QVariant(picture) << QString("url(%1)").arg(file);
}

void GridViewTest::propertiesRoundTrip()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QString, css);

    // Pixmaps are compared pixel by pixel in a common format, because one loaded from the file is
    // a different object and may have a different format from the one in memory. Other types use
    // QVariant's own comparison.
    const auto same = [&](const QVariant &read) {
        if (value.userType() == QMetaType::QPixmap)
            return read.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32)
                   == value.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
        return read == value;
    };

    Grid grid;
    grid.setViewType(Grid::TableView);
    // property() gives an invalid QVariant for a name the class does not declare, so a valid one
    // shows that the property exists before anything is written.
    const QVariant unset = grid.property(name);
    QVERIFY2(unset.isValid(), name);
    // The starting value must differ from the one written, or the check after the write would pass
    // even if nothing had been stored.
    QVERIFY(!same(unset));
    // setProperty() returns true only for a declared property; for an unknown name it would make a
    // dynamic one and return false.
    QVERIFY(grid.setProperty(name, value));
    QVERIFY2(same(grid.property(name)), name);

    if (css.isEmpty())
        return;
    // This grid gets no view type, so the properties must be stored and read back by the grid
    // without a view to help.
    Grid styled;
    // A Qt style sheet writes the namespace separator as two dashes, and the qproperty- prefix
    // assigns a declared property when the widget is polished.
    styled.setStyleSheet(QString("Korvan--Grid { qproperty-%1: %2; }").arg(QString::fromLatin1(name), css));
    // A widget is normally polished when it is first shown. This one stays hidden, so without the
    // call the style sheet would not have been applied yet.
    styled.ensurePolished();
    QVERIFY2(same(styled.property(name)), qPrintable(styled.property(name).toString()));
}

void GridViewTest::styleChangeForgetsProperties()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    grid.setProperty("fixedSeparatorWidth", 7);
    grid.setProperty("rowAutoHeight", true);
    // A property reaches further than its own store: the view's options report the row height mode
    // set through the grid.
    QVERIFY(grid.rootView()->optionsref()->rowAutoHeight());
    QCOMPARE(GridStyleSheetInfo::getProperty(&grid, GridStyleSheetInfo::FixedSeparatorWidth), QVariant(7));

    // Without a style sheet of its own a style change empties the store.
    QCommonStyle style;
    grid.setStyle(&style);
    QCOMPARE(grid.property("fixedSeparatorWidth").toInt(), 0);
    // The property reads as 0 after the change while the store returns an invalid value. The store
    // is thus the place to tell a property that was never set from one set to 0.
    QVERIFY(!GridStyleSheetInfo::getProperty(&grid, GridStyleSheetInfo::FixedSeparatorWidth).isValid());
    QVERIFY(!grid.rootView()->optionsref()->rowAutoHeight());
    // The local style is destroyed before the grid, as it was declared later. The grid must let go
    // of it first or it would be left with a dangling style.
    grid.setStyle(nullptr);
}

void GridViewTest::themeChangesLayTheGridsOut()
{
    Table table("ab", numbers(2, 2));
    CountingGrid grid;
    grid.setViewType(Grid::TableView);
    grid.view()->setModel(&table);
    GridThemeManager *theme = Grid::themeManager();
    QCOMPARE(Grid::themeManager(), theme);

    // The view's actions hold icons of the theme, so a new colour lays the grid out and tints them anew.
    QAction *sort = grid.view()->action(GridViewBase::SortAscendingAction);
    const qint64 before = sort->icon().cacheKey();
    // Binding the model has already laid the view out, so the counter is cleared to measure the
    // colour change alone.
    grid.view()->counting->passes = 0;
    theme->setShadeColor(Qt::darkBlue);
    QCOMPARE(grid.view()->counting->passes, 1);
    QCOMPARE(theme->shadeColor(), QColor(Qt::darkBlue));
    // The cache key changes when the icon is replaced, which shows that the action received a new
    // icon and not merely that a layout took place.
    QVERIFY(sort->icon().cacheKey() != before);
}

void GridViewTest::columnsFollowTheModel()
{
    ColumnTable table("abcd", numbers(3, 4));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QCOMPARE(captions(view), QStringList({"a", "b", "c", "d"}));

    // The new column takes model position 2, which pushes c from 2 to 3. The view column for c has
    // to follow by moving its binding, not by being relabelled.
    table.insertColumn(2, 'x', QString("new"));
    QCOMPARE(view->getColumnCount(), 5);
    QCOMPARE(view->getColumnByModelColumn(2)->caption(), QString("x"));
    QCOMPARE(view->getColumnByModelColumn(3)->caption(), QString("c"));

    // Removing position 1 takes b away and pulls the later columns down by one: the model now
    // reads a, x, c, d.
    table.removeColumn(1);
    QCOMPARE(view->getColumnCount(), 4);
    QVERIFY(!view->getColumnByCaption("b"));
    QCOMPARE(view->getColumnByModelColumn(0)->caption(), QString("a"));
    QCOMPARE(view->getColumnByModelColumn(1)->caption(), QString("x"));

    // The model becomes x, c, d, a. No view column is added or dropped; a's binding goes from 0 to
    // 3 and x's from 1 to 0.
    table.moveFirstColumnToEnd(false);
    QCOMPARE(view->getColumnCount(), 4);
    QCOMPARE(static_cast<GridColumn *>(view->getColumnByCaption("a"))->dataBinding()->column(), 3);
    QCOMPARE(static_cast<GridColumn *>(view->getColumnByCaption("x"))->dataBinding()->column(), 0);

    // A reset keeps the columns whose names stay, and makes one for each new name.
    table.reset("xcdae", numbers(2, 5));
    // Four names were known already and e is new, so the count goes from four to five, and e is
    // bound to position 4.
    QCOMPARE(view->getColumnCount(), 5);
    QCOMPARE(static_cast<GridColumn *>(view->getColumnByCaption("e"))->dataBinding()->column(), 4);
}

void GridViewTest::addingColumnsByNumberAndName()
{
    Table table("abcd", numbers(2, 4));
    table.header = QString();
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    // With automatic columns off, binding a model makes none, so the columns seen from here on
    // come from the add calls.
    view->optionsref()->setAutoCreateColumns(false);
    view->setModel(&table);
    QCOMPARE(view->getColumnCount(), 0);

    Table named("abcd", numbers(2, 4));
    view->setModel(&named);
    QCOMPARE(view->getColumnCount(), 0);
    // The model's columns are 0 to 3. A number just past the end, a negative one and a name
    // missing from the header give null and add nothing.
    QVERIFY(!view->addColumn(4));
    QVERIFY(!view->addColumn(-1));
    QVERIFY(!view->addColumn("z", "Zed"));
    // The first argument is looked up in the model's header, giving column 2, while the second
    // becomes the caption. The two are independent.
    GridColumn *c = view->addColumn("c", "Sea");
    QVERIFY(c);
    QCOMPARE(c->caption(), QString("Sea"));
    QCOMPARE(c->dataBinding()->column(), 2);
    // The list is now c, a. addColumns() fills in the missing b and d without doubling the two
    // already there, and Sea keeps its caption.
    view->addColumn(0);
    view->addColumns();
    // The columns made by addColumns() put the whole list in model order.
    QCOMPARE(boundColumns(view), QList<int>({0, 1, 2, 3}));
    QCOMPARE(captions(view), QStringList({"a", "b", "Sea", "d"}));

    // The argument is an index in the view. Four columns have the indexes 0 to 3, so 4 is refused;
    // index 1 is b, which leaves the bindings 0, 2 and 3.
    QVERIFY(!view->removeColumn(4));
    QVERIFY(view->removeColumn(1));
    QCOMPARE(boundColumns(view), QList<int>({0, 2, 3}));

    // Without a header text the caption names the column by its number.
    Table bare(QString(4, ' '), numbers(1, 4));
    view->setModel(&bare);
    view->addColumn(3);
    // A single space counts as a header text, so it is used as the caption and the numbered form
    // is not.
    QCOMPARE(view->getColumn(0)->caption(), QString(" "));
    view->removeColumns();
    // Answers an invalid QVariant for every header request, which is what a model without header
    // data returns. That is the case in which the caption falls back to a number.
    struct NoHeader : Table
    {
        using Table::Table;
        QVariant headerData(int, Qt::Orientation, int) const override { return QVariant(); }
    } noHeader("abcd", numbers(1, 4));
    view->setModel(&noHeader);
    // The number in the caption is the model column asked for, not the position in the view, which
    // would be 0 here.
    QCOMPARE(view->addColumn(3)->caption(), QString("Column 3"));
}

// Gives each option setter with the number of layout passes it should cause on a freshly bound
// view. The rows with 0 either repeat the value in force or change something that needs no new
// layout. A setter added to GridViewOptions needs a row of its own, as similar ones can differ.
void GridViewTest::optionsLayOutOnce_data()
{
    using Setter = OptionSetter;
    QTest::addColumn<Setter>("set");
    QTest::addColumn<int>("passes");

    QTest::newRow("grid lines") << Setter([](GridViewOptions *o) { o->setGridLines(LinesHorizontal); }) << 1;
    QTest::newRow("grid line pen") << Setter([](GridViewOptions *o) { o->setGridLinePen(QPen(Qt::red)); }) << 1;
    QTest::newRow("grid line width") << Setter([](GridViewOptions *o) { o->setGridLineWidth(3); }) << 1;
    QTest::newRow("same grid line width") << Setter([](GridViewOptions *o) { o->setGridLineWidth(1); }) << 0;
    // The colour causes no pass, although setting the pen, the width or the brush of the same
    // lines does.
    QTest::newRow("grid line colour") << Setter([](GridViewOptions *o) { o->setGridLineColor(Qt::red); }) << 0;
    QTest::newRow("grid line brush") << Setter([](GridViewOptions *o) { o->setGridLineBrush(Qt::red); }) << 1;
    QTest::newRow("column font") << Setter([](GridViewOptions *o) { o->setColumnFont(QFont("Serif")); }) << 1;
    QTest::newRow("column height") << Setter([](GridViewOptions *o) { o->setColumnHeight(30); }) << 1;
    QTest::newRow("column pen") << Setter([](GridViewOptions *o) { o->setColumnPen(QPen(Qt::red)); }) << 0;
    QTest::newRow("cell width") << Setter([](GridViewOptions *o) { o->setCellWidth(30); }) << 1;
    QTest::newRow("cell height") << Setter([](GridViewOptions *o) { o->setCellHeight(30); }) << 1;
    QTest::newRow("cell font") << Setter([](GridViewOptions *o) { o->setCellFont(QFont("Serif")); }) << 1;
    QTest::newRow("group row font") << Setter([](GridViewOptions *o) { o->setGroupRowFont(QFont("Serif")); }) << 1;
    QTest::newRow("transparent") << Setter([](GridViewOptions *o) { o->setTransparentBackground(true); }) << 1;
    QTest::newRow("same transparency") << Setter([](GridViewOptions *o) { o->setTransparentBackground(false); }) << 0;
    QTest::newRow("model decoration") << Setter([](GridViewOptions *o) { o->setModelDecoration(false); }) << 1;
    // Opacity is a matter of painting, so the view keeps its layout, unlike the decoration switch
    // in the row above.
    QTest::newRow("decoration opacity") << Setter([](GridViewOptions *o) { o->setSelectedDecorationOpacity(1); }) << 0;
    QTest::newRow("alternating colours") << Setter([](GridViewOptions *o) { o->setAlternatingRowColors(false); }) << 0;
    QTest::newRow("group row height") << Setter([](GridViewOptions *o) { o->setGroupRowHeight(40); }) << 1;
    QTest::newRow("group row style") << Setter([](GridViewOptions *o) {
        o->setGroupRowStyle(GridViewOptions::GroupRowOffice11);
    }) << 1;
    QTest::newRow("row auto height") << Setter([](GridViewOptions *o) { o->setRowAutoHeight(true); }) << 1;
    QTest::newRow("groups header") << Setter([](GridViewOptions *o) { o->setGroupsHeader(false); }) << 1;
    // Changing the text of the groups header needs no pass, whereas its height and border, in the
    // next two rows, take part in the layout.
    QTest::newRow("groups header text") << Setter([](GridViewOptions *o) { o->setGroupsHeaderText("x"); }) << 0;
    QTest::newRow("groups header height") << Setter([](GridViewOptions *o) { o->setGroupsHeaderHeight(40); }) << 1;
    QTest::newRow("groups border pen") << Setter([](GridViewOptions *o) { o->setGroupsHeaderBorderPen(QPen()); }) << 1;
    QTest::newRow("row remove") << Setter([](GridViewOptions *o) { o->setRowRemoveEnabled(false); }) << 1;
    QTest::newRow("scroll row style") << Setter([](GridViewOptions *o) { o->setScrollRowStyle(ScrollByPixel); }) << 1;
    QTest::newRow("new row place") << Setter([](GridViewOptions *o) { o->setNewRowPlace(TopPosition); }) << 1;
    QTest::newRow("preview row") << Setter([](GridViewOptions *o) { o->setPreviewRowEnabled(true); }) << 1;
    QTest::newRow("preview style") << Setter([](GridViewOptions *o) { o->setPreviewExpandButtonVisible(true); }) << 1;
    QTest::newRow("preview height") << Setter([](GridViewOptions *o) { o->setPreviewRowHeight(20); }) << 1;
    QTest::newRow("preview text") << Setter([](GridViewOptions *o) { o->setPreviewRowText("p"); }) << 1;
    QTest::newRow("footer summary") << Setter([](GridViewOptions *o) { o->setFooterSummaryVisible(true); }) << 1;
    QTest::newRow("group summary place") << Setter([](GridViewOptions *o) {
        o->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    }) << 1;
    QTest::newRow("filter enabled") << Setter([](GridViewOptions *o) { o->setFilterEnabled(false); }) << 1;
    QTest::newRow("filter auto hide") << Setter([](GridViewOptions *o) { o->setFilterAutoHide(true); }) << 1;
    QTest::newRow("filter panel height") << Setter([](GridViewOptions *o) { o->setFilterPanelHeight(30); }) << 1;
    QTest::newRow("filter editor") << Setter([](GridViewOptions *o) { o->setAllowFilterEditor(false); }) << 1;
    QTest::newRow("field chooser") << Setter([](GridViewOptions *o) { o->setFieldChooserEnabled(false); }) << 1;
    QTest::newRow("find placeholder") << Setter([](GridViewOptions *o) { o->setFindPanelPlaceholderText("f"); }) << 1;
    QTest::newRow("zoom enabled") << Setter([](GridViewOptions *o) { o->setZoomEnabled(false); }) << 1;
    QTest::newRow("zoom factor") << Setter([](GridViewOptions *o) { o->setZoomFactor(2); }) << 1;
    QTest::newRow("same zoom factor") << Setter([](GridViewOptions *o) { o->setZoomFactor(1); }) << 0;
    // Both this row and the selection policy below change how input is handled, not where anything
    // is placed.
    QTest::newRow("focus follows mouse") << Setter([](GridViewOptions *o) { o->setFocusFollowsMouse(true); }) << 0;
    QTest::newRow("selection policy") << Setter([](GridViewOptions *o) {
        o->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    }) << 0;
}

void GridViewTest::optionsLayOutOnce()
{
    QFETCH(OptionSetter, set);
    QFETCH(int, passes);
    Table table("abcdefghij", numbers(5, 10));
    CountingGrid grid;
    grid.setViewType(Grid::TableView);
    grid.view()->setModel(&table);
    CountingLayout *layout = grid.view()->counting;
    // Making the view and binding the model have laid it out already; without the reset those
    // passes would be added to the setter's.
    layout->passes = 0;
    set(grid.view()->optionsref());
    QCOMPARE(layout->passes, passes);

    // Inside one update any number of changes give one pass.
    layout->passes = 0;
    grid.view()->beginUpdate();
    set(grid.view()->optionsref());
    // The setter has run once before, so inside the update it may change nothing. These two new
    // heights, which no row uses, make sure that something has changed and that the expected pass
    // is due.
    grid.view()->optionsref()->setCellHeight(33);
    grid.view()->optionsref()->setColumnHeight(33);
    // The pass is held back until the update ends. Three setters ran in between, yet the counter
    // moves by one.
    grid.view()->endUpdate();
    QCOMPARE(layout->passes, 1);
}

void GridViewTest::optionValuesAndOverrides()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewOptions *options = grid.rootView()->optionsref();

    // Until a pen is stored, the option follows the theme. The comparison asks the theme manager,
    // so it holds for whatever shade an earlier slot left behind.
    QCOMPARE(options->columnPen(), Grid::themeManager()->shadePen());
    options->setColumnPen(QPen(Qt::red));
    QCOMPARE(options->columnPen().color(), QColor(Qt::red));

    // A group row style is more than a look: Office11 also sets the grid lines and turns
    // alternating colours and transparency off. Code that wants other values must set them after
    // the style.
    options->setGroupRowStyle(GridViewOptions::GroupRowOffice11);
    QCOMPARE(options->gridLines(), LinesHorizontal);
    QVERIFY(!options->alternatingRowColors());
    QVERIFY(!options->isTransparentBackground());
    // Choosing the default style turns both flags on, overwriting what was stored in them.
    options->setGroupRowStyle(GridViewOptions::GroupRowDefault);
    QVERIFY(options->alternatingRowColors());
    QVERIFY(options->isTransparentBackground());

    options->setBorderWidth(3);
    QCOMPARE(options->borderMargins(), QMargins(3, 3, 3, 3));
    // An explicit width takes the border out of the style's hands. That is why the margins are
    // still 3 after the widget style changes below.
    QVERIFY(!options->borderStyled());
    QCOMPARE(grid.rootView()->layout()->borderLeft(), 3);
    QCommonStyle style;
    grid.setStyle(&style);
    QCOMPARE(options->borderMargins(), QMargins(3, 3, 3, 3));
    grid.setStyle(nullptr);

    options->setDragDropMode(QAbstractItemView::DropOnly);
    QVERIFY(!options->dragEnabled());
    // The drop half of the mode is passed on to the grid widget, since Qt delivers drops only to a
    // widget that accepts them.
    QVERIFY(grid.acceptDrops());
    QVERIFY(options->dropEnabled());
    options->setDragDropMode(QAbstractItemView::DragDrop);
    QVERIFY(options->dragEnabled());
    options->setDragDropMode(QAbstractItemView::NoDragDrop);
    QVERIFY(!options->dragEnabled());
    QVERIFY(!grid.acceptDrops());

    options->setScrollBars(ScrollBarsMode(5));
    QCOMPARE(int(options->scrollBars()), 5);
    // One option steers both axes of the layout, and each axis gets its own overflow mode.
    // ScrollVertical below shows them apart: the horizontal axis is hidden while the vertical one
    // scrolls.
    QCOMPARE(grid.rootView()->layout()->overflowX(), ScrollableGraphicPrimitive::OverflowAuto);
    options->setScrollBars(ScrollVertical);
    QCOMPARE(grid.rootView()->layout()->overflowX(), ScrollableGraphicPrimitive::OverflowHidden);
    QCOMPARE(grid.rootView()->layout()->overflowY(), ScrollableGraphicPrimitive::OverflowScroll);

    options->setViewOrientation(Qt::Horizontal);
    QCOMPARE(options->viewOrientation(), Qt::Horizontal);
    // The orientation is kept in the layout as well as in the options, and the setter must keep
    // the two in step.
    QCOMPARE(grid.rootView()->layout()->orientation(), Qt::Horizontal);
    options->setViewOrientation(Qt::Vertical);

    options->setBackgroundColor(Qt::yellow);
    QCOMPARE(options->backgroundColor(), QColor(Qt::yellow));
    // The colour is written to the grid's palette under the widget's background role. The group
    // palette further down picks it up from there.
    QCOMPARE(grid.palette().color(QPalette::Inactive, grid.backgroundRole()), QColor(Qt::yellow));

    // Style-sheet properties win over the stored values.
    options->setGroupsHeaderHeight(33);
    QCOMPARE(options->groupsHeaderHeight(), 33);
    // The stored 33 stays where it is, but the property takes precedence on reading, so the option
    // now answers 44. The same holds for the expanded group level: 2 is stored and 5 is read.
    grid.setProperty("headerHeight", 44);
    QCOMPARE(options->groupsHeaderHeight(), 44);
    options->setGroupKeepLevelExpanded(2);
    QCOMPARE(options->keepGroupLevelExpanded(), 2);
    grid.setProperty("keepGroupLevelExpanded", 5);
    QCOMPARE(options->keepGroupLevelExpanded(), 5);
    QCOMPARE(options->groupsHeaderBorderPen().style(), Qt::SolidLine);
    // The property carries the style sheet number of a border style, and the pen gets the matching
    // Qt style: 26 turns into a dashed line.
    grid.setProperty("headerBorderStyle", 26);
    grid.setProperty("headerBorderSize", 4);
    QCOMPARE(options->groupsHeaderBorderPen().style(), Qt::DashLine);
    QCOMPARE(options->groupsHeaderBorderPen().width(), 4);
    // Size and family are separate properties that are merged into one font; the size is taken in
    // pixels, not points.
    grid.setProperty("headerTextFontSize", 17);
    grid.setProperty("headerTextFontFamily", QString("Serif"));
    QCOMPARE(options->groupsHeaderTextFont().pixelSize(), 17);
    QCOMPARE(options->groupsHeaderTextFont().family(), QString("Serif"));
    QVERIFY(options->groupsHeaderTextColor().isValid());
    grid.setProperty("groupColorLevel3", QColor(Qt::green));
    // The property for level 3 reaches the Dark role of that level's palette, also for the
    // disabled group, and leaves level 2 alone.
    QCOMPARE(options->groupPalette(3).color(QPalette::Disabled, QPalette::Dark), QColor(Qt::green));
    QVERIFY(options->groupPalette(2).color(QPalette::Dark) != QColor(Qt::green));
    // A stored palette wins over the theme's, and the grid's own roles over both.
    QPalette own;
    own.setColor(QPalette::Highlight, Qt::magenta);
    own.setColor(QPalette::Base, Qt::magenta);
    options->setGroupPalette(2, own);
    QCOMPARE(options->groupPalette(2).color(QPalette::Highlight), QColor(Qt::magenta));
    // The stored palette says magenta, but Base comes from the grid's palette, which
    // setBackgroundColor() made yellow above.
    QCOMPARE(options->groupPalette(2).color(QPalette::Base), QColor(Qt::yellow));

    // The numbers 25 to 28 stand for dotted, dashed, dash-dot and dash-dot-dot lines, and 24 for a
    // solid one. Any other number, such as 99, falls back to solid.
    QCOMPARE(QtCssValue_to_QtPenStyle(25), Qt::DotLine);
    QCOMPARE(QtCssValue_to_QtPenStyle(28), Qt::DashDotDotLine);
    QCOMPARE(QtCssValue_to_QtPenStyle(24), Qt::SolidLine);
    QCOMPARE(QtCssValue_to_QtPenStyle(99), Qt::SolidLine);
    QCOMPARE(QtPenStyle_to_QtCssValue(Qt::DashDotLine), 27);
    // The way back is not exact: no pen becomes 24, which reads as a solid line when converted
    // again.
    QCOMPARE(QtPenStyle_to_QtCssValue(Qt::NoPen), 24);

    // These defaults are the untranslated texts, so the comparison holds only while no translation
    // has been loaded in this process.
    QCOMPARE(options->groupsHeaderText(), QString("Drag a column header here to group by that column"));
    QCOMPARE(options->newRowText(), QString("Click here to add a new row"));
    QCOMPARE(options->previewRowText(), QString("PREVIEW"));
    QCOMPARE(options->findPanelPlaceholderText(), QString("Type here to find a text"));
}

using RoleValues = QMap<int, QVariant>;
// The alias is needed by the macro: the comma in QMap<int, QVariant> would otherwise be taken as a
// separator between two macro arguments.
Q_DECLARE_METATYPE(RoleValues)

void GridViewTest::cellStyleFromTheModel_data()
{
    // A row lists the roles given to the first cell, whether the view may use them, and the style
    // expected from it: base and text colour, icon, alignment and weight.
    QTest::addColumn<RoleValues>("roles");
    QTest::addColumn<bool>("decoration");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");

    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::green);
    // Transparent is the base colour of a cell for which the model gives no background, so the row
    // behind it shows through.
    const QColor clear(Qt::transparent);
    const QColor black(Qt::black);
    const int given = int(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold;
    bold.setBold(true);
    // The same 10 points as the view's own cell font, so that the one size check, made after
    // zooming, fits rows with and without a model font.
    bold.setPointSize(10);
    QTest::newRow("background wins over a decoration colour")
        << RoleValues{{Qt::BackgroundRole, QColor(Qt::red)}, {Qt::DecorationRole, QColor(Qt::blue)}} << true
        << QColor(Qt::red) << black << false << given << false;
    // A decoration may also be a brush. With no background role beside it, its colour fills the
    // cell and no icon is made.
    QTest::newRow("decoration colour is the background") << RoleValues{{Qt::DecorationRole, QBrush(Qt::blue)}} << true
                                                         << QColor(Qt::blue) << black << false << given << false;
    QTest::newRow("pixmap becomes the icon")
        << RoleValues{{Qt::DecorationRole, pixmap}} << true << clear << black << true << given << false;
    QTest::newRow("foreground, alignment and font")
        << RoleValues{{Qt::ForegroundRole, QColor(Qt::darkRed)},
                      {Qt::TextAlignmentRole, int(Qt::AlignRight)},
                      {Qt::FontRole, bold}}
        << true << clear << QColor(Qt::darkRed) << false << int(Qt::AlignRight) << true;
    // All five roles are set and none may show: the switch covers colours, icon, alignment and
    // font together.
    QTest::newRow("decoration off ignores the model") << RoleValues{{Qt::BackgroundRole, QColor(Qt::red)},
                                                                    {Qt::ForegroundRole, QColor(Qt::darkRed)},
                                                                    {Qt::DecorationRole, pixmap},
                                                                    {Qt::TextAlignmentRole, int(Qt::AlignRight)},
                                                                    {Qt::FontRole, bold}}
                                                      << false << clear << black << false << given << false;
}

void GridViewTest::cellStyleFromTheModel()
{
    QFETCH(RoleValues, roles);
    QFETCH(bool, decoration);
    QStandardItemModel model(2, 1);
    for (int row = 0; row < 2; ++row)
        model.setData(model.index(row, 0), row);
    // The roles go to row 0 only. Row 1 keeps its plain value and serves as the comparison at the
    // end.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        model.setData(model.index(0, 0), it.value(), it.key());
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridViewOptions *options = view->optionsref();
    // Text colour and font size are pinned down, so that the expected values do not depend on the
    // palette and font of the system.
    QPalette palette = options->cellPalette();
    palette.setColor(QPalette::Text, Qt::black);
    options->setCellPalette(palette);
    QFont cellFont = options->cellFont();
    cellFont.setPointSize(10);
    options->setCellFont(cellFont);
    options->setZoomFactor(2);
    options->setModelDecoration(decoration);

    const Qt::Alignment given = Qt::AlignLeft | Qt::AlignVCenter;
    GridModelDataBinding *binding = columnAt(view, 0)->dataBinding();
    // Fills a fresh option directly, without painting, for the row at the given model position.
    // The parameters other than the row stay the same between calls, so any difference in the
    // result comes from the model's data.
    const auto optionFor = [&](int modelRow) {
        GridEditorStyleOption option;
        krv_init_editor_option(view, &option, binding, view->modelController()->getGridRowByModelRow(modelRow), 0,
                               false, false, false, true, false, false, QRect(0, 0, 50, 20), given);
        return option;
    };
    const GridEditorStyleOption option = optionFor(0);
    // Base is read from the active group and text from the inactive one, so a colour written to a
    // single group would be noticed in one of them.
    QTEST(option.palette.color(QPalette::Active, QPalette::Base), "base");
    QTEST(option.palette.color(QPalette::Inactive, QPalette::Text), "text");
    QTEST(!option.icon.isNull(), "hasIcon");
    // The icon's size comes from the style's small icon metric and not from the 40 by 40 pixmap in
    // the model.
    if (!option.icon.isNull()) {
        const int side = grid.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &grid);
        QCOMPARE(option.iconSize, QSize(side, side));
    }
    QTEST(int(option.decorationAlignment), "alignment");
    QTEST(option.font.bold(), "bold");
    // Both fonts have 10 points, and the zoom factor of 2 makes 20 of them. This holds as well
    // when the model's bold font is taken.
    QCOMPARE(option.font.pointSize(), 20);
    QCOMPARE(option.rect, QRect(0, 0, 50, 20));
    // The next row has no roles of its own: nothing of the first row's leaks into it.
    const GridEditorStyleOption plain = optionFor(1);
    QCOMPARE(plain.palette.color(QPalette::Active, QPalette::Base), QColor(Qt::transparent));
    QCOMPARE(int(plain.decorationAlignment), int(given));
    QVERIFY(plain.icon.isNull());
}

void GridViewTest::cellOfAnEditedNewRowIsUnselected()
{
    Table table("ab", numbers(2, 2));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setNewRowPlace(BottomPosition);
    // Passes the same selection arguments for whichever row it gets; only the row and its focus
    // state vary. A difference in State_Selected is thus decided inside krv_init_editor_option().
    const auto selectedState = [&](const GridRow &row) {
        GridEditorStyleOption option;
        krv_init_editor_option(view, &option, columnAt(view, 0)->dataBinding(), row, 0, false, false, true, true,
                               view->modelController()->isRowFocused(row), false, QRect(0, 0, 50, 20), Qt::AlignCenter);
        return option.state.testFlag(QStyle::State_Selected);
    };
    // The focus goes to the last data row, because moving down from there is what opens the new
    // row at the bottom.
    view->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QVERIFY(selectedState(view->focusedRow()));
    view->doNavigateNextRow(Qt::NoModifier);
    QVERIFY(view->isNewRowEditing());
    // The new row has the focus and is being edited, and that alone takes the selected state away;
    // row 0, asked in the same way, keeps it.
    QVERIFY(!selectedState(view->focusedRow()));
    QVERIFY(selectedState(view->modelController()->getGridRowByModelRow(0)));
}

void GridViewTest::headerFontAndPen()
{
    QStandardItemModel model(1, 2);
    // Only the second header gets a colour from the model, which leaves the first as the case
    // without one.
    model.setHeaderData(1, Qt::Horizontal, QColor(Qt::darkGreen), Qt::ForegroundRole);
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridViewOptions *options = view->optionsref();
    QFont headerFont("Serif", 13);
    headerFont.setItalic(true);
    options->setColumnFont(headerFont);
    options->setColumnPen(QPen(Qt::blue));

    GridColumn *plain = columnAt(view, 0);
    // This font has nothing set but its weight. The attributes it leaves open are filled from the
    // options' font, so the result is bold and also italic, Serif and 13 points.
    QFont bold;
    bold.setBold(true);
    plain->setFont(bold);
    const QFont font = view->getColumnFont(plain);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QCOMPARE(font.family(), headerFont.family());
    QCOMPARE(font.pointSize(), 13);
    // A null column is allowed and gives the general header font.
    QCOMPARE(view->getColumnFont(nullptr), options->columnFont());

    GridColumn *coloured = columnAt(view, 1);
    // A header's pen is looked for in three places: the column's own pen, then the model's
    // foreground role, then the options. The plain column has neither of the first two and ends up
    // blue.
    QCOMPARE(view->getColumnPen(plain).color(), QColor(Qt::blue));
    QCOMPARE(view->getColumnPen(coloured).color(), QColor(Qt::darkGreen));
    coloured->setPen(QPen(Qt::red));
    QCOMPARE(view->getColumnPen(coloured).color(), QColor(Qt::red));
    // A default pen counts as no pen, so the column falls back again. With model decoration off
    // the dark green is passed over too, and the options' blue remains.
    coloured->setPen(QPen());
    options->setModelDecoration(false);
    QCOMPARE(view->getColumnPen(coloured).color(), QColor(Qt::blue));
    QCOMPARE(view->getColumnHeight(coloured), options->columnHeight());
}

void GridViewTest::zoomStepsAndSignals()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    GridViewOptions *options = view->optionsref();
    QSignalSpy factor(view, &GridViewBase::zoomFactorChanged);
    QSignalSpy percent(view, &GridViewBase::zoomChanged);

    options->setZoomFactor(1.25);
    // The factor 1.25 is reported as 125 percent. takeFirst() also empties the spy, so the next
    // count starts from 0.
    QCOMPARE(percent.takeFirst().at(0).toInt(), 125);
    QCOMPARE(factor.takeFirst().at(0).toDouble(), 1.25);
    options->setZoomFactor(1.25);
    QCOMPARE(percent.count(), 0);

    options->setZoomFactor(2.9);
    // A step stops at the upper limit: 2.9 goes to 3.0, and another step leaves it there.
    // Downwards 0.3 stops at 0.25.
    view->zoomIn();
    QCOMPARE(options->zoomFactor(), 3.0);
    view->zoomIn();
    QCOMPARE(options->zoomFactor(), 3.0);
    options->setZoomFactor(0.3);
    view->zoomOut();
    QCOMPARE(options->zoomFactor(), 0.25);

    options->setZoomEnabled(false);
    // While zooming is off the factor reads as 1.0, but the stored 0.25 is kept. The zoomIn() in
    // between must not touch it, or it would not come back when zooming is switched on again.
    QCOMPARE(options->zoomFactor(), 1.0);
    view->zoomIn();
    options->setZoomEnabled(true);
    QCOMPARE(options->zoomFactor(), 0.25);
}

void GridViewTest::headerClickSorts()
{
    // The rows start out unsorted, with 3 on top. A descending sort puts 3 on top too, so the sort
    // order is checked along with the data.
    Table table("ab", {{3, "c"}, {1, "a"}, {2, "b"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    GridColumn *a = columnAt(view, 0);
    GridColumn *b = columnAt(view, 1);
    QSignalSpy sorting(view, &GridViewBase::sortingChanged);

    clickHeader(a);
    QCOMPARE(a->sortOrder(), SortAscending);
    QCOMPARE(view->getRow(0).cell(0).modelIndex().data().toInt(), 1);
    clickHeader(a);
    QCOMPARE(a->sortOrder(), SortDescending);
    QCOMPARE(view->getRow(0).cell(0).modelIndex().data().toInt(), 3);
    QVERIFY(sorting.count() >= 2);

    // Shift adds a column to the sort, a second Shift click turns it; a plain click starts afresh.
    clickHeader(b, Qt::ShiftModifier);
    QCOMPARE(a->sortOrder(), SortDescending);
    QCOMPARE(b->sortOrder(), SortAscending);
    clickHeader(b, Qt::ShiftModifier);
    QCOMPARE(b->sortOrder(), SortDescending);
    // Both columns were sorted descending. The plain click drops a from the sort and sets b back
    // to ascending, rather than turning b's order once more.
    clickHeader(b);
    QCOMPARE(a->sortOrder(), SortNone);
    QCOMPARE(b->sortOrder(), SortAscending);

    // Ctrl takes the column out of the sort even when sorting is off.
    view->optionsref()->setSortEnabled(false);
    // Switching sorting off for the view makes the column report no order at once, without a
    // click, and a click does not sort either.
    QCOMPARE(b->sortOrder(), SortNone);
    clickHeader(a);
    QCOMPARE(a->sortOrder(), SortNone);
    view->optionsref()->setSortEnabled(true);
    clickHeader(a);
    // The switch exists for single columns as well and acts in the same way: the order just set is
    // gone as soon as it is turned off.
    a->setSortEnabled(false);
    QCOMPARE(a->sortOrder(), SortNone);
    a->setSortEnabled(true);
    clickHeader(a);
    clickHeader(a, Qt::ControlModifier);
    QCOMPARE(a->sortOrder(), SortNone);
}

void GridViewTest::handlersVetoActions()
{
    Table table("ab", {{1, "x"}, {2, "y"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    GridColumn *a = columnAt(view, 0);

    const QMetaObject::Connection click = connect(view, &GridViewBase::columnClicked, [&](ColumnClickEventArgs *args) {
        QCOMPARE(args->column(), a);
        // A handled click goes no further, so the column is not sorted. The connection is kept in
        // a variable because the veto must be lifted before the next step.
        args->setHandled(true);
    });
    clickHeader(a);
    QCOMPARE(a->sortOrder(), SortNone);
    disconnect(click);

    QSignalSpy grouped(view, &GridViewBase::groupingChanged);
    const QMetaObject::Connection group = connect(view, &GridViewBase::startGrouping, [&](ColumnGroupArgs *args) {
        QCOMPARE(args->column(), a);
        QCOMPARE(args->groupIndex(), 0);
        // The signal comes before anything is changed. Handling it leaves the group index at -1
        // and keeps groupingChanged from being sent.
        args->setHandled(true);
    });
    a->setGroupIndex(0);
    QCOMPARE(a->groupIndex(), -1);
    QCOMPARE(view->groupColumnCount(), 0);
    QCOMPARE(grouped.count(), 0);
    disconnect(group);

    // The same call without the handler goes through. The values in the column differ, so each row
    // has a group of its own and row 0 is a group row.
    a->setGroupIndex(0);
    QCOMPARE(grouped.count(), 1);
    QCOMPARE(view->modelController()->groupingDepth(), 1);
    const GridRow groupRow = view->getRow(0);
    QCOMPARE(groupRow.type(), GridRow::GroupRowType);
    const QMetaObject::Connection expanding =
        connect(view, &GridViewBase::groupExpanding, [](GridModelGroup *, bool &allow) { allow = false; });
    QSignalSpy expanded(view, &GridViewBase::groupExpanded);
    // Collapsing is not blocked, since the handler above listens to expanding only. This brings
    // the group into the state in which the veto can be tried.
    groupRow.setExpanded(false);
    QVERIFY(!view->getRow(0).isExpanded());
    view->getRow(0).setExpanded(true);
    QVERIFY(!view->getRow(0).isExpanded());
    // groupExpanded reports what has happened, so a refused request must not send it.
    QCOMPARE(expanded.count(), 0);
    disconnect(expanding);
    view->expandAll();
    QVERIFY(view->getRow(0).isExpanded());
    QVERIFY(!expanded.isEmpty());

    const QMetaObject::Connection collapsing =
        connect(view, &GridViewBase::groupCollapsing, [](GridModelGroup *, bool &allow) { allow = false; });
    QSignalSpy collapsed(view, &GridViewBase::groupCollapsed);
    // The question is asked for collapseAll() too, so the handler can keep a group open against a
    // command for the whole view.
    view->collapseAll();
    QVERIFY(view->getRow(0).isExpanded());
    QCOMPARE(collapsed.count(), 0);
    disconnect(collapsing);
    view->collapseAll();
    QVERIFY(!view->getRow(0).isExpanded());
    QVERIFY(!collapsed.isEmpty());

    QSignalSpy selected(view, &GridViewBase::selectionChanged);
    GridModelController *controller = view->modelController();
    controller->selectRanges(
        {GridCellSelectionRange(controller, GridCell(controller, 0, 0), GridCell(controller, 1, 1))}, Select);
    QVERIFY(!selected.isEmpty());
    // The signal carries the view's own selection object, which the spy can hand back because its
    // pointer type was registered in initTestCase().
    QCOMPARE(selected.last().at(0).value<GridSelection *>(), view->selection());
}

void GridViewTest::errorsShowUnlessHandled()
{
    {
        // A binding asks the view's host for its relation model.
        Table table("ab", numbers(1, 2));
        Table lookup("k", column({1}));
        Grid grid;
        grid.setViewType(Grid::TableView);
        GridViewBase *view = grid.rootView();
        view->setModel(&table);
        GridModelDataBinding *binding = columnAt(view, 1)->dataBinding();
        // The view has no relation model of its own to offer; it passes the question on as a
        // signal and takes the answer from the event arguments. Calling relationModel() below is
        // what sets this off.
        connect(view, &GridViewBase::relationConnecting, [&](RelationEventArgs *args) {
            QCOMPARE(args->dataBinding(), binding);
            args->setModel(&lookup);
        });
        QCOMPARE(binding->relationModel(), &lookup);
    }

    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();

    QString description;
    const QMetaObject::Connection handler = connect(view, &GridViewBase::error, [&](ErrorEventArgs *args) {
        QCOMPARE(args->view(), view);
        QCOMPARE(args->error(), QString("Data Error"));
        description = args->description();
        // Marking the error as handled suppresses the message box, which is why no modal widget
        // may exist after the call.
        args->setHandled(true);
    });
    view->raiseError("Data Error", "Can't submit row data to model.");
    QCOMPARE(description, QString("Can't submit row data to model."));
    QVERIFY(!QApplication::activeModalWidget());
    disconnect(handler);

    // Unhandled, the changed description is shown in a message box titled with the error.
    connect(view, &GridViewBase::error, [](ErrorEventArgs *args) { args->setDescription("Changed"); });
    QString shownTitle;
    QString shownText;
    // The message box runs an event loop of its own, and raiseError() returns only when it is
    // closed. The timer must therefore be started beforehand: it fires inside that loop, reads
    // title and text, and accepts the box. Started afterwards, it would never be reached.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    view->raiseError("Title", "Original");
    QCOMPARE(shownTitle, QString("Title"));
    QCOMPARE(shownText, QString("Changed"));
}

void GridViewTest::groupingOrdersColumns()
{
    Table table("abcd", numbers(4, 4));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    GridColumn *a = columnAt(view, 0);
    GridColumn *b = columnAt(view, 1);
    GridColumn *c = columnAt(view, 2);

    QSignalSpy grouped(view, &GridViewBase::groupingChanged);
    a->setGroupIndex(0);
    b->setGroupIndex(1);
    // Column a already has index 0, so this call changes nothing and sends no signal; three calls
    // give two signals.
    a->setGroupIndex(0);
    QCOMPARE(grouped.count(), 2);
    // An index past the end is cut to the next free place, here 2. For a, which is grouped
    // already, the last place is also 2, and the order becomes b, c, a.
    c->setGroupIndex(10);
    QCOMPARE(c->groupIndex(), 2);
    a->setGroupIndex(10);
    QCOMPARE(a->groupIndex(), 2);
    QCOMPARE(view->groupColumnByIndex(0), b);
    QCOMPARE(view->groupColumnByIndex(1), c);
    // Three group columns have the indexes 0 to 2, and the first index past them gives null.
    QVERIFY(!view->groupColumnByIndex(3));
    QCOMPARE(view->modelController()->groupingDepth(), 3);
    QVERIFY(view->checkGrouping(a));

    // Forbidding grouping for a column that is grouped takes it out at once, and the switch for
    // the whole view below removes those that remain.
    c->setGroupingEnabled(false);
    QCOMPARE(c->groupIndex(), -1);
    QVERIFY(!view->checkGrouping(c));
    view->optionsref()->setGroupingEnabled(false);
    QCOMPARE(view->groupColumnCount(), 0);
    QCOMPARE(view->modelController()->groupingDepth(), 0);
    QVERIFY(!view->checkGrouping(a));
}

void GridViewTest::focusSignals()
{
    Table table("abc", numbers(5, 3));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QSignalSpy rows(view, &GridViewBase::focusRowChanged);
    QSignalSpy columns(view, &GridViewBase::focusColumnChanged);
    // The starting position is read instead of assumed, because the signals checked below carry
    // the old index as well as the new one.
    const int startRow = view->focusedRowIndex();
    const int startColumn = view->focusedColumnIndex();

    // A policy flag of 0 stands for no way of activating an editor, so the call moves the focus
    // without opening one.
    QVERIFY(view->setCellFocus(3, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(view->focusedRowIndex(), 3);
    QCOMPARE(view->focusedColumnIndex(), 2);
    QCOMPARE(rows.takeFirst(), QVariantList({startRow, 3}));
    QCOMPARE(columns.takeFirst(), QVariantList({startColumn, 2}));

    QVERIFY(view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(rows.takeFirst(), QVariantList({3, 1}));
    // Only the row has changed, so the column signal stays silent.
    QCOMPARE(columns.count(), 0);
    // Nothing moves, and the answer is still true.
    QVERIFY(view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(rows.count(), 0);

    // Hiding the focused column moves the focus to the first one shown, or to none.
    columnAt(view, 2)->setVisible(false);
    // The focus goes to the lowest shown column each time: first 0, then 1 once 0 is hidden, and
    // -1 when none is left.
    QCOMPARE(view->focusedColumnIndex(), 0);
    columnAt(view, 0)->setVisible(false);
    QCOMPARE(view->focusedColumnIndex(), 1);
    columnAt(view, 1)->setVisible(false);
    QCOMPARE(view->focusedColumnIndex(), -1);
    // Showing a column gives the focus to it when no column has it.
    columnAt(view, 2)->setVisible(true);
    QCOMPARE(view->focusedColumnIndex(), 2);
}

/// The first column is known only once the header is laid out, and the columns around the focus may hide or go.
void GridViewTest::theFocusKeepsAShownColumn()
{
    Table table("abcde", numbers(3, 5));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    QSignalSpy columns(view, &GridViewBase::focusColumnChanged);

    // Bound, with its first column hidden before the view is ever laid out: the focus lands on the first one shown.
    view->beginUpdate();
    view->setModel(&table);
    columnAt(view, 0)->setVisible(false);
    view->endUpdate();
    QCOMPARE(view->focusedRowIndex(), 0);
    QCOMPARE(view->focusedColumnIndex(), 1);
    // The old index is -1, so the focus came straight from nowhere to column 1 and did not rest on
    // the hidden column 0 in between.
    QCOMPARE(columns.last(), QVariantList({-1, 1}));

    // Hidden along with the first one shown, in one update, the focused column leaves the focus to the next one.
    view->setCellFocus(1, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Within one update the focus is settled only after both columns are hidden. With 0 hidden
    // earlier, 3 is the first one left.
    view->beginUpdate();
    columnAt(view, 2)->setVisible(false);
    columnAt(view, 1)->setVisible(false);
    view->endUpdate();
    QCOMPARE(view->focusedColumnIndex(), 3);
    // Hiding the focused column leaves the row as it was. Removing the column, below, sends the
    // row back to 0 as well.
    QCOMPARE(view->focusedRowIndex(), 1);

    // The focused column removed, the focus goes to the first one shown.
    view->setCellFocus(2, 4, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QVERIFY(view->removeColumn(4));
    QCOMPARE(view->focusedColumnIndex(), 3);
    QCOMPARE(view->focusedRowIndex(), 0);
}

void GridViewTest::keyboardMovesTheFocus()
{
    Table table("abc", numbers(3, 3));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    // Reads row and column together, so that a step which moves the wrong one of the two is
    // noticed.
    const auto at = [view] { return QPair<int, int>(view->focusedRowIndex(), view->focusedColumnIndex()); };
    using Cell = QPair<int, int>;

    view->setCellFocus(0, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Tab runs through the cells in reading order: after the last column it goes on with the first
    // of the next row, and after the last cell it starts again at the top left. Backtab undoes
    // that wrap.
    view->navigateTab(Qt::NoModifier);
    QCOMPARE(at(), Cell(1, 0));
    view->setCellFocus(2, 2, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->navigateTab(Qt::NoModifier);
    QCOMPARE(at(), Cell(0, 0));
    view->navigateBacktab(Qt::NoModifier);
    QCOMPARE(at(), Cell(2, 2));
    // Unlike Tab, the column keys stay in their row: from the last column the focus goes to the
    // first one of the same row, and back again.
    view->doNavigateNextColumn(Qt::NoModifier);
    QCOMPARE(at(), Cell(2, 0));
    view->doNavigatePrevColumn(Qt::NoModifier);
    QCOMPARE(at(), Cell(2, 2));
    view->doNavigatePrevRow(Qt::NoModifier);
    QCOMPARE(at(), Cell(1, 2));
    view->doNavigateNextRow(Qt::NoModifier);
    // The first call goes from row 1 to row 2, the last one, and the second has nowhere to go:
    // rows do not wrap as columns do.
    view->doNavigateNextRow(Qt::NoModifier);
    QCOMPARE(at(), Cell(2, 2));

    // On a group row the column keys fold and unfold the group.
    columnAt(view, 0)->setGroupIndex(0);
    view->setCellFocus(0, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(view->focusedRow().type(), GridRow::GroupRowType);
    // On the group row the step to the left folds the group and leaves the focus on its row.
    view->doNavigatePrevColumn(Qt::NoModifier);
    QVERIFY(!view->getRow(0).isExpanded());
    QCOMPARE(view->focusedRowIndex(), 0);
    view->doNavigateNextColumn(Qt::NoModifier);
    QVERIFY(view->getRow(0).isExpanded());
}

void GridViewTest::focusMovesSubmitByTheEditStrategy()
{
    Table table("ab", numbers(3, 2));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QStringList errors;
    connect(view, &GridViewBase::error, [&](ErrorEventArgs *args) {
        errors.append(args->description());
        // Handled, so that a failing submission does not open a message box and hold up the run;
        // the texts are collected for comparison.
        args->setHandled(true);
    });
    view->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->modelController()->setEditStrategy(OnRowChange);
    const int before = table.submits;
    // The column changes and the row does not, so with OnRowChange nothing is submitted.
    view->setCellFocus(0, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(table.submits, before);

    // The model tells it nothing was written, so a submission goes no further than the controller.
    QVERIFY(view->modelController()->setModelValue(1, 0, Qt::EditRole, 99));
    view->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Leaving row 0 submits once. A value had been written through the controller before, without
    // which the submission would not reach the model.
    QCOMPARE(table.submits, before + 1);

    view->modelController()->setModelValue(1, 1, Qt::EditRole, 98);
    table.submitSucceeds = false;
    // A failed submission stops the move: the call returns false, the focus stays on row 1, and
    // the error is raised once.
    QVERIFY(!view->setCellFocus(2, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(view->focusedRowIndex(), 1);
    QCOMPARE(errors, QStringList({"Can't submit row data to model."}));

    view->modelController()->setEditStrategy(OnFieldChange);
    table.submitSucceeds = true;
    // The model accepts submissions again. The count is read only after this call and the write
    // below, so that what they may submit is not added to the next step.
    view->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->modelController()->setModelValue(0, 1, Qt::EditRole, 97);
    const int field = table.submits;
    // The focus stays in row 1 and only changes its column. With OnFieldChange that is enough to
    // submit.
    QVERIFY(view->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(table.submits, field + 1);

    view->modelController()->setEditStrategy(OnManualSubmit);
    const int manual = table.submits;
    // Row and column both change here, and with OnManualSubmit neither leads to a submission.
    QVERIFY(view->setCellFocus(2, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QCOMPARE(table.submits, manual);
}

void GridViewTest::newRowEditor()
{
    Table table("ab", numbers(2, 2));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    // A new view has no place for a new row, so the editor is refused until the option below gives
    // it one.
    QVERIFY(!view->showNewRowEditor());
    view->optionsref()->setNewRowPlace(BottomPosition);

    view->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // With Shift held, moving down past the last row does not open the new row; the plain key
    // does.
    view->doNavigateNextRow(Qt::ShiftModifier);
    QVERIFY(!view->isNewRowEditing());
    view->doNavigateNextRow(Qt::NoModifier);
    QVERIFY(view->isNewRowEditing());
    // Opening the new row inserts it into the model straight away. The model has three rows from
    // here on, and the focused one is model row 2.
    QCOMPARE(table.rows.size(), 3);
    QCOMPARE(view->focusedRow().modelRowIndex(), 2);
    // Left without a value written, the new row is dropped.
    view->doNavigatePrevRow(Qt::NoModifier);
    QVERIFY(!view->isNewRowEditing());
    QCOMPARE(table.rows.size(), 2);

    // A handler that fills the row keeps it, and leaving it submits it.
    const QMetaObject::Connection filled =
        connect(view, &GridViewBase::newRowEditorClicked, [](NewRowEventArgs *args) { args->setModified(true); });
    QVERIFY(view->showNewRowEditor());
    const int submits = table.submits;
    // The move ends the new row. As the handler called setModified(true) it counts as filled, so
    // it is submitted once and stays as the third row.
    QVERIFY(view->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    QVERIFY(!view->isNewRowEditing());
    QCOMPARE(table.rows.size(), 3);
    QCOMPARE(table.submits, submits + 1);
    disconnect(filled);

    // At the top, Up from the first row opens it and Down closes it.
    view->optionsref()->setNewRowPlace(TopPosition);
    view->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Ctrl keeps the new row closed at the top, as Shift did at the bottom.
    view->doNavigatePrevRow(Qt::ControlModifier);
    QVERIFY(!view->isNewRowEditing());
    view->doNavigatePrevRow(Qt::NoModifier);
    QVERIFY(view->isNewRowEditing());
    // The three rows kept so far and the one just opened make four; leaving it unfilled takes the
    // number back to three.
    QCOMPARE(table.rows.size(), 4);
    view->doNavigateNextRow(Qt::NoModifier);
    QVERIFY(!view->isNewRowEditing());
    QCOMPARE(table.rows.size(), 3);

    // A handler that takes over inserts nothing.
    connect(view, &GridViewBase::newRowEditorClicked, [](NewRowEventArgs *args) { args->setHandled(true); });
    // The call still reports success although the model is untouched, because the handler has
    // taken charge of the new row.
    QVERIFY(view->showNewRowEditor());
    QVERIFY(!view->isNewRowEditing());
    QCOMPARE(table.rows.size(), 3);
}

void GridViewTest::activationPolicyOfTheFocusedColumn()
{
    Table table("ab", numbers(2, 2));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->setCellFocus(0, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // The default policy is a set of bits. It contains 0x100, the value of EnterKey, which
    // inCellEditing() shows as 256 in its event text.
    QCOMPARE(int(columnAt(view, 1)->editorRepository()->editorActivationPolicy()), 0x138);
    QVERIFY(!view->checkActivationEditorPolicy(GridEditor::ActivationPolicyFlag(0)));
    QVERIFY(view->checkActivationEditorPolicy(GridEditor::EnterKey));
    // Every bit asked for must be in the policy. 0x140 is 0x100 and 0x40 together, and 0x40 is
    // missing from 0x138, so the check fails although EnterKey alone passes.
    QVERIFY(!view->checkActivationEditorPolicy(GridEditor::ActivationPolicyFlag(0x140)));
    columnAt(view, 1)->editorRepository()->setEditorActivationPolicy({});
    QVERIFY(!view->checkActivationEditorPolicy(GridEditor::EnterKey));
    // Nothing is open to close or post.
    QVERIFY(!view->isEditing());
    // With no editor open, closing counts as done and gives true, while posting has nothing to
    // write and gives false.
    QVERIFY(view->closeEditor());
    QVERIFY(!view->postEditor());
}

void GridViewTest::inCellEditing()
{
    // A table that can turn writes down on demand and lets only its second column be edited.
    struct Refusing : Table
    {
        using Table::Table;
        bool setData(const QModelIndex &index, const QVariant &value, int role) override
        {
            return refuse ? false : Table::setData(index, value, role);
        }
        Qt::ItemFlags flags(const QModelIndex &index) const override
        {
            // Column 0 has no editable flag, which is the model's way of keeping an editor from
            // opening there.
            return index.column() == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                       : Table::flags(index) | Qt::ItemIsEditable;
        }
        bool refuse = false;
    } table("ab", {{1, "x"}, {2, "y"}});
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QStringList events;
    connect(view, &GridViewBase::editorStarting, [&](EditorEventArgs *args) {
        events << QString("starting %1 %2").arg(args->column()->caption()).arg(args->activationPolicy());
    });
    connect(view, &GridViewBase::editorStarted, [&](EditorEventArgs *) { events << "started"; });
    connect(view, &GridViewBase::editorStoping, [&](EditorEventArgs *) { events << "stopping"; });
    connect(view, &GridViewBase::editorStoped, [&](EditorEventArgs *) { events << "stopped"; });

    // The first column is not editable in the model.
    view->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QVERIFY(!view->showEditor(GridEditor::EnterKey));
    QVERIFY(!view->isEditing());

    view->setCellFocus(0, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Drops whatever the attempt on the first column has recorded, so that the list below shows
    // this one editor alone.
    events.clear();
    QVERIFY(view->showEditor(GridEditor::EnterKey));
    QVERIFY(view->isEditing());
    QCOMPARE(events, QStringList({"starting b 256", "started"}));
    auto *editor = static_cast<GridEditorBase *>(view->activeEditor());
    editor->updateContext(QString("changed"));
    // Marks the value as changed by the user, so that closing the editor writes it to the model.
    editor->setContextModified(true);

    // A handler of editorStoping keeps the editor open.
    const QMetaObject::Connection keep =
        connect(view, &GridViewBase::editorStoping, [](EditorEventArgs *args) { args->setHandled(true); });
    // A handled editorStoping makes closeEditor() return false, so a caller must look at the
    // result before it goes on as if the editor were gone.
    QVERIFY(!view->closeEditor());
    QVERIFY(view->isEditing());
    disconnect(keep);

    // A refused value keeps the editor open; hideEditor() drops it.
    table.refuse = true;
    // The model's refusal also keeps the editor open, with the typed text still in it, and the
    // model keeps its x.
    QVERIFY(!view->closeEditor());
    QVERIFY(view->isEditing());
    QCOMPARE(table.rows[0][1].toString(), QString("x"));
    table.refuse = false;
    events.clear();
    // Nothing was typed again since the refusal. The value held by the editor is written now that
    // the model accepts it.
    QVERIFY(view->closeEditor());
    QVERIFY(!view->isEditing());
    QCOMPARE(table.rows[0][1].toString(), QString("changed"));
    // The list was cleared before this close, because the two failed attempts had sent
    // editorStoping as well.
    QCOMPARE(events, QStringList({"stopping", "stopped"}));

    // A handler of editorStarting takes over: nothing opens, and the call succeeds.
    connect(view, &GridViewBase::editorStarting, [](EditorEventArgs *args) { args->setHandled(true); });
    QVERIFY(view->showEditor(GridEditor::EnterKey));
    QVERIFY(!view->isEditing());
}

void GridViewTest::selectionCommands()
{
    Table table("abcd", numbers(8, 4));
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    GridModelController *controller = view->modelController();
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };

    // The arguments are two rows and then two columns, each pair given from the higher to the
    // lower. The range is put in order first: rows 2 to 5 and columns 1 to 3 are selected, and the
    // cells just outside are not.
    view->selectRange(5, 2, 3, 1, Clear | Select);
    QVERIFY(selected(2, 1) && selected(5, 3) && selected(3, 2));
    QVERIFY(!selected(1, 1) && !selected(6, 2) && !selected(2, 0));
    view->deselectAll();
    QVERIFY(!selected(3, 2));

    view->optionsref()->setSelectionPolicy(GridViewOptions::CellSelection);
    // Under CellSelection a range of rows shrinks to its first one: row 1 is selected over its
    // full width and row 2 is not.
    view->selectRowRange(1, 4, Clear | Select);
    QVERIFY(selected(1, 0) && selected(1, 3));
    QVERIFY(!selected(2, 0));

    view->selectAll();
    // selectAll() reaches the opposite corners of the table even under the policy that cut the row
    // range down.
    QVERIFY(selected(0, 0) && selected(7, 3));
    for (int i = 0; i < 4; ++i)
        columnAt(view, i)->setVisible(false);
    view->deselectAll();
    // With every column hidden there is no cell to select. The selection was cleared first, so
    // what is seen is the result of this call.
    view->selectAll();
    QVERIFY(!selected(0, 0));
}

void GridViewTest::removingRows()
{
    struct Logging : Table
    {
        using Table::Table;
        // Notes the position and count of each call before passing it on, which shows how the view
        // splits a list of rows into removals.
        bool removeRows(int row, int count, const QModelIndex &parent) override
        {
            calls.append(QString("%1,%2").arg(row).arg(count));
            return Table::removeRows(row, count, parent);
        }
        QStringList calls;
    } table("a", column({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);

    // Given out of order on purpose: the view sorts the caller's list in place, and does so even
    // when the removal is then refused.
    QList<int> rows{7, 2, 3, 4, 9};
    const QMetaObject::Connection veto = connect(view, &GridViewBase::rowRemoving, [](RowRemovingEventArgs *args) {
        // The handler sees the whole request at once, five rows starting with row 2, so one veto
        // stops all of it.
        QCOMPARE(args->count(), 5);
        QCOMPARE(args->index(0).row(), 2);
        args->setHandled(true);
    });
    QVERIFY(!view->removeModelRows(rows));
    QCOMPARE(rows, QList<int>({2, 3, 4, 7, 9}));
    QCOMPARE(table.rows.size(), 10);
    disconnect(veto);

    QVERIFY(view->removeModelRows(rows));
    // Neighbouring rows are removed in one call, so 2, 3 and 4 become "2,3". The runs go from the
    // bottom up, because removing a lower run first would shift the numbers of those still to
    // come.
    QCOMPARE(table.calls, QStringList({"9,1", "7,1", "2,3"}));
    QCOMPARE(table.rows, column({0, 1, 5, 6, 8}));

    // A count past the last row stops there.
    table.calls.clear();
    QVERIFY(view->removeRowsByIndex(3, 10));
    QCOMPARE(table.rows, column({0, 1, 5}));
    // Five rows were left, so only rows 3 and 4 exist from position 3 on, and the count of 10 is
    // cut to 2.
    QCOMPARE(table.calls, QStringList({"3,2"}));
}

void GridViewTest::columnSignals()
{
    Table table("abc", numbers(2, 3));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QSignalSpy visible(view, &GridViewBase::columnVisibleChanged);
    QSignalSpy updated(view, &GridViewBase::columnsUpdated);
    QSignalSpy moved(view, &GridViewBase::columnMoved);

    GridColumn *b = columnAt(view, 1);
    b->setVisible(false);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(0).value<GridColumnBase *>(), b);
    QCOMPARE(visible.at(0).at(1).toBool(), false);
    QVERIFY(!view->isColumnVisible(b));
    QVERIFY(updated.count() >= 1);
    // Setting the state the column already has sends no signal.
    b->setVisible(false);
    QCOMPARE(visible.count(), 1);
    b->setVisible(true);
    QVERIFY(view->isColumnVisible(b));

    // Read before the move, since columnMoved carries the old visual position as its second
    // argument.
    const int from = b->visualIndex();
    b->setVisualIndex(0);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(1).toInt(), from);

    // The check of a header follows the model's header check state when it has one.
    QSignalSpy toggled(b, &GridColumn::toggled);
    b->setChecked(true);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(b->isChecked());
    b->setChecked(true);
    QCOMPARE(toggled.count(), 1);
}

void GridViewTest::columnSettings()
{
    Table table("ab", numbers(2, 2));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    GridColumn *a = columnAt(view, 0);

    // Until a tool tip is set, the caption stands in for it.
    QCOMPARE(a->toolTip(), QString("a"));
    a->setToolTip("tip");
    QCOMPARE(a->toolTip(), QString("tip"));
    a->setDecorationColor(Qt::red);
    // Decoration and background are two views of one colour: the decoration colour comes back as a
    // background with an alpha of 85. Setting the background directly makes the decoration colour
    // follow.
    QCOMPARE(a->backgroundColor(), QColor(255, 0, 0, 85));
    a->setBackgroundColor(Qt::red);
    QCOMPARE(a->decorationColor(), QColor(Qt::red));
    a->setMinWidth(50);
    // The maximum cannot lie under the minimum. A maximum of 40 is raised to the minimum of 50,
    // and raising the minimum to 60 takes the maximum along.
    a->setMaxWidth(40);
    QCOMPARE(a->maxWidth(), 50);
    a->setMinWidth(60);
    QCOMPARE(a->maxWidth(), 60);
    // No alignment has been set, and this column of whole numbers is aligned to the right.
    QCOMPARE(a->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    a->setIconApperance(GridColumnBase::IconRight);
    QCOMPARE(a->iconAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    a->setIconApperance(GridColumnBase::IconOnly);
    QVERIFY(!a->isCaptionVisible());

    QVERIFY(a->isFilterButtonVisible());
    // The view's switch hides the filter button of the column, although nothing was changed on the
    // column itself.
    view->optionsref()->setFilterEnabled(false);
    QVERIFY(!a->isFilterButtonVisible());

    // addButton() returns the index of the new button, counted from 0, which buttonInfo() and
    // removeButton() take. An index equal to the count is refused.
    QCOMPARE(a->addButton(GridColumn::ClearButton, RightPosition, GridColumn::ShowAlways), 0);
    QCOMPARE(a->addButton(GridColumn::TextButton, LeftPosition, GridColumn::ShowAlways, QIcon(), "Go", 10), 1);
    QCOMPARE(a->buttonCount(), 2);
    QCOMPARE(a->buttonInfo(1)->text, QString("Go"));
    QVERIFY(a->extraCellWidth() > 10);
    QVERIFY(!a->removeButton(2));
    QVERIFY(a->removeButton(0));
    QCOMPARE(a->buttonCount(), 1);

    QVERIFY(view->checkMove(a));
    QVERIFY(view->checkRemove(a));
    // The column's own switches decide what checkRemove() and checkMove() allow, and each switch
    // governs one of the two.
    a->setHidingEnabled(false);
    QVERIFY(!view->checkRemove(a));
    a->setMovingEnabled(false);
    QVERIFY(!view->checkMove(a));

    QStyleOptionHeader option;
    // The header style can be filled without a laid out header. The section is the column's
    // position, and the rectangle is then a plain 30 by 24.
    columnAt(view, 1)->initStyleOption(option);
    QCOMPARE(option.text, QString("b"));
    QCOMPARE(option.section, 1);
    QCOMPARE(option.rect, QRect(0, 0, 30, 24));
    QCOMPARE(option.textAlignment, columnAt(view, 1)->textAlignment());
    QCOMPARE(option.state & (QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal),
             QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal);
}

void GridViewTest::filterPanelSwitchesTheFilter()
{
    Table table("a", column({1, 2, 3}));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    QSignalSpy activated(view, &GridViewBase::filterActivated);
    QSignalSpy deactivated(view, &GridViewBase::filterDeactivated);
    // No column has a filter yet, so there is nothing to build.
    QVERIFY(!view->buildColumnFilters());
    view->showFilterPanel();
    QVERIFY(view->isFilterPanelVisible());
    // Showing the panel is what switches the filter on, and hiding it switches it off again, with
    // one signal each way.
    QVERIFY(view->filter()->isActive());
    QCOMPARE(activated.count(), 1);
    view->hideFilterPanel();
    QVERIFY(!view->isFilterPanelVisible());
    QVERIFY(!view->filter()->isActive());
    QCOMPARE(deactivated.count(), 1);
}

void GridViewTest::repositoryFollowsTheData_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("repository");
    QTest::addColumn<int>("summaries");
    QTest::addColumn<bool>("tristate");

    using S = GridSummary;
    // These two sets of summaries recur in the rows: numbers allow every kind listed, while
    // ordered values can be compared and counted but not added up.
    const int numbers = S::SumSummary | S::MinSummary | S::MaxSummary | S::CountSummary | S::AvgSummary;
    const int ordered = S::MinSummary | S::MaxSummary | S::CountSummary;
    QPixmap pixmap(2, 2);
    // An invalid value stands for a model without rows. With no data to judge by, the column gets
    // the string editor and can only be counted.
    QTest::newRow("no rows") << QVariant() << QByteArray("Korvan::GridStringEditorRepository") << int(S::CountSummary)
                             << false;
    // A truth value can be added up, which counts the true ones, but no average is offered.
    QTest::newRow("bool") << QVariant(true) << QByteArray("Korvan::GridCheckBoxEditorRepository")
                          << int(S::SumSummary | S::MinSummary | S::MaxSummary | S::CountSummary) << false;
    QTest::newRow("auto tristate") << QVariant(false) << QByteArray("Korvan::GridCheckBoxEditorRepository")
                                   << int(S::SumSummary | S::MinSummary | S::MaxSummary | S::CountSummary) << true;
    QTest::newRow("int") << QVariant(3) << QByteArray("Korvan::GridNumericEditorRepository") << numbers << false;
    QTest::newRow("double") << QVariant(2.5) << QByteArray("Korvan::GridNumericEditorRepository") << numbers << false;
    QTest::newRow("long long") << QVariant(qlonglong(7)) << QByteArray("Korvan::GridNumericEditorRepository") << numbers
                               << false;
    // A character gets the string editor, yet unlike a string it also offers minimum and maximum.
    // Editor and summaries are thus chosen separately.
    QTest::newRow("char") << QVariant(QChar('x')) << QByteArray("Korvan::GridStringEditorRepository") << ordered
                          << false;
    QTest::newRow("string") << QVariant(QString("x")) << QByteArray("Korvan::GridStringEditorRepository")
                            << int(S::CountSummary) << false;
    QTest::newRow("string list") << QVariant(QStringList{"a"}) << QByteArray("Korvan::GridComboBoxEditorRepository")
                                 << int(S::CountSummary) << false;
    QTest::newRow("date") << QVariant(QDate(2020, 1, 2)) << QByteArray("Korvan::GridDateEditorRepository") << ordered
                          << false;
    // Times can be summed and averaged, dates cannot.
    QTest::newRow("time") << QVariant(QTime(1, 2)) << QByteArray("Korvan::GridTimeEditorRepository") << numbers
                          << false;
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2020, 1, 2), QTime(1, 2)))
                                   << QByteArray("Korvan::GridDateTimeEditorRepository") << ordered << false;
    QTest::newRow("pixmap") << QVariant(pixmap) << QByteArray("Korvan::GridPictureComboBoxEditorRepository")
                            << int(S::CountSummary) << false;
    QTest::newRow("image") << QVariant(QImage(2, 2, QImage::Format_RGB32))
                           << QByteArray("Korvan::GridPictureComboBoxEditorRepository") << int(S::CountSummary)
                           << false;
}

void GridViewTest::repositoryFollowsTheData()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, repository);
    QFETCH(int, summaries);
    QFETCH(bool, tristate);

    // The invalid value yields a model with a column but no rows; any other gives a single row to
    // judge the type by.
    QStandardItemModel model(value.isValid() ? 1 : 0, 1);
    if (value.isValid()) {
        auto *item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        if (tristate)
            item->setFlags(item->flags() | Qt::ItemIsAutoTristate);
        model.setItem(0, 0, item);
    }
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    GridColumn *column = columnAt(view, 0);
    // Set before the repository exists, so the alignment must be handed over when it is made.
    column->setTextAlignment(Qt::AlignCenter);
    const GridColumn *announced = nullptr;
    GridEditorRepository *created = nullptr;
    // Connected before the first request, because the repository is made on demand and announced
    // at that moment. A later connection would miss the signal.
    connect(view, &GridViewBase::editorRepositoryCreated, [&](const GridColumn *c, GridEditorRepository *r) {
        announced = c;
        created = r;
    });

    GridEditorRepository *made = column->editorRepository();
    QVERIFY(made);
    QCOMPARE(QByteArray(made->metaObject()->className()), repository);
    QCOMPARE(announced, column);
    QCOMPARE(created, made);
    // A second request returns the same object; the repository is made once and kept.
    QCOMPARE(column->editorRepository(), made);
    QCOMPARE(int(column->dataBinding()->supportedSummaryTypes()), summaries);
    QCOMPARE(made->alignment(), Qt::AlignCenter);
    if (auto *check = qobject_cast<GridCheckBoxEditorRepository *>(made)) {
        QCOMPARE(check->isTristate(), tristate);
        // With the auto tristate flag the binding reads and writes the check state role, which can
        // hold the third, partial state. Otherwise display and edit role stay in use.
        const Qt::ItemDataRole role = tristate ? Qt::CheckStateRole : Qt::DisplayRole;
        QCOMPARE(column->dataBinding()->displayRole(), role);
        QCOMPARE(column->dataBinding()->editRole(), tristate ? Qt::CheckStateRole : Qt::EditRole);
    }
}

void GridViewTest::repositoryFollowsTheEditorType()
{
    Table table("ab", {{1, "x"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    GridColumn *b = columnAt(view, 1);
    // Watched through a QPointer to see when it goes.
    QPointer<GridEditorRepository> first = b->editorRepository();
    QVERIFY(qobject_cast<GridStringEditorRepository *>(first));

    b->setEditorType(GridEditor::Numeric);
    // The old repository is destroyed as soon as the type changes, before a new one is asked for,
    // so a pointer to it must not outlive setEditorType().
    QVERIFY(!first);
    QVERIFY(qobject_cast<GridNumericEditorRepository *>(b->editorRepository()));
    b->setEditorType(GridEditor::Picture);
    QVERIFY(qobject_cast<GridPictureEditorRepository *>(b->editorRepository()));
    // The editor type also limits the summaries: pictures can only be counted.
    QCOMPARE(int(b->dataBinding()->supportedSummaryTypes()), int(GridSummary::CountSummary));
    b->setEditorType(GridEditor::Date);
    QVERIFY(qobject_cast<GridDateEditorRepository *>(b->editorRepository()));
    b->setEditorType(GridEditor::String);
    QVERIFY(qobject_cast<GridStringEditorRepository *>(b->editorRepository()));

    // A repository a host installs is initialised for the column.
    auto *own = new GridNumericEditorRepository;
    b->setEditorRepository(own);
    QCOMPARE(own->view(), view);
    QCOMPARE(own->dataBinding(), b->dataBinding());
}

void GridViewTest::modelThatFetchesOnDemandShowsAllRows()
{
    {
        // The inner block is needed for the clean-up: database, query and model must be destroyed
        // before removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fetching");
        database.setDatabaseName(":memory:");
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec("CREATE TABLE sales (id INTEGER PRIMARY KEY, amount INTEGER)"));
        // One transaction around the 1000 inserts spares SQLite a separate commit for each of
        // them.
        database.transaction();
        query.prepare("INSERT INTO sales (amount) VALUES (?)");
        for (int i = 1; i <= 1000; ++i) {
            query.addBindValue(i);
            QVERIFY(query.exec());
        }
        database.commit();

        QSqlTableModel model(nullptr, database);
        model.setTable("sales");
        QVERIFY(model.select());
        // Makes sure the case is the intended one: the model has loaded a first batch only and
        // holds back further rows.
        QVERIFY(model.canFetchMore());
        Grid grid;
        grid.setViewType(Grid::TableView);
        GridViewBase *view = grid.rootView();
        view->setModel(&model);
        QCOMPARE(view->getRowCount(), 1000);

        GridColumn *amount = columnAt(view, 1);
        amount->setSortOrder(SortDescending);
        // The highest amount was inserted last. It can be on top only if the late rows had been
        // fetched before sorting.
        QCOMPARE(view->getRow(0).cell(1).modelIndex().data().toInt(), 1000);

        // A new select is a reset, after which the rows are fetched again.
        QVERIFY(model.select());
        QCOMPARE(view->getRowCount(), 1000);
    }
    QSqlDatabase::removeDatabase("fetching");
}

void GridViewTest::translationLoadsOnce()
{
    // An unknown language fails and leaves the source text in place, so a later attempt can still
    // succeed.
    QVERIFY(!Grid::loadTranslation("xx_yy"));
    QCOMPARE(Grid::tr_compatible("Columns"), QString("Columns"));
    QVERIFY(Grid::loadTranslation("fr_fr"));
    QCOMPARE(Grid::tr_compatible("Columns"), QString("Colonnes"));
    // Made after the translation is loaded, because the options' default texts are expected in
    // French here.
    Grid grid;
    grid.setViewType(Grid::TableView);
    QCOMPARE(grid.rootView()->optionsref()->newRowText(), QString("Cliquez ici pour ajouter une ligne"));
    // Only the first success counts.
    QVERIFY(Grid::loadTranslation("de_de"));
    // After a success the call answers true even for a language that does not exist, so the result
    // does not say which language is in use.
    QVERIFY(Grid::loadTranslation("xx_yy"));
    QCOMPARE(Grid::tr_compatible("Columns"), QString("Colonnes"));
}

/// An edit that moves no row still changes the footer's sum on the screen, not only in the summary.
void GridViewTest::footerShowsTheSumOfAnEditedValue()
{
    QStandardItemModel table(3, 2);
    for (int row = 0; row < 3; ++row) {
        table.setData(table.index(row, 0), QString(QChar('x' + row)));
        // The amounts are 1, 2 and 3, which gives the first sum of 6.
        table.setData(table.index(row, 1), row + 1);
    }
    Grid grid;
    grid.resize(400, 300);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setFooterSummaryVisible(true);
    auto *amount = static_cast<GridColumn *>(view->getColumn(1));
    amount->setFooterSummary(GridSummary::SumSummary);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The cell as drawn on the screen is looked up by its column. It exists only after the footer
    // is visible and has been laid out.
    const GridSummaryCellPrimitive *total = view->layout()->summaryPanel()->layoutEngine()->cells().value(amount);
    QVERIFY(total);
    // Retried for a while, since the text is filled in by the event loop and not by the calls
    // above.
    QTRY_COMPARE(total->getText(), QString("SUM=6"));

    // The value is entered through key presses, which go to the widget with the keyboard focus, so
    // the window is made active and the grid focused first.
    grid.activateWindow();
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    view->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    // Replaces the 2 in the middle row, so the sum becomes 1 + 100 + 3 = 104.
    typeOverFocusedCell(&grid, view, "100");
    QCOMPARE(table.index(1, 1).data().toInt(), 100);
    // The summary is up to date at once, whereas the text on the screen is allowed a moment to
    // follow.
    QCOMPARE(view->modelController()->summary()->getFooterSummaryDisplayText(amount->dataBinding()),
             QString("SUM=104"));
    QTRY_COMPARE(total->getText(), QString("SUM=104"));
}

// Supplies main() with a QApplication, which the widgets need. As the Q_OBJECT class is defined in
// a source file, the moc output is included right after it.
QTEST_MAIN(GridViewTest)
#include "tst_gridview.moc"
