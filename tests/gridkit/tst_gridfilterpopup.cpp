/*
 * Checks a grid's column filter popups by comparing three things: the rows of the popup's value
 * list, the condition that OK or a link leaves on the column, and the records that the grid then
 * shows. A test builds its own FilterGrid, opens a popup from it, ticks values through the list's
 * model or with real input, and reads the outcome back from the condition and the grid. Value rows
 * are found by their text, so a text must be listed before it can be ticked. Tests that move the
 * real pointer activate the grid's window first, because they aim at places on the screen.
 */
#include "ActiveWindow.h"
#include "Pictures.h"
#include "RealInput.h"

#include <KrvFilterHistoryPopupPrimitive.h>
#include <KrvFilterPopupWidget.h>
#include <KrvFilterValueModel.h>
#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnFilterPopup.h>
#include <KrvGridColumnHeaderButtons.h>
#include <KrvGridColumnHeaderItem.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEmbedControlPrimitives.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterPanelPrimitive.h>
#include <KrvGridFilterValueCondition.h>
#include <KrvGridModelController.h>
#include <KrvGridSelection.h>
#include <KrvGridShadeButtonPrimitive.h>
#include <KrvGridStringEditor.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>
#include <KrvTextLink.h>

#include <QApplication>
#include <QDir>
#include <QStandardItemModel>
#include <QTest>

using namespace Korvan;

namespace {

// The numbers are the model's column indexes and also the places in a row's string list, so the
// order here must match the rows given to FilterGrid.
enum Column { Name = 0, Town = 1, Code = 2 };

/// A shown grid over names, towns and codes; one town is blank.
struct FilterGrid
{
    // Tests count on these rows: Oslo comes twice, so it must merge into one value; Eve's town is
    // null, the only blank; and b22 is the only code that is not two characters long.
    explicit FilterGrid(const QList<QStringList> &rows = {{"Ann", "Oslo", "a1"},
                                                          {"Bob", "Rome", "b22"},
                                                          {"Cid", "Oslo", "c1"},
                                                          {"Dan", "Lima", "d1"},
                                                          {"Eve", QString(), "e1"}})
    {
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            // A null string becomes an item without data, whose value is an invalid QVariant, the
            // same value that the blanks links filter on. An empty string that is not null would
            // be stored as text instead.
            for (const QString &text : row)
                items.append(text.isNull() ? new QStandardItem : new QStandardItem(text));
            model.appendRow(items);
        }
        model.setHorizontalHeaderLabels({"Name", "Town", "Code"});
        grid.resize(640, 360);
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
    }

    // The cast is unchecked and holds because the constructor chose Grid::TableView.
    GridTableView *view() const { return static_cast<GridTableView *>(grid.rootView()); }
    GridColumn *column(int index) const { return qobject_cast<GridColumn *>(view()->getColumn(index)); }
    GridFilter *filter() const { return view()->filter(); }
    int records() const { return view()->modelController()->getRecordCount(); }
    GridTableColumnFilterButton *button(int index) const
    {
        auto *layout = static_cast<GridTableViewPrimitive *>(view()->layout());
        return layout->columnHeader()->getPrimitiveByColumn(column(index))->filterButton();
    }
    /// Opens the column's popup as a press on its filter button does.
    GridColumnFilterPopup *open(int index)
    {
        // The press goes straight to the button without a pointer, so this works even for a grid
        // that was never shown.
        button(index)->mousePressEvent(QPoint(), nullptr);
        return popup(index);
    }
    GridColumnFilterPopup *popup(int index) const
    {
        // Null while the column has no popup, for instance after OK removed its condition.
        return qobject_cast<GridColumnFilterPopup *>(column(index)->filterPopup());
    }
    /// Opens the column's popup by the pointer: over the header first, which shows its filter button, then a click on
    /// the button. False when the button or the popup does not show.
    bool clickButton(int index)
    {
        GridTableColumnFilterButton *funnel = button(index);
        // Aims at the middle of the header, 2 below its top. The wait that follows lets the hover
        // reach the header before the pointer goes on to the button.
        RealInput::moveTo(&grid, funnel->parentGP()->mapViewportToSite(QPoint(funnel->parentGP()->width() / 2, 2)));
        if (!QTest::qWaitFor([&] { return funnel->parentGP()->isMouseOverRecursive(); }))
            return false;
        RealInput::moveTo(&grid, funnel->mapViewportToSite(QPoint(funnel->width() / 2, funnel->height() / 2)));
        RealInput::click();
        if (!QTest::qWaitFor([&] { return popup(index) && popup(index)->isVisible(); }))
            return false;
        settle();
        return true;
    }
    // Handles waiting events, paints at once, then handles what the painting posted, so that
    // positions read afterwards belong to an up-to-date grid.
    void settle()
    {
        QCoreApplication::processEvents();
        grid.repaint();
        QCoreApplication::processEvents();
    }

    // Declared before the grid, so the grid is destroyed first and never outlives the model it
    // shows.
    QStandardItemModel model;
    Grid grid;
};

FilterValueModel *values(GridColumnFilterPopup *popup)
{
    return popup->popupWidget()->valueModel();
}

// A text's place in this list is its row in the value model; tick() and ticked() use indexOf() on
// it as the row number.
QStringList texts(GridColumnFilterPopup *popup)
{
    QStringList list;
    for (const FilterValueModel::DataItem &item : values(popup)->items())
        list.append(item.text);
    return list;
}

/// Ticks the row of a text as a click on its box does.
void tick(GridColumnFilterPopup *popup, const QString &text, bool checked = true)
{
    FilterValueModel *model = values(popup);
    const int row = texts(popup).indexOf(text);
    // A failed check leaves only this helper: the calling test runs on, with the failure recorded.
    QVERIFY2(row >= 0, qPrintable(text));
    // Column 0 is the check box. The write uses setData()'s default edit role, since the model
    // refuses the check state role, as valueModelContract() shows.
    QVERIFY(model->setData(model->index(row, 0), checked));
}

// A text that is not in the list counts as unticked, so a false result does not prove that the row
// is there.
bool ticked(GridColumnFilterPopup *popup, const QString &text)
{
    const int row = texts(popup).indexOf(text);
    return row >= 0 && values(popup)->items()[row].checked;
}

// An empty set can mean that there is no condition. The operator is not part of the result: Equal
// and NotEqual on the same value look alike here, so blanksLinks() compares the operator as well.
QSet<QVariant> conditionValues(GridColumn *column)
{
    return column->filterCondition() ? column->filterCondition()->values() : QSet<QVariant>();
}

// Takes the records in the view's order and maps them back to model rows. With Oslo filtered,
// records 0 and 1 are model rows 0 and 2, which gives Ann and Cid.
QStringList shownNames(const FilterGrid &g)
{
    QStringList names;
    for (int record = 0; record < g.records(); ++record)
        names.append(g.model.item(g.view()->modelController()->getModelRowIndexByRecord(record), Name)->text());
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and cancelledTicksAreUndone()
// once for each row that its _data slot adds.
class tst_GridFilterPopup : public QObject
{
    Q_OBJECT

private slots:
    void valueListIsSortedAndMerged();
    void sharedTextFiltersOnEveryValue();
    void longListKeepsEachTextOnce();
    void hiddenValuesStayHidden();
    void valueModelContract();
    void ticksFollowTheSelection();
    void okButtonState();
    void okBuildsTheColumnConditions();
    void blanksLinks();
    void popupLivesWithItsCondition();
    void balloonShape();
    void filterByPopupsWithThePointer();
    void filterByThePopupsKeys();
    void valueListIsAsWideAsItsValues();
    void popupAtTheScreensEdgeStaysWhole();
    void cancelledTicksAreUndone_data();
    void cancelledTicksAreUndone();
};

void tst_GridFilterPopup::valueListIsSortedAndMerged()
{
    FilterGrid g({{"1", "b"}, {"2", "a"}, {"3", "B"}, {"4", "a"}});
    GridColumnFilterPopup *popup = g.open(Town);
    QVERIFY(popup);
    // The two records with "a" share one row, while "B" and "b" stay apart. Capitals sort first,
    // as their character codes are lower.
    QCOMPARE(texts(popup), QStringList({"B", "a", "b"}));
    QCOMPARE(values(popup)->items()[1].value, QVariant("a"));
    // Both records hold the same value, so nothing is kept beside it; moreValues is for different
    // values that show the same text.
    QVERIFY(values(popup)->items()[1].moreValues.isEmpty());
    for (const FilterValueModel::DataItem &item : values(popup)->items())
        QVERIFY(!item.checked);

    // Only the records that pass the view's filters at the time count.
    popup->close();
    g.view()->hideFilterPanel();
    // This condition is set on the filter directly and not by a popup. It passes only the record
    // named 1, whose town is "b", so the reopened list must shrink to that one row.
    auto *group = new GridFilterGroupCondition(g.filter());
    group->addValue(Name, Qt::DisplayRole, "1");
    g.filter()->setCondition(group, false);
    g.filter()->setActive(true);
    QCOMPARE(g.records(), 1);
    QCOMPARE(texts(g.open(Town)), QStringList({"b"}));
}

void tst_GridFilterPopup::sharedTextFiltersOnEveryValue()
{
    // The column cuts its texts at four characters, so two towns show one text.
    FilterGrid g({{"Ann", "Oslo-1"}, {"Bob", "Rome"}, {"Cid", "Oslo-2"}, {"Dan", "Oslo-1"}});
    auto *repository = qobject_cast<GridStringEditorRepository *>(g.column(Town)->editorRepository());
    QVERIFY(repository);
    repository->setMaxLength(4);
    GridColumnFilterPopup *popup = g.open(Town);
    QCOMPARE(texts(popup), QStringList({"Oslo", "Rome"}));
    // Oslo-1 is met first and becomes the row's value, Oslo-2 goes beside it, and Dan's second
    // Oslo-1 adds nothing.
    QCOMPARE(values(popup)->items()[0].value, QVariant("Oslo-1"));
    QCOMPARE(values(popup)->items()[0].moreValues, QVector<QVariant>({"Oslo-2"}));
    tick(popup, "Oslo");
    popup->okButton()->click();
    // The condition has to hold the full values: the cut text "Oslo" equals no cell of the model
    // and would filter out all rows.
    QCOMPARE(conditionValues(g.column(Town)), QSet<QVariant>({"Oslo-1", "Oslo-2"}));
    // Every row that showed the ticked text stays.
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid", "Dan"}));
}

void tst_GridFilterPopup::longListKeepsEachTextOnce()
{
    // Enough texts for the list's index to grow several times while texts come back: each key shows as one text,
    // its first value first and its second beside it, in three passes in a scrambled order.
    constexpr int keys = 150;
    QList<QStringList> rows;
    // Pass 1 brings the first values, pass 2 a second value for texts already listed, and the last
    // pass repeats the first, which must add nothing.
    for (const int pass : {1, 2, 1}) {
        for (int i = 0; i < keys; ++i) {
            // 37 and 150 have no common factor, so i * 37 % 150 meets each key once in a pass: 0,
            // 37, 74, 111, 148, 35 and so on. Padding to three digits makes the order of the texts
            // the order of the numbers.
            const QString key = QStringLiteral("%1").arg(i * 37 % keys, 3, 10, QLatin1Char('0'));
            // The name is the row's number so far, which keeps names unique. In pass 2, i = 1
            // gives name "151" and town "037-2", which the column shows as "037".
            rows.append({QString::number(rows.size()), QStringLiteral("%1-%2").arg(key).arg(pass)});
        }
    }
    FilterGrid g(rows);
    auto *repository = qobject_cast<GridStringEditorRepository *>(g.column(Town)->editorRepository());
    QVERIFY(repository);
    repository->setMaxLength(3);
    const QVector<FilterValueModel::DataItem> &items = values(g.open(Town))->items();
    QCOMPARE(items.size(), keys);
    for (int i = 0; i < keys; ++i) {
        const QString key = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        QCOMPARE(items[i].text, key);
        QCOMPARE(items[i].value, QVariant(key + "-1"));
        QCOMPARE(items[i].moreValues, QVector<QVariant>({key + "-2"}));
    }
}

void tst_GridFilterPopup::hiddenValuesStayHidden()
{
    FilterGrid g;
    auto *repository = qobject_cast<GridStringEditorRepository *>(g.column(Code)->editorRepository());
    repository->setEchoMode(QLineEdit::Password);
    GridColumnFilterPopup *popup = g.open(Code);
    const QStringList shown = texts(popup);
    // Masked as in the cells: one row for each length, none in the clear.
    QCOMPARE(shown.size(), 2);
    for (const QString &text : shown) {
        // A mask depends only on the length, so a filler text as long as the shown one must give
        // the same mask.
        QCOMPARE(text, repository->valueToDisplayText(QString(text.size(), 'x')));
        QVERIFY(!text.contains('1'));
    }
    // The first row is the shorter mask, behind which stand a1, c1, d1 and e1. Ticking it must
    // filter on all four values and leave out only b22.
    tick(popup, shown.first());
    popup->okButton()->click();
    QCOMPARE(g.records(), 4); // every code of two characters
    g.view()->hideFilterPanel();

    // Without echo all five codes show as an empty text and so fall into a single row.
    repository->setEchoMode(QLineEdit::NoEcho);
    QCOMPARE(texts(g.open(Code)), QStringList({QString()}));
}

void tst_GridFilterPopup::valueModelContract()
{
    FilterGrid g;
    FilterValueModel *model = values(g.open(Town));
    // The blank sorts first, so the rows are 0 blank, 1 Lima, 2 Oslo and 3 Rome; the row numbers
    // below rest on this. QString compares null and empty as equal, so this does not tell which of
    // them the model gives.
    QCOMPARE(texts(g.open(Town)), QStringList({QString(), "Lima", "Oslo", "Rome"}));
    QCOMPARE(model->columnCount(), 2);
    const QModelIndex box = model->index(2, 0);
    QCOMPARE(model->rowCount(box), 0);
    QCOMPARE(model->columnCount(box), 0);
    QVERIFY(!model->index(0, 0, box).isValid());
    // Four rows and two columns make row 4 and column 2 the first ones out of range.
    QVERIFY(!model->index(4, 0).isValid());
    QVERIFY(!model->index(0, 2).isValid());
    QVERIFY(!model->parent(box).isValid());
    QCOMPARE(model->flags(box), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(model->flags(model->index(2, 1)), Qt::ItemIsEnabled);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model->data(box), QVariant(false));
    // The check state role answers with a bool and not with a Qt::CheckState.
    QCOMPARE(model->data(box, Qt::CheckStateRole), QVariant(false));
    QCOMPARE(model->data(model->index(2, 1), Qt::EditRole), QVariant("Oslo"));
    QVERIFY(!model->data(model->index(2, 1), Qt::CheckStateRole).isValid());
    QVERIFY(!model->data(box, Qt::ToolTipRole).isValid());
    QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant("Boolean"));
    // A vertical header and a tool tip role still get an answer here; a section past the two
    // columns does not.
    QCOMPARE(model->headerData(1, Qt::Vertical, Qt::ToolTipRole), QVariant("Integer"));
    QVERIFY(!model->headerData(2, Qt::Horizontal).isValid());

    QVERIFY(!model->setData(box, true, Qt::CheckStateRole));
    QVERIFY(!model->setData(QModelIndex(), true));
    QCOMPARE(model->data(box), QVariant(false));
    // The text column is not flagged as editable, which keeps views from editing it, yet setData()
    // from code still writes it.
    QVERIFY(model->setData(model->index(2, 1), "Bergen"));
    QCOMPARE(model->items()[2].text, QString("Bergen"));
}

void tst_GridFilterPopup::ticksFollowTheSelection()
{
    FilterGrid g;
    GridColumnFilterPopup *popup = g.open(Town);
    // The value list is a grid view of its own, with its own controller and selection. A tick set
    // in the model must show up in that selection, and an untick must leave it.
    GridViewBase *list = popup->popupWidget()->getGridView();
    GridModelController *controller = list->modelController();
    tick(popup, "Oslo");
    QVERIFY(controller->isRowSelected(controller->getGridRow(2)));
    QVERIFY(!controller->isRowSelected(controller->getGridRow(1)));
    tick(popup, "Oslo", false);
    QVERIFY(!controller->isRowSelected(controller->getGridRow(2)));

    // Direct children come in the order of their creation. Tests pick links by index, so this
    // comparison also pins what the indexes mean: 0 blanks, 1 no blanks, 2 select all, 3 unselect
    // all.
    const auto links = popup->popupWidget()->findChildren<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList captions;
    for (TextLinkButton *link : links)
        captions.append(link->text());
    QCOMPARE(captions, QStringList({"(Blanks)", "(No blanks)", "(Select All)", "(Unselect All)"}));
    links[2]->click();
    for (int row = 0; row < 4; ++row) {
        QVERIFY(values(popup)->items()[row].checked);
        QVERIFY(controller->isRowSelected(controller->getGridRow(row)));
    }
    links[3]->click();
    for (int row = 0; row < 4; ++row) {
        QVERIFY(!values(popup)->items()[row].checked);
        QVERIFY(!controller->isRowSelected(controller->getGridRow(row)));
    }
}

void tst_GridFilterPopup::okButtonState()
{
    FilterGrid g;
    GridColumnFilterPopup *popup = g.open(Town);
    // Nothing is ticked and the column has no condition to remove, so OK would have nothing to do.
    QVERIFY(!popup->okButton()->isEnabled());
    tick(popup, "Rome");
    QVERIFY(popup->okButton()->isEnabled());
    tick(popup, "Rome", false);
    QVERIFY(!popup->okButton()->isEnabled());
    tick(popup, "Rome");
    popup->okButton()->click();

    // With a condition of its own OK stays usable even with nothing ticked, which removes the condition.
    popup = g.open(Town);
    QVERIFY(popup->hasCondition());
    tick(popup, "Rome", false);
    QVERIFY(popup->okButton()->isEnabled());
}

void tst_GridFilterPopup::okBuildsTheColumnConditions()
{
    FilterGrid g;
    GridColumnFilterPopup *towns = g.open(Town);
    tick(towns, "Oslo");
    tick(towns, "Rome");
    towns->okButton()->click();
    QVERIFY(!towns->isVisible());
    GridFilterValueCondition *own = g.column(Town)->filterCondition();
    QVERIFY(own);
    QCOMPARE(own->valueOperator(), GridFilterCondition::Equal);
    QCOMPARE(own->modelColumn(), int(Town));
    // Both ticks land in one condition as a set, so a record passes with either town.
    QCOMPARE(own->values(), QSet<QVariant>({"Oslo", "Rome"}));
    QVERIFY(g.view()->isFilterPanelVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Bob", "Cid"}));

    // A second column joins the first by AND, and its list holds only what the first lets through.
    GridColumnFilterPopup *names = g.open(Name);
    // Dan's Lima and Eve's blank fail the town condition, so their names are not offered.
    QCOMPARE(texts(names), QStringList({"Ann", "Bob", "Cid"}));
    tick(names, "Bob");
    tick(names, "Cid");
    names->okButton()->click();
    GridFilterGroupCondition *root = g.filter()->condition();
    QVERIFY(root);
    QCOMPARE(root->groupOperator(), GridFilterCondition::AND);
    QCOMPARE(root->count(), 2);
    QCOMPARE(shownNames(g), QStringList({"Bob", "Cid"}));
    // Each of the two clicks on OK left one filter in the history.
    QCOMPARE(g.filter()->history()->count(), 2);
}

void tst_GridFilterPopup::blanksLinks()
{
    FilterGrid g;
    GridColumnFilterPopup *popup = g.open(Town);
    QTRY_VERIFY(popup->isVisible());
    // This tick must not matter: the link applies the blank alone, so Oslo is absent from the
    // condition below.
    tick(popup, "Oslo");
    auto links = popup->popupWidget()->findChildren<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly);
    links[0]->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(g.column(Town)->filterCondition()->valueOperator(), GridFilterCondition::Equal);
    // A blank is kept as an invalid QVariant, the value of Eve's empty item.
    QCOMPARE(conditionValues(g.column(Town)), QSet<QVariant>({QVariant()}));
    QCOMPARE(shownNames(g), QStringList({"Eve"}));
    QVERIFY(g.view()->isFilterPanelVisible());

    popup = g.open(Town);
    // The links were collected at the first opening. Using them again relies on the popup living
    // on while its column has a condition.
    links[1]->click();
    QCOMPARE(g.column(Town)->filterCondition()->valueOperator(), GridFilterCondition::NotEqual);
    QCOMPARE(conditionValues(g.column(Town)), QSet<QVariant>({QVariant()}));
    QCOMPARE(shownNames(g), QStringList({"Ann", "Bob", "Cid", "Dan"}));
}

void tst_GridFilterPopup::popupLivesWithItsCondition()
{
    FilterGrid g;
    GridColumnFilterPopup *popup = g.open(Town);
    tick(popup, "Lima");
    popup->okButton()->click();
    // The same popup comes back with its ticks.
    QCOMPARE(g.open(Town), popup);
    QVERIFY(ticked(popup, "Lima"));

    // Nothing ticked: the condition goes at once, the popup after its click, and the filter with them.
    QPointer<GridColumnFilterPopup> watch(popup);
    tick(popup, "Lima", false);
    popup->okButton()->click();
    QVERIFY(!g.column(Town)->filterCondition());
    QVERIFY(!g.column(Town)->filterPopup());
    QVERIFY(!g.view()->isFilterPanelVisible());
    QVERIFY(!g.filter()->isActive());
    QCOMPARE(g.records(), 5);
    // The column lets go of the popup at once, but it is deleted only after its own button's click
    // has returned. QTRY_VERIFY runs the event loop until the QPointer turns null.
    QTRY_VERIFY(!watch);

    // Closing the filter panel forgets the popups: the next one starts with nothing ticked.
    popup = g.open(Town);
    tick(popup, "Rome");
    popup->okButton()->click();
    watch = popup;
    g.view()->hideFilterPanel();
    // No click of the popup is running here, so it must be gone as soon as hideFilterPanel()
    // returns, without the event loop.
    QVERIFY(!watch);
    QVERIFY(!g.column(Town)->filterCondition());
    popup = g.open(Town);
    QVERIFY(popup != nullptr);
    for (const FilterValueModel::DataItem &item : values(popup)->items())
        QVERIFY(!item.checked);

    // A long list asks for no more than 350 pixels.
    QList<QStringList> many;
    for (int i = 0; i < 200; ++i)
        many.append({QString::number(i), QString::number(i)});
    FilterGrid big(many);
    QCOMPARE(big.open(Town)->heightHint(), 350);
    // The four towns need less than the limit, so the hint follows the content and is not fixed at
    // 350.
    QVERIFY(g.open(Town)->heightHint() < 350);
}

void tst_GridFilterPopup::balloonShape()
{
    FilterGrid g;
    GridColumnFilterPopup *popup = g.open(Town);
    // The mask is made for a given size without showing the popup, which keeps the points below
    // exact: the arrow stands at the middle, 200 / 2 = 100.
    popup->updateMask(QSize(200, 300));
    const QRegion mask = popup->mask();
    QVERIFY(mask.contains(QPoint(100, 3))); // the arrow's tip
    QVERIFY(!mask.contains(QPoint(100, 2)));
    // At y 10 the arrow is 7 of its 10 rows down, so its half width is 7.5 * 7 / 10 = 5.25 and it
    // spans 94.75 to 105.25. So 95 is inside, while 92 and 108 are outside.
    QVERIFY(mask.contains(QPoint(95, 10))); // its sides run from 92.5 and 107.5 at 13 to the tip
    QVERIFY(!mask.contains(QPoint(92, 10)));
    QVERIFY(!mask.contains(QPoint(108, 10)));
    QVERIFY(mask.contains(QPoint(20, 14))); // the body starts at 13
    QVERIFY(!mask.contains(QPoint(20, 11)));
    // The body keeps clear of the widget's edges, so points 1 or 2 pixels from them are outside
    // the mask.
    QVERIFY(!mask.contains(QPoint(1, 150)));
    QVERIFY(!mask.contains(QPoint(198, 150)));
    QVERIFY(mask.contains(QPoint(100, 295)));
    QVERIFY(!mask.contains(QPoint(100, 298)));
}

void tst_GridFilterPopup::filterByPopupsWithThePointer()
{
    FilterGrid g;
    QVERIFY(showActive(g.grid));
    g.settle();
    // The popup is returned even if it did not show in time, and may be null, so callers check it
    // before use.
    const auto pressFunnel = [&g](int index) {
        GridTableColumnFilterButton *funnel = g.button(index);
        const QRect header = funnel->parentGP()->rect();
        RealInput::moveTo(&g.grid, funnel->parentGP()->mapViewportToSite(QPoint(header.width() / 2, 2)));
        QTest::qWait(50);
        g.settle();
        // The target is wanted relative to the button's own corner, hence the subtraction. A 20 by
        // 20 rect at (100, 0) has its centre at (109, 9), which becomes (9, 9).
        RealInput::moveTo(&g.grid, funnel->mapViewportToSite(funnel->rect().center() - funnel->rect().topLeft()));
        RealInput::click();
        (void)QTest::qWaitFor([&g, index] { return g.popup(index) && g.popup(index)->isVisible(); });
        return g.popup(index);
    };
    // Clicks the check box of a text's row.
    const auto clickBox = [](GridColumnFilterPopup *popup, const QString &text) {
        GridViewBase *list = popup->popupWidget()->getGridView();
        const int row = texts(popup).indexOf(text);
        FilterValueGrid *grid = popup->popupWidget()->valueGrid();
        const int height = krv_get_cell_height(grid, list->optionsref());
        // Rows are counted from the top, so the list must not be scrolled. The box is sought half
        // a row's height from the left: with rows 20 high, row 2 is clicked at (10, 50).
        RealInput::moveTo(grid, QPoint(height / 2, row * height + height / 2));
        RealInput::click();
        return QTest::qWaitFor([popup, row] { return values(popup)->items()[row].checked; });
    };

    GridColumnFilterPopup *towns = pressFunnel(Town);
    QVERIFY(towns && towns->isVisible());
    saveShot(towns->grab().toImage(), "filterpopup-towns");
    QVERIFY(clickBox(towns, "Oslo"));
    QVERIFY(clickBox(towns, "Rome"));
    RealInput::moveTo(towns->okButton(), towns->okButton()->rect().center());
    RealInput::click();
    QTRY_VERIFY(!towns->isVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Bob", "Cid"}));

    GridColumnFilterPopup *names = pressFunnel(Name);
    QVERIFY(names && names->isVisible());
    QVERIFY(clickBox(names, "Ann"));
    RealInput::moveTo(names->okButton(), names->okButton()->rect().center());
    RealInput::click();
    QTRY_COMPARE(shownNames(g), QStringList({"Ann"}));
    saveShot(g.grid.grab().toImage(), "filterpopup-filtered");

    // Reopened, the towns keep their ticks.
    QCOMPARE(pressFunnel(Town), towns);
    QVERIFY(ticked(towns, "Oslo") && ticked(towns, "Rome"));
    const QList<TextLinkButton *> links =
        towns->popupWidget()->findChildren<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly);
    RealInput::moveTo(links[0], links[0]->rect().center());
    RealInput::click();
    QTRY_VERIFY(!towns->isVisible());
    // The town condition now asks for a blank while the name condition still asks for Ann. Only
    // Eve has a blank town, so no record passes both.
    QTRY_COMPARE(shownNames(g), QStringList());
    QCOMPARE(g.filter()->history()->count(), 3);

    // Unticking the panel's box shows every row; the history brings back the two popups' filter.
    g.settle();
    GridFilterPanelPrimitive *panel = g.view()->layout()->filterPanel();
    const auto clickPrimitive = [&g](GraphicPrimitive *primitive) {
        RealInput::moveTo(&g.grid,
                          primitive->mapViewportToSite(primitive->rect().center() - primitive->rect().topLeft()));
        // Waiting longer than the double click interval keeps this click from joining the one
        // before it into a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 10);
        RealInput::click();
    };
    clickPrimitive(panel->activeBox());
    QTRY_VERIFY(!g.filter()->isActive());
    QCOMPARE(g.records(), 5);
    clickPrimitive(panel->textButton());
    QTRY_VERIFY(panel->isHistoryWindowVisible());
    g.settle();
    // Entry 1 is the middle one of the three filters applied above: Oslo or Rome, together with
    // Ann.
    clickPrimitive(panel->historyPopup()->items()[1]);
    QTRY_VERIFY(g.filter()->isActive());
    QCOMPARE(shownNames(g), QStringList({"Ann"}));
}

/// Opened, the popup takes the keys: the arrows move in its list, Space ticks a value, Enter applies what is ticked
/// as OK does, and Escape closes it without a change; the grid has the keys again after.
void tst_GridFilterPopup::filterByThePopupsKeys()
{
    FilterGrid g;
    QVERIFY(showActive(g.grid));
    g.settle();
    QVERIFY(g.clickButton(Town));
    GridColumnFilterPopup *towns = g.popup(Town);
    QTRY_VERIFY(towns->popupWidget()->valueGrid()->hasFocus());
    // Off the list, so that the focus stays where the keys put it.
    RealInput::moveTo(&g.grid, QPoint(g.grid.width() - 5, g.grid.height() - 5));
    QCOMPARE(texts(towns), QStringList({"", "Lima", "Oslo", "Rome"}));
    // Two steps down from the blank in row 0 pass Lima and reach Oslo in row 2.
    RealInput::key("Down");
    RealInput::key("Down");
    RealInput::key("space");
    QTRY_VERIFY(ticked(towns, "Oslo"));
    QTRY_VERIFY(towns->okButton()->isEnabled());
    RealInput::key("Return");
    QTRY_VERIFY(!towns->isVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid"}));
    QTRY_VERIFY(g.grid.hasFocus());

    QVERIFY(g.clickButton(Town));
    QTRY_VERIFY(towns->popupWidget()->valueGrid()->hasFocus());
    RealInput::moveTo(&g.grid, QPoint(g.grid.width() - 5, g.grid.height() - 5));
    // Counting the ticks avoids naming the row that Down reaches; the test needs only that it is
    // not the ticked one.
    const auto tickedCount = [towns] {
        int count = 0;
        for (const FilterValueModel::DataItem &item : values(towns)->items())
            count += item.checked;
        return count;
    };
    QCOMPARE(tickedCount(), 1);
    RealInput::key("Down");
    RealInput::key("space");
    QTRY_COMPARE(tickedCount(), 2);
    RealInput::key("Escape");
    QTRY_VERIFY(!towns->isVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid"}));
    // Escape has taken back the second tick, so the list agrees again with the filter, which did
    // not change.
    QCOMPARE(tickedCount(), 1);
    QVERIFY(ticked(towns, "Oslo"));
    QTRY_VERIFY(g.grid.hasFocus());
}

void tst_GridFilterPopup::valueListIsAsWideAsItsValues()
{
    FilterGrid g;
    // Dates in a narrow column: the list must not cut them as the column does.
    for (int row = 0; row < g.model.rowCount(); ++row)
        g.model.item(row, Code)->setData(QDateTime(QDate(2025, 1 + row, 20 + row), QTime(10, 30)), Qt::DisplayRole);
    QVERIFY(showActive(g.grid));
    g.settle();
    QVERIFY(g.clickButton(Code));
    GridColumnFilterPopup *popup = g.popup(Code);
    saveShot(popup->grab().toImage(), "filterpopup-dates");

    auto *list = static_cast<GridTableView *>(popup->popupWidget()->getGridView());
    GridTableViewPrimitive *layout = list->layout();
    // Column 1 of the list holds the texts, beside the check boxes in column 0. The local name
    // hides the helper values() for the rest of this test.
    const GridColumnBase *values = list->getColumn(1);
    const int needed = layout->calculateColumnBestSizeHint(values, BestFitVisibleRows).width();
    // A needed width of zero would let the next check pass without proving anything.
    QVERIFY(needed > 0);
    QVERIFY2(
        layout->headerLayout()->getItem(values)->width() >= needed,
        qPrintable(QString("%1 given, %2 needed").arg(layout->headerLayout()->getItem(values)->width()).arg(needed)));
    QVERIFY(popup->screen()->availableGeometry().contains(popup->geometry()));
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
}

void tst_GridFilterPopup::popupAtTheScreensEdgeStaysWhole()
{
    // More codes than the list shows at once, in the last column of a grid that ends at the screen's right edge.
    QList<QStringList> rows;
    for (int i = 0; i < 40; ++i)
        rows.append({QString::number(i), QStringLiteral("Town %1").arg(i), QString::number(i)});
    FilterGrid g(rows);
    // The columns share out the grid's width, which puts the last header, and so its popup, at the
    // right edge.
    g.view()->options()->setColumnAutoWidth(true);
    const QRect screen = g.grid.screen()->availableGeometry();
    QVERIFY(showActive(g.grid));
    // QRect::right() is left + width - 1, hence the + 1. On a screen ending at x 1919, a frame 650
    // wide goes to 1270 and ends at 1919. The grid is shown before this, so that the frame's width
    // is known.
    g.grid.move(screen.right() - g.grid.frameGeometry().width() + 1, screen.top() + 100);
    QTRY_COMPARE(g.grid.frameGeometry().right(), screen.right());
    g.settle();
    QVERIFY(g.clickButton(Code));
    GridColumnFilterPopup *popup = g.popup(Code);
    saveShot(popup->grab().toImage(), "filterpopup-edge");
    QVERIFY2(screen.contains(popup->geometry()), qPrintable(QString("%1,%2 %3x%4 on a screen to x %5")
                                                                .arg(popup->x())
                                                                .arg(popup->y())
                                                                .arg(popup->width())
                                                                .arg(popup->height())
                                                                .arg(screen.right())));
    // The list shows its texts whole beside its scroll bar.
    auto *list = static_cast<GridTableView *>(popup->popupWidget()->getGridView());
    const GridColumnBase *values = list->getColumn(1);
    QVERIFY(list->layout()->headerLayout()->getItem(values)->width()
            >= list->layout()->calculateColumnBestSizeHint(values, BestFitVisibleRows).width());
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
}

// The same steps run for both ways of leaving the popup without OK.
void tst_GridFilterPopup::cancelledTicksAreUndone_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape") << true;
}

/// A popup left without OK keeps the ticks of the filter it was opened with: what it shows next time is what filters.
void tst_GridFilterPopup::cancelledTicksAreUndone()
{
    QFETCH(bool, byKey);
    FilterGrid g;
    QVERIFY(showActive(g.grid));
    GridColumnFilterPopup *popup = g.open(Town);
    QVERIFY(popup && popup->isVisible());
    tick(popup, "Oslo");
    popup->okButton()->click();
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid"}));

    QCOMPARE(g.open(Town), popup);
    QVERIFY(popup->isVisible());
    // One tick is removed and another added, so that the test covers undoing in both directions.
    tick(popup, "Oslo", false);
    tick(popup, "Rome");
    if (byKey)
        QTest::keyClick(popup, Qt::Key_Escape);
    else
        popup->cancelButton()->click();
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid"}));

    QCOMPARE(g.open(Town), popup);
    QVERIFY(ticked(popup, "Oslo"));
    QVERIFY(!ticked(popup, "Rome"));
    // The list's selection must come back along with the ticks; Oslo's row is selected again.
    QCOMPARE(popup->popupWidget()->getGridView()->modelController()->selection()->isEmpty(), false);
    // OK now applies what is shown.
    popup->okButton()->click();
    QTRY_VERIFY(!popup->isVisible());
    // Rome would appear here if the abandoned ticks had only been hidden from the list and not
    // undone.
    QCOMPARE(conditionValues(g.column(Town)), QSet<QVariant>({"Oslo"}));

    // Every name ticked by the link, then left: none is ticked or selected again.
    GridColumnFilterPopup *names = g.open(Name);
    // Link 2 is "(Select All)". The town filter is still on, so the list offers just Ann and Cid.
    names->popupWidget()->findChildren<TextLinkButton *>(QString(), Qt::FindDirectChildrenOnly).at(2)->click();
    QVERIFY(ticked(names, "Ann") && ticked(names, "Cid"));
    QTest::keyClick(names, Qt::Key_Escape);
    QTRY_VERIFY(!names->isVisible());
    for (const FilterValueModel::DataItem &item : values(names)->items())
        QVERIFY(!item.checked);
    // The name column never had a condition, so the state to return to is an empty one.
    QVERIFY(names->popupWidget()->getGridView()->modelController()->selection()->isEmpty());
    QCOMPARE(shownNames(g), QStringList({"Ann", "Cid"}));
}

// The class with Q_OBJECT is defined in this source and not in a header, so the code that moc
// generates for it has to be included below.
QTEST_MAIN(tst_GridFilterPopup)
#include "tst_gridfilterpopup.moc"
