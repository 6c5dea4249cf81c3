/*
 * Prints tables bound to Qt models and views through an ItemReport, then checks the PDF by its
 * text, its word boxes in millimetres and its pixels. Cell texts from fill() name their column and
 * row, so a printed line tells which model row it came from. The helper defineTable() ties a
 * model, a view and a table element into one report and has to run before toPdf(). Tests hide,
 * move or expand parts of a view after that call, because the sections and indexes of a view exist
 * only once it has its model.
 */
#include "ItemReport.h"
#include "ReportXml.h"

#include <vedadodef.h>
#include <vedadoscale.h>
#include <vedadotableitem.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {

// Row 5 becomes "a5", "b5", "g5", "d5". The four headers differ in their first letter, so no text
// occurs twice and order or loss can be read from the output.
void fill(QStandardItemModel &model, int rows)
{
    const QStringList columns{"Alpha", "Beta", "Gamma", "Delta"};
    model.setHorizontalHeaderLabels(columns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem *> cells;
        for (const QString &column : columns)
            cells << new QStandardItem(column.left(1).toLower() + QString::number(row));
        model.appendRow(cells);
    }
}

// The attributes are pasted into the element unchanged, so they need quotes of their own. The
// report gets plain pointers; callers declare model and view before the report, which makes them
// outlive it.
void defineTable(ItemReport &report, QAbstractItemModel &model, QAbstractItemView &view, const QString &attributes,
                 const QString &options = {})
{
    view.setModel(&model);
    report.addItemModel("model", &model);
    report.addItemView("view", &view);
    report.define(R"(<table posX="20" posY="0" height="10" model="model" tableView="view" )" + attributes + "/>", {},
                  options);
}

} // namespace

class TableItemTest : public QObject
{
    Q_OBJECT
private slots:
    // Only the "END" printed after the table counts here. How a table of such a width looks is
    // left open.
    void anAbsurdSizeDoesNotStopTheReport()
    {
        for (const QString width : {"nan", "1e300", "-1e300"}) {
            QStandardItemModel model;
            fill(model, 2);
            QTableView view;
            ItemReport report;
            defineTable(report, model, view, "elidedMode='true' width='" + width + "'");
            QVERIFY(report.toPdf().text().contains("END"));
        }
    }

    void aLongTableHasItsHeaderOnEachPageAndStaysInTheItem()
    {
        QStandardItemModel model;
        fill(model, 5000);
        // Right-aligned text in the last printed column reaches to the table's right edge, which
        // lets the extent below measure the full width.
        for (int row = 0; row < model.rowCount(); ++row)
            model.item(row, 2)->setTextAlignment(Qt::AlignRight);
        QTableView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="70" hiddenRows="7")");
        // Delta goes from last to first and Beta is hidden, so the printed order is Delta, Alpha,
        // Gamma. Row 3 is hidden by the view and row 7 by the hiddenRows attribute, to cover both
        // ways.
        view.horizontalHeader()->moveSection(3, 0);
        view.hideColumn(1);
        view.hideRow(3);

        const PdfFile pdf = report.toPdf();
        QStringList expected;
        for (int row = 0; row < model.rowCount(); ++row) {
            // The row number comes from the model row, counted from 1, so hidden rows leave gaps:
            // row 2 prints "3 d2 a2 g2" and the next line is "5 d4 a4 g4".
            if (row != 3 && row != 7)
                expected << QString("%1 d%2 a%2 g%2").arg(row + 1).arg(row);
        }
        QStringList printed;
        const QStringList pages = pdf.text().split('\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() > 50);
        for (const QString &page : pages) {
            QStringList lines = page.split('\n', Qt::SkipEmptyParts);
            // Taking the header off each page also guards the rows: a page without a header would
            // lose its first data line here and fail.
            QCOMPARE(lines.takeFirst().simplified(), "Delta Alpha Gamma");
            for (const QString &line : qAsConst(lines))
                printed << line.simplified();
        }
        QCOMPARE(printed, expected << "END");

        QRectF extent;
        for (const PdfFile::Word &word : pdf.words()) {
            if (word.text != "END")
                extent |= word.box;
        }
        // The item is 70 wide and starts at 30, so it may reach from 30 to 100. The rectangle
        // allows half a millimetre more on both sides, 29.5 to 100.5.
        QVERIFY(QRectF(29.5, 9.5, 71, 278).contains(extent));
        // Without this a table that is too narrow would pass as well.
        QVERIFY(extent.right() > 99);
    }

    // With both rows hidden and the header off, nothing is printed, yet the section keeps its
    // height: "END" starts at 20, below the table's own 10.
    void aTableThatShowsNoRowLeavesItsSectionWhole()
    {
        QStandardItemModel model;
        fill(model, 2);
        QTableView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="70" hiddenRows="0,1" showHeaderH="0")");
        const PdfFile pdf = report.toPdf();
        QCOMPARE(pdf.text().simplified(), "END");
        QVERIFY(qAbs(pdf.word("END").box.top() - (10 + 10)) < 0.1);
    }

    void pagesOutsideTheRangeAreLaidOutButNotPainted()
    {
        QStandardItemModel model;
        fill(model, 150);
        QTableView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="150")", "<doublePass>true</doublePass>");
        const PdfFile whole = report.toPdf();
        QCOMPARE(report.pageCount(), whole.pageCount());
        // Which rows stand on page 2 depends on how many fitted on page 1. Equal text in the
        // second run shows that page 1 was still laid out although it was not painted.
        const QString second = whole.text(2);

        report.setPageRanges("2");
        QCOMPARE(report.toPdf().text(), second);
    }

    void aTableInTheReportFooterIsWhole()
    {
        using namespace ReportXml;
        QStandardItemModel model;
        fill(model, 40);
        QTableView view;
        ItemReport report;
        // This definition is replaced below. The call is needed for registering the model and the
        // view, which the new definition refers to by name.
        defineTable(report, model, view, {});
        report.addStringList("rows", {"once"});
        report.setReportDefXml(
            ReportXml::report(details(detail({}))
                              + band("reportfooter", element("table", box(0, 80) + "model='model' tableView='view'"))));

        const PdfFile pdf = report.toPdf();
        QVERIFY(pdf.pageCount() > 1);
        // The last row has to be on the last page, with more than one page in all, so the footer's
        // table went on over a page break instead of being cut.
        QCOMPARE(pdf.word("a39").page, pdf.pageCount());
    }

    void rowsGoOnDownAnEndlessPage()
    {
        QStandardItemModel model;
        fill(model, 60);
        QTableView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="150")", "<endless>true</endless><doublePass>true</doublePass>");
        const PdfFile pdf = report.toPdf();
        // A header is repeated per page, so finding it once means that there was no break. Row 59
        // lies below 400, further down than an A4 page is long.
        QCOMPARE(pdf.text().count("Alpha"), 1);
        QVERIFY(pdf.word("a59").box.top() > 400);
    }

    void aTreePrintsItsOpenBranchesIndented()
    {
        QStandardItemModel model;
        fill(model, 3);
        // Each top row gets one child row, such as "child0 x0 y0 z0". Row 1 stays closed and row 2
        // is open but hidden, so only the child of row 0 may be printed.
        for (int row = 0; row < 3; ++row) {
            QList<QStandardItem *> cells;
            for (const char *text : {"child", "x", "y", "z"})
                cells << new QStandardItem(text + QString::number(row));
            model.item(row)->appendRow(cells);
        }
        QTreeView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="150")");
        view.header()->setStretchLastSection(false);
        // Beta now stands in front of Alpha, but the indentation stays with Alpha, the tree's
        // first logical column. That is why "child0" is compared with "a0".
        view.header()->moveSection(1, 0);
        view.expand(model.index(0, 0));
        view.expand(model.index(2, 0));
        view.setRowHidden(2, QModelIndex(), true);

        const PdfFile pdf = report.toPdf();
        QCOMPARE(pdf.text().simplified(), "Beta Alpha Gamma Delta b0 a0 g0 d0 x0 child0 y0 z0 b1 a1 g1 d1 END");
        const double indentation = pdf.word("child0").box.left() - pdf.word("a0").box.left();
        // The view gives its indentation in screen pixels. At 96 dpi, 20 pixels would be 20 * 25.4
        // / 96 = 5.3 mm.
        QVERIFY(qAbs(indentation - view.indentation() * 25.4 / VedadoScale::desktopDpi()) < 0.3);
    }

    void cellsShowWhatTheModelSays()
    {
        QStandardItemModel model(1, 4);
        // With a precision of 2 the double prints as 3.14, while the integer 3 gets no decimals.
        model.setData(model.index(0, 0), 3.14159);
        model.setData(model.index(0, 0), QColor(Qt::yellow), Qt::BackgroundRole);
        model.setData(model.index(0, 1), 3);
        // Markup in a cell prints as plain characters. The value in the user role holds a quote
        // and angle brackets, and the printed text must not change because of it.
        model.setData(model.index(0, 2), "<b>x</b>");
        model.setData(model.index(0, 2), "http://host/\"><i>", Qt::UserRole + 7);
        model.setData(model.index(0, 3), "Far too many words for one cell");
        QTableView view;
        ItemReport report;
        defineTable(report, model, view, R"(width="150" precision="2" elidedMode="1" showHeaderH="0" showHeaderV="0")");

        const PdfFile pdf = report.toPdf();
        const QString text = pdf.text().simplified();
        // Where the long text is cut depends on the font, so the pattern fixes only its beginning
        // and the ellipsis.
        QVERIFY2(QRegularExpression("^3.14 3 <b>x</b> Far too.*… END$").match(text).hasMatch(), qPrintable(text));
        QCOMPARE(pdf.picture(1, 254).pixelColor(500, 150), QColor(Qt::yellow));
    }

    void allSettingsAreWrittenAsRead()
    {
        const QString settings = R"(model="m" tableView="v" tableSpacing="1.5" cellSpacing="2" elidedMode="1" )"
                                 R"(showBorder="0" showHeaderH="0" showHeaderV="0" hiddenRows="1,4" hiddenCols="2" )"
                                 R"(defaultPixelRowHeight="18" forcedAspectRatio="true" precision="0")";
        VedadoDef def;
        VedadoTableItem item(&def);
        // The comparison is of text, so the order of the attributes counts too. Attributes in
        // front of them are allowed, and the old child element has to be gone.
        QVERIFY(rewritten(item, "<table " + settings + "><old>x</old></table>").endsWith(settings + "/>"));
    }
};

QTEST_MAIN(TableItemTest)
#include "tst_tableitem.moc"
