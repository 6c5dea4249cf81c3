#include "KrvDBGridTableView.h"

#include "KrvDBGrid.h"
#include "KrvDBGridSqlModel.h"

#include <QSqlError>
#include <QSqlTableModel>

namespace Korvan {

DBGridTableView *DBGridTableView::create(DBGrid *grid)
{
    auto *view = new DBGridTableView(grid);
    view->initialize();
    return view;
}

DBGridTableView::DBGridTableView(DBGrid *grid) : GridTableView(grid) {}

bool DBGridTableView::connect()
{
    return connectView(this);
}

void DBGridTableView::setModel(QSqlTableModel *model)
{
    GridViewBase::setModel(model);
}

QSqlTableModel *DBGridTableView::model() const
{
    return qobject_cast<QSqlTableModel *>(GridViewBase::model());
}

void DBGridTableView::updateControllerModel()
{
    GridTableView::updateControllerModel();
}

void DBGridTableView::raiseError(const QString &error, const QString &description)
{
    GridTableView::raiseError(error, krv_sqlErrorText(model(), description));
}

void DBGridTableView::columnCreated(GridColumnBase *column)
{
    GridTableView::columnCreated(column);
    krv_init_primaryKey(model(), column);
}

} // namespace Korvan
