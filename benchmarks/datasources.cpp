// What the data sources add to reading the same rows by hand.

#include "Figures.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadosqldatasource.h"
#include "vedadotextdatasource.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

namespace {

constexpr int rowCount = 200'000;
constexpr int textColumns = 20;
constexpr int parentCount = 20'000;

constexpr int runs = 8;

/// One measured run of some work that must deliver the given number of values.
template <typename Work>
auto checked(int values, Work work)
{
    // The work is copied into the returned callable, but what it captured by reference must
    // outlive the measuring. A wrong count ends the program, so a side that lost rows or failed to
    // open cannot pass as a fast one.
    return [values, work] {
        return millisecondsFor([&] {
            if (work() != values)
                qFatal("The benchmark lost rows.");
        });
    };
}

int readAll(VedadoDataSource &source, const QStringList &columns)
{
    int values = 0;
    // An empty source yields 0 without entering the loop. Values that come back invalid are not
    // counted, so they make the total fall short in checked().
    for (bool more = source.first() && source.isValid(); more; more = source.next()) {
        for (const QString &column : columns)
            values += source.value(column).isValid();
    }
    return values;
}

int readAll(QSqlQuery &query, int columns)
{
    int values = 0;
    // After exec() a query stands before its first row, so next() alone reaches every row, also
    // when forward-only.
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            values += query.value(column).isValid();
    }
    return values;
}

void measureText(Figures &figures)
{
    QStringList columns;
    for (int column = 0; column < textColumns; ++column)
        columns.append(QString("col%1").arg(column));
    // All 200,000 lines hold the same text, col0 to col19, and each must count as data: both sides
    // have to deliver 4,000,000 values. The last newline leaves the stream at its end, so no empty
    // line is added.
    QString text = (columns.join('\t') + '\n').repeated(rowCount);

    const auto byHand = checked(rowCount * textColumns, [&] {
        int values = 0;
        for (QTextStream stream(&text); !stream.atEnd();)
            values += stream.readLine().split('\t').size();
        return values;
    });
    const auto bySource = checked(rowCount * textColumns, [&] {
        VedadoTextDataSource source;
        source.setSpecText(text);
        return source.open() ? readAll(source, columns) : 0;
    });
    const auto [sourceTime, handTime] = bestByTurns(runs, bySource, byHand);
    figures.atMost("text, 20 columns by name / one split", sourceTime, handTime, 3);
}

void measureSql(Figures &figures, bool forwardOnly)
{
    const QStringList columns = {"id", "parent", "name"};
    const auto byHand = checked(rowCount * columns.size(), [&] {
        QSqlQuery query;
        // Must be set before exec(), as it decides how the result is fetched.
        query.setForwardOnly(forwardOnly);
        return query.exec("SELECT * FROM t") ? readAll(query, columns.size()) : 0;
    });
    const auto bySource = checked(rowCount * columns.size(), [&] {
        VedadoSQLDataSource source;
        source.setForwardOnly(forwardOnly);
        source.setSpecText("SELECT * FROM t");
        return source.open() ? readAll(source, columns) : 0;
    });
    const auto [sourceTime, handTime] = bestByTurns(runs, bySource, byHand);
    figures.atMost(forwardOnly ? "forward-only SQL by name / QSqlQuery" : "SQL by name / QSqlQuery", sourceTime,
                   handTime, 2);
}

void measureChild(Figures &figures)
{
    const auto byHand = checked(rowCount, [] {
        QSqlQuery query;
        // Prepared once and bound anew for each parent. A parent has 200,000 / 20,000 = 10 rows;
        // parent 7 has the ids 7, 20007 and so on up to 180007.
        query.prepare("SELECT name FROM t WHERE parent = ? AND id >= ?");
        int values = 0;
        for (int parent = 0; parent < parentCount; ++parent) {
            query.bindValue(0, QString::number(parent));
            // No id is below 0, so this condition drops no row; it gives the query a second value
            // to bind, the counterpart of the parameter "least" in the data source.
            query.bindValue(1, 0);
            values += query.exec() ? readAll(query, 1) : 0;
        }
        return values;
    });
    const auto bySource = checked(rowCount, [] {
        VedadoDef definition;
        definition.addParameter("least", 0);
        VedadoEvaluator evaluator(&definition);
        VedadoSQLDataSource source;
        source.setSpecText("SELECT name FROM t WHERE parent = {ID} AND id >= $P{least}");
        const QStringList columns = {"name"};
        int values = 0;
        for (int parent = 0; parent < parentCount; ++parent) {
            // One source serves all parents, as one query does by hand. The key is set and the
            // parameters evaluated before update(), so that each round asks for its own parent.
            source.setForeignKeyValue(QString::number(parent));
            source.evaluate(&evaluator);
            values += source.update() ? readAll(source, columns) : 0;
        }
        return values;
    });
    const auto [sourceTime, handTime] = bestByTurns(runs, bySource, byHand);
    figures.atMost("child of 20,000 parents / one prepared query", sourceTime, handTime, 2);
}

} // namespace

int main(int argc, char **argv)
{
    // This may start the program again from the beginning, so anything done before it would be
    // done twice.
    fixAddressLayout(argv);
    keepFreedMemory();
    const QApplication application(argc, argv);
    QLoggingCategory::setFilterRules("vedado.debug=false");

    // The handle returned refers to the shared default connection, so naming the database here
    // holds for later users. It lives in memory and lasts only as long as its connection is open.
    QSqlDatabase::addDatabase("QSQLITE").setDatabaseName(":memory:");
    QSqlQuery setUp(QSqlDatabase::database());
    setUp.exec("CREATE TABLE t (id integer, parent integer, name text)");
    // LIMIT ends the recursion, giving i from 0 to 199,999. The lone percent sign is SQL's modulo:
    // no digit follows it, so arg() leaves it alone.
    setUp.exec(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT %1) "
                       "INSERT INTO t SELECT i, i % %2, 'name ' || i FROM n")
                   .arg(rowCount)
                   .arg(parentCount));
    // Without the index, each of the 20,000 child queries would scan all 200,000 rows, and that
    // scan would hide what the data source adds.
    setUp.exec("CREATE INDEX parents ON t (parent)");

    Figures figures;
    measureText(figures);
    measureSql(figures, false);
    measureSql(figures, true);
    measureChild(figures);
    return figures.exitCode();
}
