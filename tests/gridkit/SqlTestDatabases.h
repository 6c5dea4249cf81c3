#pragma once

#include "GridRowLookup.h"
#include "PostgresServer.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>
#include <KrvGridEventArgs.h>

#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

/// Opens the two databases that grids over SQL tables are tried on: the connection "sqlite", on a file in \a dir, and
/// "postgres", on a server of the test's own, which is returned.
inline std::unique_ptr<PostgresServer> openSqlTestDatabases(const QTemporaryDir &dir)
{
    auto postgres = std::make_unique<PostgresServer>();
    postgres->connect("postgres");
    QSqlDatabase sqlite = QSqlDatabase::addDatabase("QSQLITE", "sqlite");
    sqlite.setDatabaseName(dir.filePath("shop.sqlite"));
    if (!sqlite.open())
        qFatal("Cannot open the SQLite file in %s.", qPrintable(dir.path()));
    return postgres;
}

/// A test's global data: each database's connection, and how its tables declare a key that it numbers itself.
inline void addSqlTestDatabaseRows()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("key");
    QTest::newRow("sqlite") << "sqlite"
                            << "integer primary key autoincrement";
    QTest::newRow("postgresql") << "postgres"
                                << "serial primary key";
}

/// What the tests of grids over SQL tables share: their databases, the grid over one table, and the errors it told.
class SqlGridFixture
{
protected:
    /// Opens both databases, for a test's initTestCase.
    void openDatabases()
    {
        QVERIFY(m_dir.isValid());
        m_postgres = openSqlTestDatabases(m_dir);
    }

    /// Takes the database of the current global data row as m_database, and gives how its tables declare their key.
    QString useRowsDatabase()
    {
        QFETCH_GLOBAL(QString, connection);
        QFETCH_GLOBAL(QString, key);
        m_database = QSqlDatabase::database(connection);
        return key;
    }

    Korvan::DBGridTableView *view() const { return static_cast<Korvan::DBGridTableView *>(m_grid->rootView()); }

    /// Keeps what the grid's view tells as an error in m_errors, as handled; \a alsoOnEach runs for each one.
    void collectErrors(std::function<void()> alsoOnEach = {})
    {
        QObject::connect(view(), &Korvan::GridViewBase::error, view(),
                         [this, alsoOnEach = std::move(alsoOnEach)](Korvan::ErrorEventArgs *args) {
                             m_errors.append(args->description());
                             if (alsoOnEach)
                                 alsoOnEach();
                             args->setHandled(true);
                         });
    }

    /// The grid row that shows the row whose code column holds \a code; -1 when none does.
    int rowIndexOf(const QString &code) const
    {
        return rowIndexHolding(view(), view()->model(), view()->model()->fieldIndex("code"), code);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PostgresServer> m_postgres;
    QSqlDatabase m_database;
    std::unique_ptr<Korvan::DBGrid> m_grid;
    QStringList m_errors;
};
