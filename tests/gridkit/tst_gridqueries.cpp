// Sorting, filtering, grouping, summaries and look-ups, mostly with SQLite as the judge.

#include "GridFixture.h"

#include <KrvGridSummaryCalculator.h>
#include <KrvVariantCompare.h>

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

#include <limits>

using namespace Korvan;
using Condition = GridFilterCondition;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
const QStringList columns = {"id", "small", "big", "real", "word", "town"};
// The values serve as column numbers of the table t and of m_model, as bind positions in the
// INSERT and as indexes into `columns`, so the three lists must keep one order. ColumnCount ends
// the loops over them.
enum Column { Id, Small, Big, Real, Word, Town, ColumnCount };

// Runs on the default connection and ends the whole program on an SQL error, so callers use the
// result unchecked. The query returned stands before its first record: call next() before value().
QSqlQuery run(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
}

// Reads the first result column in the order SQLite gives it. The ids of t equal the row numbers
// of m_model, so the list can be compared directly with the model rows that grid.records()
// returns.
QVector<int> ids(const QString &sql)
{
    QVector<int> result;
    for (QSqlQuery query = run(sql); query.next();)
        result.append(query.value(0).toInt());
    return result;
}

} // namespace

// The tests on table t build a grid on m_model, state the same question in SQL and compare the two
// answers. The others bring small tables with answers worked out by hand. The random generator has
// a constant seed, so a failing round comes back on the next run as long as the same tests run in
// the same order.
class TestGridQueries : public QObject
{
    Q_OBJECT

    QRandomGenerator m_random{7};
    // Filled in initTestCase and read by the tests that use SQL. The grids get a bare pointer to
    // it, so it has to outlive them; cleanupTestCase lets it go.
    std::unique_ptr<QSqlQueryModel> m_model;

    // Gives 0 to limit - 1. Every draw moves the one generator on, so an added or removed call
    // changes all the random data that follows.
    int below(int limit) { return m_random.bounded(limit); }

    // Gives a value of the column's type, never a null one; initTestCase adds the nulls itself.
    // The ranges are narrow on purpose of the checks: many cells are equal, so ties, groups and
    // equality conditions have something to find.
    QVariant randomValue(int column)
    {
        // Small gets -2 to 2 and Town -2 to 9. The towns table covers only some of the latter,
        // which leaves rows whose look-up finds nothing.
        if (column == Small || column == Town)
            return below(column == Small ? 5 : 12) - 2;
        // Gives 2^60 to 2^60 + 3, or their negatives. Doubles of that size lie 256 apart, so a
        // comparison that went through double would take all four for equal and disagree with
        // SQLite.
        if (column == Big)
            return (below(2) ? 1 : -1) * ((qint64(1) << 60) + below(4));
        // Gives quarters from -25 to 24.75. They are exact in binary and short in decimal, so sums
        // don't depend on the order of adding, and the text put into the SQL means the same
        // number.
        if (column == Real)
            return (below(200) - 100) / 4.0;
        // Half of the words share 21 leading characters, so a comparison decided on the first few
        // characters alone would leave them in the wrong order.
        QString word = below(2) ? "a long common prefix " : "";
        // One to six letters, so a word is never empty. The underscore lies between the capitals
        // and the small letters: it sorts before "a" but after "A", which shows whether case is
        // folded down, as NOCASE does, or up.
        for (int length = 1 + below(6); length > 0; --length)
            word += "aAb_"[below(4)];
        return word;
    }

    /// Adds a random condition and returns its SQL. An empty cell orders before every value.
    QString addRandomCondition(GridFilterGroupCondition *parent, int depth)
    {
        // At depth 0 only a single value condition is added, which ends the recursion. Above that,
        // two draws in three open a group.
        if (depth > 0 && below(3) > 0) {
            // The number is cast to the group operator and also picks the SQL separator below, so
            // the separators must stand in the order of the enum. The third one gives "a AND NOT b
            // AND NOT c": the first part holds and none of the others does.
            const int op = below(3);
            GridFilterGroupCondition *group = parent->addGroup(Condition::GroupOperator(op));
            QStringList parts;
            for (int count = 1 + below(3); count > 0; --count)
                parts << addRandomCondition(group, depth - 1);
            return '(' + parts.join(QStringList{" OR ", " AND ", " AND NOT "}[op]) + ')';
        }
        // Id is never drawn. Operators 6 and 7, the searches within a text, are drawn for Word
        // alone.
        const int column = 1 + below(ColumnCount - 1);
        const int op = below(column == Word ? 8 : 6);
        const QVariant value = randomValue(column);
        parent->addValue(column, Qt::DisplayRole, value, Condition::ValueOperator(op));
        // Indexed by the value operator, so the order follows its enum. Each test yields 0 or 1
        // and never NULL, because a NULL inside NOT or AND would drop rows that the grid keeps.
        // Equality respects case, while the four order tests ignore it.
        static const QStringList tests = {"%1 IS %2",
                                          "%1 IS NOT %2",
                                          "ifnull(%1 < %2 COLLATE NOCASE, 1)",
                                          "ifnull(%1 <= %2 COLLATE NOCASE, 1)",
                                          "ifnull(%1 > %2 COLLATE NOCASE, 0)",
                                          "ifnull(%1 >= %2 COLLATE NOCASE, 0)",
                                          "ifnull(instr(%1, %2), 0) > 0",
                                          "ifnull(instr(%1, %2), 0) = 0"};
        // Only words need quotes, and they hold no apostrophe that would have to be doubled.
        return '(' + tests[op].arg(columns[column], column == Word ? '\'' + value.toString() + '\'' : value.toString())
               + ')';
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QSqlDatabase::addDatabase("QSQLITE").open());
        run("CREATE TABLE t (id INTEGER, small INTEGER, big INTEGER, real REAL, word TEXT, town INTEGER)");
        QSqlQuery insert;
        insert.prepare("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)");
        // The ids run from 0 without gaps. With the ORDER BY of the model, row n then holds id n,
        // which the comparisons with ids() and validateRow() rely on.
        for (int id = 0; id < 900; ++id) {
            insert.bindValue(Id, id);
            // About one cell in ten stays null, in every column but id.
            for (int column = Small; column < ColumnCount; ++column)
                insert.bindValue(column, below(10) == 0 ? QVariant() : randomValue(column));
            QVERIFY(insert.exec());
        }
        // The code is the second column, so the look-up must be told which column holds the key.
        // Five of the twelve values of Town have a name here; -2, 1 and 2, for example, have none.
        run("CREATE TABLE towns (name TEXT, code INTEGER)");
        run("INSERT INTO towns VALUES ('Vigo', 0), ('Lugo', 7), ('Jaen', -1), ('Soria', 3), ('Avila', 5)");

        m_model = std::make_unique<QSqlQueryModel>();
        m_model->setQuery("SELECT * FROM t ORDER BY id");
        // SQLite doesn't report the size of a result, and QSqlQueryModel then loads it in
        // portions. Without the loop the grid would see only the first rows while SQLite answers
        // for all 900.
        while (m_model->canFetchMore())
            m_model->fetchMore();
    }

    void cleanupTestCase() { m_model.reset(); }

    void compares_data()
    {
        QTest::addColumn<QVariant>("less");
        QTest::addColumn<QVariant>("greater");
        // The first value must order before the second; compares() tries the pair in both
        // directions.
        const auto row = [](const char *name, const QVariant &a, const QVariant &b) { QTest::newRow(name) << a << b; };
        // Subtracting in 32 bits would give -2147483649, which wraps to a positive number and
        // turns the order round.
        row("no wrapped difference", -2, 2147483647);
        row("unsigned", 1u, 3000000000u);
        // Taken as unsigned, -1 has the same bits as ~0ULL and the two would look equal.
        row("signed and unsigned", -1, ~0ULL);
        // Cut to an integer, 2.4 would equal 2.
        row("int and double", 2, 2.4);
        // The right value is 2^53 + 1, which rounds to the left one when converted to double, so
        // the two would come out equal.
        row("beyond a double's digits", 9007199254740992.0, 9007199254740993LL);
        row("float", 1.5f, 2);
        row("invalid", QVariant(), -5);
        // NaN has a place after infinity. It also has to equal itself, which compares() checks and
        // which the built-in operators would deny.
        row("NaN", infinity, qQNaN());
        row("bool", false, true);
        row("case ignored", "a", "B");
        // Single characters go by their code, 66 before 97, although the row above orders the same
        // letters the other way as strings.
        row("character", QChar('B'), QChar('a'));
        row("null date", QDate(), QDate(-4000, 1, 1));
        row("null time", QTime(), QTime(0, 0, 1));
        row("date and time", QDateTime::fromSecsSinceEpoch(-5), QDateTime::fromSecsSinceEpoch(5));
        row("lists", QStringList{"a", "b"}, QStringList{"a", "c"});
    }

    void compares()
    {
        QFETCH(QVariant, less);
        QFETCH(QVariant, greater);
        // Both functions have to agree on these pairs, even where the types of the two values
        // differ.
        for (const auto compare : {krv_variant_compare, krv_variant_order}) {
            QVERIFY(compare(less, greater, false, false) < 0);
            QVERIFY(compare(greater, less, false, false) > 0);
            QCOMPARE(compare(greater, greater, false, false), 0);
        }
    }

    void comparingConvertsTheRightValue()
    {
        // The left value decides the type: 9 against "10" compares as numbers. With "9" on the
        // left, two lines down, the same pair compares as text and "9" comes last.
        QVERIFY(krv_variant_compare(9, "10", false, false) < 0);
        // The text is not cut to the integer type of the left value, or 2.4 would equal 2.
        QVERIFY(krv_variant_compare(2, "2.4", false, false) < 0);
        QVERIFY(krv_variant_compare("9", 10, false, false) > 0);
        QVERIFY(krv_variant_compare(QDate(2020, 1, 2), "2020-01-10", false, false) < 0);
        QCOMPARE(krv_variant_compare(QTime(), QTime(0, 0), false, false), 0);
    }

    void mixedValuesSortConsistently()
    {
        const QVariantList pool = {QVariant(),
                                   QString(),
                                   "",
                                   -5,
                                   0,
                                   -0.0,
                                   2,
                                   2.0,
                                   2.4,
                                   true,
                                   3000000000u,
                                   ~0ULL,
                                   ~0ULL - 1,
                                   infinity,
                                   -infinity,
                                   qQNaN(),
                                   "2",
                                   "10",
                                   "é",
                                   "É",
                                   "z",
                                   "𐐀",
                                   "𐐨",
                                   "ﬀ",
                                   "abcd",
                                   QString::fromLatin1("abcd\0", 5),
                                   "ABCDe",
                                   "abcdE",
                                   QChar('x'),
                                   QDate(),
                                   QDate(2001, 2, 3),
                                   QTime(1, 2),
                                   QDateTime::fromSecsSinceEpoch(9),
                                   QByteArray("a"),
                                   QByteArray("A"),
                                   QStringList{"a"},
                                   QPoint(1, 2),
                                   QPoint(2, 1)};
        QVariantList values;
        // So many different values that equal ones end up sorted one by one too.
        for (int i = 0; i < 5000; ++i) {
            // Values from the pool come back over a hundred times each on average, while those
            // added next are nearly all different. That makes 10000 rows, half of them ties of
            // some other row.
            values << pool[below(pool.size())];
            values << (below(2) ? QVariant(m_random.generateDouble() - 0.5)
                                : randomValue(Word).toString() + QString::number(i));
        }
        Table table("v", column(values));
        TestGrid grid(&table);
        // Each bit is one switch of the sort: the direction and the two flags that setSortOrder
        // takes last. The eight rounds cover all combinations.
        for (int flags = 0; flags < 8; ++flags) {
            grid.setSortOrder(grid.getDataBinding(0), -1, flags & 1 ? SortAscending : SortDescending, flags & 2,
                              flags & 4);
            const QVector<int> rows = grid.records();
            QCOMPARE(rows.size(), values.size());
            // Each row must come strictly before its neighbour, so the comparison may not answer 0
            // even for equal values. An order that contradicts itself among the mixed types shows
            // as a pair the wrong way round.
            for (int i = 1; i < rows.size(); ++i)
                QVERIFY2(TestGrid::compareModelRows(&grid, rows[i - 1], rows[i]) < 0,
                         qPrintable(values[rows[i]].toString()));
        }
    }

    void manyTextsSortAsQtComparesThem_data()
    {
        QTest::addColumn<QStringList>("pieces");
        // Texts that differ in a few bits of each unit, and texts that differ in bits spread over whole units.
        QTest::newRow("letters") << QStringList{"a", "B", "b", "A", "_", "z", "Z"};
        // Letters whose case folding is not their lower case, pairs of surrogates, a NUL and letters of several
        // widths.
        QTest::newRow("every width") << QStringList{"a", "A", "z", "é", "É", "ß", "ẞ", "ſ", "s", "K",
                                                    "k", "İ", "i", "ς", "σ", "Σ", "ﬀ", "𐐀", "𐐨", QString(QChar(0)),
                                                    " ", "9", "Ω", "ω", "中"};
    }

    // So many texts are sorted otherwise than a few.
    void manyTextsSortAsQtComparesThem()
    {
        QFETCH(QStringList, pieces);
        QStringList texts;
        // 40000 texts of few letters repeat often, so ties are tested along with the order.
        for (int i = 0; i < 40000; ++i) {
            QString text = below(2) ? "a common start " : "";
            // One text in eight may have up to 19 pieces, the others at most 5. None at all is
            // possible too, which gives empty texts and the bare common start.
            for (int length = below(below(8) == 0 ? 20 : 6); length > 0; --length)
                text += pieces[below(below(3) == 0 ? pieces.size() : 4)];
            texts << text;
        }
        QVariantList values(texts.begin(), texts.end());
        Table table("v", column(values));
        TestGrid grid(&table);
        for (const SortOrder order : {SortAscending, SortDescending}) {
            for (const Qt::CaseSensitivity sensitivity : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
                grid.sortBy(0, order, sensitivity == Qt::CaseSensitive);
                const QVector<int> rows = grid.records();
                QCOMPARE(rows.size(), texts.size());
                for (int i = 1; i < rows.size(); ++i) {
                    const int before = rows[i - 1];
                    const int after = rows[i];
                    const int comparison = QString::compare(texts[before], texts[after], sensitivity);
                    // Equal texts keep the order of their rows in both directions: sorting
                    // downwards does not turn ties round.
                    QVERIFY2((order == SortAscending ? comparison < 0 : comparison > 0)
                                 || (comparison == 0 && before < after),
                             qPrintable(texts[before] + " | " + texts[after]));
                }
            }
        }
    }

    void sortsAndFiltersAsSql()
    {
        for (int round = 0; round < 150; ++round) {
            TestGrid grid(m_model.get());
            grid.beginUpdate();
            QStringList order;
            // Takes zero to three sort keys. Fewer than five steps round a ring of five columns
            // never meet a column twice: first = 4 and i from 3 to 1 give real, big and small.
            for (int first = below(5), i = below(4); i > 0; --i) {
                const int column = 1 + (first + i) % 5;
                const bool ascending = below(2);
                const bool caseSensitive = below(2);
                grid.sortBy(column, ascending ? SortAscending : SortDescending, caseSensitive);
                order << columns[column] + (caseSensitive ? "" : " COLLATE NOCASE") + (ascending ? "" : " DESC");
            }
            // The root gets one child only, so its own operator has no say in the result.
            auto *root = new GridFilterGroupCondition;
            const QString where = addRandomCondition(root, 3);
            grid.filter()->setCondition(root, false);
            grid.filter()->setActive(true);
            grid.endUpdate();
            // The id as last key makes SQLite settle ties by row order, as the grid does. With no
            // keys drawn it is the whole order.
            const QString sql = QString("SELECT id FROM t WHERE %1 ORDER BY %2").arg(where, (order << "id").join(','));
            const auto expected = ids(sql);
            QVERIFY2(grid.records() == expected, qPrintable(sql));
            // A single row asked for alone must get the same verdict as in the whole list. Every
            // seventh row is enough, as contains() searches the list from its start.
            for (int row = 0; row < m_model->rowCount(); row += 7)
                QVERIFY2(grid.filter()->validateRow(row) == expected.contains(row), qPrintable(sql));
        }
    }

    void derivedConditionsDecideForThemselves()
    {
        // Their base classes, as they are here, pass every row.
        struct EvenRows : GridFilterValueCondition
        {
            bool isTrue(int modelRow) const override { return modelRow % 2 == 0; }
        };
        struct FirstRows : GridFilterGroupCondition
        {
            bool isTrue(int modelRow) const override { return modelRow < 5; }
        };
        TestGrid grid(m_model.get());
        auto *root = new GridFilterGroupCondition;
        root->addCondition(new EvenRows);
        root->addCondition(new FirstRows);
        grid.filter()->setCondition(root, false);
        grid.filter()->setActive(true);
        // Only rows 0, 2 and 4 pass both overrides, so a new group joins its conditions by AND.
        QCOMPARE(grid.records(), ids("SELECT id FROM t WHERE id IN (0, 2, 4) ORDER BY id"));
    }

    void groupsAsSql()
    {
        TestGrid grid(m_model.get());
        const QList<int> keys = {Small, Big, Town};
        for (const int key : keys)
            grid.groupBy(key);
        // The order here is the order of the parts in the text and of the columns in the SELECT
        // below.
        const QList<QPair<int, GridSummary::SummaryType>> summaries = {{Real, GridSummary::SumSummary},
                                                                       {Town, GridSummary::MinSummary},
                                                                       {Big, GridSummary::MaxSummary},
                                                                       {Word, GridSummary::CountSummary},
                                                                       {Small, GridSummary::AvgSummary}};
        GridSummary &summary = *grid.summary();
        for (const auto &[column, type] : summaries) {
            summary.setDefaultGroupSetting(grid.getDataBinding(column), Qt::DisplayRole, type);
            summary.setFooterSetting(grid.getDataBinding(column), Qt::DisplayRole, type);
        }
        // total() gives 0 where sum() would give NULL. The grid's average divides by all rows,
        // empty ones included, which avg() would not: 2, 1 and an empty cell average to 1 and not
        // to 1.5.
        const QString select = "SELECT total(real), min(town), max(big), count(*), total(small) / count(*)";
        const auto expected = [](const QSqlQuery &query) {
            // The doubles are written with six significant digits, the default of arg(), which is
            // how the grid writes them as well.
            return QString("SUM=%1 MIN=%2 MAX=%3 %4 AVG=%5 ")
                .arg(query.value(0).toDouble())
                .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString())
                .arg(query.value(4).toDouble());
        };
        // Without a group it reads the footer, so one function serves the total and every level.
        const auto actual = [&](const GridModelGroup *group) {
            QString text;
            for (const auto &setting : summaries) {
                const GridModelDataBinding *binding = grid.getDataBinding(setting.first);
                text += group ? summary.getGroupSummaryDisplayText(group, binding)
                              : summary.getFooterSummaryDisplayText(binding);
                text += ' ';
            }
            return text;
        };

        QSqlQuery total = run(select + " FROM t");
        QVERIFY(total.next());
        QCOMPARE(actual(nullptr), expected(total));
        QStringList by;
        for (int depth = 0; depth < keys.size(); ++depth) {
            by << columns[keys[depth]];
            // Each level groups by one more column: small, then small and big, then all three. The
            // last of them is the sixth value, to compare with the group's own.
            QSqlQuery query = run(select + QString(", %1 FROM t GROUP BY %2 ORDER BY %2").arg(by.last(), by.join(',')));
            // groups() holds all levels in one list. Those of one depth, taken in turn, must match
            // the records of the query one by one.
            for (const GridModelGroup &group : grid.groups()) {
                if (group.depth != depth)
                    continue;
                QVERIFY(query.next());
                QCOMPARE(group.value.toString(), query.value(5).toString());
                QCOMPARE(actual(&group), expected(query));
            }
            // A record left over would be a group that the grid lacks.
            QVERIFY(!query.next());
        }
    }

    void looksUpAsSql()
    {
        QSqlQueryModel towns;
        towns.setQuery("SELECT * FROM towns");
        TestGrid grid(m_model.get());
        grid.view.relationModel = &towns;
        GridModelDataBinding *town = grid.getDataBinding(Town);
        QCOMPARE(town->relationModel(), &towns);
        // The key is looked up in "code", and the text to show comes from the other column.
        town->setForeignKey("code");
        QCOMPARE(town->getColumnNameMapping(Qt::DisplayRole), "name");
        grid.sortBy(Town);
        // LEFT JOIN keeps the rows without a town. Their name is NULL and sorts first, as the
        // empty text does in the grid.
        const QString join = "SELECT id FROM t LEFT JOIN towns ON town = code %1 ORDER BY name, id";
        QCOMPARE(grid.records(), ids(join.arg("")));
        // The filter works on the name shown and not on the code in the cell, so it keeps the rows
        // of Vigo and Lugo.
        grid.filterBy(Town, Condition::Like, {"go"});
        QCOMPARE(grid.records(), ids(join.arg("WHERE name GLOB '*go*'")));
    }

    void lookUpFollowsTheRelationModel()
    {
        Table table("k", column({1, "2", 9}));
        auto names = std::make_unique<Table>("nk", QList<QVariantList>{{"one", 1}, {"two", 2}, {"again", 1}});
        TestGrid grid(&table);
        GridModelDataBinding *binding = grid.getDataBinding(0);
        const auto read = [&](Qt::ItemDataRole role = Qt::DisplayRole) {
            QStringList texts;
            for (int row = 0; row < 3; ++row) {
                // The dash stays when getValue finds nothing, which tells a failed look-up from an
                // empty text.
                QVariant value = "-";
                binding->getValue(row, role, value);
                texts << value.toString();
            }
            return texts.join(' ');
        };
        binding->setRelationModel(names.get());
        // Without a foreign key the value counts as a row number: 1 is "two", "2" is "again", and
        // there is no row 9.
        QCOMPARE(read(), "two again -");
        binding->setForeignKey(1);
        // Key 1 stands in two rows and the first wins. The text "2" finds the number 2.
        QCOMPARE(read(), "one two -");
        QCOMPARE(read(Qt::EditRole), "1 2 9");
        QCOMPARE(int(binding->getRoleMapping(Qt::EditRole)), 1256);

        // The row "one" now has key 9, so 1 falls to "again". A look-up that remembered its
        // earlier answers would fail here.
        names->setData(names->index(0, 1), 9);
        QCOMPARE(read(), "again two one");
        // Writing the shown text changes the name in the related table and leaves the key in the
        // cell alone.
        QVERIFY(binding->setValue(1, Qt::DisplayRole, "deux"));
        QCOMPARE(names->rows[1][0], "deux");

        binding->setRelationMode(GridModelDataBinding::RelationDetail);
        QCOMPARE(read(), "1 2 9");
        binding->setRelationMode(GridModelDataBinding::RelationLookup);
        // The binding still refers to the model that goes here; it has to notice and find nothing.
        names.reset();
        QCOMPARE(read(), "- - -");
    }

    void valueConditions_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVector<int>>("passing");
        const auto row = [](const char *name, int op, const QVariantList &values, const QVector<int> &passing) {
            QTest::newRow(name) << op << values << passing;
        };
        // Equal passes a cell that equals any of the values. Case counts, so "ANT" in row 1 stays
        // out.
        row("set", Condition::Equal, {"ant", "banana", 7}, {0, 5});
        // An invalid value stands for blank and finds both the null cell and the empty text.
        row("blank", Condition::Equal, {QVariant()}, {3, 4});
        row("not blank", Condition::NotEqual, {QVariant()}, {0, 1, 2, 5});
        // Greater must hold against every value: "ANT" is above "8" but not above "b".
        row("every value", Condition::Greater, {"8", "b"}, {0, 2});
        row("like keeps case", Condition::Like, {"an"}, {0});
        // The pattern may match anywhere within the text, here inside "xabcx".
        row("wildcard", Condition::Like, {"a?c"}, {2});
        row("character set", Condition::NotLike, {"[aA][nN]"}, {2, 3, 4, 5});
        // An empty list of values restricts nothing, whereas a missing operator, in the next row,
        // passes nothing.
        row("no values", Condition::Like, {}, {0, 1, 2, 3, 4, 5});
        row("no operator", Condition::NoOperator, {7}, {});
    }

    void valueConditions()
    {
        QFETCH(int, op);
        QFETCH(QVariantList, values);
        Table table("v", column({"banana", "ANT", "xabcx", QVariant(), "", 7}));
        TestGrid grid(&table);
        grid.filterBy(0, Condition::ValueOperator(op), values);
        QTEST(grid.records(), "passing");
    }

    void summaryTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, int type, const QVariantList &values, const QString &text) {
            QTest::newRow(name) << type << values << text;
        };
        row("six digits", GridSummary::SumSummary, {1234560, 7}, "SUM=1.23457e+06");
        // The text adds nothing to the sum but counts as a value: 3 / 3.
        row("text counts", GridSummary::AvgSummary, {1, 2, "x"}, "AVG=1");
        row("no average", GridSummary::AvgSummary, {}, "");
        row("empty cells count", GridSummary::CountSummary, {QVariant(), QVariant()}, "2");
        // Empty cells are left out; as the lowest of all values one would otherwise win.
        row("empty cell", GridSummary::MinSummary, {5, QVariant(), 7}, "MIN=5");
        // Read as a number, a null int is 0 and would beat -5.
        row("typed null", GridSummary::MaxSummary, {-5, QVariant(QVariant::Int), -7}, "MAX=-5");
        const QVariantList times = {QTime(1, 30), QTime(23, 15, 30, 4), QVariant()};
        // The sum passes midnight, so it is written as a length of 24 hours and more.
        row("times add up to a length", GridSummary::SumSummary, times, "SUM=24:45:30.004");
        // The empty cell counts here as well: 24:45:30.004 divided by three.
        row("times average to a time", GridSummary::AvgSummary, times, "AVG=08:15:10.001");
    }

    void summaryTexts()
    {
        QFETCH(int, type);
        QFETCH(QVariantList, values);
        Table table("v", column(values));
        TestGrid grid(&table);
        GridModelDataBinding *binding = grid.getDataBinding(0);
        grid.summary()->setFooterSetting(binding, Qt::DisplayRole, GridSummary::SummaryType(type));
        QTEST(grid.summary()->getFooterSummaryDisplayText(binding), "text");

        // The calculator used by hand, with start, one calculate per record and stop, must come to
        // the value the footer shows. The table is unsorted, so record and model row are the same
        // number.
        GridSummaryCalculator calculator(grid.summary(), nullptr);
        calculator.start(binding, Qt::DisplayRole, GridSummary::SummaryType(type));
        for (int record = 0; record < values.size(); ++record)
            calculator.calculate(record, record);
        QCOMPARE(calculator.stop(binding).value, grid.summary()->getFooterSummaryValue(binding).value);
    }
};

QTEST_MAIN(TestGridQueries)
#include "tst_gridqueries.moc"
