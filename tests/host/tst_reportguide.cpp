/*
 * Builds the guide's report step by step from the fenced blocks of its Markdown and compares the
 * printed text as it grows. The first sql block fills an in-memory SQLite database on the default
 * connection, the xml blocks make up one definition, and the text block is the template of a CSV
 * export. One report object runs them all, so its parameter and last definition carry over.
 */
#include "Files.h"
#include "PdfFile.h"

#include <vedado.h>

#include <QtSql>
#include <QtTest>

/// Follows docs/reports.md: its definition grows by each XML block in turn.
class TestReportGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
        database.setDatabaseName(":memory:");
        QVERIFY(database.open());
        // SQLite runs one statement per exec(), so the block is cut at each semicolon that ends a
        // line.
        for (const QString &statement : blocks("sql").value(0).split(";\n", Qt::SkipEmptyParts))
            QVERIFY2(QSqlQuery().exec(statement), qPrintable(statement));
    }

    void eachStepPrintsWhatItPromises()
    {
        const QString names = "Assam Sencha Espresso Mocha";
        const QStringList steps = blocks("xml");
        QCOMPARE(steps.size(), 5);

        const QRegularExpression details("<details>.*</details>", QRegularExpression::DotMatchesEverythingOption);
        QString definition = steps[0];
        // A step with its own details section takes the place of the earlier one; the others are
        // only added before the closing tag.
        const auto add = [&](const QString &step) {
            if (step.contains(details))
                definition.remove(details);
            definition.replace("</Vedado>", step + "</Vedado>");
        };
        m_report.addParameter("shop", "Cork");
        // Without a datasource the run fails, which print() turns into an empty string.
        QCOMPARE(print(definition), "");
        QCOMPARE(m_report.lastErrorMsg(), "No datasource is defined.");

        add(steps[1]);
        QCOMPARE(print(definition), names);
        add(steps[2]);
        QCOMPARE(print(definition), "Stock of Cork " + names + " Page 1 of 1");
        add(steps[3]);
        QCOMPARE(print(definition), "Stock of Cork Tea Assam 34.80 Sencha 31.50 2 products, 66.30 in all "
                                    "Coffee Espresso 18.95 Mocha 28.60 2 products, 47.55 in all Page 1 of 1");
        add(steps[4]);
        QVERIFY(print(definition).contains("47.55 in all 4 products, checked in CORK Page"));
        QVERIFY2(!m_report.hasError(), qPrintable(m_report.lastErrorMsg()));

        const QString path = m_folder.filePath("stock.csv");
        m_report.runReportToText(path, writeFile(m_folder.filePath("stock.txt"), blocks("text").value(0).toUtf8()));
        QCOMPARE(readFile(path), "name;price\nAssam;34.80\nSencha;31.50\nEspresso;18.95\nMocha;28.60\n");
    }

private:
    static QStringList blocks(const QString &language)
    {
        // The lazy group stops at the nearest closing fence; a greedy one would run on to the
        // last.
        const QRegularExpression fenced("```" + language + "\n(.*?)```",
                                        QRegularExpression::DotMatchesEverythingOption);
        QStringList found;
        for (auto match = fenced.globalMatch(readFile("../../docs/reports.md")); match.hasNext();)
            found += match.next().captured(1);
        return found;
    }

    QString print(const QString &definition)
    {
        const QString path = m_folder.filePath("stock.pdf");
        m_report.setReportFile(writeFile(m_folder.filePath("stock.rdx"), definition.toUtf8()));
        m_report.runReportToPdf(path);
        // simplified() folds line breaks and runs of blanks into single spaces, so the expected
        // texts can be one line.
        return m_report.hasError() ? QString() : PdfFile(path).text().simplified();
    }

    QTemporaryDir m_folder;
    Vedado m_report;
};

QTEST_MAIN(TestReportGuide)
#include "tst_reportguide.moc"
