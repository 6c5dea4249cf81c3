/*
 * Checks how master and detail sources are tied into a tree and walked as one joined set of
 * records. A Run is filled with add(), turned into a tree with build(), opened through its root
 * and then stepped, while record() and walk() turn the current branch into text to compare with a
 * plain SQL join or a literal list. The queries run on tables that initTestCase() fills once on
 * two connections. Further tests look at the shape of the tree, its depth limit, refused
 * definitions and a model that its host refills during the walk.
 */
#include "PostgresServer.h"
#include "vedado.h"
#include "vedadodatasourcerelation.h"
#include "vedadodef.h"
#include "vedadodirector.h"
#include "vedadoevaluator.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosqldatasource.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

/// A definition with the tree of its sources, as a run has them.
struct Run
{
    Run() { director.setReportDef(def); }

    // An empty parent id makes a top source (Begin), any other a Child; a test that needs another
    // role sets it on the returned source before build(). The source shares the definition's error
    // handler, so its failures are read from def->error().
    template <typename Source = VedadoSQLDataSource>
    Source *add(const QString &id, const QString &parentId, const QString &text = "SELECT 1")
    {
        auto *source = new Source(def);
        source->setID(id);
        source->setParentId(parentId);
        source->setOpenRole(parentId.isEmpty() ? VedadoDataSource::Begin : VedadoDataSource::Child);
        source->setSpecText(text);
        source->setConnectionID(connection);
        source->setErrorHandler(def->error());
        def->addDataSource(source);
        return source;
    }

    bool build() { return root.insertDataSources(def->dataSources()); }

    /// The first value of every source on the branch that is being walked.
    QString record() const
    {
        QStringList values;
        // Starts at the first top source and follows the current child downwards until child()
        // gives none, so waiting siblings stay out. An invalid source is skipped rather than shown
        // empty: a customer without details gives "2", one with an order and a line gives
        // "1|11|111".
        for (auto *node = root.child(0); node; node = node->child(node->currentChildIndex())) {
            if (node->dataSource()->isValid())
                values.append(node->dataSource()->value(0).toString());
        }
        return values.join('|');
    }

    // Records first and steps afterwards, so the tree must already stand on a record. The cap of
    // 100 ends a step that would go on for good; the full join has 12 records.
    QStringList walk(bool (VedadoDataSourceRelation::*step)(VedadoDataSource *))
    {
        QStringList records;
        do
            records.append(record());
        while (records.size() < 100 && (root.*step)(root.child(0)->dataSource()));
        return records;
    }

    QString connection = "sqlite";
    // The order of these members matters: def is taken from report, director needs report and root
    // needs director, and they are destroyed the other way round.
    Vedado report;
    VedadoDef *def = report.reportDef();
    VedadoDirector director{&report};
    VedadoDataSourceRelation root{&director};
};

/// The tree's ids, each node's children in brackets after it.
QString shape(const VedadoDataSourceRelation *node)
{
    QStringList children;
    for (const VedadoDataSourceRelation *child : node->childItems())
        children.append(shape(child));
    // The root has no data source and so an empty id, which is why a whole tree starts with a
    // bracket.
    const QString id = node->dataSource() ? node->dataSource()->id() : QString();
    return children.isEmpty() ? id : id + '(' + children.join(' ') + ')';
}

/// Its header has a different text for every role.
class HostModel : public QStandardItemModel
{
public:
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The edit role names section 0 and leaves the others without a name. Other roles spell
        // out what was asked for, as in "h1 role 3".
        if (role == Qt::EditRole)
            return section == 0 ? QVariant("item") : QVariant();
        return QString("%1%2 role %3").arg(orientation == Qt::Horizontal ? 'h' : 'v').arg(section).arg(role);
    }
};

} // namespace

class tst_DataSourceRelation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("vedado.debug=false");
        // An in-memory database belongs to its connection, so sources and checks must reach these
        // tables through the same connection name.
        QSqlDatabase::addDatabase("QSQLITE", "sqlite").setDatabaseName(":memory:");
        m_postgres.connect("postgres");
        // Customer 2 has nothing, 3 only notes and 5 only orders. Line 900 must not pass for one of a missing order.
        for (const QString connection : {"sqlite", "postgres"}) {
            runSql(
                QSqlDatabase::database(connection),
                {"CREATE TABLE customers (id integer)", "INSERT INTO customers VALUES (1), (2), (3), (4), (5)",
                 "CREATE TABLE orders (id integer, customer integer)",
                 "INSERT INTO orders VALUES (11, 1), (12, 1), (13, 1), (41, 4), (51, 5)",
                 "CREATE TABLE lines (id integer, parent integer)",
                 "INSERT INTO lines VALUES (111, 11), (112, 11), (131, 13), (411, 41), (511, 51), (512, 51), (900, 0)",
                 "CREATE TABLE notes (id integer, customer integer)",
                 "INSERT INTO notes VALUES (71, 1), (72, 1), (73, 3), (74, 4)"});
        }
    }

    void mastersAndDetailsGiveTheirJoin_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("forwardOnly");
        QTest::addColumn<bool>("allowEmpty");
        for (const char *connection : {"sqlite", "postgres"}) {
            QTest::addRow("%s", connection) << connection << "{ID}" << false << true;
            // The quoted keys still match the integer column: SQLite converts the text by the
            // column's affinity, and PostgreSQL takes an untyped literal as an integer.
            QTest::addRow("%s, token", connection) << connection << "'$D{orders.id}'" << false << true;
            QTest::addRow("%s, forward only", connection) << connection << "'{PK}'" << true << true;
            QTest::addRow("%s, no empty orders", connection) << connection << "{ID}" << false << false;
        }
    }

    void mastersAndDetailsGiveTheirJoin()
    {
        QFETCH(QString, connection);
        QFETCH(QString, key);
        QFETCH(bool, forwardOnly);
        QFETCH(bool, allowEmpty);
        Run run;
        run.connection = connection;
        const QList<VedadoSQLDataSource *> sources = {
            run.add("customers", "", "SELECT id FROM customers ORDER BY id"),
            run.add("orders", "customers", "SELECT id FROM orders WHERE customer = {ID} ORDER BY id"),
            run.add("lines", "orders", "SELECT id FROM lines WHERE parent = " + key + " ORDER BY id"),
            run.add("remarks", "customers", "SELECT id FROM notes WHERE customer = {ID} ORDER BY id")};
        for (VedadoSQLDataSource *source : sources)
            source->setForwardOnly(forwardOnly);
        sources.at(1)->setAllowEmpty(allowEmpty);

        // Orders and notes are both details of a customer, so they are united before lines are
        // joined. Note ids lie above the order ids of the same customer, which sorts 41 before 74
        // just as the tree puts orders before remarks. A detail without lines gives a single row,
        // so it does not matter that the two databases sort NULL differently.
        QStringList join = sqlRows(QSqlDatabase::database(connection), R"(
            SELECT c.id, detail.id, lines.id FROM customers c
            LEFT JOIN (SELECT * FROM orders UNION ALL SELECT * FROM notes) detail ON detail.customer = c.id
            LEFT JOIN lines ON lines.parent = detail.id ORDER BY 1, 2, 3)");
        join.replaceInStrings(QRegularExpression("\\|+$"), "");

        QVERIFY(run.build() && run.root.open());
        QCOMPARE(run.walk(&VedadoDataSourceRelation::nextRecord), join);
        QCOMPARE(run.def->error()->errorMsg(), "");
        if (forwardOnly)
            return;

        // The refused last step left the tree on its last record, so this walk starts at
        // "5|51|512".
        QStringList backwards = run.walk(&VedadoDataSourceRelation::previousRecord);
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, join);
        QVERIFY(run.root.lastRecord(sources.first()));
        QCOMPARE(run.record(), join.last());
        QVERIFY(run.root.firstRecord(sources.first()));
        QCOMPARE(run.record(), join.first());
        // Orders stands on 11 with 12 still to come, so the refusal does not come from a lack of
        // rows.
        QVERIFY(!run.root.nextRecord(sources.at(1)) && !run.root.nextRecord(nullptr));
    }

    void aWaitingSiblingFollowsItsParent()
    {
        Run run;
        VedadoDataSource *customers = run.add("customers", "", "SELECT id FROM customers WHERE id >= 3");
        run.add("orders", "customers", "SELECT id FROM orders WHERE customer = {ID}");
        VedadoDataSource *notes = run.add("remarks", "customers", "SELECT id FROM notes WHERE customer = {ID}");
        // The first record is customer 3 with note 73, and this step goes to customer 4. Order 41
        // is on the current branch, yet the notes must already stand on 74 while they wait for
        // their turn.
        QVERIFY(run.build() && run.root.open() && run.root.nextRecord(customers));
        QCOMPARE(run.record(), "4|41");
        QCOMPARE(notes->value(0), 74);

        QVERIFY(!notes->hasNext());
        notes->setParentDataSource(customers);
        QVERIFY(notes->hasNext());
    }

    void aParentsFailureIsNotHidden()
    {
        Run run;
        run.add("master", "", "SELECT * FROM nowhere");
        // The detail's own "SELECT 1" would succeed, so it stays closed because of its master, and
        // the message has to name the master.
        VedadoDataSource *detail = run.add("detail", "master");
        QVERIFY(run.build());
        QVERIFY(!run.root.open());
        QVERIFY(!detail->isOpened());
        QVERIFY(run.def->error()->errorMsg().startsWith("Cannot open datasource \"master\""));
    }

    void aLongChainIsPlacedWhole()
    {
        // Each child sorts before its parent, so every walk places one.
        Run run;
        for (int id = 100; id <= 160; ++id)
            run.add(QString::number(id), id == 160 ? QString() : QString::number(id + 1));
        // Neither of these two may enter the tree: one has the role Sub, the other is disabled, so
        // its missing parent must not fail the build.
        run.add("sub", "")->setOpenRole(VedadoDataSource::Sub);
        run.add("off", "missing")->setEnabled(false);
        QVERIFY(!run.root.open());
        QVERIFY(run.build());
        QCOMPARE(run.root.childCount(), 1);
        QVERIFY(run.root.open());
        QCOMPARE(run.record().count('1'), 61);
    }

    void siblingsComeInTheOrderOfTheWalksThatPlaceThem()
    {
        // "m" and "z" come on the first walk; "a", "b" and "y" sort before their parents and come on the second.
        Run run;
        for (const auto &[id, parentId] : {std::pair("m", ""), {"a", "m"}, {"z", "m"}, {"b", "z"}, {"y", "z"}})
            run.add(id, parentId);
        QVERIFY(run.build());
        QCOMPARE(shape(&run.root), "(m(z(b y) a))");
    }

    void manyLongChainsArePlacedAtOnce()
    {
        // Each child sorts before its parent, so that walks over all the sources would each place one level of every
        // chain: that took more than five minutes.
        constexpr int chains = 160;
        constexpr int length = 100;
        Run run;
        for (int chain = 0; chain < chains; ++chain) {
            for (int level = 0; level < length; ++level) {
                const auto id = [chain](int level) {
                    // Fixed widths make the text order the numeric one: chain 0 runs from
                    // "000-999" at the top down to "000-900", 100 levels, which is just the depth
                    // still allowed.
                    return QString("%1-%2").arg(chain, 3, 10, QChar('0')).arg(999 - level);
                };
                run.add(id(level), level == 0 ? QString() : id(level - 1));
            }
        }
        QVERIFY(run.build());
        QCOMPARE(run.root.childCount(), chains);
        for (const VedadoDataSourceRelation *node : run.root.childItems()) {
            int depth = 1;
            for (; node->childCount() == 1; node = node->child(0))
                ++depth;
            QCOMPARE(depth, length);
            QVERIFY(node->dataSource()->id().endsWith("-900"));
        }
    }

    void sourcesNestedTooDeepAreRefused()
    {
        // Refreshing and moving the sources descends the tree a level at a time; 5,000 levels overflowed the stack.
        Run run;
        for (int level = 0; level <= 100; ++level)
            run.add(QString("s%1").arg(level, 3, 10, QChar('0')),
                    level == 0 ? QString() : QString("s%1").arg(level - 1, 3, 10, QChar('0')));
        QVERIFY(!run.build());
        QCOMPARE(run.root.errorMsg(),
                 "Could not open data source relation at data source s100, which is nested more than 100 levels deep");
        // The root is no level, so the count starts at 0: s000 to s099 stay in place, and s100 is
        // the one too many.
        int depth = 0;
        for (const VedadoDataSourceRelation *node = &run.root; node->childCount() == 1; node = node->child(0))
            ++depth;
        QCOMPARE(depth, 100);
    }

    void anInconsistentTreeIsRefused()
    {
        Run run;
        run.add("a", "b");
        QVERIFY(!run.build());
        QCOMPARE(run.root.errorMsg(), "Invalid child data source, \"b\" parent id not found");
        // Now both parents exist, but a and b hang on each other and no top source leads to them.
        // The same root is built again after its failure and must report the new reason.
        run.add("b", "a");
        QVERIFY(!run.build());
        QCOMPARE(run.root.errorMsg(), "Could not open data source relation at data source a");
    }

    void theHostRefillsItsModel()
    {
        Run run;
        HostModel model;
        run.add("customers", "", "SELECT id FROM customers WHERE id <= 3");
        auto *items = run.add<VedadoItemModelDataSource>("items", "customers", "of $D{customers.id}");
        items->setItemModel(&model);
        QStringList requests;
        // For each customer the request with the key comes first and the one with the evaluated
        // text second. Customer 2 gets no rows here, so its record is the plain "2".
        connect(items, &VedadoDataSource::updateRequestFKey, [&](const QString &id, const QString &key) {
            requests << id + ' ' + key;
            // This drops the model's header items too, but HostModel computes its header and so
            // keeps it.
            model.clear();
            for (int row = 0; row < (key == "2" ? 0 : 2); ++row) {
                auto *item = new QStandardItem(key + QChar('a' + row));
                item->setForeground(QColor(row == 0 ? Qt::blue : Qt::red));
                auto *hidden = new QStandardItem;
                hidden->setData(row, Qt::UserRole);
                model.appendRow({item, hidden});
            }
        });
        connect(items, &VedadoDataSource::updateRequest,
                [&](const QString &, const QString &text) { requests << text; });

        QVERIFY(run.build() && run.root.open());
        QCOMPARE(run.walk(&VedadoDataSourceRelation::nextRecord), (QStringList{"1|1a", "1|1b", "2", "3|3a", "3|3b"}));
        QCOMPARE(requests, (QStringList{"items 1", "of 1", "items 2", "of 2", "items 3", "of 3"}));

        QVERIFY(items->appearanceRoles().contains(Qt::ForegroundRole));
        QCOMPARE(items->value("item:e", nullptr, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // The walk ended on 3b. Column 1 has no edit-role header, so its :h gives the number 1;
        // the longer suffixes pick a role: d display (0), c decoration (1), t tool tip (3), u user
        // (256).
        QString text = "$D{items.item},$D{items.item:h},$D{items.col1:h},$D{items.1:hd},$D{items.1:hc},"
                       "$D{items.1:ht},$D{items.1:hu}";
        QVERIFY(run.director.evaluator()->evaluate(text));
        QCOMPARE(text, "3b,item,1,h1 role 0,h1 role 1,h1 role 3,h1 role 256");
        QCOMPARE(items->columnNames(), QStringList{"item"});
        QCOMPARE(items->columnTitle(1) + items->columnToolTip(1) + items->rowTitle(0), "h1 role 0h1 role 3v0 role 0");
    }

private:
    PostgresServer m_postgres;
};

QTEST_MAIN(tst_DataSourceRelation)
#include "tst_datasourcerelation.moc"
