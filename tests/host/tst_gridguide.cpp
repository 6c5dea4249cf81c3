/*
 * Keeps the guide to the grid and working code the same. One test cuts the marked parts out of
 * this very source file and compares them with the code blocks of docs/grids.md; the other runs
 * those parts and checks the sums and the layout they produce. A change between two markers, even
 * to a comment, therefore has to be made in the guide as well.
 */
#include "Files.h"

#include <KrvGrid.h>
#include <KrvGridModelController.h>
#include <KrvGridRow.h>
#include <KrvGridSummary.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QStandardItemModel>
#include <QtTest>

namespace {

/// The code blocks of docs/grids.md, in order.
QStringList blocks()
{
    // The lazy group stops at the nearest closing fence; a greedy one would run the blocks
    // together into one.
    const QRegularExpression fenced("```cpp\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto match = fenced.globalMatch(readFile("../../docs/grids.md")); match.hasNext();)
        found += match.next().captured(1).trimmed();
    return found;
}

/// This file's text between two marker lines, without its indentation.
QString between(const QString &first, const QString &last)
{
    const QString source = readFile(QFINDTESTDATA("tst_gridguide.cpp"));
    // The line break after the marker matters: the test below holds the same words in a string,
    // where a quotation mark follows them, so that the search passes over it and finds the real
    // marker line.
    const int start = source.indexOf(first + "\n") + first.size() + 1;
    QStringList lines = source.mid(start, source.indexOf(last, start) - start).split('\n');
    // Takes off the eight spaces of a function body. Deeper indentation keeps its remainder, and a
    // blank line stays empty.
    for (QString &line : lines)
        line = line.mid(8);
    return lines.join('\n').trimmed();
}

} // namespace

/// Follows docs/grids.md with its own code, which the guide shows word for word.
class TestGridGuide : public QObject
{
    Q_OBJECT

private slots:
    void theGuideShowsThisCode()
    {
        const QStringList code = blocks();
        // Guards the indexes below, and fails when the guide gains a block that nothing here
        // compares.
        QCOMPARE(code.size(), 2);
        QCOMPARE(code[0], between("        // guide: a grid", "        // guide: end"));
        QCOMPARE(code[1], between("        // guide: layout", "        // guide: end"));
    }

    void theGridSumsAndKeepsItsLayout()
    {
        QStandardItemModel orders;
        // Ana's orders come to 12.5 + 7.5 = 20 and Luis's to 4, so the footer must show 24.
        const QList<QVariantList> rows = {{"Ana", "A-1", 12.5}, {"Luis", "A-2", 4.0}, {"Ana", "A-3", 7.5}};
        for (const QVariantList &row : rows) {
            QList<QStandardItem *> items;
            for (const QVariant &value : row) {
                items.append(new QStandardItem);
                // Set as a value and not through the item's text, so that the amounts stay numbers
                // that can be summed.
                items.last()->setData(value, Qt::DisplayRole);
            }
            orders.appendRow(items);
        }
        // The marked code uses the names `parent` and `folder`, so they are set up outside it. As
        // the grid gets no parent, a unique_ptr takes it over once the marked part ends.
        QWidget *parent = nullptr;
        QTemporaryDir temporary;
        const QDir folder(temporary.path());

        // guide: a grid
        auto *grid = new Korvan::Grid(parent);
        grid->setViewType(Korvan::Grid::TableView);
        Korvan::GridViewBase *view = grid->rootView();

        // Every change between these two calls costs one rebuild.
        view->beginUpdate();
        view->optionsref()->setAutoCreateColumns(false);
        view->setModel(&orders);
        view->addColumn(0, "Customer")->setGroupIndex(0);
        view->addColumn(1, "Order");
        Korvan::GridColumn *amount = view->addColumn(2, "Amount");
        amount->setDefaultGroupSummary(Korvan::GridSummary::SumSummary);
        amount->setFooterSummary(Korvan::GridSummary::SumSummary);
        view->optionsref()->setFooterSummaryVisible(true);
        view->optionsref()->setGroupSummaryPlace(Korvan::GridViewOptions::SummaryOwnRowPlace);
        view->endUpdate();
        view->expandAll();
        // guide: end
        const std::unique_ptr<Korvan::Grid> owner(grid);

        const Korvan::GridSummary *summary = view->modelController()->summary();
        Korvan::GridModelDataBinding *binding = view->getDataBinding(amount);
        QCOMPARE(summary->getFooterSummaryValue(binding).value.toDouble(), 24.0);
        QMap<QString, double> sums;
        // With the groups expanded, the view's rows mix group rows and orders; the orders are
        // passed over.
        for (int row = 0; row < view->getRowCount(); ++row) {
            const Korvan::GridRow line = view->getRow(row);
            if (line.type() == Korvan::GridRow::GroupRowType)
                sums[line.groupValue().toString()] =
                    summary->getGroupSummaryValue(line.modelGroup(), binding).value.toDouble();
        }
        QCOMPARE(sums, (QMap<QString, double>{{"Ana", 20.0}, {"Luis", 4.0}}));
        // The sums follow the model.
        orders.setData(orders.index(1, 2), 6.0);
        // Luis's order went from 4 to 6, so the total rises from 24 to 26.
        QCOMPARE(summary->getFooterSummaryValue(binding).value.toDouble(), 26.0);

        // Gives the layout something to keep besides the grouping: a hidden column.
        view->getColumn(1)->setVisible(false);
        // guide: layout
        grid->saveLayoutToFile(folder.filePath("orders.xml"));
        grid->loadLayoutFromFile(folder.filePath("orders.xml"));
        // guide: end
        Korvan::Grid again;
        // A second grid on the same model, with its columns shown and ungrouped. The hidden column
        // and the group it has in the end can only come from the file.
        again.setViewType(Korvan::Grid::TableView);
        again.rootView()->optionsref()->setAutoCreateColumns(false);
        again.rootView()->setModel(&orders);
        for (int column = 0; column < 3; ++column)
            again.rootView()->addColumn(column);
        QVERIFY(again.loadLayoutFromFile(folder.filePath("orders.xml")));
        QVERIFY(!again.rootView()->getColumn(1)->isVisible());
        QCOMPARE(again.rootView()->groupColumnCount(), 1);
    }
};

QTEST_MAIN(TestGridGuide)
#include "tst_gridguide.moc"
