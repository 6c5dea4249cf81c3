#include "ActiveWindow.h"
#include "Pictures.h"
#include "RealInput.h"

#include <KrvFilterEditor.h>
#include <KrvFilterHistoryPopupPrimitive.h>
#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridCardRows.h>
#include <KrvGridCheckBox.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridColumnQuickButtonPrimitive.h>
#include <KrvGridColumnsQuickCustomization.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridEmbedControlPrimitives.h>
#include <KrvGridFieldChooserPrimitive.h>
#include <KrvGridFieldChooserProvider.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterPanelPrimitive.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridGroupPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridShadeButtonPrimitive.h>
#include <KrvGridTabColumnPrimitive.h>
#include <KrvGridTableBand.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace Korvan;

namespace {

/// Where the primitive stands on the grid widget.
QRect areaOnGrid(const GraphicPrimitive *primitive)
{
    return QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size());
}

/// A shown grid with a table view over names and towns.
struct PanelGrid
{
    PanelGrid()
    {
        const QList<QStringList> rows = {{"Ann", "Oslo"}, {"Bob", "Rome"}, {"Cid", "Oslo"}, {"Dan", "Lima"}};
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items.append(new QStandardItem(text));
            model.appendRow(items);
        }
        model.setHorizontalHeaderLabels({"Name", "Town"});
        grid.resize(640, 360);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }

    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    /// The view, whatever its type.
    GridViewBase *base() const { return grid.rootView(); }
    GridFilterPanelPrimitive *panel() const { return view()->layout()->filterPanel(); }
    GridFilter *filter() const { return view()->filter(); }
    /// Filters on the towns, through the history.
    void filterTowns(const QStringList &towns)
    {
        auto *group = new GridFilterGroupCondition(filter());
        group->setGroupOperator(GridFilterCondition::OR);
        for (const QString &town : towns)
            group->addValue(1, Qt::DisplayRole, town);
        filter()->setCondition(group, true);
        view()->showFilterPanel();
        settle();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        grid.repaint();
        QCoreApplication::processEvents();
    }
    /// Opens the filter history by a click on the panel's text, laid out where it shows; whether it shows.
    bool openHistory()
    {
        click(panel()->textButton());
        if (!panel()->isHistoryWindowVisible())
            return false;
        view()->requestUpdateLayout();
        settle();
        return true;
    }
    /// Shows the grid with its rows grouped by town; the town's tab in the group panel, or null when the grid is not
    /// shown.
    GridTabColumnPrimitive *showGroupedByTown()
    {
        if (!showActive(grid))
            return nullptr;
        qobject_cast<GridColumn *>(view()->getColumn(1))->setGroupIndex(0);
        view()->requestUpdateLayout();
        settle();
        return view()->layout()->groupingPanel()->tabs().value(0);
    }
    QPoint onGrid(GraphicPrimitive *primitive) const { return areaOnGrid(primitive).center(); }
    void click(GraphicPrimitive *primitive)
    {
        const QPoint point = onGrid(primitive);
        QTest::mouseMove(&grid, point);
        // Two clicks in quick succession would make a double click.
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, point, QApplication::doubleClickInterval() + 10);
        settle();
    }

    GridFindPanelPrimitive *find() const { return base()->layout()->findPanel(); }
    /// Shows the find panel and waits until it has slid in.
    /// Shows the model in a view of the type, active; whether it shows.
    bool showAs(Grid::GridViewType type)
    {
        grid.setViewType(type);
        base()->setModel(&model);
        return showActive(grid);
    }
    bool showFind()
    {
        base()->showFindPanel();
        return QTest::qWaitFor([this] {
            settle();
            return find()->height() == find()->sizeHintForHeight() && find()->opacity() == 1.0;
        });
    }
    void type(const QString &text)
    {
        QLineEdit *edit = find()->lineEdit()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        settle();
    }
    /// The focused cell as (row, column).
    QPair<int, int> focus() const { return {base()->focusedRowIndex(), base()->focusedColumnIndex()}; }

    QStandardItemModel model;
    Grid grid;
};

} // namespace

class tst_GridPanels : public QObject
{
    Q_OBJECT

private slots:
    void filterPanelShowsTheFilter();
    void filterPanelHeight();
    void filterPanelControls();
    void historyPopupListsAndRecalls();
    void aFilterLeftWithoutConditionsReadsAsEmpty();
    void historyTitleStandsClearOfTheCross();
    void historyOfAShortGridStaysInsideIt();
    void findSlidesInAndOut();
    void findMovesThroughTheMatches();
    void findWrapsPastAGroupRowToTheStartRow();
    void findVisitsTheSearchableCellsRowByRow();
    void findFilterNarrowsTheRows();
    void findFilterSearchesTheRowsOfTheNewText();
    void findFilterTakesInAColumnShownByUngrouping();
    void findFilterFollowsAColumnHiddenAndShown_data();
    void findFilterFollowsAColumnHiddenAndShown();
    void findRespectsTheOptions();
    void findButtonsKeepTheirCaptionsUnderThePointer();
    void findKeepsItsControlsApartInANarrowGrid_data();
    void findKeepsItsControlsApartInANarrowGrid();
    void groupTabKeepsItsCaptionUnderThePointer();
    void groupTabShowsItsSortMark();
    void tabCaptionStopsShortOfTheCross_data();
    void tabCaptionStopsShortOfTheCross();
    void findTakesTheKeyboardFromAHostButton();
    void aClickedCellTakesTheKeysFromTheFindBox_data();
    void aClickedCellTakesTheKeysFromTheFindBox();
    void groupPanelStaircase();
    void groupTabCrossUngroups();
    void groupTabsWrapBeforeTheButton();
    void quickCustomizationOpensOnTheScreen();
    void fieldChooserButtonLetsGoOfItsPressedLook();
    void fieldChooserOpensUnderItsButton();
    void fieldChooserListsHiddenColumns();
    void fieldChooserScrollsWhenTall();
    void fieldChooserListsBandsBesideColumns();
    void columnsOfAHiddenBandAreListedWithTheBand();
    void cardTabBoxesReadOnTheirTabAtEveryZoom();
};

void tst_GridPanels::filterPanelShowsTheFilter()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.filterTowns({"Oslo", "Lima"});
    GridFilterPanelPrimitive *panel = g.panel();
    QVERIFY(panel->visibleOnScreen());
    QVERIFY(panel->height() > 0);
    QCOMPARE(panel->filterStatus(), QString("Quantity 4  <b>Filtered 3</b>   Conditions 2   "));
    QCOMPARE(panel->textButton()->text(), g.filter()->getPresentation(g.filter()->condition()));
    QVERIFY(panel->textButton()->text().contains("Lima"));
    QVERIFY(panel->activeBox()->isChecked());

    // The pin sits left of the box, the cross at the right, "Edit Filter" before it, the text between.
    QVERIFY(panel->pinButton()->rect().right() < panel->activeBox()->rect().left());
    QVERIFY(panel->activeBox()->rect().right() < panel->textButton()->rect().left());
    QVERIFY(panel->textButton()->rect().right() < panel->editButton()->rect().left());
    QVERIFY(panel->editButton()->rect().right() < panel->closeButton()->rect().left());
    QCOMPARE(panel->editButton()->text(), QString("Edit Filter"));

    const QImage shot = g.grid.grab().toImage();
    saveShot(shot, "gridpanels-filter");

    g.filter()->clear();
    g.view()->requestUpdateLayout();
    g.settle();
    QCOMPARE(panel->textButton()->text(), QString("<Filter is Empty>"));
}

void tst_GridPanels::filterPanelHeight()
{
    PanelGrid g;
    GridFilterPanelPrimitive *panel = g.panel();
    const int own = panel->sizeHint().height();
    QVERIFY(own > panel->textButton()->sizeHint().height() + 9);
    for (const int height : {0, -3}) {
        g.view()->optionsref()->setFilterPanelHeight(height);
        QCOMPARE(panel->sizeHint().height(), own);
    }
    g.view()->optionsref()->setFilterPanelHeight(57);
    QCOMPARE(panel->sizeHint(), QSize(0, 57));
}

void tst_GridPanels::filterPanelControls()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.filterTowns({"Rome"});
    GridFilterPanelPrimitive *panel = g.panel();
    QCOMPARE(g.view()->modelController()->getRecordCount(), 1);

    // Without the editor the text may take the room of "Edit Filter".
    const int room = panel->closeButton()->rect().left() - panel->activeBox()->rect().right();
    g.view()->optionsref()->setAllowFilterEditor(false);
    g.settle();
    QVERIFY(!panel->editButton()->visibility());
    panel->setFilterText(QString(400, 'x'));
    panel->resizeEvent(panel->rect());
    QVERIFY(panel->textButton()->width() < room);
    QVERIFY(panel->textButton()->rect().right() < panel->closeButton()->rect().left());

    // Unticking keeps the condition; the cross removes it.
    g.click(panel->activeBox());
    QVERIFY(!g.filter()->isActive());
    QVERIFY(g.filter()->condition());
    QCOMPARE(g.view()->modelController()->getRecordCount(), 4);
    g.click(panel->activeBox());
    QVERIFY(g.filter()->isActive());
    QCOMPARE(g.view()->modelController()->getRecordCount(), 1);

    const bool autoHide = g.view()->optionsref()->filterAutoHide();
    panel->autoHideClicked();
    QCOMPARE(g.view()->optionsref()->filterAutoHide(), !autoHide);
    panel->autoHideClicked();

    g.click(panel->closeButton());
    QVERIFY(!g.filter()->condition());
    QVERIFY(!g.filter()->isActive());
    QVERIFY(!g.view()->isFilterPanelVisible());
    QCOMPARE(g.view()->modelController()->getRecordCount(), 4);
}

/// A balloon over short filters is still wide enough for its title beside the close cross.
void tst_GridPanels::historyTitleStandsClearOfTheCross()
{
    PanelGrid g;
    g.view()->getColumn(0)->setCaption("N");
    QVERIFY(showActive(g.grid));
    auto *group = new GridFilterGroupCondition(g.filter());
    group->addValue(0, Qt::DisplayRole, "A");
    g.filter()->setCondition(group, true);
    g.view()->showFilterPanel();
    g.settle();
    GridFilterPanelPrimitive *panel = g.panel();
    FilterHistoryPopupPrimitive *popup = panel->historyPopup();
    QCOMPARE(popup->items().size(), 1);
    QVERIFY(g.openHistory());
    const int title = QFontMetrics(popup->getTitleFont()).horizontalAdvance("Filter History");
    const QRect cross = popup->closeButton()->rect();
    QVERIFY2(popup->items().at(0)->sizeHint().width() < title + cross.width(),
             qPrintable(popup->items().at(0)->text()));
    QVERIFY2(
        popup->itemIndent() + title < cross.left(),
        qPrintable(QString("title ends at %1, cross starts at %2").arg(popup->itemIndent() + title).arg(cross.left())));
    QCOMPARE(cross.right() + 1 + popup->itemIndent(), popup->width());
    saveShot(g.grid.grab().toImage(), "gridpanels-history-short");
}

/// The history holds at most five filters; over a grid too short for all of them above the panel, the balloon still
/// shows its title and every entry, and the chosen one is taken.
void tst_GridPanels::historyOfAShortGridStaysInsideIt()
{
    PanelGrid g;
    g.grid.resize(640, 200);
    QVERIFY(showActive(g.grid));
    for (const QStringList &towns :
         QList<QStringList>{{"Oslo"}, {"Rome"}, {"Lima"}, {"Oslo", "Rome"}, {"Rome", "Lima"}})
        g.filterTowns(towns);
    GridFilterPanelPrimitive *panel = g.panel();
    FilterHistoryPopupPrimitive *popup = panel->historyPopup();
    QCOMPARE(popup->items().size(), 5);
    QVERIFY(g.openHistory());

    const QRect onGrid = areaOnGrid(popup);
    QVERIFY2(g.grid.rect().contains(onGrid), qPrintable(QString("the balloon stands at %1,%2 %3x%4")
                                                            .arg(onGrid.x())
                                                            .arg(onGrid.y())
                                                            .arg(onGrid.width())
                                                            .arg(onGrid.height())));
    const QSize hint = popup->sizeHint();
    QCOMPARE(onGrid.size(), QSize(qMin(qMin(hint.width(), 900), panel->width() - 14), hint.height()));
    for (GridPushButtonPrimitive *item : popup->items())
        QVERIFY(onGrid.contains(areaOnGrid(item)));
    saveShot(g.grid.grab().toImage(), "gridpanels-history-short-grid");

    g.click(popup->items()[0]);
    QVERIFY(!panel->isHistoryWindowVisible());
    QCOMPARE(g.filter()->history()->currentIndex(), 0);
    QCOMPARE(g.view()->modelController()->getRecordCount(), 2);
}

void tst_GridPanels::historyPopupListsAndRecalls()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.filterTowns({"Oslo"});
    g.filterTowns({"Rome"});
    g.filterTowns({"Lima"});
    GridFilterPanelPrimitive *panel = g.panel();
    FilterHistoryPopupPrimitive *popup = panel->historyPopup();
    QVERIFY(popup);
    QCOMPARE(popup->items().size(), 3);
    int heights = 0;
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        GridPushButtonPrimitive *item = popup->items()[i];
        QCOMPARE(item->text(), g.filter()->getPresentation(g.filter()->history()->getCondition(i)));
        heights += item->sizeHint().height();
        widest = qMax(widest, item->sizeHint().width());
    }
    QCOMPARE(popup->sizeHint(), QSize(widest + 2 * popup->itemIndent(), 2 * popup->getTopOffset() + heights));
    QVERIFY(popup->items()[0]->text().contains("Oslo"));

    QVERIFY(!panel->isHistoryWindowVisible());
    QVERIFY(g.openHistory());
    QVERIFY(popup->width() <= qMin(900, panel->width() - 14));
    QCOMPARE(popup->rect().bottom() + 1 + 15, g.view()->layout()->rect().bottom() + 1 - panel->height());
    const QRect first = popup->items()[0]->rect();
    QCOMPARE(popup->items()[1]->rect().top(), first.bottom() + 1 + 3);
    saveShot(g.grid.grab().toImage(), "gridpanels-history");

    g.click(popup->items()[1]);
    QVERIFY(!panel->isHistoryWindowVisible());
    QCOMPARE(g.filter()->history()->currentIndex(), 1);
    QVERIFY(g.filter()->isActive());
    QVERIFY(g.view()->isFilterPanelVisible());
    QCOMPARE(g.view()->modelController()->getRecordCount(), 1);
    QCOMPARE(g.model.item(g.view()->modelController()->getModelRowIndexByRecord(0), 1)->text(), QString("Rome"));

    // A new filter rebuilds the list.
    g.filterTowns({"Lima", "Rome"});
    QCOMPARE(popup->items().size(), 3);
    QVERIFY(popup->items()[2]->text().contains("Lima"));

    g.click(panel->textButton());
    QVERIFY(panel->isHistoryWindowVisible());
    g.click(popup->closeButton());
    QVERIFY(!panel->isHistoryWindowVisible());

    // The filter may stop keeping a history while the popup lives; the popup then lists nothing.
    g.filter()->setHistoryEnabled(false);
    QVERIFY(popup->items().isEmpty());
    g.filterTowns({"Oslo"});
    g.click(panel->textButton());
    QCOMPARE(g.view()->modelController()->getRecordCount(), 2);
}

/// The filter editor with every row removed applies a group without conditions: the panel and its history name it as
/// an empty filter, and its text is a button that opens the history, as any other filter's.
void tst_GridPanels::aFilterLeftWithoutConditionsReadsAsEmpty()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.filterTowns({"Oslo"});
    const FilterEditor emptied(g.view(), nullptr);
    g.filter()->setCondition(emptied.createCondition(), true);
    g.view()->showFilterPanel();
    g.settle();
    GridFilterPanelPrimitive *panel = g.panel();
    const QString empty = g.filter()->getPresentation(nullptr);
    QCOMPARE(panel->textButton()->text(), empty);
    QCOMPARE(g.view()->modelController()->getRecordCount(), 4);
    FilterHistoryPopupPrimitive *popup = panel->historyPopup();
    QCOMPARE(popup->items().size(), 2);
    QCOMPARE(popup->items().at(1)->text(), empty);

    g.click(panel->textButton());
    QVERIFY(panel->isHistoryWindowVisible());
    g.click(popup->items().at(0));
    QCOMPARE(g.view()->modelController()->getRecordCount(), 2);
    QVERIFY(panel->textButton()->text().contains("Oslo"));
}

void tst_GridPanels::findSlidesInAndOut()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridFindPanelPrimitive *find = g.find();
    QCOMPARE(find->height(), 0);
    const int top = g.view()->layout()->columnHeader()->mapViewportToSite(QPoint()).y();
    QVERIFY(g.showFind());
    QVERIFY(find->isPanelVisible());
    QVERIFY(g.view()->layout()->columnHeader()->mapViewportToSite(QPoint()).y() >= top + find->height());
    QVERIFY(find->hasEditFocus());

    // Boxes and buttons stand in a row after the search box, the cross at the right.
    QVERIFY(find->lineEdit()->width() >= KrvGridFindEditBoxMinWidth);
    QCOMPARE(find->backButton()->left(), find->lineEdit()->width() + 6);
    QCOMPARE(find->forwardButton()->left(), find->backButton()->rect().right() + 4);
    QVERIFY(find->caseBox()->left() > find->forwardButton()->rect().right());
    QVERIFY(find->filterBox()->left() > find->caseBox()->rect().right());
    QCOMPARE(find->closeButton()->rect().right(), find->width() - 1 - 3);
    QCOMPARE(find->forwardButton()->text(), QString("Forward"));
    QCOMPARE(find->lineEdit()->placeholderText(), QString("Type here to find a text"));
    g.type("oslo");
    saveShot(g.grid.grab().toImage(), "gridpanels-find");

    // Showing again right after a hide request keeps the panel open.
    g.view()->hideFindPanel();
    g.view()->showFindPanel();
    QTest::qWait(200);
    g.settle();
    QCOMPARE(find->height(), find->sizeHintForHeight());

    g.view()->hideFindPanel();
    QVERIFY(QTest::qWaitFor([&] {
        g.settle();
        return find->height() == 0;
    }));
    QCOMPARE(find->opacity(), 0.0);
    QVERIFY(find->selectedText().isEmpty());
}

void tst_GridPanels::findMovesThroughTheMatches()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.view()->setCellFocus(3, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QVERIFY(g.showFind());
    using Cell = QPair<int, int>;

    g.type("o");
    QCOMPARE(g.focus(), Cell(0, 1)); // "Oslo"; the names hold no o
    g.type("oslo");
    QCOMPARE(g.focus(), Cell(0, 1));
    g.find()->forwardClicked();
    QCOMPARE(g.focus(), Cell(2, 1));
    g.find()->forwardClicked();
    QCOMPARE(g.focus(), Cell(0, 1));
    g.find()->backClicked();
    QCOMPARE(g.focus(), Cell(2, 1));

    // No match leaves the focus alone; the case box searches again from the top.
    g.type("OSLO");
    QCOMPARE(g.focus(), Cell(0, 1));
    g.find()->forwardClicked();
    g.find()->setSelectedCaseSensitivity(Qt::CaseSensitive);
    QCOMPARE(g.find()->selectedCaseSensitivity(), Qt::CaseSensitive);
    g.find()->forwardClicked();
    QCOMPARE(g.focus(), Cell(2, 1)); // still where "oslo" left it
    g.type("Dan");
    QCOMPARE(g.focus(), Cell(3, 0));
    g.find()->setSelectedText("cid");
    QCOMPARE(g.focus(), Cell(3, 0));

    // An empty text matches the first cell.
    g.type("Bob");
    QCOMPARE(g.focus(), Cell(1, 0));
    QLineEdit *edit = g.find()->lineEdit()->lineEdit();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(g.focus(), Cell(0, 0));

    // Escape closes the panel and gives the focus back to the cell that had it.
    g.type("Lima");
    QCOMPARE(g.focus(), Cell(3, 1));
    QTest::keyClick(&g.grid, Qt::Key_Escape);
    g.settle();
    QVERIFY(!g.find()->isPanelVisible());
    QCOMPARE(g.focus(), Cell(3, 0));
    QVERIFY(g.find()->selectedText().isEmpty());
    QCOMPARE(g.find()->selectedCaseSensitivity(), Qt::CaseInsensitive);
}

void tst_GridPanels::findWrapsPastAGroupRowToTheStartRow()
{
    // One group: its group row comes just before the row the search starts on, so the search reaches that row
    // again from a group row and must still look at the cells before the start.
    QStandardItemModel model;
    model.appendRow(
        {new QStandardItem("Ann"), new QStandardItem("Oslo"), new QStandardItem("x"), new QStandardItem("k")});
    model.appendRow(
        {new QStandardItem("Bob"), new QStandardItem("Rome"), new QStandardItem("y"), new QStandardItem("k")});
    Grid grid;
    grid.resize(640, 360);
    grid.setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);
    qobject_cast<GridColumn *>(view->getColumn(3))->setGroupIndex(0);
    QVERIFY(showActive(grid));
    QCoreApplication::processEvents();
    QCOMPARE(view->getRowCount(), 3);
    QCOMPARE(view->getRow(0).type(), GridRow::GroupRowType);

    GridFindPanelPrimitive *find = view->layout()->findPanel();
    view->showFindPanel();
    QVERIFY(QTest::qWaitFor([&] { return find->height() == find->sizeHintForHeight(); }));
    QLineEdit *edit = find->lineEdit()->lineEdit();
    QTest::keyClicks(edit, "Ann");
    QCOMPARE(view->focusedRowIndex(), 1);
    QCOMPARE(view->focusedColumnIndex(), 0);

    // From the town of Ann's row the only match lies before the start, past the group row.
    view->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    find->forwardClicked();
    QCOMPARE(view->focusedRowIndex(), 1);
    QCOMPARE(view->focusedColumnIndex(), 0);
}

void tst_GridPanels::findVisitsTheSearchableCellsRowByRow()
{
    // Every cell shows the text; the town is left out of the search, so Forward and Back step over it within a row
    // and across rows, and wrap at both ends of the grid.
    PanelGrid g;
    for (int row = 0; row < g.model.rowCount(); ++row)
        g.model.setItem(row, 2, new QStandardItem("x"));
    g.model.setHorizontalHeaderLabels({"Name", "Town", "Note"});
    for (int row = 0; row < g.model.rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            g.model.item(row, column)->setText(g.model.item(row, column)->text() + "x");
    g.view()->optionsref()->setFindColumnList({"Name", "Note"});
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    using Cell = QPair<int, int>;

    g.type("x");
    QCOMPARE(g.focus(), Cell(0, 0));
    const QVector<Cell> forward = {{0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 2}, {0, 0}};
    for (const Cell &cell : forward) {
        g.find()->forwardClicked();
        QCOMPARE(g.focus(), cell);
    }
    const QVector<Cell> back = {{3, 2}, {3, 0}, {2, 2}};
    for (const Cell &cell : back) {
        g.find()->backClicked();
        QCOMPARE(g.focus(), cell);
    }

    // From a cell left out of the search, the next match in either direction lies in the same row.
    g.view()->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    g.find()->forwardClicked();
    QCOMPARE(g.focus(), Cell(1, 2));
    g.view()->setCellFocus(1, 1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    g.find()->backClicked();
    QCOMPARE(g.focus(), Cell(1, 0));
}

void tst_GridPanels::findFilterNarrowsTheRows()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    GridModelController *controller = g.view()->modelController();
    g.find()->setFilterActive(true);
    QVERIFY(controller->findFilter()->isActive());
    g.type("o");
    QCOMPARE(controller->getRecordCount(), 3); // Oslo, Rome, Oslo
    g.type("oslo");
    QCOMPARE(controller->getRecordCount(), 2);
    QCOMPARE(controller->findFilter()->getPresentation(controller->findFilter()->condition()),
             QString("find filter: row in ()"));

    // The filter takes the columns as they are now, not as they were at the last search.
    QVERIFY(g.view()->removeColumn(1));
    controller->refresh();
    QCOMPARE(controller->getRecordCount(), 0);
    g.model.clear();
    controller->refresh();
    QCOMPARE(controller->getRecordCount(), 0);

    g.find()->setFilterActive(false);
    QVERIFY(!controller->findFilter()->isActive());
    QVERIFY(!controller->findFilter()->condition());
}

/// With Filter on, a shorter text brings rows back before the search, which starts at the first of them.
void tst_GridPanels::findFilterSearchesTheRowsOfTheNewText()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    GridModelController *controller = g.view()->modelController();
    g.find()->setFilterActive(true);
    g.type("rome");
    QCOMPARE(controller->getRecordCount(), 1);
    g.type("o");
    QCOMPARE(controller->getRecordCount(), 3);
    QCOMPARE(g.focus(), qMakePair(0, 1)); // Oslo, in Ann's row
    g.type("dan");
    QCOMPARE(g.focus(), qMakePair(0, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(g.find()->lineEdit()->lineEdit(), Qt::Key_Backspace);
    g.settle();
    QCOMPARE(controller->getRecordCount(), 4);
    QCOMPARE(g.view()->getRow(g.focus().first).modelRowIndex(), 0); // the first cell: Ann
}

/// The cross of a group tab shows its column again as the rows are regrouped: the filter takes in that column's text.
void tst_GridPanels::findFilterTakesInAColumnShownByUngrouping()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    GridModelController *controller = g.view()->modelController();
    auto *name = qobject_cast<GridColumn *>(g.view()->getColumn(0));
    // Grouped by the names, hidden as a grouped column is: no cell that is shown holds "ann".
    name->setGroupIndex(0);
    name->setVisible(false);
    g.settle();
    g.find()->setFilterActive(true);
    g.type("ann");
    QCOMPARE(controller->getRecordCount(), 0);

    GridGroupPanelPrimitive *panel = g.view()->layout()->groupingPanel();
    QCOMPARE(panel->tabs().size(), 1);
    g.click(panel->tabs()[0]->closeButtonGP());
    QVERIFY(name->isVisible());
    QCOMPARE(controller->getRecordCount(), 1);
    QCOMPARE(g.view()->getRow(0).modelRowIndex(), 0);
}

void tst_GridPanels::findFilterFollowsAColumnHiddenAndShown_data()
{
    QTest::addColumn<int>("viewType");
    QTest::newRow("table") << int(Grid::TableView);
    QTest::newRow("cards") << int(Grid::CardView);
}

/// With Filter on, hiding the only column that holds the text takes its rows away; showing it brings them back.
void tst_GridPanels::findFilterFollowsAColumnHiddenAndShown()
{
    QFETCH(int, viewType);
    PanelGrid g;
    QVERIFY(g.showAs(Grid::GridViewType(viewType)));
    QVERIFY(g.showFind());
    GridModelController *controller = g.base()->modelController();
    g.find()->setFilterActive(true);
    g.type("oslo");
    QCOMPARE(controller->getRecordCount(), 2);

    GridColumnBase *town = g.base()->getColumn(1);
    town->setVisible(false);
    g.settle();
    QCOMPARE(controller->getRecordCount(), 0);
    town->setVisible(true);
    g.settle();
    QCOMPARE(controller->getRecordCount(), 2);
    QCOMPARE(g.base()->getRow(0).modelRowIndex(), 0); // Ann
    QCOMPARE(g.base()->getRow(1).modelRowIndex(), 2); // Cid

    // Without the filter a hidden column leaves the rows as they are.
    g.find()->setFilterActive(false);
    town->setVisible(false);
    g.settle();
    QCOMPARE(controller->getRecordCount(), 4);
}

void tst_GridPanels::findRespectsTheOptions()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    g.view()->optionsref()->setFindEnabled(false);
    g.view()->showFindPanel();
    g.settle();
    QVERIFY(!g.find()->isPanelVisible());
    QVERIFY(!g.find()->hasEditFocus());

    // A list that names no column matches nothing, while the filter still compares every column.
    g.view()->optionsref()->setFindEnabled(true);
    QVERIFY(g.showFind());
    g.view()->setCellFocus(1, 0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    g.view()->optionsref()->setFindColumnList({"Nothing"});
    g.find()->setFilterActive(true);
    g.type("Rome");
    QCOMPARE(g.focus(), (QPair<int, int>(0, 0)));
    QCOMPARE(g.view()->modelController()->getRecordCount(), 1);
}

namespace {

/// How many pixels of `area` stand clearly apart in lightness from the colour that most of them have.
/// Where the pixels of an area stand out from its most common colour: the ink of a mark on its ground.
QRect inkOnGround(const QImage &image, const QRect &area)
{
    const QImage part = image.copy(area);
    QHash<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x)
            ++counts[part.pixel(x, y)];
    }
    const auto common = std::max_element(counts.cbegin(), counts.cend());
    const int ground = common == counts.cend() ? 0 : QColor(common.key()).lightness();
    return boundsOf(part, [ground](QRgb pixel) { return qAbs(QColor(pixel).lightness() - ground) > 60; });
}

int contrastingPixels(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb common = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(common))
            common = it.key();
    }
    const int ground = QColor(common).lightness();
    int contrasting = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            contrasting += qAbs(QColor(image.pixel(x, y)).lightness() - ground) > 60 ? 1 : 0;
    }
    return contrasting;
}

} // namespace

void tst_GridPanels::findButtonsKeepTheirCaptionsUnderThePointer()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    GridShadeButtonPrimitive *const buttons[] = {g.find()->backButton(), g.find()->forwardButton()};
    for (GridShadeButtonPrimitive *button : buttons) {
        const QRect onGrid = areaOnGrid(button);
        RealInput::moveTo(&g.grid, onGrid.center());
        QTRY_VERIFY(button->isMouseOver());
        g.settle();
        const QImage shot = g.grid.grab().toImage();
        saveShot(shot, QString("gridpanels-find-over-%1").arg(button->text().toLower()));
        // The caption stands out from the lit glass as it does from the glass at rest.
        QVERIFY2(contrastingPixels(shot, onGrid) > 20, qPrintable(button->text()));
    }
}

void tst_GridPanels::findKeepsItsControlsApartInANarrowGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("crossAtTheRight");
    QTest::newRow("the search box gives way") << 500 << true;
    QTest::newRow("narrower than the row") << 300 << false;
}

void tst_GridPanels::findKeepsItsControlsApartInANarrowGrid()
{
    QFETCH(int, width);
    QFETCH(bool, crossAtTheRight);
    PanelGrid g;
    g.grid.resize(width, 360);
    QVERIFY(showActive(g.grid));
    QVERIFY(g.showFind());
    GridFindPanelPrimitive *find = g.find();
    const QVector<GraphicPrimitive *> row = {find->lineEdit(), find->backButton(), find->forwardButton(),
                                             find->caseBox(),  find->filterBox(),  find->closeButton()};
    for (int i = 0; i + 1 < row.size(); ++i)
        QVERIFY2(row.at(i)->rect().right() < row.at(i + 1)->left(), qPrintable(QString::number(i)));
    QVERIFY(find->lineEdit()->width() >= find->lineEdit()->lineEdit()->minimumSizeHint().width());
    if (crossAtTheRight) {
        QVERIFY(find->lineEdit()->width() < KrvGridFindEditBoxMinWidth);
        QCOMPARE(find->closeButton()->rect().right(), find->width() - 1 - 3);
    }
    saveShot(g.grid.grab().toImage(), QString("gridpanels-find-%1").arg(width));
}

void tst_GridPanels::groupTabKeepsItsCaptionUnderThePointer()
{
    PanelGrid g;
    GridTabColumnPrimitive *tab = g.showGroupedByTown();
    QVERIFY(tab);
    const QRect onGrid = areaOnGrid(tab);
    // The caption's part of the tab, away from the cross at its right end.
    const QRect caption = onGrid.adjusted(0, 0, -onGrid.width() / 3, 0);
    RealInput::moveTo(&g.grid, QPoint(onGrid.center().x(), onGrid.bottom() + 60));
    QTRY_VERIFY(!tab->isMouseOver());
    g.settle();
    const int atRest = contrastingPixels(g.grid.grab().toImage(), caption);
    RealInput::moveTo(&g.grid, QPoint(caption.center().x(), caption.center().y()));
    QTRY_VERIFY(tab->isMouseOver());
    g.settle();
    const QImage shot = g.grid.grab().toImage();
    saveShot(shot, "gridpanels-group-tab-over");
    // The caption reads as well as it does at rest, not the sort mark alone.
    const int over = contrastingPixels(shot, caption);
    QVERIFY2(over * 10 >= atRest * 7, qPrintable(QString("%1 at rest, %2 under the pointer").arg(atRest).arg(over)));
}

void tst_GridPanels::groupTabShowsItsSortMark()
{
    PanelGrid g;
    GridTabColumnPrimitive *tab = g.showGroupedByTown();
    QVERIFY(tab);
    const QRect onGrid = areaOnGrid(tab);
    // The grouped column is sorted: its mark stands at the tab's left, before the caption.
    const int margin = g.grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &g.grid);
    const int side = g.grid.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &g.grid);
    const QRect mark(onGrid.left() + margin, onGrid.top(), side, onGrid.height());
    for (const bool over : {false, true}) {
        RealInput::moveTo(&g.grid, over ? onGrid.center() : QPoint(onGrid.center().x(), onGrid.bottom() + 60));
        QTRY_COMPARE(tab->isMouseOver(), over);
        g.settle();
        const QImage shot = g.grid.grab().toImage();
        saveShot(shot, over ? "gridpanels-group-tab-mark-over" : "gridpanels-group-tab-mark");
        const QRect ink = inkOnGround(shot, mark);
        QVERIFY2(ink.width() * 3 >= side && ink.height() * 3 >= side,
                 qPrintable(QString("%1x%2, %3").arg(ink.width()).arg(ink.height()).arg(over)));
    }
}

void tst_GridPanels::tabCaptionStopsShortOfTheCross_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("ending in a round letter") << "Issued";
    QTest::newRow("ending in a stem") << "Town";
    QTest::newRow("ending in a low letter") << "Customer";
}

void tst_GridPanels::tabCaptionStopsShortOfTheCross()
{
    QFETCH(QString, caption);
    PanelGrid g;
    g.model.setHorizontalHeaderLabels({"Name", caption});
    GridTabColumnPrimitive *tab = g.showGroupedByTown();
    QVERIFY(tab);
    RealInput::moveTo(&g.grid, QPoint(5, g.grid.height() - 5));
    QTRY_VERIFY(!tab->isMouseOver());
    g.settle();
    const QImage shot = g.grid.grab(areaOnGrid(tab)).toImage();
    saveShot(shot, "gridpanels-tab-" + caption);
    // The caption is white on the tab's glass and the cross is dark: no white may reach the cross's left edge.
    const QRect cross = tab->closeButtonGP()->rect();
    int white = 0;
    for (int x = cross.left() - 1; x <= cross.left() + 1; ++x)
        for (int y = 2; y < shot.height() - 2; ++y)
            white += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QCOMPARE(white, 0);
}

void tst_GridPanels::findTakesTheKeyboardFromAHostButton()
{
    // A host's window with its own Find button beside the grid.
    PanelGrid g;
    QWidget window;
    auto *list = new QLineEdit(&window);
    auto *button = new QToolButton(&window);
    button->setText("Find");
    QObject::connect(button, &QToolButton::clicked, [&g] { g.view()->showFindPanel(); });
    g.grid.setParent(&window);
    // The window must not take the grid with it.
    const auto giveBack = qScopeGuard([&g] { g.grid.setParent(nullptr); });
    button->setGeometry(0, 0, 80, 30);
    list->setGeometry(100, 0, 80, 30);
    g.grid.setGeometry(0, 40, 640, 360);
    window.resize(640, 400);
    QVERIFY(showActive(window));
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&g] {
        g.settle();
        return g.find()->height() == g.find()->sizeHintForHeight();
    }));
    QTest::keyClicks(QApplication::focusWidget(), "rome");
    g.settle();
    QCOMPARE(g.find()->lineEdit()->text(), QString("rome"));
    QCOMPARE(g.focus(), (QPair<int, int>(1, 1)));
}

void tst_GridPanels::aClickedCellTakesTheKeysFromTheFindBox_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("onTitle");
    QTest::newRow("table") << int(Grid::TableView) << "rome" << false;
    QTest::newRow("cards") << int(Grid::CardView) << "rome" << false;
    // An empty box takes Ctrl+A and Ctrl+C and copies nothing at all.
    QTest::newRow("cards, empty box") << int(Grid::CardView) << "" << false;
    QTest::newRow("card title") << int(Grid::CardView) << "rome" << true;
}

void tst_GridPanels::aClickedCellTakesTheKeysFromTheFindBox()
{
    // The search moves the focus to a match and leaves the keyboard in its box; a click on a cell then sends the keys
    // to the rows, so Ctrl+A and Ctrl+C copy the row clicked.
    QFETCH(int, viewType);
    QFETCH(QString, searched);
    QFETCH(bool, onTitle);
    PanelGrid g;
    QVERIFY(g.showAs(Grid::GridViewType(viewType)));
    QVERIFY(g.showFind());
    g.type("rome");
    QCOMPARE(g.focus(), (QPair<int, int>(1, 1)));
    if (searched.isEmpty()) {
        QLineEdit *edit = g.find()->lineEdit()->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        g.settle();
    }
    QVERIFY(g.find()->hasEditFocus());

    // Of a line of cards only the first is linked into the rows' chain; the pool holds them all.
    GridRowsLayoutEngine *engine = g.base()->layout()->rowsLayoutEngine();
    GridRowLayoutItem *cid = nullptr;
    for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
        GridRowLayoutItem *item = engine->getVirtualRowByIndex(i);
        if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == 2)
            cid = item;
    }
    QVERIFY(cid && cid->getCellGraphic(0));
    if (onTitle) {
        // Clear of the remove button at the title's right.
        GraphicPrimitive *card = cid->dataRowGP();
        const QRect title = static_cast<GridCardDataRowPrimitive *>(card)->titleRect();
        const QPoint point = card->mapViewportToSite(QPoint(title.left() + 10, title.center().y()));
        QTest::mouseMove(&g.grid, point);
        QTest::mouseClick(&g.grid, Qt::LeftButton, Qt::NoModifier, point);
        g.settle();
    } else {
        g.click(cid->getCellGraphic(0));
    }
    // The title moves the focus to the card and keeps the column.
    QCOMPARE(g.focus(), (QPair<int, int>(2, onTitle ? 1 : 0)));
    QVERIFY(!g.find()->hasEditFocus());

    QApplication::clipboard()->setText("before");
    QTest::keyClick(&g.grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&g.grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Cid\tOslo"));
    QCOMPARE(g.find()->lineEdit()->text(), searched);
}

void tst_GridPanels::groupPanelStaircase()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridGroupPanelPrimitive *panel = g.view()->layout()->groupingPanel();
    const int height = g.view()->optionsref()->groupsHeaderHeight();
    QCOMPARE(panel->height(), height);
    saveShot(g.grid.grab().toImage(), "gridpanels-group-empty");

    auto *name = qobject_cast<GridColumn *>(g.view()->getColumn(0));
    auto *town = qobject_cast<GridColumn *>(g.view()->getColumn(1));
    town->setGroupIndex(0);
    name->setGroupIndex(1);
    name->setGroupIndex(1); // a second tab for the same column is never made
    panel->insertColumn(0, town);
    panel->removeColumnAt(5);
    g.view()->requestUpdateLayout();
    g.settle();
    QCOMPARE(panel->tabs().size(), 2);
    GridTabColumnPrimitive *first = panel->tabs()[0];
    GridTabColumnPrimitive *second = panel->tabs()[1];
    QCOMPARE(first->column(), town);
    QCOMPARE(panel->getGraphicPrimitiveForColumn(name), second);
    QCOMPARE(krv_query_tab_column_primitive(second), second);
    QVERIFY(!krv_query_tab_column_primitive(panel));
    QCOMPARE(first->left(), KrvGridDefHeaderWidthIndent);
    QCOMPARE(second->left(), first->rect().right() + 1 + KrvGridDefHeaderWidthIndent);
    QCOMPARE(second->top(), first->top() + KrvGridDefHeaderHeightIndent);
    const int stairs = first->height() + KrvGridDefHeaderHeightIndent;
    const int expected = (height - stairs) / 2 < KrvGridDefHeaderHeightIndent ? stairs + 14 : height;
    QCOMPARE(panel->height(), expected);
    QVERIFY(first->width() >= 40 && first->width() <= 250);
    QVERIFY(first->closeButtonGP()->visibility());
    QCOMPARE(first->closeButtonGP()->rect().right(), first->width() - 1 - 5);
    // The cross stands out from its tab before the pointer comes near it.
    const QImage cross = g.grid.grab(areaOnGrid(first->closeButtonGP())).toImage();
    const int ground = cross.pixelColor(0, 0).lightness();
    int contrast = 0;
    for (int y = 0; y < cross.height(); ++y) {
        for (int x = 0; x < cross.width(); ++x)
            contrast = qMax(contrast, qAbs(cross.pixelColor(x, y).lightness() - ground));
    }
    QVERIFY2(contrast > 60, qPrintable(QString::number(contrast)));
    saveShot(g.grid.grab().toImage(), "gridpanels-group");

    panel->moveColumn(0, 1);
    QCOMPARE(panel->tabs()[1], first);
}

void tst_GridPanels::groupTabCrossUngroups()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridGroupPanelPrimitive *panel = g.view()->layout()->groupingPanel();
    auto *name = qobject_cast<GridColumn *>(g.view()->getColumn(0));
    auto *town = qobject_cast<GridColumn *>(g.view()->getColumn(1));
    town->setGroupIndex(0);
    name->setGroupIndex(1);
    g.view()->requestUpdateLayout();
    g.settle();

    // The cross takes its tab with it in mid-click.
    g.click(panel->tabs()[0]->closeButtonGP());
    QCOMPARE(town->groupIndex(), -1);
    QVERIFY(town->isVisible());
    QCOMPARE(panel->tabs().size(), 1);
    QCOMPARE(panel->tabs()[0]->column(), name);

    // Without grouping allowed, as on a field chooser's tab, the cross only shows the column.
    name->setGroupingEnabled(false);
    QVERIFY(panel->tabs().isEmpty());
    name->setVisible(false);
    auto *tab = new GridTabColumnPrimitive(panel, name);
    tab->closeButtonGP()->doClick(nullptr);
    QCOMPARE(name->groupIndex(), -1);
    QVERIFY(name->isVisible());
    delete tab;
}

void tst_GridPanels::groupTabsWrapBeforeTheButton()
{
    // Ten grouped columns do not fit one staircase in a grid 640 pixels wide; two more stay in the header.
    QStandardItemModel model(3, 12);
    QStringList captions;
    for (int column = 0; column < 12; ++column)
        captions << QString("Grouped column %1").arg(column);
    model.setHorizontalHeaderLabels(captions);
    Grid grid;
    grid.resize(640, 360);
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    QVERIFY(showActive(grid));
    for (int column = 0; column < 10; ++column) {
        qobject_cast<GridColumn *>(view->getColumn(column))->setGroupIndex(column);
        view->getColumn(column)->setVisible(false);
    }
    view->requestUpdateLayout();
    QCoreApplication::processEvents();

    GridGroupPanelPrimitive *panel = view->layout()->groupingPanel();
    const QList<GridTabColumnPrimitive *> tabs = panel->tabs();
    QCOMPARE(tabs.size(), 10);
    const int room = panel->fieldChooserButton()->left() - KrvGridDefHeaderWidthIndent;
    QVERIFY2(room > 300, qPrintable(QString::number(room)));
    int lines = 1;
    for (int i = 0; i < tabs.size(); ++i) {
        const QRect tab = tabs[i]->rect();
        QVERIFY2(tab.right() < room, qPrintable(QString("tab %1 ends at %2").arg(i).arg(tab.right())));
        QVERIFY2(tab.bottom() < panel->height(), qPrintable(QString("tab %1 below the panel").arg(i)));
        if (i == 0)
            continue;
        const QRect previous = tabs[i - 1]->rect();
        QVERIFY(!tab.intersects(previous));
        if (tab.left() < previous.left()) {
            // A new line starts at the left, below the lowest tab of the line before.
            ++lines;
            QCOMPARE(tab.left(), KrvGridDefHeaderWidthIndent);
            QCOMPARE(tab.top(), previous.bottom() + 1 + KrvGridDefHeaderHeightIndent);
        } else {
            QCOMPARE(tab.left(), previous.right() + 1 + KrvGridDefHeaderWidthIndent);
            QCOMPARE(tab.top(), previous.top() + KrvGridDefHeaderHeightIndent);
        }
    }
    QVERIFY(lines > 1);
    // The rows start below the panel, which has grown to hold every line.
    QVERIFY(view->layout()->columnsArea()->top() >= panel->rect().bottom());
    saveShot(grid.grab().toImage(), "gridpanels-group-wrapped");

    // Dropped just after the last tab, at the end of the lowest staircase, the eleventh column is grouped last.
    auto *last = qobject_cast<GridColumn *>(view->getColumn(10));
    GraphicPrimitive *header = static_cast<GridTableView *>(view)->layout()->columnHeader()->getPrimitiveByColumn(last);
    QVERIFY(header);
    const QRect end = areaOnGrid(tabs.last());
    RealInput::moveTo(&grid, areaOnGrid(header).center());
    QTest::qWait(50);
    RealInput::press();
    QTest::qWait(50);
    RealInput::glideTo(grid.mapToGlobal(QPoint(end.right() + 12, end.center().y())), 12);
    QTest::qWait(100);
    RealInput::release();
    QTRY_COMPARE(last->groupIndex(), 10);
}

void tst_GridPanels::quickCustomizationOpensOnTheScreen()
{
    // Twelve columns make a list taller than the room below a grid that stands at the bottom of the screen.
    QStandardItemModel model(3, 12);
    Grid grid;
    grid.setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    grid.resize(500, 150);
    grid.move(screen.left() + 40, screen.bottom() - 200);
    QVERIFY(showActive(grid));
    QVERIFY(QTest::qWaitFor([&] { return grid.geometry().bottom() > screen.bottom() - 100; }));

    GridColumnQuickButtonPrimitive *button = view->layout()->columnHeader()->quickButton();
    GridColumnsQuickCustomization *popup = button->popup();
    const QPoint point = areaOnGrid(button).center();
    QTest::mouseMove(&grid, point);
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const auto closing = qScopeGuard([popup] { popup->hide(); });

    const QRect placed = popup->frameGeometry();
    const QRect buttonOnScreen(grid.mapToGlobal(areaOnGrid(button).topLeft()), button->rect().size());
    // Placed below the button, it would run off the screen.
    QVERIFY(buttonOnScreen.bottom() + placed.height() > screen.bottom());
    QVERIFY2(
        screen.contains(placed),
        qPrintable(QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    // It opens above the button, which stays in sight, its left edge on the button's.
    QCOMPARE(placed.bottom(), buttonOnScreen.top() - 1);
    QCOMPARE(placed.left(), buttonOnScreen.left());
    saveShot(popup->grab().toImage(), "gridpanels-quick-above");
}

void tst_GridPanels::fieldChooserButtonLetsGoOfItsPressedLook()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridFieldChooserButtonPrimitive *button = g.view()->layout()->groupingPanel()->fieldChooserButton();
    const QRect onGrid = areaOnGrid(button);
    // What the screen shows of the button's glass, not a new rendering of the grid.
    const auto glassOnScreen = [&g, &onGrid] {
        const QImage shot = g.grid.screen()
                                ->grabWindow(g.grid.winId(), onGrid.x(), onGrid.y(), onGrid.width(), onGrid.height())
                                .toImage();
        int sum = 0;
        for (int x = 2; x < shot.width() - 2; ++x)
            sum += shot.pixelColor(x, 2).lightness();
        return sum / qMax(1, shot.width() - 4);
    };
    const int lit = QColor(Grid::themeManager()->shadePalette().color(QPalette::Light)).lightness();
    RealInput::moveTo(&g.grid, onGrid.center());
    QTRY_VERIFY(button->isMouseOver());
    for (const bool open : {true, false}) {
        // Two clicks in quick succession would make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 10);
        RealInput::click();
        QTRY_COMPARE(button->fieldChooser()->isFieldChooserVisible(), open);
        // Released under the pointer, the button is lit, as under a pointer that has not pressed it.
        QTRY_VERIFY2(qAbs(glassOnScreen() - lit) < 40, qPrintable(QString::number(glassOnScreen())));
    }
}

void tst_GridPanels::fieldChooserOpensUnderItsButton()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridGroupPanelPrimitive *panel = g.view()->layout()->groupingPanel();
    GridFieldChooserButtonPrimitive *button = panel->fieldChooserButton();
    GridFieldChooserPrimitive *window = button->fieldChooser();
    QCOMPARE(window->id(), 2);
    QCOMPARE(window->parentGP(), g.view()->layout());
    QVERIFY(!window->isFieldChooserVisible());
    const int side = button->sizeHint().width();
    QCOMPARE(side, int(0.7 * g.view()->optionsref()->groupsHeaderHeight()));
    QCOMPARE(button->rect(), QRect(panel->width() - side - 10, window->getPanelIndent() + 2, side, side));
    QVERIFY(button->visibility());

    // A double click toggles once: its second release does nothing.
    g.click(button);
    QVERIFY(window->isFieldChooserVisible());
    g.click(button);
    QVERIFY(!window->isFieldChooserVisible());
    RealInput::moveTo(&g.grid, g.onGrid(button));
    QTest::qWait(QApplication::doubleClickInterval() + 10);
    RealInput::doubleClick();
    QTRY_VERIFY(window->isFieldChooserVisible());
    QTest::qWait(QApplication::doubleClickInterval());
    g.settle();
    QVERIFY(window->isFieldChooserVisible());
    QVERIFY(window->shadow()->visibility());
    saveShot(g.grid.grab().toImage(), "gridpanels-fieldchooser-empty");

    // The tab at the window's top right holds the button with an indent on each side.
    const int indent = window->getPanelIndent();
    const QPoint windowCorner = window->mapToSite(QPoint(window->borderLeft(), window->borderTop()));
    const QPoint buttonCorner = button->mapToSite(QPoint(0, 0));
    QCOMPARE(windowCorner.y(), buttonCorner.y() - indent);
    QCOMPARE(windowCorner.x() + window->boundedRect().width(), buttonCorner.x() + side + indent);
    QCOMPARE(window->boundedRect().height(), 4 * indent + side + window->sizeHint().height());

    g.click(button);
    QVERIFY(!window->isFieldChooserVisible());

    // Disabled, the button goes and nothing opens the window.
    g.view()->optionsref()->setFieldChooserEnabled(false);
    g.settle();
    QVERIFY(!button->visibility());
    g.view()->showFieldChooser();
    QVERIFY(!g.view()->isFieldChooserVisible());
}

void tst_GridPanels::fieldChooserListsHiddenColumns()
{
    PanelGrid g;
    QVERIFY(showActive(g.grid));
    GridFieldChooserPrimitive *window = g.view()->layout()->fieldChooser();
    GridFieldChooserPanel *list = window->firstPanel();
    QVERIFY(list);
    QVERIFY(!window->secondPanel());
    QCOMPARE(list->provider()->title(), QString("Columns"));
    QCOMPARE(list->provider()->description(), QString("Drag and drop columns here to customize layout"));
    g.view()->showFieldChooser();
    g.settle();
    QVERIFY(list->isEmpty());
    // The list is as tall as its title is long.
    QVERIFY(list->height() >= QFontMetrics(list->getTitleFont()).horizontalAdvance("Columns"));

    auto *town = qobject_cast<GridColumn *>(g.view()->getColumn(1));
    town->setVisible(false);
    g.settle();
    QVERIFY(!list->isEmpty());
    GridTabColumnPrimitiveBase *tab = list->tabOf(town);
    QVERIFY(tab);
    QVERIFY(tab->visibility());
    QCOMPARE(tab->rect().topLeft(), QPoint(20, 0));
    QVERIFY(!list->tabOf(g.view()->getColumn(0))->visibility());
    saveShot(g.grid.grab().toImage(), "gridpanels-fieldchooser");

    // The tab's cross shows the column again, and the list keeps the tab for later.
    g.click(static_cast<GridTabColumnPrimitive *>(tab)->closeButtonGP());
    QVERIFY(town->isVisible());
    QCOMPARE(list->tabOf(town), tab);
    QVERIFY(!tab->visibility());
    QVERIFY(list->isEmpty());

    // Highlighted as a drop target only on a change.
    window->showDropTargetArea(true);
    QVERIFY(window->isDropTargetAreaShown());
    window->showDropTargetArea(true);
    window->showDropTargetArea(false);
    QVERIFY(!window->isDropTargetAreaShown());

    // A removed column takes its tab with it.
    QVERIFY(g.view()->removeColumn(1));
    g.settle();
    QVERIFY(!list->tabOf(town));
}

void tst_GridPanels::fieldChooserScrollsWhenTall()
{
    PanelGrid g;
    for (int i = 0; i < 30; ++i)
        g.model.appendColumn({new QStandardItem(QString::number(i))});
    g.grid.resize(640, 260);
    QVERIFY(showActive(g.grid));
    for (int i = 0; i < g.view()->getColumnCount(); ++i)
        g.view()->getColumn(i)->setVisible(i == 0);
    g.view()->showFieldChooser();
    g.settle();
    GridFieldChooserPrimitive *window = g.view()->layout()->fieldChooser();
    GridFieldChooserPanel *list = window->firstPanel();
    const int indent = window->getPanelIndent();
    const int button = g.view()->layout()->groupingPanel()->fieldChooserButton()->sizeHint().height();
    QCOMPARE(list->height(), g.view()->layout()->height() - button - 5 * indent);
    QVERIFY(list->viewSize().height() > list->height());
    QVERIFY(list->isVerScrollBarVisible());
    const int tabs = list->tabOf(g.view()->getColumn(1))->width();
    QVERIFY(list->width() >= 20 + tabs + list->scrollVer()->sizeHint().width());

    // One notch of the wheel over the list moves it by whole tabs, as far as a notch moves any list.
    const QPoint over = areaOnGrid(list).center();
    QWheelEvent wheel(over, g.grid.mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&g.grid, &wheel);
    g.settle();
    const int tab = list->tabOf(g.view()->getColumn(1))->height();
    QCOMPARE(list->scrollVer()->value(), QApplication::wheelScrollLines() * tab);
}

void tst_GridPanels::fieldChooserListsBandsBesideColumns()
{
    QStandardItemModel model(3, 2);
    Grid grid;
    grid.resize(640, 360);
    grid.setViewType(Grid::BandedTableView);
    grid.rootView()->setModel(&model);
    QVERIFY(showActive(grid));
    grid.rootView()->showFieldChooser();
    QCoreApplication::processEvents();
    GridFieldChooserPrimitive *window = grid.rootView()->layout()->fieldChooser();
    GridFieldChooserPanel *columns = window->firstPanel();
    GridFieldChooserPanel *bands = window->secondPanel();
    QVERIFY(bands);
    QCOMPARE(bands->provider()->title(), QString("Bands"));
    QCOMPARE(bands->provider()->description(), QString("Drag and drop bands here to customize layout"));
    // The bands stand to the left, both lists as tall as the taller.
    QCOMPARE(columns->left(), bands->rect().right() + 1);
    QCOMPARE(columns->height(), bands->height());
    QCOMPARE(window->sizeHint(), QSize(columns->width() + bands->width(), columns->height()));
    saveShot(grid.grab().toImage(), "gridpanels-fieldchooser-bands");
}

void tst_GridPanels::columnsOfAHiddenBandAreListedWithTheBand()
{
    QStandardItemModel model(3, 3);
    Grid grid;
    grid.resize(640, 360);
    grid.setViewType(Grid::BandedTableView);
    auto *view = static_cast<GridBandedTableView *>(grid.rootView());
    view->setModel(&model);
    GridTableBand *amounts = view->addBand("Amounts");
    for (int i = 1; i < 3; ++i)
        static_cast<GridBandedTableColumn *>(view->getColumn(i))->setBandIndex(view->getBandIndex(amounts));
    QVERIFY(showActive(grid));
    view->showFieldChooser();
    GridFieldChooserPrimitive *window = view->layout()->fieldChooser();
    GridFieldChooserPanel *columns = window->firstPanel();
    GridFieldChooserPanel *bands = window->secondPanel();
    const auto listed = [](GridFieldChooserPanel *list, GridColumnBase *column) {
        QCoreApplication::processEvents();
        GridTabColumnPrimitiveBase *tab = list->tabOf(column);
        return tab && tab->visibility();
    };
    const auto clickCross = [&grid](GridFieldChooserPanel *list, GridColumnBase *column) {
        GraphicPrimitive *cross = static_cast<GridTabColumnPrimitive *>(list->tabOf(column))->closeButtonGP();
        const QPoint point = areaOnGrid(cross).center();
        QTest::mouseMove(&grid, point);
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, point, QApplication::doubleClickInterval() + 10);
    };

    // The band's entry brings back what went with it; its columns have no cross of their own that could not.
    amounts->setVisible(false);
    QVERIFY(listed(bands, amounts));
    QVERIFY(!listed(columns, view->getColumn(1)));
    QVERIFY(columns->isEmpty());

    // A column hidden on its own is listed, inside a hidden band too, and its cross shows it within its band.
    GridColumnBase *first = view->getColumn(1);
    first->setVisible(false);
    QVERIFY(listed(columns, first));
    clickCross(columns, first);
    QVERIFY(first->isVisible());
    QVERIFY(!listed(columns, first));
    clickCross(bands, amounts);
    QVERIFY(view->isColumnVisible(first));
    QVERIFY(view->isColumnVisible(view->getColumn(2)));
    QVERIFY(!listed(bands, amounts));
}

void tst_GridPanels::cardTabBoxesReadOnTheirTabAtEveryZoom()
{
    PanelGrid g;
    QVERIFY(g.showAs(Grid::CardView));
    g.grid.rootView()->showFieldChooser();
    g.settle();
    GridFieldChooserPrimitive *chooser = g.grid.rootView()->layout()->fieldChooser();
    QTRY_VERIFY(chooser->isFieldChooserVisible() && chooser->height() > 0);
    auto *tab =
        qobject_cast<GridCardColumnTabPrimitive *>(chooser->firstPanel()->tabOf(g.grid.rootView()->getFirstColumn()));
    QVERIFY(tab);
    const auto boxOnGrid = [tab] { return areaOnGrid(tab->checkBox()); };
    // The box's ink: the pixels that stand out from the tab's glass around them.
    const auto ink = [&g, &boxOnGrid](const QString &name) {
        g.settle();
        const QImage shot = g.grid.grab().toImage();
        saveShot(shot, name);
        return inkOnGround(shot, boxOnGrid());
    };

    RealInput::moveTo(&g.grid, QPoint(10, g.grid.height() - 10));
    QTRY_VERIFY(!tab->isMouseOver());
    const QRect atRest = ink("gridpanels-card-tab");
    // The check mark is drawn, not just the corners of a faint frame.
    QVERIFY2(atRest.width() * 2 >= boxOnGrid().width() && atRest.height() * 2 >= boxOnGrid().height(),
             qPrintable(QString("%1x%2 of %3x%4")
                            .arg(atRest.width())
                            .arg(atRest.height())
                            .arg(boxOnGrid().width())
                            .arg(boxOnGrid().height())));

    // The tab keeps its size whatever the zoom of the cards, and so does its box.
    for (const double zoom : {0.5, 2.0}) {
        g.grid.rootView()->optionsref()->setZoomFactor(zoom);
        g.grid.rootView()->requestUpdateLayout();
        QCOMPARE(ink(QString("gridpanels-card-tab-zoom%1").arg(zoom * 100)), atRest);
    }
    g.grid.rootView()->optionsref()->setZoomFactor(1.0);
    g.grid.rootView()->requestUpdateLayout();

    // Under the pointer the glass is lit; the box still stands out from it.
    RealInput::moveTo(&g.grid, boxOnGrid().center() - QPoint(boxOnGrid().width(), 0));
    QTRY_VERIFY(tab->isMouseOver());
    const QRect lit = ink("gridpanels-card-tab-over");
    QVERIFY2(lit.width() * 2 >= boxOnGrid().width() && lit.height() * 2 >= boxOnGrid().height(),
             qPrintable(QString("%1x%2").arg(lit.width()).arg(lit.height())));
}

QTEST_MAIN(tst_GridPanels)
#include "tst_gridpanels.moc"
