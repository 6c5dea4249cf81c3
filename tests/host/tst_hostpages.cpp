#include "HostDesigner.h"
#include "PdfFile.h"
#include "SampleDatabase.h"
#include "pages/DesignerPage.h"
#include "pages/GridPage.h"

#include <KrvGrid.h>
#include <KrvGridCardView.h>
#include <KrvGridCardViewPrimitive.h>
#include <KrvGridColumn.h>
#include <KrvGridFindPanelPrimitive.h>
#include <KrvGridModelController.h>
#include <KrvGridRow.h>
#include <KrvGridSummary.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewPrimitiveBase.h>
#include <ZCVedadoDialog.h>
#include <dizdef.h>
#include <dizdocument.h>
#include <vedadolabelitem.h>
#include <vedadosection.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Korvan;

namespace {

double ask(const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(QSqlDatabase::database(sampleConnection));
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toDouble() : qQNaN();
}

/// Runs `step` once the designer's modal dialog is up.
void whenDesignerOpens(const std::function<void(ZCVedadoDialog *)> &step)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (auto *dialog = qobject_cast<ZCVedadoDialog *>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            step(dialog);
        }
    });
    timer->start(20);
}

VedadoLabelItem *labelSaying(DIZDocument *document, const QString &text)
{
    for (const auto *sections : {&document->reportDef()->groupSections(), &document->reportDef()->details()}) {
        for (VedadoSection *section : *sections) {
            // On the designer's surface a section is the scene of its items.
            auto *scene = dynamic_cast<QGraphicsScene *>(section);
            for (QGraphicsItem *item : scene ? scene->items() : QList<QGraphicsItem *>()) {
                if (auto *label = dynamic_cast<VedadoLabelItem *>(item); label && label->text() == text)
                    return label;
            }
        }
    }
    return nullptr;
}

/// Whether the designer shows a label's or field's text whole: it paints it in its own font, cut at the frame.
bool showsWholeText(VedadoLabelItem *item)
{
    QImage canvas(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    item->paint(&painter, nullptr, nullptr);
    const QFontMetricsF metrics(painter.font(), &canvas);
    // One pixel of the frame lies before the text.
    const double room = item->currentSize().width() - 1;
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
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath("config")));
        QCoreApplication::setApplicationName("zclhost");
        QString error;
        QVERIFY2(openSampleDatabase(error), qPrintable(error));
    }

    void everyGridViewShowsItsRows_data()
    {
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
        QCOMPARE(page.view(GridPage::View(view))->model()->rowCount(), int(ask(count)));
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
        for (int column = 0; column < model->columnCount(); ++column) {
            const QFontMetrics metrics(cards->getColumnFont(cards->getColumnByModelColumn(column)));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString value = model->index(row, column).data().toString();
                QVERIFY2(metrics.horizontalAdvance(value) + margins <= cellWidth, qPrintable(value));
            }
        }
    }

    void groupAndFooterSumsAreTheDatabasesSums_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("table") << int(GridPage::Orders);
        QTest::newRow("bands") << int(GridPage::OrdersInBands);
    }

    void groupAndFooterSumsAreTheDatabasesSums()
    {
        QFETCH(int, view);
        GridPage page;
        GridViewBase *orders = page.view(GridPage::View(view));
        const GridSummary *summary = orders->modelController()->summary();
        const QPair<int, const char *> money[] = {
            {GridPage::Net, "net"}, {GridPage::Vat, "vat"}, {GridPage::Total, "net + vat"}};
        const QString perCustomer = "SELECT sum(%1) / 100.0 FROM invoice_totals i JOIN customers c "
                                    "ON c.id = i.customer WHERE c.name = ?";
        int groups = 0;
        for (int row = 0; row < orders->getRowCount(); ++row) {
            const GridRow groupRow = orders->getRow(row);
            if (groupRow.type() != GridRow::GroupRowType)
                continue;
            ++groups;
            for (const auto &[column, sql] : money) {
                GridModelDataBinding *binding = orders->getDataBinding(orders->getColumnByModelColumn(column));
                const double sum = summary->getGroupSummaryValue(groupRow.modelGroup(), binding).value.toDouble();
                QCOMPARE(sum, ask(perCustomer.arg(sql), {groupRow.groupValue()}));
            }
        }
        QCOMPARE(groups, int(ask("SELECT count(DISTINCT customer) FROM invoices")));
        for (const auto &[column, sql] : money) {
            GridModelDataBinding *binding = orders->getDataBinding(orders->getColumnByModelColumn(column));
            QCOMPARE(summary->getFooterSummaryValue(binding).value.toDouble(),
                     ask(QString("SELECT sum(%1) / 100.0 FROM invoice_totals").arg(sql)));
        }
    }

    void findButtonOpensTheFindPanel()
    {
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::Customers);
        auto *find = page.findChild<QToolButton *>();
        QVERIFY(find && find->text() == "&Find");
        find->click();
        QVERIFY(page.view(GridPage::Customers)->isFindPanelVisible());
        QVERIFY(!page.view(GridPage::Orders)->isFindPanelVisible());
    }

    void productsViewWritesItsEditsToTheTable()
    {
        GridPage page;
        page.resize(1000, 700);
        page.show();
        page.setCurrentView(GridPage::Products);
        GridViewBase *products = page.view(GridPage::Products);
        const int name = products->getColumnByModelColumnName("name")->visualIndex();
        QVERIFY(products->setCellFocus(0, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
        QVERIFY(products->showEditor(GridEditor::ActivationPolicyFlag(0)));
        auto *line = qobject_cast<QLineEdit *>(products->activeEditor()->getCellWidget());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, "Harbour Breakfast");
        QVERIFY(products->closeEditor());
        // Leaving the row submits it.
        QVERIFY(products->setCellFocus(1, name, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0)));
        QSqlQuery query("SELECT name FROM products WHERE code = 'T-101'", QSqlDatabase::database(sampleConnection));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), "Harbour Breakfast");
    }

    void layoutsSurviveARestart()
    {
        QFile::remove(GridPage::layoutFolder().filePath("orders.xml"));
        {
            GridPage page;
            GridViewBase *orders = page.view(GridPage::Orders);
            orders->getColumnByModelColumn(GridPage::Due)->setVisible(false);
            orders->setColumnSortOrder(orders->getColumnByModelColumn(GridPage::Total), SortDescending, false, false);
            QVERIFY(page.saveLayouts());
        }
        GridPage fresh;
        GridViewBase *orders = fresh.view(GridPage::Orders);
        QVERIFY(orders->getColumnByModelColumn(GridPage::Due)->isVisible());
        fresh.restoreLayouts();
        QVERIFY(!orders->getColumnByModelColumn(GridPage::Due)->isVisible());
        QCOMPARE(orders->getColumnSortOrder(orders->getColumnByModelColumn(GridPage::Total)), SortDescending);
        QCOMPARE(orders->groupColumnCount(), 1);
        // A broken file leaves the grid as it is made.
        QFile broken(GridPage::layoutFolder().filePath("orders.xml"));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("<grid") > 0);
        broken.close();
        GridPage third;
        third.restoreLayouts();
        QVERIFY(third.view(GridPage::Orders)->getColumnByModelColumn(GridPage::Due)->isVisible());
    }

    void designerShowsEveryFieldWhole_data()
    {
        QTest::addColumn<int>("report");
        const DesignerPage page;
        for (int row = 0; row < int(page.reports().size()); ++row)
            QTest::newRow(qPrintable(page.reports().at(row).definition)) << row;
    }

    void designerShowsEveryFieldWhole()
    {
        QFETCH(int, report);
        DesignerPage page;
        QStringList cut;
        bool opened = false;
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            opened = true;
            for (const auto *view : page.designer()->mainWindow()->findChildren<QGraphicsView *>()) {
                for (QGraphicsItem *item : view->scene() ? view->scene()->items() : QList<QGraphicsItem *>()) {
                    auto *label = dynamic_cast<VedadoLabelItem *>(item);
                    if (!label || label->currentSize().isEmpty())
                        continue;
                    if (!showsWholeText(label))
                        cut << label->text();
                }
            }
            dialog->done(QDialog::Accepted);
        });
        QString error;
        QVERIFY2(page.edit(report, error), qPrintable(error));
        QVERIFY(opened);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    void designerEditsSavesAndRunsAReport()
    {
        DesignerPage page;
        QCOMPARE(int(page.reports().size()), 5);
        const int invoice = 0;
        QCOMPARE(page.reports().at(invoice).definition, "invoice");

        QStringList registered;
        bool edited = false;
        whenDesignerOpens([&](ZCVedadoDialog *dialog) {
            QHash<QString, QAbstractItemModel *> models;
            page.designer()->GetItemModels(models);
            registered = models.keys();
            DIZDocument *document = page.designer()->mainWindow()->activeDocument();
            if (VedadoLabelItem *title = document ? labelSaying(document, "Invoice") : nullptr) {
                title->setText("Proforma invoice");
                document->setModified(true);
                edited = page.designer()->mainWindow()->save();
            }
            dialog->done(QDialog::Accepted);
        });
        QString error;
        QVERIFY2(page.edit(invoice, error), qPrintable(error));
        QVERIFY(edited);
        registered.sort();
        QStringList ids = HostDesigner::modelIds();
        ids.sort();
        QCOMPARE(registered, ids);
        QCOMPARE(QCoreApplication::applicationName(), "zclhost");

        const QString pdf = m_folder.filePath("invoice.pdf");
        QVERIFY2(page.writePdf(invoice, pdf, error), qPrintable(error));
        QVERIFY(PdfFile(pdf).text().contains("Proforma invoice"));

        QVERIFY2(page.restore(invoice, error), qPrintable(error));
        QVERIFY2(page.writePdf(invoice, pdf, error), qPrintable(error));
        QVERIFY(!PdfFile(pdf).text().contains("Proforma"));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestHostPages)
#include "tst_hostpages.moc"
