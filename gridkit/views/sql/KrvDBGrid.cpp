#include "KrvDBGrid.h"

#include "KrvDBGridTableView.h"

namespace Korvan {

DBGrid::DBGrid(QWidget *parent) : Grid(parent) {}

GridViewBase *DBGrid::createView(GridViewType type)
{
    switch (type) {
    case TableView:
        return DBGridTableView::create(this);
    case UndefinedView:
    case BandedTableView:
    case CardView:
        break;
    }
    return Grid::createView(type);
}

} // namespace Korvan
