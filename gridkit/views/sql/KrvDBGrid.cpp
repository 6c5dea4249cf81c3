/*
 * Creates the SQL-bound views for the table and banded table types and leaves the other types to
 * the plain grid.
 */
#include "KrvDBGrid.h"

#include "KrvDBGridBandedTableView.h"
#include "KrvDBGridTableView.h"

namespace Korvan {

DBGrid::DBGrid(QWidget *parent) : Grid(parent) {}

GridViewBase *DBGrid::createView(GridViewType type)
{
    switch (type) {
    case TableView:
        return DBGridTableView::create(this);
    case BandedTableView:
        return DBGridBandedTableView::create(this);
    case UndefinedView:
    case CardView:
        break;
    }
    return Grid::createView(type);
}

} // namespace Korvan
