#pragma once

#include <KrvDBGrid.h>
#include <KrvDBGridTableView.h>

#include <QSqlDatabase>

#include <memory>

/// A grid of the given size that shows a table of the database in a table view; null when it cannot read the table.
inline std::unique_ptr<Korvan::DBGrid> gridOverTable(const QSqlDatabase &database, const QString &table, QSize size)
{
    auto grid = std::make_unique<Korvan::DBGrid>();
    grid->resize(size);
    grid->setViewType(Korvan::Grid::TableView);
    auto *view = static_cast<Korvan::DBGridTableView *>(grid->rootView());
    view->setDatabase(database);
    view->setTableName(table);
    return view->connect() ? std::move(grid) : nullptr;
}
