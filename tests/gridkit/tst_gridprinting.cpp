#include "GridFixture.h"
#include "PdfFile.h"
#include "PdfPrinter.h"

#include <KrvGrid.h>
#include <KrvGridBandedTableColumn.h>
#include <KrvGridBandedTableView.h>
#include <KrvGridColumn.h>
#include <KrvGridColumnHeaderItem.h>
#include <KrvGridColumnHeaderLayout.h>
#include <KrvGridSummary.h>
#include <KrvGridViewBase.h>
#include <KrvGridViewOptions.h>
#include <KrvGridViewPrimitiveBase.h>

#include <QDate>
#include <QImage>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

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

/// Tells the words of a printed file that are drawn from those cut off: the file keeps the text that a clip hides,
/// and the place of such a word on its page is blank.
class InkedWords
{
public:
    explicit InkedWords(const PdfFile &file) : m_file(file) {}

    bool shown(const PdfFile::Word &word)
    {
        if (!m_pictures.contains(word.page))
            m_pictures.insert(word.page, m_file.picture(word.page));
        const QImage &picture = m_pictures[word.page];
        const double pixels = 96 / 25.4;
        const QRect box(QPoint(qRound(word.box.left() * pixels), qRound(word.box.top() * pixels)),
                        QPoint(qRound(word.box.right() * pixels), qRound(word.box.bottom() * pixels)));
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (picture.valid(x, y) && qGray(picture.pixel(x, y)) < 200)
                    return true;
            }
        }
        return false;
    }

private:
    const PdfFile &m_file;
    QMap<int, QImage> m_pictures;
};

/// How far a strip of a printed page is drawn on across: its first and its last column of pixels that are not white.
std::pair<int, int> inkedAcross(const QImage &page, int top, int bottom)
{
    int first = page.width();
    int last = -1;
    for (int y = qMax(0, top); y <= qMin(bottom, page.height() - 1); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 250) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

/// The view of the model in a grid of the size, within an update that the caller ends.
GridViewBase *viewOf(Grid &grid, Table &model, Grid::GridViewType type = Grid::TableView,
                     const QSize &size = QSize(900, 600))
{
    grid.resize(size);
    grid.setViewType(type);
    GridViewBase *view = grid.rootView();
    view->setModel(&model);
    view->beginUpdate();
    return view;
}

/// The rows of a test that prints the table view and the banded view.
void tableAndBandedRows()
{
    QTest::addColumn<Grid::GridViewType>("type");
    QTest::newRow("table") << Grid::TableView;
    QTest::newRow("banded") << Grid::BandedTableView;
}

/// In a banded view, the first columns up to `count` go under a band of the first caption, the others under a band of
/// the second. Other views are left as they are.
void splitIntoBands(GridViewBase *view, const QString &first, const QString &second, int count)
{
    auto *banded = qobject_cast<GridBandedTableView *>(view);
    if (!banded)
        return;
    const int firstBand = banded->getBandIndex(banded->addBand(first));
    const int secondBand = banded->getBandIndex(banded->addBand(second));
    for (int column = 0; column < view->getColumnCount(); ++column)
        static_cast<GridBandedTableColumn *>(view->getColumn(column))
            ->setBandIndex(column < count ? firstBand : secondBand);
}

/// The view printed at the screen's resolution into a PDF file of the folder.
QString printed(GridViewBase *view, const QTemporaryDir &folder, const QPageSize &size,
                QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    const QString path = folder.filePath("printed.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, size);
    printer.setPageOrientation(orientation);
    view->print(&printer);
    return path;
}

} // namespace

class GridPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyResolutionGetsTheSamePages_data();
    void everyResolutionGetsTheSamePages();
    void groupSummariesBreakWithTheirRow();
    void aColumnIsPrintedOnOnePageAcross();
    void theHeaderEndsWithItsLastWholeColumn_data();
    void theHeaderEndsWithItsLastWholeColumn();
    void pinnedColumnPrintsUnderItsCaption_data();
    void pinnedColumnPrintsUnderItsCaption();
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
    GridViewBase *view = viewOf(grid, model, type);
    view->optionsref()->setFooterSummaryVisible(true);
    view->getColumnByModelColumn(3)->setFooterSummary(GridSummary::SumSummary);
    view->endUpdate();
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

void GridPrintingTest::groupSummariesBreakWithTheirRow()
{
    // Groups of two rows, each with its sums on a row of their own: pages break before some of those sums. A row is
    // printed on one page only, the next page starting with the row whose sums did not fit.
    QList<QVariantList> rows = sampleRows(90);
    for (int row = 0; row < rows.size(); ++row)
        rows[row][5] = QString("G%1").arg(row / 2, 2, 10, QLatin1Char('0'));
    Table model("ABCDEFGH", rows);
    Grid grid;
    GridViewBase *view = viewOf(grid, model);
    view->getColumnByModelColumn(0)->setWidth(100);
    view->getColumnByModelColumn(5)->setGroupIndex(0);
    view->getColumnByModelColumn(3)->setDefaultGroupSummary(GridSummary::SumSummary);
    view->optionsref()->setGroupSummaryPlace(GridViewOptions::SummaryOwnRowPlace);
    view->endUpdate();
    view->expandAll();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QTemporaryDir folder;
    const QString path = printed(view, folder, QPageSize(QPageSize::A6));

    const PdfFile file(path);
    InkedWords inked(file);
    QMap<QString, QList<int>> pages;
    for (const PdfFile::Word &word : file.words()) {
        if (word.text.startsWith("C-") && inked.shown(word))
            pages[word.text].append(word.page);
    }
    QCOMPARE(pages.size(), rows.size());
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(QString("%1 on %2 pages").arg(it.key()).arg(it.value().size())));
}

void GridPrintingTest::aColumnIsPrintedOnOnePageAcross()
{
    // The second column starts on the first page and ends beyond it, so it goes to the second page; its texts, which
    // start at its left, are not to show on the first page too.
    Table model("ABCDEFGH", sampleRows(5));
    Grid grid;
    GridViewBase *view = viewOf(grid, model);
    view->getColumnByModelColumn(0)->setWidth(150);
    view->getColumnByModelColumn(1)->setWidth(300);
    view->endUpdate();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QTemporaryDir folder;
    const PdfFile file(printed(view, folder, QPageSize(QPageSize::A6)));
    InkedWords inked(file);
    QSet<int> codePages;
    QSet<int> itemPages;
    for (const PdfFile::Word &word : file.words()) {
        if (word.text.startsWith("C-") && inked.shown(word))
            codePages.insert(word.page);
        else if (word.text == "Item" && inked.shown(word))
            itemPages.insert(word.page);
    }
    QCOMPARE(codePages, QSet<int>{1});
    QCOMPARE(itemPages, QSet<int>{2});
}

void GridPrintingTest::theHeaderEndsWithItsLastWholeColumn_data()
{
    tableAndBandedRows();
}

void GridPrintingTest::theHeaderEndsWithItsLastWholeColumn()
{
    // A wide right margin leaves room for two and a half columns: the third goes to the next page, and on the first
    // the header, the band over it included, ends where the rows under it end.
    QFETCH(Grid::GridViewType, type);
    Table model("ABCDEFGH", sampleRows(5));
    Grid grid;
    GridViewBase *view = viewOf(grid, model, type);
    splitIntoBands(view, "First", "Across", 2);
    for (int column = 0; column < view->getColumnCount(); ++column)
        view->getColumn(column)->setWidth(column == 0 ? 100 : 120);
    view->endUpdate();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QTemporaryDir folder;
    const QString path = folder.filePath("printed.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printToPdf(printer, path, QPageSize(QPageSize::A5));
    constexpr double margin = 10;
    printer.setPageMargins(QMarginsF(margin, margin, 70, margin), QPageLayout::Millimeter);
    view->print(&printer);

    const PdfFile file(path);
    QVERIFY(file.pageCount() >= 2);
    const double pixels = 96 / 25.4;
    const int top = qRound(margin * pixels);
    const int left = qRound(margin * pixels);
    const int header = qRound(view->layout()->getViewHeight() * 96.0 / printer.resolution());
    QVERIFY(header > 0);
    for (const int page : {1, 2}) {
        const QImage picture = file.picture(page);
        const auto [headerFirst, headerLast] = inkedAcross(picture, top + 1, top + header - 2);
        const auto [rowsFirst, rowsLast] = inkedAcross(picture, top + header + 2, picture.height() - top - 1);
        const QString where = QString("page %1: the header from %2 to %3, the rows from %4 to %5")
                                  .arg(page)
                                  .arg(headerFirst)
                                  .arg(headerLast)
                                  .arg(rowsFirst)
                                  .arg(rowsLast);
        QVERIFY2(rowsLast > rowsFirst && headerLast > headerFirst, qPrintable(where));
        QVERIFY2(headerLast <= rowsLast + 1, qPrintable(where));
        // The next page starts with the cut column, its header at the page's edge.
        QVERIFY2(qAbs(headerFirst - left) <= 1, qPrintable(where));
    }
}

void GridPrintingTest::pinnedColumnPrintsUnderItsCaption_data()
{
    tableAndBandedRows();
}

void GridPrintingTest::pinnedColumnPrintsUnderItsCaption()
{
    QFETCH(Grid::GridViewType, type);
    // The columns are wider than the grid: on screen the column pinned to the right stands at the grid's right edge,
    // over the columns that scroll under it. On paper every column has its own room.
    QList<QVariantList> rows;
    for (int row = 0; row < 4; ++row)
        rows.append({"a", "b", "c", "d", "e", "f", QString("pin%1").arg(row)});
    Table model("ABCDEFG", rows);
    Grid grid;
    GridViewBase *view = viewOf(grid, model, type, QSize(400, 300));
    // In bands the pinned column's band is pinned.
    splitIntoBands(view, "Scrolled", "Pinned", 6);
    for (int column = 0; column < view->getColumnCount(); ++column)
        view->getColumn(column)->setWidth(120);
    GridColumn *pinnedColumn = view->getColumnByModelColumn(6);
    pinnedColumn->setFixedKind(RightPosition);
    pinnedColumn->setFooterSummary(GridSummary::CountSummary);
    view->optionsref()->setFooterSummaryVisible(true);
    view->endUpdate();
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const GridColumnHeaderItem *item = view->layout()->headerLayout()->getItem(pinnedColumn);
    const QRect onScreen = item->rect();

    QTemporaryDir folder;
    const QString path = printed(view, folder, QPageSize(QPageSize::A3), QPageLayout::Landscape);
    QCOMPARE(item->rect(), onScreen);

    const QVector<PdfFile::Word> words = PdfFile(path).words();
    const auto find = [&](const QString &text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfFile::Word &w) { return w.text == text; });
    };
    const auto caption = find("G");
    const auto before = find("F");
    QVERIFY(caption != words.end() && before != words.end());
    // A column's room, 120 pixels of the screen, in millimetres; the captions stand in the middle of theirs.
    constexpr double room = 120 * 25.4 / 96;
    QVERIFY2(qAbs(caption->box.center().x() - before->box.center().x() - room) < 1,
             qPrintable(QString("G at %1, F at %2").arg(caption->box.left()).arg(before->box.left())));
    const double start = caption->box.center().x() - room / 2;
    int pinned = 0;
    for (const PdfFile::Word &word : words) {
        if (!word.text.startsWith("pin") && !word.text.startsWith("COUNT") && word.text != "4")
            continue;
        ++pinned;
        QVERIFY2(word.box.left() >= start && word.box.right() <= start + room,
                 qPrintable(QString("%1 from %2 to %3, its column from %4")
                                .arg(word.text)
                                .arg(word.box.left())
                                .arg(word.box.right())
                                .arg(start)));
    }
    // The rows and the footer's count.
    QCOMPARE(pinned, rows.size() + 1);
}

QTEST_MAIN(GridPrintingTest)
#include "tst_gridprinting.moc"
