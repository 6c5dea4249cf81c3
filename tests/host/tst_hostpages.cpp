/*
 * Drives the host's grid and designer pages as a user would and checks the results against the
 * sample database, saved files and PDF output. Expected figures come from SQL run on the
 * connection that `ask()` uses. Designer checks arm a polling timer first and then make the
 * blocking call that opens the dialog; the timer's step works inside it, stores what it saw in
 * locals and closes it, and the assertions that follow read those locals. Report checks write PDFs
 * before and after an edit and compare words, positions and pixels. Pages are built anew in each
 * test, but the database and the temporary folder are shared, so tests that edit a report restore
 * it first.
 */
#include "HostDesigner.h"
#include "HostFolders.h"
#include "PdfFile.h"
#include "SampleDatabase.h"
#include "pages/DesignerPage.h"
#include "pages/GridPage.h"

#include <KrvGrid.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewPrimitive.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEditorRepository.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridRow.h>
#include <KrvGridSummary.h>
#include <KrvGridTabColumnPrimitive.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>
#include <ZCVedadoDialog.h>
#include <dizdatasourcedialog.h>
#include <dizdatasourcetree.h>
#include <dizdef.h>
#include <dizdocument.h>
#include <vedadodatasource.h>
#include <vedadoitem.h>
#include <vedadolabelitem.h>
#include <vedadosection.h>
#include <vedadotextitem.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Korvan;

namespace {

// Gives the first column of the first row as a number. A statement that fails and one that finds
// no row both come back as NaN, while an SQL NULL reads as 0. Counts arrive as doubles too, which
// is why callers cast them to int.
double ask(const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(QSqlDatabase::database(sampleConnection));
    query.prepare(statement);
    // Values are bound by position, so the list must follow the order of the question marks in the
    // statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    // `next()` has to succeed before `value(0)` is read, since a fresh result stands before its
    // first row.
    return query.exec() && query.next() ? query.value(0).toDouble() : qQNaN();
}

/// Runs `step` on the next modal widget of the given class.
template <class Modal>
void whenModal(const std::function<void(Modal *)> &step)
{
    // The timer lives on the heap because this function returns before the modal exists. Call it
    // before whatever opens the dialog: that call blocks in its own event loop, and it is this
    // loop that delivers the ticks.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        // Only the topmost modal counts, and one of another class is ignored until a later tick. A
        // watcher for an inner dialog can therefore be armed while the outer one is still in
        // front.
        if (auto *modal = qobject_cast<Modal *>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            // Stopping comes before the step, because the step may run an event loop of its own,
            // where another tick would start it a second time. The deferred delete waits until
            // control is back in the outer loop, so the captured `step` outlives its own run.
            timer->stop();
            step(modal);
        }
    });
    timer->start(20);
}

/// Runs `step` once the designer's modal dialog is up.
void whenDesignerOpens(const std::function<void(ZCVedadoDialog *)> &step)
{
    whenModal<ZCVedadoDialog>(step);
}

// Position of the first report with this definition. When there is none the result is the number
// of reports, which is not a valid row.
int designerRow(const DesignerPage &page, const QString &definition)
{
    int row = 0;
    while (row < int(page.reports().size()) && page.reports().at(row).definition != definition)
        ++row;
    return row;
}

/// Every section of the report, as the designer's surface shows them.
QList<VedadoSection *> sectionsOf(DIZDocument *document)
{
    const VedadoDef *def = document->reportDef();
    // Header and footer pointers may be null when the report lacks that section; they are dropped
    // below, so callers can use the entries without a check.
    QList<VedadoSection *> sections = {def->pageHeader(), def->pageFooter(), def->reportHeader(), def->reportFooter()};
    sections << def->groupSections() << def->details();
    sections.removeAll(nullptr);
    return sections;
}

/// The item of the report with that id whose text holds `fragment`, in whichever section it stands.
VedadoItem *itemHolding(DIZDocument *document, const QString &id, const QString &fragment)
{
    // Both the id and the text have to match: with id "signer" and fragment "Maeve Alder", a
    // signer whose text is different is passed over. The first match in the order of
    // `sectionsOf()` wins, and null means there was none.
    for (VedadoSection *section : sectionsOf(document)) {
        // On the designer's surface a section is the scene of its items.
        auto *scene = dynamic_cast<QGraphicsScene *>(section);
        // A section that is no graphics scene yields an empty list here and is simply skipped.
        for (QGraphicsItem *graphicsItem : scene ? scene->items() : QList<QGraphicsItem *>()) {
            // The scene may also hold graphics that are not report items. The cast turns those
            // into null, the next cast passes null on, and the condition tests `item` before it
            // uses either pointer.
            auto *item = dynamic_cast<VedadoItem *>(graphicsItem);
            auto *text = dynamic_cast<VedadoTextItem *>(item);
            // Text items are searched in their template, other items in their plain text.
            // `rewrite()` makes the same distinction, so a fragment found here is one that it can
            // replace.
            if (item && item->id() == id && (text ? text->documentTemplate() : item->text()).contains(fragment))
                return item;
        }
    }
    return nullptr;
}

/// What the item's dialog does when the user rewrites a piece of its text.
void rewrite(VedadoItem *item, const QString &from, const QString &to)
{
    // Replaces every occurrence of `from`, not just the first. The work is done on a copy of the
    // string because `replace()` changes the string it is called on.
    if (auto *text = dynamic_cast<VedadoTextItem *>(item)) {
        const QString code = QString(text->documentTemplate()).replace(from, to);
        // The shown document and the template both get the new code; changing one alone would
        // leave the two out of step.
        text->setHtml(code);
        text->setDocumentTemplate(code);
    } else {
        item->setText(QString(item->text()).replace(from, to));
    }
}

/// The words of a PDF file with their pages and places, leaving out those in `skipped`, which an edit may move.
QStringList placedWords(const QString &pdf, const QStringList &skipped)
{
    // An entry reads like "Total on 1 at 20.0 35.5 12.3 4.2": page, left, top, width and height
    // with one decimal. Comparing two such lists checks the order of the words as well as their
    // places, and differences too small to change the rounded figure do not count.
    QStringList words;
    for (const PdfFile::Word &word : PdfFile(pdf).words()) {
        // The match is on the whole word, case included: skipping "Invoice" does not skip
        // "invoice" or "Invoices".
        if (!skipped.contains(word.text)) {
            const QRectF &box = word.box;
            words.append(QString("%1 on %2 at %3 %4 %5 %6")
                             .arg(word.text)
                             .arg(word.page)
                             .arg(box.left(), 0, 'f', 1)
                             .arg(box.top(), 0, 'f', 1)
                             .arg(box.width(), 0, 'f', 1)
                             .arg(box.height(), 0, 'f', 1));
        }
    }
    return words;
}

/// The pages of two PDF files with the words in `skipped` painted over in both, or an empty list when their page
/// counts differ.
QVector<QPair<QImage, QImage>> maskedPages(const QString &first, const QString &second, const QStringList &skipped)
{
    const PdfFile files[] = {PdfFile(first), PdfFile(second)};
    // The caller takes an empty list as a failure, so files with different page counts never get
    // as far as a comparison of pictures.
    if (files[0].pageCount() != files[1].pageCount())
        return {};
    constexpr int dpi = 72;
    // Word boxes are in millimetres and pictures in pixels. At 72 dpi this is about 2.83 pixels
    // per millimetre, so a word 100 mm from the left starts near pixel 283.
    constexpr double pixelsPerMillimetre = dpi / 25.4;
    // Words of both files are masked in both pictures. A word that moved leaves a gap at its old
    // place in one file and ink at the new place; covering both places in both pictures removes
    // the two differences.
    const QVector<PdfFile::Word> words = files[0].words() + files[1].words();
    QVector<QPair<QImage, QImage>> pages;
    // Pages are counted from 1, both for `picture()` and for the page number stored with a word.
    for (int page = 1; page <= files[0].pageCount(); ++page) {
        QImage pictures[] = {files[0].picture(page, dpi), files[1].picture(page, dpi)};
        for (QImage &picture : pictures) {
            // The painter is destroyed at the end of each pass, so painting has finished by the
            // time the pictures are copied into the result.
            QPainter painter(&picture);
            for (const PdfFile::Word &word : words) {
                if (word.page == page && skipped.contains(word.text)) {
                    const QRectF box(word.box.topLeft() * pixelsPerMillimetre, word.box.size() * pixelsPerMillimetre);
                    // Two extra pixels on each side cover glyph edges and smoothing that reach
                    // past the word's box.
                    painter.fillRect(box.adjusted(-2, -2, 2, 2), Qt::magenta);
                }
            }
        }
        pages.append({pictures[0], pictures[1]});
    }
    return pages;
}

/// Whether the designer shows a label's or field's text whole: it paints it in its own font, cut at the frame.
bool showsWholeText(VedadoLabelItem *item)
{
    // The picture itself is never looked at. The item is painted only so that the painter is left
    // holding the font the item chose, which is read right afterwards; measuring before `paint()`
    // would use the painter's default font.
    QImage canvas(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    item->paint(&painter, nullptr, nullptr);
    // Passing the canvas makes the metrics use the resolution of the device that was painted on.
    const QFontMetricsF metrics(painter.font(), &canvas);
    // One pixel of the frame lies before the text.
    const double room = item->currentSize().width() - 1;
    // Lines are measured one by one, as the widest decides. In a frame 101 wide the room is 100: a
    // line of exactly 100 fits, one of 100.5 does not. An empty text counts as one line of width
    // 0.
    const QStringList lines = item->text().split('\n');
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return metrics.horizontalAdvance(line) <= room; });
}

} // namespace

/// The host's pages for the designer and the grid, through what a user of the host reaches.
class TestHostPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the folder is handed over before any page
    // is made.
    void initTestCase() { useHostFolders(m_folder); }

    void everyGridViewShowsItsRows_data()
    {
        // Enum values travel as int, a type Qt Test can store in a column without registration;
        // the test casts them back to `GridPage::View`.
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("count");
        QTest::newRow("orders") << int(GridPage::Orders) << int(Grid::TableView) << "SELECT count(*) FROM invoices";
        QTest::newRow("bands") << int(GridPage::OrdersInBands) << int(Grid::BandedTableView)
                               << "SELECT count(*) FROM invoices";
        QTest::newRow("cards") << int(GridPage::Customers) << int(Grid::CardView) << "SELECT count(*) FROM customers";
        QTest::newRow("table") << int(GridPage::Products) << int(Grid::TableView) << "SELECT count(*) FROM products";
    }

    void everyGridViewShowsItsRows()
    {
        QFETCH(int, view);
        QFETCH(int, type);
        QFETCH(QString, count);
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::View(view));
        QCOMPARE(int(page.grid(GridPage::View(view))->viewType()), type);
        // Compares the rows the model has loaded, so a model that had fetched only a part of a
        // longer result would fail here as well.
        QCOMPARE(page.view(GridPage::View(view))->model()->rowCount(), int(ask(count)));
        // Grabbing makes the grid paint itself, so the drawing code of the view runs too.
        QVERIFY(!page.grid(GridPage::View(view))->grab().isNull());
    }

    void customerCardsShowWholeValues()
    {
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::Customers);
        auto *cards = static_cast<GridCardView *>(page.view(GridPage::Customers));
        const int cellWidth = cards->layout()->itemCellWidth();
        // Room for the cell's own margins on both sides.
        const int margins = 8;
        const QAbstractItemModel *model = cards->model();
        // Runs over the model's columns, so each of them needs a counterpart in the view; the font
        // is asked for column by column because columns may differ in it.
        for (int column = 0; column < model->columnCount(); ++column) {
            const QFontMetrics metrics(cards->getColumnFont(cards->getColumnByModelColumn(column)));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString value = model->index(row, column).data().toString();
                // With a cell 200 pixels wide, a value may take up to 192. The value itself is the
                // failure message, which names the text that does not fit.
                QVERIFY2(metrics.horizontalAdvance(value) + margins <= cellWidth, qPrintable(value));
            }
        }
    }

    void groupAndFooterSumsAreTheDatabasesSums_data()
    {
        // Two further tests use these rows through their own `_data` functions, because Qt Test
        // finds a data function by the name of its test. A row added here runs in all three.
        QTest::addColumn<int>("view");
        QTest::newRow("table") << int(GridPage::Orders);
        QTest::newRow("bands") << int(GridPage::OrdersInBands);
    }

    void groupAndFooterSumsAreTheDatabasesSums()
    {
        QFETCH(int, view);
        GridPage page;
        GridViewBase *orders = page.view(GridPage::View(view));
        // The page is never shown here: the sums come from the model controller, not from what is
        // painted.
        const GridSummary *summary = orders->modelController()->summary();
        // Pairs a grid column with the SQL expression that must give the same sum. The total is
        // worked out from its two parts in the query.
        const QPair<int, const char *> money[] = {
            {GridPage::Net, "net"}, {GridPage::Vat, "vat"}, {GridPage::Total, "net + vat"}};
        // The database amounts are divided by 100.0 to reach the unit the grid shows: 12345
        // becomes 123.45. `%1` takes the expression from `money`, the question mark the customer's
        // name, which is the value of the group row.
        const QString perCustomer = "SELECT sum(%1) / 100.0 FROM invoice_totals i JOIN customers c "
                                    "ON c.id = i.customer WHERE c.name = ?";
        int groups = 0;
        // The view's rows include group rows along with data rows; only the former carry a group
        // sum.
        for (int row = 0; row < orders->getRowCount(); ++row) {
            const GridRow groupRow = orders->getRow(row);
            if (groupRow.type() != GridRow::GroupRowType)
                continue;
            ++groups;
            for (const auto &[column, sql] : money) {
                GridModelDataBinding *binding = orders->getDataBinding(orders->getColumnByModelColumn(column));
                const double sum = summary->getGroupSummaryValue(groupRow.modelGroup(), binding).value.toDouble();
                // QCOMPARE on doubles allows a tiny relative difference, so sums added up in
                // another order still match.
                QCOMPARE(sum, ask(perCustomer.arg(sql), {groupRow.groupValue()}));
            }
        }
        // Without this count, a view that came up ungrouped would pass the loop with nothing
        // compared. Groups are formed by name and counted here by customer id, so the two agree
        // only while no two invoiced customers share a name.
        QCOMPARE(groups, int(ask("SELECT count(DISTINCT customer) FROM invoices")));
        for (const auto &[column, sql] : money) {
            GridModelDataBinding *binding = orders->getDataBinding(orders->getColumnByModelColumn(column));
            QCOMPARE(summary->getFooterSummaryValue(binding).value.toDouble(),
                     ask(QString("SELECT sum(%1) / 100.0 FROM invoice_totals").arg(sql)));
        }
    }

    void moneyColumnsTakeEveryAmountWhole_data() { groupAndFooterSumsAreTheDatabasesSums_data(); }

    void moneyColumnsTakeEveryAmountWhole()
    {
        QFETCH(int, view);
        GridPage page;
        GridViewBase *orders = page.view(GridPage::View(view));
        const QAbstractItemModel *model = orders->model();
        // Gathers the greatest amount met in the three columns, to prove after the loop that the
        // largest one really took part.
        double largest = 0;
        for (const int column : {GridPage::Net, GridPage::Vat, GridPage::Total}) {
            GridEditorRepository *editor = orders->getColumnByModelColumn(column)->editorRepository();
            for (int row = 0; row < model->rowCount(); ++row) {
                // An amount and the credit that takes it back read back as they are shown.
                const double amount = model->index(row, column).data().toDouble();
                largest = qMax(largest, amount);
                // For an amount of 123.45 both 123.45 and -123.45 go to text and back. An editor
                // that limited the range, dropped decimals or refused the minus sign would fail in
                // `textToValue()` or in the comparison.
                for (const double value : {amount, -amount}) {
                    const QString shown = editor->valueToText(value);
                    QVariant read;
                    QVERIFY2(editor->textToValue(shown, read), qPrintable(shown));
                    QCOMPARE(read.toDouble(), value);
                }
            }
        }
        // The maximum runs over net, VAT and total together but is compared with the greatest
        // total, which holds as long as no single net or VAT amount is larger than that.
        QCOMPARE(largest, ask("SELECT max(net + vat) / 100.0 FROM invoice_totals"));
    }

    void ungroupedCustomersReadWhole_data() { groupAndFooterSumsAreTheDatabasesSums_data(); }

    void ungroupedCustomersReadWhole()
    {
        // The customer column stands hidden while the orders are grouped by it; the cross of its tab shows it again,
        // sized for the names and reading from the left, as the other words of the page do.
        QFETCH(int, view);
        GridPage page;
        // Wide enough for every column at the width it asks for.
        page.resize(1400, 700);
        page.show();
        page.setCurrentView(GridPage::View(view));
        // Hit tests and mouse events need a grid that is laid out on screen, so the test waits for
        // the window here.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Grid *grid = page.grid(GridPage::View(view));
        GridViewBase *orders = page.view(GridPage::View(view));
        GridColumnBase *customer = orders->getColumnByModelColumn(GridPage::Customer);
        QVERIFY(!customer->isVisible());
        // Finds a part of the grid by probing points from the top down and from left to right, and
        // returns the first that hits. Stepping by two pixels cuts the probes to a quarter, at the
        // price of missing anything one pixel wide. The point (-1, -1) means nothing was found.
        const auto find = [grid](const std::function<bool(const GraphicPrimitive *)> &wanted) {
            for (int y = 1; y < grid->height(); y += 2) {
                for (int x = 1; x < grid->width(); x += 2) {
                    if (const GraphicPrimitive *hit = grid->hitTest(QPoint(x, y)); hit && wanted(hit))
                        return QPoint(x, y);
                }
            }
            return QPoint(-1, -1);
        };
        const QPoint cross = find(
            [](const GraphicPrimitive *hit) { return dynamic_cast<const GridTabColumnCloseButtonPrimitive *>(hit); });
        QVERIFY(cross.x() >= 0);
        QTest::mouseMove(grid, cross);
        QTest::mouseClick(grid, Qt::LeftButton, {}, cross);
        // Waits with events running, since the column may reappear only after the click has been
        // handled.
        QTRY_VERIFY(customer->isVisible());
        QVERIFY(customer->textAlignment() & Qt::AlignLeft);

        const auto isCustomer = [customer](const GraphicPrimitive *hit) {
            const auto *header = dynamic_cast<const GridColumnPrimitive *>(hit);
            return header && header->column() == customer;
        };
        // Any point on the header will do: its y gives the line along which the widths are
        // measured below.
        const QPoint header = find(isCustomer);
        QVERIFY(header.x() >= 0);
        // The column fits its width to the page, as every column of it does: the names get a share as large as
        // they ask for, wider than a date's.
        const auto widthOf = [&](GridColumnBase *column) {
            const auto is = [column](const GraphicPrimitive *hit) {
                const auto *primitive = dynamic_cast<const GridColumnPrimitive *>(hit);
                return primitive && primitive->column() == column;
            };
            int width = 0;
            for (int x = 0; x < grid->width(); ++x)
                width += is(grid->hitTest(QPoint(x, header.y())));
            return width;
        };
        const int width = widthOf(customer);
        QVERIFY(width > widthOf(orders->getColumnByModelColumn(GridPage::Issued)));
    }

    void findButtonOpensTheFindPanel()
    {
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::Customers);
        // `findChild()` returns the first tool button it meets, so the text is checked before the
        // click. The ampersand is part of that text and marks the shortcut letter.
        auto *find = page.findChild<QToolButton *>();
        QVERIFY(find && find->text() == "F&ind");
        find->click();
        QVERIFY(page.view(GridPage::Customers)->isFindPanelVisible());
        // The button acts on the current view alone; the orders view must stay as it was.
        QVERIFY(!page.view(GridPage::Orders)->isFindPanelVisible());
    }

    void productsViewWritesItsEditsToTheTable()
    {
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::Products);
        GridViewBase *products = page.view(GridPage::Products);
        // `setCellFocus()` is given the column's place in the view, which can differ from its
        // place in the model, so it is looked up by the model's column name.
        const int name = products->getColumnByModelColumnName("name")->visualIndex();
        // Focus is set with no activation flag, and the editor is then opened by a call of its
        // own.
        QVERIFY(products->setCellFocus(0, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
        QVERIFY(products->showEditor(GridEditor::ActivationPolicyFlag(0)));
        auto *line = qobject_cast<QLineEdit *>(products->activeEditor()->getCellWidget());
        QVERIFY(line);
        // Selecting the old name first makes the typed text replace it rather than add to it.
        line->selectAll();
        QTest::keyClicks(line, "Harbour Breakfast");
        QVERIFY(products->closeEditor());
        // Leaving the row submits it.
        QVERIFY(products->setCellFocus(1, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
        // Reads the table directly, not through the view's model, which could show a value that
        // was never written. Row 0 of the view must be product T-101 for this to hold. The new
        // name is not put back, so later tests find it in the database.
        QSqlQuery query("SELECT name FROM products WHERE code = 'T-101'", QSqlDatabase::database(sampleConnection));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), "Harbour Breakfast");
    }

    void layoutsSurviveARestart()
    {
        // Removes what an earlier run may have saved, so that the file read later is the one
        // written by this page.
        QFile::remove(GridPage::layoutFolder().filePath("orders.xml"));
        {
            // The inner scope destroys the first page before the next is made, as a restart of the
            // host would.
            GridPage page;
            GridViewBase *orders = page.view(GridPage::Orders);
            orders->getColumnByModelColumn(GridPage::Due)->setVisible(false);
            orders->setColumnSortOrder(orders->getColumnByModelColumn(GridPage::Total), SortDescending, false, false);
            QVERIFY(page.saveLayouts());
        }
        GridPage fresh;
        GridViewBase *orders = fresh.view(GridPage::Orders);
        // Due is hidden in the saved file but still visible here: building a page does not read
        // the layouts, only `restoreLayouts()` does.
        QVERIFY(orders->getColumnByModelColumn(GridPage::Due)->isVisible());
        fresh.restoreLayouts();
        QVERIFY(!orders->getColumnByModelColumn(GridPage::Due)->isVisible());
        QCOMPARE(orders->getColumnSortOrder(orders->getColumnByModelColumn(GridPage::Total)), SortDescending);
        // Grouping has to survive along with visibility and sorting.
        QCOMPARE(orders->groupColumnCount(), 1);
        // A broken file leaves the grid as it is made.
        QFile broken(GridPage::layoutFolder().filePath("orders.xml"));
        // An XML tag that is never closed, so the file exists but cannot be parsed.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("<grid") > 0);
        broken.close();
        GridPage third;
        third.restoreLayouts();
        QVERIFY(third.view(GridPage::Orders)->getColumnByModelColumn(GridPage::Due)->isVisible());
    }

    void designerShowsEveryFieldWhole_data()
    {
        QTest::addColumn<int>("report");
        // This page only supplies the names of the test rows; the test builds its own.
        const DesignerPage page;
        for (int row = 0; row < int(page.reports().size()); ++row)
            QTest::newRow(qPrintable(page.reports().at(row).definition)) << row;
    }

    void designerShowsEveryFieldWhole()
    {
        QFETCH(int, report);
        DesignerPage page;
        // Cut texts are collected while the dialog is open and checked once it has closed, so a
        // failure lists all of them at once.
        QStringList cut;
        bool opened = false;
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            opened = true;
            for (const auto *view : page.designer()->mainWindow()->findChildren<QGraphicsView *>()) {
                // A view without a scene yields an empty list instead of a null access.
                for (QGraphicsItem *item : view->scene() ? view->scene()->items() : QList<QGraphicsItem *>()) {
                    auto *label = dynamic_cast<VedadoLabelItem *>(item);
                    // Items without a size are skipped, because `showsWholeText()` needs a canvas
                    // with pixels to paint on.
                    if (!label || label->currentSize().isEmpty())
                        continue;
                    if (!showsWholeText(label))
                        cut << label->text();
                }
            }
            // `edit()` returns only when the dialog ends, so the step has to close it.
            dialog->done(QDialog::Accepted);
        });
        QString error;
        QVERIFY2(page.edit(report, error), qPrintable(error));
        // Had the dialog never been seen, `cut` would be empty for want of any check, and the next
        // line would pass.
        QVERIFY(opened);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void designerEditsSavesAndRunsEachReport_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("printed"); // A value of the database that the report prints.
        // Whether the user also moves the item down a step, where that moves nothing but the edited words: the
        // listing's company name would then be read in another order, the address carries the labels' data along, and
        // the cross-tab's title its band.
        QTest::addColumn<bool>("moveDown");
        // The definition serves both as the name of the test row and as its first column.
        const auto row = [](const char *definition, const char *item, const char *from, const char *to,
                            const char *printed, bool moveDown) {
            QTest::newRow(definition) << QString(definition) << QString(item) << QString(from) << QString(to)
                                      << QString(printed) << moveDown;
        };
        row("invoice", "title", "Invoice", "Proforma invoice",
            "SELECT name FROM customers c JOIN invoices i ON c.id = i.customer WHERE i.id = 90", true);
        row("listing", "company", "Alder Quay Ltd", "Alder Quay Traders",
            "SELECT name FROM invoices i JOIN customers c ON c.id = i.customer ORDER BY country, i.id LIMIT 1", false);
        row("labels", "address", "7 Alder Quay", "9 Alder Quay",
            "SELECT name FROM customers ORDER BY country, name LIMIT 1", false);
        row("crosstab", "categoryTitle", "Net sales by range", "Net sales by product range",
            "SELECT category FROM products ORDER BY id LIMIT 1", false);
        row("letter", "signer", "Maeve Alder", "Orla Alder", "SELECT contact FROM customers WHERE id = 1", true);
    }

    void designerEditsSavesAndRunsEachReport()
    {
        QFETCH(QString, definition);
        QFETCH(QString, item);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, printed);
        QFETCH(bool, moveDown);
        DesignerPage page;
        QCOMPARE(int(page.reports().size()), 5);
        int row = 0;
        while (row < 5 && page.reports().at(row).definition != definition)
            ++row;
        QVERIFY(row < 5);
        QString error;
        // Starts from the sample, so an edit saved earlier cannot slip into the baseline PDFs.
        QVERIFY2(page.restore(row, error), qPrintable(error));
        // A query constructed with its statement runs at once, so only `next()` is left to call.
        QSqlQuery value(printed, QSqlDatabase::database(sampleConnection));
        QVERIFY2(value.next(), qPrintable(printed));
        const QString data = value.value(0).toString();

        // Each run of the definition, as the host makes them: the letter has one in each language.
        std::vector<SampleReport> runs;
        for (const SampleReport &sample : sampleReports()) {
            if (sample.definition == definition)
                runs.push_back(sample);
        }
        // Words that the edit may change or move. For the invoice, "Invoice" and "Proforma
        // invoice" give Invoice, Proforma and invoice. They are left out of the placed words and
        // masked in the pictures.
        const QStringList moved = QString(from + ' ' + to).split(' ');
        QStringList texts;
        QVector<QStringList> layouts;
        // Baseline taken before the edit. Entry i of `texts` and of `layouts` belongs to run i,
        // and the loop after the edit relies on this pairing.
        for (const SampleReport &run : runs) {
            const QString pdf = m_folder.filePath(run.name + ".pdf");
            QVERIFY2(run.writePdf(pdf, error), qPrintable(error));
            // `simplified()` folds line breaks and runs of spaces into single spaces, so a text
            // can be searched across lines.
            texts.append(PdfFile(pdf).text().simplified());
            layouts.append(placedWords(pdf, moved));
        }
        QVERIFY2(texts.first().contains(data), qPrintable(data));

        QStringList registered;
        bool found = false;
        bool saved = false;
        double movedBy = 0; // Millimetres.
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            QHash<QString, QAbstractItemModel *> models;
            page.designer()->GetItemModels(models);
            registered = models.keys();
            DIZDocument *document = page.designer()->mainWindow()->activeDocument();
            // Stays null when there is no active document or no such item. `found` then remains
            // false and fails the test after the dialog has closed.
            if (VedadoItem *edited = document ? itemHolding(document, item, from) : nullptr) {
                found = true;
                rewrite(edited, from, to);
                // `rewrite()` changes the item directly instead of through the designer's dialog,
                // so the document is marked as modified by hand.
                document->setModified(true);
                // Taken after the text change and before the key press, so `movedBy` measures the
                // step down alone.
                const double top = edited->metricPosition().y();
                if (moveDown && edited->scene() && !edited->scene()->views().isEmpty()) {
                    // Clears the selection in every section, since each is a scene with a
                    // selection of its own, so that the key press finds only the edited item
                    // selected.
                    for (VedadoSection *section : sectionsOf(document))
                        dynamic_cast<QGraphicsScene *>(section)->clearSelection();
                    edited->setSelected(true);
                    QTest::keyClick(edited->scene()->views().first(), Qt::Key_Down);
                }
                saved = page.designer()->mainWindow()->save();
                movedBy = edited->metricPosition().y() - top;
            }
            dialog->done(QDialog::Accepted);
        });
        QVERIFY2(page.edit(row, error), qPrintable(error));
        QVERIFY(found);
        QVERIFY(saved);
        // The item must have moved exactly when the row asked for it; a key press without effect
        // fails here, not later in the PDF.
        QCOMPARE(movedBy > 0, moveDown);
        registered.sort();
        // The ids come from the keys of a hash, which have no fixed order, so both lists are
        // sorted before they are compared.
        QStringList ids = HostDesigner::modelIds();
        ids.sort();
        QCOMPARE(registered, ids);
        // The name must be the same after a designer session as the host set it.
        QCOMPARE(QCoreApplication::applicationName(), "zclhost");

        // The page runs what was saved; so does every other run of the definition.
        const QString pdf = m_folder.filePath(definition + "-edited.pdf");
        QVERIFY2(page.writePdf(row, pdf, error), qPrintable(error));
        QString text = PdfFile(pdf).text().simplified();
        QVERIFY2(text.contains(to) && text.contains(data), qPrintable(text));
        for (int i = 0; i < int(runs.size()); ++i) {
            // A copy, so that pointing it at the edited definition leaves the entry in `runs` as
            // it was. The same PDF path is written anew in each pass.
            SampleReport run = runs.at(i);
            run.file = page.editableFile(row, error);
            QVERIFY2(run.writePdf(pdf, error), qPrintable(error));
            // Saving keeps the rest of the report: its output differs from the sample's by the edit alone.
            QCOMPARE(PdfFile(pdf).text().simplified().replace(to, from), texts.at(i));
            QCOMPARE(placedWords(pdf, moved), layouts.at(i));
            // Compares the first word of the new text with the first word of the old: for the
            // invoice, the top of "Proforma" in the edited PDF less the top of "Invoice" in the
            // baseline. Both are in millimetres, as is `movedBy`.
            const double shift =
                PdfFile(pdf).word(to.section(' ', 0, 0)).box.top()
                - PdfFile(m_folder.filePath(run.name + ".pdf")).word(from.section(' ', 0, 0)).box.top();
            // The printed shift has to equal the step made in the designer within a tenth of a
            // millimetre. Where nothing was moved, `movedBy` is 0 and the text must have stayed in
            // place.
            QVERIFY2(qAbs(shift - movedBy) < 0.1,
                     qPrintable(QString("moved by %1 mm, not %2").arg(shift).arg(movedBy)));
            // Catches what the word lists cannot see, such as lines, pictures, colours and fonts,
            // by comparing the pages pixel by pixel.
            const QVector<QPair<QImage, QImage>> pages = maskedPages(pdf, m_folder.filePath(run.name + ".pdf"), moved);
            QVERIFY(!pages.isEmpty());
            for (int number = 0; number < pages.size(); ++number)
                QVERIFY2(pages[number].first == pages[number].second, qPrintable(QString("page %1").arg(number + 1)));
        }

        QVERIFY2(page.restore(row, error), qPrintable(error));
        QVERIFY2(page.writePdf(row, pdf, error), qPrintable(error));
        // After the restore the page prints the sample's text again. `texts.first()` is the right
        // baseline because the page's own output corresponds to the first run of the definition.
        QCOMPARE(PdfFile(pdf).text().simplified(), texts.first());
    }

    // The designer tests a query on the host's database with the host's parameters, as a run reads it.
    void testQueryReadsTheHostsDatabase()
    {
        DesignerPage page;
        const int row = designerRow(page, "invoice");
        QString error;
        QVERIFY2(page.restore(row, error), qPrintable(error));
        QStringList messages;
        // Stays -1 unless the tester tab came up, which sets a query that never ran apart from one
        // that found no rows.
        int shown = -1;
        QStringList header;
        whenDesignerOpens([&](ZCVedadoDialog *designer) {
            // The inner watcher is armed before the action is triggered further down, because the
            // trigger does not return while the data source dialog is open.
            whenModal<DIZDataSourceDialog>([&](DIZDataSourceDialog *dialog) {
                // Message boxes opened by the click would block it, so this timer notes their text
                // and accepts them one after another. It belongs to the dialog and goes with it.
                auto *boxes = new QTimer(dialog);
                QObject::connect(boxes, &QTimer::timeout, [&messages] {
                    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                        messages.append(box->text());
                        box->accept();
                    }
                });
                boxes->start(20);
                QTest::mouseClick(dialog->findChild<QPushButton *>("btnTestQuery"), Qt::LeftButton);
                auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
                auto *grid = dialog->findChild<QTableView *>("sqlTestView");
                // The dialog is expected to switch to the tester tab when the query has run; only
                // then does the table hold its result.
                if (tabs && grid && tabs->currentWidget() == dialog->findChild<QWidget *>("tabTester")) {
                    shown = grid->model()->rowCount();
                    for (int column = 0; column < 2; ++column)
                        header.append(grid->model()->headerData(column, Qt::Horizontal).toString());
                }
                dialog->reject();
            });
            page.designer()->mainWindow()->findChild<QAction *>("actionDataSources")->trigger();
            designer->reject();
        });
        QVERIFY2(page.edit(row, error), qPrintable(error));
        // Checked before the row count, so a failing query shows its own message first.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        // BETWEEN includes both ends, so the host's parameters must select invoices 90, 91 and 92,
        // as far as they exist.
        QCOMPARE(shown, int(ask("SELECT count(*) FROM invoices WHERE id BETWEEN 90 AND 92")));
        QCOMPARE(header, QStringList({"id", "number"}));
    }

    // A source over one of the host's tables lists its columns in the designer, by the names that a run reads.
    void theHostsTablesNameTheirColumns()
    {
        // The source has the id "people" but takes its data from the model "customers", so the
        // columns can only be found through the model's id.
        const QString report = writtenReport(
            "people.rdx", "<Vedado version='2.0' name='People' type='report'><options/><datasources>"
                          "<datasource id='people' type='model' modelID='customers'/></datasources>"
                          "<details><detail id='d' height='10' datasource='people'><items>"
                          "<field posX='0' posY='0' width='80' height='5' ftype='tpl'>$D{people.name}</field>"
                          "</items><groups/></detail></details></Vedado>");
        QVERIFY(!report.isEmpty());
        HostDesigner designer;
        designer.setReportFile(report);
        QStringList columns;
        int nameColumn = -1;
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            const DIZDataSourceTree *tree = designer.mainWindow()->dataSourceTree();
            // The search goes through all levels of the tree and needs exactly one hit. The loop
            // tests the size first, so `first()` is not called on an empty list.
            const QList<QTreeWidgetItem *> found = tree->findItems("people", Qt::MatchExactly | Qt::MatchRecursive);
            for (int child = 0; found.size() == 1 && child < found.first()->childCount(); ++child)
                columns.append(found.first()->child(child)->text(0));
            // Asks the report definition as well as the tree, since fields find their columns by
            // name through the source; -1 stands for a column not found.
            if (VedadoDataSource *source = designer.mainWindow()->activeDocument()->reportDef()->dataSource("people"))
                nameColumn = source->columnIndexByName("name");
            dialog->reject();
        });
        designer.ExecDialog(nullptr);
        QVERIFY2(columns.contains("name") && columns.contains("country"), qPrintable(columns.join(',')));
        QVERIFY(nameColumn >= 0);
    }

    // A column chosen from the completions is the field's column, whether picked by keys or by the pointer.
    void aPickedColumnReachesTheField_data()
    {
        QTest::addColumn<bool>("pointer");
        QTest::newRow("keys") << false;
        QTest::newRow("pointer") << true;
    }

    void aPickedColumnReachesTheField()
    {
        QFETCH(bool, pointer);
        // Both sources have a column "name", while the detail is bound to "people". The picked
        // column must therefore be stored with its source and not be confused with the one in
        // "goods".
        const QString report =
            writtenReport("people-goods.rdx",
                          "<Vedado version='2.0' name='People' type='report'><options/><datasources>"
                          "<datasource id='people' type='model' modelID='customers'/>"
                          "<datasource id='goods' type='model' modelID='products'/></datasources>"
                          "<details><detail id='d' height='10' datasource='people'><items/><groups/></detail></details>"
                          "</Vedado>");
        QVERIFY(!report.isEmpty());
        HostDesigner designer;
        designer.setReportFile(report);
        QStringList stored;
        QString shown;
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            // The control is made without a parent, so the unique pointer owns it and destroys it
            // when the step ends.
            std::unique_ptr<ZCVedadoFieldEditControl> control(designer.CreateFieldEditControl(false, nullptr, nullptr));
            auto *line = static_cast<HostFieldEditControl *>(control.get())->line();
            QObject::connect(control.get(), &ZCVedadoFieldEditControl::textEdited,
                             [&stored](const QString &text) { stored.append(text); });
            // Starts from another column, so that the final value can only come from the pick.
            control->SetText("people.country");
            control->show();
            QVERIFY(QTest::qWaitForWindowExposed(control.get()));
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, "na");
            QAbstractItemView *popup = line->completer()->popup();
            QTRY_VERIFY(popup->isVisible());
            // Looks for the exact name among the completions; `value(0)` gives an invalid index
            // when nothing matches, which the next check catches.
            const QModelIndex name =
                popup->model()
                    ->match(popup->model()->index(0, 0), Qt::DisplayRole, "name", 1, Qt::MatchExactly)
                    .value(0);
            QVERIFY(name.isValid());
            if (pointer) {
                // The row must be scrolled into view first, or its rectangle would lie outside the
                // viewport and the click would miss it.
                popup->scrollTo(name);
                QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(name).center());
            } else {
                popup->setCurrentIndex(popup->model()->index(0, 0));
                // Walks down from the first completion one key at a time, as a user would; the
                // check above has made sure that the row sought is there to be reached.
                while (popup->currentIndex() != name)
                    QTest::keyClick(popup, Qt::Key_Down);
                QTest::keyClick(popup, Qt::Key_Return);
            }
            QTRY_VERIFY(!popup->isVisible());
            shown = line->text();
            dialog->reject();
        });
        designer.ExecDialog(nullptr);
        QCOMPARE(shown, QString("name"));
        QVERIFY(!stored.isEmpty());
        // Typing may have reported texts before the pick, so only the last one counts. The line
        // shows the short name "name", while the stored text carries the source as well.
        QCOMPARE(stored.last(), QString("people.name"));
    }

    // Opened and left with every change discarded, a sample is still the host's own.
    void aVisitWithoutSavingLeavesTheSample()
    {
        DesignerPage page;
        const int row = designerRow(page, "letter");
        QString error;
        QVERIFY2(page.restore(row, error), qPrintable(error));
        auto *description = page.findChild<QLabel *>();
        QVERIFY(description->text().endsWith("This is the sample as it comes with the host."));
        QString question;
        whenDesignerOpens([&](ZCVedadoDialog *designer) {
            // Only the flag is set; that alone must make the designer ask before it closes.
            page.designer()->mainWindow()->activeDocument()->setModified(true);
            // Armed before `reject()`, because the question is asked inside that call and blocks
            // it until a button is clicked.
            whenModal<QMessageBox>([&question](QMessageBox *box) {
                question = box->text();
                box->button(QMessageBox::Discard)->click();
            });
            designer->reject();
        });
        QVERIFY2(page.edit(row, error), qPrintable(error));
        QVERIFY2(question.contains("has been modified"), qPrintable(question));
        QVERIFY(!page.isEdited(row));
        QVERIFY(description->text().endsWith("This is the sample as it comes with the host."));

        // A saved edit is the user's, and the page says so.
        whenDesignerOpens([&](ZCVedadoDialog *designer) {
            DIZDocument *document = page.designer()->mainWindow()->activeDocument();
            document->setModified(true);
            // No item was changed here: saving is what makes the report count as edited.
            QVERIFY(document->save());
            designer->reject();
        });
        QVERIFY2(page.edit(row, error), qPrintable(error));
        QVERIFY(page.isEdited(row));
        QVERIFY(description->text().endsWith("You have edited this report; it runs as you saved it."));
        QVERIFY2(page.restore(row, error), qPrintable(error));
    }

    // A copy that a session cut short left behind, still the sample word for word, is no edit of the user's: the
    // page says so on the next start, and the next session that saves nothing takes it away.
    void aCopyLeftUnsavedIsNoEdit()
    {
        QString error;
        int row = -1;
        QString copy;
        {
            // Leaving the scope without a designer session leaves the copy from `editableFile()`
            // on disk, as an interrupted session would.
            DesignerPage page;
            row = designerRow(page, "invoice");
            QVERIFY2(page.restore(row, error), qPrintable(error));
            copy = page.editableFile(row, error);
            QVERIFY2(!copy.isEmpty(), qPrintable(error));
        }
        DesignerPage page;
        QVERIFY(!page.isEdited(row));
        QVERIFY(page.findChild<QLabel *>()->text().endsWith("This is the sample as it comes with the host."));
        whenDesignerOpens([](ZCVedadoDialog *designer) { designer->reject(); });
        QVERIFY2(page.edit(row, error), qPrintable(error));
        QVERIFY(!QFile::exists(copy));

        // A copy that differs is the user's edit.
        copy = page.editableFile(row, error);
        QFile file(copy);
        QVERIFY(file.open(QIODevice::Append));
        // One added line break is enough: any difference from the sample counts as an edit, even
        // one that changes nothing in the report.
        file.write("\n");
        file.close();
        QVERIFY(page.isEdited(row));
        QVERIFY2(page.restore(row, error), qPrintable(error));
    }

private:
    /// Writes the report definition into the test's folder; its path, or nothing where it cannot be written.
    QString writtenReport(const QString &name, const QByteArray &definition)
    {
        QFile file(m_folder.filePath(name));
        // A write that stores fewer bytes than the definition has is treated like a file that
        // would not open.
        if (!file.open(QIODevice::WriteOnly) || file.write(definition) != definition.size())
            return {};
        return file.fileName();
    }

    // Holds the PDFs and written reports; the directory is deleted with its contents when the test
    // object is destroyed.
    QTemporaryDir m_folder;
};

// Supplies `main()` with the application object that widgets need. The include below it brings in
// the meta-object code, needed here because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestHostPages)
#include "tst_hostpages.moc"
