/*
 * Drives a grid in card view through input events, option changes and printing, and checks the
 * layout, the model, the clipboard and the PDF that result. Qt Test runs init() before a test and
 * cleanup() after it, so tests share no state and their expected numbers follow from the 40
 * generated people. A typical test changes the size, an option or the data, calls relayout() or
 * firstShown() so that the layout catches up, and then fetches the cards again through cards().
 * The printing tests write a PDF into a temporary folder and read back its words or a picture of a
 * page.
 */
#include "ActiveWindow.h"
#include "PdfFile.h"
#include "PdfPrinter.h"
#include "Pictures.h"

#include <KrvGrid.h>
#include <KrvGridCardRows.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewPrimitive.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSelection.h>
#include <KrvGridSummaryCellPrimitive.h>
#include <KrvGridSummaryLayoutEngine.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QPixmapCache>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// People with a name, a city and an age.
std::unique_ptr<QStandardItemModel> people(int rows)
{
    // The tests lean on these formulas for their expected values: row 1 is "Person 1", Porto, 21,
    // and row 2 lives in Braga.
    auto model = std::make_unique<QStandardItemModel>(rows, 3);
    model->setHorizontalHeaderLabels({"Name", "City", "Age"});
    const QStringList cities{"Lisbon", "Porto", "Braga", "Faro"};
    for (int row = 0; row < rows; ++row) {
        model->setData(model->index(row, 0), QString("Person %1").arg(row));
        // The cities repeat every four rows, so 40 people give ten to a city. Grouping by city and
        // the count of 20 words in printsCentredCardsWhole() depend on that.
        model->setData(model->index(row, 1), cities.at(row % cities.size()));
        // Ages run from 20 and would start over at row 50; with 40 rows they reach 59 and no age
        // occurs twice.
        model->setData(model->index(row, 2), 20 + row % 50);
    }
    return model;
}

// Checks the sides only. A word that runs off the top or the bottom of the page still passes, so
// the tests on cut lines look at heights in another way.
bool isAcrossThePage(const PdfFile::Word &word, qreal pageWidth)
{
    return word.box.left() >= 0 && word.box.right() <= pageWidth;
}

// Builds the message for a failed isAcrossThePage(), with the positions in the millimetres that
// the PDF's word boxes are measured in.
QString whereOnThePage(const PdfFile::Word &word, qreal pageWidth)
{
    return QString("%1 on page %2 at %3..%4 of %5 mm")
        .arg(word.text)
        .arg(word.page)
        .arg(word.box.left())
        .arg(word.box.right())
        .arg(pageWidth);
}

} // namespace

/// The card view over a real model on the offscreen platform.
class GridCardViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function, and around each data row of
    // the tests that have a _data() slot.
    void init();
    void cleanup();

    void cardsFlowIntoLines();
    void itemCountsAreBounded();
    void cardsReflowOnResize();
    void centringSpreadsTheFreeRoom();
    void memoHeightIsZoomedOnce();
    void groupRowsTakeWholeLines();
    void footerStacksItsSummariesAtTheRight();
    void removeButtonRemovesTheRecord();
    void editedValueReachesTheModel();
    void arrowsMoveBetweenLinesAndCards();
    void backgroundCacheKeysOnTheBrush();
    void printHeaderTakesAtLeastOneCard();
    void printsEveryCardToPdf();
    void printsCardsWiderThanThePage();
    void printsCentredCardsWhole();
    void printsEachCardOnceAndWhole_data();
    void printsEachCardOnceAndWhole();
    void printsNoLineCutAtTheBottom();
    void titleGrowsWithTheZoom();
    void removeButtonGrowsWithTheZoom_data();
    void removeButtonGrowsWithTheZoom();
    void scrollsByWholeLines();
    void groupedCardsScrollPastNoLine();
    void pagesPassNoTallCard();
    void valuesStayWholeWhenZoomed_data();
    void valuesStayWholeWhenZoomed();
    void clickedCardCopiesWhole();
    void aLineShownAgainIsCopiedWithItsCard();
    void pastedCardGrowsAsItsCopy();

private:
    // The cast is unchecked and holds because init() sets the view type to CardView before a test
    // runs. A test that switches the view type must not call this afterwards.
    GridCardView *view() const { return static_cast<GridCardView *>(m_grid->rootView()); }
    GridCardViewPrimitive *layout() const { return view()->layout(); }
    QList<GridRowLayoutItem *> cards() const;
    void relayout();
    /// The first row on screen once the rows have followed the scroll bar, which they do on a short timer.
    int firstShown();
    /// The last card that the rows area shows whole.
    int lastWholeCard() const;
    /// The file that the view prints into the folder, on A5 pages.
    QString printOnA5(const QTemporaryDir &folder) const;

    // Declared before the grid, so that even without cleanup() the grid is destroyed first and the
    // view never outlives the model it points to.
    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<Grid> m_grid;
};

void GridCardViewTest::init()
{
    // Forty cards are more than the 600 pixel high grid can show at once, which the scrolling
    // tests need, and more than one A5 page holds.
    m_model = people(40);
    m_grid = std::make_unique<Grid>();
    m_grid->resize(900, 600);
    m_grid->setViewType(Grid::CardView);
    // The view is dereferenced on the next line; a failure here leaves init(), and Qt Test then
    // skips the test function.
    QVERIFY(view());
    view()->setModel(m_model.get());
    // The window has to be shown and active before the tests send keys and look for the focus
    // widget. The helper's result is checked so that they do not run without it.
    QVERIFY(showActive(*m_grid));
    relayout();
}

void GridCardViewTest::cleanup()
{
    // The grid goes first because its view was given a plain pointer to the model, which this
    // object owns.
    m_grid.reset();
    m_model.reset();
}

void GridCardViewTest::relayout()
{
    // Pending events are delivered first, so that posted updates take effect, and grab() then
    // renders the whole grid at once. The picture is dropped; the call is there for the layout and
    // painting it brings about. Item and primitive pointers taken before this call should be
    // fetched again after it.
    QCoreApplication::processEvents();
    m_grid->grab();
}

QString GridCardViewTest::printOnA5(const QTemporaryDir &folder) const
{
    // The file lives as long as the caller's folder, since QTemporaryDir deletes its content when
    // it is destroyed. The caller therefore keeps the folder in a variable while it reads the PDF.
    const QString path = folder.filePath("cards.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, QPageSize(QPageSize::A5));
    view()->print(&printer);
    return path;
}

int GridCardViewTest::firstShown()
{
    // Runs the timer's handler directly rather than waiting for the timer, so the answer does not
    // depend on timing.
    layout()->updateRowsScrollTimeout();
    relayout();
    GridRowsLayoutEngine *engine = layout()->rowsLayoutEngine();
    int first = -1;
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
        const int row = engine->getVirtualRowByIndex(i)->rowIndex();
        // The engine's items come in no promised order, so the smallest index is searched for.
        // Negative indexes are passed over, and items of any type count, so in a grouped view the
        // answer may be a group row. The result is -1 when no row qualifies.
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

int GridCardViewTest::lastWholeCard() const
{
    const QRect area = layout()->rowsScrollAreaRect();
    int last = -1;
    for (GridRowLayoutItem *card : cards()) {
        // QRect::contains() wants the whole card inside, so a card cut by a single pixel row at
        // the bottom does not count. With three cards to a line and two whole lines shown from the
        // top, the result is 5; with no whole card it is -1.
        if (area.contains(card->rect()))
            last = qMax(last, card->rowIndex());
    }
    return last;
}

QList<GridRowLayoutItem *> GridCardViewTest::cards() const
{
    // The engine links only the first card of each line; the pool holds them all.
    QList<GridRowLayoutItem *> items;
    // The list holds the engine's own items and does not own them; it is a snapshot that the next
    // layout pass can make stale.
    GridRowsLayoutEngine *engine = layout()->rowsLayoutEngine();
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
        GridRowLayoutItem *item = engine->getVirtualRowByIndex(i);
        if (item->type() == GridRowLayoutItem::DataRowItem)
            items << item;
    }
    // Sorting by row index lets the tests use positions: scrolled to the top without grouping,
    // shown.at(i) is the card of row i. cardsFlowIntoLines() checks that for the first line.
    std::sort(items.begin(), items.end(),
              [](GridRowLayoutItem *a, GridRowLayoutItem *b) { return a->rowIndex() < b->rowIndex(); });
    return items;
}

void GridCardViewTest::cardsFlowIntoLines()
{
    const int width = layout()->calculateGridRowSize(GridRow());
    // The width of the captions, then the value cell, then padding and margin on both sides.
    // valuesStayWholeWhenZoomed() checks the same sum with the numbers read from the options.
    QCOMPARE(width, layout()->headerLayout()->columnsViewSize().width() + 100 + 20 + 20);
    const int perLine = layout()->getItemsPerLine();
    QVERIFY(perLine >= 2 && perLine <= 10);
    const QList<GridRowLayoutItem *> shown = cards();
    // At least one card of the second line must exist, as shown.at(perLine) is read below.
    QVERIFY(shown.size() > perLine);
    // Cards of a line share their top; the next line starts where the first ends.
    for (int i = 0; i < perLine; ++i) {
        QCOMPARE(shown.at(i)->rect().top(), shown.at(0)->rect().top());
        QCOMPARE(shown.at(i)->rowIndex(), i);
    }
    QVERIFY(shown.at(perLine)->rect().top() > shown.at(0)->rect().top());
    // A new line starts again at the left edge of the area, so with four cards to a line card 4
    // has left 0.
    QCOMPARE(shown.at(perLine)->rect().left(), 0);
    saveShot(m_grid->grab().toImage(), "gridcardview-cards");
}

void GridCardViewTest::itemCountsAreBounded()
{
    GridCardViewOptions *options = view()->options();
    // Values below the bounds are clamped rather than refused: -5 is stored as -1, and a minimum
    // of 0 as 1. With both set, a line still holds one card, and card 1 starts a line of its own.
    options->setMaximumItemCount(-5);
    QCOMPARE(options->maximumItemCount(), -1);
    options->setMinimumItemCount(0);
    QCOMPARE(options->minimumItemCount(), 1);
    relayout();
    QCOMPARE(layout()->getItemsPerLine(), 1);
    const QList<GridRowLayoutItem *> shown = cards();
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown.at(1)->rect().left(), 0);

    // The item width is no part of the size that calculateGridRowSize() works out, so setting it
    // to 400 must leave a card as wide as before.
    const int size = layout()->calculateGridRowSize(GridRow());
    options->setItemWidth(400);
    relayout();
    QCOMPARE(layout()->calculateGridRowSize(GridRow()), size);
}

void GridCardViewTest::cardsReflowOnResize()
{
    // Both values are taken before the resize: the first to show that the line did shrink, the
    // second to choose the new width.
    const int wide = layout()->getItemsPerLine();
    const int size = layout()->calculateGridRowSize(GridRow());
    // Room for two cards and 40 pixels over, which is too little for a third. Card 2, the third
    // one, then has to open the second line.
    m_grid->resize(size * 2 + 40, 600);
    relayout();
    QCOMPARE(layout()->getItemsPerLine(), 2);
    QVERIFY(wide > 2);
    QCOMPARE(cards().at(2)->rect().left(), 0);
}

void GridCardViewTest::centringSpreadsTheFreeRoom()
{
    m_grid->resize(1000, 600);
    view()->options()->setItemAlignment(Qt::AlignHCenter);
    relayout();
    const int perLine = layout()->getItemsPerLine();
    const int size = layout()->calculateGridRowSize(GridRow());
    const int breadth = layout()->centralAreaSize().width();
    // The room left by the cards is split into equal gaps, one before each card and one after the
    // last. With a breadth of 1000 and three cards of 300, 100 pixels are free and the step is 100
    // / 4 = 25.
    const int free = breadth - perLine * size;
    const int step = free / (perLine + 1);
    // A step of zero would let the checks below pass for cards that are not centred at all.
    QVERIFY(step > 0);
    const QList<GridRowLayoutItem *> shown = cards();
    // The first card's gap is read from its alignment offset, the gaps of the others from where
    // their rectangles start.
    QCOMPARE(static_cast<GridCardRowLayoutItem *>(shown.at(0))->alignOffset(), step);
    for (int i = 1; i < perLine; ++i)
        QCOMPARE(shown.at(i)->rect().left(), i * size + (i + 1) * step);
    // A picture is written only when the variable holds a path, so an ordinary run leaves no file
    // behind. The variables further down work the same way.
    if (!qEnvironmentVariableIsEmpty("GRID_PICTURE_CENTRED"))
        m_grid->grab().save(qEnvironmentVariable("GRID_PICTURE_CENTRED"));
}

void GridCardViewTest::memoHeightIsZoomedOnce()
{
    // Only row 0 gets a text of four lines, so its name cell has to grow beyond the height of a
    // one-line cell.
    m_model->setData(m_model->index(0, 0), "A name\nthat runs\nover four\nlines");
    auto *name = static_cast<GridColumn *>(view()->getColumn(0));
    name->setEditorType(GridEditor::Memo);
    view()->optionsref()->setRowAutoHeight(true);
    // The zoom is set before the layout is measured. Had the layout scaled the memo's height once
    // more, the cell would come out at 1.5 times the value compared below.
    view()->optionsref()->setZoomFactor(1.5);
    relayout();
    QCOMPARE(layout()->lineCountInRow(), 3);
    // The memo measures in its zoomed font already, across the zoomed cell.
    const int memo =
        name->editorRepository()->heightForWidth(layout()->zoomedItemCellWidth(), m_model->index(0, 0).data());
    // Shows that the text really needs more than a plain cell; otherwise the comparisons after it
    // would hold without any automatic height.
    QVERIFY(memo > krv_get_cell_height(m_grid.get(), view()->optionsref()));
    QCOMPARE(int(layout()->autoHeightInfo().at(0)), memo);
    // The card is looked up by its row index, and the pointer stays null if row 0 is not on
    // screen, which the check after the loop catches before it is used.
    const GridCardRowLayoutItem *first = nullptr;
    for (GridRowLayoutItem *card : cards()) {
        if (card->rowIndex() == 0)
            first = static_cast<GridCardRowLayoutItem *>(card);
    }
    QVERIFY(first);
    auto *row = static_cast<GridCardDataRowPrimitive *>(first->dataRowGP());
    // The measured height must arrive in the cell that is drawn, not just in the layout's height
    // table.
    QCOMPARE(row->dataCells().value(name)->height(), memo);
    if (!qEnvironmentVariableIsEmpty("GRID_PICTURE_MEMO"))
        m_grid->grab().save(qEnvironmentVariable("GRID_PICTURE_MEMO"));
}

void GridCardViewTest::groupRowsTakeWholeLines()
{
    view()->setColumnGroupIndex(view()->getColumn(1), 0, false, false);
    // Collapsed groups would show no cards, and the loop that compares a group with its first
    // record would have nothing to check.
    view()->expandAll();
    relayout();
    GridRowsLayoutEngine *engine = layout()->rowsLayoutEngine();
    QList<GridRowLayoutItem *> groups;
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
        if (engine->getVirtualRowByIndex(i)->type() == GridRowLayoutItem::GroupRowItem)
            groups << engine->getVirtualRowByIndex(i);
    }
    QVERIFY(!groups.isEmpty());
    // A group row has to span the full view width whatever the number of cards in a line.
    const int breadth = layout()->getViewWidth();
    for (GridRowLayoutItem *group : groups) {
        QCOMPARE(group->rect().left(), 0);
        QCOMPARE(group->rect().width(), breadth);
        // The group's first record starts the next line.
        const QList<GridRowLayoutItem *> shown = cards();
        for (GridRowLayoutItem *card : shown) {
            // Row indexes count group rows and records in one sequence, so the record right after
            // a group has the next index. If it is scrolled out of view, nothing is compared for
            // that group.
            if (card->rowIndex() == group->rowIndex() + 1) {
                QCOMPARE(card->rect().left(), 0);
                // QRect::bottom() is the last pixel row inside the rectangle, so the card that
                // follows without a gap starts one below it.
                QCOMPARE(card->rect().top(), group->rect().bottom() + 1);
            }
        }
    }
    if (!qEnvironmentVariableIsEmpty("GRID_PICTURE_GROUPS"))
        m_grid->grab().save(qEnvironmentVariable("GRID_PICTURE_GROUPS"));
}

void GridCardViewTest::footerStacksItsSummariesAtTheRight()
{
    view()->optionsref()->setFooterSummaryVisible(true);
    auto *age = static_cast<GridColumn *>(view()->getColumn(2));
    age->setFooterSummary(GridSummary::SumSummary);
    // Which cells the footer shows is settled by the next layout pass.
    view()->requestUpdateLayout();
    relayout();
    GridFooterSummaryPrimitive *footer = layout()->summaryPanel();
    QVERIFY(footer);
    GridSummaryCellPrimitive *sum = footer->layoutEngine()->cells().value(age);
    QVERIFY(sum && sum->visibility());
    QCOMPARE(sum->rect().width(), 170);
    // QRect::right() is the last pixel inside, hence the 1; the remaining 4 pixels are the gap at
    // the footer's right edge. In a footer 900 wide the cell's right is 895.
    QCOMPARE(sum->rect().right(), footer->rect().width() - 1 - 4);
    // A field without a summary still has a cell in the map, but a hidden one.
    QVERIFY(!footer->layoutEngine()->cells().value(static_cast<GridColumn *>(view()->getColumn(0)))->visibility());
    int total = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        total += m_model->index(row, 2).data().toInt();
    // The total is added up from the model rather than written as a constant, so it follows
    // people(): 40 * 20 + (0 + ... + 39) = 1580.
    QCOMPARE(sum->getValue().value.toInt(), total);

    // With a summary on every field the cells stack in the order of the fields, and follow a moved field.
    auto stackOrder = [&] {
        QList<GridColumnBase *> order;
        for (int i = 0; i < view()->getColumnCount(); ++i)
            order << view()->getColumn(i);
        std::sort(order.begin(), order.end(), [&](GridColumnBase *a, GridColumnBase *b) {
            return footer->layoutEngine()->cells().value(static_cast<GridColumn *>(a))->rect().top()
                   < footer->layoutEngine()->cells().value(static_cast<GridColumn *>(b))->rect().top();
        });
        return order;
    };
    // The order expected of stackOrder(). It goes by visual index because the index in getColumn()
    // does not change when a field is moved.
    auto fieldOrder = [&] {
        QList<GridColumnBase *> order;
        for (int i = 0; i < view()->getColumnCount(); ++i)
            order << view()->getColumn(i);
        std::sort(order.begin(), order.end(), [&](GridColumnBase *a, GridColumnBase *b) {
            return view()->getVisualIndex(a) < view()->getVisualIndex(b);
        });
        return order;
    };
    QVERIFY(view()->getColumnCount() >= 3);
    for (int i = 0; i < view()->getColumnCount(); ++i)
        static_cast<GridColumn *>(view()->getColumn(i))->setFooterSummary(GridSummary::CountSummary);
    view()->requestUpdateLayout();
    relayout();
    QCOMPARE(stackOrder(), fieldOrder());
    // Moves the last field to the front. The check on fieldOrder().first() shows that the move
    // took place; without it, both orders could agree simply because neither changed.
    view()->setVisualIndex(view()->getColumn(view()->getColumnCount() - 1), 0);
    view()->requestUpdateLayout();
    relayout();
    QCOMPARE(fieldOrder().first(), view()->getColumn(view()->getColumnCount() - 1));
    QCOMPARE(stackOrder(), fieldOrder());
    if (!qEnvironmentVariableIsEmpty("GRID_PICTURE_FOOTER"))
        m_grid->grab().save(qEnvironmentVariable("GRID_PICTURE_FOOTER"));
}

void GridCardViewTest::removeButtonRemovesTheRecord()
{
    // The button is checked hidden first, so that its later visibility is known to come from the
    // option.
    view()->optionsref()->setRowRemoveEnabled(false);
    relayout();
    auto *first = static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP());
    QVERIFY(!first->removeButton()->visibility());
    view()->optionsref()->setRowRemoveEnabled(true);
    relayout();
    // The card is fetched again because the option and the layout pass came in between.
    first = static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP());
    QVERIFY(first->removeButton()->visibility());
    // Subtracting the top left turns the rectangle's centre into a point relative to the button
    // itself, which the mapping then turns into a position in the grid for the mouse events.
    const QPoint centre = first->removeButton()->mapViewportToSite(first->removeButton()->rect().center()
                                                                   - first->removeButton()->rect().topLeft());
    QTest::mouseMove(m_grid.get(), centre);
    QTest::mousePress(m_grid.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(m_grid.get(), Qt::LeftButton, Qt::NoModifier, centre);
    // The comparison is retried while events run, so the removal may follow the release of the
    // button a little later. Person 1 in row 0 then shows that the first record went and no other.
    QTRY_COMPARE(m_model->rowCount(), 39);
    QCOMPARE(m_model->index(0, 0).data().toString(), QString("Person 1"));
}

void GridCardViewTest::editedValueReachesTheModel()
{
    // Row 2, column 1 holds "Braga", so finding "Coimbra" there can only come from the edit.
    QVERIFY(view()->setCellFocus(2, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QVERIFY(view()->showEditor(GridEditor::F2Key));
    // The editor widget is reached through the keyboard focus, which may arrive after showEditor()
    // returns.
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget *editor = QApplication::focusWidget();
    // Selects the old text so that the typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Coimbra");
    QTest::keyClick(editor, Qt::Key_Return);
    // Return closes the editor; the model is read after editing has ended, when the value has been
    // posted.
    QTRY_VERIFY(!view()->isEditing());
    QCOMPARE(m_model->index(2, 1).data().toString(), QString("Coimbra"));
}

void GridCardViewTest::arrowsMoveBetweenLinesAndCards()
{
    QVERIFY(view()->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // Inside a card the fields lie one below the other, so Down goes to the next field of the same
    // record, while Right goes to the same line's next card. From row 0, column 0 the path is (0,
    // 1), (1, 1), (0, 1), (0, 0), given as row and column.
    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QCOMPARE(view()->focusedRowIndex(), 0);
    QCOMPARE(view()->focusedColumnIndex(), 1);
    QTest::keyClick(m_grid.get(), Qt::Key_Right);
    QCOMPARE(view()->focusedRowIndex(), 1);
    QTest::keyClick(m_grid.get(), Qt::Key_Left);
    QCOMPARE(view()->focusedRowIndex(), 0);
    QTest::keyClick(m_grid.get(), Qt::Key_Up);
    QCOMPARE(view()->focusedColumnIndex(), 0);
    QCOMPARE(view()->createNativeDragDropObject(QPoint()), nullptr);
}

void GridCardViewTest::backgroundCacheKeysOnTheBrush()
{
    // The size of the rectangle, the brush and the item margin all take part in finding a cached
    // background. The test keeps the rectangle and varies the other two.
    const QRect rect(0, 0, 120, 80);
    QPixmap red(rect.size());
    red.fill(Qt::red);
    QPixmap found;
    layout()->addItemBackgroundPixmap(rect, QBrush(Qt::red), red);
    QVERIFY(layout()->getItemBackgroundPixmap(rect, QBrush(Qt::red), found));
    QVERIFY(!layout()->getItemBackgroundPixmap(rect, QBrush(Qt::blue), found));
    // A background was drawn for one margin, so it must not be found under another even though
    // rectangle and brush are the same.
    view()->options()->setItemMargin(4);
    QVERIFY(!layout()->getItemBackgroundPixmap(rect, QBrush(Qt::red), found));
    view()->options()->setItemMargin(10);

    // Clearing takes only the view's own backgrounds.
    QPixmap other(8, 8);
    other.fill(Qt::green);
    QVERIFY(QPixmapCache::insert("someone else's", other));
    layout()->clearItemBackgroundPixmapCache();
    QVERIFY(!layout()->getItemBackgroundPixmap(rect, QBrush(Qt::red), found));
    QVERIFY(QPixmapCache::find("someone else's", &found));
}

void GridCardViewTest::printHeaderTakesAtLeastOneCard()
{
    // The picture can be tiny since only the returned counts are looked at. It is declared before
    // the painter, so that the painter is destroyed first and never paints on a dead image.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    const int size = layout()->calculateGridRowSize(GridRow());
    const int perLine = layout()->getItemsPerLine();

    // Room for two and a half cards: the half card must not count. With three cards to a line,
    // column becomes 2 and the call returns false, as one card of the line is still to come.
    int length = size * 2 + size / 2;
    // A column of -1 starts a line of cards. The call moves it to the number of cards printed so
    // far, and the next call goes on from there.
    int column = -1;
    const bool full = view()->printHeader(painter, length, column);
    QCOMPARE(column, qMin(2, perLine));
    QCOMPARE(full, column >= perLine);

    // A page narrower than a card still prints one, or the print would never end: on the first page of a line and
    // on every later one.
    length = size / 2;
    column = -1;
    view()->printHeader(painter, length, column);
    QCOMPARE(column, 1);
    // The second call needs another card in the line to go on to.
    QVERIFY(perLine >= 2);
    length = size / 2;
    // Here column still holds 1 from the call before, so this stands for the second page of the
    // same line and has to reach 2.
    view()->printHeader(painter, length, column);
    QCOMPARE(column, 2);
}

void GridCardViewTest::printsCardsWiderThanThePage()
{
    // Three cards to a line on a wide screen, each wider than the printed page.
    m_grid->resize(2000, 600);
    // The value cell alone is 520 pixels; captions, padding and margin come on top, which makes a
    // card wider than an A5 page at the usual screen resolution.
    view()->options()->setCellWidth(520);
    relayout();
    QVERIFY(layout()->getItemsPerLine() >= 3);
    QTemporaryDir folder;
    const PdfFile pdf(printOnA5(folder));
    // Turns the page width from millimetres into screen pixels to prove the premise of the test.
    // At 96 dots per inch, 148 mm are about 559 pixels.
    QVERIFY(layout()->calculateGridRowSize(GridRow()) > pdf.pageSize().width() / 25.4 * m_grid->logicalDpiX());
    // Each card is printed cut on a page of its own; none is left out.
    QStringList missing;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The word boundary keeps "Record 1" from being found inside "Record 10", which would hide
        // a missing card.
        if (!pdf.text().contains(QRegularExpression(QString("\\bRecord %1\\b").arg(row))))
            missing << QString::number(row);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

void GridCardViewTest::printsEveryCardToPdf()
{
    QTemporaryDir folder;
    const PdfFile pdf(printOnA5(folder));
    // Several pages are needed, or the test would say nothing about cards that move on to the next
    // one.
    QVERIFY(pdf.pageCount() > 1);
    const QString text = pdf.text();
    QStringList missing;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!text.contains(QRegularExpression(QString("\\bPerson %1\\b").arg(row))))
            missing << QString::number(row);
    }
    // The message lists the missing rows and the start of the extracted text, which tells a lost
    // card from text that could not be read at all.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ') + " / " + text.left(300)));
    QVERIFY(text.contains("Lisbon"));
}

void GridCardViewTest::printsCentredCardsWhole()
{
    // On screen the centred cards spread over the whole width; on paper every card stays within its page.
    m_grid->resize(1200, 600);
    view()->options()->setItemAlignment(Qt::AlignHCenter);
    relayout();
    QTemporaryDir folder;
    const PdfFile pdf(printOnA5(folder));
    const qreal pageWidth = pdf.pageSize().width();
    int people = 0;
    for (const PdfFile::Word &word : pdf.words()) {
        // Cities serve as markers because a card holds exactly one. Two of the four cities are
        // enough to sample cards across the lines.
        if (!word.text.startsWith("Lisbon") && !word.text.startsWith("Porto"))
            continue;
        ++people;
        QVERIFY2(isAcrossThePage(word, pageWidth), qPrintable(whereOnThePage(word, pageWidth)));
    }
    // Ten people in Lisbon and ten in Porto. The count also keeps the loop honest: with no word
    // found, no position would have been checked.
    QCOMPARE(people, 20);
}

void GridCardViewTest::printsEachCardOnceAndWhole_data()
{
    // The page size travels as an int and is turned back into a QPageSize::PageSizeId in the test,
    // so the enum need not be known to the meta-type system.
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<int>("width");
    QTest::newRow("A4") << int(QPageSize::A4) << false << 1400;
    QTest::newRow("A4, grouped") << int(QPageSize::A4) << true << 1400;
    // Lines of cards over four pages.
    QTest::newRow("A5, grouped") << int(QPageSize::A5) << true << 2000;
}

/// A page ends after the last card it holds whole: the room left beside it stays blank rather than showing the start of
/// the card that the next page prints.
void GridCardViewTest::printsEachCardOnceAndWhole()
{
    QFETCH(int, pageSize);
    QFETCH(bool, grouped);
    QFETCH(int, width);
    // The wide window puts more cards into a line than a page can take, so that lines have to be
    // split across pages.
    m_grid->resize(width, 600);
    if (grouped) {
        view()->setColumnGroupIndex(view()->getColumn(1), 0, false, false);
        view()->expandAll();
    }
    relayout();
    QVERIFY(layout()->getItemsPerLine() >= 3);

    QTemporaryDir folder;
    const QString path = folder.filePath("cards.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, QPageSize(QPageSize::PageSizeId(pageSize)));
    view()->print(&printer);
    const PdfFile pdf(path);
    const qreal pageWidth = pdf.pageSize().width();

    // A card cut at the bottom of a page is left in the file's text, though the page does not show it, and printed
    // again lower down on the next page; one cut at the side would be printed again at the same height.
    QHash<QString, int> titles;
    QSet<QString> records;
    const QVector<PdfFile::Word> words = pdf.words();
    // The loop stops one word early because it reads the word after "Record", which is the
    // record's number.
    for (int i = 0; i + 1 < words.size(); ++i) {
        const PdfFile::Word &word = words.at(i);
        QVERIFY2(isAcrossThePage(word, pageWidth), qPrintable(whereOnThePage(word, pageWidth)));
        if (word.text == "Record") {
            records.insert(words.at(i + 1).text);
            // The key joins the number with the height on the page, as in "7 at 42 mm", and leaves
            // out the page itself. A card repeated on the page beside it therefore lands on the
            // same key and raises its count to 2.
            ++titles[QString("%1 at %2 mm").arg(words.at(i + 1).text).arg(qRound(word.box.top()))];
        }
    }
    // A set of numbers ignores repeats, so this finds missing records while the loop below finds
    // doubled ones.
    QCOMPARE(records.size(), m_model->rowCount());
    for (auto title = titles.cbegin(); title != titles.cend(); ++title)
        QVERIFY2(title.value() == 1,
                 qPrintable(QString("Record %1 printed %2 times").arg(title.key()).arg(title.value())));
}

/// A line of cards that the page cannot hold whole starts the next page; the page ends with the last whole line, and
/// the paper below it stays blank.
void GridCardViewTest::printsNoLineCutAtTheBottom()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("cards.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, QPageSize(QPageSize::A5));
    view()->print(&printer);
    const PdfFile pdf(path);
    QVERIFY(pdf.pageCount() > 1);
    const QImage page = pdf.picture(1, 96).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    // Where the page's lines of cards end, in the picture's pixels.
    const QPageLayout paper = printer.pageLayout();
    // The factor from printer pixels to picture pixels. Both heights cover the full sheet, margins
    // included, so positions from its top can be multiplied directly.
    const qreal scale = qreal(page.height()) / paper.fullRectPixels(printer.resolution()).height();
    const QRect area = paper.paintRectPixels(printer.resolution());
    // The height of a card on screen stands for its height on paper, which is why the printer is
    // created with the screen's resolution.
    const int line = cards().first()->rect().height();
    const int wholeLines = area.height() / line;
    // The rest of the page must be more than a third of a line, so that the start of a cut line
    // would leave visible ink there. With an area of 700 and lines of 150, four lines fit and 100
    // are left, more than 50.
    QVERIFY(area.height() - wholeLines * line > line / 3);
    const int end = qCeil((area.top() + wholeLines * line) * scale);

    // Reads one pixel row of the page. Nearly white counts as blank, so slight shades from
    // rendering do not matter.
    const auto blank = [&page](int y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250)
                return false;
        }
        return true;
    };
    // Scanning starts one pixel past the rounded-up end, which leaves room for rounding in the
    // scale.
    for (int y = end + 1; y < page.height(); ++y)
        QVERIFY2(blank(y),
                 qPrintable(QString("ink at %1 below the last whole line, which ends at %2").arg(y).arg(end)));
    // The middle of the last whole line must show ink; an empty page would otherwise pass the loop
    // above.
    QVERIFY(!blank(end - line / 2));
}

namespace {

/// The height of the dark text inside a rectangle of the picture.
int inkHeight(const QImage &picture, const QRect &rect)
{
    // Both stay -1 until a dark pixel turns up. Ink in the rows 12 to 20 gives 20 - 12 + 1 = 9,
    // and a rectangle without any gives 0. The rectangle has to lie inside the picture, since each
    // of its pixels may be read.
    int top = -1;
    int bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                // One dark pixel settles the row, so the rest of it is skipped.
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

void GridCardViewTest::titleGrowsWithTheZoom()
{
    // Lays out, takes a fresh picture and fetches the card anew on each call, so the same lambda
    // measures before and after the zoom.
    const auto titleInk = [this] {
        relayout();
        const QImage picture = m_grid->grab().toImage();
        auto *card = static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP());
        // Inside the glass frame of the bar.
        const QRect title = card->titleRect().adjusted(4, 4, -4, -4);
        // The title's rectangle is relative to the card, while the picture is in the grid's
        // coordinates; going through global coordinates converts between them.
        const QPoint origin = m_grid->mapFromGlobal(card->mapToGlobal(title.topLeft()));
        return inkHeight(picture, QRect(origin, title.size()));
    };
    const int plain = titleInk();
    // Rules out a measurement of nothing or of a stray line, against which any zoomed title would
    // look large.
    QVERIFY(plain > 4);
    view()->optionsref()->setZoomFactor(2.0);
    const int zoomed = titleInk();
    // Twice the zoom should give about twice the ink, but glyphs are drawn in whole pixels, so
    // half as much again is accepted: 10 pixels must become at least 15.
    QVERIFY2(zoomed >= plain * 3 / 2, qPrintable(QString("%1 then %2 pixels").arg(plain).arg(zoomed)));
}

void GridCardViewTest::removeButtonGrowsWithTheZoom_data()
{
    QTest::addColumn<double>("zoom");
    // One factor below 1 is included so that shrinking is covered as well as growing.
    for (const double zoom : {0.5, 2.0, 3.0})
        QTest::addRow("%g", zoom) << zoom;
}

/// The cross in a card's title bar keeps its proportion to the bar and its text, inside the bar.
void GridCardViewTest::removeButtonGrowsWithTheZoom()
{
    QFETCH(double, zoom);
    view()->optionsref()->setRowRemoveEnabled(true);
    // Runs a layout pass before handing out the pointer, so it belongs to the current zoom.
    // Calling it again may make the earlier pointer stale, so the first call's size is copied at
    // once.
    const auto button = [this] {
        relayout();
        return static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP())->removeButton();
    };
    const QSize plain = button()->rect().size();
    QVERIFY(!plain.isEmpty());
    view()->optionsref()->setZoomFactor(zoom);
    GridCardRowRemoveButtonPrimitive *cross = button();
    auto *card = static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP());
    // The expected size comes from the button at zoom 1, rounded per side: a side of 15 gives 8 at
    // 0.5, 30 at 2 and 45 at 3.
    const QSize expected(qRound(plain.width() * zoom), qRound(plain.height() * zoom));
    QCOMPARE(cross->rect().size(), expected);
    QVERIFY(card->titleRect().contains(cross->rect()));

    // What it draws fills its square at that size.
    const QImage picture = m_grid->grab().toImage();
    const QRect area(m_grid->mapFromGlobal(cross->mapToGlobal(QPoint())), cross->rect().size());
    // The corner pixel is taken as the bar's colour under the cross, and pixels that differ from
    // it clearly in brightness count as drawn.
    const QColor ground = picture.pixelColor(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAbs(qGray(picture.pixel(x, y)) - qGray(ground.rgb())) > 60)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Half the square in each direction is enough, as the cross has some space around it. A cross
    // left at its old size inside a square zoomed by 3 would fall short.
    QVERIFY2(ink.width() >= expected.width() / 2 && ink.height() >= expected.height() / 2,
             qPrintable(QString("%1x%2 drawn in %3x%4")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expected.width())
                            .arg(expected.height())));
}

void GridCardViewTest::scrollsByWholeLines()
{
    const int perLine = layout()->getItemsPerLine();
    // With one card to a line, scrolling by cards and by lines would look the same.
    QVERIFY(perLine > 1);
    QVERIFY(layout()->isVerScrollBarVisible());
    QScrollBar *bar = layout()->scrollVer();
    QCOMPARE(firstShown(), 0);
    // Every press of an arrow moves by a line, and back.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(firstShown(), perLine);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(firstShown(), 2 * perLine);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(firstShown(), perLine);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(firstShown(), 0);

    // A page goes no further than the first line that did not show whole.
    const int lastWhole = lastWholeCard();
    QVERIFY(lastWhole >= perLine - 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int paged = firstShown();
    QVERIFY2(paged > 0 && paged <= lastWhole + 1, qPrintable(QString("card %1 after %2").arg(paged).arg(lastWhole)));
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(firstShown(), 0);

    // Each notch of the wheel over the cards moves by whole lines too.
    for (int notch = 1; notch <= 2; ++notch) {
        const int before = bar->value();
        const int first = firstShown();
        const QPoint over = m_grid->rect().center();
        // A negative vertical delta of one default step is one notch towards the user, which
        // scrolls down. The pixel delta stays empty, as with a plain mouse wheel.
        QWheelEvent wheel(QPointF(over), QPointF(m_grid->mapToGlobal(over)), {},
                          QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_grid.get(), &wheel);
        QVERIFY(bar->value() > before);
        const int after = firstShown();
        QVERIFY2(after > first, qPrintable(QString("notch %1 left card %2 first").arg(notch).arg(first)));
        // The first card shown must open a line, so its index is a multiple of the cards in a
        // line.
        QCOMPARE(after % perLine, 0);
    }
}

void GridCardViewTest::groupedCardsScrollPastNoLine()
{
    // Ten people to a city: each group ends in a shorter line, which an arrow must not step over.
    view()->setColumnGroupIndex(view()->getColumn(1), 0, false, false);
    view()->expandAll();
    relayout();
    QVERIFY(layout()->isVerScrollBarVisible());
    QScrollBar *bar = layout()->scrollVer();
    QCOMPARE(firstShown(), 0);
    // Nor a page over cards not seen whole.
    const int lastWhole = lastWholeCard();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int paged = firstShown();
    QVERIFY2(paged > 0 && paged <= lastWhole + 1, qPrintable(QString("card %1 after %2").arg(paged).arg(lastWhole)));
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    int first = firstShown();
    QCOMPARE(first, 0);
    while (bar->value() < bar->maximum()) {
        // Filled in by alignGridRowIndex(), which returns the row that starts the line; the sum of
        // the two is the first row after that line. With four cards to a line, a group of ten ends
        // in a line of two, and an arrow may move by two there, not by four.
        int count = 1;
        const int line = layout()->alignGridRowIndex(first, &count);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const int next = firstShown();
        QVERIFY2(next <= line + count,
                 qPrintable(QString("from row %1 to %2, past the line at %3").arg(first).arg(next).arg(line + count)));
        first = next;
    }
}

void GridCardViewTest::pagesPassNoTallCard()
{
    // Cards as tall as their four-line names: a page is measured in them, not in cards of one-line values.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, 0), QString("Person\nnumber\n%1\nof forty").arg(row));
    static_cast<GridColumn *>(view()->getColumn(0))->setEditorType(GridEditor::Memo);
    view()->optionsref()->setRowAutoHeight(true);
    relayout();
    QCOMPARE(firstShown(), 0);
    const int lastWhole = lastWholeCard();
    // At least one tall card has to fit whole, or the limit below would be row 0 and no page could
    // satisfy it.
    QVERIFY(lastWhole >= 0);
    layout()->scrollVer()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int paged = firstShown();
    QVERIFY2(paged > 0 && paged <= lastWhole + 1, qPrintable(QString("card %1 after %2").arg(paged).arg(lastWhole)));
}

void GridCardViewTest::valuesStayWholeWhenZoomed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void GridCardViewTest::valuesStayWholeWhenZoomed()
{
    // The value cells grow with the captions and the font, so that what fits at 1 fits at every zoom.
    QFETCH(double, zoom);
    auto *name = static_cast<GridColumn *>(view()->getColumn(0));
    // Row 10 is the first with a two-digit number and stands for the longest names. It is measured
    // in the cell of row 0, since a field's cell is equally wide on all cards.
    const QVariant longest = m_model->index(10, 0).data();
    // Room to spare at 1, for the fonts' whole point sizes.
    view()->optionsref()->setCellWidth(name->editorRepository()->widthForHeight(0, longest) * 11 / 10);
    view()->optionsref()->setZoomFactor(zoom);
    relayout();
    auto *card = static_cast<GridCardDataRowPrimitive *>(cards().at(0)->dataRowGP());
    const QRect cell = card->dataCells().value(name)->rect();
    QCOMPARE(cell.width(), qRound(layout()->itemCellWidth() * zoom));
    const int needed = name->editorRepository()->widthForHeight(cell.height(), longest);
    QVERIFY2(needed <= cell.width(), qPrintable(QString("%1 of %2 pixels").arg(needed).arg(cell.width())));
    QVERIFY(card->rect().contains(card->dataCells().value(name)->rect()));
    // Only captions and value cell follow the zoom; padding and margin are added as they stand in
    // the options.
    QCOMPARE(layout()->calculateGridRowSize(GridRow()),
             layout()->headerLayout()->columnsViewSize().width() + cell.width()
                 + 2 * (view()->options()->itemPadding() + view()->options()->itemMargin()));
}

void GridCardViewTest::clickedCardCopiesWhole()
{
    // A click selects the card it lands in, and the copy holds all of its lines.
    GraphicPrimitive *city = cards().at(1)->getCellGraphic(1);
    QVERIFY(city);
    const QPoint point = m_grid->mapFromGlobal(city->mapToGlobal(QPoint(city->width() / 2, city->height() / 2)));
    QTest::mouseClick(m_grid.get(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(view()->focusedRowIndex(), 1);
    // One index for each of the three fields: the click on the city selects the whole card.
    QCOMPARE(view()->selection()->selectedIndexes().size(), 3);
    // Cleared so that text left by an earlier copy cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Person 1\tPorto\t21"));
}

void GridCardViewTest::aLineShownAgainIsCopiedWithItsCard()
{
    // A line hidden and shown again, as the field chooser's box does it, is part of the selected card once more.
    QVERIFY(view()->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    // Clear and Select together make this card the whole selection, so that the copied text holds
    // one record.
    view()->selectRow(1, Clear | Select);
    GridColumnBase *city = view()->getColumn(1);
    city->setVisible(false);
    relayout();
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    // The hidden city leaves the copy without an empty place between the tabs. As the texts before
    // and after showing it differ, a copy that did nothing would be noticed in the last
    // comparison.
    QCOMPARE(QApplication::clipboard()->text(), QString("Person 1\t21"));
    city->setVisible(true);
    relayout();
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Person 1\tPorto\t21"));
}

void GridCardViewTest::pastedCardGrowsAsItsCopy()
{
    // With heights that follow the content, a card pasted from a copy is as tall as the copy once its values land.
    m_model->setData(m_model->index(0, 0), "A name\nthat runs\nover four\nlines");
    auto *name = static_cast<GridColumn *>(view()->getColumn(0));
    name->setEditorType(GridEditor::Memo);
    view()->optionsref()->setRowAutoHeight(true);
    relayout();
    // Finds the card by its row each time, as the paste adds a record and the cards are laid out
    // anew. A row that is not on screen gives -1, which matches no real height.
    const auto nameHeight = [this, name](int rowIndex) {
        for (GridRowLayoutItem *card : cards()) {
            if (card->rowIndex() == rowIndex)
                return static_cast<GridCardDataRowPrimitive *>(card->dataRowGP())->dataCells().value(name)->height();
        }
        return -1;
    };
    const int copied = nameHeight(0);
    // Makes sure that the copied card is taller than a plain one; two cards of one-line height
    // would match without growing.
    QVERIFY(copied > krv_get_cell_height(m_grid.get(), view()->optionsref()));
    QVERIFY(view()->setCellFocus(0, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
    QTest::keyClick(m_grid.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(m_grid.get(), Qt::Key_V, Qt::ControlModifier);
    // The pasted record is a new one, placed right after the focused row 0, so the model grows
    // from 40 to 41 rows and the copy is row 1.
    QTRY_COMPARE(m_model->rowCount(), 41);
    QCOMPARE(m_model->index(1, 0).data().toString(), m_model->index(0, 0).data().toString());
    relayout();
    QCOMPARE(nameHeight(1), copied);
}

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared. The moc output is included after it because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_MAIN(GridCardViewTest)
#include "tst_gridcardview.moc"
