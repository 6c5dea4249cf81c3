/*
 * Ties the banded table view to an SQL table model, adding the model's last error to reported
 * errors and marking key columns that the database fills in.
 */
#include "KrvDBGridBandedTableView.h"

#include "KrvDBGrid.h"
#include "KrvDBGridSqlModel.h"

#include <QSqlError>
#include <QSqlTableModel>

namespace Korvan {

DBGridBandedTableView *DBGridBandedTableView::create(DBGrid *grid)
{
    auto *view = new DBGridBandedTableView(grid);
    // A separate step after construction, as virtual calls made in a base constructor would not
    // reach this class's overrides.
    view->initialize();
    return view;
}

DBGridBandedTableView::DBGridBandedTableView(DBGrid *grid) : GridBandedTableView(grid) {}

bool DBGridBandedTableView::connect()
{
    return connectView(this);
}

void DBGridBandedTableView::setModel(QSqlTableModel *model)
{
    GridViewBase::setModel(model);
}

QSqlTableModel *DBGridBandedTableView::model() const
{
    // Null without a model or with one of another type; the helpers called below accept that.
    return qobject_cast<QSqlTableModel *>(GridViewBase::model());
}

void DBGridBandedTableView::updateControllerModel()
{
    GridBandedTableView::updateControllerModel();
}

void DBGridBandedTableView::raiseError(const QString &error, const QString &description)
{
    GridBandedTableView::raiseError(error, krv_sqlErrorText(model(), description));
}

void DBGridBandedTableView::columnCreated(GridColumnBase *column)
{
    GridBandedTableView::columnCreated(column);
    krv_init_primaryKey(model(), column);
}

} // namespace Korvan
