#include "PostgresServer.h"
#include "SourceRows.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadosqldatasource.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

const QStringList names = {"plain", "' OR 1=1; DROP TABLE t--", "a;b", "\\'; ? :x $1 {ID} $P{x}", "it's 100"};

} // namespace

class tst_SqlDataSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules("vedado.debug=false");
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QSqlDatabase::addDatabase("QSQLITE", "sqlite").setDatabaseName("test.db");
        m_postgres.connect("postgres");

        for (const QString connection : {"sqlite", "postgres"}) {
            const QSqlDatabase database = QSqlDatabase::database(connection);
            runSql(database, {"CREATE TABLE t (id integer, name text)"});
            for (int id = 0; id < names.size(); ++id) {
                QSqlQuery insert(database);
                insert.prepare("INSERT INTO t VALUES (?, ?)");
                insert.addBindValue(id);
                insert.addBindValue(names.at(id));
                QVERIFY(insert.exec());
            }
        }
    }

    void cleanupTestCase()
    {
        m_def.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    void init()
    {
        m_def = std::make_unique<VedadoDef>();
        m_evaluator = std::make_unique<VedadoEvaluator>(m_def.get());
    }

    void valuesAreNeverCode_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("condition");
        for (const char *connection : {"sqlite", "postgres"}) {
            for (const char *condition : {"= $P{x}", "= '$P{x}'", "= {ID}", "= '{PK}'", "= $D{master.name}",
                                          "IN ('$D{master.name}') AND {ID} = $P{x}"})
                QTest::addRow("%s %s", connection, condition) << connection << condition;
            QTest::addRow("%s LIKE", connection) << connection << "LIKE '%$P{x}%' ESCAPE '!'";
        }
    }

    void valuesAreNeverCode()
    {
        QFETCH(QString, connection);
        QFETCH(QString, condition);
        VedadoSQLDataSource *master = add("master", connection, "SELECT name FROM t ORDER BY id");
        VedadoSQLDataSource *source = add("s", connection, "SELECT id FROM t WHERE name " + condition);
        QVERIFY(master->open());

        for (int id = 0; id < names.size(); ++id) {
            QVERIFY(master->next());
            m_def->addParameter("x", names.at(id));
            source->setForeignKeyValue(names.at(id));
            QVERIFY2(run(source), qPrintable(error()));
            QCOMPARE(rowsOf(*source), QStringList{QString::number(id)});
        }
        QCOMPARE(sqlRows(QSqlDatabase::database(connection), "SELECT name FROM t ORDER BY id"), names);
    }

    void statementsAreSplitAndBound_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        const auto on = [](const char *connection, const char *name, const char *text, const char *row) {
            QTest::addRow("%s: %s", connection, name) << connection << text << row;
        };

        for (const char *any : {"sqlite", "postgres"}) {
            on(any, "last statement", "SELECT $P{text};; SELECT $P{two} + 1; \n -- done;\n /* ; */ ;", "3");
            on(any, "quoted", "SELECT 'a;''b?' AS \"c;d\"", "a;'b?");
            on(any, "literal", "SELECT 'it''s $P{text}; {PK}', ':a ?', '{id}'", "it's T; 1|:a ?|{id}");
            on(any, "comments", "SELECT -- don't; {ID} ?\n $P{text} /* :x ' $P{text} */, {ID}", "T|1");
            on(any, "typed", "SELECT count(*) FROM (SELECT id FROM t LIMIT $P{two}) AS x", "2");
            on(any, "no parameter", "SELECT coalesce($P{none}, 'null'), coalesce('$P{none}', 'null')", "null|");
            on(any, "no column", "SELECT coalesce($D{no.c}, 'null'), coalesce('%$D{no.c}%', 'null')", "null|null");
            on(any, "multi-line", "SELECT '$P{MLTXT(lines)}', '$P{lines}'", "a\\nb|a\r\nb");
        }
        on("sqlite", "names", "SELECT 1 AS [a;'], 2 AS `b;`, \"$P{text}\"", "1|2|T");
        on("postgres", "SET", "SET application_name = 'a;b'; SELECT current_setting('application_name'), {ID}",
           "a;b|1");
        on("postgres", "block", "DO $x$ BEGIN PERFORM $$;'$$; END $x$; SELECT 1 AS a$b$", "1");
        on("postgres", "dollar quotes", "SELECT $$it's; ?$$, $q$'$P{text}$q$, $$$$", "it's; ?|'T|");
        on("postgres", "escapes", R"(SELECT E'\';\\', E'\'\x41\t$P{text}', '\', N'$P{text}')", "';\\|'A\tT|\\|T");
        on("postgres", "nested comment", "SELECT /* /* ; */ ; */ (ARRAY[$P{two}::int])[1], '{ID}'::int + 1", "2|2");
        on("postgres", "operator", "SELECT '{\"a\": 1}'::jsonb ? 'a'", "true");
    }

    void statementsAreSplitAndBound()
    {
        QFETCH(QString, connection);
        QFETCH(QString, text);
        QFETCH(QString, row);
        m_def->setParameters({{"text", "T"}, {"two", 2}, {"lines", "a\r\nb"}});
        VedadoSQLDataSource *source = add("s", connection, text);
        source->setForeignKeyValue("1");

        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY2(run(source), qPrintable(error()));
            QCOMPARE(rowsOf(*source), QStringList{row});
        }
    }

    void aFailedStatementEndsTheRun_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgres") << "postgres";
    }

    void aFailedStatementEndsTheRun()
    {
        QFETCH(QString, connection);
        m_def->addParameter("table", "t");
        VedadoSQLDataSource *source = add("s", connection, "SELECT * FROM $P{table}; DELETE FROM t");
        QVERIFY(!run(source));
        QVERIFY(!source->isOpened() && !source->queryObject());
        QVERIFY2(error().contains("syntax error") && error().endsWith("\nSELECT * FROM ?; DELETE FROM t"),
                 qPrintable(error()));
        QCOMPARE(m_def->error()->number(), connection == "sqlite" ? 1 : 42601);
        QCOMPARE(sqlRows(QSqlDatabase::database(connection), "SELECT id FROM t").size(), names.size());
    }

    void anErrorWhileReadingIsReported()
    {
        for (const bool forwardOnly : {false, true}) {
            m_def->error()->setError({});
            VedadoSQLDataSource *source = add("s", "sqlite", "SELECT abs(-9223372036854775806 - id) FROM t");
            source->setForwardOnly(forwardOnly);
            QVERIFY(source->open());
            QCOMPARE(rowsOf(*source).size(), 2);
            QVERIFY2(error().contains("integer overflow"), qPrintable(error()));
        }
    }

    void aStatementIsPreparedOnce()
    {
        VedadoSQLDataSource *source = add("s", "postgres", "SELECT name FROM pg_prepared_statements WHERE {ID} <> ''");
        source->setForeignKeyValue("1");
        QVERIFY(run(source));
        const QStringList prepared = rowsOf(*source);
        QCOMPARE(prepared.size(), 1);
        source->setForeignKeyValue("2");
        QVERIFY(run(source));
        QCOMPARE(rowsOf(*source), prepared);
    }

    void columns()
    {
        VedadoSQLDataSource *source =
            add("s", "postgres", "SELECT t.id, NULL::int AS año, 12 ID2, 1 FROM t ORDER BY 1");
        QCOMPARE(source->columnNames(), (QStringList{"t", "id", "NULL", "int", "año", "ID2", "1"}));
        QCOMPARE(source->columnCount(), -1);
        QCOMPARE(source->value("1"), "0");

        QVERIFY(source->open() && source->last());
        QVERIFY(!source->open());
        QCOMPARE(source->rowCount(), names.size());
        QCOMPARE(source->value("ID"), names.size() - 1);
        QCOMPARE(source->value(1, nullptr, VedadoDataSource::HeaderDisplayRole), "año");
        source->setPrimaryKeyColumn(1);
        QVERIFY(source->primaryKeyValue().isNull());

        bool ok = true;
        QTest::ignoreMessage(QtWarningMsg, "Column 'name' not found in s");
        QVERIFY(!source->value("name", &ok).isValid() && !ok);

        source->close();
        source->setSpecText("SELECT name FROM t ORDER BY id");
        QVERIFY(source->open() && source->first());
        QCOMPARE(source->value("name"), names.first());
    }

    void aParameterChoosesTheConnection()
    {
        VedadoSQLDataSource *source = add("s", "$P{connection}", "SELECT sqlite_version()");
        m_def->addParameter("connection", "nowhere");
        QVERIFY(!run(source));
        QCOMPARE(error(), "Database is not connected or invalid in \"s\" data source.");
        m_def->addParameter("connection", "sqlite");
        QVERIFY(run(source));
        QCOMPARE(source->connectionID(), "$P{connection}");
    }

    void aPrivateConnectionBelongsToItsSource()
    {
        const auto addPrivate = [this] {
            VedadoSQLDataSource *source = add("orders", "main", "SELECT count(*) FROM t");
            source->setConnectionType(VedadoDataSource::External);
            source->setDriver("QSQLITE");
            source->setDB("{FILE}test.db");
            return source;
        };
        VedadoSQLDataSource *first = addPrivate();
        first->setDriver("QNONE");
        QVERIFY(!first->open());
        QCOMPARE(error(), "Could not load database driver: QNONE");
        first->setDriver("QSQLITE");
        QVERIFY(first->open());
        QCOMPARE(QSqlDatabase::database("main_orders").databaseName(), QDir::current().filePath("test.db"));

        VedadoSQLDataSource *second = addPrivate();
        QVERIFY(!second->open());
        QCOMPARE(error(), "Database connection ID main_orders is already used.");
        QVERIFY(second->close() && second->disconnectDatabase());
        QVERIFY(first->update());
        QCOMPARE(rowsOf(*first), QStringList{"5"});

        delete first;
        second->setConnectOptions("QSQLITE_OPEN_READONLY");
        second->setSpecText("DELETE FROM t");
        QVERIFY(!second->open());
        QVERIFY2(error().contains("readonly"), qPrintable(error()));
        QVERIFY(!QSqlDatabase::contains("main_orders"));
    }

    void aPrivateConnectionLogsInWithItsSettings()
    {
        VedadoSQLDataSource *source = add("s", "", "SELECT current_user, id FROM t WHERE id < 2 ORDER BY id");
        source->setConnectionType(VedadoDataSource::External);
        source->setDriver("QPSQL");
        source->setHost(m_postgres.host());
        source->setPort(QString::number(m_postgres.port()));
        source->setDB(m_postgres.database());
        source->setUser(m_postgres.user());
        source->setForwardOnly(true);

        source->setPassword("guess");
        QVERIFY(!source->open());
        QVERIFY2(error().contains("password authentication failed") && !error().contains("guess"), qPrintable(error()));

        source->setPassword(m_postgres.password());
        source->setConnectOptions("sslmode=require");
        QVERIFY(!source->open());
        QVERIFY2(error().contains("SSL"), qPrintable(error()));

        source->setConnectOptions({});
        QVERIFY(source->open());
        QCOMPARE(rowsOf(*source), (QStringList{"tester|0", "tester|1"}));
        QCOMPARE(source->rowCount(), -1);
        QVERIFY(source->close());
        QVERIFY(!QSqlDatabase::contains("_s"));
    }

private:
    VedadoSQLDataSource *add(const QString &id, const QString &connection, const QString &text)
    {
        auto *source = new VedadoSQLDataSource(m_def.get());
        source->setID(id);
        source->setConnectionID(connection);
        source->setSpecText(text);
        source->setErrorHandler(m_def->error());
        m_def->addDataSource(source);
        return source;
    }

    bool run(VedadoSQLDataSource *source)
    {
        source->evaluate(m_evaluator.get());
        return source->update();
    }

    QString error() const { return m_def->error()->errorMsg(); }

    QTemporaryDir m_folder;
    PostgresServer m_postgres;
    std::unique_ptr<VedadoDef> m_def;
    std::unique_ptr<VedadoEvaluator> m_evaluator;
};

QTEST_MAIN(tst_SqlDataSource)
#include "tst_sqldatasource.moc"
