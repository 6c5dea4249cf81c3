#include "HostFolders.h"
#include "PdfFile.h"
#include "SampleDatabase.h"
#include "pages/GridPage.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnPrimitive.h>
#include <KrvGridEventArgs.h>
#include <KrvGridFilter.h>
#include <KrvGridFilterValueCondition.h>
#include <KrvGridHitInfo.h>
#include <KrvGridModelController.h>
#include <KrvGridTableColumn.h>
#include <KrvGridTableView.h>
#include <KrvGridTableViewOptions.h>
#include <KrvGridViewBase.h>

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QtTest>
#include <QtWidgets>

#include <functional>

using namespace Korvan;

namespace {

/// Runs `step` on the first window that `find` finds, once it is up; it must close that window.
void whenUp(const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &step)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, find, step] {
        if (QWidget *window = find(); window && window->isVisible()) {
            timer->stop();
            timer->deleteLater();
            step(window);
        }
    });
    timer->start(20);
}

template <class Window>
void whenOpens(const std::function<void(Window *)> &step)
{
    whenUp([] { return qobject_cast<Window *>(QApplication::activeModalWidget()); },
           [step](QWidget *window) { step(static_cast<Window *>(window)); });
}

/// Types the file's name into the dialog and presses Return, as a user does.
void answer(QFileDialog *dialog, const QString &file)
{
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    name->clear();
    QTest::keyClicks(name, file);
    QTest::keyClick(name, Qt::Key_Return);
}

QToolButton *tool(const GridPage &page, const QString &text)
{
    for (QToolButton *button : page.findChildren<QToolButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

/// The entries of the grid's context menu opened over a cell, as a right-click opens it: each text, and whether it
/// is shown and can be chosen.
QHash<QString, bool> contextMenuOverACell(Grid *grid)
{
    QPoint point(grid->width() / 2, 0);
    while (point.y() < grid->height() && !grid->hitInfo(point).modelIndex().isValid())
        point.ry() += 4;
    QHash<QString, bool> entries;
    whenUp([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
           [&entries](QWidget *popup) {
               for (QAction *action : static_cast<QMenu *>(popup)->actions())
                   entries.insert(action->text(), action->isVisible() && action->isEnabled());
               popup->close();
           });
    QContextMenuEvent click(QContextMenuEvent::Mouse, point, grid->mapToGlobal(point));
    QApplication::sendEvent(grid, &click);
    return entries;
}

/// Puts a grid page into `window`, shows it and gives the Products grid the keyboard; null if it never gets it.
GridPage *showWithProductsFocused(QMainWindow &window)
{
    auto *page = new GridPage;
    window.setCentralWidget(page);
    window.resize(920, 640);
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    page->setCurrentView(GridPage::Products);
    page->grid(GridPage::Products)->setFocus();
    return QTest::qWaitFor([&] { return page->grid(GridPage::Products)->hasFocus(); }) ? page : nullptr;
}

} // namespace

/// The grid page of the host, through its tool buttons and the grids' own menus.
class TestHostGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useHostFolders(m_folder); }

    void init()
    {
        m_page = std::make_unique<GridPage>();
        // As large as the host's window leaves it beside its list of pages.
        m_page->resize(920, 640);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void cleanup() { m_page.reset(); }

    void arrowsAndTabFindACellWhereNoColumnIsFocused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("backward");
        QTest::newRow("right") << int(Qt::Key_Right) << false;
        QTest::newRow("left") << int(Qt::Key_Left) << true;
        QTest::newRow("tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << true;
    }

    /// Where a program has taken the focus off every column, the keys still find a cell.
    void arrowsAndTabFindACellWhereNoColumnIsFocused()
    {
        QFETCH(int, key);
        QFETCH(bool, backward);
        m_page->setCurrentView(GridPage::Products);
        GridViewBase *view = m_page->view(GridPage::Products);
        Grid *grid = m_page->grid(GridPage::Products);
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        grid->setFocus();
        view->setFocusedColumnIndex(-1, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        QCOMPARE(view->focusedColumnIndex(), -1);
        QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(view->focusedColumnIndex(),
                 view->getColumnIndex(backward ? view->getLastColumn() : view->getFirstColumn()));
        QCOMPARE(view->focusedRowIndex(), 0);
    }

    /// What is left typed in a cell when the page goes, as the host's window closes, reaches the table.
    void aValueLeftInItsEditorIsKeptWhenThePageGoes()
    {
        QVERIFY(focusProducts());
        GridViewBase *view = m_page->view(GridPage::Products);
        Grid *grid = m_page->grid(GridPage::Products);
        // The first shown column is the code; the name is next to it, on the second row.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(view->isEditing());
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(grid, "Assam Second Flush");
        QVERIFY(view->isModified());
        QVERIFY(m_page->finishEdits());
        QVERIFY(!view->isEditing());
        m_page.reset();
        QSqlDatabase database = QSqlDatabase::database(sampleConnection);
        QSqlQuery query("SELECT name FROM products WHERE code = 'T-104'", database);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), "Assam Second Flush");
        QVERIFY(QSqlQuery(database).exec("UPDATE products SET name = 'Assam Golden Tip' WHERE code = 'T-104'"));
    }

    /// A product copied and pasted in Products grouped by category is saved in its category, and shown there.
    void aPastedProductKeepsTheCategoryItIsGroupedBy()
    {
        QVERIFY(focusProducts());
        GridViewBase *view = m_page->view(GridPage::Products);
        Grid *grid = m_page->grid(GridPage::Products);
        // As dragging its header to the group panel leaves it: grouped, and hidden.
        const int category = static_cast<QSqlTableModel *>(view->model())->fieldIndex("category");
        GridColumn *column = view->getColumnByModelColumn(category);
        view->beginUpdate();
        column->setVisible(false);
        column->setGroupIndex(0);
        view->endUpdate();
        QCOMPARE(view->getRow(0).type(), GridRow::GroupRowType);
        QCOMPARE(view->getRow(0).groupValue().toString(), "Black tea");
        // The focus keeps to the first product, now under its group row.
        QCOMPARE(view->focusedRowIndex(), 1);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY2(QApplication::clipboard()->text().startsWith("T-101\tQuayside Breakfast\t"),
                 qPrintable(QApplication::clipboard()->text()));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);

        QSqlDatabase database = QSqlDatabase::database(sampleConnection);
        QSqlQuery query("SELECT id, category FROM products WHERE code = 'T-101' ORDER BY id", database);
        QStringList categories;
        QVariant pasted;
        while (query.next()) {
            categories.append(query.value(1).toString());
            pasted = query.value(0);
        }
        QVERIFY(QSqlQuery(database).exec("DELETE FROM products WHERE id = " + pasted.toString()));
        QCOMPARE(categories, QStringList({"Black tea", "Black tea"}));
        // No group of products without a category stands above the first.
        QCOMPARE(view->getRow(0).groupValue().toString(), "Black tea");
    }

    void everyViewOpensOnACurrentCell_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("key");
        QTest::newRow("orders") << int(GridPage::Orders) << int(Qt::Key_Down);
        QTest::newRow("orders in bands") << int(GridPage::OrdersInBands) << int(Qt::Key_Down);
        // Down walks the fields of a card, Right goes to the next card.
        QTest::newRow("customers") << int(GridPage::Customers) << int(Qt::Key_Right);
        // Its first column, the key, is hidden while the view is set up.
        QTest::newRow("products") << int(GridPage::Products) << int(Qt::Key_Down);
    }

    /// Each view opens with its current cell on the first row and the first column shown, and a key moves on from it.
    void everyViewOpensOnACurrentCell()
    {
        QFETCH(int, view);
        QFETCH(int, key);
        m_page->setCurrentView(GridPage::View(view));
        GridViewBase *shown = m_page->view(GridPage::View(view));
        Grid *grid = m_page->grid(GridPage::View(view));
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        grid->setFocus();
        GridColumn *first = shown->getFirstColumn();
        QVERIFY(first);
        QVERIFY(shown->isColumnVisible(first));
        QCOMPARE(shown->focusedRowIndex(), 0);
        QCOMPARE(shown->getColumn(shown->focusedColumnIndex()), first);
        QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(shown->focusedRowIndex(), 1);
        QCOMPARE(shown->getColumn(shown->focusedColumnIndex()), first);
    }

    /// Inside the host's window the page's Find button keeps clear of the File menu's letter.
    void altFOpensTheFileMenuAndAltIFinds()
    {
        QMainWindow window;
        QMenu *file = window.menuBar()->addMenu("&File");
        file->addAction("&Quit");
        GridPage *page = showWithProductsFocused(window);
        QVERIFY(page);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QVERIFY(!page->view(GridPage::Products)->isFindPanelVisible());
        file->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(page->view(GridPage::Products)->isFindPanelVisible());
    }

    void altVOpensTheViewMenu()
    {
        QMainWindow window;
        // The host's window has a View menu of this letter.
        QMenu *viewMenu = window.menuBar()->addMenu("&View");
        viewMenu->addAction("&Notes");
        GridPage *page = showWithProductsFocused(window);
        QVERIFY(page);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), viewMenu);
        viewMenu->close();
    }

    /// The grid takes Tab and the page keys with every modifier, so the views are reached by their letters.
    void keysReachEveryViewFromInsideAGrid()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        const struct
        {
            Qt::Key letter;
            GridPage::View view;
        } keys[] = {{Qt::Key_B, GridPage::OrdersInBands},
                    {Qt::Key_C, GridPage::Customers},
                    {Qt::Key_R, GridPage::Products},
                    {Qt::Key_O, GridPage::Orders}};
        m_page->grid(GridPage::Orders)->setFocus();
        QTRY_VERIFY(m_page->grid(GridPage::Orders)->hasFocus());
        for (const auto &key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key.letter, Qt::AltModifier);
            QCOMPARE(m_page->currentView(), key.view);
            // The focus follows into the view shown, so that its cells answer the next keys.
            QTRY_COMPARE(QApplication::focusWidget(), m_page->grid(key.view));
        }
    }

    /// A view's letter pressed outside any grid, on a tool of the page, also takes the keyboard into that view.
    void aViewsLetterTakesTheKeysIntoItsGrid()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        QToolButton *find = tool(*m_page, "F&ind");
        QVERIFY(find);
        find->setFocus();
        QTRY_VERIFY(find->hasFocus());
        QTest::keyClick(find, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(m_page->currentView(), GridPage::Products);
        QTRY_COMPARE(QApplication::focusWidget(), m_page->grid(GridPage::Products));
        GridViewBase *products = m_page->view(GridPage::Products);
        const int row = products->focusedRowIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(products->focusedRowIndex(), row + 1);
        // The letter of the view already shown, too.
        find->setFocus();
        QTRY_VERIFY(find->hasFocus());
        QTest::keyClick(find, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), m_page->grid(GridPage::Products));

        // The tab bar keeps the keys that change the view on it, so that its arrows go on choosing.
        QTabBar *tabs = m_page->findChild<QTabBar *>();
        tabs->setFocus();
        QTRY_VERIFY(tabs->hasFocus());
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(m_page->currentView(), GridPage::Customers);
        QVERIFY(tabs->hasFocus());
    }

    void rowsAreRemovedOnlyWhereTheModelCan_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("removable");
        QTest::newRow("orders") << int(GridPage::Orders) << false;
        QTest::newRow("bands") << int(GridPage::OrdersInBands) << false;
        QTest::newRow("cards") << int(GridPage::Customers) << false;
        QTest::newRow("products") << int(GridPage::Products) << true;
    }

    void rowsAreRemovedOnlyWhereTheModelCan()
    {
        QFETCH(int, view);
        QFETCH(bool, removable);
        m_page->setCurrentView(GridPage::View(view));
        GridViewBase *grid = m_page->view(GridPage::View(view));
        QCOMPARE(grid->optionsref()->rowRemoveEnabled(), removable);
        if (view == GridPage::Customers)
            return;
        const QHash<QString, bool> entries = contextMenuOverACell(m_page->grid(GridPage::View(view)));
        QVERIFY(entries.contains("Find"));
        QCOMPARE(entries.value("Remove Row"), removable);
    }

    void tablesPinColumnsAndRowsAndSizeRows_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("orders") << int(GridPage::Orders);
        QTest::newRow("bands") << int(GridPage::OrdersInBands);
        QTest::newRow("products") << int(GridPage::Products);
    }

    void tablesPinColumnsAndRowsAndSizeRows()
    {
        QFETCH(int, view);
        auto *table = static_cast<GridTableView *>(m_page->view(GridPage::View(view)));
        GridTableViewOptions *options = table->options();
        QVERIFY(options->isRowFrozenButtonVisible());
        QVERIFY(options->frozenPlaceQuickSelection());
        QVERIFY(options->rowSizingEnabled());
        for (int column = 0; column < table->getColumnCount(); ++column) {
            auto *shown = static_cast<GridColumn *>(table->getColumn(column));
            QVERIFY2(shown->isMenuButtonVisible(), qPrintable(shown->caption()));
            // The header's menu is where a column is pinned.
            QStringList entries;
            for (const QAction *action : shown->actionGroup())
                entries << action->text();
            QVERIFY2(entries.contains("Fixed At Left") && entries.contains("Fixed At Right"),
                     qPrintable(entries.join(", ")));
        }
    }

    void tablesShowTheirCaptionsWhole_data() { tablesPinColumnsAndRowsAndSizeRows_data(); }

    void tablesShowTheirCaptionsWhole()
    {
        QFETCH(int, view);
        m_page->setCurrentView(GridPage::View(view));
        auto *table = static_cast<GridTableView *>(m_page->view(GridPage::View(view)));
        for (int column = 0; column < table->getColumnCount(); ++column) {
            auto *shown = static_cast<GridTableColumn *>(table->getColumn(column));
            if (!shown->isVisible())
                continue;
            const QFontMetrics metrics(table->getColumnFont(shown));
            QVERIFY(shown->columnGP());
            // The header keeps a margin on either side of its caption.
            const int margins = 2 * table->grid()->style()->pixelMetric(QStyle::PM_HeaderMargin);
            QVERIFY2(metrics.horizontalAdvance(shown->caption()) + margins <= shown->columnGP()->width(),
                     qPrintable(QString("%1: %2").arg(shown->caption()).arg(shown->columnGP()->width())));
        }
    }

    void printsTheViewInFront()
    {
        m_page->setCurrentView(GridPage::Products);
        const QString pdf = m_folder.filePath("products.pdf");
        // The page keeps its printer, so what the user chose last time is offered again.
        m_page->printer()->setOutputFormat(QPrinter::PdfFormat);
        m_page->printer()->setOutputFileName(pdf);
        bool asked = false;
        whenOpens<QPrintDialog>([&](QPrintDialog *dialog) {
            asked = true;
            // Where the machine has a print queue, the dialog offers the queue instead; the user picks the file.
            if (auto *printers = dialog->findChild<QComboBox *>("printers")) {
                const int toFile = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
                QVERIFY(toFile >= 0);
                printers->setCurrentIndex(toFile);
                dialog->findChild<QLineEdit *>("filename")->setText(pdf);
            }
            dialog->accept();
        });
        QTest::mouseClick(tool(*m_page, "&Print..."), Qt::LeftButton);
        QVERIFY(asked);
        QSqlQuery products("SELECT name FROM products ORDER BY id", QSqlDatabase::database(sampleConnection));
        QVERIFY(products.next());
        QVERIFY2(PdfFile(pdf).text().contains(products.value(0).toString()), qPrintable(PdfFile(pdf).text()));
    }

    void previewsThePrintedPages()
    {
        m_page->setCurrentView(GridPage::Orders);
        int pages = 0;
        whenOpens<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget *>()->pageCount() > 0);
            pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            dialog->reject();
        });
        QTest::mouseClick(tool(*m_page, "Print previe&w..."), Qt::LeftButton);
        // A hundred orders in groups with their sums take more than a page.
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    }

    void keepsAFilterAndLoadsItAgain()
    {
        m_page->setCurrentView(GridPage::Customers);
        GridViewBase *cards = m_page->view(GridPage::Customers);
        const int all = cards->getRowCount();
        QSqlQuery spanish("SELECT country, count(*) FROM customers WHERE country = 'Spain' GROUP BY country",
                          QSqlDatabase::database(sampleConnection));
        QVERIFY(spanish.next());
        auto *group = new GridFilterGroupCondition(cards->filter());
        group->addValue(5, Qt::DisplayRole, spanish.value(0));
        cards->filter()->setCondition(group, false);
        cards->filter()->setActive(true);
        QCOMPARE(cards->getRowCount(), spanish.value(1).toInt());

        const QString file = QDir(GridPage::filterFolder()).filePath("spain.xml");
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        whenOpens<QFileDialog>([&](QFileDialog *dialog) {
            mode = dialog->acceptMode();
            answer(dialog, file);
        });
        QTest::mouseClick(tool(*m_page, "&Save filter..."), Qt::LeftButton);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QVERIFY(QFile::exists(file));

        cards->filter()->setActive(false);
        QCOMPARE(cards->getRowCount(), all);
        whenOpens<QFileDialog>([&](QFileDialog *dialog) {
            mode = dialog->acceptMode();
            answer(dialog, file);
        });
        QTest::mouseClick(tool(*m_page, "&Load filter..."), Qt::LeftButton);
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QCOMPARE(cards->getRowCount(), spanish.value(1).toInt());
        // The rows are filtered where the user sees it, and the panel's cross takes the filter off again.
        QVERIFY(cards->isFilterPanelVisible());
        cards->hideFilterPanel();
        QCOMPARE(cards->getRowCount(), all);

        // A file kept with no filter in the grid leaves the grid's filter, and the columns' own conditions, as
        // they are.
        GridViewBase *products = m_page->view(GridPage::Products);
        m_page->setCurrentView(GridPage::Products);
        auto *ownCondition = new GridFilterValueCondition(products->filter());
        ownCondition->setModelColumn(4);
        ownCondition->addValue(QStringLiteral("Coffee"));
        auto *category = qobject_cast<GridColumn *>(products->getColumnByModelColumn(4));
        category->setFilterCondition(ownCondition);
        QVERIFY(products->buildColumnFilters());
        products->showFilterPanel();
        const int coffees = products->getRowCount();
        QFile none(QDir(GridPage::filterFolder()).filePath("none.xml"));
        QVERIFY(none.open(QIODevice::WriteOnly)
                && none.write("<Korvan:Filter xmlns:Korvan=\"urn:korvan:grid\" version=\"1.0\"/>") > 0);
        none.close();
        whenOpens<QFileDialog>([&](QFileDialog *dialog) { answer(dialog, none.fileName()); });
        QTest::mouseClick(tool(*m_page, "&Load filter..."), Qt::LeftButton);
        QCOMPARE(products->getRowCount(), coffees);
        QCOMPARE(category->filterCondition(), ownCondition);
        QVERIFY(products->isFilterPanelVisible());
        products->hideFilterPanel();
        m_page->setCurrentView(GridPage::Customers);

        // A file that holds no filter, or one whose operator was edited into one the grid does not know, is
        // reported, and the rows stay as they are.
        const QByteArray unknownOperator = "<Korvan:Filter xmlns:Korvan=\"urn:korvan:grid\" version=\"1.0\" "
                                           "active=\"true\"><Korvan:GroupCondition operator=\"1\"><Korvan:Item>"
                                           "<Korvan:ValueCondition column=\"5\" role=\"0\" operator=\"77\"/>"
                                           "</Korvan:Item></Korvan:GroupCondition></Korvan:Filter>";
        const QPair<QString, QByteArray> unreadable[] = {{"broken.xml", "<Korvan:Filter"},
                                                         {"operator.xml", unknownOperator}};
        for (const auto &[name, content] : unreadable) {
            QFile broken(QDir(GridPage::filterFolder()).filePath(name));
            QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(content) > 0);
            broken.close();
            cards->filter()->setActive(false);
            whenOpens<QFileDialog>([&](QFileDialog *dialog) { answer(dialog, broken.fileName()); });
            QString warning;
            whenUp(
                [] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    return box && box->icon() == QMessageBox::Warning ? box : nullptr;
                },
                [&warning](QWidget *box) {
                    warning = static_cast<QMessageBox *>(box)->text();
                    box->close();
                });
            QTest::mouseClick(tool(*m_page, "&Load filter..."), Qt::LeftButton);
            QVERIFY2(warning.contains(name), qPrintable(warning));
            QCOMPARE(cards->getRowCount(), all);
            QVERIFY(!cards->filter()->isActive());
        }
    }

    void restoresTheLayoutsThatEarlierRunsKept()
    {
        // Earlier hosts named no organisation, and kept their layouts under their own name alone.
        QCoreApplication::setOrganizationName(QString());
        m_page->view(GridPage::Orders)->getColumnByModelColumn(GridPage::Due)->setVisible(false);
        QVERIFY(m_page->saveLayouts());
        QCoreApplication::setOrganizationName("Zarnik");
        QVERIFY(!QFile::exists(GridPage::layoutFolder().filePath("orders.xml")));
        GridPage fresh;
        fresh.restoreLayouts();
        QCoreApplication::setOrganizationName(QString());
        QVERIFY(!fresh.view(GridPage::Orders)->getColumnByModelColumn(GridPage::Due)->isVisible());
    }

    void theBandedOrdersShowTheirColumnsAsThePlainOrdersDo()
    {
        // Both views hide the customer while they group by it; the bands keep no room for it, so that each shown
        // column is as wide in the bands as in the plain view beside them.
        const auto widths = [this](GridPage::View which) {
            m_page->setCurrentView(which);
            QApplication::processEvents();
            m_page->grab();
            QVector<int> shown;
            for (int column :
                 {GridPage::Number, GridPage::Issued, GridPage::Due, GridPage::Net, GridPage::Vat, GridPage::Total})
                shown << m_page->view(which)->getColumnByModelColumn(column)->width();
            return shown;
        };
        const QVector<int> plain = widths(GridPage::Orders);
        const QVector<int> banded = widths(GridPage::OrdersInBands);
        // Each band rounds its own shares.
        for (int i = 0; i < plain.size(); ++i)
            QVERIFY2(qAbs(banded[i] - plain[i]) <= 3,
                     qPrintable(QString("column %1: %2 in bands, %3 plain").arg(i).arg(banded[i]).arg(plain[i])));
    }

    void aRestartShowsTheBandsAsTheyWereLeft()
    {
        // The user narrows the VAT column of the banded orders and ends the host.
        m_page->setCurrentView(GridPage::OrdersInBands);
        QApplication::processEvents();
        GridViewBase *bands = m_page->view(GridPage::OrdersInBands);
        bands->getColumnByModelColumn(GridPage::Vat)->setWidth(50);
        m_page->grab();
        QHash<int, int> widths;
        for (int column = GridPage::Issued; column <= GridPage::Total; ++column)
            widths.insert(column, bands->getColumnByModelColumn(column)->width());
        QVERIFY(widths[GridPage::Vat] < widths[GridPage::Net] / 2);
        QVERIFY(m_page->saveLayouts());

        // The next run restores the layouts before its window is shown, as the host does.
        GridPage next;
        next.restoreLayouts();
        next.resize(m_page->size());
        next.show();
        next.setCurrentView(GridPage::OrdersInBands);
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        next.grab();
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            const int shown = next.view(GridPage::OrdersInBands)->getColumnByModelColumn(it.key())->width();
            QVERIFY2(qAbs(shown - it.value()) <= 1,
                     qPrintable(QString("column %1: %2 instead of %3").arg(it.key()).arg(shown).arg(it.value())));
        }
    }

    /// A product that an invoice lists stays when Delete is pressed on it, the user is told why, and the invoices keep
    /// their amounts; a product that no invoice lists goes.
    void aProductOnAnInvoiceIsNotDeleted()
    {
        QVERIFY(focusProducts());
        GridViewBase *view = m_page->view(GridPage::Products);
        Grid *grid = m_page->grid(GridPage::Products);
        QStringList errors;
        QObject::connect(view, &GridViewBase::error, view, [&](ErrorEventArgs *args) {
            errors.append(args->description());
            args->setHandled(true);
        });
        QSqlDatabase database = QSqlDatabase::database(sampleConnection);
        const QString net = value("SELECT sum(net) FROM invoice_totals");
        QCOMPARE(view->focusedRowIndex(), 0);
        QVERIFY(!value("SELECT 1 FROM invoice_lines l JOIN products p ON p.id = l.product WHERE p.code = 'T-101'")
                     .isEmpty());

        QTest::keyClick(grid, Qt::Key_Delete);
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(value("SELECT count(*) FROM products WHERE code = 'T-101'"), "1");
        QCOMPARE(value("SELECT sum(net) FROM invoice_totals"), net);

        QVERIFY(QSqlQuery(database).exec("INSERT INTO products (code, name) VALUES ('Z-1', 'Unsold')"));
        QVERIFY(static_cast<QSqlTableModel *>(view->model())->select());
        const int unsold = view->getRowCount() - 1;
        QVERIFY(
            view->setCellFocus(unsold, view->focusedColumnIndex(), Qt::NoModifier, GridEditor::ActivationPolicyFlag{}));
        QTest::keyClick(grid, Qt::Key_Delete);
        QTRY_COMPARE(value("SELECT count(*) FROM products WHERE code = 'Z-1'"), "0");
        QCOMPARE(errors.size(), 1);
    }

    /// A product's new price is for the invoices to come: those issued keep the amounts they were issued with.
    void aNewPriceLeavesIssuedInvoicesAsTheyWere()
    {
        QVERIFY(focusProducts());
        GridViewBase *view = m_page->view(GridPage::Products);
        Grid *grid = m_page->grid(GridPage::Products);
        QSqlDatabase database = QSqlDatabase::database(sampleConnection);
        const QString price = value("SELECT price FROM products WHERE code = 'T-101'");
        const QString net = value("SELECT group_concat(net) FROM invoice_totals");
        const QString amounts = value("SELECT group_concat(amount) FROM sales");
        QCOMPARE(view->focusedRowIndex(), 0);

        // Code, product, pack and category come before the price.
        for (int column = 0; column < 4; ++column)
            QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(view->getColumn(view->focusedColumnIndex())->caption(), "Price (cents)");
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(view->isEditing());
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(grid, "9999");
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Down);
        QTRY_COMPARE(value("SELECT price FROM products WHERE code = 'T-101'"), "9999");

        QCOMPARE(value("SELECT group_concat(net) FROM invoice_totals"), net);
        QCOMPARE(value("SELECT group_concat(amount) FROM sales"), amounts);
        QVERIFY(QSqlQuery(database).exec("UPDATE products SET price = " + price + " WHERE code = 'T-101'"));
    }

private:
    /// The first value that a query of the sample database answers, or an empty text.
    static QString value(const QString &sql)
    {
        QSqlQuery query(sql, QSqlDatabase::database(sampleConnection));
        return query.next() ? query.value(0).toString() : QString();
    }

    /// Shows Products and gives its grid the keys; false when the window or the grid does not take them.
    bool focusProducts()
    {
        m_page->setCurrentView(GridPage::Products);
        if (!QTest::qWaitForWindowActive(m_page.get()))
            return false;
        Grid *grid = m_page->grid(GridPage::Products);
        grid->setFocus();
        return QTest::qWaitFor([grid] { return grid->hasFocus(); });
    }

    QTemporaryDir m_folder;
    std::unique_ptr<GridPage> m_page;
};

QTEST_MAIN(TestHostGrid)
#include "tst_hostgrid.moc"
