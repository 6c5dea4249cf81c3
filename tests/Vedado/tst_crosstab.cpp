/*
 * Tests the crosstab item and its pivot model, mostly by rendering small report definitions to PDF
 * and reading the printed words back. The helpers build the XML for a crosstab and its data
 * source, and turn the PDF text into rows of words that can be compared. Pivot results are checked
 * against GROUP BY queries on an in-memory table shared through the connection named sales, so
 * that table must be filled before any of those tests run. The model is also tested directly,
 * against totals the test keeps itself, and the item's settings are written out and read back as
 * XML.
 */
#include "ItemReport.h"
#include "ReportXml.h"

#include <vedadocrosstabitem.h>
#include <vedadodef.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

/// Small type, numbers with two decimals, and a caption in each of the three corners.
QString cellStyles()
{
    // The position in this list is the cell type written as ct, so the order matters. Captions
    // fall on types 0, 2 and 6, and the empty entries keep the others in their places.
    const QStringList captions{"Corner", "", "Side", "", "", "", "Bottom", "", ""};
    QString cells;
    for (int type = 0; type < captions.size(); ++type) {
        // Types 4, 5, 7 and 8 are marked as numbers, which is what makes amounts print as 1.00.
        // Type 6 is left out because it carries the Bottom caption.
        const bool isNumber = type >= 4 && type != 6;
        cells += QString(R"(<cell ct="%1" dt="%2" formatting="1" precision="2" fontName="Arial" fontSize="6">
            <text>%3</text></cell>)")
                     .arg(type)
                     .arg(int(isNumber))
                     .arg(captions[type]);
    }
    return cells;
}

// The attributes go straight into the opening tag, after the fixed ones, so a caller must not
// repeat posX, posY, width, height or datasource: XML forbids an attribute twice. The strings are
// joined rather than filled in with arg(), so a percent sign in a query stays as it is.
void defineCrossTab(ItemReport &report, const QString &query, const QString &attributes, const QString &options = {})
{
    report.define(R"(<crosstab posX="0" posY="0" width="100" height="10" datasource="data" )" + attributes + ">"
                      + cellStyles() + "</crosstab>",
                  R"(<datasource id="data" type="sql" connID="sales">)" + query + "</datasource>", options);
}

// Splits on spaces, so a cell counts as one entry only if its text is a single word, and an empty
// cell would shift the ones after it to the left.
QList<QStringList> gridOf(const PdfFile &pdf)
{
    QList<QStringList> rows;
    // The form feed ends a page in the text, so rows of all pages come out in one list, with blank
    // lines skipped.
    for (const QString &line : pdf.text().split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts))
        rows << line.simplified().split(' ');
    return rows;
}

// The tests find the shops across the header row and the articles down the side, although shop is
// given as ptRow. The trailing space lets further attributes be appended.
const QString pivot = R"(isPivot="1" ptRow="shop" ptColumn="article" ptValue="amount" )";

// Finds where the model has put a key, since positions need not follow the key's value. Returns -1
// for a key that the model does not hold.
int positionOf(const VedadoPivotTableModel &model, Qt::Orientation orientation, const QVariant &key)
{
    const int keys = orientation == Qt::Vertical ? model.rowCount() : model.columnCount();
    for (int position = 0; position < keys; ++position) {
        if (model.headerData(position, orientation) == key)
            return position;
    }
    return -1;
}

/// Each cell's value under the numbers in its keys ("r3" and 5), read a column or a row at a time.
QMap<QPair<int, int>, QVariant> readAll(const VedadoPivotTableModel &model, bool byColumn)
{
    QMap<QPair<int, int>, QVariant> cells;
    // Both orders fill the same map, so a difference between two readings comes from the model and
    // not from the way the result is stored.
    const int outer = byColumn ? model.columnCount() : model.rowCount();
    const int inner = byColumn ? model.rowCount() : model.columnCount();
    for (int first = 0; first < outer; ++first) {
        for (int second = 0; second < inner; ++second) {
            const int row = byColumn ? second : first;
            const int column = byColumn ? first : second;
            // Drops the leading letter of the row key, so "r3" becomes 3, while column keys are
            // already numbers.
            cells[{model.headerData(row, Qt::Vertical).toString().mid(1).toInt(),
                   model.headerData(column, Qt::Horizontal).toInt()}] = model.index(row, column).data();
        }
    }
    return cells;
}

} // namespace

// Qt Test runs each private slot as a test, after initTestCase. A slot ending in _data fills the
// table of inputs for the test of the same name, which then runs once for each row and fetches its
// values by column name.
class CrossTabTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "sales");
        // An in-memory database belongs to its connection. The reports and the checking query must
        // therefore use this same connection name, because another connection would see an empty
        // database.
        database.setDatabaseName(":memory:");
        QVERIFY(database.open());
        QSqlQuery query(database);
        // The squares modulo 37 take 19 different values and i * 7 % 61 takes 61, which gives 19
        // shops and 61 articles. Amounts run from -30 to 70, so sums and minima can be negative.
        // Some pairs have no sale: s0 with a0 needs an i divisible by both 37 and 61, and the
        // first is 2257, beyond the 2000 rows.
        QVERIFY(query.exec(R"(CREATE TABLE sales AS
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
            SELECT 's' || (i * i % 37) AS shop, 'a' || (i * 7 % 61) AS article, i * 13 % 101 - 30 AS amount FROM n)"));
    }

    void keysAreEqualAsVariantsAre()
    {
        VedadoPivotTableModel model;
        // Each key adds 1, so a row's sum tells how many keys were merged into it. The number 1
        // takes in "1", 1.0 and " 1", giving 4, and 0.1 + 0.2 joins 0.3 despite the rounding of
        // doubles. The last two keys differ by one at a size where a double cannot tell them
        // apart, so they stay separate only if compared as integers.
        for (const QVariant &key :
             QVariantList{"B", 1, "1", 1.0, " 1", 0.3, 0.1 + 0.2, "A", Q_INT64_C(1) << 60, (Q_INT64_C(1) << 60) + 1})
            model.addData(key, "x", 1);
        QStringList sums;
        for (int row = 0; row < model.rowCount(); ++row)
            sums << model.headerData(row, Qt::Vertical).toString().right(3) + '='
                        + model.index(row, 0).data().toString();
        // B comes before A because rows keep the order in which their keys first arrived. The last
        // three characters are enough to tell the two large integers apart, 976 and 977.
        QCOMPARE(sums, QStringList({"B=1", "1=4", "0.3=2", "A=1", "976=1", "977=1"}));

        // Two texts are one key only when they are the same text; a number joins the first that it equals.
        VedadoPivotTableModel texts;
        // Here the text "1" comes first, so " 1" opens a second row. The number 1 then equals both
        // and goes to the first, and the last " 1" goes to its own row, leaving 2 in each.
        for (const QVariant &key : QVariantList{"1", " 1", 1, " 1"})
            texts.addData(key, "x", 1);
        QCOMPARE(texts.rowCount(), 2);
        QCOMPARE(texts.headerData(1, Qt::Vertical), QVariant(" 1"));
        QCOMPARE(texts.index(0, 0).data(), QVariant(2.0));
        QCOMPARE(texts.index(1, 0).data(), QVariant(2.0));

        QVERIFY(model.setHeaderData(0, Qt::Vertical, "C"));
        // After the header call there is a seventh row, at position 6 behind the six keys above.
        // It reads as zero until it is set, and position 7 is still out of range, so setting it
        // must fail.
        QCOMPARE(model.index(6, 0).data(), 0.0);
        QVERIFY(model.setData(model.index(6, 0), 5));
        QCOMPARE(model.index(6, 0).data(), 5.0);
        QVERIFY(!model.setData(model.index(7, 0), 5));
        QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    }

    void eachCellCombinesItsValuesInTheirOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("records");
        // The first case puts 600 records into 35 cells. The second has 250 different row keys in
        // one round of 250 records, so each row has a value in just one of its 30 columns and the
        // rest must read as empty.
        QTest::newRow("many values to a cell") << 7 << 5 << 600;
        QTest::newRow("few values to a column") << 250 << 30 << 1000;
    }

    /// Values come in under changing aggregations, with a cell set now and then, and more after the first reading.
    void eachCellCombinesItsValuesInTheirOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, records);
        struct Cell
        {
            bool isFilled = false;
            double value = 0;
            int count = 0;
        };
        QMap<QPair<int, int>, Cell> expected;
        VedadoPivotTableModel model;
        const auto add = [&](int first, int last) {
            for (int record = first; record < last; ++record) {
                // Each cell has its values from four stretches of a different aggregation. The keys come shuffled,
                // so that their positions are not their numbers.
                const int turn = record % (records / 4);
                // Neither multiplier shares a factor with the row or column counts used, so every
                // row and column key turns up within a round, in a scattered order. The rowCount
                // and columnCount checks below depend on that.
                const int row = turn * 7919 % rows;
                const int column = turn * 104729 % columns;
                const int aggregation = record / 50 % 6;
                const double value = record % 13 - 6;
                model.setAggregation(aggregation);
                model.addData(QString("r%1").arg(row), column, value);

                Cell &cell = expected[{row, column}];
                // The first value is taken as it is, whatever the aggregation. Starting from the
                // default 0 would be wrong for a minimum of positive values or a maximum of
                // negative ones.
                if (!std::exchange(cell.isFilled, true))
                    cell.value = value;
                else if (aggregation == VedadoPivotTableModel::Minimum)
                    cell.value = std::min(cell.value, value);
                else if (aggregation == VedadoPivotTableModel::Maximum)
                    cell.value = std::max(cell.value, value);
                else
                    cell.value += value;
                ++cell.count;
                // Every 97th record also overwrites its cell, first at record 96. The set value
                // replaces what was gathered and the count goes back to 0. Values added later
                // combine with it: 96 followed by a summed 4 gives 100 with a count of 1.
                if (record % 97 == 96) {
                    QVERIFY(model.setData(model.index(positionOf(model, Qt::Vertical, QString("r%1").arg(row)),
                                                      positionOf(model, Qt::Horizontal, column)),
                                          record));
                    cell = {true, double(record), 0};
                }
            }
        };
        add(0, records / 2);
        // The result is not needed. Reading here makes the model answer once before the second
        // half is added, so anything it worked out for this reading must not hide the later
        // values.
        readAll(model, true);
        add(records / 2, records);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.columnCount(), columns);

        for (const bool byColumn : {true, false}) {
            // Both results are read from the same model after all values are in. Count must give
            // the number of values since the last set, and Summary the running value, whatever
            // aggregation each value came in under.
            for (const int aggregation : {VedadoPivotTableModel::Count, VedadoPivotTableModel::Summary}) {
                model.setAggregation(aggregation);
                const QMap<QPair<int, int>, QVariant> read = readAll(model, byColumn);
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column) {
                        // A pair that was never filled gives a default Cell, so the model has to
                        // answer 0 for both the count and the value, not an invalid variant.
                        const Cell cell = expected.value({row, column});
                        const QVariant value = read.value({row, column});
                        QCOMPARE(value, aggregation == VedadoPivotTableModel::Count ? QVariant(cell.count)
                                                                                    : QVariant(cell.value));
                    }
                }
            }
        }
    }

    void recordsBecomeColumnsWithTheirTotals()
    {
        ItemReport report;
        // Two records become the columns Jan and Feb, titled from m, and the fields tea and milk
        // become rows. The hidden salt must be missing from the totals too: 1 + 20 is 21, where
        // counting it would give 30.
        defineCrossTab(report, "SELECT 'Jan' m, 1 tea, 9 salt, 20 milk UNION ALL SELECT 'Feb', 2, 9, 40",
                       R"(columnTitleSource="m" hiddenColumns="salt" headerRowHeight="30" dataRowHeight="12")");
        const PdfFile pdf = report.toPdf();
        QCOMPARE(gridOf(pdf), QList<QStringList>({{"Corner", "Jan", "Feb", "Side"},
                                                  {"tea", "1.00", "2.00", "3.00"},
                                                  {"milk", "20.00", "40.00", "60.00"},
                                                  {"Bottom", "21.00", "42.00", "63.00"},
                                                  {"END"}}));
        // The table starts at 10, its header takes 30, two data rows take 12 each and the total
        // row keeps its default height of 7, so what follows starts at 71.
        QVERIFY(qAbs(pdf.word("END").box.top() - (10 + 30 + 2 * 12 + 7)) < 1);
    }

    void aWideTextIsReadAColumnAtATime()
    {
        // Each column of the text becomes a row of the table, which reads it record by record.
        constexpr int columns = 5000;
        // With a header column of 10 and 40 records at 4.5 each, a row is exactly 190 wide, the
        // width of the table. One more record would no longer fit beside the others.
        constexpr int records = 40;
        QStringList names;
        for (int column = 0; column < columns; ++column)
            names << QStringLiteral("h%1").arg(column);
        QStringList lines{names.join(';')};
        // Each line repeats the record's number in every column, so record 3 reads 3;3;3 and so
        // on. The final semicolon is cut off, as it would otherwise start one more, empty column.
        for (int record = 0; record < records; ++record)
            lines << QStringLiteral("%1;").arg(record).repeated(columns).chopped(1);

        ItemReport report;
        report.define(R"(<crosstab posX="0" posY="0" width="190" height="10" datasource="data" breakTable="1"
                          showBottomSummary="0" showSideSummary="0" headerColumnWidth="10" dataColumnWidth="4.5"
                          headerRowHeight="2.5" dataRowHeight="2.5">)"
                          + cellStyles() + "</crosstab>",
                      R"(<datasource id="data" type="txt" columnDelimiter="semicolon" hasColumnHeader="true">)"
                          + lines.join('\n') + "</datasource>");
        QElapsedTimer timer;
        // Started only after the text is built, so the limit covers the rendering and reading of
        // the PDF alone.
        timer.start();
        const PdfFile pdf = report.toPdf();
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!report.hasError());
        const QStringList last = pdf.text(pdf.pageCount()).split('\n');
        // The line before END is the last table row. If END is missing, indexOf gives -1 and
        // value() returns an empty string, so the check below fails with a message instead of
        // reading out of bounds.
        const QString row = last.value(last.indexOf("END") - 1).simplified();
        QVERIFY2(row.startsWith("h4999 0.00 1.00 2.00 ") && row.endsWith("39.00"), qPrintable(row));
    }

    void aWideAndTallPivotEqualsGroupBy_data()
    {
        QTest::addColumn<int>("aggregation");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("sorted");
        // The position in this list is passed on as ptAgg, so the order has to match the model's
        // aggregation numbers. The fourth entry yields the variance, and the test takes its square
        // root.
        const QStringList functions{"COUNT(*)",    "SUM(amount)",
                                    "AVG(amount)", "AVG(amount * amount) - AVG(amount) * AVG(amount)",
                                    "MIN(amount)", "MAX(amount)"};
        for (int aggregation = 0; aggregation < functions.size(); ++aggregation) {
            QTest::addRow("%d", aggregation) << aggregation << functions[aggregation] << false;
            QTest::addRow("%d sorted", aggregation) << aggregation << functions[aggregation] << true;
        }
    }

    void aWideAndTallPivotEqualsGroupBy()
    {
        QFETCH(int, aggregation);
        QFETCH(QString, function);
        QFETCH(bool, sorted);
        ItemReport report;
        defineCrossTab(report, "SELECT * FROM sales",
                       pivot + QString(R"(tableSpacing="4" ptAgg="%1" ptSort="%2")").arg(aggregation).arg(int(sorted)));
        const PdfFile pdf = report.toPdf();

        QMap<QString, double> printed;
        QStringList shops, bandShops;
        for (const QStringList &row : gridOf(pdf)) {
            if (row.first() == "Corner") {
                bandShops = row.filter(QRegularExpression("^s"));
                // A table too wide for the page is printed in bands, each with its own Corner row
                // naming its shops. The pattern is case-sensitive, so the Side caption is not
                // taken for a shop.
                shops += bandShops;
            } else if (row.first().startsWith('a')) {
                // The shops of the latest Corner row name the values that follow, and column + 1
                // skips the article at the start of the row. Adding instead of assigning means
                // that a non-zero cell printed twice shows up as a wrong value.
                for (int column = 0; column < bandShops.size(); ++column)
                    printed[bandShops[column] + row.first()] += row.value(column + 1).toDouble();
            }
        }
        QCOMPARE(printed.size(), 19 * 61);
        // Sorting is by text, so s10 stands before s3. In order of arrival the shops begin with
        // s1, s4, s9, s16, which is not sorted, so the unsorted case is told apart as well.
        QCOMPARE(std::is_sorted(shops.begin(), shops.end()), sorted);

        QSqlQuery query("SELECT shop || article, " + function + " FROM sales GROUP BY shop, article",
                        QSqlDatabase::database("sales"));
        while (query.next()) {
            const double value = query.value(1).toDouble();
            const double expected = aggregation == VedadoPivotTableModel::StandardDeviation ? std::sqrt(value) : value;
            // Two printed decimals can be off by up to 0.005, hence the limit. Taking each value
            // out leaves only the pairs without a sale in the map, and those must have been
            // printed as zero.
            QVERIFY2(qAbs(printed.take(query.value(0).toString()) - expected) < 0.006,
                     qPrintable(query.value(0).toString()));
        }
        for (const double neverSold : qAsConst(printed))
            QCOMPARE(neverSold, 0.0);

        QVector<PdfFile::Word> words = pdf.words();
        // Searches from the end because every band has a Bottom row, and only the last one tells
        // where the content after the table begins.
        const auto lastRow =
            std::find_if(words.rbegin(), words.rend(), [](auto word) { return word.text == "Bottom"; });
        const PdfFile::Word end = pdf.word("END");
        QCOMPARE(end.page, lastRow->page);
        QVERIFY(qAbs(end.box.top() - lastRow->box.top() - 7) < 1);
    }

    void withoutBreakingABandMovesAsAWhole()
    {
        ItemReport report;
        // Two-character names leave the ten articles a0 to a9. With a Corner and a Bottom row that
        // makes 12 matches for each band, so a count of 12 on every page shows that no band was
        // split.
        defineCrossTab(report, "SELECT * FROM sales WHERE length(article) = 2",
                       pivot + R"(breakTable="0" dataRowHeight="15")");
        const PdfFile pdf = report.toPdf();
        QCOMPARE(pdf.pageCount(), 4);
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(pdf.text(page).count(QRegularExpression("Corner|Bottom|a\\d")), 12);
    }

    void pagesOutsideTheRangeAreNotPainted()
    {
        ItemReport report;
        defineCrossTab(report, "SELECT * FROM sales", pivot);
        // Page 2 of the full run is kept as the reference. With the range set, the whole document
        // must equal it, so page 99 may add nothing and pages before the second must still be laid
        // out, though not painted.
        const QString second = report.toPdf().text(2);
        report.setPageRanges("2,99");
        QCOMPARE(report.toPdf().text(), second);
    }

    void aSummaryOfTheDetailsSourceLosesNoRecord_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("expected");
        // The table and the details read the same source. Reading it for the table, before or
        // after the details, must leave all three records to the other, and only the order of the
        // two blocks changes.
        QTest::newRow("before") << "reportheader"
                                << "A B C 1 2 3 row1 row2 row3";
        QTest::newRow("after") << "reportfooter"
                               << "row1 row2 row3 A B C 1 2 3";
    }
    void aSummaryOfTheDetailsSourceLosesNoRecord()
    {
        using namespace ReportXml;
        QFETCH(QString, section);
        const QString table = element("crosstab", box(0, 80)
                                                      + "datasource='rows' showColHeader='0' showRowHeader='0' "
                                                        "showBottomSummary='0' showSideSummary='0'");
        ItemReport report;
        report.addStringList("rows", keyedRows("ABC"));
        report.setReportDefXml(ReportXml::report(band(section, table) + details(detail(field("row$D{col1}")))));
        QTEST(report.toPdf().text().simplified(), "expected");
    }

    void rowsGoOnDownAnEndlessPage()
    {
        ItemReport report;
        // Shop s1 includes the records 1, 38, 75 and so on up to 1999, which alone bring 55
        // different articles. At 7 a row they take 385, so the Bottom row passes 400 only if the
        // rows are not broken onto a new page.
        defineCrossTab(report, "SELECT * FROM sales WHERE shop = 's1'", pivot,
                       "<endless>true</endless><doublePass>true</doublePass>");
        QVERIFY(report.toPdf().word("Bottom").box.top() > 400);
    }

    void whatCannotBeShownEnds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("endTop");
        const QString one = "SELECT 1 n";
        const QString bare = R"(showColHeader="0" showBottomSummary="0" )";
        // What follows starts below the last row, or below the section when no row is painted.
        const double row = 10 + 7;
        const double section = 10 + 10;
        QTest::newRow("no records") << one + " WHERE 0"
                                    << ""
                                    << "END" << section;
        QTest::newRow("no records to pivot") << "SELECT * FROM sales WHERE 0" << pivot << "END" << section;
        QTest::newRow("no rows") << one << bare + R"(hiddenColumns="n")"
                                 << "END" << section;
        QTest::newRow("no room for data") << one << bare + R"(dataColumnWidth="180")"
                                          << "n END" << row;
        // The value fits but the total does not, so the total goes to a second band, where the row
        // title n is printed again. It does not fit there either, leaving two rows and an end at
        // 10 + 7 + 7.
        QTest::newRow("no room for the summary") << one << bare + R"(totalColumnWidth="180")"
                                                 << "n 1.00 n END" << row + 7;
        QTest::newRow("no room at all") << one << R"(colWidth="300")"
                                        << "END" << section;
    }

    void whatCannotBeShownEnds()
    {
        QFETCH(QString, query);
        QFETCH(QString, attributes);
        QFETCH(QString, text);
        QFETCH(double, endTop);
        ItemReport report;
        defineCrossTab(report, query, attributes);
        const PdfFile pdf = report.toPdf();
        QCOMPARE(pdf.text().simplified(), text);
        QVERIFY2(qAbs(pdf.word("END").box.top() - endTop) < 0.1,
                 qPrintable(QString::number(pdf.word("END").box.top())));
    }

    void allSettingsAreWrittenAsRead()
    {
        // The written XML is searched for this exact text, so the attributes must stand in the
        // order in which the item writes them. The closing bracket makes sure that nothing is
        // written after the last one.
        const QString settings =
            R"(tableSpacing="1" cellPadding="2" cellSpacing="3" leftMargin="4" rightMargin="5" )"
            R"(topMargin="6" bottomMargin="7" colWidth="8.5" rowHeight="9" showColHeader="0" )"
            R"(showRowHeader="0" showBottomSummary="0" showSideSummary="0" breakTable="0" )"
            R"(columnTitleSource="t" hiddenColumns="a, b" isPivot="1" ptAgg="4" ptSort="1" )"
            R"(ptRow="r" ptColumn="c" ptValue="v" headerColumnWidth="11" dataColumnWidth="12" )"
            R"(totalColumnWidth="13" headerRowHeight="14" dataRowHeight="15" totalRowHeight="16">)";
        const QString cell = R"(<cell ct="4" dt="1" alignment="130" fontName="Serif" fontSize="7" fillStyle="solid" )"
                             R"(fillColor="#eeeeee" formatString="%1 kg" wordbreak="1" foreColor="#112233" )"
                             R"(formatting="1" fieldWidth="9" format="e" precision="3" fillChar="•" blankIfZero="1" )"
                             R"(localized="1" bgMode="1" rotation="45"><text>NB</text>)"
                             R"(<border pos="0" enabled="1" lineColor="#ff0000" lineStyle="dot" lineWidth="0.500"/>)";
        VedadoDef def;
        VedadoCrossTabItem item(&def);
        // The border at position 9 and the cell of type 9 are not part of the compared strings, so
        // the test does not ask for them back. It does require that they leave the valid cell
        // unchanged.
        const QString written = rewritten(
            item, "<crosstab " + settings + cell + R"(<border pos="9"/></cell><cell ct="9"><text/></cell></crosstab>)");
        QVERIFY2(written.contains(settings) && written.contains(cell), qPrintable(written));
        VedadoCrossTabItem copy(&def);
        // A second item reads what the first one wrote and must write the same text, so saving a
        // definition again does not change it.
        QCOMPARE(rewritten(copy, written), written);
    }
};

// Supplies main(). The class is declared in a source file, so the generated moc code has to be
// included after it, or its slots would not link.
QTEST_MAIN(CrossTabTest)
#include "tst_crosstab.moc"
