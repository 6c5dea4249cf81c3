#include "GridFixture.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include "PdfFile.h"
#include "Tools.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace Korvan;

namespace {

GridColumn *columnAt(GridViewBase *view, int index)
{
    return static_cast<GridColumn *>(view->getColumn(index));
}

QStringList firstColumn(const Table &table)
{
    QStringList texts;
    for (const QVariantList &row : table.rows)
        texts.append(row.value(0).toString());
    return texts;
}

/// The cells of an HTML table as another program's HTML parser reads them, a line break being a line feed.
QList<QStringList> parsedTable(const QString &html)
{
    const char *script = R"(
import html.parser, json, sys
class Cells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None
    def handle_starttag(self, tag, attrs):
        if tag == 'tr': self.rows.append([])
        elif tag == 'td': self.cell = ''
        elif tag == 'br' and self.cell is not None: self.cell += '\n'
    def handle_endtag(self, tag):
        if tag == 'td': self.rows[-1].append(self.cell); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
p = Cells(); p.feed(sys.stdin.read()); p.close()
print(json.dumps(p.rows))
)";
    const QByteArray output = toolOutput(systemPython(), {"-c", script}, html.toUtf8());
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(output).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

/// A table view over the model with every cell selectable.
struct TableGrid
{
    explicit TableGrid(QAbstractItemModel *model)
    {
        grid.resize(400, 300);
        grid.setViewType(Grid::TableView);
        view = grid.rootView();
        view->setModel(model);
        view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    }
    Grid grid;
    GridViewBase *view = nullptr;
};

} // namespace

/// The view's commands over its rows: selecting them and removing them from the model.
class GridCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeRowsSelectTheVisibleColumns();
    void groupRowsStandForNoModelRow();
    void removalOffRemovesNothing_data();
    void removalOffRemovesNothing();
    void deleteRemovesFromSqlite_data();
    void deleteRemovesFromSqlite();
    void copyWritesWhatTheCellsShow();
    void copyInTheHorizontalLayout();
    void copyWalksOverlappingRanges();
    void copyWithoutSelectionKeepsTheClipboard();
    void pasteAddsARowForEachLine_data();
    void pasteAddsARowForEachLine();
    void pasteIntoAModelThatRefusesRows();
    void pasteDropsDataTheModelTakes();
    void printsEveryCellAndTheFooter();
    void printsARowTallerThanAPage();
};

void GridCommandsTest::wholeRowsSelectTheVisibleColumns()
{
    Table table("abc", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::MultiCellSelection);
    columnAt(view, 1)->setVisible(false);
    GridModelController *controller = view->modelController();

    view->selectColumnRange(view->getRow(0), view->getRow(1), {}, Clear | Select);
    const auto selected = [&](int row, int column) {
        return controller->isCellSelected(GridCell(controller, row, column));
    };
    QVERIFY(selected(0, 0) && selected(0, 2) && selected(1, 0) && selected(1, 2));
    QVERIFY(!selected(0, 1) && !selected(2, 0));
    QCOMPARE(view->selection()->selectedRowIndexes(), QList<int>({0, 1}));
}

void GridCommandsTest::groupRowsStandForNoModelRow()
{
    Table table("ab", {{1, "x"}, {1, "y"}, {2, "z"}, {2, "w"}});
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    columnAt(view, 0)->setGroupIndex(0);
    view->expandAll();
    // [1] x y [2] z w
    QCOMPARE(view->getRowCount(), 6);
    QCOMPARE(view->getRow(0).type(), GridRow::GroupRowType);
    QCOMPARE(view->getRow(3).type(), GridRow::GroupRowType);

    QVERIFY(!view->removeRowByIndex(0));
    QCOMPARE(table.rows.size(), 4);

    view->setFocusedRowIndex(3, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(view->focusedRowIndex(), 3);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(table.rows.size(), 4);

    // A span from the first group row over its rows and the next group row takes x and y once each, and not z.
    QVERIFY(view->removeRowsByIndex(0, 4));
    QCOMPARE(table.rows, QList<QVariantList>({{2, "z"}, {2, "w"}}));

    QList<int> twice{1, 0, 1};
    QVERIFY(view->removeModelRows(twice));
    QCOMPARE(twice, QList<int>({0, 1}));
    QVERIFY(table.rows.isEmpty());
}

void GridCommandsTest::removalOffRemovesNothing_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("single row") << int(GridViewOptions::RowSelection);
    QTest::newRow("multiple rows") << int(GridViewOptions::MultiRowSelection);
}

void GridCommandsTest::removalOffRemovesNothing()
{
    QFETCH(int, policy);
    Table table("a", column({0, 1, 2}));
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    view->setModel(&table);
    view->optionsref()->setSelectionPolicy(GridViewOptions::SelectionPolicy(policy));
    view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    view->selectRow(1, Clear | Select);

    view->optionsref()->setRowRemoveEnabled(false);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "1", "2"}));

    view->optionsref()->setRowRemoveEnabled(true);
    QMetaObject::invokeMethod(view, "slot_removeRow");
    QCOMPARE(firstColumn(table), QStringList({"0", "2"}));
}

void GridCommandsTest::deleteRemovesFromSqlite_data()
{
    QTest::addColumn<int>("strategy");
    QTest::newRow("on field change") << int(QSqlTableModel::OnFieldChange);
    QTest::newRow("on row change") << int(QSqlTableModel::OnRowChange);
    QTest::newRow("on manual submit") << int(QSqlTableModel::OnManualSubmit);
}

void GridCommandsTest::deleteRemovesFromSqlite()
{
    QFETCH(int, strategy);
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.db");
    toolOutput("sqlite3", {file, "create table t (id integer primary key, kind text, name text);"
                                 "insert into t values (1, 'k', 'one'), (2, 'k', 'two'), (3, 'm', 'three');"});
    const auto names = [&] {
        return QString(toolOutput("sqlite3", {file, "select group_concat(name) from t"})).trimmed();
    };
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "rows");
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QSqlTableModel model(nullptr, database);
        model.setTable("t");
        model.setEditStrategy(QSqlTableModel::EditStrategy(strategy));
        QVERIFY(model.select());
        TableGrid t(&model);
        t.view->optionsref()->setSelectionPolicy(GridViewOptions::RowSelection);

        t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        // With manual submission the host writes the removal.
        if (strategy == QSqlTableModel::OnManualSubmit) {
            QCOMPARE(names(), QString("one,two,three"));
            QVERIFY(model.submitAll());
        }
        QCOMPARE(names(), QString("one,three"));

        // A group row stands for no record.
        columnAt(t.view, 1)->setGroupIndex(0);
        t.view->expandAll();
        QCOMPARE(t.view->getRow(0).type(), GridRow::GroupRowType);
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        model.submitAll();
        QCOMPARE(names(), QString("one,three"));

        t.view->optionsref()->setRowRemoveEnabled(false);
        t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QMetaObject::invokeMethod(t.view, "slot_removeRow");
        model.submitAll();
        QCOMPARE(names(), QString("one,three"));
    }
    QSqlDatabase::removeDatabase("rows");
}

void GridCommandsTest::copyWritesWhatTheCellsShow()
{
    Table table("abc", {{"a<b", "x & y", "one\ntwo"}, {"</td>", "&amp;", ""}});
    TableGrid t(&table);
    t.view->selectAll();
    t.view->copy();

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat("application/x-qabstractitemmodeldatalist"));
    QCOMPARE(data->text(), QString("a<b\tx & y\tone\ntwo\n</td>\t&amp;\t"));
    QVERIFY(data->html().startsWith("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>"));
    QVERIFY(data->html().endsWith("</td></tr>"));
    QCOMPARE(parsedTable(data->html()), QList<QStringList>({{"a<b", "x & y", "one\ntwo"}, {"</td>", "&amp;", ""}}));
}

void GridCommandsTest::copyInTheHorizontalLayout()
{
    Table table("ab", {{"a", "b"}, {"c", "d"}});
    TableGrid t(&table);
    t.view->layout()->setOrientation(Qt::Horizontal);
    t.view->selectAll();
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("a\tc\nb\td"));
}

void GridCommandsTest::copyWalksOverlappingRanges()
{
    Table table("abc", {{"a0", "b0", "c0"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    TableGrid t(&table);
    t.view->selectRange(0, 2, 0, 1, Clear | Select);
    t.view->selectRange(1, 3, 1, 2, Select);
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("a0\tb0\na1\tb1\tc1\na2\tb2\tc2\nb3\tc3"));

    // Group rows are passed over.
    columnAt(t.view, 0)->setGroupIndex(0);
    t.view->expandAll();
    QCOMPARE(t.view->getRowCount(), 8);
    t.view->selectRange(0, 3, 1, 2, Clear | Select);
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("b0\tc0\nb1\tc1"));
}

void GridCommandsTest::copyWithoutSelectionKeepsTheClipboard()
{
    Table table("a", column({1}));
    TableGrid t(&table);
    t.view->deselectAll();
    QApplication::clipboard()->setText("kept");
    t.view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

void GridCommandsTest::pasteAddsARowForEachLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focusFirst");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("final line feed") << "x\ty\n" << true << QStringList({"0,", "x,y", "1,"});
    QTest::newRow("crlf") << "a\tb\r\nc\td\r\n" << true << QStringList({"0,", "a,b", "c,d", "1,"});
    QTest::newRow("crlf without final line end") << "p\r\nq" << true << QStringList({"0,", "p,", "q,", "1,"});
    QTest::newRow("empty lines count") << "\n\nz" << true << QStringList({"0,", ",", ",", "z,", "1,"});
    QTest::newRow("more cells than columns") << "m\tn\to" << true << QStringList({"0,", "m,n", "1,"});
    QTest::newRow("no focused row") << "t" << false << QStringList({"t,"});
}

void GridCommandsTest::pasteAddsARowForEachLine()
{
    QFETCH(QString, text);
    QFETCH(bool, focusFirst);
    QFETCH(QStringList, rows);
    // Without rows nothing can have the focus.
    Table table("ab", focusFirst ? QList<QVariantList>({{0, {}}, {1, {}}}) : QList<QVariantList>());
    TableGrid t(&table);
    if (focusFirst)
        t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QCOMPARE(t.view->focusedRowIndex(), focusFirst ? 0 : -1);
    QApplication::clipboard()->setText(text);
    t.view->paste();
    QStringList shown;
    for (const QVariantList &row : qAsConst(table.rows))
        shown.append(row.value(0).toString() + ',' + row.value(1).toString());
    QCOMPARE(shown, rows);
    QVERIFY(table.submits > 0);
}

void GridCommandsTest::pasteIntoAModelThatRefusesRows()
{
    struct Refusing : Table
    {
        using Table::Table;
        bool insertRows(int, int, const QModelIndex &) override { return false; }
    } table("a", column({"kept", "also kept"}));
    TableGrid t(&table);
    t.view->setFocusedRowIndex(0, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    QApplication::clipboard()->setText("new");
    t.view->paste();
    QCOMPARE(table.rows, column({"kept", "also kept"}));
}

void GridCommandsTest::pasteDropsDataTheModelTakes()
{
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem("a"));
    model.setItem(0, 1, new QStandardItem("b"));
    model.setItem(1, 0, new QStandardItem("c"));
    TableGrid t(&model);
    t.view->selectRow(0, Clear | Select);
    t.view->copy();
    // The text differs from the cells, to show that it is not what is pasted.
    const QString format = "application/x-qabstractitemmodeldatalist";
    auto *data = new QMimeData;
    data->setData(format, QApplication::clipboard()->mimeData()->data(format));
    data->setText("not used");
    QApplication::clipboard()->setMimeData(data);
    t.view->setFocusedRowIndex(1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
    t.view->paste();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, 0).data().toString(), QString("a"));
    QCOMPARE(model.index(2, 1).data().toString(), QString("b"));
}

namespace {

/// A PDF printer on A4 at a low resolution, so that a page holds few rows.
void toPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

} // namespace

void GridCommandsTest::printsEveryCellAndTheFooter()
{
    constexpr int rowCount = 500;
    constexpr int columnCount = 12;
    QList<QVariantList> rows;
    for (int row = 0; row < rowCount; ++row) {
        QVariantList values;
        for (int column = 0; column < columnCount; ++column)
            values.append(QString("c%1x%2").arg(row).arg(column));
        values[0] = row;
        rows.append(values);
    }
    Table table("abcdefghijkl", rows);
    TableGrid t(&table);
    for (int column = 0; column < columnCount; ++column)
        columnAt(t.view, column)->setWidth(160);
    t.view->optionsref()->setFooterSummaryVisible(true);
    columnAt(t.view, 0)->setFooterSummary(GridSummary::SumSummary);

    QTemporaryDir dir;
    const QString path = dir.filePath("rows.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    toPdf(printer, path);
    t.view->print(&printer);

    const PdfFile pdf(path);
    QVERIFY2(pdf.pageCount() > 2, qPrintable(QString::number(pdf.pageCount()) + " " + pdf.text().left(300)));
    const QString text = pdf.text();
    QStringList missing;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 1; column < columnCount; ++column) {
            const QString cell = QString("c%1x%2").arg(row).arg(column);
            if (!text.contains(QRegularExpression("\\b" + cell + "\\b")))
                missing.append(cell);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(' ')));
    // The sum of 0 to 499.
    QVERIFY2(text.contains("124750") || text.contains(QLocale().toString(124750)), qPrintable(text.right(400)));
}

void GridCommandsTest::printsARowTallerThanAPage()
{
    // Group rows far taller than a page, each of which would start every band again.
    Table table("ab", {{1, "first"}, {2, "second"}, {3, "third"}});
    TableGrid t(&table);
    columnAt(t.view, 0)->setGroupIndex(0);
    t.view->optionsref()->setGroupRowHeight(3000);
    QTemporaryDir dir;
    const QString path = dir.filePath("tall.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    toPdf(printer, path);
    t.view->print(&printer);
    const PdfFile pdf(path);
    QVERIFY(pdf.pageCount() >= 3);
    QVERIFY(pdf.pageCount() < 20);
}

QTEST_MAIN(GridCommandsTest)
#include "tst_gridcommands.moc"
