#pragma once

#include "KrvGridTableView.h"

#include "KrvDBGridSqlModel.h"

class QSqlTableModel;

namespace Korvan {

class DBGrid;

/// A table view bound to one table of an SQL database. Set the connection and the table in any order; connect()
/// makes the model and shows it. Each model that connect() makes stays owned by the view until the view goes.
class DBGridTableView : public GridTableView, public DBGridSqlSource
{
    Q_OBJECT
public:
    static DBGridTableView *create(DBGrid *grid);
    explicit DBGridTableView(DBGrid *grid);

    /// Makes a model over the table and binds it. False, with the current model kept, when the table name is empty
    /// or the connection is invalid or will not open; false too when the table cannot be selected, but then the
    /// model is bound all the same, so that its lastError() tells why.
    bool connect();
    void setModel(QSqlTableModel *model);
    /// Null when the view has no model or its model is of another class.
    QSqlTableModel *model() const;

    void updateControllerModel() override;
    void raiseError(const QString &error, const QString &description) override;
    void columnCreated(GridColumnBase *column) override;
};

} // namespace Korvan
