#pragma once

#include "PostgresServer.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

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
