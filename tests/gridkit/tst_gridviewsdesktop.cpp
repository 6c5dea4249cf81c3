#include "ActiveWindow.h"
#include "GridRowLookup.h"
#include "PdfFile.h"
#include "PdfPrinter.h"
#include "RealInput.h"
#include "Tools.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGrid.h>
#include <KrvGridCardRows.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewPrimitive.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEmbedControlPrimitives.h>
#include <KrvGridFilter.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridModelDataBinding.h>
#include <KrvGridRowLayoutItem.h>
#include <KrvGridRowsLayoutEngine.h>
#include <KrvGridSummary.h>
#include <KrvGridTableCellPrimitive.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableHeaderGraphic.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewPrimitive.h>
#include <KrvGridViewOptions.h>

#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

/// The middle of a primitive in the grid's own coordinates.
QPoint onGrid(const GraphicPrimitive *primitive)
{
    return QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size()).center();
}

/// Moves the real pointer there and clicks, far enough apart from any earlier click not to make a double click.
void clickAt(const QWidget *widget, const QPoint &point)
{
    RealInput::moveTo(widget, point);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::click();
}

/// Whether the picture of a primitive holds the colour that marks found text.
bool showsColour(Grid &grid, const GraphicPrimitive *primitive, const QColor &colour)
{
    const QImage image = grid.grab(QRect(primitive->mapViewportToSite(QPoint()), primitive->rect().size())).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

QString sqlite(const QString &file, const QString &sql)
{
    return QString::fromUtf8(toolOutput("sqlite3", {file, sql})).trimmed();
}

} // namespace

/// The find panel, the card view and the SQL-bound grid driven by the X server's own pointer and keyboard.
class GridViewsDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void findTypesWrapsHighlightsFiltersAndGivesTheFocusBack();
    void cardsReflowTakeAnEditLoseOneAndPrint();
    void sqlTableShowsSortsSumsAndKeepsAnEdit();
};

void GridViewsDesktopTest::findTypesWrapsHighlightsFiltersAndGivesTheFocusBack()
{
    QStandardItemModel model;
    const QList<QStringList> rows = {{"Ann", "Oslo"}, {"Bob", "Rome"}, {"Cid", "Oslo"}, {"Dan", "Lima"}};
    for (const QStringList &row : rows)
        model.appendRow({new QStandardItem(row[0]), new QStandardItem(row[1])});
    model.setHorizontalHeaderLabels({"Name", "Town"});
    Grid grid;
    grid.resize(700, 360);
    grid.setViewType(Grid::TableView);
    auto *view = static_cast<GridTableView *>(grid.rootView());
    view->setModel(&model);
    QVERIFY(showActive(grid));
    const auto focus = [view] { return qMakePair(view->focusedRowIndex(), view->focusedColumnIndex()); };
    using Cell = QPair<int, int>;

    // The cell clicked before the search is the one that gets the focus back.
    QTRY_VERIFY(shownDataRow(view, 3));
    clickAt(&grid, onGrid(shownDataRow(view, 3)->getCellGraphic(0)));
    QTRY_COMPARE(focus(), Cell(3, 0));

    GridFindPanelPrimitive *find = view->layout()->findPanel();
    view->showFindPanel();
    QTRY_COMPARE(find->height(), find->sizeHintForHeight());
    QTRY_VERIFY(find->hasEditFocus());
    RealInput::type("oslo");
    QTRY_COMPARE(find->selectedText(), QString("oslo"));
    QTRY_COMPARE(focus(), Cell(0, 1));

    // Forward goes on to the next match and wraps round to the first.
    clickAt(&grid, onGrid(find->forwardButton()));
    QTRY_COMPARE(focus(), Cell(2, 1));
    clickAt(&grid, onGrid(find->forwardButton()));
    QTRY_COMPARE(focus(), Cell(0, 1));

    // The match that has no focus is marked; a town without the text is not.
    grid.repaint();
    const QColor marked = grid.palette().color(QPalette::Highlight);
    QVERIFY(showsColour(grid, shownDataRow(view, 2)->getCellGraphic(1), marked));
    QVERIFY(!showsColour(grid, shownDataRow(view, 1)->getCellGraphic(1), marked));

    // The Filter box narrows the rows to those holding the text.
    clickAt(&grid, onGrid(find->filterBox()));
    QTRY_VERIFY(find->isFilterActive());
    QTRY_COMPARE(view->modelController()->getRecordCount(), 2);

    // Escape closes the panel, drops the filter and gives the focus back to the cell that had it.
    RealInput::moveTo(&grid, onGrid(find->lineEdit()));
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::click();
    QTRY_VERIFY(find->hasEditFocus());
    RealInput::key("Escape");
    QTRY_VERIFY(!find->isPanelVisible());
    QTRY_COMPARE(focus(), Cell(3, 0));
    QCOMPARE(view->modelController()->getRecordCount(), 4);
    QVERIFY(find->selectedText().isEmpty());
}

void GridViewsDesktopTest::cardsReflowTakeAnEditLoseOneAndPrint()
{
    QStandardItemModel model(12, 2);
    model.setHorizontalHeaderLabels({"Name", "City"});
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), QString("Person %1").arg(row));
        model.setData(model.index(row, 1), row % 2 ? "Porto" : "Braga");
    }
    Grid grid;
    grid.setViewType(Grid::CardView);
    auto *view = static_cast<GridCardView *>(grid.rootView());
    view->setModel(&model);
    view->optionsref()->setRowRemoveEnabled(true);
    const int card = view->layout()->calculateGridRowSize(GridRow());
    grid.resize(card * 4 + 40, 600);
    QVERIFY(showActive(grid));
    // The engine links only the first card of each line; the pool holds them all.
    const auto cardOf = [view](int rowIndex) -> GridRowLayoutItem * {
        GridRowsLayoutEngine *engine = view->layout()->rowsLayoutEngine();
        for (int i = 0; i < engine->getVirtualRowsCount(); ++i) {
            GridRowLayoutItem *item = engine->getVirtualRowByIndex(i);
            if (item->type() == GridRowLayoutItem::DataRowItem && item->rowIndex() == rowIndex)
                return item;
        }
        return nullptr;
    };
    QTRY_COMPARE(view->layout()->getItemsPerLine(), 4);
    QTRY_VERIFY(cardOf(4));
    QCOMPARE(cardOf(4)->rect().left(), 0);

    // Narrowed by the window manager, the cards flow two to a line.
    grid.resize(card * 2 + 40, 600);
    QTRY_COMPARE(grid.width(), card * 2 + 40);
    QTRY_COMPARE(view->layout()->getItemsPerLine(), 2);
    QTRY_VERIFY(cardOf(2) && cardOf(2)->rect().left() == 0);
    QTRY_VERIFY(cardOf(1) && cardOf(1)->rect().left() > 0);

    // A double click on a card's city opens its editor; the typed text reaches the model.
    RealInput::moveTo(&grid, onGrid(cardOf(1)->getCellGraphic(1)));
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    RealInput::doubleClick();
    QTRY_VERIFY(view->isEditing());
    RealInput::key("ctrl+a");
    RealInput::type("Coimbra");
    RealInput::key("Return");
    QTRY_VERIFY(!view->isEditing());
    QTRY_COMPARE(model.index(1, 1).data().toString(), QString("Coimbra"));

    // The cross in a card's title removes its record.
    auto *first = static_cast<GridCardDataRowPrimitive *>(cardOf(0)->dataRowGP());
    QTRY_VERIFY(first->removeButton()->visibility());
    clickAt(&grid, onGrid(first->removeButton()));
    QTRY_COMPARE(model.rowCount(), 11);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Person 1"));

    QTemporaryDir folder;
    const QString path = folder.filePath("cards.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path);
    view->print(&printer);
    const QString text = PdfFile(path).text();
    for (int row = 1; row < 12; ++row)
        QVERIFY2(text.contains(QRegularExpression(QString("\\bPerson %1\\b").arg(row))), qPrintable(text.left(300)));
    QVERIFY(!text.contains(QRegularExpression("\\bPerson 0\\b")));
    QVERIFY(text.contains("Coimbra"));
}

void GridViewsDesktopTest::sqlTableShowsSortsSumsAndKeepsAnEdit()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("shop.sqlite");
    sqlite(file, "create table items (id integer primary key autoincrement, name text, amount integer);"
                 "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
                 "insert into items (name, amount) select printf('item %04d', i), i * 7 % 1013 from n;");
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "desktop");
    database.setDatabaseName(file);
    {
        DBGrid grid;
        grid.resize(640, 420);
        grid.setViewType(Grid::TableView);
        auto *view = static_cast<DBGridTableView *>(grid.rootView());
        view->setDatabase(database);
        view->setTableName("items");
        QVERIFY(view->connect());
        view->model()->setEditStrategy(QSqlTableModel::OnFieldChange);
        const auto column = [view](const QString &name) {
            for (int i = 0; i < view->getColumnCount(); ++i) {
                auto *column = static_cast<GridTableColumn *>(view->getColumn(i));
                if (column->dataBinding()->columnName() == name)
                    return column;
            }
            return static_cast<GridTableColumn *>(nullptr);
        };
        GridTableColumn *amount = column("amount");
        GridTableColumn *name = column("name");
        view->optionsref()->setFooterSummaryVisible(true);
        amount->setFooterSummary(GridSummary::SumSummary);
        QVERIFY(showActive(grid));
        QCOMPARE(view->modelController()->summary()->getFooterSummaryValue(amount->dataBinding()).value.toLongLong(),
                 sqlite(file, "select sum(amount) from items").toLongLong());

        // Ctrl+End reaches the thousandth row.
        QTRY_VERIFY(shownDataRow(view, 0));
        clickAt(&grid, onGrid(shownDataRow(view, 0)->getCellGraphic(name->index())));
        QTRY_COMPARE(view->focusedRowIndex(), 0);
        RealInput::key("ctrl+End");
        QTRY_COMPARE(view->focusedRowIndex(), 999);
        QTRY_VERIFY(shownDataRow(view, 999));

        // A click on the header sorts all the rows.
        const auto shownName = [view, name](int rowIndex) {
            return view->model()
                ->index(view->getRow(rowIndex).modelRowIndex(), name->dataBinding()->column())
                .data()
                .toString();
        };
        clickAt(&grid, onGrid(view->layout()->columnHeader()->getPrimitiveByColumn(amount)));
        QTRY_COMPARE(amount->sortOrder(), SortAscending);
        QCOMPARE(shownName(0), sqlite(file, "select name from items order by amount limit 1"));
        QCOMPARE(shownName(999), sqlite(file, "select name from items order by amount desc limit 1"));

        // An edit typed into the last row is in the file.
        const int id = view->model()
                           ->index(view->getRow(999).modelRowIndex(), column("id")->dataBinding()->column())
                           .data()
                           .toInt();
        QTRY_VERIFY(shownDataRow(view, 999));
        RealInput::moveTo(&grid, onGrid(shownDataRow(view, 999)->getCellGraphic(name->index())));
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        RealInput::doubleClick();
        QTRY_VERIFY(view->isEditing());
        RealInput::key("ctrl+a");
        RealInput::type("renamed");
        RealInput::key("Return");
        QTRY_VERIFY(!view->isEditing());
        QTRY_COMPARE(sqlite(file, QString("select name from items where id = %1").arg(id)), QString("renamed"));

        // A table that cannot be selected gives false and the driver's reason.
        view->setTableName("missing");
        QVERIFY(!view->connect());
        QVERIFY(view->model()->lastError().isValid());
        QVERIFY(view->model()->lastError().text().contains("missing"));
    }
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("desktop");
}

QTEST_MAIN(GridViewsDesktopTest)
#include "tst_gridviewsdesktop.moc"
