#include "KrvGrid.h"

#include "KrvGridTableView.h"

namespace Korvan {

GridViewBase *Grid::createView(GridViewType type)
{
    switch (type) {
    case TableView:
        return GridTableView::create(this);
    case UndefinedView:
    case BandedTableView:
    case CardView:
        break;
    }
    return nullptr;
}

} // namespace Korvan
