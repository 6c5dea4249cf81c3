/*
 * Shows real grids on small models, sends them mouse and tool tip events, and checks what they
 * laid out, painted or reported. The usual path is to fill a model, wrap it in Shown, set options,
 * process events so that the layout catches up, grab the widget so that the cells paint, and then
 * read slots, cells or pixels. The order matters, because option changes show in the layout only
 * after the events, and the cells know their values and whether a text fitted only after painting.
 * Grids and models are local to the function that uses them, but the tool tip belongs to the whole
 * process, so a test that shows one hides it again. The program has a main of its own, as one test
 * starts it a second time as a child process.
 */
#include "Files.h"
#include "GridFixture.h"
#include "Pictures.h"
#include "SwappedFile.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnHeaderItem.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridDateTimeEditor.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridEventArgs.h>
#include <KrvGridRowPrimitive.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridRowsPrimitive.h>
#include <KrvGridScaling.h>
#include <KrvGridStringEditor.h>
#include <KrvGridSummary.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableCellButtonGraphic.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTablePreviewRowPrimitive.h>
#include <KrvGridTableQuickRowButtonPrimitive.h>
#include <KrvGridTableRowsLayoutEngine.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace Korvan;

namespace {

/// A grid with a table view on a model, laid out at a fixed size.
struct Shown
{
    // The model is passed as a bare pointer, so callers declare it before the Shown; locals are
    // destroyed in reverse order and the grid then goes first.
    explicit Shown(QAbstractItemModel *model, QSize size = {520, 320})
    {
        grid.setViewType(Grid::TableView);
        // The cast holds because the table view type was set in the line before.
        view = static_cast<GridTableView *>(grid.rootView());
        view->setModel(model);
        grid.resize(size);
        grid.show();
        // Lets the show and resize events through, so that the slots exist when the constructor
        // returns.
        QCoreApplication::processEvents();
    }
    GridTableViewPrimitive *layout() const { return view->layout(); }
    GridRowsLayoutEngine *engine() const { return layout()->rowsLayoutEngine(); }
    /// The laid-out slots, in order.
    QList<GridRowLayoutItem *> laidOut() const
    {
        QList<GridRowLayoutItem *> items;
        for (GridRowLayoutItem *item = engine()->firstRowLayoutItem(); item; item = item->nextRowLayoutItem())
            items.append(item);
        return items;
    }
    // Finds the cell by the row's place in the grid, not in the model. Gives null for a row that
    // is scrolled out or has no data cells, such as a group row, so callers check it first.
    GridTableCellPrimitive *cell(int rowIndex, int column) const
    {
        // The cells are stored by column object, hence the step from the column number to the
        // GridColumn.
        for (GridRowLayoutItem *item : laidOut())
            if (item->rowIndex() == rowIndex && item->dataRowGP())
                return item->dataRowGP()->dataCells().value(qobject_cast<GridColumn *>(view->getColumn(column)));
        return nullptr;
    }
    // Primitives have coordinates of their own; mouse and help events need those of the grid
    // widget.
    QPoint centreOf(GraphicPrimitive *primitive) const
    {
        return primitive->mapToSite(primitive->boundedRect().center());
    }
    /// Asks the cell for its tool tip as the pointer resting on it does, and gives the text shown, or none if no
    /// tool tip showed.
    QString toolTipTextOf(GridTableCellPrimitive *cell)
    {
        const QPoint at = centreOf(cell);
        QHelpEvent event(QEvent::ToolTip, at, grid.mapToGlobal(at));
        cell->toolTipEvent(at, &event);
        // The tip may come up a little after the event, so this waits for it instead of looking
        // once.
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
            return {};
        // Read before hiding, which takes the tip and its text away.
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }

    Grid grid;
    GridTableView *view = nullptr;
};

/// A model of two columns whose first cells are named "name 0", "name 1" and so on and carry `tip` as their tool tip.
void giveNamesAndToolTips(QStandardItemModel &model, const QString &tip)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), QStringLiteral("name %1").arg(row));
        model.setData(model.index(row, 0), tip, Qt::ToolTipRole);
    }
}

/// The tool tip that the first cell of a grid of one row shows when the model gives `tip`, read within a second:
/// decoding a picture too large takes seconds and gigabytes, reading its header none.
void readToolTipAtOnce(const QString &tip, QString &text)
{
    // The result goes into a parameter because QVERIFY can only return from a void function. It
    // leaves just this helper, so callers must ask currentTestFailed() before they use the text.
    QStandardItemModel model(1, 2);
    giveNamesAndToolTips(model, tip);
    Shown grid(&model);
    QCoreApplication::processEvents();
    GridTableCellPrimitive *cell = grid.cell(0, 0);
    QVERIFY(cell);
    // Started once the grid is shown and the cell is found, so that only the work for the tool tip
    // is measured.
    QElapsedTimer timer;
    timer.start();
    text = grid.toolTipTextOf(cell);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

// Row 3, for example, is "name 3", 0 and 30. The second column has three different values, which
// makes it fit for grouping, and the third tells rows apart by number.
QList<QVariantList> numberedRows(int count)
{
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("name %1").arg(i), i % 3, i * 10});
    return rows;
}

/// The pointer comes over the point first, as a real one does.
void click(QWidget *widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseMove(widget, point);
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, point);
}

} // namespace

// The functions ending in _data supply the rows for the test of the same name, which Qt Test then
// runs once per row. Each run builds its grid anew, so no selection, zoom or option carries over.
class GridRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrollingRowsFillTheAreaAndStop();
    void cellsShowTheirRowsValues();
    void rowsFollowALaterFont();
    void clicksFocusSelectAndReport_data();
    void clicksFocusSelectAndReport();
    void groupRowsAndSummariesEqualGroupBy();
    void groupSummariesReadAgainstTheirRow_data();
    void groupSummariesReadAgainstTheirRow();
    void averageOverNoValuesIsNoValue();
    void groupTextIsFilledInOnePassAndMasked();
    void elidedTextTooltipIsLiteral();
    void textJustTooWideIsElidedInItsCell_data();
    void textJustTooWideIsElidedInItsCell();
    void sumTooWideIsElidedInItsFrame_data();
    void sumTooWideIsElidedInItsFrame();
    void sumsKeepTheirRoomWhenZoomedOut();
    void previewShowsTheRecordOrTheEmptyText();
    void previewTakesAWidgetOnlyFromAHandler();
    void richTextTheGridDoesNotLayOutShowsWhy_data();
    void richTextTheGridDoesNotLayOutShowsWhy();
    void previewLaysOutOnlyWhatShowsOfALongText();
    void previewRepaintsALongTextAtOnce();
    void toolTipNamesNoPictureTooLarge_data();
    void toolTipNamesNoPictureTooLarge();
    void toolTipDecidesOnThePicturesQtReads_data();
    void toolTipDecidesOnThePicturesQtReads();
    void toolTipGivesQtThePicturesItChecked();
    void hintGivesQtThePicturesItChecked();
    void longToolTipShowsWhatTheScreenHolds_data();
    void longToolTipShowsWhatTheScreenHolds();
    void indicatorClickFocusesTheRow();
    void cellButtonsFollowTheirPolicies();
    void pinFreezesTheRowAtTheTop();
    void newRowPanelOpensTheNewRowEditor();
    void selectionLookGoesBeforeTheApplication();
};

void GridRowsTest::scrollingRowsFillTheAreaAndStop()
{
    Table table(QStringLiteral("abc"), numberedRows(1000));
    Shown shown(&table);
    // The list holds only the slots in use, so it is short although the model has a thousand rows.
    const QList<GridRowLayoutItem *> items = shown.laidOut();
    QVERIFY(!items.isEmpty());
    const QRect area = shown.layout()->rowsScrollAreaRect();
    // Rows follow each other without a gap, the first at the top of the area, and the last one reaches past the end.
    QCOMPARE(items.first()->rect().top(), area.top());
    for (int i = 1; i < items.size(); ++i) {
        // QRect::bottom() is the last pixel inside: a row at 0 with a height of 20 ends at 19, and
        // the next starts at 20.
        QCOMPARE(items[i]->rect().top(), items[i - 1]->rect().bottom() + 1);
        QCOMPARE(items[i]->rowIndex(), items[i - 1]->rowIndex() + 1);
    }
    // With the next line this says that the last row crosses or touches the end of the area: no
    // empty strip is left, and no row is laid out wholly beyond it.
    QVERIFY(items.last()->rect().bottom() >= area.bottom());
    QVERIFY(items.last()->rect().top() <= area.bottom());
    // The pool holds only what fits, not the thousand rows.
    QVERIFY(shown.engine()->getVirtualRowsCount() < 60);
}

void GridRowsTest::cellsShowTheirRowsValues()
{
    Table table(QStringLiteral("abc"), numberedRows(20));
    Shown shown(&table);
    GridTableCellPrimitive *cell = shown.cell(3, 2);
    QVERIFY(cell);
    QVERIFY(cell->visibility());
    QCOMPARE(cell->modelIndex(), table.index(3, 2));
    // The editor's value is read after a paint, here and again after the change to 999 below.
    shown.grid.grab();
    QVERIFY(cell->editor());
    // Row 3 holds 3 * 10 in its last column.
    QCOMPARE(cell->editor()->getContextValue(), QVariant(30));
    QVERIFY(cell->isEnabled());
    // A cell of a slot bound to another row reloads.
    table.setData(table.index(3, 2), 999);
    // Nothing but the model's own change signal tells the grid of the new value; after one more
    // paint the cell has to show it.
    shown.grid.grab();
    QCOMPARE(cell->editor()->getContextValue(), QVariant(999));
}

void GridRowsTest::rowsFollowALaterFont()
{
    Table table(QStringLiteral("abc"), numberedRows(20));
    Shown shown(&table);
    // The height with the default font, to compare with after the change.
    const int before = shown.laidOut().first()->rect().height();

    // A host that sets its font once the grid shows, as one does on a dense screen, gets rows that hold the text.
    QFont font = shown.grid.font();
    // Derived from the font in use, so the new one is clearly larger whatever the platform starts
    // with.
    font.setPixelSize(3 * QFontMetrics(font).height());
    shown.grid.setFont(font);
    QCoreApplication::processEvents();
    // The slots are fetched again, because the new row height changes how many are needed.
    const QList<GridRowLayoutItem *> items = shown.laidOut();
    QVERIFY(!items.isEmpty());
    // Growing alone would not do: the next check wants the whole line of text to fit, and the last
    // one asks the same of the cell inside the row.
    QVERIFY(items.first()->rect().height() > before);
    QVERIFY(items.first()->rect().height() >= QFontMetrics(font).height());
    GridTableCellPrimitive *cell = shown.cell(0, 0);
    QVERIFY(cell);
    QVERIFY(cell->boundedRect().height() >= QFontMetrics(font).height());
}

void GridRowsTest::clicksFocusSelectAndReport_data()
{
    // Passed as an int, which Qt Test can store without registering the enum as a metatype.
    QTest::addColumn<int>("policy");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("selectedRows");
    // The test clicks row 2 without a modifier and then row 5 with the one given; the list is what
    // is selected after both.
    QTest::newRow("plain click selects the row")
        << int(GridViewOptions::MultiRowSelection) << Qt::KeyboardModifiers() << QList<int>{5};
    QTest::newRow("ctrl adds the row") << int(GridViewOptions::MultiRowSelection)
                                       << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>{2, 5};
    // The anchor is row 2, where the first click fell, and both ends belong to the span.
    QTest::newRow("shift spans from the anchor") << int(GridViewOptions::MultiRowSelection)
                                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{2, 3, 4, 5};
    // The same click as in the row above, under a policy that holds one row at a time: only the
    // last row clicked stays.
    QTest::newRow("shift without multi-selection is a plain click")
        << int(GridViewOptions::RowSelection) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{5};
}

void GridRowsTest::clicksFocusSelectAndReport()
{
    QFETCH(int, policy);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, selectedRows);

    Table table(QStringLiteral("abc"), numberedRows(30));
    Shown shown(&table);
    shown.view->optionsref()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    QCoreApplication::processEvents();
    int cells = 0;
    int rows = 0;
    connect(shown.view, &GridViewBase::cellClicked, this, [&] { ++cells; });
    connect(shown.view, &GridViewBase::rowClicked, this, [&] { ++rows; });

    // This click also sets the anchor for a shift click, so it comes first and bears no modifier.
    click(&shown.grid, shown.centreOf(shown.cell(2, 1)));
    QCOMPARE(shown.view->focusedRowIndex(), 2);
    click(&shown.grid, shown.centreOf(shown.cell(5, 1)), modifiers);
    QCOMPARE(shown.view->focusedRowIndex(), 5);
    QCOMPARE(shown.view->focusedColumnIndex(), 1);
    // Two clicks, two reports of each kind: neither signal may be lost or sent twice.
    QCOMPARE(cells, 2);
    QCOMPARE(rows, 2);

    QList<int> selected;
    // Goes through all 30 rows, not only the visible ones, to catch a selection that reaches too
    // far.
    for (int i = 0; i < 30; ++i)
        if (shown.view->modelController()->isRowSelected(shown.view->getRow(i)))
            selected.append(i);
    QCOMPARE(selected, selectedRows);
}

void GridRowsTest::groupRowsAndSummariesEqualGroupBy()
{
    // A named connection keeps this database apart from a default one, so the model and the
    // queries have to be given it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE orders (customer TEXT, amount INTEGER)")));
    // Ten orders for each of the customers c0 to c3. Customer c0 has the rows 0, 4, 8 and so on to
    // 36, whose amounts add up to 110.
    for (int i = 0; i < 40; ++i)
        QVERIFY(query.exec(QStringLiteral("INSERT INTO orders VALUES ('c%1', %2)").arg(i % 4).arg(i * 7 % 23)));
    {
        // The model lives in an inner block, so it and the grid are gone before the database is
        // closed below.
        QSqlTableModel model(nullptr, db);
        model.setTable(QStringLiteral("orders"));
        QVERIFY(model.select());
        // Tall enough for four group rows and four summary rows at once; the counts at the end
        // look only at what is laid out.
        Shown shown(&model, {520, 600});
        GridViewBase *view = shown.view;
        view->optionsref()->setFooterSummaryVisible(true);
        // The sums of a group get a row of their own after it, which the loop below finds by its
        // type.
        view->optionsref()->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
        GridSummary *summary = view->modelController()->summary();
        GridModelDataBinding *amount = view->getDataBinding(view->getColumn(1));
        GridModelDataBinding *customer = view->getDataBinding(view->getColumn(0));
        summary->setFooterSetting(amount, Qt::DisplayRole, GridSummary::SumSummary);
        summary->setGroupSetting(customer, amount, Qt::DisplayRole, GridSummary::SumSummary);
        view->setColumnGroupIndex(view->getColumn(0), 0, false, false);
        // With the groups closed, no order row takes up room between the group rows.
        view->collapseAll();
        QCoreApplication::processEvents();
        // With the variable set, a picture of the opened groups is saved to the path it names, for
        // a person to look at. The groups are closed again afterwards, so the checks see the same
        // state either way.
        if (!qEnvironmentVariableIsEmpty("GRID_PICTURE")) {
            view->expandAll();
            QCoreApplication::processEvents();
            shown.grid.grab().save(qEnvironmentVariable("GRID_PICTURE"));
            view->collapseAll();
            QCoreApplication::processEvents();
        }
        shown.grid.grab();

        QVERIFY(query.exec(QStringLiteral("SELECT SUM(amount) FROM orders")));
        QVERIFY(query.next());
        // The panel is the footer here because the footer was switched on above, which the cast
        // depends on.
        auto *footer = static_cast<GridFooterSummaryPrimitive *>(shown.layout()->summaryPanel());
        QVERIFY(footer);
        GridSummaryCellPrimitive *total =
            footer->layoutEngine()->cells().value(qobject_cast<GridColumn *>(view->getColumn(1)));
        QVERIFY(total);
        // SQLite's sum over the table against the one in the footer cell of the amount column.
        QCOMPARE(total->getValue().value.toInt(), query.value(0).toInt());

        QMap<QString, int> sums;
        QVERIFY(query.exec(QStringLiteral("SELECT customer, SUM(amount) FROM orders GROUP BY customer")));
        while (query.next())
            sums.insert(query.value(0).toString(), query.value(1).toInt());
        int groupRows = 0;
        int summaryRows = 0;
        for (GridRowLayoutItem *item : shown.laidOut()) {
            if (item->type() == GridRowLayoutItem::GroupRowItem) {
                ++groupRows;
                // The text of a group row starts with a space, then the caption of the column and
                // its value.
                QVERIFY(grid_group_row_plain_text(item).startsWith(QLatin1String(" customer: c")));
            }
            if (item->type() != GridRowLayoutItem::GroupSummaryRowItem)
                continue;
            ++summaryRows;
            auto *cell = item->summarylayoutEngine()->cells().value(qobject_cast<GridColumn *>(view->getColumn(1)));
            const GridRow row = view->getRow(item->rowIndex());
            // The summary row knows its group, and through the group a model row; column 0 of that
            // row names the customer. Without a group the key is empty, and the sum looked up for
            // it is 0.
            const QString key = row.modelGroup()
                                    ? view->modelController()->model()->index(row.modelRowIndex(), 0).data().toString()
                                    : QString();
            QCOMPARE(cell->getValue().value.toInt(), sums.value(key));
        }
        // Counting guards against a loop that passes because it met no group at all.
        QCOMPARE(groupRows, 4);
        QCOMPARE(summaryRows, 4);
    }
    // Only after the block, since the model still used the connection inside it.
    db.close();
}

void GridRowsTest::groupSummariesReadAgainstTheirRow_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("under the caption") << int(GridViewOptions::SummaryUnderCaptionPlace);
    QTest::newRow("in its own row") << int(GridViewOptions::SummaryOwnRowPlace);
}

void GridRowsTest::groupSummariesReadAgainstTheirRow()
{
    QFETCH(int, place);
    // Six rows in three groups by the second column; the group of 0 has the values 0 and 30, so
    // its sum is 30.
    Table table(QStringLiteral("abc"), numberedRows(6));
    Shown shown(&table, {520, 400});
    GridViewBase *view = shown.view;
    GridViewOptions *options = view->optionsref();
    options->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
    GridSummary *summary = view->modelController()->summary();
    summary->setGroupSetting(view->getDataBinding(view->getColumn(1)), view->getDataBinding(view->getColumn(2)),
                             Qt::DisplayRole, GridSummary::SumSummary);
    view->setColumnGroupIndex(view->getColumn(1), 0, false, false);
    view->expandAll();
    QCoreApplication::processEvents();
    const QImage image = shown.grid.grab().toImage();

    // The same sum is held by the group row itself or by the row added after the group, depending
    // on the place.
    const auto holder = place == GridViewOptions::SummaryOwnRowPlace ? GridRowLayoutItem::GroupSummaryRowItem
                                                                     : GridRowLayoutItem::GroupRowItem;
    GridSummaryCellPrimitive *cell = nullptr;
    for (GridRowLayoutItem *item : shown.laidOut()) {
        // The first match is kept. A group row without summaries has no layout engine, hence the
        // check before it is used.
        if (item->type() == holder && item->summarylayoutEngine() && !cell)
            cell = item->summarylayoutEngine()->cells().value(qobject_cast<GridColumn *>(view->getColumn(2)));
    }
    QVERIFY(cell && !cell->getText().isEmpty());
    // The digits are drawn in the text colour of the row under them, not in the shade's light grey.
    QPalette palette = place == GridViewOptions::SummaryOwnRowPlace ? options->cellPalette() : options->groupPalette(0);
    // A test window may or may not get the focus, and the colours differ between the two states,
    // so the expected one follows the grid.
    palette.setCurrentColorGroup(shown.grid.hasFocus() ? QPalette::Active : QPalette::Inactive);
    const QColor expected =
        palette.color(place == GridViewOptions::SummaryOwnRowPlace ? QPalette::Text : QPalette::BrightText);
    // The cell's rectangle in widget coordinates, which are also those of the image as long as one
    // pixel of the widget is one of the image.
    const QRect area(cell->mapToSite(cell->boundedRect().topLeft()), cell->boundedRect().size());
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Only pixels of exactly the text colour count. Smoothed edges of the digits are blends
        // and fall out, so a handful of full ones is proof enough.
        for (int x = area.left(); x <= area.right(); ++x)
            inked += image.pixelColor(x, y) == expected ? 1 : 0;
    }
    QVERIFY2(inked > 5, qPrintable(QString("%1 pixels of %2").arg(inked).arg(expected.name())));
}

void GridRowsTest::averageOverNoValuesIsNoValue()
{
    // Two columns and no rows, so the average has nothing to divide by.
    Table table(QStringLiteral("ab"), {});
    Shown shown(&table);
    GridViewBase *view = shown.view;
    view->optionsref()->setFooterSummaryVisible(true);
    GridModelDataBinding *b = view->getDataBinding(view->getColumn(1));
    view->modelController()->summary()->setFooterSetting(b, Qt::DisplayRole, GridSummary::AvgSummary);
    // The handler sees the value before it becomes text, which tells no value from a zero that
    // happens to be hidden.
    QList<QVariant> values;
    connect(view, &GridViewBase::summaryFooterTextChanging, this,
            [&](SummaryTextEventArgs *args) { values.append(args->value()); });
    QCoreApplication::processEvents();
    shown.grid.grab();
    QVERIFY(!values.isEmpty());
    // The last call counts, as earlier ones may come from before the layout settled. The value has
    // to be invalid, not 0 or NaN.
    QVERIFY(!values.last().isValid());
}

void GridRowsTest::groupTextIsFilledInOnePassAndMasked()
{
    // The value and the caption both hold a place marker. Filled in one after the other, the "%2"
    // of the caption would be replaced by the value; filled in one pass, both stay as they are.
    Table table(QStringLiteral("ab"), {{QStringLiteral("%1 secret"), 1}, {QStringLiteral("%1 secret"), 2}});
    Shown shown(&table);
    GridViewBase *view = shown.view;
    auto *column = qobject_cast<GridColumn *>(view->getColumn(0));
    column->setCaption(QStringLiteral("Key %2"));
    view->setColumnGroupIndex(column, 0, false, false);
    QCoreApplication::processEvents();
    GridRowLayoutItem *group = shown.laidOut().value(0);
    QVERIFY(group);
    QCOMPARE(group->type(), GridRowLayoutItem::GroupRowItem);
    // Caption and value stand there letter for letter, markers included.
    QCOMPARE(grid_group_row_plain_text(group), QStringLiteral(" Key %2: %1 secret"));

    auto *repository = qobject_cast<GridStringEditorRepository *>(column->editorRepository());
    QVERIFY(repository);
    // A column that masks its cells must mask them in the group row as well, or grouping would
    // reveal the text.
    repository->setEchoMode(QLineEdit::Password);
    QVERIFY(!grid_group_row_plain_text(group).contains(QLatin1String("secret")));
}

void GridRowsTest::elidedTextTooltipIsLiteral()
{
    // Looks like markup to Qt, which would show a bold word instead of the tags that the cell
    // really contains.
    const QString markup = QStringLiteral("<b>bold</b> and a long text that does not fit into its narrow cell at all");
    Table table(QStringLiteral("a"), {{markup}});
    Shown shown(&table);
    GridTableCellPrimitive *cell = shown.cell(0, 0);
    QVERIFY(cell);
    // Needed before the next check: the cell offers a tool tip for its text only after painting
    // found it too wide.
    shown.grid.grab();
    QVERIFY(cell->editor());
    // The column is far narrower than the text, so the cell shows it elided and offers it as a tooltip.
    QVERIFY(!cell->editor()->getToolTipText().isEmpty());
    // The tag arrives escaped, so the tip shows it as characters.
    QVERIFY(shown.toolTipTextOf(cell).contains(QLatin1String("&lt;b&gt;")));
}

void GridRowsTest::textJustTooWideIsElidedInItsCell_data()
{
    QTest::addColumn<double>("zoom");
    // The width of a text does not grow in exact proportion to the zoom, so a margin that fits at
    // 1.0 may be a pixel short at another.
    for (const double zoom : {0.5, 1.0, 1.5, 2.0})
        QTest::addRow("zoom %g", zoom) << zoom;
}

void GridRowsTest::textJustTooWideIsElidedInItsCell()
{
    // Right-aligned dates in a column swept across the width they need, at each zoom: a date a few pixels too
    // wide is elided, never drawn whole with its first digit under the cell's left line.
    QFETCH(double, zoom);
    // The first row is focused, in the colours of the selection; the others are read.
    const QList<QDate> dates = {{2010, 11, 9}, {2006, 12, 6}, {2013, 12, 1}, {2021, 1, 8}, {2001, 6, 8}};
    QList<QVariantList> rows;
    for (const QDate &date : dates)
        rows.append({date});
    Table table(QStringLiteral("a"), rows);
    Shown shown(&table, {640, 400});
    auto *column = qobject_cast<GridColumn *>(shown.view->getColumn(0));
    auto *repository = qobject_cast<GridDateEditorRepository *>(column->editorRepository());
    QVERIFY(repository);
    repository->setDisplayFormat("d MMM yyyy");
    repository->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown.view->optionsref()->setZoomFactor(zoom);
    // The font as the cells use it: the column's font, scaled by the same zoom. Measuring with the
    // unscaled one would make the check meaningless at any zoom but 1.
    const QFont font = krv_font_apply_scale(shown.view->getColumnFont(column), zoom);
    // A date that takes about the most room of this format sets the range of the sweep.
    const int widest = QFontMetrics(font).horizontalAdvance("30 Dec 2030");
    int shownWhole = 0;
    // From half the widest text to 20 pixels above it, one pixel at a time, so the point where
    // each date stops fitting is passed closely.
    for (int width = widest / 2; width <= widest + 20; ++width) {
        column->setWidth(width);
        QCoreApplication::processEvents();
        // Painting tells each cell whether its text fitted.
        shown.grid.grab();
        // Starts at 1 to leave out the focused row.
        for (int row = 1; row < dates.size(); ++row) {
            GridTableCellPrimitive *cell = shown.cell(row, 0);
            QVERIFY(cell);
            const QRect rect(cell->mapToSite(cell->boundedRect().topLeft()), cell->boundedRect().size());
            // A text taken for fitting has the room it takes as laid out, inside the cell's padding.
            if (!cell->editor()->getToolTipText().isEmpty())
                continue;
            const QString text = dates.at(row).toString("d MMM yyyy");
            // Measured in fractions of a pixel; rounding down could hide a text that is too wide
            // by a part of one.
            const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
            // The text needs the padding free on both sides, not merely a cell as wide as itself.
            QVERIFY2(needed <= rect.width() - 2 * KrvGridTextEditorPadding,
                     qPrintable(QString("%1 in %2 pixels").arg(text, QString::number(rect.width()))));
            ++shownWhole;
        }
    }
    // The sweep shows each date both ways.
    QVERIFY(shownWhole > 0);
    // The right side counts the checks made. With widest = 80 the widths go from 40 to 100, which
    // is 61 for each of the four dates, or 244; fewer whole texts than that means that some were
    // elided.
    QVERIFY(shownWhole < (dates.size() - 1) * (widest / 2 + 21));
}

enum SumPlace { FooterSum, GroupSummaryRowSum, GroupRowSum };
// Qt Test keeps the column's values in QVariants, which takes an enum only once it is declared as
// a metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SumPlace)

void GridRowsTest::sumTooWideIsElidedInItsFrame_data()
{
    QTest::addColumn<SumPlace>("place");
    QTest::newRow("footer") << FooterSum;
    QTest::newRow("group summary row") << GroupSummaryRowSum;
    QTest::newRow("group row") << GroupRowSum;
}

void GridRowsTest::sumTooWideIsElidedInItsFrame()
{
    // A sum as the host writes it, in a column swept across widths narrower than the text: an elided text stands
    // right-aligned clear of its rectangle's left edge, where a cut one is sliced through its glyphs.
    QFETCH(SumPlace, place);
    // Two groups, "x" and "y", so there are group rows and summary rows besides the footer.
    Table table(QStringLiteral("ab"), {{"x", 1}, {"x", 2}, {"y", 3}});
    Shown shown(&table, {520, 320});
    GridViewBase *view = shown.view;
    GridViewOptions *options = view->optionsref();
    // The sweep needs the column to have exactly the width it is given, not a share of the view.
    static_cast<GridTableViewOptions *>(options)->setColumnAutoWidth(false);
    options->setFooterSummaryVisible(true);
    // The cells of the group row take the sum in one case and a row of its own in the other. For
    // the footer either would do.
    options->setGroupSummaryPlace(place == GroupRowSum ? GridViewOptions::SummaryRowCellsPlace
                                                       : GridViewOptions::SummaryOwnRowPlace);
    auto *amount = qobject_cast<GridColumn *>(view->getColumn(1));
    amount->setFooterSummary(GridSummary::SumSummary);
    amount->setDefaultGroupSummary(GridSummary::SumSummary);
    view->setColumnGroupIndex(view->getColumn(0), 0, false, false);
    view->expandAll();
    const QString wide = QStringLiteral("363,303,303.47");
    // Replaces the short sum by a long text after the calculation, so its width is known and the
    // same in all three places.
    QObject::connect(view, &GridViewBase::summaryFooterTextChanging,
                     [&](SummaryTextEventArgs *args) { args->setText(wide); });
    QObject::connect(view, &GridViewBase::summaryGroupTextChanging,
                     [&](SummaryGroupTextEventArgs *args) { args->setText(wide); });
    // Measured in the column's font at zoom 1.
    const int textWidth = QFontMetrics(view->getColumnFont(amount)).horizontalAdvance(wide);

    int sliced = 0;
    // At most two thirds of the text's width, so it can't fit in any step. A text 90 pixels wide
    // is tried from 30 to 59.
    for (int width = textWidth / 3; width < textWidth * 2 / 3; ++width) {
        amount->setWidth(width);
        QCoreApplication::processEvents();
        GridSummaryCellPrimitive *cell = nullptr;
        if (place == FooterSum) {
            auto *panel = static_cast<GridFooterSummaryPrimitive *>(shown.layout()->summaryPanel());
            cell = panel->layoutEngine()->cells().value(amount);
        } else {
            for (GridRowLayoutItem *item : shown.laidOut()) {
                const auto kind =
                    place == GroupRowSum ? GridRowLayoutItem::GroupRowItem : GridRowLayoutItem::GroupSummaryRowItem;
                // The first row of the kind wanted is enough; later ones are skipped.
                if (!cell && item->type() == kind)
                    cell = item->summarylayoutEngine()->cells().value(amount);
            }
        }
        // The cell is fetched and checked anew in each step, as a new width lays the rows out
        // again.
        QVERIFY(cell && cell->visibility());
        const QImage image = shown.grid.grab().toImage();
        const QRect bounds(cell->mapToSite(cell->boundedRect().topLeft()), cell->boundedRect().size());
        // Framed in the footer and in a summary row of its own; plain on the group row.
        const int border = KrvGridSummaryCellBorder;
        // The border runs along the left, top and right side; the bottom has none to take off.
        const QRect frame = place == GroupRowSum ? bounds : bounds.adjusted(border, border, -border, 0);
        // The area in which the text may stand. Its left column of pixels is the one that must
        // stay empty.
        const QRect text = place == GroupRowSum ? bounds.adjusted(1, 1, -5, -1) : frame.adjusted(4, 2, -4, -2);
        // The background, taken in that same column from just below the frame's top, where no
        // glyph reaches.
        const QRgb ground = image.pixel(text.left(), frame.top() + 1);
        // Adds one for each pixel that isn't background. An elided text is right-aligned and
        // leaves the column bare, while a text drawn whole and cut would run through it.
        for (int y = text.top(); y <= text.bottom(); ++y)
            sliced += image.pixel(text.left(), y) != ground;
    }
    QCOMPARE(sliced, 0);
}

/// The sums keep their font when zoomed, and with it the height their text needs: zooming out cuts no digit.
void GridRowsTest::sumsKeepTheirRoomWhenZoomedOut()
{
    Table table(QStringLiteral("ab"), {{"x", 1}, {"x", 2}, {"y", 3}});
    Shown shown(&table, {520, 320});
    GridViewBase *view = shown.view;
    GridViewOptions *options = view->optionsref();
    options->setFooterSummaryVisible(true);
    options->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    GridSummary *summary = view->modelController()->summary();
    GridModelDataBinding *amount = view->getDataBinding(view->getColumn(1));
    summary->setFooterSetting(amount, Qt::DisplayRole, GridSummary::SumSummary);
    summary->setDefaultGroupSetting(amount, Qt::DisplayRole, GridSummary::SumSummary);
    view->setColumnGroupIndex(view->getColumn(0), 0, false, false);
    view->expandAll();
    // Lays out, paints and then measures the footer cell and a group's summary row. A part that
    // isn't there gives 0, which the check on the first pair refuses.
    const auto heights = [&] {
        QCoreApplication::processEvents();
        shown.grid.grab();
        const GridSummaryCellPrimitive *total = shown.layout()->summaryPanel()->layoutEngine()->cells().value(
            qobject_cast<GridColumn *>(view->getColumn(1)));
        int summaryRow = 0;
        for (GridRowLayoutItem *item : shown.laidOut()) {
            // Ends with the height of the last summary row.
            if (item->type() == GridRowLayoutItem::GroupSummaryRowItem)
                summaryRow = item->rect().height();
        }
        return QPair<int, int>(total ? total->rect().height() : 0, summaryRow);
    };
    const QPair<int, int> unzoomed = heights();
    QVERIFY(unzoomed.first > 0 && unzoomed.second > 0);
    options->setZoomFactor(0.5);
    // Half the zoom gives the same heights to the pixel, since the font of the sums does not
    // shrink.
    QCOMPARE(heights(), unzoomed);
    options->setZoomFactor(2.0);
    const QPair<int, int> zoomedIn = heights();
    // Only the way down is limited; zoomed in, both rows grow.
    QVERIFY(zoomedIn.first > unzoomed.first && zoomedIn.second > unzoomed.second);
}

void GridRowsTest::previewShowsTheRecordOrTheEmptyText()
{
    Table table(QStringLiteral("ab"), numberedRows(5));
    Shown shown(&table);
    GridViewOptions *options = shown.view->optionsref();
    int changed = 0;
    connect(shown.view, &GridViewBase::previewRowChanged, this, [&] { ++changed; });
    // The model gives no text for the preview, so the row appears with the text for an empty one.
    options->setPreviewRowEnabled(true);
    options->setPreviewRowHeight(40);
    QCoreApplication::processEvents();
    GridRowLayoutItem *item = shown.laidOut().value(0);
    QVERIFY(item && item->dataRowGP());
    GridTablePreviewRowPrimitive *preview = item->dataRowGP()->previewGP();
    QVERIFY(preview->visibility());
    // One pixel is added to the scaled height: at a zoom of 1 the result is 41. The height is
    // rounded after scaling, so the layout must not round it again elsewhere.
    QCOMPARE(GridTablePreviewRowPrimitive::calculateSize(shown.view, item->gridRowValue(), 1),
             1 + qRound(40 * options->zoomFactor()));
    shown.grid.grab();
    // The handler was asked while the preview was loaded or painted.
    QVERIFY(changed > 0);
}

void GridRowsTest::previewLaysOutOnlyWhatShowsOfALongText()
{
    // Laid out whole, a word this long takes seconds in each preview.
    const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(5400);
    // Double spaces and line breaks are in it on purpose: shortening the text must treat them as
    // laying out the whole would.
    const QString words = QStringLiteral("alpha  beta gamma\ndelta epsilon zeta eta theta ").repeated(2000);
    const QString marked = "<i>" + words + "</i>";
    QStandardItemModel model(10, 2);
    // One entry per row. The long texts in rows 1 and 5 have their short beginnings in rows 3 and
    // 7, and the dashes between keep each pair two rows apart.
    const QStringList previews = {word,
                                  words,
                                  QStringLiteral("-"),
                                  words.left(400),
                                  "<b>" + word + "</b>",
                                  marked.left(10000),
                                  QStringLiteral("-"),
                                  marked.left(400),
                                  "<table border=1><tr><td>" + word + "</td><td>b</td></tr></table>",
                                  "<p>abc " + QStringLiteral("!").repeated(word.size()) + "</p>"};
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), QStringLiteral("name %1").arg(row));
        // The preview takes its text from this role.
        model.setData(model.index(row, 0), previews.at(row), Qt::WhatsThisRole);
    }
    Shown grid(&model, QSize(520, 720));
    for (int column = 0; column < grid.view->getColumnCount(); ++column)
        grid.view->getColumn(column)->setWidth(60);
    // The timer covers the switching on, the layout and the first paint together, since the time
    // could be lost in any of them.
    QElapsedTimer timer;
    timer.start();
    grid.view->optionsref()->setPreviewRowEnabled(true);
    grid.view->optionsref()->setPreviewRowHeight(40);
    QCoreApplication::processEvents();
    const QImage image = grid.grid.grab().toImage();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

    // Cuts the preview of a row out of the picture. Gives a null image if the row or its preview
    // isn't there; two null images are equal, so the callers check for that before comparing.
    const auto previewOf = [&](int row) {
        GridRowLayoutItem *item = grid.laidOut().value(row);
        GridTablePreviewRowPrimitive *preview = item ? item->dataRowGP()->previewGP() : nullptr;
        if (!preview)
            return QImage();
        return image.copy(QRect(preview->mapToSite(preview->boundedRect().topLeft()), preview->boundedRect().size()));
    };
    const QImage shown = previewOf(0);
    QVERIFY(!shown.isNull());
    // Counts dark pixels. A preview that is quick because it draws nothing would otherwise pass.
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100;
    }
    QVERIFY(dark > 20);
    // A long text shows as its beginning does (in rows of one background).
    QVERIFY(!previewOf(1).isNull());
    // Cutting a long text to what fits must not change a pixel of what can be seen.
    QCOMPARE(previewOf(1), previewOf(3));
    QVERIFY(!previewOf(5).isNull());
    // The same for rich text. Both texts are cut off within the markup and lack the closing tag.
    QCOMPARE(previewOf(5), previewOf(7));

    // A preview that has been drawn shows a new long text as soon; Qt lays out at once what a drawn document is given.
    timer.restart();
    // Upper case makes the text a new one of the same length, so nothing kept from the earlier
    // text can answer for it.
    model.setData(model.index(4, 0), "<i>" + word.toUpper() + "</i>", Qt::WhatsThisRole);
    QCoreApplication::processEvents();
    grid.grid.grab();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void GridRowsTest::previewRepaintsALongTextAtOnce()
{
    // How much of a text without markup an area shows is found in the paragraph that holds its end.
    QStandardItemModel model(8, 2);
    for (int row = 0; row < model.rowCount(); ++row) {
        // 702000 letters in a single paragraph, so finding its end by walking through it at each
        // paint would be felt.
        const QString word = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(27000);
        model.setData(model.index(row, 0), QStringLiteral("name %1").arg(row));
        model.setData(model.index(row, 0), word, Qt::WhatsThisRole);
    }
    Shown grid(&model, QSize(520, 720));
    grid.view->optionsref()->setPreviewRowEnabled(true);
    grid.view->optionsref()->setPreviewRowHeight(40);
    QCoreApplication::processEvents();
    // The first paint may take its time to prepare the text; only those after it are measured.
    const QImage shown = grid.grid.grab().toImage();
    QElapsedTimer timer;
    timer.start();
    // Each repaint has to give the same picture, so speed is not bought with a cruder drawing.
    for (int paint = 0; paint < 10; ++paint)
        QCOMPARE(grid.grid.grab().toImage(), shown);
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
}

void GridRowsTest::toolTipNamesNoPictureTooLarge_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");
    // Static, because the rows hold only paths: the files must still be there when the test runs,
    // after this function has returned.
    static QTemporaryDir folder;
    // 400 million pixels, or 1.6 GB at four bytes each, in a file that is small because zeros
    // compress well.
    const QString large = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(20000, 20000)).toBase64());
    const QString small = "data:image/png;base64," + QString::fromLatin1(pngOfZeros(QSize(40, 30)).toBase64());
    const QString largeFile = folder.filePath("large.png");
    QFile file(largeFile);
    file.open(QIODevice::WriteOnly);
    file.write(pngOfZeros(QSize(20000, 20000)));
    file.close();
    // Comes with Qt itself and takes the place of a picture that is not shown.
    const QString sign = QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png");
    // Only the name within the quotes is exchanged; the tags around it and the width stay as they
    // were.
    QTest::newRow("data URL") << QString("<b>big</b><img src=\"%1\" width=20>").arg(large)
                              << QString("<b>big</b><img src=\"%1\" width=20>").arg(sign);
    // Capitals in the tag and single quotes are as valid as the usual form and are kept.
    QTest::newRow("file, quoted once") << QString("<p>a<IMG alt='x' SRC='%1'>b</p>").arg(largeFile)
                                       << QString("<p>a<IMG alt='x' SRC='%1'>b</p>").arg(sign);
    // A name without quotes ends at the bracket, and the small picture after it must come through
    // untouched.
    QTest::newRow("file URL, unquoted, with a small one")
        << QString("<img src=%1><img src=\"%2\">").arg(QUrl::fromLocalFile(largeFile).toString(), small)
        << QString("<img src=%1><img src=\"%2\">").arg(sign, small);
    // A picture can also be named by an attribute of a table and within a style; both are found in
    // one tag.
    QTest::newRow("backgrounds") << QString("<table background=\"%1\" style=\"background-image: url('%1')\"><tr>"
                                            "<td>x</td></tr></table>")
                                        .arg(largeFile)
                                 << QString("<table background=\"%1\" style=\"background-image: url('%1')\"><tr>"
                                            "<td>x</td></tr></table>")
                                        .arg(sign);
    // A small picture that is already part of the text needs no change.
    QTest::newRow("small") << QString("<i>x</i><img src=\"%1\">").arg(small)
                           << QString("<i>x</i><img src=\"%1\">").arg(small);
    // Qt would look for it once more by the name, and with the suffixes of the formats it knows.
    QTest::newRow("missing file") << QStringLiteral("<i>x</i><img src=\"/no/such/picture.png\">")
                                  << QString("<i>x</i><img src=\"%1\">").arg(sign);
    // Qt would read the file by its name again: it is given the bytes that were read.
    const QByteArray smallPicture = pngOfZeros(QSize(40, 30));
    const QString smallFile = writeFile(folder.filePath("small.png"), smallPicture);
    // The name of the file gives way to its content as a data URL, so nothing is left to open
    // later.
    QTest::newRow("small file") << QString("<i>x</i><img src=\"%1\">").arg(smallFile)
                                << "<i>x</i><img src=\"data:;base64," + QString::fromLatin1(smallPicture.toBase64())
                                       + "\">";
    // Static for the same reason as the folder: it must still be there while the test runs.
    static const FedPipe fed(folder.filePath("fed.png"), smallPicture);
    // Only fed.png exists. Asked for "fed", Qt would add the suffixes it knows and so reach the
    // pipe, which is why a name that isn't found gets the sign.
    QTest::newRow("pipe found by its suffix")
        << QString("<img src='%1'>").arg(folder.filePath("fed")) << QString("<img src='%1'>").arg(sign);
    // Nobody writes to the pipe, so reading it would wait for ever.
    const QString pipe = makePipe(folder.filePath("pipe.png"));
    // /dev/zero is the opposite case: it can be read at once, but it never ends.
    QTest::newRow("pipe and device") << QString("<img src='%1'><img src='/dev/zero'>").arg(pipe)
                                     << QString("<img src='%1'><img src='%1'>").arg(sign);
}

void GridRowsTest::toolTipNamesNoPictureTooLarge()
{
    // Qt's tool tip reads its pictures itself: one that claims too many pixels is named no longer.
    QFETCH(QString, tip);
    QFETCH(QString, shown);
    QString text;
    // The helper also checks that all this took less than a second, which a decoded picture or a
    // read from a pipe would exceed.
    readToolTipAtOnce(tip, text);
    if (QTest::currentTestFailed())
        return;
    // Compared letter by letter, so a change elsewhere in the text fails as well.
    QCOMPARE(text, shown);
}

void GridRowsTest::toolTipDecidesOnThePicturesQtReads_data()
{
    QTest::addColumn<QString>("tip");
    // What each picture is named as once it is checked: the sign of a missing one, or the bytes read; none when the
    // text stays as it is.
    QTest::addColumn<QString>("pictures");
    static QTemporaryDir folder;
    // Writes a picture of the given size and returns its path, for use in the rows below.
    const auto file = [](const QString &path, const QSize &size) {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(pngOfZeros(size));
        return path;
    };
    const QString large = file(folder.filePath("large.png"), QSize(20000, 20000));
    file(folder.filePath("small.png"), QSize(40, 30));
    const QString folderPath = folder.path();
    // &#97; is the letter "a", so the parser sees large.png while a search of the raw text for the
    // name would not.
    QTest::newRow("decimal entity") << QString("<b>x</b><img src=\"%1/l&#97;rge.png\">").arg(folderPath) << "sign";
    // Qt keeps such a name as it stands, so it names no file here.
    QTest::newRow("hexadecimal entity") << QString("<b>x</b><img src='%1/&#x6c;arge.png'>").arg(folderPath) << "sign";
    // Here the name stands in a rule for all paragraphs and in no tag at all.
    QTest::newRow("style sheet") << QString("<style>p { background-image: url(%1) }</style><p>x</p>").arg(large)
                                 << "sign";
    // The hexadecimal form of the same letter, this time in an attribute where it is decoded.
    QTest::newRow("entity in a cell's background")
        << QString("<table><tr><td background=\"%1/l&#x61;rge.png\">x</td></tr></table>").arg(folderPath) << "sign";
    // The counterpart to the first row: a name with an entity is not refused for that, and the
    // picture is shown.
    QTest::newRow("small, with an entity")
        << QString("<b>x</b><img src=\"%1/sm&#97;ll.png\">").arg(folderPath) << "data";
    // Without a picture the text has to stay exactly as it is, entity included.
    QTest::newRow("no picture") << QStringLiteral("<b>x</b> &amp; <i>y</i>") << "";
    // Qt's label would read the style sheet by its name as well; the text holds what was read of it instead.
    writeFile(folder.filePath("red.css"), "b { color: #ff0000 }");
    // The colour must arrive in the text itself while the link to the file is gone.
    QTest::newRow("linked style sheet")
        << QString("<html><head><link rel='stylesheet' type='text/css' href='%1/red.css'></head><body><b>x</b></body>"
                   "</html>")
               .arg(folderPath)
        << "parsed";
}

void GridRowsTest::toolTipDecidesOnThePicturesQtReads()
{
    // Qt reads the pictures that its parser finds, however the text names them; the tool tip shows its text and
    // no picture too large to decode, nor one that Qt would read by its name.
    QFETCH(QString, tip);
    QFETCH(QString, pictures);
    QString text;
    readToolTipAtOnce(tip, text);
    if (QTest::currentTestFailed())
        return;
    // Nothing to check means nothing to rewrite, so the text must come back unchanged.
    if (pictures.isEmpty()) {
        QCOMPARE(text, tip);
        return;
    }
    // Parsed again as Qt's label would do it, so the checks see the names that Qt would go on to
    // read, however they are spelled.
    QTextDocument shown;
    shown.setHtml(text);
    // Each picture counts as one replacement character in the plain text. Without them the visible
    // text must be the same in every row.
    QCOMPARE(shown.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed(), QStringLiteral("x"));
    if (pictures == "parsed") {
        // The colour of the sheet shows that the file's content was applied and not just dropped.
        QVERIFY2(!text.contains("<link") && text.contains("#ff0000"), qPrintable(text));
        return;
    }
    // Pictures and backgrounds both end up as properties of some format of the document, so going
    // through all formats finds every name.
    const QVector<QTextFormat> formats = shown.allFormats();
    QStringList names;
    for (const QTextFormat &format : formats) {
        for (int property : {int(QTextFormat::ImageName), int(QTextFormat::BackgroundImageUrl)}) {
            if (format.hasProperty(property))
                names << format.stringProperty(property);
        }
    }
    // A background that Qt does not write out is gone; a picture or a cell's background shows the sign.
    const QString sign = QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png");
    // Also holds for an empty list, which is what remains of a background that was dropped.
    if (pictures == "sign")
        QCOMPARE(names.count(sign), names.size());
    else
        QVERIFY2(!names.isEmpty() && names.filter(QRegularExpression("^data:;base64,")).size() == names.size(),
                 qPrintable(names.join(' ').left(200)));
}

void GridRowsTest::toolTipGivesQtThePicturesItChecked()
{
    // Qt's label would read the file by its name again, and a pipe put there meanwhile with it.
    const QTemporaryDir folder;
    // A different height from the second picture, so the two have different bytes.
    const QByteArray tall = pngOfZeros(QSize(40, 300));
    const QString path = writeFile(folder.filePath("tall.png"), tall);
    const SwappedFile swapped(path, pngOfZeros(QSize(40, 30)), 2);
    QString text;
    readToolTipAtOnce(QString("<b>x</b><img src='%1'>").arg(path), text);
    if (QTest::currentTestFailed())
        return;
    // The tip must carry the bytes of the tall picture, the one at the path when the tip was asked
    // for.
    QCOMPARE(text, "<b>x</b><img src='data:;base64," + QString::fromLatin1(tall.toBase64()) + "'>");
    QVERIFY(!swapped.swapped());
}

void GridRowsTest::hintGivesQtThePicturesItChecked()
{
    // A validation handler's hint may quote the value entered, as a tool tip from the model may.
    const QTemporaryDir folder;
    const QByteArray picture = pngOfZeros(QSize(40, 30));
    const QString path = writeFile(folder.filePath("hint.png"), picture);
    QStandardItemModel model(1, 2);
    Shown grid(&model);
    GridTableCellPrimitive *cell = grid.cell(0, 0);
    QVERIFY(cell);
    // A hint comes from code and not from the model, but reaches the same label of Qt, so its
    // pictures are replaced in the same way.
    cell->showHint(QString("<b>x</b><img src='%1'>").arg(path));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "<b>x</b><img src='data:;base64," + QString::fromLatin1(picture.toBase64()) + "'>");
    QToolTip::hideText();
}

void GridRowsTest::longToolTipShowsWhatTheScreenHolds_data()
{
    // True puts the text into the tool tip role of the model. False makes it the value of the
    // cell, which offers it as a tip because it is elided.
    QTest::addColumn<bool>("modelTip");
    QTest::addColumn<QString>("value");
    // 27 characters 26000 times, about 700000 in all.
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ").repeated(26000);
    QTest::newRow("elided value") << false << words;
    // The tag in a value is text and not markup, and must not turn the tip into a bold one.
    QTest::newRow("elided value with markup") << false << "<b>" + words;
    QTest::newRow("model's tool tip") << true << words;
    // Little width but 100000 lines, so here the height is what must be limited.
    QTest::newRow("many short lines") << true << QStringLiteral("line\n").repeated(100000);
    // No space to wrap at, so the text has to be broken within the word to stay on the screen.
    QTest::newRow("one unbroken word") << true << QStringLiteral("abcdefghij").repeated(70000);
    QTest::newRow("model's rich tool tip") << true << "<p>" + words + "</p>";
}

void GridRowsTest::longToolTipShowsWhatTheScreenHolds()
{
    // Qt lays out the whole text of a tool tip several times to size it, and grows it far past the screen.
    QFETCH(bool, modelTip);
    QFETCH(QString, value);
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), modelTip ? QStringLiteral("name") : value);
    if (modelTip)
        model.setData(model.index(0, 0), value, Qt::ToolTipRole);
    Shown shown(&model);
    // Painted first, so that the cell knows that its value is elided.
    shown.grid.grab();
    GridTableCellPrimitive *cell = shown.cell(0, 0);
    QVERIFY(cell);
    // The steps of toolTipTextOf are written out here, because the label has to be measured while
    // it is still on the screen.
    const QPoint at = shown.centreOf(cell);
    QHelpEvent event(QEvent::ToolTip, at, shown.grid.mapToGlobal(at));
    QElapsedTimer timer;
    timer.start();
    cell->toolTipEvent(at, &event);
    QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
    QWidget *tip = nullptr;
    // Qt gives no access to its tool tip widget, so it is found by the name of its class among the
    // top-level windows.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    const QRect screen = shown.grid.screen()->geometry();
    // Qt's label wraps rich text within a width of its own, which a narrow screen may not hold.
    const QRect placed = tip->geometry();
    // The height is checked for every kind of text, the width only for plain text in the next
    // check.
    QVERIFY2(placed.top() >= screen.top() && placed.bottom() <= screen.bottom(),
             qPrintable(QString::number(placed.height())));
    QVERIFY(Qt::mightBeRichText(value) || screen.contains(placed));
    // The tip shows the value's first lines as they stand and says that more follows.
    QString text = QToolTip::text();
    // Markup is taken off first, so that what follows compares the text as it is read.
    if (Qt::mightBeRichText(text)) {
        QTextDocument rich;
        rich.setHtml(text);
        text = rich.toPlainText();
    }
    QToolTip::hideText();
    // U+2026, the ellipsis, marks that the text goes on.
    QVERIFY(text.endsWith(QChar(0x2026)));
    // Together with the next line this sets both limits: far less than the whole, but enough to
    // fill a good part of a screen.
    QVERIFY(text.size() < value.size() / 10);
    // Each of the three kinds of text has its own measure: words, lines, or letters where there is
    // neither.
    QVERIFY(text.count(QLatin1String("lorem")) > 100 || text.count(QLatin1String("line")) > 10 || text.size() > 1000);
    // It is cut at the end and wrapped, but not shortened inside.
    const auto solid = [](QString whole) {
        whole.remove(QRegularExpression(QStringLiteral("<[^>]*>|\\s")));
        return whole;
    };
    // Without the ellipsis, the tip must be the very beginning of the value, with nothing left out
    // in between.
    QVERIFY(solid(value).startsWith(solid(text).chopped(1)));
}

void GridRowsTest::indicatorClickFocusesTheRow()
{
    Table table(QStringLiteral("ab"), numberedRows(10));
    Shown shown(&table);
    // Nothing is grouped or scrolled, so slot 4 holds row 4.
    GridRowLayoutItem *item = shown.laidOut().value(4);
    QVERIFY(item && item->quickRowButtonGP());
    QVERIFY(item->quickRowButtonGP()->visibility());
    click(&shown.grid, shown.centreOf(item->quickRowButtonGP()));
    QCOMPARE(shown.view->focusedRowIndex(), 4);
}

void GridRowsTest::cellButtonsFollowTheirPolicies()
{
    Table table(QStringLiteral("ab"), numberedRows(10));
    Shown shown(&table);
    auto *column = qobject_cast<GridColumn *>(shown.view->getColumn(1));
    // Added first, so it has index 0, which the handlers below rely on.
    column->addButton(GridColumn::ClearButton, RightPosition, GridColumn::ShowAlways);
    // On the other side of the cell, yet second in the list: the order of adding counts, not the
    // side.
    column->addButton(GridColumn::ChoiceButton, LeftPosition, GridColumn::ShowOnMouseOverGrowing);
    QCoreApplication::processEvents();
    GridTableCellPrimitive *cell = shown.cell(2, 1);
    QVERIFY(cell);
    QCOMPARE(cell->buttons().size(), 2);
    GridTableCellButtonGraphic *always = cell->buttons().at(0);
    GridTableCellButtonGraphic *hover = cell->buttons().at(1);
    QVERIFY(always->visibility());
    QCOMPARE(always->buttonWidth(), always->info()->getButtonWidth());
    QVERIFY(!hover->visibility());
    // Takes no room from the text as long as the pointer is elsewhere.
    QCOMPARE(hover->buttonWidth(), 0);

    // Under the pointer the second one grows 2 pixels at a step and shows only at its full width.
    QTest::mouseMove(&shown.grid, shown.centreOf(cell));
    // It grows step by step, so the test waits for the first width and then for the full one.
    QTRY_VERIFY(hover->buttonWidth() > 0);
    QTRY_VERIFY(hover->visibility());
    QCOMPARE(hover->buttonWidth(), hover->info()->getButtonWidth());

    QList<int> clicked;
    connect(column, &GridColumn::buttonClicked, this, [&](CellButtonClickEventArgs *args) {
        clicked.append(args->buttonIndex());
        QCOMPARE(args->row().rowIndex(), 2);
    });
    click(&shown.grid, shown.centreOf(always));
    // One click, one report, and it comes from the button that was hit, not from its neighbour.
    QCOMPARE(clicked, QList<int>{0});

    // A handler that disables the button keeps it from reporting clicks.
    connect(column, &GridColumn::buttonStateChanged, this, [](CellButtonEventArgs *state) {
        if (state->buttonIndex() == 0)
            state->setEnabled(false);
    });
    // Makes the cell ask for the state of its buttons again at the next paint; the handler was
    // connected too late for the earlier ones.
    cell->setDataDirty();
    shown.grid.grab();
    QVERIFY(!always->isEnabled());
    click(&shown.grid, shown.centreOf(always));
    // The count stays at the one click made before the button was disabled.
    QCOMPARE(clicked.size(), 1);
}

void GridRowsTest::pinFreezesTheRowAtTheTop()
{
    Table table(QStringLiteral("ab"), numberedRows(40));
    Shown shown(&table);
    // The pin is an option of the table view only, hence the cast; it applies because Shown sets
    // up that kind of view.
    static_cast<GridTableViewOptions *>(shown.view->optionsref())->setRowFrozenButtonVisible(true);
    QCoreApplication::processEvents();
    GridRowLayoutItem *item = shown.laidOut().value(5);
    QVERIFY(item);
    // Remembered by its row in the model, as freezing moves the row within the grid and slots are
    // bound to other rows.
    const int record = item->gridRowValue().modelRowIndex();
    auto *indicator = item->quickRowButtonGP();
    QVERIFY(indicator->pinButton()->visibility());
    click(&shown.grid, shown.centreOf(indicator->pinButton()));
    QCoreApplication::processEvents();
    GridModelController *controller = shown.view->modelController();
    // Counts both edges together, so exactly one row is frozen in all.
    QCOMPARE(controller->getFrozenTopGridRowCount() + controller->getFrozenBottomGridRowCount(), 1);
    // The frozen row keeps its place while the others scroll past it.
    GridRowLayoutItem *frozen = nullptr;
    // Looks through the whole pool of slots and goes by their type, which doesn't depend on where
    // a frozen slot stands in the order of the others.
    for (int i = 0; i < shown.engine()->getVirtualRowsCount(); ++i) {
        GridRowLayoutItem *slot = shown.engine()->getVirtualRowByIndex(i);
        if (slot->type() == GridRowLayoutItem::FrozenRowItem)
            frozen = slot;
    }
    QVERIFY(frozen);
    QCOMPARE(frozen->gridRowValue().modelRowIndex(), record);
    auto *rows = static_cast<GridRowsPrimitiveAbstract *>(shown.layout()->rowsPanel());
    // The frozen row takes its height away from the area in which the other rows scroll.
    QVERIFY(rows->topFixedIndent() + rows->bottomFixedIndent() > 0);
}

void GridRowsTest::newRowPanelOpensTheNewRowEditor()
{
    Table table(QStringLiteral("ab"), numberedRows(3));
    Shown shown(&table);
    shown.view->optionsref()->setNewRowPlace(TopPosition);
    QCoreApplication::processEvents();
    auto *rows = static_cast<GridRowsPrimitiveAbstract *>(shown.layout()->rowsPanel());
    GraphicPrimitive *panel = rows->newRowPanel();
    QVERIFY(panel->visibility());
    QVERIFY(panel->height() > 0);
    // The splitter adds 5 pixels: a panel 20 high moves the rows down by 25.
    QCOMPARE(rows->topFixedIndent(), panel->height() + 5);
    // The first row starts below the panel and its splitter.
    QCOMPARE(shown.laidOut().value(0)->rect().top(), rows->topFixedIndent());
    int asked = 0;
    connect(shown.view, &GridViewBase::newRowEditorClicked, this, [&] { ++asked; });
    click(&shown.grid, shown.centreOf(panel));
    QCOMPARE(asked, 1);
    QVERIFY(shown.view->isNewRowEditing());
    // The click has inserted a real row into the model, which had three.
    QCOMPARE(table.rowCount(), 4);
    // While the new row is entered its panel gives way to it.
    QCoreApplication::processEvents();
    // The panel may go only after a further pass of the events, so the check repeats until it has.
    QTRY_VERIFY(!panel->visibility());
}

namespace {

/// Paints a selected row in the item view look, then ends the application: the hidden view that lends the look must
/// be destroyed while the application is still whole. Answers 0 when it was.
int paintSelectionLookThenQuit(int argc, char **argv)
{
    // Held by a pointer so that the application can be ended in the middle of the function, by the
    // reset below.
    auto app = std::make_unique<QApplication>(argc, argv);
    // Starts at -1 for a view that was never destroyed. The handler shares the ownership of the
    // number, so it can still write to it however late it is called.
    auto destroyedWithTheApplication = std::make_shared<int>(-1);
    {
        Table table(QStringLiteral("abc"), numberedRows(5));
        Shown shown(&table);
        // Makes the selected row paint in the look of an item view, which is what brings the
        // hidden view into being.
        shown.view->optionsref()->setShowFocusDecoration(true);
        shown.grid.grab();
        for (QWidget *widget : QApplication::allWidgets()) {
            // The grid has no list view here, so one without a parent is the view that lends its
            // look. It is searched for after the paint, as it does not exist before.
            if (qobject_cast<QListView *>(widget) && !widget->parent()) {
                // The cast to QApplication succeeds only while that part of the object is still
                // alive. During the later steps of the destruction the instance is a mere base
                // class or null, and 0 is stored.
                QObject::connect(widget, &QObject::destroyed, [destroyedWithTheApplication] {
                    *destroyedWithTheApplication = qobject_cast<QApplication *>(QCoreApplication::instance()) ? 1 : 0;
                });
            }
        }
    }
    // The grid went with the block above, so whatever still exists now is destroyed by the
    // application or after it.
    app.reset();
    // Both -1 and 0 end in exit code 1, so a view that was left over fails just like one that went
    // too late.
    return *destroyedWithTheApplication == 1 ? 0 : 1;
}

} // namespace

void GridRowsTest::selectionLookGoesBeforeTheApplication()
{
    QProcess other;
    // A process of its own, because the application has to end for this and the tests here still
    // need theirs.
    other.start(QCoreApplication::applicationFilePath(), {"--paint-selection-look"});
    QVERIFY(other.waitForFinished(60000));
    // A crash while the child shuts down shows here; the view that went too late shows in the exit
    // code.
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
}

int main(int argc, char **argv)
{
    // Comes before the application is made, since the child makes its own and a process can have
    // only one at a time.
    if (argc == 2 && qstrcmp(argv[1], "--paint-selection-look") == 0)
        return paintSelectionLookThenQuit(argc, argv);
    QApplication app(argc, argv);
    GridRowsTest test;
    return QTest::qExec(&test, argc, argv);
}
void GridRowsTest::previewTakesAWidgetOnlyFromAHandler()
{
    Table table(QStringLiteral("ab"), numberedRows(5));
    Shown shown(&table);
    shown.view->optionsref()->setPreviewRowEnabled(true);
    QCoreApplication::processEvents();
    GridRowLayoutItem *item = shown.laidOut().value(0);
    QVERIFY(item && item->dataRowGP());
    GridTablePreviewRowPrimitive *preview = item->dataRowGP()->previewGP();

    // Captured by reference, so the test can change the handler's answer between two calls of
    // loadData.
    bool handle = true;
    QPointer<QLabel> offered;
    QWidget *seen = nullptr;
    connect(shown.view, &GridViewBase::previewRowChanged, this, [&](PreviewRowArgs *args) {
        // What the arguments hold on entry is the widget in use so far, which the checks below
        // compare with the one offered before.
        seen = args->widget();
        // A new label at each call, so replacing one widget by another can be watched.
        offered = new QLabel(QStringLiteral("custom"));
        args->setWidget(offered);
        args->setHandled(handle);
    });
    // Called directly, so the handler runs at a known moment; calls before this point had no
    // handler.
    preview->loadData();
    // The plain address is for comparing even after the label is deleted, the QPointer next to it
    // tells whether that has happened.
    QWidget *shownFirst = offered.data();
    QPointer<QWidget> first = shownFirst;
    QCOMPARE(preview->widget(), shownFirst);
    // The preview has adapted the label to its place, and the row's own background shows through.
    QVERIFY(first->testAttribute(Qt::WA_NoSystemBackground));

    // A second widget replaces the first, which goes.
    preview->loadData();
    // Only addresses are compared here; the first label is no longer alive.
    QCOMPARE(seen, shownFirst);
    QVERIFY(!first);
    QWidget *shownSecond = offered.data();
    QPointer<QWidget> second = shownSecond;
    QCOMPARE(preview->widget(), shownSecond);

    // Not handled, the offer is ignored and left to the handler, and the row's own widget goes too.
    handle = false;
    preview->loadData();
    QCOMPARE(seen, shownSecond);
    QVERIFY(!second);
    // With the offer refused, the preview has no widget at all, neither the new one nor the one
    // before.
    QVERIFY(!preview->widget());
    QVERIFY(offered);
    // The preview did not take this one over, so the test has to delete it.
    delete offered.data();
}

void GridRowsTest::richTextTheGridDoesNotLayOutShowsWhy_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    // 3000 levels against a limit of 1000.
    QTest::newRow("nested 3,000 deep") << QString("<div>").repeated(3000) + "x"
                                       << QStringLiteral("The text has elements nested more than 1000 deep.");
    // Only one table, but its spacing alone is three times the limit.
    QTest::newRow("spaced too far") << QStringLiteral("<table cellspacing=30000000><tr><td>x</table>")
                                    << QStringLiteral(
                                           "The text has tables whose spacing adds up to more than 10000000 pixels.");
    // Has 20 levels of tables. That is far below the limit for elements in general, so tables are
    // counted on their own.
    QTest::newRow("tables nested 20 deep") << QString("<table><tr><td>").repeated(20) + "x"
                                           << QStringLiteral("The text has tables nested more than 12 deep.");
    // The counterpart: it must be laid out as usual, and its plain text has one line for each
    // cell.
    QTest::newRow("an ordinary table") << QStringLiteral("<table cellpadding=4><tr><td>x</td><td>y</td></table>")
                                       << QStringLiteral("\nx\ny\n");
}

void GridRowsTest::richTextTheGridDoesNotLayOutShowsWhy()
{
    // The preview, an HTML caption and a tool tip of the model each show why, in place of the text.
    QFETCH(QString, html);
    QFETCH(QString, shown);
    QStandardItemModel model(2, 2);
    // The same text goes to all places that show rich text: the tool tip here, the preview and the
    // caption below.
    giveNamesAndToolTips(model, html);
    for (int row = 0; row < 2; ++row)
        model.setData(model.index(row, 0), html, Qt::WhatsThisRole);
    Shown grid(&model);
    grid.view->optionsref()->setPreviewRowEnabled(true);
    grid.view->optionsref()->setPreviewRowHeight(40);
    grid.view->getColumn(1)->setHtmlCaption(html);
    QCoreApplication::processEvents();
    const QImage image = grid.grid.grab().toImage();

    // The preview says why in red, as it says that it has no text.
    const bool refused = shown.startsWith(QLatin1String("The text"));
    GridRowLayoutItem *item = grid.laidOut().value(0);
    QVERIFY(item && item->dataRowGP());
    GridTablePreviewRowPrimitive *preview = item->dataRowGP()->previewGP();
    const QRect area(preview->mapToSite(preview->boundedRect().topLeft()), preview->boundedRect().size());
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Strong red only, which leaves out the blends at the edges of the letters and the
            // colours of the grid.
            red += qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
        }
    }
    // The ordinary table must not show any red, which also proves that the reason is not drawn
    // there by mistake.
    QVERIFY2(refused ? red > 20 : red == 0, qPrintable(QString::number(red)));
    GridTableColumnPrimitive *header = grid.layout()->columnHeader()->getPrimitiveByColumn(grid.view->getColumn(1));
    QVERIFY(header && header->captionDocument());
    // The document of the caption holds the reason as plain text and nothing of the markup
    // refused.
    QCOMPARE(header->captionDocument()->toPlainText(), shown);

    GridTableCellPrimitive *cell = grid.cell(0, 0);
    QVERIFY(cell);
    // Text that Qt can lay out reaches the tool tip unchanged.
    QCOMPARE(grid.toolTipTextOf(cell), refused ? shown : html);
}

#include "tst_gridrows.moc"
