#include "GridFixture.h"
#include "PdfFile.h"
#include "PdfPrinter.h"

#include <KrvGrid.h>
#include <KrvGridColumn.h>
#include <KrvGridSummary.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>

#include <QDate>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Korvan;

namespace {

/// Rows of texts, dates and numbers, wide enough to need more than one page across and down.
QList<QVariantList> sampleRows(int count)
{
    QList<QVariantList> rows;
    for (int row = 0; row < count; ++row) {
        rows.append({QString("C-%1").arg(row, 4, 10, QLatin1Char('0')), QString("Item number %1").arg(row),
                     QDate(2020, 1, 1).addDays(row * 7), row * 13 % 1000, row * 1.25,
                     QStringList{"Lisbon", "Porto", "Coimbra"}.at(row % 3), QString("A note for row %1").arg(row),
                     row * 100});
    }
    return rows;
}

/// The words of a printed file in the order of their pages and places, so that two files can be laid side by side.
QVector<PdfFile::Word> wordsInPlace(const QString &path)
{
    QVector<PdfFile::Word> words = PdfFile(path).words();
    std::sort(words.begin(), words.end(), [](const PdfFile::Word &a, const PdfFile::Word &b) {
        return std::make_tuple(a.page, qRound(a.box.top()), qRound(a.box.left()), a.text)
               < std::make_tuple(b.page, qRound(b.box.top()), qRound(b.box.left()), b.text);
    });
    return words;
}

} // namespace

class GridPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyResolutionGetsTheSamePages_data();
    void everyResolutionGetsTheSamePages();
};

void GridPrintingTest::everyResolutionGetsTheSamePages_data()
{
    QTest::addColumn<Grid::GridViewType>("type");
    QTest::newRow("table") << Grid::TableView;
    QTest::newRow("banded") << Grid::BandedTableView;
    QTest::newRow("cards") << Grid::CardView;
}

void GridPrintingTest::everyResolutionGetsTheSamePages()
{
    QFETCH(Grid::GridViewType, type);
    Table model("ABCDEFGH", sampleRows(60));
    Grid grid;
    grid.resize(900, 600);
    grid.setViewType(type);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->optionsref()->setFooterSummaryVisible(true);
    view->getColumnByModelColumn(3)->setFooterSummary(GridSummary::SumSummary);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QTemporaryDir folder;
    const auto printAt = [&](QPrinter::PrinterMode mode, const QString &name) {
        const QString path = folder.filePath(name);
        QPrinter printer(mode);
        printToPdf(printer, path, QPageSize(QPageSize::A6));
        view->print(&printer);
        return path;
    };
    const QString screen = printAt(QPrinter::ScreenResolution, "screen.pdf");
    const QString high = printAt(QPrinter::HighResolution, "high.pdf");
    QVERIFY(QPrinter(QPrinter::HighResolution).resolution() != QPrinter(QPrinter::ScreenResolution).resolution());

    // The same pages, each word on the same page in the same place, within a tenth of a millimetre.
    QVERIFY2(PdfFile(screen).pageCount() > 2, qPrintable(QString::number(PdfFile(screen).pageCount())));
    QCOMPARE(PdfFile(high).pageCount(), PdfFile(screen).pageCount());
    const QVector<PdfFile::Word> expected = wordsInPlace(screen);
    const QVector<PdfFile::Word> printed = wordsInPlace(high);
    QVERIFY(expected.size() > 100);
    QCOMPARE(printed.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const PdfFile::Word &want = expected.at(i);
        const PdfFile::Word &got = printed.at(i);
        const QString where = QString("%1 on page %2 at %3,%4 against %5 on page %6 at %7,%8")
                                  .arg(got.text)
                                  .arg(got.page)
                                  .arg(got.box.left())
                                  .arg(got.box.top())
                                  .arg(want.text)
                                  .arg(want.page)
                                  .arg(want.box.left())
                                  .arg(want.box.top());
        QVERIFY2(got.text == want.text && got.page == want.page, qPrintable(where));
        const QRectF gap(got.box.topLeft() - want.box.topLeft(), got.box.bottomRight() - want.box.bottomRight());
        QVERIFY2(qAbs(gap.left()) < 0.1 && qAbs(gap.top()) < 0.1 && qAbs(gap.width()) < 0.1 && qAbs(gap.height()) < 0.1,
                 qPrintable(where));
    }
}

QTEST_MAIN(GridPrintingTest)
#include "tst_gridprinting.moc"
