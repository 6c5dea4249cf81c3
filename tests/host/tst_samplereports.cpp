/*
 * Runs the sample host as a separate program and checks the files it leaves against totals asked
 * from the SQLite database it writes. initTestCase() has to come first: it makes the host write
 * the reports and the database, then opens that database as the default connection, which ask()
 * and euros() rely on. The later tests only read the files of that run; the run that has to fail
 * writes to a folder of its own.
 */
#include "Files.h"
#include "PdfFile.h"
#include "Tools.h"

#include <QtSql>
#include <QtTest>

namespace {

/// The first column of the first row that the host's database answers.
QVariant ask(const QString &statement)
{
    // The constructor runs the statement at once on the default connection; a failed or empty
    // query gives an invalid value, which euros() turns into 0.
    QSqlQuery query(statement);
    return query.next() ? query.value(0) : QVariant();
}

// Takes a statement that answers in cents: 123456 becomes 1,234.56, or 1,235 with no decimals.
QString euros(const QString &cents, int decimals = 2)
{
    return QLocale(QLocale::English).toString(ask(cents).toDouble() / 100, 'f', decimals);
}

} // namespace

/// The files that the sample host writes, against its database as SQLite adds it up.
class TestSampleReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {

        // Set before the first run, as the host inherits it and puts its database below the test's
        // folder, where the search then finds it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath("data")));
        QCOMPARE(runHost("out").exitCode, 0);
        QDirIterator found(m_folder.filePath("data"), {"samples.sqlite"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(found.hasNext());
        // The host has to get over what it finds in its database's place.
        const QString path = writeFile(found.next(), "no database");
        const ToolResult again = runHost("out");
        QVERIFY2(again.exitCode == 0, again.errors);

        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
        database.setDatabaseName(path);
        QVERIFY(database.open());
    }

    void everyFormatSaysIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("texts");
        // Ids 90 and 92 are the invoices on the first and the last of the three pages.
        const QString total = "SELECT net + vat FROM invoice_totals WHERE id = %1";
        QTest::newRow("invoice") << "invoice" << 3 << QStringList{euros(total.arg(90)), euros(total.arg(92))};
        QTest::newRow("listing") << "listing" << 3
                                 << QStringList{euros("SELECT sum(net) FROM invoice_totals"),
                                                euros("SELECT sum(vat) FROM invoice_totals"), "Spain, 21 invoices"};
        QTest::newRow("labels") << "labels" << 1 << QStringList{"Kaffeehaus Lindenblüte", "NETHERLANDS"};
        QTest::newRow("crosstab") << "crosstab" << 1 << QStringList{euros("SELECT sum(amount) FROM sales", 0)};
        QTest::newRow("English") << "letter-en" << 2 << QStringList{"12 January 2026", "Come and taste", "35.90"};
        QTest::newRow("Spanish") << "letter-es" << 2 << QStringList{"12 de enero de 2026", "Venga a catar", "35,90"};
    }

    void everyFormatSaysIt()
    {
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(QStringList, texts);
        const PdfFile pdf(file(name, ".pdf"));
        QCOMPARE(pdf.pageCount(), pages);
        // A missing or unreadable picture loads as a null image; for three pages _p3.png is asked
        // for.
        QVERIFY(!QImage(file(name, QString("_p%1.png").arg(pages))).isNull());
        QVERIFY(readFile(file(name, ".xls")).contains("Alder Quay"));

        // Each page is an SVG of its own, so they are joined before a text is looked for.
        QString svg;
        for (int page = 1; page <= pages; ++page)
            svg += readFile(file(name, QString("_p%1.svg").arg(page)));
        for (const QString &content :
             QStringList{pdf.text(), svg, readFile(file(name, ".html")), readFile(file(name, ".txt"))}) {
            QVERIFY2(!content.contains(QRegularExpression(R"(\$[DPVFS]\{|#VAR#)")), qPrintable(content));
            for (const QString &text : texts)
                QVERIFY2(content.contains(text), qPrintable(text + " is not in " + content.left(200)));
        }
    }

    void invoicesCarryTheirOwnNumber()
    {
        const PdfFile pdf(file("invoice", ".pdf"));
        for (int page = 1; page <= 3; ++page) {
            // Page 1 gives INV-25-0090 and page 3 INV-25-0092; the bar code read from the picture
            // and the end of the page's text have to agree on it.
            const QString number = QString("INV-25-00%1").arg(89 + page);
            const QString picture = m_folder.filePath("page.png");
            QVERIFY(pdf.picture(page, 200).save(picture));
            QCOMPARE(toolOutput("zbarimg", {"--quiet", "--raw", picture}).trimmed(), number);
            QVERIFY(pdf.text(page).simplified().endsWith(number + " · Page 1"));
        }
    }

    void listingHasEveryInvoiceOnce()
    {
        const PdfFile pdf(file("listing", ".pdf"));
        QCOMPARE(pdf.text().count("INV-25-"), ask("SELECT count(*) FROM invoices").toInt());
        QVERIFY(pdf.text(2).contains("Page 2 of 3"));
    }

    void crossTabAddsUpTheMonths()
    {
        // strftime() answers text such as 01, which SQLite would not find equal to the number 1
        // without the cast.
        const QString month = "SELECT sum(net) FROM invoice_totals WHERE CAST(strftime('%m', issued) AS INT) = ";
        QString row = "All products";
        for (int number = 1; number <= 12; ++number)
            row += ' ' + euros(month + QString::number(number), 0);
        QVERIFY2(PdfFile(file("crosstab", ".pdf")).text().simplified().contains(row), qPrintable(row));
    }

    void letterStartsOnItsFirstPage()
    {
        const PdfFile pdf(file("letter-es", ".pdf"));
        // The text begins on page 1 and runs on to page 2, rather than moving there whole.
        QCOMPARE(pdf.word("Gracias").page, 1);
        QCOMPARE(pdf.word("compañía.").page, 2);
    }

    void aLettersFooterSpeaksItsLanguage()
    {
        const QString spanish = PdfFile(file("letter-es", ".pdf")).text();
        QVERIFY(spanish.contains("Inscrita en Irlanda"));
        QVERIFY(!spanish.contains("Registered"));
        QVERIFY(PdfFile(file("letter-en", ".pdf")).text().contains("Registered in Ireland"));
    }

    void unwritableFileFailsTheHost()
    {
        // A folder in the place of invoice.html keeps the host from writing a file of that name.
        QVERIFY(QDir(m_folder.path()).mkpath("blocked/reports/invoice/invoice.html"));
        const ToolResult result = runHost("blocked");
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("invoice.html"), result.errors);
    }

private:
    ToolResult runHost(const QString &folder) const
    {
        return runTool(HOST_PROGRAM, {"--out", m_folder.filePath(folder)});
    }

    QString file(const QString &name, const QString &ending) const
    {
        // The name goes in twice: invoice with _p3.png gives out/reports/invoice/invoice_p3.png.
        return m_folder.filePath(QString("out/reports/%1/%1%2").arg(name, ending));
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestSampleReports)
#include "tst_samplereports.moc"
