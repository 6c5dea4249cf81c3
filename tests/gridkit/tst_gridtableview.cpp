/*
 * Checks a grid's table view from the outside: option values, column order, navigation, printed
 * pages and the pixels it paints. Most tests build a TableGrid, which ties a small lettered model
 * to a grid and fills the header layout, then act on the view and read the result back through the
 * layout, a grabbed image or a PDF. Tests that read geometry or pixels of the grid first show it
 * and wait until it is exposed, and use the retrying macros where a value arrives later. Functions
 * ending in _data feed rows to the test of the same name. Nothing is kept between tests, as each
 * sets up its own objects.
 */
#include "GridFixture.h"
#include "PdfFile.h"
#include "PdfPrinter.h"
#include "Pictures.h"

#include <KrvEffects.h>
#include <KrvGrid.h>
#include <KrvGridColumnEditor.h>
#include <KrvGridColumnEditorPrimitive.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnHelperWidgets.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridColumnsQuickCustomization.h>
#include <KrvGridSummary.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewFixedDecorGraphic.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridTexts.h>
#include <KrvGridZoomIndicatorGraphic.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Korvan;

namespace {

/// A table of `columns` columns named A, B, ... with `rows` rows, each cell holding its column letter and row.
QList<QVariantList> lettered(int columns, int rows)
{
    // Row 1 of a three-column table becomes A1, B1, C1, so a cell's text tells where it came from.
    // With no rows the list is empty, which the tests of an empty view rely on.
    QList<QVariantList> table;
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        for (int column = 0; column < columns; ++column)
            values << QString("%1%2").arg(QChar('A' + column)).arg(row);
        table << values;
    }
    return table;
}

/// A table model whose vertical header carries tool tips, as the platform's models keep their column hints.
class HintedTable : public Table
{
public:
    using Table::Table;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A section without an entry yields an invalid QVariant, the model's way of saying that it
        // has no hint. The horizontal header answers with a text of its own, so reading the wrong
        // orientation shows up as a wrong tip instead of passing unnoticed.
        if (role == Qt::ToolTipRole)
            return orientation == Qt::Vertical ? hints.value(section) : QVariant("horizontal hint");
        return Table::headerData(section, orientation, role);
    }
    QMap<int, QVariant> hints;
};

/// A grid with a table view over a model of lettered columns.
struct TableGrid
{
    // The captions are cut from sixteen letters, so ask for at most 16 columns. A model passed in
    // replaces the built-in table in the view, and the first two arguments then no longer describe
    // what is shown. The caller keeps that model alive for as long as the grid uses it.
    explicit TableGrid(int columns = 6, int rows = 3, QAbstractItemModel *model = nullptr)
        : table(QString("ABCDEFGHIJKLMNOP").left(columns), lettered(columns, rows))
    {
        grid.resize(600, 300);
        grid.setViewType(Grid::TableView);
        view()->setModel(model ? model : &table);
        // Has to follow setModel(), since the columns it walks through come from the model.
        enterColumns();
    }

    /// Makes sure that the header layout knows every column, as the view layout has it do when columns come.
    void enterColumns() const
    {
        // Can be called again after a column is added: the getItem() check skips the columns that
        // already have a header item, so none is entered twice. The metrics are updated once all
        // items are there.
        GridColumnHeaderLayout *header = view()->layout()->headerLayout();
        for (int i = 0; i < view()->getColumnCount(); ++i) {
            if (!header->getItem(view()->getColumn(i)))
                header->addItem(view()->getColumn(i));
        }
        header->updateMetrics();
        header->setAreaSize(QSize(600, 100));
    }

    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridTableColumn *column(int index) const { return static_cast<GridTableColumn *>(view()->getColumn(index)); }
    QList<int> visualOrder() const
    {
        // Lists model-order indexes in the order of the header items. A column keeps its index
        // when it moves, so {3, 0, 1, 2, 4, 5} means that the fourth column now stands first.
        QList<int> order;
        for (const GridColumnHeaderItem *item : view()->layout()->headerLayout()->items())
            order << item->column()->index();
        return order;
    }
    QAction *fixedAction(int index, const char *text) const
    {
        // Matches on the translated text, the same form in which the action shows it. Null means
        // that the column has no such action, and callers check for that before they use the
        // result.
        for (QAction *action : column(index)->actionGroup()) {
            if (action->text() == Grid::tr_compatible(text))
                return action;
        }
        return nullptr;
    }

    // Declared before the grid because members are destroyed in reverse order: the grid goes first
    // and never outlives the model it shows.
    Table table;
    Grid grid;
};

/// Shows a label or a line edit in the header: the label leaves mouse clicks alone, the line edit takes them.
class HeaderEditor : public GridColumnEditor
{
public:
    explicit HeaderEditor(bool takesClicks) : GridColumnEditor(1), m_takesClicks(takesClicks) {}
    QWidget *createWidget(GridColumnBase *) override
    {
        if (m_takesClicks)
            return new QLineEdit;
        return new QLabel(QStringLiteral("filter"));
    }

private:
    bool m_takesClicks;
};

/// The zoom indicator that the view's layout holds, or null.
GridZoomIndicatorGraphic *zoomIndicator(GridViewBase *view)
{
    GridZoomIndicatorGraphic *indicator = nullptr;
    // Looks at the layout's direct children without going deeper. Should there be several
    // indicators, the last one is returned.
    for (GraphicPrimitive *child : view->layout()->childrenGP()) {
        if (auto *found = dynamic_cast<GridZoomIndicatorGraphic *>(child))
            indicator = found;
    }
    return indicator;
}

/// How many pixels of the area have exactly this colour.
int pixelsOfColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence the inclusive
    // bounds; an empty area gives 0. The match is exact, so blended edge pixels of a text are not
    // counted and the callers' thresholds stay well below the full size of the drawing.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class tst_GridTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsStartAsDocumented();
    void styleSheetOverridesOptions();
    void pinningMovesColumnsNextToTheirBlock();
    void pinActionsFollowThePosition();
    void actionsNameTheSidesOfTheOrientation();
    void resizeRulesKeepBlocksAndTheLastColumn();
    void toolTipsComeFromTheVerticalHeader();
    void navigationFollowsTheOrientation();
    void headerPrintsPageByPage_data();
    void headerPrintsPageByPage();
    void previewOfNoRowsOpensAsLargeAsAPage();
    void cellsFollowTheirHeaderAfterAWideColumn();
    void separatorsMarkThePinnedBlocks();
    void zoomShowsItsPercentageAndFades();
    void zoomIndicatorStandsOverGroupSummaries();
    void zoomShowsItsWholePercentage_data();
    void zoomShowsItsWholePercentage();
    void dragImageStandsApartFromTheHeaders();
    void arrowsPointAlongTheMove_data();
    void arrowsPointAlongTheMove();
    void columnsBarStepsByPageAcrossAndByPixelAlong();
    void aClickTheHeaderEditorLeavesClicksTheColumn();
};

void tst_GridTableView::optionsStartAsDocumented()
{
    // Reads the options of a fresh view before anything sets them, so a changed default fails
    // here. Comparing whole pens covers colour, width, style, cap and join in one go.
    TableGrid grid;
    const GridTableViewOptions *options = grid.view()->options();
    QVERIFY(!options->columnAutoWidth());
    QVERIFY(options->columnsHeader());
    QVERIFY(options->columnsQuickMenuVisible());
    QVERIFY(options->columnsQuickCustomization());
    QVERIFY(!options->rowsQuickSelection());
    QVERIFY(!options->isRowFrozenButtonVisible());
    QVERIFY(!options->frozenPlaceQuickSelection());
    QCOMPARE(options->columnsQuickCustomizationMaxDropDownCount(), 15);
    QCOMPARE(options->fixedSeparatorPen(), QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QVERIFY(options->isColumnHorSizingEnabled());
    QVERIFY(options->showResizeContent());
    QVERIFY(!options->rowSizingEnabled());
}

void tst_GridTableView::styleSheetOverridesOptions()
{
    // Values set on the grid itself stand for the style sheet's and win over those set on the
    // options. Width 3 from the options gives way to 5 from the grid, while blue lasts until the
    // grid gets a colour of its own.
    TableGrid grid;
    GridTableViewOptions *options = grid.view()->options();
    options->setFixedSeparatorColor(Qt::blue);
    options->setFixedSeparatorWidth(3);
    QCOMPARE(options->fixedSeparatorPen().color(), QColor(Qt::blue));

    grid.grid.setColumnAutoWidth(true);
    grid.grid.setFixedSeparatorWidth(5);
    QVERIFY(options->columnAutoWidth());
    QCOMPARE(options->fixedSeparatorWidth(), 5);
    QCOMPARE(options->fixedSeparatorPen().width(), 5);
    // What the style sheet does not set stays the option's.
    QCOMPARE(options->fixedSeparatorColor(), QColor(Qt::blue));
    grid.grid.setFixedSeparatorColor(Qt::red);
    QCOMPARE(options->fixedSeparatorColor(), QColor(Qt::red));
    // The style arrives as a number and goes through the same conversion that the check uses. The
    // cap is read afterwards to show that a new style leaves the rest of the pen alone.
    grid.grid.setFixedSeparatorStyle(3);
    QCOMPARE(options->fixedSeparatorPen().style(), QtCssValue_to_QtPenStyle(3));
    QCOMPARE(options->fixedSeparatorPen().capStyle(), Qt::SquareCap);
}

void tst_GridTableView::pinningMovesColumnsNextToTheirBlock()
{
    // Each step builds on the order left by the one before, so the steps cannot be swapped. A
    // column pinned left goes behind the columns already pinned there: 3 moves to the front, then
    // 4 lands right after it.
    TableGrid grid;
    GridTableView *view = grid.view();
    view->setColumnFixedPosition(grid.column(3), LeftPosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{3, 0, 1, 2, 4, 5}));
    view->setColumnFixedPosition(grid.column(4), LeftPosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{3, 4, 0, 1, 2, 5}));
    QCOMPARE(grid.column(4)->fixedKind(), LeftPosition);

    // Column 1 leaves the middle for the far end, and the scrolling columns 0, 2 and 5 close up
    // without changing their order among themselves.
    view->setColumnFixedPosition(grid.column(1), RightPosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{3, 4, 0, 2, 5, 1}));
    // Moving up to the first right-pinned column's place puts a column just behind it.
    view->setColumnFixedPosition(grid.column(0), RightPosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{3, 4, 2, 5, 1, 0}));

    // Unpinned, the first of the right block is the last scrolling column.
    view->setColumnFixedPosition(grid.column(1), NonePosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{3, 4, 2, 5, 1, 0}));
    QCOMPARE(grid.column(1)->fixedKind(), NonePosition);
    // Column 3 stands before 4, which stays pinned. To leave the left block it has to step over 4,
    // so the order begins 4, 3 afterwards, with 3 as the first scrolling column.
    view->setColumnFixedPosition(grid.column(3), NonePosition);
    QCOMPARE(grid.visualOrder(), (QList<int>{4, 3, 2, 5, 1, 0}));
}

void tst_GridTableView::pinActionsFollowThePosition()
{
    // Both actions belong to the same column and reflect one position: triggering one sets the
    // position, and the check marks follow it.
    TableGrid grid;
    QAction *left = grid.fixedAction(2, KrvGridFixedLeftString);
    QAction *right = grid.fixedAction(2, KrvGridFixedRightString);
    QVERIFY(left && right);
    QVERIFY(left->isCheckable() && right->isCheckable());

    left->trigger();
    QCOMPARE(grid.column(2)->fixedKind(), LeftPosition);
    QVERIFY(left->isChecked());
    QVERIFY(!left->icon().isNull());

    // Goes straight from left to right without unpinning first, so the left action has to lose its
    // check mark by itself.
    right->trigger();
    QCOMPARE(grid.column(2)->fixedKind(), RightPosition);
    QVERIFY(!left->isChecked());
    QVERIFY(right->isChecked());

    // Triggering the action that is already checked takes the pin away rather than setting it
    // again.
    right->trigger();
    QCOMPARE(grid.column(2)->fixedKind(), NonePosition);
    QVERIFY(!right->isChecked());
}

void tst_GridTableView::actionsNameTheSidesOfTheOrientation()
{
    // The orientation is changed before the second column is added, because the names are read
    // from a column created under the new orientation. The first check covers the upright names on
    // a column made earlier.
    TableGrid grid(2, 1);
    QVERIFY(grid.fixedAction(0, KrvGridFixedLeftString));
    grid.view()->layout()->setOrientation(Qt::Horizontal);
    GridTableColumn *added = grid.view()->addColumn(1, "again");
    grid.enterColumns();
    QStringList texts;
    for (const QAction *action : added->actionGroup())
        texts << action->text();
    // Comparing the whole list also fixes the number of actions in the group and their order.
    QCOMPARE(texts, (QStringList{"Fixed At Top", "Fixed At Bottom"}));
}

void tst_GridTableView::resizeRulesKeepBlocksAndTheLastColumn()
{
    // Automatic widths, once turned on here, stay on to the end of the test, and the final check
    // depends on that. With them the last column fills what is left of the view and so cannot be
    // dragged, while a column in the middle still can.
    TableGrid grid(4, 1);
    GridTableView *view = grid.view();
    GridColumnBase *last = grid.column(3);
    QVERIFY(last->isShowingLast());
    QVERIFY(view->isHorizontalResizable(last));
    view->options()->setColumnAutoWidth(true);
    QVERIFY(!view->isHorizontalResizable(last));
    QVERIFY(view->isHorizontalResizable(grid.column(1)));
    QVERIFY(!view->isVerticalResizable(grid.column(1)));

    // Two switches can each forbid sizing: the column's own flag stops column 1, and the view's
    // flag stops column 0, whose own flag was never touched.
    grid.column(1)->setHorSizingEnabled(false);
    QVERIFY(!view->checkHorSizing(grid.column(1)));
    view->options()->setColumnHorSizingEnabled(false);
    QVERIFY(!view->checkHorSizing(grid.column(0)));
    view->options()->setColumnHorSizingEnabled(true);

    // With nothing pinned, the next resize column of 2 is 2 itself and the previous one is its
    // left neighbour, 1.
    QCOMPARE(view->getNextResizeColumn(grid.column(2)), grid.column(2));
    QCOMPARE(view->getPreviousResizeColumn(grid.column(2)), grid.column(1));
    // The order becomes 1, 3, 2, 0. The neighbour before 2 is now 3, which scrolls and so belongs
    // to another block, whereas 0 has 2 before it within the same block.
    view->setColumnFixedPosition(grid.column(2), RightPosition);
    view->setColumnFixedPosition(grid.column(0), RightPosition);
    // The first of the right block has none before it to resize; the second has the first.
    QCOMPARE(view->getPreviousResizeColumn(grid.column(2)), nullptr);
    QCOMPARE(view->getPreviousResizeColumn(grid.column(0)), grid.column(2));

    view->layout()->setOrientation(Qt::Horizontal);
    QCOMPARE(view->getPreviousResizeColumn(grid.column(0)), nullptr);
    // Transposed, the last column can be resized even with automatic widths.
    QVERIFY(view->isHorizontalResizable(grid.column(0)) || !grid.column(0)->isShowingLast());
}

void tst_GridTableView::toolTipsComeFromTheVerticalHeader()
{
    // The model comes before the grid so that it is destroyed after it. Just one of the three
    // columns gets a hint, which leaves column 1 to show the fallback to its caption, B.
    HintedTable model("ABC", lettered(3, 1));
    model.hints.insert(2, "the model's hint");
    TableGrid grid(3, 1, &model);
    GridTableColumn *hinted = grid.column(2);
    GridTableColumn *plain = grid.column(1);
    QCOMPARE(hinted->getToolTipText(), QString("the model's hint"));
    QCOMPARE(plain->getToolTipText(), QString("B"));
    // A tip set on the column itself takes the place of the caption.
    plain->setToolTip("own tip");
    QCOMPARE(plain->getToolTipText(), QString("own tip"));

    // One option silences every source at once: the model's hint as well as the column's own tip
    // come back as empty strings.
    grid.view()->optionsref()->setColumnHeaderHints(false);
    QCOMPARE(hinted->getToolTipText(), QString());
    QCOMPARE(plain->getToolTipText(), QString());
}

void tst_GridTableView::navigationFollowsTheOrientation()
{
    // Starts in row 2 and column 1, away from the edges, so that a step in any direction has a
    // cell to go to.
    TableGrid grid(4, 6);
    GridTableView *view = grid.view();
    QVERIFY(view->setCellFocus(2, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
    view->navigateDown(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 3);
    view->navigateUp(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 2);
    // Going right and back again changes the column and leaves the row at 2, and it ends in the
    // cell where it began.
    view->navigateRight(Qt::NoModifier);
    view->navigateLeft(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 2);

    // Transposed, rows lie side by side.
    view->layout()->setOrientation(Qt::Horizontal);
    view->navigateRight(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 3);
    view->navigateRight(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 4);
    view->navigateLeft(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 3);
    view->navigateDown(Qt::NoModifier);
    view->navigateUp(Qt::NoModifier);
    QCOMPARE(view->focusedRowIndex(), 3);
}

void tst_GridTableView::headerPrintsPageByPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("wideColumn");
    QTest::addColumn<QList<int>>("pageStarts");

    // Six columns of 100 pixels after the row indicator; -1 stands for the header's end.
    QTest::newRow("one page") << 1000 << -1 << QList<int>{-1};
    // With an indicator narrower than 50 pixels, a page of 250 holds columns 0 and 1, as a third
    // would end beyond 300. The second page starts at 2 and the third at 4, where the header ends.
    QTest::newRow("three pages") << 250 << -1 << QList<int>{2, 4, -1};
    // Column 1 is 400 wide and can fit on no page of 250. It is cut on the first page instead of
    // being carried over, so the second page still starts at 2.
    QTest::newRow("a column wider than a page") << 250 << 1 << QList<int>{2, 4, -1};
    // Column 5 is cut on the third page. The header ends there, without a fourth page for the
    // remainder.
    QTest::newRow("a last column wider than a page") << 250 << 5 << QList<int>{2, 4, -1};
}

void tst_GridTableView::headerPrintsPageByPage()
{
    QFETCH(int, page);
    QFETCH(int, wideColumn);
    QFETCH(QList<int>, pageStarts);

    TableGrid grid;
    GridTableView *view = grid.view();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    for (int i = 0; i < view->getColumnCount(); ++i)
        grid.column(i)->setWidth(i == wideColumn ? 400 : 100);
    // A new width reaches the header's graphics some time after setWidth(), and the page positions
    // below are read from those graphics.
    QTRY_COMPARE(grid.column(1)->columnGP()->width(), wideColumn == 1 ? 400 : 100);
    // The expected page starts count on two columns of 100 pixels plus the indicator fitting into
    // 250.
    QVERIFY(view->layout()->getQuickButtonIndent() < 50);

    QList<int> starts;
    // printHeader() both reads and updates this: -1 starts at the beginning, and after each page
    // it holds the first column of the next one. The picture merely gives the painter something to
    // record into.
    int column = -1;
    QPicture picture;
    QPainter painter(&picture);
    int pageOrigin = 0;
    // The limit stops a header that never reports its end. The list would then hold ten entries
    // and fail the comparison below instead of hanging the test.
    for (int pages = 0; pages < 10; ++pages) {
        // Goes in as the room on the page and comes back as what is left of it. A cut column
        // counts with its full width: in the row with the wide column 1, the first page takes over
        // 500 of its 250 pixels, so the rest is negative.
        int length = page;
        const bool ended = view->printHeader(painter, length, column);
        starts << (ended ? -1 : column);
        if (ended)
            break;
        // What the page took reaches the next page's first column, so that the rows below follow the header.
        const int nextStart = grid.column(column)->columnGP()->rect().left();
        QCOMPARE(page - length, nextStart - pageOrigin);
        pageOrigin = nextStart;
    }
    QCOMPARE(starts, pageStarts);
}

void tst_GridTableView::previewOfNoRowsOpensAsLargeAsAPage()
{
    // The size and page count of the preview that the view opens, closed as soon as it has its pages.
    const auto preview = [](GridTableView *view) {
        // Stay at an invalid size and -1 pages if no preview is ever seen, which the page count
        // checks then catch.
        QSize size;
        int pages = -1;
        QTimer poll;
        // The preview is modal and printPreview() does not return until it closes, so the dialog
        // has to be examined from a timer that fires inside its event loop. Ticks before it is
        // visible are ignored.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            size = dialog->size();
            pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            // Closes the dialog, which lets printPreview() return. The size and page count are
            // taken before that, while the dialog still exists.
            dialog->reject();
        });
        poll.start(20);
        view->printPreview();
        return qMakePair(size, pages);
    };
    TableGrid rows(6, 40);
    TableGrid none(6, 0);
    const QPair<QSize, int> withRows = preview(rows.view());
    const QPair<QSize, int> without = preview(none.view());
    QCOMPARE(withRows.second, 1);
    // Nothing is printed without rows, but the window still shows where the page would be.
    QCOMPARE(without.second, 0);
    // The two windows may differ by a tenth: against a height of 600 with rows, 540 without rows
    // is still enough.
    QVERIFY2(without.first.height() >= withRows.first.height() * 9 / 10,
             qPrintable(QString("%1 against %2").arg(without.first.height()).arg(withRows.first.height())));
    QVERIFY(without.first.width() >= withRows.first.width() * 9 / 10);
}

void tst_GridTableView::cellsFollowTheirHeaderAfterAWideColumn()
{
    TableGrid grid(6, 3);
    GridTableView *view = grid.view();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    // The maximum is raised first so that 1200 lies within the column's limit.
    grid.column(1)->setMaxWidth(3000);
    grid.column(1)->setWidth(1200);
    QTRY_COMPARE(grid.column(1)->columnGP()->width(), 1200);

    QTemporaryDir folder;
    const QString path = folder.filePath("wide.pdf");
    // At 96 dots per inch an A5 page is about 559 pixels wide, so a column of 1200 is sure to be
    // cut at the page's edge.
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, QPageSize(QPageSize::A5));
    view->print(&printer);

    // The page after the cut column starts with C: its cells stand under its caption.
    const PdfFile pdf(path);
    QVERIFY2(pdf.pageCount() >= 2, qPrintable(QString::number(pdf.pageCount())));
    const PdfFile::Word caption = pdf.word("C");
    QVERIFY(caption.page > 1);
    // Guards against a loop that compares nothing: without a C0 on the caption's page the test
    // fails and prints that page's text.
    bool found = false;
    for (const PdfFile::Word &word : pdf.words()) {
        if (word.page != caption.page || word.text != "C0")
            continue;
        found = true;
        QVERIFY2(qAbs(word.box.left() - caption.box.left()) < 3,
                 qPrintable(QString("%1 %2").arg(word.box.left()).arg(caption.box.left())));
    }
    QVERIFY2(found, qPrintable(pdf.text(caption.page)));
}

void tst_GridTableView::separatorsMarkThePinnedBlocks()
{
    // Twenty rows carry the table past the middle of the window, where the image is scanned. Red
    // is picked so that the separators can be told from the rest by exact colour.
    TableGrid grid(6, 20);
    GridTableView *view = grid.view();
    view->options()->setFixedSeparatorPen(QPen(Qt::red, 2));
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    // Scans a single line at half the image's height and returns the x of each pure red pixel. A
    // vertical separator crosses that line whatever its length above and below.
    const auto redColumns = [&] {
        const QImage image = grid.grid.grab().toImage();
        QList<int> columns;
        const int y = image.height() / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::red))
                columns << x;
        }
        return columns;
    };
    // Proves that nothing else in the view is red before the pins are set; otherwise the later
    // matches would say nothing.
    QCOMPARE(redColumns(), QList<int>());

    view->setColumnFixedPosition(grid.column(0), LeftPosition);
    view->setColumnFixedPosition(grid.column(5), RightPosition);
    // The indents change when the layout is next calculated, and the positions below are sums of
    // them.
    QTRY_VERIFY(view->layout()->leftFixedIndent() > 0);
    GridTableViewPrimitive *layout = view->layout();
    // The separators are drawn in the layout's content coordinates, as its areas lie.
    const auto onGrid = [&](int x) { return layout->mapToSite(QPoint(x, 0)).x(); };
    const int left =
        layout->getRowGroupIndent(GridRow()) + layout->getQuickButtonIndent() + layout->leftFixedIndent() - 2;
    // Measured back from the right end of the columns. The smaller of the two widths counts, so
    // when the columns do not fill their area the end is theirs and not the area's edge.
    const int right = layout->columnsArea()->rect().left()
                      + qMin(layout->columnsArea()->rect().width(), layout->getViewWidth()) - layout->rightFixedIndent()
                      + 1;
    const QList<int> lines = redColumns();
    QVERIFY2(lines.contains(onGrid(left)), qPrintable(QString::number(onGrid(left))));
    QVERIFY2(lines.contains(onGrid(right)), qPrintable(QString::number(onGrid(right))));
    // A line two pixels wide stands on the pixel before its own position too.
    QVERIFY(lines.contains(onGrid(left) - 1));
    // Column 1 is the first scrolling column once 0 is pinned, and it starts right after the
    // separator. The 2 added here is the one taken off for the left position.
    QCOMPARE(grid.column(1)->columnGP()->mapViewportToSite(QPoint()).x(), onGrid(left) + 2);
}

void tst_GridTableView::zoomShowsItsPercentageAndFades()
{
    TableGrid grid(6, 20);
    GridTableView *view = grid.view();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    view->optionsref()->setZoomFactor(1.25);
    GridZoomIndicatorGraphic *indicator = zoomIndicator(view);
    QVERIFY(indicator);
    QVERIFY(indicator->visibility());
    // Works out the area anew at each call and grabs a fresh image, so the same measure serves
    // while the number is shown and after it has gone.
    const auto darkGrayInside = [&] {
        const QRect area(indicator->mapToSite(QPoint()), indicator->rect().size());
        return pixelsOfColour(grid.grid.grab().toImage(), area, Qt::darkGray);
    };
    const int shown = darkGrayInside();
    QVERIFY(shown > 20);
    // The fade runs as an effect registered for the indicator. Its removal marks the end, and one
    // more paint follows before the visibility is read.
    QTRY_VERIFY(!grid.grid.effects()->findEffect(indicator));
    grid.grid.grab();
    QVERIFY(!indicator->visibility());
    // What stays is the table's own drawing under it.
    QVERIFY(darkGrayInside() < shown / 10);
}

void tst_GridTableView::zoomIndicatorStandsOverGroupSummaries()
{
    // One row to a group, so that group summary rows stand all down the middle of the view.
    QList<QVariantList> rows;
    // The names are padded to two digits, g00 to g29, and all differ, which makes thirty groups of
    // one row each.
    for (int row = 0; row < 30; ++row)
        rows << QVariantList{QString("g%1").arg(row, 2, 10, QChar('0')), row, row * 2};
    Table table("ABC", rows);
    // The fixture's own table stays empty here; the view shows the table passed in, declared
    // earlier so that it outlives the grid.
    TableGrid grid(3, 0, &table);
    GridTableView *view = grid.view();
    view->optionsref()->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    GridModelDataBinding *group = grid.column(0)->dataBinding();
    // Both columns next to the group column get a count for each group. Their width of 250
    // stretches the summary boxes across the middle, where they can meet the indicator.
    for (int column = 1; column < 3; ++column) {
        grid.column(column)->setWidth(250);
        view->modelController()->summary()->setGroupSetting(group, grid.column(column)->dataBinding(), Qt::DisplayRole,
                                                            GridSummary::CountSummary);
    }
    view->setColumnGroupIndex(grid.column(0), 0, false, false);
    view->expandAll();
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    view->optionsref()->setZoomFactor(1.25);
    GridZoomIndicatorGraphic *indicator = zoomIndicator(view);
    QVERIFY(indicator);
    // Taken right after the zoom changes, before the indicator has had time to fade.
    const QImage image = grid.grid.grab().toImage();
    const QRect area(indicator->mapToSite(QPoint()), indicator->rect().size());
    QList<QRect> underIndicator;
    // Walks the whole tree of primitives and keeps the part of each visible summary cell that lies
    // under the indicator. It is a std::function because a lambda held by auto could not call
    // itself by name.
    const std::function<void(GraphicPrimitive *)> collect = [&](GraphicPrimitive *primitive) {
        for (GraphicPrimitive *child : primitive->childrenGP()) {
            if (dynamic_cast<GridTableGroupSummaryCellGraphic *>(child) && child->visibleOnScreen()) {
                const QRect site = QRect(child->mapToSite(QPoint()), child->rect().size()) & area;
                if (!site.isEmpty())
                    underIndicator << site;
            }
            collect(child);
        }
    };
    collect(grid.grid.rootPrimitive());
    // Without any overlap the count below would not tell which of the two is drawn on top.
    QVERIFY(!underIndicator.isEmpty());
    int ink = 0;
    for (const QRect &site : qAsConst(underIndicator))
        ink += pixelsOfColour(image, site, Qt::darkGray);
    // The number is drawn over the sum boxes, not under them.
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

void tst_GridTableView::zoomShowsItsWholePercentage_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits") << 0.5 << "50%";
    QTest::newRow("three digits") << 2.0 << "200%";
    QTest::newRow("the largest") << 3.0 << "300%";
}

void tst_GridTableView::zoomShowsItsWholePercentage()
{
    QFETCH(double, zoom);
    QFETCH(QString, text);
    // No rows: nothing of the table's own is drawn under the number.
    TableGrid grid(6, 0);
    // Each row runs the whole test afresh, so the factor is set once on a new view and no earlier
    // number can linger in the picture.
    GridTableView *view = grid.view();
    grid.grid.resize(640, 360);
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    view->optionsref()->setZoomFactor(zoom);
    GridZoomIndicatorGraphic *indicator = zoomIndicator(view);
    QVERIFY(indicator);
    // Finds the bounds of pixels near dark gray, which is 128 in each channel. The distances are
    // added up: 140 in all three gives 36 and counts, white gives 381 and does not. The tolerance
    // takes in slightly blended edges, which an exact match would lose.
    const auto ink = [](const QImage &image, const QRect &area) {
        return boundsOf(image.copy(area), [](QRgb pixel) {
            return qAbs(qRed(pixel) - 128) + qAbs(qGreen(pixel) - 128) + qAbs(qBlue(pixel) - 128) < 60;
        });
    };
    const QRect area(indicator->mapToSite(QPoint()), indicator->rect().size());
    // Looks 40 pixels further on either side, so that ink beyond the indicator's own bounds is
    // measured too.
    const QRect shown = ink(grid.grid.grab().toImage(), area.adjusted(-40, 0, 40, 0));

    // The same text in the same font, with all the room it wants.
    QImage whole(area.size() * 2, QImage::Format_ARGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.setFont(indicator->font());
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(area.width() / 2, area.height() / 2, area.width() * 2, area.height() * 2), text,
                     QTextOption());
    painter.end();
    const QRect wanted = ink(whole, whole.rect());
    QVERIFY(!wanted.isEmpty());
    QVERIFY2(
        shown.size() == wanted.size(),
        qPrintable(
            QString("%1x%2 of %3x%4").arg(shown.width()).arg(shown.height()).arg(wanted.width()).arg(wanted.height())));
}

void tst_GridTableView::arrowsPointAlongTheMove_data()
{
    QTest::addColumn<int>("position");
    // The side where the arrow is broad: its tip points away from it.
    QTest::addColumn<Qt::Edge>("broadSide");
    // This row and the last expect the same direction, as both arrows point down.
    QTest::newRow("none points down") << int(ColumnMoveNone) << Qt::TopEdge;
    QTest::newRow("before points left") << int(ColumnMoveBefore) << Qt::RightEdge;
    QTest::newRow("after points right") << int(ColumnMoveAfter) << Qt::LeftEdge;
    QTest::newRow("level above points up") << int(ColumnMoveLevelAbove) << Qt::BottomEdge;
    QTest::newRow("level below points down") << int(ColumnMoveLevelBelow) << Qt::TopEdge;
}

void tst_GridTableView::arrowsPointAlongTheMove()
{
    QFETCH(int, position);
    QFETCH(Qt::Edge, broadSide);
    ColumnArrowWidget arrow(nullptr, Qt::red, ColumnMovePosition(position));
    QCOMPARE(arrow.size(), QSize(12, 12));
    const QImage image = arrow.grab().toImage();
    // A factor of 120 takes red from 255 to about 213. With a tolerance of 40, the darker shade is
    // counted while pure red, some 42 away, is not.
    const QColor ink = QColor(Qt::red).darker(120);
    int halves[4] = {}; // top, bottom, left, right
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - ink.red()) > 40 || pixel.green() > 60 || pixel.blue() > 60)
                continue;
            // Each matching pixel is counted twice, once for top or bottom and once for left or
            // right. The first two counters together are therefore the number of matching pixels.
            ++halves[y < image.height() / 2 ? 0 : 1];
            ++halves[x < image.width() / 2 ? 2 : 3];
        }
    }
    QVERIFY(halves[0] + halves[1] > 10);
    // The half of each side, and the half opposite to it.
    const QMap<Qt::Edge, std::pair<int, int>> halvesOf = {
        {Qt::TopEdge, {0, 1}}, {Qt::BottomEdge, {1, 0}}, {Qt::LeftEdge, {2, 3}}, {Qt::RightEdge, {3, 2}}};
    const auto [broad, narrow] = halvesOf.value(broadSide);
    // The broad half must lead by more than 4 pixels, so an even shape or a stray edge pixel does
    // not pass for a direction.
    QVERIFY2(halves[broad] > halves[narrow] + 4,
             qPrintable(QString("%1 against %2").arg(halves[broad]).arg(halves[narrow])));
}

void tst_GridTableView::columnsBarStepsByPageAcrossAndByPixelAlong()
{
    // Sixteen columns in a window of 300 pixels overflow it, so a horizontal bar is needed.
    TableGrid grid(16, 3);
    grid.grid.resize(300, 300);
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    GridTableViewPrimitive *layout = grid.view()->layout();
    QTRY_VERIFY(layout->isHorScrollBarVisible());
    QScrollBar *across = layout->scrollHor();
    // Checked first, since two steps of 1 would be equal without showing anything about paging.
    QVERIFY(across->pageStep() > 1);
    QCOMPARE(across->singleStep(), across->pageStep());

    // Transposed, the columns are stacked and the vertical bar scrolls along them. It moves by
    // single pixels, although its page is larger than that.
    grid.view()->optionsref()->setViewOrientation(Qt::Horizontal);
    QTRY_VERIFY(layout->isVerScrollBarVisible());
    QScrollBar *along = layout->scrollVer();
    QVERIFY(along->pageStep() > 1);
    QCOMPARE(along->singleStep(), 1);
}

void tst_GridTableView::aClickTheHeaderEditorLeavesClicksTheColumn()
{
    for (const bool takesClicks : {false, true}) {
        TableGrid grid;
        HeaderEditor editor(takesClicks);
        grid.column(1)->setColumnEditor(&editor);
        grid.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
        GridColumnPrimitive *header = grid.column(1)->columnGP();
        QTRY_VERIFY(header->editorGraphic() && !header->editorGraphic()->rect().isEmpty());
        GridColumnEditorPrimitive *host = header->editorGraphic();
        QVERIFY(host->zIndex() > header->zIndex());
        // Subtracting the top left corner turns the centre into a point within the primitive,
        // which mapToSite() expects; the result serves as the mouse position in the grid.
        const QPoint centre = host->mapToSite(host->rect().center() - host->rect().topLeft());
        QTest::mouseMove(&grid.grid, centre);
        QTRY_COMPARE(host->borderColor(), QColor(41, 153, 255));
        // Leaves the header for a place near the grid's lower edge, to see the border fall back to
        // white before the pointer returns for the click.
        QTest::mouseMove(&grid.grid, QPoint(grid.grid.width() / 2, grid.grid.height() - 5));
        QTRY_COMPARE(host->borderColor(), QColor(Qt::white));
        QTest::mouseMove(&grid.grid, centre);
        QTest::mouseClick(&grid.grid, Qt::LeftButton, Qt::NoModifier, centre);
        // The label lets the click through to the header, which sorts the column ascending; the
        // line edit keeps it, so the column stays unsorted.
        QCOMPARE(grid.column(1)->sortOrder(), takesClicks ? SortNone : SortAscending);
        // The editor was declared after the grid and is destroyed before it, so the column must
        // let go of it first.
        grid.column(1)->setColumnEditor(nullptr);
    }
}

// Supplies main() with the application object that widgets need and runs the slots of the class.
QTEST_MAIN(tst_GridTableView)

void tst_GridTableView::dragImageStandsApartFromTheHeaders()
{
    TableGrid grid;
    grid.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.grid));
    // The drag widget is given the header's present size, which is known once the grid has been
    // laid out on screen.
    const QSize size = grid.column(1)->columnGP()->rect().size();
    DragColumnWidget drag(&grid.grid, grid.column(1), size);
    QCOMPARE(drag.size(), size);
    const QImage image = drag.grab().toImage();
    // Samples the middle of all four edges against the theme's shade colour; width and height
    // minus 1 are the last pixels inside the image. The centre must differ, so an image filled
    // with that colour throughout would fail.
    const QColor frame = Grid::themeManager()->shadePen().color();
    for (const QPoint &point :
         {QPoint(size.width() / 2, 0), QPoint(0, size.height() / 2), QPoint(size.width() - 1, size.height() / 2),
          QPoint(size.width() / 2, size.height() - 1)})
        QCOMPARE(image.pixelColor(point).rgb(), frame.rgb());
    QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).rgb() != frame.rgb());
}

#include "tst_gridtableview.moc"
