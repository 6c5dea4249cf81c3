// The other grid views against their baselines: connecting a grid to an SQLite table against filling a table model
// with all of its rows.

#include "Figures.h"

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdlib>

using namespace Korvan;

namespace {

constexpr int tableRows = 100000;
constexpr int runs = 3;

bool makeTable(QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec("create table items (id integer primary key autoincrement, name text, amount integer, note text)"))
        return false;
    database.transaction();
    query.prepare("insert into items (name, amount, note) values (?, ?, ?)");
    for (int i = 0; i < tableRows; ++i) {
        query.addBindValue(QString("item %1").arg(i));
        query.addBindValue(i * 7 % 1013);
        query.addBindValue(QString("note for the row %1").arg(i));
        if (!query.exec())
            return false;
    }
    return database.commit();
}

void measureConnect(Figures &figures, QSqlDatabase &database)
{
    const double fill = bestOf(runs, [&] {
        return millisecondsFor([&] {
            QSqlTableModel model(nullptr, database);
            model.setTable("items");
            model.select();
            while (model.canFetchMore())
                model.fetchMore();
        });
    });
    const double connect = bestOf(runs, [&] {
        DBGrid grid;
        grid.resize(800, 600);
        grid.setViewType(Grid::TableView);
        auto *view = static_cast<DBGridTableView *>(grid.rootView());
        view->setDatabase(database);
        view->setTableName("items");
        return millisecondsFor([&] {
            if (!view->connect())
                std::abort();
        });
    });
    figures.atMost("connect to an SQLite table, 100,000 rows", connect, fill, 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "bench");
    database.setDatabaseName(dir.filePath("items.sqlite"));
    if (!dir.isValid() || !database.open() || !makeTable(database))
        return 2;

    Figures figures;
    measureConnect(figures, database);
    return figures.exitCode();
}
